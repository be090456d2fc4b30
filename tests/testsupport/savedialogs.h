#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

#include <functional>

#include "tests/testsupport/modaldialogs.h"

// Clicks a button that asks for a file to save, answers Qt's own file dialog
// with path (cancels it when path is empty) and returns the text of a message
// box that follows, which it closes; empty when none comes. Both dialogs run
// inside the click.
inline QString clickAndAnswerSaveDialog(const std::function<void()>& click, const QString& path)
{
    QObject guard;
    QString message;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* files) {
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(files, "reject", Qt::QueuedConnection);
            return;
        }
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        whenModal<QMessageBox>(&guard, [&](QMessageBox* box) {
            message = box->text();
            box->accept();
        }, 100);
    });
    click();
    return message;
}
