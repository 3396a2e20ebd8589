#!/usr/bin/python3
"""Tiled classification on Dask against one arbolux-classify run over the whole raster.

    /usr/bin/python3 bench/dask.py [--build build] [--size 8000] [--big 4] [--workers 1,2,4,8]
                                   [--tile-size 2048] [--big-tile-size 4096] [--smooth 3] [--runs 3] [--keep DIR]

Generates the benchmark's 6-band Byte scene (bench_classify generate, SIZE x SIZE) and its training
squares, and a larger mosaic of BIG x BIG copies of it side by side (a VRT over the one file, so it
takes no disk of its own: 4 gives 32000 x 32000 from the 8000 x 8000 scene). On each it times, as
medians of RUNS runs:
  - arbolux-classify over the whole raster (one machine, all cores);
  - apps/dask/arbolux-dask with a local cluster of 1, 2, 4, 8 worker processes;
  - a window run of one pixel: what each tile costs besides its pixels (start, open, model).
and prints Markdown tables: wall time, megapixels a second, speed-up over one worker, seconds per
tile, and the estimate for several machines from the per-tile figures. Everything it writes goes
into a folder of its own, removed at the end unless --keep names one.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from osgeo import gdal

gdal.UseExceptions()

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DRIVER = os.path.join(ROOT, "apps", "dask", "arbolux-dask")


def run(command, **kwargs):
    start = time.perf_counter()
    done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kwargs)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("dask.py: %s failed (%d):\n%s" % (command[0], done.returncode, done.stderr[-3000:]))
    return seconds


def big_mosaic(scene, copies, path):
    """A VRT of copies x copies of the scene side by side, georeferenced as one raster."""
    ds = gdal.Open(scene)
    w, h, bands = ds.RasterXSize, ds.RasterYSize, ds.RasterCount
    gt = ds.GetGeoTransform()
    lines = ['<VRTDataset rasterXSize="%d" rasterYSize="%d">' % (w * copies, h * copies),
             "  <SRS>%s</SRS>" % ds.GetProjection().replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"),
             "  <GeoTransform>%s</GeoTransform>" % ", ".join(repr(v) for v in gt)]
    for b in range(1, bands + 1):
        lines.append('  <VRTRasterBand dataType="Byte" band="%d">' % b)
        for i in range(copies):
            for j in range(copies):
                lines += ["    <SimpleSource>",
                          '      <SourceFilename relativeToVRT="0">%s</SourceFilename>' % scene,
                          "      <SourceBand>%d</SourceBand>" % b,
                          '      <SrcRect xOff="0" yOff="0" xSize="%d" ySize="%d"/>' % (w, h),
                          '      <DstRect xOff="%d" yOff="%d" xSize="%d" ySize="%d"/>' % (j * w, i * h, w, h),
                          "    </SimpleSource>"]
        lines.append("  </VRTRasterBand>")
    lines.append("</VRTDataset>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def supports(classify, option):
    done = subprocess.run([classify, "--help"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return option in done.stdout


def median_time(runs, prepare, command):
    times = []
    for _ in range(runs):
        prepare()
        times.append(run(command))
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--size", type=int, default=8000)
    parser.add_argument("--big", type=int, default=4, help="copies a side of the larger mosaic (0: none)")
    parser.add_argument("--workers", default="1,2,4,8")
    parser.add_argument("--tile-size", type=int, default=2048, help="tiles of the bench scene")
    parser.add_argument("--big-tile-size", type=int, default=4096, help="tiles of the larger mosaic")
    parser.add_argument("--smooth", type=int, default=3)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--keep", help="keep the generated files in this folder")
    args = parser.parse_args()
    workers = [int(w) for w in args.workers.split(",")]

    build = os.path.abspath(args.build)
    classify = os.path.join(build, "apps", "arbolux-classify")
    generator = os.path.join(build, "bench", "bench_classify")
    for program in (classify, generator):
        if not os.access(program, os.X_OK):
            sys.exit("dask.py: build %s first (cmake --build %s)" % (program, build))

    folder = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="arbolux-bench-dask-")
    os.makedirs(folder, exist_ok=True)
    try:
        print("generating a %d x %d x 6 Byte scene in %s" % (args.size, args.size, folder), file=sys.stderr)
        if not os.path.exists(os.path.join(folder, "input.tif")):
            run([generator, "generate", folder, "0", str(args.size)])
        run(["/usr/bin/python3", os.path.join(HERE, "make_squares.py"), folder, str(args.size)])
        scene = os.path.join(folder, "input.tif")
        scenes = [("bench scene %d x %d" % (args.size, args.size), scene, args.tile_size)]
        if args.big > 1:
            big = os.path.join(folder, "mosaic%d.vrt" % args.big)
            big_mosaic(scene, args.big, big)
            side = args.size * args.big
            scenes.append(("mosaic %d x %d (VRT of %d copies)" % (side, side, args.big * args.big), big, args.big_tile_size))

        training = ["--presence", os.path.join(folder, "presence.gpkg"), "--absence", os.path.join(folder, "absence.gpkg")]
        trained_once = supports(classify, "--model") and supports(classify, "--train-only")
        training_seconds = None
        if trained_once:
            training_seconds = median_time(args.runs, lambda: None, [classify, "--train-only", "--raster", scene] + training + [
                "--output", os.path.join(folder, "bench.tif"), "--quiet"])
            model = ["--model", os.path.join(folder, "bench_tree.yaml")]
        else:
            model = training
        smooth = ["--smooth", str(args.smooth)] if args.smooth else []

        # What the driver costs besides its tiles: the cluster's start and end, the mosaic; measured
        # on one tile of 64 x 64 pixels, less a window run of that size.
        small = os.path.join(folder, "small.tif")
        gdal.Translate(small, scene, srcWin=[0, 0, 64, 64])
        small_out = os.path.join(folder, "small")

        def clean_small():
            shutil.rmtree(small_out, ignore_errors=True)
            os.makedirs(small_out)

        driver_fixed = {}
        for count in workers:
            driver_fixed[count] = median_time(args.runs, clean_small, [DRIVER, "--raster", small] + (model if trained_once else training) + [
                "--classify", classify, "--output", os.path.join(small_out, "mosaic.vrt"), "--workers", str(count), "--quiet"] + smooth)
        small_tile = median_time(max(args.runs, 5), clean_small, [classify, "--raster", small] + model + [
            "--window", "0", "0", "64", "64", "--output", os.path.join(small_out, "tile.tif"), "--quiet"] + smooth)
        for count in workers:
            driver_fixed[count] -= small_tile

        rows = []
        overheads = {}
        for name, raster, tile in scenes:
            ds = gdal.Open(raster)
            width, height = ds.RasterXSize, ds.RasterYSize
            megapixels = width * height / 1e6
            tiles = -(-width // tile) * -(-height // tile)
            out = os.path.join(folder, "out")

            def clean():
                shutil.rmtree(out, ignore_errors=True)
                os.makedirs(out)

            seconds = median_time(args.runs, clean, [classify, "--raster", raster] + model + ["--output", os.path.join(out, "whole.tif"), "--quiet"] + smooth)
            rows.append((name, "arbolux-classify, whole raster", "-", 1, seconds, megapixels))
            overheads[name] = median_time(max(args.runs, 5), clean, [classify, "--raster", raster] + model + [
                "--window", "0", "0", "1", "1", "--output", os.path.join(out, "pixel.tif"), "--quiet"] + smooth)
            for count in workers:
                command = [DRIVER, "--raster", raster] + (model if trained_once else training) + [
                    "--classify", classify, "--output", os.path.join(out, "mosaic.vrt"), "--tile-size", str(tile),
                    "--workers", str(count), "--quiet"] + smooth
                seconds = median_time(args.runs, clean, command)
                rows.append((name, "arbolux-dask, tiles of %d" % tile, count, tiles, seconds, megapixels))
            shutil.rmtree(out, ignore_errors=True)

        cores = os.cpu_count()
        print()
        print("%d cores; tree%s; model %s; medians of %d runs" % (
            cores, (" + smooth %d" % args.smooth) if args.smooth else "",
            "trained once (--train-only, --model)" if trained_once else "trained by every run (no --model yet)", args.runs))
        print()
        print("| raster | run | workers | tiles | wall s | Mpx/s | speed-up over 1 worker | s per tile x workers (wall less the driver's own) |")
        print("|---|---|---:|---:|---:|---:|---:|---:|")
        one = {}
        for name, what, count, tiles, seconds, megapixels in rows:
            if count == 1 and what.startswith("arbolux-dask"):
                one[name] = seconds
            speedup = "%.2f" % (one[name] / seconds) if what.startswith("arbolux-dask") and name in one else "-"
            per_tile = "%.2f" % ((seconds - driver_fixed[count]) * count / tiles) if what.startswith("arbolux-dask") else "-"
            print("| %s | %s | %s | %d | %.2f | %.1f | %s | %s |" % (name, what, count, tiles, seconds, megapixels / seconds, speedup, per_tile))
        print()
        print("| raster | one window run of 1 pixel (start, open, model%s) s |" % (", training" if not trained_once else ""))
        print("|---|---:|")
        for name, seconds in overheads.items():
            print("| %s | %.2f |" % (name, seconds))
        print()
        print("| the driver's own cost (cluster start and stop, mosaic) | " + " | ".join("%d workers" % c for c in workers) + " |")
        print("|---|" + "---:|" * len(workers))
        print("| s | " + " | ".join("%.2f" % driver_fixed[c] for c in workers) + " |")
        if training_seconds is not None:
            print()
            print("Training once (--train-only) on the bench scene: %.2f s." % training_seconds)
        # Machines: each runs its tiles at its one-worker pace; the cluster adds a few ms per task.
        print()
        print("| raster | machines | estimated Mpx/s (each machine at the one-worker pace per tile, plus the driver's own cost; "
              "storage not the limit) |")
        print("|---|---:|---:|")
        for name, what, count, tiles, seconds, megapixels in rows:
            if what.startswith("arbolux-dask") and count == 1:
                per_tile = (seconds - driver_fixed[1]) / tiles
                for machines in (1, 4, 16, 64):
                    waves = -(-tiles // machines)
                    print("| %s | %d | %.0f |" % (name, machines, megapixels / (waves * per_tile + driver_fixed[1])))
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
