#pragma once

// Registers the pointer types that the pipeline's workers carry in queued
// signals ("IQImageFile*", "QMovieProxy*"). The library also does this when
// it is loaded; calling it again is harmless.
void registerPipelineTypes();
