// Layers read through OGR directly against the same layers opened by QGIS: the same CRS,
// geometry type, count, feature ids, geometries and attributes, for every kind of file and
// geometry a presence or absence layer may be, and the same training samples and protected files
// for a run; URIs and layers it does not read left to QGIS.

#include <ogrsf_frmts.h>

#include <qgsfeatureiterator.h>
#include <qgsvectorlayer.h>
#include <qgsvectorlayerfeatureiterator.h>

#include "ogrfeaturesource.h"
#include "rasterfileinfo.h"
#include "testutils.h"
#include "trainingsampler.h"
#include "trainingsamples.h"
#include "vectorsource.h"

using namespace testutils;

namespace
{
  // One layer to write, and the unit of the data tables. The rows fill it by position with braces,
  // so the order of the fields matters, and wktEpsg stays last with a default so that most rows
  // can leave it out.
  struct Layer
  {
      // The short name of the GDAL driver. Left empty, sameSamplesAsQgis writes nothing and opens
      // a file that earlier rows have left in the folder.
      QString driver;
      // Rows that give the same file put their layers into one dataset, in the order the rows run.
      QString file;
      QString layer;
      // The type the layer is declared with. The WKTs may be of the multi-part kind under a
      // single-part type, as in POLYGONS.
      OGRwkbGeometryType type;
      int epsg; //!< 0: no CRS
      QStringList wkts;
      int wktEpsg = 0; //!< when set, the WKTs are in this CRS and written in the layer's
  };

  //! Writes \a fixture into \a folder with OGR and returns the path QGIS opens it by.
  QString write( const QString &folder, const Layer &fixture )
  {
    const QString path = folder + QStringLiteral( "/" ) + fixture.file;
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( fixture.driver.toUtf8().constData() );
    // An existing file is opened for update instead of created anew, which is how a GeoPackage
    // gets its second layer. Writing one layer name twice into the same GeoPackage would make
    // CreateLayer fail, and the result would be an empty string.
    GDALDatasetUniquePtr dataset( QFile::exists( path ) ? GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_UPDATE )
                                                        : driver->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !dataset )
      return QString();
    OGRSpatialReference srs;
    if ( fixture.epsg )
      srs.importFromEPSG( fixture.epsg );
    // Without a CRS the layer gets a null pointer rather than an empty reference, so that nothing
    // is declared for it.
    OGRLayer *layer = dataset->CreateLayer( fixture.layer.toUtf8().constData(), fixture.epsg ? &srs : nullptr, fixture.type, nullptr );
    if ( !layer )
      return QString();
    OGRFieldDefn name( "name", OFTString );
    OGRFieldDefn weight( "weight", OFTReal );
    // The fields have to exist before the loop, since each feature is made from the layer's
    // definition.
    layer->CreateField( &name );
    layer->CreateField( &weight );
    int i = 0;
    for ( const QString &wkt : fixture.wkts )
    {
      OGRFeatureUniquePtr feature( OGRFeature::CreateFeature( layer->GetLayerDefn() ) );
      feature->SetField( "name", QStringLiteral( "Area %1" ).arg( i ).toUtf8().constData() );
      // The weights run 0, 0.25, 0.5, so a filter of weight > 0.1 drops exactly the first feature.
      // The counter moves on here, after the name has used it: "Area 1" goes with 0.25.
      feature->SetField( "weight", 0.25 * i++ );
      OGRGeometry *geometry = nullptr;
      const QByteArray text = wkt.toUtf8();
      OGRGeometryFactory::createFromWkt( text.constData(), nullptr, &geometry );
      if ( fixture.wktEpsg )
      {
        OGRSpatialReference from;
        from.importFromEPSG( fixture.wktEpsg );
        // EPSG:4326 puts latitude first. The traditional order on both sides keeps x as longitude
        // or easting, as the files store it; without it the transformed coordinates would come out
        // swapped.
        from.SetAxisMappingStrategy( OAMS_TRADITIONAL_GIS_ORDER );
        srs.SetAxisMappingStrategy( OAMS_TRADITIONAL_GIS_ORDER );
        const std::unique_ptr<OGRCoordinateTransformation> transform( OGRCreateCoordinateTransformation( &from, &srs ) );
        geometry->transform( transform.get() );
      }
      // The feature takes ownership of the geometry, so it is not freed here.
      feature->SetGeometryDirectly( geometry );
      if ( layer->CreateFeature( feature.get() ) != OGRERR_NONE )
        return QString();
    }
    // The dataset closes as the function returns, so the file is complete before anyone opens it
    // by this URI. A GeoPackage may hold several layers and needs the name; for the other formats
    // the path is enough.
    return fixture.driver == QLatin1String( "GPKG" ) ? path + QStringLiteral( "|layername=" ) + fixture.layer : path;
  }

  //! Every feature of \a source as id, geometry (WKB) and attributes, for \a request.
  QStringList features( QgsAbstractFeatureSource &source, const QgsFeatureRequest &request )
  {
    // Works on the abstract source, so that QGIS's reader and OgrFeatureSource go through the same
    // code. The list keeps the order of the iterator, and a comparison of two lists therefore
    // checks the order of the features too.
    QStringList out;
    QgsFeatureIterator it = source.getFeatures( request );
    QgsFeature f;
    while ( it.nextFeature( f ) )
    {
      QStringList values;
      for ( const QVariant &value : f.attributes() )
        values << value.toString();
      // The geometry is written as the bytes of its WKB, so two geometries agree only with the
      // same type and the same coordinates to the last bit. The last two values go into one arg
      // call, which keeps a percent sign in an attribute from being read as a place marker.
      out << QStringLiteral( "%1 %2 %3" ).arg( f.id() ).arg( QString::fromLatin1( f.geometry().asWkb().toHex() ), values.join( QLatin1Char( ',' ) ) );
    }
    return out;
  }

  //! Every sample of \a layer on the raster at \a raster: pixel, band values, own position, feature, layer and class.
  QStringList samplesOf( const QString &raster, const VectorSource &layer )
  {
    RasterFileInfo info;
    info.open( raster );
    // The sampler gets a bare pointer to this dataset, so the dataset is declared first and is
    // destroyed after it.
    GDALDatasetUniquePtr dataset( GDALDataset::Open( raster.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    TrainingSampler sampler( info, dataset.get(), QgsProject::instance()->transformContext() );
    TrainingSamples samples( info.bandCount() );
    // Class 1, with 3 as the index given to the first layer. A value other than 0 shows in the
    // text that the index passed in reaches the samples.
    sampler.collectTrainData( samples, { layer }, 1, 3 );
    QStringList out;
    for ( long long i = 0; i < samples.count(); ++i )
    {
      double x = 0;
      double y = 0;
      // Samples taken from points have a position of their own; those of pixels inside a polygon
      // have none and show "-" here.
      const bool own = samples.ownPosition( i, &x, &y );
      out << QStringLiteral( "%1 %2 | %3 %4 | %5 %6 | %7 %8 %9" )
               .arg( samples.column( i ) )
               .arg( samples.row( i ) )
               .arg( samples.values( i )[0] )
               .arg( samples.values( i )[1] )
               .arg( own ? QString::number( x, 'f', 9 ) : QStringLiteral( "-" ), own ? QString::number( y, 'f', 9 ) : QStringLiteral( "-" ) )
               .arg( samples.featureId( i ) )
               .arg( samples.layerIndex( i ) )
               .arg( samples.classValue( i ) );
    }
    return out;
  }

  // A polygon with a hole, a multi-polygon and a plain polygon. The last one, at 60 to 70, lies
  // away from the box of 1 to 25 by 1 to 5 that sameAsQgis filters by, so a filter that did
  // nothing would show.
  const QStringList POLYGONS { QStringLiteral( "POLYGON((0 0,10 0,10 10,0 10,0 0),(2 2,4 2,4 4,2 2))" ),
                               QStringLiteral( "MULTIPOLYGON(((20 0,30 0,30 10,20 0)),((40 0,50 0,50 10,40 0)))" ),
                               QStringLiteral( "POLYGON((60 60,70 60,70 70,60 60))" ) };
} // namespace

// Lets QTest carry a Layer in a data column. The macro has to stand at global scope, outside the
// namespace above.
Q_DECLARE_METATYPE( Layer )

class TestOgrFeatureSource : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs the private slots in the order declared here, and calls a slot ending in _data
    // first to fill the rows of the test of that name.
    void sameAsQgis_data();
    void sameAsQgis();
    void sameSamplesAsQgis_data();
    void sameSamplesAsQgis();
    void leftToQgis_data();
    void leftToQgis();
    void failures();
    void twoIteratorsAtOnce();

  private:
    //! The raster the samples are taken from: 100 x 100 pixels in UTM 33N, band 1 the column, band 2 the row.
    QString scene()
    {
      const QString raster = mDir.filePath( QStringLiteral( "scene.tif" ) );
      // The raster covers x 500000 to 501000 and y 5000000 to 5001000. The centre of pixel (0, 0)
      // is at 500005, 5000995.
      const double gt[6] = { 500000, 10, 0, 5001000, 0, -10 };
      // Written by the first row that asks for it and reused by the rest. An empty string tells
      // the caller that writing failed.
      if ( !QFile::exists( raster ) &&
           !writeRaster( raster, 100, 100, 2, gt, wktForEpsg( 32633 ), []( int band, int col, int row ) { return band == 1 ? col : row; } ) )
        return QString();
      return raster;
    }

    // Shared by every test and removed with the object. Files stay from row to row, so a new file
    // needs a name of its own unless a layer is to be added to an old one.
    QTemporaryDir mDir;
};

void TestOgrFeatureSource::sameAsQgis_data()
{
  QTest::addColumn<Layer>( "fixture" );
  // A shapefile has one polygon type for single and multi-part shapes. The layer is declared as
  // polygons and holds both, so the type reported for it has to be the one QGIS reports.
  QTest::newRow( "shapefile of polygons and multi-polygons" ) << Layer { "ESRI Shapefile", "polygons.shp", "polygons", wkbPolygon, 32633, POLYGONS };
  QTest::newRow( "shapefile of lines" ) << Layer { "ESRI Shapefile", "lines.shp", "lines",
                                                   wkbLineString,    31985,       { "LINESTRING(0 0,5 5,10 0)", "MULTILINESTRING((0 1,1 1),(2 2,3 3))" } };
  QTest::newRow( "shapefile of points with Z" ) << Layer { "ESRI Shapefile", "points.shp", "points",
                                                           wkbPoint25D,      4326,         { "POINT Z (1 2 3)", "POINT Z (4 5 6)" } };
  QTest::newRow( "GeoPackage of polygons" ) << Layer { "GPKG", "layers.gpkg", "land", wkbPolygon, 32633, POLYGONS };
  // Both triangles only touch the box sameAsQgis filters by: the first at its corner (1, 1), the
  // second along y = 5. This compares how the two readers treat mere contact.
  QTest::newRow( "GeoPackage of multi-polygons, second layer" )
    << Layer { "GPKG", "layers.gpkg", "water", wkbMultiPolygon, 3857, { "MULTIPOLYGON(((0 0,1 0,1 1,0 0)))", "MULTIPOLYGON(((5 5,6 5,6 6,5 5)))" } };
  QTest::newRow( "GeoPackage of curved polygons" ) << Layer { "GPKG",          "curves.gpkg", "curves",
                                                              wkbCurvePolygon, 32633,         { "CURVEPOLYGON(CIRCULARSTRING(0 0,4 0,4 4,0 4,0 0))" } };
  QTest::newRow( "GeoPackage without a CRS" ) << Layer { "GPKG", "nocrs.gpkg", "nocrs", wkbPolygon, 0, POLYGONS };
  // GeoJSON declares no geometry type for the layer, so it follows from the features; the two
  // taken here are both single polygons.
  QTest::newRow( "GeoJSON" ) << Layer { "GeoJSON", "polygons.geojson", "polygons", wkbPolygon, 4326, { POLYGONS[0], POLYGONS[2] } };
}

void TestOgrFeatureSource::sameAsQgis()
{
  QFETCH( Layer, fixture );
  const QString uri = write( mDir.path(), fixture );
  QVERIFY( !uri.isEmpty() );
  QgsVectorLayer qgis( uri, fixture.layer, QStringLiteral( "ogr" ) );
  QVERIFY2( qgis.isValid(), qPrintable( uri ) );

  QString error;
  const QString path = uri.section( QLatin1Char( '|' ), 0, 0 );
  // An empty name leaves the choice to the index, here 0 for the first layer. The part of the URI
  // after the bar is not part of the path and was cut off above.
  const std::shared_ptr<OgrFeatureSource> ours =
    OgrFeatureSource::open( path, fixture.driver == QLatin1String( "GPKG" ) ? fixture.layer : QString(), 0, &error );
  QVERIFY2( ours, qPrintable( error ) );
  QCOMPARE( ours->layerName(), fixture.layer );
  QCOMPARE( ours->crs(), qgis.crs() );
  QCOMPARE( ours->wkbType(), qgis.wkbType() );
  QCOMPARE( ours->featureCount(), qgis.featureCount() );
  QCOMPARE( ours->fields().names(), qgis.fields().names() );

  QgsVectorLayerFeatureSource theirs( &qgis );
  const QgsRectangle box( 1, 1, 25, 5 );
  // Ids 1 and 2 mean different features by format: a shapefile counts from 0, so they are its
  // second and third, while a GeoPackage counts from 1. The rectangle is tried with and without
  // ExactIntersect, which tests the geometry itself and not just its bounding box.
  for ( const QgsFeatureRequest &request :
        { QgsFeatureRequest().setNoAttributes(), QgsFeatureRequest(), QgsFeatureRequest().setFilterFids( { 1, 2 } ), QgsFeatureRequest().setFilterRect( box ),
          QgsFeatureRequest().setFilterRect( box ).setFlags( QgsFeatureRequest::ExactIntersect ),
          QgsFeatureRequest().setFilterExpression( QStringLiteral( "\"weight\" > 0.1" ) ) } )
  {
    const QStringList expected = features( theirs, request );
    // Two empty lists would agree without proving anything, so a request without an id or
    // expression filter must find something. Those filters may match nothing: the curved layer's
    // one feature has weight 0, so weight > 0.1 leaves none.
    QVERIFY( !expected.isEmpty() || request.filterType() != QgsFeatureRequest::FilterNone );
    QCOMPARE( features( *ours, request ), expected );
  }
}

void TestOgrFeatureSource::sameSamplesAsQgis_data()
{
  // A 100 x 100 raster in UTM 33N at (500000, 5001000), 10 m pixels; the layers' features lie on it.
  QTest::addColumn<Layer>( "fixture" );
  // The first polygon's outer edges run through pixel centres: x 500105 is the centre of column 10
  // (500000 + 10.5 x 10) and y 5000895 that of row 10 (5001000 - 10.5 x 10). Both readers must
  // lead to the same decision for such centres.
  const QStringList utm { QStringLiteral( "POLYGON((500105 5000895,500305 5000895,500305 5000695,500105 5000695,500105 5000895),"
                                          "(500155 5000845,500205 5000845,500205 5000795,500155 5000845))" ),
                          QStringLiteral( "MULTIPOLYGON(((500400 5000600,500480 5000600,500480 5000520,500400 5000600)),"
                                          "((500600 5000400,500700 5000400,500700 5000300,500600 5000400)))" ),
                          QStringLiteral( "POLYGON((500800 5000200,500950 5000200,500950 5000050,500800 5000200))" ) };
  QTest::newRow( "shapefile, single and multi-part polygons" ) << Layer { "ESRI Shapefile", "sampled.shp", "sampled", wkbPolygon, 32633, utm };
  QTest::newRow( "GeoPackage layer by name" ) << Layer { "GPKG", "samples.gpkg", "first", wkbPolygon, 32633, utm };
  QTest::newRow( "GeoPackage, second layer by name" ) << Layer { "GPKG", "samples.gpkg", "second", wkbMultiPolygon, 32633, { utm[1] } };
  // The file alone: its first layer (written by the first row above).
  QTest::newRow( "GeoPackage by its path alone" ) << Layer { "", "samples.gpkg", "samples", wkbPolygon, 32633, {} };
  // The same shapes turned from UTM 33N into degrees before writing, so the sampler has to
  // transform them back to reach the raster.
  QTest::newRow( "shapefile, geographic coordinates" ) << Layer { "ESRI Shapefile", "geographic.shp", "geographic", wkbPolygon, 4326, utm, 32633 };
  QTest::newRow( "GeoPackage, neighbouring UTM zone" ) << Layer { "GPKG", "zone32.gpkg", "zone32", wkbPolygon, 32632, utm, 32633 };
  QTest::newRow( "shapefile of lines" ) << Layer {
    "ESRI Shapefile",
    "sampledlines.shp",
    "sampledlines",
    wkbLineString,
    32633,
    { "LINESTRING(500010 5000990,500500 5000500,500990 5000900)", "MULTILINESTRING((500100 5000100,500200 5000150),(500300 5000300,500320 5000390))" } };
  // Three points, in pixels (1, 1), (51, 51) and (99, 99): just enough for the check that more
  // than two samples come out.
  QTest::newRow( "GeoPackage of points" ) << Layer {
    "GPKG", "sampledpoints.gpkg", "points", wkbMultiPoint, 32633, { "MULTIPOINT((500011 5000989),(500512.5 5000487.5))", "MULTIPOINT((500999 5000001))" } };
}

void TestOgrFeatureSource::sameSamplesAsQgis()
{
  QFETCH( Layer, fixture );
  const QString raster = scene();
  QVERIFY( !raster.isEmpty() );
  const QString uri = fixture.driver.isEmpty() ? mDir.filePath( fixture.file ) : write( mDir.path(), fixture );
  QVERIFY( !uri.isEmpty() );
  QgsVectorLayer layer( uri, fixture.layer, QStringLiteral( "ogr" ) );
  QVERIFY2( layer.isValid(), qPrintable( uri ) );
  const VectorSource qgis = VectorSource::fromLayer( &layer );
  // The URI goes to openUri as QGIS would get it, and the same name is given to both sources. A
  // URI that openUri does not take leaves features unset, which the next line catches.
  const VectorSource ours = VectorSource::fromOgr( OgrFeatureSource::openUri( uri ), fixture.layer, uri );
  QVERIFY( ours.features );
  QCOMPARE( ours.name, qgis.name );
  QCOMPARE( ours.crs, qgis.crs );
  QCOMPARE( ours.geometryType, qgis.geometryType );
  QCOMPARE( ours.featureCount, qgis.featureCount );
  // The files a run must never write.
  QCOMPARE( ours.files, qgis.files );
  QVERIFY( !ours.files.isEmpty() );

  const QStringList expected = samplesOf( raster, qgis );
  // Keeps the comparison below from passing on two empty or nearly empty lists.
  QVERIFY( expected.size() > 2 );
  QCOMPARE( samplesOf( raster, ours ), expected );
}

void TestOgrFeatureSource::leftToQgis_data()
{
  QTest::addColumn<QString>( "uri" );
  // One file with a readable layer, a layer of mixed types and a plain table. The rows below use
  // it by path, so the layer name is cut from the URI that write returns.
  const QString layers = write( mDir.path(), Layer { "GPKG", "left.gpkg", "polygons", wkbPolygon, 32633, POLYGONS } ).section( QLatin1Char( '|' ), 0, 0 );
  write( mDir.path(), Layer { "GPKG", "left.gpkg", "mixed", wkbUnknown, 32633, { "POINT(1 1)", "POLYGON((0 0,1 0,1 1,0 0))" } } );
  write( mDir.path(), Layer { "GPKG", "left.gpkg", "table", wkbNone, 0, {} } );
  QTest::newRow( "layer of no single geometry type" ) << layers + QStringLiteral( "|layername=mixed" );
  QTest::newRow( "table without geometry" ) << layers + QStringLiteral( "|layername=table" );
  // This and the next two rows point at a file whose polygons layer can be read. It is the form of
  // the URI (an id, a subset, a geometry type) that leaves it to QGIS.
  QTest::newRow( "layer id" ) << layers + QStringLiteral( "|layerid=0" );
  QTest::newRow( "subset" ) << layers + QStringLiteral( "|layername=polygons|subset=\"weight\" > 0" );
  QTest::newRow( "geometry type" ) << layers + QStringLiteral( "|layername=polygons|geometrytype=Polygon" );
  QTest::newRow( "missing layer" ) << layers + QStringLiteral( "|layername=nope" );
  QTest::newRow( "missing file" ) << mDir.filePath( QStringLiteral( "missing.gpkg" ) );
  QTest::newRow( "folder" ) << mDir.path();
  QTest::newRow( "GDAL virtual path" ) << QStringLiteral( "/vsizip/" ) + mDir.filePath( QStringLiteral( "left.zip" ) ) + QStringLiteral( "/left.shp" );
  const QString text = mDir.filePath( QStringLiteral( "notes.txt" ) );
  QFile file( text );
  // The file exists and has content, so this row differs from the missing file: it is what the
  // file holds that rules it out.
  if ( file.open( QIODevice::WriteOnly ) )
    file.write( "not a vector file\n" );
  QTest::newRow( "not a vector file" ) << text;
}

void TestOgrFeatureSource::leftToQgis()
{
  QFETCH( QString, uri );
  QVERIFY( !OgrFeatureSource::openUri( uri ) );
}

void TestOgrFeatureSource::failures()
{
  // Silences GDAL's own messages for the errors provoked here, until the end of the function.
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  QString error;
  QVERIFY( !OgrFeatureSource::open( mDir.filePath( QStringLiteral( "missing.gpkg" ) ), QString(), 0, &error ) );
  QVERIFY2( error.startsWith( QStringLiteral( "Cannot open " ) ), qPrintable( error ) );
  const QString uri = write( mDir.path(), Layer { "GPKG", "one.gpkg", "one", wkbPolygon, 32633, POLYGONS } );
  // With a name given, the message speaks of the name and not of the index 0 beside it. The file
  // has one layer, so index 3 below fails as well.
  QVERIFY( !OgrFeatureSource::open( uri.section( QLatin1Char( '|' ), 0, 0 ), QStringLiteral( "other" ), 0, &error ) );
  QVERIFY2( error.contains( QStringLiteral( "has no layer named other" ) ), qPrintable( error ) );
  QVERIFY( !OgrFeatureSource::open( uri.section( QLatin1Char( '|' ), 0, 0 ), QString(), 3, &error ) );
  QVERIFY2( error.contains( QStringLiteral( "has no layer 3" ) ), qPrintable( error ) );

  // A shapefile without its index says so, not that it is no vector layer.
  const QString shp =
    write( mDir.path(), Layer { "ESRI Shapefile", "noindex.shp", "noindex", wkbPolygon, 32633, POLYGONS } ).section( QLatin1Char( '|' ), 0, 0 );
  // An empty string means that nothing is missing: the shapefile still has its index, and a
  // GeoPackage needs no companion file.
  QVERIFY( OgrFeatureSource::missingCompanion( shp ).isEmpty() );
  QVERIFY( OgrFeatureSource::missingCompanion( uri.section( QLatin1Char( '|' ), 0, 0 ) ).isEmpty() );
  QVERIFY( QFile::remove( mDir.filePath( QStringLiteral( "noindex.shx" ) ) ) );
  QVERIFY( !OgrFeatureSource::open( shp, QString(), 0, &error ) );
  QCOMPARE( error, QStringLiteral( "The shapefile %1 cannot be read: its index file %2 is missing. A shapefile is several files of one name; copy the .shx "
                                   "beside the .shp (or rebuild it, for example with ogr2ogr and the GDAL option SHAPE_RESTORE_SHX=YES)." )
                     .arg( shp, mDir.filePath( QStringLiteral( "noindex.shx" ) ) ) );
  // The check alone gives the same text as the failed open, so a caller may use either.
  QCOMPARE( OgrFeatureSource::missingCompanion( shp ), error );
}

void TestOgrFeatureSource::twoIteratorsAtOnce()
{
  const QString uri = write( mDir.path(), Layer { "GPKG", "twice.gpkg", "twice", wkbPolygon, 32633, POLYGONS } );
  QString error;
  const std::shared_ptr<OgrFeatureSource> source = OgrFeatureSource::open( uri.section( QLatin1Char( '|' ), 0, 0 ), QString(), 0, &error );
  QVERIFY2( source, qPrintable( error ) );
  // The second iterator, opened while the first is under way, reads a dataset of its own.
  QgsFeatureIterator first = source->getFeatures();
  QgsFeature f;
  QVERIFY( first.nextFeature( f ) );
  // A full pass while the first iterator stands after its first feature. It must see all three
  // features, and must not move the first iterator on.
  QCOMPARE( features( *source, QgsFeatureRequest() ).size(), POLYGONS.size() );
  int rest = 1;
  while ( first.nextFeature( f ) )
    ++rest;
  // One feature read before the other pass plus the two after it: the first iterator went on from
  // where it was.
  QCOMPARE( rest, POLYGONS.size() );
  first.close();
  // After the first iterator is closed the source can be read again from the start.
  QCOMPARE( features( *source, QgsFeatureRequest() ).size(), POLYGONS.size() );
}

ARBOLUX_TEST_MAIN( TestOgrFeatureSource )

#include "test_ogrfeaturesource.moc"
