#!/usr/bin/python3
"""Runs the arbolux-classify binary on the sample scene and checks what it writes.

    test_cli.py --binary PATH --sample-data DIR [unittest arguments]

Every run gets its own HOME, XDG_CONFIG_HOME and TMPDIR in a temporary folder, so that no
setting of the user's applies and the run's own temporary files can be looked for afterwards.
Runs have no display, as on a server: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed.
The binary speaks the language of the C library's locale (LC_ALL, LC_MESSAGES, LANG), so every run
says which one it asserts on: English (LANG=C.UTF-8) unless a test asks for another, whatever the
shell the tests are started from.
"""

import argparse
import csv
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import numpy as np
from osgeo import gdal, ogr, osr

gdal.UseExceptions()
ogr.UseExceptions()

BINARY = None
SAMPLE = None

OPTIONS = ["--raster", "--presence", "--absence", "--output", "--algorithm", "--discrete", "--no-discrete", "--model",
           "--max-depth", "--min-samples", "--trees", "--split-vars", "--seed",
           "--smooth", "--save-points", "--folds", "--validate-presence", "--validate-absence", "--probability", "--quiet", "--verbose",
           "--training", "--class-field", "--validate", "--validate-class-field", "--balance"]

# What tells Qt there is a screen; a server has none of them.
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")

POINT_FILES = ["_train_points.shp", "_train_points.shx", "_train_points.dbf", "_train_points.prj"]

# What chooses the language of the messages, LANG last; LANGUAGE is cleared too, for GNU tools.
LANGUAGE_VARIABLES = ("LC_ALL", "LC_MESSAGES", "LANGUAGE")


def in_language(env, language="C.UTF-8"):
    """env with its messages in language (a locale name, "C.UTF-8" for English)."""
    env = {name: value for name, value in env.items() if name not in LANGUAGE_VARIABLES}
    env["LANG"] = language
    return env


def sample(name):
    return os.path.join(SAMPLE, name)


def scene():
    return sample("L7_ETMs.tif")


def water():
    return sample("water.shp")


def land():
    return sample("land.gpkg") + "|layername=land"


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


# What a run that trains writes beside its report, NAME_report.json.
REPORT_COMPANIONS = ["_confusion.csv", "_accuracy.csv", "_report.html"]


def with_report(names):
    """The file names \a names with the companions of each NAME_report.json among them, sorted."""
    names = list(names)
    for name in list(names):
        if name.endswith("_report.json"):
            names += [name[:-len("_report.json")] + suffix for suffix in REPORT_COMPANIONS]
    return sorted(names)


def read_tables(base):
    """NAME_confusion.csv and NAME_accuracy.csv of the output base as Python's csv module reads
    them: (the header line, the column labels, {row label: counts}) and the accuracy rows."""
    with open(base + "_confusion.csv", newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    matrix = {row[0]: [int(v) for v in row[1:]] for row in rows[2:]}
    with open(base + "_accuracy.csv", newline="", encoding="utf-8") as f:
        accuracy = list(csv.DictReader(f))
    return (rows[0], rows[1], matrix), accuracy


def check_tables(test, base, report, estimate, labels):
    """Checks that the tables beside base hold the report's matrix of estimate, labelled with
    labels in the matrix's order, and its figures per class."""
    (title, head, matrix), accuracy = read_tables(base)
    scores = report[estimate]
    test.assertEqual(len(title), 1)
    test.assertIn("rows are the reference class, columns the predicted class", title[0])
    test.assertEqual(head, ["reference \\ predicted"] + labels)
    test.assertEqual(list(matrix), labels)
    test.assertEqual([matrix[label] for label in labels], scores["confusion_matrix"])
    rows = [r for r in accuracy if r["estimate"] == estimate]
    test.assertEqual([r["class"] for r in rows], labels + ["all"])
    everything = rows[-1]
    test.assertEqual(int(everything["samples"]), scores["samples"])
    test.assertAlmostEqual(float(everything["overall_accuracy"]), scores["overall_accuracy"], places=8)
    test.assertAlmostEqual(float(everything["kappa"]), scores["kappa"], places=8)
    for row in rows[:-1]:
        if "per_class" in scores:
            figures = next(c for c in scores["per_class"] if c["code"] == int(row["code"]))
            recall, precision = figures["producers_accuracy"], figures["users_accuracy"]
        else:
            figures = scores[row["class"]]
            recall, precision = figures["recall"], figures["precision"]
        for field, value in (("producers_accuracy", recall), ("users_accuracy", precision), ("f1", figures["f1"])):
            test.assertEqual(row[field] == "", value is None, field)
            if value is not None:
                test.assertAlmostEqual(float(row[field]), value, places=8)
        test.assertEqual(int(row["samples"]), figures["samples"])
    return accuracy


def listing(folder):
    return sorted(os.listdir(folder))


class Sandbox:
    """A folder with a home, a configuration folder and a TMPDIR for one run of the binary."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="arbolux-cli-")
        self.tmp = os.path.join(self.root, "tmp")
        for sub in ("home", "home/.config", "home/run", "tmp", "out"):
            os.makedirs(os.path.join(self.root, sub), mode=0o700)
        self.out = os.path.join(self.root, "out")

    def environment(self, language="C.UTF-8"):
        env = {name: value for name, value in os.environ.items() if name not in DISPLAY_VARIABLES}
        env.update(HOME=os.path.join(self.root, "home"), XDG_CONFIG_HOME=os.path.join(self.root, "home/.config"),
                   XDG_RUNTIME_DIR=os.path.join(self.root, "home/run"), TMPDIR=self.tmp)
        return in_language(env, language)

    def run(self, args, language="C.UTF-8"):
        return subprocess.run([BINARY] + args, env=self.environment(language), cwd=self.root, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, encoding="utf-8", timeout=240)

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class RasterChecks:
    """Grid and presence checks against the sample scene and its training polygons."""

    _masks = None

    @classmethod
    def masks(cls):
        if cls._masks is None:
            cls._masks = {"water": cls._burn(water()), "land": cls._burn(land())}
        return cls._masks

    @staticmethod
    def _burn(uri):
        path, _, layer = uri.partition("|layername=")
        source = gdal.Open(scene())
        grid = gdal.GetDriverByName("MEM").Create("", source.RasterXSize, source.RasterYSize, 1, gdal.GDT_Byte)
        grid.SetGeoTransform(source.GetGeoTransform())
        grid.SetProjection(source.GetProjection())
        vectors = ogr.Open(path)
        gdal.RasterizeLayer(grid, [1], vectors.GetLayerByName(layer) if layer else vectors.GetLayer(0), burn_values=[1])
        mask = grid.GetRasterBand(1).ReadAsArray().astype(bool)
        return mask

    def assertSceneGrid(self, path):
        """Asserts a one-band Byte GeoTIFF on the scene's grid; returns its values."""
        source = gdal.Open(scene())
        result = gdal.Open(path)
        self.assertEqual(result.GetDriver().ShortName, "GTiff")
        self.assertEqual(result.RasterCount, 1)
        band = result.GetRasterBand(1)
        self.assertEqual(band.DataType, gdal.GDT_Byte)
        self.assertEqual((result.RasterXSize, result.RasterYSize), (source.RasterXSize, source.RasterYSize))
        self.assertEqual(result.GetGeoTransform(), source.GetGeoTransform())
        expected = osr.SpatialReference(wkt=source.GetProjection())
        actual = osr.SpatialReference(wkt=result.GetProjection())
        self.assertTrue(actual.IsSame(expected), "projection %s" % result.GetProjection())
        values = band.ReadAsArray()
        return values

    def assertProbabilityOf(self, map_path, path):
        """Asserts a percentage raster on the scene's grid that agrees with the map's classes."""
        percent = self.assertSceneGrid(path)
        dataset = gdal.Open(path)
        self.assertEqual(dataset.GetRasterBand(1).GetNoDataValue(), 255)
        dataset = None
        classes = gdal.Open(map_path).ReadAsArray()
        self.assertLessEqual(int(percent.max()), 100)
        # Presence where at least half of the trees, or more than half of the leaf's samples, say so.
        self.assertTrue(((classes == 1) <= (percent >= 50)).all())
        self.assertTrue(((percent > 50) <= (classes == 1)).all())
        self.assertGreater(int((percent == 100).sum()), 1000)
        self.assertGreater(int((percent == 0).sum()), 1000)

    def assertWaterFound(self, path):
        values = self.assertSceneGrid(path)
        self.assertTrue(set(np.unique(values)) <= {0, 1}, "values %s" % np.unique(values))
        masks = self.masks()
        self.assertGreater(masks["water"].sum(), 1000)
        self.assertGreater(masks["land"].sum(), 1000)
        inWater = float((values[masks["water"]] == 1).mean())
        inLand = float((values[masks["land"]] == 1).mean())
        overall = float((values == 1).mean())
        self.assertGreater(inWater, 0.95, "presence share inside the water polygons")
        self.assertLess(inLand, 0.05, "presence share inside the land polygons")
        self.assertTrue(0.05 < overall < 0.40, "overall presence share %.3f" % overall)


class SampleRun(RasterChecks, unittest.TestCase):
    """One run as the dialog's demo makes it: decision tree, 3 x 3 smoothing, training points."""

    @classmethod
    def setUpClass(cls):
        cls.box = Sandbox()
        cls.output = os.path.join(cls.box.out, "l7_water.tif")
        cls.scene_md5 = md5(scene())
        cls.proc = cls.box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", cls.output,
                                "--algorithm", "dtree", "--discrete", "--smooth", "3", "--save-points"])

    @classmethod
    def tearDownClass(cls):
        cls.box.remove()

    def companion(self, suffix):
        return os.path.join(self.box.out, "l7_water" + suffix)

    def test_exit_code(self):
        self.assertEqual(self.proc.returncode, 0, self.proc.stderr)

    def test_writes_exactly_the_expected_files(self):
        expected = with_report(["l7_water.tif", "l7_water_report.json", "l7_water_smooth.tif", "l7_water_tree.yaml"]
                          + ["l7_water" + suffix for suffix in POINT_FILES])
        self.assertEqual(listing(self.box.out), expected)
        self.assertEqual(listing(self.box.tmp), [], "the run's temporary files are left behind")
        self.assertEqual(md5(scene()), self.scene_md5)

    def test_result_finds_the_water(self):
        self.assertWaterFound(self.output)

    def test_smoothed_result_finds_the_water(self):
        self.assertWaterFound(self.companion("_smooth.tif"))

    def test_tree_is_saved_under_its_node(self):
        with open(self.companion("_tree.yaml")) as f:
            text = f.read()
        self.assertTrue(text.startswith("%YAML"))
        self.assertRegex(text, r"(?m)^MyTree:")
        self.assertRegex(text, r"(?m)^\s+is_classifier: 1")
        self.assertRegex(text, r"(?m)^\s+var_count: 6$")

    def test_points_hold_the_scene_values_and_the_reported_counts(self):
        match = re.search(r"from (\d+) presence and (\d+) absence samples", self.proc.stderr)
        self.assertIsNotNone(match, self.proc.stderr)
        reported = {1: int(match.group(1)), 0: int(match.group(2))}
        source = gdal.Open(scene())
        bands = source.ReadAsArray()
        gt = source.GetGeoTransform()
        points = ogr.Open(self.companion("_train_points.shp"))
        layer = points.GetLayer(0)
        definition = layer.GetLayerDefn()
        names = [definition.GetFieldDefn(i).GetName() for i in range(definition.GetFieldCount())]
        self.assertEqual(names, ["Band_%d" % b for b in range(1, 7)] + ["Class"])
        self.assertTrue(osr.SpatialReference(wkt=source.GetProjection()).IsSame(layer.GetSpatialRef()))
        counts = {0: 0, 1: 0}
        mismatches = 0
        for feature in layer:
            point = feature.GetGeometryRef()
            col = int((point.GetX() - gt[0]) // gt[1])
            row = int((point.GetY() - gt[3]) // gt[5])
            values = [feature.GetField("Band_%d" % b) for b in range(1, 7)]
            if values != [float(v) for v in bands[:, row, col]]:
                mismatches += 1
            counts[feature.GetField("Class")] += 1
        self.assertEqual(mismatches, 0)
        self.assertEqual(counts, reported)
        masks = self.masks()
        self.assertLessEqual(abs(counts[1] - int(masks["water"].sum())), 10)
        self.assertLessEqual(abs(counts[0] - int(masks["land"].sum())), 10)

    def test_prints_the_stages_and_the_files(self):
        for stage in ("Collect train data", "Classification", "Done: 100%"):
            self.assertIn(stage, self.proc.stderr)
        for suffix in (".tif", "_tree.yaml", "_train_points.shp", "_smooth.tif", "_report.json", "_report.html"):
            self.assertIn(self.companion(suffix), self.proc.stderr)
        # The accuracy report is the run's result: on standard output, apart from the progress.
        self.assertRegex(self.proc.stdout, r"(?m)^Cross-validation, 5 folds grouped by training feature")
        self.assertRegex(self.proc.stdout, r"(?m)^  overall accuracy (0\.9\d\d|1\.000), kappa (0\.9\d\d|1\.000)$")
        self.assertNotIn("Collect train data", self.proc.stdout)


def points_digest(path):
    """SHA-256 of every training point in file order: position, band values and class, exactly."""
    source = ogr.Open(path)
    layer = source.GetLayer(0)
    lines = []
    for feature in layer:
        point = feature.GetGeometryRef()
        values = " ".join(repr(feature.GetField(i)) for i in range(feature.GetFieldCount() - 1))
        lines.append("%r %r | %s | %d" % (point.GetX(), point.GetY(), values, feature.GetField("Class")))
    return hashlib.sha256("\n".join(lines).encode()).hexdigest()


class SameAsBefore(unittest.TestCase):
    """The sample data gives the files the sampler gave when it collected its samples in a QGIS memory
    layer (recorded from that version): the same samples in the same order, hence the same training
    matrix. The model files and rasters are those of the models with ordered bands and a seeded
    forest of 50 trees (recorded when they came). The .dbf is compared by its records, as its
    header holds the day."""

    # (name, options, output base, {file suffix: md5}, points digest)
    CASES = [
        ("polygons, tree, smoothing", ["--presence", "water.shp", "--absence", "land.gpkg|layername=land", "--algorithm", "dtree",
                                       "--discrete", "--smooth", "3"], "l7_water",
         {".tif": "af576b3412bae4a8634a8ab2a8b2edce", "_smooth.tif": "7b2d900eb2b0b02c94a7bc41459290af",
          "_tree.yaml": "e80502e6552d824873c8b9b661ef728e", "_train_points.shp": "334342301c94363cb029016e62b948c4",
          "_train_points.shx": "18aa8d136404fc86b1f0fcfe8556686a"},
         "bc323a0b334c531d2534d63c9463d12f61dd900716a8edc96d5d7f30d5040f61"),
        ("points keep their own positions, forest", ["--presence", "water_points.shp", "--absence", "land.gpkg|layername=land",
                                                     "--algorithm", "rtrees"], "pts",
         {".tif": "b6da2818b7bdc2107ed1801cc21d50d8", "_train_points.shp": "32ce3a34e0f7b055b90ad1dede75792f",
          "_train_points.shx": "37c5140859c1f4666ce1ff121082626e"},
         "32d60d0816bb422d0f65e308fe341f91ffd48f0df0d381c78be78ca27e0f5d64"),
    ]

    def test_cases(self):
        for name, options, base, digests, points in self.CASES:
            with self.subTest(name):
                box = Sandbox()
                try:
                    arguments = ["--raster", scene(), "--output", os.path.join(box.out, base + ".tif"), "--save-points", "--quiet"]
                    arguments += [sample(o) if o.startswith(("water", "land")) else o for o in options]
                    proc = box.run(arguments)
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    for suffix, digest in digests.items():
                        self.assertEqual(md5(os.path.join(box.out, base + suffix)), digest, base + suffix)
                    self.assertEqual(points_digest(os.path.join(box.out, base + "_train_points.shp")), points)
                finally:
                    box.remove()


class Variants(RasterChecks, unittest.TestCase):
    """Other option sets: the files each writes and the result it gives."""

    # (name, options, output argument, files expected in the folder, result checked for water)
    CASES = [
        ("tree alone", ["--algorithm", "dtree"], "l7.tif", ["l7.tif", "l7_report.json", "l7_tree.yaml"], True),
        ("tree is the default", [], "l7.tif", ["l7.tif", "l7_report.json", "l7_tree.yaml"], True),
        ("forest writes its forest", ["--algorithm", "rtrees"], "l7.tif", ["l7.tif", "l7_forest.yaml", "l7_report.json"], True),
        ("forest with smoothing and points", ["--algorithm", "rtrees", "--smooth", "5", "--save-points"], "l7.tif",
         ["l7.tif", "l7_forest.yaml", "l7_report.json", "l7_smooth.tif"] + ["l7" + s for s in POINT_FILES], True),
        ("kernel 1", ["--smooth", "1"], "l7.tif", ["l7.tif", "l7_report.json", "l7_smooth.tif", "l7_tree.yaml"], True),
        ("suffix appended", ["--algorithm", "rtrees"], "l7", ["l7.tif", "l7_forest.yaml", "l7_report.json"], True),
        ("continuous tree", ["--no-discrete"], "l7.tif", ["l7.tif", "l7_report.json", "l7_tree.yaml"], False),
        ("no accuracy estimate", ["--folds", "0"], "l7.tif", ["l7.tif", "l7_report.json", "l7_tree.yaml"], True),
        ("forest probability", ["--algorithm", "rtrees", "--probability"], "l7.tif",
         ["l7.tif", "l7_forest.yaml", "l7_probability.qml", "l7_probability.tif", "l7_report.json"], True),
        ("tree probability", ["--probability"], "l7.tif", ["l7.tif", "l7_probability.qml", "l7_probability.tif", "l7_report.json", "l7_tree.yaml"], True),
    ]

    def test_probability_leaves_the_map_unchanged(self):
        """The map of a run that also writes the probability is the map of the same run without it."""
        for algorithm in ("dtree", "rtrees"):
            with self.subTest(algorithm):
                box = Sandbox()
                try:
                    maps = []
                    for extra in ([], ["--probability"]):
                        output = os.path.join(box.out, "p%d.tif" % len(maps))
                        proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", output,
                                        "--algorithm", algorithm, "--folds", "0", "--quiet"] + extra)
                        self.assertEqual(proc.returncode, 0, proc.stderr)
                        maps.append(gdal.Open(output).ReadAsArray())
                    self.assertTrue((maps[0] == maps[1]).all())
                finally:
                    box.remove()

    def test_cases(self):
        for name, options, output, files, water_checked in self.CASES:
            with self.subTest(name):
                box = Sandbox()
                try:
                    proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(),
                                    "--output", os.path.join(box.out, output), "--quiet"] + options)
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertEqual(proc.stderr, "", "--quiet printed something")
                    self.assertEqual(listing(box.out), with_report(files))
                    self.assertEqual(listing(box.tmp), [])
                    result = os.path.join(box.out, "l7.tif")
                    if "l7_probability.tif" in files:
                        self.assertProbabilityOf(result, os.path.join(box.out, "l7_probability.tif"))
                    if water_checked:
                        self.assertWaterFound(result)
                        if "l7_smooth.tif" in files:
                            self.assertWaterFound(os.path.join(box.out, "l7_smooth.tif"))
                    else:
                        self.assertSceneGrid(result)
                finally:
                    box.remove()

    def test_forest_and_tree_differ_in_their_predictions(self):
        box = Sandbox()
        try:
            outputs = {}
            for algorithm in ("dtree", "rtrees"):
                outputs[algorithm] = os.path.join(box.out, algorithm + ".tif")
                proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(),
                                "--output", outputs[algorithm], "--algorithm", algorithm, "--quiet"])
                self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertNotEqual(md5(outputs["dtree"]), md5(outputs["rtrees"]))
        finally:
            box.remove()


class Stacking(RasterChecks, unittest.TestCase):
    """Several --raster inputs are stacked band after band and classified as one raster."""

    def test_two_rasters(self):
        for name, bands in (("the scene twice", 12), ("the scene and its first band", 7)):
            with self.subTest(name):
                box = Sandbox()
                try:
                    second = scene()
                    if bands == 7:
                        second = os.path.join(box.root, "band1.tif")
                        gdal.Translate(second, scene(), bandList=[1])
                    before = md5(second)
                    output = os.path.join(box.out, "stacked.tif")
                    proc = box.run(["--raster", scene(), "--raster", second, "--presence", water(),
                                    "--absence", land(), "--output", output, "--save-points", "--smooth", "3"])
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertEqual(listing(box.out), with_report(["stacked.tif", "stacked_report.json", "stacked_smooth.tif", "stacked_tree.yaml"]
                                                              + ["stacked" + s for s in POINT_FILES]))
                    self.assertEqual(listing(box.tmp), [], "the stacked raster is left behind")
                    self.assertEqual(md5(second), before)
                    self.assertWaterFound(output)
                    self.assertWaterFound(os.path.join(box.out, "stacked_smooth.tif"))
                    points = ogr.Open(os.path.join(box.out, "stacked_train_points.shp"))
                    definition = points.GetLayer(0).GetLayerDefn()
                    self.assertEqual(definition.GetFieldCount(), bands + 1)
                    with open(os.path.join(box.out, "stacked_tree.yaml")) as f:
                        self.assertRegex(f.read(), r"(?m)^\s+var_count: %d$" % bands)
                finally:
                    box.remove()


def write_far_polygon(path):
    """A GeoPackage with one polygon some 200 km west of the scene, in the scene's CRS."""
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(31985)
    source = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = source.CreateLayer("far", srs, ogr.wkbPolygon)
    feature = ogr.Feature(layer.GetLayerDefn())
    feature.SetGeometry(ogr.CreateGeometryFromWkt(
        "POLYGON((90000 9110000, 95000 9110000, 95000 9115000, 90000 9115000, 90000 9110000))"))
    layer.CreateFeature(feature)
    source = None


def write_layer(path, name, wkts, srs_text="EPSG:31985", kind=ogr.wkbPolygon):
    """A GeoPackage layer of one feature per WKT (or OGR geometry), in srs_text (None: no CRS)."""
    srs = None
    if srs_text:
        srs = osr.SpatialReference()
        srs.SetFromUserInput(srs_text)
        srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    source = ogr.Open(path, 1) if os.path.exists(path) else ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = source.CreateLayer(name, srs, kind)
    for wkt in wkts:
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt) if isinstance(wkt, str) else wkt)
        layer.CreateFeature(feature)
    source = None


def write_self_referencing_vrt(path):
    """A VRT of the scene's grid whose one band reads itself."""
    dataset = gdal.Open(scene())
    transform = ", ".join(repr(v) for v in dataset.GetGeoTransform())
    with open(path, "w") as f:
        f.write('<VRTDataset rasterXSize="%d" rasterYSize="%d"><SRS>EPSG:31985</SRS><GeoTransform>%s</GeoTransform>'
                '<VRTRasterBand dataType="Byte" band="1"><SimpleSource><SourceFilename relativeToVRT="1">%s</SourceFilename>'
                '<SourceBand>1</SourceBand></SimpleSource></VRTRasterBand></VRTDataset>\n'
                % (dataset.RasterXSize, dataset.RasterYSize, transform, os.path.basename(path)))


def write_gcp_raster(path):
    """The scene placed by its four corners as ground control points, without a geotransform."""
    dataset = gdal.Open(scene())
    gt = dataset.GetGeoTransform()
    w, h = dataset.RasterXSize, dataset.RasterYSize
    gcps = [gdal.GCP(gt[0] + c * gt[1], gt[3] + r * gt[5], 0, c, r) for c, r in ((0, 0), (w, 0), (0, h), (w, h))]
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(31985)
    gdal.Translate(path, dataset, GCPs=gcps, outputSRS=srs.ExportToWkt())
    copy = gdal.Open(path, gdal.GA_Update)
    assert copy.GetGCPCount() == 4
    copy = None


def wgs84_transform():
    """From the scene's CRS into EPSG:4326, longitude first."""
    utm = osr.SpatialReference()
    utm.ImportFromEPSG(31985)
    wgs84 = osr.SpatialReference()
    wgs84.ImportFromEPSG(4326)
    wgs84.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    return osr.CoordinateTransformation(utm, wgs84)


class Failures(unittest.TestCase):
    """Each failure exits non-zero with its message and writes nothing; the inputs stay as they were."""

    _model_box = None

    @classmethod
    def model(cls):
        """A tree trained on the sample scene's six bands."""
        if cls._model_box is None:
            cls._model_box = Sandbox()
            proc = cls._model_box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--quiet",
                                       "--output", os.path.join(cls._model_box.out, "six.tif")])
            assert proc.returncode == 0, proc.stderr
        return os.path.join(cls._model_box.out, "six_tree.yaml")

    @classmethod
    def tearDownClass(cls):
        if cls._model_box is not None:
            cls._model_box.remove()

    def test_failures(self):
        # (name, arguments with {dir} for the run's folder, expected exit code, pattern expected on stderr)
        # Every usage error's message is checked in-process by test_commandline; the few here check
        # that one exits 2 with nothing read or written.
        cases = [
            ("missing raster", ["--raster", "{dir}/missing.tif", "--presence", water(), "--absence", land(),
                                "--output", "{dir}/out/r.tif"], 1, r"Raster \S*missing\.tif does not exist"),
            ("raster that is no raster", ["--raster", "{dir}/far.gpkg", "--presence", water(), "--absence", land(),
                                          "--output", "{dir}/out/r.tif"], 1, r"Cannot open raster \S*far\.gpkg"),
            ("missing presence file", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/nowater.shp",
                                       "--absence", land(), "--output", "{dir}/out/r.tif"], 1,
             r"Vector layer \S*nowater\.shp does not exist"),
            ("missing absence file", ["--raster", "{dir}/scene.tif", "--presence", water(),
                                      "--absence", "{dir}/noland.gpkg|layername=land", "--output", "{dir}/out/r.tif"], 1,
             r"Vector layer \S*noland\.gpkg does not exist"),
            ("missing layer in a GeoPackage", ["--raster", "{dir}/scene.tif", "--presence", water(),
                                               "--absence", sample("land.gpkg") + "|layername=nope",
                                               "--output", "{dir}/out/r.tif"], 1, r"Cannot open \S*land\.gpkg\|layername=nope"),
            ("presence table without geometry", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/table.csv",
                                                 "--absence", land(), "--output", "{dir}/out/r.tif"], 1,
             r"Layer \S*table\.csv has no geometry, so it cannot mark presence or absence"),
            ("absence file that is no vector layer", ["--raster", "{dir}/scene.tif", "--presence", water(),
                                                      "--absence", "{dir}/scene.tif", "--output", "{dir}/out/r.tif"], 1,
             r"Cannot open \S*scene\.tif as a vector layer"),
            ("training points onto a presence shapefile", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/r_train_points.shp",
                                                           "--absence", land(), "--output", "{dir}/r.tif", "--save-points"], 1,
             r"would write \S*r_train_points\.\w+, which belongs to one of the presence or absence layers"),
            ("report onto a validation layer", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                                                "--validate-absence", "{dir}/r_report.json", "--output", "{dir}/r.tif"], 1,
             r"would write \S*r_report\.json, which belongs to one of the presence or absence layers"),
            ("presence without overlap", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/far.gpkg",
                                          "--absence", land(), "--output", "{dir}/out/r.tif", "--save-points",
                                          "--smooth", "3"], 1,
             r"No training samples were collected for presence.*may not overlap the raster\. The layer far \(x 90000 to 95000, y "
             r"9110000 to 9115000\) lies outside the raster \S*scene\.tif \(x 288776\.25\d* to \d+\.?\d*, y \d+\.?\d* to "
             r"9120760\.75\d*\), both in EPSG:31985"),
            ("absence without overlap", ["--raster", "{dir}/scene.tif", "--presence", water(),
                                         "--absence", "{dir}/far.gpkg", "--output", "{dir}/out/r.tif", "--save-points"], 1,
             r"No training samples were collected for absence.*may not overlap the raster\. The layer far \(x 90000 to 95000"),
            ("presence shapefile without its index", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/noshx.shp",
                                                      "--absence", land(), "--output", "{dir}/out/r.tif"], 1,
             r"The shapefile \S*noshx\.shp cannot be read: its index file \S*noshx\.shx is missing"),
            ("self-referencing VRT", ["--raster", "{dir}/self.vrt", "--presence", water(), "--absence", land(),
                                      "--output", "{dir}/out/r.tif"], 1,
             r"The raster \S*self\.vrt is a VRT that refers to itself through its sources \(\S*self\.vrt -> \S*self\.vrt\)"),
            ("raster placed by control points only", ["--raster", "{dir}/gcp.tif", "--presence", water(), "--absence", land(),
                                                      "--output", "{dir}/out/r.tif"], 1,
             r"No training samples were collected from the presence and absence layers\. The raster \S*gcp\.tif is placed by 4 "
             r"ground control points only"),
            ("empty presence layer", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/hostile.gpkg|layername=empty",
                                      "--absence", land(), "--output", "{dir}/out/r.tif"], 1,
             r"No training samples were collected for presence\. The layer empty has no features\.\n"),
            ("presence in an engineering CRS", ["--raster", "{dir}/scene.tif", "--presence", "{dir}/hostile.gpkg|layername=site",
                                                "--absence", land(), "--output", "{dir}/out/r.tif"], 1,
             r"The layer site is in Site grid, which cannot be transformed into the CRS of the raster \S*scene\.tif "
             r"\(EPSG:31985 [^)]*\): Site grid is an engineering \(local\) CRS"),
            ("output is the input", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                                     "--output", "{dir}/scene.tif"], 1, r"would write \S*scene\.tif, which is one of the input rasters"),
            ("output is the input without its suffix", ["--raster", "{dir}/scene.tif", "--presence", water(),
                                                        "--absence", land(), "--output", "{dir}/out/../scene"], 1,
             r"which is one of the input rasters"),
            ("output is the second input", ["--raster", sample("L7_ETMs.tif"), "--raster", "{dir}/scene.tif",
                                            "--presence", water(), "--absence", land(), "--output", "{dir}/scene.tif"], 1,
             r"would write \S*scene\.tif, which is one of the input rasters"),
            ("smoothed output is the input", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                                              "--output", "{dir}/scene_smooth_x.tif", "--smooth", "3", "--raster",
                                              "{dir}/scene_smooth_x_smooth.tif"], 1,
             r"would write \S*scene_smooth_x_smooth\.tif, which is one of the input rasters"),
            ("output folder missing", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                                       "--output", "{dir}/out/none/r.tif"], 1, r"The output raster \S*r\.tif cannot be created"),
            ("bad algorithm", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                               "--output", "{dir}/out/r.tif", "--algorithm", "svm"], 2, r"Unknown algorithm \"svm\""),
            ("no raster", ["--presence", water(), "--absence", land(), "--output", "{dir}/out/r.tif"], 2, r"No raster given"),
            ("model that is no model", ["--raster", "{dir}/scene.tif", "--model", "{dir}/scene.tif", "--output", "{dir}/out/r.tif"], 1,
             r"The model file \S*scene\.tif cannot be used: it is not a tree or forest file written by Arbolux"),
            ("missing model", ["--raster", "{dir}/scene.tif", "--model", "{dir}/none_tree.yaml", "--output", "{dir}/out/r.tif"], 1,
             r"The model file \S*none_tree\.yaml cannot be used: it does not exist"),
            ("model of other bands", ["--raster", "{dir}/scene.tif", "--raster", "{dir}/scene.tif", "--model", "{dir}/six_tree.yaml",
                                      "--output", "{dir}/out/r.tif"], 1,
             r"The model file \S*six_tree\.yaml was trained on a raster of 6 bands, and the stack of the 2 rasters has 12"),
            ("output is the model", ["--raster", "{dir}/scene.tif", "--model", "{dir}/saved.tif", "--output", "{dir}/saved.tif"], 1,
             r"would write \S*saved\.tif, which is the model file it applies"),
            ("tree too deep", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(), "--output", "{dir}/out/r.tif",
                               "--max-depth", "26"], 2, r"--max-depth: The value 26 for the decision tree's maximum depth is out of range: use 1 to 25\."),
            ("more variables per split than bands", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                                                     "--output", "{dir}/out/r.tif", "--algorithm", "rtrees", "--split-vars", "7"], 1,
             r"variables per split \(7\) exceed the raster's 6 bands"),
            # Layers that contradict each other: one file on both sides, before the raster is read...
            ("one layer as presence and absence", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", sample("./water.shp"),
                                                   "--output", "{dir}/out/r.tif"], 1,
             r"The layer water is given both as a presence and as an absence layer, so each of its samples would be trained as both classes"),
            ("one layer as validation presence and absence", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", land(),
                                                              "--validate-presence", land(), "--validate-absence", land(),
                                                              "--output", "{dir}/out/r.tif"], 1,
             r"The layer land is given both as a presence and as an absence validation layer"),
            # ... and a copy of the presence polygons as absence, before training.
            ("the presence polygons again as absence", ["--raster", "{dir}/scene.tif", "--presence", water(), "--absence", "{dir}/r_train_points.shp",
                                                        "--output", "{dir}/out/r.tif", "--save-points"], 1,
             r"3840 of the 3840 presence samples lie on pixels that are absence samples too \(presence water and absence r_train_points: 3840\): "
             r"the layers contradict each other there"),
        ]
        for name, arguments, code, pattern in cases:
            with self.subTest(name):
                box = Sandbox()
                try:
                    inputs = {"scene.tif": scene(), "scene_smooth_x_smooth.tif": scene(), "six_tree.yaml": self.model(), "saved.tif": self.model()}
                    for copy, origin in inputs.items():
                        shutil.copyfile(origin, os.path.join(box.root, copy))
                    write_far_polygon(os.path.join(box.root, "far.gpkg"))
                    for suffix in (".shp", ".dbf", ".prj"):
                        shutil.copyfile(sample("water" + suffix), os.path.join(box.root, "noshx" + suffix))
                    write_self_referencing_vrt(os.path.join(box.root, "self.vrt"))
                    write_gcp_raster(os.path.join(box.root, "gcp.tif"))
                    hostile = os.path.join(box.root, "hostile.gpkg")
                    write_layer(hostile, "empty", [])
                    write_layer(hostile, "site", ["POLYGON((0 0, 10 0, 10 10, 0 0))"],
                                'LOCAL_CS["Site grid",LOCAL_DATUM["Site",0],UNIT["metre",1],AXIS["X",EAST],AXIS["Y",NORTH]]')
                    # Layers a run must leave as they are: a table, a shapefile named like the
                    # training points, a GeoJSON named like the report.
                    with open(os.path.join(box.root, "table.csv"), "w") as f:
                        f.write("id,name\n1,water\n")
                    for suffix in (".shp", ".shx", ".dbf", ".prj", ".cpg"):
                        shutil.copyfile(sample("water" + suffix), os.path.join(box.root, "r_train_points" + suffix))
                    gdal.VectorTranslate(os.path.join(box.root, "r_report.json"), os.path.join(box.root, "far.gpkg"), format="GeoJSON")
                    before = {entry: md5(os.path.join(box.root, entry)) for entry in listing(box.root)
                              if os.path.isfile(os.path.join(box.root, entry))}
                    before_root = listing(box.root)
                    proc = box.run([a.replace("{dir}", box.root) for a in arguments])
                    self.assertEqual(proc.returncode, code, proc.stderr)
                    self.assertRegex(proc.stderr, pattern)
                    self.assertRegex(proc.stderr, r"(?m)^arbolux-classify: ")
                    self.assertNotIn("GDAL_MAX_DATASET_POOL_SIZE", proc.stderr)
                    self.assertEqual(listing(box.out), [], "output left behind")
                    self.assertEqual(listing(box.root), before_root)
                    self.assertEqual(listing(box.tmp), [])
                    for entry, digest in before.items():
                        self.assertEqual(md5(os.path.join(box.root, entry)), digest, entry + " was changed")
                finally:
                    box.remove()


class HostileLayers(unittest.TestCase):
    """Layers and rasters a careless or hostile file may hold: each run ends, samples what the layers cover and says what it met."""

    def collections_in_wgs84(self, path):
        """The water polygons as GeometryCollection features in EPSG:4326, each with a point beside it."""
        transform = wgs84_transform()
        geometries = []
        source = ogr.Open(water())
        for feature in source.GetLayer(0):
            polygons = ogr.ForceToMultiPolygon(feature.GetGeometryRef().Clone())
            collection = ogr.Geometry(ogr.wkbGeometryCollection)
            for i in range(polygons.GetGeometryCount()):
                collection.AddGeometry(polygons.GetGeometryRef(i))
            collection.AddGeometry(feature.GetGeometryRef().Centroid())
            collection.Transform(transform)
            geometries.append(collection)
        write_layer(path, "collections", geometries, "EPSG:4326", ogr.wkbGeometryCollection)

    def west_of_the_centre(self, path):
        """A quarter of the Earth in EPSG:4326 whose eastern edge is the meridian through the scene's centre (the water lies
        east of it); the scene's pixel count west of that meridian, and how many of those pixels' centres lie within a tenth of a pixel of it (the
        tolerance to which edges are followed)."""
        dataset = gdal.Open(scene())
        gt = dataset.GetGeoTransform()
        w, h = dataset.RasterXSize, dataset.RasterYSize
        transform = wgs84_transform()
        lon0 = transform.TransformPoint(gt[0] + w / 2 * gt[1] + 3.3, gt[3] + h / 2 * gt[5])[0]
        write_layer(path, "west", ["POLYGON((%r -60, %r -60, %r 10, %r 10, %r -60))" % (lon0 - 90, lon0, lon0, lon0 - 90, lon0 - 90)],
                    "EPSG:4326")
        west = 0
        near = 0
        for row in range(h):
            y = gt[3] + (row + 0.5) * gt[5]
            for col in range(w):
                x = gt[0] + (col + 0.5) * gt[1]
                west += transform.TransformPoint(x, y)[0] < lon0
                near += (transform.TransformPoint(x - 0.1 * gt[1], y)[0] > lon0) != (transform.TransformPoint(x + 0.1 * gt[1], y)[0] > lon0)
        return west, near

    def far_and_nan_vertices(self, path):
        """The land polygons, one more with a vertex at x = 1e20 and one with a vertex of NaN, in the scene's CRS."""
        source = ogr.Open(land().split("|")[0])
        land_layer = source.GetLayerByName("land")
        geometries = [feature.GetGeometryRef().Clone() for feature in land_layer]
        far = ogr.CreateGeometryFromWkt("POLYGON((289000 9110000, 1e20 9110000, 289000 9110100, 289000 9110000))")
        ring = ogr.Geometry(ogr.wkbLinearRing)
        for x, y in ((289000, 9111000), (289300, 9111000), (float("nan"), float("nan")), (289000, 9111300), (289000, 9111000)):
            ring.AddPoint_2D(x, y)
        nan = ogr.Geometry(ogr.wkbPolygon)
        nan.AddGeometry(ring)
        write_layer(path, "land", geometries + [far, nan], land_layer.GetSpatialRef().ExportToWkt())

    def uint32_scene(self, path):
        """The scene's first band as UInt32 near 2^32, where 32-bit floats step by 256."""
        band = gdal.Open(scene()).ReadAsArray()[0].astype(np.uint32) + np.uint32(4294967000)
        source = gdal.Open(scene())
        target = gdal.GetDriverByName("GTiff").Create(path, source.RasterXSize, source.RasterYSize, 1, gdal.GDT_UInt32)
        target.SetGeoTransform(source.GetGeoTransform())
        target.SetProjection(source.GetProjection())
        target.GetRasterBand(1).WriteArray(band)
        target = None

    def test_cases(self):
        for name in ("collections in EPSG:4326", "a quarter of the Earth", "far and NaN vertices", "UInt32 near 2^32"):
            with self.subTest(name):
                box = Sandbox()
                try:
                    path = os.path.join(box.root, "hostile.gpkg")
                    output = os.path.join(box.out, "r.tif")
                    arguments = ["--raster", scene(), "--presence", water(), "--absence", land(), "--output", output]
                    expected_absence = None
                    if name == "collections in EPSG:4326":
                        self.collections_in_wgs84(path)
                        arguments[3] = path + "|layername=collections"
                    elif name == "a quarter of the Earth":
                        expected_absence, near = self.west_of_the_centre(path)
                        arguments[5] = path + "|layername=west"
                    elif name == "far and NaN vertices":
                        self.far_and_nan_vertices(path)
                        arguments[5] = path + "|layername=land"
                    else:
                        self.uint32_scene(os.path.join(box.root, "u32.tif"))
                        arguments[1] = os.path.join(box.root, "u32.tif")
                    proc = box.run(arguments)
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertTrue(os.path.exists(output))
                    counts = re.search(r"from (\d+) presence and (\d+) absence samples", proc.stderr)
                    self.assertIsNotNone(counts, proc.stderr)
                    self.assertNotRegex(proc.stderr, "has no CRS|may not overlap")
                    if name == "collections in EPSG:4326":
                        # The polygons' pixels and the points beside them, the same as in the scene's CRS.
                        self.assertGreater(int(counts.group(1)), 3000)
                    elif name == "a quarter of the Earth":
                        self.assertGreater(expected_absence, 40000)
                        self.assertLess(near, 50)
                        self.assertLessEqual(abs(int(counts.group(2)) - expected_absence), near)
                    elif name == "far and NaN vertices":
                        self.assertRegex(proc.stderr, r"The layer land has 1 vertices whose coordinates are not finite numbers")
                    else:
                        self.assertRegex(proc.stderr, r"The raster \S*u32\.tif, band 1, holds values that the 32-bit floats a model is "
                                                      r"trained on cannot hold to the unit: \d+ of the samples, from 42949\d+ to 42949\d+, "
                                                      r"were rounded \(42949\d+ is read as 42949\d+:")
                    self.assertEqual(listing(box.tmp), [])
                finally:
                    box.remove()


class SavedModels(RasterChecks, unittest.TestCase):
    """A model saved by one run applied by another with --model: the same map without training."""

    def test_same_model_same_map(self):
        for algorithm in ("dtree", "rtrees"):
            with self.subTest(algorithm):
                box = Sandbox()
                try:
                    trained = os.path.join(box.out, "trained.tif")
                    proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", trained,
                                    "--algorithm", algorithm, "--smooth", "3", "--quiet"])
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    model = os.path.join(box.out, "trained_forest.yaml" if algorithm == "rtrees" else "trained_tree.yaml")
                    applied = os.path.join(box.root, "applied.tif")
                    proc = box.run(["--raster", scene(), "--model", model, "--output", applied, "--smooth", "3"])
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertRegex(proc.stderr, r"Classified \S*applied\.tif in [0-9.]+ s with the model \S*trained_\w+\.yaml\.")
                    self.assertNotIn("Collect train data", proc.stderr)
                    self.assertEqual(md5(applied), md5(trained))
                    self.assertEqual(md5(os.path.join(box.root, "applied_smooth.tif")), md5(os.path.join(box.out, "trained_smooth.tif")))
                    self.assertWaterFound(applied)
                    self.assertEqual(sorted(f for f in listing(box.root) if f.startswith("applied")), ["applied.tif", "applied_smooth.tif"])
                finally:
                    box.remove()


class Parameters(RasterChecks, unittest.TestCase):
    """Model parameters reach the model files; the seed makes the forest."""

    def run_forest(self, box, name, options):
        output = os.path.join(box.out, name + ".tif")
        proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", output, "--quiet",
                        "--algorithm", "rtrees"] + options)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(os.path.join(box.out, name + "_forest.yaml")) as f:
            return output, f.read()

    def test_parameters_reach_the_models(self):
        box = Sandbox()
        try:
            output, text = self.run_forest(box, "set", ["--trees", "7", "--max-depth", "3", "--min-samples", "20", "--split-vars", "2"])
            for line in ("ntrees: 7", "max_depth: 3", "min_sample_count: 20", "nactive_vars: 2"):
                self.assertRegex(text, r"(?m)^\s+%s$" % line)
            self.assertEqual(len(re.findall(r"(?m)^\s+depth: 0$", text)), 7)
            self.assertLessEqual(max(int(d) for d in re.findall(r"(?m)^\s+depth: (\d+)$", text)), 3)
            self.assertWaterFound(output)

            tree = os.path.join(box.out, "tree.tif")
            proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", tree, "--quiet",
                            "--max-depth", "2", "--min-samples", "30"])
            self.assertEqual(proc.returncode, 0, proc.stderr)
            with open(os.path.join(box.out, "tree_tree.yaml")) as f:
                text = f.read()
            self.assertRegex(text, r"(?m)^\s+max_depth: 2$")
            self.assertRegex(text, r"(?m)^\s+min_sample_count: 30$")
            self.assertLessEqual(max(int(d) for d in re.findall(r"(?m)^\s+depth: (\d+)$", text)), 2)
        finally:
            box.remove()

    def test_the_seed_makes_the_forest(self):
        box = Sandbox()
        try:
            default, first = self.run_forest(box, "a", [])
            again, second = self.run_forest(box, "b", ["--seed", "0"])
            _, other = self.run_forest(box, "c", ["--seed", "17"])
            self.assertEqual(first, second)
            self.assertEqual(md5(default), md5(again))
            self.assertNotEqual(first, other)
            self.assertRegex(first, r"(?m)^\s+ntrees: 50$")
        finally:
            box.remove()


class Temporaries(unittest.TestCase):
    """A run leaves nothing in the temporary folder, whether it succeeds or fails."""

    def leftovers(self, rasters, absence, code):
        box = Sandbox()
        try:
            write_far_polygon(os.path.join(box.root, "far.gpkg"))
            arguments = []
            for raster in rasters:
                arguments += ["--raster", raster]
            arguments += ["--presence", water(), "--absence", absence.replace("{dir}", box.root),
                          "--output", os.path.join(box.out, "r.tif"), "--quiet"]
            proc = box.run(arguments)
            self.assertEqual(proc.returncode, code, proc.stderr)
            return listing(box.tmp)
        finally:
            box.remove()

    def test_runs(self):
        cases = [("one raster, success", [scene()], land(), 0),
                 ("one raster, failure", [scene()], "{dir}/far.gpkg", 1),
                 ("stacked, success", [scene(), scene()], land(), 0),
                 ("stacked, failure", [scene(), scene()], "{dir}/far.gpkg", 1)]
        for name, rasters, absence, code in cases:
            with self.subTest(name):
                self.assertEqual(self.leftovers(rasters, absence, code), [])


class Cancel(unittest.TestCase):
    """Ctrl+C or a termination request during a run: it stops, removes what it wrote, and exits with
    128 + the signal's number, leaving the previous files as they were."""

    def test_signals(self):
        for name, number, code in (("interrupt", signal.SIGINT, 130), ("terminate", signal.SIGTERM, 143)):
            with self.subTest(name):
                box = Sandbox()
                try:
                    # The scene at eight times its resolution: a run that takes a while.
                    big = os.path.join(box.root, "big.tif")
                    source = gdal.Open(scene())
                    gdal.Translate(big, source, width=source.RasterXSize * 8, height=source.RasterYSize * 8)
                    output = os.path.join(box.out, "r.tif")
                    arguments = ["--raster", big, "--presence", water(), "--absence", land(), "--output", output,
                                 "--save-points", "--smooth", "3"]
                    self.assertEqual(box.run(arguments + ["--quiet"]).returncode, 0)
                    before = {entry: md5(os.path.join(box.out, entry)) for entry in listing(box.out)}
                    proc = subprocess.Popen([BINARY] + arguments + ["--verbose"], env=box.environment(), cwd=box.root,
                                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
                    seen = []
                    for line in proc.stderr:
                        seen.append(line)
                        if line.startswith("input raster opened"):
                            proc.send_signal(number)
                            break
                    rest = proc.communicate(timeout=240)[1]
                    stderr = "".join(seen) + rest
                    self.assertEqual(proc.returncode, code, stderr)
                    self.assertRegex(stderr, r"(?m)^arbolux-classify: The classification was cancelled while ")
                    self.assertEqual({entry: md5(os.path.join(box.out, entry)) for entry in listing(box.out)}, before)
                    self.assertEqual(listing(box.tmp), [])
                finally:
                    box.remove()


class Report(RasterChecks, unittest.TestCase):
    """The accuracy report: validation layers, the JSON beside the map, and what bad input gets."""

    def write_squares(self, box, name, side):
        """A GeoJSON layer of one 5 x 5 pixel square around a point inside each polygon of a side."""
        source = gdal.Open(scene())
        gt = source.GetGeoTransform()
        srs = osr.SpatialReference(wkt=source.GetProjection())
        path, _, layer_name = (water() if side == "presence" else land()).partition("|layername=")
        vectors = ogr.Open(path)
        layer = vectors.GetLayerByName(layer_name) if layer_name else vectors.GetLayer(0)
        to_raster = osr.CoordinateTransformation(layer.GetSpatialRef(), srs)
        out_path = os.path.join(box.root, name + ".geojson")
        out = ogr.GetDriverByName("GeoJSON").CreateDataSource(out_path)
        out_layer = out.CreateLayer(name, srs, ogr.wkbPolygon)
        for feature in layer:
            point = feature.GetGeometryRef().PointOnSurface()
            point.Transform(to_raster)
            c0 = int((point.GetX() - gt[0]) / gt[1]) - 2
            r0 = int((point.GetY() - gt[3]) / gt[5]) - 2
            ring = ogr.Geometry(ogr.wkbLinearRing)
            for c, r in ((c0, r0), (c0 + 5, r0), (c0 + 5, r0 + 5), (c0, r0 + 5), (c0, r0)):
                ring.AddPoint_2D(gt[0] + gt[1] * c, gt[3] + gt[5] * r)
            polygon = ogr.Geometry(ogr.wkbPolygon)
            polygon.AddGeometry(ring)
            square = ogr.Feature(out_layer.GetLayerDefn())
            square.SetGeometry(polygon)
            out_layer.CreateFeature(square)
        out = None
        return out_path

    @staticmethod
    def write_geometries(box, name, wkts):
        """A GeoJSON layer of the geometries \a wkts, in the scene's coordinate system."""
        srs = osr.SpatialReference(wkt=gdal.Open(scene()).GetProjection())
        path = os.path.join(box.root, name + ".geojson")
        out = ogr.GetDriverByName("GeoJSON").CreateDataSource(path)
        layer = out.CreateLayer(name, srs, ogr.wkbUnknown)
        for wkt in wkts:
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
            layer.CreateFeature(feature)
        out = None
        return path

    def test_validation_layers_scored_and_counted(self):
        box = Sandbox()
        try:
            output = os.path.join(box.out, "v.tif")
            water_check = self.write_squares(box, "water_check", "presence")
            land_check = self.write_squares(box, "land_check", "absence")
            proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", output,
                            "--validate-presence", water_check, "--validate-presence", sample("water_points.shp"),
                            "--validate-absence", land_check])
            self.assertEqual(proc.returncode, 0, proc.stderr)
            with open(os.path.join(box.out, "v_report.json")) as f:
                report = json.load(f)
            validation = report["samples"]["validation"]
            # 4 water squares and 6 water points; 6 land squares; all on training polygons.
            self.assertEqual(validation["presence"], 4 * 25 + 6)
            self.assertEqual(validation["absence"], 6 * 25)
            # The squares lie inside the training polygons; the points where the burnt polygons say.
            gt = gdal.Open(scene()).GetGeoTransform()
            trained = self.masks()["water"] | self.masks()["land"]
            points_on_training = 0
            points = ogr.Open(sample("water_points.shp"))
            for feature in points.GetLayer(0):
                point = feature.GetGeometryRef()
                points_on_training += int(trained[int((point.GetY() - gt[3]) // gt[5]), int((point.GetX() - gt[0]) // gt[1])])
            self.assertEqual(validation["also_in_training"], 4 * 25 + 6 * 25 + points_on_training)
            self.assertEqual([(s["layer"], s["class"], s["features"]) for s in validation["sources"]],
                             [("water_check", "presence", 4), ("water_points", "presence", 6), ("land_check", "absence", 6)])
            scores = report["validation"]
            self.assertEqual(sum(map(sum, scores["confusion_matrix"])), 256)
            self.assertEqual(scores["confusion_matrix"][0][0] + scores["confusion_matrix"][0][1], 150)
            self.assertGreater(scores["overall_accuracy"], 0.95)
            # The validation pixels lie on the map: scored as the map classifies them.
            values = self.assertSceneGrid(output)
            self.assertEqual(report["output"], output)
            self.assertEqual(report["raster"]["bands"], ["L7_ETMs band %d" % b for b in range(1, 7)])
            self.assertEqual(report["samples"]["training"]["presence"] + report["samples"]["training"]["absence"],
                             report["cross_validation"]["samples"])
            self.assertEqual(report["cross_validation"]["grouping"]["presence"]["by"], "blocks")
            self.assertEqual(report["cross_validation"]["grouping"]["absence"]["by"], "features")
            # The tables hold the validation matrix, the one to publish, and every estimate's figures.
            accuracy = check_tables(self, os.path.join(box.out, "v"), report, "validation", ["absence", "presence"])
            self.assertEqual(sorted({r["estimate"] for r in accuracy}), ["cross_validation", "training_fit", "validation", "validation_area_adjusted"])
            # The area-adjusted estimate is stratified by the map's own pixel counts per class.
            adjusted = scores["area_adjusted"]
            codes, counts = np.unique(values, return_counts=True)
            mapped = dict(zip(codes.tolist(), counts.tolist()))
            self.assertEqual([c["map_pixels"] for c in adjusted["per_class"]], [mapped.get(0, 0), mapped.get(1, 0)])
            self.assertEqual(adjusted["map_pixels"], mapped.get(0, 0) + mapped.get(1, 0))
            gt = gdal.Open(output).GetGeoTransform()
            self.assertAlmostEqual(adjusted["pixel_area_ha"], abs(gt[1] * gt[5]) / 10000, places=9)
            self.assertAlmostEqual(sum(map(sum, adjusted["error_matrix_area_proportions"])), 1, places=12)
            self.assertAlmostEqual(sum(c["area_percent"] for c in adjusted["per_class"]), 100, places=9)
            area_rows = {r["class"]: r for r in accuracy if r["estimate"] == "validation_area_adjusted"}
            self.assertAlmostEqual(float(area_rows["all"]["overall_accuracy"]), adjusted["overall_accuracy"], places=8)
            for c in adjusted["per_class"]:
                row = area_rows["presence" if c["code"] == 1 else "absence"]
                self.assertEqual(int(row["map_pixels"]), c["map_pixels"])
                for key in ("area_ha", "area_ha_ci95", "area_percent", "users_accuracy", "producers_accuracy_ci95"):
                    self.assertAlmostEqual(float(row[key]), c[key], delta=1e-6 * max(1, abs(c[key])))
                self.assertAlmostEqual(c["area_ha"], c["area_percent"] / 100 * adjusted["map_pixels"] * adjusted["pixel_area_ha"], places=6)
            shared = validation["also_in_training"]
            self.assertIn("Validation layers, 106 presence and 150 absence samples (%d of them also training pixels):" % shared, proc.stdout)
            self.assertIn("Arbolux: %d of the 256 validation samples lie on pixels that are also training samples" % shared, proc.stderr)
            self.assertGreater(values.sum(), 0)
        finally:
            box.remove()

    def test_bad_input(self):
        far = "POLYGON((0 0, 100 0, 100 100, 0 100, 0 0))"
        cases = [
            # (name, extra options, exit code, message on standard error, validation part expected)
            ("validation outside the raster", ["--validate-presence", far, "--validate-absence", far], 0,
             "The validation layers gave no sample inside the raster, so the report has no validation part."),
            ("one validation class", ["--validate-presence", "WATER"], 0,
             "The validation layers gave only presence samples"),
            ("one fold", ["--folds", "1"], 2, "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 1 was given."),
            ("folds not a number", ["--folds", "five"], 2, "The number of validation folds must be 0"),
        ]
        for name, extra, code, message in cases:
            with self.subTest(name):
                box = Sandbox()
                try:
                    options = []
                    for value in extra:
                        if value == far:
                            # A layer of its own for each side: one layer on both sides is refused.
                            value = self.write_geometries(box, "far%d" % len(options), [far])
                        elif value == "WATER":
                            value = water()
                        options.append(value)
                    output = os.path.join(box.out, "b.tif")
                    proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", output] + options)
                    self.assertEqual(proc.returncode, code, proc.stderr)
                    self.assertIn(message, proc.stderr)
                    if code == 0:
                        # The map and the report all the same, without the validation part.
                        self.assertWaterFound(output)
                        with open(os.path.join(box.out, "b_report.json")) as f:
                            report = json.load(f)
                        self.assertIsNone(report["validation"])
                        self.assertEqual(len(report["notices"]), 1)
                        self.assertTrue(report["notices"][0].startswith(message[:40]))
                    else:
                        self.assertEqual(listing(box.out), [])
                finally:
                    box.remove()

    def test_more_folds_than_samples_refused(self):
        box = Sandbox()
        try:
            points = self.write_geometries(box, "few", ["POINT (288790 9120740)", "POINT (289800 9119600)"])
            others = self.write_geometries(box, "others", ["POINT (290790 9118740)", "POINT (291800 9117600)"])
            proc = box.run(["--raster", scene(), "--presence", points, "--absence", others, "--output",
                            os.path.join(box.out, "f.tif"), "--folds", "5"])
            self.assertEqual(proc.returncode, 1, proc.stderr)
            self.assertIn("The accuracy estimate asks for 5 validation folds, but only 4 training samples were collected", proc.stderr)
            self.assertEqual(listing(box.out), [])
        finally:
            box.remove()


def class_counts(path):
    """How many training points of each class the shapefile at path holds."""
    source = ogr.Open(path)
    layer = source.GetLayer(0)
    counts = {}
    for feature in layer:
        code = feature.GetField("Class")
        counts[code] = counts.get(code, 0) + 1
    return counts


class MultiClass(RasterChecks, unittest.TestCase):
    """Runs trained from the sample layers' field "cover": sea in the water, built-up, forest, mixed
    and park on land, a map of five classes."""

    # The names in the order of their code points, numbered from 1.
    NAMES = ["built-up", "forest", "mixed", "park", "sea"]

    def training(self):
        return ["--training", water(), "--training", land(), "--class-field", "cover"]

    def class_mask(self, name):
        """The scene's pixels inside the sample features of class name."""
        source = gdal.Open(scene())
        grid = gdal.GetDriverByName("MEM").Create("", source.RasterXSize, source.RasterYSize, 1, gdal.GDT_Byte)
        grid.SetGeoTransform(source.GetGeoTransform())
        grid.SetProjection(source.GetProjection())
        for path, layer_name in ((water(), None), (sample("land.gpkg"), "land")):
            vectors = ogr.Open(path)
            layer = vectors.GetLayerByName(layer_name) if layer_name else vectors.GetLayer(0)
            layer.SetAttributeFilter("cover = '%s'" % name)
            gdal.RasterizeLayer(grid, [1], layer, burn_values=[1])
        return grid.GetRasterBand(1).ReadAsArray().astype(bool)

    def test_five_classes_from_the_field(self):
        box = Sandbox()
        try:
            output = os.path.join(box.out, "cover.tif")
            proc = box.run(["--raster", scene(), "--output", output, "--save-points"] + self.training())
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertEqual(listing(box.out), with_report(["cover.tif", "cover.tif.aux.xml", "cover.qml", "cover_report.json",
                                                       "cover_tree.yaml"] + ["cover" + suffix for suffix in POINT_FILES]))
            self.assertEqual(listing(box.tmp), [])
            counts = class_counts(os.path.join(box.out, "cover_train_points.shp"))
            self.assertEqual(sorted(counts), [1, 2, 3, 4, 5])
            # Each class's points are the pixels of its own features.
            for code, name in enumerate(self.NAMES, start=1):
                self.assertLessEqual(abs(counts[code] - int(self.class_mask(name).sum())), 10, name)
            self.assertIn("from %d samples of 5 classes." % sum(counts.values()), proc.stderr)
            self.assertSceneGrid(output)
            # Without validation layers the cross-validation's matrix is the one the table gives.
            with open(os.path.join(box.out, "cover_report.json")) as f:
                report = json.load(f)
            labels = ["%s (%d)" % (name, code) for code, name in enumerate(self.NAMES, start=1)]
            check_tables(self, os.path.join(box.out, "cover"), report, "cross_validation", labels)
        finally:
            box.remove()

    def test_balance(self):
        box = Sandbox()
        try:
            digests = []
            for run in ("a", "b"):
                proc = box.run(["--raster", scene(), "--output", os.path.join(box.out, run + ".tif"), "--save-points",
                                "--balance", "--quiet"] + self.training())
                self.assertEqual(proc.returncode, 0, proc.stderr)
                digests.append(points_digest(os.path.join(box.out, run + "_train_points.shp")))
            counts = class_counts(os.path.join(box.out, "a_train_points.shp"))
            # As many of each class as of the smallest, the park.
            smallest = int(self.class_mask("park").sum())
            self.assertEqual(sorted(counts), [1, 2, 3, 4, 5])
            self.assertEqual(len(set(counts.values())), 1, counts)
            self.assertLessEqual(abs(counts[4] - smallest), 10)
            # The same seed draws the same samples; another seed, others.
            self.assertEqual(digests[0], digests[1])
            proc = box.run(["--raster", scene(), "--output", os.path.join(box.out, "c.tif"), "--save-points", "--balance",
                            "--algorithm", "rtrees", "--seed", "7", "--quiet"] + self.training())
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertNotEqual(points_digest(os.path.join(box.out, "c_train_points.shp")), digests[0])
            self.assertEqual(class_counts(os.path.join(box.out, "c_train_points.shp")), counts)
        finally:
            box.remove()

    def test_refusals(self):
        # (name, arguments with {dir} for the run's folder, exit code, message expected on stderr)
        cases = [
            ("no such field", ["--training", water(), "--training", land(), "--class-field", "kind"], 1,
             "The layer water has no field kind. Its fields are: id, cover. Choose the field that holds each feature's class."),
            ("numbers in one layer, text in another", ["--training", water(), "--training", "{dir}/codes.gpkg", "--class-field", "cover"], 1,
             "The field cover holds numbers in the layer codes and text in the layer water: a class field holds the same kind of values in "
             "every layer, whole numbers or text."),
            ("fractional codes", ["--training", "{dir}/fractions.gpkg", "--class-field", "cover"], 1,
             "The field cover of the layer fractions holds the value 1.5, which is not a whole number"),
            ("validation class the training has not got", self.training() + ["--validate", "{dir}/lakes.gpkg"], 1,
             "The validation layer lakes holds the class \"lake\" in the field cover, which no training layer holds"),
            ("one class only", ["--training", water(), "--class-field", "cover"], 1,
             "The field cover holds one class only in the training layers (sea): a map needs at least two."),
            ("training with presence", self.training() + ["--presence", water()], 2,
             "--training takes layers with a class field and --presence presence or absence layers"),
            ("training without its field", ["--training", water()], 2, "--training needs --class-field NAME"),
            ("a training layer twice", self.training() + ["--training", water()], 1,
             "The layer water is given twice as a training layer, so each of its samples would count twice. Give it once."),
            ("a training layer as validation", self.training() + ["--validate", land()], 1,
             "The layer land is given both as a training and as a validation layer"),
            ("a class on another's pixels", ["--training", water(), "--training", "{dir}/lakes.gpkg", "--class-field", "cover"], 1,
             "3840 of the 3840 samples of class lake (1) lie on pixels that are samples of another class too (lake (1) in lakes and sea (2) in "
             "water: 3840): the layers contradict each other there"),
        ]
        for name, arguments, code, message in cases:
            with self.subTest(name):
                box = Sandbox()
                try:
                    for fixture, sql in (("codes", "SELECT id AS cover FROM water"),
                                         ("fractions", "SELECT CAST(id AS float) + 0.5 AS cover FROM water"),
                                         ("lakes", "SELECT 'lake' AS cover FROM water")):
                        gdal.VectorTranslate(os.path.join(box.root, fixture + ".gpkg"), water(), format="GPKG", SQLStatement=sql,
                                             layerName=fixture)
                    before = {entry: md5(os.path.join(box.root, entry)) for entry in listing(box.root)
                              if os.path.isfile(os.path.join(box.root, entry))}
                    proc = box.run(["--raster", scene(), "--output", os.path.join(box.out, "r.tif")]
                                   + [a.replace("{dir}", box.root) for a in arguments])
                    self.assertEqual(proc.returncode, code, proc.stderr)
                    self.assertIn(message, proc.stderr)
                    self.assertEqual(listing(box.out), [], "output left behind")
                    self.assertEqual(listing(box.tmp), [])
                    for entry, digest in before.items():
                        self.assertEqual(md5(os.path.join(box.root, entry)), digest, entry + " was changed")
                finally:
                    box.remove()


class Headless(unittest.TestCase):
    """Without any display the binary chooses a platform that needs none, instead of aborting."""

    def test_help_and_a_run_without_display(self):
        box = Sandbox()
        try:
            env = box.environment()
            for name in DISPLAY_VARIABLES:
                self.assertNotIn(name, env)
            proc = box.run(["--help"])
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertIn("--raster", proc.stdout)
            output = os.path.join(box.out, "headless.tif")
            proc = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output", output,
                            "--algorithm", "rtrees", "--quiet"])
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertEqual(listing(box.out), with_report(["headless.tif", "headless_forest.yaml", "headless_report.json"]))
        finally:
            box.remove()


class Help(unittest.TestCase):
    def test_help_lists_every_option(self):
        box = Sandbox()
        try:
            proc = box.run(["--help"])
        finally:
            box.remove()
        self.assertEqual(proc.returncode, 0, proc.stderr)
        listed = set(re.findall(r"(?m)^\s+(--[a-z-]+)", proc.stdout))
        for option in OPTIONS:
            self.assertIn(option, listed)
        for value_option in ("--raster", "--presence", "--absence", "--output", "--algorithm", "--smooth"):
            self.assertRegex(proc.stdout, r"(?m)^\s+%s <[A-Z]+>" % value_option)
        for word in ("dtree", "rtrees", "layername"):
            self.assertIn(word, proc.stdout)
        self.assertRegex(proc.stdout, r"(?m)^\s+-v, --version\s")

    def test_version(self):
        """--version and -v print the version and what it was built with, alone or with a run's options."""
        version = (r"\Aarbolux-classify \(Arbolux\) \d+\.\d+\.\d+\nBuilt with QGIS 3\.\d+\.\d+, GDAL \S+, OpenCV \S+\.\n"
                   r"Copyright \(C\) .* the Arbolux contributors\. License GPL-2\.0-or-later\.\n\Z")
        box = Sandbox()
        try:
            printed = []
            for arguments in (["--version"], ["-v"], ["--version", "--raster", scene(), "--output", os.path.join(box.out, "x.tif")]):
                proc = box.run(arguments)
                self.assertEqual(proc.returncode, 0, proc.stderr)
                self.assertEqual(proc.stderr, "", arguments)
                self.assertRegex(proc.stdout, version)
                printed.append(proc.stdout)
            self.assertEqual(len(set(printed)), 1)
            self.assertEqual(listing(box.out), [])
            proc = box.run(["--version", "--no-such-option"])
            self.assertEqual(proc.returncode, 2)
            self.assertEqual(proc.stdout, "")
        finally:
            box.remove()


def qt_translation(language, context, text):
    """Qt's own translation of text into language (a locale name), from the file Qt's installation has; text when none."""
    from PyQt5.QtCore import QLibraryInfo, QTranslator
    translator = QTranslator()
    if not translator.load("qtbase_" + language.split(".")[0], QLibraryInfo.location(QLibraryInfo.TranslationsPath)):
        return text
    return translator.translate(context, text) or text


class Languages(unittest.TestCase):
    """The messages in the language of the locale: the options' help, usage errors (Qt's own parser's
    too) and a refusal of the run."""

    # locale, a line of --help (--raster's), the usage error of no raster, the refusal of a layer given twice
    CASES = [
        ("C.UTF-8", "Raster to classify; repeat it to stack the bands of several rasters.",
         "No raster given: use --raster PATH.", "is given twice as a presence layer, so each of its samples would count twice."),
        ("de_DE.UTF-8", "Zu klassifizierendes Raster; wiederholen, um die Kanäle mehrerer Raster zu stapeln.",
         "Kein Raster angegeben: Verwenden Sie --raster PATH.", "ist zweimal als Präsenzlayer angegeben, sodass jede seiner Stichproben doppelt zählen würde."),
        ("es_ES.UTF-8", "Ráster que se va a clasificar; repítalo para apilar las bandas de varios ráster.",
         "No se indicó ningún ráster: use --raster PATH.", "se indica dos veces como capa de presencia, así que cada una de sus muestras contaría dos veces."),
        ("fr_FR.UTF-8", "Raster à classer ; à répéter pour empiler les bandes de plusieurs rasters.",
         "Aucun raster donné : utilisez --raster PATH.", "est donnée deux fois comme couche de présence : chacun de ses échantillons compterait donc deux fois."),
        ("pt_BR.UTF-8", "Raster a classificar; repita para empilhar as bandas de vários rasters.",
         "Nenhum raster informado: use --raster PATH.", "foi informada duas vezes como camada de presença, de modo que cada uma de suas amostras contaria duas vezes."),
    ]

    def test_messages_follow_the_locale(self):
        box = Sandbox()
        try:
            output = os.path.join(box.out, "twice.tif")
            twice = ["--raster", scene(), "--presence", water(), "--presence", water(), "--absence", land(), "--output", output]
            for language, help_line, usage, refusal in self.CASES:
                with self.subTest(language=language):
                    proc = box.run(["--help"], language)
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertIn(help_line, " ".join(proc.stdout.split()))
                    self.assertIn("--raster <PATH>", proc.stdout)
                    proc = box.run(["--output", output], language)
                    self.assertEqual((proc.returncode, proc.stderr), (2, "arbolux-classify: %s\n" % usage))
                    proc = box.run(twice, language)
                    self.assertEqual(proc.returncode, 1, proc.stderr)
                    self.assertIn(refusal, proc.stderr)
                    unknown = qt_translation(language, "QCommandLineParser", "Unknown option '%1'.").replace("%1", "no-such-option")
                    proc = box.run(["--no-such-option"], language)
                    self.assertEqual((proc.returncode, proc.stderr), (2, "arbolux-classify: %s\n" % unknown))
            self.assertEqual(listing(box.out), [])
        finally:
            box.remove()


def main():
    global BINARY, SAMPLE
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--sample-data", required=True)
    known, rest = parser.parse_known_args()
    BINARY = os.path.realpath(known.binary)
    SAMPLE = os.path.realpath(known.sample_data)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
