#pragma once

#include <QMetaType>

// How a still picture is drawn when it is scaled.
enum ScalingFilter {
    NearestFilter = 0,  // fast transformation
    BilinearFilter = 1  // smooth transformation
};

Q_DECLARE_METATYPE(ScalingFilter)
