/*
 * Runs the picture browser screen: it wires the form's buttons to the thumbnail grid, hands lists
 * of files on through browserItems, and runs batch renames. A rename goes from the dialog to an
 * IQRenameThread under an IQWorkerProgress. Its results come back to renameFinished, which moves
 * the grid's rows through renameFiles and groups the failures by reason into one message box. At
 * construction, recoverInterruptedRename runs IQRenameRecovery::recoverAll through a task runner,
 * and showRecovered applies and reports what it found, the same path a worker's
 * interruptedRenameRecovered signal takes. The free functions in the anonymous namespace only
 * build the translated sentences and detail lines that those boxes show.
 */
#include "browser/iqimagebrowserframe.h"

#include "ui_IQImageBrowserFrame.h"

#include "browser/iqimagefileitem.h"
#include "browser/iqthumbsviewer.h"
#include "core/iqlocaletexts.h"
#include "core/iqtaskrunner.h"
#include "dialogs/iqworkerprogress.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamejournal.h"
#include "pipeline/iqrenamethread.h"
#include "pipeline/iqsupportedformats.h"

#include "browser/fileinfoframe.h"
#include "dialogs/iqbatchrenamedialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using Report = IQRenameRecovery::Report;

// The files of a report that are out of reach (their folder gone, moved,
// empty or not mounted), and those still under a hidden name.
int unreachableCount(const Report& report)
{
    // An empty target marks a stuck file as out of reach. Any other stuck entry still has its
    // hidden name as target, so hiddenCount is simply the rest.
    return int(std::count_if(report.stuck.cbegin(), report.stuck.cend(),
                             [](const RenameResult& file) { return file.target.isEmpty(); }));
}

int hiddenCount(const Report& report)
{
    // Every stuck entry is one kind or the other: with 5 stuck entries, 2 of them with empty
    // targets, this gives 3 hidden.
    return int(report.stuck.size()) - unreachableCount(report);
}

// Of those, the ones whose error says why: another folder at their folder's
// path, or a disk that is read-only.
int countWith(const Report& report, bool hidden, int error)
{
    // hidden picks the side: false counts unreachable entries (empty target), true counts hidden
    // ones, and only those whose error equals the given number. The callers pass ESTALE for the
    // first side and EROFS for the second.
    return int(std::count_if(report.stuck.cbegin(), report.stuck.cend(), [&](const RenameResult& file) {
        // The inequality holds for an unreachable entry when hidden is false, and for a hidden
        // entry when hidden is true.
        return file.target.isEmpty() != hidden && file.error == error;
    }));
}

// What the user is told about one recovered rename: a sentence, and a line
// per file, under the name it has now.
QString recoveryDetails(const Report& report)
{
    QStringList lines;
    // Set aside: unread, or damaged and put right as far as it was read.
    if ((report.outcome == IQRenameRecovery::Outcome::SetAside || (report.damaged && report.stuck.isEmpty()))
        && !report.journal.isEmpty())
        lines << IQImageBrowserFrame::tr("The record is kept as %1.").arg(report.journal);
    // Lines come in a fixed order: the kept record, then moved, placed, stuck and gone files.
    // Every report's details therefore read the same way.
    for (const RenameResult& file : report.files)
        lines << IQImageBrowserFrame::tr("%1 → %2").arg(file.source, file.target);
    for (const RenameResult& file : report.placed) {
        // A placed file whose target equals its source ended under its old name.
        if (file.target == file.source)
            lines << IQImageBrowserFrame::tr("%1 keeps its name").arg(file.source);
        else
            lines << IQImageBrowserFrame::tr("%1 is now %2").arg(file.source, file.target);
    }
    for (const RenameResult& file : report.stuck) {
        // The same empty-target test as unreachableCount separates missing files from files still
        // under their hidden name.
        if (file.target.isEmpty())
            lines << IQImageBrowserFrame::tr("%1 was not found where it was; the next start or rename looks for it "
                                             "there again")
                         .arg(file.source);
        else
            lines << IQImageBrowserFrame::tr("%1 is still hidden as %2").arg(file.source, file.target);
    }
    for (const RenameResult& file : report.gone) {
        // For a gone file, a non-empty target names a file that may be it.
        if (file.target.isEmpty())
            lines << IQImageBrowserFrame::tr("%1 was found under none of its names").arg(file.source);
        else
            lines << IQImageBrowserFrame::tr("%1 was found under none of its names; %2 may be it, saved over by "
                                             "another program")
                         .arg(file.source, file.target);
    }
    // Empty when the report has nothing to list; showRecovered then leaves it out of the details.
    return lines.join(QLatin1Char('\n'));
}

// The files a record set aside leaves hidden: they are not moved, as the
// record is not trusted, but the user learns which stay where.
QString setAsideHidden(int count)
{
    // The count selects the %n plural form; the empty second argument is the translation context.
    return IQImageBrowserFrame::tr("%n file(s) named in a record set aside stay under a hidden name; the details "
                                   "say where.",
                                   "", count);
}

QString unreachableSentence(int count)
{
    return IQImageBrowserFrame::tr("%n file(s) were not found where they were, as their folder is gone, moved, empty "
                                   "or on a disk that is not mounted. The record is kept, and the next start or "
                                   "rename looks for them there again; the details say where they were.",
                                   "", count);
}

QString anotherFolderSentence(int count)
{
    return IQImageBrowserFrame::tr("%n file(s) are out of reach: another folder or disk now stands where their folder "
                                   "was. The record is kept, and the next start or rename looks for them there "
                                   "again; the details say where they were.",
                                   "", count);
}

QString readOnlySentence(int count)
{
    return IQImageBrowserFrame::tr("%n file(s) stay under a hidden name, as their disk is read-only; the next start "
                                   "or rename tries again.",
                                   "", count);
}

QString hiddenSentence(int count)
{
    return IQImageBrowserFrame::tr("%n file(s) stay under a hidden name, as other files hold both their names; the "
                                   "next start or rename tries again.",
                                   "", count);
}

// The sentences for files out of reach and files still hidden, each told
// by its reason.
void stuckSentences(int unreachable, int another, int hidden, int readOnly, QStringList* sentences)
{
    // The counts with a specific reason are taken off the general ones so that no file is told
    // twice. With 5 unreachable files, 2 of them with ESTALE, 3 get the general sentence and 2 get
    // the other-folder sentence. Hidden and read-only files split the same way.
    if (unreachable > another)
        *sentences << unreachableSentence(unreachable - another);
    if (another > 0)
        *sentences << anotherFolderSentence(another);
    if (hidden > readOnly)
        *sentences << hiddenSentence(hidden - readOnly);
    if (readOnly > 0)
        *sentences << readOnlySentence(readOnly);
}

QString goneSentence(int count)
{
    return IQImageBrowserFrame::tr("%n file(s) were found under none of their names: another program moved or "
                                   "deleted them; the details name them.",
                                   "", count);
}

QString stopLookingSentence()
{
    // Added only where some file is out of reach, which is when showRecovered may offer the
    // button.
    return IQImageBrowserFrame::tr("If their folder was deleted for good, Stop Looking sets the record aside.");
}

QString recoveryText(const Report& report)
{
    // For Finished and Undone, files holds the files that moved, so its size is the count that is
    // told.
    const int moved = int(report.files.size());
    QStringList sentences;
    // The damage sentence comes first, ahead of the outcome it qualifies.
    if (report.damaged)
        sentences << IQImageBrowserFrame::tr("The record of a rename that was cut short was damaged and was read as "
                                             "far as it could be; the files it had hidden were looked for by their "
                                             "hidden names.");
    switch (report.outcome) {
    case IQRenameRecovery::Outcome::Finished:
        sentences << (moved > 0 ? IQImageBrowserFrame::tr("A rename that was cut short has been finished: %n file(s) "
                                                          "were given their new names.",
                                                          "", moved)
                                : IQImageBrowserFrame::tr("A rename was cut short after every file had its new name, "
                                                          "so no file had to move."));
        break;
    case IQRenameRecovery::Outcome::Undone:
        sentences << (moved > 0 ? IQImageBrowserFrame::tr("A rename that was cut short has been undone: %n file(s) "
                                                          "were given their old names back.",
                                                          "", moved)
                                : IQImageBrowserFrame::tr("A rename was cut short before any file had moved, so no "
                                                          "file had to move."));
        break;
    case IQRenameRecovery::Outcome::Incomplete: {
        const int unreachable = unreachableCount(report);
        const int hidden = hiddenCount(report);
        // Files out of reach may still be recovered later, hence "not yet"; without them the
        // rename is settled as it stands.
        sentences << (unreachable > 0
                          ? IQImageBrowserFrame::tr("A rename that was cut short could not be put right yet.")
                          : IQImageBrowserFrame::tr("A rename that was cut short could be neither finished nor "
                                                    "undone."));
        // Errors are checked per side: ESTALE only among unreachable entries, EROFS only among
        // hidden ones.
        stuckSentences(unreachable, countWith(report, false, ESTALE), hidden, countWith(report, true, EROFS),
                       &sentences);
        if (moved > 0)
            sentences << IQImageBrowserFrame::tr("%n file(s) were moved; the details say where.", "", moved);
        // With nothing stuck, the rename ended half done. The count is of files, moved or placed,
        // whose target differs from the source, so files put back under their old names are left
        // out.
        if (unreachable == 0 && hidden == 0) {
            int renamed = 0;
            for (const QList<RenameResult>* list : {&report.files, &report.placed})
                renamed += int(std::count_if(list->cbegin(), list->cend(),
                                             [](const RenameResult& file) { return file.target != file.source; }));
            sentences << IQImageBrowserFrame::tr("%n file(s) now have their new names and the others their old "
                                                 "ones, as other files hold names the rest need; the details name "
                                                 "each.",
                                                 "", renamed);
        }
        break;
    }
    // Returns early, so the gone and Stop Looking sentences are never added for a record set
    // aside.
    case IQRenameRecovery::Outcome::SetAside:
        sentences << IQImageBrowserFrame::tr("The record of a rename that was cut short was set aside unread, as it "
                                             "does not describe a rename this program made.");
        if (!report.stuck.isEmpty())
            sentences << setAsideHidden(int(report.stuck.size()));
        return IQLocaleTexts::joinSentences(sentences);
    }
    if (!report.gone.isEmpty())
        sentences << goneSentence(int(report.gone.size()));
    if (unreachableCount(report) > 0)
        sentences << stopLookingSentence();
    return IQLocaleTexts::joinSentences(sentences);
}

// One box for every journal found at once: one report is told as above,
// several in a sentence per outcome with their files added up.
QString recoveryText(const QList<Report>& reports)
{
    // A single report keeps its full wording; several reports are added up by outcome.
    if (reports.size() == 1)
        return recoveryText(reports.first());
    int finished = 0;
    int undone = 0;
    int hidden = 0;
    int unreachable = 0;
    int another = 0;
    int readOnly = 0;
    int gone = 0;
    int setAside = 0;
    int hiddenAside = 0;
    int damaged = 0;
    for (const Report& report : reports) {
        switch (report.outcome) {
        case IQRenameRecovery::Outcome::Finished:
            finished += int(report.files.size());
            break;
        case IQRenameRecovery::Outcome::Undone:
            undone += int(report.files.size());
            break;
        case IQRenameRecovery::Outcome::Incomplete:
            hidden += hiddenCount(report);
            unreachable += unreachableCount(report);
            another += countWith(report, false, ESTALE);
            readOnly += countWith(report, true, EROFS);
            // In an incomplete rename, a moved file whose target equals its source went back to
            // its old name and counts as undone; any other counts as finished. Files {a→b, c→c}
            // add one to each.
            for (const RenameResult& file : report.files)
                (file.target == file.source ? undone : finished) += 1;
            break;
        case IQRenameRecovery::Outcome::SetAside:
            // Counted by record, while hiddenAside counts the stuck files those records name.
            ++setAside;
            hiddenAside += int(report.stuck.size());
            break;
        }
        // Gone files and damaged records are counted for every outcome, after the switch.
        gone += int(report.gone.size());
        damaged += report.damaged ? 1 : 0;
    }
    // The opening sentence counts reports, one for each cut-short rename.
    QStringList sentences{IQImageBrowserFrame::tr("%n renames were cut short.", "", int(reports.size()))};
    if (damaged > 0)
        sentences << IQImageBrowserFrame::tr("%n record(s) of them were damaged and were read as far as they could "
                                             "be.",
                                             "", damaged);
    if (finished > 0)
        sentences << IQImageBrowserFrame::tr("%n file(s) were given their new names.", "", finished);
    if (undone > 0)
        sentences << IQImageBrowserFrame::tr("%n file(s) were given their old names back.", "", undone);
    // The summed counts go through the same subtraction as for a single report.
    stuckSentences(unreachable, another, hidden, readOnly, &sentences);
    if (gone > 0)
        sentences << goneSentence(gone);
    if (setAside > 0)
        sentences << IQImageBrowserFrame::tr("%n record(s) were set aside unread, as they do not describe a rename "
                                             "this program made.",
                                             "", setAside);
    if (hiddenAside > 0)
        sentences << setAsideHidden(hiddenAside);
    if (unreachable > 0)
        sentences << stopLookingSentence();
    return IQLocaleTexts::joinSentences(sentences);
}

// Why files were not renamed, grouped as the user is told: their own
// failures first (gone, a name too long, a name taken), then those of the
// folder or disk, the system's own words for any other, and last the unknown.
enum FailureKind : int
{
    // The program's own reasons run from -9 to -2, below any errno value, which is positive. The
    // QMap in renameFinished sorts by key, so these sentences come first, raw system errors by
    // number next, and Unknown last.
    FolderGone = -9,
    Gone,
    NameTooLong,
    NameTaken,
    NoRights,
    ReadOnly,
    DiskFull,
    InputOutput,
    Unknown = 1 << 20, // after every system error number
};

int failureKind(const RenameResult& result)
{
    // A vanished folder outranks the file's own error, so every file stopped by it falls under one
    // sentence.
    if (!result.goneFolder.isEmpty())
        return FolderGone;
    switch (result.error) {
    case 0:
        // A failed result with no error number recorded counts as unknown.
        return Unknown;
    case ENOENT:
        return Gone;
    case ENAMETOOLONG:
        return NameTooLong;
    case EEXIST:
        return NameTaken;
    case EACCES:
    // Both permission errors share the no-rights sentence.
    case EPERM:
        return NoRights;
    case EROFS:
        return ReadOnly;
    case ENOSPC:
    // A full disk, an exhausted quota and a file too large share one sentence.
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    case EIO:
        return InputOutput;
    default:
        // Any other errno becomes its own key, which failureSentence turns into the system's
        // message.
        return result.error;
    }
}

QString failureSentence(int kind, int count)
{
    switch (kind) {
    case FolderGone:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed: another program moved or deleted their folder, "
                                       "or another folder of the rename, while it ran, so the rename stopped.",
                                       "", count);
    case Gone:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as they were no longer there: another program "
                                       "moved or deleted them.",
                                       "", count);
    case NameTooLong:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as their new name would be longer than the file "
                                       "system allows.",
                                       "", count);
    case NameTaken:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as another file took their new name meanwhile.", "",
                                       count);
    case NoRights:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as you have no rights to change their folder.", "",
                                       count);
    case ReadOnly:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as their folder is read-only.", "", count);
    case DiskFull:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as the disk is full.", "", count);
    case InputOutput:
        return IQImageBrowserFrame::tr("%n file(s) were not renamed as the disk could not be read or written.", "",
                                       count);
    case Unknown:
        return IQImageBrowserFrame::tr("%n file(s) could not be renamed.", "", count);
    default:
        // The system's words, in the system's language.
        return IQImageBrowserFrame::tr("%n file(s) were not renamed: %1.", "", count)
            .arg(QString::fromLocal8Bit(std::strerror(kind)));
    }
}

// Shared by the three tool buttons set up in initFrame.
const char* const toolButtonStyle = "QToolButton {background-color:#222222; border:none;border-radius:3px;}"
                                    "QToolButton:hover {background-color:#333333;}";

} // namespace

IQImageBrowserFrame::IQImageBrowserFrame(QWidget* parent)
    : IQFileBrowserFrame(parent)
    , ui(new Ui::IQImageBrowserFrame)
{
    // The form has to exist before initFrame touches its widgets.
    ui->setupUi(this);
    // The rename worker's results cross threads in a queued signal.
    qRegisterMetaType<QList<RenameResult>>("QList<RenameResult>");
    initFrame();
    // The report list is also the argument of interruptedRenameRecovered, connected to
    // showRecovered. It is registered before recovery starts below.
    qRegisterMetaType<QList<IQRenameRecovery::Report>>("QList<IQRenameRecovery::Report>");
    // Parented to this frame, so the runner is deleted with it.
    recovery = new IQTaskRunner(QThreadPool::globalInstance(), this);
    // Recovery starts at once, so a rename cut short in an earlier run is settled as the screen
    // appears.
    recoverInterruptedRename();
}

IQImageBrowserFrame::~IQImageBrowserFrame()
{
    // Only ui is deleted by hand; menu is held by its unique_ptr, and child widgets go with the
    // frame.
    delete ui;
}

bool IQImageBrowserFrame::isSupportedFile(const QString& path)
{
    return isSupportedImageFile(path);
}

bool IQImageBrowserFrame::addFiles(QStringList paths)
{
    // Nothing extra for pictures yet; the base class filters out duplicates.
    return IQFileBrowserFrame::addFiles(paths);
}

void IQImageBrowserFrame::initFrame()
{
    IQFileBrowserFrame::initFrame();
    ui->bottomLine->setStyleSheet(QStringLiteral("background-color: black; max-height:1px;"));

    const QList<std::pair<QToolButton*, QString>> buttons = {
        {ui->selectTileButn, tr("Import")},
        {ui->removeButn, tr("Remove")},
        {ui->batchRenameButn, tr("Batch Rename")},
    };
    // Every button gets the same look, stays out of the focus chain and gets its tooltip.
    for (const auto& [button, tip] : buttons) {
        button->setStyleSheet(QString::fromLatin1(toolButtonStyle));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tip);
    }
    // Remove and rename stay off until onListSelectionChanged sees a selection.
    ui->removeButn->setEnabled(false);
    ui->batchRenameButn->setEnabled(false);
    // Kept hidden, though onListSelectionChanged still toggles whether it is enabled.
    ui->batchAISuperButn->hide();

    // setThumbsViewer also sets icon mode, the icon size and the item style sheet on the grid.
    setThumbsViewer(ui->listView);
    ui->listView->setLoadingIcon(QStringLiteral(":/gx/icon/icon_loading.png"));
    ui->listView->setErrorIcon(QStringLiteral(":/gx/icon/icon_loading_error.png"));
    connect(ui->listView, &IQThumbsViewer::selectionCountChanged, this, &IQImageBrowserFrame::onListSelectionChanged);
    connect(ui->listView, &IQThumbsViewer::countChanged, this, &IQImageBrowserFrame::onListCountChanged);
    connect(ui->listView, &QAbstractItemView::doubleClicked, this, &IQImageBrowserFrame::onListDoubleClicked);

    fileInfo = new FileInfoFrame(nullptr);
    ui->infoFrame->addWidget(fileInfo);

    ui->convertButton->setText(tr("Convert"));
    // Convert stays off until onListCountChanged reports files.
    ui->convertButton->setEnabled(false);
    ui->convertButton->setStyleSheet(QStringLiteral("font-weight:normal"));

    // The menu has no parent widget, so the unique_ptr owns it; both actions are its children and
    // are deleted with it.
    menu = std::make_unique<QMenu>();
    // One slot serves both entries and tells them apart by pointer in onConvertMenuTriggered.
    connect(menu.get(), &QMenu::triggered, this, &IQImageBrowserFrame::onConvertMenuTriggered);
    selectedAction = new QAction(tr("Convert Selected Images"), menu.get());
    allAction = new QAction(tr("Convert All Images"), menu.get());
    menu->addAction(selectedAction);
    menu->addAction(allAction);
}

void IQImageBrowserFrame::onListCountChanged(int count)
{
    // The label is empty for an empty list, rather than showing zero photos.
    ui->numberLabel->setText(count > 0 ? tr("%n Photo(s)", nullptr, count) : QString());
    ui->convertButton->setEnabled(count > 0);
    ui->convertButton->setStyleSheet(count > 0 ? QStringLiteral("font-weight:bold;color:rgba(67, 156, 243,255)")
                                               : QStringLiteral("font-weight:normal;"));
}

void IQImageBrowserFrame::onListSelectionChanged(int count)
{
    const bool any = count >= 1;
    ui->removeButn->setEnabled(any);
    ui->batchRenameButn->setEnabled(any);
    ui->batchAISuperButn->setEnabled(any);
    if (!any) {
        fileInfo->clear();
        ui->convertButton->setMenu(nullptr);
        return;
    }
    // Only the first selected file and the count matter here: with all of a
    // long list selected, listing every path at each change would drag.
    const QItemSelection selection = ui->listView->selectionModel()->selection();
    // Takes the top-left row of the first selection range. That is a row of the view's model,
    // resolved to a path by filePathAt.
    const QString first = selection.isEmpty() ? QString() : filePathAt(selection.first().topLeft().row());
    if (!first.isEmpty())
        fileInfo->setFile(first);
    // The selected-or-all menu is attached only when fewer rows are selected than the list holds.
    // With every row selected, or none, there is no menu.
    ui->convertButton->setMenu(count < fileCount() ? menu.get() : nullptr);
}

QString IQImageBrowserFrame::filePathAt(int proxyRow) const
{
    // The row's ThumbIdRole value names the item, so the path is looked up by id rather than by
    // the row's position in the source model.
    const QModelIndex index = ui->listView->model()->index(proxyRow, 0);
    auto* file = dynamic_cast<IQImageFileItem*>(ui->listView->item(index.data(ThumbIdRole).toString()).get());
    // Empty when the row holds no file item; callers skip an empty path.
    return file ? file->filePath() : QString();
}

void IQImageBrowserFrame::on_convertButton_clicked()
{
    // Clears the selection before every file is handed on, starting at index 0.
    ui->listView->clearSelection();
    emit browserItems(this, allFiles(), 0);
}

void IQImageBrowserFrame::onConvertMenuTriggered(QAction* action)
{
    if (action == allAction)
        emit browserItems(this, allFiles(), 0);
    else if (action == selectedAction)
        emit browserItems(this, selectedFiles(), 0);
}

void IQImageBrowserFrame::onListDoubleClicked(const QModelIndex& index)
{
    // The double-clicked row is passed as the starting index into the full list.
    emit browserItems(this, allFiles(), index.row());
}

void IQImageBrowserFrame::on_removeButn_clicked()
{
    removeSelectedFiles();
}

void IQImageBrowserFrame::on_selectTileButn_clicked()
{
    emit importFiles();
}

int IQImageBrowserFrame::execRenameDialog(IQBatchRenameDialog* dialog)
{
    // Returns the dialog's result code; on_batchRenameButn_clicked goes on only for Accepted.
    return dialog->exec();
}

void IQImageBrowserFrame::runRenameWorker(IQWorkerProgress* progress, IQRenameThread* worker)
{
    // The cancel callback asks the worker to stop; run receives both the worker and that callback.
    progress->run(worker, [worker] { worker->stop(); });
}

void IQImageBrowserFrame::showRenameFailure(const QString& text, const QString& details)
{
    // Plain text: Linux paths may hold '<' and '>'.
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(details);
    box.exec();
}

void IQImageBrowserFrame::on_batchRenameButn_clicked()
{
    // Created on first use and kept, so the dialog reopens with the last choices.
    if (!renameSettingsRecord) {
        renameSettingsRecord = std::make_unique<IQConvertSettings>();
        // Only the default is in the program's language; what the user types
        // stays in this record for the rest of the run.
        renameSettingsRecord->renameNewName = tr("Photo");
    }
    IQBatchRenameDialog dialog(renameSettingsRecord.get(), this);
    // The selected files, or every listed file when none are selected.
    QStringList files = selectedFiles();
    if (files.isEmpty())
        files = allFiles();
    dialog.setFiles(files);
    if (execRenameDialog(&dialog) != QDialog::Accepted)
        return;

    // Only one worker progress may run at a time; while one is busy, the accepted dialog leads to
    // nothing.
    if (IQWorkerProgress::isBusy())
        return;
    // The progress range is the file count, matching the index the renaming signal reports.
    IQWorkerProgress progress(tr("Rename"), tr("Cancel"), int(files.size()), this);
    auto* worker = new IQRenameThread(files, renameSettingsRecord.get(), dialog.outputDir, dialog.mode);
    connect(worker, &IQRenameThread::renaming, &progress, [&progress](int index, const QString& file) {
        // Once cancelled, updates are ignored so the label stops changing while the worker winds
        // down.
        if (progress.wasStopped())
            return;
        progress.setValue(index);
        progress.setLabelText(file);
    });
    connect(worker, &IQRenameThread::renameFinished, this, &IQImageBrowserFrame::renameFinished);
    // A worker may also settle an earlier rename that was cut short; its reports are shown as at
    // startup.
    connect(worker, &IQRenameThread::interruptedRenameRecovered, this, &IQImageBrowserFrame::showRecovered);
    connect(worker, &IQRenameThread::renameRefused, this, [this](const QString& reason) {
        showRenameFailure(tr("No file was renamed: the plan that lets a rename cut short be finished or undone could "
                             "not be saved in %1 (%2).")
                              .arg(QDir::toNativeSeparators(IQRenameJournal::folder()), reason),
                          QString());
    });
    // The lambda above captures progress by reference, so the progress object must outlive the
    // worker's signals; run is called while it is still in scope.
    runRenameWorker(&progress, worker);
}

void IQImageBrowserFrame::recoverInterruptedRename()
{
    // recoverAll runs through the task runner on the global pool, and its reports are passed to
    // showRecovered.
    recovery->run(
        this, [] { return IQRenameRecovery::recoverAll(); },
        [this](QList<IQRenameRecovery::Report> reports) { showRecovered(reports); });
}

void IQImageBrowserFrame::showRecovered(QList<IQRenameRecovery::Report> reports)
{
    if (reports.isEmpty())
        return;
    QHash<QString, QString> moves;
    QStringList details;
    QStringList unreachable; // the journals kept for files out of reach
    bool warning = false;
    for (const IQRenameRecovery::Report& report : std::as_const(reports)) {
        // Moves are gathered across every report so the grid's rows follow them in a single
        // renameFiles walk.
        for (const RenameResult& file : report.files)
            moves.insert(file.source, file.target);
        const QString lines = recoveryDetails(report);
        if (!lines.isEmpty())
            details << lines;
        // Any report with an incomplete or set-aside outcome, damage, or gone files switches the
        // whole box to a warning icon.
        warning = warning || report.outcome == IQRenameRecovery::Outcome::Incomplete
            || report.outcome == IQRenameRecovery::Outcome::SetAside || report.damaged || !report.gone.isEmpty();
        // Only records that were kept and still have unreachable files are handed to stopLooking.
        if (unreachableCount(report) > 0 && !report.journal.isEmpty())
            unreachable << report.journal;
    }
    // The grid is updated before the modal box opens, so its rows already show the new names.
    renameFiles(moves);
    // A folder deleted for good would be looked for at every start: the user
    // may end it, and the records are set aside rather than deleted.
    if (showRenameRecovery(recoveryText(reports), details.join(QLatin1Char('\n')), warning, !unreachable.isEmpty())) {
        for (const QString& journal : std::as_const(unreachable))
            IQRenameRecovery::stopLooking(journal);
    }
}

bool IQImageBrowserFrame::showRenameRecovery(const QString& text, const QString& details, bool warning, bool offerStop)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                    QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(details);
    // Offered only when some record is still being looked for.
    QPushButton* stop = offerStop ? box.addButton(tr("Stop Looking"), QMessageBox::DestructiveRole) : nullptr;
    box.exec();
    // True only when Stop Looking was offered and clicked; Ok or closing the box gives false.
    return stop && box.clickedButton() == stop;
}

void IQImageBrowserFrame::renameFinished(QList<RenameResult> resultList)
{
    // The failed files by reason, in the order the box tells them.
    QMap<int, QStringList> failures;
    int hidden = 0;
    QHash<QString, QString> moves;
    QStringList renamedLines; // told once a folder went: where the renamed files are now
    QString goneFolder;
    QString folderNow; // where the folder that went is now, when it was found
    for (const RenameResult& result : std::as_const(resultList)) {
        if (!result.success) {
            // Computed once per failed file: it picks the group the file's line joins.
            const int kind = failureKind(result);
            // Left under its temporary name: the journal brings it back later.
            if (result.mode == 0 && IQRenameJournal::isTemporaryName(QFileInfo(result.target).fileName())) {
                failures[kind] << tr("%1 is still hidden as %2").arg(result.source, result.target);
                ++hidden;
            } else if (result.mode == 0 && !result.target.isEmpty() && result.target != result.source) {
                // Back under another name (another file took its own), or in
                // its folder's new place.
                failures[kind] << tr("%1 is now %2").arg(result.source, result.target);
                // The file did move, so its grid row has to follow it even though the rename
                // failed.
                moves.insert(result.source, result.target);
            } else {
                // Otherwise only the source path is listed under its reason.
                failures[kind] << result.source;
            }
            // Every result stopped by a vanished folder carries it; the last one seen is the
            // folder that is reported.
            if (!result.goneFolder.isEmpty()) {
                goneFolder = result.goneFolder;
                const QString folder = QFileInfo(result.target).path();
                // folderNow is set only when the source sat directly in the vanished folder and
                // the target is in another folder under a non-temporary name, meaning the file was
                // found at the folder's new place.
                if (result.mode == 0 && QFileInfo(result.source).path() == goneFolder && folder != goneFolder
                    && !IQRenameJournal::isTemporaryName(QFileInfo(result.target).fileName()))
                    folderNow = folder;
            }
        } else if (result.mode == 0) {
            // Successful mode 0 renames move their rows, and are listed only if a folder vanished.
            moves.insert(result.source, result.target);
            renamedLines << tr("%1 → %2").arg(result.source, result.target);
        }
    }
    // Rows are moved for successes and relocated failures alike before any box opens.
    renameFiles(moves);
    // The panel shows the first selected file; when that one was renamed its
    // facts still name the old path, so show it again under the new one.
    const QItemSelection selection = ui->listView->selectionModel()->selection();
    if (!selection.isEmpty()) {
        const QString first = filePathAt(selection.first().topLeft().row());
        // Checks the new paths, since the rows already carry them after renameFiles.
        if (!first.isEmpty() && moves.values().contains(first))
            fileInfo->setFile(first);
    }
    // Success with no failure at all shows no box.
    if (failures.isEmpty())
        return;
    // A sentence per reason, and the files behind "Show Details", under
    // their reason's sentence again where there are several: thousands of
    // lines would make the box taller than the screen.
    QStringList text;
    QStringList details;
    // With a single reason and no vanished folder, the details are just the file lines. Otherwise
    // each block is headed by its sentence so the groups can be told apart.
    const bool groups = failures.size() > 1 || (!goneFolder.isEmpty() && !renamedLines.isEmpty());
    for (auto kind = failures.cbegin(); kind != failures.cend(); ++kind) {
        const QString sentence = failureSentence(kind.key(), int(kind.value().size()));
        const QString files = kind.value().join(QLatin1Char('\n'));
        text << sentence;
        details << (groups ? sentence + QLatin1Char('\n') + files : files);
    }
    // hidden counts the files already listed under their reasons, not extra ones.
    if (hidden > 0)
        text << tr("%n of them stay under a hidden name until the next start or rename tries again to put them back.",
                   "", hidden);
    if (!goneFolder.isEmpty()) {
        if (!renamedLines.isEmpty()) {
            const QString sentence
                = tr("%n file(s) had their new names before it stopped.", "", int(renamedLines.size()));
            text << sentence;
            details << sentence + QLatin1Char('\n') + renamedLines.join(QLatin1Char('\n'));
        }
        // States either that the folder was lost or where it was found.
        text << (folderNow.isEmpty() ? tr("The folder %1 was not found again.").arg(goneFolder)
                                     : tr("The folder %1 is now %2; the files are there.").arg(goneFolder, folderNow));
    }
    // Sentences form the main text; detail blocks are separated by a blank line.
    showRenameFailure(IQLocaleTexts::joinSentences(text), details.join(QStringLiteral("\n\n")));
}
