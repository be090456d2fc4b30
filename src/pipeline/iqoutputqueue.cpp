/*
 * Stages each source's files under temporary names and renames them onto their targets strictly in
 * list order. One mutex guards the entries, the cursor next and the holding flag. handOver records
 * an entry's state and outputs, then advances next past done entries, putting each in place. A
 * stopped entry sets holding; from then on, the staged files of every entry from next onward are
 * removed, including sources that hand over later. The destructor drops whatever is still held
 * back.
 */
#include "pipeline/iqoutputqueue.h"

#include <QFile>

#include "pipeline/iqoutputfile.h"

IQOutputQueue::IQOutputQueue(int count)
    : entries(size_t(qMax(0, count)))
{
}

IQOutputQueue::~IQOutputQueue()
{
    dropHeldBack();
}

IQOutputQueue::Output IQOutputQueue::stage(const QString& target)
{
    return {IQOutputFile::temporaryPath(target), target};
}

void IQOutputQueue::handOver(int index, const QList<Output>& outputs, bool done)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (index < 0 || size_t(index) >= entries.size())
        return;
    Entry& entry = entries[size_t(index)];
    entry.state = done ? State::Done : State::Stopped;
    entry.outputs = outputs;
    // Renames in one folder are quick: done here, in order, under the lock.
    while (!holding && next < entries.size() && entries[next].state != State::Running) {
        if (entries[next].state == State::Stopped)
            holding = true;
        else
            putInPlace(entries[next++]);
    }
    if (holding) {
        for (size_t i = next; i < entries.size(); ++i)
            remove(entries[i]);
    }
}

void IQOutputQueue::dropHeldBack()
{
    std::lock_guard<std::mutex> lock(mutex);
    for (size_t i = next; i < entries.size(); ++i)
        remove(entries[i]);
}

QString IQOutputQueue::failure(int index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    if (index < 0 || size_t(index) >= entries.size())
        return QString();
    return entries[size_t(index)].failure;
}

bool IQOutputQueue::isInPlace(int index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return index >= 0 && size_t(index) < next;
}

void IQOutputQueue::putInPlace(Entry& entry)
{
    for (const Output& output : std::as_const(entry.outputs)) {
        // A failed write left nothing to put in place.
        if (!QFile::exists(output.staged))
            continue;
        QString reason;
        if (!IQOutputFile::putInPlace(output.staged, output.target, &reason)) {
            QFile::remove(output.staged);
            // Only the first reason is kept; later failures of the same source just remove their
            // staged file.
            if (entry.failure.isEmpty())
                entry.failure = reason;
        }
    }
    entry.outputs.clear();
}

void IQOutputQueue::remove(Entry& entry)
{
    for (const Output& output : std::as_const(entry.outputs))
        QFile::remove(output.staged);
    entry.outputs.clear();
}
