#pragma once

#include "panels/iqbatchmoduleframe.h"

#include <QColor>
#include <QFont>

QT_BEGIN_NAMESPACE
namespace Ui {
class IQTextFrame;
}
QT_END_NAMESPACE

// The text stamp module: text, font, style, colour and opacity, size (a
// share of the image width or a fixed pixel size), angle and position.
class IQTextFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQTextFrame(QWidget* parent = nullptr);
    ~IQTextFrame() override;

    void initWidgets();
    void loadSettings(IQConvertSettings* settings);
    void setModuleEnabled(bool enabled);

    // The stored font size for what the size box holds: 9 to 300.
    static int fontSizeFromText(const QString& text);

public slots:
    void onColorChanged(const QColor& color);
    void onFontSizeChanged(const QString& arg1);
    void onModuleCheckStateChanged(int arg1);

private slots:
    void on_plainTextEdit_textChanged();
    void on_fontComboBox_currentFontChanged(const QFont& f);
    void on_styleComboBox_currentIndexChanged(int index);
    void on_opacitySlider_valueChanged(int value);
    void on_sizeComboBox_currentIndexChanged(int index);
    void on_textScaleSpinBox_valueChanged(int arg1);
    void on_angelSlider_valueChanged(int value);
    void on_positionComboBox_currentIndexChanged(int index);
    void on_xSpinBox_valueChanged(int arg1);
    void on_ySpinBox_valueChanged(int arg1);

private:
    void showSizeMode(int mode);

    Ui::IQTextFrame* ui;
    // The colour widget has no alpha: every picked colour gets this one.
    int opacity = 255;
};
