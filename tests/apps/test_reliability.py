#!/usr/bin/python3
"""arbolux-classify as a hostile or a batch user runs it: bad inputs, two runs at once, signals,
no display. Each case asserts the exit code, the message, and that every file that was there
before (inputs and the previous run's results) is byte for byte as it was.

    test_reliability.py --binary PATH --sample-data DIR [unittest arguments]
"""

import argparse
import hashlib
import os
import random
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import time
import unittest
import zipfile

import numpy as np
from osgeo import gdal, ogr, osr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_cli  # noqa: E402
from test_cli import Sandbox, listing, md5, with_report  # noqa: E402

gdal.UseExceptions()
ogr.UseExceptions()

PREVIOUS = ["r.tif", "r_report.json", "r_smooth.tif", "r_tree.yaml", "r_train_points.dbf", "r_train_points.prj", "r_train_points.shp",
            "r_train_points.shx"]


def scene():
    return test_cli.scene()


def water():
    return test_cli.water()


def land():
    return test_cli.land()


def snapshot(root):
    """Every file under root (but the sandbox's home and TMPDIR, and run locks) with its checksum; links as links."""
    state = {}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in ("home", "tmp"):
            continue
        for name in dirs + files:
            if name.endswith(".arbolux-lock"):
                continue
            path = os.path.join(folder, name)
            key = os.path.normpath(os.path.join(rel, name))
            mode = os.lstat(path).st_mode
            if stat.S_ISLNK(mode):
                state[key] = "link to " + os.readlink(path)
            elif stat.S_ISDIR(mode):
                state[key] = "folder"
            elif stat.S_ISREG(mode):
                state[key] = md5(path)
            else:
                # A pipe or a device is never opened: reading a pipe would wait for a writer.
                state[key] = "special %o" % stat.S_IFMT(mode)
    return state


def write_scene_like(path, values, data_type, no_data=None, srs_wkt=None, geo_transform=None):
    """A GeoTIFF on the sample scene's grid (or the one given) holding values (bands, rows, columns)."""
    source = gdal.Open(scene())
    bands, rows, cols = values.shape
    target = gdal.GetDriverByName("GTiff").Create(path, cols, rows, bands, data_type)
    target.SetGeoTransform(geo_transform or source.GetGeoTransform())
    target.SetProjection(srs_wkt if srs_wkt is not None else source.GetProjection())
    for b in range(bands):
        band = target.GetRasterBand(b + 1)
        band.WriteArray(values[b])
        if no_data is not None:
            band.SetNoDataValue(no_data)
    target = None


def scene_values():
    return gdal.Open(scene()).ReadAsArray()


def water_mask():
    return test_cli.RasterChecks.masks()["water"]


def write_collection_layer(path):
    """A GeoPackage layer of GeometryCollection features: each water polygon with a point beside it."""
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(31985)
    target = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = target.CreateLayer("collections", srs, ogr.wkbGeometryCollection)
    source = ogr.Open(water())
    for feature in source.GetLayer(0):
        geometry = feature.GetGeometryRef()
        polygons = ogr.ForceToMultiPolygon(geometry.Clone())
        collection = ogr.Geometry(ogr.wkbGeometryCollection)
        for i in range(polygons.GetGeometryCount()):
            collection.AddGeometry(polygons.GetGeometryRef(i))
        collection.AddGeometry(geometry.Centroid())
        out = ogr.Feature(layer.GetLayerDefn())
        out.SetGeometry(collection)
        layer.CreateFeature(out)
    target = None


def write_stale_lock(path):
    """A lock file as a run leaves it when it is killed: its process is gone."""
    code = ("import os, sys\nfrom qgis.PyQt.QtCore import QLockFile\nlock = QLockFile(sys.argv[1])\n"
            "assert lock.tryLock(0)\nos._exit(0)\n")
    subprocess.run([sys.executable, "-c", code, path], check=True)
    assert os.path.exists(path)


# Fixtures: each writes what a case needs into the sandbox's root folder (rel paths below it).
def fixture(box, name):
    root = box.root
    if name == "scene copy":
        shutil.copyfile(scene(), os.path.join(root, "scene.tif"))
    elif name == "mercator":
        gdal.Warp(os.path.join(root, "mercator.tif"), scene(), dstSRS="EPSG:3857")
    elif name == "half resolution":
        source = gdal.Open(scene())
        gdal.Translate(os.path.join(root, "half.tif"), source, width=source.RasterXSize // 2, height=source.RasterYSize // 2)
    elif name == "int16 band":
        values = np.where(water_mask(), -500, 500).astype(np.int16)[np.newaxis]
        write_scene_like(os.path.join(root, "int16.tif"), values, gdal.GDT_Int16)
    elif name == "nan scene":
        values = scene_values().astype(np.float32)
        values[:, :, :60] = np.nan
        write_scene_like(os.path.join(root, "nan.tif"), values, gdal.GDT_Float32)
    elif name == "-9999 without no-data value":
        values = scene_values().astype(np.int16)
        values[:, :80, :] = -9999
        write_scene_like(os.path.join(root, "holes.tif"), values, gdal.GDT_Int16)
    elif name == "water without data":
        values = scene_values().astype(np.int16)
        # The water polygons and a pixel around them.
        mask = water_mask()
        wide = mask.copy()
        for shift in (-1, 1):
            wide |= np.roll(mask, shift, axis=0) | np.roll(mask, shift, axis=1)
        values[:, wide] = -9999
        write_scene_like(os.path.join(root, "nowater.tif"), values, gdal.GDT_Int16, no_data=-9999)
    elif name == "water without crs":
        for suffix in (".shp", ".shx", ".dbf"):
            shutil.copyfile(water()[:-4] + suffix, os.path.join(root, "water_nocrs" + suffix))
    elif name == "vrt without its source":
        shutil.copyfile(scene(), os.path.join(root, "part.tif"))
        gdal.BuildVRT(os.path.join(root, "mosaic.vrt"), [os.path.join(root, "part.tif")])
        os.remove(os.path.join(root, "part.tif"))
    elif name == "vrt of the output":
        shutil.copyfile(scene(), os.path.join(root, "out", "v.tif"))
        gdal.BuildVRT(os.path.join(root, "mosaic.vrt"), [os.path.join(root, "out", "v.tif")])
    elif name == "collections":
        write_collection_layer(os.path.join(root, "collections.gpkg"))
    elif name == "zipped scene":
        with zipfile.ZipFile(os.path.join(root, "scene.zip"), "w") as archive:
            archive.write(scene(), "L7_ETMs.tif")
    elif name == "dash scene":
        shutil.copyfile(scene(), os.path.join(root, "-scene.tif"))
    elif name == "read-only result":
        os.chmod(os.path.join(root, "out", "r.tif"), 0o444)
    elif name == "stale lock":
        write_stale_lock(os.path.join(root, "out", "new.v2.arbolux-lock"))
    elif name.startswith("fifo "):
        os.mkfifo(os.path.join(root, name[len("fifo "):]))
    elif name.startswith("folder "):
        path = os.path.join(root, name[len("folder "):])
        os.remove(path)
        os.mkdir(path)
    elif name == "latin-1 scene":
        # "café.tif" as Latin-1 writes it: the byte 0xE9, which is not UTF-8.
        shutil.copyfile(scene(), os.path.join(os.fsencode(root), b"caf\xe9.tif"))
    else:
        raise ValueError(name)


# (name, fixtures, arguments ({root} is the sandbox), exit code, pattern on stderr, environment changes)
# Arguments given as None take the defaults: the scene, water as presence, land as absence.
BASE = ["--presence", "{water}", "--absence", "{land}"]
CASES = [
    # 2. A lock that a killed run left behind is taken over.
    ("stale lock of a killed run", ["stale lock"], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/new.v2.tif"], 0,
     r"Classified \S*new\.v2\.tif", {}),
    # 5. Every file of every input layer is protected.
    ("points export over the presence layer", [], ["--raster", "{scene}", "--presence", "{root}/out/r_train_points.shp", "--absence",
                                                   "{land}", "--output", "{root}/out/r.tif", "--save-points"], 1,
     r"would write \S*r_train_points\.shp, which belongs to one of the presence or absence layers", {}),
    ("output is a VRT's source", ["vrt of the output"], ["--raster", "{root}/mosaic.vrt"] + BASE + ["--output", "{root}/out/v.tif"], 1,
     r"would write \S*v\.tif, which the input raster \S*mosaic\.vrt is made of", {}),
    # 6. Rasters on different grids are not stacked; types are widened.
    ("stacking UTM with Web Mercator", ["mercator"], ["--raster", "{scene}", "--raster", "{root}/mercator.tif"] + BASE +
     ["--output", "{root}/out/new.tif"], 1,
     r"Cannot stack L7_ETMs \(\S+\) and mercator \(\S+\): their CRSs differ \(SIRGAS 2000 / UTM zone 25S and WGS 84 / Pseudo-Mercator\); "
     r"their pixel sizes differ .*their extents differ", {}),
    ("stacking two pixel sizes", ["half resolution"], ["--raster", "{scene}", "--raster", "{root}/half.tif"] + BASE +
     ["--output", "{root}/out/new.tif"], 1, r"Cannot stack L7_ETMs \(\S+\) and half \(\S+\): their pixel sizes differ \(\d", {}),
    ("stacking Byte with Int16 keeps -500 and 500", ["int16 band"], ["--raster", "{scene}", "--raster", "{root}/int16.tif"] + BASE +
     ["--output", "{root}/out/new.tif", "--save-points"], 0, r"Classified", {}),
    # 8. No-data.
    ("NaN pixels", ["nan scene"], ["--raster", "{root}/nan.tif"] + BASE + ["--output", "{root}/out/new.tif", "--smooth", "3"], 0,
     r"(?s)Classified.*\n\d+ samples on pixels without data were left out\.\n\d+ pixels have no data: 255 in the map", {}),
    ("--nodata for a raster without one", ["-9999 without no-data value"], ["--raster", "{root}/holes.tif"] + BASE +
     ["--output", "{root}/out/new.tif", "--nodata", "-9999"], 0, r"samples on pixels without data were left out", {}),
    ("no-data value from the settings", ["-9999 without no-data value"], ["--raster", "{root}/holes.tif"] + BASE +
     ["--output", "{root}/out/new.tif"], 0, r"samples on pixels without data were left out", {"settings": "noDataValue=-9999"}),
    ("every presence sample without data", ["water without data"], ["--raster", "{root}/nowater.tif"] + BASE +
     ["--output", "{root}/out/r.tif"], 1,
     r"No training samples were collected for presence\. All \d+ samples under them fall on pixels without data", {}),
    ("probability map of a forest with --nodata", ["-9999 without no-data value"], ["--raster", "{root}/holes.tif"] + BASE +
     ["--output", "{root}/out/new.tif", "--nodata", "-9999", "--algorithm", "rtrees", "--trees", "10", "--probability"], 0,
     r"pixels have no data: 255 in the map", {}),
    ("saved model on a raster with --nodata", ["-9999 without no-data value"], ["--raster", "{root}/holes.tif", "--model",
                                                                              "{root}/out/r_tree.yaml", "--output", "{root}/out/new.tif",
                                                                              "--nodata", "-9999"], 0,
     r"(?s)Classified \S*new\.tif in \S+ s with the model .*\n\d+ pixels have no data: 255 in the map", {}),
    ("--nodata not a number", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif", "--nodata", "abc"], 2,
     r"The no-data value \"abc\" is not a number", {}),
    # 9. A GeoPackage of several layers needs its layer named.
    ("GeoPackage without a layer name", [], ["--raster", "{scene}", "--presence", "{sample}/land.gpkg", "--absence", "{land}",
                                             "--output", "{root}/out/r.tif"], 1,
     r"land\.gpkg holds several layers \(land, land_line\)\. Name the one to use: \"\S*land\.gpkg\|layername=land\"", {}),
    # 10. Messages that say what is wrong.
    ("layer without a CRS", ["water without crs"], ["--raster", "{scene}", "--presence", "{root}/water_nocrs.shp", "--absence",
                                                   "{land}", "--output", "{root}/out/new.tif"], 0,
     r"Arbolux: The layer water_nocrs has no CRS: its coordinates are taken to be in the raster's CRS \(EPSG:31985", {}),
    ("VRT whose source is missing", ["vrt without its source"], ["--raster", "{root}/mosaic.vrt"] + BASE +
     ["--output", "{root}/out/r.tif"], 1,
     r"The raster \S*mosaic\.vrt cannot be read under the training layers \(\d+ samples\): .*part\.tif", {}),
    ("GeometryCollection layer", ["collections"], ["--raster", "{scene}", "--presence", "{root}/collections.gpkg", "--absence",
                                                   "{land}", "--output", "{root}/out/new.tif"], 0,
     r"Classified \S*new\.tif in \S+ s from \d+ presence", {}),
    ("raster in a zip through /vsizip/", ["zipped scene"], ["--raster", "/vsizip/{root}/scene.zip/L7_ETMs.tif"] + BASE +
     ["--output", "{root}/out/new.tif"], 0, r"Classified", {}),
    # 11. Paths.
    ("output names a folder", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/"], 2,
     r"--output \S*out/ names a folder: give the output file's name, such as \S*out/result\.tif", {}),
    ("output without a base name", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/.tif"], 1,
     r"has no name before its first dot", {}),
    ("output in GDAL's memory", [], ["--raster", "{scene}"] + BASE + ["--output", "/vsimem/x.tif"], 1,
     r"The output /vsimem/x\.tif is not a file on disk", {}),
    ("relative raster starting with a dash, stacked", ["dash scene"], ["--raster=-scene.tif", "--raster", "{scene}"] + BASE +
     ["--output", "{root}/out/new.tif"], 0, r"Classified", {}),
    ("TMPDIR names no folder", [], ["--raster", "{scene}", "--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif"], 1,
     r"The temporary folder \"\S*gone\" \(TMPDIR\) is not a folder, and the run keeps its working files there", {"TMPDIR": "{root}/gone"}),
    ("read-only previous result", ["read-only result"], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif"], 1,
     r"The run would replace \S*r\.tif, which is read-only", {}),
    # Outputs and the files beside them that are not files, refused before any work.
    ("output is a named pipe", ["fifo out/new.tif"], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/new.tif"], 1,
     r"The run would replace \S*out/new\.tif, which is a named pipe \(FIFO\), not a file: a run replaces and removes only files and links", {}),
    ("earlier report is a folder", ["folder out/r_report.json"], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif"], 1,
     r"Cannot create the accuracy report \S*out/r_report\.json: it is a folder\.", {}),
    ("model to remove is a named pipe", ["fifo out/r_forest.yaml"], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif"], 1,
     r"The run would remove \S*out/r_forest\.yaml, which is a named pipe \(FIFO\), not a file", {}),
    # Inputs that are pipes, refused before GDAL, OGR or the model reader would wait on them.
    ("raster is a named pipe", ["fifo pipe.tif"], ["--raster", "{root}/pipe.tif"] + BASE + ["--output", "{root}/out/new.tif"], 1,
     r"The raster \S*pipe\.tif is a named pipe \(FIFO\), not a file, and a run reads only files", {}),
    ("layer is a named pipe", ["fifo pipe.shp"], ["--raster", "{scene}", "--presence", "{root}/pipe.shp", "--absence", "{land}",
                                                 "--output", "{root}/out/new.tif"], 1,
     r"The layer file \S*pipe\.shp is a named pipe \(FIFO\), not a file", {}),
    ("model is a named pipe", ["fifo pipe_tree.yaml"], ["--raster", "{scene}", "--model", "{root}/pipe_tree.yaml",
                                                       "--output", "{root}/out/new.tif"], 1,
     r"The model file \S*pipe_tree\.yaml is a named pipe \(FIFO\), not a file", {}),
    # Names that are not UTF-8: refused as such, never taken for another file or for a missing one.
    ("raster name in Latin-1", ["latin-1 scene"], ["--raster", "{root}/caf\udce9.tif"] + BASE + ["--output", "{root}/out/new.tif"], 1,
     r"The raster \S*caf\ufffd\.tif has a name that is not valid UTF-8", {}),
    ("output name in Latin-1", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/caf\udce8.tif"], 1,
     r"The output \S*caf\ufffd\.tif has a name that is not valid UTF-8 .*Choose a name of UTF-8 characters only", {}),
    # Every product's temporary name checked: the map's fits, the report's does not.
    ("base name of 215 bytes", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/" + "n" * 215 + ".tif"], 1,
     r"The output name n{215}\.tif is too long: to write \S*/n{215}\S+ the run gives a file a name of \d+ bytes, and a name in \S+ has "
     r"255 bytes at most", {}),
    # Two dots: the files beside it are its own, the earlier r.tif's stay.
    ("two-dot name beside an earlier run", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.v2.tif", "--smooth", "3",
                                                                                 "--save-points"], 0, r"Classified \S*r\.v2\.tif", {}),
    # A file size limit ("ulimit -f") fails the write, reported as a full disk would be, instead of killing the run.
    ("file size limit", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif", "--smooth", "3"], 1,
     r"(?m)^arbolux-classify: (Completing the output raster \S*r\.tif|Writing the output raster) failed.*Check the free space of its folder\.$",
     {"ulimit -f": 64 * 1024}),
    # 12. Huge training sets are thinned, reproducibly.
    ("most samples per class", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/new.tif", "--max-samples", "500",
                                                                      "--save-points"], 0,
     r"Arbolux: The presence layers gave 3840 samples; an even random subset of 500 of them is used.*\n"
     r"Arbolux: The absence layers gave 6174 samples; an even random subset of 500 of them is used.*\n(.*\n)*"
     r"Classified \S+ in \S+ s from 500 presence and 500 absence samples", {}),
    ("--max-samples not a number", [], ["--raster", "{scene}"] + BASE + ["--output", "{root}/out/r.tif", "--max-samples", "-3"], 2,
     r"must be a whole number of 0 \(no limit\) or more", {}),
]


class Cases(unittest.TestCase):
    """Each case in a sandbox holding the previous run's results in out/."""

    @classmethod
    def setUpClass(cls):
        cls.template = Sandbox()
        proc = cls.template.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output",
                                 os.path.join(cls.template.out, "r.tif"), "--smooth", "3", "--save-points", "--quiet"])
        assert proc.returncode == 0, proc.stderr
        assert listing(cls.template.out) == with_report(PREVIOUS), listing(cls.template.out)

    @classmethod
    def tearDownClass(cls):
        cls.template.remove()

    def run_case(self, fixtures, arguments, code, pattern, changes):
        box = Sandbox()
        try:
            for name in PREVIOUS:
                shutil.copy2(os.path.join(self.template.out, name), os.path.join(box.out, name))
            for name in fixtures:
                fixture(box, name)
            before = snapshot(box.root)
            values = {"root": box.root, "scene": scene(), "water": water(), "land": land(), "sample": test_cli.SAMPLE}
            arguments = [a.format(**values) for a in arguments]
            env = box.environment()
            limit = None
            for key, value in changes.items():
                if key == "ulimit -f":
                    limit = value
                elif key == "settings":
                    os.makedirs(os.path.join(box.root, "home/.config/Ostrevia"), exist_ok=True)
                    with open(os.path.join(box.root, "home/.config/Ostrevia/Arbolux.conf"), "w") as f:
                        f.write("[General]\n%s\n" % value)
                else:
                    env[key] = value.format(**values)
            preexec = None
            if limit is not None:
                def preexec():
                    resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
            proc = subprocess.run([test_cli.BINARY] + arguments, env=env, cwd=box.root, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, universal_newlines=True, timeout=240, preexec_fn=preexec)
            self.assertEqual(proc.returncode, code, proc.stderr)
            self.assertRegex(proc.stderr, pattern)
            after = snapshot(box.root)
            # Every file that was there is as it was; only a successful run adds files, its own.
            for entry, digest in before.items():
                self.assertEqual(after.get(entry), digest, entry + " was changed or removed")
            added = sorted(set(after) - set(before))
            if code == 0:
                self.assertTrue(added, "a successful run wrote nothing")
                for entry in added:
                    self.assertRegex(entry, r"^out/(new|new\.v2|r\.v2)(\.tif|_tree\.yaml|_forest\.yaml|_smooth\.tif|_probability\.tif|_probability\.qml|"
                                            r"_report\.json|_confusion\.csv|_accuracy\.csv|_report\.html|_train_points\.\w+)$")
            else:
                self.assertEqual(added, [], "a failed run left files")
            self.assertEqual(listing(box.tmp), [], "the run left files in TMPDIR")
            return box, proc
        except BaseException:
            box.remove()
            raise

    def test_cases(self):
        for name, fixtures, arguments, code, pattern, changes in CASES:
            with self.subTest(name):
                box, proc = self.run_case(fixtures, arguments, code, pattern, changes)
                try:
                    self.check_result(name, box, proc)
                finally:
                    box.remove()

    def check_result(self, name, box, proc):
        """What some successful cases must have written, beyond their exit code."""
        new = os.path.join(box.out, "new.tif")
        if name == "stacking Byte with Int16 keeps -500 and 500":
            points = ogr.Open(os.path.join(box.out, "new_train_points.shp"))
            self.assertEqual(sorted({feature.GetField("Band_7") for feature in points.GetLayer(0)}), [-500.0, 500.0])
        elif name in ("NaN pixels", "--nodata for a raster without one", "no-data value from the settings",
                      "probability map of a forest with --nodata", "saved model on a raster with --nodata"):
            extra = {"NaN pixels": ["new_smooth.tif"], "probability map of a forest with --nodata": ["new_probability.tif"]}
            for path in [new] + [os.path.join(box.out, e) for e in extra.get(name, [])]:
                dataset = gdal.Open(path)
                band = dataset.GetRasterBand(1)
                self.assertEqual(band.GetNoDataValue(), 255.0, path)
                values = band.ReadAsArray()
                holes = (slice(None), slice(0, 60)) if name == "NaN pixels" else (slice(0, 80), slice(None))
                self.assertTrue((values[holes] == 255).all(), "pixels without data are 255")
                rest = np.delete(values, np.s_[0:60], axis=1) if name == "NaN pixels" else values[80:]
                if path.endswith("_probability.tif"):
                    self.assertLessEqual(int(rest.max()), 100, "a percentage where the raster has data")
                else:
                    self.assertTrue(set(np.unique(rest)) <= {0, 1})
        elif name == "stale lock of a killed run":
            self.assertFalse(os.path.exists(os.path.join(box.out, "new.v2.arbolux-lock")), "the dead run's lock is left")
        elif name == "two-dot name beside an earlier run":
            self.assertEqual(sorted(entry for entry in listing(box.out) if entry.startswith("r.v2")),
                             with_report(["r.v2.tif", "r.v2_report.json", "r.v2_smooth.tif", "r.v2_train_points.dbf", "r.v2_train_points.prj",
                                          "r.v2_train_points.shp", "r.v2_train_points.shx", "r.v2_tree.yaml"]))
        elif name == "most samples per class":
            points = ogr.Open(os.path.join(box.out, "new_train_points.shp"))
            classes = [feature.GetField("Class") for feature in points.GetLayer(0)]
            self.assertEqual((classes.count(1), classes.count(0)), (500, 500))
            # The same subset on every run.
            digest = md5(new)
            again = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output",
                             os.path.join(box.out, "again.tif"), "--max-samples", "500", "--quiet"])
            self.assertEqual(again.returncode, 0, again.stderr)
            self.assertEqual(md5(os.path.join(box.out, "again.tif")), digest)
        elif name == "GeometryCollection layer":
            match = re.search(r"from (\d+) presence", proc.stderr)
            # The polygons' pixels and the points beside them.
            self.assertGreater(int(match.group(1)), 3000)
            self.assertNotRegex(proc.stderr, "no geometry")
        elif name == "layer without a CRS":
            self.assertNotRegex(proc.stderr, "may not overlap")


def gate_script(box):
    """A merge utility that waits until the file GO exists, then merges: a stacked run that stops where the test wants."""
    gate = os.path.join(box.root, "GO")
    script = os.path.join(box.root, "gated_merge.sh")
    with open(script, "w") as f:
        f.write("#!/bin/sh\nwhile [ ! -e '%s' ]; do sleep 0.05; done\nexec gdal_merge.py \"$@\"\n" % gate)
    os.chmod(script, 0o755)
    os.makedirs(os.path.join(box.root, "home/.config/Ostrevia"), exist_ok=True)
    with open(os.path.join(box.root, "home/.config/Ostrevia/Arbolux.conf"), "w") as f:
        f.write("[General]\ngdalMergeUtility=%s\n" % script)
    return gate


def wait_for(condition, seconds=60, pause=0.02):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(pause)
    return False


class TwoRunsAtOnce(unittest.TestCase):
    """A second run on the same output base name is refused at once, naming the first run's process;
    the first one completes; once it is done the second one runs."""

    def test_second_run_refused(self):
        box = Sandbox()
        try:
            # A saved model, for a second run that applies it.
            os.makedirs(os.path.join(box.root, "model"))
            model_run = box.run(["--raster", scene(), "--presence", water(), "--absence", land(), "--output",
                                 os.path.join(box.root, "model", "m.tif"), "--quiet"])
            self.assertEqual(model_run.returncode, 0, model_run.stderr)
            model = os.path.join(box.root, "model", "m_tree.yaml")
            gate = gate_script(box)
            first_args = ["--raster", scene(), "--raster", scene(), "--presence", water(), "--absence", land(),
                          "--output", os.path.join(box.out, "r.tif"), "--quiet"]
            first = subprocess.Popen([test_cli.BINARY] + first_args, env=box.environment(), cwd=box.root,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
            try:
                lock = os.path.join(box.out, "r.arbolux-lock")
                self.assertTrue(wait_for(lambda: os.path.exists(lock)), "the first run took no lock")
                # Another output name with the same base name: the same companion files.
                second_args = ["--raster", scene(), "--presence", water(), "--absence", land(), "--output",
                               os.path.join(box.out, "r.tiff"), "--save-points"]
                second = box.run(second_args)
                self.assertEqual(second.returncode, 1, second.stderr)
                self.assertRegex(second.stderr, r"Another Arbolux run \(process %d, arbolux-classify\) is writing the files of this "
                                                r"output \(its lock is \S*r\.arbolux-lock\)\. Wait until it has finished" % first.pid)
                self.assertEqual(listing(box.out), ["r.arbolux-lock"], "the refused run wrote something")
                # A run that applies a saved model, without training, writes the same files: refused too.
                applying = box.run(["--raster", scene(), "--model", model, "--output", os.path.join(box.out, "r.tif")])
                self.assertEqual(applying.returncode, 1, applying.stderr)
                self.assertRegex(applying.stderr, r"Another Arbolux run \(process %d, arbolux-classify\)" % first.pid)
                self.assertEqual(listing(box.out), ["r.arbolux-lock"], "the refused run wrote something")
                self.assertIsNone(first.poll(), "the first run did not wait at the gate")
            finally:
                with open(gate, "w"):
                    pass
                out, err = first.communicate(timeout=240)
            self.assertEqual(first.returncode, 0, err)
            self.assertEqual(listing(box.out), with_report(["r.tif", "r_report.json", "r_tree.yaml"]))
            self.assertEqual(gdal.Open(os.path.join(box.out, "r.tif")).RasterCount, 1)
            again = box.run(second_args + ["--quiet"])
            self.assertEqual(again.returncode, 0, again.stderr)
            self.assertEqual(listing(box.tmp), [])
        finally:
            box.remove()


class Signals(unittest.TestCase):
    """Signals in the middle of a stacked run's prediction: SIGINT, SIGTERM and SIGHUP (the terminal
    or SSH session closed) stop it, roll back, remove its work folder and exit 130, 143 and 129; after SIGKILL nothing under a final name is new or
    changed, and the next run removes what the killed one left."""

    @classmethod
    def setUpClass(cls):
        cls.box = Sandbox()
        # The scene at eight times its resolution: a prediction that takes a while.
        cls.big = os.path.join(cls.box.root, "big.tif")
        source = gdal.Open(scene())
        gdal.Translate(cls.big, source, width=source.RasterXSize * 8, height=source.RasterYSize * 8)
        cls.band = os.path.join(cls.box.root, "band1.tif")
        gdal.Translate(cls.band, cls.big, bandList=[1])
        cls.arguments = ["--raster", cls.big, "--raster", cls.band, "--presence", water(), "--absence", land(),
                         "--output", os.path.join(cls.box.out, "r.tif"), "--max-samples", "20000"]
        proc = cls.box.run(cls.arguments + ["--quiet"])
        assert proc.returncode == 0, proc.stderr

    @classmethod
    def tearDownClass(cls):
        cls.box.remove()

    def stopped_in_prediction(self):
        """Starts the run and stops it (SIGSTOP) as soon as its prediction has begun."""
        proc = subprocess.Popen([test_cli.BINARY] + self.arguments + ["--verbose"], env=self.box.environment(),
                                cwd=self.box.root, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        seen = []
        for line in proc.stderr:
            seen.append(line)
            if line.startswith("output raster created"):
                proc.send_signal(signal.SIGSTOP)
                break
        self.assertIsNone(proc.poll(), "".join(seen))
        partial = [name for name in listing(self.box.out) if name.startswith("arbolux-partial-")]
        self.assertTrue(any(name.endswith("-r.tif") for name in partial), "no output under a temporary name: %s" % partial)
        self.assertTrue([name for name in listing(self.box.tmp) if name.startswith("arbolux-work-")], "no work folder")
        return proc, seen

    def test_interrupt_and_terminate(self):
        for name, number, code in (("interrupt", signal.SIGINT, 130), ("terminate", signal.SIGTERM, 143), ("hang up", signal.SIGHUP, 129)):
            with self.subTest(name):
                before = snapshot(self.box.root)
                proc, seen = self.stopped_in_prediction()
                proc.send_signal(number)
                proc.send_signal(signal.SIGCONT)
                stderr = "".join(seen) + proc.communicate(timeout=240)[1]
                self.assertEqual(proc.returncode, code, stderr)
                self.assertRegex(stderr, r"(?m)^arbolux-classify: The classification was cancelled while classifying the raster\. "
                                         r"No file was written\.$")
                self.assertEqual(snapshot(self.box.root), before)
                self.assertEqual(listing(self.box.tmp), [], "the work folder is left behind")

    def test_kill(self):
        before = snapshot(self.box.root)
        proc, _ = self.stopped_in_prediction()
        proc.send_signal(signal.SIGKILL)
        proc.communicate(timeout=60)
        self.assertEqual(proc.returncode, -signal.SIGKILL)
        after = snapshot(self.box.root)
        for entry, digest in before.items():
            self.assertEqual(after.get(entry), digest, entry)
        # What is new carries the temporaries' prefix, or is the lock of the dead run.
        for entry in set(after) - set(before):
            self.assertRegex(entry, r"^out/arbolux-partial-%d-[0-9a-f]+-r(\.tif|_tree\.yaml|_report\.json)$" % proc.pid)
        self.assertTrue(os.path.exists(os.path.join(self.box.out, "r.arbolux-lock")))
        self.assertTrue([name for name in listing(self.box.tmp) if name.startswith("arbolux-work-")])

        # The next run on that output cleans up after the killed one and runs.
        proc = self.box.run(self.arguments + ["--quiet"])
        self.assertEqual(proc.returncode, 0, proc.stderr)
        results = {"out/" + name for name in with_report(["r.tif", "r_report.json", "r_tree.yaml"])}
        self.assertEqual(sorted(set(snapshot(self.box.root)) - results), sorted(set(before) - results))
        self.assertEqual(listing(self.box.out), with_report(["r.tif", "r_report.json", "r_tree.yaml"]))
        self.assertEqual(listing(self.box.tmp), [])
        result = gdal.Open(os.path.join(self.box.out, "r.tif"))
        self.assertEqual(result.RasterCount, 1)

    def test_kill_then_saved_model(self):
        """A run that applies a saved model, without training, cleans up after a killed run too."""
        model = os.path.join(self.box.root, "model_tree.yaml")
        shutil.copyfile(os.path.join(self.box.out, "r_tree.yaml"), model)
        try:
            proc, _ = self.stopped_in_prediction()
            proc.send_signal(signal.SIGKILL)
            proc.communicate(timeout=60)
            self.assertTrue([name for name in listing(self.box.out) if name.startswith("arbolux-partial-")])
            self.assertTrue([name for name in listing(self.box.tmp) if name.startswith("arbolux-work-")])
            proc = self.box.run(["--raster", self.big, "--raster", self.band, "--model", model, "--output",
                                 os.path.join(self.box.out, "r.tif"), "--quiet"])
            self.assertEqual(proc.returncode, 0, proc.stderr)
            # The earlier run's model and report did not make the new map: they go with the leftovers.
            self.assertEqual(listing(self.box.out), ["r.tif"])
            self.assertEqual(listing(self.box.tmp), [])
        finally:
            # The next tests start from a trained run's files.
            proc = self.box.run(self.arguments + ["--quiet"])
            self.assertEqual(proc.returncode, 0, proc.stderr)
            os.remove(model)


class Streams(unittest.TestCase):
    """A reader that goes away: the run is not killed by SIGPIPE, it puts its files in place, says
    that the report could not be written out, and leaves no lock or work folder."""

    def test_reader_gone(self):
        box = Sandbox()
        try:
            output = os.path.join(box.out, "r.tif")
            # The reader's end closed before the run writes: what "| true" does.
            reader, writer = os.pipe()
            os.close(reader)
            try:
                proc = subprocess.run([test_cli.BINARY, "--raster", scene(), "--presence", water(), "--absence", land(), "--output", output],
                                      env=box.environment(), cwd=box.root, stdout=writer, stderr=subprocess.PIPE,
                                      universal_newlines=True, timeout=240)
            finally:
                os.close(writer)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertRegex(proc.stderr, r"(?m)^arbolux-classify: The report could not be written to standard output: Broken pipe\. "
                                          r"It is in \S*r_report\.json\.$")
            self.assertEqual(listing(box.out), with_report(["r.tif", "r_report.json", "r_tree.yaml"]))
            self.assertEqual(listing(box.tmp), [])
        finally:
            box.remove()


class KillLoop(unittest.TestCase):
    """SIGKILL at random moments of many short runs on one output, half of them just after the
    commit's journal appears: after each kill, once the next run on the output has cleaned up, the
    files under their final names are the set of one run, the earlier or the killed one, never a mix."""

    RUNS = 24

    @staticmethod
    def final_files(folder):
        """Each final file's digest; the report page's without the minute it was written in."""
        def digest(name):
            path = os.path.join(folder, name)
            if not name.endswith("_report.html"):
                return md5(path)
            with open(path, "rb") as page:
                return hashlib.md5(re.sub(rb"Written [0-9-]+ [0-9:]+ UTC", b"", page.read())).hexdigest()
        return {name: digest(name) for name in listing(folder)
                if not name.startswith("arbolux-partial-") and not name.endswith(".arbolux-lock")}

    def test_kills(self):
        box = Sandbox()
        try:
            far = os.path.join(box.root, "far.gpkg")
            test_cli.write_far_polygon(far)
            common = ["--raster", scene(), "--presence", water(), "--absence", land(), "--smooth", "3", "--probability", "--save-points",
                      "--quiet"]
            # Two runs whose every file differs but the points: a tree, and a forest (which removes the tree).
            kinds = [["--algorithm", "dtree"], ["--algorithm", "rtrees", "--trees", "3"]]
            output = os.path.join(box.out, "r.tif")
            sets = []
            started = time.time()
            for kind in kinds + kinds[:1]:
                proc = box.run(common + kind + ["--output", output])
                self.assertEqual(proc.returncode, 0, proc.stderr)
                sets.append(self.final_files(box.out))
            seconds = (time.time() - started) / 3
            # The same run writes the same files.
            self.assertEqual(sets.pop(), sets[0])
            self.assertNotEqual(sets[0]["r.tif"], sets[1]["r.tif"])
            random.seed(25)
            in_commit = 0
            earlier = 0
            for i in range(self.RUNS):
                kind = kinds[(i + 1) % 2]
                proc = subprocess.Popen([test_cli.BINARY] + common + kind + ["--output", output], env=box.environment(), cwd=box.root,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if i % 4 < 2:
                    # Just after the journal appears, when the renames are under way.
                    seen = wait_for(lambda: proc.poll() is not None or any(name.endswith(".journal") for name in os.listdir(box.out)),
                                    seconds=60, pause=0)
                    self.assertTrue(seen)
                    time.sleep(random.uniform(0, 0.002))
                else:
                    time.sleep(random.uniform(0, seconds))
                proc.send_signal(signal.SIGKILL)
                proc.wait(timeout=60)
                in_commit += any(name.endswith((".journal", ".committed")) for name in os.listdir(box.out))
                # The next run on the output cleans up first; this one then fails (no samples) and changes nothing.
                check = box.run(["--raster", scene(), "--presence", far, "--absence", land(), "--smooth", "3", "--probability",
                                 "--save-points", "--quiet", "--output", output])
                self.assertEqual(check.returncode, 1, check.stderr)
                state = self.final_files(box.out)
                self.assertIn(state, sets, "kill %d left a mix: %s" % (i, sorted(state)))
                earlier += state != sets[(i + 1) % 2]
                self.assertEqual([name for name in listing(box.out) if name.startswith("arbolux-partial-")], [])
            sys.stderr.write("%d kills: %d in a commit, %d left the earlier set, %d the killed run's\n"
                             % (self.RUNS, in_commit, earlier, self.RUNS - earlier))
            self.assertGreater(in_commit, 0, "no kill fell inside a commit")
            self.assertEqual(listing(box.tmp), [])
        finally:
            box.remove()


class Headless(unittest.TestCase):
    """As a cron job runs it: no display of any kind, and little else in the environment."""

    def test_stripped_environment(self):
        box = Sandbox()
        try:
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.path.join(box.root, "home"), "TMPDIR": box.tmp}
            for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"):
                self.assertNotIn(name, env)
            proc = subprocess.run([test_cli.BINARY, "--help"], env=env, cwd=box.root, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, universal_newlines=True, timeout=240)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertIn("--nodata", proc.stdout)
            output = os.path.join(box.out, "headless.tif")
            proc = subprocess.run([test_cli.BINARY, "--raster", scene(), "--raster", scene(), "--presence", water(),
                                   "--absence", land(), "--output", output, "--quiet"], env=env, cwd=box.root,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=240)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            self.assertEqual(proc.stderr, "")
            self.assertEqual(listing(box.out), with_report(["headless.tif", "headless_report.json", "headless_tree.yaml"]))
            # Not even the runtime folder Qt makes in TMPDIR when XDG_RUNTIME_DIR is not set stays.
            self.assertEqual(listing(box.tmp), [])
        finally:
            box.remove()

    def test_unreachable_display(self):
        """A DISPLAY left set by an SSH session whose forwarding is gone, alone or with the desktop's platform."""
        for name, display in (("display", {"DISPLAY": "localhost:7999.0"}),
                              ("display and platform", {"DISPLAY": "localhost:7999.0", "QT_QPA_PLATFORM": "xcb"})):
            with self.subTest(name):
                box = Sandbox()
                try:
                    env = box.environment()
                    env.update(display)
                    output = os.path.join(box.out, "shown.tif")
                    proc = subprocess.run([test_cli.BINARY, "--raster", scene(), "--presence", water(), "--absence", land(), "--output",
                                           output, "--quiet"], env=env, cwd=box.root, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                          universal_newlines=True, timeout=240)
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertEqual(proc.stderr, "")
                    self.assertEqual(listing(box.out), with_report(["shown.tif", "shown_report.json", "shown_tree.yaml"]))
                    self.assertEqual(listing(box.tmp), [])
                finally:
                    box.remove()


def main():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--sample-data", required=True)
    known, rest = parser.parse_known_args()
    test_cli.BINARY = os.path.realpath(known.binary)
    test_cli.SAMPLE = os.path.realpath(known.sample_data)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
