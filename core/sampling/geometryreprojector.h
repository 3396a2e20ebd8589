#ifndef GEOMETRYREPROJECTOR_H
#define GEOMETRYREPROJECTOR_H

#include <qgscoordinatetransform.h>
#include <qgsrectangle.h>

#include "rasterfileinfo.h"

class QgsAbstractGeometry;
class QgsGeometry;
class QgsLineString;

/**
 * Transforms a layer's geometries into the raster's CRS so that their straight edges (straight in
 * the layer's CRS) stay where they are: an edge is a curve in the raster's CRS, and the chord
 * between its transformed ends may pass pixels away from it (a continent's edge in EPSG:4326 over
 * a UTM raster), or an end may have no place in the raster's CRS at all (a pole, the far side of
 * the Earth).
 *
 * A geometry over which the transform is affine to within a fraction of a pixel, or whose every
 * edge's transformed midpoint lies that close to its chord, is transformed vertex by vertex as
 * QgsGeometry::transform() does, to the same coordinates. Any other is first cut to the raster's
 * footprint in the layer's CRS (with a margin), where it reaches beyond it, and its edges are then
 * halved until each piece passes that test.
 */
class GeometryReprojector
{
  public:
    /**
     * Reprojects with \a transform, from the layer's CRS into that of the raster whose grid is
     * \a grid; an invalid transform leaves geometries as they are.
     */
    GeometryReprojector( const QgsCoordinateTransform &transform, const RasterFileInfo &grid );

    /**
     * Transforms \a geometry into the raster's CRS. Returns false when it cannot be transformed
     * (a vertex near the raster has no place in its CRS); leaves it empty when none of it lies
     * near the raster.
     */
    bool reproject( QgsGeometry &geometry ) const;

    //! Returns the raster's footprint in the layer's CRS, with its margin; null when it cannot be transformed.
    QgsRectangle footprint() const { return mFootprint; }

  private:
    //! Transforms \a geometry vertex by vertex; false when that fails.
    bool transformVertices( QgsGeometry &geometry ) const;

    //! True when the transform is affine to within the tolerance over \a box (layer CRS).
    bool nearlyAffine( const QgsRectangle &box ) const;

    //! True when every edge of \a original, transformed into \a projected, keeps its midpoint near its chord.
    bool edgesStayStraight( const QgsAbstractGeometry &original, const QgsAbstractGeometry &projected ) const;

    //! Cuts \a geometry to the footprint, halves its edges where needed and transforms it; false when that fails.
    bool reprojectLarge( QgsGeometry &geometry ) const;

    //! \a geometry (no curves) transformed, its edges halved where needed; null when a point cannot be transformed.
    QgsAbstractGeometry *densified( const QgsAbstractGeometry &geometry ) const;

    //! \a line transformed, its edges halved where needed; null when a point cannot be transformed.
    QgsLineString *densifiedLine( const QgsLineString &line ) const;

    /**
     * Appends to \a x, \a y the transformed points strictly between a and b (layer CRS; \a ta and
     * \a tb transformed) that keep the edge within the tolerance, halving it at most \a depth more
     * times; false when a point cannot be transformed.
     */
    bool halve( const double a[2], const double ta[2], const double b[2], const double tb[2], int depth, QVector<double> &x, QVector<double> &y,
                long long &budget ) const;

    //! Distance in pixels of \a m from the segment \a a \a b, all in the raster's CRS.
    double pixelDistance( const double a[2], const double b[2], const double m[2] ) const;

    QgsCoordinateTransform mTransform;
    RasterFileInfo mGrid;
    QgsRectangle mFootprint;
};

#endif // GEOMETRYREPROJECTOR_H
