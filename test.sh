#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# A loaded two-core machine can take several times as long as a quiet one:
# the bounds only end a run that would otherwise go on for ever.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-1200000}"
cd build
ctest --output-on-failure --timeout 2400 -j "$(nproc)"
