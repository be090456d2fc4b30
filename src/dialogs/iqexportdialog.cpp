/*
 * Gathers the choices of a single-file export into the dialog's own copy of the options record,
 * which getOptions copies out. The mode combo decides which formats are offered. The format combo
 * decides which option frames show and which quality field the slider edits, and every other
 * control writes its own field at once. Convert checks the folder, works out the target paths with
 * the same naming helpers, and asks once whether to replace any that exist before accepting.
 * restoreModeAndFormat puts back the mode and format the record asked for, which loading the
 * controls resets to the first entries.
 */
#include "dialogs/iqexportdialog.h"

#include "ui_IQExportDialog.h"

#include "codecs/iqchildreader.h"
#include "core/iqsettings.h"
#include "dialogs/iqfiledialogs.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"
#include "widgets/plaintooltip.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextDocument>

namespace {

// Characters no file name may hold on some file system.
const QString namePattern = QStringLiteral("[^\\\\/:*?\"<>|]*");

// A few names for the question; a long frame set would not fit a message box.
QString listedNames(const QStringList& names)
{
    // With seven names, the first five are joined by commas and followed by ", ...".
    const int shown = 5;
    QString text = names.mid(0, shown).join(QStringLiteral(", "));
    if (names.size() > shown)
        text += QStringLiteral(", ...");
    return text;
}

} // namespace

// A null options pointer starts from a default record. The caller's record is only copied, never
// written through the pointer.
IQExportDialog::IQExportDialog(IQImageFile* file, IQExportOptions* options, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::IQExportDialog)
    , file(file)
    , options(options ? *options : IQExportOptions())
    , requestedMode(this->options.exportMode)
    , requestedFormat(this->options.format)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Export"));
    // initWidgets runs the combo slots, which overwrite exportMode and format with the first
    // entries. requestedMode and requestedFormat keep the record's own values for
    // restoreModeAndFormat.
    initWidgets();
    setLayoutDirection(Qt::LeftToRight);
}

IQExportDialog::~IQExportDialog()
{
    delete ui;
}

void IQExportDialog::getOptions(IQExportOptions* options) const
{
    // A null pointer is ignored.
    if (options)
        *options = this->options;
}

void IQExportDialog::restoreModeAndFormat()
{
    // A still image has only the current-frame mode.
    if (ui->optionComboBox->isVisibleTo(this) && requestedMode >= int(IQExportMode::CurrentImage)
        && requestedMode <= int(IQExportMode::Animation))
        ui->optionComboBox->setCurrentIndex(requestedMode);
    const QString text = formatSuffix(requestedFormat).toUpper();
    if (ui->formatComboBox->findText(text) >= 0)
        ui->formatComboBox->setCurrentText(text);
}

void IQExportDialog::initWidgets()
{
    // The slots run while the controls are loaded; they must not overwrite
    // the record's values before those are shown.
    const IQExportOptions loaded = options;
    ui->optionLabel->setText(tr("IDS_OPTION"));
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->optionComboBox->addItems(
        {tr("IDS_EXPORT_CURRENT_FRAME"), tr("IDS_EXPORT_ALL_FRAME"), tr("IDS_EXPORT_AS_ANIMATION")});
    // With the mode combo hidden, the mode stays at index 0, the current frame.
    if (file && file->kind() == IQDocumentInfo::Static) {
        ui->optionLabel->hide();
        ui->optionComboBox->hide();
    }
    ui->formatLabel->setText(tr("IDS_FORMAT"));
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("IDS_EXPORT"));
    ui->qualityDescLabel->setText(tr("IDS_QUALITY"));
    ui->durationLabel->setText(tr("IDS_DURATION"));

    // setValue clamps into this range, so a stored 20 shows as 50.
    ui->durationSpinBox->setRange(50, 1000);
    ui->durationSpinBox->setValue(loaded.frameDuration);
    // The animation is written with the duration shown, never one below the box's minimum.
    options.frameDuration = ui->durationSpinBox->value();
    ui->durationFrame->hide();

    ui->nameLabel->setText(tr("IDS_NAME"));
    ui->nameEdit->setText(loaded.fileName);
    // Called by hand because setText emits nothing when the text does not change. An empty stored
    // name must still disable Convert.
    on_nameEdit_textChanged(loaded.fileName);
    ui->nameEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(namePattern), this));

    ui->outputLabel->setText(tr("IDS_OUTPUT"));
    showFolder(loaded.outputFolder);

    ui->applyCheckBox->setText(tr("IDS_APPLY_SETTINGS"));
    ui->applyCheckBox->setChecked(loaded.applySettings);
    // setChecked emits only on a change, so the field is written directly for the unchanged case.
    options.applySettings = loaded.applySettings;
    ui->compressionChck->setChecked(loaded.tiffCompression != 0);
    // Restores the exact stored value: a stored 5 checks the box, the slot may turn it into 1, and
    // this line puts 5 back.
    options.tiffCompression = loaded.tiffCompression;

    // Fills the format list for the first mode, and through it shows the frames for its first
    // format, whatever signals loading sent.
    on_optionComboBox_currentIndexChanged(0);
}

void IQExportDialog::showFolder(const QString& folder)
{
    ui->outputEdit->setText(folder);
    ui->outputEdit->setToolTip(plainToolTip(folder));
}

void IQExportDialog::showQuality(int quality)
{
    // Blocked so that showing a stored quality does not run the slider slot. The label reads the
    // slider back, so a clamped value is shown as the slider holds it.
    const QSignalBlocker blocker(ui->qualitySlider);
    ui->qualitySlider->setValue(quality);
    ui->qualityLabel->setText(QString::number(ui->qualitySlider->value()));
}

void IQExportDialog::on_optionComboBox_currentIndexChanged(int index)
{
    // An index outside the modes with format lists is stored but leaves the format list and frames
    // as they were.
    options.exportMode = index;
    QStringList formats;
    if (options.mode() == IQExportMode::CurrentImage || options.mode() == IQExportMode::EveryFrame)
        formats = {QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
                   QStringLiteral("TIF"), QStringLiteral("GIF"), QStringLiteral("WEBP")};
    else if (options.mode() == IQExportMode::Animation)
        formats = {QStringLiteral("GIF"), QStringLiteral("WEBP")};
    else
        return;
    {
        // Blocked so that clearing and refilling do not run the format slot with passing entries.
        const QSignalBlocker blocker(ui->formatComboBox);
        ui->formatComboBox->clear();
        ui->formatComboBox->insertItems(0, formats);
    }
    ui->formatComboBox->setCurrentText(formats.first());
    // Run by hand because the first entry is already current after the refill, so setting it emits
    // nothing.
    on_formatComboBox_currentTextChanged(formats.first().toLower());
}

void IQExportDialog::on_formatComboBox_currentTextChanged(const QString& text)
{
    const int index = formatIndex(text);
    // Text that names no format, such as the empty text while the combo is empty, is ignored.
    if (index < 0)
        return;
    options.format = index;
    const IQOutputFormat format = options.outputFormat();
    const bool animated
        = file && file->kind() == IQDocumentInfo::Animation && options.mode() == IQExportMode::Animation;
    ui->formatOptionFrame->setVisible(format != IQOutputFormat::Png && format != IQOutputFormat::Bmp
                                      && format != IQOutputFormat::Pdf);
    ui->compressFrame->setVisible(format == IQOutputFormat::Tif);
    // Quality also covers every format declared from Gif through Avifs in IQOutputFormat.
    ui->qualityFrame->setVisible(format == IQOutputFormat::Jpg
                                 || (format >= IQOutputFormat::Gif && format <= IQOutputFormat::Avifs));
    // Frame duration matters only when an animated file is exported as an animation to GIF, WebP
    // or AVIFS.
    ui->durationFrame->setVisible(animated
                                  && (format == IQOutputFormat::Gif || format == IQOutputFormat::Webp
                                      || format == IQOutputFormat::Avifs));
    // Each format keeps its own quality, so switching shows that format's stored value.
    switch (format) {
    case IQOutputFormat::Jpg:
        showQuality(options.quality);
        break;
    case IQOutputFormat::Tif:
        ui->compressionChck->setChecked(options.tiffCompression != 0);
        break;
    case IQOutputFormat::Gif:
        showQuality(options.gifQuality);
        break;
    case IQOutputFormat::Webp:
        showQuality(options.webpQuality);
        break;
    case IQOutputFormat::Avif:
    case IQOutputFormat::Avifs:
        showQuality(options.avifQuality);
        break;
    default:
        break;
    }
}

void IQExportDialog::on_qualitySlider_valueChanged(int value)
{
    // The slider writes only the current format's field. For a format without quality, only the
    // label changes.
    switch (options.outputFormat()) {
    case IQOutputFormat::Jpg:
        options.quality = value;
        break;
    case IQOutputFormat::Gif:
        options.gifQuality = value;
        break;
    case IQOutputFormat::Webp:
        options.webpQuality = value;
        break;
    case IQOutputFormat::Avif:
    case IQOutputFormat::Avifs:
        options.avifQuality = value;
        break;
    default:
        break;
    }
    ui->qualityLabel->setText(QString::number(value));
}

void IQExportDialog::on_durationSpinBox_valueChanged(int value)
{
    options.frameDuration = value;
}

void IQExportDialog::on_compressionChck_stateChanged(int state)
{
    // The box maps to 1 or 0, replacing any other stored value.
    options.tiffCompression = state == Qt::Checked ? 1 : 0;
}

void IQExportDialog::on_applyCheckBox_stateChanged(int state)
{
    options.applySettings = state == Qt::Checked;
}

void IQExportDialog::on_nameEdit_textChanged(const QString& text)
{
    options.fileName = text;
    ui->convertButton->setEnabled(!text.isEmpty());
}

void IQExportDialog::on_selectButton_clicked()
{
    // The chooser starts at the chosen folder while it still is one, else at the default folder.
    const QString start = !options.outputFolder.isEmpty() && QFileInfo(options.outputFolder).isDir()
        ? options.outputFolder
        : IQSettings::defaultDir();
    QString folder;
    if (selectFolder(this, folder, start) != QDialog::Accepted)
        return;
    options.outputFolder = folder;
    showFolder(folder);
    IQSettings::instance()->setLastSaveDir(folder);
}

void IQExportDialog::on_cancelButton_clicked()
{
    reject();
}

int IQExportDialog::frameCount() const
{
    // With no file there is one frame.
    if (!file)
        return 1;
    // Counted as the export worker counts, from the file itself.
    QImageReader reader(file->absoluteFilePath(), IQChildReader::readerKey(file->formatName().toUtf8()));
    const int count = IQAnimationBound::frameCount(reader);
    // The reader's count wins when positive, else the file's own count, never below 1. A reader
    // count of 0 with a stored count of 0 gives 1.
    return qMax(count > 0 ? count : file->frameCount, 1);
}

QStringList IQExportDialog::targetFiles(const IQExportOptions& options, int frameCount)
{
    const QString suffix = formatSuffix(options.format);
    const QString folder = options.outputFolder + QLatin1Char('/');
    // Modes other than every-frame write a single file named from fileName.
    if (options.mode() != IQExportMode::EveryFrame)
        return {folder + IQOutputNaming::fileName(options.fileName, suffix)};
    QStringList paths;
    // Every-frame mode gives one path per frame, numbered from 1: frameCount 3 gives stems for
    // frames 1, 2 and 3, and 0 still gives frame 1.
    for (int k = 1; k <= qMax(frameCount, 1); ++k)
        paths.append(folder + IQOutputNaming::fileName(IQOutputNaming::frameStem(options.fileName, k), suffix));
    return paths;
}

void IQExportDialog::on_convertButton_clicked()
{
    const QFileInfo folder(options.outputFolder);
    // An empty folder is missing: QDir("") would mean the working folder.
    if (options.outputFolder.isEmpty() || !folder.isDir()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("IDS_DIRECTORY_NOT_EXIST"),
                             QMessageBox::Ok);
        return;
    }
    if (!folder.isWritable()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("IDS_DIRECTORY_NOT_WRITEABLE"),
                             QMessageBox::Ok);
        return;
    }
    QStringList existing;
    // The frame count opens the file, so it is only read in every-frame mode.
    for (const QString& path : targetFiles(options, options.mode() == IQExportMode::EveryFrame ? frameCount() : 1)) {
        if (QFileInfo::exists(path))
            existing.append(QFileInfo(path).fileName());
    }
    if (!existing.isEmpty()) {
        // One question for the whole set; the names go in a line of their own.
        QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                        tr("%1 already exists. Do you want to replace it?").arg(listedNames(existing)),
                        QMessageBox::Yes | QMessageBox::No, this);
        // Plain text, so names holding markup characters show as they are.
        box.setTextFormat(Qt::PlainText);
        // Only No stops; Yes goes on to accept.
        if (box.exec() == QMessageBox::No)
            return;
    }
    accept();
}
