#ifndef FINITEGEOMETRY_H
#define FINITEGEOMETRY_H

class QgsGeometry;

/**
 * Drops from \a geometry every vertex whose x or y is not a finite number (NaN or infinite), as a
 * file may hold and no raster can place: a line or ring is drawn through the vertices left (a ring
 * closed again), a part with too few of them (a line under 2, a ring under 3 distinct) is dropped
 * with them, a polygon whose outer ring goes whole; curves are made of straight segments
 * first. An empty point (NaN, NaN) is no vertex and is not counted. Returns how many vertices were
 * dropped; the geometry is left as it was (not even copied) when none is, and empty when nothing
 * is left.
 */
long long dropNonFiniteVertices( QgsGeometry &geometry );

#endif // FINITEGEOMETRY_H
