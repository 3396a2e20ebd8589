"""Runs one classification of the sample scene through the Arbolux dialog inside QGIS.

Started by QGIS with --code on the sample project. Drives the dialog by its widgets' object
names (decision tree, generalisation, presence probability and add-to-canvas on, training points
saved), renders the styled result over the scene to a PNG and prints where everything is and the
run's accuracy report, as the dialog logs it under "Arbolux". The output folder comes
from ARBOLUX_DEMO_OUT. Ends with a line "E2E-VERDICT: PASS" or "E2E-VERDICT: FAIL <why>".
"""

import os
import time

from osgeo import gdal, ogr
from qgis.core import QgsApplication, QgsMapRendererSequentialJob, QgsMapSettings, QgsProject
from qgis.PyQt.QtCore import QEventLoop, QSize, Qt, QTimer
from qgis.PyQt.QtGui import QColor
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QFileDialog,
                                 QLineEdit, QListWidget, QMessageBox, QProgressBar, QPushButton,
                                 QRadioButton, QSpinBox)
from qgis.utils import iface

OUT_DIR = os.environ.get("ARBOLUX_DEMO_OUT", "/tmp/arbolux-demo")
OUTPUT = os.path.join(OUT_DIR, "l7_water.tif")
PRESENCE = os.environ.get("ARBOLUX_DEMO_PRESENCE", "water")
ABSENCE = os.environ.get("ARBOLUX_DEMO_ABSENCE", "land")
RASTER = "L7_ETMs"

state = {"warnings": [], "started": None, "elapsed": None, "log": []}
keep = []


def say(line):
    os.write(1, (line + "\n").encode("utf-8"))


def finish(rc, message=""):
    say("E2E-VERDICT: PASS" if rc == 0 else "E2E-VERDICT: FAIL " + message)
    QgsProject.instance().clear()
    QgsApplication.exit(rc)


def main_action():
    for action in iface.pluginMenu().actions():
        menu = action.menu()
        if menu is not None and action.text().replace("&", "") == "Arbolux":
            for entry in menu.actions():
                if entry.text() == "Arbolux":
                    return entry
    return None


def close_message_boxes():
    """Records and closes any warning, so that a failed run cannot hang the demo."""
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox):
        state["warnings"].append(widget.text())
        widget.accept()


def answer_file_dialog():
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QFileDialog):
        # Typed as a user would: Qt's own dialog takes a name typed into its file name box.
        widget.setDirectory(OUT_DIR)
        widget.findChild(QLineEdit, "fileNameEdit").setText(os.path.basename(OUTPUT))
        buttons = widget.findChild(QDialogButtonBox, "buttonBox")
        buttons.button(QDialogButtonBox.Save).click()
    else:
        QTimer.singleShot(100, answer_file_dialog)


def drive_dialog(attempt=0):
    dialog = QApplication.activeModalWidget()
    if dialog is None or dialog.objectName() != "ClassifierDialogBase":
        if attempt > 100:
            return finish(1, "the Arbolux dialog did not open")
        return QTimer.singleShot(100, lambda: drive_dialog(attempt + 1))

    def child(kind, name):
        widget = dialog.findChild(kind, name)
        if widget is None:
            raise RuntimeError("no widget " + name)
        return widget

    try:
        for name, layer in (("cmbPresenceLayer", PRESENCE), ("cmbAbsenceLayer", ABSENCE)):
            combo = child(QComboBox, name)
            index = combo.findText(layer)
            if index < 0:
                return finish(1, "layer %s is not offered in %s" % (layer, name))
            combo.setCurrentIndex(index)
        rasters = child(QListWidget, "rastersList")
        items = rasters.findItems(RASTER, Qt.MatchExactly)
        if not items:
            return finish(1, "raster %s is not listed" % RASTER)
        items[0].setSelected(True)
        child(QRadioButton, "rbDecisionTree").setChecked(True)
        child(QCheckBox, "discreteLabelsCheckBox").setChecked(True)
        child(QCheckBox, "generalizeCheckBox").setChecked(True)
        child(QSpinBox, "spnKernelSize").setValue(3)
        child(QCheckBox, "addToCanvasCheckBox").setChecked(True)
        child(QCheckBox, "savePointLayersCheckBox").setChecked(True)
        child(QCheckBox, "probabilityCheckBox").setChecked(True)

        QTimer.singleShot(200, answer_file_dialog)
        child(QPushButton, "btnOutputFile").click()
        if child(QLineEdit, "leOutputRaster").text() != OUTPUT:
            return finish(1, "the output file was not taken: " + child(QLineEdit, "leOutputRaster").text())

        watchdog = QTimer()
        watchdog.timeout.connect(close_message_boxes)
        watchdog.start(200)
        keep.append(watchdog)

        log = QgsApplication.messageLog()
        log.messageReceived.connect(lambda message, tag, level: tag == "Arbolux" and state["log"].append(message))
        keep.append(log)
        state["started"] = time.monotonic()
        child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok).click()
        wait_for_run(dialog)
        state["elapsed"] = time.monotonic() - state["started"]
        watchdog.stop()

        total = child(QProgressBar, "totalProgress")
        state["total"] = total.text()
        dialog.reject()
    except RuntimeError as error:
        return finish(1, str(error))
    QTimer.singleShot(0, report)


def wait_for_run(dialog, limit=180.0):
    """The run goes on in a thread of its own while QGIS stays live: wait until it has ended."""
    loop = QEventLoop()
    timer = QTimer()
    deadline = time.monotonic() + limit
    timer.timeout.connect(lambda: (not dialog.property("running") or time.monotonic() > deadline) and loop.quit())
    timer.start(20)
    if dialog.property("running"):
        loop.exec_()
    timer.stop()


def render(layers, extent, crs, path):
    settings = QgsMapSettings()
    settings.setLayers(layers)
    settings.setDestinationCrs(crs)
    settings.setExtent(extent)
    settings.setOutputSize(QSize(698, 704))
    settings.setBackgroundColor(QColor("white"))
    job = QgsMapRendererSequentialJob(settings)
    job.start()
    job.waitForFinished()
    job.renderedImage().save(path)


def report():
    if state["warnings"]:
        return finish(1, "the run warned: " + " | ".join(state["warnings"]))
    if state.get("total") != "Done: 100%":
        return finish(1, "the total bar shows %r" % state.get("total"))

    base = os.path.join(OUT_DIR, "l7_water")
    files = {"result": OUTPUT, "smoothed": base + "_smooth.tif", "tree": base + "_tree.yaml",
             "points": base + "_train_points.shp", "probability": base + "_probability.tif", "report": base + "_report.json"}
    for label, path in files.items():
        if not os.path.exists(path):
            return finish(1, "%s %s was not written" % (label, path))

    project = QgsProject.instance()
    names = [layer.name() for layer in project.layerTreeRoot().layerOrder()]
    results = [layer for layer in project.mapLayers().values() if layer.name() in ("l7_water", "l7_water_smooth")]
    if len(results) != 2:
        return finish(1, "result layers in the project: %s" % names)
    scene = project.mapLayersByName(RASTER)[0]
    smoothed = [layer for layer in results if layer.name() == "l7_water_smooth"][0]
    png = os.path.join(OUT_DIR, "l7_water_map.png")
    render([smoothed, scene], scene.extent(), scene.crs(), png)

    dataset = gdal.Open(OUTPUT)
    values = dataset.GetRasterBand(1).ReadAsArray()
    share = float((values == 1).sum()) / values.size
    dataset = None

    counts = {0: 0, 1: 0}
    source = ogr.Open(files["points"])
    for feature in source.GetLayer(0):
        counts[feature.GetField("Class")] = counts.get(feature.GetField("Class"), 0) + 1
    source = None

    lines = ["Arbolux demo: classified %s (decision tree, 3 x 3 generalisation)" % scene.source()]
    for label in ("result", "smoothed", "tree", "points", "probability", "report"):
        lines.append("  %-12s %s" % (label + ":", files[label]))
    lines.append("  %-12s %s" % ("map:", png))
    lines.append("  summary:     %d presence and %d absence samples, %.1f %% of pixels classified as presence (water), %.1f s"
                 % (counts.get(1, 0), counts.get(0, 0), 100.0 * share, state["elapsed"]))
    # The run's log entry: its notice, then the accuracy report.
    entries = [message for message in state["log"] if "Training fit" in message]
    if not entries:
        return finish(1, "no accuracy report in the log panel (%s)" % state["log"])
    lines.append("Accuracy report (also in %s):" % files["report"])
    lines += ["  " + line for line in entries[-1].splitlines()[1:] if line.strip()]
    with open(os.path.join(OUT_DIR, "summary.txt"), "w") as summary:
        summary.write("\n".join(lines) + "\n")
    for line in lines:
        say("E2E: " + line)
    if not 0.02 < share < 0.6:
        return finish(1, "implausible share of water: %.3f" % share)
    finish(0)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    action = main_action()
    if action is None:
        return finish(1, "the Arbolux entry is not in the Plugins menu")
    keep.append(action)
    QTimer.singleShot(0, action.trigger)
    QTimer.singleShot(300, drive_dialog)


QTimer.singleShot(0, main)
