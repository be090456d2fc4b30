/*
 * Finds which files an export wrote. It records the output folder's files of one suffix with their
 * modification times, then compares a later listing against that record. It also explains a
 * failure after the fact by checking the source again and the target format, and shows results in
 * a message box that lists the first failures and puts all of them in its details.
 */
#include "dialogs/iqoutputreport.h"

#include "codecs/iqfilecost.h"
#include "codecs/iqprobedfile.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqscaledread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>

#include <algorithm>

namespace {

// Lines listed in the box itself; the details hold every one.
const int shownFailures = 12;

// Lists only the folder's own entries, hidden ones included; an empty folder path gives an empty
// list, so nothing ever counts as written.
QFileInfoList listed(const QString& folder, const QString& suffix)
{
    if (folder.isEmpty())
        return {};
    const QStringList filter{QStringLiteral("*.") + suffix};
    return QDir(folder).entryInfoList(filter, QDir::Files | QDir::Hidden, QDir::NoSort);
}

} // namespace

IQOutputReport::IQOutputReport(const QString& folder, const QString& suffix)
    : folder(folder)
    , suffix(suffix)
{
    // Keyed by file name alone, since every entry comes from the same folder.
    for (const QFileInfo& info : listed(folder, suffix))
        before.insert(info.fileName(), info.lastModified());
}

QStringList IQOutputReport::writtenFiles() const
{
    QFileInfoList written;
    for (const QFileInfo& info : listed(folder, suffix)) {
        const auto old = before.constFind(info.fileName());
        // A new name, or a known name whose modification time changed, counts as written.
        if (old == before.cend() || old.value() != info.lastModified())
            written.append(info);
    }
    // Files with the same modification time are ordered by name, so the order stays fixed when
    // several frames carry one time stamp.
    std::sort(written.begin(), written.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified()
            || (a.lastModified() == b.lastModified() && a.fileName() < b.fileName());
    });
    QStringList paths;
    for (const QFileInfo& info : std::as_const(written))
        paths.append(info.absoluteFilePath());
    return paths;
}

QString IQOutputReport::failureReason(const QString& source, const QSize& outputSize, IQOutputFormat format)
{
    QString refusal;
    // The first check that applies gives the reason: a read refused on cost, an unreadable source,
    // an animation over its bound, a format with no writer, a GIF too small, and otherwise a
    // general line.
    if (!source.isEmpty() && !IQFileCost::mayRead(source, &refusal))
        return refusal;
    if (!source.isEmpty()) {
        // Its handler as every reader gets it: never a kind no header
        // bounds parsed here.
        QFile file(source);
        QImageReader reader;
        IQProbedFile::setSource(reader, file);
        if (!reader.canRead()) {
            const QString error = reader.errorString();
            return error.isEmpty() ? tr("The file cannot be read.") : error;
        }
        const QString tooLarge = IQAnimationBound::check(reader);
        if (!tooLarge.isEmpty())
            return tooLarge;
    }
    const bool avif = format == IQOutputFormat::Avif || format == IQOutputFormat::Avifs;
    // PDF is always given as not writable here; AVIF and AVIFS only when Qt lists no "avif"
    // writer.
    if (format == IQOutputFormat::Pdf || (avif && !QImageWriter::supportedImageFormats().contains("avif")))
        return tr("This format cannot be written here.");
    // An invalid size skips this check; a 12×400 output fails it, since one side is under 16.
    if (format == IQOutputFormat::Gif && outputSize.isValid() && (outputSize.width() < 16 || outputSize.height() < 16))
        return tr("A GIF needs at least 16 pixels on each side.");
    return tr("The converted image could not be written.");
}

QSize IQOutputReport::convertedSize(const QString& source, const IQConvertSettings* settings)
{
    if (!IQFileCost::mayRead(source))
        return QSize();
    QFile file(source);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    // With auto-transform on, the reader reports the stored rotation; a 90° turn swaps the sides,
    // so 3000×4000 becomes 4000×3000 before the settings apply.
    reader.setAutoTransform(true);
    QSize size = storedSize(reader);
    if (!size.isValid())
        return QSize();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return settings ? IQConvertEngine::outputSize(size.width(), size.height(), settings) : size;
}

QString IQOutputReport::failureLine(const QString& path, const QString& reason)
{
    // The folder part of the path is dropped: "/a/b/photo.jpg" with "too large" gives "photo.jpg:
    // too large".
    return QFileInfo(path).fileName() + QStringLiteral(": ") + reason;
}

void IQOutputReport::show(QWidget* parent, const QString& text, const QStringList& failures)
{
    QMessageBox box(failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    // File names on Linux may hold '<' and '&'.
    box.setTextFormat(Qt::PlainText);
    if (!failures.isEmpty()) {
        // With 15 failures the box lists the first 12 and then "... and 3 more"; the details hold
        // all 15.
        QStringList shown = failures.mid(0, shownFailures);
        if (failures.size() > shownFailures)
            shown.append(tr("... and %1 more (see the details).").arg(failures.size() - shownFailures));
        box.setInformativeText(shown.join(QLatin1Char('\n')));
        box.setDetailedText(failures.join(QLatin1Char('\n')));
    }
    box.exec();
}
