/*
 * Forwards both constructors to QLabel and turns every mouse release on the label into clicked,
 * whatever the button and wherever the pointer ends.
 */
#include "widgets/clickablelabel.h"

ClickableLabel::ClickableLabel(QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, Qt::WindowFlags f) : QLabel(text, parent, f) {}

void ClickableLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}
