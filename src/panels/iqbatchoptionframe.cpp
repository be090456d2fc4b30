/*
 * Builds the settings column of the editing screen and routes its edits. setupModules puts a
 * hidden preset box and a fixed "Options" header at the top of controlLayout, then hands each of
 * the six panels to addModule. addModule wraps the panel in a switchable box in scrollLayout and
 * records it in modules with the record flag its switch controls, its loader, its enabler and its
 * change code. setSettings feeds a record to every entry, onStatusChanged maps a switch back to
 * its entry by box name, and every change also tells the preset bar that the current settings
 * moved.
 */
#include "panels/iqbatchoptionframe.h"

#include "panels/iqborderframe.h"
#include "panels/iqimagestampframe.h"
#include "panels/iqrenameframe.h"
#include "panels/iqresizeframe.h"
#include "panels/iqrotateframe.h"
#include "panels/iqtextframe.h"
#include "panels/qsettingsframe.h"
#include "ui_IQBatchOptionFrame.h"
#include "widgets/qtoolboxwidget.h"

IQBatchOptionFrame::IQBatchOptionFrame(QWidget* parent, IQPresetMgr* store)
    : QFrame(parent)
    , ui(new Ui::IQBatchOptionFrame)
{
    ui->setupUi(this);
    setupModules(store);
}

IQBatchOptionFrame::~IQBatchOptionFrame()
{
    delete ui;
}

// A template so the lambdas can call each concrete panel's own loadSettings and setModuleEnabled,
// which the shared base does not declare. The box name becomes the key that onStatusChanged looks
// entries up by, so each name must differ.
template <typename ModulePanel>
QToolBoxWidget* IQBatchOptionFrame::addModule(ModulePanel* panel, const QString& title,
                                              const QString& name, bool IQConvertSettings::*flag,
                                              ConvertModule::ModuleType code)
{
    auto* box = new QToolBoxWidget(this, true);
    // The panel's change goes out unchanged to the editing screen; the second connection below
    // also tells the preset bar.
    connect(panel, &IQBatchModuleFrame::settingsChanged, this,
            &IQBatchOptionFrame::settingsChanged);
    box->setContent(title, panel, true);
    box->name = name;
    connect(box, &QToolBoxWidget::statusChanged, this, &IQBatchOptionFrame::onStatusChanged);
    ui->scrollLayout->addWidget(box);
    connect(panel, &IQBatchModuleFrame::settingsChanged, this,
            &IQBatchOptionFrame::onSettingChanged);
    // The lambdas hold the raw panel pointer; the panel is a child of this frame, so it lives as
    // long as the entry.
    modules.append({box, flag, [panel](IQConvertSettings* s) { panel->loadSettings(s); },
                    [panel](bool on) { panel->setModuleEnabled(on); }, code});
    return box;
}

void IQBatchOptionFrame::setupModules(IQPresetMgr* store)
{
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));

    presetBox = new QToolBoxWidget(this, false);
    presetFrame = new QSettingsFrame(this, store);
    connect(presetFrame, &QSettingsFrame::settingSelected, this,
            &IQBatchOptionFrame::settingSelected);
    presetBox->hide();
    presetBox->setContent(tr("Presets"), presetFrame, true);
    presetBox->setCollapsible(false);
    presetBox->name = QStringLiteral("preset");
    presetBox->setOnOffVisible(false);
    ui->controlLayout->insertWidget(0, presetBox);

    auto* optionsBox = new QToolBoxWidget(this, false);
    optionsBox->setContent(tr("Options"), nullptr, false);
    optionsBox->setCollapsible(false);
    optionsBox->setOnOffVisible(false);
    ui->controlLayout->insertWidget(1, optionsBox);
    ui->line_2->hide();

    // One switch governs rotating and flipping together.
    const auto rotateAndFlip =
        static_cast<ConvertModule::ModuleType>(ConvertModule::Rotate | ConvertModule::Flip);
    renameFrame = new IQRenameFrame(this);
    renameBox = addModule(renameFrame, tr("IDS_BASIC_RENAME"), QStringLiteral("rename"),
                          &IQConvertSettings::renameEnabled, ConvertModule::Rename);
    resizeFrame = new IQResizeFrame(this);
    resizeBox = addModule(resizeFrame, tr("IDS_RESIZE_UPPER"), QStringLiteral("resize"),
                          &IQConvertSettings::resizeEnabled, ConvertModule::Resize);
    rotateFrame = new IQRotateFrame(this);
    rotateBox = addModule(rotateFrame, tr("Rotate & Flip"), QStringLiteral("rotate"),
                          &IQConvertSettings::rotateEnabled, rotateAndFlip);
    textFrame = new IQTextFrame(this);
    textBox = addModule(textFrame, tr("IDS_TEXT_STAMP"), QStringLiteral("text"),
                        &IQConvertSettings::textEnabled, ConvertModule::Text);
    imageStampFrame = new IQImageStampFrame(this);
    imageBox = addModule(imageStampFrame, tr("IDS_IMAGE_STAMP"), QStringLiteral("image"),
                         &IQConvertSettings::stampEnabled, ConvertModule::Image);
    borderFrame = new IQBorderFrame(this);
    borderBox = addModule(borderFrame, tr("IDS_BASIC_BORDER"), QStringLiteral("border"),
                          &IQConvertSettings::borderEnabled, ConvertModule::Border);
    // Hidden, but still listed in modules, so setSettings keeps loading the border panel and
    // setting its switch.
    borderBox->hide();
}

// settings must not be null: each entry dereferences it to read its flag.
void IQBatchOptionFrame::setSettings(IQConvertSettings* settings)
{
    this->settings = settings;
    presetFrame->setSettings(settings);
    for (const Module& module : std::as_const(modules)) {
        module.box->setStatus(settings->*module.flag ? Qt::Checked : Qt::Unchecked, true);
        module.loadSettings(settings);
    }
}

// The module code plays no part here: any panel edit marks the preset bar's current settings as
// changed.
void IQBatchOptionFrame::onSettingChanged(ConvertModule::ModuleType module)
{
    Q_UNUSED(module);
    presetFrame->onCurrentSettingsChanged();
}

// Example: box "rotate" switched to Checked sets rotateEnabled, enables the rotate panel and emits
// 24. An unknown name, or no record yet, writes nothing, yet the preset bar is still notified.
void IQBatchOptionFrame::onStatusChanged(const QString& name, int status)
{
    // A partly checked switch counts as off.
    const bool on = status == Qt::Checked;
    for (const Module& module : std::as_const(modules)) {
        if (!settings || module.box->name != name)
            continue;
        settings->*module.flag = on;
        module.setModuleEnabled(on);
        emit settingsChanged(module.code);
        break;
    }
    presetFrame->onCurrentSettingsChanged();
}
