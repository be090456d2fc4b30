/*
 * Wraps QFileDialog for opening images, choosing folders and saving images, PDFs and GIFs. Each
 * public function picks a caption and filter and hands off to one of the runners for open, folder
 * or save. Every runner applies the start folder, runs the dialog modally with exec() and copies
 * the selection out only on acceptance. The image save dialog keeps its default suffix in step
 * with the chosen filter through the save filter table.
 */
#include "dialogs/iqfiledialogs.h"

#include <QObject>

#include "pipeline/iqsupportedformats.h"

namespace {

// Each row pairs the filter text shown in the dialog with the suffix added when a typed name has
// none. The rows are offered in this order, and the first one is where an empty start filter
// begins.
const char* const saveImageFilters[][2] = {
    { "JPEG Image (*.jpeg *.jpg)", "jpg" },
    { "PNG image (*.png)", "png" },
    { "Windows BMP image (*.bmp)", "bmp" },
    { "GIF image (*.gif)", "gif" },
    { "Webp image (*.webp)", "webp" },
};

// Matches the filter text exactly: "PNG image (*.png)" gives "png". A filter missing from the
// table gives an empty suffix, which clears the default suffix.
QString saveImageSuffix(const QString& filter)
{
    for (const auto& entry : saveImageFilters) {
        if (filter == QLatin1String(entry[0]))
            return QLatin1String(entry[1]);
    }
    return QString();
}

void setStartFolder(QFileDialog& dialog, const QString& startFolder)
{
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
}

// filter is the whole filter string; selectFilter also selects it by name, as the raw file dialog
// does.
int runOpenDialog(QWidget* parent, QStringList& files, const QString& startFolder, QFileDialog::FileMode mode,
                  const QString& filter, bool selectFilter)
{
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    setStartFolder(dialog, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    if (selectFilter)
        dialog.selectNameFilter(filter);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

// acceptModeFirst only changes whether the accept mode is set before or after the Directory file
// mode; both orders end in AcceptOpen with Directory mode.
int runFolderDialog(QWidget* parent, QString& folder, const QString& startFolder, const QString& caption,
                    bool acceptModeFirst)
{
    QFileDialog dialog(parent, caption, QString());
    setStartFolder(dialog, startFolder);
    if (acceptModeFirst)
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    if (!acceptModeFirst)
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const int result = dialog.exec();
    // An accepted dialog with no selection leaves folder as it was, though the result still reads
    // Accepted.
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        folder = dialog.selectedFiles().constFirst();
    return result;
}

// The default suffix is set before the dialog runs, so that Qt's own
// "replace?" question sees the name that will be written.
int runSaveDialog(QFileDialog& dialog, QString& path)
{
    const int result = dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    return result;
}

int runSingleFilterSave(QWidget* parent, const QString& caption, QString& path, const QString& startFolder,
                        const QString& filter, const QString& suffix)
{
    // A single filter, so it is selected and its suffix is added to any name typed without one.
    QFileDialog dialog(parent, caption, QString(), filter);
    setStartFolder(dialog, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    return runSaveDialog(dialog, path);
}

} // namespace

int getOpenImageFileNames(QWidget* parent, QStringList& files, const QString& startFolder,
                          QFileDialog::FileMode mode)
{
    return runOpenDialog(parent, files, startFolder, mode, allImagesFilter(readableImageFormats()), false);
}

int getRawOpenFileNames(QWidget* parent, QStringList& files, const QString& startFolder,
                        QFileDialog::FileMode mode)
{
    return runOpenDialog(parent, files, startFolder, mode, rawFileNameFilter(), true);
}

int selectFolder(QWidget* parent, QString& folder, const QString& startFolder)
{
    return runFolderDialog(parent, folder, startFolder, QObject::tr("IDS_SELECT_FOLDER"), false);
}

int selectFolderUntitled(QWidget* parent, QString& folder, const QString& startFolder)
{
    return runFolderDialog(parent, folder, startFolder, QString(), true);
}

int getSavePdfFileName(QWidget* parent, const QString& caption, QString& path, const QString& startFolder)
{
    return runSingleFilterSave(parent, caption, path, startFolder, QStringLiteral("PDF (*.pdf)"),
                               QStringLiteral("pdf"));
}

int getSaveGifFileName(QWidget* parent, const QString& caption, QString& path, const QString& startFolder)
{
    return runSingleFilterSave(parent, caption, path, startFolder, QStringLiteral("GIF image (*.gif)"),
                               QStringLiteral("gif"));
}

int getSaveImageFileName(QWidget* parent, QString& path, const QString& startFolder, const QString& filter)
{
    // The filters are joined with ";;", the separator QFileDialog splits a filter list on.
    QStringList filters;
    for (const auto& entry : saveImageFilters)
        filters << QLatin1String(entry[0]);
    QFileDialog dialog(parent, QObject::tr("IDS_SAVE_FILE"), QString(), filters.join(QStringLiteral(";;")));
    setStartFolder(dialog, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // An empty filter starts on the first row, JPEG.
    const QString initial = filter.isEmpty() ? filters.constFirst() : filter;
    dialog.selectNameFilter(initial);
    // The suffix comes from the filter the dialog reports as selected, not from the one asked for,
    // so it matches what the user sees.
    dialog.setDefaultSuffix(saveImageSuffix(dialog.selectedNameFilter()));
    // Typing "photo" after choosing the PNG filter then saves "photo.png". The lambda holds the
    // dialog by reference; the connection ends with the dialog, before the reference could go
    // stale.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        dialog.setDefaultSuffix(saveImageSuffix(chosen));
    });
    return runSaveDialog(dialog, path);
}
