/*
 * Checks the IQConvertSettings record on its own: its defaults and the shared default instance,
 * how rotateMode maps to an angle, and how the record travels through QDataStream, a queued signal
 * and a QVariant. streamedFieldsChanged builds one record with the streamed fields moved off their
 * defaults, and streamed() turns a record into reference bytes. compareStreamed and
 * compareNotStreamed split the fields into those the stream carries and those it must leave alone.
 * The stream tests rely on that split: a read overwrites the first group and keeps the second.
 */
#include <QBuffer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "pipeline/iqconvertsettings.h"

namespace {

// A record with every streamed field away from its default.
IQConvertSettings streamedFieldsChanged()
{
    // The values below differ from the defaults that defaults() checks, so a field the stream
    // dropped, or swapped with a neighbour, fails compareStreamed. The suffix has a non-ASCII
    // letter and the text a newline, so string encoding is covered too.
    IQConvertSettings s;
    s.renameEnabled = false;
    s.renamePrefix = QStringLiteral("pre-");
    s.renameSuffix = QStringLiteral("-süf");
    s.renameNewName = QStringLiteral("holiday");
    s.renameStart = 42;
    s.rotateEnabled = false;
    s.rotateMode = 2;
    s.flipHorizontal = true;
    s.flipVertical = true;
    s.borderEnabled = false;
    s.borderWidth = 17;
    s.borderColor = QColor(10, 20, 30, 40);
    s.reservedFlag1 = true;
    s.reservedFlag2 = true;
    s.textEnabled = false;
    s.text = QStringLiteral("first line\nsecond line");
    // A bold, italic font with a pixel size carries more QFont state through the stream than a
    // default font would.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(31);
    s.textFont = font;
    s.textColor = QColor(200, 100, 50, 128);
    s.textFontSize = 77;
    s.textStyle = 2;
    s.textSizeMode = 1;
    s.textScale = 0.7;
    s.textAngle = 45;
    s.textPosition = 7;
    s.textX = 123;
    s.textY = 456;
    s.stampEnabled = false;
    s.stampOpacity = 99;
    s.stampScaleMode = 2;
    s.stampScale = 33;
    s.stampPercent = 66;
    s.stampAngle = 270;
    s.stampPosition = 5;
    s.stampX = 789;
    s.stampY = 1011;
    return s;
}

// Compares the 35 fields the stream carries, one QCOMPARE each, so a failure names the field that
// differs. A failing QCOMPARE returns only from this helper; the test is still marked failed.
void compareStreamed(const IQConvertSettings& a, const IQConvertSettings& b)
{
    QCOMPARE(a.renameEnabled, b.renameEnabled);
    QCOMPARE(a.renamePrefix, b.renamePrefix);
    QCOMPARE(a.renameSuffix, b.renameSuffix);
    QCOMPARE(a.renameNewName, b.renameNewName);
    QCOMPARE(a.renameStart, b.renameStart);
    QCOMPARE(a.rotateEnabled, b.rotateEnabled);
    QCOMPARE(a.rotateMode, b.rotateMode);
    QCOMPARE(a.flipHorizontal, b.flipHorizontal);
    QCOMPARE(a.flipVertical, b.flipVertical);
    QCOMPARE(a.borderEnabled, b.borderEnabled);
    QCOMPARE(a.borderWidth, b.borderWidth);
    QCOMPARE(a.borderColor, b.borderColor);
    QCOMPARE(a.reservedFlag1, b.reservedFlag1);
    QCOMPARE(a.reservedFlag2, b.reservedFlag2);
    QCOMPARE(a.textEnabled, b.textEnabled);
    QCOMPARE(a.text, b.text);
    QCOMPARE(a.textFont, b.textFont);
    QCOMPARE(a.textColor, b.textColor);
    QCOMPARE(a.textFontSize, b.textFontSize);
    QCOMPARE(a.textStyle, b.textStyle);
    QCOMPARE(a.textSizeMode, b.textSizeMode);
    QCOMPARE(a.textScale, b.textScale);
    QCOMPARE(a.textAngle, b.textAngle);
    QCOMPARE(a.textPosition, b.textPosition);
    QCOMPARE(a.textX, b.textX);
    QCOMPARE(a.textY, b.textY);
    QCOMPARE(a.stampEnabled, b.stampEnabled);
    QCOMPARE(a.stampOpacity, b.stampOpacity);
    QCOMPARE(a.stampScaleMode, b.stampScaleMode);
    QCOMPARE(a.stampScale, b.stampScale);
    QCOMPARE(a.stampPercent, b.stampPercent);
    QCOMPARE(a.stampAngle, b.stampAngle);
    QCOMPARE(a.stampPosition, b.stampPosition);
    QCOMPARE(a.stampX, b.stampX);
    QCOMPARE(a.stampY, b.stampY);
}

// These are the fields the stream does not carry: the resize settings, resolution, enlarge and the
// stamp picture. A read into a record must leave them as the record held them.
void compareNotStreamed(const IQConvertSettings& a, const IQConvertSettings& b)
{
    QCOMPARE(a.resizeEnabled, b.resizeEnabled);
    QCOMPARE(a.resizeMode, b.resizeMode);
    QCOMPARE(a.resizeWidth, b.resizeWidth);
    QCOMPARE(a.resizeHeight, b.resizeHeight);
    QCOMPARE(a.resizePercent, b.resizePercent);
    QCOMPARE(a.resolution, b.resolution);
    QCOMPARE(a.enlarge, b.enlarge);
    QCOMPARE(a.stampImage, b.stampImage);
}

// Writes through a stream left at its default version, byte order and precision.
// streamVersionIsPinned compares streams with other settings against these bytes.
QByteArray streamed(const IQConvertSettings& s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::ReadWrite);
    out << s;
    return bytes;
}

// Carries a record through a queued connection, as the preset bar does.
class Carrier : public QObject
{
    Q_OBJECT
signals:
    // The record is passed by value, so a queued connection has to copy it through its registered
    // metatype.
    void carried(IQConvertSettings settings);
};

} // namespace

class TestIQConvertSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const IQConvertSettings s;
        // All six module switches start on.
        QVERIFY(s.resizeEnabled && s.renameEnabled && s.rotateEnabled && s.borderEnabled
                && s.textEnabled && s.stampEnabled);
        QCOMPARE(s.resizePercent, 100);
        QCOMPARE(s.resolution, 96);
        QCOMPARE(s.renameStart, 1);
        QCOMPARE(s.borderColor, QColor(Qt::black));
        QCOMPARE(s.textColor, QColor(Qt::black));
        QCOMPARE(s.textFontSize, 28);
        QCOMPARE(s.textScale, 0.1);
        QCOMPARE(s.textPosition, 4);
        QCOMPARE(s.stampOpacity, 255);
        QCOMPARE(s.stampScale, 10);
        QCOMPARE(s.stampPercent, 50);
        QVERIFY(s.stampImage.isNull());
        QCOMPARE(s.textFont, QFont());

        // defaultSettings() hands out one shared instance: two calls return the same pointer, and
        // it carries the default text position.
        IQConvertSettings* shared = IQConvertSettings::defaultSettings();
        QVERIFY(shared);
        QCOMPARE(IQConvertSettings::defaultSettings(), shared);
        QCOMPARE(shared->textPosition, 4);
    }

    void rotationAngle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("angle");
        // Modes 1 to 3 map to 270, 90 and 180 degrees. Any other value, above or below that range,
        // gives no turn.
        QTest::newRow("none") << 0 << 0.0;
        QTest::newRow("left") << 1 << 270.0;
        QTest::newRow("right") << 2 << 90.0;
        QTest::newRow("half") << 3 << 180.0;
        QTest::newRow("unknown") << 4 << 0.0;
        QTest::newRow("negative") << -1 << 0.0;
    }

    void rotationAngle()
    {
        QFETCH(int, mode);
        QFETCH(double, angle);
        IQConvertSettings s;
        s.rotateMode = mode;
        QCOMPARE(s.rotationAngle(), angle);
    }

    void roundTripKeepsUnstreamedFields()
    {
        const IQConvertSettings written = streamedFieldsChanged();
        const QByteArray bytes = streamed(written);

        // Every unstreamed field of the target starts away from its default, so a read that reset
        // or touched one of them shows in compareNotStreamed.
        IQConvertSettings target;
        target.resizeEnabled = false;
        target.resizeMode = 3;
        target.resizeWidth = 640;
        target.resizeHeight = 480;
        target.resizePercent = 25;
        target.resolution = 300;
        target.enlarge = true;
        target.stampImage = QImage(3, 2, QImage::Format_ARGB32);
        target.stampImage.fill(Qt::red);
        const IQConvertSettings before = target;

        QDataStream in(bytes);
        in >> target;
        QCOMPARE(in.status(), QDataStream::Ok);
        // atEnd() shows the read consumed exactly the bytes the write produced, no fewer.
        QVERIFY(in.atEnd());
        compareStreamed(target, written);
        compareNotStreamed(target, before);
    }

    // The bytes must not follow the caller's stream settings or a later Qt.
    void streamVersionIsPinned()
    {
        const IQConvertSettings s = streamedFieldsChanged();
        const QByteArray reference = streamed(s);

        QByteArray other;
        QDataStream out(&other, QIODevice::WriteOnly);
        // Version, byte order and precision all differ from the defaults streamed() uses. Equal
        // bytes show that the operator sets its own stream settings and puts the caller's back
        // afterwards.
        out.setVersion(QDataStream::Qt_5_0);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << s;
        QCOMPARE(other, reference);
        // The caller's own settings are left as they were.
        QCOMPARE(out.version(), int(QDataStream::Qt_5_0));
        QCOMPARE(out.byteOrder(), QDataStream::LittleEndian);

        // A default record: 35 fields, the first of them the rename flag.
        const QByteArray defaults = streamed(IQConvertSettings());
        // The first byte is the rename flag. A default record has it on, and it is written as a
        // single byte of value 1.
        QCOMPARE(defaults.at(0), char(1));
    }

    void truncatedBlobReportsShortfall()
    {
        const QByteArray bytes = streamed(streamedFieldsChanged());
        // Cuts at 0 bytes, 1 byte, half and one byte short of the whole. Each cut must leave the
        // stream at ReadPastEnd rather than Ok.
        for (int cut : {0, 1, int(bytes.size() / 2), int(bytes.size() - 1)}) {
            IQConvertSettings target;
            QDataStream in(bytes.left(cut));
            in >> target;
            QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        }
    }

    void queuedSignalCarriesRecord()
    {
        // The queued connection below can copy the record only if its type is known by this name
        // to the metatype system.
        QVERIFY(QMetaType::fromName("IQConvertSettings").isValid());
        QThread thread;
        Carrier sender;
        // The sender lives in the other thread, and invokeMethod runs the lambda there. The emit
        // therefore crosses threads, and the queued connection delivers to the lambda in the
        // test's thread, where QTRY_VERIFY spins the event loop until it arrives.
        sender.moveToThread(&thread);
        thread.start();

        IQConvertSettings received;
        QObject receiver;
        bool got = false;
        connect(&sender, &Carrier::carried, &receiver,
                [&](IQConvertSettings s) { received = s; got = true; }, Qt::QueuedConnection);
        const IQConvertSettings sent = streamedFieldsChanged();
        QMetaObject::invokeMethod(&sender, [&] { emit sender.carried(sent); });
        QTRY_VERIFY(got);
        compareStreamed(received, sent);
        // The thread is stopped and joined before the QThread object goes out of scope.
        thread.quit();
        thread.wait();
    }

    void variantHoldsRecord()
    {
        const IQConvertSettings sent = streamedFieldsChanged();
        const QVariant v = QVariant::fromValue(sent);
        // typeName must be the registered name, the same one the queued test looks up.
        QCOMPARE(v.typeName(), "IQConvertSettings");
        compareStreamed(v.value<IQConvertSettings>(), sent);
    }
};

QTEST_MAIN(TestIQConvertSettings)
#include "tst_iqconvertsettings.moc"
