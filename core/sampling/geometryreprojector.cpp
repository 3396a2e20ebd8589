/*
 * Transforms geometries into the raster's CRS and adds vertices where a straight edge would bend
 * by more than a fraction of a pixel. reproject() tries the cheap way first: it transforms a copy
 * vertex by vertex and accepts it if nearlyAffine() or edgesStayStraight() agrees. Otherwise
 * reprojectLarge() goes back to the untransformed geometry, clips it to the footprint computed in
 * the constructor, and densified() rebuilds it with halve() splitting the edges. All closeness
 * tests go through pixelDistance(), so they are in pixels whatever the units of the CRS.
 */
#include "geometryreprojector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <qgscurvepolygon.h>
#include <qgsexception.h>
#include <qgsgeometry.h>
#include <qgsgeometrycollection.h>
#include <qgslinestring.h>
#include <qgsmultipolygon.h>
#include <qgspoint.h>
#include <qgspolygon.h>

namespace
{
  //! How far, in pixels, a transformed edge may bend away from its chord before it is halved.
  constexpr double TOLERANCE = 0.1;

  //! How many times an edge is halved at most (some 65000 pieces).
  constexpr int MAX_DEPTH = 16;

  //! How many points the halving may add to one line or ring in all.
  constexpr long long MAX_ADDED = 4000000;

  //! The footprint's margin on each side: a share of the raster's size, and pixels.
  constexpr double MARGIN_SHARE = 0.1;
  // Added to the share, so that a tiny raster still gets a useful margin: 10 columns give 16 + 1 =
  // 17 pixels on each side, 1000 columns give 16 + 100 = 116.
  constexpr double MARGIN_PIXELS = 16;

  /**
   * The parts of \a clipped, what a clip made of \a original, of the original's kind: a clip may
   * add the lines and points where a polygon touches the rectangle. A collection keeps all.
   */
  QgsGeometry partsOfKind( const QgsGeometry &clipped, const QgsGeometry &original )
  {
    if ( QgsWkbTypes::flatType( original.wkbType() ) == QgsWkbTypes::GeometryCollection )
      return clipped;
    // 0 for points, 1 for lines, 2 for polygons. A polygon clip that returns a polygon and a
    // touching line keeps only the polygon.
    const int dimension = original.constGet()->dimension();
    const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( clipped.constGet() );
    // Not a mixed collection, so all of it has one dimension and is kept or dropped as a whole.
    if ( !collection || QgsWkbTypes::flatType( clipped.wkbType() ) != QgsWkbTypes::GeometryCollection )
      return clipped.constGet()->dimension() == dimension ? clipped : QgsGeometry();
    QVector<QgsGeometry> kept;
    for ( int i = 0; i < collection->numGeometries(); ++i )
    {
      if ( collection->geometryN( i )->dimension() == dimension )
        kept << QgsGeometry( collection->geometryN( i )->clone() );
    }
    return kept.isEmpty() ? QgsGeometry() : QgsGeometry::collectGeometry( kept );
  }
} // namespace

GeometryReprojector::GeometryReprojector( const QgsCoordinateTransform &transform, const RasterFileInfo &grid )
  : mTransform( transform )
  , mGrid( grid )
{
  // The footprint stays null here; reproject() returns before it would need one.
  if ( !mTransform.isValid() || mTransform.isShortCircuited() )
    return;
  // The raster with its margin, in its own CRS and then in the layer's.
  const double marginCol = MARGIN_PIXELS + MARGIN_SHARE * grid.width();
  const double marginRow = MARGIN_PIXELS + MARGIN_SHARE * grid.height();
  QgsRectangle box;
  box.setMinimal();
  // All four corners are mapped, since with a rotated grid two opposite corners would not span the
  // box.
  for ( const double col : { -marginCol, grid.width() + marginCol } )
  {
    for ( const double row : { -marginRow, grid.height() + marginRow } )
    {
      double x = 0;
      double y = 0;
      grid.pixelToMap( col, row, &x, &y );
      box.combineExtentWith( x, y );
    }
  }
  try
  {
    // The transform runs from the layer to the raster, so the raster's box goes through it in
    // reverse.
    mFootprint = mTransform.transformBoundingBox( box, Qgis::TransformDirection::Reverse );
  }
  catch ( QgsCsException & )
  {
    mFootprint = QgsRectangle();
  }
  // A box with an infinite or NaN side cannot clip anything; a null one makes reprojectLarge()
  // skip the clip.
  if ( !std::isfinite( mFootprint.xMinimum() ) || !std::isfinite( mFootprint.xMaximum() ) || !std::isfinite( mFootprint.yMinimum() ) ||
       !std::isfinite( mFootprint.yMaximum() ) )
    mFootprint = QgsRectangle();
}

bool GeometryReprojector::reproject( QgsGeometry &geometry ) const
{
  if ( !mTransform.isValid() || mTransform.isShortCircuited() || geometry.isNull() )
    return true;
  // A point is where its transform puts it.
  if ( QgsWkbTypes::geometryType( geometry.wkbType() ) == QgsWkbTypes::PointGeometry )
    return transformVertices( geometry );
  // Works on a copy, because the straightness tests and the long way both need the coordinates in
  // the layer's CRS.
  QgsGeometry projected = geometry;
  // The order saves work: nearlyAffine() transforms nine points however many vertices there are,
  // and the edges are walked only if it says no. A failed vertex transform also leads to the long
  // way, where clipping may remove the vertex at fault.
  if ( transformVertices( projected ) && ( nearlyAffine( geometry.boundingBox() ) || edgesStayStraight( *geometry.constGet(), *projected.constGet() ) ) )
  {
    geometry = projected;
    return true;
  }
  return reprojectLarge( geometry );
}

bool GeometryReprojector::transformVertices( QgsGeometry &geometry ) const
{
  try
  {
    return geometry.transform( mTransform ) == Qgis::GeometryOperationResult::Success;
  }
  catch ( QgsCsException & )
  {
    return false;
  }
}

double GeometryReprojector::pixelDistance( const double a[2], const double b[2], const double m[2] ) const
{
  double ax = 0;
  double ay = 0;
  double bx = 0;
  double by = 0;
  double mx = 0;
  double my = 0;
  mGrid.applyGeoTransform( a[0], a[1], true, &ax, &ay );
  mGrid.applyGeoTransform( b[0], b[1], true, &bx, &by );
  mGrid.applyGeoTransform( m[0], m[1], true, &mx, &my );
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  // The position along a-b of the point nearest to m, clamped to the segment. Example in pixels: a
  // (0, 0), b (10, 0), m (5, 0.3) give t = 0.5 and a distance of 0.3. When a equals b, t is 0 and
  // the result is the plain distance between two points.
  const double t = length2 > 0 ? std::clamp( ( ( mx - ax ) * dx + ( my - ay ) * dy ) / length2, 0.0, 1.0 ) : 0.0;
  const double distance = std::hypot( mx - ( ax + t * dx ), my - ( ay + t * dy ) );
  // A point transformed to NaN is as far as can be.
  return std::isnan( distance ) ? HUGE_VAL : distance;
}

bool GeometryReprojector::nearlyAffine( const QgsRectangle &box ) const
{
  // A 3 x 3 grid over the box, against the affine map through three of its corners.
  double x[9];
  double y[9];
  double z[9] = {};
  for ( int k = 0; k < 9; ++k )
  {
    // k counts row by row from the minimum corner, so 0, 2 and 6 are the three corners that define
    // the affine map and 4 is the centre.
    x[k] = box.xMinimum() + ( k % 3 ) * 0.5 * box.width();
    y[k] = box.yMinimum() + ( k / 3 ) * 0.5 * box.height();
  }
  try
  {
    mTransform.transformCoords( 9, x, y, z );
  }
  catch ( QgsCsException & )
  {
    return false;
  }
  for ( int k = 0; k < 9; ++k )
  {
    const double u = ( k % 3 ) * 0.5;
    const double v = ( k / 3 ) * 0.5;
    // For the centre, k = 4, u and v are 0.5: the first corner plus half of each side vector.
    const double expected[2] = { x[0] + u * ( x[2] - x[0] ) + v * ( x[6] - x[0] ), y[0] + u * ( y[2] - y[0] ) + v * ( y[6] - y[0] ) };
    const double got[2] = { x[k], y[k] };
    // Both ends at the expected point: the distance between the two.
    if ( !( pixelDistance( expected, expected, got ) < TOLERANCE / 2 ) )
      return false;
  }
  return true;
}

// Walks both geometries in step, part by part and ring by ring, which works because projected is a
// vertex by vertex transform of original and has the same structure. False only sends the geometry
// the long way; it is no error.
bool GeometryReprojector::edgesStayStraight( const QgsAbstractGeometry &original, const QgsAbstractGeometry &projected ) const
{
  if ( const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( &original ) )
  {
    const QgsGeometryCollection *other = qgsgeometry_cast<const QgsGeometryCollection *>( &projected );
    for ( int i = 0; i < collection->numGeometries(); ++i )
    {
      if ( !other || !edgesStayStraight( *collection->geometryN( i ), *other->geometryN( i ) ) )
        return false;
    }
    return true;
  }
  if ( const QgsCurvePolygon *polygon = qgsgeometry_cast<const QgsCurvePolygon *>( &original ) )
  {
    const QgsCurvePolygon *other = qgsgeometry_cast<const QgsCurvePolygon *>( &projected );
    if ( !other || !polygon->exteriorRing() || !edgesStayStraight( *polygon->exteriorRing(), *other->exteriorRing() ) )
      return false;
    for ( int i = 0; i < polygon->numInteriorRings(); ++i )
    {
      if ( !edgesStayStraight( *polygon->interiorRing( i ), *other->interiorRing( i ) ) )
        return false;
    }
    return true;
  }
  if ( qgsgeometry_cast<const QgsPoint *>( &original ) )
    return true;
  const QgsLineString *line = qgsgeometry_cast<const QgsLineString *>( &original );
  const QgsLineString *other = qgsgeometry_cast<const QgsLineString *>( &projected );
  // A curve is made of straight segments first, on the long way.
  if ( !line || !other )
    return false;
  const int n = line->numPoints();
  // No edge to test; this also keeps the n - 1 sizes below above zero.
  if ( n < 2 )
    return true;
  std::vector<double> x( static_cast<size_t>( n - 1 ) );
  std::vector<double> y( x.size() );
  std::vector<double> z( x.size() );
  for ( int i = 0; i + 1 < n; ++i )
  {
    // The midpoint is taken in the layer's CRS, where the edge is straight, and transformed
    // afterwards. Averaging the transformed ends would give a point on the chord and the test
    // would always pass.
    x[static_cast<size_t>( i )] = ( line->xAt( i ) + line->xAt( i + 1 ) ) / 2;
    y[static_cast<size_t>( i )] = ( line->yAt( i ) + line->yAt( i + 1 ) ) / 2;
  }
  try
  {
    // One call for all midpoints of the line, instead of one per edge.
    mTransform.transformCoords( n - 1, x.data(), y.data(), z.data() );
  }
  catch ( QgsCsException & )
  {
    return false;
  }
  for ( int i = 0; i + 1 < n; ++i )
  {
    const double a[2] = { other->xAt( i ), other->yAt( i ) };
    const double b[2] = { other->xAt( i + 1 ), other->yAt( i + 1 ) };
    const double m[2] = { x[static_cast<size_t>( i )], y[static_cast<size_t>( i )] };
    if ( !( pixelDistance( a, b, m ) <= TOLERANCE ) )
      return false;
  }
  return true;
}

bool GeometryReprojector::reprojectLarge( QgsGeometry &geometry ) const
{
  QgsGeometry work = geometry;
  // Must come before densified(), which accepts only line strings as lines and rings and returns
  // null for other curves.
  if ( work.constGet()->hasCurvedSegments() )
    work = QgsGeometry( work.constGet()->segmentize() );
  if ( !mFootprint.isNull() && !mFootprint.contains( work.boundingBox() ) )
  {
    // Only the part near the raster matters, and the rest may have no place in its CRS.
    const QgsGeometry clipped = work.clipped( mFootprint );
    // A null clip result is not taken as "nothing near the raster": the unclipped geometry goes on
    // instead.
    if ( !clipped.isNull() )
    {
      work = partsOfKind( clipped, work );
      if ( work.isNull() || work.isEmpty() )
      {
        // Empty with true means that nothing lies near the raster; false is kept for a transform
        // that failed, and then geometry is unchanged.
        geometry = QgsGeometry();
        return true;
      }
    }
  }
  std::unique_ptr<QgsAbstractGeometry> result( densified( *work.constGet() ) );
  if ( !result )
    return false;
  geometry = QgsGeometry( std::move( result ) );
  return true;
}

// The caller owns the returned object. One part, ring or point that fails makes the whole result
// null, so no geometry comes back with a piece silently missing.
QgsAbstractGeometry *GeometryReprojector::densified( const QgsAbstractGeometry &geometry ) const
{
  if ( const QgsPoint *point = qgsgeometry_cast<const QgsPoint *>( &geometry ) )
  {
    QgsGeometry single( point->clone() );
    return transformVertices( single ) ? single.constGet()->clone() : nullptr;
  }
  if ( const QgsLineString *line = qgsgeometry_cast<const QgsLineString *>( &geometry ) )
    return densifiedLine( *line );
  if ( const QgsCurvePolygon *polygon = qgsgeometry_cast<const QgsCurvePolygon *>( &geometry ) )
  {
    // The cast gives null for a missing ring and for a curved one, and both end in failure.
    const QgsLineString *exterior = qgsgeometry_cast<const QgsLineString *>( polygon->exteriorRing() );
    std::unique_ptr<QgsLineString> ring( exterior ? densifiedLine( *exterior ) : nullptr );
    if ( !ring )
      return nullptr;
    auto result = std::make_unique<QgsPolygon>();
    result->setExteriorRing( ring.release() );
    for ( int i = 0; i < polygon->numInteriorRings(); ++i )
    {
      const QgsLineString *interior = qgsgeometry_cast<const QgsLineString *>( polygon->interiorRing( i ) );
      std::unique_ptr<QgsLineString> hole( interior ? densifiedLine( *interior ) : nullptr );
      if ( !hole )
        return nullptr;
      result->addInteriorRing( hole.release() );
    }
    return result.release();
  }
  if ( const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( &geometry ) )
  {
    std::unique_ptr<QgsGeometryCollection> result( collection->createEmptyWithSameType() );
    for ( int i = 0; i < collection->numGeometries(); ++i )
    {
      QgsAbstractGeometry *part = densified( *collection->geometryN( i ) );
      if ( !part )
        return nullptr;
      result->addGeometry( part );
    }
    return result.release();
  }
  return nullptr;
}

QgsLineString *GeometryReprojector::densifiedLine( const QgsLineString &line ) const
{
  const int n = line.numPoints();
  // Copies, since transformCoords() overwrites its arrays and the original coordinates are still
  // needed for halving. Heights enter as 0 and are not carried into the result, which has x and y
  // only.
  QVector<double> tx( line.xData(), line.xData() + n );
  QVector<double> ty( line.yData(), line.yData() + n );
  QVector<double> tz( n, 0.0 );
  try
  {
    mTransform.transformCoords( n, tx.data(), ty.data(), tz.data() );
  }
  catch ( QgsCsException & )
  {
    return nullptr;
  }
  QVector<double> x;
  QVector<double> y;
  x.reserve( n );
  y.reserve( n );
  // Shared by all edges of this line, and fresh for each line or ring.
  long long budget = MAX_ADDED;
  for ( int i = 0; i < n; ++i )
  {
    if ( i > 0 )
    {
      const double a[2] = { line.xAt( i - 1 ), line.yAt( i - 1 ) };
      const double ta[2] = { tx[i - 1], ty[i - 1] };
      const double b[2] = { line.xAt( i ), line.yAt( i ) };
      const double tb[2] = { tx[i], ty[i] };
      // Adds the points between the two vertices before vertex i itself is appended, which keeps
      // the order along the line: a first edge halved once gives v0, m, v1. Equal first and last
      // vertices transform alike, so a closed ring stays closed.
      if ( !halve( a, ta, b, tb, MAX_DEPTH, x, y, budget ) )
        return nullptr;
    }
    x << tx[i];
    y << ty[i];
  }
  return new QgsLineString( x, y );
}

// Splits recursively and in order: the points of the first half, the midpoint, then those of the
// second half. On a smooth curve each halving cuts the bend to about a quarter, so 6 pixels shrink
// to 1.5, 0.375 and 0.094: three levels, 7 added points, 8 pieces.
bool GeometryReprojector::halve( const double a[2], const double ta[2], const double b[2], const double tb[2], int depth, QVector<double> &x,
                                 QVector<double> &y, long long &budget ) const
{
  // At either limit the edge is accepted as it is, not reported as a failure. The depth bounds one
  // edge to 2^16 = 65536 pieces, the budget the whole line.
  if ( depth <= 0 || budget <= 0 )
    return true;
  const double m[2] = { ( a[0] + b[0] ) / 2, ( a[1] + b[1] ) / 2 };
  double tm[2] = { m[0], m[1] };
  double z = 0;
  try
  {
    mTransform.transformInPlace( tm[0], tm[1], z );
  }
  catch ( QgsCsException & )
  {
    return false;
  }
  // Some transforms return infinity instead of throwing. Checked before the distance, as such a
  // midpoint would look far away and be split again.
  if ( !std::isfinite( tm[0] ) || !std::isfinite( tm[1] ) )
    return false;
  if ( pixelDistance( ta, tb, tm ) <= TOLERANCE )
    return true;
  // Paid only when the midpoint is kept, so the budget counts added points, not tests.
  --budget;
  if ( !halve( a, ta, m, tm, depth - 1, x, y, budget ) )
    return false;
  x << tm[0];
  y << tm[1];
  return halve( m, tm, b, tb, depth - 1, x, y, budget );
}
