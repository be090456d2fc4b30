/*
 * Previews a batch rename: each file's current name beside the name the rename worker plans for
 * it, recomputed whenever a name part, the start number, the mode or the output folder changes.
 * Every edit slot writes straight into the caller's settings record and then calls updateNewNames,
 * which asks IQRenameThread::plannedTargets for the whole list at once, so numbering and clash
 * stepping match the worker's. The mode group switches between renaming in place (0) and copying
 * into outputDir (1). Rename checks the folder only in copy mode before accepting, and rows appear
 * only once setFiles is called.
 */
#include "dialogs/iqbatchrenamedialog.h"

#include "ui_IQBatchRenameDialog.h"

#include "core/iqsettings.h"
#include "dialogs/iqfiledialogs.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamethread.h"
#include "widgets/plaintooltip.h"

#include <QBrush>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTextDocument>

namespace {

// Characters no name part may hold: the path separators and the rest of the
// set that some file systems refuse, so the names stay portable.
const QString namePattern = QStringLiteral("[^\\\\/:*?\"<>|]*");

} // namespace

IQBatchRenameDialog::IQBatchRenameDialog(IQConvertSettings* settings, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::IQBatchRenameDialog)
    , settings(settings)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Batch Rename"));
    // initWidgets loads the edits from the settings record, which fires their change slots before
    // the model exists; updateNewNames returns early until then.
    initWidgets();
    setLayoutDirection(Qt::LeftToRight);
}

IQBatchRenameDialog::~IQBatchRenameDialog()
{
    // modeGroup is created without a parent, so it is deleted here by hand.
    delete modeGroup;
    delete ui;
}

void IQBatchRenameDialog::initWidgets()
{
    ui->selectButton->setText(tr("IDS_SELECT"));
    // One validator, owned by the dialog, serves all three name edits. The pattern allows any run
    // of characters outside the listed set, so typing a separator or other listed character is
    // refused.
    nameValidator = new QRegularExpressionValidator(QRegularExpression(namePattern), this);

    ui->prefixDescLabel->setText(tr("IDS_BASIC_PREFIX"));
    ui->prefixEdit->setValidator(nameValidator);
    // Setting the text fires on_prefixEdit_textChanged, which writes the same value back and calls
    // updateNewNames. That call does nothing yet because the model is created further down.
    ui->prefixEdit->setText(settings->renamePrefix);
    ui->suffixDescLabel->setText(tr("IDS_BASIC_SUFFIX"));
    ui->suffixEdit->setValidator(nameValidator);
    ui->suffixEdit->setText(settings->renameSuffix);
    ui->newNameDescLabel->setText(tr("IDS_BASIC_NEWNAME"));
    ui->newNameEdit->setValidator(nameValidator);
    ui->newNameEdit->setPlaceholderText(tr("Original name"));
    ui->newNameEdit->setText(settings->renameNewName);
    ui->startLabel->setText(tr("IDS_BASIC_START_WITH"));
    ui->startSpinBox->setValue(settings->renameStart);
    alignLabels();

    // Copy mode starts from the last folder remembered for batch renames, so it has a target
    // before Select is used.
    outputDir = IQSettings::instance()->lastBatchRenameDir();
    ui->outputEdit->setText(outputDir);
    ui->outputEdit->setToolTip(plainToolTip(outputDir));

    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("Rename"));

    modeGroup = new QButtonGroup;
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->radioButton, 0);
    modeGroup->addButton(ui->radioButton_2, 1);
    connect(modeGroup, &QButtonGroup::idToggled, this, &IQBatchRenameDialog::onModeToggled);
    ui->radioButton->setChecked(true);
    // Checking an already checked button toggles nothing: set the row explicitly.
    onModeToggled(0, true);

    // Two columns, the source file name and its planned new name, with one row per entry of files
    // at the same index.
    model = new QStandardItemModel(0, 2, this);
    ui->tableView->setModel(model);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->setAutoScroll(true);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ui->tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    model->setHorizontalHeaderLabels({tr("Name"), tr("New name")});
    ui->tableView->setColumnWidth(0, 240);
    ui->tableView->setColumnWidth(1, 240);
}

// The labels are 72 px, made for English. A longer translation widens all
// four alike, so no text is cut and the fields still line up.
void IQBatchRenameDialog::alignLabels()
{
    const QList<QLabel*> labels{ui->prefixDescLabel, ui->suffixDescLabel, ui->newNameDescLabel,
                                ui->startLabel};
    int width = 72;
    for (QLabel* label : labels) {
        // Polishing first makes sizeHint measure with the style's font before the dialog is shown.
        label->ensurePolished();
        width = qMax(width, label->sizeHint().width());
    }
    for (QLabel* label : labels)
        label->setFixedWidth(width);
}

void IQBatchRenameDialog::setFiles(const QStringList& list)
{
    files = list;
    // The old rows are dropped, and each new row's second item starts empty for updateNewNames to
    // fill.
    model->removeRows(0, model->rowCount());
    for (int i = 0; i < files.size(); ++i) {
        model->setItem(i, 0, new QStandardItem(QFileInfo(files.at(i)).fileName()));
        model->setItem(i, 1, new QStandardItem);
    }
    updateNewNames();
}

void IQBatchRenameDialog::updateNewNames()
{
    if (!model)
        return;
    // The worker's own plan, so the table shows the names the files will
    // really get, stepped past files outside the batch.
    QList<bool> clashes;
    // In mode 0 no folder is passed, so each target stays beside its source. clashes is read at
    // each file's index below.
    const QStringList targets =
        IQRenameThread::plannedTargets(files, *settings, mode == 0 ? QString() : outputDir, mode, &clashes);
    for (int i = 0; i < files.size(); ++i) {
        QStandardItem* item = model->item(i, 1);
        if (!item)
            continue;
        // An empty target means the plan gives that file no path. The row then shows the bare name
        // built from the settings and its number, i + renameStart: with start 1 the third file (i
        // = 2) gets number 3.
        const QString name = targets.at(i).isEmpty()
            ? IQRenameThread::targetFileName(files.at(i), *settings, i + settings->renameStart)
            : QFileInfo(targets.at(i)).fileName();
        item->setData(name, Qt::DisplayRole);
        // Items are reused across updates, so both roles are cleared when a row no longer clashes.
        // Otherwise it would keep the clash colour and tip.
        if (clashes.at(i)) {
            item->setData(QBrush(QColor(0xc0, 0x39, 0x2b)), Qt::ForegroundRole);
            item->setData(tr("A file of this name already exists; the next free name is used."),
                          Qt::ToolTipRole);
        } else {
            item->setData(QVariant(), Qt::ForegroundRole);
            item->setData(QVariant(), Qt::ToolTipRole);
        }
    }
}

void IQBatchRenameDialog::on_prefixEdit_textChanged(const QString& text)
{
    settings->renamePrefix = text;
    updateNewNames();
}

void IQBatchRenameDialog::on_suffixEdit_textChanged(const QString& text)
{
    settings->renameSuffix = text;
    updateNewNames();
}

void IQBatchRenameDialog::on_newNameEdit_textChanged(const QString& text)
{
    settings->renameNewName = text;
    updateNewNames();
}

void IQBatchRenameDialog::on_startSpinBox_valueChanged(int value)
{
    settings->renameStart = value;
    updateNewNames();
}

void IQBatchRenameDialog::onModeToggled(int id, bool status)
{
    // A switch emits once for the button losing its check and once for the one gaining it; only
    // the gaining one acts.
    if (!status)
        return;
    // The folder controls show only in copy mode.
    ui->outputWidget->setVisible(id == 1);
    mode = id;
    updateNewNames();
}

void IQBatchRenameDialog::on_selectButton_clicked()
{
    QString folder;
    // A cancelled choice keeps the current folder and the remembered one unchanged.
    if (selectFolder(this, folder, IQSettings::instance()->lastBatchRenameDir()) != QDialog::Accepted)
        return;
    ui->outputEdit->setText(folder);
    outputDir = folder;
    ui->outputEdit->setToolTip(plainToolTip(outputDir));
    IQSettings::instance()->setLastBatchRenameDir(folder);
    updateNewNames();
}

void IQBatchRenameDialog::on_cancelButton_clicked()
{
    reject();
}

void IQBatchRenameDialog::on_convertButton_clicked()
{
    // The folder is checked when Rename is clicked, not when it is picked, and only copy mode
    // needs one. Renaming in place accepts at once.
    if (mode == 1) {
        const QFileInfo folder(outputDir);
        // A plain file of that name is no folder to copy into either.
        if (outputDir.isEmpty() || !folder.isDir()) {
            QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                                 tr("IDS_DIRECTORY_NOT_EXIST"), QMessageBox::Ok);
            return;
        }
        if (!folder.isWritable()) {
            QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                                 tr("IDS_DIRECTORY_NOT_WRITEABLE"), QMessageBox::Ok);
            return;
        }
    }
    accept();
}
