#!/usr/bin/env python3
"""Measures how fast the simulator plays and how the window starts, draws and holds memory, and
prints one table, so a change can be compared with the build before it.

    scripts/bench.py [--build DIR [--build DIR ...]] [--label NAME ...] [--data DIR] [--repeats 5]
                     [--busy]

Each --build (default build/release) gets a column, measured one right after the other. --data
gives every build the same data folder (by default each reads its own, whose art and levels may
differ between the builds).

Every figure is the median of --repeats runs (the machine is shared, single runs are noisy):

- per bot: moves per second and times faster than real time, levels 1-24, 4 seeds each (the
  lookahead bot, at its default width and depth, 1 seed each), one thread; bots the build does
  not have are left out;
- a headless run's set-up (the run's context, the level loaded and its scene started), its peak
  memory, and the process start of sweetfall-sim;
- the still-board snapshot (bench/snapshot_bench, where the build has it): taking one, restoring
  it into a fresh run (with the run's opening), and the opening alone;
- the window under Xvfb: process start to exit after the first drawn frame of the start screen,
  and the window's own start-up report where the build prints one; frame-time median and p99
  of a level's first ten seconds (the drop-in and the idle board after it); the same while a
  scripted finger flings the level map up across 100 levels (--fling-map), and while the window
  plays the recorded run of level 8 (tests/replays: 20 swaps and their cascades, --replay), where
  the build has those options; the level scene's set-up where the build reports it; peak memory
  of each, and the CPU time each took per frame drawn (the game's threads and the X server's,
  beyond a run that stops after its first frame), which a shared machine's load sways far less than
  the frame times.

--busy keeps every core busy with a spinning process while the window is measured (the
"machine busy with a build" case).
"""

import argparse
import collections
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SIM_LEVELS = "1-24"
SIM_RUNS = 4
SETUP_RUNS = 10
WINDOW_LEVEL = 12
WINDOW_FRAMES = 600
FLING_LEVELS = 100
CASCADES_REPLAY = Path(__file__).resolve().parent.parent / "tests" / "replays" / "level_8.json"
XVFB = ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24"]


# One measured command: wall seconds, peak resident KB (of its largest process), stdout, and CPU
# seconds (user and system, of every process it waited for).
Run = collections.namedtuple("Run", "wall peak_kb out cpu")


def timed(command, env=None):
    """Runs `command` and measures it."""
    with tempfile.NamedTemporaryFile("r") as usage:
        started = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-q", "-f", "%M %U %S", "-o", usage.name] + command,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                              env=env)
        wall = time.perf_counter() - started
        lines = usage.read().splitlines()
    if not lines:
        sys.exit(f"bench: {' '.join(command)} did not run (exit {done.returncode})")
    peak_kb, user, system = lines[-1].split()
    return Run(wall, int(peak_kb), done.stdout, float(user) + float(system))


def median_of(repeats, measure):
    return statistics.median(measure() for _ in range(repeats))


def bots_of(sim):
    shown = subprocess.run([str(sim), "play", "--help"], stdout=subprocess.PIPE, text=True).stdout
    found = re.search(r"--bot\s+TEXT:\{([^}]*)\}", shown) or re.search(r"--bot\s+\S*\s+(\S+)",
                                                                      shown)
    names = re.split(r"[,|]", found.group(1)) if found else ["random", "greedy"]
    return [name.strip() for name in names if name.strip()]


# --data DIR for every command, or nothing.
DATA = []


def bench_bot(sim, bot, repeats):
    # The lookahead bot plays a fresh run for every swap it tries: one seed per level is plenty.
    runs = 1 if bot == "lookahead" else SIM_RUNS
    command = [str(sim)] + DATA + ["play", "--levels", SIM_LEVELS, "--runs", str(runs), "--bot", bot,
               "--seed", "1", "--json", "--jobs", "1"]
    walls, moves, game_seconds = [], 0, 0.0
    for _ in range(repeats):
        run = timed(command)
        walls.append(run.wall)
        moves, game_seconds = 0, 0.0
        for line in run.out.splitlines():
            run = json.loads(line)
            if "summary" not in run:
                moves += run["moves_used"]
                game_seconds += run["game_seconds"]
    wall = statistics.median(walls)
    return moves / wall, game_seconds / wall


def bench_sim(sim, repeats):
    rows = {}
    for bot in bots_of(sim):
        moves_per_second, real_time = bench_bot(sim, bot, repeats)
        rows[f"sim {bot}: moves/s"] = f"{moves_per_second:,.0f}"
        rows[f"sim {bot}: x real time"] = f"{real_time:,.0f}"

    def starts(levels, runs):
        return [str(sim)] + DATA + ["--max-frames", "1", "play", "--levels", levels, "--runs",
                                    str(runs), "--jobs", "1"]

    # Runs stopped after their first frame: the difference between many and one is set-up.
    one = median_of(repeats, lambda: timed(starts("1-1", 1)).wall)
    many = median_of(repeats, lambda: timed(starts(SIM_LEVELS, SETUP_RUNS)).wall)
    count = int(SIM_LEVELS.split("-")[1]) * SETUP_RUNS
    rows["sim run set-up (ms)"] = f"{(many - one) * 1000 / (count - 1):.2f}"
    rows["sim process start (ms)"] = f"{one * 1000:.1f}"
    one_run = [str(sim)] + DATA + ["play", "--level", str(WINDOW_LEVEL), "--runs", "1", "--bot",
                                   "greedy"]
    rows["sim one run peak memory (MB)"] = f"{median_of(repeats, lambda: timed(one_run).peak_kb) / 1024:.1f}"
    return rows


SNAPSHOT_ROWS = {
    "BM_TakeSnapshot": "sim snapshot take (us)",
    "BM_RestoreSnapshot": "sim snapshot restore into a fresh run (ms)",
    "BM_OpenFreshRun": "sim fresh run to its opening (ms)",
}


def bench_snapshot(binaries, repeats):
    bench = binaries / "snapshot_bench"
    if not bench.exists():
        return {}
    shown = subprocess.run([str(bench), "--benchmark_format=json",
                            f"--benchmark_repetitions={repeats}",
                            "--benchmark_report_aggregates_only=true"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    rows = {}
    for result in json.loads(shown)["benchmarks"]:
        if result.get("aggregate_name") == "median" and result["run_name"] in SNAPSHOT_ROWS:
            rows[SNAPSHOT_ROWS[result["run_name"]]] = f"{result['real_time']:.3g}"
    return rows


class Busy:
    """Every core spinning while it lives, when asked for."""

    def __init__(self, on):
        self.on, self.spinners = on, []

    def __enter__(self):
        if self.on:
            self.spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
                             for _ in range(os.cpu_count() or 1)]
        return self

    def __exit__(self, *_):
        for spinner in self.spinners:
            spinner.kill()
            spinner.wait()


# A new profile's first runs open a level at once; the start screen comes after these.
PROFILE_OPENING_RUNS = 3


def window_run(game, arguments):
    with tempfile.TemporaryDirectory() as profile_folder:
        profile = ["--profile", str(Path(profile_folder) / "profile.db")] + DATA
        for _ in range(PROFILE_OPENING_RUNS):
            subprocess.run(XVFB + [str(game), "--frames", "1"] + profile,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A replay brings its own seed.
        seed = [] if "--replay" in arguments else ["--seed", "1"]
        return timed(XVFB + [str(game)] + seed + profile + arguments)


def has_option(binary, option):
    shown = subprocess.run([str(binary), "--help"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True).stdout
    return option in shown


FRAME_PATTERNS = (("median", r"whole frame median ([0-9.]+) ms"),
                  ("p99", r"whole frame median [0-9.]+ ms, p99 ([0-9.]+) ms"))


def frame_rows(runs, title, start_cpu):
    """The median over `runs` of each run's frame median and p99, of its CPU time per frame
    beyond `start_cpu` (a run that stops after its first frame), and of its peak memory."""
    rows = {}
    for name, pattern in FRAME_PATTERNS:
        values = [report_figure(pattern, run.out) for run in runs]
        if all(value is not None for value in values):
            rows[f"{title} frame {name} (ms)"] = f"{statistics.median(values):.2f}"
    frames = [drawn_frames(run.out) for run in runs]
    if all(frames):
        per_frame = [(run.cpu - start_cpu) * 1000 / count for run, count in zip(runs, frames)]
        rows[f"{title} CPU per frame, with the X server (ms)"] = (
            f"{statistics.median(per_frame):.1f}")
    rows[f"{title} peak memory (MB)"] = (
        f"{statistics.median(run.peak_kb for run in runs) / 1024:.0f}")
    return rows


def drawn_frames(text):
    """The frames a run drew, start-up frames included (a busy machine runs several steps to a
    frame), or None."""
    found = re.search(r"frame times over ([0-9]+) frames \(([0-9]+) start-up", text)
    return int(found.group(1)) + int(found.group(2)) if found else None


def report_figure(pattern, text):
    found = re.search(pattern, text)
    return float(found.group(1)) if found else None


def bench_window(game, repeats, busy):
    rows = {}
    if shutil.which("xvfb-run") is None:
        return {"window": "xvfb-run is not installed"}
    with Busy(busy):
        # xvfb-run's own start is measured alone and taken off.
        xvfb = median_of(repeats, lambda: timed(XVFB + ["true"]).wall)
        starts = [window_run(game, ["--frames", "1", "--frame-times"]) for _ in range(repeats)]
        levels = [window_run(game, ["--level", str(WINDOW_LEVEL), "--frames", str(WINDOW_FRAMES),
                                    "--frame-times"]) for _ in range(repeats)]
        flings = [window_run(game, ["--fling-map", str(FLING_LEVELS), "--frame-times"])
                  for _ in range(repeats)] if has_option(game, "--fling-map") else []
        cascades = [window_run(game, ["--replay", str(CASCADES_REPLAY), "--frame-times"])
                    for _ in range(repeats)] if has_option(game, "--replay") else []
    suffix = " (busy)" if busy else ""
    rows[f"window start to exit after first frame (ms){suffix}"] = (
        f"{(statistics.median(run.wall for run in starts) - xvfb) * 1000:.0f}")
    first_frames = [report_figure(r"first frame drawn ([0-9.]+) ms", run.out) for run in starts]
    if all(value is not None for value in first_frames):
        rows[f"window start to first frame, own report (ms){suffix}"] = (
            f"{statistics.median(first_frames):.0f}")
    rows["window start screen peak memory (MB)"] = (
        f"{statistics.median(run.peak_kb for run in starts) / 1024:.0f}")
    start_cpu = statistics.median(run.cpu for run in starts)
    rows.update(frame_rows(levels, f"window level {WINDOW_LEVEL}{suffix}", start_cpu))
    if flings:
        rows.update(frame_rows(flings, f"window map fling across {FLING_LEVELS} levels{suffix}",
                               start_cpu))
    if cascades:
        rows.update(frame_rows(cascades, f"window cascades, level 8 replay{suffix}", start_cpu))
    setups = [report_figure(r"level scene set up in ([0-9.]+) ms", run.out) for run in levels]
    if all(value is not None for value in setups):
        rows[f"window level scene set-up (ms){suffix}"] = f"{statistics.median(setups):.2f}"
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", action="append", help="build folder to measure (repeatable)")
    parser.add_argument("--repeats", type=int, default=5, help="runs per figure (median)")
    parser.add_argument("--busy", action="store_true", help="every core busy during the window")
    parser.add_argument("--label", action="append", help="column title of each --build")
    parser.add_argument("--data", help="data folder every build reads")
    options = parser.parse_args()
    if options.data:
        DATA.extend(["--data", options.data])
    builds = options.build or ["build/release"]
    labels = options.label or builds
    if options.repeats < 1:
        parser.error("--repeats must be at least 1")
    if len(labels) != len(builds):
        parser.error("give one --label per --build")
    for build in builds:
        for binary in ("sweetfall-sim", "sweetfall"):
            if not (Path(build) / "bin" / binary).is_file():
                sys.exit(f"bench: {build}/bin/{binary} is missing; build the release preset first")

    columns = []
    for build in builds:
        binaries = Path(build) / "bin"
        rows = bench_sim(binaries / "sweetfall-sim", options.repeats)
        rows.update(bench_snapshot(binaries, options.repeats))
        rows.update(bench_window(binaries / "sweetfall", options.repeats, options.busy))
        columns.append(rows)
    names = list(dict.fromkeys(name for rows in columns for name in rows))
    cells = [[rows.get(name, "-") for rows in columns] for name in names]
    width = max(len(name) for name in names)
    widths = [max([len(label)] + [len(row[i]) for row in cells]) for i, label in enumerate(labels)]
    print("| " + " | ".join([f"{'figure':<{width}}"] +
                            [f"{label:>{w}}" for label, w in zip(labels, widths)]) + " |")
    print("|" + "|".join(["-" * (width + 2)] + ["-" * (w + 1) + ":" for w in widths]) + "|")
    for name, row in zip(names, cells):
        print("| " + " | ".join([f"{name:<{width}}"] +
                                [f"{value:>{w}}" for value, w in zip(row, widths)]) + " |")


if __name__ == "__main__":
    main()
