/*
 * Declares the rotate-and-flip frame. Its radio buttons are reached through the button group,
 * whose ids are the stored rotation values.
 */
#pragma once

#include "panels/iqbatchmoduleframe.h"

class QButtonGroup;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQRotateFrame;
}
QT_END_NAMESPACE

// The rotate-and-flip module: one of four rotations, two mirror switches.
class IQRotateFrame : public IQBatchModuleFrame
{
    Q_OBJECT

public:
    explicit IQRotateFrame(QWidget* parent = nullptr);
    ~IQRotateFrame() override;

    void initWidgets();
    void loadSettings(IQConvertSettings* settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onModeToggled(int id, bool status);
    void onModuleCheckStateChanged(int arg1);

private slots:
    void on_filpHChckBox_stateChanged(int arg1);
    void on_filpVChckBox_stateChanged(int arg1);

private:
    Ui::IQRotateFrame* ui;
    // This is created in initWidgets. loadSettings and setModuleEnabled dereference it, so they
    // rely on the constructor having called initWidgets.
    QButtonGroup* modeGroup = nullptr;
};
