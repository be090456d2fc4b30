#include <QPainter>
#include <QtTest>

#include <thread>

#include "pipeline/iqimagebuffers.h"

namespace {

// Large enough to be recycled: 2000 x 1500 x 4 bytes.
const QSize large(2000, 1500);

} // namespace

class TestIQImageBuffers : public QObject
{
    Q_OBJECT

private slots:
    void recyclesOnlyWhileHeld()
    {
        const uchar* first = nullptr;
        {
            IQImageBuffers::Scope recycling;
            QImage image = IQImageBuffers::create(large, QImage::Format_RGB32);
            QCOMPARE(image.size(), large);
            QCOMPARE(image.bytesPerLine(), QImage(large, QImage::Format_RGB32).bytesPerLine());
            first = image.constBits();
            image = QImage();
            QCOMPARE(IQImageBuffers::keptCount(), 1);
            // The same memory serves an image of another shape that fits it,
            // released on another thread.
            QImage turned = IQImageBuffers::create(large.transposed(), QImage::Format_ARGB32);
            QCOMPARE(turned.constBits(), first);
            QCOMPARE(IQImageBuffers::keptCount(), 0);
            std::thread([image = std::move(turned)]() mutable { image = QImage(); }).join();
            QCOMPARE(IQImageBuffers::keptCount(), 1);
            // Much smaller images do not take a large block, nor do small ones.
            QVERIFY(IQImageBuffers::create(QSize(1200, 1000), QImage::Format_RGB32).constBits() != first);
            QCOMPARE(IQImageBuffers::keptCount(), 1);
        }
        // Released with the last holder; from then on, plain images.
        QCOMPARE(IQImageBuffers::keptCount(), 0);
        QImage plain = IQImageBuffers::create(large, QImage::Format_RGB32);
        QVERIFY(!plain.isNull());
        plain = QImage();
        QCOMPARE(IQImageBuffers::keptCount(), 0);
    }

    // One block readied ahead, only while recycling and only once; the next
    // image of that size takes it.
    void preparedAhead()
    {
        IQImageBuffers::prepare(large, QImage::Format_RGB32);
        QCOMPARE(IQImageBuffers::keptCount(), 0);
        IQImageBuffers::Scope recycling;
        std::thread([] { IQImageBuffers::prepare(large, QImage::Format_RGB32); }).join();
        QCOMPARE(IQImageBuffers::keptCount(), 1);
        IQImageBuffers::prepare(large.transposed(), QImage::Format_ARGB32);
        QCOMPARE(IQImageBuffers::keptCount(), 1);
        IQImageBuffers::prepare(QSize(64, 64), QImage::Format_RGB32);
        QCOMPARE(IQImageBuffers::keptCount(), 1);
        const QImage image = IQImageBuffers::create(large, QImage::Format_RGB32);
        QCOMPARE(IQImageBuffers::keptCount(), 0);
    }

    // A picture too large to hold twice at rest: no block readied for it, and
    // its memory is not kept once released. Its pages are never touched here.
    void hugePicturesNotKept()
    {
        const QSize huge(12000, 12000);
        QVERIFY(qsizetype(huge.width()) * huge.height() * 4 > IQImageBuffers::largestKeptBytes);
        IQImageBuffers::Scope recycling;
        IQImageBuffers::prepare(huge, QImage::Format_RGB32);
        QCOMPARE(IQImageBuffers::keptCount(), 0);
        QImage image = IQImageBuffers::create(huge, QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        image = QImage();
        QCOMPARE(IQImageBuffers::keptCount(), 0);
    }

    // A view over the same pixels takes the metadata and a resolution of its
    // own without a copy; a write copies, and each keeps its own pixels.
    void sharedPixels()
    {
        QVERIFY(IQImageBuffers::sharedPixels(QImage()).isNull());
        QImage original(40, 30, QImage::Format_ARGB32);
        original.fill(Qt::red);
        original.setText(QStringLiteral("Author"), QStringLiteral("me"));
        original.setDotsPerMeterX(1000);
        QImage view = IQImageBuffers::sharedPixels(original);
        QCOMPARE(view.constBits(), original.constBits());
        QCOMPARE(view.format(), original.format());
        QCOMPARE(view.text(QStringLiteral("Author")), QStringLiteral("me"));
        view.setDotsPerMeterX(3779);
        QCOMPARE(view.constBits(), original.constBits());
        QCOMPARE(original.dotsPerMeterX(), 1000);
        // The view outlives the original's last holder.
        original = QImage();
        QCOMPARE(view.pixelColor(3, 3), QColor(Qt::red));
        const QImage before = view;
        view.setPixelColor(3, 3, Qt::blue);
        QCOMPARE(before.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(view.pixelColor(3, 3), QColor(Qt::blue));
        QCOMPARE(view.dotsPerMeterX(), 3779);
    }

    void keepsAFewBlocks()
    {
        IQImageBuffers::Scope recycling;
        QList<QImage> images;
        for (int i = 0; i < 6; ++i)
            images.append(IQImageBuffers::create(large, QImage::Format_RGB32));
        images.clear();
        QCOMPARE(IQImageBuffers::keptCount(), 3);
    }

    // A recycled image behaves as any other: painted on, shared copies detach
    // before a write, and the memory comes back only when the last copy goes.
    void imagesBehaveAsUsual()
    {
        IQImageBuffers::Scope recycling;
        QImage image = IQImageBuffers::create(large, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        QPainter(&image).fillRect(10, 10, 20, 20, Qt::blue);
        QImage shared = image;
        shared.setPixelColor(0, 0, Qt::green);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::blue));
        const QImage alias = image;
        image = QImage();
        QCOMPARE(IQImageBuffers::keptCount(), 0);
        QCOMPARE(alias.pixelColor(15, 15), QColor(Qt::blue));

        // Converting in place, wider or narrower, never reallocates memory the
        // recycler owns.
        for (const QImage::Format format : {QImage::Format_RGBA64, QImage::Format_Grayscale8}) {
            QImage source = IQImageBuffers::create(large, QImage::Format_RGB32);
            source.fill(Qt::white);
            const QImage converted = std::move(source).convertToFormat(format);
            QCOMPARE(converted.pixelColor(5, 5), QColor(Qt::white));
        }
    }

    void invalidRequests()
    {
        IQImageBuffers::Scope recycling;
        QVERIFY(IQImageBuffers::create(QSize(), QImage::Format_RGB32).isNull());
        QVERIFY(IQImageBuffers::create(QSize(0, 10), QImage::Format_RGB32).isNull());
        QVERIFY(IQImageBuffers::create(large, QImage::Format_Invalid).isNull());
        // Palette images keep Qt's own memory, with their colour table.
        QCOMPARE(IQImageBuffers::create(QSize(5000, 5000), QImage::Format_Indexed8).format(),
                 QImage::Format_Indexed8);
    }
};

QTEST_GUILESS_MAIN(TestIQImageBuffers)
#include "tst_iqimagebuffers.moc"
