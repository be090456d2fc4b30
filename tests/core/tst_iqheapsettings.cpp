#include <QtTest>

#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/iqheapsettings.h"

class TestIQHeapSettings : public QObject
{
    Q_OBJECT

private slots:
    // Once applied, a picture-sized block comes from the kept heap, not from
    // a mapping of its own that is faulted in page by page and unmapped
    // when freed.
    void picturesComeFromTheKeptHeap()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("glibc's own allocator only");
#else
        IQHeapSettings::apply();
        const size_t mappedBefore = mallinfo2().hblkhd;
        // A 24-megapixel picture.
        const size_t bytes = size_t(96) * 1024 * 1024;
        void* picture = std::malloc(bytes);
        QVERIFY(picture);
        std::memset(picture, 1, bytes);
        const size_t mappedDuring = mallinfo2().hblkhd;
        std::free(picture);
        QVERIFY2(mappedDuring < mappedBefore + bytes,
                 qPrintable(QString("%1 MB mapped").arg((mappedDuring - mappedBefore) >> 20)));
#endif
    }
};

QTEST_GUILESS_MAIN(TestIQHeapSettings)
#include "tst_iqheapsettings.moc"
