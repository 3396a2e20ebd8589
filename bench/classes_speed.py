"""The speed of a map of many classes: a K-class forest's whole run against the parallel I/O floor.

    /usr/bin/python3 bench/classes_speed.py --build BUILD --scene DIR [--classes 8] [--trees 100] [--runs 3]

DIR holds bench_classify's generated scene (input.tif); make_squares.py writes the training
squares of CLASSES classes into the work folder (classes.gpkg, class code in the field "cover").
As in bench/speed.py, the floors and the runs are measured in turns, every figure is the median of
--runs, wall times are taken from outside the process and peak memory is the process's own peak
resident memory, with GDAL_CACHEMAX=64 unless it is set.

Rows: the I/O floor and the parallel floor (bench_classify floor, floor-parallel); the forest run
through arbolux-classify (--training, --class-field cover, --algorithm rtrees --trees N --folds 0)
split where its --verbose lines fall: start-up to "input raster opened", sampling to
"Feature count", training to "output raster created", then prediction and writing to the end;
the same run with --train-only; and the tree's whole run beside. Then the targets: the forest's
whole run at most 1.5 x the parallel floor, its peak at most 150 MiB.
"""

import argparse
import os
import subprocess
import sys
import time

import speed
from speed import median, spread

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The --verbose lines that end each stage of a run, in order.
MARKS = [("start-up", "input raster opened"), ("sampling", "Feature count"), ("training", "output raster created")]


def timed_run(command, env):
    """Runs command; returns (wall s, peak KiB, {mark: seconds since start}) and fails on an error."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, universal_newlines=True)
    seen = {}
    tail = []
    for line in process.stderr:
        for _, text in MARKS:
            if text not in seen and text in line:
                seen[text] = time.monotonic() - start
        tail = (tail + [line])[-40:]
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("%s failed:\n%s" % (" ".join(command), "".join(tail)))
    return wall, usage.ru_maxrss, seen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--scene", required=True, help="folder with bench_classify's input.tif")
    parser.add_argument("--classes", type=int, default=8)
    parser.add_argument("--trees", type=int, default=100)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    # speed.Bench's options that this table does not use.
    args.heights, args.dialog = "", False
    runs = max(1, args.runs)

    bench = speed.Bench(args)
    try:
        done = subprocess.run([sys.executable, os.path.join(HERE, "make_squares.py"), bench.work, str(bench.width), str(args.classes)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        if done.returncode != 0:
            raise RuntimeError("make_squares.py failed:\n" + done.stdout)
        report(bench, args, runs)
    finally:
        bench.close()


def report(bench, args, runs):
    cores = len(os.sched_getaffinity(0))
    load_before = os.getloadavg()
    output = os.path.join(bench.work, "out.tif")

    def command(algorithm, extra=()):
        args_ = [bench.cli, "--raster", os.path.join(bench.scene, "input.tif"), "--training", os.path.join(bench.work, "classes.gpkg"),
                 "--class-field", "cover", "--output", output, "--folds", "0", "--algorithm", algorithm, "--verbose"]
        if algorithm == "rtrees":
            args_ += ["--trees", str(args.trees)]
        return args_ + list(extra)

    def clean():
        for name in os.listdir(bench.work):
            if name.startswith("out"):
                os.remove(os.path.join(bench.work, name))

    series = {}
    for round_ in range(runs):
        speed.log("round %d of %d" % (round_ + 1, runs))
        for mode in ("floor", "floor-parallel"):
            series.setdefault(mode, []).append(bench.floor(mode) + ({},))
        for key, cmd in (("forest", command("rtrees")), ("forest-train-only", command("rtrees", ["--train-only"])),
                         ("tree", command("dtree"))):
            series.setdefault(key, []).append(timed_run(cmd, bench.env))
            clean()
    load_after = os.getloadavg()

    def wall(key):
        return median([w for w, _, _ in series[key]])

    def peak(key):
        return median([p for _, p, _ in series[key]]) / 1024

    floor, parallel = wall("floor"), wall("floor-parallel")
    mpx = bench.width * bench.height / 1e6
    print("## %d classes, %d-tree forest on %d x %d x 6 Byte" % (args.classes, args.trees, bench.width, bench.height))
    print()
    print("%d cores usable; load average %s before, %s after; GDAL_CACHEMAX=%s; median of %d run%s. "
          "%d squares of 30 x 30 pixels per class (make_squares.py)." %
          (cores, ", ".join("%.2f" % x for x in load_before), ", ".join("%.2f" % x for x in load_after), bench.env["GDAL_CACHEMAX"], runs,
           "" if runs == 1 else "s", 40))
    print()
    print("| run | wall s | spread | Mpx/s | x floor | x parallel floor | peak MiB |")
    print("|---|---:|---|---:|---:|---:|---:|")
    rows = [("I/O floor (one handle)", "floor"), ("parallel I/O floor (one handle per core)", "floor-parallel"),
            ("forest, whole run `--folds 0`", "forest"), ("forest, `--train-only`", "forest-train-only"),
            ("tree, whole run `--folds 0`", "tree")]
    for name, key in rows:
        values = [w for w, _, _ in series[key]]
        print("| %s | %.3f | %s | %.0f | %.2f | %.2f | %.0f |" % (name, wall(key), spread(values), mpx / wall(key), wall(key) / floor,
                                                                 wall(key) / parallel, peak(key)))
    print()

    # Where the forest's run spends its time: the stages between its --verbose lines.
    print("| forest run, stage | s (median) | share of the run |")
    print("|---|---:|---:|")
    previous = [0.0] * runs
    total = wall("forest")
    for stage, text in MARKS:
        times = [seen.get(text) for _, _, seen in series["forest"]]
        if any(t is None for t in times):
            print("| %s | not seen (no \"%s\") | |" % (stage, text))
            continue
        took = median([t - p for t, p in zip(times, previous)])
        print("| %s | %.3f | %.0f %% |" % (stage, took, 100 * took / total))
        previous = times
    rest = median([w - p for (w, _, _), p in zip(series["forest"], previous)])
    print("| prediction and writing | %.3f | %.0f %% |" % (rest, 100 * rest / total))
    print()

    def verdict(ok):
        return "met" if ok else "NOT met"

    ratio = total / parallel
    print("| target | goal | figure | verdict |")
    print("|---|---|---|---|")
    print("| %d-class %d-tree forest, whole run `--folds 0` | <= 1.5 x the parallel floor | %.2f x (%.3f s against %.3f s) | %s |" %
          (args.classes, args.trees, ratio, total, parallel, verdict(ratio <= 1.5)))
    print("| its peak memory | <= 150 MiB at GDAL_CACHEMAX=64 | %.0f MiB | %s |" % (peak("forest"), verdict(peak("forest") <= 150)))


if __name__ == "__main__":
    main()
