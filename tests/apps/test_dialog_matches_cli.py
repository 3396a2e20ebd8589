#!/usr/bin/python3
"""Classifies the sample through the dialog inside QGIS and through arbolux-classify, and compares.

    test_dialog_matches_cli.py --binary PATH --build-dir DIR --source-dir DIR [--artifacts DIR]

The dialog run is scripts/demo_classify.py under tests/e2e/run_qgis.sh (decision tree, discrete
labels, 3 x 3 generalisation, training points, presence probability); the command line gets the
same inputs. Both must write the same set of files, and the GeoTIFFs (plain, smoothed and
probability), the tree and the training points' geometry must be byte-identical.
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None

# Written by the demo script beside the run's files, not by the run itself.
DEMO_ONLY = {"l7_water_map.png", "summary.txt"}


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


class DialogMatchesCommandLine(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="arbolux-dialog-cli-")
        cls.dialog = os.path.join(cls.root, "dialog")
        cls.cli = os.path.join(cls.root, "cli")
        home = os.path.join(cls.root, "home")
        for folder in (cls.dialog, cls.cli, home, os.path.join(home, ".config"), os.path.join(home, "run")):
            os.makedirs(folder, mode=0o700)
        artifacts = ARGS.artifacts or os.path.join(cls.root, "artifacts")
        sample = os.path.join(ARGS.source_dir, "sample-data")

        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), ARBOLUX_DEMO_OUT=cls.dialog)
        cls.qgis = subprocess.run(
            ["bash", os.path.join(ARGS.source_dir, "tests/e2e/run_qgis.sh"), "--build-dir", ARGS.build_dir,
             "--artifacts", artifacts, os.path.join(ARGS.source_dir, "scripts/demo_classify.py"),
             os.path.join(sample, "sample.qgz")],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True, timeout=240)

        # The command line as on a server: no display of any kind; in English, as run_qgis.sh sets QGIS.
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=os.path.join(home, "run"), LANG="C.UTF-8")
        cls.command = subprocess.run(
            [ARGS.binary, "--raster", os.path.join(sample, "L7_ETMs.tif"), "--presence", os.path.join(sample, "water.shp"),
             "--absence", os.path.join(sample, "land.gpkg") + "|layername=land", "--algorithm", "dtree", "--discrete",
             "--smooth", "3", "--save-points", "--probability", "--output", os.path.join(cls.cli, "l7_water.tif")],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=240)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_both_runs_succeed(self):
        self.assertEqual(self.qgis.returncode, 0, self.qgis.stdout)
        self.assertEqual(self.command.returncode, 0, self.command.stderr)

    def test_same_files(self):
        cli = set(os.listdir(self.cli))
        # QGIS keeps the statistics it computes for a layer on the canvas beside the raster.
        statistics = {name + ".aux.xml" for name in cli if name.endswith(".tif")}
        dialog = set(os.listdir(self.dialog)) - DEMO_ONLY - statistics
        self.assertIn("l7_water.tif", dialog, self.qgis.stdout)
        self.assertEqual(sorted(dialog), sorted(cli))

    def test_identical_files(self):
        # The .dbf is left out: its header holds the day it was written.
        for name in ("l7_water.tif", "l7_water_smooth.tif", "l7_water_probability.tif", "l7_water_tree.yaml", "l7_water_train_points.shp",
                     "l7_water_train_points.shx", "l7_water_train_points.prj"):
            with self.subTest(name):
                dialog = os.path.join(self.dialog, name)
                cli = os.path.join(self.cli, name)
                self.assertTrue(os.path.isfile(dialog), self.qgis.stdout)
                self.assertTrue(os.path.isfile(cli), self.command.stderr)
                self.assertGreater(os.path.getsize(cli), 0)
                self.assertEqual(md5(dialog), md5(cli))


def main():
    global ARGS
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--artifacts")
    ARGS, rest = parser.parse_known_args()
    ARGS.binary = os.path.realpath(ARGS.binary)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
