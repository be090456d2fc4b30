#pragma once

#include <functional>
#include <memory>

// The threads that do the program's heavy pixel work: the engine's bands, the
// batch worker's sources and the GIF encoder's frames all run here, so that
// work started from inside other work never multiplies the threads beyond the
// cores.
//
// Waiting never depends on a free thread: a pool thread that waits for a
// group runs the group's tasks that have not started yet itself, so work
// nested in it finishes even when every other thread is busy; any other
// thread does so once the group has stopped finishing tasks for a moment.
class IQComputePool
{
public:
    // The process's pool, one thread per core, started at its first task.
    static IQComputePool& instance();

    explicit IQComputePool(int threads);
    ~IQComputePool();
    IQComputePool(const IQComputePool&) = delete;
    IQComputePool& operator=(const IQComputePool&) = delete;

    int threadCount() const;

    // While it lives, the pool thread that made it (a task waiting for
    // something outside the pool, as a batch source for memory) does not
    // count as busy, and another thread takes tasks in its place, so waiting
    // tasks never leave cores idle while work is queued. Does nothing on
    // other threads.
    class StandAside
    {
    public:
        explicit StandAside(IQComputePool& pool = IQComputePool::instance());
        ~StandAside();
        StandAside(const StandAside&) = delete;
        StandAside& operator=(const StandAside&) = delete;

    private:
        IQComputePool& pool;
        bool standing = false;
    };

private:
    struct GroupState;

public:

    // Calls fn(i) once for every i in [0, count), on the calling thread and on
    // at most maxThreads - 1 pool threads that are free to join in, and returns
    // when every call has returned. fn must not throw.
    void forEach(int count, const std::function<void(int)>& fn, int maxThreads);

    // Tasks started together and waited for together; tasks of one group start
    // in the order they were given. Waiting (and the destructor) may run the
    // group's tasks that have not started yet in the waiting thread, as above. A pool
    // thread takes the group's name (at most 15 characters, a literal) while
    // it works for it, so that top tells the kinds of work apart.
    class Group
    {
    public:
        explicit Group(IQComputePool& pool = IQComputePool::instance(), const char* threadName = "iqcompute");
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        // task must not throw.
        void run(std::function<void()> task);
        // Until every task given so far has finished.
        void wait();
        // What a pool thread does while its group's tasks run on other
        // threads: keep its core (short waits, as for an engine's bands), or
        // leave it to other queued work meanwhile (a producer that waits for
        // long tasks it has handed out, as a PNG writer for its segments).
        enum class Waiting { KeepsCore, LeavesCore };

        // Until done() holds; done() is asked again whenever a task of the
        // group has finished, with the pool's lock held, so it must only read.
        void waitUntil(const std::function<bool()>& done, Waiting waiting = Waiting::KeepsCore);

    private:
        IQComputePool& pool;
        std::shared_ptr<GroupState> state;
    };

private:
    struct Private;
    std::unique_ptr<Private> d;
};
