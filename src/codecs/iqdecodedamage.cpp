#include "codecs/iqdecodedamage.h"

#include "codecs/iqimagereaderlimit.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

thread_local IQDecodeDamage* watching = nullptr;
QtMessageHandler passedOn = nullptr;

// Qt's JPEG reader writes each warning libjpeg gives (a premature end,
// corrupt data) to its own log category, and keeps the grey it decoded.
void noteReaderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (watching && type == QtWarningMsg && context.category
        && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0)
        IQDecodeDamage::report();
    if (passedOn)
        passedOn(type, context, message);
}

// How much of its rows a BMP stored as they are (no run lengths) holds.
enum class BmpRows { Whole, Cut, None };

// Whether such a BMP ends before its last row: Qt's reader stops at the end
// of the data and hands out the picture without a word, and one that holds
// no row at all as a picture of nothing but its first colour.
BmpRows bmpRowsHeld(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BmpRows::Whole;
    const QByteArray head = file.read(34);
    if (head.size() < 26 || !head.startsWith("BM"))
        return BmpRows::Whole;
    const auto le16 = [&head](int at) { return qint64(qFromLittleEndian<quint16>(head.constData() + at)); };
    const auto le32 = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const qint64 dataAt = le32(10);
    const quint32 infoSize = le32(14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    if (infoSize == 12) {
        width = le16(18);
        height = le16(20);
        bits = le16(24);
    } else if (infoSize >= 40 && head.size() >= 34) {
        width = qint32(le32(18));
        height = qAbs(qint64(qint32(le32(22))));
        bits = le16(28);
        const quint32 compression = le32(30);
        // BI_RGB, BI_BITFIELDS, BI_ALPHABITFIELDS: every row has its size.
        if (compression != 0 && compression != 3 && compression != 6)
            return BmpRows::Whole;
    } else {
        return BmpRows::Whole;
    }
    if (width <= 0 || height <= 0 || bits <= 0 || dataAt <= 0)
        return BmpRows::Whole;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    const qint64 held = file.size() - dataAt;
    if (held < rowBytes)
        return BmpRows::None;
    // Divided, not multiplied: sides of 2^31 would overflow.
    return rowBytes > held / height ? BmpRows::Cut : BmpRows::Whole;
}

// Whether every pixel of a palette picture names a colour of its table: one
// made here before the reader failed may have no table, which a writer
// would read past.
bool paletteWhole(const QImage& image)
{
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
        return image.colorCount() >= 2;
    if (image.format() != QImage::Format_Indexed8)
        return true;
    const int count = image.colorCount();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        if (*std::max_element(line, line + image.width()) >= count)
            return false;
    }
    return true;
}

} // namespace

IQDecodeDamage::IQDecodeDamage()
    : outer(watching)
{
    static std::once_flag once;
    std::call_once(once, [] { passedOn = qInstallMessageHandler(noteReaderWarnings); });
    watching = this;
}

IQDecodeDamage::~IQDecodeDamage()
{
    watching = outer;
}

void IQDecodeDamage::report()
{
    if (watching)
        watching->damaged = true;
}

QString IQDecodeDamage::text()
{
    return tr("The file is damaged: part of the picture is missing.");
}

QImage IQDecodeDamage::readWhole(QImageReader& reader)
{
    const BmpRows bmpRows = reader.format() == "bmp" ? bmpRowsHeld(reader.fileName()) : BmpRows::Whole;
    // A file that holds no picture gives none, never one made up.
    if (bmpRows == BmpRows::None)
        return QImage();
    const bool cutBmp = bmpRows == BmpRows::Cut;
    if (cutBmp)
        report();
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const bool plain = (reader.format() == "png" || cutBmp) && !reader.scaledSize().isValid()
        && !reader.clipRect().isValid() && !reader.scaledClipRect().isValid() && size.isValid() && format != QImage::Format_Invalid;
    // Made here, the picture escapes Qt's limit: only what it would allow.
    const int depth = plain ? QImage::toPixelFormat(format).bitsPerPixel() : 0;
    if (!plain || !IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(size.width(), size.height(), depth)))
        return reader.read();
    // Qt's PNG and BMP readers fill a picture of its size and format in
    // place, and leave it as it is below the rows they reached.
    QImage image(size, format);
    if (image.isNull())
        return reader.read();
    image.fill(0);
    const uchar* bits = image.constBits();
    const bool read = reader.read(&image);
    if (image.isNull() || (!read && image.constBits() != bits) || !paletteWhole(image))
        return QImage();
    if (!read)
        report();
    return image;
}
