#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole suite there. Fails when a test fails or when
# any sanitizer report was written, even one that let its test pass
# (LeakSanitizer's exit code is lost under ctest's parallel runs). Built
# together with ASan, UBSan writes to stderr whatever log_path says, and ctest
# shows a passing test's stderr to nobody: UBSan therefore ends its test at
# the first report, and ctest's output is searched for reports as well.
# Extra arguments go to ctest (e.g. -R tst_iqgifenc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
jobs=${JOBS:-$(nproc)}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIQ_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build build-asan --parallel "$jobs"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
supp=$root/scripts/sanitizer
# Whole stacks where memory is taken: Qt and glib are built without frame
# pointers, so the fast unwinder stops at their first frame, and suppressions
# named by glib's functions (or by a test) would never see them.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=0:log_path=$logs/asan:detect_stack_use_after_return=0:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan:suppressions=$supp/ubsan.supp"
export QT_QPA_PLATFORM=offscreen

# Outside the reports' folder, which fails the run merely by holding a file.
out=$root/build-asan/ctest.out
set +e
(cd build-asan && ctest --output-on-failure --timeout 1200 -j "$jobs" "$@") 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
set -e
if grep -q "runtime error:" "$out"; then
  echo "UndefinedBehaviorSanitizer reports in the tests' output:"
  grep -B2 -A20 "runtime error:" "$out"
  status=1
fi

if compgen -G "$logs/*" >/dev/null; then
  echo "Sanitizer reports:"
  for f in "$logs"/*; do
    echo "=== $f"
    cat "$f"
  done
  status=1
else
  echo "No sanitizer report."
fi
exit $status
