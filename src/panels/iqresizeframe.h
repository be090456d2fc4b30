#pragma once

#include "panels/iqbatchmoduleframe.h"

class QIntValidator;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQResizeFrame;
}
QT_END_NAMESPACE

// The resize module: mode, width / height / percentage, resolution and
// whether small images may be enlarged. One edit serves width, height or
// percentage according to the mode.
class IQResizeFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQResizeFrame(QWidget* parent = nullptr);
    ~IQResizeFrame() override;

    void initWidgets();
    void loadSettings(IQConvertSettings* settings);
    void setModuleEnabled(bool enabled);
    void updateModeWidgets(int mode);

public slots:
    void onModuleCheckStateChanged(int state);

private slots:
    void on_modeComboBox_currentIndexChanged(int index);
    void on_widthEdit_textChanged(const QString& text);
    void on_heightEdit_textChanged(const QString& text);
    void on_resolutionEdit_textChanged(const QString& text);
    void on_enlargeCheck_stateChanged(int state);

private:
    // The record's value that the first edit stands for in the given mode.
    int firstValue(int mode) const;
    void showFirstValue(int mode);

    Ui::IQResizeFrame* ui;
    QIntValidator* sizeValidator = nullptr;
};
