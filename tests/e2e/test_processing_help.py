"""What the Processing toolbox tells about Arbolux's algorithms, and how it shows their results.

Started by run_qgis.sh --with-processing with sample-data/sample.qgz.

- Every algorithm has a help text naming the files it writes, a help URL to the README, and help
  on every parameter (its tooltip in the algorithm's dialog).
- The classify dialog at its default size needs no sideways scroll: the "…" buttons of the
  rasters and the presence and absence layers are in view, with the advanced parameters open too.
- The layers Processing loads are named by their outputs' descriptions ("Classified raster",
  "Generalised raster", "Presence probability") for temporary outputs, and by their files
  ("shown", "shown_smooth", "shown_probability") for a file the user named.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from qgis.core import QgsApplication, QgsProject  # noqa: E402
from qgis.PyQt.QtCore import QPoint, QUrl  # noqa: E402
from qgis.PyQt.QtWidgets import QScrollArea, QToolButton  # noqa: E402

state = {"failures": []}
ALGORITHMS = ("arbolux:classify", "arbolux:applymodel", "arbolux:generalise")
# Files each help text must name: those the algorithm writes beside its output.
HELP_NAMES = {
    "arbolux:classify": ("NAME_tree.yaml", "NAME_forest.yaml", "NAME_report.json", "NAME_train_points.shp", "NAME_smooth.tif",
                         "NAME_probability.tif"),
    "arbolux:applymodel": ("NAME_tree.yaml", "NAME_forest.yaml"),
    "arbolux:generalise": ("NAME_smooth.tif",),
}


def sample(name):
    return os.path.join(QgsProject.instance().absolutePath(), name)


def inputs():
    return {"RASTERS": [sample("L7_ETMs.tif")], "PRESENCE": [sample("water.shp")], "ABSENCE": [sample("land.gpkg") + "|layername=land"]}


def case_help():
    import processing  # noqa: F401 - Processing is up once it imports
    for algorithm_id in ALGORITHMS:
        algorithm = QgsApplication.processingRegistry().algorithmById(algorithm_id)
        e2e.check(algorithm is not None, "%s is registered" % algorithm_id)
        text = algorithm.shortHelpString()
        missing = [name for name in HELP_NAMES[algorithm_id] if name not in text]
        e2e.check(len(text) > 200 and not missing, "%s's help text names its files (missing: %s)" % (algorithm_id, missing))
        url = QUrl(algorithm.helpUrl())
        e2e.check(url.isLocalFile() and url.fileName() == "README.md" and os.path.isfile(url.toLocalFile()),
                  "%s's help URL is the README (%s)" % (algorithm_id, algorithm.helpUrl()))
        with open(url.toLocalFile(), encoding="utf-8") as readme:
            e2e.check("## Processing toolbox" in readme.read(), "the README has the section the URL points to (#%s)" % url.fragment())
        bare = [p.name() for p in algorithm.parameterDefinitions() if len(p.help().strip()) < 20]
        e2e.check(not bare, "every parameter of %s has its help (without: %s)" % (algorithm_id, bare))
        tooltip = algorithm.parameterDefinitions()[0].toolTip()
        e2e.check(algorithm.parameterDefinitions()[0].help() in tooltip, "the help is the parameter's tooltip (%s)" % tooltip[:80])


def out_of_view(dialog, area):
    """The "…" buttons of the three layer lists that lie (partly) outside the visible part of the
    parameters' scroll area."""
    viewport = area.viewport()
    hidden = []
    for button in dialog.findChildren(QToolButton):
        if not button.isVisible() or button.text() not in ("…", "..."):
            continue
        left = button.mapTo(viewport, QPoint(0, 0)).x()
        if left < 0 or left + button.width() > viewport.width():
            hidden.append("%s at %d..%d of %d" % (button.text(), left, left + button.width(), viewport.width()))
    return hidden


def case_dialog_width():
    import processing
    dialog = e2e.keep(processing.createAlgorithmDialog("arbolux:classify"))
    dialog.show()
    e2e.pause(500)
    e2e.check((dialog.width(), dialog.height()) == (688, 523), "the dialog opens at its default 688 x 523 (%d x %d)" % (dialog.width(), dialog.height()))
    areas = [a for a in dialog.findChildren(QScrollArea) if a.isVisible() and a.widget() is not None and a.widget().findChildren(QToolButton)]
    e2e.check(areas, "the parameters are in a scroll area")
    area = max(areas, key=lambda a: len(a.widget().findChildren(QToolButton)))
    buttons = [b for b in area.widget().findChildren(QToolButton) if b.isVisible() and b.text() in ("…", "...")]
    e2e.check(len(buttons) >= 3, "the rasters, presence and absence lists have their buttons (%d)" % len(buttons))
    e2e.check(area.horizontalScrollBar().maximum() == 0, "no sideways scroll (%d pixels)" % area.horizontalScrollBar().maximum())
    e2e.check(not out_of_view(dialog, area), "every button is in view (%s)" % out_of_view(dialog, area))
    e2e.save_grab(dialog, "processing-classify-default-size.png")
    # The advanced parameters hold the longest descriptions (the model parameters).
    for button in area.widget().findChildren(QToolButton):
        if button.isVisible() and "Advanced" in button.text():
            button.click()
    e2e.pause(300)
    e2e.check(area.horizontalScrollBar().maximum() == 0, "no sideways scroll with the advanced parameters shown (%d pixels)"
              % area.horizontalScrollBar().maximum())
    dialog.close()


def loaded_names(output, **options):
    import processing
    project = QgsProject.instance()
    before = set(project.mapLayers())
    processing.runAndLoadResults("arbolux:classify", dict(inputs(), GENERALIZE=True, PROBABILITY=True, OUTPUT=output, **options))
    added = [project.mapLayer(i) for i in set(project.mapLayers()) - before]
    names = {os.path.basename(layer.source()).split("|")[0]: layer.name() for layer in added}
    project.removeMapLayers([layer.id() for layer in added])
    return names


def case_layer_names():
    names = loaded_names("TEMPORARY_OUTPUT")
    e2e.check(sorted(names.values()) == ["Classified raster", "Generalised raster", "Presence probability"],
              "temporary results are named by their outputs (%s)" % names)
    # A folder of the user's, outside the temporary folder (QGIS names temporary files by output).
    folder = tempfile.mkdtemp(dir=os.path.expanduser("~"))
    try:
        names = loaded_names(os.path.join(folder, "shown.tif"))
        e2e.check(names == {"shown.tif": "shown", "shown_smooth.tif": "shown_smooth", "shown_probability.tif": "shown_probability"},
                  "named files are named by their files (%s)" % names)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


CASES = [
    ("help texts, help URLs and parameter help", case_help),
    ("the classify dialog needs no sideways scroll", case_dialog_width),
    ("names of the layers loaded", case_layer_names),
]


def main():
    e2e.check(QgsProject.instance().mapLayersByName("L7_ETMs"), "the sample project is open")
    for title, function in CASES:
        e2e.run_case(title, function, state["failures"])
    e2e.verdict(state["failures"])


e2e.later(0, main)
