#include "widgets/qnomousewheelspinbox.h"

QNoMouseWheelSpinbox::QNoMouseWheelSpinbox(QWidget* parent) : QSpinBox(parent) {}

QNoMouseWheelSpinbox::~QNoMouseWheelSpinbox() = default;

void QNoMouseWheelSpinbox::wheelEvent(QWheelEvent* event)
{
    // QWidget's handler ignores the event, which then goes on to the parent.
    QWidget::wheelEvent(event);
}
