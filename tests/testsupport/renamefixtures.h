#pragma once

#include <QList>
#include <QObject>
#include <QtTest>

#include "pipeline/iqrenamethread.h"

// Runs the rename worker on its own thread and returns what renameFinished
// carried, queued to this thread as the browser screen receives it; nothing
// if the worker did not finish.
inline QList<RenameResult> runRenameWorker(IQRenameThread* worker)
{
    QList<RenameResult> results;
    bool finished = false;
    QObject receiver;
    QObject::connect(worker, &IQRenameThread::renameFinished, &receiver,
                     [&](QList<RenameResult> list) { results = list; finished = true; });
    worker->start();
    const bool done = QTest::qWaitFor([&] { return finished; }, 10000);
    worker->wait();
    if (!done)
        qWarning("rename worker did not finish");
    return done ? results : QList<RenameResult>();
}
