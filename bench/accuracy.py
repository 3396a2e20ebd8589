#!/usr/bin/python3
"""Accuracy of Arbolux's models against scikit-learn's, trained on the very same samples.

Prints Markdown tables:

1. the bundled sample scene (sample-data/L7_ETMs.tif, presence water.shp, absence land.gpkg|land)
   with a spatial hold-out: the reference polygons are split into four folds, each fold is
   classified by models trained on the other three, and every reference pixel is scored once
   (pooled), together with the share of the scene each model marks as water when trained on
   all reference polygons;
2. the same models, trained on all reference polygons, scored on a few extra validation polygons
   drawn in this script (near-shore sea, a lake, a turbid estuary; mangrove, riverside
   vegetation, a bright built-up patch), and the spread of that score over ten seeds of the
   models that draw at random;
3. training on small squares inside the reference polygons only, scored on the rest of them;
4. a generated 7-band Int16 scene (Landsat-8-like reflectances x 10000, class-dependent spectra,
   within-class variation and noise), with a two-fold spatial hold-out and the generated truth;
5. the number of trees Arbolux's forest grows, and the time of a 50-tree forest run on the
   generated 8000 x 8000 bench scene of bench/run_all.sh;
6. the saved forests' votes under three rules for presence: every tree (the truncated mean of
   the forest before its mend), more than half (OpenCV's majority) and at least half (Arbolux's).

Arbolux is run through arbolux-classify with its default options (plus --no-discrete or
--algorithm rtrees); its training samples come from --save-points (NAME_train_points.shp) and
feed the scikit-learn models, and the held-out samples are taken by arbolux-classify itself
from the held-out polygons, so every model is scored on the same pixels. Arbolux's predictions
are read from its output GeoTIFF at those pixels.

  /usr/bin/python3 bench/accuracy.py [--build DIR] [--keep DIR] [--big-size N | --big-scene DIR]
                                     [--runs N] [--square K] [--no-setup]

Everything is written into a folder of its own (removed at the end unless --keep names it).
scikit-learn and OpenCV's Python bindings come from `bash scripts/setup.sh --bench`, which this
script calls first.
"""

import argparse
import math
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
SAMPLE = os.path.join(ROOT, "sample-data")
RASTER = os.path.join(SAMPLE, "L7_ETMs.tif")
WATER = os.path.join(SAMPLE, "water.shp")
LAND = os.path.join(SAMPLE, "land.gpkg")

# Spatial folds of the reference polygons, by their order in the files: each fold holds out one
# sea polygon and one or two land polygons, so that every training set keeps a forest and a
# built-up polygon (land: 0 forest, 1 mixed, 2 forest, 3 built-up, 4 built-up, 5 park).
FOLDS = [([0], [0, 3]), ([1], [2, 4]), ([2], [1]), ([3], [5])]

# Extra validation polygons, in raster pixel coordinates (column, row). Drawn by hand on a
# 5-4-3 false-colour rendering of the scene and checked pixel by pixel: the water polygons'
# pixels have MNDWI (b2 - b5) / (b2 + b5) above 0.2 and low short-wave infrared (b5 <= 48); the
# land polygons are vegetation (MNDWI below 0.1) or a bright built-up patch whose b5 is 100-243,
# where the water index alone (up to 0.23) would hesitate.
VALIDATION = {
    "presence": [
        ("near-shore sea", [(306, 186), (316, 186), (316, 226), (306, 226)]),
        ("lake", [(219.2, 271.1), (222, 271.1), (223, 272.8), (222.2, 276.3), (221, 277.8), (219, 277.8),
                  (218, 276), (218, 272)]),
        ("turbid estuary", [(185, 342), (190, 342), (191, 349), (186, 349)]),
    ],
    "absence": [
        ("mangrove", [(302, 6), (320, 6), (320, 11.9), (302, 11.9)]),
        ("riverside vegetation", [(197, 272), (207, 272), (207, 278), (197, 278)]),
        ("bright built-up", [(175, 316), (184, 316), (184, 321), (175, 321)]),
    ],
}

ARBOLUX_MODELS = [
    ("Arbolux tree, default options (`arbolux-classify`)", "tree", []),
    ("Arbolux tree `--no-discrete`", "ordered", ["--no-discrete"]),
    ("Arbolux forest `--algorithm rtrees`", "forest", ["--algorithm", "rtrees"]),
]


def log(message):
    print(message, file=sys.stderr, flush=True)


def fail(message):
    sys.exit("accuracy.py: " + message)


# --- set-up -------------------------------------------------------------------------------------

def ensure_packages(skip):
    if not skip:
        done = subprocess.run(["bash", os.path.join(ROOT, "scripts", "setup.sh"), "--bench"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            fail("scripts/setup.sh --bench failed:\n" + done.stdout)
    import importlib.util
    if importlib.util.find_spec("sklearn") is None:
        fail("scikit-learn is missing: run bash scripts/setup.sh --bench")


def build_targets(build, targets):
    if not os.path.isfile(os.path.join(build, "CMakeCache.txt")):
        fail("%s is not a configured build folder (cmake -S . -B build)" % build)
    done = subprocess.run(["cmake", "--build", build, "--target"] + targets,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        fail("building %s failed:\n%s" % (" ".join(targets), done.stdout[-4000:]))


class Cli:
    """arbolux-classify run with a home, config, runtime and temporary folder of the benchmark's."""

    def __init__(self, exe, folder):
        self.exe = exe
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "run")
        tmp = os.path.join(folder, "tmp")
        for path in (os.path.join(home, ".config"), runtime, tmp):
            os.makedirs(path, exist_ok=True)
        os.chmod(runtime, 0o700)
        # As on a server: no display of any kind (the command line needs none).
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=runtime, TMPDIR=tmp)
        done = self._run(["--help"])
        if done.returncode != 0:
            fail("arbolux-classify --help failed:\n" + done.stdout + done.stderr)
        self.options = set(re.findall(r"--([a-z][a-z-]+)", done.stdout))

    def _run(self, args):
        return subprocess.run([self.exe] + args, env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)

    def run(self, args):
        """Runs arbolux-classify with ARGS as they are; returns the completed process."""
        return self._run(args)

    def has(self, option):
        return option in self.options

    def classify(self, raster, presence, absence, output, options=(), save_points=False):
        """Runs one classification; returns its wall time in seconds."""
        args = ["--raster", raster, "--output", output, "--quiet"] + list(options)
        for uri in presence:
            args += ["--presence", uri]
        for uri in absence:
            args += ["--absence", uri]
        if save_points:
            args.append("--save-points")
        start = time.monotonic()
        done = self._run(args)
        seconds = time.monotonic() - start
        if done.returncode != 0:
            fail("arbolux-classify %s failed (exit %d):\n%s%s"
                 % (" ".join(args), done.returncode, done.stdout, done.stderr))
        return seconds


# --- layers and samples -------------------------------------------------------------------------

def raster_srs(path):
    from osgeo import gdal, osr
    ds = gdal.Open(path)
    srs = osr.SpatialReference()
    srs.ImportFromWkt(ds.GetProjection())
    srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    return srs, ds.GetGeoTransform()


def read_polygons(path, layer_name=None):
    """The polygons of a layer in file order, with the layer's coordinate system."""
    from osgeo import ogr, osr
    source = ogr.Open(path)
    layer = source.GetLayerByName(layer_name) if layer_name else source.GetLayer(0)
    srs = layer.GetSpatialRef().Clone()
    srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    geometries = [feature.GetGeometryRef().Clone() for feature in layer]
    return srs, geometries


def write_layer(path, name, srs, geometries):
    """Adds a polygon layer to a GeoPackage (created when missing); returns its URI."""
    from osgeo import ogr
    if os.path.exists(path):
        source = ogr.Open(path, 1)
    else:
        source = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = source.CreateLayer(name, srs, ogr.wkbMultiPolygon)
    for geometry in geometries:
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetGeometry(ogr.ForceToMultiPolygon(geometry.Clone()))
        layer.CreateFeature(feature)
    layer = None
    source = None
    return "%s|layername=%s" % (path, name)


def pixel_polygon(gt, points):
    """A polygon from raster pixel coordinates."""
    from osgeo import ogr
    ring = ogr.Geometry(ogr.wkbLinearRing)
    for col, row in list(points) + [points[0]]:
        ring.AddPoint_2D(gt[0] + gt[1] * col + gt[2] * row, gt[3] + gt[4] * col + gt[5] * row)
    polygon = ogr.Geometry(ogr.wkbPolygon)
    polygon.AddGeometry(ring)
    return polygon


def read_points(path, raster_gt):
    """Samples of a NAME_train_points.shp: band values, classes, pixel rows and columns."""
    import numpy as np
    from osgeo import gdal, ogr
    source = ogr.Open(path)
    if source is None:
        fail("cannot read %s" % path)
    layer = source.GetLayer(0)
    definition = layer.GetLayerDefn()
    names = [definition.GetFieldDefn(i).GetName() for i in range(definition.GetFieldCount())]
    bands = sorted((n for n in names if re.fullmatch(r"Band_\d+", n)), key=lambda n: int(n[5:]))
    if not bands or "Class" not in names:
        fail("%s has no Band_N and Class fields" % path)
    band_index = [names.index(n) for n in bands]
    class_index = names.index("Class")
    inverse = gdal.InvGeoTransform(raster_gt)
    values, classes, rows, cols = [], [], [], []
    for feature in layer:
        values.append([feature.GetFieldAsDouble(i) for i in band_index])
        classes.append(feature.GetFieldAsInteger(class_index))
        point = feature.GetGeometryRef()
        x, y = point.GetX(), point.GetY()
        cols.append(int(math.floor(inverse[0] + inverse[1] * x + inverse[2] * y)))
        rows.append(int(math.floor(inverse[3] + inverse[4] * x + inverse[5] * y)))
    return {"X": np.array(values, dtype=np.float64), "y": np.array(classes, dtype=np.int64),
            "row": np.array(rows, dtype=np.int64), "col": np.array(cols, dtype=np.int64)}


def read_band(path):
    from osgeo import gdal
    ds = gdal.Open(path)
    return ds.GetRasterBand(1).ReadAsArray()


def scene_pixels(path):
    """Every pixel of a raster as one row of band values."""
    from osgeo import gdal
    data = gdal.Open(path).ReadAsArray()
    if data.ndim == 2:
        data = data[None]
    return data.reshape(data.shape[0], -1).T.astype("float64"), data.shape[1:]


# --- models and scores --------------------------------------------------------------------------

def sklearn_models():
    from sklearn.ensemble import RandomForestClassifier
    from sklearn.tree import DecisionTreeClassifier
    return [
        ("scikit-learn DecisionTreeClassifier()", "sk_tree", lambda: DecisionTreeClassifier(random_state=0)),
        ("scikit-learn DecisionTreeClassifier(max_depth=8, min_samples_split=10)", "sk_tree8",
         lambda: DecisionTreeClassifier(max_depth=8, min_samples_split=10, random_state=0)),
        ("scikit-learn RandomForestClassifier(100)", "sk_forest",
         lambda: RandomForestClassifier(n_estimators=100, random_state=0, n_jobs=2)),
    ]


def scores(truth, predicted):
    from sklearn.metrics import accuracy_score, cohen_kappa_score, f1_score
    return {"oa": accuracy_score(truth, predicted), "kappa": cohen_kappa_score(truth, predicted),
            "f1": f1_score(truth, predicted, pos_label=1, zero_division=0)}


class Experiment:
    """Runs every model on one training set and predicts the test samples and the whole scene."""

    def __init__(self, cli, folder, raster, models_sk):
        self.cli = cli
        self.folder = folder
        self.raster = raster
        self.models_sk = models_sk
        self.gt = raster_srs(raster)[1]
        self.pixels, self.shape = scene_pixels(raster)
        self.forest_trees = []  # (where, trees, how counted)

    def sample(self, name, presence, absence):
        """Samples layers the way Arbolux does, through arbolux-classify itself."""
        output = os.path.join(self.folder, name + ".tif")
        self.cli.classify(self.raster, presence, absence, output, ["--no-discrete"], save_points=True)
        return read_points(os.path.join(self.folder, name + "_train_points.shp"), self.gt)

    def run(self, name, label, presence, absence, tests):
        """Trains every model on the layers; returns the training samples and, per model key,
        its map (scene-shaped, 1 = presence) and its predictions for each test set."""
        results = {}
        train = None
        for _, key, options in ARBOLUX_MODELS:
            base = "%s_%s" % (name, key)
            output = os.path.join(self.folder, base + ".tif")
            self.cli.classify(self.raster, presence, absence, output, options, save_points=(key == "tree"))
            if key == "tree":
                train = read_points(os.path.join(self.folder, base + "_train_points.shp"), self.gt)
            picture = read_band(output) != 0
            results[key] = {"map": picture, "tests": [picture[t["row"], t["col"]] for t in tests]}
            if key == "forest":
                self.count_trees(label, base, train, read_band(output))
                saved = os.path.join(self.folder, base + "_forest.yaml")
                if os.path.isfile(saved):
                    results[key]["rules"] = [vote_rules(saved, t["X"]) for t in tests]
                    results[key]["map_rules"] = vote_rules(saved, self.pixels)
        for _, key, make in self.models_sk:
            model = make().fit(train["X"], train["y"])
            picture = model.predict(self.pixels).reshape(self.shape) == 1
            results[key] = {"map": picture, "tests": [model.predict(t["X"]) == 1 for t in tests]}
        return train, results

    def count_trees(self, where, base, train, cli_map):
        """The forest's tree count: from the forest file when the run wrote one, otherwise from
        the same OpenCV forest trained in-process on the same samples."""
        saved = os.path.join(self.folder, base + "_forest.yaml")
        if os.path.isfile(saved):
            self.forest_trees.append((where, trees_in_file(saved), "read from NAME_forest.yaml", None))
            return
        trees, how, agreement = rebuild_forest(train, os.path.join(self.folder, base + "_rebuilt.yaml"), self.pixels, cli_map)
        self.forest_trees.append((where, trees, how, agreement))


# How a forest's votes make a pixel presence: the rule before the mend (the mean of the trees'
# answers truncated toward zero: every tree), OpenCV's majority vote (a tie goes to absence) and
# Arbolux's (at least half of the trees).
VOTE_RULES = [("every tree (the mean truncated toward zero, before)", "every"),
              ("more than half (OpenCV's majority, a tie is absence)", "majority"),
              ("at least half (Arbolux, a tie is presence)", "half")]


def vote_rules(path, values):
    """Presence under each vote rule of the saved forest PATH for rows of band VALUES; None
    without OpenCV's Python bindings."""
    try:
        import cv2
        import numpy as np
    except ImportError:
        return None
    votes = cv2.ml.RTrees_load(path).getVotes(values.astype(np.float32), 0)[1:]
    presence, total = votes[:, 1], votes.sum(axis=1)
    return {"every": presence == total, "majority": 2 * presence > total, "half": 2 * presence >= total}


def trees_in_file(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    found = re.search(r"^\s*ntrees:\s*(\d+)", text, re.MULTILINE)
    return int(found.group(1)) if found else None


def rebuild_forest(train, path, pixels=None, cli_map=None):
    """Trains OpenCV's forest as arbolux-classify did before it saved forests (library defaults,
    numeric variables, the samples in file order, the generator at its start state) and saves it
    to count its trees. Returns the count, how it was counted, and, given the scene's pixels and
    the CLI's map, the share of pixels where the truncated mean equals the CLI's value."""
    try:
        import cv2
        import numpy as np
    except ImportError:
        return None, "not counted: the CLI saves no forest and python3-opencv is missing", None
    cv2.setRNGSeed(0)  # the generator's start state, as in a fresh thread
    forest = cv2.ml.RTrees_create()
    forest.train(cv2.ml.TrainData_create(train["X"].astype(np.float32), cv2.ml.ROW_SAMPLE,
                                         train["y"].astype(np.float32).reshape(-1, 1)))
    forest.save(path)
    agreement = None
    if pixels is not None:
        predicted = forest.predict(pixels.astype(np.float32))[1].ravel()
        rebuilt_map = np.trunc(predicted).astype(np.int64).reshape(cli_map.shape) & 0xFF
        agreement = float((rebuilt_map == cli_map).mean())
    return trees_in_file(path), "OpenCV forest rebuilt in-process", agreement


def model_rows(models_sk):
    return [(label, key) for label, key, _ in ARBOLUX_MODELS] + [(label, key) for label, key, _ in models_sk]


def fmt(value, digits=3):
    return "n/a" if value is None else "%.*f" % (digits, value)


def table(header, rows, align=None):
    """A Markdown table; ALIGN has an l or r per column (default: the first left, the others right)."""
    align = align or "l" + "r" * (len(header) - 1)
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---" if a == "l" else "---:" for a in align) + "|"]
    lines += ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]
    return "\n".join(lines)


# --- scenario 1-3: the sample scene -------------------------------------------------------------

def sample_scene(cli, folder, models_sk, square):
    import numpy as np
    from osgeo import gdal
    exp = Experiment(cli, folder, RASTER, models_sk)
    water_srs, water = read_polygons(WATER)
    land_srs, land = read_polygons(LAND, "land")
    if len(water) != 4 or len(land) != 6:
        fail("the sample layers changed (%d water, %d land polygons): update FOLDS" % (len(water), len(land)))
    out = {}

    # 1. Spatial hold-out, pooled over the folds.
    pooled = {key: [] for _, key in model_rows(models_sk)}
    per_fold = {key: [] for _, key in model_rows(models_sk)}
    fold_rules = {}
    truth = []
    for k, (water_test, land_test) in enumerate(FOLDS):
        log("sample scene: fold %d of %d" % (k + 1, len(FOLDS)))
        layers = os.path.join(folder, "fold%d.gpkg" % k)
        p_train = write_layer(layers, "presence_train", water_srs, [g for i, g in enumerate(water) if i not in water_test])
        a_train = write_layer(layers, "absence_train", land_srs, [g for i, g in enumerate(land) if i not in land_test])
        p_test = write_layer(layers, "presence_test", water_srs, [water[i] for i in water_test])
        a_test = write_layer(layers, "absence_test", land_srs, [land[i] for i in land_test])
        test = exp.sample("fold%d_test" % k, [p_test], [a_test])
        _, results = exp.run("fold%d" % k, "sample scene, fold %d" % (k + 1), [p_train], [a_train], [test])
        truth.append(test["y"])
        for key, result in results.items():
            pooled[key].append(result["tests"][0])
            per_fold[key].append(scores(test["y"], result["tests"][0])["f1"])
        if fold_rules is not None and results["forest"].get("rules") and results["forest"]["rules"][0]:
            for rule, picked in results["forest"]["rules"][0].items():
                fold_rules.setdefault(rule, []).append(picked)
        else:
            fold_rules = None
    truth = np.concatenate(truth)
    out["holdout"] = {key: dict(scores(truth, np.concatenate(p)), worst=min(per_fold[key])) for key, p in pooled.items()}
    out["rules_holdout"] = {rule: scores(truth, np.concatenate(p))["f1"] for rule, p in fold_rules.items()} if fold_rules else None
    out["holdout_n"] = (int((truth == 1).sum()), int((truth == 0).sum()))

    # 2. All reference polygons: the share of the scene marked water, and the extra polygons.
    log("sample scene: all reference polygons")
    srs, gt = raster_srs(RASTER)
    layers = os.path.join(folder, "all.gpkg")
    p_all = write_layer(layers, "presence", water_srs, water)
    a_all = write_layer(layers, "absence", land_srs, land)
    p_val = write_layer(layers, "presence_validation", srs, [pixel_polygon(gt, pts) for _, pts in VALIDATION["presence"]])
    a_val = write_layer(layers, "absence_validation", srs, [pixel_polygon(gt, pts) for _, pts in VALIDATION["absence"]])
    validation = exp.sample("validation", [p_val], [a_val])
    reference, results = exp.run("all", "sample scene, all reference polygons", [p_all], [a_all], [validation])
    out["share"] = {key: float(r["map"].mean()) for key, r in results.items()}
    out["validation"] = {key: scores(validation["y"], r["tests"][0]) for key, r in results.items()}
    out["validation_n"] = (int((validation["y"] == 1).sum()), int((validation["y"] == 0).sum()))
    rules = results["forest"].get("rules")
    out["rules_validation"] = {rule: scores(validation["y"], picked)["f1"] for rule, picked in rules[0].items()} if rules and rules[0] else None
    out["seeds"] = seed_spread(cli, folder, p_all, a_all, reference, validation)
    bands = gdal.Open(RASTER).ReadAsArray().astype(np.float64)
    mndwi = (bands[1] - bands[4]) / np.maximum(bands[1] + bands[4], 1e-9)
    out["mndwi_share"] = float((mndwi > 0.2).mean())

    # 3. Small training squares: a K x K pixel square around a point inside each reference polygon.
    log("sample scene: %d x %d training squares" % (square, square))
    inverse = gdal.InvGeoTransform(gt)
    squares = {"presence": [], "absence": []}
    inside = set()
    for side, polygons, polygon_srs in (("presence", water, water_srs), ("absence", land, land_srs)):
        from osgeo import osr
        to_raster = osr.CoordinateTransformation(polygon_srs, srs)
        for polygon in polygons:
            point = polygon.PointOnSurface()
            x, y, _ = to_raster.TransformPoint(point.GetX(), point.GetY())
            c0 = int(math.floor(inverse[0] + inverse[1] * x + inverse[2] * y)) - square // 2
            r0 = int(math.floor(inverse[3] + inverse[4] * x + inverse[5] * y)) - square // 2
            squares[side].append(pixel_polygon(gt, [(c0, r0), (c0 + square, r0), (c0 + square, r0 + square), (c0, r0 + square)]))
            inside.update((r, c) for r in range(r0, r0 + square) for c in range(c0, c0 + square))
    layers = os.path.join(folder, "squares.gpkg")
    p_sq = write_layer(layers, "presence", srs, squares["presence"])
    a_sq = write_layer(layers, "absence", srs, squares["absence"])
    keep = np.array([(r, c) not in inside for r, c in zip(reference["row"], reference["col"])])
    rest = {name: values[keep] for name, values in reference.items()}
    trained, results = exp.run("squares", "sample scene, %d x %d squares" % (square, square), [p_sq], [a_sq], [rest])
    out["squares"] = {key: dict(scores(rest["y"], r["tests"][0]), share=float(r["map"].mean())) for key, r in results.items()}
    out["squares_n"] = (int((trained["y"] == 1).sum()), int((trained["y"] == 0).sum()),
                        int((rest["y"] == 1).sum()), int((rest["y"] == 0).sum()))
    if len(trained["y"]) != len(inside):
        log("note: %d training squares pixels sampled, %d expected" % (len(trained["y"]), len(inside)))
    out["trees"] = exp.forest_trees
    return out


def seed_spread(cli, folder, presence, absence, train, validation):
    """Validation F1 of the models whose training draws at random, over SEEDS seeds: Arbolux's
    forest by --seed, scikit-learn's by random_state (its trees too: among splits of equal
    quality they take the first of a random order of the bands). Returns {key: [F1 by seed]}."""
    from sklearn.ensemble import RandomForestClassifier
    from sklearn.tree import DecisionTreeClassifier
    spread = {"tree": [], "forest": [], "sk_tree8": [], "sk_forest": []}
    if not cli.has("seed"):
        return None
    for seed in range(SEEDS):
        log("sample scene: validation polygons, seed %d of %d" % (seed + 1, SEEDS))
        for key, options in (("tree", []), ("forest", ["--algorithm", "rtrees", "--seed", str(seed)])):
            if key == "tree" and seed > 0:
                spread[key].append(spread[key][0])  # the tree draws nothing at random
                continue
            output = os.path.join(folder, "seed%d_%s.tif" % (seed, key))
            cli.classify(RASTER, [presence], [absence], output, options + (["--folds", "0"] if cli.has("folds") else []))
            picture = read_band(output) != 0
            spread[key].append(scores(validation["y"], picture[validation["row"], validation["col"]])["f1"])
        for key, model in (("sk_tree8", DecisionTreeClassifier(max_depth=8, min_samples_split=10, random_state=seed)),
                           ("sk_forest", RandomForestClassifier(n_estimators=100, random_state=seed, n_jobs=2))):
            model.fit(train["X"], train["y"])
            spread[key].append(scores(validation["y"], model.predict(validation["X"]) == 1)["f1"])
    return spread


SEEDS = 10


# --- scenario 4: a generated 7-band Int16 scene -------------------------------------------------

# Mean reflectance x 10000 of Landsat 8 OLI bands 1-7 (coastal, blue, green, red, NIR, SWIR 1, SWIR 2).
# Wetland (land) lies between turbid water and vegetation, so that the classes overlap a little.
SPECTRA = {
    "clear water": (900, 800, 650, 450, 200, 100, 60),
    "turbid water": (1100, 1050, 1100, 950, 450, 180, 110),
    "vegetation": (450, 500, 800, 500, 3400, 1700, 850),
    "soil": (1000, 1150, 1450, 1900, 2700, 3300, 2700),
    "built-up": (1300, 1350, 1400, 1550, 2100, 2300, 2000),
    "wetland": (700, 700, 850, 700, 1200, 550, 280),
}
LAND_COVERS = ("vegetation", "soil", "built-up", "wetland")
SYNTH_SIZE = 480
SYNTH_SQUARE = 10


def synthetic_scene(folder):
    """Writes synth.tif (7 bands Int16) and returns (path, truth, squares by side and fold, srs, gt).

    Sea along the east edge, a river and lakes; land covers from smooth random fields. Water is
    clear at sea and more turbid in the river and the lakes. Each pixel: the cover's spectrum
    with smooth within-cover variation, a slight blur (the sensor's point spread, which mixes
    pixels at edges), and noise growing with the signal."""
    import numpy as np
    from osgeo import gdal, osr
    from scipy.ndimage import gaussian_filter
    rng = np.random.default_rng(20240611)
    n = SYNTH_SIZE

    def smooth(sigma):
        f = gaussian_filter(rng.standard_normal((n, n)), sigma)
        return (f - f.mean()) / f.std()

    yy, xx = np.mgrid[0:n, 0:n].astype(np.float64)
    coast = 0.82 * n + 18 * np.sin(yy / 37.0) + 10 * smooth(25)
    sea = xx > coast
    river = np.abs(xx - (0.35 * n + 40 * np.sin(yy / 53.0) + 15 * smooth(30))) < 4 + 1.5 * smooth(20)
    lakes = smooth(14) > 2.1
    water = sea | river | lakes
    land = np.argmax(np.stack([smooth(16), smooth(16), smooth(16) - 0.3, smooth(16) - 0.5]), axis=0)
    turbidity = np.clip(np.where(sea, 0.15, np.where(river, 0.8, 0.45)) + 0.2 * smooth(20), 0, 1)
    variation = [smooth(10) for _ in range(3)]

    clear, turbid = (np.array(SPECTRA[k], dtype=np.float64) for k in ("clear water", "turbid water"))
    land_means = np.array([SPECTRA[k] for k in LAND_COVERS], dtype=np.float64)
    bands = np.empty((7, n, n), dtype=np.float64)
    for b in range(7):
        water_value = clear[b] + (turbid[b] - clear[b]) * turbidity
        land_value = land_means[land, b] * (1 + 0.12 * variation[0] + 0.05 * variation[1 + b % 2])
        mean = gaussian_filter(np.where(water, water_value, land_value), 0.6)
        bands[b] = mean + rng.normal(0, 1, (n, n)) * (40 + 0.08 * mean)
    bands = np.clip(np.rint(bands), 0, 10000).astype(np.int16)

    path = os.path.join(folder, "synth.tif")
    ds = gdal.GetDriverByName("GTiff").Create(path, n, n, 7, gdal.GDT_Int16)
    gt = (600000.0, 30.0, 0.0, 9000000.0, 0.0, -30.0)
    ds.SetGeoTransform(gt)
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(32725)
    ds.SetProjection(srs.ExportToWkt())
    for b in range(7):
        ds.GetRasterBand(b + 1).WriteArray(bands[b])
    ds = None

    # Squares whose pixels, with a margin of two, are all of one side; fold by checkerboard quadrant.
    side_of = water.astype(np.int8)
    squares = {("presence", 0): [], ("presence", 1): [], ("absence", 0): [], ("absence", 1): []}
    taken = np.zeros((n, n), dtype=bool)
    s, margin = SYNTH_SQUARE, 2
    tries = 0
    while min(len(v) for v in squares.values()) < 12 and tries < 200000:
        tries += 1
        c, r = rng.integers(margin, n - s - margin, size=2)
        block = side_of[r - margin:r + s + margin, c - margin:c + s + margin]
        if block.min() != block.max() or taken[r - margin:r + s + margin, c - margin:c + s + margin].any():
            continue
        fold = int((c + s / 2 < n / 2) == (r + s / 2 < n / 2))
        cells = squares[("presence" if block[0, 0] else "absence", fold)]
        if len(cells) < 12:
            cells.append((int(c), int(r)))
            taken[r:r + s, c:c + s] = True
    return path, water, squares, srs, gt


def synthetic(cli, folder, models_sk):
    import numpy as np
    log("generated scene: writing")
    path, water, squares, srs, gt = synthetic_scene(folder)
    exp = Experiment(cli, folder, path, models_sk)
    layers = os.path.join(folder, "synth.gpkg")
    uris = {}
    for (side, fold), cells in squares.items():
        polygons = [pixel_polygon(gt, [(c, r), (c + SYNTH_SQUARE, r), (c + SYNTH_SQUARE, r + SYNTH_SQUARE), (c, r + SYNTH_SQUARE)])
                    for c, r in cells]
        uris[(side, fold)] = write_layer(layers, "%s_%d" % (side, fold), srs, polygons)
    pooled = {key: [] for _, key in model_rows(models_sk)}
    per_fold = {key: [] for _, key in model_rows(models_sk)}
    whole = {key: [] for _, key in model_rows(models_sk)}
    share = {key: [] for _, key in model_rows(models_sk)}
    truth = []
    fold_rules, rule_share = {}, {}
    for fold in (0, 1):
        log("generated scene: fold %d of 2" % (fold + 1))
        other = 1 - fold
        test = exp.sample("synth%d_test" % fold, [uris[("presence", other)]], [uris[("absence", other)]])
        _, results = exp.run("synth%d" % fold, "generated scene, fold %d" % (fold + 1), [uris[("presence", fold)]], [uris[("absence", fold)]], [test])
        truth.append(test["y"])
        for key, result in results.items():
            pooled[key].append(result["tests"][0])
            per_fold[key].append(scores(test["y"], result["tests"][0])["f1"])
            whole[key].append(scores(water.ravel(), result["map"].ravel())["f1"])
            share[key].append(float(result["map"].mean()))
        forest = results["forest"]
        if fold_rules is not None and forest.get("rules") and forest["rules"][0]:
            for rule, picked in forest["rules"][0].items():
                fold_rules.setdefault(rule, []).append(picked)
                rule_share.setdefault(rule, []).append(float(forest["map_rules"][rule].mean()))
        else:
            fold_rules = None
    truth = np.concatenate(truth)
    rules = None
    if fold_rules:
        rules = {rule: {"f1": scores(truth, np.concatenate(p))["f1"], "share": statistics.mean(rule_share[rule])}
                 for rule, p in fold_rules.items()}
    return {"holdout": {key: dict(scores(truth, np.concatenate(p)), worst=min(per_fold[key]),
                                  whole=statistics.mean(whole[key]), share=statistics.mean(share[key]))
                        for key, p in pooled.items()},
            "n": (int((truth == 1).sum()), int((truth == 0).sum())), "truth_share": float(water.mean()),
            "trees": exp.forest_trees, "rules": rules}


# --- scenario 5: forest time on the generated bench scene ---------------------------------------

def big_scene(cli, folder, build, scene, size, runs):
    """Times forest runs on bench_classify's scene (generated here unless SCENE is given)."""
    if scene is None:
        scene = os.path.join(folder, "big")
        os.makedirs(scene, exist_ok=True)
        log("bench scene: generating %d x %d x 6 Byte in %s" % (size, size, scene))
        done = subprocess.run([os.path.join(build, "bench", "bench_classify"), "generate", scene, "0", str(size)],
                              env=cli.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            fail("bench_classify generate failed:\n" + done.stdout)
        done = subprocess.run([sys.executable, os.path.join(HERE, "make_squares.py"), scene, str(size)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            fail("make_squares.py failed:\n" + done.stdout)
    raster = os.path.join(scene, "input.tif")
    from osgeo import gdal
    ds = gdal.Open(raster)
    shape = (ds.RasterXSize, ds.RasterYSize, ds.RasterCount)
    geotransform = ds.GetGeoTransform()
    ds = None
    options = ["--algorithm", "rtrees"]
    if cli.has("trees"):
        options += ["--trees", "50"]
    # Training and classifying alone, then the run as it comes with its default accuracy estimate
    # (cross-validation trains one forest per fold more).
    variants = [options + ["--folds", "0"], options] if cli.has("folds") else [options]
    presence, absence = [os.path.join(scene, "presence.gpkg")], [os.path.join(scene, "absence.gpkg")]
    output = os.path.join(folder, "big_forest.tif")
    timed = []
    for variant in variants:
        times = []
        for run in range(runs):
            log("bench scene: forest run %d of %d (%s)" % (run + 1, runs, " ".join(variant)))
            for stale in os.listdir(folder):
                if stale.startswith("big_forest"):
                    os.remove(os.path.join(folder, stale))
            times.append(cli.classify(raster, presence, absence, output, variant))
        timed.append((variant, times))
    saved = os.path.join(folder, "big_forest_forest.yaml")
    if os.path.isfile(saved):
        trees, how = trees_in_file(saved), "read from NAME_forest.yaml"
    else:
        # An untimed run that keeps the samples, for the forest rebuilt in-process.
        cli.classify(raster, presence, absence, os.path.join(folder, "big_points.tif"), ["--no-discrete"], save_points=True)
        train = read_points(os.path.join(folder, "big_points_train_points.shp"), geotransform)
        trees, how, _ = rebuild_forest(train, os.path.join(folder, "big_rebuilt.yaml"))
    return {"timed": timed, "shape": shape, "trees": trees, "how": how}


# --- report -------------------------------------------------------------------------------------

def report(cli, models_sk, sample, synth, big, square):
    rows = model_rows(models_sk)
    print("## Arbolux accuracy benchmark")
    print()
    detected = ", ".join("`--%s` %s" % (o, "yes" if cli.has(o) else "no") for o in ("trees", "seed", "max-depth", "min-samples", "split-vars", "model"))
    print("arbolux-classify options found by `--help`: %s." % detected)
    print("OA overall accuracy, kappa Cohen's kappa, F1 the presence (water) class's F1. All models are trained on the "
          "samples arbolux-classify exports with `--save-points`; Arbolux's predictions are read from its GeoTIFF at the "
          "held-out pixels.")
    print()

    h = sample["holdout_n"]
    print("### 1. Sample scene, spatial hold-out")
    print()
    print("L7_ETMs.tif, 4 sea and 6 land polygons in 4 folds (each holds out one sea and one or two land polygons; "
          "models trained on the rest); pooled over the folds, every reference pixel scored once: %d water, %d land. "
          "Water %% of scene: the model trained on all reference polygons (MNDWI > 0.2 marks %.1f %%)." % (h[0], h[1], 100 * sample["mndwi_share"]))
    print()
    print(table(["model", "OA", "kappa", "F1", "F1 worst fold", "water % of scene"],
                [[label, fmt(sample["holdout"][k]["oa"]), fmt(sample["holdout"][k]["kappa"]), fmt(sample["holdout"][k]["f1"]),
                  fmt(sample["holdout"][k]["worst"]), fmt(100 * sample["share"][k], 1)] for label, k in rows]))
    print()

    v = sample["validation_n"]
    print("### 2. Sample scene, extra validation polygons")
    print()
    print("Trained on all reference polygons; scored on %d water pixels (%s) and %d land pixels (%s), polygons drawn in "
          "bench/accuracy.py." % (v[0], ", ".join(n for n, _ in VALIDATION["presence"]), v[1], ", ".join(n for n, _ in VALIDATION["absence"])))
    print()
    print(table(["model", "OA", "kappa", "F1"],
                [[label, fmt(sample["validation"][k]["oa"]), fmt(sample["validation"][k]["kappa"]), fmt(sample["validation"][k]["f1"])]
                 for label, k in rows]))
    print()

    spread = sample["seeds"]
    if spread:
        print("#### 2b. The validation polygons over %d seeds" % SEEDS)
        print()
        print("The same training and validation pixels; Arbolux's forest with `--seed 0` to `--seed %d`, scikit-learn's "
              "models with random_state 0 to %d (its trees take the first best split in a random order of the bands, so "
              "the seed picks among bands that part the training samples equally well). Arbolux's tree draws nothing at random."
              % (SEEDS - 1, SEEDS - 1))
        print()
        names = {"tree": "Arbolux tree, default options", "forest": "Arbolux forest `--algorithm rtrees --seed S`",
                 "sk_tree8": "scikit-learn DecisionTreeClassifier(max_depth=8, min_samples_split=10, random_state=S)",
                 "sk_forest": "scikit-learn RandomForestClassifier(100, random_state=S)"}
        print(table(["model", "F1 min", "F1 median", "F1 max", "F1 at seed 0"],
                    [[names[k], fmt(min(v)), fmt(statistics.median(v)), fmt(max(v)), fmt(v[0])] for k, v in spread.items()]))
        print()

    q = sample["squares_n"]
    print("### 3. Sample scene, small training squares")
    print()
    print("Trained on one %d x %d pixel square inside each reference polygon (%d water, %d land samples); scored on the "
          "other reference pixels (%d water, %d land). MNDWI > 0.2 marks %.1f %% of the scene."
          % (square, square, q[0], q[1], q[2], q[3], 100 * sample["mndwi_share"]))
    print()
    print(table(["model", "water % of scene", "OA", "kappa", "F1"],
                [[label, fmt(100 * sample["squares"][k]["share"], 1), fmt(sample["squares"][k]["oa"]), fmt(sample["squares"][k]["kappa"]),
                  fmt(sample["squares"][k]["f1"])] for label, k in rows]))
    print()

    s = synth
    print("### 4. Generated 7-band Int16 scene")
    print()
    print("%d x %d pixels, Landsat-8-like reflectances x 10000 (sea, river and lakes, clear to turbid; vegetation, soil, "
          "built-up, wetland) with within-class variation, a slight blur and noise; 12 squares of %d x %d pixels per class and quadrant pair, 2 spatial folds "
          "(diagonal quadrants), pooled: %d water, %d land held-out pixels. Whole-scene F1 against the generated truth "
          "(%.1f %% water), mean of the two folds' maps."
          % (SYNTH_SIZE, SYNTH_SIZE, SYNTH_SQUARE, SYNTH_SQUARE, s["n"][0], s["n"][1], 100 * s["truth_share"]))
    print()
    print(table(["model", "OA", "kappa", "F1", "F1 worst fold", "whole-scene F1", "water % of scene"],
                [[label, fmt(s["holdout"][k]["oa"]), fmt(s["holdout"][k]["kappa"]), fmt(s["holdout"][k]["f1"]), fmt(s["holdout"][k]["worst"]),
                  fmt(s["holdout"][k]["whole"]), fmt(100 * s["holdout"][k]["share"], 1)] for label, k in rows]))
    print()

    print("### 5. Arbolux's forest")
    print()
    print("Trees in the forest file arbolux-classify writes (`NAME_forest.yaml`) where it writes one; otherwise the "
          "forest is rebuilt in this process with OpenCV's Python bindings (same library, same defaults, the same "
          "samples in the same order, the random generator at its start state), and its map is compared with the CLI's.")
    print()
    lines = []
    for where, trees, how, agreement in sample["trees"] + synth["trees"]:
        note = how
        if agreement is not None:
            note += ", its map equals the CLI's at %.3f %% of pixels" % (100 * agreement)
        lines.append([where, "n/a" if trees is None else trees, note])
    if big:
        lines.append(["%d x %d bench scene" % big["shape"][:2], "n/a" if big["trees"] is None else big["trees"], big["how"]])
    print(table(["training set", "trees grown", "how counted"], lines, "lrl"))
    print()
    if big:
        for options, t in big["timed"]:
            print("Forest run `arbolux-classify %s` on the %d x %d x %d Byte bench scene (bench/run_all.sh's generator): "
                  "median %.2f s of %d run%s (%s s)."
                  % (" ".join(options), big["shape"][0], big["shape"][1], big["shape"][2], statistics.median(t), len(t),
                     "" if len(t) == 1 else "s", ", ".join("%.2f" % x for x in t)))
            print()
        print("%d cores usable; load average %s. Timings are noisy while others use the machine."
              % (os.cpu_count(), ", ".join("%.2f" % x for x in os.getloadavg())))
        print()

    if sample["rules_holdout"] and sample["rules_validation"] and synth["rules"]:
        print("### 6. How the forest's votes make presence")
        print()
        print("The same saved 50-tree forests (`NAME_forest.yaml`, loaded with OpenCV's Python bindings), their votes "
              "read with `getVotes`, three rules for a pixel's presence. Presence F1 on the held-out pixels of cases 1 "
              "and 4 and on the validation polygons of case 2; water %% of the generated scene, mean of its two folds' "
              "maps (truth %.1f %%)." % (100 * synth["truth_share"]))
        print()
        print(table(["presence where", "1. hold-out F1", "2. validation F1", "4. generated F1", "4. water % of scene"],
                    [[label, fmt(sample["rules_holdout"][rule]), fmt(sample["rules_validation"][rule]), fmt(synth["rules"][rule]["f1"]),
                      fmt(100 * synth["rules"][rule]["share"], 2)] for label, rule in VOTE_RULES]))
        print()

    # The goal of the model work: Arbolux's default tree and forest within 0.01 of scikit-learn's best F1, or better.
    print("### Goal: presence F1 within 0.01 of scikit-learn's best, or better")
    print()
    checks = [("1. hold-out", sample["holdout"]), ("2. validation polygons", sample["validation"]),
              ("3. small squares", sample["squares"]), ("4. generated, hold-out", synth["holdout"])]
    goal_rows = []
    for name, figures in checks:
        best = max(figures[key]["f1"] for _, key, _ in models_sk)
        cells = [name, fmt(best)]
        for key in ("tree", "forest"):
            gap = figures[key]["f1"] - best
            cells.append("%+.3f %s" % (gap, "met" if gap >= -0.01 else "**missed**"))
        goal_rows.append(cells)
    print(table(["case", "best scikit-learn F1", "Arbolux default tree", "Arbolux forest"], goal_rows))
    if spread:
        print()
        tree_gap = statistics.median(spread["tree"]) - statistics.median(spread["sk_tree8"])
        forest_gap = statistics.median(spread["forest"]) - statistics.median(spread["sk_forest"])
        print("Case 2 by median over %d seeds, each model against its scikit-learn counterpart: default tree %+.3f %s "
              "(against DecisionTreeClassifier(max_depth=8, min_samples_split=10)), forest %+.3f %s (against "
              "RandomForestClassifier(100))." % (SEEDS, tree_gap, "met" if tree_gap >= -0.01 else "**missed**",
                                                 forest_gap, "met" if forest_gap >= -0.01 else "**missed**"))


def work_folder(keep, prefix):
    """The benchmark's work folder: KEEP (made when missing), or a new temporary one named PREFIX...
    It also becomes the temporary folder of this process and what it starts, and SIGTERM ends the
    process through its clean-up."""
    if keep:
        folder = os.path.abspath(keep)
        os.makedirs(folder, exist_ok=True)
    else:
        folder = tempfile.mkdtemp(prefix=prefix)
    # Whatever this process or a library it loads puts in a temporary folder goes into the work folder.
    os.makedirs(os.path.join(folder, "tmp"), exist_ok=True)
    os.environ["TMPDIR"] = tempfile.tempdir = os.path.join(folder, "tmp")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="configured build folder (default ./build)")
    parser.add_argument("--keep", metavar="DIR", help="work in DIR and keep it (default: a temporary folder, removed)")
    parser.add_argument("--big-size", type=int, default=8000, help="side of the generated bench scene; 0 skips it")
    parser.add_argument("--big-scene", metavar="DIR", help="use bench/run_all.sh's generated scene in DIR")
    parser.add_argument("--runs", type=int, default=3, help="forest runs timed on the bench scene (median)")
    parser.add_argument("--square", type=int, default=5, help="side of the small training squares in pixels")
    parser.add_argument("--no-setup", action="store_true", help="do not call scripts/setup.sh --bench")
    args = parser.parse_args()

    ensure_packages(args.no_setup)
    build = os.path.abspath(args.build)
    big_wanted = args.big_scene is not None or args.big_size > 0
    build_targets(build, ["arbolux-classify"] + (["bench_classify"] if big_wanted and not args.big_scene else []))
    from osgeo import gdal, ogr
    gdal.UseExceptions()
    ogr.UseExceptions()

    folder = work_folder(args.keep, "arbolux-accuracy.")
    try:
        cli = Cli(os.path.join(build, "apps", "arbolux-classify"), folder)
        models_sk = sklearn_models()
        for part in ("sample", "synth"):
            os.makedirs(os.path.join(folder, part), exist_ok=True)
        sample = sample_scene(cli, os.path.join(folder, "sample"), models_sk, args.square)
        synth = synthetic(cli, os.path.join(folder, "synth"), models_sk)
        big = None
        if big_wanted:
            big = big_scene(cli, folder, build, os.path.abspath(args.big_scene) if args.big_scene else None, args.big_size, max(1, args.runs))
        report(cli, models_sk, sample, synth, big, args.square)
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
