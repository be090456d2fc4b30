#include "iqimageframe.h"

IQImageFrame::IQImageFrame(QWidget* parent)
    : QFrame(parent)
{
}

// The stand-in has no viewer to zoom.
void IQImageFrame::updateZoomAction() {}
void IQImageFrame::zoomIn() {}
void IQImageFrame::zoomOut() {}
void IQImageFrame::zoomFit() {}
void IQImageFrame::zoomActual() {}
