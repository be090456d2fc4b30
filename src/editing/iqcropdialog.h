#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSizeF>

class ImageViewerWidget;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQCropDialog;
}
QT_END_NAMESPACE

// Lets the user mark a rectangle of an image, free or locked to a ratio,
// and save that part as a new file. Changes nothing else; stays open after
// saving. A null image gets no selection and cannot be saved.
class IQCropDialog : public QDialog
{
    Q_OBJECT

public:
    IQCropDialog(const QImage& image, QWidget* parent = nullptr);
    ~IQCropDialog() override;

    // The selection a ratio gives: the current width with the ratio's height,
    // fitted into the room right of and below the selection's top-left; never wider.
    static QRect ratioRect(const QRect& current, const QSizeF& ratio, const QSize& imageSize);

protected:
    // Asks for the path to save to; returns QDialog's result code.
    virtual int askSavePath(QString& path, const QString& startFolder);

private slots:
    void on_cancelButton_clicked();
    void on_saveButton_clicked();
    void onCropRectChanged(QRect cropRect);
    void onCropRatioChanged(int index);

private:
    void initUi();

    Ui::IQCropDialog* ui;
    ImageViewerWidget* viewerWidget = nullptr;
    QRect cropRect;
    QImage image;
};
