#include "core/iqheapsettings.h"

// Any C library header defines __GLIBC__ where glibc is the C library.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace IQHeapSettings {

void apply()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
}

bool returnFreePages(qint64 heapBytes)
{
#ifdef __GLIBC__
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
