#include "codecs/iqvipslibrary.h"

#include <dlfcn.h>

const IQVipsLibrary* IQVipsLibrary::get()
{
    // A function-local static is made once even when threads race to it.
    static const IQVipsLibrary* const library = [] {
        static IQVipsLibrary loaded;
        return loaded.load() ? &loaded : nullptr;
    }();
    return library;
}

bool IQVipsLibrary::load()
{
    // Never closed: the library's threads and types live as long as the program.
    void* handle = dlopen(IQ_VIPS_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    bool complete = true;
#define IQ_VIPS_RESOLVE(member, function)                                                                            \
    member = reinterpret_cast<decltype(member)>(dlsym(handle, #function));                                           \
    complete = complete && member;
    IQ_VIPS_FUNCTIONS(IQ_VIPS_RESOLVE)
#undef IQ_VIPS_RESOLVE
    return complete;
}
