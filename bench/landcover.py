#!/usr/bin/python3
"""Land-cover accuracy: Arbolux's tree and forest against scikit-learn's, trained on the same samples.

Prints a Markdown table per scene: overall accuracy, kappa and macro-F1 on held-out pixels for
a map of four classes trained from layers with a class field.

1. the bundled sample scene (sample-data/L7_ETMs.tif, 6 bands), with the polygons of
   bench/landcover/sample.gpkg: water, vegetation, built-up and bare;
2. the Landsat 8 scene of Debian's r-cran-satellite (bands 1 to 7 of
   LC08_L1TP_195025_20130707_20170503_01_T1, 41 x 41 pixels of 30 m at Marburg), with the
   polygons of bench/landcover/satellite.gpkg: water, forest, built-up and grassland. Get it with
       apt-get download r-cran-satellite
       dpkg-deb -x r-cran-satellite_*.deb DIR
   and pass --satellite DIR (or its extdata folder); without it the scene is skipped.

Each GeoPackage holds a layer "training" and a layer "test" of separate rectangles, class name in
the field "cover", drawn on the pixel grid where band indices mark the class for most pixels
(water: (green - SWIR1) / (green + SWIR1) high and, on Landsat 8, low near infrared; vegetation or
forest: NDVI high; built-up: NDVI low; bare: bright red and low NDVI; grassland: NDVI between), so
the polygons keep their mixed pixels, as drawn ones do. On the sample scene the rectangles (8 x 8
pixels, 4 x 4 for bare ground) hold at least 75 % of such pixels, the training ones in the
scene's northern half and the test ones in its southern half: the test asks the models to carry
over to another part of the scene. On the 41 x 41 Landsat 8 scene the rectangles (1 to 12
pixels) hold at least 75 %, alternately training and test in reading order.

Arbolux is run through arbolux-classify (--training, --class-field cover) with its default
options, or --algorithm rtrees for the forest, both with --folds 0; its training samples come from
--save-points (NAME_train_points.shp) and feed scikit-learn's DecisionTreeClassifier() and
RandomForestClassifier(100); the test pixels are sampled by arbolux-classify itself from the test
layer, and Arbolux's predictions are read from its map at those pixels. The same test layer given
to --validate makes Arbolux score its own map: its report's overall accuracy and macro-F1 must
equal those computed here, or the script fails.

  /usr/bin/python3 bench/landcover.py [--build DIR] [--satellite DIR] [--seeds N] [--keep DIR] [--no-setup]
"""

import argparse
import json
import os
import shutil
import statistics

import accuracy
from accuracy import fail, fmt, log, read_band, read_points, table

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
LANDSAT8 = "LC08_L1TP_195025_20130707_20170503_01_T1_B%d.TIF"

ARBOLUX_MODELS = [
    ("Arbolux tree, default options", "tree", []),
    ("Arbolux forest `--algorithm rtrees` (50 trees)", "forest", ["--algorithm", "rtrees"]),
]


def sklearn_models():
    from sklearn.ensemble import RandomForestClassifier
    from sklearn.tree import DecisionTreeClassifier
    return [
        ("scikit-learn DecisionTreeClassifier()", "sk_tree", lambda seed: DecisionTreeClassifier(random_state=seed)),
        ("scikit-learn RandomForestClassifier(100)", "sk_forest",
         lambda seed: RandomForestClassifier(n_estimators=100, random_state=seed, n_jobs=2)),
    ]


def scores(truth, predicted):
    from sklearn.metrics import accuracy_score, cohen_kappa_score, f1_score
    return {"oa": accuracy_score(truth, predicted), "kappa": cohen_kappa_score(truth, predicted),
            "f1": f1_score(truth, predicted, average="macro", zero_division=0)}


def satellite_folder(path):
    """The folder holding the Landsat 8 bands under PATH (the extracted package or its extdata)."""
    if not path:
        return None
    for folder in (path, os.path.join(path, "usr", "lib", "R", "site-library", "satellite", "extdata")):
        if os.path.isfile(os.path.join(folder, LANDSAT8 % 1)):
            return folder
    return None


def run_cli(cli, rasters, layer, output, options):
    """One class-field run of arbolux-classify on RASTERS trained from LAYER (a URI)."""
    args = ["--output", output, "--training", layer, "--class-field", "cover", "--folds", "0", "--quiet"] + list(options)
    for raster in rasters:
        args += ["--raster", raster]
    done = cli.run(args)
    if done.returncode != 0:
        fail("arbolux-classify %s failed (exit %d):\n%s%s" % (" ".join(args), done.returncode, done.stdout, done.stderr))


def validation_scores(report_path):
    """The overall accuracy and macro-F1 Arbolux's report gives its map on the validation layers."""
    with open(report_path, encoding="utf-8") as handle:
        validation = json.load(handle).get("validation")
    if not isinstance(validation, dict):
        fail("%s has no validation scores" % report_path)
    return {"oa": float(validation["overall_accuracy"]), "f1": float(validation["macro_f1"])}


def scene(cli, folder, name, rasters, layers, models_sk, seeds):
    """Trains and scores every model on one scene; returns the figures per model key."""
    from osgeo import gdal
    gt = gdal.Open(rasters[0]).GetGeoTransform()
    training, test = layers + "|layername=training", layers + "|layername=test"
    log("%s: sampling the test polygons" % name)
    run_cli(cli, rasters, test, os.path.join(folder, name + "_test.tif"), ["--save-points"])
    held = read_points(os.path.join(folder, name + "_test_train_points.shp"), gt)
    figures = {}
    train = None
    for _, key, options in ARBOLUX_MODELS:
        log("%s: Arbolux %s" % (name, key))
        results = []
        for seed in range(seeds if key == "forest" else 1):
            base = os.path.join(folder, "%s_%s_%d" % (name, key, seed))
            extra = ["--save-points"] if train is None else []
            seeded = ["--seed", str(seed)] if key == "forest" else []
            run_cli(cli, rasters, training, base + ".tif", options + seeded + ["--validate", test] + extra)
            if train is None:
                train = read_points(base + "_train_points.shp", gt)
            predicted = read_band(base + ".tif")[held["row"], held["col"]]
            figure = scores(held["y"], predicted)
            own = validation_scores(base + "_report.json")
            if any(abs(own[k] - figure[k]) > 1e-3 for k in own):
                fail("%s: Arbolux's report scores the test layer OA %.4f, macro-F1 %.4f; its map at the test pixels %.4f, %.4f"
                     % (base, own["oa"], own["f1"], figure["oa"], figure["f1"]))
            results.append(figure)
        figures[key] = results
    for _, key, make in models_sk:
        log("%s: %s" % (name, key))
        figures[key] = [scores(held["y"], make(seed).fit(train["X"], train["y"]).predict(held["X"]))
                        for seed in range(seeds if key == "sk_forest" else 1)]
    counts = {int(code): (int((train["y"] == code).sum()), int((held["y"] == code).sum())) for code in sorted(set(held["y"]))}
    return {"figures": figures, "counts": counts}


def class_names(layers):
    """The layer's class names in code order (sorted, codes 1..K)."""
    from osgeo import ogr
    source = ogr.Open(layers)
    names = sorted({feature.GetField("cover") for feature in source.GetLayerByName("training")})
    return {code + 1: name for code, name in enumerate(names)}


def report(results, models_sk, seeds):
    print("## Arbolux land-cover accuracy benchmark")
    print()
    print("OA overall accuracy, kappa Cohen's kappa, macro-F1 the mean of the classes' F1, on the test polygons' pixels. "
          "Every model is trained on the samples arbolux-classify exports with `--save-points` from the training "
          "polygons; Arbolux's predictions are read from its map. Forests: seed 0, and the median over seeds 0 to %d "
          "(Arbolux `--seed S`, scikit-learn random_state=S)." % (seeds - 1))
    print()
    rows = [(label, key) for label, key, _ in ARBOLUX_MODELS] + [(label, key) for label, key, _ in models_sk]
    goals = []
    for title, data in results:
        print("### %s" % title)
        print()
        names = data["names"]
        print("Samples per class (training / test): %s." % ", ".join(
            "%d %s %d / %d" % (code, names.get(code, "?"), n[0], n[1]) for code, n in data["counts"].items()))
        print()
        figures = data["figures"]
        lines = []
        for label, key in rows:
            first = figures[key][0]
            median_f1 = statistics.median(f["f1"] for f in figures[key])
            lines.append([label, fmt(first["oa"]), fmt(first["kappa"]), fmt(first["f1"]),
                          fmt(median_f1) if len(figures[key]) > 1 else "-"])
        print(table(["model", "OA", "kappa", "macro-F1", "macro-F1 median over seeds"], lines))
        print()
        gap_first = figures["forest"][0]["f1"] - figures["sk_forest"][0]["f1"]
        gap_median = (statistics.median(f["f1"] for f in figures["forest"]) -
                      statistics.median(f["f1"] for f in figures["sk_forest"]))
        goals.append([title, "%+.3f %s" % (gap_first, "met" if gap_first >= -0.01 else "**missed**"),
                      "%+.3f %s" % (gap_median, "met" if gap_median >= -0.01 else "**missed**")])
    print("### Goal: the forest's macro-F1 at least scikit-learn's RandomForestClassifier(100) - 0.01")
    print()
    print(table(["scene", "Arbolux forest - scikit-learn forest, seed 0", "median over seeds"], goals))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="configured build folder (default ./build)")
    parser.add_argument("--satellite", metavar="DIR", help="r-cran-satellite extracted (dpkg-deb -x), or its extdata folder")
    parser.add_argument("--seeds", type=int, default=5, help="forest seeds for the median (default 5)")
    parser.add_argument("--keep", metavar="DIR", help="work in DIR and keep it (default: a temporary folder, removed)")
    parser.add_argument("--no-setup", action="store_true", help="do not call scripts/setup.sh --bench")
    args = parser.parse_args()
    seeds = max(1, args.seeds)

    accuracy.ensure_packages(args.no_setup)
    build = os.path.abspath(args.build)
    accuracy.build_targets(build, ["arbolux-classify"])
    from osgeo import gdal, ogr
    gdal.UseExceptions()
    ogr.UseExceptions()

    scenes = [("1. Sample scene (L7_ETMs.tif, 6 bands, 349 x 352)", "sample", [accuracy.RASTER],
               os.path.join(HERE, "landcover", "sample.gpkg"))]
    satellite = satellite_folder(args.satellite)
    if satellite:
        scenes.append(("2. Landsat 8, r-cran-satellite (bands 1-7, 41 x 41)", "satellite",
                       [os.path.join(satellite, LANDSAT8 % band) for band in range(1, 8)],
                       os.path.join(HERE, "landcover", "satellite.gpkg")))
    else:
        log("the Landsat 8 scene of r-cran-satellite is skipped: %s" % (
            "give --satellite DIR" if not args.satellite else "no %s under %s" % (LANDSAT8 % 1, args.satellite)))

    folder = accuracy.work_folder(args.keep, "arbolux-landcover.")
    try:
        cli = accuracy.Cli(os.path.join(build, "apps", "arbolux-classify"), folder)
        models_sk = sklearn_models()
        results = []
        for title, name, rasters, layers in scenes:
            data = scene(cli, folder, name, rasters, layers, models_sk, seeds)
            data["names"] = class_names(layers)
            results.append((title, data))
        report(results, models_sk, seeds)
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
