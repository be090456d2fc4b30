#pragma once

#include "convertmodule.h"

#include <QFrame>

struct IQConvertSettings;

// Base of the six module panels. A panel edits its part of one settings
// record in place; the record belongs to the editing screen.
//
// Every panel follows one convention: the constructor builds the form and
// runs initWidgets with the children silenced; loadSettings shows a record
// without emitting; setModuleEnabled greys inputs without touching the
// record; edit slots write the record first, then emit settingsChanged.
class IQBatchModuleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQBatchModuleFrame(QWidget* parent = nullptr);
    ~IQBatchModuleFrame() override;

    void setSettings(IQConvertSettings* settings);
    void setDefaultSettings(IQConvertSettings* defaults);
    // Silences every widget below the panel, nested ones included; the panel
    // itself stays live so its own settingsChanged still goes out.
    void blockChildSignals(bool block);

signals:
    void settingsChanged(ConvertModule::ModuleType module);

protected:
    IQConvertSettings* settings = nullptr;
    // Kept for panels that may want to reset to a reference record.
    IQConvertSettings* defaultSettings = nullptr;
};
