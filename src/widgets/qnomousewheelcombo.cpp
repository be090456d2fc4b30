#include "widgets/qnomousewheelcombo.h"

QNoMouseWheelCombo::QNoMouseWheelCombo(QWidget* parent) : QComboBox(parent) {}

QNoMouseWheelCombo::~QNoMouseWheelCombo() = default;

void QNoMouseWheelCombo::wheelEvent(QWheelEvent* event)
{
    // QWidget's handler ignores the event, which then goes on to the parent.
    QWidget::wheelEvent(event);
}
