#pragma once

/*
 * A small GIF encoder behind the C interface the GIF writer calls.
 * Every frame gets its own 256-colour palette (libimagequant, dithered),
 * transparency is kept, the file loops as asked, and frame delays come from
 * presentation times so that their total matches the animation's.
 *
 * The file is written to a temporary file next to the target and renamed onto
 * it by gifski_finish, so a failed encode leaves the target untouched.
 * Frames are quantised on a pool of threads shared by all handles and written
 * in frame order; only a bounded number of them is held at a time.
 * A handle belongs to one thread; separate handles may run in parallel.
 */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GifskiSettings
{
    uint32_t width;   /* canvas width, 1..65535 */
    uint32_t height;  /* canvas height, 1..65535 */
    uint8_t quality;  /* 1..100; 0 is taken as 1 */
    bool fast;        /* trade palette quality for speed */
    int16_t repeat;   /* -1 play once, 0 loop forever, n loop n times */
} GifskiSettings;

typedef struct gifski gifski;

/* Results: 0 is success, anything else a failure. */
enum GifskiError
{
    GIFSKI_OK = 0,
    GIFSKI_NULL_ARG,
    GIFSKI_INVALID_STATE, /* no output, output set twice, no frames at finish */
    GIFSKI_INVALID_INPUT, /* frame size, frame number or time out of order */
    GIFSKI_QUANT,         /* the palette could not be made */
    GIFSKI_GIF,           /* the GIF stream could not be written */
    GIFSKI_IO,            /* the file could not be created, written or renamed */
    GIFSKI_ABORTED        /* the abort check asked to stop */
};

/* A new encoder for a canvas of the given size; null when the settings are unusable. */
gifski* gifski_new(const GifskiSettings* settings);

/* Sets the output file (UTF-8 path). Call once, right after gifski_new. */
int gifski_set_file_output(gifski* handle, const char* path);

/*
 * As gifski_set_file_output, writing first to temporary_path, which the
 * caller has created and keeps open as temporary_fd (with its lock) until
 * gifski_finish or gifski_abort has returned; the encoder writes through a
 * duplicate of it, renames it onto path when finished and removes it
 * otherwise. On GIFSKI_IO from this call or from gifski_finish, errno tells why.
 */
int gifski_set_file_output_via(gifski* handle, const char* path, const char* temporary_path, int temporary_fd);

/*
 * Sets a check that is called before each frame and every so often while a
 * large frame (one quantised alone, in the caller's thread) is quantised.
 * A nonzero result gives up the frame in hand
 * and refuses later ones (GIFSKI_ABORTED); gifski_finish then completes the
 * file with the frames before it, and fails when there are none.
 * user must stay valid until the handle is freed.
 */
void gifski_set_abort_check(gifski* handle, int (*check)(void* user), void* user);

/*
 * Adds one frame of non-premultiplied RGBA8888 pixels (bytes R, G, B, A) of
 * the canvas size. frame_number must be above the last accepted one (gaps are
 * fine); pts is the presentation time in seconds and must not decrease.
 * The pixels are copied before the call returns. The frame is quantised in
 * the background: a frame that cannot be quantised fails a later call
 * (the next add or gifski_finish), and the file is not written.
 */
int gifski_add_frame_rgba_stride(gifski* handle, uint32_t frame_number, uint32_t width,
                                 uint32_t height, uint32_t bytes_per_row,
                                 const unsigned char* pixels, double pts);

/* Writes the last frame, completes the file and frees the handle in every case. */
int gifski_finish(gifski* handle);

/*
 * Gives up: frees the handle and removes the temporary file, so the target
 * stays as it was. For a writer dropped without finishing; null is ignored.
 */
void gifski_abort(gifski* handle);

#ifdef __cplusplus
}
#endif
