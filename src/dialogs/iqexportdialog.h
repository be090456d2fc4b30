#pragma once

#include <QDialog>
#include <QStringList>

#include "pipeline/iqexportoptions.h"

class IQImageFile;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQExportDialog;
}
QT_END_NAMESPACE

// The "Export" dialog: folder, base name, export mode, format with its
// quality or compression, frame duration and whether the conversion settings
// apply. Edits its own copy of the options; writes nothing but the last save
// folder. Before accepting it checks the folder and asks once before any
// file that the export would replace.
class IQExportDialog : public QDialog
{
    Q_OBJECT

public:
    IQExportDialog(IQImageFile* file, IQExportOptions* options, QWidget* parent = nullptr);
    ~IQExportDialog() override;

    void getOptions(IQExportOptions* options) const;
    // Opens on the record's mode and format rather than on the first ones,
    // to offer the choices of an export that failed again.
    void restoreModeAndFormat();

    // The files an export with these options writes: one, or one per frame in mode 1.
    static QStringList targetFiles(const IQExportOptions& options, int frameCount);

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_formatComboBox_currentTextChanged(const QString& text);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_optionComboBox_currentIndexChanged(int index);
    void on_selectButton_clicked();
    void on_nameEdit_textChanged(const QString& text);
    void on_applyCheckBox_stateChanged(int state);
    void on_compressionChck_stateChanged(int state);

private:
    void initWidgets();
    void showFolder(const QString& folder);
    void showQuality(int quality);
    int frameCount() const;

    Ui::IQExportDialog* ui;
    IQImageFile* file;
    IQExportOptions options;
    int requestedMode = 0;
    int requestedFormat = 0;
};
