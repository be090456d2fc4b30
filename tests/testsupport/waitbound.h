#pragma once

// How long a test waits for a signal or a state before it gives up: far past
// what any wait takes on a loaded two-core machine under the sanitizers, so
// a wait ends on what it waits for; the bound only ends a run that would
// otherwise go on for ever.
constexpr int kWaitBoundMs = 300000;
