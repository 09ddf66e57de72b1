#!/usr/bin/env python3
"""Measures what hexpop costs to run in a real window under Xvfb.

Scenarios (each repeated, every repetition on a fresh X display):
  idle       a level is open and nobody touches it
  play       the bot plays the level (--autoplay)
  minimised  a level is open and its window is hidden (unmapped: with no window manager
             on Xvfb this is how a window leaves the screen; the game sees it hidden)

  headless   no window: time from start to the end of the first frame (the process runs
             one frame and exits) and peak memory

For every window run: CPU seconds per second of the game process (user + system, read from
/proc over the measuring span, after a warm-up), frames per second (from the game's own
"Frame rate" log line at exit; "-" for builds that do not write it) and peak resident
memory (VmHWM). Prints min / median / max per scenario and binary.

  tools/measure_cost.py [--binary PATH ...] [--reps 3] [--seconds 10] [--warmup 4]

Give --binary twice to compare two builds in one run (runs alternate between them, so
both see the same machine load).
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCENARIOS = ("idle", "play", "minimised")
WINDOW = "720x1280"
SCREEN = "800x1400x24"  # room for the 720x1280 window


def clock_ticks():
    return os.sysconf(os.sysconf_names["SC_CLK_TCK"])


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / clock_ticks()  # utime + stime


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def free_display():
    for n in range(140, 400):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise RuntimeError("no free X display number")


def start_xvfb():
    n = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", SCREEN, "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return xvfb, f":{n}"
        time.sleep(0.05)
    xvfb.kill()
    raise RuntimeError("Xvfb did not start")


def game_window(display, pid):
    env = dict(os.environ, DISPLAY=display)
    for _ in range(100):
        out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                             env=env, capture_output=True, text=True, timeout=10).stdout.split()
        if out:
            return out[0]
        time.sleep(0.1)
    return None


def run_once(binary, scenario, seconds, warmup, level):
    xvfb, display = start_xvfb()
    data_dir = tempfile.mkdtemp(prefix="hexpop-cost-")
    args = [binary, "--level", str(level), "--window", WINDOW, "--data-dir", data_dir, "--seed", "7"]
    if scenario == "play":
        args.append("--autoplay")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    log = tempfile.TemporaryFile(mode="w+")
    game = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=log)
    try:
        window = game_window(display, game.pid)
        if scenario == "minimised" and window:
            subprocess.run(["xdotool", "windowunmap", window], env=env, timeout=10)
        time.sleep(warmup)
        if game.poll() is not None:
            raise RuntimeError(f"{binary} exited early ({game.returncode})")
        c0, t0 = cpu_seconds(game.pid), time.monotonic()
        time.sleep(seconds)
        c1, t1 = cpu_seconds(game.pid), time.monotonic()
        peak = peak_rss_mb(game.pid)
        game.send_signal(signal.SIGTERM)  # the game quits cleanly and logs its frame rate
        try:
            game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        xvfb.terminate()
        xvfb.wait()
        subprocess.run(["rm", "-rf", data_dir])
    log.seek(0)
    fps = float("nan")
    for match in re.finditer(r"Frame rate: ([0-9.]+) fps", log.read()):
        fps = float(match.group(1))
    return (c1 - c0) / (t1 - t0), fps, peak


def run_headless(binary, level):
    data_dir = tempfile.mkdtemp(prefix="hexpop-cost-")
    start = time.monotonic()
    game = subprocess.Popen([binary, "--headless", "--level", str(level), "--frames", "1", "--data-dir", data_dir],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(game.pid, 0)
    seconds = time.monotonic() - start
    game.returncode = os.waitstatus_to_exitcode(status)
    subprocess.run(["rm", "-rf", data_dir])
    if game.returncode != 0:
        raise RuntimeError(f"{binary} --headless exited with {game.returncode}")
    return seconds, usage.ru_maxrss / 1024.0


def summary(values):
    values = [v for v in values if v == v]  # drop "not measured"
    if not values:
        return "      -        -        -"
    return f"{min(values):8.3f} {statistics.median(values):8.3f} {max(values):8.3f}"


def main():
    # Stopped from outside: still close the game and its display (the finally blocks).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", action="append", help="hexpop binary (repeat to compare builds)")
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10.0, help="measuring span per run")
    parser.add_argument("--warmup", type=float, default=4.0, help="seconds before measuring")
    parser.add_argument("--level", type=int, default=10, help="a level the bot needs a while for")
    parser.add_argument("--scenario", action="append", choices=SCENARIOS + ("headless",))
    opts = parser.parse_args()
    binaries = opts.binary or [os.path.join(os.path.dirname(__file__), "..", "build", "release", "bin", "hexpop")]
    scenarios = opts.scenario or list(SCENARIOS) + ["headless"]
    headless = "headless" in scenarios
    scenarios = [s for s in scenarios if s != "headless"]

    results = {(b, s): [] for b in binaries for s in scenarios}
    starts = {b: [] for b in binaries}
    for rep in range(opts.reps):
        if headless:
            for binary in binaries:
                for _ in range(3):  # short runs: a few per repetition
                    starts[binary].append(run_headless(binary, opts.level))
        for scenario in scenarios:
            for binary in binaries:
                r = run_once(binary, scenario, opts.seconds, opts.warmup, opts.level)
                results[(binary, scenario)].append(r)
                print(f"rep {rep + 1} {scenario:9} {binary}: {r[0]:.3f} CPU-s/s, {r[1]:.1f} fps, {r[2]:.0f} MB",
                      file=sys.stderr)

    if scenarios:
        print(f"{'binary':40} {'scenario':10} {'CPU-s/s min/median/max':>26}   {'fps min/median/max':>26}   "
              f"{'peak MB min/median/max':>26}")
    for binary in binaries:
        for scenario in scenarios:
            rows = results[(binary, scenario)]
            print(f"{binary[-40:]:40} {scenario:10} {summary([r[0] for r in rows])}   "
                  f"{summary([r[1] for r in rows])}   {summary([r[2] for r in rows])}")
    if headless:
        print(f"\n{'binary':40} {'headless':10} {'start-up s min/median/max':>26}   {'':26}   "
              f"{'peak MB min/median/max':>26}")
        for binary in binaries:
            rows = starts[binary]
            print(f"{binary[-40:]:40} {'headless':10} {summary([r[0] for r in rows])}   {'':26}   "
                  f"{summary([r[1] for r in rows])}")


if __name__ == "__main__":
    main()
