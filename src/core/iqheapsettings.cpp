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

} // namespace IQHeapSettings
