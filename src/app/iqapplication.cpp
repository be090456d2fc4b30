/*
 * Keeps one instance per key through a shared-memory block and a local socket. The constructor
 * creates or attaches to the block named by the derived server name and, holding its lock, either
 * becomes the first instance, which listens, or a later one, which reports to the first and then
 * exits or stays as a numbered secondary. The block is locked only around each read or write;
 * sendToFirstInstance works only from a later instance, over the same socket.
 */
#include "app/iqapplication.h"
#include "app/iqapplicationprivate.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>

namespace {
void randomPause()
{
    // Sleeps 8 to 17 ms so processes started together do not retry the lock in step.
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

// A wait never runs without limit: Qt reads a negative time-out as "forever".
int remaining(int limit, const QElapsedTimer& timer)
{
    return qMax(1, int(limit - timer.elapsed()));
}
} // namespace

IQApplication::IQApplication(int& argc, char* argv[], bool allowLaterInstances, int options,
                             int timeout, const QString& hashUserData)
    : QApplication(argc, argv)
{
    d = new IQApplicationPrivate(this);
    d->options = options;
    if (!hashUserData.isEmpty())
        d->hashUserData.append(hashUserData);
    d->serverName = IQApplicationPrivate::deriveServerName(options, d->hashUserData,
                                                           IQApplicationPrivate::userName());

    randomPause();
    d->memory = new QSharedMemory(d->serverName);
    // Whoever creates the block initialises it; others attach. Any other failure ends the process
    // through fatal, with exit status 1.
    if (d->memory->create(sizeof(SharedInstanceBlock), QSharedMemory::ReadWrite)) {
        if (!d->memory->lock())
            d->fatal("IQApplication: Unable to lock memory block after create.");
        d->initializeBlock();
    } else {
        if (d->memory->error() != QSharedMemory::AlreadyExists)
            d->fatal("IQApplication: Unable to create block.");
        if (!d->memory->attach(QSharedMemory::ReadWrite))
            d->fatal("IQApplication: Unable to attach to shared memory block.");
        if (!d->memory->lock())
            d->fatal("IQApplication: Unable to lock memory block after attach.");
    }

    // A block another process left half-written is waited for, then taken over.
    QElapsedTimer timer;
    timer.start();
    // Consistency means the stored checksum matches; after five seconds without a match the block
    // is reset. The lock is given up during each pause so another process can finish its write.
    while (!IQApplicationPrivate::blockConsistent(*d->block())) {
        if (timer.elapsed() > 5000)
            d->initializeBlock();
        d->memory->unlock();
        randomPause();
        if (!d->memory->lock())
            d->fatal("IQApplication: Unable to lock memory after random wait.");
    }

    SharedInstanceBlock* block = d->block();
    // On Linux the block outlives a crashed owner: without this check the next
    // start would announce itself to nobody and end silently.
    if (block->firstActive && IQApplicationPrivate::processGone(block->firstPid))
        d->initializeBlock();

    if (!block->firstActive) {
        d->startFirstInstance();
        d->memory->unlock();
        return;
    }
    if (!allowLaterInstances) {
        d->memory->unlock();
        // The lock is released first because other processes need it; delete d then runs tearDown,
        // which leaves the block's owner fields alone since this process has no server.
        d->connectToFirst(IQApplicationPrivate::AnnounceConnection, timeout);
        delete d;
        d = nullptr;
        ::exit(0);
    }
    d->startSecondaryInstance(options & NotifyOnSecondary, timeout);
    d->memory->unlock();
}

IQApplication::~IQApplication()
{
    delete d;
}

bool IQApplication::isFirstInstance() const
{
    // Only the first instance owns a server, and releaseGuard deletes it, so after that call this
    // returns false.
    return d->server != nullptr;
}

bool IQApplication::isLaterInstance() const
{
    return d->server == nullptr;
}

quint32 IQApplication::instanceId() const
{
    return d->instanceSerial;
}

qint64 IQApplication::firstInstancePid() const
{
    // Returns -1 once releaseGuard has deleted the memory, or when the lock fails.
    if (!d->memory || !d->memory->lock())
        return -1;
    const qint64 pid = d->block()->firstPid;
    d->memory->unlock();
    return pid;
}

QString IQApplication::firstInstanceUser() const
{
    if (!d->memory || !d->memory->lock())
        return QString();
    const SharedInstanceBlock* block = d->block();
    // qstrnlen stops at the array's end if the stored name fills it without a terminator.
    const QString user = QString::fromUtf8(block->firstUser, qstrnlen(block->firstUser, sizeof(block->firstUser)));
    d->memory->unlock();
    return user;
}

QString IQApplication::processUserName() const
{
    return IQApplicationPrivate::userName();
}

bool IQApplication::sendToFirstInstance(const QByteArray& message, int timeout)
{
    if (isFirstInstance())
        return false;
    QElapsedTimer timer;
    timer.start();
    if (!d->connectToFirst(IQApplicationPrivate::MessageConnection, timeout))
        return false;
    // The time-out covers connecting and writing together; the write gets only what is left.
    if (timer.elapsed() >= timeout)
        return false;
    return d->writeConfirmedMessage(message, remaining(timeout, timer));
}

QStringList IQApplication::hashUserData() const
{
    return d->hashUserData;
}

void IQApplication::releaseGuard()
{
    if (d)
        d->tearDown();
}
