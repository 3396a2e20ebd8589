"""The dialog's traps, tried on the sample project in the QGIS desktop as a user meets them.

Started by run_qgis.sh with sample-data/sample.qgz (layers L7_ETMs, water_points, water,
land_line, land). Each case clicks and types in the real dialog and reports its own failure;
the verdict lists every failed case.

- Layer boxes: the presets are the two polygon layers, water and land; a pick in one box stays
  and a clash swaps the boxes, so the classes are never inverted behind the user's back.
- The output field: a path typed over the one chosen with Browse is the file written.
- Re-running onto the same output reloads the result layers in place, keeping their style.
- The legend of a result names "absence" and "presence" (screenshot of the layer panel).
- Layers and rasters of the same name: the run uses the one picked, in the boxes and in the
  layer selector.
"""

import hashlib
import os
import shutil
import sys
import tempfile
import traceback

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from osgeo import gdal  # noqa: E402
from qgis.core import Qgis, QgsProject, QgsRasterLayer, QgsVectorLayer  # noqa: E402
from qgis.PyQt.QtCore import Qt, QTimer  # noqa: E402
from qgis.PyQt.QtTest import QTest  # noqa: E402
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QFileDialog,  # noqa: E402
                                 QLineEdit, QListWidget, QMessageBox, QPushButton, QRadioButton,
                                 QToolButton, QTreeWidget)
from qgis.utils import iface  # noqa: E402

ROOT = tempfile.mkdtemp(prefix="e2e-dialog-faults-")
OUT = os.path.join(ROOT, "out")
os.makedirs(OUT)
SAMPLE = ""  # the sample project's folder, known once the project is open

state = {"failures": [], "warnings": [], "added": []}


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


# --- Watching ------------------------------------------------------------------------------

def close_warnings():
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox):
        state["warnings"].append(widget.text())
        widget.accept()


def record_added(layer):
    state["added"].append(layer.id())


# --- Driving the dialog as a user ------------------------------------------------------------

def dialog():
    widget = QApplication.activeModalWidget()
    if widget is None or widget.objectName() != "ClassifierDialogBase":
        raise e2e.CheckFailed("the classification dialog is not the active window (%s)" % widget)
    return widget


def child(kind, name):
    widget = dialog().findChild(kind, name)
    if widget is None:
        raise e2e.CheckFailed("the dialog has no %s %s" % (kind.__name__, name))
    return widget


def boxes():
    return child(QComboBox, "cmbPresenceLayer").currentText(), child(QComboBox, "cmbAbsenceLayer").currentText()


def click_item(combo_name, index):
    """Opens the combo box's list and clicks the item at index with the mouse."""
    combo = child(QComboBox, combo_name)
    combo.showPopup()
    yield 500  # a release right after the list opens is taken as the end of the opening click
    view = combo.view()
    model_index = view.model().index(index, 0)
    view.scrollTo(model_index)
    point = view.visualRect(model_index).center()
    QTest.mouseMove(view.viewport(), point)
    yield 100
    QTest.mouseClick(view.viewport(), Qt.LeftButton, Qt.NoModifier, point)
    yield 200
    e2e.check(not view.isVisible(), "the list of %s closed after the click" % combo_name)


def click_text(combo_name, text):
    combo = child(QComboBox, combo_name)
    index = combo.findText(text)
    e2e.check(index >= 0, "%s offers %s" % (combo_name, text))
    yield from click_item(combo_name, index)


def click_layer(combo_name, layer_id):
    combo = child(QComboBox, combo_name)
    index = combo.findData(layer_id)
    e2e.check(index >= 0, "%s offers the layer %s" % (combo_name, layer_id))
    yield from click_item(combo_name, index)
    e2e.check(combo.currentData() == layer_id, "%s shows the layer clicked" % combo_name)


def select_raster(layer_id):
    rasters = child(QListWidget, "rastersList")
    rasters.clearSelection()
    rows = [i for i in range(rasters.count()) if rasters.item(i).data(Qt.UserRole) == layer_id]
    e2e.check(len(rows) == 1, "rastersList lists the raster %s once" % layer_id)
    item = rasters.item(rows[0])
    QTest.mouseClick(rasters.viewport(), Qt.LeftButton, Qt.NoModifier, rasters.visualItemRect(item).center())
    e2e.check([i.data(Qt.UserRole) for i in rasters.selectedItems()] == [layer_id], "the clicked raster is the one selected")


def options(generalize=False, canvas=False):
    child(QRadioButton, "rbDecisionTree").setChecked(True)
    child(QCheckBox, "discreteLabelsCheckBox").setChecked(True)
    child(QCheckBox, "generalizeCheckBox").setChecked(generalize)
    child(QCheckBox, "addToCanvasCheckBox").setChecked(canvas)
    child(QCheckBox, "savePointLayersCheckBox").setChecked(False)


def browse(path):
    """Presses Browse and answers Qt's file dialog with path."""
    def answer(attempt=0):
        widget = QApplication.activeModalWidget()
        if isinstance(widget, QFileDialog):
            widget.setDirectory(os.path.dirname(path))
            widget.findChild(QLineEdit, "fileNameEdit").setText(os.path.basename(path))
            widget.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Save).click()
        elif attempt < 100:
            QTimer.singleShot(100, lambda: answer(attempt + 1))

    QTimer.singleShot(100, answer)
    child(QPushButton, "btnOutputFile").click()
    shown = child(QLineEdit, "leOutputRaster").text()
    e2e.check(os.path.realpath(shown) == os.path.realpath(path), "Browse put %s into the output field" % shown)


def type_output(text):
    """Selects the output field's text and types text over it, as a user does."""
    field = child(QLineEdit, "leOutputRaster")
    field.setFocus()
    field.selectAll()
    QTest.keyClick(field, Qt.Key_Delete)
    QTest.keyClicks(field, text)


def press_ok(expected=lambda warning: False):
    """Runs; every warning the run shows must be one that expected() accepts."""
    state["warnings"].clear()
    state["added"].clear()
    ok = child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok)
    e2e.check(ok.isEnabled(), "OK is enabled")
    e2e.press_ok_and_wait(dialog())
    unexpected = [w for w in state["warnings"] if not expected(w)]
    e2e.check(not unexpected, "the run showed no warning (%s)" % unexpected)


def share_of_ones(values):
    return float(sum(1 for v in values if v == 1)) / max(1, len(values))


# --- Cases -----------------------------------------------------------------------------------

def case_boxes():
    project = QgsProject.instance()
    state["water"] = project.mapLayersByName("water")[0].id()
    state["land"] = project.mapLayersByName("land")[0].id()
    state["scene"] = project.mapLayersByName("L7_ETMs")[0].id()
    e2e.check(boxes() == ("water", "land"), "the boxes open on the polygon layers water and land (%s, %s)" % boxes())
    # The clicks of the mended fault: before, "water" in presence showed "land", and then "land"
    # in absence showed "water", so the run classified land as presence without a word.
    yield from click_text("cmbPresenceLayer", "land")
    e2e.check(boxes() == ("land", "water"), "land clicked in presence stays; absence takes water (%s, %s)" % boxes())
    yield from click_text("cmbAbsenceLayer", "land")
    e2e.check(boxes() == ("water", "land"), "land clicked in absence stays; presence takes water back (%s, %s)" % boxes())
    yield from click_text("cmbAbsenceLayer", "water_points")
    e2e.check(boxes() == ("water", "water_points"), "a free pick changes only its own box (%s, %s)" % boxes())
    yield from click_text("cmbAbsenceLayer", "[multiple layers]")
    e2e.check(boxes() == ("water", "water_points"), '"[multiple layers]" picked in the list leaves the box as it was (%s, %s)' % boxes())
    yield from click_text("cmbAbsenceLayer", "land")

    # The run classifies what the boxes show: water as presence.
    options()
    select_raster(state["scene"])
    state["ref"] = os.path.join(OUT, "water.tif")
    browse(state["ref"])
    press_ok()
    water = share_of_ones(e2e.values_under(state["ref"], os.path.join(SAMPLE, "water.shp")))
    land = share_of_ones(e2e.values_under(state["ref"], os.path.join(SAMPLE, "land.gpkg"), "land"))
    e2e.check(water > 0.95 and land < 0.05, "water is presence (%.3f of its pixels are 1) and land absence (%.3f)" % (water, land))


def case_typed_output():
    a = os.path.join(OUT, "a.tif")
    b = os.path.join(OUT, "b.tif")
    browse(a)
    press_ok()
    e2e.check(os.path.isfile(a), "Browse's a.tif is written")
    before = (md5(a), os.stat(a).st_mtime_ns)

    # Typed over the chosen a.tif: a name without folder and extension goes into a.tif's folder.
    type_output("b")
    ok = child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok)
    press_ok()
    e2e.check(os.path.isfile(b), "the typed name is written as %s" % b)
    e2e.check((md5(a), os.stat(a).st_mtime_ns) == before, "a.tif is left as it was")
    e2e.check(child(QLineEdit, "leOutputRaster").text() == b, "the field shows the file written (%s)" % child(QLineEdit, "leOutputRaster").text())
    e2e.check(md5(b) == md5(a), "b.tif holds the same classification")

    # An empty field leaves OK enabled: pressed, it says what is missing, and nothing runs.
    type_output("")
    e2e.check(ok.isEnabled(), "OK is enabled while the output field is empty")
    state["warnings"].clear()
    ok.click()  # returns once the watchdog has closed the warning
    e2e.check(state["warnings"] == ["There are no input raster(s) selected or output file is not specified. Please check input and output "
                                    "parameters and try again."], "pressed, it warns that the output is missing (%s)" % state["warnings"])
    e2e.check(not dialog().property("running"), "no run started")
    type_output(b)
    e2e.check(ok.isEnabled(), "OK is enabled once a file is typed")
    yield 0


def layers_on(path):
    return [layer for layer in QgsProject.instance().mapLayers().values()
            if isinstance(layer, QgsRasterLayer) and os.path.realpath(layer.source()) == os.path.realpath(path)]


def case_rerun_reloads():
    out = os.path.join(OUT, "rerun.tif")
    smooth = os.path.join(OUT, "rerun_smooth.tif")
    options(generalize=True, canvas=True)
    type_output(out)
    press_ok()
    first, first_smooth = layers_on(out), layers_on(smooth)
    e2e.check(len(first) == 1 and len(first_smooth) == 1, "the first run adds one layer per result")
    e2e.check(sorted(state["added"]) == sorted([first[0].id(), first_smooth[0].id()]), "exactly those two layers are added")
    probe = QgsVectorLayer(os.path.join(SAMPLE, "water.shp"), "probe", "ogr")
    water_point = next(probe.getFeatures()).geometry().pointOnSurface().asPoint()
    provider_value = lambda layer: layer.dataProvider().sample(water_point, 1)[0]  # noqa: E731
    e2e.check(provider_value(first[0]) == 1, "the result shows water as 1")
    first[0].renderer().setOpacity(0.5)
    state["legend_layer"] = first[0].id()

    # The user swaps the classes and runs again onto the same file.
    yield from click_layer("cmbPresenceLayer", state["land"])
    e2e.check(boxes() == ("land", "water"), "the boxes swapped (%s, %s)" % boxes())
    press_ok()
    e2e.check(not state["added"], "the second run adds no layer (%s)" % state["added"])
    e2e.check(layers_on(out) == first and layers_on(smooth) == first_smooth, "one layer per file, the same ones")
    e2e.check(first[0].isValid() and provider_value(first[0]) == 0, "the reloaded layer shows the new content (water is 0)")
    e2e.check(provider_value(first_smooth[0]) == 0, "the reloaded smoothed layer shows the new content")
    e2e.check(first[0].renderer().opacity() == 0.5, "the layer keeps the opacity the user gave it")
    items = first[0].renderer().shader().rasterShaderFunction().colorRampItemList()
    e2e.check([(i.value, i.label) for i in items] == [(0.0, "absence"), (1.0, "presence")], "the layer keeps its classes' ramp")
    yield from click_layer("cmbPresenceLayer", state["water"])


def case_legend():
    layer = QgsProject.instance().mapLayer(state["legend_layer"])
    view = iface.layerTreeView()
    model = view.layerTreeModel()
    node = QgsProject.instance().layerTreeRoot().findLayer(layer.id())
    node.setExpanded(True)
    texts = [legend.data(Qt.DisplayRole) for legend in model.layerLegendNodes(node)]
    e2e.check(texts[-2:] == ["absence", "presence"], "the layer panel's legend reads absence, presence (%s)" % texts)
    view.setCurrentLayer(layer)
    view.expand(view.node2index(node))
    view.scrollTo(view.node2index(node))
    yield 800
    # The dialog is modal and stays open: the panel is drawn on its own.
    e2e.save_grab(view, "legend.png")
    e2e.save_grab(iface.mainWindow(), "legend-main-window.png")


def case_reproducible():
    """The same inputs give the same file, which the comparisons below rely on."""
    options()
    type_output(state["ref"])
    before = md5(state["ref"])
    press_ok()
    e2e.check(md5(state["ref"]) == before, "the same inputs give the same file")
    yield 0


CASES = [
    ("layer boxes keep the user's pick", case_boxes),
    ("the typed output path is written", case_typed_output),
    ("re-running onto the same output reloads its layers", case_rerun_reloads),
    ("the result legend names the classes", case_legend),
    ("a rerun is reproducible", case_reproducible),
]


# --- Same names: a second opening with layers of repeated names ------------------------------

def flipped_scene():
    """The scene upside down on the same grid: other pixels under the training layers."""
    source = gdal.Open(os.path.join(SAMPLE, "L7_ETMs.tif"))
    path = os.path.join(ROOT, "flipped.tif")
    target = gdal.GetDriverByName("GTiff").CreateCopy(path, source)
    width, height = target.RasterXSize, target.RasterYSize
    for band in range(1, target.RasterCount + 1):
        data = target.GetRasterBand(band).ReadRaster()
        rows = [data[row * width:(row + 1) * width] for row in range(height)]
        target.GetRasterBand(band).WriteRaster(0, 0, width, height, b"".join(reversed(rows)))
    target = None
    return path


def add_beside(make, same_name_id, after):
    """Adds the layer make() builds, remade until its id sorts after (or before) same_name_id.

    A lookup by name takes the first layer of the name in id order; the picked layer must come
    second for the test to tell the two apart. Ids end in a random part, so a few tries do."""
    for _attempt in range(50):
        layer = make()
        if layer.isValid() and (layer.id() > same_name_id) == after:
            QgsProject.instance().addMapLayer(layer)
            return layer.id()
    raise e2e.CheckFailed("no layer id on the wanted side of %s in 50 attempts" % same_name_id)


def setup_same_names():
    project = QgsProject.instance()
    flipped = flipped_scene()
    # "land" on the water polygons and "water" on the land polygons, picked instead of the
    # project's own, which come first in id order.
    state["land2"] = add_beside(lambda: QgsVectorLayer(os.path.join(SAMPLE, "water.shp"), "land", "ogr"), state["land"], after=True)
    state["water2"] = add_beside(lambda: QgsVectorLayer(os.path.join(SAMPLE, "land.gpkg") + "|layername=land", "water", "ogr"),
                                 state["water"], after=True)
    # A raster "L7_ETMs" on the flipped scene that comes first in id order; the project's scene is picked.
    state["decoy_scene"] = add_beside(lambda: QgsRasterLayer(flipped, "L7_ETMs", "gdal"), state["scene"], after=False)
    flipped_layer = QgsRasterLayer(flipped, "flipped", "gdal")
    project.addMapLayer(flipped_layer)
    state["flipped"] = flipped_layer.id()


def case_same_names_reference():
    options()
    select_raster(state["flipped"])
    yield from click_layer("cmbPresenceLayer", state["water"])
    yield from click_layer("cmbAbsenceLayer", state["land"])
    state["ref_flipped"] = os.path.join(OUT, "flipped_ref.tif")
    type_output(state["ref_flipped"])
    # The project's layers on a flipped scene mark the wrong pixels: the report rightly warns that
    # the held-out features score far below the training fit. That is advice on a run that worked:
    # it is in the run's message-bar entry, not in a box.
    press_ok()
    entries = [item for item in iface.messageBar().items() if item.title() == "Arbolux"]
    advised = [e for e in entries if e.text().startswith("classified flipped_ref.tif in ") and "over-fitted" in e.text()]
    e2e.check(len(advised) == 1 and advised[0].level() == Qgis.Warning,
              "the run's entry warns of over-fitting (%s)" % [(e.text(), e.level()) for e in entries])
    e2e.check(md5(state["ref_flipped"]) != md5(state["ref"]), "the flipped scene classifies to another file than the scene")
    # The project's layers again, now that names repeat: the same file as the first opening's.
    select_raster(state["scene"])
    out = os.path.join(OUT, "project_layers.tif")
    type_output(out)
    press_ok()
    e2e.check(md5(out) == md5(state["ref"]), "the project's own layers, picked among namesakes, give the first opening's file")


def case_same_names_boxes():
    combo = child(QComboBox, "cmbPresenceLayer")
    names = [combo.itemText(i) for i in range(combo.count())]
    e2e.check(names.count("water") == 2 and names.count("land") == 2, "both names are offered twice (%s)" % names)
    raster_names = [child(QListWidget, "rastersList").item(i).text() for i in range(child(QListWidget, "rastersList").count())]
    e2e.check(raster_names.count("L7_ETMs") == 2, "the raster name is listed twice (%s)" % raster_names)
    # Presence is the "land" that holds the water polygons, absence the "water" on the land ones.
    select_raster(state["scene"])
    yield from click_layer("cmbPresenceLayer", state["land2"])
    yield from click_layer("cmbAbsenceLayer", state["water2"])
    out = os.path.join(OUT, "same_names.tif")
    type_output(out)
    press_ok()
    e2e.check(md5(out) == md5(state["ref"]), "the run used the picked layers and raster: water is presence on the scene")


def select_in_selector(button_name, layer_id):
    def pick(attempt=0):
        selector = QApplication.activeModalWidget()
        if selector is None or selector.objectName() != "LayerSelectorDialogBase":
            if attempt < 100:
                QTimer.singleShot(100, lambda: pick(attempt + 1))
            return
        tree = selector.findChild(QTreeWidget, "treeLayers")
        rows = [tree.topLevelItem(i) for i in range(tree.topLevelItemCount())
                if tree.topLevelItem(i).data(0, Qt.UserRole) == layer_id]
        if len(rows) == 1:
            rect = tree.visualItemRect(rows[0])
            QTest.mouseClick(tree.viewport(), Qt.LeftButton, Qt.NoModifier, rect.center())
        state["selector_rows"] = [tree.topLevelItem(i).text(0) for i in range(tree.topLevelItemCount())]
        selector.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok).click()

    QTimer.singleShot(100, pick)
    child(QToolButton, button_name).click()  # returns when the selector closes
    e2e.check(child(QToolButton, button_name).isChecked(), "%s is pressed after a layer was chosen" % button_name)


def case_same_names_selector():
    select_in_selector("btnMultiPresence", state["land2"])
    e2e.check(state["selector_rows"].count("land") == 2, "the selector lists both layers named land")
    select_in_selector("btnMultiAbsence", state["water2"])
    e2e.check(boxes() == ("[multiple layers]", "[multiple layers]"), "both boxes show [multiple layers]")
    out = os.path.join(OUT, "same_names_selector.tif")
    type_output(out)
    press_ok()
    e2e.check(md5(out) == md5(state["ref"]), "the run used the layers picked in the selector")
    yield 0


SAME_NAME_CASES = [
    ("references on the flipped scene and on the project's layers", case_same_names_reference),
    ("same names in the boxes and the raster list", case_same_names_boxes),
    ("same names in the layer selector", case_same_names_selector),
]


# --- Running the cases ------------------------------------------------------------------------

def run_cases(cases, done):
    """Runs each case generator to its end, waiting the milliseconds it yields between steps."""
    def start(index):
        if index == len(cases):
            done()
            return
        title, function = cases[index]
        e2e.note("case: " + title)
        try:
            generator = function()
        except Exception as error:  # noqa: BLE001 - one broken case must not stop the others
            fail(title, error)
            QTimer.singleShot(0, lambda: start(index + 1))
            return
        resume(index, title, generator)

    def resume(index, title, generator):
        try:
            delay = next(generator) if generator is not None else None
        except StopIteration:
            delay = None
        except Exception as error:  # noqa: BLE001
            fail(title, error)
            delay = None
        if delay is None:
            QTimer.singleShot(50, lambda: start(index + 1))
        else:
            QTimer.singleShot(delay, lambda: resume(index, title, generator))

    def fail(title, error):
        message = str(error) if isinstance(error, e2e.CheckFailed) else traceback.format_exc()
        state["failures"].append("%s: %s" % (title, message))
        e2e.note("FAILED - %s: %s" % (title, message))

    start(0)


def open_dialog_and_run(cases, then):
    """Opens the dialog, runs the cases in it, closes it and calls then()."""
    def drive(widget):
        state["dialog"] = widget
        run_cases(cases, lambda: widget.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click())

    e2e.open_dialog(state["action"], drive, then)


def finish():
    state["watchdog"].stop()
    QgsProject.instance().removeAllMapLayers()
    shutil.rmtree(ROOT, ignore_errors=True)
    if state["failures"]:
        e2e.failed("%d case(s) failed:\n%s" % (len(state["failures"]), "\n".join(state["failures"])))
    else:
        e2e.passed()


def second_opening():
    try:
        setup_same_names()
    except Exception as error:  # noqa: BLE001
        state["failures"].append("same names set-up: %s" % error)
        finish()
        return
    open_dialog_and_run(SAME_NAME_CASES, finish)


def main():
    global SAMPLE
    e2e.check(QgsProject.instance().mapLayersByName("L7_ETMs"), "the sample project is open")
    SAMPLE = QgsProject.instance().absolutePath()
    state["action"] = e2e.keep(e2e.main_action())
    e2e.check(state["action"] is not None, "the Arbolux entry is in the Plugins menu")
    QgsProject.instance().layerWasAdded.connect(record_added)
    watchdog = e2e.keep(QTimer())
    watchdog.timeout.connect(close_warnings)
    watchdog.start(100)
    state["watchdog"] = watchdog
    open_dialog_and_run(CASES, second_opening)


e2e.later(0, main)
