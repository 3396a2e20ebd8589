"""Times the bench scene's tree run through the Arbolux dialog inside QGIS (bench/speed.py --dialog).

Run by tests/e2e/run_qgis.sh. Adds ARBOLUX_BENCH_SCENE's input.tif, presence.gpkg and absence.gpkg
to the project, opens the dialog from the Plugins menu, picks them (decision tree, discrete labels,
no generalisation, no points, nothing added to the map) with the output typed into the output
field, and presses OK ARBOLUX_BENCH_RUNS times. Each run is timed from the press to the end of the
run: the OK button enabled again with the total bar at "Done: 100%" and the output in place.
Prints "E2E: dialog run SECONDS s" per run.
"""

import os
import sys
import time

from qgis.core import QgsProject, QgsRasterLayer, QgsVectorLayer
from qgis.PyQt.QtCore import QTimer
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QLineEdit, QListWidget,
                                 QMessageBox, QProgressBar, QRadioButton)

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])
import e2e  # noqa: E402 - the helper module beside run_qgis.sh

SCENE = os.environ["ARBOLUX_BENCH_SCENE"]
OUTPUT = os.path.join(os.environ["ARBOLUX_BENCH_OUT"], "dialog.tif")
RUNS = int(os.environ.get("ARBOLUX_BENCH_RUNS", "3"))

state = {"times": [], "started": None, "dialog": None}


def child(dialog, kind, name):
    widget = dialog.findChild(kind, name)
    e2e.check(widget is not None, "the dialog has %s" % name)
    return widget


def add_layers():
    project = QgsProject.instance()
    raster = QgsRasterLayer(os.path.join(SCENE, "input.tif"), "input")
    e2e.check(raster.isValid(), "the bench raster opens in QGIS")
    project.addMapLayer(raster)
    for name in ("presence", "absence"):
        layer = QgsVectorLayer(os.path.join(SCENE, name + ".gpkg"), name, "ogr")
        e2e.check(layer.isValid(), "%s.gpkg opens in QGIS" % name)
        project.addMapLayer(layer)


def fill(dialog):
    state["dialog"] = dialog
    for name, layer in (("cmbPresenceLayer", "presence"), ("cmbAbsenceLayer", "absence")):
        combo = child(dialog, QComboBox, name)
        index = combo.findText(layer)
        e2e.check(index >= 0, "%s offers %s" % (name, layer))
        combo.setCurrentIndex(index)
    rasters = child(dialog, QListWidget, "rastersList")
    rasters.clearSelection()
    items = [rasters.item(i) for i in range(rasters.count()) if rasters.item(i).text() == "input"]
    e2e.check(len(items) == 1, "the raster list offers the bench raster")
    items[0].setSelected(True)
    child(dialog, QRadioButton, "rbDecisionTree").setChecked(True)
    child(dialog, QCheckBox, "discreteLabelsCheckBox").setChecked(True)
    child(dialog, QCheckBox, "generalizeCheckBox").setChecked(False)
    child(dialog, QCheckBox, "addToCanvasCheckBox").setChecked(False)
    child(dialog, QCheckBox, "savePointLayersCheckBox").setChecked(False)
    child(dialog, QLineEdit, "leOutputRaster").setText(OUTPUT)
    state["ok"] = child(dialog, QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok)
    state["total"] = child(dialog, QProgressBar, "totalProgress")
    e2e.later(200, start_run)


def start_run():
    if os.path.exists(OUTPUT):
        os.remove(OUTPUT)
    e2e.check(state["ok"].isEnabled(), "OK is enabled before run %d" % (len(state["times"]) + 1))
    state["started"] = time.monotonic()
    state["ok"].click()
    wait_for_end()


def run_ended():
    return state["ok"].isEnabled() and state["total"].text() == "Done: 100%" and os.path.exists(OUTPUT)


def wait_for_end():
    box = QApplication.activeModalWidget()
    if isinstance(box, QMessageBox):
        e2e.check(False, "the run warned: " + box.text())
    if not run_ended():
        e2e.check(time.monotonic() - state["started"] < 300, "run %d ends within 300 s" % (len(state["times"]) + 1))
        QTimer.singleShot(5, e2e.step(wait_for_end))
        return
    seconds = time.monotonic() - state["started"]
    state["times"].append(seconds)
    e2e.note("dialog run %.3f s" % seconds)
    if len(state["times"]) < RUNS:
        e2e.later(500, start_run)
        return
    state["dialog"].reject()
    e2e.later(200, finish)


def finish():
    if os.path.exists(OUTPUT):
        os.remove(OUTPUT)
    e2e.passed()


def main():
    add_layers()
    action = e2e.main_action()
    e2e.check(action is not None, "the Arbolux entry is in the Plugins menu")
    e2e.when_modal(e2e.step(fill))
    e2e.later(0, action.trigger)


QTimer.singleShot(0, e2e.step(main))
