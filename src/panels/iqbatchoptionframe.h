#pragma once

#include "panels/convertmodule.h"
#include "pipeline/iqconvertsettings.h"

#include <QFrame>
#include <QList>

#include <functional>

class IQBatchModuleFrame;
class IQBorderFrame;
class IQImageStampFrame;
class IQPresetMgr;
class IQRenameFrame;
class IQResizeFrame;
class IQRotateFrame;
class IQTextFrame;
class QSettingsFrame;
class QToolBoxWidget;

QT_BEGIN_NAMESPACE
namespace Ui {
class IQBatchOptionFrame;
}
QT_END_NAMESPACE

// The settings column of the editing screen: the preset bar and the six
// module panels, each in a collapsible box with an on/off switch. All of
// them edit the editing screen's record in place.
class IQBatchOptionFrame : public QFrame
{
    Q_OBJECT

public:
    // store: the preset store for the preset bar; the process-wide one when null.
    explicit IQBatchOptionFrame(QWidget* parent = nullptr, IQPresetMgr* store = nullptr);
    ~IQBatchOptionFrame() override;

    // Shows the record in every panel and switch without emitting anything.
    void setSettings(IQConvertSettings* settings);

signals:
    void settingsChanged(ConvertModule::ModuleType module);
    void settingSelected(IQConvertSettings settings);

protected slots:
    void onSettingChanged(ConvertModule::ModuleType module);
    void onStatusChanged(const QString& name, int status);

private:
    void setupModules(IQPresetMgr* store);
    template <typename ModulePanel>
    QToolBoxWidget* addModule(ModulePanel* panel, const QString& title, const QString& name,
                              bool IQConvertSettings::*flag, ConvertModule::ModuleType code);

    // One switchable module: its box, its flag in the record, its panel.
    struct Module
    {
        QToolBoxWidget* box;
        bool IQConvertSettings::*flag;
        std::function<void(IQConvertSettings*)> loadSettings;
        std::function<void(bool)> setModuleEnabled;
        ConvertModule::ModuleType code;
    };

    Ui::IQBatchOptionFrame* ui;
    QList<Module> modules;
    QSettingsFrame* presetFrame = nullptr;
    IQResizeFrame* resizeFrame = nullptr;
    IQRenameFrame* renameFrame = nullptr;
    IQRotateFrame* rotateFrame = nullptr;
    IQBorderFrame* borderFrame = nullptr;
    IQTextFrame* textFrame = nullptr;
    IQImageStampFrame* imageStampFrame = nullptr;
    QToolBoxWidget* presetBox = nullptr;
    QToolBoxWidget* renameBox = nullptr;
    QToolBoxWidget* resizeBox = nullptr;
    QToolBoxWidget* rotateBox = nullptr;
    QToolBoxWidget* textBox = nullptr;
    QToolBoxWidget* imageBox = nullptr;
    QToolBoxWidget* borderBox = nullptr;
    IQConvertSettings* settings = nullptr;
};
