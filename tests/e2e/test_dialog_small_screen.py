"""The dialog on a laptop's screen of 1366 x 768 pixels, in the QGIS desktop as a new user meets it.

Started by run_qgis.sh --screen 1366x768 with sample-data/sample.qgz. Each case reports its own
failure; the verdict lists every failed case. Screenshots (in the artefacts folder):
small-screen-opened.png, small-screen-groups-open.png, small-screen-running.png,
small-screen-after-run.png and small-screen-after-run-main-window.png.

- Opened: the dialog lies within the screen, the project's only raster is preselected, OK is
  enabled with the output empty and says what is missing when pressed.
- Every group open: OK, Close and both bars are still within the screen and the dialog; the form
  scrolls instead.
- Running (stacking two rasters with a merge utility that takes a minute): Cancel and the bars are
  within the screen, the inputs are disabled and a click on the raster list changes nothing;
  Cancel ends the run and gives the inputs back.
- A run that works with 6 presence samples: no box; its advice is in the one Arbolux entry of the
  message bar, at the warning level, and in the log panel; its layers are in a group named after
  the output, under the training layers and over the scene, the probability switched off. The
  next run's entry replaces it.
- Reopened: the training layers, the rasters and the output of the last run come back.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from qgis.core import Qgis, QgsApplication, QgsLayerTreeGroup, QgsProject, QgsRasterLayer  # noqa: E402
from qgis.PyQt.QtCore import QPoint, QRect, QSettings, Qt, QTimer  # noqa: E402
from qgis.PyQt.QtTest import QTest  # noqa: E402
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QGroupBox,  # noqa: E402
                                 QLineEdit, QListWidget, QMessageBox, QProgressBar, QPushButton,
                                 QRadioButton, QScrollArea, QToolButton)
from qgis.utils import iface  # noqa: E402

ROOT = tempfile.mkdtemp(prefix="e2e-dialog-small-screen-")
OUT = os.path.join(ROOT, "out")
TWIN = "L7_ETMs_twin"

state = {"failures": [], "boxes": [], "log": []}


# --- Watching ------------------------------------------------------------------------------

def close_boxes():
    """Every message box that opens is recorded and closed, as a user would."""
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox):
        state["boxes"].append(widget.text())
        widget.accept()


def record_log(message, tag, level):
    if tag == "Arbolux":
        state["log"].append((message, level))


# --- The dialog ----------------------------------------------------------------------------

def child(kind, name):
    widget = state["dialog"].findChild(kind, name)
    if widget is None:
        raise e2e.CheckFailed("the dialog has no %s %s" % (kind.__name__, name))
    return widget


def button(which):
    return child(QDialogButtonBox, "buttonBox").button(which)


def running():
    return bool(state["dialog"].property("running"))


def screen_rect():
    return QApplication.primaryScreen().availableGeometry()


def global_rect(widget):
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size())


def describe(rect):
    return "%d x %d at %d, %d" % (rect.width(), rect.height(), rect.x(), rect.y())


def check_in_reach(widgets):
    """Each widget is shown, within the screen and within the dialog."""
    screen = screen_rect()
    dialog = global_rect(state["dialog"])
    for widget in widgets:
        name = widget.objectName() or widget.text()
        rect = global_rect(widget)
        e2e.check(widget.isVisible(), "%s is shown" % name)
        e2e.check(screen.contains(rect) and dialog.contains(rect),
                  "%s lies within the screen (%s) and the dialog (%s): %s" % (name, describe(screen), describe(dialog), describe(rect)))


def selected_rasters():
    return [item.text() for item in child(QListWidget, "rastersList").selectedItems()]


def select_rasters(names):
    rasters = child(QListWidget, "rastersList")
    rasters.clearSelection()
    for name in names:
        items = rasters.findItems(name, Qt.MatchExactly)
        e2e.check(len(items) == 1, "rastersList lists %s once" % name)
        items[0].setSelected(True)


def set_layers(presence, absence):
    combo_p, combo_a = child(QComboBox, "cmbPresenceLayer"), child(QComboBox, "cmbAbsenceLayer")
    combo_p.setCurrentIndex(combo_p.findText(presence))
    combo_a.setCurrentIndex(combo_a.findText(absence))
    e2e.check((combo_p.currentText(), combo_a.currentText()) == (presence, absence), "training on %s and %s" % (presence, absence))


def set_output(path):
    field = child(QLineEdit, "leOutputRaster")
    field.setText(path)
    field.editingFinished.emit()


def open_group(name):
    """Opens a collapsed group with a click on the button in its title, as a user does."""
    group = child(QGroupBox, name)
    buttons = group.findChildren(QToolButton)
    e2e.check(group.property("collapsed") and len(buttons) >= 1, "%s opens collapsed, with a button in its title" % name)
    QTest.mouseClick(buttons[0], Qt.LeftButton)
    e2e.pause(200)
    e2e.check(not group.property("collapsed"), "a click on its title's button opens %s" % name)


def arbolux_entries():
    return [item for item in iface.messageBar().items() if item.title() == "Arbolux"]


def tree_rows(group):
    rows = []
    for node in group.children():
        name = "[%s]" % node.name() if isinstance(node, QgsLayerTreeGroup) else node.name()
        rows.append(name if node.itemVisibilityChecked() else name + " (off)")
    return rows


# --- Cases ---------------------------------------------------------------------------------

def case_opened():
    dialog = state["dialog"]
    screen = screen_rect()
    e2e.check((screen.width(), screen.height()) == (1366, 768), "the screen is 1366 x 768 (%s)" % describe(screen))
    e2e.check(screen.contains(dialog.frameGeometry()), "the dialog opens within the screen (%s)" % describe(dialog.frameGeometry()))
    e2e.note("figure: the dialog opens at %d x %d on a %d x %d screen" % (dialog.width(), dialog.height(), screen.width(), screen.height()))
    check_in_reach([button(QDialogButtonBox.Ok), button(QDialogButtonBox.Close), child(QProgressBar, "stepProgress"),
                    child(QProgressBar, "totalProgress")])
    e2e.check(selected_rasters() == ["L7_ETMs"], "the project's only raster is preselected (%s)" % selected_rasters())
    e2e.pause(300)
    e2e.save_screen("small-screen-opened.png")

    # OK with no output: enabled, and a press says what is missing.
    e2e.check(child(QLineEdit, "leOutputRaster").text() == "" and button(QDialogButtonBox.Ok).isEnabled(), "OK is enabled while the output is empty")
    state["boxes"].clear()
    QTimer.singleShot(200, close_boxes)
    button(QDialogButtonBox.Ok).click()  # returns once the box is closed
    expected = ("There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try "
                "again.")
    e2e.check(state["boxes"] == [expected], "pressing it warns that the output is missing (%s)" % state["boxes"])
    e2e.check(not running(), "no run started")


def case_groups_open():
    open_group("grpModelParameters")
    open_group("grpValidation")
    dialog = state["dialog"]
    e2e.check(screen_rect().contains(dialog.frameGeometry()), "with every group open the dialog is still within the screen (%s)"
              % describe(dialog.frameGeometry()))
    check_in_reach([button(QDialogButtonBox.Ok), button(QDialogButtonBox.Close), child(QProgressBar, "stepProgress"),
                    child(QProgressBar, "totalProgress")])
    scroll = child(QScrollArea, "scrollArea")
    e2e.check(scroll.verticalScrollBar().isVisible() and not scroll.horizontalScrollBar().isVisible(),
              "the form scrolls up and down, never sideways")
    e2e.pause(300)
    e2e.save_screen("small-screen-groups-open.png")


def case_running():
    path = os.path.join(ROOT, "slow_merge.sh")
    with open(path, "w") as script:
        script.write("#!/bin/sh\nexec sleep 60\n")
    os.chmod(path, 0o755)
    QSettings("Ostrevia", "Arbolux").setValue("gdalMergeUtility", path)
    try:
        set_layers("water", "land")
        select_rasters(["L7_ETMs", TWIN])
        set_output(os.path.join(OUT, "stacked.tif"))
        child(QCheckBox, "addToCanvasCheckBox").setChecked(False)
        button(QDialogButtonBox.Ok).click()
        e2e.check(running(), "the run is under way")
        e2e.check(e2e.wait_until(lambda: child(QProgressBar, "stepProgress").format() == "Merge bands: %p%", 60000), "the run reached the merge")
        cancel = child(QPushButton, "btnCancelRun")
        check_in_reach([cancel, button(QDialogButtonBox.Close), child(QProgressBar, "stepProgress"), child(QProgressBar, "totalProgress")])

        # The inputs are what the run reads: disabled, and a click on the raster list changes nothing.
        rasters = child(QListWidget, "rastersList")
        for kind, name in ((QListWidget, "rastersList"), (QComboBox, "cmbPresenceLayer"), (QLineEdit, "leOutputRaster"),
                           (QRadioButton, "rbRandomTrees"), (QGroupBox, "grpValidation")):
            e2e.check(not child(kind, name).isEnabled(), "%s is disabled during the run" % name)
        item = rasters.findItems("L7_ETMs", Qt.MatchExactly)[0]
        QTest.mouseClick(rasters.viewport(), Qt.LeftButton, Qt.NoModifier, rasters.visualItemRect(item).center())
        e2e.check(sorted(selected_rasters()) == sorted(["L7_ETMs", TWIN]), "a click on the list deselects nothing (%s)" % selected_rasters())
        e2e.pause(300)
        e2e.save_screen("small-screen-running.png")

        cancel.click()
        e2e.check(e2e.wait_until(lambda: not running(), 20000), "Cancel ended the run")
        e2e.check(rasters.isEnabled() and child(QLineEdit, "leOutputRaster").isEnabled(), "the inputs are enabled again")
    finally:
        QSettings("Ostrevia", "Arbolux").remove("gdalMergeUtility")


def case_few_samples():
    set_layers("water_points", "land")
    select_rasters(["L7_ETMs"])
    child(QRadioButton, "rbDecisionTree").setChecked(True)
    for name, on in (("addToCanvasCheckBox", True), ("generalizeCheckBox", True), ("probabilityCheckBox", True), ("savePointLayersCheckBox", False)):
        child(QCheckBox, name).setChecked(on)
    output = os.path.join(OUT, "few.tif")
    set_output(output)
    iface.messageBar().clearWidgets()
    state["boxes"].clear()
    log_before = len(state["log"])
    e2e.press_ok_and_wait(state["dialog"])
    e2e.check(os.path.isfile(output), "the run wrote %s" % output)
    e2e.check(not state["boxes"], "a run that works opens no box (%s)" % state["boxes"])

    advice = "Only 6 presence samples were collected (fewer than 10)"
    entries = arbolux_entries()
    e2e.check(len(entries) == 1, "one Arbolux entry in the message bar (%d)" % len(entries))
    text = entries[0].text()
    e2e.check(text.startswith("classified few.tif in ") and advice in text, "the entry names the file and gives the advice (%r)" % text)
    e2e.check(entries[0].level() == Qgis.Warning, "the entry is a warning, not a success (%s)" % entries[0].level())
    logged = state["log"][log_before:]
    e2e.check(any(advice in message and level == Qgis.Warning for message, level in logged), "the log panel has the advice (%s)" % logged)

    # The results: one group named after the output, under the training layers and over the scene.
    root = QgsProject.instance().layerTreeRoot()
    e2e.check(tree_rows(root) == ["land_line", "land", "water_points", "water", "[few]", "L7_ETMs", TWIN],
              "the results' group lies between the training layers and the scene (%s)" % tree_rows(root))
    group = root.findGroup("few")
    e2e.check(tree_rows(group) == ["few", "few_smooth", "few_probability (off)"], "the group holds the results, the probability switched off (%s)"
              % tree_rows(group))
    e2e.pause(800)
    view = iface.layerTreeView()
    e2e.check(view.isExpanded(view.node2index(group)), "the layer panel shows the group open")
    e2e.save_screen("small-screen-after-run.png")
    # The modal dialog covers part of the main window: the window drawn on its own shows the entry.
    e2e.save_grab(iface.mainWindow(), "small-screen-after-run-main-window.png")

    # The next run's entry replaces this one.
    set_layers("water", "land")
    child(QCheckBox, "addToCanvasCheckBox").setChecked(False)
    set_output(os.path.join(OUT, "again.tif"))
    e2e.press_ok_and_wait(state["dialog"])
    entries = arbolux_entries()
    e2e.check(len(entries) == 1 and entries[0].text().startswith("classified again.tif in "),
              "the next run's entry replaced it (%s)" % [entry.text() for entry in entries])
    e2e.check(entries[0].level() == Qgis.Success, "a run without advice is a success")
    state["last"] = {"layers": ("water", "land"), "rasters": ["L7_ETMs"], "output": os.path.join(OUT, "again.tif")}


def case_reopened():
    combo_p, combo_a = child(QComboBox, "cmbPresenceLayer"), child(QComboBox, "cmbAbsenceLayer")
    last = state.get("last")
    e2e.check(last is not None, "an earlier run left inputs to come back")
    e2e.check((combo_p.currentText(), combo_a.currentText()) == last["layers"], "the training layers come back (%s, %s)"
              % (combo_p.currentText(), combo_a.currentText()))
    e2e.check(selected_rasters() == last["rasters"], "the rasters come back (%s)" % selected_rasters())
    shown = child(QLineEdit, "leOutputRaster").text()
    e2e.check(shown == last["output"], "the output comes back (%s)" % shown)


# --- Running -------------------------------------------------------------------------------

def run_in_dialog(cases, then):
    def drive(widget):
        state["dialog"] = widget
        for title, function in cases:
            e2e.run_case(title, function, state["failures"])
            if running():
                widget.findChild(QPushButton, "btnCancelRun").click()
                e2e.wait_until(lambda: not running(), 30000)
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
    twin = os.path.join(ROOT, "L7_ETMs_twin.tif")
    shutil.copyfile(os.path.join(project.absolutePath(), "L7_ETMs.tif"), twin)
    state["action"] = e2e.keep(e2e.main_action())
    e2e.check(state["action"] is not None, "the Arbolux entry is in the Plugins menu")
    QgsApplication.messageLog().messageReceived.connect(record_log)
    watchdog = e2e.keep(QTimer())
    watchdog.timeout.connect(close_boxes)
    watchdog.start(100)
    state["watchdog"] = watchdog

    def add_twin_then_second():
        # Added after the first opening, so that the project's only raster is there to preselect.
        layer = QgsRasterLayer(twin, TWIN, "gdal")
        e2e.check(layer.isValid(), "%s is a valid layer" % TWIN)
        project.addMapLayer(layer, False)
        project.layerTreeRoot().addLayer(layer)
        run_in_dialog(SECOND, lambda: run_in_dialog(THIRD, finish))

    run_in_dialog(FIRST, e2e.step(add_twin_then_second))


FIRST = [("opened on a 1366 x 768 screen", case_opened),
         ("every group open", case_groups_open)]
SECOND = [("during a run", case_running),
          ("a run that works with few samples", case_few_samples)]
THIRD = [("reopened", case_reopened)]

e2e.later(0, main)
