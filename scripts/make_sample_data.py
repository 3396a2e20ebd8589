#!/usr/bin/python3
"""Regenerate the Arbolux sample vector layers and QGIS project.

The only input is sample-data/L7_ETMs.tif (a Landsat 7 ETM+ scene of the
coast at Olinda, north of Recife, Brazil; sample-data/README.md tells where
it comes from).
Everything else in sample-data/ is written by this script:

  water.shp            presence, polygons over the sea and  EPSG:31985
  water_points.shp     presence, points over the sea/a lake EPSG:31985
  land.gpkg|land       absence, polygons over built-up land
                       and vegetation                       EPSG:4326
  land.gpkg|land_line  absence, a line across the land      EPSG:4326
  sample.qgz           project: the scene (RGB 3-2-1) and the four layers,
                       relative paths, project CRS EPSG:31985

The shapes were drawn by hand over the scene in pixel coordinates (column,
row of the raster, fractional allowed) and are converted here to map
coordinates through the raster's geotransform, so they stay on the pixels
they were drawn on. After writing, the script reads the files back, burns
them onto the raster grid and prints the pixel counts and the mean of a
water index under each layer; it fails if a presence pixel looks like land
or an absence pixel looks like water.

Run it with the system Python (it imports osgeo and qgis):

  /usr/bin/python3 scripts/make_sample_data.py [--render /tmp/sample.png]
"""

import argparse
import os
import shutil
import sys
import tempfile

import numpy as np
from osgeo import gdal, ogr, osr

gdal.UseExceptions()
ogr.UseExceptions()
osr.UseExceptions()

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "sample-data"))
RASTER = os.path.join(DATA, "L7_ETMs.tif")
RASTER_EPSG = 31985
LAND_EPSG = 4326

# --- shapes, in raster pixel coordinates (column, row) ---------------------

# Open sea east of the coast, clear of the surf line and the reef.
WATER_POLYGONS = [
    ("sea", [(338, 100), (346, 97), (347.5, 124), (340, 128), (337.5, 112)]),
    ("sea", [(322, 140), (340, 136), (345, 172), (330, 182), (318, 165)]),
    ("sea", [(300, 235), (318, 228), (324, 262), (310, 272), (298, 256)]),
    ("sea", [(252, 322), (285, 306), (318, 318), (305, 347), (262, 348)]),
]

# A few single pixels: sea, plus the small lake inland at column 219,
# row 274 (the dark patch in the south of the city).
WATER_POINTS = [
    ("sea", (344.5, 20.5)),
    ("sea", (315.5, 200.5)),
    ("sea", (335.5, 300.5)),
    ("sea", (290.5, 290.5)),
    ("lake", (219.5, 274.5)),
    ("lake", (220.5, 272.5)),
]

# Built-up land, forest and a park, away from rivers and the shore.
LAND_POLYGONS = [
    ("forest", [(25, 25), (55, 22), (58, 50), (40, 58), (22, 48)]),
    ("mixed", [(236, 60), (272, 58), (276, 96), (250, 102), (234, 88)]),
    ("forest", [(120, 100), (157, 98), (159, 138), (135, 141), (118, 125)]),
    ("built-up", [(20, 286), (66, 284), (70, 304), (40, 305), (18, 300)]),
    ("built-up", [(262, 160), (286, 158), (289, 196), (266, 200)]),
    ("park", [(202, 190), (224, 188), (227, 202), (205, 205)]),
]

# One line across the city and the forested hills.
LAND_LINE = [(30, 200), (90, 186), (150, 172), (200, 156), (250, 135)]

# Water index limits a presence pixel must exceed and an absence pixel must
# stay below (MNDWI: green against the first short-wave infrared band).
WATER_MIN = 0.2
LAND_MAX = 0.1


def pixel_to_map(gt, col, row):
    return (gt[0] + col * gt[1] + row * gt[2],
            gt[3] + col * gt[4] + row * gt[5])


def srs_from_epsg(code):
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(code)
    srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    return srs


def polygon(gt, ring_px):
    ring = ogr.Geometry(ogr.wkbLinearRing)
    for col, row in ring_px + [ring_px[0]]:
        ring.AddPoint_2D(*pixel_to_map(gt, col, row))
    geom = ogr.Geometry(ogr.wkbPolygon)
    geom.AddGeometry(ring)
    return geom


def point(gt, px):
    geom = ogr.Geometry(ogr.wkbPoint)
    geom.AddPoint_2D(*pixel_to_map(gt, *px))
    return geom


def line(gt, pts_px):
    geom = ogr.Geometry(ogr.wkbLineString)
    for col, row in pts_px:
        geom.AddPoint_2D(*pixel_to_map(gt, col, row))
    return geom


def write_layer(ds, name, geom_type, srs, features, transform=None,
                options=None):
    """features: list of (class name, ogr geometry in the raster CRS)."""
    layer = ds.CreateLayer(name, srs, geom_type, options=options or [])
    layer.CreateField(ogr.FieldDefn("id", ogr.OFTInteger))
    field = ogr.FieldDefn("cover", ogr.OFTString)
    field.SetWidth(16)
    layer.CreateField(field)
    for i, (cover, geom) in enumerate(features, start=1):
        if transform is not None:
            geom = geom.Clone()
            geom.Transform(transform)
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetField("id", i)
        feature.SetField("cover", cover)
        feature.SetGeometry(geom)
        layer.CreateFeature(feature)
    return layer


def remove_shapefile(path):
    base = os.path.splitext(path)[0]
    for ext in (".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".qmd"):
        if os.path.exists(base + ext):
            os.remove(base + ext)


def write_vectors(raster):
    gt = raster.GetGeoTransform()
    raster_srs = srs_from_epsg(RASTER_EPSG)
    land_srs = srs_from_epsg(LAND_EPSG)
    to_land = osr.CoordinateTransformation(raster_srs, land_srs)

    shp = ogr.GetDriverByName("ESRI Shapefile")
    for name, geom_type, feats in (
            ("water", ogr.wkbPolygon,
             [(c, polygon(gt, r)) for c, r in WATER_POLYGONS]),
            ("water_points", ogr.wkbPoint,
             [(c, point(gt, p)) for c, p in WATER_POINTS])):
        path = os.path.join(DATA, name + ".shp")
        remove_shapefile(path)
        ds = shp.CreateDataSource(path)
        write_layer(ds, name, geom_type, raster_srs, feats,
                    options=["ENCODING=UTF-8",
                             # fixed, so regenerated .dbf files are identical
                             "DBF_DATE_LAST_UPDATE=2024-01-01"])
        ds = None

    gpkg_path = os.path.join(DATA, "land.gpkg")
    if os.path.exists(gpkg_path):
        os.remove(gpkg_path)
    # A fixed timestamp keeps regenerated GeoPackages identical.
    gdal.SetConfigOption("OGR_CURRENT_DATE", "2024-01-01T00:00:00Z")
    ds = ogr.GetDriverByName("GPKG").CreateDataSource(gpkg_path)
    write_layer(ds, "land", ogr.wkbPolygon, land_srs,
                [(c, polygon(gt, r)) for c, r in LAND_POLYGONS],
                transform=to_land)
    write_layer(ds, "land_line", ogr.wkbLineString, land_srs,
                [("mixed", line(gt, LAND_LINE))], transform=to_land)
    ds = None
    gdal.SetConfigOption("OGR_CURRENT_DATE", None)


# --- checking the layers against the pixels --------------------------------

LAYERS = [
    # (label, path inside sample-data, layer name or None, role)
    ("water", "water.shp", None, "presence"),
    ("water_points", "water_points.shp", None, "presence"),
    ("land", "land.gpkg", "land", "absence"),
    ("land_line", "land.gpkg", "land_line", "absence"),
]


def burn(raster, path, layer_name):
    """Mask of the raster pixels under a layer read back from disk."""
    src = ogr.Open(path)
    layer = src.GetLayerByName(layer_name) if layer_name else src.GetLayer(0)
    raster_srs = srs_from_epsg(RASTER_EPSG)
    layer_srs = layer.GetSpatialRef().Clone()
    layer_srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    transform = osr.CoordinateTransformation(layer_srs, raster_srs)

    mem = ogr.GetDriverByName("Memory").CreateDataSource("")
    out = mem.CreateLayer("l", raster_srs, layer.GetGeomType())
    xmin, xmax, ymin, ymax = raster_extent(raster)
    inside = True
    for feature in layer:
        geom = feature.GetGeometryRef().Clone()
        geom.Transform(transform)
        fxmin, fxmax, fymin, fymax = geom.GetEnvelope()
        inside &= (fxmin > xmin and fxmax < xmax and
                   fymin > ymin and fymax < ymax)
        f = ogr.Feature(out.GetLayerDefn())
        f.SetGeometry(geom)
        out.CreateFeature(f)

    target = gdal.GetDriverByName("MEM").Create(
        "", raster.RasterXSize, raster.RasterYSize, 1, gdal.GDT_Byte)
    target.SetGeoTransform(raster.GetGeoTransform())
    target.SetProjection(raster.GetProjection())
    gdal.RasterizeLayer(target, [1], out, burn_values=[1])
    return target.GetRasterBand(1).ReadAsArray().astype(bool), \
        layer.GetFeatureCount(), inside


def raster_extent(raster):
    gt = raster.GetGeoTransform()
    xmin, ymax = gt[0], gt[3]
    xmax = xmin + gt[1] * raster.RasterXSize
    ymin = ymax + gt[5] * raster.RasterYSize
    return xmin, xmax, ymin, ymax


def check(raster):
    bands = raster.ReadAsArray().astype(np.float64)
    green, nir, swir1 = bands[1], bands[3], bands[4]
    mndwi = (green - swir1) / (green + swir1)
    ndwi = (green - nir) / (green + nir)

    ok = True
    under = {"presence": [], "absence": []}
    print("%-13s %-9s %8s %7s %7s %7s %7s %7s" % (
        "layer", "role", "features", "pixels", "NDWI", "MNDWI", "min", "max"))
    for label, rel, name, role in LAYERS:
        mask, count, inside = burn(raster, os.path.join(DATA, rel), name)
        values = mndwi[mask]
        under[role].append(mask)
        print("%-13s %-9s %8d %7d %7.3f %7.3f %7.3f %7.3f" % (
            label, role, count, mask.sum(), ndwi[mask].mean(), values.mean(),
            values.min(), values.max()))
        if not inside:
            print("  %s: a feature reaches outside the raster" % label)
            ok = False
        if role == "presence" and values.min() <= WATER_MIN:
            print("  %s: a presence pixel has MNDWI <= %.2f" % (
                label, WATER_MIN))
            ok = False
        if role == "absence" and values.max() >= LAND_MAX:
            print("  %s: an absence pixel has MNDWI >= %.2f" % (
                label, LAND_MAX))
            ok = False

    presence = np.logical_or.reduce(under["presence"])
    absence = np.logical_or.reduce(under["absence"])
    print("presence pixels %d, absence pixels %d, in both %d" % (
        presence.sum(), absence.sum(), (presence & absence).sum()))
    print("mean NDWI  presence %.3f  absence %.3f" % (
        ndwi[presence].mean(), ndwi[absence].mean()))
    print("mean MNDWI presence %.3f  absence %.3f" % (
        mndwi[presence].mean(), mndwi[absence].mean()))
    if (presence & absence).any():
        print("presence and absence overlap")
        ok = False
    return ok


# --- the QGIS project -------------------------------------------------------

def write_project(render_path):
    home = tempfile.mkdtemp(prefix="arbolux-sample-")
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    os.environ["HOME"] = home
    os.environ["XDG_CONFIG_HOME"] = home

    from qgis.core import (QgsApplication, QgsContrastEnhancement,
                           QgsCoordinateReferenceSystem, QgsMapSettings,
                           QgsMapRendererSequentialJob,
                           QgsMultiBandColorRenderer, QgsProject,
                           QgsRasterLayer, QgsReferencedRectangle,
                           QgsVectorLayer)
    from qgis.PyQt.QtCore import QSize
    from qgis.PyQt.QtGui import QColor

    app = QgsApplication([], False)
    app.initQgis()
    ok = True
    try:
        project_path = os.path.join(DATA, "sample.qgz")
        if os.path.exists(project_path):
            os.remove(project_path)
        project = QgsProject.instance()
        project.clear()
        project.setTitle("Arbolux sample: water against land, "
                         "Landsat 7 ETM+ scene")
        project.setCrs(QgsCoordinateReferenceSystem("EPSG:%d" % RASTER_EPSG))
        project.writeEntryBool("Paths", "/Absolute", False)

        scene = QgsRasterLayer(RASTER, "L7_ETMs", "gdal")
        if not scene.isValid():
            raise RuntimeError("cannot open " + RASTER)
        provider = scene.dataProvider()
        renderer = QgsMultiBandColorRenderer(provider, 3, 2, 1)
        bands = gdal.Open(RASTER).ReadAsArray()
        enhancements = []
        for band in (3, 2, 1):
            # 2 % / 98 % cut: the sea glint and a few roofs saturate
            # otherwise and the land turns flat grey.
            low, high = np.percentile(bands[band - 1], [2, 98])
            ce = QgsContrastEnhancement(provider.dataType(band))
            ce.setContrastEnhancementAlgorithm(
                QgsContrastEnhancement.StretchToMinimumMaximum)
            ce.setMinimumValue(float(low))
            ce.setMaximumValue(float(high))
            enhancements.append(ce)
        renderer.setRedContrastEnhancement(enhancements[0])
        renderer.setGreenContrastEnhancement(enhancements[1])
        renderer.setBlueContrastEnhancement(enhancements[2])
        scene.setRenderer(renderer)
        project.addMapLayer(scene)
        # The project keeps no canvas of its own, so QGIS opens it on this view.
        project.viewSettings().setDefaultViewExtent(
            QgsReferencedRectangle(scene.extent(), scene.crs()))

        styles = {
            "water": ("fill", "#00000000", "#00e5ff"),
            "water_points": ("marker", "#00e5ff", "#000000"),
            "land": ("fill", "#00000000", "#ffb000"),
            "land_line": ("line", "#ffb000", None),
        }
        for label, rel, name, _ in LAYERS:
            uri = os.path.join(DATA, rel)
            if name:
                uri += "|layername=" + name
            layer = QgsVectorLayer(uri, label, "ogr")
            if not layer.isValid():
                raise RuntimeError("cannot open " + uri)
            kind, fill, stroke = styles[label]
            symbol = layer.renderer().symbol()
            symbol.setColor(QColor(fill))
            sl = symbol.symbolLayer(0)
            if kind == "fill":
                sl.setStrokeColor(QColor(stroke))
                sl.setStrokeWidth(0.6)
            elif kind == "marker":
                sl.setStrokeColor(QColor(stroke))
                symbol.setSize(2.4)
            else:
                symbol.setWidth(0.6)
            project.addMapLayer(layer)

        if not project.write(project_path):
            raise RuntimeError("cannot write " + project_path)
        project.clear()

        # Read it back: every layer must load from its relative path.
        project = QgsProject.instance()
        if not project.read(project_path):
            raise RuntimeError("cannot read " + project_path)
        print("project %s, CRS %s" % (os.path.relpath(project_path),
                                      project.crs().authid()))
        layers = list(project.mapLayers().values())
        for layer in layers:
            print("  %-13s %-6s valid=%s %s" % (
                layer.name(), layer.providerType(), layer.isValid(),
                layer.crs().authid()))
            ok &= layer.isValid()
        ok &= len(layers) == 5

        if render_path:
            order = [l for l in project.layerTreeRoot().layerOrder()]
            settings = QgsMapSettings()
            settings.setLayers(order)
            settings.setDestinationCrs(project.crs())
            raster = project.mapLayersByName("L7_ETMs")[0]
            settings.setExtent(raster.extent())
            settings.setOutputSize(QSize(1047, 1056))
            settings.setBackgroundColor(QColor("white"))
            job = QgsMapRendererSequentialJob(settings)
            job.start()
            job.waitForFinished()
            job.renderedImage().save(render_path, "PNG")
            print("rendered", render_path)
        project.clear()
    finally:
        app.exitQgis()
        shutil.rmtree(home, ignore_errors=True)
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--render", metavar="PNG",
                        help="also render the project to this PNG")
    args = parser.parse_args()

    raster = gdal.Open(RASTER)
    write_vectors(raster)
    ok = check(raster)
    # exitQgis() tears down the GDAL drivers; a dataset still open at that
    # point crashes the interpreter on exit.
    raster = None
    ok = write_project(args.render) and ok
    # The checks and the project must not leave side files next to the data.
    for extra in ("L7_ETMs.tif.aux.xml",):
        path = os.path.join(DATA, extra)
        if os.path.exists(path):
            os.remove(path)
    if not ok:
        print("sample data check FAILED")
        return 1
    print("sample data OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
