/*
 * The virtual destructor through which a viewer deletes any frame source.
 */
#include "pipeline/qmovieproxy.h"

QMovieProxy::~QMovieProxy() = default;
