#include "widgets/qnomousewheelfontcombo.h"

QNoMouseWheelFontCombo::QNoMouseWheelFontCombo(QWidget* parent) : QFontComboBox(parent) {}

QNoMouseWheelFontCombo::~QNoMouseWheelFontCombo() = default;

void QNoMouseWheelFontCombo::wheelEvent(QWheelEvent* event)
{
    // QWidget's handler ignores the event, which then goes on to the parent.
    QWidget::wheelEvent(event);
}
