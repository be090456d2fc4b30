#pragma once

// Answers every modal message box while it lives: records the box's text and
// clicks the first of the given buttons that the box has. Polls on a timer,
// so it also reaches boxes run from inside nested loops.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class BoxAnswerer
{
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> preferred)
        : preferred(std::move(preferred))
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { poll(); });
        timer.start(20);
    }

    void setAnswers(QList<QMessageBox::StandardButton> buttons) { preferred = std::move(buttons); }

    // "text|informative text" of each box answered, in order, and its
    // detailed text.
    QStringList texts;
    QStringList details;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        for (QMessageBox::StandardButton answer : std::as_const(preferred)) {
            if (QAbstractButton* button = box->button(answer)) {
                texts << box->text() + QLatin1Char('|') + box->informativeText();
                details << box->detailedText();
                button->click();
                return;
            }
        }
    }

    QList<QMessageBox::StandardButton> preferred;
    QTimer timer;
};
