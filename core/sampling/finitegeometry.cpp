/*
 * Removes vertices with a NaN or infinite x or y in two passes. dropNonFiniteVertices() first
 * counts them with countNonFinite(), and finitePart() rebuilds the geometry only when that count
 * is above zero. Both walks recurse through the parts of collections and handle a polygon ring by
 * ring. In the rebuild a null result means that nothing usable was left, so the enclosing level
 * leaves the piece out or becomes null itself.
 */
#include "finitegeometry.h"

#include <cmath>
#include <memory>

#include <qgscurvepolygon.h>
#include <qgsgeometry.h>
#include <qgsgeometrycollection.h>
#include <qgslinestring.h>
#include <qgspoint.h>
#include <qgspolygon.h>

namespace
{
  bool isFinite( double x, double y )
  {
    return std::isfinite( x ) && std::isfinite( y );
  }

  //! A point counts when it is not empty and not finite.
  bool isBadPoint( double x, double y )
  {
    // (NaN, NaN) is how QGIS stores an empty point, so it passes; (NaN, 5) or (infinity, 5) is
    // bad.
    return !( std::isnan( x ) && std::isnan( y ) ) && !isFinite( x, y );
  }

  long long countNonFinite( const QgsAbstractGeometry &geometry )
  {
    if ( const QgsLineString *line = qgsgeometry_cast<const QgsLineString *>( &geometry ) )
    {
      // The common case, read straight from the coordinate arrays.
      const double *x = line->xData();
      const double *y = line->yData();
      long long bad = 0;
      for ( int i = 0; i < line->numPoints(); ++i )
        bad += isFinite( x[i], y[i] ) ? 0 : 1;
      return bad;
    }
    if ( const QgsPoint *point = qgsgeometry_cast<const QgsPoint *>( &geometry ) )
      return isBadPoint( point->x(), point->y() ) ? 1 : 0;
    if ( const QgsCurvePolygon *polygon = qgsgeometry_cast<const QgsCurvePolygon *>( &geometry ) )
    {
      // A closed ring holds its first vertex again at the end, so a bad one there counts twice.
      long long bad = polygon->exteriorRing() ? countNonFinite( *polygon->exteriorRing() ) : 0;
      for ( int i = 0; i < polygon->numInteriorRings(); ++i )
        bad += countNonFinite( *polygon->interiorRing( i ) );
      return bad;
    }
    if ( const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( &geometry ) )
    {
      long long bad = 0;
      for ( int i = 0; i < collection->numGeometries(); ++i )
        bad += countNonFinite( *collection->geometryN( i ) );
      return bad;
    }
    // Other curves (circular strings, compound curves), vertex by vertex.
    long long bad = 0;
    for ( auto vertex = geometry.vertices_begin(); vertex != geometry.vertices_end(); ++vertex )
      bad += isFinite( ( *vertex ).x(), ( *vertex ).y() ) ? 0 : 1;
    return bad;
  }

  //! The finite vertices of \a curve as a line (a ring when \a ring, closed again); null when too few are left.
  std::unique_ptr<QgsLineString> finiteLine( const QgsCurve &curve, bool ring )
  {
    std::unique_ptr<QgsLineString> line( curve.curveToLine() );
    QVector<QgsPoint> kept;
    for ( int i = 0; i < line->numPoints(); ++i )
    {
      const QgsPoint p = line->pointN( i );
      if ( isFinite( p.x(), p.y() ) )
        kept << p;
    }
    // Losing the shared first and last vertex opens the ring. Example: A B C D A without A leaves
    // B C D, and B is appended to close it.
    if ( ring && !kept.isEmpty() && ( kept.first().x() != kept.last().x() || kept.first().y() != kept.last().y() ) )
      kept << kept.first();
    // A closed ring needs three distinct corners plus the repeated first one, hence 4. Example: A
    // B C A without B leaves A C A, three points, and gives null.
    if ( kept.size() < ( ring ? 4 : 2 ) )
      return nullptr;
    return std::make_unique<QgsLineString>( kept );
  }

  //! \a geometry without its non-finite vertices; null when nothing is left.
  std::unique_ptr<QgsAbstractGeometry> finitePart( const QgsAbstractGeometry &geometry )
  {
    if ( const QgsPoint *point = qgsgeometry_cast<const QgsPoint *>( &geometry ) )
      return isBadPoint( point->x(), point->y() ) ? nullptr : std::unique_ptr<QgsAbstractGeometry>( point->clone() );
    if ( const QgsCurvePolygon *polygon = qgsgeometry_cast<const QgsCurvePolygon *>( &geometry ) )
    {
      // Without an outer ring the holes bound nothing, so the whole polygon is given up, even when
      // its holes are finite.
      std::unique_ptr<QgsLineString> exterior = polygon->exteriorRing() ? finiteLine( *polygon->exteriorRing(), true ) : nullptr;
      if ( !exterior )
        return nullptr;
      auto result = std::make_unique<QgsPolygon>();
      result->setExteriorRing( exterior.release() );
      for ( int i = 0; i < polygon->numInteriorRings(); ++i )
      {
        // A hole with too few vertices left is only skipped; the polygon stays, with that area
        // filled.
        if ( std::unique_ptr<QgsLineString> hole = finiteLine( *polygon->interiorRing( i ), true ) )
          result->addInteriorRing( hole.release() );
      }
      return result;
    }
    if ( const QgsCurve *curve = qgsgeometry_cast<const QgsCurve *>( &geometry ) )
      return finiteLine( *curve, false );
    if ( const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( &geometry ) )
    {
      std::unique_ptr<QgsGeometryCollection> result( collection->createEmptyWithSameType() );
      for ( int i = 0; i < collection->numGeometries(); ++i )
      {
        // The collection takes the part, and deletes one of a kind it cannot hold.
        if ( std::unique_ptr<QgsAbstractGeometry> part = finitePart( *collection->geometryN( i ) ) )
          result->addGeometry( part.release() );
      }
      // A collection that lost all its parts becomes null, so that an enclosing collection drops
      // it too.
      if ( result->isEmpty() )
        return nullptr;
      return result;
    }
    return nullptr;
  }
} // namespace

long long dropNonFiniteVertices( QgsGeometry &geometry )
{
  if ( geometry.isNull() )
    return 0;
  // Counting allocates no new geometry, so the usual finite input returns below untouched.
  const long long bad = countNonFinite( *geometry.constGet() );
  if ( bad == 0 )
    return 0;
  std::unique_ptr<QgsAbstractGeometry> kept = finitePart( *geometry.constGet() );
  // The count returned covers the non-finite vertices, not the finite ones that went with a
  // dropped part.
  geometry = kept ? QgsGeometry( std::move( kept ) ) : QgsGeometry();
  return bad;
}
