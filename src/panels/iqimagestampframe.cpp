/*
 * Edits the image-stamp part of the record: the stamp picture, opacity, scale, angle and position.
 * It follows the panel convention: silent construction and loading, greying through
 * setModuleEnabled, and edit slots that write the record and emit Image, each returning early when
 * no record is set. The stamp is held in the record as a QImage; the file picker loads it, and the
 * preview label shows a scaled copy. One scale spin box serves two record fields, chosen by the
 * scale mode, and the custom position reveals the x/y inputs.
 */
#include "panels/iqimagestampframe.h"

#include "core/iqsettings.h"
#include "panels/panelbuttons.h"
#include "panels/stamppositions.h"
#include "pipeline/iqconvertsettings.h"
#include "ui_IQImageStampFrame.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

IQImageStampFrame::IQImageStampFrame(QWidget* parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQImageStampFrame)
{
    ui->setupUi(this);
    initWidgets();
}

IQImageStampFrame::~IQImageStampFrame()
{
    delete ui;
}

void IQImageStampFrame::initWidgets()
{
    blockChildSignals(true);
    ui->selectButn->setToolTip(tr("Select Stamp"));
    ui->removeButn->setToolTip(tr("Remove Stamp"));
    ui->opacitylDescLabel->setText(tr("IDS_IMAGE_OPACITY"));
    ui->scaleDescLabel->setText(tr("IDS_IMAGE_SCALE"));
    ui->scaleModeComboBox->addItem(tr("of image width"));
    ui->scaleModeComboBox->addItem(tr("of image height"));
    ui->scaleModeComboBox->addItem(tr("of stamp"));
    ui->angelDescLabel->setText(tr("IDS_IMAGE_ANGEL"));
    ui->positionDescLabel->setText(tr("IDS_IMAGE_POSITION"));
    // Item index = position code.
    ui->positionComboBox->addItems({tr("IDS_TOP_LEFT"), tr("IDS_BOTTOM_LEFT"), tr("IDS_CENTER"),
                                    tr("IDS_TOP_RIGHT"), tr("IDS_BOTTOM_RIGHT"),
                                    tr("IDS_TOP_MIDDLE"), tr("IDS_BOTTOM_CENTER"),
                                    tr("IDS_CUSTOM")});
    ui->xDescLabel->setText(tr("IDS_X"));
    ui->yDescLabel->setText(tr("IDS_Y"));
    setupAddRemoveButtons(ui->selectButn, ui->removeButn);
    // The x/y inputs show only for the custom position; loadSettings and the position slot decide
    // that later.
    ui->positionWidget->hide();
    setDescriptionLabels({ui->opacitylDescLabel, ui->scaleDescLabel, ui->angelDescLabel,
                          ui->positionDescLabel});
    blockChildSignals(false);
}

// A null image clears the label; otherwise the picture is fitted to the label's current size, e.g.
// 400x200 into a 100x100 label gives 100x50.
void IQImageStampFrame::showPreview(const QImage& image)
{
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull()) {
        ui->watermarkLabel->setPixmap(QPixmap());
        return;
    }
    ui->watermarkLabel->setPixmap(pixmap.scaled(ui->watermarkLabel->width(),
                                                ui->watermarkLabel->height(),
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->watermarkLabel->setAlignment(Qt::AlignCenter);
}

// Needs a record: both callers set or check it first. Any other mode, such as -1 from an empty
// combo, leaves the box unchanged.
void IQImageStampFrame::showScaleOfMode(int mode)
{
    // One box, two fields: the image-relative modes share stampScale, the
    // stamp-relative mode keeps stampPercent.
    if (mode == 0 || mode == 1)
        ui->scaleSpinBox->setValue(settings->stampScale);
    else if (mode == 2)
        ui->scaleSpinBox->setValue(settings->stampPercent);
}

void IQImageStampFrame::loadSettings(IQConvertSettings* settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->removeButn->setEnabled(!settings->stampImage.isNull());
    // The combo's index slot is blocked here, so the matching field has to be put into the box
    // explicitly.
    ui->scaleModeComboBox->setCurrentIndex(settings->stampScaleMode);
    showScaleOfMode(settings->stampScaleMode);
    ui->opacitylValueLabel->setText(QString::number(settings->stampOpacity));
    ui->opacitySlider->setValue(settings->stampOpacity, true);
    ui->angelValueLabel->setText(QString::number(settings->stampAngle));
    ui->angelSlider->setValue(settings->stampAngle, true);
    ui->positionComboBox->setCurrentIndex(settings->stampPosition);
    // Set directly because the position slot that would do it is blocked during loading.
    ui->positionWidget->setVisible(settings->stampPosition == StampCustom);
    ui->xSpinBox->setValue(settings->stampX);
    ui->ySpinBox->setValue(settings->stampY);
    showPreview(settings->stampImage);
    blockChildSignals(false);
    setModuleEnabled(settings->stampEnabled);
}

void IQImageStampFrame::setModuleEnabled(bool enabled)
{
    ui->selectButn->setEnabled(enabled);
    ui->opacitySlider->setEnabled(enabled);
    ui->scaleModeComboBox->setEnabled(enabled);
    ui->angelSlider->setEnabled(enabled);
    ui->positionComboBox->setEnabled(enabled);
    ui->xSpinBox->setEnabled(enabled);
    ui->ySpinBox->setEnabled(enabled);
    // Called before the first record arrives, too.
    ui->removeButn->setEnabled(enabled && settings && !settings->stampImage.isNull());
}

void IQImageStampFrame::onModuleCheckStateChanged(int arg1)
{
    const bool on = arg1 == Qt::Checked;
    setModuleEnabled(on);
    if (settings)
        settings->stampEnabled = on;
}

// A cancelled dialog or no selected file changes nothing. The folder is remembered before the
// picture is read, so it is kept even when the read fails.
void IQImageStampFrame::on_selectButn_clicked()
{
    if (!settings)
        return;
    // Parented to the window so that it opens above the frameless main window.
    QFileDialog dialog(window(), QObject::tr("IDS_SELECT_WATERMARK"),
                       IQSettings::instance()->lastStampDir(),
                       QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    const QString file = files.isEmpty() ? QString() : files.first();
    if (file.isEmpty())
        return;
    IQSettings::instance()->setLastStampDir(QFileInfo(file).path());

    const QImage image(file);
    if (image.isNull()) {
        // The previous stamp stays: a failed pick must not lose it.
        QMessageBox::warning(this, QApplication::applicationDisplayName(), tr("IDS_OPEN_FAILED"),
                             QMessageBox::Ok);
        return;
    }
    // Only after a successful read does the new picture replace the old one and enable removing.
    settings->stampImage = image;
    showPreview(image);
    ui->removeButn->setEnabled(true);
    emit settingsChanged(ConvertModule::Image);
}

// Clears the picture in the record and the preview, and disables the remove button so the next
// remove needs a new stamp.
void IQImageStampFrame::on_removeButn_clicked()
{
    if (!settings)
        return;
    settings->stampImage = QImage();
    showPreview(QImage());
    ui->removeButn->setEnabled(false);
    emit settingsChanged(ConvertModule::Image);
}

void IQImageStampFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampOpacity = value;
    ui->opacitylValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Image);
}

// The box is blocked so showing the other field does not run the spin box slot and emit a second
// time. The earlier block state is restored rather than cleared, since the box may already be
// blocked. Example: going from "of image width" (stampScale 50) to "of stamp" (stampPercent 80)
// shows 80.
void IQImageStampFrame::on_scaleModeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->stampScaleMode = index;
    const bool blocked = ui->scaleSpinBox->blockSignals(true);
    showScaleOfMode(index);
    ui->scaleSpinBox->blockSignals(blocked);
    emit settingsChanged(ConvertModule::Image);
}

// Example: in mode 1, 30 goes to stampScale; in mode 2 it goes to stampPercent. Any other mode
// writes nothing but still emits.
void IQImageStampFrame::on_scaleSpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    if (settings->stampScaleMode == 0 || settings->stampScaleMode == 1)
        settings->stampScale = arg1;
    else if (settings->stampScaleMode == 2)
        settings->stampPercent = arg1;
    emit settingsChanged(ConvertModule::Image);
}

void IQImageStampFrame::on_angelSlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampAngle = value;
    ui->angelValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Image);
}

// Choosing the custom entry shows the x/y inputs at once; any other entry hides them.
void IQImageStampFrame::on_positionComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->stampPosition = index;
    ui->positionWidget->setVisible(index == StampCustom);
    emit settingsChanged(ConvertModule::Image);
}

void IQImageStampFrame::on_xSpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    settings->stampX = arg1;
    emit settingsChanged(ConvertModule::Image);
}

void IQImageStampFrame::on_ySpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    settings->stampY = arg1;
    emit settingsChanged(ConvertModule::Image);
}
