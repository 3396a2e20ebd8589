/*
 * Checks which pixels, values, classes and counts a TrainingSampler gives for small rasters and
 * layers whose right answer can be worked out by hand. Most tests write a GeoTIFF, open it as a
 * Raster, let the sampler fill a TrainingSamples from memory layers, and compare the result as
 * strings, often by way of the point layer that createTrainLayer builds. Band 1 usually holds the
 * column and band 2 the row, so a sample's values tell which pixel was read. Many tests share one
 * 4 x 4 raster in the temporary folder, written at first use, and must leave it unchanged. The
 * others cover CRS transformation, class fields, cancelling, failed reads, and extreme or
 * non-finite coordinates.
 */
#include <cmath>

#include <ogrsf_frmts.h>

#include <qgscoordinatetransform.h>
#include <qgsfeatureiterator.h>
#include <qgslinestring.h>
#include <qgspolygon.h>

#include "classfield.h"
#include "ogrfeaturesource.h"
#include "runfeedback.h"
#include "rasterfileinfo.h"
#include "testutils.h"
#include "trainingpoints.h"
#include "trainingsampler.h"
#include "trainingsamples.h"
#include "vectorsource.h"

using GeoTransform = QList<double>;
Q_DECLARE_METATYPE( GeoTransform )

namespace
{
  // In GDAL's order: origin x, x step per column, x step per row, origin y, y step per column, y
  // step per row. With 4 x 4 pixels this covers x 100 to 140 and y 160 to 200, and the centre of
  // pixel (0, 0) is at 105, 195.
  const GeoTransform NORTH_UP { 100, 10, 0, 200, 0, -10 };

  //! A raster opened for sampling, with its grid description.
  struct Raster
  {
      RasterFileInfo info;
      // Owned here and handed to the sampler as a bare pointer, so a Raster must outlive the
      // samplers made from it.
      GDALDatasetUniquePtr dataset;
  };

  Raster openRaster( const QString &path )
  {
    Raster r;
    r.info.open( path );
    r.dataset.reset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    return r;
  }

  //! Each sample as "x y | band values | class", in the order of the training points layer built from them.
  QStringList samples( QgsVectorLayer *trainLayer )
  {
    QStringList result;
    QgsFeatureIterator it = trainLayer->getFeatures();
    QgsFeature f;
    while ( it.nextFeature( f ) )
    {
      const QgsPointXY p = f.geometry().asPoint();
      QStringList values;
      const QgsAttributes attributes = f.attributes();
      // The last attribute is the class and is left out here; those before it are the bands in
      // order.
      for ( int i = 0; i + 1 < attributes.size(); ++i )
        values << QString::number( attributes.at( i ).toDouble(), 'g', 10 );
      result << QStringLiteral( "%1 %2 | %3 | %4" ).arg( p.x(), 0, 'f', 6 ).arg( p.y(), 0, 'f', 6 ).arg( values.join( ' ' ), attributes.last().toString() );
    }
    return result;
  }

  QList<VectorSource> sources( const QList<QgsVectorLayer *> &layers )
  {
    QList<VectorSource> result;
    for ( QgsVectorLayer *layer : layers )
      result << VectorSource::fromLayer( layer );
    return result;
  }

  //! Samples \a layers from the raster at \a path, as the training points they give.
  QStringList sampleLayers( const QString &path, const QList<QgsVectorLayer *> &layers, SamplingStats *stats = nullptr, int classValue = 1 )
  {
    Raster raster = openRaster( path );
    TrainingSampler sampler( raster.info, raster.dataset.get(), QgsProject::instance()->transformContext() );
    TrainingSamples collected( raster.info.bandCount() );
    sampler.collectTrainData( collected, sources( layers ), classValue );
    // The counts belong to the sampler, which ends with this function, so they are copied out for
    // the caller.
    if ( stats )
      *stats = sampler.stats();
    // The layer is a temporary that lives until the end of this statement, long enough for
    // samples() to read it.
    return samples( createTrainLayer( collected, raster.info ).get() );
  }

  //! The sample expected at the centre of pixel (col, row) of a raster written with colRowValues.
  QString expectedAt( const GeoTransform &gt, int col, int row, int classValue = 1 )
  {
    // The half steps lead to the centre of the pixel, and both steps enter each coordinate so that
    // turned and sheared grids work too. For pixel (1, 0) of NORTH_UP: x = 100 + 1.5 x 10 = 115, y
    // = 200 - 0.5 x 10 = 195, giving "115.000000 195.000000 | 1 0 | 1".
    const double x = gt[0] + ( col + 0.5 ) * gt[1] + ( row + 0.5 ) * gt[2];
    const double y = gt[3] + ( col + 0.5 ) * gt[4] + ( row + 0.5 ) * gt[5];
    return QStringLiteral( "%1 %2 | %3 %4 | %5" ).arg( x, 0, 'f', 6 ).arg( y, 0, 'f', 6 ).arg( col ).arg( row ).arg( classValue );
  }

  //! Band 1 holds the column, band 2 the row.
  double colRowValues( int band, int col, int row )
  {
    return band == 1 ? col : row;
  }

  /**
   * Writes an OGR vector file of \a driver with one feature per WKT, in geometry type \a type and
   * CRS \a epsg (0: none).
   */
  bool writeVectorFile( const QString &path, const char *driver, OGRwkbGeometryType type, const QStringList &wkts, int epsg = 0 )
  {
    GDALDriver *d = GetGDALDriverManager()->GetDriverByName( driver );
    if ( !d )
      return false;
    GDALDatasetUniquePtr ds( d->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !ds )
      return false;
    OGRSpatialReference srs;
    if ( epsg )
      srs.importFromEPSG( epsg );
    OGRLayer *layer = ds->CreateLayer( "shapes", epsg ? &srs : nullptr, type, nullptr );
    if ( !layer )
      return false;
    OGRFieldDefn id( "id", OFTInteger );
    layer->CreateField( &id );
    for ( const QString &wkt : wkts )
    {
      OGRFeature feature( layer->GetLayerDefn() );
      OGRGeometry *geometry = nullptr;
      const QByteArray bytes = wkt.toUtf8();
      if ( OGRGeometryFactory::createFromWkt( bytes.constData(), nullptr, &geometry ) != OGRERR_NONE )
        return false;
      // The geometry now belongs to the feature, which frees it at the end of each turn of the
      // loop.
      feature.SetGeometryDirectly( geometry );
      if ( layer->CreateFeature( &feature ) != OGRERR_NONE )
        return false;
    }
    // The dataset closes on return, so the caller finds a finished file.
    return true;
  }


  //! A polygon of one ring through \a points (closed here), built in code since WKT holds no NaN.
  QgsGeometry ringPolygon( const QVector<QgsPointXY> &points )
  {
    QVector<double> x;
    QVector<double> y;
    for ( const QgsPointXY &p : points )
    {
      x << p.x();
      y << p.y();
    }
    // Repeats the first point to close the ring, so the list must not be empty. A first point that
    // is NaN is thereby counted twice: the case with three NaN points expects four non-finite
    // vertices.
    x << points.first().x();
    y << points.first().y();
    auto polygon = std::make_unique<QgsPolygon>();
    // The polygon takes ownership of the new ring.
    polygon->setExteriorRing( new QgsLineString( x, y ) );
    return QgsGeometry( std::move( polygon ) );
  }

  //! A memory layer of \a uri holding \a geometries.
  std::unique_ptr<QgsVectorLayer> layerOf( const QString &uri, const QVector<QgsGeometry> &geometries )
  {
    auto layer = std::make_unique<QgsVectorLayer>( uri, QStringLiteral( "hostile" ), QStringLiteral( "memory" ) );
    QgsFeatureList features;
    for ( const QgsGeometry &g : geometries )
    {
      QgsFeature f;
      f.setGeometry( g );
      features << f;
    }
    // The geometries go to the provider directly, without an edit session, and with their NaN,
    // infinite or huge coordinates as they are.
    layer->dataProvider()->addFeatures( features );
    return layer;
  }
} // namespace

class TestTrainingSampler : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void trainLayerFields();
    void polygons_data();
    void polygons();
    void points_data();
    void points();
    void bufferDistance_data();
    void bufferDistance();
    void lineSamplesHalfPixel();
    void multiPartShapefilesMatchSinglePartTwins_data();
    void multiPartShapefilesMatchSinglePartTwins();
    void layerCrsTransformedToRaster();
    void gridOrientationsGiveSameSamples_data();
    void gridOrientationsGiveSameSamples();
    void sameAsContainsOnAnyGrid_data();
    void sameAsContainsOnAnyGrid();
    void byteValueAndAbsenceClass();
    void layersWithoutGeometryContributeNothing();
    void progressPerFeatureAndLayerOrder();
    void cancelStopsWithinAFeature();
    void samplesKeepTheirSources();
    void classesFromAField();
    void failedReadsAreDroppedAndCounted();
    void untransformableFeaturesAreDroppedAndCounted();
    void polygonFarLargerThanRaster();
    void readOnlyAndUpdateHandlesAgree();
    void hostileVertices_data();
    void hostileVertices();
    void cancelStopsInsideOneLargeFeature();
    void largeGeographicPolygons_data();
    void largeGeographicPolygons();
    void valuesFloatsCannotHoldAreCounted();
    void layerCrsFromTheFile();

  private:
    QString northUpRaster();
    // One folder for the whole run. Tests and rows that write different rasters need different
    // file names, which is why several names below contain the tag of the row.
    QTemporaryDir mDir;
};

void TestTrainingSampler::initTestCase()
{
  QVERIFY( mDir.isValid() );
}

QString TestTrainingSampler::northUpRaster()
{
  const QString path = mDir.filePath( QStringLiteral( "northup.tif" ) );
  // Written once, without a CRS, as two bands of 4 x 4 pixels. Layers without a CRS can then be
  // laid over it with no transformation involved.
  if ( !QFile::exists( path ) )
    testutils::writeRaster( path, 4, 4, 2, NORTH_UP.toVector().constData(), QString(), colRowValues );
  return path;
}

void TestTrainingSampler::trainLayerFields()
{
  const QString path = mDir.filePath( QStringLiteral( "twelve.tif" ) );
  const QString wkt = testutils::wktForEpsg( 32633 );
  // Twelve bands, so that the names reach two digits: Band_10 has to come tenth, not next to
  // Band_1 as in an alphabetical order.
  QVERIFY( testutils::writeRaster( path, 2, 2, 12, NORTH_UP.toVector().constData(), wkt, []( int b, int, int ) { return b; } ) );
  Raster raster = openRaster( path );
  // Built from no samples at all: the fields and the CRS must come from the raster's description
  // alone.
  std::unique_ptr<QgsVectorLayer> layer = createTrainLayer( TrainingSamples( raster.info.bandCount() ), raster.info );

  QVERIFY( layer->isValid() );
  QCOMPARE( layer->name(), QStringLiteral( "train_points" ) );
  QCOMPARE( layer->providerType(), QStringLiteral( "memory" ) );
  QCOMPARE( layer->wkbType(), QgsWkbTypes::Point );
  QCOMPARE( layer->crs(), QgsCoordinateReferenceSystem::fromWkt( wkt ) );
  QCOMPARE( layer->featureCount(), 0LL );

  const QgsFields fields = layer->fields();
  QCOMPARE( fields.count(), 13 );
  for ( int b = 0; b < 12; ++b )
  {
    QCOMPARE( fields.at( b ).name(), QStringLiteral( "Band_%1" ).arg( b + 1 ) );
    QCOMPARE( fields.at( b ).type(), QVariant::Double );
  }
  QCOMPARE( fields.at( 9 ).name(), QStringLiteral( "Band_10" ) );
  QCOMPARE( fields.at( 12 ).name(), QStringLiteral( "Class" ) );
  QCOMPARE( fields.at( 12 ).type(), QVariant::Int );
}

void TestTrainingSampler::polygons_data()
{
  QTest::addColumn<QString>( "wkt" );
  QTest::addColumn<QList<QPoint>>( "pixels" ); // in the order the samples must come
  QTest::addColumn<int>( "outside" );

  // The square covers the two left columns and two upper rows. The expected order goes down column
  // 0 first, then down column 1.
  QTest::newRow( "20x20 square, column by column" ) << "POLYGON((100 180, 120 180, 120 200, 100 200, 100 180))"
                                                    << QList<QPoint> { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } } << 0;
  // The nearest centres are at x 105 and 115 and y 185 and 195. The square stops 0.001 short of
  // each, so it takes no pixel although it covers almost a pixel's area.
  QTest::newRow( "no centre however close" ) << "POLYGON((105.001 185.001, 114.999 185.001, 114.999 194.999, 105.001 194.999, 105.001 185.001))"
                                             << QList<QPoint>() << 0;
  // The corners of the square are four pixel centres. A centre on the boundary is not inside, so
  // there are no samples.
  QTest::newRow( "centres on the boundary only" ) << "POLYGON((105 185, 115 185, 115 195, 105 195, 105 185))" << QList<QPoint>() << 0;
  // The long side follows y = x + 60 and passes through the centres of (0, 3), (1, 2), (2, 1) and
  // (3, 0), for example 105, 165. These four are left out and the six above the line remain.
  QTest::newRow( "diagonal through centres" ) << "POLYGON((100 200, 140 200, 100 160, 100 200))"
                                              << QList<QPoint> { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 1 }, { 2, 0 } } << 0;
  // The hole is exactly the area of pixel (1, 1), the one missing from the 3 x 2 block.
  QTest::newRow( "hole respected" ) << "POLYGON((100 180, 130 180, 130 200, 100 200, 100 180), (110 190, 120 190, 120 180, 110 180, 110 190))"
                                    << QList<QPoint> { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 2, 0 }, { 2, 1 } } << 0;
  // 4 x 4 centres inside, of which columns -2, -1 and rows -2, -1 lie outside.
  QTest::newRow( "sticking out left and top" ) << "POLYGON((80 180, 120 180, 120 220, 80 220, 80 180))"
                                               << QList<QPoint> { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } } << 12;
  // Of the six centres inside, those at x 145, 155 or y 155 lie outside the raster.
  QTest::newRow( "sticking out right and bottom" ) << "POLYGON((131 150, 160 150, 160 171, 131 171, 131 150))" << QList<QPoint> { { 3, 3 } } << 5;
  // A square of 5 x 5 pixels on the extended grid: no sample, but its 25 centres are still counted
  // as outside.
  QTest::newRow( "wholly outside" ) << "POLYGON((0 0, 50 0, 50 50, 0 50, 0 0))" << QList<QPoint>() << 25;
}

void TestTrainingSampler::polygons()
{
  QFETCH( QString, wkt );
  QFETCH( QList<QPoint>, pixels );
  QFETCH( int, outside );

  auto layer = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "presence" ), { wkt } );
  SamplingStats stats;
  const QStringList got = sampleLayers( northUpRaster(), { layer.get() }, &stats );

  QStringList expected;
  for ( const QPoint &p : pixels )
    expected << expectedAt( NORTH_UP, p.x(), p.y() );
  // Compared without sorting, because the order of the samples is part of what is checked.
  QCOMPARE( got, expected );
  QCOMPARE( stats.samples, static_cast<long long>( pixels.size() ) );
  QCOMPARE( stats.outsideRaster, static_cast<long long>( outside ) );
}

void TestTrainingSampler::points_data()
{
  QTest::addColumn<QString>( "uri" );
  QTest::addColumn<QStringList>( "wkts" );
  QTest::addColumn<QStringList>( "expected" );
  QTest::addColumn<int>( "outside" );

  // The sample keeps the point's own position and takes the values of the pixel around it: (112 -
  // 100) / 10 = 1.2 and (200 - 188) / 10 = 1.2 give pixel (1, 1), whose centre would be 115, 185.
  QTest::newRow( "left upper quarter" ) << "Point" << QStringList { "POINT(112 188)" } << QStringList { "112.000000 188.000000 | 1 1 | 1" } << 0;
  // 1.7 in both directions, still pixel (1, 1): the index is cut down, not rounded. With the row
  // above, this tests both sides of the centre.
  QTest::newRow( "right lower quarter" ) << "Point" << QStringList { "POINT(117 183)" } << QStringList { "117.000000 183.000000 | 1 1 | 1" } << 0;
  QTest::newRow( "left half of column 0" ) << "Point" << QStringList { "POINT(101 199)" } << QStringList { "101.000000 199.000000 | 0 0 | 1" } << 0;
  QTest::newRow( "last pixel" ) << "Point" << QStringList { "POINT(139.9 160.1)" } << QStringList { "139.900000 160.100000 | 3 3 | 1" } << 0;
  // The last two points lie exactly on the right and bottom edges. (140 - 100) / 10 = 4 is already
  // past the last column 3, so these edges count as outside.
  QTest::newRow( "outside left, top, right, bottom" ) << "Point" << QStringList { "POINT(99 195)", "POINT(105 201)", "POINT(140 195)", "POINT(105 160)" }
                                                      << QStringList() << 4;
  // The second part is at x 95, left of the raster. It is counted on its own and does not cost the
  // other two parts their samples.
  QTest::newRow( "multi-point part by part" ) << "MultiPoint" << QStringList { "MULTIPOINT((112 188), (95 195), (131 172))" }
                                              << QStringList { "112.000000 188.000000 | 1 1 | 1", "131.000000 172.000000 | 3 2 | 1" } << 1;
  QTest::newRow( "point with z and m" ) << "PointZM" << QStringList { "POINT ZM(126 174 7 8)" } << QStringList { "126.000000 174.000000 | 2 2 | 1" } << 0;
}

void TestTrainingSampler::points()
{
  QFETCH( QString, uri );
  QFETCH( QStringList, wkts );
  QFETCH( QStringList, expected );
  QFETCH( int, outside );

  auto layer = testutils::memoryLayer( uri, QStringLiteral( "presence" ), wkts );
  // Makes sure that each WKT became a feature, so that a missing sample cannot be blamed on the
  // layer.
  QCOMPARE( layer->featureCount(), static_cast<long long>( wkts.size() ) );
  SamplingStats stats;
  QCOMPARE( sampleLayers( northUpRaster(), { layer.get() }, &stats ), expected );
  QCOMPARE( stats.outsideRaster, static_cast<long long>( outside ) );
}

void TestTrainingSampler::bufferDistance_data()
{
  QTest::addColumn<GeoTransform>( "gt" );
  // The pixels are 30 units wide in all three grids, so the distance is 15 in each. In the rotated
  // one the steps (18, 24) and (24, -18) both have the length 30, since 18 x 18 + 24 x 24 = 900;
  // taking gt[1] alone as the width would give 9.
  QTest::newRow( "north-up" ) << GeoTransform { 0, 30, 0, 300, 0, -30 };
  QTest::newRow( "east-left" ) << GeoTransform { 300, -30, 0, 300, 0, -30 };
  QTest::newRow( "rotated" ) << GeoTransform { 0, 18, 24, 300, 24, -18 };
}

void TestTrainingSampler::bufferDistance()
{
  QFETCH( GeoTransform, gt );
  const QString path = mDir.filePath( QStringLiteral( "buffer_%1.tif" ).arg( QTest::currentDataTag() ) );
  QVERIFY( testutils::writeRaster( path, 10, 10, 1, gt.toVector().constData(), QString(), []( int, int, int ) { return 1; } ) );
  Raster raster = openRaster( path );
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );

  const QgsGeometry line = QgsGeometry::fromWkt( QStringLiteral( "LINESTRING Z(100 200 5, 200 200 5)" ) );
  const QgsGeometry widened = sampler.widenLine( *line.constGet() );
  // A line with Z gives a plain polygon, without Z.
  QCOMPARE( widened.wkbType(), QgsWkbTypes::Polygon );
  const QgsGeometry &f = widened;
  const QgsRectangle box = f.boundingBox();
  // The line runs along y 200, so 15 to each side makes 185 and 215. The left end reaches from 100
  // to 85, which shows that the ends are widened as well.
  QVERIFY( std::fabs( box.yMinimum() - 185.0 ) < 1e-9 );
  QVERIFY( std::fabs( box.yMaximum() - 215.0 ) < 1e-9 );
  QVERIFY( std::fabs( box.xMinimum() - 85.0 ) < 1e-9 );
  // Five segments per quarter circle: 2 x (2 x 5 + 1) + 1 closing vertex.
  QCOMPARE( f.constGet()->nCoordinates(), 23 );
}

void TestTrainingSampler::lineSamplesHalfPixel()
{
  const GeoTransform gt { 0, 30, 0, 300, 0, -30 };
  const QString path = mDir.filePath( QStringLiteral( "thirty.tif" ) );
  QVERIFY( testutils::writeRaster( path, 10, 10, 2, gt.toVector().constData(), QString(), colRowValues ) );

  // 14 units below the centre line of row 3 (y 195): only row 4's centres (y 165) are within 15.
  auto lines = testutils::memoryLayer( QStringLiteral( "LineString" ), QStringLiteral( "lines" ), { "LINESTRING(15 179, 95 179)" } );
  QStringList expected;
  // Row 3 is 16 units from the line and row 4 is 14, so only row 4 is within half a pixel. The
  // columns stop at 2: the centre of column 3 is at x 105, 10 past the end of the line and 14
  // below it, about 17.2 away.
  for ( int col = 0; col <= 2; ++col )
    expected << expectedAt( gt, col, 4 );
  QCOMPARE( sampleLayers( path, { lines.get() } ), expected );
}

void TestTrainingSampler::multiPartShapefilesMatchSinglePartTwins_data()
{
  QTest::addColumn<int>( "multiType" );
  QTest::addColumn<int>( "singleType" );
  QTest::addColumn<QStringList>( "multiWkts" );
  QTest::addColumn<QStringList>( "singleWkts" );

  // The small hole around 125, 175 takes away just the centre of pixel (2, 2). The parts give 4, 3
  // and 4 samples; a hole tied to the wrong part, or ignored, would change the sum of 11.
  QTest::newRow( "polygons" ) << static_cast<int>( wkbMultiPolygon ) << static_cast<int>( wkbPolygon )
                              << QStringList { "MULTIPOLYGON(((100 180, 120 180, 120 200, 100 200, 100 180)), ((121 160, 140 160, 140 179, 121 179, 121 160), "
                                               "(124 174, 126 174, 126 176, 124 176, 124 174)))",
                                               "MULTIPOLYGON(((120 180, 140 180, 140 200, 120 200, 120 180)))" }
                              << QStringList { "POLYGON((100 180, 120 180, 120 200, 100 200, 100 180))",
                                               "POLYGON((121 160, 140 160, 140 179, 121 179, 121 160), (124 174, 126 174, 126 176, 124 176, 124 174))",
                                               "POLYGON((120 180, 140 180, 140 200, 120 200, 120 180))" };
  // The horizontal lines pass 1 unit from the centres of rows 0 and 3 and take four pixels each.
  // The vertical one takes rows 1 and 2 of column 0.
  QTest::newRow( "lines" ) << static_cast<int>( wkbMultiLineString ) << static_cast<int>( wkbLineString )
                           << QStringList { "MULTILINESTRING((101 196, 139 196), (101 164, 139 164))", "MULTILINESTRING((104 170, 104 190))" }
                           << QStringList { "LINESTRING(101 196, 139 196)", "LINESTRING(101 164, 139 164)", "LINESTRING(104 170, 104 190)" };
}

void TestTrainingSampler::multiPartShapefilesMatchSinglePartTwins()
{
  QFETCH( int, multiType );
  QFETCH( int, singleType );
  QFETCH( QStringList, multiWkts );
  QFETCH( QStringList, singleWkts );

  const QString tag = QTest::currentDataTag();
  const QString shp = mDir.filePath( tag + QStringLiteral( ".shp" ) );
  const QString gpkg = mDir.filePath( tag + QStringLiteral( ".gpkg" ) );
  QVERIFY( writeVectorFile( shp, "ESRI Shapefile", static_cast<OGRwkbGeometryType>( multiType ), multiWkts ) );
  QVERIFY( writeVectorFile( gpkg, "GPKG", static_cast<OGRwkbGeometryType>( singleType ), singleWkts ) );
  QgsVectorLayer multi( shp, QStringLiteral( "multi" ), QStringLiteral( "ogr" ) );
  QgsVectorLayer single( gpkg, QStringLiteral( "single" ), QStringLiteral( "ogr" ) );
  QVERIFY( multi.isValid() );
  QVERIFY( single.isValid() );
  // The test only means something if one layer is reported as multi-part and the other is not, so
  // both are checked first.
  QVERIFY( QgsWkbTypes::isMultiType( multi.wkbType() ) );
  QVERIFY( !QgsWkbTypes::isMultiType( single.wkbType() ) );

  QStringList fromMulti = sampleLayers( northUpRaster(), { &multi } );
  QStringList fromSingle = sampleLayers( northUpRaster(), { &single } );
  // Guards against two short or empty lists that happen to agree.
  QVERIFY( fromSingle.size() >= 8 );
  // The two files split the shapes into features differently, so the samples are compared as a set
  // and not by their order.
  fromMulti.sort();
  fromSingle.sort();
  QCOMPARE( fromMulti, fromSingle );
}

void TestTrainingSampler::layerCrsTransformedToRaster()
{
  const GeoTransform gt { 500000, 30, 0, 5000000, 0, -30 };
  const QString path = mDir.filePath( QStringLiteral( "utm.tif" ) );
  QVERIFY( testutils::writeRaster( path, 20, 20, 2, gt.toVector().constData(), testutils::wktForEpsg( 32633 ), colRowValues ) );

  // The polygon has slanting sides over 30 m pixels. The point lies 47 m from the left and upper
  // edges, and 47 / 30 cuts to 1: pixel (1, 1).
  const QStringList utmWkts { "POLYGON((500003 4999997, 500451 4999800, 500100 4999420, 500003 4999997))", "POINT(500047 4999953)" };
  const QgsCoordinateReferenceSystem utm( QStringLiteral( "EPSG:32633" ) );
  const QgsCoordinateReferenceSystem wgs84( QStringLiteral( "EPSG:4326" ) );
  const QgsCoordinateTransform toWgs84( utm, wgs84, QgsProject::instance()->transformContext() );
  QStringList wgs84Wkts;
  for ( const QString &wkt : utmWkts )
  {
    QgsGeometry g = QgsGeometry::fromWkt( wkt );
    QCOMPARE( g.transform( toWgs84 ), Qgis::GeometryOperationResult::Success );
    // Twelve decimals of a degree are about a ten-millionth of a metre, too fine for the rounding
    // to show in the six decimals compared below.
    wgs84Wkts << g.asWkt( 12 );
  }

  auto utmPolygon = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "utm" ), { utmWkts[0] } );
  auto utmPoint = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:32633" ), QStringLiteral( "utm" ), { utmWkts[1] } );
  auto wgsPolygon = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:4326" ), QStringLiteral( "wgs84" ), { wgs84Wkts[0] } );
  auto wgsPoint = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:4326" ), QStringLiteral( "wgs84" ), { wgs84Wkts[1] } );

  // The polygon comes before the point, so the last sample is that of the point; this is used two
  // lines further down.
  const QStringList fromUtm = sampleLayers( path, { utmPolygon.get(), utmPoint.get() } );
  const QStringList fromWgs84 = sampleLayers( path, { wgsPolygon.get(), wgsPoint.get() } );
  QVERIFY( fromUtm.size() > 20 );
  QCOMPARE( fromUtm.last(), QStringLiteral( "500047.000000 4999953.000000 | 1 1 | 1" ) );
  // The samples from degrees must match in position too, so a point's own position is given in the
  // CRS of the raster and not in that of its layer.
  QCOMPARE( fromWgs84, fromUtm );
}

void TestTrainingSampler::gridOrientationsGiveSameSamples_data()
{
  QTest::addColumn<GeoTransform>( "gt" );
  // How the north-up twin's column and row follow from this grid's: 'c' column flipped,
  // 'r' row flipped, 't' column and row swapped.
  QTest::addColumn<char>( "turn" );

  // All three grids cover the same square as NORTH_UP, x 100 to 140 and y 160 to 200, but count
  // their columns and rows from another corner or along the other axis.
  QTest::newRow( "south-up" ) << GeoTransform { 100, 10, 0, 160, 0, 10 } << 'r';
  QTest::newRow( "east-left" ) << GeoTransform { 140, -10, 0, 200, 0, -10 } << 'c';
  QTest::newRow( "turned a quarter" ) << GeoTransform { 100, 0, 10, 200, -10, 0 } << 't';
}

void TestTrainingSampler::gridOrientationsGiveSameSamples()
{
  QFETCH( GeoTransform, gt );
  QFETCH( char, turn );
  // Writes into each pixel the column and row that the north-up raster has at the same place.
  // South-up, row 0 lies at y 165, which is row 3 there (3 - 0). Equal places then have equal
  // values, whatever the grid.
  const testutils::PixelValue values = [turn]( int band, int col, int row ) {
    const int twinCol = turn == 'c' ? 3 - col : turn == 't' ? row : col;
    const int twinRow = turn == 'r' ? 3 - row : turn == 't' ? col : row;
    return band == 1 ? twinCol : twinRow;
  };

  const QString path = mDir.filePath( QStringLiteral( "twin %1.tif" ).arg( QTest::currentDataTag() ) );
  QVERIFY( testutils::writeRaster( path, 4, 4, 2, gt.toVector().constData(), QString(), values ) );
  // The first triangle holds six centres, the second three: 125, 165 and 135, 165 and 135, 175.
  // That makes the nine expected below.
  auto layer = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "presence" ),
                                       { "POLYGON((100 200, 140 200, 100 160, 100 200))", "POLYGON((111 161, 139 161, 139 179, 111 161))" } );
  QStringList twin = sampleLayers( northUpRaster(), { layer.get() } );
  QStringList got = sampleLayers( path, { layer.get() } );
  QCOMPARE( twin.size(), 9 );
  // Each grid is walked in its own order of columns and rows, so only the sorted lists can agree.
  twin.sort();
  got.sort();
  QCOMPARE( got, twin );
}

void TestTrainingSampler::sameAsContainsOnAnyGrid_data()
{
  QTest::addColumn<GeoTransform>( "gt" );
  // Each grid covers the star around (30, 30) and the triangle near (5, 5).
  QTest::newRow( "north-up" ) << GeoTransform { 0, 1, 0, 60, 0, -1 };
  QTest::newRow( "south-up" ) << GeoTransform { 0, 1, 0, 0, 0, 1 };
  QTest::newRow( "east-left" ) << GeoTransform { 60, -1, 0, 60, 0, -1 };
  const double c = std::cos( 30 * M_PI / 180 );
  const double s = std::sin( 30 * M_PI / 180 );
  // The origin is chosen so that 50 steps along each axis lead to (30, 30), the middle of the
  // star: 30 - 50 (c + s) + 50 c + 50 s = 30, and likewise for y. The sheared grid below has its
  // middle there as well.
  QTest::newRow( "rotated 30 degrees" ) << GeoTransform { 30 - 50 * ( c + s ), c, s, 30 - 50 * ( s - c ), s, -c };
  QTest::newRow( "sheared" ) << GeoTransform { -25, 0.8, 0.3, 70, 0.1, -0.9 };
}

void TestTrainingSampler::sameAsContainsOnAnyGrid()
{
  QFETCH( GeoTransform, gt );
  const int size = 100;
  const QString path = mDir.filePath( QStringLiteral( "any %1.tif" ).arg( QTest::currentDataTag() ) );
  QVERIFY( testutils::writeRaster( path, size, size, 2, gt.toVector().constData(), QString(), colRowValues, GDT_Float32 ) );

  // A star whose vertices sit on pixel centres, edges and corners, with a hole whose lower edge
  // runs along a row of centres, and a second part.
  QStringList ring;
  // The radius alternates between 22 and 10.5, which makes the points of the star. Rounding and
  // the added halves put the vertices on special places of the unit grid: k = 0 gives (52, 30), a
  // pixel corner; k = 1 gives (40.5, 33.5), a centre; k = 2 gives (49.5, 41), the middle of an
  // edge.
  for ( int k = 0; k < 24; ++k )
  {
    const double radius = k % 2 ? 10.5 : 22;
    const double angle = k * M_PI / 12;
    ring << QStringLiteral( "%1 %2" )
              .arg( std::round( 30 + radius * std::cos( angle ) ) + ( k % 3 ? 0.5 : 0 ) )
              .arg( std::round( 30 + radius * std::sin( angle ) ) + ( k % 2 ? 0.5 : 0 ) );
  }
  ring << ring.first();
  const QString wkt =
    QStringLiteral( "MULTIPOLYGON(((%1), (27 27.5, 33 27.5, 33 33, 27.5 33.5, 27 27.5)), ((1 1, 9 1.5, 5 8.5, 1 1)))" ).arg( ring.join( ", " ) );
  const QgsGeometry geometry = QgsGeometry::fromWkt( wkt );
  QVERIFY( !geometry.isNull() );

  QStringList expected;
  // Columns outside, rows inside: the order in which the sampler is expected to give its samples,
  // as the lists are compared unsorted.
  for ( int col = 0; col < size; ++col )
  {
    for ( int row = 0; row < size; ++row )
    {
      const QgsPointXY centre( gt[0] + ( col + 0.5 ) * gt[1] + ( row + 0.5 ) * gt[2], gt[3] + ( col + 0.5 ) * gt[4] + ( row + 0.5 ) * gt[5] );
      // The reference answer, one test of the geometry per pixel centre. A centre on the boundary
      // is not contained, the same rule that the sampler must keep on any grid.
      if ( geometry.contains( &centre ) )
        expected << expectedAt( gt, col, row );
    }
  }
  // Rules out a star that failed to parse as meant or that misses the grid, where an empty result
  // would agree with an empty expectation.
  QVERIFY( expected.size() > 500 );

  auto layer = testutils::memoryLayer( QStringLiteral( "MultiPolygon" ), QStringLiteral( "presence" ), { wkt } );
  SamplingStats stats;
  QCOMPARE( sampleLayers( path, { layer.get() }, &stats ), expected );
  QCOMPARE( stats.outsideRaster, 0LL );
}

void TestTrainingSampler::byteValueAndAbsenceClass()
{
  const QString path = mDir.filePath( QStringLiteral( "byte.tif" ) );
  QVERIFY( testutils::writeRaster( path, 2, 2, 1, NORTH_UP.toVector().constData(), QString(), []( int, int, int ) { return 200; } ) );
  Raster raster = openRaster( path );
  // With no type given the raster is written as Byte; this is checked because the test is about
  // reading such a band. The value 200 would come out negative if the byte were taken as signed.
  QCOMPARE( raster.dataset->GetRasterBand( 1 )->GetRasterDataType(), GDT_Byte );
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );
  auto presence = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "presence" ), { "POINT(105 195)" } );
  auto absence = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "absence" ), { "POINT(115 185)" } );
  TrainingSamples collected( raster.info.bandCount() );
  sampler.collectTrainData( collected, sources( { presence.get() } ), 1 );
  // A second call adds to the samples already collected and gives them its own class. The list of
  // classes at the end shows that presence stays ahead of absence.
  sampler.collectTrainData( collected, sources( { absence.get() } ), 0 );
  QCOMPARE( collected.countOf( 1 ), 1LL );
  QCOMPARE( collected.countOf( 0 ), 1LL );
  std::unique_ptr<QgsVectorLayer> trainLayer = createTrainLayer( collected, raster.info );

  QCOMPARE( trainLayer->dataProvider()->featureCount(), 2LL );
  QgsFeatureIterator it = trainLayer->dataProvider()->getFeatures();
  QgsFeature f;
  QList<int> classes;
  while ( it.nextFeature( f ) )
  {
    // The band field is a double whatever the type of the raster, and the class an integer.
    QCOMPARE( f.attribute( 0 ).type(), QVariant::Double );
    QCOMPARE( f.attribute( 0 ).toDouble(), 200.0 );
    QCOMPARE( f.attribute( 1 ).type(), QVariant::Int );
    classes << f.attribute( 1 ).toInt();
  }
  QCOMPARE( classes, ( QList<int> { 1, 0 } ) );
}

void TestTrainingSampler::layersWithoutGeometryContributeNothing()
{
  // The table has a row, so it is the lack of geometry that makes it give nothing, not the lack of
  // features.
  auto table = std::make_unique<QgsVectorLayer>( QStringLiteral( "None?field=name:string" ), QStringLiteral( "table" ), QStringLiteral( "memory" ) );
  QgsFeature row( table->fields() );
  row.setAttribute( 0, QStringLiteral( "a" ) );
  QVERIFY( table->dataProvider()->addFeature( row ) );
  QCOMPARE( table->featureCount(), 1LL );

  SamplingStats stats;
  // The null pointer stands for a layer that could not be read. It is counted as skipped with the
  // table, which makes two, and nothing fails.
  QCOMPARE( sampleLayers( northUpRaster(), { table.get(), nullptr }, &stats ), QStringList() );
  // A layer that cannot be read is skipped the same way.
  QCOMPARE( stats.skippedLayers, 2LL );
  QCOMPARE( stats.samples, 0LL );
}

void TestTrainingSampler::progressPerFeatureAndLayerOrder()
{
  // The second polygon lies far from the raster and gives no sample, but it still has to move the
  // progress on.
  auto first = testutils::memoryLayer(
    QStringLiteral( "Polygon" ), QStringLiteral( "first" ),
    { "POLYGON((130 160, 140 160, 140 170, 130 170, 130 160))", "POLYGON((0 0, 1 0, 1 1, 0 0))", "POLYGON((100 190, 110 190, 110 200, 100 200, 100 190))" } );
  auto second = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "second" ), { "POINT(125 175)" } );
  Raster raster = openRaster( northUpRaster() );
  testutils::RecordingFeedback feedback;
  QList<double> seen;
  // Notes the fraction at each report. The feedback is set up before the step starts, so that the
  // report of 0 is caught too.
  feedback.onReport = [&seen]( testutils::RecordingFeedback &f ) { seen << f.stepFraction(); };
  feedback.startStep( QStringLiteral( "Collect train data" ) );
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext(), &feedback );
  // The sampler takes the total from outside and needs it for its fractions: 3 polygons and 1
  // point make steps of a quarter.
  sampler.setFeatureTotal( 4 );
  TrainingSamples collected( raster.info.bandCount() );
  QVERIFY( sampler.collectTrainData( collected, sources( { first.get(), second.get() } ), 1 ) );

  // One report per feature, the last at the end.
  QCOMPARE( seen, ( QList<double> { 0, 0.25, 0.5, 0.75, 1.0 } ) );
  // The samples follow the layers, and within a layer the features: pixel (3, 3) comes before (0,
  // 0) because its polygon comes first.
  QCOMPARE( samples( createTrainLayer( collected, raster.info ).get() ),
            ( QStringList { expectedAt( NORTH_UP, 3, 3 ), expectedAt( NORTH_UP, 0, 0 ), "125.000000 175.000000 | 2 2 | 1" } ) );
  QCOMPARE( sampler.stats().samples, 3LL );
}

void TestTrainingSampler::cancelStopsWithinAFeature()
{
  QStringList wkts;
  for ( int i = 0; i < 4; ++i )
    wkts << QStringLiteral( "POLYGON((100 180, 120 180, 120 200, 100 200, 100 180))" );
  auto layer = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "p" ), wkts );
  Raster raster = openRaster( northUpRaster() );
  RunFeedback feedback;
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext(), &feedback );
  sampler.setFeatureTotal( 4 );
  // Cancelled once the first feature is done: the sampler stops before the second.
  QObject::connect( &feedback, &RunFeedback::progressChanged, [&feedback] {
    // The report at 0 must not cancel, or nothing would be collected. The first report above 0
    // comes when the first feature is done, at a quarter.
    if ( feedback.stepFraction() > 0 )
      feedback.cancel();
  } );
  TrainingSamples collected( raster.info.bandCount() );
  // Returns false when cancelled, and must also not go on to the second layer.
  QVERIFY( !sampler.collectTrainData( collected, sources( { layer.get(), layer.get() } ), 1 ) );
  // What the first polygon gave, its 2 x 2 pixels, is kept; a cancelled run does not empty the
  // collection.
  QCOMPARE( collected.count(), 4LL );
}

void TestTrainingSampler::samplesKeepTheirSources()
{
  // What cross-validation needs of each sample: its feature, layer, pixel, class and own position.
  auto polygons =
    testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "p" ),
                            { "POLYGON((100 180, 120 180, 120 200, 100 200, 100 180))", "POLYGON((130 160, 140 160, 140 170, 130 170, 130 160))" } );
  auto points = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "q" ), { "POINT(112 188)" } );
  Raster raster = openRaster( northUpRaster() );
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );
  TrainingSamples collected( raster.info.bandCount() );
  sampler.collectTrainData( collected, sources( { polygons.get() } ), 1 );
  // Class 0, with 1 as the index of the first layer in this call. The caller continues the
  // numbering, since a call without the argument starts at 0 and two calls would otherwise share
  // an index.
  sampler.collectTrainData( collected, sources( { points.get() } ), 0, 1 );
  QCOMPARE( collected.count(), 6LL );

  QStringList got;
  for ( long long i = 0; i < collected.count(); ++i )
  {
    double x = 0;
    double y = 0;
    const bool own = collected.ownPosition( i, &x, &y );
    got << QStringLiteral( "layer %1 feature %2 class %3 pixel %4,%5 values %6,%7%8" )
             .arg( collected.layerIndex( i ) )
             .arg( collected.featureId( i ) )
             .arg( collected.classValue( i ) )
             .arg( collected.column( i ) )
             .arg( collected.row( i ) )
             .arg( collected.values( i )[0] )
             .arg( collected.values( i )[1] )
             .arg( own ? QStringLiteral( " at %1 %2" ).arg( x ).arg( y ) : QString() );
  }
  // The feature ids are those of the memory layer, which start at 1. Pixel (1, 1) occurs twice,
  // once from the polygon and once from the point: samples on the same pixel are not merged.
  QCOMPARE( got, ( QStringList { "layer 0 feature 1 class 1 pixel 0,0 values 0,0", "layer 0 feature 1 class 1 pixel 0,1 values 0,1",
                                 "layer 0 feature 1 class 1 pixel 1,0 values 1,0", "layer 0 feature 1 class 1 pixel 1,1 values 1,1",
                                 "layer 0 feature 2 class 1 pixel 3,3 values 3,3", "layer 1 feature 1 class 0 pixel 1,1 values 1,1 at 112 188" } ) );

  // The training matrix is the values as they are, the responses the classes.
  const cv::Mat values = collected.valueMatrix();
  const cv::Mat responses = collected.responseMatrix();
  QCOMPARE( values.rows, 6 );
  QCOMPARE( values.cols, 2 );
  // Compares addresses, not numbers: the matrix lies directly on the memory of the samples,
  // without a copy. It may therefore be used only while the collection exists and is not added to.
  QCOMPARE( values.ptr<float>( 4 ), collected.values( 4 ) );
  QCOMPARE( responses.at<float>( 4 ), 1.0f );
  QCOMPARE( responses.at<float>( 5 ), 0.0f );
}

namespace
{
  //! A memory layer of \a geometry with a text field "cover", one feature per WKT and class (a null QVariant: NULL).
  std::unique_ptr<QgsVectorLayer> classLayer( const QString &geometry, const QList<QPair<QString, QVariant>> &features )
  {
    auto layer =
      std::make_unique<QgsVectorLayer>( geometry + QStringLiteral( "?field=cover:string" ), QStringLiteral( "classes" ), QStringLiteral( "memory" ) );
    QgsFeatureList list;
    for ( const auto &[wkt, cover] : features )
    {
      // Made with the layer's fields, so that attribute 0 exists and can be set, even to NULL.
      QgsFeature feature( layer->fields() );
      feature.setGeometry( QgsGeometry::fromWkt( wkt ) );
      feature.setAttribute( 0, cover );
      list << feature;
    }
    layer->dataProvider()->addFeatures( list );
    return layer;
  }

  //! Each sample as "layer L feature F class C pixel COL,ROW".
  QStringList sampleSources( const TrainingSamples &samples )
  {
    QStringList got;
    for ( long long i = 0; i < samples.count(); ++i )
      got << QStringLiteral( "layer %1 feature %2 class %3 pixel %4,%5" )
               .arg( samples.layerIndex( i ) )
               .arg( samples.featureId( i ) )
               .arg( samples.classValue( i ) )
               .arg( samples.column( i ) )
               .arg( samples.row( i ) );
    return got;
  }
} // namespace

void TestTrainingSampler::classesFromAField()
{
  // A NULL of the text type, as opposed to the text of blanks further down. Both must count as
  // having no class.
  const QVariant null( QVariant::String );
  const QList<QPair<QString, QVariant>> polygonClasses { { "POLYGON((100 180, 120 180, 120 200, 100 200, 100 180))", "sea" },
                                                         { "POLYGON((130 160, 140 160, 140 170, 130 170, 130 160))", null },
                                                         { "POLYGON((120 160, 130 160, 130 170, 120 170, 120 160))", "forest" } };
  auto polygons = classLayer( QStringLiteral( "Polygon" ), polygonClasses );
  // The blanks around the first name have to be dropped, or it would become a class apart from
  // "forest". The second is nothing but blanks and therefore empty.
  auto points = classLayer( QStringLiteral( "Point" ), { { "POINT(135 195)", " forest " }, { "POINT(105 165)", "  " } } );
  const QList<VectorSource> layers = sources( { polygons.get(), points.get() } );
  // Goes through the layers first to find the classes; the sampler then only looks up codes. The
  // codes do not follow the order of appearance: "sea" is met first, yet "forest" has code 1 and
  // "sea" code 2.
  const ClassField classes = ClassField::scanTraining( layers, QStringLiteral( "cover" ) );
  QVERIFY( classes.result().ok() );
  QCOMPARE( classes.legend().nameOf( 1 ), QStringLiteral( "forest" ) );

  Raster raster = openRaster( northUpRaster() );
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );
  TrainingSamples collected( raster.info.bandCount() );
  // The last argument is the index of the first layer, so the polygons are layer 2 and the points
  // layer 3.
  QVERIFY( sampler.collectClassFieldData( collected, layers, classes, 2 ) );
  // Each sample has its feature's code; features with an empty class give none and are counted.
  const QStringList expected { "layer 2 feature 1 class 2 pixel 0,0", "layer 2 feature 1 class 2 pixel 0,1", "layer 2 feature 1 class 2 pixel 1,0",
                               "layer 2 feature 1 class 2 pixel 1,1", "layer 2 feature 3 class 1 pixel 2,3", "layer 3 feature 1 class 1 pixel 3,0" };
  QCOMPARE( sampleSources( collected ), expected );
  // One polygon with NULL and one point with blanks. They are counted by feature and not by the
  // pixels they would have given.
  QCOMPARE( sampler.stats().emptyClass, 2LL );
  QCOMPARE( sampler.stats().samples, 6LL );
  // Code 1 has one pixel from a polygon and one from a point of the other layer; code 2 has the
  // four pixels of the first polygon.
  QCOMPARE( collected.classCounts(), ( std::map<int, long long> { { 1, 2 }, { 2, 4 } } ) );

  // The same polygons in a GeoPackage, read by the OGR reader: the same samples of the same classes.
  const QString gpkg = mDir.filePath( QStringLiteral( "classes.gpkg" ) );
  {
    GDALDatasetUniquePtr ds( GetGDALDriverManager()->GetDriverByName( "GPKG" )->Create( gpkg.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    QVERIFY( ds );
    OGRLayer *layer = ds->CreateLayer( "classes", nullptr, wkbPolygon, nullptr );
    OGRFieldDefn cover( "cover", OFTString );
    QVERIFY( layer->CreateField( &cover ) == OGRERR_NONE );
    for ( const auto &[wkt, value] : polygonClasses )
    {
      OGRFeature feature( layer->GetLayerDefn() );
      // A field that is never set is read back as having no value, like the NULL of the memory
      // layer.
      if ( !value.isNull() )
        feature.SetField( "cover", value.toString().toUtf8().constData() );
      OGRGeometry *geometry = nullptr;
      QVERIFY( OGRGeometryFactory::createFromWkt( wkt.toUtf8().constData(), nullptr, &geometry ) == OGRERR_NONE );
      feature.SetGeometryDirectly( geometry );
      QVERIFY( layer->CreateFeature( &feature ) == OGRERR_NONE );
    }
  }
  const QList<VectorSource> fromOgr { VectorSource::fromOgr( OgrFeatureSource::openUri( gpkg ), QStringLiteral( "classes" ), gpkg ) };
  QVERIFY( fromOgr.first().features );
  TrainingSampler ogrSampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );
  TrainingSamples ogrCollected( raster.info.bandCount() );
  // The classes found in the memory layers serve for this layer too, since the codes are looked up
  // by the text of the field.
  QVERIFY( ogrSampler.collectClassFieldData( ogrCollected, fromOgr, classes, 2 ) );
  // The first five expected samples are those of the polygons. The ids agree because a GeoPackage
  // also counts its features from 1.
  QCOMPARE( sampleSources( ogrCollected ), expected.mid( 0, 5 ) );
  QCOMPARE( ogrSampler.stats().emptyClass, 1LL );
}

void TestTrainingSampler::failedReadsAreDroppedAndCounted()
{
  // A grid description of three bands over a dataset of two: every read of band 3 fails.
  const QString threeBands = mDir.filePath( QStringLiteral( "three.tif" ) );
  QVERIFY( testutils::writeRaster( threeBands, 4, 4, 3, NORTH_UP.toVector().constData(), QString(), []( int, int, int ) { return 1; } ) );
  // The description promises a third band that the dataset does not have. The sampler goes by the
  // description, so bands 1 and 2 can be read and band 3 cannot.
  RasterFileInfo info( threeBands );
  GDALDatasetUniquePtr dataset( GDALDataset::Open( northUpRaster().toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QCOMPARE( dataset->GetRasterCount(), 2 );
  TrainingSampler sampler( info, dataset.get(), QgsCoordinateTransformContext() );
  auto polygon = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "p" ), { "POLYGON((100 180, 120 180, 120 200, 100 200, 100 180))" } );
  auto point = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "q" ), { "POINT(112 188)" } );
  TrainingSamples collected( info.bandCount() );
  {
    // Keeps GDAL's messages about the expected errors out of the output, for this block only.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    sampler.collectTrainData( collected, sources( { polygon.get(), point.get() } ), 1 );
  }
  QCOMPARE( collected.count(), 0LL );
  // Four pixels of the polygon and one of the point. One band that fails is enough to drop the
  // whole sample, and it counts as one error.
  QCOMPARE( sampler.stats().readErrors, 5LL );
  QCOMPARE( sampler.stats().samples, 0LL );
}

void TestTrainingSampler::untransformableFeaturesAreDroppedAndCounted()
{
  const GeoTransform gt { 500000, 30, 0, 5000000, 0, -30 };
  const QString path = mDir.filePath( QStringLiteral( "utm2.tif" ) );
  QVERIFY( testutils::writeRaster( path, 4, 4, 2, gt.toVector().constData(), testutils::wktForEpsg( 32633 ), colRowValues ) );
  // The first point has a latitude of 95 degrees, which does not exist and cannot be transformed.
  // The second is valid and must be handled as if the first were not there.
  auto points = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:4326" ), QStringLiteral( "wgs84" ), { "POINT(15 95)", "POINT(15.0002 45.1352)" } );
  SamplingStats stats;
  const QStringList got = sampleLayers( path, { points.get() }, &stats );
  QCOMPARE( stats.transformErrors, 1LL );
  // The valid point is accounted for exactly once, either as a sample or as outside the raster;
  // the test leaves open which.
  QCOMPARE( stats.samples + stats.outsideRaster, 1LL );
  QCOMPARE( got.size(), static_cast<int>( stats.samples ) );
}

void TestTrainingSampler::polygonFarLargerThanRaster()
{
  // About 10^12 centres inside, nearly all far outside the 4 x 4 raster.
  auto layer =
    testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "huge" ), { "POLYGON((-1e7 -1e7, 1e7 -1e7, 1e7 1e7, -1e7 1e7, -1e7 -1e7))" } );
  SamplingStats stats;
  const QStringList got = sampleLayers( northUpRaster(), { layer.get() }, &stats );
  QCOMPARE( got.size(), 16 );
  QCOMPARE( got.first(), expectedAt( NORTH_UP, 0, 0 ) );
  // Counted up to the margin of 100000 pixels on each side.
  QCOMPARE( stats.outsideRaster, 200004LL * 200004LL - 16 );
}

void TestTrainingSampler::readOnlyAndUpdateHandlesAgree()
{
  // A read-only GeoTIFF is read through a second handle of its own, one open for update through
  // GDAL's block cache: the samples must not tell them apart.
  const QString path = mDir.filePath( QStringLiteral( "handles.tif" ) );
  // The values differ by band, column and row in steps that share no simple pattern, so a shifted
  // or swapped read would show. The remainder keeps them below 251, within a byte.
  QVERIFY( testutils::writeRaster( path, 60, 40, 3, NORTH_UP.toVector().constData(), QString(),
                                   []( int b, int col, int row ) { return ( col * 7 + row * 13 + b * 31 ) % 251; } ) );
  // A slanting triangle inside the raster and a rectangle that is exactly the raster. Reads of
  // short spans and of full strips are both compared.
  auto polygons = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "presence" ),
                                          { "POLYGON((213 183, 377 171, 301 -41, 213 183))", "POLYGON((100 200, 700 200, 700 -200, 100 -200, 100 200))" } );
  auto points = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "presence" ), { "POINT(105 195)", "POINT(695 -195)", "POINT(333 7)" } );

  QList<QStringList> results;
  for ( const GDALAccess access : { GA_ReadOnly, GA_Update } )
  {
    Raster raster;
    raster.info.open( path );
    raster.dataset.reset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | ( access == GA_Update ? GDAL_OF_UPDATE : GDAL_OF_READONLY ) ) );
    QVERIFY( raster.dataset );
    // Checks that the dataset really was opened in the way asked for, without which both turns
    // might test the same path.
    QCOMPARE( raster.dataset->GetAccess(), access );
    TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );
    TrainingSamples collected( raster.info.bandCount() );
    sampler.collectTrainData( collected, sources( { polygons.get(), points.get() } ), 1 );
    QCOMPARE( sampler.stats().readErrors, 0LL );
    results << samples( createTrainLayer( collected, raster.info ).get() );
  }
  // The rectangle alone gives 2400 samples and the points 3; anything above that shows that the
  // triangle was sampled too.
  QVERIFY( results[0].size() > 60 * 40 + 3 );
  QCOMPARE( results[0], results[1] );
}

void TestTrainingSampler::hostileVertices_data()
{
  // Over the 4 x 4 raster at (100..140, 160..200): what a hostile file may hold. Each case must
  // end at once (no per-pixel work beyond the counted margin, no cast of a huge index).
  QTest::addColumn<QString>( "uri" );
  QTest::addColumn<QgsGeometry>( "geometry" );
  QTest::addColumn<int>( "expected" );
  QTest::addColumn<long long>( "nonFinite" );
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The ring covers the whole raster, so all 16 pixels are inside, although two of its vertices
  // are far beyond any pixel index that an integer can hold.
  QTest::newRow( "vertex at x = 1e20" ) << "Polygon" << ringPolygon( { { 90, 150 }, { 1e20, 150 }, { 1e20, 210 }, { 90, 210 } } ) << 16 << 0LL;
  QTest::newRow( "square of 3e10 m" ) << "Polygon" << ringPolygon( { { -3e10, -3e10 }, { 3e10, -3e10 }, { 3e10, 3e10 }, { -3e10, 3e10 } } ) << 16 << 0LL;
  // 100 to 120 covers two columns and the height reaches past all four rows: 8 pixels.
  QTest::newRow( "one side 3e10 m below" ) << "Polygon" << ringPolygon( { { 100, -3e10 }, { 120, -3e10 }, { 120, 200 }, { 100, 200 } } ) << 8 << 0LL;
  // The upper side falls from 186 to 180.5 over 1e20 units, so above the raster's width it is as
  // good as flat at 186. Only the centres of row 1, at y 185, lie between it and 180: 4 pixels.
  QTest::newRow( "thin sliver to 1e20" ) << "Polygon" << ringPolygon( { { 100, 180 }, { 1e20, 180 }, { 1e20, 180.5 }, { 100, 186 } } ) << 4 << 0LL;
  // The vertex is left out and its neighbours are joined, which leaves the rectangle of 100 to 120
  // by 160 to 200 with its 8 pixels. One bad vertex must not cost the whole feature.
  QTest::newRow( "NaN vertex" ) << "Polygon" << ringPolygon( { { 100, 160 }, { 120, 160 }, { nan, nan }, { 120, 200 }, { 100, 200 } } ) << 8 << 1LL;
  QTest::newRow( "NaN x only" ) << "Polygon" << ringPolygon( { { 100, 160 }, { 120, 160 }, { nan, 180 }, { 120, 200 }, { 100, 200 } } ) << 8 << 1LL;
  QTest::newRow( "infinite vertex" ) << "Polygon" << ringPolygon( { { 100, 160 }, { 120, 160 }, { inf, -inf }, { 120, 200 }, { 100, 200 } } ) << 8 << 1LL;
  // Three points and the closing one that ringPolygon adds make four. Nothing is left to sample.
  QTest::newRow( "every vertex NaN" ) << "Polygon" << ringPolygon( { { nan, 1 }, { nan, 2 }, { 3, nan } } ) << 0 << 4LL;
  // Far away but finite, so it does not belong to the non-finite count.
  QTest::newRow( "point at 1e20" ) << "Point" << QgsGeometry( new QgsPoint( 1e20, -1e20 ) ) << 0 << 0LL;
  QTest::newRow( "point at NaN, 180" ) << "Point" << QgsGeometry( new QgsPoint( nan, 180 ) ) << 0 << 1LL;
  // The line runs along the centres of row 0, from the first one out past the raster, and takes
  // the four pixels of that row.
  QTest::newRow( "line to 1e20" ) << "LineString" << QgsGeometry( new QgsLineString( QVector<double> { 105, 1e20 }, QVector<double> { 195, 195 } ) ) << 4
                                  << 0LL;
  // Without the middle vertex the line goes straight from 105 to 135 and still takes the four
  // pixels of row 0.
  QTest::newRow( "line through NaN" ) << "LineString"
                                      << QgsGeometry( new QgsLineString( QVector<double> { 105, nan, 135 }, QVector<double> { 195, nan, 195 } ) ) << 4 << 1LL;
}

void TestTrainingSampler::hostileVertices()
{
  QFETCH( QString, uri );
  QFETCH( QgsGeometry, geometry );
  QFETCH( int, expected );
  QFETCH( long long, nonFinite );
  auto layer = layerOf( uri, { geometry } );
  SamplingStats stats;
  const QStringList got = sampleLayers( northUpRaster(), { layer.get() }, &stats );
  QCOMPARE( got.size(), expected );
  QCOMPARE( stats.nonFiniteVertices, nonFinite );
  QCOMPARE( stats.layers.size(), 1 );
  // The counts are kept for each layer as well as for the run; with one layer the two must agree.
  QCOMPARE( stats.layers.first().nonFiniteVertices, nonFinite );
  QCOMPARE( stats.layers.first().samples, static_cast<long long>( expected ) );
  // Counted no further than the margin of 100000 pixels on each side.
  QVERIFY( stats.outsideRaster <= 200004LL * 200004LL );
}

void TestTrainingSampler::cancelStopsInsideOneLargeFeature()
{
  // One polygon over a raster of 250000 pixels, cancelled before it starts: the sampler stops
  // inside the feature, before reading a strip, rather than at its end.
  const GeoTransform gt { 0, 1, 0, 500, 0, -1 };
  const QString path = mDir.filePath( QStringLiteral( "large.tif" ) );
  QVERIFY( testutils::writeRaster( path, 500, 500, 1, gt.toVector().constData(), QString(), []( int, int, int ) { return 1; } ) );
  auto layer = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "p" ), { "POLYGON((-1e9 -1e9, 1e9 -1e9, 1e9 1e9, -1e9 1e9, -1e9 -1e9))" } );
  Raster raster = openRaster( path );
  RunFeedback feedback;
  // Set before the sampler exists. It has to look at the flag itself, because no progress report
  // comes between the start and the large feature.
  feedback.cancel();
  TrainingSampler sampler( raster.info, raster.dataset.get(), QgsCoordinateTransformContext(), &feedback );
  TrainingSamples collected( raster.info.bandCount() );
  QVERIFY( !sampler.collectTrainData( collected, sources( { layer.get() } ), 1 ) );
  QCOMPARE( collected.count(), 0LL );

  // Not cancelled, the same polygon takes every pixel.
  TrainingSampler whole( raster.info, raster.dataset.get(), QgsCoordinateTransformContext() );
  QVERIFY( whole.collectTrainData( collected, sources( { layer.get() } ), 1 ) );
  QCOMPARE( collected.count(), 250000LL );
}

void TestTrainingSampler::largeGeographicPolygons_data()
{
  // A 20 x 20 raster of 30 m on UTM 33N's central meridian at about 60 degrees north (lat 59.987
  // to 59.992). Between two corners 15 degrees either side of the meridian on one parallel, the
  // chord lies about 95 km north of the parallel: vertex by vertex the first polygon misses the
  // raster it covers and the second covers the raster it misses.
  QTest::addColumn<QString>( "wkt" );
  QTest::addColumn<int>( "expected" );
  // 400 is every one of the 20 x 20 pixels, the answer whenever a polygon covers the raster. The
  // cases in this table are all or nothing.
  QTest::newRow( "a continent whose southern edge passes below" ) << "POLYGON((0 59.9, 30 59.9, 30 70, 0 70, 0 59.9))" << 400;
  QTest::newRow( "a continent whose northern edge passes below" ) << "POLYGON((0 50, 30 50, 30 59.95, 0 59.95, 0 50))" << 0;
  QTest::newRow( "the world" ) << "POLYGON((-180 -90, 180 -90, 180 90, -180 90, -180 -90))" << 400;
  QTest::newRow( "the northern hemisphere" ) << "POLYGON((-180 0, 180 0, 180 90, -180 90, -180 0))" << 400;
  QTest::newRow( "the southern hemisphere" ) << "POLYGON((-180 -90, 180 -90, 180 0, -180 0, -180 -90))" << 0;
  // The eastern edge is 0.01 degrees west of the central meridian, at this latitude about 557 m.
  // The raster reaches only 300 m west of it, so it lies just outside.
  QTest::newRow( "the half west of the raster" ) << "POLYGON((-165 -80, 14.99 -80, 14.99 80, -165 80, -165 -80))" << 0;
  // The raster's latitudes, 59.987 to 59.992, fit between 59.98 and 60. The band is 358 degrees
  // wide, so its long sides can be followed only in degrees and not as straight lines in UTM.
  QTest::newRow( "a parallel's band, covering" ) << "POLYGON((-179 59.98, 179 59.98, 179 60, -179 60, -179 59.98))" << 400;
}

void TestTrainingSampler::largeGeographicPolygons()
{
  QFETCH( QString, wkt );
  QFETCH( int, expected );
  // The raster is 600 m wide from x 499700, so its middle is at 500000, the easting of the central
  // meridian.
  const GeoTransform gt { 499700, 30, 0, 6650600, 0, -30 };
  const QString path = mDir.filePath( QStringLiteral( "utm60.tif" ) );
  if ( !QFile::exists( path ) )
    QVERIFY( testutils::writeRaster( path, 20, 20, 2, gt.toVector().constData(), testutils::wktForEpsg( 32633 ), colRowValues ) );
  auto layer = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:4326" ), QStringLiteral( "large" ), { wkt } );
  SamplingStats stats;
  const QStringList got = sampleLayers( path, { layer.get() }, &stats );
  // The corners of these polygons reach the poles and the far side of the earth, far from the
  // zone. They must not make the feature count as one that could not be transformed.
  QCOMPARE( stats.transformErrors, 0LL );
  QCOMPARE( got.size(), expected );
  // With 400 samples the first is also compared, to show that the right values go with the pixels.
  if ( expected == 400 )
    QCOMPARE( got.first(), expectedAt( gt, 0, 0 ) );
}

void TestTrainingSampler::valuesFloatsCannotHoldAreCounted()
{
  // Band 1 of UInt32 near its top, where floats step by 256; band 2 of small integers; band 3 of
  // Float64 with a fraction a float keeps to the unit.
  const QString path = mDir.filePath( QStringLiteral( "uint32.tif" ) );
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    // All three bands have the type UInt32. The same two small numbers go into bands 2 and 3,
    // which a float holds exactly.
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), 2, 1, 3, GDT_UInt32, nullptr ) );
    QVERIFY( ds );
    const double gt[6] = { 0, 1, 0, 1, 0, -1 };
    // The GDAL functions used here take pointers to non-const data, though they only read from
    // these arrays, hence the casts.
    ds->SetGeoTransform( const_cast<double *>( gt ) );
    // Between 2^31 and 2^32 a float can hold only multiples of 256. The nearest to both numbers is
    // 4294967296, so as floats the two pixels could no longer be told apart.
    const double top[2] = { 4294967200.0, 4294967290.0 };
    const double small[2] = { 7, 8 };
    QCOMPARE( ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, 0, 2, 1, const_cast<double *>( top ), 2, 1, GDT_Float64, 0, 0 ), CE_None );
    QCOMPARE( ds->GetRasterBand( 2 )->RasterIO( GF_Write, 0, 0, 2, 1, const_cast<double *>( small ), 2, 1, GDT_Float64, 0, 0 ), CE_None );
    QCOMPARE( ds->GetRasterBand( 3 )->RasterIO( GF_Write, 0, 0, 2, 1, const_cast<double *>( small ), 2, 1, GDT_Float64, 0, 0 ), CE_None );
  }
  auto polygon = testutils::memoryLayer( QStringLiteral( "Polygon" ), QStringLiteral( "p" ), { "POLYGON((0 0, 2 0, 2 1, 0 1, 0 0))" } );
  auto point = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "q" ), { "POINT(1.5 0.5)" } );
  SamplingStats stats;
  const QStringList got = sampleLayers( path, { polygon.get(), point.get() }, &stats );
  // Two pixels from the polygon and one from the point. Samples with inexact values are kept and
  // only counted.
  QCOMPARE( got.size(), 3 );
  QCOMPARE( static_cast<int>( stats.inexact.size() ), 1 );
  // The map is keyed by band number, counted from 1. Bands 2 and 3 have no entry, so an entry
  // means that something was lost.
  QVERIFY( stats.inexact.count( 1 ) );
  const Float32Check::Inexact &band1 = stats.inexact.at( 1 );
  QCOMPARE( band1.samples, 3LL );
  // The range is that of the values in the raster, before they became floats; taken from the
  // floats, both ends would be 4294967296.
  QCOMPARE( band1.min, 4294967200.0 );
  QCOMPARE( band1.max, 4294967290.0 );

  // Values a float holds, in the same wide types, are not flagged.
  auto inside = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "r" ), { "POINT(0.5 0.5)" } );
  const QString exact = mDir.filePath( QStringLiteral( "uint32small.tif" ) );
  QVERIFY( testutils::writeRaster( exact, 2, 1, 1, NORTH_UP.toVector().constData(), QString(), []( int, int col, int ) { return 16777216.0 + col * 0; } ) );
  sampleLayers( exact, { inside.get() }, &stats );
  QVERIFY( stats.inexact.empty() );
}

void TestTrainingSampler::layerCrsFromTheFile()
{
  // QGIS's provider gives a GeoPackage layer of geometry collections no CRS; OGR reads it. A
  // layer whose file calls its CRS undefined has none, its name kept for the messages.
  const QString collections = mDir.filePath( QStringLiteral( "collections.gpkg" ) );
  QVERIFY(
    writeVectorFile( collections, "GPKG", wkbGeometryCollection, { "GEOMETRYCOLLECTION(POINT(15 45),POLYGON((15 45,15.1 45,15.1 45.1,15 45))) " }, 4326 ) );
  QgsVectorLayer layer( collections, QStringLiteral( "collections" ), QStringLiteral( "ogr" ) );
  QVERIFY( layer.isValid() );
  const VectorSource fromLayer = VectorSource::fromLayer( &layer );
  // The CRS has to come out although the provider gives none for this type of layer, and an empty
  // undefinedCrs shows that it is not taken for an undefined one.
  QCOMPARE( fromLayer.crs.authid(), QStringLiteral( "EPSG:4326" ) );
  QVERIFY( fromLayer.undefinedCrs.isEmpty() );

  const QString undefined = mDir.filePath( QStringLiteral( "undefined.gpkg" ) );
  // No EPSG code is passed, so the layer is created without a CRS.
  QVERIFY( writeVectorFile( undefined, "GPKG", wkbPolygon, { "POLYGON((0 0, 1 0, 1 1, 0 0))" } ) );
  QgsVectorLayer undefinedLayer( undefined, QStringLiteral( "undefined" ), QStringLiteral( "ogr" ) );
  QVERIFY( undefinedLayer.isValid() );
  // QGIS regards the CRS of this layer as valid. Checking this first shows that it is
  // VectorSource::fromLayer that turns it into none, and that validity alone cannot be relied on.
  QVERIFY( undefinedLayer.crs().isValid() );
  const VectorSource fromUndefined = VectorSource::fromLayer( &undefinedLayer );
  QVERIFY( !fromUndefined.crs.isValid() );
  QCOMPARE( fromUndefined.undefinedCrs, QStringLiteral( "Undefined geographic SRS" ) );
}

// The class with its Q_OBJECT stands in a source file and not in a header, so the output of moc
// has to be included at the end, after the class.
ARBOLUX_TEST_MAIN( TestTrainingSampler )
#include "test_trainingsampler.moc"
