#include "widgets/qnomousewheelslider.h"

QNoMouseWheelSlider::QNoMouseWheelSlider(QWidget* parent) : QSlider(parent) {}

QNoMouseWheelSlider::~QNoMouseWheelSlider() = default;

void QNoMouseWheelSlider::wheelEvent(QWheelEvent* event)
{
    // QWidget's handler ignores the event, which then goes on to the parent.
    QWidget::wheelEvent(event);
}
