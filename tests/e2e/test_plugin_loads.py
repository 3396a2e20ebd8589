"""The plug-in in the QGIS desktop: its menu and tool bar, the About box, the dialog it opens."""

import os
import sys

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from qgis.core import QgsProject, QgsVectorLayer  # noqa: E402
from qgis.PyQt.QtWidgets import QApplication, QComboBox, QDialogButtonBox, QLabel, QListWidget  # noqa: E402
from qgis.utils import iface  # noqa: E402

state = {}


def arbolux_menu():
    for action in iface.pluginMenu().actions():
        if action.text() == "Arbolux" and action.menu() is not None:
            return action.menu()
    return None


def main():
    menu = arbolux_menu()
    e2e.check(menu is not None, 'the Plugins menu has the sub-menu "Arbolux"')
    entries = [a.text() for a in menu.actions() if not a.isSeparator()]
    e2e.check(entries == ["Arbolux", "About"], 'the sub-menu holds "Arbolux" then "About" (%s)' % entries)
    state["main"] = e2e.keep(menu.actions()[0])
    state["about"] = e2e.keep(menu.actions()[1])

    buttons = [a for a in iface.pluginToolBar().actions() if a.text() == "Arbolux"]
    e2e.check(len(buttons) == 1, 'the plug-in tool bar has one "Arbolux" button')
    e2e.check(buttons[0] is state["main"], "the tool-bar button is the main entry")
    e2e.check(not any(a.text() == "About" for a in iface.pluginToolBar().actions()), "About is not on the tool bar")

    presence = QgsVectorLayer("Polygon?crs=EPSG:32633", "presence", "memory")
    absence = QgsVectorLayer("Polygon?crs=EPSG:32633", "absence", "memory")
    e2e.check(presence.isValid() and absence.isValid(), "two memory layers made")
    QgsProject.instance().addMapLayers([presence, absence])

    e2e.later(300, trigger_about)


def build_version():
    """The version CMake wrote for this build."""
    header = os.path.join(os.environ["ARBOLUX_BUILD_DIR"], "core", "base", "generated", "arboluxversion.h")
    with open(header) as f:
        for line in f:
            if line.startswith("#define ARBOLUX_VERSION "):
                return line.split('"')[1]
    raise e2e.CheckFailed("no version in " + header)


def trigger_about():
    e2e.when_modal(inspect_about)
    state["about"].trigger()  # returns when the About box is closed
    e2e.check(state.get("about_closed", False), "the About box was closed through Close")
    e2e.check(QApplication.activeModalWidget() is None, "closing the About box returned control to QGIS")
    e2e.when_modal(inspect_dialog)
    e2e.later(0, open_dialog)


def inspect_about(box):
    e2e.check(box.windowTitle() == "About Arbolux", 'About opens a modal box titled "About Arbolux" (%s)' % box.windowTitle())
    e2e.check(box.parentWidget() is iface.mainWindow(), "the box stands over QGIS's main window")
    text = box.findChild(QLabel, "textLabel").text()
    e2e.check("Arbolux %s" % build_version() in text, "the box names the version of the build (%s)" % build_version())
    e2e.check("decision tree" in text and "random forest" in text, "the box says what Arbolux does")
    e2e.check("Licence" in text, "the box states the licence")
    e2e.check("Licence: GNU General Public License, version 2 or later." in text,
              "the box names the licence: the GNU GPL, version 2 or later")
    readme = [part.split('"')[0] for part in text.split('href="')[1:]]
    e2e.check(len(readme) == 1 and readme[0].startswith("file://") and readme[0].endswith("/README.md"),
              "the box links the README (%s)" % readme)
    e2e.note("About box text: %s" % text)
    box.raise_()
    box.activateWindow()
    e2e.later(500, lambda: grab_about(box))


def grab_about(box):
    e2e.save_grab(box, "about.png")
    e2e.save_screen("qgis-with-about.png")
    state["about_closed"] = True
    box.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()


def open_dialog():
    state["main"].trigger()  # returns when the dialog's exec() ends
    e2e.check(state.get("closed", False), "the dialog was closed through Close")
    e2e.check(QApplication.activeModalWidget() is None, "Close returned control to QGIS")
    e2e.passed()


def inspect_dialog(dialog):
    e2e.check(dialog.objectName() == "ClassifierDialogBase", "the modal window is the classification dialog")
    e2e.check(dialog.windowTitle() == "Arbolux", 'its title is "Arbolux"')
    presence = dialog.findChild(QComboBox, "cmbPresenceLayer")
    absence = dialog.findChild(QComboBox, "cmbAbsenceLayer")
    items = [presence.itemText(i) for i in range(presence.count())]
    e2e.check(items == ["presence", "absence", "[multiple layers]"], "the presence box lists the project's layers (%s)" % items)
    e2e.check(presence.currentText() == "presence" and absence.currentText() == "absence", "presence and absence start on different layers")
    e2e.check(dialog.findChild(QListWidget, "rastersList").count() == 0, "no raster layer is listed")
    dialog.raise_()
    dialog.activateWindow()
    e2e.later(300, lambda: grab_and_close(dialog))


def grab_and_close(dialog):
    e2e.save_grab(dialog, "dialog.png")
    e2e.save_screen("qgis-with-dialog.png")
    state["closed"] = True
    dialog.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()


e2e.later(0, main)
