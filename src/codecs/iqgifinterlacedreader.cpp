/*
 * Reads a still GIF made of one interlaced picture fewer than five rows high, which Qt's reader
 * does not lay in order, by decoding it whole with giflib from the file's bytes held in memory.
 * takes answers cheaply from the blocks up to the first picture, then walks every block of the
 * file to be sure only one picture follows. read repeats that walk on the bytes it decodes, checks
 * the reading limit, and paints the picture onto a canvas the size of the logical screen. A file
 * over 4 MB, or one not starting with GIF8, is never taken.
 */
#include "codecs/iqgifinterlacedreader.h"

#include <QFile>
#include <QtEndian>

#include <gif_lib.h>

#include <cstring>

namespace {

// Qt's reader lays the rows of a picture at least this high in order.
constexpr int kQtOrderedRows = 5;
// A still GIF of so few rows is small; a larger file (an animation, most
// likely) is left to Qt's reader without being walked.
constexpr qint64 kMostFileBytes = qint64(4) * 1024 * 1024;

// Empty for a file that fails to open, is too large or is not a GIF; oneTinyInterlaced then
// rejects it as shorter than a header.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostFileBytes || !file.peek(4).startsWith("GIF8"))
        return QByteArray();
    return file.readAll();
}

// Skips the sub-blocks starting at at; -1 past the file's end.
qsizetype skipBlocks(const QByteArray& bytes, qsizetype at)
{
    // Each sub-block is a length byte and that many bytes, ended by a zero length: with at
    // pointing to 03 a b c 00, it returns at + 5. A length running past the end ends the loop with
    // -1.
    while (at < bytes.size()) {
        const int length = uchar(bytes[at]);
        ++at;
        if (!length)
            return at;
        at += length;
    }
    return -1;
}

// Whether the file holds one picture, interlaced and fewer rows high than
// Qt's reader orders.
bool oneTinyInterlaced(const QByteArray& bytes)
{
    if (bytes.size() < 13)
        return false;
    // The 13-byte header holds the signature, the screen width and height at 6 and 8, and the
    // flags at 10. When bit 0x80 is set, a global colour table follows with 2 << (flags & 7)
    // entries of 3 bytes each: 768 bytes when flags & 7 is 7.
    const int flags = uchar(bytes[10]);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    int pictures = 0;
    bool tiny = false;
    // Blocks are walked until the trailer 0x3b, an unknown byte or a length running past the end
    // (at is -1 then); a picture whose data run past the end still counts.
    while (at >= 0 && at < bytes.size()) {
        const int block = uchar(bytes[at]);
        if (block == 0x3b)
            break;
        if (block == 0x21) {
            at = at + 2 <= bytes.size() ? skipBlocks(bytes, at + 2) : -1;
        } else if (block == 0x2c) {
            if (at + 11 > bytes.size())
                return false;
            // The descriptor holds the separator, then left, top, width and height of two bytes
            // each, then the flags at 9; the size check above also covers the LZW code size byte
            // after the flags.
            const int height = qFromLittleEndian<quint16>(bytes.constData() + at + 7);
            const int frameFlags = uchar(bytes[at + 9]);
            // tiny follows the last picture seen, which only matters when there is just one.
            tiny = (frameFlags & 0x40) && height > 0 && height < kQtOrderedRows;
            at += 10 + ((frameFlags & 0x80) ? 3 * (2 << (frameFlags & 7)) : 0);
            // The LZW code size, then the data.
            at = at + 1 <= bytes.size() ? skipBlocks(bytes, at + 1) : -1;
            ++pictures;
        } else {
            break;
        }
    }
    return pictures == 1 && tiny;
}

struct Input
{
    const QByteArray* bytes = nullptr;
    qsizetype at = 0;
};

// giflib's input callback over the bytes held in memory, returning 0 once they are used up.
int readInput(GifFileType* gif, GifByteType* to, int length)
{
    auto* input = static_cast<Input*>(gif->UserData);
    const qsizetype count = qMin<qsizetype>(length, input->bytes->size() - input->at);
    if (count <= 0)
        return 0;
    std::memcpy(to, input->bytes->constData() + input->at, size_t(count));
    input->at += count;
    return int(count);
}

// Closes the giflib handle on every return from read.
struct Closed
{
    GifFileType* gif = nullptr;
    ~Closed()
    {
        if (gif) {
            int error = 0;
            DGifCloseFile(gif, &error);
        }
    }
};

} // namespace

namespace IQGifInterlacedReader {

bool takes(const QString& path)
{
    // Most GIFs tell at their first picture that they are not such a one:
    // only the blocks before it are read then.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostFileBytes)
        return false;
    const QByteArray head = file.read(13);
    if (head.size() < 13 || !head.startsWith("GIF8"))
        return false;
    const int flags = uchar(head[10]);
    // Seeks past the header and any global colour table. Here the descriptor is read without its
    // separator, so the height sits at 6 and the flags at 8.
    if (!file.seek(13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0)))
        return false;
    char block = 0;
    while (file.getChar(&block)) {
        if (uchar(block) == 0x2c) {
            const QByteArray descriptor = file.read(9);
            if (descriptor.size() < 9)
                return false;
            const int height = qFromLittleEndian<quint16>(descriptor.constData() + 6);
            // The first picture decides: one that is not interlaced, or that is 5 or more rows
            // high, refuses the file here.
            if (!(uchar(descriptor[8]) & 0x40) || height <= 0 || height >= kQtOrderedRows)
                return false;
            break;
        }
        // Anything before the picture other than an extension refuses the file; the extension's
        // label byte is read and dropped.
        if (uchar(block) != 0x21 || !file.getChar(&block))
            return false;
        // An extension's sub-blocks.
        char length = 0;
        while (file.getChar(&length) && length) {
            if (!file.seek(file.pos() + uchar(length)))
                return false;
        }
    }
    // The cheap check has passed; the whole file is walked to make sure no other picture follows.
    file.close();
    return oneTinyInterlaced(contents(path));
}

QImage read(const QString& path, IQImageReadLimit::Refusal* refusal)
{
    const QByteArray bytes = contents(path);
    if (!oneTinyInterlaced(bytes))
        return QImage();
    // The logical screen's size from the header; the picture is laid on a canvas of that size.
    const int screenWidth = qFromLittleEndian<quint16>(bytes.constData() + 6);
    const int screenHeight = qFromLittleEndian<quint16>(bytes.constData() + 8);
    if (screenWidth <= 0 || screenHeight <= 0)
        return QImage();
    // giflib holds the picture's indices besides ours.
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(screenWidth, screenHeight, 32),
                                  IQImageReadLimit::pictureBytes(screenWidth, kQtOrderedRows, 8) + bytes.size())) {
        // refusal is set only when the limit refuses; every other failure leaves it as it was.
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    Input input{&bytes, 0};
    int error = 0;
    Closed closed;
    closed.gif = DGifOpen(&input, readInput, &error);
    // DGifSlurp decodes every picture into SavedImages; a count other than one is refused, even
    // though the walk found one.
    if (!closed.gif || DGifSlurp(closed.gif) != GIF_OK || closed.gif->ImageCount != 1)
        return QImage();
    const SavedImage& saved = closed.gif->SavedImages[0];
    const GifImageDesc& desc = saved.ImageDesc;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : closed.gif->SColorMap;
    if (!map || !saved.RasterBits)
        return QImage();
    // With no graphics control block, the transparent index stays NO_TRANSPARENT_COLOR.
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(closed.gif, 0, &control);
    // A picture short of the screen, or one with a transparent index, leaves clear pixels, so the
    // image is ARGB32.
    const bool covers = desc.Left == 0 && desc.Top == 0 && desc.Width >= screenWidth && desc.Height >= screenHeight;
    const bool clear = control.TransparentColor != NO_TRANSPARENT_COLOR || !covers;
    QImage image(screenWidth, screenHeight, clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Row y of the picture is read at y times its width in RasterBits, and pixels off the screen
    // are skipped.
    for (int y = 0; y < desc.Height; ++y) {
        const int shownY = desc.Top + y;
        if (shownY < 0 || shownY >= screenHeight)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(shownY));
        const GifByteType* from = saved.RasterBits + qsizetype(y) * desc.Width;
        for (int x = 0; x < desc.Width; ++x) {
            const int shownX = desc.Left + x;
            if (shownX < 0 || shownX >= screenWidth)
                continue;
            const int index = from[x];
            // The transparent index, and any index past the colour table, leave the fill as it
            // was.
            if (index == control.TransparentColor || index >= map->ColorCount)
                continue;
            const GifColorType& c = map->Colors[index];
            line[shownX] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return image;
}

} // namespace IQGifInterlacedReader
