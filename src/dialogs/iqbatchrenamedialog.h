#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

struct IQConvertSettings;
class QButtonGroup;
class QRegularExpressionValidator;
class QStandardItemModel;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQBatchRenameDialog;
}
QT_END_NAMESPACE

// Gathers the choices of a batch rename: the name parts, written at once into
// the caller's settings record, and whether the files are renamed where they
// are or copied under their new names into a folder. Lists every file beside
// the name it will get. Renames nothing itself: after an accepted exec() the
// caller runs the rename worker with mode and outputDir.
class IQBatchRenameDialog : public QDialog
{
    Q_OBJECT

public:
    IQBatchRenameDialog(IQConvertSettings* settings, QWidget* parent = nullptr);
    ~IQBatchRenameDialog() override;

    void setFiles(const QStringList& files);

    // Read by the caller after an accepted exec(): 0 rename in place, 1 copy into outputDir.
    int mode = 0;
    QString outputDir;

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_selectButton_clicked();
    void on_prefixEdit_textChanged(const QString& text);
    void on_suffixEdit_textChanged(const QString& text);
    void on_newNameEdit_textChanged(const QString& text);
    void on_startSpinBox_valueChanged(int value);
    void onModeToggled(int id, bool status);

private:
    void initWidgets();
    void alignLabels();
    void updateNewNames();

    Ui::IQBatchRenameDialog* ui;
    QStandardItemModel* model = nullptr;
    QStringList files;
    IQConvertSettings* settings;
    QButtonGroup* modeGroup = nullptr;
    QRegularExpressionValidator* nameValidator = nullptr;
};
