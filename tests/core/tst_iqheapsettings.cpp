#include <QFile>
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

    // Free pages in the middle of the heap go back to the system only once
    // the heap has grown past the size given.
    void returnsFreePagesPastASize()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("glibc's own allocator only");
#else
        IQHeapSettings::apply();
        const size_t bytes = size_t(48) * 1024 * 1024;
        const auto resident = [] {
            QFile statm("/proc/self/statm");
            if (!statm.open(QIODevice::ReadOnly))
                return qint64(-1);
            return statm.readAll().split(' ').value(1).toLongLong() * 4096;
        };
        for (const bool past : {false, true}) {
            // A freed picture with a smaller block after it, which keeps it
            // from being the heap's top.
            void* picture = std::malloc(bytes);
            void* after = std::malloc(4096);
            QVERIFY(picture && after);
            std::memset(picture, 1, bytes);
            // Kept from being dropped as a store nothing reads before the free.
            asm volatile("" : : "r"(picture) : "memory");
            std::free(picture);
            const qint64 before = resident();
            const qint64 heap = qint64(mallinfo2().arena);
            QCOMPARE(IQHeapSettings::returnFreePages(past ? heap / 2 : heap + 1), past);
            const qint64 given = before - resident();
            std::free(after);
            QVERIFY2(past ? given > qint64(bytes) / 2 : given < qint64(bytes) / 2,
                     qPrintable(QString("%1 MB given back").arg(given >> 20)));
        }
#endif
    }
};

QTEST_GUILESS_MAIN(TestIQHeapSettings)
#include "tst_iqheapsettings.moc"
