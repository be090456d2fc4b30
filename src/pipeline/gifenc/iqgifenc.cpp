#include "pipeline/gifenc/iqgifenc.h"

#include "core/iqcomputepool.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef _OPENMP
#include <omp.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint32_t kMaxSide = 65535;
constexpr size_t kOutputBufferSize = 64 * 1024;

// The caller's wish to stop; checked between strips of long work.
struct AbortCheck
{
    int (*check)(void*) = nullptr;
    void* user = nullptr;

    bool operator()() const { return check && check(user) != 0; }
};

// libimagequant's progress hook: 0 ends the work in hand.
int continueUnlessAborted(float, void* user)
{
    return (*static_cast<const AbortCheck*>(user))() ? 0 : 1;
}

// The remapping of a result calls the result's own hook, not the attributes'.
void followAbortCheck(const AbortCheck& aborted, liq_result* result)
{
    if (aborted.check)
        liq_result_set_progress_callback(result, continueUnlessAborted, const_cast<AbortCheck*>(&aborted));
}

// One frame reduced to palette indices, waiting for the next frame's time
// (which gives its delay) before it is written.
struct IndexedFrame
{
    std::vector<GifPixelType> indices;
    GifColorType palette[256] = {};
    int colours = 0;
    int transparentIndex = -1;
    long long centiseconds = 0;
};

// libimagequant 2.17 switches to a row-by-row path for images above this
// many pixels, and that path leaks a row buffer per image. Larger frames are
// therefore handed to it in strips of at most this size.
constexpr size_t kWholeImagePixels = size_t(2048) * 2048;

// Bytes of frames one handle holds for the pool: enough to keep every core
// busy on small frames, few enough that large ones go one or two at a time.
// A frame above this is quantised alone in the caller's thread, uncopied.
constexpr size_t kBytesInFlight = size_t(128) * 1024 * 1024;

// The caller's pixels, or the copy a pool job holds, read row by row.
struct SourcePixels
{
    const unsigned char* data = nullptr;
    size_t bytesPerRow = 0;
    uint32_t firstRow = 0; // of the strip libimagequant is reading
};

// GIF has one transparent colour and no partial alpha: pixels are thresholded
// as libimagequant reads them, so that every transparent pixel collapses into
// one palette entry.
void readRow(liq_color out[], int row, int width, void* user)
{
    const auto* source = static_cast<const SourcePixels*>(user);
    const unsigned char* in = source->data + (size_t(source->firstRow) + size_t(row)) * source->bytesPerRow;
    for (int x = 0; x < width; ++x, in += 4) {
        if (in[3] < 128)
            out[x] = liq_color{0, 0, 0, 0};
        else
            out[x] = liq_color{in[0], in[1], in[2], 255};
    }
}

liq_image* stripImage(liq_attr* attr, SourcePixels& source, uint32_t width, uint32_t firstRow,
                      uint32_t rows)
{
    source.firstRow = firstRow;
    return liq_image_create_custom(attr, readRow, &source, int(width), int(rows), 0);
}

// One frame on its way through the pool: a copy of the pixels goes in, the
// palette indices come out.
struct FrameJob
{
    std::vector<unsigned char> pixels;
    size_t bytes = 0;
    IndexedFrame frame;
    int result = GIFSKI_OK;
    // Set once frame and result are final; read by the handle's thread.
    std::atomic<bool> done{false};
};

// The palette of a frame too large for libimagequant in one piece: a histogram
// of all its strips, then each strip remapped to that one palette. Each strip
// is a fresh image over the same pixels, read through its own SourcePixels.
bool quantizeInStrips(liq_attr* attr, const SourcePixels& pixels, uint32_t width, uint32_t height,
                      liq_result** quantized, IndexedFrame& frame, const AbortCheck& aborted)
{
    const uint32_t stripRows = uint32_t(std::max<size_t>(1, kWholeImagePixels / width));
    liq_histogram* histogram = liq_histogram_create(attr);
    if (!histogram)
        return false;
    bool ok = true;
    for (uint32_t y = 0; ok && y < height; y += stripRows) {
        ok = !aborted();
        if (!ok)
            break;
        SourcePixels source = pixels;
        liq_image* image = stripImage(attr, source, width, y, std::min(stripRows, height - y));
        ok = image && liq_histogram_add_image(histogram, attr, image) == LIQ_OK;
        if (image)
            liq_image_destroy(image);
    }
    ok = ok && liq_histogram_quantize(histogram, attr, quantized) == LIQ_OK;
    liq_histogram_destroy(histogram);
    if (!ok)
        return false;
    followAbortCheck(aborted, *quantized);
    liq_set_dithering_level(*quantized, 1.0f);
    for (uint32_t y = 0; ok && y < height; y += stripRows) {
        ok = !aborted();
        if (!ok)
            break;
        const uint32_t rows = std::min(stripRows, height - y);
        SourcePixels source = pixels;
        liq_image* image = stripImage(attr, source, width, y, rows);
        ok = image
             && liq_write_remapped_image(*quantized, image, frame.indices.data() + size_t(y) * width,
                                         size_t(rows) * width) == LIQ_OK;
        if (image)
            liq_image_destroy(image);
    }
    return ok;
}

int quantize(const GifskiSettings& settings, const SourcePixels& pixels, IndexedFrame& frame,
             const AbortCheck& aborted)
{
    if (aborted())
        return GIFSKI_ABORTED;
    const uint32_t width = settings.width;
    const uint32_t height = settings.height;
    const size_t count = size_t(width) * height;
    auto pixelAt = [&pixels, width](size_t i) {
        return pixels.data + (i / width) * pixels.bytesPerRow + (i % width) * 4;
    };
    // Row by row: a huge frame takes seconds to look through, and a stop must
    // not wait for it.
    bool transparent = false;
    for (uint32_t y = 0; y < height && !transparent; ++y) {
        if (y % 64 == 0 && aborted())
            return GIFSKI_ABORTED;
        const unsigned char* row = pixels.data + size_t(y) * pixels.bytesPerRow;
        for (uint32_t x = 0; x < width && !transparent; ++x)
            transparent = row[size_t(x) * 4 + 3] < 128;
    }

#ifdef _OPENMP
    // libimagequant's threads make small frames several times slower, and far
    // slower still on a busy machine; one frame per thread is the better split.
    omp_set_num_threads(1);
#endif
    liq_attr* attr = liq_attr_create();
    if (!attr)
        return GIFSKI_QUANT;
    int quality = settings.quality < 1 ? 1 : (settings.quality > 100 ? 100 : settings.quality);
    // Minimum 0: a higher minimum makes hard frames fail instead of coming out a bit worse.
    liq_set_quality(attr, 0, quality);
    // One entry stays free for a transparent index that the disposal may need later.
    liq_set_max_colors(attr, 255);
    liq_set_speed(attr, settings.fast ? 10 : 4);
    // A frame of a huge canvas takes many seconds: a stop must not wait for it.
    if (aborted.check)
        liq_attr_set_progress_callback(attr, continueUnlessAborted, const_cast<AbortCheck*>(&aborted));

    frame.indices.resize(count);
    liq_result* quantized = nullptr;
    bool remapped = false;
    if (count > kWholeImagePixels) {
        remapped = quantizeInStrips(attr, pixels, width, height, &quantized, frame, aborted);
    } else {
        SourcePixels source = pixels;
        liq_image* image = stripImage(attr, source, width, 0, height);
        if (image && liq_image_quantize(image, attr, &quantized) == LIQ_OK) {
            followAbortCheck(aborted, quantized);
            liq_set_dithering_level(quantized, 1.0f);
            remapped = liq_write_remapped_image(quantized, image, frame.indices.data(), count)
                       == LIQ_OK;
        }
        if (image)
            liq_image_destroy(image);
    }

    if (remapped) {
        const liq_palette* palette = liq_get_palette(quantized);
        frame.colours = int(palette->count);
        frame.transparentIndex = -1;
        bool opaqueEntry[256] = {};
        for (int i = 0; i < frame.colours; ++i) {
            const liq_color& c = palette->entries[i];
            frame.palette[i] = GifColorType{c.r, c.g, c.b};
            opaqueEntry[i] = c.a >= 128;
            if (!opaqueEntry[i] && frame.transparentIndex < 0)
                frame.transparentIndex = i;
        }
        if (transparent || frame.transparentIndex >= 0) {
            // Dithering may put an opaque pixel on a transparent entry or
            // the reverse; make the mask follow the source exactly.
            for (size_t i = 0; i < count; ++i) {
                GifPixelType& index = frame.indices[i];
                const unsigned char* p = pixelAt(i);
                if (p[3] < 128) {
                    if (frame.transparentIndex >= 0)
                        index = GifPixelType(frame.transparentIndex);
                } else if (!opaqueEntry[index]) {
                    long best = LONG_MAX;
                    for (int e = 0; e < frame.colours; ++e) {
                        if (!opaqueEntry[e])
                            continue;
                        const long dr = long(frame.palette[e].Red) - p[0];
                        const long dg = long(frame.palette[e].Green) - p[1];
                        const long db = long(frame.palette[e].Blue) - p[2];
                        const long d = dr * dr + dg * dg + db * db;
                        if (d < best) {
                            best = d;
                            index = GifPixelType(e);
                        }
                    }
                }
            }
        }
    }
    if (quantized)
        liq_result_destroy(quantized);
    liq_attr_destroy(attr);
    if (aborted())
        return GIFSKI_ABORTED;
    return remapped ? GIFSKI_OK : GIFSKI_QUANT;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string randomTag()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::mt19937 generator(device());
    std::uniform_int_distribution<int> pick(0, int(sizeof(letters)) - 2);
    std::string tag(6, 'x');
    for (char& c : tag)
        c = letters[pick(generator)];
    return tag;
}

} // namespace

struct gifski
{
    GifskiSettings settings{};
    std::string finalPath;
    std::string tempPath;
    // The temporary file the caller made and holds open; empty: one made here.
    std::string wantedTempPath;
    int wantedTempFd = -1;
    int fd = -1;
    GifFileType* gif = nullptr;
    std::vector<unsigned char> outputBuffer;
    bool ioFailed = false;
    // errno of the first failed file operation, handed back with GIFSKI_IO.
    int ioErrno = 0;
    int fatalError = GIFSKI_OK;
    AbortCheck aborted;
    bool cutShort = false;

    bool havePending = false;
    IndexedFrame pending;
    long long lastDelay = 0;
    bool firstTransparent = false;
    long framesWritten = 0;

    // Frames handed to the pool, in frame order; only this handle's thread
    // touches the queue, the pool threads only their own job.
    std::deque<std::shared_ptr<FrameJob>> queue;
    size_t bytesQueued = 0;
    bool haveFrames = false;
    uint32_t lastFrameNumber = 0;
    long long lastCentiseconds = 0;
    // The shared pool runs the frames; waiting for one quantises those not
    // yet started here, so an encoder on a busy pool's thread goes on.
    IQComputePool::Group frames{IQComputePool::instance(), "gifenc"};

    int createTempFile();
    int writeHeader();
    int writePending(long long delay, bool nextTransparent);
    int writeFront();
    int drain(bool wait, size_t roomFor);
    void waitForPool();
    bool flushOutput();
    void discardOutput();
};

namespace {

int writeToFile(GifFileType* gif, const GifByteType* data, int length)
{
    auto* handle = static_cast<gifski*>(gif->UserData);
    if (length <= 0)
        return length;
    std::vector<unsigned char>& buffer = handle->outputBuffer;
    if (buffer.size() + size_t(length) > kOutputBufferSize && !handle->flushOutput())
        return 0;
    buffer.insert(buffer.end(), data, data + length);
    return length;
}

} // namespace

bool gifski::flushOutput()
{
    size_t done = 0;
    while (done < outputBuffer.size()) {
        const ssize_t n = ::write(fd, outputBuffer.data() + done, outputBuffer.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ioFailed = true;
            if (!ioErrno)
                ioErrno = errno;
            return false;
        }
        done += size_t(n);
    }
    outputBuffer.clear();
    return true;
}

int gifski::createTempFile()
{
    std::string folder = folderOf(finalPath);
    // Keep the permissions a replaced file had; a new file gets the usual 0666 & ~umask.
    struct stat existing;
    const bool replacing = ::stat(finalPath.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    if (!wantedTempPath.empty()) {
        const int created = wantedTempFd >= 0 ? ::fcntl(wantedTempFd, F_DUPFD_CLOEXEC, 0) : -1;
        if (created < 0) {
            ioErrno = errno;
            return GIFSKI_IO;
        }
        if (replacing)
            ::fchmod(created, existing.st_mode & 07777);
        fd = created;
        tempPath = wantedTempPath;
        return GIFSKI_OK;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = finalPath + "." + randomTag();
        int created = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && errno == ENAMETOOLONG) {
            candidate = folder + "/.gifenc-" + randomTag();
            created = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }
        if (created >= 0) {
            if (replacing)
                ::fchmod(created, existing.st_mode & 07777);
            fd = created;
            tempPath = candidate;
            return GIFSKI_OK;
        }
        if (errno != EEXIST) {
            ioErrno = errno;
            return GIFSKI_IO;
        }
    }
    return GIFSKI_IO;
}

int gifski::writeHeader()
{
    int error = 0;
    gif = EGifOpen(this, writeToFile, &error);
    if (!gif)
        return GIFSKI_GIF;
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, int(settings.width), int(settings.height), 8, 0, nullptr) != GIF_OK)
        return ioFailed ? GIFSKI_IO : GIFSKI_GIF;
    if (settings.repeat >= 0) {
        static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E',
                                                  '2', '.', '0'};
        const GifByteType loop[] = {1, GifByteType(settings.repeat & 0xff),
                                    GifByteType((settings.repeat >> 8) & 0xff)};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
            || EGifPutExtensionBlock(gif, sizeof(application), application) != GIF_OK
            || EGifPutExtensionBlock(gif, sizeof(loop), loop) != GIF_OK
            || EGifPutExtensionTrailer(gif) != GIF_OK)
            return ioFailed ? GIFSKI_IO : GIFSKI_GIF;
    }
    return GIFSKI_OK;
}

int gifski::writePending(long long delay, bool nextTransparent)
{
    GraphicsControlBlock control{};
    // Frames cover the whole canvas; clear it only when the next frame has
    // holes through which this one would otherwise show.
    control.DisposalMode = nextTransparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = int(delay < 0 ? 0 : (delay > 65535 ? 65535 : delay));
    if (nextTransparent && pending.transparentIndex < 0 && pending.colours < 256) {
        // Some readers (Qt's among them) clear a disposed frame to its own
        // transparent colour and to an opaque background colour without one.
        pending.transparentIndex = pending.colours;
        pending.palette[pending.colours++] = GifColorType{0, 0, 0};
    }
    control.TransparentColor = pending.transparentIndex;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK)
        return ioFailed ? GIFSKI_IO : GIFSKI_GIF;

    const int mapSize = 1 << GifBitSize(pending.colours);
    ColorMapObject* map = GifMakeMapObject(mapSize, pending.palette);
    if (!map)
        return GIFSKI_GIF;
    const int described = EGifPutImageDesc(gif, 0, 0, int(settings.width), int(settings.height),
                                           false, map);
    GifFreeMapObject(map);
    if (described != GIF_OK)
        return ioFailed ? GIFSKI_IO : GIFSKI_GIF;
    for (uint32_t y = 0; y < settings.height; ++y) {
        if (EGifPutLine(gif, pending.indices.data() + size_t(y) * settings.width,
                        int(settings.width)) != GIF_OK)
            return ioFailed ? GIFSKI_IO : GIFSKI_GIF;
    }
    ++framesWritten;
    return GIFSKI_OK;
}

void gifski::discardOutput()
{
    if (gif) {
        int error = 0;
        EGifCloseFile(gif, &error);
        gif = nullptr;
    }
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tempPath.empty()) {
        ::unlink(tempPath.c_str());
        tempPath.clear();
    }
}

// Writes the oldest frame once the pool is done with it; the frame before it
// can only be written now, as its delay and disposal depend on this one.
int gifski::writeFront()
{
    std::shared_ptr<FrameJob> job = std::move(queue.front());
    queue.pop_front();
    bytesQueued -= job->bytes;
    // A frame given up at a stop ends the animation there: the frames
    // before it still make a complete file.
    if (cutShort || job->result == GIFSKI_ABORTED) {
        cutShort = true;
        return GIFSKI_OK;
    }
    if (job->result != GIFSKI_OK)
        return job->result;
    IndexedFrame& frame = job->frame;
    const bool transparent = frame.transparentIndex >= 0;
    if (havePending) {
        const long long delay = frame.centiseconds - pending.centiseconds;
        const int written = writePending(delay, transparent);
        if (written != GIFSKI_OK)
            return written;
        lastDelay = delay;
    } else {
        firstTransparent = transparent;
    }
    pending = std::move(frame);
    havePending = true;
    return GIFSKI_OK;
}

// Writes the finished frames at the front of the queue. With wait set it also
// waits for the pool until roomFor more bytes fit (0: until the queue is empty).
int gifski::drain(bool wait, size_t roomFor)
{
    const size_t maxFrames = 2 * size_t(IQComputePool::instance().threadCount());
    for (;;) {
        if (queue.empty())
            return GIFSKI_OK;
        const bool full = roomFor == 0 || queue.size() >= maxFrames
                          || bytesQueued + roomFor > kBytesInFlight;
        const FrameJob* front = queue.front().get();
        if (!front->done) {
            if (!wait || !full)
                return GIFSKI_OK;
            frames.waitUntil([front] { return front->done.load(); });
        }
        const int written = writeFront();
        if (written != GIFSKI_OK)
            return written;
    }
}

// Jobs still running when a handle ends would quantise for nothing.
void gifski::waitForPool()
{
    frames.wait();
}

extern "C" {

gifski* gifski_new(const GifskiSettings* settings)
{
    if (!settings || settings->width < 1 || settings->height < 1 || settings->width > kMaxSide
        || settings->height > kMaxSide)
        return nullptr;
    auto* handle = new (std::nothrow) gifski;
    if (!handle)
        return nullptr;
    handle->settings = *settings;
    if (handle->settings.quality < 1)
        handle->settings.quality = 1;
    if (handle->settings.quality > 100)
        handle->settings.quality = 100;
    return handle;
}

int gifski_set_file_output(gifski* handle, const char* path)
{
    return gifski_set_file_output_via(handle, path, nullptr, -1);
}

int gifski_set_file_output_via(gifski* handle, const char* path, const char* temporary_path, int temporary_fd)
{
    if (!handle || !path || !*path)
        return GIFSKI_NULL_ARG;
    if (handle->gif || handle->fd >= 0)
        return GIFSKI_INVALID_STATE;
    handle->finalPath = path;
    handle->wantedTempPath = temporary_path ? temporary_path : "";
    handle->wantedTempFd = temporary_fd;
    int result = handle->createTempFile();
    if (result == GIFSKI_OK)
        result = handle->writeHeader();
    if (result != GIFSKI_OK) {
        const int saved = handle->ioErrno;
        handle->discardOutput();
        errno = saved;
    }
    return result;
}

void gifski_set_abort_check(gifski* handle, int (*check)(void* user), void* user)
{
    if (handle)
        handle->aborted = AbortCheck{check, user};
}

int gifski_add_frame_rgba_stride(gifski* handle, uint32_t frame_number, uint32_t width,
                                 uint32_t height, uint32_t bytes_per_row,
                                 const unsigned char* pixels, double pts)
{
    if (!handle || !pixels)
        return GIFSKI_NULL_ARG;
    if (handle->fatalError != GIFSKI_OK)
        return handle->fatalError;
    if (!handle->gif)
        return GIFSKI_INVALID_STATE;
    if (handle->cutShort || handle->aborted())
        return GIFSKI_ABORTED;
    if (width != handle->settings.width || height != handle->settings.height
        || bytes_per_row < width * 4u)
        return GIFSKI_INVALID_INPUT;
    if (handle->haveFrames && frame_number <= handle->lastFrameNumber)
        return GIFSKI_INVALID_INPUT;
    // Over about 30 years the centisecond count would no longer fit a delay anyway.
    if (!std::isfinite(pts) || pts < 0 || pts > 1e9)
        return GIFSKI_INVALID_INPUT;

    // Make room first, so that no more than the allowed frames are ever held.
    // A frame larger than all that room goes alone, straight from the
    // caller's pixels: a huge canvas is never copied.
    const size_t bytes = size_t(width) * height * 4;
    const bool alone = bytes > kBytesInFlight;
    int result = handle->drain(true, alone ? 0 : bytes);
    if (result != GIFSKI_OK) {
        handle->fatalError = result;
        return result;
    }

    auto job = std::make_shared<FrameJob>();
    job->bytes = bytes;
    // Rounding each time stamp, not each delay, keeps the total exact.
    job->frame.centiseconds = std::llround(pts * 100.0);
    if (handle->haveFrames && job->frame.centiseconds < handle->lastCentiseconds)
        job->frame.centiseconds = handle->lastCentiseconds;
    handle->lastCentiseconds = job->frame.centiseconds;
    handle->haveFrames = true;
    handle->lastFrameNumber = frame_number;
    handle->queue.push_back(job);
    handle->bytesQueued += bytes;

    if (alone) {
        job->result = quantize(handle->settings, SourcePixels{pixels, bytes_per_row, 0}, job->frame,
                               handle->aborted);
        job->done = true;
    } else {
        const size_t rowBytes = size_t(width) * 4;
        job->pixels.resize(bytes);
        for (uint32_t y = 0; y < height; ++y)
            std::memcpy(job->pixels.data() + y * rowBytes, pixels + size_t(y) * bytes_per_row, rowBytes);
        // Small frames are quantised to the end: they take little time, and
        // a stop keeps every frame handed in before it.
        handle->frames.run([job, settings = handle->settings] {
            const SourcePixels source{job->pixels.data(), size_t(settings.width) * 4, 0};
            job->result = quantize(settings, source, job->frame, AbortCheck{});
            std::vector<unsigned char>().swap(job->pixels);
            job->done = true;
        });
    }

    result = handle->drain(false, bytes);
    if (result != GIFSKI_OK)
        handle->fatalError = result;
    return result;
}

int gifski_finish(gifski* handle)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    int result = handle->fatalError;
    if (result == GIFSKI_OK && !handle->gif)
        result = GIFSKI_INVALID_STATE;
    if (result == GIFSKI_OK)
        result = handle->drain(true, 0);
    handle->waitForPool();
    if (result == GIFSKI_OK && !handle->havePending)
        result = GIFSKI_INVALID_STATE;
    if (result == GIFSKI_OK) {
        // The last frame has no successor to time it: it repeats the previous delay.
        const bool loops = handle->settings.repeat >= 0 && handle->framesWritten > 0;
        result = handle->writePending(handle->lastDelay, loops && handle->firstTransparent);
    }
    if (result == GIFSKI_OK) {
        int error = 0;
        const int closed = EGifCloseFile(handle->gif, &error);
        handle->gif = nullptr;
        if (closed != GIF_OK)
            result = handle->ioFailed ? GIFSKI_IO : GIFSKI_GIF;
    }
    if (result == GIFSKI_OK && !handle->flushOutput())
        result = GIFSKI_IO;
    if (result == GIFSKI_OK && ::fsync(handle->fd) != 0) {
        handle->ioErrno = errno;
        result = GIFSKI_IO;
    }
    if (result == GIFSKI_OK) {
        const int closed = ::close(handle->fd);
        handle->fd = -1;
        if (closed != 0) {
            handle->ioErrno = errno;
            result = GIFSKI_IO;
        }
    }
    if (result == GIFSKI_OK) {
        if (::rename(handle->tempPath.c_str(), handle->finalPath.c_str()) == 0) {
            handle->tempPath.clear();
        } else {
            handle->ioErrno = errno;
            result = GIFSKI_IO;
        }
    }
    const int saved = handle->ioErrno;
    handle->discardOutput();
    delete handle;
    if (result == GIFSKI_IO)
        errno = saved;
    return result;
}

void gifski_abort(gifski* handle)
{
    if (!handle)
        return;
    handle->waitForPool();
    handle->discardOutput();
    delete handle;
}

} // extern "C"
