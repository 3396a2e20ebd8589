#include "trainingsampler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDebug>

#include <qgscurvepolygon.h>
#include <qgsexception.h>
#include <qgsfeatureiterator.h>
#include <qgsfeaturerequest.h>
#include <qgsfields.h>
#include <qgsgeometry.h>
#include <qgsgeometrycollection.h>
#include <qgsgeometryengine.h>
#include <qgslinestring.h>
#include <qgspoint.h>
#include <qgswkbtypes.h>

#include "classfield.h"
#include "directreader.h"
#include "gdalerror.h"
#include "runfeedback.h"
#include "trainingsamples.h"
#include "vectorsource.h"

namespace
{
  /**
   * Pixel-space distance below which a pixel centre counts as near a polygon edge. Such
   * candidates are decided by the geometry engine; all others by scanline parity, which then
   * agrees with the engine because no rounding error comes anywhere near this distance.
   */
  constexpr double NEAR_EDGE = 1e-6;

  //! How far beyond the raster, in pixels, centres inside a polygon are still counted as dropped.
  constexpr double OUTSIDE_MARGIN = 100000;

  //! Most floats one strip read of polygon samples may take (16 MiB).
  constexpr size_t STRIP_VALUES = size_t( 1 ) << 22;

  using Edge = TrainingSampler::PixelEdge;

  //! A run of candidate columns on one row; \a test marks candidates near an edge.
  struct Run
  {
      int row;
      int col0;
      int col1;
      bool test;
  };

  //! Columns whose centre (i + 0.5) lies in [a, b], clamped to [lo, hi]; empty when col0 > col1.
  void centreColumns( double a, double b, int lo, int hi, int &col0, int &col1 )
  {
    const double first = std::ceil( a - 0.5 );
    const double last = std::floor( b - 0.5 );
    col0 = static_cast<int>( std::max<double>( first, lo ) );
    col1 = static_cast<int>( std::min<double>( last, hi ) );
  }

  /**
   * Intersects the rings in \a edges (pixel space) with the centre line of every row of
   * [row0, row1] and returns the runs of columns in [col0, col1] whose centres are inside by
   * even-odd parity (test false) or near an edge (test true), row by row, to \a addRun.
   */
  template <typename RunSink> void scanRows( std::vector<Edge> edges, int row0, int row1, int col0, int col1, RunSink &&addRun )
  {
    std::sort( edges.begin(), edges.end(), []( const Edge &a, const Edge &b ) { return a.yMin() < b.yMin(); } );

    std::vector<const Edge *> active;
    std::vector<double> crossings;
    std::vector<std::pair<int, int>> nearRuns;
    std::vector<std::pair<int, int>> merged;
    size_t next = 0;

    for ( int row = row0; row <= row1; ++row )
    {
      const double yc = row + 0.5;
      const double bandLow = yc - NEAR_EDGE;
      const double bandHigh = yc + NEAR_EDGE;

      while ( next < edges.size() && edges[next].yMin() <= bandHigh )
        active.push_back( &edges[next++] );
      active.erase( std::remove_if( active.begin(), active.end(), [bandLow]( const Edge *e ) { return e->yMax() < bandLow; } ), active.end() );
      if ( active.empty() )
      {
        if ( next == edges.size() )
          break;
        continue;
      }

      crossings.clear();
      nearRuns.clear();
      for ( const Edge *e : active )
      {
        // Half-open rule: a vertex on the centre line is counted once, so parity stays right.
        if ( ( e->y0 <= yc ) != ( e->y1 <= yc ) )
          crossings.push_back( e->x0 + ( yc - e->y0 ) * ( e->x1 - e->x0 ) / ( e->y1 - e->y0 ) );

        // The part of the edge inside the band around the centre line.
        double xa = e->x0;
        double xb = e->x1;
        if ( e->y1 != e->y0 )
        {
          const double ta = std::clamp( ( bandLow - e->y0 ) / ( e->y1 - e->y0 ), 0.0, 1.0 );
          const double tb = std::clamp( ( bandHigh - e->y0 ) / ( e->y1 - e->y0 ), 0.0, 1.0 );
          xa = e->x0 + ta * ( e->x1 - e->x0 );
          xb = e->x0 + tb * ( e->x1 - e->x0 );
        }
        int c0 = 0;
        int c1 = 0;
        centreColumns( std::min( xa, xb ) - NEAR_EDGE, std::max( xa, xb ) + NEAR_EDGE, col0, col1, c0, c1 );
        if ( c0 <= c1 )
          nearRuns.emplace_back( c0, c1 );
      }

      std::sort( nearRuns.begin(), nearRuns.end() );
      merged.clear();
      for ( const auto &r : nearRuns )
      {
        if ( !merged.empty() && r.first <= merged.back().second + 1 )
          merged.back().second = std::max( merged.back().second, r.second );
        else
          merged.push_back( r );
      }
      for ( const auto &r : merged )
        addRun( Run { row, r.first, r.second, true } );

      // Inside intervals minus the near-edge runs.
      std::sort( crossings.begin(), crossings.end() );
      size_t m = 0;
      for ( size_t k = 0; k + 1 < crossings.size(); k += 2 )
      {
        int c0 = 0;
        int c1 = 0;
        centreColumns( crossings[k], crossings[k + 1], col0, col1, c0, c1 );
        while ( m < merged.size() && merged[m].second < c0 )
          ++m;
        size_t n = m;
        while ( c0 <= c1 )
        {
          if ( n < merged.size() && merged[n].first <= c1 )
          {
            if ( merged[n].first > c0 )
              addRun( Run { row, c0, merged[n].first - 1, false } );
            c0 = std::max( c0, merged[n].second + 1 );
            ++n;
          }
          else
          {
            addRun( Run { row, c0, c1, false } );
            break;
          }
        }
      }
    }
  }
} // namespace

TrainingSampler::TrainingSampler( const RasterFileInfo &info, GDALDataset *dataset, const QgsCoordinateTransformContext &context, RunFeedback *feedback )
  : mInfo( info )
  , mDataset( dataset )
  , mContext( context )
  , mFeedback( feedback )
{
  if ( !info.projection().isEmpty() )
    mRasterCrs = QgsCoordinateReferenceSystem::fromWkt( info.projection() );
  if ( mDataset )
  {
    mRasterWidth = mDataset->GetRasterXSize();
    mRasterHeight = mDataset->GetRasterYSize();
    mReader = mDataset;
    openDirectReader();
  }
}

void TrainingSampler::openDirectReader()
{
  // Through the block cache every read decodes whole blocks: on a stripped GeoTIFF that is all
  // bands of each full-width row a polygon touches, of which it takes a few pixels. A second
  // read-only handle with direct I/O reads only the requested pixels of an uncompressed file
  // (GDAL falls back to the block cache otherwise); other formats gain nothing from it.
  GDALDriver *driver = mDataset->GetDriver();
  if ( !driver || !EQUAL( driver->GetDescription(), "GTiff" ) )
    return;
  mDirect = ::openDirectReader( mDataset );
  if ( mDirect )
    mReader = mDirect.get();
}

bool TrainingSampler::collectLayers( const QList<VectorSource> &layers, const std::function<bool( const VectorSource &, int )> &collect )
{
  for ( int i = 0; i < layers.size(); ++i )
  {
    const VectorSource &layer = layers.at( i );
    // A layer of geometry collections, or of mixed geometries, has no single family: its
    // features are sampled part by part.
    const bool sampled = layer.features && ( layer.geometryType == QgsWkbTypes::PointGeometry || layer.geometryType == QgsWkbTypes::LineGeometry ||
                                             layer.geometryType == QgsWkbTypes::PolygonGeometry || layer.geometryType == QgsWkbTypes::UnknownGeometry );
    if ( !sampled )
    {
      ++mStats.skippedLayers;
      continue;
    }
    if ( !collect( layer, i ) )
      return false;
  }
  return true;
}

bool TrainingSampler::collectTrainData( TrainingSamples &samples, const QList<VectorSource> &layers, int classValue, int firstLayerIndex )
{
  const QgsFeatureRequest request = QgsFeatureRequest().setNoAttributes();
  const ClassOf classOf = [classValue]( const QgsFeature & ) { return classValue; };
  return collectLayers( layers, [&]( const VectorSource &layer, int i ) { return collectLayer( layer, request, classOf, firstLayerIndex + i, samples ); } );
}

bool TrainingSampler::collectClassFieldData( TrainingSamples &samples, const QList<VectorSource> &layers, const ClassField &classes, int firstLayerIndex )
{
  return collectLayers( layers, [&]( const VectorSource &layer, int i ) {
    const int field = layer.fields.lookupField( classes.name() );
    if ( field < 0 )
    {
      ++mStats.skippedLayers;
      return true;
    }
    // The geometry and the class, no other attribute.
    QgsFeatureRequest request;
    request.setSubsetOfAttributes( QgsAttributeList { field } );
    const ClassOf classOf = [&classes, field]( const QgsFeature &feature ) { return classes.codeOf( feature.attribute( field ) ); };
    return collectLayer( layer, request, classOf, firstLayerIndex + i, samples );
  } );
}

QgsCoordinateTransform TrainingSampler::transformFrom( const QgsCoordinateReferenceSystem &layerCrs ) const
{
  if ( !layerCrs.isValid() || !mRasterCrs.isValid() || layerCrs == mRasterCrs )
    return QgsCoordinateTransform();
  return QgsCoordinateTransform( layerCrs, mRasterCrs, mContext );
}

bool TrainingSampler::toRasterCrs( QgsGeometry &geometry, const QgsCoordinateTransform &transform ) const
{
  if ( !transform.isValid() )
    return true;
  try
  {
    if ( geometry.transform( transform ) == Qgis::GeometryOperationResult::Success )
      return true;
  }
  catch ( QgsCsException & )
  {}
  ++mStats.transformErrors;
  return false;
}

void TrainingSampler::toPixel( double x, double y, double &col, double &row ) const
{
  double gt[6];
  mInfo.getGeoTransform( gt );
  // The same two forms mapToPixel uses, without its rounding.
  if ( gt[2] == 0 && gt[4] == 0 )
  {
    col = ( x - gt[0] ) / gt[1];
    row = ( y - gt[3] ) / gt[5];
  }
  else
  {
    mInfo.applyGeoTransform( x, y, true, &col, &row );
  }
}

bool TrainingSampler::readPixel( int col, int row, std::vector<float> &buffer )
{
  CPLErrorReset();
  if ( mReader->RasterIO( GF_Read, col, row, 1, 1, buffer.data(), 1, 1, GDT_Float32, mInfo.bandCount(), nullptr, 0, 0, 0, nullptr ) != CE_None )
  {
    if ( mStats.readErrors++ == 0 )
      mStats.firstReadError = lastGdalError();
    return false;
  }
  return true;
}

bool TrainingSampler::hasData( const float *values )
{
  if ( mUseNoData && mNoData.isNoData( values ) )
  {
    ++mStats.noData;
    return false;
  }
  return true;
}

void TrainingSampler::setNoData( const NoDataValues &noData )
{
  mNoData = noData;
  mUseNoData = noData.isActive() && noData.bandCount() == mInfo.bandCount();
}

bool TrainingSampler::featureDone()
{
  ++mFeaturesDone;
  if ( mFeedback )
  {
    if ( mFeatureTotal > 0 )
      mFeedback->setStepProgress( static_cast<double>( mFeaturesDone ) / static_cast<double>( mFeatureTotal ) );
    return !mFeedback->isCancelled();
  }
  return true;
}

std::vector<TrainingSampler::PixelEdge> TrainingSampler::pixelEdges( const QgsGeometry &polygon ) const
{
  std::vector<PixelEdge> edges;
  for ( auto part = polygon.constParts(); part.hasNext(); )
  {
    const QgsCurvePolygon *curvePolygon = qgsgeometry_cast<const QgsCurvePolygon *>( part.next() );
    if ( !curvePolygon )
      continue;
    for ( int r = -1; r < curvePolygon->numInteriorRings(); ++r )
    {
      const QgsLineString *ring = qgsgeometry_cast<const QgsLineString *>( r < 0 ? curvePolygon->exteriorRing() : curvePolygon->interiorRing( r ) );
      if ( !ring || ring->numPoints() < 2 )
        continue;
      const int n = ring->numPoints();
      double px = 0;
      double py = 0;
      toPixel( ring->xAt( n - 1 ), ring->yAt( n - 1 ), px, py );
      for ( int k = 0; k < n; ++k )
      {
        double qx = 0;
        double qy = 0;
        toPixel( ring->xAt( k ), ring->yAt( k ), qx, qy );
        edges.push_back( { px, py, qx, qy } );
        px = qx;
        py = qy;
      }
    }
  }
  return edges;
}

bool TrainingSampler::candidateWindow( const QgsGeometry &polygon, int &col0, int &col1, int &row0, int &row1 ) const
{
  // From the four corners of the bounding box in pixel space, one spare candidate on each side
  // against rounding; parity rejects the spare ones.
  const QgsRectangle box = polygon.boundingBox();
  double colMin = std::numeric_limits<double>::max();
  double colMax = std::numeric_limits<double>::lowest();
  double rowMin = colMin;
  double rowMax = colMax;
  const double corners[4][2] = {
    { box.xMinimum(), box.yMinimum() }, { box.xMinimum(), box.yMaximum() }, { box.xMaximum(), box.yMinimum() }, { box.xMaximum(), box.yMaximum() } };
  for ( const auto &corner : corners )
  {
    double c = 0;
    double r = 0;
    toPixel( corner[0], corner[1], c, r );
    colMin = std::min( colMin, c );
    colMax = std::max( colMax, c );
    rowMin = std::min( rowMin, r );
    rowMax = std::max( rowMax, r );
  }
  if ( !std::isfinite( colMin ) || !std::isfinite( colMax ) || !std::isfinite( rowMin ) || !std::isfinite( rowMax ) )
    return false;
  // Centres further than OUTSIDE_MARGIN pixels beyond the raster are neither sampled nor counted,
  // so a polygon far larger than the raster costs no more than one that just covers it.
  const double marginCol0 = -OUTSIDE_MARGIN;
  const double marginCol1 = mRasterWidth - 1.0 + OUTSIDE_MARGIN;
  const double marginRow0 = -OUTSIDE_MARGIN;
  const double marginRow1 = mRasterHeight - 1.0 + OUTSIDE_MARGIN;
  col0 = static_cast<int>( std::clamp( std::ceil( colMin - 0.5 ) - 1, marginCol0, marginCol1 + 1 ) );
  col1 = static_cast<int>( std::clamp( std::floor( colMax - 0.5 ) + 1, marginCol0 - 1, marginCol1 ) );
  row0 = static_cast<int>( std::clamp( std::ceil( rowMin - 0.5 ) - 1, marginRow0, marginRow1 + 1 ) );
  row1 = static_cast<int>( std::clamp( std::floor( rowMax - 0.5 ) + 1, marginRow0 - 1, marginRow1 ) );
  return col1 >= col0 && row1 >= row0;
}

bool TrainingSampler::centreInside( QgsGeometryEngine &engine, int col, int row ) const
{
  double x = 0;
  double y = 0;
  mInfo.pixelToMap( col + 0.5, row + 0.5, &x, &y );
  const QgsPoint centre( x, y );
  return engine.contains( &centre );
}

void TrainingSampler::samplePolygon( const QgsGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples )
{
  // Rings in pixel space; curves are segmentised once so that parity and engine see the same rings.
  QgsGeometry g = geometry;
  if ( g.constGet()->hasCurvedSegments() )
    g = QgsGeometry( g.constGet()->segmentize() );

  std::vector<PixelEdge> edges = pixelEdges( g );
  if ( edges.empty() )
    return;
  int col0 = 0;
  int col1 = 0;
  int row0 = 0;
  int row1 = 0;
  if ( !candidateWindow( g, col0, col1, row0, row1 ) )
    return;

  std::unique_ptr<QgsGeometryEngine> engine( QgsGeometry::createGeometryEngine( g.constGet() ) );
  engine->prepareGeometry();

  // Centres inside the polygon but outside the raster are only counted.
  CandidateColumns candidates;
  candidates.col0 = std::max( col0, 0 );
  const int inCol1 = std::min( col1, mRasterWidth - 1 );
  std::vector<Run> kept;
  auto countOutside = [&]( const Run &run, int from, int to ) {
    if ( !run.test )
      mStats.outsideRaster += std::max( 0, to - from + 1 );
    else
      for ( int col = from; col <= to; ++col )
        mStats.outsideRaster += centreInside( *engine, col, run.row ) ? 1 : 0;
  };
  scanRows( std::move( edges ), row0, row1, col0, col1, [&]( const Run &run ) {
    const bool rowInside = run.row >= 0 && run.row < mRasterHeight;
    const int keep0 = std::max( run.col0, candidates.col0 );
    const int keep1 = std::min( run.col1, inCol1 );
    if ( !rowInside || keep0 > keep1 )
    {
      countOutside( run, run.col0, run.col1 );
      return;
    }
    countOutside( run, run.col0, keep0 - 1 );
    countOutside( run, keep1 + 1, run.col1 );
    kept.push_back( { run.row, keep0, keep1, run.test } );
  } );
  if ( kept.empty() )
    return;

  // Column by column, rows in order within a column: bucket the runs' candidates by column.
  const size_t columns = static_cast<size_t>( inCol1 - candidates.col0 + 1 );
  candidates.start.assign( columns + 1, 0 );
  for ( const Run &run : kept )
    for ( int col = run.col0; col <= run.col1; ++col )
      ++candidates.start[static_cast<size_t>( col - candidates.col0 ) + 1];
  for ( size_t c = 0; c < columns; ++c )
    candidates.start[c + 1] += candidates.start[c];
  candidates.cells.resize( candidates.start[columns] );
  std::vector<size_t> fill( candidates.start.begin(), candidates.start.end() - 1 );
  for ( const Run &run : kept )
    for ( int col = run.col0; col <= run.col1; ++col )
      candidates.cells[fill[static_cast<size_t>( col - candidates.col0 )]++] = run.row * 2 + ( run.test ? 1 : 0 );

  sampleCandidates( candidates, *engine, buffer, samples );
}

void TrainingSampler::sampleCandidates( const CandidateColumns &candidates, QgsGeometryEngine &engine, std::vector<float> &buffer, TrainingSamples &samples )
{
  // Values are read strip by strip: a run of columns times the rows their candidates span, all
  // bands pixel-interleaved in one read. This gives the values of one 1 x 1 read per sample at a
  // fraction of the cost; a strip that cannot be read falls back to those single reads.
  const std::vector<size_t> &start = candidates.start;
  const std::vector<int> &cells = candidates.cells;
  const size_t columns = start.size() - 1;
  const size_t bands = static_cast<size_t>( mInfo.bandCount() );
  size_t c = 0;
  while ( c < columns )
  {
    int stripRow0 = std::numeric_limits<int>::max();
    int stripRow1 = std::numeric_limits<int>::lowest();
    size_t end = c;
    while ( end < columns )
    {
      int lo = stripRow0;
      int hi = stripRow1;
      if ( start[end] < start[end + 1] )
      {
        lo = std::min( lo, cells[start[end]] / 2 );
        hi = std::max( hi, cells[start[end + 1] - 1] / 2 );
      }
      const size_t span = hi >= lo ? static_cast<size_t>( hi - lo + 1 ) : 0;
      if ( end > c && ( end - c + 1 ) * span * bands > STRIP_VALUES )
        break;
      stripRow0 = lo;
      stripRow1 = hi;
      ++end;
    }
    if ( stripRow1 < stripRow0 )
    {
      c = end;
      continue;
    }

    const int stripCol = candidates.col0 + static_cast<int>( c );
    const int stripWidth = static_cast<int>( end - c );
    const int stripHeight = stripRow1 - stripRow0 + 1;
    const size_t values = static_cast<size_t>( stripWidth ) * static_cast<size_t>( stripHeight ) * bands;
    bool stripRead = false;
    if ( values <= STRIP_VALUES )
    {
      if ( buffer.size() < values )
        buffer.resize( values );
      const int pixelSpace = static_cast<int>( bands * sizeof( float ) );
      stripRead = mReader->RasterIO( GF_Read, stripCol, stripRow0, stripWidth, stripHeight, buffer.data(), stripWidth, stripHeight, GDT_Float32,
                                     static_cast<int>( bands ), nullptr, pixelSpace, static_cast<GSpacing>( pixelSpace ) * stripWidth, sizeof( float ),
                                     nullptr ) == CE_None;
    }

    for ( ; c < end; ++c )
    {
      const int col = candidates.col0 + static_cast<int>( c );
      for ( size_t k = start[c]; k < start[c + 1]; ++k )
      {
        const int row = cells[k] / 2;
        if ( ( cells[k] & 1 ) && !centreInside( engine, col, row ) )
          continue;
        if ( stripRead )
        {
          const size_t offset = ( static_cast<size_t>( row - stripRow0 ) * static_cast<size_t>( stripWidth ) + static_cast<size_t>( col - stripCol ) ) * bands;
          if ( hasData( buffer.data() + offset ) )
            samples.append( col, row, buffer.data() + offset );
        }
        else if ( readPixel( col, row, buffer ) && hasData( buffer.data() ) )
        {
          samples.append( col, row, buffer.data() );
        }
      }
    }
  }
}

void TrainingSampler::samplePoints( const QgsGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples )
{
  for ( auto part = geometry.constParts(); part.hasNext(); )
  {
    const QgsPoint *point = qgsgeometry_cast<const QgsPoint *>( part.next() );
    if ( !point || point->isEmpty() )
      continue;
    double c = 0;
    double r = 0;
    toPixel( point->x(), point->y(), c, r );
    // The pixel that contains the point.
    c = std::floor( c );
    r = std::floor( r );
    if ( !( c >= 0 && c < mRasterWidth && r >= 0 && r < mRasterHeight ) )
    {
      ++mStats.outsideRaster;
      continue;
    }
    if ( readPixel( static_cast<int>( c ), static_cast<int>( r ), buffer ) && hasData( buffer.data() ) )
      samples.appendAt( static_cast<int>( c ), static_cast<int>( r ), point->x(), point->y(), buffer.data() );
  }
}

bool TrainingSampler::collectLayer( const VectorSource &source, const QgsFeatureRequest &request, const ClassOf &classOf, int layerIndex,
                                    TrainingSamples &samples )
{
  if ( !mDataset || mInfo.bandCount() <= 0 )
    return true;

  const long long before = samples.count();
  const QgsCoordinateTransform transform = transformFrom( source.crs );
  std::vector<float> buffer( static_cast<size_t>( mInfo.bandCount() ), 0.0f );

  QgsFeatureIterator it = source.features->getFeatures( request );
  QgsFeature feature;
  bool cancelled = false;
  while ( !cancelled && it.nextFeature( feature ) )
  {
    const int classValue = classOf( feature );
    QgsGeometry geometry = feature.geometry();
    if ( classValue < 0 )
      ++mStats.emptyClass;
    else if ( !geometry.isEmpty() && toRasterCrs( geometry, transform ) )
    {
      samples.beginFeature( layerIndex, feature.id(), classValue );
      switch ( source.geometryType )
      {
        case QgsWkbTypes::PointGeometry:
          samplePoints( geometry, buffer, samples );
          break;
        case QgsWkbTypes::LineGeometry:
          // Each part is widened and sampled on its own, in order.
          for ( auto part = geometry.constParts(); part.hasNext(); )
          {
            const QgsGeometry widened = widenLine( *part.next() );
            if ( !widened.isEmpty() && QgsWkbTypes::geometryType( widened.wkbType() ) == QgsWkbTypes::PolygonGeometry )
              samplePolygon( widened, buffer, samples );
          }
          break;
        case QgsWkbTypes::PolygonGeometry:
          if ( QgsWkbTypes::geometryType( geometry.wkbType() ) == QgsWkbTypes::PolygonGeometry )
            samplePolygon( geometry, buffer, samples );
          break;
        case QgsWkbTypes::UnknownGeometry:
          sampleParts( *geometry.constGet(), buffer, samples );
          break;
        case QgsWkbTypes::NullGeometry:
          break;
      }
    }
    cancelled = !featureDone();
  }
  mStats.samples += samples.count() - before;
  return !cancelled;
}

void TrainingSampler::sampleParts( const QgsAbstractGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples )
{
  if ( const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( &geometry ) )
  {
    for ( int i = 0; i < collection->numGeometries(); ++i )
      sampleParts( *collection->geometryN( i ), buffer, samples );
    return;
  }
  switch ( QgsWkbTypes::geometryType( geometry.wkbType() ) )
  {
    case QgsWkbTypes::PointGeometry:
      samplePoints( QgsGeometry( geometry.clone() ), buffer, samples );
      break;
    case QgsWkbTypes::LineGeometry:
    {
      const QgsGeometry widened = widenLine( geometry );
      if ( !widened.isEmpty() && QgsWkbTypes::geometryType( widened.wkbType() ) == QgsWkbTypes::PolygonGeometry )
        samplePolygon( widened, buffer, samples );
      break;
    }
    case QgsWkbTypes::PolygonGeometry:
      samplePolygon( QgsGeometry( geometry.clone() ), buffer, samples );
      break;
    case QgsWkbTypes::UnknownGeometry:
    case QgsWkbTypes::NullGeometry:
      break;
  }
}

QgsGeometry TrainingSampler::widenLine( const QgsAbstractGeometry &line ) const
{
  // Half the length of one column step: the pixel width, whatever the grid's orientation.
  double gt[6];
  mInfo.getGeoTransform( gt );
  const double distance = std::hypot( gt[1], gt[4] ) / 2;
  QgsGeometry widened = QgsGeometry( line.clone() ).buffer( distance, 5 );
  if ( widened.isEmpty() )
    return QgsGeometry();
  widened.get()->dropZValue();
  widened.get()->dropMValue();
  return widened;
}
