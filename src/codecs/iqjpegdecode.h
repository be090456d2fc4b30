#pragma once

#include <QFile>
#include <QSize>

#include <csetjmp>
#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>

#include "codecs/iqimagereaderlimit.h"

// libjpeg set up on a file for the JPEG readers: large reads, errors that jump
// back to the reader, warnings counted, a stop looked at between libjpeg's
// steps. Every call into libjpeg goes after setjmp(errors.jump) in the
// calling function.
namespace IQJpegDecode {

// Rows decoded between two looks at the stop request.
constexpr int kRowsBetweenStops = 16;

// libjpeg's errors jump back to the reader; a file cut short is a failure,
// as libvips reads one, and nothing is printed.
struct Errors : jpeg_error_mgr
{
    std::jmp_buf jump;
    bool cutShort = false;
    IQImageReadLimit::Refusal refusal = IQImageReadLimit::Refusal::None;
};

// Looked at by libjpeg between the pieces of its work, also while it takes
// in every scan of a progressive file before the first row.
struct Progress : jpeg_progress_mgr
{
    const std::function<bool()>* stopped = nullptr;
    // The scans the picture's size allows (IQFileCost).
    int mostScans = 0;
};

// Reads the file in large pieces, not the 4 KB of libjpeg's own file source.
struct Source : jpeg_source_mgr
{
    QIODevice* device = nullptr;
    std::vector<JOCTET> buffer;
};

// Everything a decode holds that has a destructor, made before the jump
// point: libjpeg's errors jump past the destructors of anything made after.
struct Decode
{
    QFile file;
    Source source;
    Errors errors;
    Progress progress;
    jpeg_decompress_struct info{};
    bool created = false;

    Decode() = default;
    Decode(const Decode&) = delete;
    Decode& operator=(const Decode&) = delete;
    virtual ~Decode();
};

// Opens the file and sets libjpeg up on it; false when it cannot be opened.
bool prepare(Decode& d, const QString& path);
// Sets libjpeg up on device, open for reading, from where it stands (a
// JPEG held in memory or inside another file); device must outlive d.
void prepare(Decode& d, QIODevice* device);
// Reads the header, keeping the colour profile and comments when asked.
// Called after the jump point is set; may jump back.
void start(Decode& d, bool markers);
// Whether the readers take the decode: 8-bit grey or colour, not CMYK.
bool takes(const jpeg_decompress_struct& info);
// Sets the stop libjpeg looks at, and the most scans it takes for the
// picture's size; stopped must outlive the decode. After start.
void watch(Decode& d, const std::function<bool()>& stopped);
// A progressive or multi-scan file is decoded from coefficients of every
// block, kept whole until the last scan: two bytes a coefficient, 64 a
// block. After start.
qint64 coefficientBytes(const jpeg_decompress_struct& info);
// A failure that was the memory libjpeg was allowed running out.
bool overLimit(const Errors& errors);
// Whether a picture of size at depth bits a pixel, the rows of a decode at
// decoded and workingBytes besides fit in the reading limit; what is left of
// it is all libjpeg may take (a progressive file's coefficients for the
// whole picture), so a header declaring a gigantic picture fails before
// libjpeg allocates.
bool allowMemory(jpeg_decompress_struct& info, const QSize& size, int depth, qint64 workingBytes);

} // namespace IQJpegDecode
