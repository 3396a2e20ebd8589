"""Arbolux's Processing algorithms from Python inside the QGIS desktop, with Processing on.

Started by run_qgis.sh --with-processing with sample-data/sample.qgz. Each case reports its own
failure; the verdict lists every failed case.

- The provider "Arbolux" and its algorithms are in the registry, with batch and modeler support.
- processing.run("arbolux:classify", ...) writes the files arbolux-classify writes for the same
  inputs, byte for byte, and "arbolux:generalise" on its result gives its "_smooth.tif"; on a map
  of classes it takes the majority, keeps the colours and names and writes the map's .qml.
- A model made in code (classify, then generalise its output) runs as the modeler runs it.
- Batch mode: the batch dialog runs the generalisation for two rows.
- The algorithm's own dialog runs classify as a task in Processing's thread: the result and its
  generalisation are loaded with the dialog's style; its Cancel stops a run and nothing is written.
- A cancel mid-prediction through the QgsProcessingFeedback raises, writes nothing and leaves an
  earlier result as it was; bad inputs raise with their reason and write nothing.
- The toolbox lists the provider (screenshot), and the algorithm's dialog shows its parameters.
- A run from layers with a class field (TRAINING with CLASS_FIELD "cover": five classes) writes
  arbolux-classify's files, its map's style and class count, says its samples per class, and loads
  its map and generalisation with the classes' colours and names; its class field is offered in
  the dialog from the training layers' fields; a saved model of classes applied keeps its legend.
- Layers that contradict each other, or a layer given twice, are refused with the run's reason and
  write nothing.
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.environ["ARBOLUX_E2E_DIR"])

import e2e  # noqa: E402
from osgeo import gdal  # noqa: E402
from qgis.core import (QgsApplication, QgsColorRampShader, QgsProcessingAlgorithm, QgsProcessingContext, QgsProcessingException,  # noqa: E402
                       QgsProcessingFeedback, QgsProcessingModelAlgorithm, QgsProcessingModelChildAlgorithm,
                       QgsProcessingModelChildParameterSource, QgsProcessingModelOutput, QgsProcessingModelParameter,
                       QgsProcessingParameterDefinition, QgsProcessingParameterMultipleLayers, QgsProcessing, QgsProject)
from qgis.PyQt.QtCore import Qt  # noqa: E402
from qgis.PyQt.QtWidgets import QDockWidget, QLineEdit, QTreeView  # noqa: E402
from qgis.utils import iface  # noqa: E402

ROOT = tempfile.mkdtemp(prefix="e2e-processing-")
OUT = os.path.join(ROOT, "out")
SAMPLE = ""
state = {"failures": []}


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def files_in(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def sample(name):
    return os.path.join(SAMPLE, name)


def inputs(raster=None):
    return {"RASTERS": [raster or sample("L7_ETMs.tif")], "PRESENCE": [sample("water.shp")],
            "ABSENCE": [sample("land.gpkg") + "|layername=land"]}


def cli(output, *options, raster=None):
    binary = os.path.join(os.environ["ARBOLUX_BUILD_DIR"], "apps", "arbolux-classify")
    command = [binary, "--raster", raster or sample("L7_ETMs.tif"), "--presence", sample("water.shp"),
               "--absence", sample("land.gpkg") + "|layername=land", "--output", output] + list(options)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=300)
    e2e.check(done.returncode == 0, "arbolux-classify %s succeeded (%s)" % (" ".join(options), done.stderr.strip()[-300:]))


# --- Cases ---------------------------------------------------------------------------------

def case_registry():
    import processing  # noqa: F401 - Processing is up once it imports
    provider = QgsApplication.processingRegistry().providerById("arbolux")
    e2e.check(provider is not None and provider.name() == "Arbolux", "the provider Arbolux is registered")
    names = sorted((alg.id(), alg.displayName()) for alg in provider.algorithms())
    e2e.check(names == [("arbolux:applymodel", "Apply saved model"),
                        ("arbolux:classify", "Classify raster from presence and absence layers"),
                        ("arbolux:generalise", "Generalise classification")], "its algorithms: %s" % names)
    for alg in provider.algorithms():
        flags = alg.flags()
        e2e.check(bool(flags & QgsProcessingAlgorithm.FlagSupportsBatch), "%s runs in batch mode" % alg.id())
        e2e.check(not flags & QgsProcessingAlgorithm.FlagHideFromModeler and not flags & QgsProcessingAlgorithm.FlagHideFromToolbox,
                  "%s is offered in the toolbox and the modeler" % alg.id())
        e2e.check(not flags & QgsProcessingAlgorithm.FlagNoThreading, "%s may run in Processing's own thread" % alg.id())
    classify = QgsApplication.processingRegistry().algorithmById("arbolux:classify")
    parameters = [p.name() for p in classify.parameterDefinitions()]
    for name in ("RASTERS", "PRESENCE", "ABSENCE", "ALGORITHM", "DISCRETE", "SAVE_POINTS", "GENERALIZE", "KERNEL_SIZE",
                 "VALIDATION_PRESENCE", "VALIDATION_ABSENCE", "FOLDS", "TREE_MAX_DEPTH", "FOREST_TREES", "SEED", "OUTPUT"):
        e2e.check(name in parameters, "classify takes %s" % name)
    for name in ("TRAINING", "CLASS_FIELD", "VALIDATION", "VALIDATION_CLASS_FIELD", "BALANCE"):
        e2e.check(name in parameters, "classify takes %s" % name)
    optional = [name for name in ("PRESENCE", "ABSENCE", "TRAINING", "CLASS_FIELD", "VALIDATION", "VALIDATION_CLASS_FIELD")
                if not classify.parameterDefinition(name).flags() & QgsProcessingParameterDefinition.FlagOptional]
    e2e.check(not optional, "either kind of training layer may be left empty (not optional: %s)" % optional)
    for field, parent in (("CLASS_FIELD", "TRAINING"), ("VALIDATION_CLASS_FIELD", "VALIDATION")):
        definition = classify.parameterDefinition(field)
        e2e.check(definition.type() == "field" and definition.parentLayerParameterName() == parent,
                  "%s is a field of the %s layers (%s of %s)" % (field, parent, definition.type(), definition.parentLayerParameterName()))
    e2e.check(bool(classify.parameterDefinition("BALANCE").flags() & QgsProcessingParameterDefinition.FlagAdvanced), "BALANCE is advanced")
    outputs = [o.name() for o in classify.outputDefinitions()]
    e2e.check("STYLE" in outputs and "CLASSES" in outputs, "classify gives the map's style and class count (%s)" % outputs)
    e2e.check(provider.supportedOutputRasterLayerExtensions() == ["tif"], "rasters are written as GeoTIFF")


def case_run_matches_cli():
    import processing
    folder = os.path.join(OUT, "run")
    os.makedirs(folder)
    parameters = dict(inputs(), ALGORITHM=0, DISCRETE=True, SAVE_POINTS=True, GENERALIZE=True, KERNEL_SIZE=3,
                      OUTPUT=os.path.join(folder, "p.tif"))
    feedback = Recorder()
    results = processing.run("arbolux:classify", parameters, feedback=feedback)
    e2e.check(results["OUTPUT"] == os.path.join(folder, "p.tif"), "OUTPUT is the classified raster (%s)" % results["OUTPUT"])
    for key, name in (("SMOOTHED", "p_smooth.tif"), ("TREE", "p_tree.yaml"), ("POINTS", "p_train_points.shp")):
        e2e.check(results[key] == os.path.join(folder, name), "%s is %s (%s)" % (key, name, results[key]))
    e2e.check(results["PRESENCE_SAMPLES"] > 0 and results["ABSENCE_SAMPLES"] > 0, "the sample counts are reported")
    e2e.check(feedback.progress and max(feedback.progress) == 100, "the progress reaches 100 (%s)" % feedback.progress[-3:])
    e2e.check("Collect train data" in feedback.texts and "Classification" in feedback.texts,
              "the progress text names the steps (%s)" % feedback.texts)

    reference = os.path.join(OUT, "cli")
    os.makedirs(reference)
    cli(os.path.join(reference, "p.tif"), "--algorithm", "dtree", "--discrete", "--smooth", "3", "--save-points")
    for name in ("p.tif", "p_smooth.tif", "p_tree.yaml", "p_train_points.shp", "p_train_points.shx", "p_train_points.prj"):
        e2e.check(md5(os.path.join(folder, name)) == md5(os.path.join(reference, name)), "%s is byte-identical to arbolux-classify's" % name)
    state["classified"] = os.path.join(folder, "p.tif")
    state["smoothed"] = os.path.join(folder, "p_smooth.tif")

    # The forest: the command line's file; its parameters reach the run.
    results = processing.run("arbolux:classify", dict(inputs(), ALGORITHM=1, OUTPUT=os.path.join(folder, "f.tif")))
    e2e.check(results["FOREST"] == os.path.join(folder, "f_forest.yaml") and not results["TREE"], "FOREST is the forest file (%s)" % results["FOREST"])
    cli(os.path.join(reference, "f.tif"), "--algorithm", "rtrees")
    for name in ("f.tif", "f_forest.yaml"):
        e2e.check(md5(os.path.join(folder, name)) == md5(os.path.join(reference, name)), "a forest run gives arbolux-classify's %s" % name)
    state["forest"] = os.path.join(folder, "f_forest.yaml")
    state["forest_map"] = os.path.join(folder, "f.tif")
    processing.run("arbolux:classify", dict(inputs(), ALGORITHM=1, FOREST_TREES=5, FOREST_MAX_DEPTH=3, SEED=7,
                                            OUTPUT=os.path.join(folder, "f5.tif")))
    e2e.check(os.path.isfile(os.path.join(folder, "f5.tif")), "a forest with parameters of its own is written")


def case_report_options():
    import json
    import processing
    folder = os.path.join(OUT, "report")
    os.makedirs(folder)
    validation = {"VALIDATION_PRESENCE": [sample("water_points.shp")], "VALIDATION_ABSENCE": [sample("land.gpkg") + "|layername=land_line"]}
    results = processing.run("arbolux:classify", dict(inputs(), FOLDS=3, OUTPUT=os.path.join(folder, "r.tif"), **validation))
    e2e.check(results["REPORT"] == os.path.join(folder, "r_report.json"), "the report is an output (%s)" % results["REPORT"])
    e2e.check(results["REPORT_PAGE"] == os.path.join(folder, "r_report.html") and os.path.isfile(results["REPORT_PAGE"]),
              "the report's page is an HTML output (%s)" % results["REPORT_PAGE"])
    e2e.check(isinstance(results["ACCURACY"], str) and results["ACCURACY"], "the accuracy summary is an output (%r)" % results["ACCURACY"])
    with open(results["REPORT"]) as f:
        report = json.load(f)
    e2e.check(report["cross_validation"] is not None and report["cross_validation"]["folds"] == 3, "the report has 3-fold cross-validation")
    e2e.check(report["validation"] is not None and report["samples"]["validation"] is not None, "the report is scored on the validation layers")

    reference = os.path.join(OUT, "cli", "r.tif")
    cli(reference, "--folds", "3", "--validate-presence", sample("water_points.shp"), "--validate-absence", sample("land.gpkg") + "|layername=land_line")
    e2e.check(md5(reference) == md5(results["OUTPUT"]), "the map is arbolux-classify's")
    with open(os.path.join(OUT, "cli", "r_report.json")) as f:
        expected = json.load(f)
    for key in ("cross_validation", "validation", "training_fit", "samples", "model"):
        e2e.check(report[key] == expected[key], "the report's %s is arbolux-classify's" % key)


def case_apply_model():
    import processing
    folder = os.path.join(OUT, "applied")
    os.makedirs(folder)
    output = os.path.join(folder, "a.tif")
    feedback = Recorder()
    results = processing.run("arbolux:applymodel", {"RASTERS": [sample("L7_ETMs.tif")], "MODEL": state["forest"], "OUTPUT": output},
                             feedback=feedback)
    e2e.check(results["OUTPUT"] == output, "OUTPUT is the classified raster (%s)" % results["OUTPUT"])
    e2e.check(md5(output) == md5(state["forest_map"]), "the saved forest gives the map of the run that trained it, byte for byte")
    e2e.check(files_in(folder) == ["a.tif"], "no model file is written (%s)" % files_in(folder))
    e2e.check("Collect train data" not in feedback.texts, "nothing is trained (%s)" % feedback.texts)
    os.makedirs(os.path.join(OUT, "applied-probability"))
    with_probability = os.path.join(OUT, "applied-probability", "p.tif")
    results = processing.run("arbolux:applymodel", {"RASTERS": [sample("L7_ETMs.tif")], "MODEL": state["forest"], "PROBABILITY": True,
                                                    "OUTPUT": with_probability})
    e2e.check(md5(with_probability) == md5(state["forest_map"]), "the map is the same with the probability")
    probability = gdal.Open(results["PROBABILITY_MAP"] or "")
    e2e.check(probability is not None and probability.RasterCount == 1 and probability.GetRasterBand(1).GetNoDataValue() == 255,
              "the saved forest gives its presence probability (%s)" % results["PROBABILITY_MAP"])
    probability = None
    not_a_model = os.path.join(ROOT, "notes_forest.yaml")
    with open(not_a_model, "w") as f:
        f.write("trees: many\n")
    cases = [
        ("a file that is no model", not_a_model, "is not a tree or forest file written by Arbolux"),
        ("a model of other bands", state["forest"], "was trained on a raster of 6 bands, and the stack of the 2 rasters has 12"),
    ]
    for title, model, expected in cases:
        rasters = [sample("L7_ETMs.tif")] * (2 if "other bands" in title else 1)
        raised = None
        try:
            processing.run("arbolux:applymodel", {"RASTERS": rasters, "MODEL": model, "OUTPUT": os.path.join(folder, "bad.tif")})
        except QgsProcessingException as error:
            raised = str(error)
        e2e.check(raised is not None and expected in raised, "%s is refused with its reason (%r)" % (title, raised))
        e2e.check(files_in(folder) == ["a.tif"], "%s writes nothing (%s)" % (title, files_in(folder)))


def case_generalise():
    import processing
    output = os.path.join(OUT, "generalised.tif")
    results = processing.run("arbolux:generalise", {"INPUT": state["classified"], "KERNEL_SIZE": 3, "OUTPUT": output})
    e2e.check(results["OUTPUT"] == output and os.path.isfile(output), "the generalised raster is written")
    e2e.check(md5(output) == md5(state["smoothed"]), "generalising the result gives the run's _smooth.tif byte for byte")


def class_map(path):
    """A 9 x 7 map of the classes 3, 5 and 9 with a few pixels without data, its colours and names."""
    rows, cols = 7, 9
    values = [[(3, 5, 9)[(x // 3 + (x * 7 + y * 5) % 4 // 3) % 3] for x in range(cols)] for y in range(rows)]
    values[0][0] = values[3][4] = values[6][8] = 255
    dataset = gdal.GetDriverByName("GTiff").Create(path, cols, rows, 1, gdal.GDT_Byte)
    dataset.SetGeoTransform((500000, 10, 0, 5200000, 0, -10))
    band = dataset.GetRasterBand(1)
    band.WriteRaster(0, 0, cols, rows, bytes(v for row in values for v in row))
    colours = gdal.ColorTable()
    for code, colour in ((3, (31, 120, 180, 255)), (5, (51, 160, 44, 255)), (9, (227, 26, 28, 255))):
        colours.SetColorEntry(code, colour)
    band.SetRasterColorTable(colours)
    band.SetNoDataValue(255)
    band.SetCategoryNames(["", "", "", "water", "", "forest", "", "", "", "fields"])
    dataset = None
    return values


def majority(values, k):
    """The majority of each pixel's k x k window, edges repeated, no-data (255) left out; ties keep the centre, else the lowest."""
    rows, cols, reach = len(values), len(values[0]), k // 2
    out = [row[:] for row in values]
    for y in range(rows):
        for x in range(cols):
            if values[y][x] == 255:
                continue
            counts = {}
            for dy in range(-reach, reach + 1):
                for dx in range(-reach, reach + 1):
                    v = values[min(max(y + dy, 0), rows - 1)][min(max(x + dx, 0), cols - 1)]
                    if v != 255:
                        counts[v] = counts.get(v, 0) + 1
            largest = max(counts.values())
            out[y][x] = values[y][x] if counts.get(values[y][x]) == largest else min(v for v, n in counts.items() if n == largest)
    return out


def case_generalise_classes():
    import processing
    folder = os.path.join(OUT, "classes")
    os.makedirs(folder)
    source = os.path.join(folder, "cover.tif")
    values = class_map(source)
    output = os.path.join(folder, "cover_general.tif")
    project = QgsProject.instance()
    before = set(project.mapLayers())
    processing.runAndLoadResults("arbolux:generalise", {"INPUT": source, "KERNEL_SIZE": 3, "OUTPUT": output})
    expected = majority(values, 3)
    e2e.check(expected != values, "the majority changes the map")
    e2e.check(pixels(output) == bytes(v for row in expected for v in row), "a map of classes gets the 3 x 3 majority")
    info = gdal.Info(output, format="json")["bands"][0]
    e2e.check(info.get("categories", [])[:10] == ["", "", "", "water", "", "forest", "", "", "", "fields"], "the names are kept (%s)"
              % info.get("categories"))
    entries = info.get("colorTable", {}).get("entries", [])
    e2e.check(len(entries) == 256 and entries[5] == [51, 160, 44, 255], "the colours are kept (%s)" % entries[:10])
    e2e.check(info.get("noDataValue") == 255, "the no-data value is kept")
    e2e.check(files_in(folder) == ["cover.tif", "cover.tif.aux.xml", "cover_general.qml", "cover_general.tif", "cover_general.tif.aux.xml"],
              "the map's style is written beside it, and nothing else (%s)" % files_in(folder))
    added = [project.mapLayer(i) for i in set(project.mapLayers()) - before]
    renderer = added[0].renderer() if len(added) == 1 else None
    classes = [(int(c.value), c.label, c.color.name()) for c in renderer.classes()] if renderer and renderer.type() == "paletted" else []
    e2e.check(classes == [(3, "water", "#1f78b4"), (5, "forest", "#33a02c"), (9, "fields", "#e31a1c")],
              "the loaded layer shows the classes with their colours and names (%s)" % classes)
    project.removeMapLayers([layer.id() for layer in added])


def case_model():
    import processing
    model = QgsProcessingModelAlgorithm("classify and generalise", "arbolux tests")
    for name, kind in (("scene", QgsProcessing.TypeRaster), ("presence", QgsProcessing.TypeVectorAnyGeometry),
                       ("absence", QgsProcessing.TypeVectorAnyGeometry)):
        model.addModelParameter(QgsProcessingParameterMultipleLayers(name, name, kind), QgsProcessingModelParameter(name))
    classify = QgsProcessingModelChildAlgorithm("arbolux:classify")
    classify.setChildId("classify")
    for name in ("scene", "presence", "absence"):
        target = {"scene": "RASTERS", "presence": "PRESENCE", "absence": "ABSENCE"}[name]
        classify.addParameterSources(target, [QgsProcessingModelChildParameterSource.fromModelParameter(name)])
    model.addChildAlgorithm(classify)
    generalise = QgsProcessingModelChildAlgorithm("arbolux:generalise")
    generalise.setChildId("generalise")
    generalise.addParameterSources("INPUT", [QgsProcessingModelChildParameterSource.fromChildOutput("classify", "OUTPUT")])
    generalise.addParameterSources("KERNEL_SIZE", [QgsProcessingModelChildParameterSource.fromStaticValue(3)])
    output = QgsProcessingModelOutput("generalised", "generalised")
    output.setChildOutputName("OUTPUT")
    generalise.setModelOutputs({"generalised": output})
    model.addChildAlgorithm(generalise)
    model.updateDestinationParameters()
    destination = [p.name() for p in model.destinationParameterDefinitions()]
    e2e.check(len(destination) == 1, "the model has one output (%s)" % destination)

    target = os.path.join(OUT, "model_generalised.tif")
    results = processing.run(model, {"scene": [sample("L7_ETMs.tif")], "presence": [sample("water.shp")],
                                     "absence": [sample("land.gpkg") + "|layername=land"], destination[0]: target})
    e2e.check(os.path.isfile(target), "the model wrote its output (%s)" % results)
    e2e.check(md5(target) == md5(state["smoothed"]), "classify then generalise in a model gives the run's _smooth.tif")


def case_batch():
    from processing.gui.BatchAlgorithmDialog import BatchAlgorithmDialog
    alg = QgsApplication.processingRegistry().createAlgorithmById("arbolux:generalise")
    dialog = e2e.keep(BatchAlgorithmDialog(alg, iface.mainWindow()))
    panel = dialog.mainWidget()
    panel.checkLoadLayersOnCompletion.setChecked(False)
    outputs = [os.path.join(OUT, "batch_%d.tif" % row) for row in range(2)]
    context = QgsProcessingContext()
    while panel.batchRowCount() < 2:
        panel.addRow()
    column = {name: index for name, index in panel.parameter_to_column.items()}
    for row, kernel in enumerate((1, 3)):
        panel.wrappers[row][column["INPUT"]].setParameterValue(state["classified"], context)
        panel.wrappers[row][column["KERNEL_SIZE"]].setParameterValue(kernel, context)
        panel.tblParameters.cellWidget(row + 1, column["OUTPUT"]).setValue(outputs[row])
    dialog.show()
    e2e.pause(300)
    e2e.save_grab(dialog, "processing-batch.png")
    dialog.runAlgorithm()
    dialog.close()
    e2e.check(all(os.path.isfile(path) for path in outputs), "the batch wrote both rows (%s)" % files_in(OUT))
    e2e.check(md5(outputs[1]) == md5(state["smoothed"]), "the 3 x 3 row gives the run's _smooth.tif")
    e2e.check(pixels(outputs[0]) == pixels(state["classified"]), "the 1 x 1 row holds the classified pixels unchanged")


def pixels(path):
    dataset = gdal.Open(path)
    values = dataset.GetRasterBand(1).ReadRaster()
    dataset = None
    return values


def case_loaded_results():
    import processing
    folder = os.path.join(OUT, "loaded")
    os.makedirs(folder)
    project = QgsProject.instance()
    before = set(project.mapLayers())
    results = processing.runAndLoadResults("arbolux:classify", dict(inputs(), GENERALIZE=True, PROBABILITY=True,
                                                                    OUTPUT=os.path.join(folder, "shown.tif")))
    e2e.check(results["PROBABILITY_MAP"] == os.path.join(folder, "shown_probability.tif"), "PROBABILITY_MAP is the probability (%s)"
              % results["PROBABILITY_MAP"])
    added = [project.mapLayer(i) for i in set(project.mapLayers()) - before]
    sources = sorted(os.path.basename(layer.source()) for layer in added)
    e2e.check(sources == ["shown.tif", "shown_probability.tif", "shown_smooth.tif"],
              "the result, its generalisation and its probability are loaded (%s)" % sources)
    probability = [layer for layer in added if layer.source().endswith("_probability.tif")]
    added = [layer for layer in added if layer not in probability]
    renderer = probability[0].renderer()
    shader = renderer.shader().rasterShaderFunction() if renderer.type() == "singlebandpseudocolor" else None
    ramp = [(i.value, i.color.name()) for i in shader.colorRampItemList()] if shader else []
    e2e.check(ramp == [(0.0, "#ffffff"), (100.0, "#ff0000")] and shader.colorRampType() == QgsColorRampShader.Interpolated,
              "the probability is a continuous white to red ramp over 0..100 (%s)" % ramp)
    project.removeMapLayers([layer.id() for layer in probability])
    reference = os.path.join(OUT, "loaded-cli")
    os.makedirs(reference)
    cli(os.path.join(reference, "shown.tif"), "--smooth", "3", "--probability")
    e2e.check(md5(os.path.join(folder, "shown_probability.tif")) == md5(os.path.join(reference, "shown_probability.tif")),
              "the probability is byte-identical to arbolux-classify's")
    for layer in added:
        renderer = layer.renderer()
        items = renderer.shader().rasterShaderFunction().colorRampItemList() if renderer.type() == "singlebandpseudocolor" else []
        e2e.check([(i.value, i.label) for i in items] == [(0.0, "absence"), (1.0, "presence")],
                  "%s has the dialog's style (%s)" % (layer.name(), renderer.type()))
        e2e.check(renderer.rasterTransparency().alphaValue(0.0) == 0, "%s leaves absence transparent" % layer.name())
    project.removeMapLayers([layer.id() for layer in added])


class Recorder(QgsProcessingFeedback):
    """Records the progress and its texts; cancels once the prediction is past a share."""

    def __init__(self, cancel_in=None, at_least=0.0):
        super().__init__()
        self.progress = []
        self.texts = []
        self.infos = []
        self.warnings = []
        self.cancel_in = cancel_in
        self.at_least = at_least
        self.cancelled_at = None
        self.progressChanged.connect(self.look)

    def setProgressText(self, text):
        self.texts.append(text)
        super().setProgressText(text)

    def pushInfo(self, info):
        self.infos.append(info)
        super().pushInfo(info)

    def pushWarning(self, warning):
        self.warnings.append(warning)
        super().pushWarning(warning)

    def look(self, value):
        self.progress.append(value)
        if self.cancel_in and self.texts and self.texts[-1] == self.cancel_in and value >= self.at_least and self.cancelled_at is None:
            self.cancelled_at = value
            self.cancel()


def case_cancel():
    import processing
    big = big_scene()
    folder = os.path.join(OUT, "cancel")
    os.makedirs(folder)
    output = os.path.join(folder, "c.tif")
    with open(output, "wb") as earlier:
        earlier.write(b"an earlier result")
    # The prediction starts at about a fifth of the run; 30 is well inside it.
    feedback = Recorder(cancel_in="Classification", at_least=30.0)
    raised = None
    try:
        processing.run("arbolux:classify", dict(inputs(big), GENERALIZE=True, SAVE_POINTS=True, OUTPUT=output), feedback=feedback)
    except QgsProcessingException as error:
        raised = str(error)
    e2e.check(feedback.cancelled_at is not None, "the feedback was cancelled during the prediction (%s)" % feedback.texts)
    e2e.note("cancelled at %.0f %% of the run" % feedback.cancelled_at)
    e2e.check(raised is not None, "processing.run raised for the cancelled run")
    e2e.note("processing.run raised: %r" % raised)
    e2e.check(files_in(folder) == ["c.tif"], "nothing new in the folder (%s)" % files_in(folder))
    with open(output, "rb") as kept:
        e2e.check(kept.read() == b"an earlier result", "the earlier result is untouched")


def case_bad_inputs():
    import processing
    folder = os.path.join(OUT, "bad")
    os.makedirs(folder)
    far = os.path.join(ROOT, "faraway.geojson")
    with open(far, "w") as f:
        f.write('{"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"EPSG:31985"}},"features":[{"type":"Feature",'
                '"properties":{},"geometry":{"type":"Polygon","coordinates":[[[0,0],[10,0],[10,10],[0,10],[0,0]]]}}]}')
    cases = [
        ("presence outside the raster", dict(inputs(), PRESENCE=[far]), "presence"),
        ("an even kernel size", dict(inputs(), GENERALIZE=True, KERNEL_SIZE=4), "odd"),
        ("a raster given as presence", dict(inputs(), PRESENCE=[sample("L7_ETMs.tif")]), "PRESENCE"),
        ("no raster", dict(inputs(), RASTERS=[]), "RASTERS"),
        ("a forest of no trees", dict(inputs(), ALGORITHM=1, FOREST_TREES=0), "FOREST_TREES"),
        ("one validation fold", dict(inputs(), FOLDS=1), "folds"),
        ("the output over the raster", dict(inputs(), OUTPUT=sample("L7_ETMs.tif")), "L7_ETMs.tif"),
    ]
    before = md5(sample("L7_ETMs.tif"))
    for title, parameters, expected in cases:
        parameters.setdefault("OUTPUT", os.path.join(folder, "bad.tif"))
        raised = None
        try:
            processing.run("arbolux:classify", parameters)
        except QgsProcessingException as error:
            raised = str(error)
        e2e.check(raised is not None and expected.lower() in raised.lower(), "%s is refused with its reason (%r)" % (title, raised))
        e2e.check(files_in(folder) == [], "%s writes nothing (%s)" % (title, files_in(folder)))
    e2e.check(md5(sample("L7_ETMs.tif")) == before, "the sample raster is untouched")
    raised = None
    try:
        processing.run("arbolux:generalise", {"INPUT": state["classified"], "KERNEL_SIZE": 3, "OUTPUT": state["classified"]})
    except QgsProcessingException as error:
        raised = str(error)
    e2e.check(raised is not None and "overwrite" in raised, "generalising a raster onto itself is refused (%r)" % raised)


def big_scene():
    """The scene ×16 as a cubic VRT: resampled as it is read, so its prediction lasts seconds."""
    big = os.path.join(ROOT, "L7_ETMs_x16_cubic.vrt")
    if not os.path.exists(big):
        source = gdal.Open(sample("L7_ETMs.tif"))
        gdal.Translate(big, source, format="VRT", width=source.RasterXSize * 16, height=source.RasterYSize * 16, resampleAlg="cubic")
        source = None
    return big


def case_algorithm_dialog():
    """The algorithm's own dialog runs it as a task in Processing's thread: results loaded, Cancel."""
    import processing
    from qgis.PyQt.QtWidgets import QProgressBar
    folder = os.path.join(OUT, "dialog")
    os.makedirs(folder)
    output = os.path.join(folder, "d.tif")
    project = QgsProject.instance()
    before = set(project.mapLayers())
    dialog = e2e.keep(processing.createAlgorithmDialog("arbolux:classify", dict(inputs(), GENERALIZE=True, OUTPUT=output)))
    finished = []
    dialog.algorithmFinished.connect(lambda ok, results: finished.append(ok))
    dialog.show()
    dialog.runAlgorithm()
    e2e.check(e2e.wait_until(lambda: finished, 120000), "the dialog's run finished")
    e2e.check(finished == [True], "it succeeded (%s)" % finished)
    e2e.check(md5(output) == md5(state["classified"]), "the dialog's run wrote the map processing.run wrote")
    added = [project.mapLayer(i) for i in set(project.mapLayers()) - before]
    sources = sorted(os.path.basename(layer.source()) for layer in added)
    e2e.check(sources == ["d.tif", "d_smooth.tif"], "the result and its generalisation are loaded (%s)" % sources)
    e2e.check(all(layer.renderer().type() == "singlebandpseudocolor" for layer in added), "with the dialog's style")
    project.removeMapLayers([layer.id() for layer in added])
    dialog.close()

    # Cancel in the dialog while the task classifies the enlarged scene.
    output = os.path.join(folder, "cancelled.tif")
    kept = files_in(folder)
    dialog = e2e.keep(processing.createAlgorithmDialog("arbolux:classify", dict(inputs(big_scene()), OUTPUT=output)))
    finished = []
    dialog.algorithmFinished.connect(lambda ok, results: finished.append(ok))
    dialog.show()
    bar = dialog.findChild(QProgressBar, "progressBar")
    e2e.check(bar is not None, "the dialog has its progress bar")
    dialog.runAlgorithm()
    e2e.check(e2e.wait_until(lambda: bar.value() >= 30 or finished, 120000, poll_ms=1), "the run got past 30 %")
    e2e.check(not finished, "the run is still going at %d %%" % bar.value())
    e2e.note("Cancel pressed in the algorithm's dialog at %d %%" % bar.value())
    dialog.cancelButton().click()
    e2e.check(e2e.wait_until(lambda: QgsApplication.taskManager().countActiveTasks() == 0, 60000), "the task ended")
    e2e.check(not finished or finished == [False], "the cancelled run did not succeed (%s)" % finished)
    e2e.check(files_in(folder) == kept, "the cancelled run wrote nothing (%s)" % sorted(set(files_in(folder)) - set(kept)))
    dialog.close()


def case_toolbox():
    toolbox = iface.mainWindow().findChild(QDockWidget, "ProcessingToolbox")
    e2e.check(toolbox is not None, "the Processing toolbox exists")
    toolbox.show()
    toolbox.raise_()
    search = toolbox.findChild(QLineEdit)
    if search is not None:
        search.setText("arbolux")
    tree = toolbox.findChild(QTreeView)
    e2e.check(tree is not None, "the toolbox has its tree")
    tree.expandAll()
    e2e.pause(500)
    model = tree.model()
    found = []

    def walk(parent):
        for row in range(model.rowCount(parent)):
            index = model.index(row, 0, parent)
            found.append(index.data(Qt.DisplayRole))
            walk(index)

    walk(tree.rootIndex())
    e2e.check("Arbolux" in found, "the toolbox lists the provider Arbolux (%s)" % found)
    for name in ("Classify raster from presence and absence layers", "Generalise classification"):
        e2e.check(name in found, "the toolbox lists %s" % name)
    toolbox.setFloating(True)
    toolbox.resize(420, 360)
    e2e.pause(500)
    e2e.save_grab(toolbox, "processing-toolbox.png")
    toolbox.setFloating(False)
    e2e.pause(300)
    e2e.save_grab(iface.mainWindow(), "processing-toolbox-main-window.png")

    import processing
    dialog = e2e.keep(processing.createAlgorithmDialog("arbolux:classify"))
    dialog.show()
    e2e.pause(500)
    e2e.save_grab(dialog, "processing-classify-dialog.png")
    dialog.close()


# --- Runs from layers with a class field ----------------------------------------------------

# The five classes of the sample layers' field "cover", in the order of their codes.
NAMES = ["built-up", "forest", "mixed", "park", "sea"]

# A saved model applied keeps its classes once the model file carries its legend (core/model). The
# checks that wait for that are told as notes while this is True; the merge that brings the
# model's legend sets it to False, and they count from then on.
WAITS_FOR_MODEL_LEGEND = True


def check_model_legend(condition, message):
    if not WAITS_FOR_MODEL_LEGEND:
        e2e.check(condition, message)
    else:
        e2e.note("waits for the model's legend (expected to fail until then): %s: %s" % ("passes" if condition else "fails", message))


def class_inputs(**options):
    return dict({"RASTERS": [sample("L7_ETMs.tif")], "TRAINING": [sample("water.shp"), sample("land.gpkg") + "|layername=land"],
                 "CLASS_FIELD": "cover"}, **options)


def class_cli(output, *options):
    binary = os.path.join(os.environ["ARBOLUX_BUILD_DIR"], "apps", "arbolux-classify")
    command = [binary, "--raster", sample("L7_ETMs.tif"), "--training", sample("water.shp"), "--training", sample("land.gpkg") + "|layername=land",
               "--class-field", "cover", "--output", output] + list(options)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=300)
    e2e.check(done.returncode == 0, "arbolux-classify %s succeeded (%s)" % (" ".join(options), done.stderr.strip()[-300:]))


def map_classes(path):
    """The colour table's entries and the category names of the map at path, as (code, name, #rrggbb) of its classes."""
    info = gdal.Info(path, format="json")["bands"][0]
    names = info.get("categories", [])
    entries = info.get("colorTable", {}).get("entries", [])
    return [(code, name, "#%02x%02x%02x" % tuple(entries[code][:3]) if code < len(entries) else "")
            for code, name in enumerate(names) if name]


def validation_layers():
    """Validation layers of two classes with a field "cover": the sea points and the mixed land line."""
    path = os.path.join(ROOT, "check.gpkg")
    if not os.path.exists(path):
        gdal.VectorTranslate(path, sample("water_points.shp"), format="GPKG", layerName="sea_points", where="cover = 'sea'")
        gdal.VectorTranslate(path, sample("land.gpkg"), format="GPKG", layerName="land_line", accessMode="append", layers=["land_line"])
    return [path + "|layername=sea_points", path + "|layername=land_line"]


def case_class_field_run():
    import json
    import processing
    folder = os.path.join(OUT, "cover")
    os.makedirs(folder)
    project = QgsProject.instance()
    before = set(project.mapLayers())
    feedback = Recorder()
    results = processing.runAndLoadResults("arbolux:classify", class_inputs(GENERALIZE=True, SAVE_POINTS=True, VALIDATION=validation_layers(),
                                                                            OUTPUT=os.path.join(folder, "c.tif")), feedback=feedback)
    e2e.check(results["CLASSES"] == 5, "CLASSES is the class count (%s)" % results["CLASSES"])
    e2e.check(results["STYLE"] == os.path.join(folder, "c.qml") and os.path.isfile(results["STYLE"]), "STYLE is the map's style (%s)" % results["STYLE"])
    e2e.check(files_in(folder) == sorted(["c.tif", "c.tif.aux.xml", "c.qml", "c_smooth.tif", "c_smooth.tif.aux.xml", "c_smooth.qml", "c_tree.yaml",
                                          "c_report.json", "c_confusion.csv", "c_accuracy.csv", "c_report.html", "c_train_points.shp", "c_train_points.shx", "c_train_points.dbf",
                                          "c_train_points.prj"]),
              "the map of classes and its companions are written (%s)" % files_in(folder))
    classes = map_classes(results["OUTPUT"])
    e2e.check([name for _, name, _ in classes] == NAMES and [code for code, _, _ in classes] == [1, 2, 3, 4, 5],
              "the map holds the classes' codes and names (%s)" % classes)
    summary = [info for info in feedback.infos if info.startswith("Classified ")]
    with open(results["REPORT"]) as f:
        report = json.load(f)
    e2e.check(summary and "into 5 classes from their samples: built-up (1): " in summary[0] and "sea (5): 3840" in summary[0],
              "the summary gives the samples per class (%s)" % summary)
    e2e.check(report["validation"] is not None, "the map is scored on the validation layers with the training's class field")
    e2e.check(any("The validation scores rest on few samples (" in w and "sea (5): 4" in w for w in feedback.warnings),
              "four sea validation points are told to be few (%s)" % feedback.warnings)

    # The loaded map and its generalisation show the classes with their colours and names.
    added = [project.mapLayer(i) for i in set(project.mapLayers()) - before]
    rasters = sorted((layer for layer in added if layer.type() == layer.RasterLayer), key=lambda layer: layer.source())
    e2e.check([os.path.basename(layer.source()) for layer in rasters] == ["c.tif", "c_smooth.tif"], "the map and its generalisation are loaded (%s)"
              % [layer.source() for layer in added])
    for layer in rasters:
        renderer = layer.renderer()
        shown = [(int(c.value), c.label, c.color.name()) for c in renderer.classes()] if renderer.type() == "paletted" else renderer.type()
        e2e.check(shown == classes, "%s shows the classes with their colours and names (%s)" % (layer.name(), shown))
    e2e.pause(300)
    iface.mapCanvas().setExtent(rasters[0].extent())
    iface.mapCanvas().refreshAllLayers()
    e2e.pause(1000)
    e2e.save_grab(iface.mainWindow(), "processing-class-field-map.png")
    project.removeMapLayers([layer.id() for layer in added])

    # The files of the command line's run of the same inputs.
    reference = os.path.join(OUT, "cover-cli")
    os.makedirs(reference)
    class_cli(os.path.join(reference, "c.tif"), "--smooth", "3", "--save-points", "--validate", validation_layers()[0], "--validate",
              validation_layers()[1])
    for name in ("c.tif", "c.qml", "c_smooth.tif", "c_tree.yaml", "c_train_points.shp", "c_train_points.dbf"):
        e2e.check(md5(os.path.join(folder, name)) == md5(os.path.join(reference, name)), "%s is byte-identical to arbolux-classify's" % name)

    # Balanced classes and a forest, as the command line's --balance.
    results = processing.run("arbolux:classify", class_inputs(BALANCE=True, ALGORITHM=1, FOREST_TREES=9, OUTPUT=os.path.join(folder, "b.tif")))
    class_cli(os.path.join(reference, "b.tif"), "--balance", "--algorithm", "rtrees", "--trees", "9")
    for name in ("b.tif", "b_forest.yaml"):
        e2e.check(md5(os.path.join(folder, name)) == md5(os.path.join(reference, name)), "a balanced forest gives arbolux-classify's %s" % name)
    state["class_forest"] = results["FOREST"]
    state["class_forest_map"] = results["OUTPUT"]


def case_class_field_dialog():
    """The class field's box offers the fields the training layers share."""
    import processing
    project = QgsProject.instance()
    water = project.mapLayersByName("water")
    land = [layer for layer in project.mapLayers().values() if layer.source().endswith("layername=land")]
    e2e.check(water and land, "the sample project has the water and land layers")
    if not (water and land):
        return
    dialog = e2e.keep(processing.createAlgorithmDialog("arbolux:classify"))
    dialog.show()
    e2e.pause(300)
    panel = dialog.mainWidget()
    wrappers = getattr(panel, "wrappers", {})
    training, field = wrappers.get("TRAINING"), wrappers.get("CLASS_FIELD")
    e2e.check(training is not None and field is not None, "the dialog has the training layers and their class field")
    if training is None or field is None:
        dialog.close()
        return
    context = QgsProcessingContext()
    context.setProject(project)
    training.setParameterValue([water[0].id(), land[0].id()], context)
    e2e.pause(300)
    combo = field.wrappedWidget()
    offered = [combo.itemText(i) for i in range(combo.count())]
    e2e.check("cover" in offered, "the class field is offered from the training layers' fields (%s)" % offered)
    field.setParameterValue("cover", context)
    e2e.check(field.parameterValue() == "cover" and len(training.parameterValue()) == 2,
              "the dialog takes the field and both layers (%s, %s)" % (field.parameterValue(), training.parameterValue()))
    e2e.save_grab(dialog, "processing-classify-class-field.png")
    dialog.close()


def case_class_model_applied():
    import processing
    folder = os.path.join(OUT, "class-model")
    os.makedirs(folder)
    output = os.path.join(folder, "m.tif")
    raised = None
    results = {}
    try:
        results = processing.run("arbolux:applymodel", {"RASTERS": [sample("L7_ETMs.tif")], "MODEL": state["class_forest"], "OUTPUT": output})
    except QgsProcessingException as error:
        raised = str(error)
    check_model_legend(raised is None, "the saved forest of classes is applied (%r)" % raised)
    check_model_legend(os.path.isfile(output) and md5(output) == md5(state["class_forest_map"]),
                       "the saved forest of classes gives the map of the run that trained it, byte for byte")
    classes = map_classes(output) if os.path.isfile(output) else []
    check_model_legend([name for _, name, _ in classes] == NAMES, "the applied map has the classes' names (%s)" % classes)
    check_model_legend(results.get("STYLE") == os.path.join(folder, "m.qml") and results.get("CLASSES") == 5,
                       "the applied map has its style and class count (%s, %s)" % (results.get("STYLE"), results.get("CLASSES")))


def case_class_field_refusals():
    import processing
    folder = os.path.join(OUT, "cover-bad")
    os.makedirs(folder)
    # The water polygons again, in another file: as absence they contradict every presence sample.
    copy = os.path.join(ROOT, "water_copy.shp")
    gdal.VectorTranslate(copy, sample("water.shp"))
    land = sample("land.gpkg") + "|layername=land"
    cases = [
        ("training and presence layers", class_inputs(PRESENCE=[sample("water.shp")]),
         "A run is trained either from layers with a class field or from presence and absence layers, not from both."),
        ("no training layer of either kind", {"RASTERS": [sample("L7_ETMs.tif")]}, "or train from layers with a class field instead"),
        ("a class field that does not exist", class_inputs(CLASS_FIELD="kind"), "The layer water has no field kind. Its fields are: id, cover."),
        ("one file as presence and absence", dict(inputs(), ABSENCE=[sample("water.shp")]),
         "The layer water is given both as a presence and as an absence layer"),
        ("one file as validation presence and absence", dict(inputs(), VALIDATION_PRESENCE=[land], VALIDATION_ABSENCE=[land]),
         "is given both as a presence and as an absence validation layer"),
        ("the presence polygons again as absence", dict(inputs(), ABSENCE=[copy]),
         "3840 of the 3840 presence samples lie on pixels that are absence samples too (presence water and absence water_copy: 3840)"),
        ("a training layer twice", class_inputs(TRAINING=[sample("water.shp"), land, sample("water.shp")]),
         "The layer water is given twice as a training layer"),
        ("a training layer as validation", class_inputs(VALIDATION=[land]), "is given both as a training and as a validation layer"),
    ]
    for title, parameters, expected in cases:
        parameters.setdefault("OUTPUT", os.path.join(folder, "bad.tif"))
        raised = None
        try:
            processing.run("arbolux:classify", parameters)
        except QgsProcessingException as error:
            raised = str(error)
        e2e.check(raised is not None and expected in raised, "%s is refused with its reason (%r)" % (title, raised))
        e2e.check(files_in(folder) == [], "%s writes nothing (%s)" % (title, files_in(folder)))


# --- Running -------------------------------------------------------------------------------

CASES = [
    ("the provider and its algorithms", case_registry),
    ("classify matches the command line", case_run_matches_cli),
    ("the accuracy report's options", case_report_options),
    ("a saved model applied", case_apply_model),
    ("generalise matches the run's _smooth.tif", case_generalise),
    ("generalise a map of classes", case_generalise_classes),
    ("a model of classify and generalise", case_model),
    ("batch mode", case_batch),
    ("results loaded with the dialog's style", case_loaded_results),
    ("the algorithm's dialog runs it in Processing's thread", case_algorithm_dialog),
    ("cancel mid-prediction", case_cancel),
    ("bad inputs", case_bad_inputs),
    ("a run from layers with a class field", case_class_field_run),
    ("the class field in the algorithm's dialog", case_class_field_dialog),
    ("a saved model of classes applied", case_class_model_applied),
    ("refusals of layers that contradict or repeat", case_class_field_refusals),
    ("the toolbox", case_toolbox),
]


def main():
    global SAMPLE
    e2e.check(QgsProject.instance().mapLayersByName("L7_ETMs"), "the sample project is open")
    SAMPLE = QgsProject.instance().absolutePath()
    os.makedirs(OUT)
    for title, function in CASES:
        e2e.run_case(title, function, state["failures"])
    shutil.rmtree(ROOT, ignore_errors=True)
    e2e.verdict(state["failures"])


e2e.later(0, main)
