/*
 * Plays a GIF's frames through giflib in two passes over the file. open walks every block once
 * without decoding, gathering each frame's rectangle, interlacing, disposal, transparent index and
 * delay, the loop count, and whether any pixel can be clear. It then reopens the file so readNext
 * can decode the frames in order onto one canvas the size of the logical screen. Before each frame
 * after the first, readNext undoes the previous frame as its disposal says, using a copy taken
 * before that frame for disposal to previous. The stop check is polled between rows and, once it
 * says yes, stays stopped until rewind, which reopens the file.
 */
#include "codecs/iqgifframereader.h"

#include "codecs/iqimagereaderlimit.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Rows decoded between two looks at the stop.
constexpr int kRowsBetweenStops = 64;

// giflib's input callback: UserData is the QFile given to DGifOpen, and 0 stands for both the end
// of the file and a read error, which giflib takes as data cut short.
int readFromFile(GifFileType* gif, GifByteType* to, int length)
{
    auto* file = static_cast<QFile*>(gif->UserData);
    const qint64 count = file->read(reinterpret_cast<char*>(to), length);
    return count > 0 ? int(count) : 0;
}

// Takes the pointer by reference so it is left null and a second close does nothing; giflib's
// error code from closing is dropped.
void closeGif(GifFileType*& gif)
{
    if (gif) {
        int error = 0;
        DGifCloseFile(gif, &error);
        gif = nullptr;
    }
}

// Skips an extension's sub-blocks after the one given.
bool skipExtension(GifFileType* gif, GifByteType* block)
{
    // DGifGetExtensionNext leaves block null after the last sub-block, so the loop ends there or
    // on a read error.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    }
    return true;
}

// The rows of an interlaced frame of this height, in the order the file
// holds them: every eighth from 0, every eighth from 4, every fourth from 2,
// every second from 1.
std::vector<int> rowOrder(int height, bool interlaced)
{
    // For a height of 10, interlaced, this gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    static const int starts[] = {0, 4, 2, 1};
    static const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = starts[pass]; y < height; y += steps[pass])
            order.push_back(y);
    }
    return order;
}

// The next frame's descriptor into gif->Image. giflib keeps a copy of every
// descriptor it has read, which the frames here need none of.
bool readDescriptor(GifFileType* gif)
{
    // Freeing the saved descriptors before each read keeps what giflib holds to one descriptor,
    // however many frames the file has.
    if (gif->ImageCount > 0) {
        GifFreeSavedImages(gif);
        gif->ImageCount = 0;
    }
    return DGifGetImageDesc(gif) == GIF_OK;
}

} // namespace

IQGifFrameReader::IQGifFrameReader() = default;

IQGifFrameReader::~IQGifFrameReader()
{
    closeGif(gif);
}

bool IQGifFrameReader::isGif(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(6).startsWith("GIF8");
}

bool IQGifFrameReader::open(const QString& path)
{
    // Everything from a previous file is dropped first, so a failed open leaves a reader with no
    // frames and no decoder.
    closeGif(gif);
    this->path = path;
    frames.clear();
    canvas = QImage();
    saved = QImage();
    next = 0;
    halted = false;
    loops = 0;
    // The walk reads the stream to its end, so decoding needs the file opened afresh.
    if (!walk() || frames.isEmpty()) {
        frames.clear();
        closeGif(gif);
        return false;
    }
    return startDecoding();
}

bool IQGifFrameReader::startDecoding()
{
    // The old decoder is closed before the QFile it reads through is replaced, since its callback
    // reads from that file.
    closeGif(gif);
    file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    int error = 0;
    gif = DGifOpen(file.get(), readFromFile, &error);
    // Decoding starts again from frame 0 on a null canvas, which rewind relies on.
    next = 0;
    canvas = QImage();
    saved = QImage();
    return gif != nullptr;
}

bool IQGifFrameReader::walk()
{
    if (!startDecoding())
        return false;
    screen = QSize(gif->SWidth, gif->SHeight);
    if (screen.isEmpty())
        return false;
    // pending gathers the graphics control block met before a picture and goes with that picture;
    // a picture with no such block gets Frame's defaults.
    Frame pending;
    alpha = false;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif, &type) != GIF_OK)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                break;
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock control{};
                DGifExtensionToGCB(block[0], block + 1, &control);
                pending.disposal = control.DisposalMode;
                pending.transparent = control.TransparentColor;
                // GIF delays are in hundredths of a second: 7 becomes 70 ms.
                pending.delay = control.DelayTime * 10;
            } else if (code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11
                       && std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0) {
                // The count is in the sub-block after the identifier: byte 1 is the sub-block id
                // 1, and bytes 2 and 3 hold the count, low byte first; a count of 3 gives 3
                // repeats.
                if (DGifGetExtensionNext(gif, &block) != GIF_OK)
                    break;
                if (block && block[0] >= 3 && block[1] == 1) {
                    const int count = block[2] | (block[3] << 8);
                    // Qt's reader: 0 repeats for ever.
                    loops = count == 0 ? -1 : count;
                }
            }
            // Whatever the extension was, its remaining sub-blocks are skipped from the one last
            // read.
            if (!skipExtension(gif, block))
                break;
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (!readDescriptor(gif))
                break;
            const GifImageDesc& desc = gif->Image;
            pending.rect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
            pending.interlaced = desc.Interlace;
            // A frame whose data the file cuts short is still given, as far
            // as it goes, as Qt's reader gives it.
            frames << pending;
            pending = Frame();
            int codeSize = 0;
            GifByteType* block = nullptr;
            // The picture's data are passed over code block by code block without being decoded; a
            // block left non-null after the loop means a read failed, which ends the walk with the
            // frames gathered so far.
            if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
                break;
            while (block) {
                if (DGifGetCodeNext(gif, &block) != GIF_OK)
                    break;
            }
            if (block)
                break;
        }
    } while (type != TERMINATE_RECORD_TYPE);
    // A frame can show clear pixels through its transparent index, by not covering the whole
    // screen, or by clearing or putting back its area before the next frame. The last frame's
    // disposal is never carried out, so it does not count.
    const QRect whole(QPoint(0, 0), screen);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Frame& f = frames.at(i);
        const bool last = i + 1 == frames.size();
        alpha = alpha || f.transparent >= 0 || !f.rect.contains(whole)
            || (!last && (f.disposal == DISPOSE_BACKGROUND || f.disposal == DISPOSE_PREVIOUS));
    }
    // Read errors only cut the walk short; open decides by whether any frame was found.
    return true;
}

void IQGifFrameReader::setStopCheck(std::function<bool()> check)
{
    stopCheck = std::move(check);
}

int IQGifFrameReader::frameCount() const
{
    return int(frames.size());
}

QSize IQGifFrameReader::canvasSize() const
{
    return screen;
}

bool IQGifFrameReader::hasAlpha() const
{
    return alpha;
}

int IQGifFrameReader::loopCount() const
{
    return loops;
}

int IQGifFrameReader::delay(int frame) const
{
    // A frame out of range, including any frame before open, gives 0.
    return frame >= 0 && frame < frames.size() ? frames.at(frame).delay : 0;
}

int IQGifFrameReader::nextFrame() const
{
    return next;
}

bool IQGifFrameReader::stopped()
{
    // Asked no more once it said yes.
    halted = halted || (stopCheck && stopCheck());
    return halted;
}

bool IQGifFrameReader::rewind()
{
    halted = false;
    // Fails when open never succeeded.
    return !frames.isEmpty() && startDecoding();
}

void IQGifFrameReader::dispose(const Frame& frame)
{
    // Only the part of the frame that lies on the screen is touched.
    const QRect area = frame.rect.intersected(canvas.rect());
    if (area.isEmpty())
        return;
    // Cleared pixels become transparent on an ARGB32 canvas and opaque black on an RGB32 one,
    // matching the fill the first frame starts from.
    if (frame.disposal == DISPOSE_BACKGROUND) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            std::fill(line + area.left(), line + area.left() + area.width(), alpha ? 0u : qRgb(0, 0, 0));
        }
    } else if (frame.disposal == DISPOSE_PREVIOUS && !saved.isNull()) {
        // Rows are copied at 4 bytes a pixel from the copy taken before the frame was drawn; with
        // no copy, the area is left as the frame drew it.
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(canvas.scanLine(y) + area.left() * 4, saved.constScanLine(y) + area.left() * 4,
                        size_t(area.width()) * 4);
    }
}

bool IQGifFrameReader::drawFrame(const Frame& frame)
{
    const GifImageDesc& desc = gif->Image;
    // A frame without its own colour table uses the global one; with neither, rows are still
    // decoded to keep giflib's place, but nothing is drawn.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    const int width = desc.Width;
    if (width <= 0 || desc.Height <= 0) {
        // No row to decode: giflib passes the frame's data over only after
        // its last pixel, so it is passed over here.
        int codeSize = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
            return false;
        while (block) {
            if (DGifGetCodeNext(gif, &block) != GIF_OK)
                return false;
        }
        return true;
    }
    // Rows come from giflib in file order, and rowOrder maps each one to its screen row.
    std::vector<GifPixelType> row(static_cast<size_t>(width));
    const std::vector<int> order = rowOrder(desc.Height, desc.Interlace);
    const QRect screenRect = canvas.rect();
    for (size_t i = 0; i < order.size(); ++i) {
        // The stop is checked before the first row and every 64 rows after it.
        if (i % kRowsBetweenStops == 0 && stopped())
            return false;
        // A row is decoded even when it lands off the screen, because the next row follows it in
        // the stream.
        if (DGifGetLine(gif, row.data(), width) != GIF_OK)
            return false;
        const int y = desc.Top + order[i];
        if (!map || y < 0 || y >= screenRect.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        // Columns are clipped to the screen: a frame 20 wide at Left 90 on a screen 100 wide draws
        // x from 0 to 9.
        const int from = qMax(0, -desc.Left);
        const int to = qMin(width, screenRect.width() - desc.Left);
        for (int x = from; x < to; ++x) {
            const int index = row[size_t(x)];
            // The transparent index, and any index past the colour table, leave the pixel below as
            // it was.
            if (index == frame.transparent || index >= map->ColorCount)
                continue;
            const GifColorType& c = map->Colors[index];
            line[desc.Left + x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return true;
}

QImage IQGifFrameReader::readNext()
{
    // Null before open, once every frame has been given, or after a stop.
    if (!gif || next >= frames.size() || stopped())
        return QImage();
    // A null canvas marks the first frame since open or rewind; each later frame starts by undoing
    // the one before it, as that frame's disposal says.
    if (canvas.isNull()) {
        // The screen, and its copy for a frame that is put back.
        if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(screen.width(), screen.height(), 32),
                                      2 * IQImageReadLimit::pictureBytes(screen.width(), screen.height(), 32)))
            return QImage();
        canvas = QImage(screen, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (canvas.isNull())
            return QImage();
        // The screen starts clear, or opaque black when no frame can show a clear pixel.
        canvas.fill(alpha ? 0u : qRgb(0, 0, 0));
    } else if (next > 0) {
        dispose(frames.at(next - 1));
    }
    const Frame& frame = frames.at(next);
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    // To the frame's descriptor, past the extensions the walk has read.
    while (true) {
        // Running out of records, or failing on one, marks every frame as given.
        if (DGifGetRecordType(gif, &type) != GIF_OK || type == TERMINATE_RECORD_TYPE)
            return next = int(frames.size()), QImage();
        if (type == IMAGE_DESC_RECORD_TYPE)
            break;
        int code = 0;
        GifByteType* block = nullptr;
        if (type != EXTENSION_RECORD_TYPE || DGifGetExtension(gif, &code, &block) != GIF_OK
            || !skipExtension(gif, block))
            return next = int(frames.size()), QImage();
    }
    if (!readDescriptor(gif))
        return next = int(frames.size()), QImage();
    // The copy is taken before drawing so that the next read can put this frame's area back.
    if (frame.disposal == DISPOSE_PREVIOUS)
        saved = canvas.copy();
    const bool whole = drawFrame(frame);
    // A stop during or right after drawing gives no image and leaves next on this frame.
    if (stopped())
        return QImage();
    ++next;
    // The rows read so far are drawn; nothing follows them.
    if (!whole)
        next = int(frames.size());
    // The image shares the canvas, which the next read draws on.
    return canvas;
}
