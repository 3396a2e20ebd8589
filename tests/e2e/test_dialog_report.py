"""The accuracy report's controls in the dialog, in the QGIS desktop as a user meets them.

Started by run_qgis.sh with sample-data/sample.qgz. Two validation layers are drawn in a
GeoPackage of the test's own (sea and land areas apart from the training polygons) and added to
the project before the dialog opens.

- The "Model parameters" and "Validation" groups open with a click on their titles' buttons; the
  form scrolls the group just opened into sight; a screenshot shows the dialog with both open
  (dialog-validation.png).
- A run with the validation layers picked and 4 folds typed: the message bar's entry names the
  validation accuracy, its Details box and the log panel show the validation part of the report,
  whose sample counts and overall accuracy equal those counted here from the map and the layers'
  pixels; NAME_report.json holds the same; the fold count is kept for the next dialog.
"""

import json
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from osgeo import gdal, ogr, osr  # noqa: E402
from qgis.core import QgsApplication, QgsProject, QgsVectorLayer  # noqa: E402
from qgis.PyQt.QtCore import QPoint, QRect, QSettings, Qt, QTimer  # noqa: E402
from qgis.PyQt.QtTest import QTest  # noqa: E402
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QGroupBox, QLineEdit,  # noqa: E402
                                 QListWidget, QMessageBox, QPushButton, QRadioButton, QScrollArea,
                                 QSpinBox, QToolButton)
from qgis.utils import iface  # noqa: E402

ROOT = tempfile.mkdtemp(prefix="e2e-dialog-report-")
OUT = os.path.join(ROOT, "out")

# Validation areas in pixel coordinates of the sample scene (first column, first row, last
# column, last row): open sea off the coast, an inland lake and a turbid estuary (water unlike
# the training polygons, which the map partly misses), and mangrove and riverside vegetation.
VALIDATION = {
    "water_check": [(306, 186, 315, 225), (219, 272, 221, 276), (186, 342, 189, 348)],
    "land_check": [(302, 6, 319, 11), (197, 272, 206, 277)],
}

state = {"failures": [], "warnings": [], "log": []}


# --- Watching ------------------------------------------------------------------------------

def close_warnings():
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox) and widget.icon() == QMessageBox.Warning:
        state["warnings"].append(widget.text())
        widget.accept()


def record_log(message, tag, _level):
    if tag == "Arbolux":
        state["log"].append(message)


# --- Fixtures ------------------------------------------------------------------------------

def write_validation_layers(scene):
    """Writes the validation areas as polygon layers of one GeoPackage; returns its path."""
    source = gdal.Open(scene)
    gt = source.GetGeoTransform()
    srs = osr.SpatialReference()
    srs.ImportFromWkt(source.GetProjection())
    path = os.path.join(ROOT, "validation.gpkg")
    data = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    for name, boxes in VALIDATION.items():
        layer = data.CreateLayer(name, srs, ogr.wkbPolygon)
        for col0, row0, col1, row1 in boxes:
            ring = ogr.Geometry(ogr.wkbLinearRing)
            for col, row in ((col0, row0), (col1 + 1, row0), (col1 + 1, row1 + 1), (col0, row1 + 1), (col0, row0)):
                ring.AddPoint_2D(gt[0] + gt[1] * col + gt[2] * row, gt[3] + gt[4] * col + gt[5] * row)
            polygon = ogr.Geometry(ogr.wkbPolygon)
            polygon.AddGeometry(ring)
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetGeometry(polygon)
            layer.CreateFeature(feature)
    data = None
    return path


# --- The dialog ----------------------------------------------------------------------------

def child(kind, name):
    widget = state["dialog"].findChild(kind, name)
    if widget is None:
        raise e2e.CheckFailed("the dialog has no %s %s" % (kind.__name__, name))
    return widget


def open_group(name):
    """Opens a collapsed group by clicking the button in its title, as a user does."""
    group = child(QGroupBox, name)
    e2e.check(group.metaObject().className() == "QgsCollapsibleGroupBox", "%s is a QGIS collapsible group" % name)
    e2e.check(group.property("collapsed"), "%s opens collapsed" % name)
    buttons = group.findChildren(QToolButton)
    e2e.check(len(buttons) >= 1, "%s has a button in its title" % name)
    QTest.mouseClick(buttons[0], Qt.LeftButton)
    e2e.pause(200)
    e2e.check(not group.property("collapsed"), "a click on its title's button opens %s" % name)
    return group


def pick(combo_name, layer_id):
    combo = child(QComboBox, combo_name)
    e2e.check(combo.currentIndex() == 0 and combo.currentText() == "", "%s is empty by default" % combo_name)
    index = combo.findData(layer_id)
    e2e.check(index > 0, "%s offers the layer %s" % (combo_name, layer_id))
    combo.setCurrentIndex(index)


def case_validation_run():
    project = QgsProject.instance()
    scene = project.mapLayersByName("L7_ETMs")[0]
    water_check = project.mapLayersByName("water_check")[0].id()
    land_check = project.mapLayersByName("land_check")[0].id()

    open_group("grpModelParameters")
    state["height_parameters"] = state["dialog"].height()
    validation = open_group("grpValidation")
    folds = child(QSpinBox, "spnValidationFolds")
    e2e.check(folds.isVisible() and folds.value() == 5, "the folds box shows 5, the default (%d)" % folds.value())
    pick("cmbValidationPresenceLayer", water_check)
    pick("cmbValidationAbsenceLayer", land_check)
    folds.setFocus()
    folds.selectAll()
    QTest.keyClicks(folds, "4")
    QTest.keyClick(folds, Qt.Key_Tab)
    e2e.check(folds.value() == 4, "4 folds typed (%d)" % folds.value())

    combo_p, combo_a = child(QComboBox, "cmbPresenceLayer"), child(QComboBox, "cmbAbsenceLayer")
    combo_p.setCurrentIndex(combo_p.findText("water"))
    combo_a.setCurrentIndex(combo_a.findText("land"))
    e2e.check((combo_p.currentText(), combo_a.currentText()) == ("water", "land"), "training on water and land")
    rasters = child(QListWidget, "rastersList")
    rasters.clearSelection()
    for i in range(rasters.count()):
        rasters.item(i).setSelected(rasters.item(i).data(Qt.UserRole) == scene.id())
    child(QRadioButton, "rbDecisionTree").setChecked(True)
    child(QCheckBox, "addToCanvasCheckBox").setChecked(False)
    output = os.path.join(OUT, "validated.tif")
    field = child(QLineEdit, "leOutputRaster")
    field.setText(output)
    field.editingFinished.emit()

    dialog = state["dialog"]
    e2e.pause(400)
    # The form scrolls within the dialog; the group just opened is brought into sight.
    viewport = child(QScrollArea, "scrollArea").viewport()
    shown = QRect(validation.mapTo(viewport, QPoint(0, 0)), validation.size())
    e2e.check(viewport.rect().contains(shown), "the open Validation group is in sight in the dialog's form")
    e2e.check(dialog.frameGeometry().bottom() <= QApplication.primaryScreen().availableGeometry().bottom(), "the dialog stays within the screen")
    e2e.note("figure: the dialog is %d px high with both groups open, %d px with the model parameters alone, on a %d px high screen"
             % (dialog.height(), state["height_parameters"], QApplication.primaryScreen().geometry().height()))
    e2e.save_grab(dialog, "dialog-validation.png")

    bar = iface.messageBar()
    bar.clearWidgets()
    log_before = len(state["log"])
    e2e.press_ok_and_wait(dialog)
    e2e.check(not state["warnings"], "the run showed no warning (%s)" % state["warnings"])
    e2e.check(QSettings("Ostrevia", "Arbolux").value("validationFolds", type=int) == 4, "the fold count is stored under validationFolds")

    # The figures counted here: the validation pixels and how the map classified them.
    gpkg = state["gpkg"]
    presence = e2e.values_under(output, gpkg, "water_check")
    absence = e2e.values_under(output, gpkg, "land_check")
    right = sum(1 for v in presence if v == 1) + sum(1 for v in absence if v == 0)
    accuracy = float(right) / (len(presence) + len(absence))
    e2e.note("figure: %d presence and %d absence validation pixels, %d classified right" % (len(presence), len(absence), right))
    e2e.check(right < len(presence) + len(absence), "the map misses some validation pixels, so the figure is not a trivial 1.000")

    items = [item for item in bar.items() if item.title() == "Arbolux"]
    e2e.check(len(items) == 1, "one Arbolux entry in the message bar (%d)" % len(items))
    summary = re.search(r"validation accuracy (\d\.\d{3}), kappa", items[0].text())
    e2e.check(summary is not None, "the entry names the validation accuracy (%r)" % items[0].text())
    e2e.check(summary.group(1) == "%.3f" % accuracy, "the entry's validation accuracy %s is the map's on the layers (%.3f)" % (summary.group(1), accuracy))
    details = items[0].findChild(QPushButton, "btnReportDetails")
    e2e.check(details is not None, "the entry has a Details button")
    details.click()
    box = details.window().findChild(QMessageBox, "arboluxReportDetails")
    e2e.check(box is not None, "Details shows the report")
    text = box.text()
    e2e.check(text.startswith("Cross-validation, 4 folds"), "the report's estimate has the 4 folds typed (%r)" % text[:80])
    heading = "Validation layers, %d presence and %d absence samples (0 of them also training pixels):" % (len(presence), len(absence))
    e2e.check(heading in text, "the report has the validation part with the counts of the layers' pixels (%r)" % text)
    after = text.split(heading, 1)[1]
    e2e.check(after.lstrip().startswith("overall accuracy %.3f, kappa" % accuracy), "its overall accuracy is %.3f (%r)" % (accuracy, after[:60]))
    e2e.check("water_check" not in text.split("Training samples:", 1)[1].split("\n", 1)[0], "the validation layers are not among the training samples")
    e2e.pause(300)
    e2e.save_screen("dialog-validation-report.png")
    box.close()
    e2e.check(any(heading in message for message in state["log"][log_before:]), "the log panel has the validation part under Arbolux")

    with open(os.path.join(OUT, "validated_report.json")) as report_file:
        report = json.load(report_file)
    samples = report["samples"]["validation"]
    e2e.check((samples["presence"], samples["absence"]) == (len(presence), len(absence)), "NAME_report.json has the validation samples (%s)" % samples)
    e2e.check(abs(report["validation"]["overall_accuracy"] - accuracy) < 1e-9, "NAME_report.json has the overall accuracy")
    e2e.check(report["cross_validation"]["folds"] == 4, "NAME_report.json has the 4 folds")


def case_reopened():
    """The next dialog keeps the fold count and opens with empty validation boxes."""
    e2e.check(child(QSpinBox, "spnValidationFolds").value() == 4, "the next dialog shows the 4 folds stored")
    for name in ("cmbValidationPresenceLayer", "cmbValidationAbsenceLayer"):
        e2e.check(child(QComboBox, name).currentText() == "", "%s is empty again" % name)


# --- Running -------------------------------------------------------------------------------

def run_in_dialog(cases, then):
    def drive(widget):
        state["dialog"] = widget
        for title, function in cases:
            e2e.run_case(title, function, state["failures"])
        widget.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()

    e2e.open_dialog(state["action"], drive, then)


def finish():
    state["watchdog"].stop()
    QgsProject.instance().removeAllMapLayers()
    shutil.rmtree(ROOT, ignore_errors=True)
    e2e.verdict(state["failures"])


def main():
    project = QgsProject.instance()
    e2e.check(project.mapLayersByName("L7_ETMs"), "the sample project is open")
    os.makedirs(OUT)
    state["gpkg"] = write_validation_layers(os.path.join(project.absolutePath(), "L7_ETMs.tif"))
    for name in VALIDATION:
        layer = QgsVectorLayer("%s|layername=%s" % (state["gpkg"], name), name, "ogr")
        e2e.check(layer.isValid() and layer.featureCount() == len(VALIDATION[name]), "%s is a valid layer" % name)
        project.addMapLayer(layer)
    state["action"] = e2e.keep(e2e.main_action())
    e2e.check(state["action"] is not None, "the Arbolux entry is in the Plugins menu")
    QgsApplication.messageLog().messageReceived.connect(record_log)
    watchdog = e2e.keep(QTimer())
    watchdog.timeout.connect(close_warnings)
    watchdog.start(100)
    state["watchdog"] = watchdog
    run_in_dialog([("a run scored on validation layers picked in the dialog", case_validation_run)],
                  lambda: run_in_dialog([("the next dialog", case_reopened)], finish))


e2e.later(0, main)
