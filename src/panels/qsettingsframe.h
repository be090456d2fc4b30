#pragma once

#include "pipeline/iqconvertsettings.h"

#include <QFrame>

class IQPresetMgr;

QT_BEGIN_NAMESPACE
namespace Ui {
class QSettingsFrame;
}
QT_END_NAMESPACE

// The preset bar: pick a stored preset, save the current settings under a
// new name, remove the current preset.
class QSettingsFrame : public QFrame
{
    Q_OBJECT

public:
    // store: the preset store to use; the process-wide one when null.
    explicit QSettingsFrame(QWidget* parent = nullptr, IQPresetMgr* store = nullptr);
    ~QSettingsFrame() override;

    void setSettings(IQConvertSettings* settings);

signals:
    void settingSelected(IQConvertSettings settings);

public slots:
    // A module changed: the settings are no longer those of a preset.
    void onCurrentSettingsChanged();

private slots:
    void on_addPresetButn_clicked();
    void on_removePresetButn_clicked();
    void on_presetComboBox_currentIndexChanged(int index);

private:
    void initPresetList();
    void warn(const QString& text);
    void selectCustomSilently();

    Ui::QSettingsFrame* ui;
    IQPresetMgr* store;
    IQConvertSettings* settings = nullptr;
};
