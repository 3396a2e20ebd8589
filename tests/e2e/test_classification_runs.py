"""Whole classification runs through the Arbolux dialog in the QGIS desktop.

One QGIS start runs every case in the same dialog, one after another: one raster and two
rasters, with the decision tree and with the random forest, results added to the map or not,
and a run whose presence layer lies outside the raster. Each case reports its own failure and
the next one still runs; the verdict lists every failed case.

Fixtures are made here with GDAL and OGR: on one 60 x 40 grid a three-band "scene" and a
one-band "dem" whose left and right halves differ clearly, and a three-band "flat" that is the
same everywhere; presence polygons in a GeoPackage over the left half, absence polygons in a
memory layer over the right half, and a presence layer far away from the grid.
"""

import os
import shutil
import sys
import tempfile
import traceback

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from osgeo import gdal, ogr, osr  # noqa: E402
from qgis.core import (QgsFeature, QgsGeometry, QgsMapRendererSequentialJob, QgsMapSettings,  # noqa: E402
                       QgsProject, QgsRasterLayer, QgsRectangle, QgsVectorLayer)
from qgis.PyQt.QtCore import QSettings, QSize, Qt, QTimer  # noqa: E402
from qgis.PyQt.QtGui import QColor  # noqa: E402
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox,  # noqa: E402
                                 QFileDialog, QGroupBox, QLineEdit, QListWidget, QMessageBox, QProgressBar,
                                 QPushButton, QRadioButton, QSpinBox)
from qgis.utils import iface  # noqa: E402

WIDTH, HEIGHT = 60, 40
SPLIT = 30  # first column of the right half
ORIGIN_X, ORIGIN_Y, PIXEL = 500000.0, 4000000.0, 10.0
EPSG = 32633

SCENE = {"left": (200, 60, 40), "right": (50, 150, 90)}
DEM = {"left": (30,), "right": (220,)}
FLAT = (100, 100, 100)

ROOT = tempfile.mkdtemp(prefix="e2e-classification-")
# Qt reads TMPDIR at every call: the runs put their working directories here, where no
# other process puts anything, so that whatever they leave behind is theirs.
SYSTEM_TEMP = os.path.join(ROOT, "tmp")
os.makedirs(SYSTEM_TEMP)
os.environ["TMPDIR"] = SYSTEM_TEMP

state = {"failures": [], "warnings": [], "added": [], "formats": [], "workdirs": [], "workdirs_before": set()}


def world_x(col):
    return ORIGIN_X + col * PIXEL


def world_y(row):
    return ORIGIN_Y - row * PIXEL


def write_raster(path, values_for_column, bands):
    driver = gdal.GetDriverByName("GTiff")
    dataset = driver.Create(path, WIDTH, HEIGHT, bands, gdal.GDT_Byte)
    dataset.SetGeoTransform((ORIGIN_X, PIXEL, 0.0, ORIGIN_Y, 0.0, -PIXEL))
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(EPSG)
    dataset.SetProjection(srs.ExportToWkt())
    for band in range(bands):
        row = bytes(values_for_column(col)[band] for col in range(WIDTH))
        dataset.GetRasterBand(band + 1).WriteRaster(0, 0, WIDTH, HEIGHT, row * HEIGHT)
    dataset = None
    return path


def write_noisy_raster(path):
    """Three bands whose halves overlap, so that forests from other random draws differ."""
    driver = gdal.GetDriverByName("GTiff")
    dataset = driver.Create(path, WIDTH, HEIGHT, 3, gdal.GDT_Byte)
    dataset.SetGeoTransform((ORIGIN_X, PIXEL, 0.0, ORIGIN_Y, 0.0, -PIXEL))
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(EPSG)
    dataset.SetProjection(srs.ExportToWkt())
    for band in range(3):
        values = bytearray()
        for row in range(HEIGHT):
            for col in range(WIDTH):
                noise = ((col * 7919 + row * 104729 + band * 1299709) * 2654435761 >> 11) % 101 - 50
                values.append(max(0, min(255, (140 if col < SPLIT else 110) + noise)))
        dataset.GetRasterBand(band + 1).WriteRaster(0, 0, WIDTH, HEIGHT, bytes(values))
    dataset = None
    return path


def halves(values):
    return lambda col: values["left"] if col < SPLIT else values["right"]


def rectangle_wkt(col0, row0, col1, row1):
    x0, x1, y0, y1 = world_x(col0), world_x(col1), world_y(row1), world_y(row0)
    return "POLYGON((%f %f,%f %f,%f %f,%f %f,%f %f))" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0)


def write_geopackage(path, layer_name, wkts):
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(EPSG)
    source = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = source.CreateLayer(layer_name, srs, ogr.wkbPolygon)
    for wkt in wkts:
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
        layer.CreateFeature(feature)
    source = None
    return path


def memory_polygons(name, wkts):
    layer = QgsVectorLayer("Polygon?crs=EPSG:%d" % EPSG, name, "memory")
    features = []
    for wkt in wkts:
        feature = QgsFeature()
        feature.setGeometry(QgsGeometry.fromWkt(wkt))
        features.append(feature)
    layer.dataProvider().addFeatures(features)
    layer.updateExtents()
    return layer


def make_fixtures():
    data = os.path.join(ROOT, "data")
    os.makedirs(data)
    scene = write_raster(os.path.join(data, "scene.tif"), halves(SCENE), 3)
    dem = write_raster(os.path.join(data, "dem.tif"), halves(DEM), 1)
    flat = write_raster(os.path.join(data, "flat.tif"), lambda col: FLAT, 3)
    noisy = write_noisy_raster(os.path.join(data, "noisy.tif"))

    # Two polygons per side, each well inside its half, so that most pixels are predicted.
    presence_gpkg = write_geopackage(os.path.join(data, "presence.gpkg"), "presence",
                                     [rectangle_wkt(4, 4, 14, 16), rectangle_wkt(8, 22, 24, 34)])
    far_gpkg = write_geopackage(os.path.join(data, "faraway.gpkg"), "faraway",
                                [rectangle_wkt(2000, 2000, 2010, 2012)])

    project = QgsProject.instance()
    presence = QgsVectorLayer(presence_gpkg + "|layername=presence", "presence", "ogr")
    faraway = QgsVectorLayer(far_gpkg + "|layername=faraway", "faraway", "ogr")
    absence = memory_polygons("absence", [rectangle_wkt(36, 4, 56, 14), rectangle_wkt(40, 20, 52, 36)])
    rasters = [QgsRasterLayer(path, name, "gdal") for path, name in ((scene, "scene"), (dem, "dem"), (flat, "flat"), (noisy, "noisy"))]
    for layer in [presence, faraway, absence] + rasters:
        e2e.check(layer.isValid(), "fixture layer %s is valid" % layer.name())
    e2e.check(presence.featureCount() == 2 and absence.featureCount() == 2 and faraway.featureCount() == 1,
              "the polygon layers hold their features")
    project.addMapLayers([presence, faraway, absence] + rasters)
    state["scene"] = rasters[0]


def expected_classes():
    """The class every pixel should get: 1 on the presence half, 0 on the absence half."""
    return bytes((1 if col < SPLIT else 0) for _row in range(HEIGHT) for col in range(WIDTH))


def leftover_workdirs():
    return sorted(name for name in os.listdir(SYSTEM_TEMP) if name.startswith("arbolux"))


# --- Watching the run ----------------------------------------------------------------------

def close_warnings():
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox):
        state["warnings"].append({"title": widget.windowTitle(), "text": widget.text(), "icon": widget.icon()})
        widget.accept()


def record_added(layer):
    state["added"].append({"id": layer.id(), "name": layer.name(), "source": layer.source()})


def record_step(_value):
    bar = state["dialog"].findChild(QProgressBar, "stepProgress")
    fmt = bar.format()
    if not state["formats"] or state["formats"][-1] != fmt:
        state["formats"].append(fmt)
    if fmt == "Merge bands: %p%":
        # The band files of this run, while its working directory still exists.
        for name in leftover_workdirs():
            if name in state["workdirs_before"]:
                continue
            path = os.path.join(SYSTEM_TEMP, name)
            # The folder's lock lies beside it.
            if not os.path.isdir(path):
                continue
            tifs = sorted(f for f in os.listdir(path) if f.endswith(".tif"))
            entry = (name, tifs)
            if entry not in state["workdirs"]:
                state["workdirs"].append(entry)


# --- Driving the dialog --------------------------------------------------------------------

def child(kind, name):
    widget = state["dialog"].findChild(kind, name)
    if widget is None:
        raise e2e.CheckFailed("the dialog has no %s %s" % (kind.__name__, name))
    return widget


def choose_combo(name, text):
    combo = child(QComboBox, name)
    index = combo.findText(text)
    e2e.check(index >= 0, "%s offers %s" % (name, text))
    combo.setCurrentIndex(index)


def select_rasters(names):
    rasters = child(QListWidget, "rastersList")
    rasters.clearSelection()
    for name in names:
        items = rasters.findItems(name, Qt.MatchExactly)
        e2e.check(len(items) == 1, "rastersList lists %s once" % name)
        items[0].setSelected(True)
    selected = sorted(item.text() for item in rasters.selectedItems())
    e2e.check(selected == sorted(names), "rasters selected: %s" % selected)


def answer_file_dialog(directory, name):
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QFileDialog):
        widget.setDirectory(directory)
        widget.findChild(QLineEdit, "fileNameEdit").setText(name)
        widget.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Save).click()
        return
    QTimer.singleShot(100, lambda: answer_file_dialog(directory, name))


def choose_output(path):
    QTimer.singleShot(100, lambda: answer_file_dialog(os.path.dirname(path), os.path.basename(path)))
    child(QPushButton, "btnOutputFile").click()
    shown = child(QLineEdit, "leOutputRaster").text()
    e2e.check(os.path.realpath(shown) == os.path.realpath(path), "the file dialog's answer is the output file (%s)" % shown)


def run(case, rasters, algorithm, canvas, generalize=True, points=False, presence="presence", absence="absence"):
    """Sets the dialog up as a user would, presses OK and returns what the run did."""
    out_dir = os.path.join(ROOT, case)
    os.makedirs(out_dir)
    output = os.path.join(out_dir, "area.final.tif")

    choose_combo("cmbPresenceLayer", presence)
    choose_combo("cmbAbsenceLayer", absence)
    select_rasters(rasters)
    child(QRadioButton, {"dtree": "rbDecisionTree", "rtrees": "rbRandomTrees", "saved": "rbSavedModel"}[algorithm]).setChecked(True)
    if algorithm == "dtree":
        child(QCheckBox, "discreteLabelsCheckBox").setChecked(True)
    child(QCheckBox, "generalizeCheckBox").setChecked(generalize)
    if generalize:
        child(QSpinBox, "spnKernelSize").setValue(3)
    child(QCheckBox, "addToCanvasCheckBox").setChecked(canvas)
    child(QCheckBox, "savePointLayersCheckBox").setChecked(points)
    choose_output(output)

    workdirs_before = set(leftover_workdirs())
    state["workdirs_before"] = workdirs_before
    state["warnings"].clear()
    state["added"].clear()
    state["formats"].clear()
    state["workdirs"].clear()
    ok = child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok)
    e2e.check(ok.isEnabled(), "OK is enabled once the output file is chosen")
    e2e.press_ok_and_wait(state["dialog"])

    total = child(QProgressBar, "totalProgress")
    return {
        "output": output,
        "dir": out_dir,
        "smoothed": os.path.join(out_dir, "area.final_smooth.tif"),
        "tree": os.path.join(out_dir, "area.final_tree.yaml"),
        "forest": os.path.join(out_dir, "area.final_forest.yaml"),
        "points": os.path.join(out_dir, "area.final_train_points.shp"),
        "warnings": list(state["warnings"]),
        "added": list(state["added"]),
        "formats": list(state["formats"]),
        "workdirs": list(state["workdirs"]),
        "total": total.text(),
        "total_max": total.maximum(),
        "ok_enabled": ok.isEnabled(),
        "leftovers": sorted(set(leftover_workdirs()) - workdirs_before),
    }


# --- Checks --------------------------------------------------------------------------------

def check_classes(path, what):
    dataset = gdal.Open(path)
    e2e.check(dataset is not None, "%s opens with GDAL" % what)
    e2e.check((dataset.RasterXSize, dataset.RasterYSize, dataset.RasterCount) == (WIDTH, HEIGHT, 1),
              "%s is one band on the input's %d x %d grid" % (what, WIDTH, HEIGHT))
    e2e.check(dataset.GetRasterBand(1).DataType == gdal.GDT_Byte, "%s is 8-bit" % what)
    e2e.check(dataset.GetGeoTransform() == (ORIGIN_X, PIXEL, 0.0, ORIGIN_Y, 0.0, -PIXEL), "%s has the input's geotransform" % what)
    srs = osr.SpatialReference(wkt=dataset.GetProjection())
    e2e.check(srs.GetAuthorityCode(None) == str(EPSG), "%s is in EPSG:%d" % (what, EPSG))
    values = dataset.GetRasterBand(1).ReadRaster(0, 0, WIDTH, HEIGHT)
    dataset = None
    expected = expected_classes()
    wrong = sum(1 for a, b in zip(values, expected) if a != b)
    e2e.check(wrong == 0, "%s: every pixel of the left half is 1 and of the right half 0 (%d wrong)" % (what, wrong))


def check_style(layer, what):
    renderer = layer.renderer()
    e2e.check(renderer is not None and renderer.type() == "singlebandpseudocolor",
              "%s is drawn single-band pseudo-colour (%s)" % (what, renderer.type() if renderer else None))
    e2e.check(renderer.band() == 1, "%s draws band 1" % what)
    items = renderer.shader().rasterShaderFunction().colorRampItemList()
    found = [(item.value, item.color.name(), item.color.alpha(), item.label) for item in items]
    e2e.check(found == [(0.0, QColor(Qt.white).name(), 255, "absence"), (1.0, QColor(Qt.red).name(), 255, "presence")],
              "%s has the ramp 0 white for absence, 1 red for presence (%s)" % (what, found))
    transparency = renderer.rasterTransparency()
    e2e.check(transparency is not None and transparency.alphaValue(0.0) == 0 and transparency.alphaValue(1.0) == 255,
              "%s makes 0 transparent and keeps 1 opaque" % what)


def check_drawn(layer, what):
    """Draws the layer over blue: presence pixels come out red, absence pixels let the blue through."""
    settings = QgsMapSettings()
    settings.setLayers([layer])
    settings.setDestinationCrs(layer.crs())
    settings.setExtent(QgsRectangle(world_x(0), world_y(HEIGHT), world_x(WIDTH), world_y(0)))
    settings.setOutputSize(QSize(2 * WIDTH, 2 * HEIGHT))
    settings.setBackgroundColor(QColor(0, 0, 255))
    job = QgsMapRendererSequentialJob(settings)
    job.start()
    job.waitForFinished()
    image = job.renderedImage()
    left = image.pixelColor(2 * 10 + 1, 2 * 20 + 1)
    right = image.pixelColor(2 * 50 + 1, 2 * 20 + 1)
    e2e.check((left.red(), left.green(), left.blue()) == (255, 0, 0), "%s draws presence red (%s)" % (what, left.name()))
    e2e.check((right.red(), right.green(), right.blue()) == (0, 0, 255), "%s leaves absence transparent (%s)" % (what, right.name()))


def check_finished(result, stacked):
    e2e.check(not result["warnings"], "the run showed no warning (%s)" % [w["text"] for w in result["warnings"]])
    e2e.check(result["total"] == "Done: 100%", 'totalProgress reads "Done: 100%%" (%r)' % result["total"])
    # The bar shows the share of the whole run, stacking included when there was any.
    e2e.check(result["total_max"] == 100, "totalProgress runs over the whole run (maximum %d)" % result["total_max"])
    e2e.check(result["ok_enabled"], "OK is enabled again after the run")


def check_no_workdir_left(result):
    e2e.check(not result["leftovers"], "the run leaves no new arbolux* directory in the temporary directory (%s)" % result["leftovers"])


def check_files(result, algorithm, generalize=True):
    e2e.check(os.path.isfile(result["output"]), "the output %s is written" % result["output"])
    check_classes(result["output"], "the output")
    if generalize:
        e2e.check(os.path.isfile(result["smoothed"]), "the smoothed output %s is written" % result["smoothed"])
        check_classes(result["smoothed"], "the smoothed output")
    if algorithm == "dtree":
        e2e.check(os.path.isfile(result["tree"]), "the decision tree is saved to %s" % result["tree"])
        e2e.check(not os.path.exists(result["forest"]), "a tree run leaves no forest file")
    else:
        e2e.check(os.path.isfile(result["forest"]), "the forest is saved to %s" % result["forest"])
        e2e.check(not os.path.exists(result["tree"]), "a forest run leaves no tree file")
    stored = QSettings("Ostrevia", "Arbolux").value("classificationAlg")
    e2e.check(stored == algorithm, 'the algorithm is stored as "%s" (%s)' % (algorithm, stored))


def check_layers(result):
    added = result["added"]
    names = [entry["name"] for entry in added]
    e2e.check(names == ["area.final", "area.final_smooth"], 'the layers "area.final" then "area.final_smooth" are added (%s)' % names)
    sources = [os.path.realpath(entry["source"]) for entry in added]
    e2e.check(sources == [os.path.realpath(result["output"]), os.path.realpath(result["smoothed"])],
              "area.final is on area.final.tif and area.final_smooth on area.final_smooth.tif (%s)" % sources)
    project = QgsProject.instance()
    layers = []
    for entry in added:
        layer = project.mapLayer(entry["id"])
        e2e.check(isinstance(layer, QgsRasterLayer) and layer.isValid(), "%s is a valid raster layer in the project" % entry["name"])
        e2e.check(layer.providerType() == "gdal", "%s is read through GDAL" % entry["name"])
        e2e.check(project.layerTreeRoot().findLayer(entry["id"]) is not None, "%s is shown in the layer tree" % entry["name"])
        check_style(layer, entry["name"])
        check_drawn(layer, entry["name"])
        layers.append(layer)
    return layers


def check_stacking(result, rasters):
    preparing = ["Preparing %s: %%p%%" % name for name in rasters]
    formats = result["formats"]
    e2e.check(all(f in formats for f in preparing + ["Merge bands: %p%"]),
              "the step bar showed %s and the merge (%s)" % (preparing, formats))
    e2e.check(max(formats.index(f) for f in preparing) < formats.index("Merge bands: %p%"), "the bands are prepared before the merge")
    bands = sum(1 if name == "dem" else 3 for name in rasters)
    expected = ["raster_%02d.tif" % number for number in range(1, bands + 1)]
    e2e.check(len(result["workdirs"]) == 1 and result["workdirs"][0][1] == expected,
              "one new private working directory held %s during the merge (%s)" % (expected, result["workdirs"]))


# --- Cases ---------------------------------------------------------------------------------

def case_one_raster_tree():
    result = run("one-tree", ["scene"], "dtree", canvas=True)
    check_finished(result, stacked=False)
    check_files(result, "dtree")
    check_layers(result)
    check_no_workdir_left(result)


def case_screenshot(done):
    """Shows the first run's result over the scene and grabs the main window once it is drawn."""
    canvas = iface.mapCanvas()
    canvas.setExtent(QgsRectangle(world_x(-5), world_y(HEIGHT + 5), world_x(WIDTH + 5), world_y(-5)))
    waited = [0]

    def grab():
        if canvas.isDrawing() and waited[0] < 100:
            waited[0] += 1
            QTimer.singleShot(100, grab)
            return
        try:
            e2e.save_grab(iface.mainWindow(), "classification-main-window.png")
            e2e.save_screen("classification-screen.png")
        except Exception:  # noqa: BLE001 - reported as this case's failure
            state["failures"].append("screenshot: " + traceback.format_exc())
        done()

    canvas.refresh()
    QTimer.singleShot(1000, grab)


def case_two_rasters_forest():
    result = run("two-forest", ["scene", "dem"], "rtrees", canvas=True)
    check_finished(result, stacked=True)
    check_stacking(result, ["scene", "dem"])
    check_files(result, "rtrees")
    check_layers(result)
    check_no_workdir_left(result)


def case_two_rasters_tree():
    # "flat" carries nothing: the halves can only be told apart by the band of "dem".
    result = run("two-tree", ["dem", "flat"], "dtree", canvas=True)
    check_finished(result, stacked=True)
    check_stacking(result, ["dem", "flat"])
    check_files(result, "dtree")
    check_layers(result)
    check_no_workdir_left(result)


def case_one_raster_forest():
    result = run("one-forest", ["scene"], "rtrees", canvas=True)
    check_finished(result, stacked=False)
    check_files(result, "rtrees")
    check_layers(result)
    check_no_workdir_left(result)


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def case_seeded_forest_and_saved_model():
    """Two forest runs in one session are byte-identical; the saved forest applied gives the same map."""
    group = child(QGroupBox, "grpModelParameters")
    e2e.check(group.metaObject().className() == "QgsCollapsibleGroupBox", "the Model parameters group is a QGIS collapsible group")
    e2e.check(group.title() == "Model parameters" and group.property("collapsed"), "the Model parameters group opens collapsed")
    group.setProperty("collapsed", False)
    trees = child(QSpinBox, "spnForestTrees")
    e2e.check(trees.value() == 50, "the forest grows 50 trees by default (%d)" % trees.value())
    trees.setValue(30)
    e2e.pause(300)
    e2e.save_grab(state["dialog"], "dialog-model-parameters.png")
    try:
        first = run("seeded-1", ["noisy"], "rtrees", canvas=False, generalize=False)
        second = run("seeded-2", ["noisy"], "rtrees", canvas=False, generalize=False)
        for result in (first, second):
            e2e.check(not result["warnings"], "the forest run warns of nothing (%s)" % result["warnings"])
            e2e.check(os.path.isfile(result["forest"]), "the forest is saved to %s" % result["forest"])
        forest = read_file(first["forest"]).decode()
        e2e.check("\n   ntrees: 30\n" in forest, "the forest file holds the 30 trees set in the group")
        e2e.check(read_file(first["forest"]) == read_file(second["forest"]), "two forest runs in one session save byte-identical forests")
        e2e.check(read_file(first["output"]) == read_file(second["output"]), "two forest runs in one session give byte-identical maps")
        e2e.check(0 < sum(1 for v in gdal.Open(first["output"]).ReadRaster() if v) < WIDTH * HEIGHT, "the map holds both classes")

        child(QLineEdit, "leModelFile").setText(first["forest"])
        applied = run("saved-model", ["noisy"], "saved", canvas=True, generalize=False)
        e2e.check(not applied["warnings"], "the saved-model run warns of nothing (%s)" % applied["warnings"])
        e2e.check(read_file(applied["output"]) == read_file(first["output"]), "the saved forest gives the map of the run that trained it")
        e2e.check(sorted(os.listdir(applied["dir"])) == ["area.final.tif"], "a saved-model run writes the map alone (%s)" % os.listdir(applied["dir"]))
        e2e.check(not child(QComboBox, "cmbPresenceLayer").isEnabled(), "the presence layer box is off while a saved model is used")
        e2e.check(len(applied["added"]) == 1, "its result is added to the map")
    finally:
        child(QRadioButton, "rbDecisionTree").setChecked(True)
        trees.setValue(50)
        group.setProperty("collapsed", True)


def case_no_canvas():
    results = []
    for name, rasters in (("no-canvas-one", ["scene"]), ("no-canvas-two", ["scene", "dem"])):
        result = run(name, rasters, "dtree", canvas=False, points=True)
        check_finished(result, stacked=len(rasters) > 1)
        check_files(result, "dtree")
        e2e.check(os.path.isfile(result["points"]), "the training points are saved to %s" % result["points"])
        e2e.check(not result["added"], "add-to-canvas off adds no layer (%s)" % [a["name"] for a in result["added"]])
        results.append(result)
    for result in results:
        check_no_workdir_left(result)


def case_presence_outside():
    before = set(QgsProject.instance().mapLayers())
    result = run("outside", ["scene"], "dtree", canvas=True, presence="faraway")
    warnings = result["warnings"]
    e2e.check(len(warnings) == 1, "the failing run shows one warning (%s)" % [w["text"] for w in warnings])
    e2e.note("the warning reads: %r" % warnings[0]["text"])
    e2e.check(warnings[0]["title"] == "Arbolux" and warnings[0]["icon"] == QMessageBox.Warning, 'it is a warning titled "Arbolux"')
    e2e.check("presence" in warnings[0]["text"].lower(), "the warning speaks of the presence layer")
    e2e.check(not result["added"] and set(QgsProject.instance().mapLayers()) == before, "the failing run adds no layer")
    written = sorted(os.listdir(result["dir"]))
    e2e.check(not written, "the failing run writes no file (%s)" % written)
    e2e.check(not result["total"].startswith("Done"), "totalProgress does not claim the run is done (%r)" % result["total"])
    e2e.check(result["ok_enabled"], "OK is enabled again after the failed run")
    check_no_workdir_left(result)


CASES = [
    ("one raster, decision tree, on the map", case_one_raster_tree, False),
    ("screenshot", case_screenshot, True),
    ("two rasters, random forest, on the map", case_two_rasters_forest, False),
    ("two rasters, decision tree, on the map", case_two_rasters_tree, False),
    ("one raster, random forest, on the map", case_one_raster_forest, False),
    ("add-to-canvas off", case_no_canvas, False),
    ("presence layer outside the raster", case_presence_outside, False),
    ("seeded forest twice, then the saved model", case_seeded_forest_and_saved_model, False),
]


def run_case(index):
    state["cases_run"] = index
    if index == len(CASES):
        state["dialog"].findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()
        return
    title, function, asynchronous = CASES[index]
    e2e.note("case: " + title)

    def done():
        QTimer.singleShot(50, lambda: run_case(index + 1))

    try:
        if asynchronous:
            function(done)
            return
        function()
    except e2e.CheckFailed as error:
        state["failures"].append("%s: %s" % (title, error))
        e2e.note("FAILED - %s: %s" % (title, error))
    except Exception:  # noqa: BLE001 - one broken case must not stop the others
        state["failures"].append("%s: %s" % (title, traceback.format_exc()))
        e2e.note("FAILED - %s: %s" % (title, traceback.format_exc()))
    done()


def drive(dialog):
    e2e.check(dialog.objectName() == "ClassifierDialogBase", "the classification dialog is open")
    state["dialog"] = dialog
    dialog.findChild(QProgressBar, "stepProgress").valueChanged.connect(record_step)
    run_case(0)


def open_dialog():
    action = e2e.keep(e2e.main_action())
    e2e.check(action is not None, "the Arbolux entry is in the Plugins menu")
    action.trigger()  # returns when the dialog is closed
    state["watchdog"].stop()
    e2e.check(state.get("cases_run") == len(CASES), "every case ran")
    QgsProject.instance().removeAllMapLayers()
    shutil.rmtree(ROOT, ignore_errors=True)
    if state["failures"]:
        e2e.failed("%d case(s) failed:\n%s" % (len(state["failures"]), "\n".join(state["failures"])))
    else:
        e2e.passed()


def main():
    make_fixtures()
    QgsProject.instance().layerWasAdded.connect(record_added)
    watchdog = e2e.keep(QTimer())
    watchdog.timeout.connect(close_warnings)
    watchdog.start(100)
    state["watchdog"] = watchdog
    e2e.when_modal(drive)
    e2e.later(0, open_dialog)


e2e.later(0, main)
