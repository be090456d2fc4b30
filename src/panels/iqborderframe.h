#pragma once

#include "panels/iqbatchmoduleframe.h"

#include <QColor>

QT_BEGIN_NAMESPACE
namespace Ui {
class IQBorderFrame;
}
QT_END_NAMESPACE

// The border module: width, colour and opacity; the opacity is the alpha of
// the border colour.
class IQBorderFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQBorderFrame(QWidget* parent = nullptr);
    ~IQBorderFrame() override;

    void initWidgets();
    void loadSettings(IQConvertSettings* settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onColorChanged(const QColor& color);
    void onModuleCheckStateChanged(int arg1);

private slots:
    void on_widthSpinBox_valueChanged(int arg1);
    void on_opacitySlider_valueChanged(int value);

private:
    Ui::IQBorderFrame* ui;
    // The colour widget has no alpha: every picked colour gets this one.
    int opacity = 255;
};
