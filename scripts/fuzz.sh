#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each one
# for the given number of seconds (60 unless given), two at a time. New
# inputs go to a scratch folder; the seed corpora in tests/fuzz/corpus stay
# as committed. A finding stops the run and is kept as build-fuzz/<target>-crash-….
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds="${1:-60}"
fuzz="${RODOKAL_FUZZ_DIR:-$root/build-fuzz}"
targets=(fuzz_recordfile fuzz_settings fuzz_namedays fuzz_datetext fuzz_vcard fuzz_journal fuzz_roundtrip fuzz_davanswer)

CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DRODOKAL_FUZZ=ON -DRODOKAL_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$fuzz" -j"$(nproc)" --target fuzz_targets

run_target() {
  local target=$1 seconds=$2 root=$3 fuzz=$4
  local scratch seeds=("$root/tests/fuzz/corpus/$target")
  scratch=$(mktemp -d)
  [ "$target" = fuzz_vcard ] || [ "$target" = fuzz_roundtrip ] && seeds+=("$root/tests/exchange/fixtures")
  [ "$target" = fuzz_namedays ] && seeds+=("$root/data")
  local status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$fuzz/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$fuzz/$target-" "$scratch" "${seeds[@]}" \
      >"$scratch.log" 2>&1 || status=$?
  # One block per target, also when two run at once.
  local report
  report=$(echo "== $target, $seconds s, exit $status"
           grep -E "^Done|ERROR|SUMMARY|runtime error" "$scratch.log"
           [ "$status" -eq 0 ] || tail -n 40 "$scratch.log")
  printf '%s\n' "$report"
  rm -rf "$scratch" "$scratch.log"
  return "$status"
}
export -f run_target
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$root" "$fuzz"
