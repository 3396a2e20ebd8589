"""The plug-in unpacked from the package, inside the QGIS desktop (run by test_package.py through
run_qgis.sh with --plugin-dir ROOT/usr/lib/qgis/plugins, the Python plug-in for qgis_process in the
profile, enabled, and the language Brazilian Portuguese).

- QGIS loaded libarbolux.so from the package's root, and its translation from the root too: the
  plug-in's menu and dialog speak Portuguese.
- The desktop has one provider "arbolux", the C++ plug-in's; the Python plug-in loaded and added none.
"""

import os
import sys

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from qgis.core import QgsApplication  # noqa: E402
from qgis.PyQt.QtWidgets import QDialogButtonBox  # noqa: E402
from qgis.utils import iface  # noqa: E402

ROOT = os.environ["ARBOLUX_PACKAGE_ROOT"]
state = {}


def loaded_libraries():
    with open("/proc/self/maps") as maps:
        return {line.split()[-1] for line in maps if line.rstrip().endswith(".so")}


def main():
    arbolux = [path for path in loaded_libraries() if path.endswith("/libarbolux.so")]
    e2e.check(arbolux == [os.path.join(os.path.realpath(ROOT), "usr/lib/qgis/plugins/libarbolux.so")],
              "QGIS loaded the package's plug-in (%s)" % arbolux)
    import processing  # noqa: F401 - Processing is up once it imports
    import qgis.utils
    providers = [p for p in QgsApplication.processingRegistry().providers() if p.id() == "arbolux"]
    e2e.check(len(providers) == 1, "one provider arbolux (%d)" % len(providers))
    python = qgis.utils.plugins.get("arbolux_processing")
    e2e.check(python is not None and not python.added, "the Python plug-in is loaded and registered no second provider")
    e2e.check(len(providers[0].algorithms()) == 3, "the provider has its three algorithms")

    menu = [a.menu() for a in iface.pluginMenu().actions() if a.text() == "Arbolux" and a.menu() is not None]
    e2e.check(menu, "the Plugins menu has the sub-menu Arbolux")
    entries = [a.text() for a in menu[0].actions() if not a.isSeparator()]
    e2e.check(entries == ["Arbolux", "Sobre"], "its entries are translated from the package's translation (%s)" % entries)
    action = e2e.main_action()
    e2e.open_dialog(action, inspect, e2e.passed)


def inspect(dialog):
    e2e.check(dialog.objectName() == "ClassifierDialogBase", "the classification dialog opened")
    box = dialog.findChild(QDialogButtonBox, "buttonBox")
    close = box.button(QDialogButtonBox.Close)
    e2e.check(close is not None and close.text() == "Fechar", "its Close button speaks Portuguese (%s)" % (close.text() if close else None))
    e2e.save_grab(dialog, "installed-dialog-pt_BR.png")
    close.click()


e2e.later(0, main)
