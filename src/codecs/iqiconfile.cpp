#include "codecs/iqiconfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QtEndian>

#include <limits>

#include "codecs/iqfilecost.h"
#include "codecs/iqpngchunks.h"
#include "codecs/iqpngrowreader.h"

namespace {

using IQIconFile::Entry;
using IQIconFile::Kind;

constexpr int kIcoHeaderBytes = 6;
constexpr int kIcoRecordBytes = 16;
constexpr int kIcnsHeadBytes = 8;
// Texts held at their cost past which an entry that cannot be told for
// certain is not left to Qt's reader, which would unpack them again.
constexpr qint64 kCheaplyHeld = qint64(4) * 1024 * 1024;

quint32 littleEndian(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint32 bigEndian(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

int clampedSide(qint64 side)
{
    return int(qMin<qint64>(side, std::numeric_limits<int>::max()));
}

// The size a PNG's header states, from its first 24 bytes; invalid when
// they are no PNG's.
QSize pngSize(const QByteArray& start)
{
    if (start.size() < 24 || !IQPngChunks::isSignature(start) || start.mid(12, 4) != "IHDR")
        return QSize();
    return QSize(clampedSide(bigEndian(start, 16)), clampedSide(bigEndian(start, 20)));
}

// The pixels an ICNS icon entry of this type holds; invalid for the entries
// that hold no icon (the table of contents, the version, masks alone).
QSize icnsTypeSize(const QByteArray& type)
{
    struct Known
    {
        const char* type;
        int width;
        int height;
    };
    static const Known known[] = {
        {"ICON", 32, 32}, {"ICN#", 32, 32}, {"icm#", 16, 12}, {"icm4", 16, 12}, {"icm8", 16, 12},
        {"ics#", 16, 16}, {"ics4", 16, 16}, {"ics8", 16, 16}, {"is32", 16, 16}, {"icl4", 32, 32},
        {"icl8", 32, 32}, {"il32", 32, 32}, {"ich#", 48, 48}, {"ich4", 48, 48}, {"ich8", 48, 48},
        {"ih32", 48, 48}, {"it32", 128, 128}, {"icp4", 16, 16}, {"icp5", 32, 32}, {"icp6", 64, 64},
        {"ic04", 16, 16}, {"ic05", 32, 32}, {"ic07", 128, 128}, {"ic08", 256, 256}, {"ic09", 512, 512},
        {"ic10", 1024, 1024}, {"ic11", 32, 32}, {"ic12", 64, 64}, {"ic13", 256, 256}, {"ic14", 512, 512},
        {"icsb", 18, 18}, {"icsB", 36, 36}, {"sb24", 24, 24}, {"SB24", 48, 48},
    };
    for (const Known& entry : known) {
        if (type == entry.type)
            return QSize(entry.width, entry.height);
    }
    return QSize();
}

// What an entry's data start with: a PNG and its size, or a bitmap's
// header (an ICO's: its height counts the mask's rows too).
void setStart(Entry& entry, const QByteArray& start, Kind kind)
{
    entry.png = IQPngChunks::isSignature(start);
    if (entry.png) {
        entry.declared = pngSize(start);
    } else if (kind == Kind::Icns) {
        entry.declared = icnsTypeSize(entry.type);
    } else if (start.size() >= 16) {
        // The directory's sides, as Qt's reader decodes the bitmap at; the
        // bitmap's own header only for a side the directory leaves at 0.
        const QSize listed = entry.declared;
        const qint64 width = qAbs(qint64(qint32(littleEndian(start, 4))));
        const qint64 height = qAbs(qint64(qint32(littleEndian(start, 8)))) / 2;
        entry.declared = QSize(listed.width() > 0 ? listed.width() : clampedSide(width),
                               listed.height() > 0 ? listed.height() : clampedSide(height));
    } else {
        entry.declared = QSize();
    }
}

constexpr qint64 kStartBytes = 24;

void readStart(QFile& file, Entry& entry, Kind kind)
{
    if (file.seek(entry.offset))
        setStart(entry, file.read(qMin(kStartBytes, entry.length)), kind);
    else
        entry.declared = QSize();
}

// The file's bytes read forward a piece at a time: an ICNS's blocks follow
// each other, most of them small, and a seek for each is a system call.
class ForwardBytes
{
public:
    explicit ForwardBytes(QFile& file)
        : file(file)
    {
    }

    // count bytes at offset, fewer at the file's end.
    QByteArray at(qint64 offset, qint64 count)
    {
        if (offset < start || offset + count > start + piece.size()) {
            if (!file.seek(offset))
                return QByteArray();
            start = offset;
            piece = file.read(qMax(count, kPieceBytes));
        }
        return piece.mid(offset - start, count);
    }

private:
    static constexpr qint64 kPieceBytes = 64 * 1024;
    QFile& file;
    qint64 start = 0;
    QByteArray piece;
};

// The records of the ICO's directory that lie within the file.
int icoRecords(QFile& file)
{
    if (!file.seek(0))
        return -1;
    const QByteArray header = file.read(kIcoHeaderBytes);
    if (IQIconFile::kindOf(header) != Kind::Ico)
        return -1;
    const qint64 stated = qFromLittleEndian<quint16>(header.constData() + 4);
    return int(qMin(stated, (file.size() - kIcoHeaderBytes) / kIcoRecordBytes));
}

// The ICO's entry of a directory record, its data's start not read.
Entry icoRecord(const char* record, qint64 fileSize)
{
    Entry entry;
    // 0 for a side the bitmap's header tells (256 and more).
    entry.declared = QSize(uchar(record[0]), uchar(record[1]));
    entry.bitCount = qFromLittleEndian<quint16>(record + 6);
    const qint64 stated = qFromLittleEndian<quint32>(record + 8);
    entry.offset = qFromLittleEndian<quint32>(record + 12);
    entry.length = qBound<qint64>(0, fileSize - entry.offset, stated);
    entry.whole = entry.length == stated;
    return entry;
}

// The ICO's entry whose record is at index.
std::optional<Entry> icoEntry(QFile& file, int index)
{
    if (!file.seek(kIcoHeaderBytes + qint64(index) * kIcoRecordBytes))
        return std::nullopt;
    const QByteArray record = file.read(kIcoRecordBytes);
    if (record.size() != kIcoRecordBytes)
        return std::nullopt;
    Entry entry = icoRecord(record.constData(), file.size());
    readStart(file, entry, Kind::Ico);
    return entry;
}

QList<Entry> icoEntries(QFile& file)
{
    QList<Entry> entries;
    const int count = icoRecords(file);
    if (count <= 0)
        return entries;
    const QByteArray directory = file.read(qint64(count) * kIcoRecordBytes);
    const qint64 fileSize = file.size();
    // Icons may point many records at the same data: each is read once.
    QHash<qint64, Entry> started;
    for (int i = 0; (i + 1) * kIcoRecordBytes <= directory.size(); ++i) {
        Entry entry = icoRecord(directory.constData() + i * kIcoRecordBytes, fileSize);
        const auto known = started.constFind(entry.offset);
        if (known != started.constEnd() && known->length == entry.length) {
            entry.png = known->png;
            entry.declared = known->declared;
        } else {
            readStart(file, entry, Kind::Ico);
            started.insert(entry.offset, entry);
        }
        entries.append(entry);
    }
    return entries;
}

QList<Entry> icnsEntries(QFile& file)
{
    QList<Entry> entries;
    if (!file.seek(0))
        return entries;
    const QByteArray head = file.read(kIcnsHeadBytes);
    if (head.size() != kIcnsHeadBytes || !head.startsWith("icns"))
        return entries;
    const qint64 end = qMin<qint64>(file.size(), bigEndian(head, 4));
    ForwardBytes bytes(file);
    for (qint64 at = kIcnsHeadBytes; at + kIcnsHeadBytes <= end && entries.size() <= IQIconFile::kMostIcnsBlocks;) {
        const QByteArray block = bytes.at(at, kIcnsHeadBytes);
        if (block.size() != kIcnsHeadBytes)
            break;
        const qint64 length = bigEndian(block, 4);
        if (length < kIcnsHeadBytes)
            break;
        Entry entry;
        entry.type = block.left(4);
        entry.offset = at + kIcnsHeadBytes;
        entry.length = qMin(length, end - at) - kIcnsHeadBytes;
        entry.whole = length <= end - at;
        setStart(entry, bytes.at(entry.offset, qMin(kStartBytes, entry.length)), Kind::Icns);
        entries.append(entry);
        at += length;
    }
    return entries;
}

// The entries of an ICNS Qt's reader lists as its pictures, in its order:
// the PNGs and the icons of a known type, not masks nor the table of
// contents.
bool isIcnsPicture(const Entry& entry)
{
    return entry.png || icnsTypeSize(entry.type).isValid();
}

// The pictures of an icon as Qt's reader lists them, kept for the next
// questions about the same file: the batch and the editing screen ask for
// each frame in turn.
QList<Entry> pictures(const QString& path)
{
    struct Known
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QList<Entry> pictures;
    };
    thread_local Known known;
    const QFileInfo info(path);
    if (known.path != path || known.size != info.size() || known.modified != info.lastModified()) {
        known = Known{path, info.size(), info.lastModified(), IQIconFile::entries(path)};
        known.pictures.removeIf([](const Entry& entry) { return !entry.type.isEmpty() && !isIcnsPicture(entry); });
    }
    return known.pictures;
}

// The PNG at the entry, every byte as the file holds it but its texts'
// chunks: Qt's PNG reader reads all else as it would read the entry.
QByteArray withoutTexts(QFile& file, const Entry& entry)
{
    QByteArray copy;
    if (!file.seek(entry.offset))
        return copy;
    copy = file.read(qMin<qint64>(8, entry.length));
    const qint64 end = entry.offset + entry.length;
    for (qint64 at = entry.offset + copy.size(); at < end;) {
        const QByteArray head = file.read(qMin<qint64>(8, end - at));
        copy += head;
        if (head.size() < 8)
            break;
        const QByteArray type = head.mid(4);
        // Its data and checksum.
        const qint64 rest = qint64(bigEndian(head, 0)) + 4;
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            copy.chop(8);
            at += 8 + rest;
            if (at >= end || !file.seek(at))
                break;
            continue;
        }
        const qint64 taken = qMin(rest, end - at - 8);
        const QByteArray data = file.read(taken);
        copy += data;
        at += 8 + data.size();
        if (data.size() != taken || type == "IEND")
            break;
    }
    return copy;
}

// The entry Qt's reader gives as the frame, when it is a PNG; nothing
// otherwise. doubtful: the frame's entry cannot be told.
std::optional<Entry> pngEntry(QImageReader& reader, const QString& path, int frame, bool* doubtful)
{
    QFile file(path);
    if (frame < 0 || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const Kind kind = IQIconFile::kindOf(file.read(kIcoHeaderBytes));
    std::optional<Entry> entry;
    if (kind == Kind::Ico) {
        // Qt's reader takes the frame's record as it stands.
        if (frame < icoRecords(file))
            entry = icoEntry(file, frame);
    } else if (kind == Kind::Icns) {
        const QList<Entry> listed = pictures(path);
        // Told by the type Qt's reader names for the frame.
        if (frame < listed.size() && reader.jumpToImage(frame) && reader.subType() == listed[frame].type
            && listed[frame].whole)
            entry = listed[frame];
        else
            *doubtful = true;
    }
    if (entry && entry->png)
        return entry;
    return std::nullopt;
}

// The bitmap header of a true-colour ICO entry: its sides, where its
// colours start, and whether it is one.
struct TrueColour
{
    int width = 0;
    int height = 0;
    qint64 colours = 0;
};

std::optional<TrueColour> trueColourEntry(QFile& file, const Entry& entry)
{
    if (entry.png || !entry.type.isEmpty() || !file.seek(entry.offset))
        return std::nullopt;
    const QByteArray header = file.read(40);
    if (header.size() < 40)
        return std::nullopt;
    const quint32 headerBytes = littleEndian(header, 0);
    const qint32 width = qint32(littleEndian(header, 4));
    const qint32 height = qint32(littleEndian(header, 8));
    const int bits = qFromLittleEndian<quint16>(header.constData() + 14);
    const quint32 compression = littleEndian(header, 16);
    const quint32 used = littleEndian(header, 32);
    if (headerBytes < 40 || bits != 24 || compression != 0 || width <= 0 || height <= 1 || used > 256
        || entry.declared.isEmpty())
        return std::nullopt;
    // At the sides Qt's reader takes: the directory's before the header's.
    TrueColour picture;
    picture.width = entry.declared.width();
    picture.height = entry.declared.height();
    picture.colours = entry.offset + headerBytes + 4 * qint64(used);
    return picture;
}

} // namespace

namespace IQIconFile {

bool masksTrueColour(const QString& path, int frame)
{
    if (kindOf(path) != Kind::Ico)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<Entry> listed = entries(path);
    for (int i = 0; i < listed.size(); ++i) {
        if ((frame < 0 || i == frame) && trueColourEntry(file, listed[i]))
            return true;
    }
    return false;
}

QImage readMaskedTrueColour(const QString& path, int frame, IQImageReadLimit::Refusal* refusal)
{
    const QList<Entry> listed = entries(path);
    QFile file(path);
    if (frame < 0 || frame >= listed.size() || !file.open(QIODevice::ReadOnly))
        return QImage();
    const std::optional<TrueColour> picture = trueColourEntry(file, listed[frame]);
    if (!picture)
        return QImage();
    const qint64 colourRow = (qint64(picture->width) * 3 + 3) / 4 * 4;
    const qint64 maskRow = (qint64(picture->width) + 31) / 32 * 4;
    const qint64 bytes = (colourRow + maskRow) * picture->height;
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(picture->width, picture->height, 32),
                                  IQImageReadLimit::sum(colourRow, maskRow))) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    if (picture->colours + bytes > file.size() || !file.seek(picture->colours))
        return QImage();
    QImage image(picture->width, picture->height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // Rows bottom-up, the colours' first, then the mask's; a set mask bit
    // clears the pixel.
    for (int row = 0; row < picture->height; ++row) {
        const QByteArray colours = file.read(colourRow);
        if (colours.size() != colourRow)
            return QImage();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(picture->height - 1 - row));
        const auto* p = reinterpret_cast<const uchar*>(colours.constData());
        for (int x = 0; x < picture->width; ++x)
            line[x] = qRgb(p[3 * x + 2], p[3 * x + 1], p[3 * x]);
    }
    for (int row = 0; row < picture->height; ++row) {
        const QByteArray mask = file.read(maskRow);
        if (mask.size() != maskRow)
            return QImage();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(picture->height - 1 - row));
        for (int x = 0; x < picture->width; ++x) {
            if (uchar(mask[x / 8]) & (0x80 >> (x % 8)))
                line[x] = 0;
        }
    }
    return image;
}

Kind kindOf(const QByteArray& start)
{
    if (start.startsWith("icns"))
        return Kind::Icns;
    if (start.size() >= kIcoHeaderBytes && start[0] == 0 && start[1] == 0 && (start[2] == 1 || start[2] == 2)
        && start[3] == 0 && (start[4] != 0 || start[5] != 0))
        return Kind::Ico;
    return Kind::None;
}

Kind kindOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? kindOf(file.read(kIcoHeaderBytes)) : Kind::None;
}

QList<Entry> entries(const QString& path)
{
    QFile file(path);
    const Kind kind = kindOf(path);
    // An ICO's entries lie anywhere, each start a small read of its own; an
    // ICNS's follow each other, most within one buffer.
    if (kind == Kind::None || !file.open(kind == Kind::Ico ? QIODevice::ReadOnly | QIODevice::Unbuffered
                                                            : QIODevice::ReadOnly))
        return {};
    return kind == Kind::Ico ? icoEntries(file) : icnsEntries(file);
}

int icoCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return icoRecords(file);
}

QSize icnsSize(const QString& path)
{
    if (kindOf(path) != Kind::Icns)
        return QSize();
    for (const Entry& entry : entries(path)) {
        // Qt's reader reads nothing of a file with an entry past its end.
        if (!entry.whole)
            return QSize();
        if (isIcnsPicture(entry))
            return entry.declared.isEmpty() ? QSize() : entry.declared;
    }
    return QSize();
}

QSize largestPicture(const QString& path)
{
    QSize largest;
    qint64 most = 0;
    for (const Entry& entry : pictures(path)) {
        const qint64 pixels = entry.declared.isValid() ? qint64(entry.declared.width()) * entry.declared.height() : 0;
        if (pixels > most) {
            most = pixels;
            largest = entry.declared;
        }
    }
    return largest;
}

std::optional<QImage> readPng(QImageReader& reader, int frame, bool texts)
{
    const QString path = reader.fileName();
    if (path.isEmpty())
        return std::nullopt;
    bool doubtful = false;
    const std::optional<Entry> entry = pngEntry(reader, path, frame, &doubtful);
    if (!entry) {
        // Left to Qt's reader only where it costs little.
        if (doubtful && IQFileCost::weigh(path).heldBytes > kCheaplyHeld)
            return QImage();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImage image = QImage::fromData(withoutTexts(file, *entry), "png");
    if (image.isNull())
        return image;
    if (texts && !IQPngRowReader::setTexts(path, entry->offset, entry->length, image))
        return QImage();
    // Qt's ICO reader notes the depth the directory states.
    if (!entry->type.isEmpty())
        return image;
    image.setText(QStringLiteral("_q_icoOrigDepth"), QString::number(entry->bitCount));
    return image;
}

} // namespace IQIconFile
