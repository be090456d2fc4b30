#include "pipeline/iqprocessrunning.h"

#include <cerrno>
#include <csignal>
#include <sys/types.h>

bool isProcessRunning(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // EPERM: the process exists but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
