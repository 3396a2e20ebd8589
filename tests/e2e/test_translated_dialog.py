"""The plug-in in QGIS set to another language (run_qgis.sh --locale CODE): its menu, the
classification dialog with every group open and the layer selector show no text left in English.

The oracle is the committed translation, i18n/arbolux_CODE.ts: a visible text (label, button,
check box, group title, list item, window title, tooltip) that is the English of an entry whose
translation differs is untranslated. Qt's own buttons (OK, Close, Help) must be translated too,
by QGIS's Qt translations. A screenshot of the dialog goes to dialog-CODE.png.
"""

import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from qgis.core import QgsProject, QgsSettings, QgsVectorLayer  # noqa: E402
from qgis.PyQt.QtWidgets import QAbstractButton, QComboBox, QDialogButtonBox, QGroupBox, QLabel, QWidget  # noqa: E402
from qgis.utils import iface  # noqa: E402

LOCALE = QgsSettings().value("locale/userLocale", "")
TS = os.path.join(os.environ["ARBOLUX_E2E_DIR"], "..", "..", "i18n", "arbolux_%s.ts" % LOCALE)
# ("OK" is "OK" in many languages.)
QT_ENGLISH = {"Close", "Cancel", "Help"}
state = {"texts": []}


def translations():
    """English -> translation of every finished entry."""
    found = {}
    for message in ET.parse(TS).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") is None and translation.text:
            found[message.findtext("source")] = translation.text
    return found


TRANSLATED = translations()
# Texts that stay as they are in this language (names, symbols, file names).
SAME = {source for source, text in TRANSLATED.items() if source == text}
ENGLISH = set(TRANSLATED) - SAME


def shown_texts(window):
    """Every text a user sees in window and its visible children, with where it is."""
    texts = [("window title", window.windowTitle())]
    for widget in [window] + window.findChildren(QWidget):
        if not widget.isVisibleTo(window):
            continue
        name = widget.objectName() or type(widget).__name__
        if isinstance(widget, QLabel):
            texts.append((name, widget.text()))
        if isinstance(widget, QAbstractButton):
            texts.append((name, widget.text().replace("&", "")))
        if isinstance(widget, QGroupBox):
            texts.append((name, widget.title()))
        if isinstance(widget, QComboBox):
            texts += [(name, widget.itemText(i)) for i in range(widget.count())]
        if widget.toolTip():
            texts.append((name + " tooltip", widget.toolTip()))
    return [(where, text) for where, text in texts if text and text.strip()]


def check_window(window, title):
    texts = shown_texts(window)
    english = [(where, text[:60]) for where, text in texts if text in ENGLISH]
    translated = [text for _, text in texts if text in TRANSLATED.values()]
    e2e.check(not english, "%s: no text left in English (%s)" % (title, english))
    e2e.check(len(translated) >= 5, "%s: its texts are the translation's (%d of %d)" % (title, len(translated), len(texts)))
    e2e.note("%s: texts not from the translation: %s" % (title, sorted({t[:40] for _, t in texts if t not in TRANSLATED.values()})))
    return texts


def main():
    e2e.check(os.path.isfile(TS), "the profile's language %s has its translation %s" % (LOCALE, TS))
    # Layer names the translation does not hold, so that the boxes listing them show no English.
    presence = QgsVectorLayer("Polygon?crs=EPSG:32633", "water", "memory")
    absence = QgsVectorLayer("Polygon?crs=EPSG:32633", "land", "memory")
    QgsProject.instance().addMapLayers([presence, absence])
    menu = [a.menu() for a in iface.pluginMenu().actions() if a.menu() is not None and a.text() == "Arbolux"]
    e2e.check(menu, "the Plugins menu has the sub-menu Arbolux")
    entries = [a.text() for a in menu[0].actions() if not a.isSeparator()]
    e2e.check(not [e for e in entries if e in ENGLISH] and TRANSLATED["About"] in entries, "the menu entries are translated (%s)" % entries)
    action = [a for a in menu[0].actions() if a.text() == "Arbolux"][0]
    e2e.open_dialog(action, inspect, e2e.passed)


def inspect(dialog):
    e2e.check(dialog.objectName() == "ClassifierDialogBase", "the classification dialog opened")
    groups = [g for g in dialog.findChildren(QGroupBox) if g.metaObject().className() == "QgsCollapsibleGroupBox"]
    e2e.check(len(groups) == 2, "the dialog has its two collapsible groups")
    for group in groups:
        group.setProperty("collapsed", False)
    dialog.resize(dialog.sizeHint().expandedTo(dialog.size()))
    e2e.pause(300)
    check_window(dialog, "the classification dialog")
    buttons = [b.text() for b in dialog.findChild(QDialogButtonBox, "buttonBox").buttons() if b.isVisible()]
    e2e.check(not QT_ENGLISH.intersection(buttons), "Qt's own buttons are translated (%s)" % buttons)
    dialog.raise_()
    dialog.activateWindow()
    e2e.later(300, lambda: finish(dialog))


def finish(dialog):
    e2e.save_grab(dialog, "dialog-%s.png" % LOCALE)
    dialog.findChild(QDialogButtonBox, "buttonBox").button(QDialogButtonBox.Close).click()


e2e.later(0, main)
