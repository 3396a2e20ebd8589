"""The speed table of bench/run_all.sh: every target of the whole run, side by side with the I/O floors.

    /usr/bin/python3 bench/speed.py --build BUILD --scene DIR [--runs 3] [--heights 2000,8000,32000] [--dialog]

DIR holds bench_classify's generated scene (input.tif) and make_squares.py's presence.gpkg and
absence.gpkg. Every figure is the median of --runs runs; the floors and the whole runs they are
compared with are measured in turns (floor, runs, floor, runs, ...) within one call, so that a
machine that slows down or speeds up meanwhile moves both alike. Wall times of command-line
runs are taken from outside, from the start of the process to its end; peak memory is the
process's own peak resident memory (libraries included), from wait4.

Rows:
- the I/O floor: one GDAL handle reads every band in blocks of rows through GDAL's block cache
  and one Byte band is written (bench_classify floor); the parallel floor: one handle per core,
  each reading past the block cache, blocks written in row order (bench_classify floor-parallel);
- the tree and the 50-tree forest through arbolux-classify on all cores and under
  taskset -c 0,1 (against the floors measured under the same taskset), with --folds 0 when the
  command line has an accuracy estimate, and the default run beside;
- the floors and the tree again with another process loading every core (CPU_HOGS: one
  spinning child per usable core, started by the benchmark for those runs only and ended after
  them), against the floors measured under the same load;
- a tile: a window of TILE x TILE pixels classified with a saved model (--model), against the
  whole raster classified with the same model; its cost beyond its pixels is its wall time over
  its pixels' share of the whole run's, less one;
- the same runs inside one process (bench_classify tree|forest), which leaves out start-up;
- start-up: from the start of arbolux-classify to its diagnostic line "input raster opened",
  after which the sampler reads the raster;
- sampling 1 million polygon pixel centres on one core and the memory it takes beyond the
  samples (bench_sampling), training a tree on 100,000 samples x 6 bands on one core
  (bench_training);
- peak memory of a tree run for rasters of several heights (the scene's rows repeated);
- with --dialog, the same tree run through the dialog inside QGIS under Xvfb (bench/dialog_run.py
  through tests/e2e/run_qgis.sh, from the press of OK to the end of the run) against the
  command line's own run time in a default run, as the dialog's (the time it prints, from its plan
  to the end of its run: the same work, the accuracy estimate included, without the start-up of
  either program), taken before and after the dialog's runs.

Then a table of the targets, each with its figure and whether it is met.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

TWO_CORES = ["taskset", "-c", "0,1"]

# The tile of the tile row, as the Dask driver's big tiles.
TILE = 4096

# One process per core that spins until it is ended: the load of the load row.
SPIN = "while True:\n    pass\n"


class CpuHogs:
    """Keeps every usable core busy with a spinning child process of its own while it is entered."""

    def __init__(self, count):
        self.count = count
        self.children = []

    def __enter__(self):
        self.children = [subprocess.Popen([sys.executable, "-c", SPIN], stdin=subprocess.DEVNULL) for _ in range(self.count)]
        time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        for child in self.children:
            child.kill()
        for child in self.children:
            child.wait()
        self.children = []
        return False


def log(message):
    print("speed.py: " + message, file=sys.stderr, flush=True)


def run_child(command, env, stderr_marker=None):
    """Runs command; returns (wall seconds, peak KiB, marker seconds or None, stdout, stderr, rc).

    The marker time is when a line holding stderr_marker arrived on standard error.
    """
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    found = {}
    captured = {}

    def read_stdout():
        captured["out"] = process.stdout.read()

    reader = threading.Thread(target=read_stdout)
    reader.start()
    lines = []
    for line in process.stderr:
        if stderr_marker and "marker" not in found and stderr_marker in line:
            found["marker"] = time.monotonic() - start
        lines.append(line)
    reader.join()
    # wait4 rather than Popen.wait: it gives this child's own peak resident memory.
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_maxrss, found.get("marker"), captured.get("out", ""), "".join(lines), process.returncode


class Bench:
    def __init__(self, args):
        self.args = args
        self.build = os.path.abspath(args.build)
        self.scene = os.path.abspath(args.scene)
        self.cli = os.path.join(self.build, "apps", "arbolux-classify")
        self.classify = os.path.join(self.build, "bench", "bench_classify")
        self.work = tempfile.mkdtemp(prefix="speed-", dir=self.scene)
        home = os.path.join(self.work, "home")
        os.makedirs(os.path.join(home, ".config"))
        run = os.path.join(self.work, "run")
        os.makedirs(run, mode=0o700)
        tmp = os.path.join(self.work, "tmp")
        os.makedirs(tmp)
        # As on a server: no display of any kind; a small block cache, so that peak memory shows
        # the run's own buffers rather than cached blocks.
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=run, TMPDIR=tmp,
                        GDAL_CACHEMAX=self.env.get("GDAL_CACHEMAX", "64"))
        help_text = subprocess.run([self.cli, "--help"], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   universal_newlines=True).stdout
        self.has_folds = "--folds" in help_text
        self.has_trees = "--trees" in help_text
        self.samples = {}
        info = subprocess.run(["gdalinfo", os.path.join(self.scene, "input.tif")], stdout=subprocess.PIPE, universal_newlines=True,
                              check=True).stdout
        size = re.search(r"Size is (\d+), (\d+)", info)
        self.width, self.height = int(size.group(1)), int(size.group(2))

    def close(self):
        shutil.rmtree(self.work, ignore_errors=True)

    # --- the measurements -------------------------------------------------------------------

    def floor(self, mode, prefix=()):
        wall, peak, _, out, err, rc = run_child(list(prefix) + [self.classify, mode, self.scene], self.env)
        m = re.search(r"RESULT \S+ wall=(\S+) .*peak=(\S+)", out)
        if rc != 0 or not m:
            raise RuntimeError("bench_classify %s failed (%d): %s" % (mode, rc, err.strip()))
        return float(m.group(1)), int(m.group(2))

    def cli_args(self, algorithm, raster=None, folds_off=True):
        args = [self.cli, "--raster", raster or os.path.join(self.scene, "input.tif"),
                "--presence", os.path.join(self.scene, "presence.gpkg"), "--absence", os.path.join(self.scene, "absence.gpkg"),
                "--output", os.path.join(self.work, "out.tif"), "--algorithm", algorithm]
        if algorithm == "model":
            return [self.cli, "--raster", raster or os.path.join(self.scene, "input.tif"), "--model", self.model_file(),
                    "--output", os.path.join(self.work, "out.tif")]
        if algorithm == "rtrees" and self.has_trees:
            args += ["--trees", "50"]
        if self.has_folds and folds_off:
            args += ["--folds", "0"]
        return args

    def whole_run(self, algorithm, prefix=(), raster=None, folds_off=True, marker=None, own_time=False):
        """Runs arbolux-classify; returns (wall s, peak KiB, marker s or None, the run's own time or None).

        The run's own time is the one it prints ("Classified ... in N s"): from before its
        plan to the end of its run, without the process's start-up and its layers' opening.
        """
        quiet = not marker and not own_time
        command = list(prefix) + self.cli_args(algorithm, raster, folds_off) + (["--verbose"] if marker else ["--quiet"] if quiet else [])
        wall, peak, marker_at, out, err, rc = run_child(command, self.env, marker)
        if rc != 0:
            raise RuntimeError("%s failed (%d):\n%s" % (" ".join(command), rc, err[-2000:]))
        m = re.search(r"Classified \S+ in (\S+) s from", err)
        own = float(m.group(1)) if m else None
        for name in os.listdir(self.work):
            if name.startswith("out"):
                os.remove(os.path.join(self.work, name))
        return wall, peak, marker_at, own

    def model_file(self):
        """The tree a whole run saves, kept once for the runs that apply it."""
        path = os.path.join(self.work, "model_tree.yaml")
        if not os.path.exists(path):
            command = self.cli_args("dtree") + ["--quiet"]
            wall, peak, _, out, err, rc = run_child(command, self.env)
            saved = os.path.join(self.work, "out_tree.yaml")
            if rc != 0 or not os.path.exists(saved):
                raise RuntimeError("%s saved no model (%d):\n%s" % (" ".join(command), rc, err[-2000:]))
            shutil.copy(saved, path)
            for name in os.listdir(self.work):
                if name.startswith("out"):
                    os.remove(os.path.join(self.work, name))
        return path

    def model_run(self, window=None):
        """Classifies the scene, or \a window of it (x, y, width, height), with the saved tree: wall seconds."""
        command = self.cli_args("model") + ["--quiet"]
        if window:
            command += ["--window"] + [str(v) for v in window]
        wall, _, _, out, err, rc = run_child(command, self.env)
        if rc != 0:
            raise RuntimeError("%s failed (%d):\n%s" % (" ".join(command), rc, err[-2000:]))
        for name in os.listdir(self.work):
            if name.startswith("out"):
                os.remove(os.path.join(self.work, name))
        return wall

    def in_process(self, mode):
        wall, peak, _, out, err, rc = run_child([self.classify, mode, self.scene, "0", str(self.width)], self.env)
        m = re.search(r"RESULT \S+ wall=(\S+) predict=(\S+) mpx=\S+ peak=(\S+) sample=(\S+) train=(\S+)", out)
        if rc != 0 or not m:
            raise RuntimeError("bench_classify %s failed (%d): %s" % (mode, rc, err.strip()))
        return {"wall": float(m.group(1)), "predict": float(m.group(2)), "peak": int(m.group(3)),
                "sample": float(m.group(4)), "train": float(m.group(5))}

    def sampling(self):
        """One run of bench_sampling on core 0: (seconds, MiB beyond the samples) for 1000 x 1000 centres."""
        wall, peak, _, out, err, rc = run_child(["taskset", "-c", "0", os.path.join(self.build, "bench", "bench_sampling"), "1000"], self.env)
        for line in out.splitlines():
            f = line.split()
            if len(f) >= 8 and f[0] == "1000" and f[1] == "4":
                return int(f[2]), float(f[3]), float(f[7])
        raise RuntimeError("bench_sampling printed no 1000 x 1000 row (%d): %s" % (rc, err.strip()))

    def training(self):
        wall, peak, _, out, err, rc = run_child(["taskset", "-c", "0", os.path.join(self.build, "bench", "bench_training"), "100000", "6", "3"],
                                                self.env)
        results = {}
        for m in re.finditer(r"RESULT (\S+) train=(\S+) build=(\S+) save=(\S+) samples=\S+ bands=\S+ trees=(\S+)", out):
            results[m.group(1)] = (float(m.group(2)), float(m.group(3)), float(m.group(4)), int(m.group(5)))
        if rc != 0 or "tree" not in results:
            raise RuntimeError("bench_training failed (%d): %s" % (rc, err.strip()))
        return results

    def tall_raster(self, height):
        path = os.path.join(self.scene, "input_h%d.tif" % height)
        if not os.path.exists(path):
            log("writing a %d x %d raster" % (self.width, height))
            subprocess.run([self.classify, "tile", self.scene, "0", str(height)], env=self.env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def dialog_runs(self):
        """Times the tree run through the dialog in QGIS: a list of seconds, one per run."""
        out = os.path.join(self.work, "dialog")
        os.makedirs(out)
        env = dict(os.environ)
        env.update(GDAL_CACHEMAX=self.env["GDAL_CACHEMAX"], ARBOLUX_BENCH_SCENE=self.scene, ARBOLUX_BENCH_OUT=out,
                   ARBOLUX_BENCH_RUNS=str(self.args.runs))
        result = subprocess.run(["bash", os.path.join(ROOT, "tests", "e2e", "run_qgis.sh"), "--build-dir", self.build,
                                 "--artifacts", os.path.join(self.work, "artifacts"), "--timeout", "600",
                                 os.path.join(HERE, "dialog_run.py")],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        times = [float(m.group(1)) for m in re.finditer(r"E2E: dialog run (\S+) s", result.stdout)]
        if result.returncode != 0 or not times:
            log_file = os.path.join(self.work, "artifacts", "dialog_run.log")
            detail = open(log_file).read()[-3000:] if os.path.exists(log_file) else result.stdout[-3000:]
            raise RuntimeError("the dialog run failed:\n" + detail)
        return times


def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values):
    return "%.2f-%.2f" % (min(values), max(values)) if values else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--scene", required=True, help="folder with input.tif, presence.gpkg and absence.gpkg")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--heights", default="2000,8000,32000", help="raster heights for peak memory (empty: none)")
    parser.add_argument("--dialog", action="store_true", help="also time the dialog run in QGIS under Xvfb")
    args = parser.parse_args()
    runs = max(1, args.runs)

    bench = Bench(args)
    try:
        report(bench, args, runs)
    finally:
        bench.close()


def report(bench, args, runs):
    cores = len(os.sched_getaffinity(0))
    load_before = os.getloadavg()
    mpx = bench.width * bench.height / 1e6
    series = {}

    def add(key, value):
        series.setdefault(key, []).append(value)

    # Floors and whole runs in turns.
    for round_ in range(runs):
        log("round %d of %d" % (round_ + 1, runs))
        for cores_key, prefix in (("all", ()), ("two", TWO_CORES)):
            for mode in ("floor", "floor-parallel"):
                wall, peak = bench.floor(mode, prefix)
                add((mode, cores_key), (wall, peak))
            for algorithm in ("dtree", "rtrees"):
                wall, peak, _, _ = bench.whole_run(algorithm, prefix)
                add((algorithm, cores_key), (wall, peak))
                if bench.has_folds:
                    wall, peak, _, _ = bench.whole_run(algorithm, prefix, folds_off=False)
                    add((algorithm + "-default", cores_key), (wall, peak))
        with CpuHogs(cores):
            for mode in ("floor", "floor-parallel"):
                add((mode, "load"), bench.floor(mode))
            wall, peak, _, _ = bench.whole_run("dtree")
            add(("dtree", "load"), (wall, peak))
        tile = min(TILE, bench.width, bench.height)
        add(("model", "all"), bench.model_run())
        add(("tile", "all"), bench.model_run((0, 0, tile, tile)))

    log("start-up, in-process runs, sampling, training")
    startup = []
    own_times = []

    def own_time_runs():
        # The dialog's run is a default one (with the accuracy estimate when there is one): so is this.
        for _ in range(runs):
            own = bench.whole_run("dtree", own_time=True, folds_off=False)[3]
            if own is not None:
                own_times.append(own)

    for _ in range(runs):
        _, _, marker, _ = bench.whole_run("dtree", marker="input raster opened")
        if marker is not None:
            startup.append(marker)
    own_time_runs()
    in_process = {mode: [bench.in_process(mode) for _ in range(runs)] for mode in ("tree", "forest")}
    sampling = [bench.sampling() for _ in range(runs)]
    training = [bench.training() for _ in range(runs)]

    heights = [int(h) for h in args.heights.split(",") if h.strip()]
    tall = {}
    for height in heights:
        raster = bench.tall_raster(height)
        tall[height] = [bench.whole_run("dtree", raster=raster)[:2] for _ in range(runs)]

    dialog = None
    dialog_error = None
    if args.dialog:
        log("dialog runs in QGIS")
        try:
            dialog = bench.dialog_runs()
            # The command line's runs once more right after the dialog's, so that a load that
            # changes meanwhile weighs on both sides.
            own_time_runs()
        except RuntimeError as error:
            dialog_error = str(error)

    load_after = os.getloadavg()

    # --- the table ----------------------------------------------------------------------------
    def wall_of(key):
        return median([w for w, _ in series[key]])

    def peak_of(key):
        return median([p for _, p in series[key]]) / 1024

    floors = {c: (wall_of(("floor", c)), wall_of(("floor-parallel", c))) for c in ("all", "two", "load")}
    # The forest the run trains, as bench_training trains it with the run's own parameters.
    forest_trees = training[0]["forest"][3] if "forest" in training[0] else 0

    print()
    print("Raster %d x %d x 6 bands Byte (%.1f Mpx); %d cores usable; GDAL_CACHEMAX=%s MB; medians of %d runs." %
          (bench.width, bench.height, mpx, cores, bench.env["GDAL_CACHEMAX"], runs))
    print("Load average (1, 5, 15 min) before: %.1f %.1f %.1f, after: %.1f %.1f %.1f; a load near or above the core count means "
          "other work shared the machine and the figures are slower than on a quiet one." % (load_before + load_after))
    print("Ratios: wall time over the I/O floor (one handle) and over the parallel floor, each measured on the same cores.")
    print()
    print("| stage | cores | wall s (median) | min-max | Mpx/s | x floor | x parallel floor | peak MiB |")
    print("|---|---|---|---|---|---|---|---|")
    rows = [("I/O floor: one handle, block cache", "floor"), ("I/O floor: parallel handles, direct reads", "floor-parallel"),
            ("tree, arbolux-classify" + (" --folds 0" if bench.has_folds else ""), "dtree"),
            ("forest (%d trees, depth 5), arbolux-classify" % forest_trees + (" --folds 0" if bench.has_folds else ""), "rtrees")]
    if bench.has_folds:
        rows += [("tree, arbolux-classify, default run", "dtree-default"), ("forest, arbolux-classify, default run", "rtrees-default")]
    load_rows = rows[:3]
    for cores_key, label, names in (("all", str(cores), rows), ("two", "2 (taskset -c 0,1)", rows),
                                    ("load", "%d, beside %d spinning processes" % (cores, cores), load_rows)):
        for name, key in names:
            values = [w for w, _ in series[(key, cores_key)]]
            wall = median(values)
            print("| %s | %s | %.3f | %s | %.0f | %.2f | %.2f | %.0f |" %
                  (name, label, wall, spread(values), mpx / wall, wall / floors[cores_key][0], wall / floors[cores_key][1],
                   peak_of((key, cores_key))))
    for mode, name in (("tree", "tree, in one process (no start-up)"), ("forest", "forest, in one process (no start-up)")):
        values = [r["wall"] for r in in_process[mode]]
        wall = median(values)
        print("| %s: sampling %.3f s, training %.3f s, prediction %.3f s | %d | %.3f | %s | %.0f | %.2f | %.2f | %.0f |" %
              (name, median([r["sample"] for r in in_process[mode]]), median([r["train"] for r in in_process[mode]]),
               median([r["predict"] for r in in_process[mode]]), cores, wall, spread(values), mpx / wall, wall / floors["all"][0],
               wall / floors["all"][1], median([r["peak"] for r in in_process[mode]]) / 1024))
    print()

    print("| other stage | figure |")
    print("|---|---|")
    print("| start-up of arbolux-classify to \"input raster opened\" | %.3f s (%s) |" % (median(startup), spread(startup)))
    tile = min(TILE, bench.width, bench.height)
    tile_share = tile * tile / float(bench.width * bench.height)
    model_walls = [w for w in series[("model", "all")]]
    tile_walls = [w for w in series[("tile", "all")]]
    tile_extra = median(tile_walls) / (median(model_walls) * tile_share) - 1
    print("| a %d x %d tile with a saved tree (--model --window), all cores | %.3f s (%s); the whole raster with it %.3f s (%s): "
          "%+.0f %% beyond its pixels' share |" % (tile, tile, median(tile_walls), spread(tile_walls), median(model_walls),
                                                   spread(model_walls), 100 * tile_extra))
    samples, seconds, beyond = zip(*sampling)
    print("| sampling %d polygon pixel centres, one core | %.3f s (%s), %.0f M samples/s, %.1f MiB beyond the samples |" %
          (samples[0], median(seconds), spread(seconds), samples[0] / median(seconds) / 1e6, median(beyond)))
    for name, label in (("tree", "tree"), ("tree-regression", "tree, --no-discrete"), ("forest", "forest")):
        values = [t[name][0] for t in training if name in t]
        if values:
            trees = training[0][name][3]
            print("| training a %s on 100,000 samples x 6 bands, one core (%d tree%s) | %.3f s (%s); flat copy %.4f s, saving %.4f s |" %
                  (label, trees, "" if trees == 1 else "s", median(values), spread(values), median([t[name][1] for t in training]),
                   median([t[name][2] for t in training])))
    for height in heights:
        walls = [w for w, _ in tall[height]]
        peaks = [p / 1024 for _, p in tall[height]]
        print("| tree run on %d x %d (%.0f Mpx), all cores | %.3f s, peak %.0f MiB |" % (bench.width, height, bench.width * height / 1e6,
                                                                                         median(walls), max(peaks)))
    if dialog:
        print("| tree run through the dialog in QGIS (click to done) | %.3f s (%s); the command line's own run time %.3f s (%s), "
              "its whole process %.3f s |" % (median(dialog), spread(dialog), median(own_times), spread(own_times),
                                               wall_of(("dtree-default" if bench.has_folds else "dtree", "all"))))
    elif dialog_error:
        print("| tree run through the dialog in QGIS | failed (see below) |")
    print()

    # --- the targets ---------------------------------------------------------------------------
    def verdict(ok):
        return "met" if ok else "NOT met"

    targets = []
    for key, label, limit, cores_key in (("dtree", "tree, whole run, %d cores" % cores, 1.0, "all"),
                                         ("rtrees", "50-tree forest (depth 5), whole run, %d cores" % cores, 1.2, "all"),
                                         ("dtree", "tree, 2 cores, against the 2-core floor", 1.3, "two"),
                                         ("dtree", "tree, whole run, beside a process loading every core, against the floor under the "
                                          "same load", 1.5, "load")):
        ratio = wall_of((key, cores_key)) / floors[cores_key][0]
        ratio_parallel = wall_of((key, cores_key)) / floors[cores_key][1]
        targets.append((label, "<= %.1f x floor" % limit, "%.2f x floor (%.2f x the parallel floor)" % (ratio, ratio_parallel),
                        verdict(ratio <= limit)))
    if bench.has_folds:
        for key in ("dtree", "rtrees"):
            base = wall_of((key, "all"))
            extra = wall_of((key + "-default", "all")) - base
            targets.append(("accuracy estimate's extra cost, %s" % key, "< half of the run", "%+.3f s on %.3f s" % (extra, base),
                            verdict(extra < base / 2)))
    sample_s = median(seconds)
    targets.append(("sampling 1 million polygon pixel centres", "< 0.15 s on one core, < 64 MiB beyond the samples",
                    "%.3f s, %.1f MiB" % (sample_s, median(beyond)), verdict(sample_s < 0.15 and median(beyond) < 64)))
    train_s = median([t["tree"][0] for t in training])
    targets.append(("training a tree on 100,000 samples x 6 bands", "< 0.1 s", "%.3f s" % train_s, verdict(train_s < 0.1)))
    start_s = median(startup)
    targets.append(("command-line start-up to first read", "<= 0.05 s", "%.3f s" % start_s, verdict(start_s <= 0.05)))
    targets.append(("a %d x %d tile's cost beyond its pixels" % (tile, tile), "<= 5 %", "%+.0f %%" % (100 * tile_extra),
                    verdict(tile_extra <= 0.05)))
    if heights:
        worst = max(max(p for _, p in tall[h]) for h in heights) / 1024
        targets.append(("peak memory of a whole run, heights %s" % ", ".join(str(h) for h in heights), "<= 128 MiB at GDAL_CACHEMAX=64",
                        "%.0f MiB at most" % worst, verdict(worst <= 128)))
    if dialog:
        # The same work on both sides: the dialog from the press of OK to the end of the run, the
        # command line from its plan to the end of its run (the time it prints), both without
        # the start-up of their program.
        off = median(dialog) / median(own_times) - 1
        targets.append(("dialog run vs command-line run", "within 10 %", "%+.0f %% (dialog %.3f s, command line's run %.3f s)" %
                        (100 * off, median(dialog), median(own_times)), verdict(abs(off) <= 0.10)))
    else:
        targets.append(("dialog run vs command-line run", "within 10 %", "not measured" + (" (the QGIS run failed)" if dialog_error else
                                                                                            " (run with --dialog)"), "-"))

    print("| target | goal | figure | verdict |")
    print("|---|---|---|---|")
    for row in targets:
        print("| %s | %s | %s | %s |" % row)
    if dialog_error:
        print()
        print("The dialog run failed:")
        print(dialog_error)


if __name__ == "__main__":
    main()
