#include "widgets/qnomousewheellistwidget.h"

QNoMouseWheelListWidget::QNoMouseWheelListWidget(QWidget* parent) : QListWidget(parent) {}

QNoMouseWheelListWidget::~QNoMouseWheelListWidget() = default;

void QNoMouseWheelListWidget::wheelEvent(QWheelEvent* event)
{
    // QWidget's handler ignores the event, which then goes on to the parent.
    QWidget::wheelEvent(event);
}
