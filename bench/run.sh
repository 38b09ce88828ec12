#!/usr/bin/env bash
# Builds the benchmarks in a release folder (build-rel beside build/, or
# RODOKAL_BENCH_BUILD_DIR) and prints one row per command and size:
#   command  persons  time  floor (what it is)  ratio R    with R = time / floor,
# the medians of three runs (or of more, for a short command: the row says so).
# RODOKAL_BENCH_1M=1 adds 1,000,000 persons (minutes, and some 2 GB of disk)
# and a second table: each command's growth from 100,000 to 1,000,000
# persons, the two sizes run in turn, beside the growth of its floor;
# RODOKAL_BENCH_FILTER narrows the rows (a Google Benchmark regex over names
# such as "filter, every criterion on/1000000/iterations:1/manual_time").
# The peak memory of a loaded list of 1,000,000 persons follows the table
# (RODOKAL_BENCH_MEMORY sets another count), then the rows of the program
# as a whole process (bench/program.py): start to the filled window, peak
# and steady memory, /p, --reminders, search keystrokes, the first append,
# at 100,000 persons and with RODOKAL_BENCH_1M=1 at 1,000,000.
# RODOKAL_BENCH_EXCHANGE=1 adds the peak memory of the rodokal executable's
# vCard import and iCalendar export. RODOKAL_BENCH_SYNC=1 adds the CardDAV
# sync with a local Radicale (bench_sync): 5,000 cards down, a sync with
# nothing changed, the first publish of those 5,000 persons' birthday
# calendar and one with nothing changed, 5,000 local persons up.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${RODOKAL_BENCH_BUILD_DIR:-$root/build-rel}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target bench_commands bench_peakmemory bench_exchangememory bench_program rodokal >/dev/null

json=$(mktemp)
trap 'rm -f "$json"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/bench_commands" --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json --benchmark_filter="${RODOKAL_BENCH_FILTER:-.}" >/dev/null
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$json" "$root/bench" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[2])
from program import shown

text = open(sys.argv[1]).read()
if not text.strip():
    sys.exit("no benchmark ran (see RODOKAL_BENCH_FILTER)")
rows = json.loads(text)["benchmarks"]
table = [r for r in rows if r["name"].split("/")[1] != "growth"]
growth = [r for r in rows if r["name"].split("/")[1] == "growth"]
width = max(len(r["name"].split("/")[0]) for r in rows)
if table:
    print(f"{'command':<{width}}  {'persons':>9}  {'time':>9}  {'floor':>9}  floor is")
for r in table:
    command, persons = r["name"].split("/")[:2]
    time = r["real_time"] / 1e3  # reported in milliseconds
    runs = int(r.get("runs", 3))
    note = {1: " (1 run)", 3: ""}.get(runs, f" (medians of {runs} runs)")
    print(f"{command:<{width}}  {int(persons):>9}  {shown(time):>9}  {shown(r['floor_s']):>9}  "
          f"{r['label']}{note}  ratio {r['ratio']:.2f}")
if growth:
    small, large = int(growth[0]["small"]), int(growth[0]["large"])
    print()
    print(f"growth from {small:,} to {large:,} persons, the two sizes in turn (medians of the runs)")
    print(f"{'command':<{width}}  {small:>9,}  {large:>9,}  {'runs':>4}  growth  (floor)")
    for r in growth:
        command = r["name"].split("/")[0]
        print(f"{command:<{width}}  {shown(r['small_s']):>9}  {shown(r['large_s']):>9}  {int(r['runs']):>4}  "
              f"{r['growth']:>6.1f}  ({r['floor_growth']:.1f})")
PY

# The list model's rebuild and its rows changed in place are timed above;
# the widgets' own part of start-up is not.
"$build/bench/bench_peakmemory" "${RODOKAL_BENCH_MEMORY:-1000000}"
if [ "${RODOKAL_BENCH_EXCHANGE:-0}" = 1 ]; then
  "$build/bench/bench_exchangememory"
fi

# The sync with a local Radicale (tests/sync's server), 5,000 cards each way.
if [ "${RODOKAL_BENCH_SYNC:-0}" = 1 ]; then
  cmake --build "$build" -j2 --target bench_sync >/dev/null
  "$build/bench/bench_sync" 5000
fi

# The program as a whole process, as the user meets it, beside its floors.
sizes=(100000)
if [ "${RODOKAL_BENCH_1M:-}" = 1 ]; then sizes+=(1000000); fi
python3 "$root/bench/program.py" "$build" "${sizes[@]}"
