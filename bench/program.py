#!/usr/bin/env python3
"""The program as the user meets it, each row beside its floor in the same run.

Usage: program.py BUILD_DIR COUNT...

For each count a folder of generated persons is made; then each row runs the
real program as a whole process (bench_program: the program's main() with an
observer that prints when the result is painted; `rodokal` itself for
--reminders) and its floor (floors.cpp) in turn, three times, and prints the
medians. Times run from the spawn of the process to the painted result, or
to its end; memory is the process's VmHWM (peak) and VmRSS (steady, once the
window is filled) as the kernel counts them.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 3
DATE = "14.12.2026"


def environment(home):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
    env["XDG_DATA_HOME"] = os.path.join(home, "data")
    return env


def probe(build, folder, env, what, arguments=()):
    """Runs bench_program; gives {event: (seconds, peak kB, resident kB)} and the whole process's time."""
    env = dict(env, RODOKAL_PROBE=what)
    start = time.perf_counter()
    process = subprocess.Popen([os.path.join(build, "bench", "bench_program"), *arguments], cwd=folder, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    events = {}
    first = None
    for line in process.stdout:
        parts = line.split()
        if len(parts) != 4:
            continue
        now = time.perf_counter()
        if first is None:
            # The first mark from the spawn; the later ones as the process counted them.
            events[parts[0]] = (now - start, int(parts[2]), int(parts[3]))
            first = now
        else:
            events[parts[0]] = (float(parts[1]), int(parts[2]), int(parts[3]))
    process.wait()
    return events, time.perf_counter() - start


def whole_process(command, folder, env):
    """Wall time and peak resident set (kB) of a command run to its end."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command} failed ({status})")
    return seconds, usage.ru_maxrss


def positioned_write(folder):
    """One record written at its place in a file of database.dat's size, and fsync."""
    path = os.path.join(folder, "floor.dat")
    size = os.path.getsize(os.path.join(folder, "database.dat"))
    fd = os.open(path, os.O_WRONLY | os.O_CREAT, 0o644)
    os.ftruncate(fd, size)
    start = time.perf_counter()
    os.pwrite(fd, b"x" * 424, size - 424)
    os.fsync(fd)
    seconds = time.perf_counter() - start
    os.close(fd)
    os.unlink(path)
    return seconds


def shown(seconds):
    if seconds >= 1:
        return f"{seconds:.2f} s"
    if seconds >= 1e-3:
        return f"{seconds * 1e3:.1f} ms"
    return f"{seconds * 1e6:.0f} µs"


def megabytes(kb):
    return f"{kb / 1024:.0f} MB"


def measure(build, count):
    home = tempfile.mkdtemp(prefix="rodokal-bench-")
    folder = os.path.join(home, "folder")
    os.makedirs(folder)
    env = environment(home)
    subprocess.run([os.path.join(build, "bench", "bench_program"), str(count)], cwd=folder,
                   env=dict(env, RODOKAL_PROBE="generate"), check=True)
    date = ["--date", DATE]
    # Untimed: the first start makes the identity index, the first /p stores the released flags.
    probe(build, folder, env, "start", date)
    probe(build, folder, env, "reminder", ["/p", *date])

    rows = {}

    def add(name, value, floor, floor_is):
        rows.setdefault(name, ([], [], floor_is))
        rows[name][0].append(value)
        rows[name][1].append(floor)

    memory = {"peak": [], "steady": []}
    for _ in range(RUNS):
        floor, _ = probe(build, folder, env, "floor-start")
        events, _ = probe(build, folder, env, "start", date)
        add("start to the filled window", events["filled"][0], floor["filled"][0],
            "bare window + streamed read + entries + sort")
        memory["peak"].append(events["filled"][1])
        memory["steady"].append(events["filled"][2])

        floor, _ = probe(build, folder, env, "floor-reminder")
        events, _ = probe(build, folder, env, "reminder", ["/p", *date])
        add("/p to the reminder window", events["reminders"][0], floor["reminders"][0],
            "bare window + streamed read")

        floor = whole_process([os.path.join(build, "bench", "bench_program")], folder,
                              dict(env, RODOKAL_PROBE="floor-read"))
        command = whole_process([os.path.join(build, "src", "rodokal"), "--reminders", *date], folder, env)
        add("--reminders (whole process)", command[0], floor[0], "bare process + streamed read")
        add("--reminders peak RSS", command[1], floor[1], "peak RSS of that floor")

        floor, _ = probe(build, folder, env, "floor-search")
        events, _ = probe(build, folder, env, "search", date)
        for key in ("key-n", "key-o", "key-v", "key-a", "key-back"):
            add(f"search keystroke {key[4:]!s:>4} to painted", events[key][0], floor[key][0],
                "one pass over texts folded beforehand + paint")
        add("RSS after the searches", events["key-back"][2], events["filled"][2], "RSS once filled, same process")

    # Apart: the start after an append meets the log the append left.
    for _ in range(RUNS):
        floor = positioned_write(folder)
        events, _ = probe(build, folder, env, "append", date)
        add("first append to painted", events["append"][0], floor, "positioned write+fsync")
        floor, _ = probe(build, folder, env, "floor-start")
        events, _ = probe(build, folder, env, "start", date)
        add("start after an append and quit", events["filled"][0], floor["filled"][0],
            "bare window + streamed read + entries + sort")

    shutil.rmtree(home)
    return rows, memory


def main():
    build = os.path.abspath(sys.argv[1])
    for count in [int(c) for c in sys.argv[2:]]:
        rows, memory = measure(build, count)
        print(f"\nthe program as a whole process, {count:,} persons (medians of {RUNS} runs)")
        width = max(len(name) for name in rows)
        for name, (values, floors, floor_is) in rows.items():
            value, floor = statistics.median(values), statistics.median(floors)
            if "RSS" in name:
                print(f"{name:<{width}}  {megabytes(value):>9}  {megabytes(floor):>9}  {floor_is}  "
                      f"ratio {value / floor:.2f}")
            else:
                print(f"{name:<{width}}  {shown(value):>9}  {shown(floor):>9}  {floor_is}  ratio {value / floor:.2f}")
        peak, steady = statistics.median(memory["peak"]), statistics.median(memory["steady"])
        print(f"{'memory at start: peak (VmHWM), steady (VmRSS)':<{width}}  {megabytes(peak):>9}  "
              f"{megabytes(steady):>9}  peak / steady {peak / steady:.2f}")


if __name__ == "__main__":
    main()
