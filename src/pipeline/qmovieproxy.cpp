#include "qmovieproxy.h"

QMovieProxy::~QMovieProxy() = default;
