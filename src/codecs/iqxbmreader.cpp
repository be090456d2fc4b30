/*
 * Reads X bitmap text files that begin with #define. Width and height come from the first 4 KB,
 * and pixel bytes from the hex values after the first brace, laid low bit first into a MonoLSB
 * image where 0 is white and 1 is black. takes accepts only files that have some line longer than
 * Qt's reader reads at once. read checks the reading limit before it allocates.
 */
#include "codecs/iqxbmreader.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>

namespace {

// Qt's reader reads a line at most this long at once.
constexpr int kQtLineBytes = 299;
// XBMs are small: a larger file is left to Qt's reader.
constexpr qint64 kMostFileBytes = qint64(64) * 1024 * 1024;

// Empty for a file that does not open, is over 64 MB or does not start with #define; every caller
// then finds no sides.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostFileBytes || file.peek(7) != "#define")
        return QByteArray();
    return file.readAll();
}

struct Sides
{
    qint64 width = 0;
    qint64 height = 0;
    // Where the values start.
    qsizetype data = -1;
};

Sides sidesOf(const QByteArray& text)
{
    Sides sides;
    // Any name ending in _width, then the digits; compiled once and reused.
    static const QRegularExpression width(QStringLiteral("#define[ \\t]+\\S*_width[ \\t]+(\\d+)"));
    static const QRegularExpression height(QStringLiteral("#define[ \\t]+\\S*_height[ \\t]+(\\d+)"));
    // Only the first 4096 bytes are searched, as Latin-1 so every byte maps to one character.
    const QString latin = QString::fromLatin1(text.left(4096));
    const QRegularExpressionMatch w = width.match(latin);
    const QRegularExpressionMatch h = height.match(latin);
    if (!w.hasMatch() || !h.hasMatch())
        return sides;
    sides.width = w.captured(1).toLongLong();
    sides.height = h.captured(1).toLongLong();
    const qsizetype brace = text.indexOf('{');
    // data stays -1, meaning no picture, when there is no brace or a side is zero.
    if (brace >= 0 && sides.width > 0 && sides.height > 0)
        sides.data = brace + 1;
    return sides;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

namespace IQXbmReader {

bool takes(const QString& path)
{
    const QByteArray text = contents(path);
    const Sides sides = sidesOf(text);
    if (sides.data < 0)
        return false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf('\n', start);
        // Any line over 299 bytes, the last one included, decides: a 300-byte line returns true.
        if ((end < 0 ? text.size() : end) - start > kQtLineBytes)
            return true;
        if (end < 0)
            return false;
        start = end + 1;
    }
}

QSize declaredSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(7) != "#define")
        return QSize();
    // Reads only the first 4 KB and needs no brace, so a file read refuses can still report a
    // size.
    const Sides sides = sidesOf(file.read(4096));
    if (sides.width <= 0 || sides.height <= 0)
        return QSize();
    // Past what a side can be counts as the most it can.
    const auto side = [](qint64 value) { return int(qMin<qint64>(value, std::numeric_limits<int>::max())); };
    return QSize(side(sides.width), side(sides.height));
}

QImage read(const QString& path, IQImageReadLimit::Refusal* refusal)
{
    const QByteArray text = contents(path);
    const Sides sides = sidesOf(text);
    if (sides.data < 0)
        return QImage();
    // One bit per pixel, and the whole text counts as held besides.
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(sides.width, sides.height, 1), text.size())) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    QImage image(int(sides.width), int(sides.height), QImage::Format_MonoLSB);
    // A null image, returned as it is, when QImage cannot hold the size.
    if (image.isNull())
        return image;
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    // Whole bytes per row: width 10 gives 2.
    const qsizetype rowBytes = (sides.width + 7) / 8;
    const qint64 total = rowBytes * sides.height;
    qint64 done = 0;
    const char* p = text.constData();
    const qsizetype size = text.size();
    // Each 0x starts a value, filled row by row until the picture is full: with width 10, the
    // third value goes to row 1, byte 0.
    for (qsizetype at = text.indexOf("0x", sides.data); at >= 0 && done < total; at = text.indexOf("0x", at)) {
        at += 2;
        int value = 0;
        int digits = 0;
        // At most two hex digits are taken, so 0x1234 gives 0x12.
        while (at < size && digits < 2 && hexValue(p[at]) >= 0) {
            value = value * 16 + hexValue(p[at]);
            ++at;
            ++digits;
        }
        // A 0x with no digit after it is skipped.
        if (!digits)
            continue;
        image.scanLine(int(done / rowBytes))[done % rowBytes] = uchar(value);
        ++done;
    }
    // Values missing at the end leave white.
    return image;
}

} // namespace IQXbmReader
