#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

// Memory that pictures in flight may hold together, handed out in shares.
// A share goes back when it is destroyed, so no return, failure or stop can
// keep it. A share larger than the whole budget is cut to the whole budget:
// it waits until nothing else is held and then has all of it, alone.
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
        // Ends the share's being transient (see take()).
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
    // order (0 up, the source's place in the list) puts takes in line: one
    // waits while a take of a lower order waits, and once nothing of a lower
    // order is held and no share is transient it has its bytes even past
    // the budget, since what later ones hold may wait for it (a source
    // written before them taking more for a second decode). Takes without an
    // order come after every ordered one.
    //
    // A share for reading is transient: it shrinks or comes back without
    // waiting for any other take until it is settled, so a take that would
    // go past the budget waits for every such share to settle, since it
    // will soon have what they give back. A share for reading again (a
    // second decode) also waits while one of a lower order is read: that
    // one may need its own second decode, past what this one would hold.
    //
    // replacing: a share given back as this take starts, in the same step,
    // so no take after this one slips in between.
    enum class Use { Held, Reading, ReadingAgain };
    Share take(qint64 bytes, const std::function<bool()>& stopped = {}, int order = -1, Use use = Use::Held,
               Share* replacing = nullptr);
    // Makes every take() that waits ask its stop check again.
    void wake();

private:
    void giveBack(qint64 bytes, int order, bool transient);
    void giveBackLocked(qint64 bytes, int order, bool transient);
    void settle(qint64 bytes, int order);
    void settleLocked(qint64 bytes, int order);
    // Under the mutex: whether a take of this order may go now.
    bool mayTake(qint64 need, int order, Use use) const;

    mutable std::mutex mutex;
    std::condition_variable changed;
    qint64 totalBytes;
    qint64 freeBytes;
    qint64 mostHeldBytes = 0;
    // Held by transient shares, by order.
    std::map<int, qint64> transientByOrder;
    // Bytes held, by order; how many takes of each order wait.
    std::map<int, qint64> heldByOrder;
    std::map<int, int> waiting;
};
