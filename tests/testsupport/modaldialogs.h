#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs action on the first modal widget of type T once it shows; polls on
// timers so that it also fires inside nested dialog loops, such as that of a
// static message box.
template <typename T>
void whenModal(QObject* context, std::function<void(T*)> action, int tries = 500)
{
    QTimer::singleShot(10, context, [context, action, tries] {
        if (auto widget = qobject_cast<T*>(QApplication::activeModalWidget()))
            action(widget);
        else if (tries > 0)
            whenModal<T>(context, action, tries - 1);
    });
}
