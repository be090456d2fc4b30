#pragma once

// Qt's image readers refuse to allocate more than this many megabytes for one
// image. Large enough for real 100-megapixel photos, small enough that a tiny
// file declaring a gigantic size is refused instead of exhausting memory; a
// file above it reads as a null image, like any damaged file.
constexpr int IQImageReaderAllocationLimit = 2048;

// Sets the process-wide limit once; safe to call from any thread before a read.
void applyImageReaderLimit();
