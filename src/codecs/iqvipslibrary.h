#pragma once

// libvips pulls in GLib, whose headers name struct members "signals": they
// must come before any Qt header defines that word.
#include <vips/vips.h>

// The libvips functions the shrinking reader calls, loaded the first time a
// picture needs them. libvips brings about a hundred libraries of its own;
// linked, they would load with the program on every start, JPEG batches and
// the viewer included, although only large non-JPEG sources use them.
class IQVipsLibrary
{
public:
    // The library, or null when it cannot be loaded (the callers then read
    // through Qt). Loaded once, on the first call, from any thread.
    static const IQVipsLibrary* get();

#define IQ_VIPS_FUNCTIONS(F)                                                                                         \
    F(init, vips_init)                                                                                               \
    F(error_freeze, vips_error_freeze)                                                                               \
    F(error_clear, vips_error_clear)                                                                                 \
    F(cache_set_max, vips_cache_set_max)                                                                             \
    F(cache_set_max_files, vips_cache_set_max_files)                                                                 \
    F(concurrency_set, vips_concurrency_set)                                                                         \
    F(thread_shutdown, vips_thread_shutdown)                                                                         \
    F(object_unref, g_object_unref)                                                                                  \
    F(image_new_from_file, vips_image_new_from_file)                                                                 \
    F(image_new_from_memory, vips_image_new_from_memory)                                                             \
    F(foreign_find_load, vips_foreign_find_load)                                                                     \
    F(image_get_format, vips_image_get_format)                                                                       \
    F(image_get_bands, vips_image_get_bands)                                                                         \
    F(image_get_interpretation, vips_image_get_interpretation)                                                       \
    F(image_get_width, vips_image_get_width)                                                                         \
    F(image_get_height, vips_image_get_height)                                                                       \
    F(image_get_n_pages, vips_image_get_n_pages)                                                                     \
    F(image_get_typeof, vips_image_get_typeof)                                                                       \
    F(image_get_blob, vips_image_get_blob)                                                                           \
    F(image_set_int, vips_image_set_int)                                                                             \
    F(sink_disc, vips_sink_disc)                                                                                     \
    F(premultiply, vips_premultiply)                                                                                 \
    F(unpremultiply, vips_unpremultiply)                                                                             \
    F(resize, vips_resize)                                                                                           \
    F(cast_uchar, vips_cast_uchar)                                                                                   \
    F(cast_ushort, vips_cast_ushort)

#define IQ_VIPS_POINTER(member, function) decltype(&::function) member = nullptr;
    IQ_VIPS_FUNCTIONS(IQ_VIPS_POINTER)
#undef IQ_VIPS_POINTER

private:
    IQVipsLibrary() = default;
    bool load();
};
