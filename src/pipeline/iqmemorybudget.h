#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

// Memory that pictures in flight may hold together, handed out in shares.
// A share goes back when it is destroyed, so no return, failure or stop can
// keep it. A share larger than the whole budget is cut to the whole budget.
//
// Why every take ends: takes go in list order (a second read also behind the
// reads before it), the first in line having its bytes when they are free
// or, once nothing before it is held and nothing is being read, past the
// budget, since what is held then may wait for it. A share being read waits
// for no take (a second read gives it back as it starts to wait), and every
// give-back, settle and stop wakes every take.
class IQMemoryBudget
{
public:
    // The batch's pictures, the buffers of its readers and the encoders' work
    // together, so a batch stays within 400 MB with the program itself, with
    // any number of cores and files: what the heap holds beyond the pictures
    // counted (freed strips of other sizes, libraries' own) measured up to
    // 80 MB over it with 300 MB.
    static constexpr qint64 kDefaultBytes = qint64(280) * 1024 * 1024;

    explicit IQMemoryBudget(qint64 total = kDefaultBytes);
    ~IQMemoryBudget();
    IQMemoryBudget(const IQMemoryBudget&) = delete;
    IQMemoryBudget& operator=(const IQMemoryBudget&) = delete;

    qint64 total() const;
    // What is not held by any share now.
    qint64 available() const;
    // The most held at once since the budget was made or set.
    qint64 mostHeld() const;
    // Only while no share is held.
    void setTotal(qint64 bytes);

    class Share
    {
    public:
        Share() = default;
        ~Share();
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

        bool isHeld() const { return budget != nullptr; }
        qint64 bytes() const { return held; }
        // Gives back what is held beyond bytes.
        void shrinkTo(qint64 bytes);
        void release();
        // Ends the share's being read (see take()).
        void settle();

    private:
        friend class IQMemoryBudget;
        Share(IQMemoryBudget* budget, qint64 bytes, int order, bool transient);

        IQMemoryBudget* budget = nullptr;
        qint64 held = 0;
        int order = -1;
        bool transient = false;
    };

    // Waits until bytes (at least 1, at most the whole budget) are free, or until stopped() says yes; then
    // the share is not held. stopped() is asked whenever a share comes back
    // and after wake().
    //
    // order (0 up, the source's place in the list) is the take's place in
    // line; takes without an order come after every ordered one. A take
    // waits while one before it waits; a second read (ReadingAgain) also
    // waits while a share before it is being read, since that one may need a
    // second read of its own, past the budget beside this one.
    //
    // A share for reading shrinks or comes back without waiting for any
    // take until it is settled: a take that would go past the budget waits
    // for it rather than go beside what it will give back.
    //
    // replacing: a share given back as this take starts to wait, in the same
    // step, so no take slips in between and no share is held while waiting.
    enum class Use { Held, Reading, ReadingAgain };
    Share take(qint64 bytes, const std::function<bool()>& stopped = {}, int order = -1, Use use = Use::Held,
               Share* replacing = nullptr);
    // Makes every take() that waits ask its stop check again.
    void wake();

private:
    void giveBack(qint64 bytes, int order, bool transient);
    void settle(qint64 bytes, int order);
    // Under the mutex; the caller wakes every take.
    void giveBackLocked(qint64 bytes, int order, bool transient);
    void settleLocked(qint64 bytes, int order);
    // Under the mutex: whether a take of this order may go now.
    bool mayTake(qint64 need, int order, Use use) const;

    mutable std::mutex mutex;
    std::condition_variable changed;
    qint64 totalBytes;
    qint64 freeBytes;
    qint64 mostHeldBytes = 0;
    // Held by shares being read, by order.
    std::map<int, qint64> readingByOrder;
    // Bytes held, by order; how many takes of each order wait.
    std::map<int, qint64> heldByOrder;
    std::map<int, int> waiting;
};
