#pragma once

#include <QList>
#include <QString>

#include <mutex>
#include <vector>

// Puts the files of a batch's sources in place in list order. A source's
// files are written under staging names beside their targets; once the
// source and every source before it are done, its files are renamed onto
// their targets, those of a multi-frame source together. Sources are handed
// over as they end, in any order, and the one handing over never waits.
//
// A stopped source holds back itself and every source after it: what a
// stopped batch leaves is what one source after another would have left up
// to some source, complete files with no gap.
class IQOutputQueue
{
public:
    struct Output
    {
        QString staged;
        QString target;
    };

    explicit IQOutputQueue(int count = 0);
    // Removes what is still held back.
    ~IQOutputQueue();
    IQOutputQueue(const IQOutputQueue&) = delete;
    IQOutputQueue& operator=(const IQOutputQueue&) = delete;

    // Where target is written until it is put in place: one of the output
    // file's temporary names, so those a killed batch left are cleaned up as any.
    static Output stage(const QString& target);

    // The source at index has ended: done when it was written or failed on
    // its own, not when it was stopped. Its files are put in place as soon
    // as every source before it is done; a failed one's missing files are skipped.
    void handOver(int index, const QList<Output>& outputs, bool done);
    // Removes the staged files of every source not put in place.
    void dropHeldBack();
    // Why a source's files could not be put in place; empty when they were.
    QString failure(int index) const;
    // Whether the source was done and its files put in place (not held back by a stop).
    bool isInPlace(int index) const;

private:
    enum class State { Running, Done, Stopped };
    struct Entry
    {
        State state = State::Running;
        QList<Output> outputs;
        QString failure;
    };

    void putInPlace(Entry& entry);
    static void remove(Entry& entry);

    mutable std::mutex mutex;
    std::vector<Entry> entries;
    // The first source not yet put in place.
    size_t next = 0;
    // Once a source before next was stopped, nothing more goes in place.
    bool holding = false;
};
