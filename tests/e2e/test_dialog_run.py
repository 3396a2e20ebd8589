"""Runs of the dialog in the QGIS desktop while QGIS stays live: cancel, close, notices, figures.

Started by run_qgis.sh with sample-data/sample.qgz. The scene is enlarged eight times (2792 x
2816 pixels, nearest neighbour) so that a run lasts long enough to act on it, as in the issue
that asked for runs off the GUI thread. Each case reports its own failure; the verdict lists every
failed case.

- A run on its own thread: a timer on the main thread measures the largest gap between its ticks
  during the run (printed; the aim is 100 ms), and the run's time is compared with
  arbolux-classify on the same inputs (printed; byte-identical files asserted).
- After a run: QGIS's message bar says "Arbolux: classified NAME.tif in N s" with a button that
  opens the folder; the log panel has the notice under "Arbolux".
- Cancel mid-prediction with the "Cancel" button (on a ×16 cubic VRT of the scene, whose prediction
  lasts seconds): nothing written, an earlier result untouched, no layer added, the bars say
  "Cancelled", the log names the prediction.
- Cancel while a forest of the most trees trains on the ×8 scene: the bars say "Cancelling…" at
  once, the run ends within 2 s (the latency is printed), nothing written, nothing added.
- Close during a run asks whether to cancel: "No" lets the run finish; "Yes" by the Close button,
  by Escape and by the window's close button cancels, rolls back, adds nothing and closes. These
  use a merge utility (the "gdalMergeUtility" setting) that takes a minute, so that the run is
  certainly still under way when the answer comes.

Figures go to the log as "E2E: figure ..." lines and to dialog-run-figures.json in the artefacts.
ARBOLUX_E2E_REPEATS (default 1) repeats the timed runs, for medians taken by hand.
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from osgeo import gdal  # noqa: E402
from qgis.core import Qgis, QgsApplication, QgsProject, QgsRasterLayer  # noqa: E402
from qgis.PyQt.QtCore import QObject, QSettings, Qt, QTimer, QUrl, pyqtSlot  # noqa: E402
from qgis.PyQt.QtGui import QDesktopServices  # noqa: E402
from qgis.PyQt.QtTest import QTest  # noqa: E402
from qgis.PyQt.QtWidgets import (QApplication, QCheckBox, QComboBox, QDialogButtonBox, QLineEdit,  # noqa: E402
                                 QListWidget, QMessageBox, QProgressBar, QPushButton, QRadioButton, QSpinBox)
from qgis.utils import iface  # noqa: E402

ROOT = tempfile.mkdtemp(prefix="e2e-dialog-run-")
OUT = os.path.join(ROOT, "out")
REPEATS = max(1, int(os.environ.get("ARBOLUX_E2E_REPEATS", "1")))
BIG = "L7_ETMs_x8"
SLOW = "L7_ETMs_x16_cubic"
TWIN = "L7_ETMs_twin"
SAMPLE = ""

state = {"failures": [], "warnings": [], "added": [], "log": [], "figures": {}}


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def files_in(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


# --- Watching ------------------------------------------------------------------------------

def close_warnings():
    widget = QApplication.activeModalWidget()
    if isinstance(widget, QMessageBox) and widget.icon() == QMessageBox.Warning:
        state["warnings"].append(widget.text())
        widget.accept()


def record_added(layer):
    state["added"].append(layer.name())


def record_log(message, tag, level):
    if tag == "Arbolux":
        state["log"].append((message, level))


class UrlRecorder(QObject):
    """Receives what QDesktopServices is asked to open, instead of a file manager."""

    def __init__(self):
        super().__init__()
        self.urls = []

    @pyqtSlot(QUrl)
    def open(self, url):
        self.urls.append(url)


class GapMeter:
    """A timer on the main thread: the largest gap between two of its ticks while it runs."""

    def __init__(self, interval_ms=5):
        self.timer = e2e.keep(QTimer())
        self.timer.setInterval(interval_ms)
        self.timer.timeout.connect(self.tick)
        self.last = None
        self.largest = 0.0
        self.ticks = 0

    def start(self):
        self.last = time.perf_counter()
        self.largest = 0.0
        self.ticks = 0
        self.timer.start()

    def tick(self):
        now = time.perf_counter()
        self.largest = max(self.largest, now - self.last)
        self.last = now
        self.ticks += 1

    def stop(self):
        self.timer.stop()
        self.tick()
        return self.largest * 1000.0


# --- Driving the dialog --------------------------------------------------------------------

def child(kind, name):
    widget = state["dialog"].findChild(kind, name)
    if widget is None:
        raise e2e.CheckFailed("the dialog has no %s %s" % (kind.__name__, name))
    return widget


def running():
    return bool(state["dialog"].property("running"))


def set_up(rasters, output, canvas=False, generalize=False):
    combo_p, combo_a = child(QComboBox, "cmbPresenceLayer"), child(QComboBox, "cmbAbsenceLayer")
    combo_p.setCurrentIndex(combo_p.findText("water"))
    combo_a.setCurrentIndex(combo_a.findText("land"))
    raster_list = child(QListWidget, "rastersList")
    raster_list.clearSelection()
    for name in rasters:
        items = raster_list.findItems(name, Qt.MatchExactly)
        e2e.check(len(items) == 1, "rastersList lists %s once" % name)
        items[0].setSelected(True)
    child(QRadioButton, "rbDecisionTree").setChecked(True)
    child(QCheckBox, "discreteLabelsCheckBox").setChecked(True)
    child(QCheckBox, "generalizeCheckBox").setChecked(generalize)
    child(QCheckBox, "addToCanvasCheckBox").setChecked(canvas)
    child(QCheckBox, "savePointLayersCheckBox").setChecked(False)
    field = child(QLineEdit, "leOutputRaster")
    field.setText(output)
    field.editingFinished.emit()
    state["warnings"].clear()
    state["added"].clear()


def ok_button():
    return child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok)


def bars():
    return child(QProgressBar, "stepProgress").text(), child(QProgressBar, "totalProgress").text()


def in_prediction(at_least=5):
    step = child(QProgressBar, "stepProgress")
    return step.format().startswith("Classification") and step.value() >= at_least


def slow_merge_utility():
    path = os.path.join(ROOT, "slow_merge.sh")
    with open(path, "w") as script:
        script.write("#!/bin/sh\nexec sleep 60\n")
    os.chmod(path, 0o755)
    QSettings("Ostrevia", "Arbolux").setValue("gdalMergeUtility", path)


def usual_merge_utility():
    QSettings("Ostrevia", "Arbolux").remove("gdalMergeUtility")


def answer_question(yes, record):
    """Answers the question the dialog asks on closing, once it shows."""
    def answer(attempt=0):
        box = QApplication.activeModalWidget()
        if not isinstance(box, QMessageBox) or box.icon() != QMessageBox.Question:
            if attempt < 500:
                QTimer.singleShot(10, lambda: answer(attempt + 1))
            return
        record.append({"title": box.windowTitle(), "text": box.text(), "running": running(),
                       "buttons": sorted(b.text().replace("&", "") for b in box.buttons())})
        click = lambda: box.button(QMessageBox.Yes if yes else QMessageBox.No).click()  # noqa: E731
        if yes or state.get("question_shot"):
            click()
            return
        # The first question is shown as the user sees it once it is drawn.
        state["question_shot"] = True

        def shoot():
            e2e.save_screen("close-question.png")
            click()

        QTimer.singleShot(400, e2e.step(shoot))

    QTimer.singleShot(0, answer)


# --- Cases ---------------------------------------------------------------------------------

def cli_run(output):
    binary = os.path.join(os.environ["ARBOLUX_BUILD_DIR"], "apps", "arbolux-classify")
    command = [binary, "--raster", state["big_path"], "--presence", os.path.join(SAMPLE, "water.shp"),
               "--absence", os.path.join(SAMPLE, "land.gpkg") + "|layername=land", "--algorithm", "dtree", "--discrete",
               "--output", output]
    started = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=300)
    wall = time.perf_counter() - started
    e2e.check(done.returncode == 0, "arbolux-classify succeeded (%s)" % done.stderr.strip()[-300:])
    reported = re.search(r" in ([0-9.]+) s ", done.stderr)
    return wall, float(reported.group(1)) if reported else None


def case_timing():
    """The dialog's run against the command line's on the same inputs, and the main thread's gaps."""
    meter = GapMeter()
    dialog_times, cli_walls, cli_runs, gaps = [], [], [], []
    for repeat in range(REPEATS):
        output = os.path.join(OUT, "timed_dialog_%d.tif" % repeat)
        set_up([BIG], output)
        meter.start()
        started = time.perf_counter()
        ok_button().click()
        e2e.check(running(), "the run is under way once OK is pressed")
        e2e.check(not ok_button().isEnabled(), "OK is disabled during the run")
        e2e.check(child(QPushButton, "btnCancelRun").isVisible(), "the Cancel button shows during the run")
        e2e.check(e2e.wait_until(lambda: not running(), 300000, poll_ms=1), "the run ended")
        dialog_times.append(time.perf_counter() - started)
        gaps.append(meter.stop())
        e2e.check(not state["warnings"], "the run showed no warning (%s)" % state["warnings"])
        e2e.check(bars()[1] == "Done: 100%", "the total bar reads Done: 100%% (%s)" % (bars(),))

        cli_output = os.path.join(OUT, "timed_cli_%d.tif" % repeat)
        wall, run_time = cli_run(cli_output)
        cli_walls.append(wall)
        cli_runs.append(run_time)
        e2e.check(md5(cli_output) == md5(output), "the dialog and the command line wrote byte-identical files")

    median = lambda values: sorted(values)[len(values) // 2]  # noqa: E731
    figures = {"repeats": REPEATS, "dialog_s": dialog_times, "cli_wall_s": cli_walls, "cli_run_s": cli_runs,
               "largest_gap_ms": gaps, "dialog_median_s": median(dialog_times), "cli_wall_median_s": median(cli_walls),
               "cli_run_median_s": median([t for t in cli_runs if t is not None] or [0]),
               "largest_gap_max_ms": max(gaps)}
    figures["dialog_over_cli_wall"] = figures["dialog_median_s"] / figures["cli_wall_median_s"]
    state["figures"]["timing"] = figures
    e2e.note("figure: dialog run %.2f s, arbolux-classify %.2f s wall (%.2f s run), ratio %.2f, largest main-thread gap %.0f ms (%d run(s), %d x %d)"
             % (figures["dialog_median_s"], figures["cli_wall_median_s"], figures["cli_run_median_s"], figures["dialog_over_cli_wall"],
                figures["largest_gap_max_ms"], REPEATS, state["big_size"][0], state["big_size"][1]))


def case_notice():
    """A run with its layer on the map: the message bar entry, its button, the log panel."""
    output = os.path.join(OUT, "noticed.final.tif")
    set_up([BIG], output, canvas=True)
    log_before = len(state["log"])
    bar = iface.messageBar()
    bar.clearWidgets()
    meter = GapMeter()
    meter.start()
    e2e.press_ok_and_wait(state["dialog"])
    gap = meter.stop()
    state["figures"]["gap_adding_layer_ms"] = gap
    e2e.note("figure: largest main-thread gap %.0f ms in a run that adds its layer to the map" % gap)
    e2e.check(not state["warnings"], "the run showed no warning (%s)" % state["warnings"])
    e2e.check(state["added"] == ["noticed.final"], "the result layer is added on the main thread (%s)" % state["added"])

    items = [item for item in bar.items() if item.title() == "Arbolux"]
    e2e.check(len(items) == 1, "one Arbolux entry in the message bar (%d)" % len(items))
    item = items[0]
    e2e.check(re.match(r"^classified noticed\.final\.tif in \d+\.\d s\nAccuracy: cross-validated accuracy \d\.\d{3}, kappa ", item.text()) is not None,
              'the entry reads "Arbolux: classified noticed.final.tif in N s" and the accuracy (%r)' % item.text())
    details = item.findChild(QPushButton, "btnReportDetails")
    e2e.check(details is not None and details.text() == "Details", "it has a Details button")
    details.click()
    box = details.window().findChild(QMessageBox, "arboluxReportDetails")
    e2e.check(box is not None and box.text().startswith("Cross-validation, 5 folds"), "Details shows the accuracy report")
    e2e.pause(300)
    e2e.save_screen("dialog-run-report.png")
    box.close()
    e2e.check(item.level() == Qgis.Success and item.duration() == 0, "it is a success entry that stays until closed")
    button = item.findChild(QPushButton, "btnOpenFolder")
    e2e.check(button is not None and button.text() == "Open folder", "it has an Open folder button")
    recorder = e2e.keep(UrlRecorder())
    QDesktopServices.setUrlHandler("file", recorder, "open")
    button.click()
    QDesktopServices.unsetUrlHandler("file")
    e2e.check([u.toLocalFile() for u in recorder.urls] == [OUT], "the button opens the output's folder (%s)" % recorder.urls)
    logged = state["log"][log_before:]
    e2e.check(any(text.startswith(item.text() + "\nCross-validation, 5 folds") and level == Qgis.Success for text, level in logged),
              "the log panel has the notice and the report under Arbolux (%s)" % logged)
    e2e.pause(600)
    e2e.save_screen("dialog-run-notice.png")


def case_cancel_mid_prediction():
    # A prediction of the ×8 GeoTIFF takes a tenth of a second, less than the bar lags behind
    # it; the ×16 cubic VRT is resampled as it is read, so its prediction lasts seconds.
    output = os.path.join(OUT, "cancelled.tif")
    shutil.copyfile(os.path.join(OUT, "timed_dialog_0.tif"), output)
    earlier = md5(output)
    before = files_in(OUT)
    set_up([SLOW], output, canvas=True, generalize=True)
    log_before = len(state["log"])
    step = child(QProgressBar, "stepProgress")
    cancel = child(QPushButton, "btnCancelRun")
    clicked = {}

    def maybe_cancel(_value):
        if not clicked and in_prediction():
            clicked["at"] = time.perf_counter()
            clicked["bar"] = step.text()
            e2e.save_grab(state["dialog"], "dialog-running.png")
            cancel.click()

    step.valueChanged.connect(maybe_cancel)
    try:
        ok_button().click()
        e2e.check(e2e.wait_until(lambda: not running(), 120000, poll_ms=1), "the run ended")
    finally:
        step.valueChanged.disconnect(maybe_cancel)
    ended = time.perf_counter()
    e2e.check("at" in clicked, "Cancel was pressed during the prediction (%s)" % (bars(),))
    latency = (ended - clicked["at"]) * 1000.0
    state["figures"]["cancel_ms"] = latency
    e2e.note("figure: the run ended %.0f ms after Cancel was pressed at %r" % (latency, clicked["bar"]))
    e2e.check(not state["warnings"], "a cancelled run shows no warning box (%s)" % state["warnings"])
    e2e.check(bars() == ("Cancelled", "Cancelled"), "both bars read Cancelled (%s)" % (bars(),))
    e2e.check(files_in(OUT) == before, "nothing new in the output folder (%s)" % sorted(set(files_in(OUT)) - set(before)))
    e2e.check(md5(output) == earlier, "the earlier result is untouched")
    e2e.check(not state["added"], "no layer is added (%s)" % state["added"])
    e2e.check(ok_button().isEnabled() and not child(QPushButton, "btnCancelRun").isVisible(), "OK is back and Cancel hidden")
    messages = [m for m, _level in state["log"][log_before:]]
    expected = "The classification was cancelled while classifying the raster. No file was written."
    e2e.check(expected in messages, "the log says where it was cancelled (%s)" % messages)


def case_cancel_mid_training():
    """Cancel while a large forest trains: the run ends within 2 s and the bars say so at once."""
    output = os.path.join(OUT, "cancelled_training.tif")
    before = files_in(OUT)
    set_up([BIG], output, canvas=True)
    child(QRadioButton, "rbRandomTrees").setChecked(True)
    trees = child(QSpinBox, "spnForestTrees")
    trees_before = trees.value()
    trees.setValue(trees.maximum())
    log_before = len(state["log"])
    step = child(QProgressBar, "stepProgress")
    cancel = child(QPushButton, "btnCancelRun")
    seen = {}

    def watch():
        # Sampling has its own step label; the training that follows has none.
        if step.format().startswith("Collect train data"):
            seen["sampling"] = True
        elif seen.get("sampling") and "at" not in seen and running():
            seen["training_from"] = seen.get("training_from", time.perf_counter())
            # Well inside the training: the forest of the most trees takes far longer than this.
            if time.perf_counter() - seen["training_from"] > 0.5:
                seen["at"] = time.perf_counter()
                cancel.click()
                seen["bars"] = bars()

    poll = e2e.keep(QTimer())
    poll.timeout.connect(watch)
    poll.start(5)
    try:
        ok_button().click()
        e2e.check(e2e.wait_until(lambda: not running(), 300000, poll_ms=1), "the run ended")
    finally:
        poll.stop()
        trees.setValue(trees_before)
        child(QRadioButton, "rbDecisionTree").setChecked(True)
    ended = time.perf_counter()
    e2e.check("at" in seen, "Cancel was pressed during the training (%s)" % (bars(),))
    latency = (ended - seen["at"]) * 1000.0
    state["figures"]["cancel_training_ms"] = latency
    e2e.note("figure: the run ended %.0f ms after Cancel was pressed during the training" % latency)
    e2e.check(latency < 2000, "the training stopped within 2 s of Cancel (%.0f ms)" % latency)
    e2e.check(seen["bars"] == ("Cancelling…", "Cancelling…"), "both bars said Cancelling… at once (%s)" % (seen["bars"],))
    e2e.check(bars() == ("Cancelled", "Cancelled"), "both bars read Cancelled (%s)" % (bars(),))
    e2e.check(files_in(OUT) == before, "nothing new in the output folder (%s)" % sorted(set(files_in(OUT)) - set(before)))
    e2e.check(not state["added"], "no layer is added (%s)" % state["added"])
    messages = [m for m, _level in state["log"][log_before:]]
    expected = "The classification was cancelled while training the model. No file was written."
    e2e.check(expected in messages, "the log says it was cancelled in the training (%s)" % messages)


def case_close_no():
    """Close during a run, answered "No": the run goes on to its end and its layer is added."""
    output = os.path.join(OUT, "kept.tif")
    set_up([BIG], output, canvas=True)
    questions = []
    ok_button().click()
    e2e.check(e2e.wait_until(lambda: child(QProgressBar, "stepProgress").format().startswith("Collect train data"), 60000, poll_ms=1),
              "the run reached the sampling")
    answer_question(False, questions)
    child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()  # returns once answered
    e2e.check(len(questions) == 1, "Close during the run asked a question (%s)" % questions)
    e2e.check(questions[0]["title"] == "Arbolux" and questions[0]["text"].startswith("A classification is under way. Cancel it and close the dialog?"),
              "the question asks whether to cancel the run (%r)" % questions[0]["text"])
    e2e.check(questions[0]["buttons"] == ["No", "Yes"], "it offers Yes and No (%s)" % questions[0]["buttons"])
    e2e.check(state["dialog"].isVisible(), 'after "No" the dialog stays open')
    e2e.check(e2e.wait_until(lambda: not running(), 120000), "the run ended")
    e2e.check(not state["warnings"], "the run showed no warning (%s)" % state["warnings"])
    e2e.check(os.path.isfile(output) and state["added"] == ["kept"], "the run finished: its file is written and its layer added")


def close_yes(how):
    """Close during a run (by how), answered "Yes": cancelled, rolled back, nothing added, closed."""
    def case():
        slow_merge_utility()
        folder = os.path.join(OUT, "close-" + how)
        os.makedirs(folder)
        output = os.path.join(folder, "c.tif")
        with open(output, "wb") as earlier:
            earlier.write(b"an earlier result")
        set_up(["L7_ETMs", TWIN], output, canvas=True, generalize=True)
        questions = []
        dialog = state["dialog"]
        ok_button().click()
        e2e.check(e2e.wait_until(lambda: child(QProgressBar, "stepProgress").format() == "Merge bands: %p%", 60000),
                  "the run reached the merge")
        answer_question(True, questions)
        started = time.perf_counter()
        if how == "button":
            child(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()
        elif how == "escape":
            QTest.keyClick(dialog, Qt.Key_Escape)
        else:
            dialog.close()
        e2e.check(len(questions) == 1 and questions[0]["running"], "closing asked whether to cancel the run under way (%s)" % questions)
        e2e.check(e2e.wait_until(lambda: not dialog.isVisible(), 20000), "the dialog closed once the run was cancelled")
        state["figures"].setdefault("close_ms", {})[how] = (time.perf_counter() - started) * 1000.0
        e2e.check(not state["warnings"], "no warning (%s)" % state["warnings"])
        e2e.check(files_in(folder) == ["c.tif"], "nothing new in the folder (%s)" % files_in(folder))
        with open(output, "rb") as kept:
            e2e.check(kept.read() == b"an earlier result", "the earlier file is untouched")
        e2e.check(not state["added"], "no layer is added (%s)" % state["added"])
        usual_merge_utility()
    return case


# --- Running -------------------------------------------------------------------------------

def run_in_dialog(cases, then):
    """Opens the dialog, runs the cases in it one by one, closes it if still open, then then()."""
    def drive(widget):
        state["dialog"] = widget
        for title, function in cases:
            e2e.run_case(title, function, state["failures"])
            usual_merge_utility()
            if running():
                widget.findChild(QPushButton, "btnCancelRun").click()
                e2e.wait_until(lambda: not running(), 30000)
            if not widget.isVisible():
                return
        widget.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()

    e2e.open_dialog(state["action"], drive, then)


def finish():
    state["watchdog"].stop()
    try:
        e2e.pause(600)
        e2e.save_grab(iface.mainWindow(), "main-window-notices.png")
    except Exception:  # noqa: BLE001
        state["failures"].append("screenshot: " + traceback.format_exc())
    with open(os.path.join(e2e.artifacts_dir(), "dialog-run-figures.json"), "w") as figures:
        json.dump(state["figures"], figures, indent=2)
    QgsProject.instance().removeAllMapLayers()
    shutil.rmtree(ROOT, ignore_errors=True)
    e2e.verdict(state["failures"])


def make_fixtures():
    global SAMPLE
    project = QgsProject.instance()
    e2e.check(project.mapLayersByName("L7_ETMs"), "the sample project is open")
    SAMPLE = project.absolutePath()
    os.makedirs(OUT)
    scene = os.path.join(SAMPLE, "L7_ETMs.tif")
    big = os.path.join(ROOT, "L7_ETMs_x8.tif")
    source = gdal.Open(scene)
    gdal.Translate(big, source, width=source.RasterXSize * 8, height=source.RasterYSize * 8, resampleAlg="near")
    twin = os.path.join(ROOT, "L7_ETMs_twin.tif")
    shutil.copyfile(scene, twin)
    slow = os.path.join(ROOT, "L7_ETMs_x16_cubic.vrt")
    gdal.Translate(slow, source, format="VRT", width=source.RasterXSize * 16, height=source.RasterYSize * 16, resampleAlg="cubic")
    source = None
    state["big_path"] = big
    dataset = gdal.Open(big)
    state["big_size"] = (dataset.RasterXSize, dataset.RasterYSize)
    dataset = None
    for path, name in ((big, BIG), (twin, TWIN), (slow, SLOW)):
        layer = QgsRasterLayer(path, name, "gdal")
        e2e.check(layer.isValid(), "%s is a valid layer" % name)
        project.addMapLayer(layer)


def main():
    make_fixtures()
    state["action"] = e2e.keep(e2e.main_action())
    e2e.check(state["action"] is not None, "the Arbolux entry is in the Plugins menu")
    QgsProject.instance().layerWasAdded.connect(record_added)
    QgsApplication.messageLog().messageReceived.connect(record_log)
    watchdog = e2e.keep(QTimer())
    watchdog.timeout.connect(close_warnings)
    watchdog.start(100)
    state["watchdog"] = watchdog

    first = [("dialog run against the command line, main-thread gaps", case_timing),
             ("message bar and log panel after a run", case_notice),
             ("Cancel mid-prediction", case_cancel_mid_prediction),
             ("Cancel mid-training of a large forest", case_cancel_mid_training),
             ('Close during a run, "No"', case_close_no),
             ('Close button during a run, "Yes"', close_yes("button"))]
    then_escape = [('Escape during a run, "Yes"', close_yes("escape"))]
    then_window = [("the window's close button during a run, \"Yes\"", close_yes("window"))]
    run_in_dialog(first, lambda: run_in_dialog(then_escape, lambda: run_in_dialog(then_window, finish)))


e2e.later(0, main)
