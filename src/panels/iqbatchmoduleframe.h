#pragma once

#include "panels/convertmodule.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QStringList>

class QLabel;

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
    // The row labels share one width: 72 px, or more where a translation is
    // longer, so no label is cut and the inputs stay in one column. Texts a
    // label shows only in some modes are passed as otherTexts.
    void setDescriptionLabels(const QList<QLabel*>& labels, const QStringList& otherTexts = {});
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    IQConvertSettings* settings = nullptr;
    // Set through setDefaultSettings; no panel reads it.
    IQConvertSettings* defaultSettings = nullptr;

private:
    void alignDescriptionLabels();

    QList<QPointer<QLabel>> descriptionLabels;
    QStringList otherLabelTexts;
};
