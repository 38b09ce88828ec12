#!/usr/bin/env bash
# Builds the same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan and runs it, then runs each fuzz target for a minute
# (scripts/fuzz.sh, clang, build-fuzz). scripts/test.sh runs it after the plain suite.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# -O1 keeps the sanitized build and its run quick; the bench is no test.
asan="${RODOKAL_ASAN_DIR:-$root/build-asan}"
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DRODOKAL_SANITIZE=ON -DRODOKAL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$asan" --output-on-failure -j"$jobs"

"$root/scripts/fuzz.sh" "${RODOKAL_FUZZ_SECONDS:-60}"
