/*
 * Encodes and decodes the byte stream a reading child sends back: a magic word and version with a
 * facts record, then frame records (a header, then raw 32-bit rows), then an end record holding
 * the loop count. The child calls writeStart once, writeFrame for each frame and writeEnd last.
 * parse checks every field against fixed bounds and the caller's byte budget. It fills the picture
 * only when the whole stream fits, with no trailing bytes.
 */
#include "codecs/iqchildpicture.h"

#include <QDataStream>
#include <QIODevice>

#include <cstring>

namespace {

constexpr char kMagic[] = "VovUread";
constexpr int kMagicBytes = 8;
constexpr quint32 kVersion = 1;

// Each tag goes out as one byte, and parse compares the byte it reads against these to tell a
// frame record from the end.
enum class Record : quint8 { Facts = 'F', Frame = 'P', End = 'E' };

// Sides past this are no picture any reader makes.
constexpr qint32 kMostSide = 1 << 20;
// Frames a stream may carry, whatever their size.
constexpr int kMostFrames = 100000;
// Delays past a day are a damaged value.
constexpr qint32 kMostDelay = 24 * 3600 * 1000;

// The pixel formats that travel: 32 bits a pixel, no colour table.
bool travels(QImage::Format format)
{
    // Each of these formats takes 4 bytes a pixel, so a row is width*4 bytes with no colour table;
    // parse refuses a frame in any other format.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool writeAll(QIODevice& to, const QByteArray& bytes)
{
    // A short write counts as failure; the caller cannot resume partway through a record.
    return to.write(bytes) == bytes.size();
}

} // namespace

bool IQChildPicture::writeStart(QIODevice& to, const IQChildPicture& facts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData(kMagic, kMagicBytes);
    // parse reads these fields in exactly this order, so both sides must change together. An
    // invalid QSize goes out as -1, -1, which parse takes as an unknown size.
    out << kVersion << quint8(Record::Facts) << qint32(facts.size.width()) << qint32(facts.size.height())
        << qint32(facts.format) << qint32(facts.frameCount) << qint32(facts.loopCount);
    return writeAll(to, bytes);
}

bool IQChildPicture::writeFrame(QIODevice& to, const QImage& frame, int delay)
{
    // Any other format is converted, keeping alpha where the frame has it; a failed conversion
    // gives a null image and the frame is refused.
    const QImage pixels = travels(frame.format())
        ? frame
        : frame.convertToFormat(frame.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        return false;
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out << quint8(Record::Frame) << qint32(pixels.width()) << qint32(pixels.height()) << qint32(pixels.format())
        << qint32(qMax(0, delay));
    if (!writeAll(to, head))
        return false;
    // Rows go out one by one, width*4 bytes each, matching parse's rowBytes: a 3x2 frame sends 24
    // pixel bytes.
    const qint64 rowBytes = qint64(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        if (to.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    return true;
}

bool IQChildPicture::writeEnd(QIODevice& to, int loopCount)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint8(Record::End) << qint32(loopCount);
    return writeAll(to, bytes);
}

bool IQChildPicture::parse(const QByteArray& stream, qint64 mostBytes, IQChildPicture* picture)
{
    if (stream.size() < kMagicBytes || std::memcmp(stream.constData(), kMagic, kMagicBytes) != 0)
        return false;
    QDataStream in(stream);
    in.skipRawData(kMagicBytes);
    quint32 version = 0;
    quint8 record = 0;
    qint32 width = 0, height = 0, format = 0, frames = 0, loops = 0;
    in >> version >> record >> width >> height >> format >> frames >> loops;
    // Any other version refuses the whole stream.
    if (in.status() != QDataStream::Ok || version != kVersion || record != quint8(Record::Facts))
        return false;
    // An unknown size is (-1, -1); anything else must be a picture's.
    const bool sized = width >= 1 && height >= 1 && width <= kMostSide && height <= kMostSide;
    if (!sized && !(width == -1 && height == -1))
        return false;
    // The facts format is checked only for range; frames carry their own format.
    if (format < QImage::Format_Invalid || format >= QImage::NImageFormats || frames < 0 || loops < -1)
        return false;
    IQChildPicture read;
    read.size = sized ? QSize(width, height) : QSize();
    read.format = QImage::Format(format);
    read.frameCount = frames;
    read.loopCount = loops;
    qint64 bytes = 0;
    for (;;) {
        in >> record;
        if (in.status() != QDataStream::Ok)
            return false;
        // The end record's loop count replaces the one the facts gave.
        if (record == quint8(Record::End)) {
            in >> loops;
            if (in.status() != QDataStream::Ok || loops < -1)
                return false;
            read.loopCount = loops;
            break;
        }
        // kMostFrames bounds the frame list even when every frame is tiny.
        if (record != quint8(Record::Frame) || read.frames.size() >= kMostFrames)
            return false;
        qint32 delay = 0;
        in >> width >> height >> format >> delay;
        if (in.status() != QDataStream::Ok || width < 1 || height < 1 || width > kMostSide || height > kMostSide
            || format < 0 || format >= QImage::NImageFormats || !travels(QImage::Format(format)) || delay < 0
            || delay > kMostDelay)
            return false;
        // A 1000x500 frame: rowBytes 4000, frameBytes 2,000,000, added to the running total.
        const qint64 rowBytes = qint64(width) * 4;
        const qint64 frameBytes = rowBytes * height;
        bytes += frameBytes;
        // Counted before any is made, and against what the stream holds.
        if (bytes > mostBytes || frameBytes > stream.size() - in.device()->pos())
            return false;
        QImage frame(width, height, QImage::Format(format));
        if (frame.isNull())
            return false;
        for (int y = 0; y < height; ++y) {
            // Each scan line is filled with exactly rowBytes, mirroring writeFrame; a short read
            // means the stream was cut.
            if (in.readRawData(reinterpret_cast<char*>(frame.scanLine(y)), int(rowBytes)) != rowBytes)
                return false;
        }
        read.frames.append(frame);
        read.delays.append(delay);
    }
    // Nothing may follow the end.
    if (!in.atEnd())
        return false;
    *picture = read;
    return true;
}
