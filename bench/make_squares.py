"""Training layers for the generated bench scene of bench_classify.

Writes presence.gpkg and absence.gpkg into FOLDER: 40 squares of 30 x 30 pixels per class, placed
where the scene's class field is clearly positive (presence) or negative (absence). The field and
the geotransform are those bench_classify generates the scene with.

  /usr/bin/python3 bench/make_squares.py FOLDER SIZE
"""

import math
import random
import sys

from osgeo import ogr, osr

GEOTRANSFORM = (500000, 10, 0, 5000000, 0, -10)


def field(x, y):
    return math.sin(x / 230.0) + math.cos(y / 170.0) + 0.3 * math.sin((x + y) / 90.0)


def main(folder, size):
    gt = GEOTRANSFORM
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(32633)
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
        source = ogr.GetDriverByName("GPKG").CreateDataSource("%s/%s.gpkg" % (folder, name))
        layer = source.CreateLayer(name, srs, ogr.wkbPolygon)
        for c, r in cells:
            x0, y0 = gt[0] + gt[1] * c, gt[3] + gt[5] * r
            x1, y1 = x0 + gt[1] * 30, y0 + gt[5] * 30
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetGeometry(ogr.CreateGeometryFromWkt(
                "POLYGON((%f %f, %f %f, %f %f, %f %f, %f %f))" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0)))
            layer.CreateFeature(feature)
        source = None


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]))
