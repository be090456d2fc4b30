#include "iqbatchmoduleframe.h"

namespace {
const int kModuleTypeId = qRegisterMetaType<ConvertModule::ModuleType>("ConvertModule::ModuleType");
}

IQBatchModuleFrame::IQBatchModuleFrame(QWidget* parent)
    : QFrame(parent)
{
    Q_UNUSED(kModuleTypeId);
}

IQBatchModuleFrame::~IQBatchModuleFrame() = default;

void IQBatchModuleFrame::setSettings(IQConvertSettings* settings)
{
    this->settings = settings;
}

void IQBatchModuleFrame::setDefaultSettings(IQConvertSettings* defaults)
{
    defaultSettings = defaults;
}

void IQBatchModuleFrame::blockChildSignals(bool block)
{
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children)
        w->blockSignals(block);
}
