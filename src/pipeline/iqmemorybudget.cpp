#include "pipeline/iqmemorybudget.h"

#include <utility>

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
    return freeBytes;
}

void IQMemoryBudget::setTotal(qint64 bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    Q_ASSERT(freeBytes == totalBytes);
    totalBytes = qMax(qint64(1), bytes);
    freeBytes = totalBytes;
}

IQMemoryBudget::Share IQMemoryBudget::take(qint64 bytes, const std::function<bool()>& stopped)
{
    std::unique_lock<std::mutex> lock(mutex);
    const qint64 need = qBound(qint64(1), bytes, totalBytes);
    const auto isStopped = [&stopped] { return stopped && stopped(); };
    changed.wait(lock, [&] { return freeBytes >= need || isStopped(); });
    if (freeBytes < need)
        return Share();
    freeBytes -= need;
    return Share(this, need);
}

void IQMemoryBudget::wake()
{
    // Taken and let go so a take() between its check and its wait hears this.
    { std::lock_guard<std::mutex> lock(mutex); }
    changed.notify_all();
}

void IQMemoryBudget::giveBack(qint64 bytes)
{
    if (bytes <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        freeBytes += bytes;
        Q_ASSERT(freeBytes <= totalBytes);
    }
    changed.notify_all();
}

IQMemoryBudget::Share::Share(IQMemoryBudget* budget, qint64 bytes)
    : budget(budget)
    , held(bytes)
{
}

IQMemoryBudget::Share::~Share()
{
    release();
}

IQMemoryBudget::Share::Share(Share&& other) noexcept
    : budget(std::exchange(other.budget, nullptr))
    , held(std::exchange(other.held, 0))
{
}

IQMemoryBudget::Share& IQMemoryBudget::Share::operator=(Share&& other) noexcept
{
    if (this != &other) {
        release();
        budget = std::exchange(other.budget, nullptr);
        held = std::exchange(other.held, 0);
    }
    return *this;
}

void IQMemoryBudget::Share::shrinkTo(qint64 bytes)
{
    if (!budget || bytes >= held)
        return;
    const qint64 kept = qMax(qint64(0), bytes);
    budget->giveBack(held - kept);
    held = kept;
}

void IQMemoryBudget::Share::release()
{
    if (!budget)
        return;
    budget->giveBack(held);
    budget = nullptr;
    held = 0;
}
