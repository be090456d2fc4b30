/*
 * Installs libtiff error and warning handlers once per process that pass each report on to the
 * handlers they replaced, unless the calling thread's flag is set; each object sets that flag
 * while it lives.
 */
#include "codecs/iqtiffquieterrors.h"

#include <tiffio.h>

#include <cstdarg>
#include <mutex>

namespace {

thread_local bool quiet = false;
TIFFErrorHandler errorsPassedOn = nullptr;
TIFFErrorHandler warningsPassedOn = nullptr;

void quietErrors(const char* module, const char* format, va_list args)
{
    if (!quiet && errorsPassedOn)
        errorsPassedOn(module, format, args);
}

void quietWarnings(const char* module, const char* format, va_list args)
{
    if (!quiet && warningsPassedOn)
        warningsPassedOn(module, format, args);
}

} // namespace

IQTiffQuietErrors::IQTiffQuietErrors()
    : outer(quiet)
{
    static std::once_flag once;
    std::call_once(once, [] {
        errorsPassedOn = TIFFSetErrorHandler(quietErrors);
        warningsPassedOn = TIFFSetWarningHandler(quietWarnings);
    });
    quiet = true;
}

IQTiffQuietErrors::~IQTiffQuietErrors()
{
    // Restores the value found at construction, so an inner object ending inside an outer one
    // leaves reports quiet.
    quiet = outer;
}
