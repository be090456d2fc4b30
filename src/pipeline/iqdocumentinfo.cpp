#include "pipeline/iqdocumentinfo.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QTextStream>

#include <exiv2/exiv2.hpp>

#include "codecs/iqiconfile.h"
#include "codecs/iqpngchunks.h"
#include "codecs/iqjpegshrinkingreader.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqreadablefile.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqwebpanimationfile.h"

#include <cmath>
#include <mutex>

namespace {

const char* const cameraRawMimeTypes[] = {
    "image/x-adobe-dng", "image/x-canon-cr2", "image/x-canon-crw", "image/x-canon-cr3",
    "image/x-sony-arw", "image/x-sony-sr2", "image/x-sony-srf", "image/x-olympus-orf",
    "image/x-nikon-nef", "image/x-fuji-raf", "image/x-pentax-pef", "image/x-minolta-mrw",
    "image/x-sigma-x3f", "image/x-panasonic-raw",
};

const char* const cameraRawSuffixes[] = {
    "arw", "sr2", "srf", "nef", "dng", "orf", "x3f",
    "crw", "cr2", "cr3", "raf", "pef", "mrw", "raw",
};

// The APNG probe looks only this far: the animation-control chunk follows the
// header chunk in any APNG written the usual way.
const int apngProbeLength = 120;

// Whether a PNG can hold the camera data Exiv2 reads from it: an eXIf chunk,
// or a text keyed as a raw Exif profile. Exiv2 unpacks every text and colour
// profile of a PNG, however many, to find these; a file without them is left
// alone. True for a file that is no PNG.
bool pngMayHoldExif(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !IQPngChunks::isSignature(file.read(8)))
        return true;
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return false;
        const quint32 length = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16)
            | (quint32(uchar(head[2])) << 8) | quint32(uchar(head[3]));
        const QByteArray type = head.mid(4);
        if (type == "IEND")
            return false;
        if (type == "eXIf")
            return true;
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            const QByteArray key = file.peek(qMin<qint64>(length, 21));
            if (key == "Raw profile type exif" || key == "Raw profile type APP1")
                return true;
        }
        if (!file.seek(file.pos() + qint64(length) + 4))
            return false;
    }
}

QString finiteNumber(double value, int precision)
{
    return std::isfinite(value) ? QString::number(value, 'g', precision) : QString();
}

void muteExiv2Warnings()
{
    // Exiv2 prints its warnings about damaged files on stderr otherwise.
    static std::once_flag once;
    std::call_once(once, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

} // namespace

IQDocumentInfo::IQDocumentInfo(const QString& filePath, Detection detection)
    : QFileInfo(filePath)
{
    if (detection == Detection::Now)
        setFormat(formatOf(absoluteFilePath()));
}

IQDocumentInfo::~IQDocumentInfo() = default;

int IQDocumentInfo::kind() const
{
    return m_kind;
}

void IQDocumentInfo::setKind(int kind)
{
    m_kind = kind == Static || kind == Animation ? Kind(kind) : Unknown;
}

QString IQDocumentInfo::formatName() const
{
    return m_formatName;
}

QMimeType IQDocumentInfo::mimeType() const
{
    return m_mimeType;
}

int IQDocumentInfo::transformation() const
{
    if (!m_transformationLoaded)
        loadTransformation();
    return m_transformation;
}

IQDocumentInfo::Format IQDocumentInfo::formatOf(const QString& path)
{
    Format format;
    const QFileInfo info(path);
    if (!info.isFile())
        return format;

    format.mimeType = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
    const QString mime = format.mimeType.name();
    const QString ext = info.suffix().toLower();

    if (mime == QLatin1String("image/jpeg")) {
        format.name = QStringLiteral("jpg");
        format.kind = Static;
    } else if (mime == QLatin1String("image/png") || ext == QLatin1String("apng")) {
        if (QImageReader::supportedImageFormats().contains("apng") && isAnimatedPng(path)) {
            format.name = QStringLiteral("apng");
            format.kind = Animation;
        } else {
            format.name = QStringLiteral("png");
            format.kind = Static;
        }
    } else if (mime == QLatin1String("image/gif")) {
        format.name = QStringLiteral("gif");
        format.kind = Animation;
    } else if (mime == QLatin1String("image/webp") || ext == QLatin1String("webp")) {
        format.name = QStringLiteral("webp");
        format.kind = isAnimatedWebp(path) ? Animation : Static;
    } else if (mime == QLatin1String("image/avifs")) {
        format.name = ext;
        format.kind = Animation;
    } else if (mime == QLatin1String("image/avif")) {
        format.name = ext;
        format.kind = ext == QLatin1String("avifs") ? Animation : Static;
    } else if (mime == QLatin1String("image/bmp")) {
        format.name = QStringLiteral("bmp");
        format.kind = Static;
    } else {
        format.name = ext;
        if (ext == QLatin1String("jfif"))
            format.name = QStringLiteral("jpg");
        if (isCameraRawType(ext, mime))
            format.name = QStringLiteral("raw");
        format.kind = Static;
        // Text (a note named .jpg) or an empty file is no picture, whatever
        // its name says; pictures written as text (SVG, XPM) are images.
        if (!mime.startsWith(QLatin1String("image/"))
            && (format.mimeType.inherits(QStringLiteral("text/plain")) || mime == QLatin1String("application/x-zerosize")))
            format.name.clear();
    }
    return format;
}

void IQDocumentInfo::setFormat(const Format& format)
{
    m_formatFound = true;
    m_kind = format.kind;
    m_formatName = format.name;
    m_mimeType = format.mimeType;
}

void IQDocumentInfo::loadTransformation() const
{
    m_transformationLoaded = true;
    // Asking a PNG's orientation unpacks its texts.
    if (m_kind == Unknown || !IQFileCost::mayRead(absoluteFilePath()))
        return;
    QFile file(absoluteFilePath());
    QImageReader reader;
    IQProbedFile::setSource(reader, file, m_formatName.toUtf8());
    if (reader.canRead())
        m_transformation = int(reader.transformation());
}

bool IQDocumentInfo::isCameraRawType(const QString& suffix, const QString& mimeName)
{
    for (const char* name : cameraRawMimeTypes) {
        if (mimeName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char* ext : cameraRawSuffixes) {
        if (suffix.compare(QLatin1String(ext), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IQDocumentInfo::isAnimatedPng(const QString& path)
{
    if (!IQReadableFile::isRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    return stream.read(apngProbeLength).contains(QLatin1String("acTL"));
}

bool IQDocumentInfo::isAnimatedWebp(const QString& path)
{
    if (!IQReadableFile::isRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    char chunk[4];
    if (stream.skipRawData(12) != 12 || stream.readRawData(chunk, 4) != 4)
        return false;
    if (memcmp(chunk, "VP8X", 4) != 0)
        return false;
    quint8 flags = 0;
    if (stream.skipRawData(4) != 4)
        return false;
    stream >> flags;
    if (stream.status() != QDataStream::Ok)
        return false;
    return (flags & 0x02) != 0;
}

QSize IQDocumentInfo::imageSize() const
{
    return imageSize(absoluteFilePath());
}

QSize IQDocumentInfo::imageSize(const QString& path)
{
    // A header reader out of memory tells no size, and the program goes on.
    try {
        return storedImageSize(path);
    } catch (const std::bad_alloc&) {
        return QSize(0, 0);
    }
}

QSize IQDocumentInfo::storedImageSize(const QString& path)
{
    if (!IQReadableFile::isRegularFile(path))
        return QSize(0, 0);
    // A PNG's from its header alone: Qt's reader unpacks every text to answer.
    const QSize png = IQPngRowReader::storedSize(path);
    if (!png.isEmpty())
        return png;
    // A file refused for its weight still shows the size its header states:
    // a JPEG's, read before the first scan by libjpeg, which skips the
    // comments and segments Qt's reader would keep. No other file past its
    // weight goes to a reader.
    if (IQFileCost::weigh(path).verdict != IQFileCost::Verdict::Allowed) {
        const QSize jpeg = IQJpegShrinkingReader::isJpeg(path) ? IQJpegShrinkingReader::storedSize(path) : QSize();
        return jpeg.width() >= 1 && jpeg.height() >= 1 ? jpeg : QSize(0, 0);
    }
    // An animated VovU's canvas from its chunks: Qt's reader fills the whole
    // canvas to answer.
    QSize canvas;
    if (IQWebpAnimationFile::readFacts(path, &canvas, nullptr))
        return canvas;
    // An ICNS's from its table of entries: Qt's reader tells no size before
    // it decodes.
    const QSize icns = IQIconFile::icnsSize(path);
    if (icns.isValid())
        return icns;
    QFile file(path);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    if (!reader.canRead())
        return QSize(0, 0);
    // Never a decode: a header that tells nothing gives no size.
    const QSize size = storedSize(reader);
    return size.width() >= 1 && size.height() >= 1 ? size : QSize(0, 0);
}

QMap<QString, QString> IQDocumentInfo::exifInfo()
{
    if (!m_exifLoaded)
        loadExifInfo();
    return m_exifInfo;
}

QString IQDocumentInfo::exposureTimeText(qint32 numerator, qint32 denominator)
{
    const double p = numerator;
    const double q = denominator;
    if (p < q) {
        const QString n = finiteNumber(std::round(q / p), 6);
        return n.isEmpty() ? n : QStringLiteral("1/") + n + QStringLiteral(" sec");
    }
    const QString n = finiteNumber(std::round(p / q), 6);
    return n.isEmpty() ? n : n + QStringLiteral(" sec");
}

QString IQDocumentInfo::fNumberText(qint32 numerator, qint32 denominator)
{
    const QString n = finiteNumber(double(numerator) / double(denominator), 3);
    return n.isEmpty() ? n : QStringLiteral("F/") + n;
}

QString IQDocumentInfo::focalLengthText(qint32 numerator, qint32 denominator)
{
    const QString n = finiteNumber(double(numerator) / double(denominator), 3);
    return n.isEmpty() ? n : n + QStringLiteral(" mm");
}

void IQDocumentInfo::loadExifInfo()
{
    if (m_exifLoaded)
        return;
    m_exifLoaded = true;
    m_exifInfo.clear();
    if (!exists() || !IQFileCost::mayRead(absoluteFilePath()) || !pngMayHoldExif(absoluteFilePath()))
        return;

    muteExiv2Warnings();

    enum Text { Plain, Exposure, FNumber, FocalLength };
    struct Tag {
        const char* key;
        const char* exifKey;
        Text text;
    };
    static const Tag tags[] = {
        { "Make", "Exif.Image.Make", Plain },
        { "Model", "Exif.Image.Model", Plain },
        { "Date/Time", "Exif.Image.DateTime", Plain },
        { "ExposureTime", "Exif.Photo.ExposureTime", Exposure },
        { "F Number", "Exif.Photo.FNumber", FNumber },
        { "ISO Speed ratings", "Exif.Photo.ISOSpeedRatings", Plain },
        { "Flash", "Exif.Photo.Flash", Plain },
        { "Focal Length", "Exif.Photo.FocalLength", FocalLength },
    };

    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(absoluteFilePath()).toStdString());
        if (!image.get())
            return;
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        if (exif.empty())
            return;
        for (const Tag& tag : tags) {
            auto it = exif.findKey(Exiv2::ExifKey(tag.exifKey));
            if (it == exif.end())
                continue;
            QString text;
            if (tag.text == Plain) {
                text = QString::fromStdString(it->value().toString());
            } else {
                const Exiv2::Rational r = it->toRational(0);
                if (tag.text == Exposure)
                    text = exposureTimeText(r.first, r.second);
                else if (tag.text == FNumber)
                    text = fNumberText(r.first, r.second);
                else
                    text = focalLengthText(r.first, r.second);
                if (text.isEmpty())
                    continue;
            }
            m_exifInfo.insert(QLatin1String(tag.key), text);
        }
    } catch (const Exiv2::AnyError&) {
        // Unknown or damaged file: keep what was read so far.
    } catch (...) {
    }
}
