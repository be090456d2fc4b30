#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

struct IQConvertSettings;
class IQBatchOptions;
class QStandardItemModel;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQBatchDialog;
}
QT_END_NAMESPACE

// The "Batch Convert" dialog: one row per file forecasting its new name, type
// and size, and the output choices (folder, format, quality, frame duration,
// TIFF compression, overwrite), written at once into the batch options
// record. Converts nothing itself: after an accepted exec() the caller runs
// the batch worker with a copy of that record.
class IQBatchDialog : public QDialog
{
    Q_OBJECT

public:
    IQBatchDialog(IQConvertSettings* settings, IQBatchOptions* options, QWidget* parent = nullptr);
    ~IQBatchDialog() override;

    void setFiles(const QStringList& files);

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_overwriteCheck_stateChanged(int state);
    void on_selectButton_clicked();
    void on_formatComboBox_currentTextChanged(const QString& text);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_compressionChck_stateChanged(int state);

private:
    void initWidgets();
    void updateFileTable();
    // Gives each refused source's row the height its wrapped reason needs.
    void fitRefusedRows();
    void showFolder(const QString& folder);
    void showQuality(int quality);
    QString outputSuffix(const QString& path) const;
    // The files the batch worker writes for each source, in list order, by
    // its own naming rule.
    QList<QStringList> forecastNames() const;

    Ui::IQBatchDialog* ui;
    QStandardItemModel* model = nullptr;
    QStringList files;
    // What the worker will find in each file: why it refuses it (empty when
    // it converts it), and how many frames it has.
    QStringList refusals;
    QList<int> frameCounts;
    IQConvertSettings* settings;
    IQBatchOptions* options;
};
