#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Runs functions that return a value on a pool and hands each value to a
// callback on the runner's thread (the GUI thread for the screens).
//
// A value is dropped, never handed on, when drop() or stop() came after its
// task was started, or when the receiver given with the task is gone. The
// work may take a `const IQTaskRunner::StaleCheck&` and ask it whether its
// value is still wanted, to stop early. A task that is stale before it
// starts does not run its work at all.
//
// A runner with a pool of its own empties its queue and waits for its tasks
// when it goes, so their work may use what its owner holds; one made to let
// go of them does not wait: they finish on their own threads, as on a
// shared pool. Work that does not wait must hold only values of its own.
class IQTaskRunner : public QObject
{
    Q_OBJECT

public:
    using Task = quint64;
    using StaleCheck = std::function<bool()>;

    // What a runner with a pool of its own does with the tasks running when
    // it stops or goes: waits for them, or lets them finish on their own
    // (a screen's close never waits for a file read).
    enum class Ending { Wait, LetGo };

    // Runs on a pool of its own, of at most maxThreads threads.
    explicit IQTaskRunner(int maxThreads, QObject* parent = nullptr);
    IQTaskRunner(int maxThreads, Ending ending, QObject* parent = nullptr);
    // Runs on a pool shared with others, which outlives the runner.
    explicit IQTaskRunner(QThreadPool* sharedPool, QObject* parent = nullptr);
    ~IQTaskRunner() override;

    // Starts work() on the pool; done(value) follows on this runner's thread
    // unless the value is stale by then or `receiver` has been destroyed.
    // Returns the task's number: numbers grow, so a caller can tell its tasks
    // apart; done may take it as a second argument, done(value, task).
    template <typename Work, typename Done>
    Task run(QObject* receiver, Work work, Done done, int priority = 0);

    // Every task started so far is stale: its value is dropped.
    void drop() { state->drop(); }
    // Drops everything; on a pool of its own also removes the tasks not
    // started yet and, unless it lets go of them, waits for the others.
    void stop();

    // Work running now in every runner of the program, let go of or not.
    static int workRunning();
    // Returns once the work of every runner gone without waiting has ended.
    static void waitForLeftWork();
    // Whether the task's value would be dropped now. Safe from any thread.
    bool isStale(Task task) const { return state->isStale(task); }

    int maxThreadCount() const { return threads->maxThreadCount(); }
    QThreadPool* pool() { return threads; }

private:
    // What the tasks share with the runner; it outlives the runner while a task holds it.
    struct State
    {
        std::atomic<Task> lastTask{0};
        std::atomic<Task> droppedUpTo{0};
        QMutex lock;
        IQTaskRunner* owner = nullptr; // null once the runner is gone; under lock

        void drop() { droppedUpTo.store(lastTask.load()); }
        bool isStale(Task task) const { return task <= droppedUpTo.load(); }
        // From the pool thread: runs deliver on the runner's thread, if it is still there.
        void post(std::function<void()> deliver);
    };

    std::shared_ptr<State> state = std::make_shared<State>();
    std::unique_ptr<QThreadPool> ownPool;
    QThreadPool* threads = nullptr;
    Ending ending = Ending::Wait;

    // Counts the work in workRunning for as long as it lives.
    struct Running
    {
        Running();
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };
};

template <typename Work, typename Done>
IQTaskRunner::Task IQTaskRunner::run(QObject* receiver, Work work, Done done, int priority)
{
    const Task task = ++state->lastTask;
    const QPointer<QObject> target(receiver);
    threads->start(
        [shared = state, task, target, work = std::move(work), done = std::move(done)]() mutable {
            if (shared->isStale(task))
                return;
            const Running running;
            constexpr bool checksStale = std::is_invocable_v<Work&, const StaleCheck&>;
            using Result = std::conditional_t<checksStale, std::invoke_result<Work&, const StaleCheck&>,
                                              std::invoke_result<Work&>>;
            using Value = typename Result::type;
            std::shared_ptr<Value> value;
            if constexpr (checksStale) {
                const StaleCheck stale = [raw = shared.get(), task] { return raw->isStale(task); };
                value = std::make_shared<Value>(work(stale));
            } else {
                value = std::make_shared<Value>(work());
            }
            // Handed over even when stale, so that the value is let go on the runner's thread.
            State* raw = shared.get();
            raw->post([raw, task, target, value, done = std::move(done)]() mutable {
                // On the runner's thread, which is where drop() and the receiver's end happen.
                if (!target || raw->isStale(task))
                    return;
                if constexpr (std::is_invocable_v<Done&, Value&&, Task>)
                    done(std::move(*value), task);
                else
                    done(std::move(*value));
            });
        },
        priority);
    return task;
}
