/*
 * Lays a plain-text, centred, word-wrapped label over the canvas given as its parent and follows
 * the canvas's size through an event filter. showMessage raises it above its siblings and shows it
 * only when the text is not empty.
 */
#include "widgets/qcanvasmessage.h"

#include <QEvent>

QCanvasMessage::QCanvasMessage(QWidget* canvas)
    : QLabel(canvas)
{
    setTextFormat(Qt::PlainText); // a reason may quote a file's own words
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(12);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { color: #d8d8d8; background: transparent; }"));
    hide();
    canvas->installEventFilter(this);
}

void QCanvasMessage::showMessage(const QString& text)
{
    setText(text);
    setGeometry(parentWidget()->rect());
    raise();
    setVisible(!text.isEmpty());
}

void QCanvasMessage::clearMessage()
{
    clear();
    hide();
}

bool QCanvasMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Events are passed on and never consumed, so the canvas still gets its resize.
    return QLabel::eventFilter(watched, event);
}
