#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <optional>

struct libdeflate_decompressor;
struct png_struct_def;
struct png_info_def;

// A PNG's chunks as libpng reads them, up to its end: what the weighing
// counts and where our reader finds the texts after the picture data. The
// picture data are read past without being unpacked.
namespace IQPngChunks {

// Whether these bytes, the start of a file, are a PNG's signature.
bool isSignature(const QByteArray& start);
// Whether the file starts as a PNG does.
bool isPng(const QString& path);

// One text, profile or camera-data chunk as the file holds it, packed.
struct Chunk
{
    const char* name = nullptr; // "tEXt", "zTXt", "iTXt", "iCCP" or "eXIf"
    const unsigned char* data = nullptr;
    size_t size = 0;
    bool afterPicture = false; // after the picture data
    // Larger than libpng holds of a chunk it does not know: neither data nor
    // size, yet Qt's reader takes such a text or camera data whole.
    bool oversized = false;
};

// Whether a decode through png_read_row has made every row of the picture:
// libpng then unpacks the rest of the picture data, however long, in the
// call that made the last row. A read function that sees this can end
// the decode there.
bool pictureComplete(png_struct_def* png, png_info_def* info);

// Hands each chunk above to visit in the file's order, through libpng's
// own chunk reading; a chunk whose checksum is wrong is left out, as libpng
// leaves it out of what it keeps. visit returns false to end the walk.
// True when the walk reached the file's end or visit ended it; false for a
// file that is no PNG, cannot be opened, or is cut short or damaged where
// libpng stops.
bool walk(const QString& path, const std::function<bool(const Chunk&)>& visit);
// The same over the PNG that starts at offset and takes at most length bytes
// of the file: an entry of an icon file, read as the file it is.
bool walk(const QString& path, qint64 offset, qint64 length, const std::function<bool(const Chunk&)>& visit);

// What the picture data of the PNG at offset (within length bytes) unpack
// to past the picture's last row, every pass counted: the work a reader
// that unpacks them to their end (Qt's) does for nothing. Unpacked into
// nothing, and only until most bytes past the rows; a damaged stream counts
// what it gave before the damage. -1 for no PNG or no header. everyKind
// false: 0 without unpacking for a kind our readers read (they stop at the
// last row); only a palette, fewer than 8 bits, a transparent colour or
// interlacing leave a plain PNG to Qt's reader.
qint64 unpackedPastRows(const QString& path, qint64 offset, qint64 length, qint64 most, bool everyKind);

// Unpacks the zlib streams of texts and profiles into room grown only as far
// as each needs: room for the most, made for every file, grows the heap past
// what a batch keeps. libdeflate unpacks the long runs such streams are made
// of many times faster than zlib.
class Unpacker
{
public:
    Unpacker();
    ~Unpacker();
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    // Bytes the stream unpacks to, found in bytes(); most + 1 when it
    // unpacks to more (libpng unpacks that much of it to find out), and none
    // when it is damaged.
    std::optional<size_t> unpack(const unsigned char* data, size_t size, size_t most);
    // The bytes a reader unpacks of the stream before it gives up: all of
    // them, most + 1 when that is more, and for a damaged stream what comes
    // before the damage (libpng unpacks a text that far before it drops it).
    size_t weigh(const unsigned char* data, size_t size, size_t most);
    const char* bytes() const { return m_out.constData(); }

private:
    libdeflate_decompressor* m_decompressor = nullptr;
    QByteArray m_out;
};

} // namespace IQPngChunks
