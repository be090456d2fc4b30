#include "core/iqheapsettings.h"

// Any C library header defines __GLIBC__ where glibc is the C library.
#include <cstdlib>

// A sanitizer replaces the heap: glibc's tuning and its counts would act on
// (and read) a heap no longer in use.
#if defined(__SANITIZE_ADDRESS__)
#define IQ_HEAP_REPLACED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define IQ_HEAP_REPLACED 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define IQ_HEAP_REPLACED 1
#endif

#if defined(__GLIBC__) && !defined(IQ_HEAP_REPLACED)
#define IQ_TUNE_HEAP 1
#include <malloc.h>
#endif

namespace IQHeapSettings {

void apply()
{
#ifdef IQ_TUNE_HEAP
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
}

bool returnFreePages(qint64 heapBytes)
{
#ifdef IQ_TUNE_HEAP
    if (heapBytes > 0 && qint64(mallinfo2().arena) <= heapBytes)
        return false;
    malloc_trim(0);
    return true;
#else
    Q_UNUSED(heapBytes);
    return false;
#endif
}

} // namespace IQHeapSettings
