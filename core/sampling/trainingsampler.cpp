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
#include "finitegeometry.h"
#include "gdalerror.h"
#include "geometryreprojector.h"
#include "layercrs.h"
#include "runfeedback.h"
#include "trainingsamples.h"
#include "vectorsource.h"

namespace
{
  //! How far beyond the raster, in pixels, centres inside a polygon are still counted as dropped.
  constexpr double OUTSIDE_MARGIN = 100000;

  //! Most floats one strip read of polygon samples may take (16 MiB).
  constexpr size_t STRIP_VALUES = size_t( 1 ) << 22;

  using Edge = PolygonScan::Edge;
  using Run = PolygonScan::Run;

  //! The polygon parts of \a geometry, what a clip gave: it may add the lines and points where a polygon touches the rectangle.
  QgsGeometry polygonParts( const QgsGeometry &geometry )
  {
    if ( QgsWkbTypes::flatType( geometry.wkbType() ) != QgsWkbTypes::GeometryCollection )
      return QgsWkbTypes::geometryType( geometry.wkbType() ) == QgsWkbTypes::PolygonGeometry ? geometry : QgsGeometry();
    QVector<QgsGeometry> polygons;
    for ( auto part = geometry.constParts(); part.hasNext(); )
    {
      const QgsAbstractGeometry *p = part.next();
      if ( QgsWkbTypes::geometryType( p->wkbType() ) == QgsWkbTypes::PolygonGeometry )
        polygons << QgsGeometry( p->clone() );
    }
    return polygons.isEmpty() ? QgsGeometry() : QgsGeometry::collectGeometry( polygons );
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
    mFloat32 = Float32Check( mDataset );
  }
}

SamplingStats TrainingSampler::stats() const
{
  SamplingStats stats = mStats;
  stats.inexact = mFloat32.inexact();
  return stats;
}

bool TrainingSampler::isCancelled() const
{
  return mFeedback && mFeedback->isCancelled();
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
    LayerTally tally;
    tally.name = layer.name;
    tally.sampled = sampled;
    mStats.layers << tally;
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
      mStats.layers.last().sampled = false;
      return true;
    }
    // The geometry and the class, no other attribute.
    QgsFeatureRequest request;
    request.setSubsetOfAttributes( QgsAttributeList { field } );
    const ClassOf classOf = [&classes, field]( const QgsFeature &feature ) { return classes.codeOf( feature.attribute( field ) ); };
    return collectLayer( layer, request, classOf, firstLayerIndex + i, samples );
  } );
}

QgsCoordinateTransform TrainingSampler::transformFrom( const QgsCoordinateReferenceSystem &layerCrs, bool *untransformable ) const
{
  *untransformable = false;
  if ( !layerCrs.isValid() || !mRasterCrs.isValid() || LayerCrs::isSame( layerCrs, mRasterCrs ) )
    return QgsCoordinateTransform();
  QgsCoordinateTransform transform( layerCrs, mRasterCrs, mContext );
  // PROJ knows no way between them (an engineering CRS, another body): the coordinates must not be taken as they are.
  *untransformable = !transform.isValid();
  return transform;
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

bool TrainingSampler::candidateWindow( const QgsGeometry &polygon, int &col0, int &col1, int &row0, int &row1, bool *beyond ) const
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
  // Centres further than OUTSIDE_MARGIN pixels beyond the raster are neither sampled nor counted,
  // so a polygon far larger than the raster costs no more than one that just covers it.
  const double marginCol0 = -OUTSIDE_MARGIN;
  const double marginCol1 = mRasterWidth - 1.0 + OUTSIDE_MARGIN;
  const double marginRow0 = -OUTSIDE_MARGIN;
  const double marginRow1 = mRasterHeight - 1.0 + OUTSIDE_MARGIN;
  const bool finite = std::isfinite( colMin ) && std::isfinite( colMax ) && std::isfinite( rowMin ) && std::isfinite( rowMax );
  if ( beyond )
    *beyond = !finite || colMin < marginCol0 - 1 || colMax > marginCol1 + 2 || rowMin < marginRow0 - 1 || rowMax > marginRow1 + 2;
  if ( !finite )
    return false;
  col0 = static_cast<int>( std::clamp( std::ceil( colMin - 0.5 ) - 1, marginCol0, marginCol1 + 1 ) );
  col1 = static_cast<int>( std::clamp( std::floor( colMax - 0.5 ) + 1, marginCol0 - 1, marginCol1 ) );
  row0 = static_cast<int>( std::clamp( std::ceil( rowMin - 0.5 ) - 1, marginRow0, marginRow1 + 1 ) );
  row1 = static_cast<int>( std::clamp( std::floor( rowMax - 0.5 ) + 1, marginRow0 - 1, marginRow1 ) );
  return col1 >= col0 && row1 >= row0;
}

QgsGeometry TrainingSampler::clipToMargin( const QgsGeometry &polygon )
{
  // The counted margin and two pixels more, as a rectangle in the raster's CRS: its sides lie on
  // no centre that is counted, so the cut changes no sample and no count.
  QgsRectangle rect;
  rect.setMinimal();
  for ( const double col : { -OUTSIDE_MARGIN - 2, mRasterWidth + OUTSIDE_MARGIN + 2 } )
  {
    for ( const double row : { -OUTSIDE_MARGIN - 2, mRasterHeight + OUTSIDE_MARGIN + 2 } )
    {
      double x = 0;
      double y = 0;
      mInfo.pixelToMap( col, row, &x, &y );
      rect.combineExtentWith( x, y );
    }
  }
  QgsGeometry clipped = QgsGeometry( polygon ).clipped( rect );
  if ( clipped.isNull() )
    return polygon;
  clipped = polygonParts( clipped );
  mStats.nonFiniteVertices += dropNonFiniteVertices( clipped );
  return clipped;
}

bool TrainingSampler::centreInside( QgsGeometryEngine &engine, int col, int row ) const
{
  double x = 0;
  double y = 0;
  mInfo.pixelToMap( col + 0.5, row + 0.5, &x, &y );
  const QgsPoint centre( x, y );
  return engine.contains( &centre );
}

bool TrainingSampler::samplePolygon( const QgsGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples )
{
  // Rings in pixel space; curves are segmentised once so that parity and engine see the same rings.
  QgsGeometry g = geometry;
  if ( g.constGet()->hasCurvedSegments() )
    g = QgsGeometry( g.constGet()->segmentize() );

  int col0 = 0;
  int col1 = 0;
  int row0 = 0;
  int row1 = 0;
  bool beyond = false;
  bool inWindow = candidateWindow( g, col0, col1, row0, row1, &beyond );
  if ( beyond )
  {
    // Parity needs coordinates within reach of the centres, and engine tests a polygon of sane size.
    g = clipToMargin( g );
    if ( g.isNull() || g.isEmpty() )
      return true;
    inWindow = candidateWindow( g, col0, col1, row0, row1 );
  }
  std::vector<PixelEdge> edges = pixelEdges( g );
  if ( edges.empty() || !inWindow )
    return true;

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
  const bool scanned = PolygonScan::scanRows(
    std::move( edges ), row0, row1, col0, col1,
    [&]( const Run &run ) {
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
    },
    [this] { return !isCancelled(); } );
  if ( !scanned )
    return false;
  if ( kept.empty() )
    return true;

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

  return sampleCandidates( candidates, *engine, buffer, samples );
}

void TrainingSampler::take( int col, int row, const float *values, TrainingSamples &samples )
{
  if ( !hasData( values ) )
    return;
  samples.append( col, row, values );
  if ( mFloat32.isActive() )
    mFloat32.check( col, row, values );
}

bool TrainingSampler::sampleCandidates( const CandidateColumns &candidates, QgsGeometryEngine &engine, std::vector<float> &buffer, TrainingSamples &samples )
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
    if ( isCancelled() )
      return false;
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
      if ( stripRead && mFloat32.isActive() )
        mFloat32.read( mReader, stripCol, stripRow0, stripWidth, stripHeight );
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
          take( col, row, buffer.data() + offset, samples );
        }
        else if ( readPixel( col, row, buffer ) )
        {
          take( col, row, buffer.data(), samples );
        }
      }
    }
  }
  return true;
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
    {
      samples.appendAt( static_cast<int>( c ), static_cast<int>( r ), point->x(), point->y(), buffer.data() );
      if ( mFloat32.isActive() )
        mFloat32.check( static_cast<int>( c ), static_cast<int>( r ), buffer.data() );
    }
  }
}

bool TrainingSampler::sampleGeometry( const QgsGeometry &geometry, QgsWkbTypes::GeometryType type, std::vector<float> &buffer, TrainingSamples &samples )
{
  switch ( type )
  {
    case QgsWkbTypes::PointGeometry:
      samplePoints( geometry, buffer, samples );
      return true;
    case QgsWkbTypes::LineGeometry:
      // Each part is widened and sampled on its own, in order.
      for ( auto part = geometry.constParts(); part.hasNext(); )
      {
        const QgsGeometry widened = widenLine( *part.next() );
        if ( !widened.isEmpty() && QgsWkbTypes::geometryType( widened.wkbType() ) == QgsWkbTypes::PolygonGeometry &&
             !samplePolygon( widened, buffer, samples ) )
          return false;
      }
      return true;
    case QgsWkbTypes::PolygonGeometry:
      if ( QgsWkbTypes::geometryType( geometry.wkbType() ) == QgsWkbTypes::PolygonGeometry )
        return samplePolygon( geometry, buffer, samples );
      return true;
    case QgsWkbTypes::UnknownGeometry:
      return sampleParts( *geometry.constGet(), buffer, samples );
    case QgsWkbTypes::NullGeometry:
      break;
  }
  return true;
}

bool TrainingSampler::collectLayer( const VectorSource &source, const QgsFeatureRequest &request, const ClassOf &classOf, int layerIndex,
                                    TrainingSamples &samples )
{
  if ( !mDataset || mInfo.bandCount() <= 0 )
    return true;

  const SamplingStats before = mStats;
  const long long samplesBefore = samples.count();
  LayerTally &tally = mStats.layers.last();
  bool untransformable = false;
  const GeometryReprojector reprojector( transformFrom( source.crs, &untransformable ), mInfo );
  if ( untransformable )
  {
    tally.untransformable = true;
    return true;
  }
  std::vector<float> buffer( static_cast<size_t>( mInfo.bandCount() ), 0.0f );

  QgsFeatureIterator it = source.features->getFeatures( request );
  QgsFeature feature;
  bool cancelled = false;
  while ( !cancelled && it.nextFeature( feature ) )
  {
    ++tally.features;
    const int classValue = classOf( feature );
    QgsGeometry geometry = feature.geometry();
    // A vertex of NaN or infinity has no place anywhere: the geometry goes on without it.
    mStats.nonFiniteVertices += dropNonFiniteVertices( geometry );
    if ( classValue < 0 )
      ++mStats.emptyClass;
    else if ( !geometry.isEmpty() && !reprojector.reproject( geometry ) )
      ++mStats.transformErrors;
    else if ( !geometry.isEmpty() )
    {
      tally.extent.combineExtentWith( geometry.boundingBox() );
      samples.beginFeature( layerIndex, feature.id(), classValue );
      cancelled = !sampleGeometry( geometry, source.geometryType, buffer, samples );
    }
    cancelled = !featureDone() || cancelled;
  }
  mStats.samples += samples.count() - samplesBefore;
  tally.samples = samples.count() - samplesBefore;
  tally.transformErrors = mStats.transformErrors - before.transformErrors;
  tally.nonFiniteVertices = mStats.nonFiniteVertices - before.nonFiniteVertices;
  tally.noData = mStats.noData - before.noData;
  tally.outsideRaster = mStats.outsideRaster - before.outsideRaster;
  return !cancelled;
}

bool TrainingSampler::sampleParts( const QgsAbstractGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples )
{
  if ( const QgsGeometryCollection *collection = qgsgeometry_cast<const QgsGeometryCollection *>( &geometry ) )
  {
    for ( int i = 0; i < collection->numGeometries(); ++i )
    {
      if ( !sampleParts( *collection->geometryN( i ), buffer, samples ) )
        return false;
    }
    return true;
  }
  const QgsWkbTypes::GeometryType type = QgsWkbTypes::geometryType( geometry.wkbType() );
  if ( type == QgsWkbTypes::UnknownGeometry )
    return true;
  return sampleGeometry( QgsGeometry( geometry.clone() ), type, buffer, samples );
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
