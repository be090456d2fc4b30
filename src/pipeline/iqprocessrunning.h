#pragma once

#include <QtGlobal>

// Whether a process of this id runs now (one of another user's counts too).
// What a process that no longer runs left behind may be cleared away.
bool isProcessRunning(qint64 pid);
