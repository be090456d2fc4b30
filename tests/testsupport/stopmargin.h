#pragma once

// How long a test lets a stop take to be seen: about a second is what the
// program aims at, the margin is for a loaded machine, and a build under the
// sanitizers runs every allocation and copy several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStopMarginMs = 15000;
#else
constexpr int kStopMarginMs = 3000;
#endif
