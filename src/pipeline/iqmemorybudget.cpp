/*
 * Counts bytes handed out as RAII shares of one total, guarded by one mutex and a condition
 * variable that every give-back, settle and wake notifies. take() registers itself under its rank
 * in waiting, waits until mayTake allows it or its stop check says yes, then debits freeBytes. It
 * records the bytes in heldByOrder and, for reading uses, in readingByOrder. A share gives its
 * bytes back on release, shrink or destruction. settle() removes a reading share from
 * readingByOrder while it keeps its bytes.
 */
#include "pipeline/iqmemorybudget.h"

#include <limits>
#include <utility>

namespace {

// Takes without an order come last.
int rank(int order)
{
    // All unordered takes share the one rank INT_MAX.
    return order < 0 ? std::numeric_limits<int>::max() : order;
}

} // namespace

// The total is at least 1, so a need clamped to 1..total can always fit once everything is back.
IQMemoryBudget::IQMemoryBudget(qint64 total)
    : totalBytes(qMax(qint64(1), total))
    , freeBytes(totalBytes)
{
}

IQMemoryBudget::~IQMemoryBudget()
{
    // A share that outlived its budget would give back into freed memory.
    Q_ASSERT(freeBytes == totalBytes);
}

qint64 IQMemoryBudget::total() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return totalBytes;
}

qint64 IQMemoryBudget::available() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // freeBytes goes negative when a first-in-line take goes past the budget; available reports 0
    // then.
    return qMax(qint64(0), freeBytes);
}

qint64 IQMemoryBudget::mostHeld() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return mostHeldBytes;
}

void IQMemoryBudget::setTotal(qint64 bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    Q_ASSERT(freeBytes == totalBytes);
    totalBytes = qMax(qint64(1), bytes);
    freeBytes = totalBytes;
    mostHeldBytes = 0;
}

// Example: take 5 waits while take 2 waits. If order 2 needs 100 MB with 50 MB free, nothing is
// being read and the lowest held order is 3, it may go, leaving freeBytes at −50 MB. Unordered
// takes go only when the bytes are free.
bool IQMemoryBudget::mayTake(qint64 need, int order, Use use) const
{
    const int own = rank(order);
    const auto heldBefore = [own](const std::map<int, qint64>& byOrder) {
        // Strict comparison: bytes held under the take's own rank never block it.
        return !byOrder.empty() && byOrder.begin()->first < own;
    };
    if (!waiting.empty() && waiting.begin()->first < own)
        return false;
    if (use == Use::ReadingAgain && heldBefore(readingByOrder))
        return false;
    // First in line: past the budget once what is held may wait for it.
    return freeBytes >= need || (order >= 0 && readingByOrder.empty() && !heldBefore(heldByOrder));
}

IQMemoryBudget::Share IQMemoryBudget::take(qint64 bytes, const std::function<bool()>& stopped, int order, Use use,
                                           Share* replacing)
{
    // Both reading uses count as transient.
    const bool transient = use != Use::Held;
    std::unique_lock<std::mutex> lock(mutex);
    // Gives back the share being replaced under the same lock as the take, and only when it
    // belongs to this budget.
    if (replacing && replacing->budget == this) {
        giveBackLocked(replacing->held, replacing->order, replacing->transient);
        replacing->budget = nullptr;
        replacing->held = 0;
        replacing->transient = false;
        // As every give-back does: an earlier take may wait for this very share.
        changed.notify_all();
    }
    const int own = rank(order);
    // A share being read that waited for a take could wait for one that waits for it.
    Q_ASSERT(order < 0 || readingByOrder.count(own) == 0);
    // Example: 500 MB asked of a 280 MB budget becomes 280 MB; 0 becomes 1.
    const qint64 need = qBound(qint64(1), bytes, totalBytes);
    const auto isStopped = [&stopped] { return stopped && stopped(); };
    // Registered before waiting, so later-ranked takes see this one in line.
    ++waiting[own];
    changed.wait(lock, [&] { return isStopped() || mayTake(need, order, use); });
    if (--waiting[own] == 0)
        waiting.erase(own);
    // The next in line may go now.
    changed.notify_all();
    // A stop that coincides with room still yields a share; an empty share comes back only when
    // the take may not go.
    if (!mayTake(need, order, use))
        return Share();
    freeBytes -= need;
    mostHeldBytes = qMax(mostHeldBytes, totalBytes - freeBytes);
    heldByOrder[own] += need;
    if (transient)
        readingByOrder[own] += need;
    // The share keeps the rank, not the raw order, so its give-backs hit the same map keys.
    return Share(this, need, own, transient);
}

void IQMemoryBudget::wake()
{
    // Taken and let go so a take() between its check and its wait hears this.
    { std::lock_guard<std::mutex> lock(mutex); }
    changed.notify_all();
}

void IQMemoryBudget::giveBack(qint64 bytes, int order, bool transient)
{
    if (bytes <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        giveBackLocked(bytes, order, transient);
    }
    changed.notify_all();
}

// Map entries that drop to zero are erased, so heldBefore sees only ranks that actually hold
// bytes.
void IQMemoryBudget::giveBackLocked(qint64 bytes, int order, bool transient)
{
    if (bytes <= 0)
        return;
    freeBytes += bytes;
    if (transient)
        settleLocked(bytes, order);
    Q_ASSERT(freeBytes <= totalBytes);
    const auto held = heldByOrder.find(order);
    if (held != heldByOrder.end() && (held->second -= bytes) <= 0)
        heldByOrder.erase(held);
}

void IQMemoryBudget::settleLocked(qint64 bytes, int order)
{
    const auto reading = readingByOrder.find(order);
    if (reading != readingByOrder.end() && (reading->second -= bytes) <= 0)
        readingByOrder.erase(reading);
}

void IQMemoryBudget::settle(qint64 bytes, int order)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        settleLocked(bytes, order);
    }
    changed.notify_all();
}

IQMemoryBudget::Share::Share(IQMemoryBudget* budget, qint64 bytes, int order, bool transient)
    : budget(budget)
    , held(bytes)
    , order(order)
    , transient(transient)
{
}

IQMemoryBudget::Share::~Share()
{
    release();
}

// order is copied, not cleared; the source's null budget makes it inert.
IQMemoryBudget::Share::Share(Share&& other) noexcept
    : budget(std::exchange(other.budget, nullptr))
    , held(std::exchange(other.held, 0))
    , order(other.order)
    , transient(std::exchange(other.transient, false))
{
}

IQMemoryBudget::Share& IQMemoryBudget::Share::operator=(Share&& other) noexcept
{
    if (this != &other) {
        release();
        budget = std::exchange(other.budget, nullptr);
        held = std::exchange(other.held, 0);
        order = other.order;
        transient = std::exchange(other.transient, false);
    }
    return *this;
}

// Only shrinks; a negative size counts as zero, and the share stays held even at zero bytes.
void IQMemoryBudget::Share::shrinkTo(qint64 bytes)
{
    if (!budget || bytes >= held)
        return;
    const qint64 kept = qMax(qint64(0), bytes);
    budget->giveBack(held - kept, order, transient);
    held = kept;
}

void IQMemoryBudget::Share::release()
{
    if (!budget)
        return;
    budget->giveBack(held, order, transient);
    budget = nullptr;
    held = 0;
    transient = false;
}

// Runs at most once per share; the bytes stay held until release.
void IQMemoryBudget::Share::settle()
{
    if (!budget || !transient)
        return;
    transient = false;
    budget->settle(held, order);
}
