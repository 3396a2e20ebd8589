#!/usr/bin/python3
"""Runs arbolux-classify on the sample scene and checks NAME_report.html, the report as a page.

    test_reportpage.py --binary PATH --sample-data DIR --chromium PATH [unittest arguments]

The page is self-contained (no script, nothing fetched), holds the JSON report's figures, and
renders in a headless Chromium at A4 width showing the matrix, the bars and the map.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import unittest

import numpy as np
from osgeo import gdal

import test_cli
from test_cli import Sandbox, sample

gdal.UseExceptions()

CHROMIUM = None

# A4 at 96 dpi is 794 px wide.
A4_WIDTH = 794

# The heat map's darkest shade, a cell whose row is all of it (the diagonal of a good map).
MATRIX_BLUE = (33, 102, 172)
# The bars of producer's accuracy, user's accuracy and F1.
BAR_COLOURS = [(0x1b, 0x9e, 0x77), (0xd9, 0x5f, 0x02), (0x75, 0x70, 0xb3)]


def resolve(report, key):
    """The value at the JSON path key ("validation.per_class[2].f1") of report."""
    value = report
    for part in key.split("."):
        name, *indexes = re.split(r"\[", part)
        if name:
            value = value[name]
        for index in indexes:
            value = value[int(index.rstrip("]"))]
    return value


def screenshot(box, page, height):
    """The page rendered by a headless Chromium of its own profile, as an RGB array."""
    png = os.path.join(box.root, "page.png")
    profile = os.path.join(box.root, "chromium-profile")
    # Chromium's lock socket lives in TMPDIR, whose absolute path may be longer than a socket's
    # name can be: the same folder is given relative to the working folder.
    env = box.environment()
    env["TMPDIR"] = os.path.relpath(box.tmp, box.root)
    proc = subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                           "--user-data-dir=" + profile, "--window-size=%d,%d" % (A4_WIDTH, height),
                           "--screenshot=" + png, "file://" + page],
                          env=env, cwd=box.root, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
    if proc.returncode != 0 or not os.path.isfile(png):
        raise AssertionError("chromium failed: %s" % proc.stderr[-2000:])
    image = gdal.Open(png).ReadAsArray()
    return np.moveaxis(image[:3], 0, -1)


def has_colour(image, rgb, tolerance=3):
    return np.all(np.abs(image.astype(int) - np.array(rgb)) <= tolerance, axis=-1)


class ReportPage(unittest.TestCase):
    """A forest run scored on validation layers, and a class-field tree run."""

    def run_classify(self, box, name, arguments):
        output = os.path.join(box.out, name + ".tif")
        proc = box.run(["--raster", test_cli.scene(), "--output", output, "--quiet"] + arguments)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(os.path.join(box.out, name + "_report.json")) as f:
            report = json.load(f)
        with open(os.path.join(box.out, name + "_report.html"), encoding="utf-8") as f:
            html = f.read()
        return report, html, os.path.join(box.out, name + "_report.html")

    def assertSelfContained(self, html):
        for reference in ("http:", "https:", "<script", "<link", "url(", "@import", "file:"):
            self.assertNotIn(reference, html.lower())
        sources = re.findall(r"""src\s*=\s*["']([^"']*)""", html)
        self.assertTrue(sources, "the map's thumbnail is missing")
        for source in sources:
            self.assertTrue(source.startswith("data:image/png;base64,"), source[:60])

    def assertFiguresOfTheJson(self, html, report):
        figures = re.findall(r'data-key="([^"]+)">([^<]*)<', html)
        self.assertGreater(len(figures), 20)
        for key, text in figures:
            value = resolve(report, key)
            if isinstance(value, (int, float)) and not isinstance(value, bool) and text not in ("–",):
                if re.fullmatch(r"-?\d+", text):
                    self.assertEqual(int(text), value, key)
                else:
                    self.assertAlmostEqual(float(text), value, delta=0.0005 + 1e-9 * abs(value), msg=key)
            else:
                self.assertEqual(text, "–", key)
                self.assertIsNone(value, key)
        return {key for key, _ in figures}

    def test_presence_and_absence_with_validation(self):
        box = Sandbox()
        try:
            report, html, page = self.run_classify(
                box, "v", ["--presence", test_cli.water(), "--absence", test_cli.land(), "--algorithm", "rtrees",
                           "--validate-presence", sample("water_points.shp"),
                           "--validate-absence", sample("land.gpkg") + "|layername=land_line"])
            self.assertSelfContained(html)
            keys = self.assertFiguresOfTheJson(html, report)
            for key in ("validation.overall_accuracy", "cross_validation.kappa", "training_fit.overall_accuracy",
                        "validation.confusion_matrix[1][1]", "validation.presence.recall", "validation.absence.precision",
                        "validation.area_adjusted.overall_accuracy_ci95", "validation.area_adjusted.per_class[1].area_ha",
                        "model.variable_importance[3].importance"):
                self.assertIn(key, keys)
            for text in ("L7_ETMs.tif", "water_points", "land_line", "random forest", report["arbolux_version"], "Olofsson"):
                self.assertIn(text, html)

            image = screenshot(box, page, 2400)
            self.assertEqual(image.shape[1], A4_WIDTH)
            self.assertGreater(np.count_nonzero(np.any(image < 200, axis=-1)), 20000, "the page is blank")
            # The matrix: three heat maps, each with two dark diagonal cells.
            self.assertGreater(np.count_nonzero(has_colour(image, MATRIX_BLUE)), 6 * 500)
            for colour in BAR_COLOURS:
                self.assertGreater(np.count_nonzero(has_colour(image, colour)), 300, colour)
            # The map's thumbnail: presence in red.
            self.assertGreater(np.count_nonzero(has_colour(image, (255, 0, 0))), 2000)
            self.assertEqual(test_cli.listing(box.tmp), [])
        finally:
            box.remove()

    def test_classes_of_a_field(self):
        box = Sandbox()
        try:
            report, html, page = self.run_classify(box, "cover", ["--training", test_cli.water(), "--training", test_cli.land(),
                                                                  "--class-field", "cover"])
            self.assertSelfContained(html)
            keys = self.assertFiguresOfTheJson(html, report)
            self.assertIn("cross_validation.per_class[4].users_accuracy", keys)
            self.assertIn("cross_validation.macro_f1", keys)
            for c in report["classes"]:
                self.assertIn("%s (%d)" % (c["name"], c["code"]), html)
            self.assertIn("decision tree", html)
            # No validation layers: no area-adjusted part.
            self.assertNotIn("Area-adjusted", html)
            image = screenshot(box, page, 2000)
            self.assertGreater(np.count_nonzero(has_colour(image, MATRIX_BLUE, tolerance=40)), 500)
        finally:
            box.remove()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--sample-data", required=True)
    parser.add_argument("--chromium", required=True)
    args, rest = parser.parse_known_args()
    test_cli.BINARY = os.path.abspath(args.binary)
    test_cli.SAMPLE = os.path.abspath(args.sample_data)
    CHROMIUM = args.chromium
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
