"""A land-cover map of five classes through the dialog's "Layers with a class field" in the QGIS
desktop: the map added to the project with its classes' names in the layer panel's legend.

Fixtures are made here with GDAL and OGR: a three-band 50 x 20 scene of five stripes of ten
columns, each of its own colour; training polygons in a GeoPackage with a text field
"landcover" naming their stripe's class (two per class), and validation polygons in a second
GeoPackage with the same field. The names get the codes 1..5 in sorted order.

- On a laptop's 1366 x 768 screen. The mode is chosen with a click; the field box offers "landcover" (not the GeoPackage's fid)
  and the Validation group's box takes it for the validation layer.
- A forest run: no warning, the map holds each stripe's code, the report scores the validation
  polygons without error, the map is added styled with the five names and colours.
- The layer panel's legend lists the five names (its legend nodes), and its screenshot
  (land-cover-legend.png) shows each class's colour; the dialog is in dialog-land-cover.png and, scrolled
  to the Validation group, dialog-land-cover-validation.png.
"""

import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from osgeo import gdal, ogr, osr  # noqa: E402
from qgis.core import QgsProject, QgsRasterLayer, QgsVectorLayer  # noqa: E402
from qgis.PyQt.QtCore import Qt, QTimer  # noqa: E402
from qgis.PyQt.QtGui import QColor  # noqa: E402
from qgis.PyQt.QtTest import QTest  # noqa: E402
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QGroupBox,  # noqa: E402
                                 QLineEdit, QListWidget, QMessageBox, QRadioButton, QScrollArea, QToolButton)
from qgis.utils import iface  # noqa: E402

WIDTH, HEIGHT, STRIPE = 50, 20, 10
ORIGIN_X, ORIGIN_Y, PIXEL = 500000.0, 4000000.0, 10.0
EPSG = 32633
# Each stripe's class and its colour in the three bands, left to right.
STRIPES = [("water", (20, 40, 120)), ("forest", (30, 110, 40)), ("meadow", (120, 190, 80)), ("town", (200, 90, 90)), ("bare", (210, 200, 170))]
NAMES = sorted(name for name, _ in STRIPES)
CODE = {name: NAMES.index(name) + 1 for name in NAMES}

ROOT = tempfile.mkdtemp(prefix="e2e-dialog-land-cover-")
OUT = os.path.join(ROOT, "out")
state = {"failures": [], "warnings": []}


# --- Fixtures ------------------------------------------------------------------------------

def srs():
    reference = osr.SpatialReference()
    reference.ImportFromEPSG(EPSG)
    return reference


def write_scene(path):
    dataset = gdal.GetDriverByName("GTiff").Create(path, WIDTH, HEIGHT, 3, gdal.GDT_Byte)
    dataset.SetGeoTransform((ORIGIN_X, PIXEL, 0.0, ORIGIN_Y, 0.0, -PIXEL))
    dataset.SetProjection(srs().ExportToWkt())
    for band in range(3):
        row = bytes(STRIPES[col // STRIPE][1][band] for col in range(WIDTH))
        dataset.GetRasterBand(band + 1).WriteRaster(0, 0, WIDTH, HEIGHT, row * HEIGHT)
    dataset = None
    return path


def rect(col0, row0, col1, row1):
    """The polygon over pixels col0..col1, row0..row1."""
    x0, x1 = ORIGIN_X + col0 * PIXEL, ORIGIN_X + (col1 + 1) * PIXEL
    y0, y1 = ORIGIN_Y - row0 * PIXEL, ORIGIN_Y - (row1 + 1) * PIXEL
    return "POLYGON((%f %f, %f %f, %f %f, %f %f, %f %f))" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0)


def write_polygons(path, features):
    """A GeoPackage of polygons with the text field landcover: features are (wkt, class)."""
    source = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = source.CreateLayer(os.path.splitext(os.path.basename(path))[0], srs(), ogr.wkbPolygon)
    layer.CreateField(ogr.FieldDefn("landcover", ogr.OFTString))
    for wkt, name in features:
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetField("landcover", name)
        feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
        layer.CreateFeature(feature)
    source = None
    return path


def make_fixtures():
    os.makedirs(OUT)
    scene = write_scene(os.path.join(ROOT, "scene.tif"))
    training, validation = [], []
    for i, (name, _) in enumerate(STRIPES):
        left = i * STRIPE
        training += [(rect(left + 1, 1, left + 8, 6), name), (rect(left + 1, 13, left + 8, 18), name)]
        validation.append((rect(left + 3, 8, left + 6, 11), name))
    return scene, write_polygons(os.path.join(ROOT, "training.gpkg"), training), write_polygons(os.path.join(ROOT, "check.gpkg"), validation)


# --- The dialog ----------------------------------------------------------------------------

def child(kind, name):
    widget = state["dialog"].findChild(kind, name)
    if widget is None:
        raise e2e.CheckFailed("the dialog has no %s %s" % (kind.__name__, name))
    return widget


def close_warnings():
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox):
        state["warnings"].append(widget.text())
        widget.accept()


def check_item(list_name, layer_name):
    items = child(QListWidget, list_name).findItems(layer_name, Qt.MatchExactly)
    e2e.check(len(items) == 1, "%s lists %s once" % (list_name, layer_name))
    items[0].setCheckState(Qt.Checked)


def offered(box):
    return [box.itemText(i) for i in range(box.count())]


def case_set_up():
    dialog = state["dialog"]
    mode = child(QRadioButton, "rbClassFieldLayers")
    QTest.mouseClick(mode, Qt.LeftButton)
    e2e.check(mode.isChecked(), "a click chooses \"Layers with a class field\"")
    e2e.check(not child(QComboBox, "cmbPresenceLayer").isVisible() and child(QListWidget, "lstTrainingLayers").isVisible(),
              "the training layer list shows in place of the presence and absence boxes")
    check_item("lstTrainingLayers", "training")
    field = child(QComboBox, "cmbClassField")
    e2e.check(offered(field) == ["landcover"] and field.currentText() == "landcover",
              "the field box offers the text field landcover, not the feature id (%s)" % offered(field))

    group = child(QGroupBox, "grpValidation")
    QTest.mouseClick(group.findChildren(QToolButton)[0], Qt.LeftButton)
    e2e.pause(200)
    e2e.check(not group.property("collapsed"), "the Validation group opens")
    e2e.check(child(QListWidget, "lstValidationLayers").isVisible() and not child(QComboBox, "cmbValidationPresenceLayer").isVisible(),
              "it shows the validation layers with a class field")
    check_item("lstValidationLayers", "check")
    screen = QApplication.primaryScreen().availableGeometry()
    ok = dialog.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok)
    e2e.check(screen.contains(dialog.frameGeometry()) and ok.isVisible(),
              "on a %d x %d screen the dialog, with the Validation group open, stays within it" % (screen.width(), screen.height()))
    e2e.check(child(QComboBox, "cmbValidationClassField").currentText() == "landcover", "the validation layer's field is the training one")

    rasters = child(QListWidget, "rastersList")
    rasters.clearSelection()
    rasters.findItems("scene", Qt.MatchExactly)[0].setSelected(True)
    child(QRadioButton, "rbRandomTrees").setChecked(True)
    child(QCheckBox, "addToCanvasCheckBox").setChecked(True)
    output = child(QLineEdit, "leOutputRaster")
    output.setText(os.path.join(OUT, "landcover.tif"))
    output.editingFinished.emit()
    dialog.raise_()
    e2e.pause(300)
    e2e.save_grab(dialog, "dialog-land-cover-validation.png")
    scroll = child(QScrollArea, "scrollArea")
    scroll.ensureWidgetVisible(mode)
    e2e.pause(300)
    e2e.save_grab(dialog, "dialog-land-cover.png")


def case_run():
    state["warnings"].clear()
    e2e.press_ok_and_wait(state["dialog"])
    e2e.check(not state["warnings"], "the run showed no warning (%s)" % state["warnings"])
    path = os.path.join(OUT, "landcover.tif")
    e2e.check(os.path.isfile(path), "the run wrote landcover.tif")
    dataset = gdal.Open(path)  # kept while its band is read
    band = dataset.GetRasterBand(1)
    values = band.ReadRaster()
    for i, (name, _) in enumerate(STRIPES):
        found = {values[r * WIDTH + i * STRIPE + c] for r in range(HEIGHT) for c in range(STRIPE)}
        e2e.check(found == {CODE[name]}, "the %s stripe is mapped as code %d (%s)" % (name, CODE[name], sorted(found)))
    with open(os.path.join(OUT, "landcover_report.json")) as f:
        report = json.load(f)
    e2e.check([c["name"] for c in report["classes"]] == NAMES, "the report lists the five classes")
    e2e.check(report["validation"]["overall_accuracy"] == 1.0 and len(report["validation"]["confusion_matrix"]) == 5,
              "the validation polygons are scored on a 5 x 5 matrix without error")


def case_legend():
    layers = QgsProject.instance().mapLayersByName("landcover")
    e2e.check(len(layers) == 1 and isinstance(layers[0], QgsRasterLayer), "the map is added to the project once")
    layer = layers[0]
    renderer = layer.renderer()
    e2e.check(renderer.type() == "paletted", "the map is styled by class (%s)" % renderer.type())
    classes = renderer.classes()
    e2e.check([(c.value, c.label) for c in classes] == [(CODE[n], n) for n in NAMES], "its classes are the codes with their names")

    view = iface.layerTreeView()
    node = QgsProject.instance().layerTreeRoot().findLayer(layer.id())
    node.setExpanded(True)
    texts = [legend.data(Qt.DisplayRole) for legend in view.layerTreeModel().layerLegendNodes(node)]
    # Under the band's title, as QGIS shows a paletted layer.
    e2e.check(texts[-5:] == NAMES and len(texts) == 6, "the layer panel's legend lists the five names (%s)" % texts)
    view.setCurrentLayer(layer)
    view.expand(view.node2index(node))
    view.scrollTo(view.node2index(node))
    e2e.pause(800)
    # The dialog is modal and stays open: the panel is drawn on its own.
    image = view.grab().toImage()
    e2e.save_grab(view, "land-cover-legend.png")
    seen = {image.pixel(x, y) & 0xFFFFFF for x in range(image.width()) for y in range(image.height())}
    missing = [c.label for c in classes if c.color.rgb() & 0xFFFFFF not in seen]
    e2e.check(not missing, "the panel's screenshot shows every class's colour (missing: %s)" % missing)
    e2e.check(len({c.color.rgb() for c in classes}) == 5, "the five classes have five colours (%s)" % [QColor(c.color).name() for c in classes])


CASES = [("class-field mode set up", case_set_up), ("a five-class forest run", case_run), ("the legend names the classes", case_legend)]


# --- Running -------------------------------------------------------------------------------

def drive(dialog):
    state["dialog"] = dialog
    for title, function in CASES:
        e2e.run_case(title, function, state["failures"])
        if state["failures"]:
            break
    dialog.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()


def finish():
    state["watchdog"].stop()
    QgsProject.instance().removeAllMapLayers()
    shutil.rmtree(ROOT, ignore_errors=True)
    e2e.verdict(state["failures"])


def main():
    scene, training, validation = make_fixtures()
    project = QgsProject.instance()
    layers = [QgsRasterLayer(scene, "scene", "gdal"), QgsVectorLayer(training, "training", "ogr"), QgsVectorLayer(validation, "check", "ogr")]
    for layer in layers:
        e2e.check(layer.isValid(), "%s is a valid layer" % layer.name())
    project.addMapLayers(layers)
    action = e2e.keep(e2e.main_action())
    e2e.check(action is not None, "the Arbolux entry is in the Plugins menu")
    watchdog = e2e.keep(QTimer())
    watchdog.timeout.connect(close_warnings)
    watchdog.start(100)
    state["watchdog"] = watchdog
    e2e.open_dialog(action, drive, e2e.step(finish))


e2e.later(0, main)
