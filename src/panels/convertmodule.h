#pragma once

#include <QObject>

// The parts of the conversion settings a change touched. The editing screen
// decides from the value which preview stages it recomputes.
namespace ConvertModule {
Q_NAMESPACE

enum ModuleType : quint32 {
    Resize = 2,
    Rename = 4,
    Rotate = 8,
    Flip = 16,
    Border = 64,
    Text = 128,
    Image = 256,
};
Q_ENUM_NS(ModuleType)

} // namespace ConvertModule

Q_DECLARE_METATYPE(ConvertModule::ModuleType)
