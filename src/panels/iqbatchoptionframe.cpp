#include "iqbatchoptionframe.h"

#include "iqborderframe.h"
#include "iqimagestampframe.h"
#include "iqrenameframe.h"
#include "iqresizeframe.h"
#include "iqrotateframe.h"
#include "iqtextframe.h"
#include "qsettingsframe.h"
#include "qtoolboxwidget.h"
#include "ui_IQBatchOptionFrame.h"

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

QToolBoxWidget* IQBatchOptionFrame::addModuleBox(const QString& title, const QString& name,
                                                 IQBatchModuleFrame* panel)
{
    auto* box = new QToolBoxWidget(this, true);
    connect(panel, &IQBatchModuleFrame::settingsChanged, this,
            &IQBatchOptionFrame::settingsChanged);
    box->setContent(title, panel, true);
    box->name = name;
    connect(box, &QToolBoxWidget::statusChanged, this, &IQBatchOptionFrame::onStatusChanged);
    ui->scrollLayout->addWidget(box);
    connect(panel, &IQBatchModuleFrame::settingsChanged, this,
            &IQBatchOptionFrame::onSettingChanged);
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

    renameFrame = new IQRenameFrame(this);
    renameBox = addModuleBox(tr("IDS_BASIC_RENAME"), QStringLiteral("rename"), renameFrame);
    resizeFrame = new IQResizeFrame(this);
    resizeBox = addModuleBox(tr("IDS_RESIZE_UPPER"), QStringLiteral("resize"), resizeFrame);
    rotateFrame = new IQRotateFrame(this);
    rotateBox = addModuleBox(tr("Rotate & Flip"), QStringLiteral("rotate"), rotateFrame);
    textFrame = new IQTextFrame(this);
    textBox = addModuleBox(tr("IDS_TEXT_STAMP"), QStringLiteral("text"), textFrame);
    imageStampFrame = new IQImageStampFrame(this);
    imageBox = addModuleBox(tr("IDS_IMAGE_STAMP"), QStringLiteral("image"), imageStampFrame);
    borderFrame = new IQBorderFrame(this);
    borderBox = addModuleBox(tr("IDS_BASIC_BORDER"), QStringLiteral("border"), borderFrame);
    borderBox->hide();
}

void IQBatchOptionFrame::setSettings(IQConvertSettings* settings)
{
    this->settings = settings;
    presetFrame->setSettings(settings);
    auto state = [](bool on) { return on ? Qt::Checked : Qt::Unchecked; };
    renameBox->setStatus(state(settings->renameEnabled), true);
    renameFrame->loadSettings(settings);
    resizeBox->setStatus(state(settings->resizeEnabled), true);
    resizeFrame->loadSettings(settings);
    rotateBox->setStatus(state(settings->rotateEnabled), true);
    rotateFrame->loadSettings(settings);
    textBox->setStatus(state(settings->textEnabled), true);
    textFrame->loadSettings(settings);
    imageBox->setStatus(state(settings->stampEnabled), true);
    imageStampFrame->loadSettings(settings);
    borderBox->setStatus(state(settings->borderEnabled), true);
    borderFrame->loadSettings(settings);
}

void IQBatchOptionFrame::onSettingChanged(ConvertModule::ModuleType module)
{
    Q_UNUSED(module);
    presetFrame->onCurrentSettingsChanged();
}

void IQBatchOptionFrame::onStatusChanged(const QString& name, int status)
{
    const bool on = status == Qt::Checked;
    if (settings) {
        if (name == QLatin1String("resize")) {
            settings->resizeEnabled = on;
            resizeFrame->setModuleEnabled(on);
            emit settingsChanged(ConvertModule::Resize);
        } else if (name == QLatin1String("rename")) {
            settings->renameEnabled = on;
            renameFrame->setModuleEnabled(on);
            emit settingsChanged(ConvertModule::Rename);
        } else if (name == QLatin1String("rotate")) {
            // One flag governs rotation and flipping together.
            settings->rotateEnabled = on;
            rotateFrame->setModuleEnabled(on);
            emit settingsChanged(
                static_cast<ConvertModule::ModuleType>(ConvertModule::Rotate | ConvertModule::Flip));
        } else if (name == QLatin1String("border")) {
            settings->borderEnabled = on;
            borderFrame->setModuleEnabled(on);
            emit settingsChanged(ConvertModule::Border);
        } else if (name == QLatin1String("text")) {
            settings->textEnabled = on;
            textFrame->setModuleEnabled(on);
            emit settingsChanged(ConvertModule::Text);
        } else if (name == QLatin1String("image")) {
            settings->stampEnabled = on;
            imageStampFrame->setModuleEnabled(on);
            emit settingsChanged(ConvertModule::Image);
        }
    }
    presetFrame->onCurrentSettingsChanged();
}
