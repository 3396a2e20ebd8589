#!/usr/bin/python3
"""Window runs of arbolux-classify and the Dask driver apps/dask/arbolux-dask on a generated raster.

    test_tiles.py --binary PATH --driver PATH [unittest arguments]

Tiles put together must equal one run over the whole raster byte for byte: window runs by hand,
the driver on a local cluster, on a scheduler of its own, with a worker killed mid-run, after an
interruption, and with a tile that fails every time. Everything is written below the test's own
TMPDIR and removed at the end.
"""

import argparse
import glob
import hashlib
import json
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest

import numpy as np
from osgeo import gdal, ogr, osr

gdal.UseExceptions()
ogr.UseExceptions()

BINARY = None
DRIVER = None
FIXTURE = None

WIDTH, HEIGHT = 230, 190
GEOTRANSFORM = (430000.0, 20.0, 0.0, 6200000.0, 0.0, -20.0)
KERNEL = 5
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def environment():
    """No display, as on a server; the messages in English, which the checks read, whatever the shell's locale."""
    env = {name: value for name, value in os.environ.items() if name not in DISPLAY_VARIABLES + ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = "C.UTF-8"
    return env


def read(path):
    ds = gdal.Open(path)
    return ds.ReadAsArray(), ds.GetGeoTransform(), ds.GetProjection()


class Fixture:
    """A 3-band scene of noisy blobs, a presence and an absence layer, and the whole-raster run."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="arbolux-tiles-")
        self.scene = os.path.join(self.root, "scene.tif")
        rows, cols = np.mgrid[0:HEIGHT, 0:WIDTH]
        rng = np.random.default_rng(7)
        ds = gdal.GetDriverByName("GTiff").Create(self.scene, WIDTH, HEIGHT, 3, gdal.GDT_Byte)
        ds.SetGeoTransform(GEOTRANSFORM)
        srs = osr.SpatialReference()
        srs.ImportFromEPSG(32633)
        ds.SetProjection(srs.ExportToWkt())
        for band in range(1, 4):
            blobs = 120 + 70 * np.sin(cols / 11.0) * np.cos(rows / 9.0) + rng.integers(-45, 46, (HEIGHT, WIDTH)) + band
            ds.GetRasterBand(band).WriteArray(np.clip(np.round(blobs), 0, 255).astype(np.uint8))
        ds = None
        # Over a high blob (sin near 1, cos near 1) and a low one (cos near -1).
        self.presence = self.polygon("presence", 11 * 1.2, 11 * 2.0, 0, 9 * 0.5)
        self.absence = self.polygon("absence", 11 * 1.2, 11 * 2.0, 9 * 2.8, 9 * 3.4)

        self.whole = os.path.join(self.root, "whole", "whole.tif")
        os.makedirs(os.path.dirname(self.whole))
        done = subprocess.run([BINARY] + self.training() + ["--raster", self.scene, "--output", self.whole, "--smooth", str(KERNEL),
                                                            "--quiet"], env=environment(), capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError("whole-raster run failed: " + done.stderr)
        self.classes, self.geotransform, self.projection = read(self.whole)
        self.smoothed = read(os.path.join(self.root, "whole", "whole_smooth.tif"))[0]

        # A map of three classes from a layer with a class field: the high blob, the low one and
        # the middle values between them (sin near 0).
        self.cover = self.class_layer({"high": (11 * 1.2, 11 * 2.0, 0, 9 * 0.5), "low": (11 * 1.2, 11 * 2.0, 9 * 2.8, 9 * 3.4),
                                       "middle": (11 * 3.0, 11 * 3.3, 9 * 2.0, 9 * 6.0)})
        self.class_whole = os.path.join(self.root, "classes", "whole.tif")
        os.makedirs(os.path.dirname(self.class_whole))
        done = subprocess.run([BINARY] + self.class_training() + ["--raster", self.scene, "--output", self.class_whole, "--smooth",
                                                                  str(KERNEL), "--algorithm", "rtrees", "--quiet"],
                              env=environment(), capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError("whole-raster run of classes failed: " + done.stderr)
        self.class_map = read(self.class_whole)[0]
        self.class_smoothed = read(os.path.join(self.root, "classes", "whole_smooth.tif"))[0]

    def polygon(self, name, col0, col1, row0, row1):
        path = os.path.join(self.root, name + ".gpkg")
        ds = ogr.GetDriverByName("GPKG").CreateDataSource(path)
        srs = osr.SpatialReference()
        srs.ImportFromEPSG(32633)
        layer = ds.CreateLayer(name, srs, ogr.wkbPolygon)
        x0, x1 = GEOTRANSFORM[0] + col0 * 20, GEOTRANSFORM[0] + col1 * 20
        y0, y1 = GEOTRANSFORM[3] - row0 * 20, GEOTRANSFORM[3] - row1 * 20
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetGeometry(ogr.CreateGeometryFromWkt(
            "POLYGON((%f %f, %f %f, %f %f, %f %f, %f %f))" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0)))
        layer.CreateFeature(feature)
        ds = None
        return path

    def class_layer(self, boxes):
        """A layer of one polygon per class, its name in the field "cover"; boxes maps a name to col0, col1, row0, row1."""
        path = os.path.join(self.root, "cover.gpkg")
        ds = ogr.GetDriverByName("GPKG").CreateDataSource(path)
        srs = osr.SpatialReference()
        srs.ImportFromEPSG(32633)
        layer = ds.CreateLayer("cover", srs, ogr.wkbPolygon)
        layer.CreateField(ogr.FieldDefn("cover", ogr.OFTString))
        for name, (col0, col1, row0, row1) in boxes.items():
            x0, x1 = GEOTRANSFORM[0] + col0 * 20, GEOTRANSFORM[0] + col1 * 20
            y0, y1 = GEOTRANSFORM[3] - row0 * 20, GEOTRANSFORM[3] - row1 * 20
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetField("cover", name)
            feature.SetGeometry(ogr.CreateGeometryFromWkt(
                "POLYGON((%f %f, %f %f, %f %f, %f %f, %f %f))" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0)))
            layer.CreateFeature(feature)
        ds = None
        return path

    def class_training(self):
        return ["--training", self.cover, "--class-field", "cover", "--balance"]

    def training(self):
        return ["--presence", self.presence, "--absence", self.absence, "--no-discrete"]

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Case(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="case-", dir=FIXTURE.root)

    def classify(self, *arguments):
        return subprocess.run([BINARY] + list(arguments), env=environment(), capture_output=True, text=True, timeout=120)

    def driver(self, *arguments, classify=None, wait=True, train=True):
        command = [DRIVER, "--raster", FIXTURE.scene] + (FIXTURE.training() if train else []) + [
            "--classify", classify or BINARY] + list(arguments)
        if not wait:
            return subprocess.Popen(command, env=environment(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return subprocess.run(command, env=environment(), capture_output=True, text=True, timeout=240)

    def assertMosaicEqualsWhole(self, mosaic, smoothed=True):
        classes, geotransform, projection = read(mosaic)
        self.assertEqual(geotransform, FIXTURE.geotransform)
        self.assertEqual(projection, FIXTURE.projection)
        self.assertTrue(np.array_equal(classes, FIXTURE.classes), "%s differs from the whole-raster run" % mosaic)
        if smoothed:
            stem = mosaic.rsplit(".", 1)
            smooth, _, _ = read(stem[0] + "_smooth." + stem[1])
            self.assertTrue(np.array_equal(smooth, FIXTURE.smoothed), "the smoothed mosaic differs from the whole-raster run")

    def assertNoPartialFiles(self, folder):
        left = [p for p in glob.glob(os.path.join(folder, "**"), recursive=True) if "arbolux-partial-" in os.path.basename(p)]
        self.assertEqual(left, [])

    def fault_wrapper(self, script):
        """arbolux-classify behind a shell script that first runs the fault-injecting shell code in script."""
        path = os.path.join(self.dir, "classify-with-fault.sh")
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + script + "\nexec '%s' \"$@\"\n" % BINARY)
        os.chmod(path, stat.S_IRWXU)
        return path


class WindowRuns(Case):
    def test_windows_put_together_equal_the_whole_run(self):
        # Tiles of 100 x 70 do not divide 230 x 190; the smoothing reads context across their edges.
        # Each window trains the model itself, or applies the one a training run saved (as the driver's tiles do).
        model = os.path.join(self.dir, "model.tif")
        done = self.classify(*FIXTURE.training(), "--raster", FIXTURE.scene, "--output", model, "--train-only", "--quiet")
        self.assertEqual(done.returncode, 0, done.stderr)
        for way, options in (("trained", FIXTURE.training()), ("model", ["--model", os.path.join(self.dir, "model_tree.yaml")])):
            with self.subTest(way=way):
                classes = np.full((HEIGHT, WIDTH), 77, np.uint8)
                smoothed = np.full((HEIGHT, WIDTH), 77, np.uint8)
                for y in range(0, HEIGHT, 70):
                    for x in range(0, WIDTH, 100):
                        w, h = min(100, WIDTH - x), min(70, HEIGHT - y)
                        out = os.path.join(self.dir, "%s_%d_%d.tif" % (way, x, y))
                        done = self.classify(*options, "--raster", FIXTURE.scene, "--window", str(x), str(y), str(w), str(h),
                                             "--output", out, "--smooth", str(KERNEL), "--quiet")
                        self.assertEqual(done.returncode, 0, done.stderr)
                        tile, geotransform, projection = read(out)
                        self.assertEqual(tile.shape, (h, w))
                        self.assertEqual(geotransform[0], GEOTRANSFORM[0] + x * GEOTRANSFORM[1])
                        self.assertEqual(geotransform[3], GEOTRANSFORM[3] + y * GEOTRANSFORM[5])
                        self.assertEqual(projection, FIXTURE.projection)
                        classes[y:y + h, x:x + w] = tile
                        smoothed[y:y + h, x:x + w] = read(os.path.join(self.dir, "%s_%d_%d_smooth.tif" % (way, x, y)))[0]
                self.assertTrue(np.array_equal(classes, FIXTURE.classes))
                self.assertTrue(np.array_equal(smoothed, FIXTURE.smoothed))
        # The smoothing must have changed something, or the context would go untested.
        self.assertFalse(np.array_equal(FIXTURE.classes, FIXTURE.smoothed))
        # A window that applies a model writes no model and no report of its own.
        self.assertEqual(glob.glob(os.path.join(self.dir, "model_*_*_*.yaml")) + glob.glob(os.path.join(self.dir, "model_*_*_report.json")), [])
        self.assertEqual(len(glob.glob(os.path.join(self.dir, "trained_*_*_report.json"))), 9)

    def test_class_windows_put_together_equal_the_whole_run(self):
        # The windows of a map of classes, trained in each window or applying the saved model,
        # make the whole map and its majority-filtered map, each tile with the map's colours.
        model = os.path.join(self.dir, "model.tif")
        done = self.classify(*FIXTURE.class_training(), "--algorithm", "rtrees", "--raster", FIXTURE.scene, "--output", model,
                             "--train-only", "--quiet")
        self.assertEqual(done.returncode, 0, done.stderr)
        for name in ("high", "low", "middle"):
            self.assertEqual((FIXTURE.class_map == {"high": 1, "low": 2, "middle": 3}[name]).sum() > 1000, True, name)
        whole = gdal.Open(FIXTURE.class_whole)  # kept while its band is used
        expected = whole.GetRasterBand(1)
        for way, options in (("trained", FIXTURE.class_training() + ["--algorithm", "rtrees"]),
                             ("model", ["--model", os.path.join(self.dir, "model_forest.yaml")])):
            with self.subTest(way=way):
                classes = np.full((HEIGHT, WIDTH), 77, np.uint8)
                smoothed = np.full((HEIGHT, WIDTH), 77, np.uint8)
                for y in range(0, HEIGHT, 70):
                    for x in range(0, WIDTH, 100):
                        w, h = min(100, WIDTH - x), min(70, HEIGHT - y)
                        out = os.path.join(self.dir, "%s_%d_%d.tif" % (way, x, y))
                        done = self.classify(*options, "--raster", FIXTURE.scene, "--window", str(x), str(y), str(w), str(h),
                                             "--output", out, "--smooth", str(KERNEL), "--quiet")
                        self.assertEqual(done.returncode, 0, done.stderr)
                        classes[y:y + h, x:x + w] = read(out)[0]
                        smoothed[y:y + h, x:x + w] = read(os.path.join(self.dir, "%s_%d_%d_smooth.tif" % (way, x, y)))[0]
                        ds = gdal.Open(out)
                        band = ds.GetRasterBand(1)
                        self.assertEqual(band.GetColorTable().GetCount(), expected.GetColorTable().GetCount())
                        self.assertEqual(band.GetCategoryNames(), expected.GetCategoryNames())
                        self.assertTrue(os.path.isfile(os.path.join(self.dir, "%s_%d_%d.qml" % (way, x, y))))
                self.assertTrue(np.array_equal(classes, FIXTURE.class_map))
                self.assertTrue(np.array_equal(smoothed, FIXTURE.class_smoothed))
        self.assertFalse(np.array_equal(FIXTURE.class_map, FIXTURE.class_smoothed))

    def test_bad_windows_and_train_only(self):
        out = os.path.join(self.dir, "tile.tif")
        base = FIXTURE.training() + ["--raster", FIXTURE.scene, "--output", out]
        cases = [
            (["--window", "1", "2", "3"], 2, "--window takes four whole numbers"),
            (["--window", "a", "b", "c", "d"], 2, "--window takes four whole numbers"),
            (["--window", "0", "0", "0", "5"], 2, "--window takes four whole numbers"),
            (["--window", "-1", "0", "5", "5"], 2, "--window takes four whole numbers"),
            (["--window", "200", "0", "31", "10"], 1, "does not lie inside the raster"),
            (["--window", "2147483647", "0", "2147483647", "1"], 1, "does not lie inside the raster"),
            (["--window", "0", "0", "10", "10", "--raster", FIXTURE.scene], 2, "--window takes one --raster"),
            (["--train-only", "--smooth", "3"], 2, "--train-only writes no classified raster: leave out --smooth"),
            (["--train-only", "--window", "0", "0", "5", "5"], 2, "--train-only writes no classified raster: leave out --window"),
            (["--train-only", "--probability"], 2, "--train-only writes no classified raster: leave out --probability"),
        ]
        for extra, rc, text in cases:
            with self.subTest(extra=" ".join(extra)):
                done = self.classify(*base, "--smooth", "3", *extra) if "--train-only" not in extra else self.classify(*base, *extra)
                self.assertEqual(done.returncode, rc, done.stderr)
                self.assertIn(text, done.stderr)
                self.assertEqual(os.listdir(self.dir), [])
        done = self.classify("--raster", FIXTURE.scene, "--output", out, "--train-only", "--model", "m_tree.yaml")
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("--train-only writes no classified raster: leave out --model", done.stderr)


class Driver(Case):
    def test_local_cluster_gives_the_whole_run(self):
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        done = self.driver("--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "64x48", "--workers", "3", "--cog")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertMosaicEqualsWhole(mosaic)
        self.assertMosaicEqualsWhole(os.path.join(self.dir, "mosaic.tif"))
        self.assertEqual(gdal.Info(os.path.join(self.dir, "mosaic.tif"), format="json")["metadata"]["IMAGE_STRUCTURE"]["LAYOUT"], "COG")
        self.assertEqual(len(glob.glob(os.path.join(self.dir, "mosaic_tiles", "x*_y*[0-9].tif"))), 4 * 4)
        self.assertIn("16/16 tiles done", done.stderr)
        # Trained once, beside the mosaic; the tiles apply that model.
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "mosaic_tree.yaml")))
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "mosaic_report.json")))
        self.assertEqual(glob.glob(os.path.join(self.dir, "mosaic_tiles", "*.yaml")), [])
        self.assertNoPartialFiles(self.dir)

    def test_class_field_run_gives_the_whole_run(self):
        # The driver trains from the layer with a class field (its options passed on to the
        # training run), and the mosaics of the tiles are the whole run's maps, with its classes.
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        done = self.driver("--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "80x64", "--workers", "2", "--cog",
                           "--algorithm", "rtrees", *FIXTURE.class_training(), train=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(os.path.join(self.dir, "mosaic_forest.yaml")) as f:
            self.assertIn("\narbolux_classes:\n", f.read())
        for path, expected, whole_path in ((mosaic, FIXTURE.class_map, FIXTURE.class_whole),
                                           (os.path.join(self.dir, "mosaic_smooth.vrt"), FIXTURE.class_smoothed,
                                            os.path.join(FIXTURE.root, "classes", "whole_smooth.tif")),
                                           (os.path.join(self.dir, "mosaic.tif"), FIXTURE.class_map, FIXTURE.class_whole)):
            with self.subTest(mosaic=os.path.basename(path)):
                self.assertTrue(np.array_equal(read(path)[0], expected))
                ds = gdal.Open(path)
                whole = gdal.Open(whole_path)  # kept while its band is used
                band, reference = ds.GetRasterBand(1), whole.GetRasterBand(1)
                # gdalbuildvrt keeps the first tile's colour table, which is every tile's.
                colours = band.GetColorTable()
                self.assertIsNotNone(colours)
                self.assertEqual([colours.GetColorEntry(i) for i in range(256)],
                                 [reference.GetColorTable().GetColorEntry(i) for i in range(256)])
                self.assertEqual(band.GetCategoryNames(), reference.GetCategoryNames())
                self.assertEqual(band.GetNoDataValue(), 255)
        for style in ("mosaic.qml", "mosaic_smooth.qml"):
            with open(os.path.join(self.dir, style), "rb") as f, open(os.path.join(FIXTURE.root, "classes", style.replace("mosaic", "whole")), "rb") as g:
                self.assertEqual(f.read(), g.read())
        self.assertNoPartialFiles(self.dir)
        # Presence and absence options do not go with a class field.
        done = self.driver("--output", mosaic, *FIXTURE.class_training())
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("not both", done.stderr)

    def test_saved_model_applied(self):
        model = os.path.join(self.dir, "model.tif")
        done = self.classify(*FIXTURE.training(), "--raster", FIXTURE.scene, "--output", model, "--train-only", "--quiet")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(sorted(os.listdir(self.dir)), ["model_accuracy.csv", "model_confusion.csv", "model_report.html", "model_report.json",
                                                           "model_tree.yaml"])
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        done = self.driver("--output", mosaic, "--model", os.path.join(self.dir, "model_tree.yaml"), "--smooth", str(KERNEL),
                           "--tile-size", "100x64", "--workers", "2", train=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertMosaicEqualsWhole(mosaic)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "mosaic_tree.yaml")))

    def start_scheduler(self, workers):
        """A scheduler of the test's own on a free port and its workers; returns its address, the scheduler and the workers."""
        port = free_port()
        address = "tcp://127.0.0.1:%d" % port
        space = os.path.join(self.dir, "dask")
        os.makedirs(space)
        scheduler = subprocess.Popen(["dask-scheduler", "--host", "127.0.0.1", "--port", str(port), "--no-dashboard"],
                                     cwd=space, env=environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started = [subprocess.Popen(["dask-worker", address, "--nthreads", "1", "--no-dashboard", "--local-directory", space],
                                    cwd=space, env=environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                   for _ in range(workers)]
        return address, scheduler, started

    def test_existing_scheduler(self):
        address, scheduler, workers = self.start_scheduler(2)
        try:
            mosaic = os.path.join(self.dir, "mosaic.vrt")
            done = self.driver("--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "120", "--scheduler", address)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertMosaicEqualsWhole(mosaic)
        finally:
            for process in workers + [scheduler]:
                process.terminate()
            for process in workers + [scheduler]:
                try:
                    process.wait(20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def test_unreachable_scheduler(self):
        address = "tcp://127.0.0.1:%d" % free_port()
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        done = self.driver("--output", mosaic, "--scheduler", address, "--connect-timeout", "2")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("cannot reach the Dask scheduler at " + address, done.stderr)
        self.assertNotIn("Traceback", done.stderr)
        self.assertFalse(os.path.exists(mosaic))

    def test_killed_worker_tile_is_run_again(self):
        # The first try of the top-left tile kills the worker that runs it (its parent), as a
        # machine going down would; the cluster runs the tile again on a worker that lives.
        log = os.path.join(self.dir, "runs.log")
        marker = os.path.join(self.dir, "killed-once")
        wrapper = self.fault_wrapper(
            'case "$*" in *x0_y0.tif*) echo "$PPID" >> %s; if [ ! -e %s ]; then touch %s; kill -9 "$PPID"; sleep 5; fi;; esac'
            % (log, marker, marker))
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        done = self.driver("--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "80", "--workers", "3", classify=wrapper)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertMosaicEqualsWhole(mosaic)
        with open(log) as f:
            workers = f.read().split()
        self.assertEqual(len(workers), 2, "the tile ran on %s" % workers)
        self.assertNotEqual(workers[0], workers[1])
        self.assertNoPartialFiles(self.dir)

    def test_tile_failing_every_try_then_resume(self):
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        tiles = os.path.join(self.dir, "mosaic_tiles")
        # A folder where one tile's file goes: that tile cannot be written, however often it is tried.
        blocked = os.path.join(tiles, "x80_y80.tif")
        os.makedirs(blocked)
        done = self.driver("--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "80", "--workers", "2")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("tile x80 y80 (80 x 80 pixels) failed 3 times", done.stderr)
        self.assertIn("x80_y80.tif", done.stderr.split("failed 3 times", 1)[1])
        self.assertIn("8 of 9 tiles are finished and kept", done.stderr)
        self.assertIn("no mosaic was written", done.stderr)
        self.assertFalse(os.path.exists(mosaic))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "mosaic_smooth.vrt")))
        finished = {p: os.stat(p).st_mtime_ns for p in glob.glob(os.path.join(tiles, "x*_y*.tif")) if os.path.isfile(p)}
        self.assertEqual(len(finished), 8 * 2)

        os.rmdir(blocked)
        done = self.driver("--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "80", "--workers", "2")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("8 of 9 tiles are already finished", done.stderr)
        self.assertMosaicEqualsWhole(mosaic)
        # The finished tiles were not made again.
        self.assertEqual({p: os.stat(p).st_mtime_ns for p in finished}, finished)
        self.assertNoPartialFiles(self.dir)

    def test_interrupted_run_resumes(self):
        # Every tile takes a moment, so that the interruption comes with tiles finished and others running.
        wrapper = self.fault_wrapper("sleep 0.3")
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        tiles = os.path.join(self.dir, "mosaic_tiles")
        arguments = ["--output", mosaic, "--smooth", str(KERNEL), "--tile-size", "48", "--workers", "2"]
        run = self.driver(*arguments, classify=wrapper, wait=False)
        deadline = time.time() + 120
        while time.time() < deadline and len(glob.glob(os.path.join(tiles, "x*_y*_smooth.tif"))) < 3:
            time.sleep(0.05)
        run.send_signal(signal.SIGINT)
        _, stderr = run.communicate(timeout=60)
        self.assertEqual(run.returncode, 130, stderr)
        self.assertIn("interrupted", stderr)
        self.assertFalse(os.path.exists(mosaic))
        finished = len(glob.glob(os.path.join(tiles, "x*_y*_smooth.tif")))
        self.assertLess(finished, 5 * 4)
        # The window runs that were under way rolled back: no partial file is left once they have ended.
        deadline = time.time() + 30
        while time.time() < deadline and [p for p in os.listdir(tiles) if p.startswith("arbolux-partial-")]:
            time.sleep(0.1)
        self.assertNoPartialFiles(self.dir)
        finished = len(glob.glob(os.path.join(tiles, "x*_y*_smooth.tif")))

        done = self.driver(*arguments)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("%d of 20 tiles are already finished" % finished, done.stderr)
        self.assertMosaicEqualsWhole(mosaic)

    def test_other_run_in_the_same_folder_refused(self):
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        done = self.driver("--output", mosaic, "--tile-size", "120", "--workers", "1")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertMosaicEqualsWhole(mosaic, smoothed=False)
        model = os.path.join(self.dir, "mosaic_tree.yaml")
        with open(model, "rb") as f:
            trained = f.read()
        done = self.driver("--output", mosaic, "--tile-size", "100", "--smooth", "3", "--workers", "1")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("holds tiles of another run (smooth, tile_size differ)", done.stderr)
        # Another model (trained with other options) is refused too, and the model and report
        # beside the mosaic stay those of its tiles.
        report = os.path.join(self.dir, "mosaic_report.json")
        with open(report, "rb") as f:
            reported = f.read()
        done = self.driver("--output", mosaic, "--tile-size", "120", "--workers", "1", "--", "--max-depth", "1")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("holds tiles of another run (model differ)", done.stderr)
        for path, content in ((model, trained), (report, reported)):
            with open(path, "rb") as f:
                self.assertEqual(f.read(), content, path)
        self.assertEqual(sorted(os.listdir(self.dir)), ["mosaic.vrt", "mosaic_report.json", "mosaic_tiles", "mosaic_tree.yaml"])
        # The same command again finds its own model: the tiles are kept, the mosaic rebuilt.
        done = self.driver("--output", mosaic, "--tile-size", "120", "--workers", "1")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertMosaicEqualsWhole(mosaic, smoothed=False)

    def test_tiles_cut_or_replaced_are_made_again(self):
        # 2 x 2 tiles, the top two of the same size: one cut to half, the other replaced by it.
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        tiles = os.path.join(self.dir, "mosaic_tiles")
        arguments = ["--output", mosaic, "--tile-size", "115", "--workers", "2", "--smooth", str(KERNEL)]
        done = self.driver(*arguments)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(os.path.join(tiles, "tiles.json"), encoding="utf-8") as f:
            manifest = json.load(f)
        self.assertEqual(sorted(manifest["raster_identity"]), ["bytes", "header_sha256", "modified"])
        self.assertEqual(manifest["raster_identity"]["bytes"], os.path.getsize(FIXTURE.scene))
        self.assertEqual(len(manifest["tiles"]), 4 * 2)
        for name, digest in manifest["tiles"].items():
            with open(os.path.join(tiles, name), "rb") as f:
                self.assertEqual(hashlib.sha256(f.read()).hexdigest(), digest, name)
        self.assertEqual([p for p in os.listdir(tiles) if p.startswith("arbolux-")], [])
        kept = {p: os.stat(p).st_mtime_ns for p in glob.glob(os.path.join(tiles, "x*_y115*.tif"))}
        with open(os.path.join(tiles, "x0_y0.tif"), "r+b") as f:
            f.truncate(os.path.getsize(f.name) // 2)
        shutil.copyfile(os.path.join(tiles, "x0_y0_smooth.tif"), os.path.join(tiles, "x115_y0_smooth.tif"))
        done = self.driver(*arguments)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("2 of 4 tiles are already finished", done.stderr)
        self.assertMosaicEqualsWhole(mosaic)
        self.assertEqual({p: os.stat(p).st_mtime_ns for p in kept}, kept)

    def test_foreign_folder_refused_and_changed_raster_redone(self):
        # A tiles folder with files but no manifest is not mixed in.
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        tiles = os.path.join(self.dir, "mosaic_tiles")
        os.makedirs(tiles)
        shutil.copyfile(FIXTURE.whole, os.path.join(tiles, "x0_y0.tif"))
        done = self.driver("--output", mosaic, "--tile-size", "120", "--workers", "1")
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("holds files (x0_y0.tif) but no tiles.json", done.stderr)
        self.assertEqual(os.listdir(tiles), ["x0_y0.tif"])
        self.assertEqual(sorted(os.listdir(self.dir)), ["mosaic_tiles"])
        shutil.rmtree(tiles)

        # A raster written anew at its path has every tile made again with the same saved model.
        model = os.path.join(self.dir, "model.tif")
        done = self.classify(*FIXTURE.training(), "--raster", FIXTURE.scene, "--output", model, "--train-only", "--quiet")
        self.assertEqual(done.returncode, 0, done.stderr)
        raster = os.path.join(self.dir, "raster.tif")
        shutil.copyfile(FIXTURE.scene, raster)
        arguments = ["--raster", raster, "--model", os.path.join(self.dir, "model_tree.yaml"), "--output", mosaic, "--tile-size", "120",
                     "--workers", "2"]
        done = subprocess.run([DRIVER, "--classify", BINARY] + arguments, env=environment(), capture_output=True, text=True, timeout=240)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertMosaicEqualsWhole(mosaic, smoothed=False)
        ds = gdal.Open(raster, gdal.GA_Update)
        for band in range(1, 4):
            ds.GetRasterBand(band).WriteArray(255 - ds.GetRasterBand(band).ReadAsArray())
        ds = None
        done = subprocess.run([DRIVER, "--classify", BINARY] + arguments, env=environment(), capture_output=True, text=True, timeout=240)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("changed since the tiles", done.stderr)
        self.assertNotIn("already finished", done.stderr)
        whole = os.path.join(self.dir, "whole.tif")
        done = self.classify("--model", os.path.join(self.dir, "model_tree.yaml"), "--raster", raster, "--output", whole, "--quiet")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(np.array_equal(read(mosaic)[0], read(whole)[0]))
        self.assertFalse(np.array_equal(read(mosaic)[0], FIXTURE.classes))

    def test_hostile_inputs_give_one_line(self):
        # Each refused before any tile is classified: one line, an exit code, no traceback.
        def raster(name, geotransform):
            path = os.path.join(self.dir, name)
            source = gdal.Open(FIXTURE.scene)
            ds = gdal.GetDriverByName("GTiff").CreateCopy(path, source)
            if geotransform:
                ds.SetGeoTransform(geotransform)
            ds = None
            if not geotransform:
                os.remove(path)
                ds = gdal.GetDriverByName("GTiff").Create(path, WIDTH, HEIGHT, 3, gdal.GDT_Byte)
                for band in range(1, 4):
                    ds.GetRasterBand(band).WriteArray(source.GetRasterBand(band).ReadAsArray())
                ds = None
            return path

        out = os.path.join(self.dir, "out")
        mosaic = os.path.join(out, "mosaic.vrt")
        scene_vrt = os.path.join(self.dir, "scene.vrt")
        gdal.Translate(scene_vrt, FIXTURE.scene, format="VRT")
        cases = [
            ("south-up", ["--raster", raster("south.tif", (430000.0, 20.0, 0.0, 6196200.0, 0.0, 20.0))], 1, "is not north-up"),
            ("rotated", ["--raster", raster("rotated.tif", (430000.0, 20.0, 1.5, 6200000.0, 1.5, -20.0))], 1, "is rotated"),
            ("no georeferencing", ["--raster", raster("plain.tif", None)], 1, "has no georeferencing"),
            ("folder that cannot be made", ["--output", "/proc/arbolux/mosaic.vrt"], 1, "cannot write the tiles into /proc/arbolux/mosaic_tiles"),
            ("tiles folder is a file", ["--tiles-file"], 1, "mosaic_tiles is not a folder"),
            ("output is a folder", ["--output-folder"], 1, "mosaic.vrt exists and is not a file"),
            ("output is the raster", ["--raster", scene_vrt, "--output", scene_vrt], 1, "is the raster to classify"),
            ("output with two dots", ["--output", os.path.join(out, "a.b.vrt")], 2, "no other dot in NAME"),
            ("negative timeout", ["--connect-timeout", "-1"], 2, "--connect-timeout takes a number of seconds above 0"),
            ("timeout not a number", ["--connect-timeout", "nan"], 2, "--connect-timeout takes a number of seconds above 0"),
            ("timeout of words", ["--connect-timeout", "soon"], 2, "--connect-timeout"),
        ]
        if os.geteuid() != 0:
            cases.append(("read-only folder", ["--read-only"], 1, "cannot write the tiles into"))
        for name, extra, rc, text in cases:
            with self.subTest(case=name):
                shutil.rmtree(out, ignore_errors=True)
                os.makedirs(out)
                if extra == ["--tiles-file"]:
                    open(os.path.join(out, "mosaic_tiles"), "w").close()
                elif extra == ["--output-folder"]:
                    os.makedirs(mosaic)
                elif extra == ["--read-only"]:
                    os.chmod(out, 0o555)
                arguments = ["--output", mosaic, "--quiet"] + (extra if not extra[0].startswith("--tiles") and extra[0] not in (
                    "--output-folder", "--read-only") else [])
                command = [DRIVER, "--classify", BINARY, "--tile-size", "120"] + FIXTURE.training()
                if "--raster" not in arguments:
                    command += ["--raster", FIXTURE.scene]
                done = subprocess.run(command + arguments, env=environment(), capture_output=True, text=True, timeout=120)
                os.chmod(out, 0o755)
                self.assertEqual(done.returncode, rc, done.stderr)
                self.assertIn(text, done.stderr)
                self.assertNotIn("Traceback", done.stderr)
                self.assertEqual(len(done.stderr.strip().splitlines()), 1, done.stderr)
                # Nothing classified, nothing trained.
                self.assertEqual(glob.glob(os.path.join(out, "*_tiles", "x*")) + glob.glob(os.path.join(out, "*.yaml")), [])
                self.assertNoPartialFiles(self.dir)

    def test_scheduler_that_dies(self):
        address, scheduler, (worker,) = self.start_scheduler(1)
        try:
            mosaic = os.path.join(self.dir, "mosaic.vrt")
            tiles = os.path.join(self.dir, "mosaic_tiles")
            run = self.driver("--output", mosaic, "--tile-size", "48", "--scheduler", address, "--connect-timeout", "3", "--quiet",
                              classify=self.fault_wrapper("sleep 0.5"), wait=False)
            deadline = time.time() + 120
            while time.time() < deadline and not glob.glob(os.path.join(tiles, "x*_y*.tif")):
                time.sleep(0.05)
            scheduler.kill()
            scheduler.wait()
            _, stderr = run.communicate(timeout=90)
            self.assertEqual(run.returncode, 1, stderr)
            self.assertIn("lost the Dask scheduler at " + address, stderr)
            self.assertIn("the finished ones are kept in " + tiles, stderr)
            self.assertNotIn("Traceback", stderr)
            self.assertEqual(len(stderr.strip().splitlines()), 1, stderr)
            self.assertFalse(os.path.exists(mosaic))
        finally:
            for process in (worker, scheduler):
                if process.poll() is None:
                    process.kill()
                process.wait()

    def test_usage_errors(self):
        mosaic = os.path.join(self.dir, "mosaic.vrt")
        for extra, text in ((["--smooth", "4"], "odd number from 1 to 11"), (["--tile-size", "0"], "tile size"),
                            (["--output", os.path.join(self.dir, "mosaic.tif")], "a .vrt file")):
            with self.subTest(extra=extra):
                done = self.driver("--output", mosaic, *extra)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn(text, done.stderr)
        self.assertEqual(os.listdir(self.dir), [])


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    global BINARY, DRIVER, FIXTURE
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--driver", required=True)
    args, rest = parser.parse_known_args()
    BINARY, DRIVER = os.path.abspath(args.binary), os.path.abspath(args.driver)
    FIXTURE = Fixture()
    try:
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    finally:
        FIXTURE.remove()
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
