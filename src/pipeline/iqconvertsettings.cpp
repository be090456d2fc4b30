/*
 * Gives the settings record its rotation angle, one shared record with the defaults, and a binary
 * stream form for presets. Writing and reading walk the same fields in the same fixed order, each
 * int as a 32-bit value. Both run under a guard that pins the stream's version, byte order and
 * float precision for the call and puts the caller's back afterwards. The type is registered with
 * Qt's meta-type system when the program loads.
 */
#include "pipeline/iqconvertsettings.h"

namespace {

// Stored presets must stay readable after a Qt upgrade, so the record's bytes
// never follow the library's default stream version; the caller's stream
// settings are put back afterwards.
class PinnedStream
{
public:
    explicit PinnedStream(QDataStream& stream)
        : stream(stream)
        , version(stream.version())
        , byteOrder(stream.byteOrder())
        , precision(stream.floatingPointPrecision())
    {
        stream.setVersion(QDataStream::Qt_6_4);
        stream.setByteOrder(QDataStream::BigEndian);
        stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
    // Runs when the operator returns, so whatever the caller reads or writes next uses its own
    // stream settings again.
    ~PinnedStream()
    {
        stream.setVersion(version);
        stream.setByteOrder(byteOrder);
        stream.setFloatingPointPrecision(precision);
    }

private:
    QDataStream& stream;
    int version;
    QDataStream::ByteOrder byteOrder;
    QDataStream::FloatingPointPrecision precision;
};

// Set up during static initialisation, so the type is registered under this name before any signal
// carries it.
const int kMetaTypeId = qRegisterMetaType<IQConvertSettings>("IQConvertSettings");

} // namespace

// Any mode outside 1-3, including an odd value read from a stream, gives 0, meaning no turn.
double IQConvertSettings::rotationAngle() const
{
    switch (rotateMode) {
    case 1:
        return 270.0;
    case 2:
        return 90.0;
    case 3:
        return 180.0;
    default:
        return 0.0;
    }
}

IQConvertSettings* IQConvertSettings::defaultSettings()
{
    // Made on the first call only and never deleted, so the pointer stays valid until the process
    // ends.
    static IQConvertSettings* settings = new IQConvertSettings;
    return settings;
}

QDataStream& operator<<(QDataStream& stream, const IQConvertSettings& s)
{
    Q_UNUSED(kMetaTypeId);
    PinnedStream pin(stream);
    // Every int is cast to qint32 so its width does not depend on the platform. The order must
    // match operator>> field for field, or every later field lands in the wrong member.
    stream << s.renameEnabled << s.renamePrefix << s.renameSuffix << s.renameNewName
           << qint32(s.renameStart)
           << s.rotateEnabled << qint32(s.rotateMode) << s.flipHorizontal << s.flipVertical
           << s.borderEnabled << qint32(s.borderWidth) << s.borderColor
           << s.reservedFlag1 << s.reservedFlag2
           << s.textEnabled << s.text << s.textFont << s.textColor << qint32(s.textFontSize)
           << qint32(s.textStyle) << qint32(s.textSizeMode) << s.textScale << qint32(s.textAngle)
           << qint32(s.textPosition) << qint32(s.textX) << qint32(s.textY)
           << s.stampEnabled << qint32(s.stampOpacity) << qint32(s.stampScaleMode)
           << qint32(s.stampScale) << qint32(s.stampPercent) << qint32(s.stampAngle)
           << qint32(s.stampPosition) << qint32(s.stampX) << qint32(s.stampY);
    return stream;
}

namespace {
// The value starts at 0, so a stream that runs out leaves the target at 0.
void readInt(QDataStream& stream, int& target)
{
    qint32 value = 0;
    stream >> value;
    target = value;
}
} // namespace

QDataStream& operator>>(QDataStream& stream, IQConvertSettings& s)
{
    PinnedStream pin(stream);
    stream >> s.renameEnabled >> s.renamePrefix >> s.renameSuffix >> s.renameNewName;
    readInt(stream, s.renameStart);
    stream >> s.rotateEnabled;
    readInt(stream, s.rotateMode);
    stream >> s.flipHorizontal >> s.flipVertical >> s.borderEnabled;
    readInt(stream, s.borderWidth);
    stream >> s.borderColor >> s.reservedFlag1 >> s.reservedFlag2 >> s.textEnabled >> s.text
        >> s.textFont >> s.textColor;
    readInt(stream, s.textFontSize);
    readInt(stream, s.textStyle);
    readInt(stream, s.textSizeMode);
    stream >> s.textScale;
    readInt(stream, s.textAngle);
    readInt(stream, s.textPosition);
    readInt(stream, s.textX);
    readInt(stream, s.textY);
    stream >> s.stampEnabled;
    readInt(stream, s.stampOpacity);
    readInt(stream, s.stampScaleMode);
    readInt(stream, s.stampScale);
    readInt(stream, s.stampPercent);
    readInt(stream, s.stampAngle);
    readInt(stream, s.stampPosition);
    readInt(stream, s.stampX);
    readInt(stream, s.stampY);
    return stream;
}
