/*
 * Chooses output paths for a batch so that outputs never collide with each other or with protected
 * sources other than their own. Names come from a prefix, the source's base name or a new name, a
 * suffix and a running number. claim() tries stem, stem_1, stem_2 and so on until taken() clears
 * the candidate. taken() compares canonical paths with claimed outputs and protected sources, and
 * rejects existing files unless overwriting or unless they are marked as leaving. protect() and
 * leave() therefore belong before the claims they should affect.
 */
#include "pipeline/iqoutputnaming.h"

#include <QDir>
#include <QFileInfo>

#include <climits>

#include "pipeline/iqoutputformat.h"

namespace {

// A name that exists on disk, a dangling link included: writing through the
// link would create its target.
bool onDisk(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Resolves as much of the path as exists. Each link step and each folder level adds one to depth,
// and both stop at 32. Example: for "/data/out/new.jpg" with no new.jpg, the result is the
// canonical "/data/out" followed by "/new.jpg".
QString canonicalPath(const QString& absolute, int depth)
{
    const QFileInfo info(absolute);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A dangling link stands for the file it would create.
    if (info.isSymLink() && depth < 32)
        return canonicalPath(info.symLinkTarget(), depth + 1);
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || depth >= 32)
        return QDir::cleanPath(absolute);
    const QString name = absolute.mid(slash + 1);
    // The parent is the root folder.
    if (slash == 0)
        return QLatin1Char('/') + name;
    // Not on disk: the folder's real place, and the name as it stands.
    QString folder = canonicalPath(absolute.left(slash), depth + 1);
    // A trailing slash or "." names the folder itself.
    if (name.isEmpty() || name == QLatin1String("."))
        return folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

} // namespace

// Example: prefix "a_", name "cat", suffix "_s" and number 7 give "a_cat_s_7" when numbered, and
// "a_cat_s" otherwise.
QString IQOutputNaming::stem(const QString& prefix, const QString& name, const QString& suffix, int number,
                             bool numbered)
{
    QString result = prefix + name + suffix;
    if (numbered)
        result += QLatin1Char('_') + QString::number(number);
    return result;
}

QString IQOutputNaming::frameStem(const QString& stem, int frame)
{
    return stem + QLatin1Char('_') + QString::number(frame);
}

// Step 0 adds nothing; ("x", "png", 2) gives "x_2.png"; an empty extension gives no dot.
QString IQOutputNaming::fileName(const QString& stem, const QString& extension, int step)
{
    const QString stepped = step > 0 ? frameStem(stem, step) : stem;
    return extension.isEmpty() ? stepped : stepped + QLatin1Char('.') + extension;
}

// Resolves only the folder and keeps the last name as it stands, so a link is named itself rather
// than its target.
QString IQOutputNaming::entryPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    QString folder = canonicalPath(info.path());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.fileName();
}

QString IQOutputNaming::canonicalPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    // A relative path is taken against the current folder.
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    return ::canonicalPath(QDir::fromNativeSeparators(absolute), 0);
}

// A separator in any part would put the output outside its folder.
bool IQOutputNaming::validNameParts(const IQConvertSettings& settings)
{
    for (const QString& part : {settings.renamePrefix, settings.renameSuffix, settings.renameNewName}) {
        if (part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\')))
            return false;
    }
    return true;
}

// Keeps start + count − 1 within INT_MAX: start INT_MAX with count 10 gives INT_MAX − 9.
int IQOutputNaming::firstNumber(int start, int count)
{
    const int last = INT_MAX - qMax(count - 1, 0);
    return qMin(start, last);
}

IQOutputNaming::IQOutputNaming(const IQConvertSettings& settings, IQOutputFormat format, const QString& folder,
                               bool overwrite, int count)
    : format(format)
    , folder(folder)
    , extension(formatSuffix(format))
    , overwrite(overwrite)
{
    if (settings.renameEnabled) {
        prefix = settings.renamePrefix;
        suffix = settings.renameSuffix;
        newName = settings.renameNewName;
        // Numbering is on only with a new name, which every source then shares.
        numbered = !newName.isEmpty();
        number = firstNumber(settings.renameStart, count);
    }
}

void IQOutputNaming::protect(const QStringList& paths)
{
    protectCanonical(canonicalPaths(paths));
}

void IQOutputNaming::protectCanonical(const QSet<QString>& paths)
{
    protectedPaths.unite(paths);
}

QSet<QString> IQOutputNaming::canonicalPaths(const QStringList& paths)
{
    QSet<QString> canonical;
    canonical.reserve(paths.size());
    for (const QString& path : paths)
        canonical.insert(canonicalPath(path));
    return canonical;
}

void IQOutputNaming::leave(const QStringList& paths)
{
    for (const QString& path : paths)
        leaving.insert(entryPath(path));
}

// ownerKey lets a source be replaced by its own output.
bool IQOutputNaming::taken(const QString& key, const QString& path, const QString& ownerKey) const
{
    // Never another output of this batch nor another of its sources; files
    // from before the batch only unless overwriting.
    if (claimed.contains(key) || (key != ownerKey && protectedPaths.contains(key)))
        return true;
    return !overwrite && onDisk(path) && !leaving.contains(entryPath(path));
}

QString IQOutputNaming::claim(const QString& folder, const QString& stem, const QString& extension,
                              const QString& owner, int* step)
{
    const QString ownerKey = owner.isEmpty() ? QString() : canonicalPath(owner);
    QString path;
    QString key;
    int n = 0;
    // Tries the plain name first (n = 0), then the numbered forms.
    for (;; ++n) {
        path = folder + QLatin1Char('/') + fileName(stem, extension, n);
        key = canonicalPath(path);
        if (!taken(key, path, ownerKey))
            break;
    }
    // Later claims in this batch then skip this path.
    claimed.insert(key);
    if (step)
        *step = n;
    return path;
}

QString IQOutputNaming::sourceStem(const QString& source) const
{
    // completeBaseName drops only the last suffix: "a.b.png" gives "a.b".
    return stem(prefix, numbered ? newName : QFileInfo(source).completeBaseName(), suffix, number, numbered);
}

void IQOutputNaming::nextSource()
{
    if (number < INT_MAX)
        ++number;
}

bool IQOutputNaming::writesFramesAsStills(int frameCount) const
{
    // More than one frame, written to a format other than the four named here, goes out as one
    // still per frame.
    return frameCount > 1 && format != IQOutputFormat::Gif && format != IQOutputFormat::Webp && format != IQOutputFormat::Avif
        && format != IQOutputFormat::Pdf;
}

QStringList IQOutputNaming::claimSource(const QString& source, int frameCount)
{
    const QString own = sourceStem(source);
    // The number advances even when no path is claimed, so numbering stays one per source.
    nextSource();
    QStringList paths;
    if (format == IQOutputFormat::Avif || format == IQOutputFormat::Pdf)
        return paths; // no writer in a batch
    if (!writesFramesAsStills(frameCount)) {
        paths << claim(folder, own, extension, source);
        return paths;
    }
    // Frames count from 1; a taken frame name gets a further step, as in "x_2_1.jpg".
    for (int k = 1; k <= frameCount; ++k)
        paths << claim(folder, frameStem(own, k), extension, source);
    return paths;
}
