/*
 * Decodes BMPs and TGAs whose pixels are packed bit-field words, widening each sample to 0-255.
 * layoutOf() parses a header into a Layout, BMP first and TGA only by file suffix, and yields one
 * only for a file Qt's reader gets wrong, so takes(), storedSize() and hasAlpha() each reopen the
 * file and parse its header again. read() fills rows word by word through each Field and tags the
 * image with the file's profile and density.
 */
#include "codecs/iqbitfieldsreader.h"

#include "codecs/iqdecodedamage.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace {

constexpr int kBmpFileHeaderBytes = 14;
constexpr int kTgaHeaderBytes = 18;
// A colour profile is a few kilobytes; one past this is no profile.
constexpr qint64 kMostProfileBytes = qint64(4) * 1024 * 1024;
constexpr quint32 kProfileEmbedded = 0x4D424544; // 'MBED'
constexpr quint32 kProfileLinked = 0x4C494E4B; // 'LINK'

// One sample's place in a pixel word: where it starts and its largest value.
struct Field
{
    int shift = 0;
    quint32 max = 0;

    static std::optional<Field> of(quint32 mask)
    {
        Field field;
        // A zero mask is an absent sample: max 0 makes value() give 0.
        if (mask == 0)
            return field;
        // Trailing zero bits are shifted out to find the start; mask 0x03e0 gives shift 5 and
        // leaves 0x1f, and 0x1f & 0x20 is 0, so max is 31, while mask 0x5 leaves 5 & 6 = 4 and is
        // refused.
        while (!(mask & 1)) {
            mask >>= 1;
            ++field.shift;
        }
        // A mask whose bits do not lie side by side is no sample of ours.
        if (mask & (mask + 1))
            return std::nullopt;
        field.max = mask;
        return field;
    }

    bool wholeByte() const { return max == 0xff && shift % 8 == 0; }

    // The sample widened to 0-255, rounded.
    int value(quint32 word) const
    {
        if (max == 0)
            return 0;
        // Widened to 64 bits so v * 255 cannot overflow when a mask is 32 bits wide; with max 31,
        // v 16 gives (4080 + 15) / 31 = 132 and v 31 gives 255.
        const quint64 v = (word >> shift) & max;
        return int((v * 255 + max / 2) / max);
    }
};

// How a file lays out its pixels, from its header.
struct Layout
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    bool rightToLeft = false;
    int bytesPerPixel = 0;
    qint64 rowBytes = 0;
    qint64 dataOffset = 0;
    // Red, green, blue, alpha.
    std::array<Field, 4> fields;
    bool alpha = false;
    QByteArray profile;
    int dotsPerMetreX = 0;
    int dotsPerMetreY = 0;
    // Whether Qt's reader gets the file wrong: its samples are not whole
    // bytes, or it carries a profile Qt's reader drops.
    bool misreadByQt = false;
};

// No bounds check: each caller makes sure the four bytes from at lie within bytes.
quint32 le32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A V5 header's profile: its bytes, or the file it names beside the BMP.
QByteArray bmpProfile(QFile& file, const QByteArray& info)
{
    // 124 is the V5 info header's size; a smaller header has no profile fields.
    if (info.size() < 124)
        return QByteArray();
    const quint32 type = le32(info, 56);
    if (type != kProfileEmbedded && type != kProfileLinked)
        return QByteArray();
    // The profile's offset counts from the info header, so the file header's 14 bytes are added.
    const qint64 at = kBmpFileHeaderBytes + qint64(le32(info, 112));
    const qint64 bytes = le32(info, 116);
    if (bytes <= 0 || bytes > kMostProfileBytes || at + bytes > file.size() || !file.seek(at))
        return QByteArray();
    QByteArray profile = file.read(bytes);
    if (profile.size() != bytes)
        return QByteArray();
    if (type == kProfileLinked) {
        // A file name, ended by a zero byte.
        const QString name = QString::fromLocal8Bit(profile.left(profile.indexOf('\0')));
        if (name.isEmpty())
            return QByteArray();
        QFile linked(QFileInfo(name).isAbsolute() ? name : QFileInfo(file.fileName()).dir().filePath(name));
        if (!linked.open(QIODevice::ReadOnly) || linked.size() > kMostProfileBytes)
            return QByteArray();
        profile = linked.readAll();
    }
    // Bytes Qt cannot parse into a valid colour space count as no profile, so they alone do not
    // make the file misread.
    return QColorSpace::fromIccProfile(profile).isValid() ? profile : QByteArray();
}

std::optional<Layout> bmpLayout(QFile& file)
{
    const QByteArray head = file.read(kBmpFileHeaderBytes + 4);
    if (head.size() < kBmpFileHeaderBytes + 4 || !head.startsWith("BM"))
        return std::nullopt;
    const qint64 infoBytes = le32(head, kBmpFileHeaderBytes);
    // 40 bytes is the smallest info header; one larger than 1024 is refused.
    if (infoBytes < 40 || infoBytes > 1024)
        return std::nullopt;
    const QByteArray info = file.seek(kBmpFileHeaderBytes) ? file.read(infoBytes) : QByteArray();
    // The masks after a plain 40-byte header.
    const QByteArray after = file.read(16);
    if (info.size() != infoBytes)
        return std::nullopt;
    Layout layout;
    const qint32 width = qint32(le32(info, 4));
    const qint32 height = qint32(le32(info, 8));
    const int bits = le16(info, 14);
    const quint32 compression = le32(info, 16);
    // INT_MIN is refused because negating it for the height below overflows; planes must be 1.
    if (width <= 0 || height == 0 || height == INT_MIN || le16(info, 12) != 1)
        return std::nullopt;
    // Taken: 16 or 32 bits, uncompressed or with masks (compression 3 or 6), and 24 bits
    // uncompressed only.
    if (!((bits == 16 || bits == 32) && (compression == 0 || compression == 3 || compression == 6))
        && !(bits == 24 && compression == 0))
        return std::nullopt;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    layout.bytesPerPixel = bits / 8;
    // Rows pad to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes, 9 of pixels and
    // 3 of padding.
    layout.rowBytes = (qint64(width) * bits + 31) / 32 * 4;
    layout.dataOffset = le32(head, 10);
    layout.dotsPerMetreX = qint32(le32(info, 24));
    layout.dotsPerMetreY = qint32(le32(info, 28));
    std::array<quint32, 4> masks{};
    // Uncompressed pixels have fixed masks, 5-5-5 at 16 bits and 8-8-8 otherwise, and never alpha,
    // so a 32-bit word's top byte is ignored.
    if (compression == 0) {
        masks = bits == 16 ? std::array<quint32, 4>{0x7c00, 0x03e0, 0x001f, 0}
                           : std::array<quint32, 4>{0xff0000, 0xff00, 0xff, 0};
    } else if (infoBytes >= 52) {
        for (int i = 0; i < 3; ++i)
            masks[size_t(i)] = le32(info, 40 + 4 * i);
        if (infoBytes >= 56)
            masks[3] = le32(info, 52);
    } else {
        // A 40-byte header leaves the masks to the bytes read just after it.
        const int count = compression == 6 ? 4 : 3;
        if (after.size() < 4 * count)
            return std::nullopt;
        for (int i = 0; i < count; ++i)
            masks[size_t(i)] = le32(after, 4 * i);
    }
    // 16-bit samples are never whole bytes; 24- and 32-bit files stay whole unless a mask below is
    // not, so 8-8-8-8, or 8-8-8 with no alpha, without a profile is left to Qt's reader.
    bool wholeBytes = bits != 16;
    for (size_t i = 0; i < masks.size(); ++i) {
        const std::optional<Field> field = Field::of(masks[i]);
        if (!field)
            return std::nullopt;
        layout.fields[i] = *field;
        if (!field->wholeByte() && !(i == 3 && field->max == 0))
            wholeBytes = false;
    }
    layout.alpha = masks[3] != 0;
    layout.profile = bmpProfile(file, info);
    layout.misreadByQt = !wholeBytes || !layout.profile.isEmpty();
    return layout;
}

// The attribute type of a TGA's extension area, when its footer names one:
// 3 and 4 hold alpha, 0 to 2 hold none.
int tgaAttributeType(QFile& file)
{
    // The TGA 2.0 footer is 26 bytes, and the attribute type sits 494 bytes into the extension
    // area.
    constexpr qint64 kFooterBytes = 26;
    constexpr qint64 kAttributeAt = 494;
    if (file.size() < kTgaHeaderBytes + kFooterBytes || !file.seek(file.size() - kFooterBytes))
        return -1;
    const QByteArray footer = file.read(kFooterBytes);
    if (footer.size() != kFooterBytes || !footer.endsWith(QByteArray("TRUEVISION-XFILE.", 18)))
        return -1;
    const qint64 extension = le32(footer, 0);
    if (extension < kTgaHeaderBytes || extension + kAttributeAt + 1 > file.size() - kFooterBytes
        || !file.seek(extension + kAttributeAt))
        return -1;
    const QByteArray type = file.read(1);
    return type.size() == 1 ? uchar(type[0]) : -1;
}

std::optional<Layout> tgaLayout(QFile& file)
{
    const QByteArray header = file.read(kTgaHeaderBytes);
    if (header.size() != kTgaHeaderBytes)
        return std::nullopt;
    const auto byte = [&header](int at) { return int(uchar(header[at])); };
    const int colourMap = byte(1);
    const int type = byte(2);
    const int depth = byte(16);
    const int descriptor = byte(17);
    // Uncompressed true colour of 15 or 16 bits; the interleaving bits were never used.
    if (type != 2 || colourMap > 1 || (depth != 15 && depth != 16) || (descriptor & 0xc0))
        return std::nullopt;
    Layout layout;
    layout.width = le16(header, 12);
    layout.height = le16(header, 14);
    if (layout.width == 0 || layout.height == 0)
        return std::nullopt;
    // Map bytes: the entry count at offset 5 times the entry bits at offset 7 rounded up to bytes;
    // the map is only skipped, never used.
    const qint64 mapBytes = colourMap ? qint64(le16(header, 5)) * ((byte(7) + 7) / 8) : 0;
    layout.dataOffset = kTgaHeaderBytes + byte(0) + mapBytes;
    layout.bytesPerPixel = 2;
    layout.rowBytes = qint64(layout.width) * 2;
    // Descriptor bit 0x20 puts the first row at the top and 0x10 the first pixel at the right.
    layout.topDown = descriptor & 0x20;
    layout.rightToLeft = descriptor & 0x10;
    // Fixed 5-5-5 colour with the alpha bit at 15.
    layout.fields = {Field{10, 31}, Field{5, 31}, Field{0, 31}, Field{15, 1}};
    const int attributes = tgaAttributeType(file);
    // Alpha needs 16 bits and at least one attribute bit in the descriptor; an extension area
    // rules it out only when it names type 0 to 2.
    layout.alpha = depth == 16 && (descriptor & 0x0f) >= 1 && (attributes < 0 || attributes >= 3);
    if (!layout.alpha)
        layout.fields[3] = Field{};
    layout.misreadByQt = true;
    return layout;
}

bool isTga(const QString& path)
{
    // TGA has no signature, only its name: Qt's readers take one without
    // the footer of its second version for an icon.
    static const QStringList suffixes{"tga", "icb", "vda", "vst"};
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

std::optional<Layout> layoutOf(QFile& file)
{
    std::optional<Layout> layout = bmpLayout(file);
    // bmpLayout() moved the file position, hence the seek; TGA is tried only when no BMP layout
    // was found and the suffix says TGA.
    if (!layout && file.seek(0) && isTga(file.fileName()))
        layout = tgaLayout(file);
    // A file Qt's reader gets right gives no layout, so takes() is false for it.
    if (layout && !layout->misreadByQt)
        return std::nullopt;
    return layout;
}

std::optional<Layout> layoutOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return layoutOf(file);
}

} // namespace

namespace IQBitfieldsReader {

bool takes(const QString& path)
{
    return layoutOf(path).has_value();
}

QSize storedSize(const QString& path)
{
    const std::optional<Layout> layout = layoutOf(path);
    return layout ? QSize(layout->width, layout->height) : QSize();
}

bool hasAlpha(const QString& path)
{
    const std::optional<Layout> layout = layoutOf(path);
    return layout && layout->alpha;
}

QImage read(const QString& path, IQImageReadLimit::Refusal* refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const std::optional<Layout> found = layoutOf(file);
    if (!found)
        return QImage();
    const Layout& l = *found;
    // The limit check counts the picture at 32 bits a pixel and passes one row's length.
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(l.width, l.height, 32), l.rowBytes)) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    if (l.dataOffset <= 0 || !file.seek(l.dataOffset))
        return QImage();
    QImage image(l.width, l.height, l.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Rows the file does not hold stay clear.
    image.fill(0);
    // Counts the whole rows read; a short read stops the loop, leaving the rest zero, which is
    // black, and transparent where there is alpha.
    int rows = 0;
    for (; rows < l.height; ++rows) {
        const QByteArray row = file.read(l.rowBytes);
        if (row.size() != l.rowBytes)
            break;
        const auto* from = reinterpret_cast<const uchar*>(row.constData());
        // Without topDown the file's first row is the picture's bottom: of 10 rows, row 0 goes to
        // scanline 9.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(l.topDown ? rows : l.height - 1 - rows));
        for (int x = 0; x < l.width; ++x) {
            const uchar* p = from + qint64(x) * l.bytesPerPixel;
            // Words are little-endian: 5-5-5 bytes 0xff 0x7f give 0x7fff, every field 31, white
            // 255, 255, 255. p[3] is widened first so the shift by 24 stays unsigned.
            const quint32 word = l.bytesPerPixel == 2 ? quint32(p[0] | p[1] << 8)
                : l.bytesPerPixel == 3                ? quint32(p[0] | p[1] << 8 | p[2] << 16)
                                                      : quint32(p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24);
            const int alpha = l.alpha ? l.fields[3].value(word) : 255;
            line[l.rightToLeft ? l.width - 1 - x : x]
                = qRgba(l.fields[0].value(word), l.fields[1].value(word), l.fields[2].value(word), alpha);
        }
    }
    // A file of no whole row holds no picture.
    if (rows == 0)
        return QImage();
    // An alpha field that leaves every pixel opaque gives an opaque picture,
    // as a file without one does.
    if (l.alpha && rows == l.height) {
        // Only checked once every row is read, since rows left zero are transparent anyway.
        bool opaque = true;
        for (int y = 0; y < l.height && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            opaque = std::all_of(line, line + l.width, [](QRgb c) { return qAlpha(c) == 255; });
        }
        if (opaque)
            image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (rows < l.height)
        IQDecodeDamage::report();
    if (l.dotsPerMetreX > 0 && l.dotsPerMetreY > 0) {
        image.setDotsPerMeterX(l.dotsPerMetreX);
        image.setDotsPerMeterY(l.dotsPerMetreY);
    }
    if (!l.profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(l.profile));
    return image;
}

} // namespace IQBitfieldsReader
