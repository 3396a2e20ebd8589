"""Training layers for the generated bench scene of bench_classify.

Writes presence.gpkg and absence.gpkg into FOLDER: 40 squares of 30 x 30 pixels per class, placed
where the scene's class field is clearly positive (presence) or negative (absence). The field and
the geotransform are those bench_classify generates the scene with.

With CLASSES (2 or more), writes classes.gpkg instead, for a map of that many classes: the class
field's values from -2 to 2 cut into CLASSES equal ranges, 40 squares per range placed where the
field is near its middle, each square's code 1..CLASSES in its field "cover".

  /usr/bin/python3 bench/make_squares.py FOLDER SIZE [CLASSES]
"""

import math
import random
import sys

from osgeo import ogr, osr

GEOTRANSFORM = (500000, 10, 0, 5000000, 0, -10)


def field(x, y):
    return math.sin(x / 230.0) + math.cos(y / 170.0) + 0.3 * math.sin((x + y) / 90.0)


def main(folder, size):
    rng = random.Random(777)
    squares = {"presence": [], "absence": []}
    while min(len(cells) for cells in squares.values()) < 40:
        c, r = rng.randrange(size - 30), rng.randrange(size - 30)
        f = field(c + 15, r + 15)
        if abs(f) < 0.4:
            continue
        cells = squares["presence" if f > 0 else "absence"]
        if len(cells) < 40:
            cells.append((c, r))
    for name, cells in squares.items():
        write_squares("%s/%s.gpkg" % (folder, name), name, cells)


def write_squares(path, name, cells, codes=None):
    """One layer of 30 x 30 pixel squares at cells (col, row); with codes, each square's code in "cover"."""
    gt = GEOTRANSFORM
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(32633)
    source = ogr.GetDriverByName("GPKG").CreateDataSource(path)
    layer = source.CreateLayer(name, srs, ogr.wkbPolygon)
    if codes is not None:
        layer.CreateField(ogr.FieldDefn("cover", ogr.OFTInteger))
    for i, (c, r) in enumerate(cells):
        x0, y0 = gt[0] + gt[1] * c, gt[3] + gt[5] * r
        x1, y1 = x0 + gt[1] * 30, y0 + gt[5] * 30
        feature = ogr.Feature(layer.GetLayerDefn())
        if codes is not None:
            feature.SetField("cover", codes[i])
        feature.SetGeometry(ogr.CreateGeometryFromWkt(
            "POLYGON((%f %f, %f %f, %f %f, %f %f, %f %f))" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0)))
        layer.CreateFeature(feature)
    source = None


def classes(folder, size, count):
    rng = random.Random(778)
    width = 4.0 / count
    squares = [[] for _ in range(count)]
    while min(len(cells) for cells in squares) < 40:
        c, r = rng.randrange(size - 30), rng.randrange(size - 30)
        f = field(c + 15, r + 15)
        k = int((f + 2.0) // width)
        if 0 <= k < count and abs(f - (-2.0 + (k + 0.5) * width)) < 0.3 * width and len(squares[k]) < 40:
            squares[k].append((c, r))
    cells = [cell for k in range(count) for cell in squares[k]]
    codes = [k + 1 for k in range(count) for _ in squares[k]]
    write_squares("%s/classes.gpkg" % folder, "classes", cells, codes)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    if len(sys.argv) == 4:
        classes(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
    else:
        main(sys.argv[1], int(sys.argv[2]))
