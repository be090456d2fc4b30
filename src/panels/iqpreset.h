#pragma once

#include "pipeline/iqconvertsettings.h"

#include <QString>

// One named preset: its settings and the file of its stamp picture.
struct IQPreset
{
    IQPreset() = default;
    explicit IQPreset(const QString& name)
        : name(name)
    {
    }

    QString name;
    // Absolute path of the stamp picture, empty when the preset has none.
    QString stampPath;
    IQConvertSettings settings;
};
