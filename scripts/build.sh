#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info).
# Usage: build.sh [-j N] [TARGET...]
# Arguments name the targets to build (all when none): run.sh builds only the
# program. -j N (or IQ_JOBS=N) sets the number of parallel jobs, all cores by
# default. IQ_WERROR=ON turns compiler warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${IQ_JOBS:-$(nproc)}"
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j)
      [ $# -ge 2 ] || { echo "build.sh: -j needs a number" >&2; exit 2; }
      jobs="$2"
      shift 2
      ;;
    -j*)
      jobs="${1#-j}"
      shift
      ;;
    *)
      targets+=(--target "$1")
      shift
      ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "build.sh: the job count must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIQ_WERROR="${IQ_WERROR:-OFF}" "${launcher[@]}" >/dev/null
cmake --build build --parallel "$jobs" "${targets[@]}"
