#pragma once

#include "composer/iconsizeentry.h"

#include <QDialog>
#include <QImage>
#include <QList>

class ImageViewerWidget;
class QCheckBox;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQIconComposerDialog;
}
QT_END_NAMESPACE

// Turns one square image into a multi-size icon file: type 0 a Windows icon
// (.ico), any other a macOS icon (.icns). One check box per size; Save asks
// for the file and writes every checked size.
class IQIconComposerDialog : public QDialog
{
    Q_OBJECT

public:
    IQIconComposerDialog(QImage image, int type, QWidget* parent = nullptr);
    ~IQIconComposerDialog() override;

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();

private:
    void initWidgets();
    void updateQualityWarning();

    Ui::IQIconComposerDialog* ui;
    ImageViewerWidget* preview = nullptr;
    QImage image;
    QList<QCheckBox*> checkBoxes;
    QList<IconSizeEntry> entries;  // this dialog's own choices
    int type;
};
