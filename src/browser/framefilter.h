#pragma once

class QPixmap;

// Called on every animation frame before it is shown; it may replace the frame.
using FrameFilter = void (*)(QPixmap &frame, void *userData);
