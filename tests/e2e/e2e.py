"""Helpers for the scripts that run_qgis.sh runs inside the QGIS desktop.

A script builds its checks as steps chained by timers (anything that calls exec() must be
triggered from its own timer), reports with check()/note(), and ends with passed() or
failed(); both clear the project and end QGIS with the matching exit code.
"""

import os
import traceback

import time

from qgis.core import QgsApplication, QgsProject
from qgis.PyQt.QtCore import QEventLoop, QTimer
from qgis.PyQt.QtWidgets import QApplication

_keep = []  # Python references to objects whose signals or timers are in use
_finished = False


class CheckFailed(Exception):
    pass


def artifacts_dir():
    path = os.environ.get("ARBOLUX_E2E_ARTIFACTS") or os.getcwd()
    os.makedirs(path, exist_ok=True)
    return path


def note(message):
    """Writes one line to QGIS's standard output, where run_qgis.sh looks for it."""
    os.write(1, ("E2E: %s\n" % message).encode("utf-8"))


def check(condition, message):
    if not condition:
        raise CheckFailed(message)
    note("ok - " + message)


def _finish(rc, verdict):
    global _finished
    if _finished:
        return
    _finished = True
    os.write(1, ("E2E-VERDICT: %s\n" % verdict).encode("utf-8"))

    def leave():
        QgsProject.instance().clear()
        QgsApplication.exit(rc)

    QTimer.singleShot(0, leave)


def passed():
    _finish(0, "PASS")


def failed(message):
    note("FAILED - " + message)
    _finish(1, "FAIL")


def run_case(title, function, failures):
    """Runs one case: notes its title; a failed check or an error is added to failures, so the
    next case still runs."""
    note("case: " + title)
    try:
        function()
    except CheckFailed as error:
        failures.append("%s: %s" % (title, error))
        note("FAILED - %s: %s" % (title, error))
    except Exception:  # noqa: BLE001 - one broken case must not stop the others
        failures.append("%s: %s" % (title, traceback.format_exc()))
        note("FAILED - %s: %s" % (title, traceback.format_exc()))


def verdict(failures):
    """Ends the run: passed without failures, else failed listing them."""
    if failures:
        failed("%d case(s) failed:\n%s" % (len(failures), "\n".join(failures)))
    else:
        passed()


def step(function):
    """Wraps a timer callback: a failed check or an exception ends the run as failed."""

    def run(*args):
        if _finished:
            return
        try:
            function(*args)
        except CheckFailed as e:
            failed(str(e))
        except Exception:  # noqa: BLE001 - every error must end the run, not hang it
            failed(traceback.format_exc())

    _keep.append(run)
    return run


def later(msec, function):
    """Runs function (wrapped as a step) after msec milliseconds."""
    QTimer.singleShot(msec, step(function))


def when_modal(function, timeout_ms=20000, poll_ms=100):
    """Calls function(widget) once a modal widget is active; fails after timeout_ms."""
    waited = [0]

    def poll():
        widget = QApplication.activeModalWidget()
        if widget is not None and widget.isVisible():
            function(widget)
            return
        waited[0] += poll_ms
        if waited[0] >= timeout_ms:
            raise CheckFailed("no modal window appeared within %d ms" % timeout_ms)
        later(poll_ms, poll)

    later(poll_ms, poll)


def wait_until(predicate, timeout_ms=120000, poll_ms=10):
    """Lets QGIS's events flow until predicate() is true; returns False after timeout_ms."""
    deadline = time.monotonic() + timeout_ms / 1000.0
    loop = QEventLoop()
    timer = QTimer()
    timer.setInterval(poll_ms)

    def look():
        if predicate() or time.monotonic() > deadline:
            loop.quit()

    timer.timeout.connect(look)
    timer.start()
    if not predicate():
        loop.exec_()
    timer.stop()
    return bool(predicate())


def pause(msec):
    """Lets QGIS's events flow for msec milliseconds (to repaint before a screenshot, say)."""
    wait_until(lambda: False, msec)


def press_ok_and_wait(dialog, timeout_ms=120000):
    """Presses the dialog's OK as a user does and waits until the run it starts has ended."""
    from qgis.PyQt.QtWidgets import QDialogButtonBox

    dialog.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Ok).click()
    # The run goes on in a thread of its own; the dialog's "running" property tells when it ended.
    check(wait_until(lambda: not dialog.property("running"), timeout_ms), "the run ended within %d s" % (timeout_ms // 1000))


def main_action():
    """The "Arbolux" entry of the plug-in's sub-menu "Arbolux" in the Plugins menu; None without it."""
    from qgis.utils import iface

    for action in iface.pluginMenu().actions():
        if action.text() == "Arbolux" and action.menu() is not None:
            for entry in action.menu().actions():
                if entry.text() == "Arbolux":
                    return entry
    return None


def keep(obj):
    """Keeps a Python reference to obj for the rest of the run."""
    _keep.append(obj)
    return obj


def save_grab(widget, name):
    path = os.path.join(artifacts_dir(), name)
    check(widget.grab().save(path), "screenshot saved to " + path)
    return path


def save_screen(name):
    """Saves the whole (virtual) screen: the QGIS window with any dialog over it."""
    path = os.path.join(artifacts_dir(), name)
    check(QApplication.primaryScreen().grabWindow(0).save(path), "screenshot saved to " + path)
    return path


def open_dialog(action, drive, then):
    """Triggers action (the Arbolux entry), calls drive(dialog) once the dialog shows, and then()
    once it is closed."""

    def open_it():
        when_modal(drive)
        action.trigger()  # returns when the dialog is closed
        QTimer.singleShot(100, then)

    QTimer.singleShot(0, step(open_it))


def values_under(raster, vector_path, layer_name=None):
    """The raster's values at the pixels whose centres lie in the features of a vector file's
    layer (its first layer without layer_name)."""
    from osgeo import gdal, ogr

    result = gdal.Open(raster)
    mask = gdal.GetDriverByName("MEM").Create("", result.RasterXSize, result.RasterYSize, 1, gdal.GDT_Byte)
    mask.SetGeoTransform(result.GetGeoTransform())
    mask.SetProjection(result.GetProjection())
    source = ogr.Open(vector_path)
    layer = source.GetLayerByName(layer_name) if layer_name else source.GetLayer(0)
    gdal.RasterizeLayer(mask, [1], layer, burn_values=[1])
    inside = mask.GetRasterBand(1).ReadRaster()
    values = result.GetRasterBand(1).ReadRaster()
    return [v for v, m in zip(values, inside) if m]
