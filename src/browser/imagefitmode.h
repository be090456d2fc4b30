#pragma once

#include <QMetaType>

// How a newly shown picture is fitted into the viewer.
enum ImageFitMode {
    FitToWindow = 0, // whole image in the viewport; small images 1:1 unless expanding is on
    FitToWidth = 1,  // image width = viewport width
    OriginalSize = 2, // scale 1.0
    FreeZoom = 3     // the scale the user set
};

Q_DECLARE_METATYPE(ImageFitMode)
