/*
 * Decides which paths the program treats as readable pictures, either by a MIME type Qt's image
 * reader accepts or by a camera RAW suffix, and builds the file-dialog name filters and a free
 * output path. The suffix tables are searched by suffixIn, a case-insensitive match on the suffix.
 * isSupportedImageFile falls back to the RAW check only when no reader MIME type matches.
 * allImagesFilter takes reader keys such as those readableImageFormats returns, which leaves out
 * every key IQChildReader::kindOfKey names a kind for.
 */
#include "pipeline/iqsupportedformats.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QObject>

#include "codecs/iqchildreader.h"

namespace {

const char* const rawSuffixes[] = {
    "arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "x3f",
    "crw", "cr2", "cr3", "raw", "rw2", "pef", "raf", "mrw",
};

// Reader keys allImagesFilter leaves out; compared with the lower-cased key.
const char* const filteredOutFormats[] = { "xpm", "xbm", "ppm", "pgm", "pbm" };

// The patterns rawFileNameFilter lists, common picture suffixes with the RAW ones, in this order.
const char* const rawFilterSuffixes[] = {
    "jpg", "jpeg", "png", "bmp", "tif", "tiff", "cr2", "cr3", "crw", "nef", "dng", "orf",
    "arw", "srf", "sr2", "raw", "rw2", "nrw", "pef", "mrw", "raf", "x3f", "webp",
};

bool suffixIn(const QString& path, const char* const* begin, const char* const* end)
{
    // QFileInfo::suffix is the text after the last dot, so "a.tar.CR2" gives "CR2", which matches
    // "cr2"; a name without a dot has an empty suffix and matches nothing.
    const QString suffix = QFileInfo(path).suffix();
    for (auto it = begin; it != end; ++it) {
        if (suffix.compare(QLatin1String(*it), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool isSupportedImageFile(const QString& path)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchDefault).name();
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QByteArray& type : readable) {
        if (mime.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return true;
    }
    // Reached only when no reader MIME type matches, so a RAW file counts even when Qt has no
    // reader for it.
    return isRawFileSuffix(path);
}

bool isRawFileSuffix(const QString& path)
{
    return suffixIn(path, std::begin(rawSuffixes), std::end(rawSuffixes));
}

bool isCommonImageSuffix(const QString& path)
{
    static const char* const common[] = { "jpg", "jpeg", "bmp", "png", "tif", "tiff" };
    return suffixIn(path, std::begin(common), std::end(common));
}

QList<QByteArray> readableImageFormats()
{
    // The keys of the child handlers are the program's own, no kind of file.
    QList<QByteArray> formats = QImageReader::supportedImageFormats();
    formats.removeIf([](const QByteArray& key) { return !IQChildReader::kindOfKey(key).isEmpty(); });
    return formats;
}

QList<QByteArray> readableMimeTypes()
{
    return QImageReader::supportedMimeTypes();
}

QString allImagesFilter(const QList<QByteArray>& formats)
{
    QString filter = QObject::tr("All Images") + QStringLiteral(" (");
    for (const QByteArray& format : formats) {
        const QString key = QString::fromLatin1(format).toLower();
        bool skip = false;
        for (const char* out : filteredOutFormats)
            skip = skip || key == QLatin1String(out);
        if (skip)
            continue;
        // Each pattern ends in a space; "tiff" gives "*.tiff *.tif " and "jpeg" gives "*.jpeg
        // *.jpg ".
        filter += QStringLiteral("*.%1 ").arg(key);
        if (key == QLatin1String("tiff"))
            filter += QStringLiteral("*.tif ");
        else if (key == QLatin1String("jpeg"))
            filter += QStringLiteral("*.jpg ");
    }
    // The last pattern's space stays before the parenthesis, as in "All Images (*.png )"; with no
    // formats the result is "All Images ()".
    filter += QLatin1Char(')');
    return filter;
}

QString rawFileNameFilter()
{
    QStringList patterns;
    for (const char* suffix : rawFilterSuffixes)
        patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString availableFilePath(const QString& fileName, const QString& folder)
{
    // Split at the final dot: "scan.raw.tif" keeps base "scan.raw" and extension ".tif".
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    // A name without a dot keeps having none.
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    QString path = folder + QLatin1Char('/') + base + extension;
    // Counts up from 1 until a name is free: with a.jpg and a_1.jpg taken, the result is
    // folder/a_2.jpg.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1/%2_%3%4").arg(folder, base, QString::number(n), extension);
    return path;
}
