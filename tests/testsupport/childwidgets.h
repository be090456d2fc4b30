#pragma once

// Reaching a form's widgets by object name, and pressing a dialog's buttons.

#include <QAbstractItemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QtTest>

#include "tests/testsupport/modaldialogs.h"

// The named child; a missing one ends the test run, naming it.
template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// The texts of one column of the dialog's file table ("tableView").
inline QStringList column(QWidget* dialog, int col)
{
    const QAbstractItemModel* model = child<QTableView>(dialog, "tableView")->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, col).data().toString());
    return texts;
}

// Clicks the named button; the first message box that shows is answered with
// answer. Returns that box's text, or an empty text when none showed.
inline QString clickAnswering(QWidget* dialog, const char* button,
                              QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    QObject guard;
    QString text;
    whenModal<QMessageBox>(&guard, [&](QMessageBox* box) {
        text = box->text();
        box->button(answer)->click();
    }, 20);
    child<QPushButton>(dialog, button)->click();
    QTest::qWait(0);
    return text;
}
