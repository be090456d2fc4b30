#pragma once

// How much memory the process takes at its peak, for tests that bound what
// the program holds while it works.
//
// Normally that is the kernel's count of the process's pages (VmHWM). Under
// AddressSanitizer those pages mean something else: a freed block waits in
// a quarantine of up to 256 MB before it is used again, every block carries
// red zones, and shadow memory comes on top. There the allocator's own hooks
// count the bytes allocated and not yet freed, and their peak stands in for
// the kernel's: what the program holds, as the bound means it.

#include <QFile>
#include <QList>

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define IQ_TEST_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define IQ_TEST_HEAP_HOOKS 1
#endif
#endif

namespace peakmemory {

// A figure of /proc/self/status in kB, or -1.
inline qint64 statusKb(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

#ifdef IQ_TEST_HEAP_HOOKS
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* p);
size_t __sanitizer_get_allocated_size(const volatile void* p);
size_t __sanitizer_get_current_allocated_bytes();
}

// Bytes allocated and not freed since the hooks came in, and the most of
// that since the last start (since the hooks came in, before any).
inline std::atomic<qint64> held{0};
inline std::atomic<qint64> mostSinceStart{0};

inline void raise(std::atomic<qint64>& most, qint64 now)
{
    qint64 seen = most.load(std::memory_order_relaxed);
    while (now > seen && !most.compare_exchange_weak(seen, now, std::memory_order_relaxed)) { }
}

inline void allocated(const volatile void*, size_t size)
{
    const qint64 now = held.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
    raise(mostSinceStart, now);
}

// Called before the block is let go of, so its size is still known.
inline void freed(const volatile void* block)
{
    if (block && __sanitizer_get_ownership(block))
        held.fetch_sub(qint64(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
}

// In from the program's start, so that the peak of a whole run counts too;
// what was held before is taken from the allocator's statistics.
inline const qint64 heldBeforeHooks = [] {
    const qint64 before = qint64(__sanitizer_get_current_allocated_bytes());
    __sanitizer_install_malloc_and_free_hooks(allocated, freed);
    return before;
}();
#endif

} // namespace peakmemory

// The growth of the process past the moment start() was called, at its peak.
class MemoryPeak
{
public:
    // False where no peak can be started over (the kernel keeps none).
    bool start()
    {
#ifdef IQ_TEST_HEAP_HOOKS
        // Named here so that every test using it has the hooks in.
        if (peakmemory::heldBeforeHooks < 0)
            return false;
        startedAt = peakmemory::held.load();
        peakmemory::mostSinceStart.store(startedAt);
        return true;
#else
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            return false;
        startedAt = peakmemory::statusKb("VmRSS") * 1024;
        return startedAt > 0;
#endif
    }

    // How far past the start the process grew at its most, in bytes.
    qint64 grown() const
    {
#ifdef IQ_TEST_HEAP_HOOKS
        return peakmemory::mostSinceStart.load() - startedAt;
#else
        return peakmemory::statusKb("VmHWM") * 1024 - startedAt;
#endif
    }

    // The most the process has held at once since the last start() (since it
    // began when none was made), or -1: the kernel's peak starts over there.
    static qint64 ofProcess()
    {
#ifdef IQ_TEST_HEAP_HOOKS
        return peakmemory::heldBeforeHooks + peakmemory::mostSinceStart.load();
#else
        const qint64 kb = peakmemory::statusKb("VmHWM");
        return kb < 0 ? -1 : kb * 1024;
#endif
    }

private:
    qint64 startedAt = 0;
};
