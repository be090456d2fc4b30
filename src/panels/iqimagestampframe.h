#pragma once

#include "panels/iqbatchmoduleframe.h"

QT_BEGIN_NAMESPACE
namespace Ui {
class IQImageStampFrame;
}
QT_END_NAMESPACE

// The image stamp module: the stamp picture with its preview, opacity,
// scale (of the image width, of its height, or of the stamp itself), angle
// and position.
class IQImageStampFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQImageStampFrame(QWidget* parent = nullptr);
    ~IQImageStampFrame() override;

    void initWidgets();
    void loadSettings(IQConvertSettings* settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onModuleCheckStateChanged(int arg1);

private slots:
    void on_selectButn_clicked();
    void on_removeButn_clicked();
    void on_opacitySlider_valueChanged(int value);
    void on_scaleModeComboBox_currentIndexChanged(int index);
    void on_scaleSpinBox_valueChanged(int arg1);
    void on_angelSlider_valueChanged(int value);
    void on_positionComboBox_currentIndexChanged(int index);
    void on_xSpinBox_valueChanged(int arg1);
    void on_ySpinBox_valueChanged(int arg1);

private:
    void showPreview(const QImage& image);
    void showScaleOfMode(int mode);

    Ui::IQImageStampFrame* ui;
};
