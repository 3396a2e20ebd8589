// The sampling stage of whole runs: the map's legend and the features left out for an empty
// class, a class field's samples per class, too few classes refused, and --balance.

#include <ogrsf_frmts.h>

#include "classificationrun.h"
#include "ogrfeaturesource.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  const double sGeoTransform[6] = { 0, 1, 0, 20, 0, -1 };

  // Inside a 20 x 20 raster: the left part (144 pixels), the right part (144) and a corner half on it
  // (4: a class of samples mostly on another's pixels is refused); far away.
  const char *LEFT = "POLYGON((1 1, 9 1, 9 19, 1 19, 1 1))";
  const char *RIGHT = "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))";
  const char *CORNER = "POLYGON((10 17, 12 17, 12 19, 10 19, 10 17))";
  const char *FAR = "POLYGON((100 100, 110 100, 110 110, 100 110, 100 100))";

  //! Different band values left and right of column 10.
  double sceneValue( int band, int col, int )
  {
    return col < 10 ? 10.0 * band : 200.0 - 10.0 * band;
  }

  /**
   * Writes layer \a name of polygons into the GeoPackage \a path, with a text field "cover": one
   * feature per (WKT, class), a null class written as NULL.
   */
  bool writeLayer( const QString &path, const char *name, const QList<QPair<const char *, const char *>> &features )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GPKG" );
    GDALDatasetUniquePtr ds( QFile::exists( path ) ? GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_UPDATE )
                                                   : driver->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !ds )
      return false;
    OGRSpatialReference srs;
    srs.importFromEPSG( 32633 );
    OGRLayer *layer = ds->CreateLayer( name, &srs, wkbPolygon, nullptr );
    OGRFieldDefn cover( "cover", OFTString );
    if ( !layer || layer->CreateField( &cover ) != OGRERR_NONE )
      return false;
    for ( const auto &[wkt, value] : features )
    {
      OGRFeature feature( layer->GetLayerDefn() );
      if ( value )
        feature.SetField( "cover", value );
      OGRGeometry *geometry = nullptr;
      OGRGeometryFactory::createFromWkt( wkt, nullptr, &geometry );
      feature.SetGeometryDirectly( geometry );
      if ( layer->CreateFeature( &feature ) != OGRERR_NONE )
        return false;
    }
    return true;
  }

  VectorSource layerOf( const QString &path, const QString &name )
  {
    const QString uri = QStringLiteral( "%1|layername=%2" ).arg( path, name );
    return VectorSource::fromOgr( OgrFeatureSource::openUri( uri ), name, uri );
  }

  //! How many training points of each class the shapefile at \a path holds.
  std::map<int, long long> pointClasses( const QString &path )
  {
    std::map<int, long long> counts;
    QgsVectorLayer points( path, QStringLiteral( "points" ), QStringLiteral( "ogr" ) );
    QgsFeatureIterator it = points.getFeatures();
    QgsFeature feature;
    while ( it.nextFeature( feature ) )
      ++counts[feature.attribute( QStringLiteral( "Class" ) ).toInt()];
    return counts;
  }

  QStringList entries( const QString &dir )
  {
    return QDir( dir ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );
  }
} // namespace

class TestRunSampling : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void classesFromAField();
    void presenceAndAbsenceKeepTheirLegend();
    void tooFewClassesRefused();
    void balancedClasses();

  private:
    //! A request of the fixture's raster and the class-field layers named, into "r.tif".
    RunRequest classRequest( const QStringList &training, const QStringList &validation = {} ) const;

    std::unique_ptr<QTemporaryDir> mDir;
    QString mRaster;
    QString mLayers;
};

void TestRunSampling::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  QVERIFY( mDir->isValid() );
  mRaster = mDir->filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( testutils::writeRaster( mRaster, 20, 20, 3, sGeoTransform, testutils::wktForEpsg( 32633 ), sceneValue ) );
  mLayers = mDir->filePath( QStringLiteral( "layers.gpkg" ) );
  QVERIFY( writeLayer( mLayers, "water", { { LEFT, "sea" }, { CORNER, nullptr } } ) );
  QVERIFY( writeLayer( mLayers, "land", { { RIGHT, "forest" }, { CORNER, "park" }, { FAR, "  " } } ) );
  QVERIFY( writeLayer( mLayers, "far", { { FAR, "lake" }, { RIGHT, "forest" } } ) );
  QVERIFY( writeLayer( mLayers, "check", { { LEFT, "sea" }, { RIGHT, "" } } ) );
}

void TestRunSampling::cleanup()
{
  mDir.reset();
}

RunRequest TestRunSampling::classRequest( const QStringList &training, const QStringList &validation ) const
{
  RunRequest request;
  request.rasters << RasterSource { QStringLiteral( "scene" ), mRaster };
  request.outputPath = mDir->filePath( QStringLiteral( "out/r.tif" ) );
  QDir( mDir->path() ).mkpath( QStringLiteral( "out" ) );
  request.classField = QStringLiteral( "cover" );
  for ( const QString &name : training )
    request.trainingLayers << layerOf( mLayers, name );
  for ( const QString &name : validation )
    request.validationLayers << layerOf( mLayers, name );
  request.folds = 0;
  return request;
}

void TestRunSampling::classesFromAField()
{
  RunRequest request = classRequest( { "water", "land" }, { "check" } );
  request.savePoints = true;
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );

  // Names in code point order: forest 1, park 2, sea 3; the legend is the run's, the map's and the report's.
  const ClassLegend legend = ClassLegend::ofClasses( { { 1, "forest" }, { 2, "park" }, { 3, "sea" } } );
  QCOMPARE( outcome.legend, legend );
  QCOMPARE( outcome.report.legend, legend );
  // The NULL corner and the blank far feature of the training, the empty one of the validation.
  QCOMPARE( outcome.report.emptyClassFeatures, 2LL );
  QCOMPARE( outcome.report.emptyValidationClassFeatures, 1LL );
  // Half the park's corner lies inside the forest: those pixels are sampled for both.
  const std::map<int, long long> perClass { { 1, 144 }, { 2, 4 }, { 3, 144 } };
  QCOMPARE( outcome.summary.classSamples, perClass );
  QCOMPARE( outcome.summary.classCollected, perClass );
  QCOMPARE( outcome.summary.presenceSamples, 0LL );
  QCOMPARE( pointClasses( outcome.pointsPath ), perClass );
}

void TestRunSampling::presenceAndAbsenceKeepTheirLegend()
{
  RunRequest request = classRequest( {} );
  request.classField.clear();
  request.presenceLayers << layerOf( mLayers, QStringLiteral( "water" ) );
  request.absenceLayers << layerOf( mLayers, QStringLiteral( "land" ) );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( outcome.legend.isPresenceAbsence() );
  QVERIFY( outcome.report.legend.isPresenceAbsence() );
  QCOMPARE( outcome.report.emptyClassFeatures, 0LL );
  // Each feature is its layer's class, whatever its field says.
  QCOMPARE( outcome.summary.presenceSamples, 148LL );
  QCOMPARE( outcome.summary.absenceSamples, 148LL );
  QCOMPARE( outcome.summary.classSamples, ( std::map<int, long long> { { 0, 148 }, { 1, 148 } } ) );
}

void TestRunSampling::tooFewClassesRefused()
{
  // The lake lies outside the raster: one class only gives samples.
  const RunRequest request = classRequest( { "far" } );
  const QStringList before = entries( mDir->path() );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QCOMPARE( outcome.result.message(),
            QStringLiteral( "Training samples were collected for one class only, forest: a map needs at least two. No sample was collected for lake; their "
                            "features may lie outside the raster. Check that the layers overlap the raster and hold features." ) );
  QCOMPARE( entries( mDir->path() ), before );
  QVERIFY( entries( mDir->filePath( QStringLiteral( "out" ) ) ).isEmpty() );

  // With two others, a class without samples is a warning, and the run goes on.
  testutils::RecordingFeedback warned;
  const RunOutcome three = runClassification( classRequest( { "water", "far" } ), warned );
  QVERIFY2( three.result.ok(), qPrintable( three.result.message() ) );
  QCOMPARE( three.legend.count(), 3 );
  bool said = false;
  for ( const auto &notice : std::as_const( warned.notices ) )
    said = said || notice.second == QStringLiteral( "No training sample was collected for lake: their features lie outside the raster or on pixels without "
                                                    "data, so the map cannot show them." );
  QVERIFY( said );
}

void TestRunSampling::balancedClasses()
{
  RunRequest request = classRequest( { "water", "land" } );
  request.balance = true;
  request.savePoints = true;
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  const std::map<int, long long> balanced { { 1, 4 }, { 2, 4 }, { 3, 4 } };
  QCOMPARE( outcome.summary.classSamples, balanced );
  QCOMPARE( outcome.summary.classCollected, ( std::map<int, long long> { { 1, 144 }, { 2, 4 }, { 3, 144 } } ) );
  QCOMPARE( pointClasses( outcome.pointsPath ), balanced );
  bool said = false;
  for ( const auto &notice : std::as_const( feedback.notices ) )
    said = said || notice.second == QStringLiteral( "The classes are balanced (the balanceClasses setting or --balance): each is trained on 4 samples, an "
                                                    "even random subset of the larger ones (forest gave 144; sea gave 144)." );
  QVERIFY( said );

  // The forest's seed draws the subset: the same seed the same points, another seed others.
  auto points = [this]( int seed ) {
    RunRequest r = classRequest( { "water", "land" } );
    r.balance = true;
    r.savePoints = true;
    r.algorithm = ClassifierAlgorithm::RandomForest;
    r.parameters.seed = seed;
    RunFeedback f;
    const RunOutcome o = runClassification( r, f );
    QStringList cells;
    QgsVectorLayer layer( o.pointsPath, QStringLiteral( "points" ), QStringLiteral( "ogr" ) );
    QgsFeatureIterator it = layer.getFeatures();
    QgsFeature feature;
    while ( it.nextFeature( feature ) )
      cells << feature.geometry().asWkt( 1 ) + QStringLiteral( " " ) + feature.attribute( QStringLiteral( "Class" ) ).toString();
    return cells;
  };
  const QStringList first = points( 3 );
  QCOMPARE( first.size(), 12 );
  QCOMPARE( points( 3 ), first );
  QVERIFY( points( 4 ) != first );

  // Presence and absence runs balance too: as many presence as absence samples.
  RunRequest twoClasses = classRequest( {} );
  twoClasses.classField.clear();
  twoClasses.presenceLayers << layerOf( mLayers, QStringLiteral( "water" ) );
  twoClasses.absenceLayers << layerOf( mLayers, QStringLiteral( "far" ) );
  twoClasses.balance = true;
  RunFeedback twoFeedback;
  const RunOutcome two = runClassification( twoClasses, twoFeedback );
  QVERIFY2( two.result.ok(), qPrintable( two.result.message() ) );
  QCOMPARE( two.summary.presenceCollected, 148LL );
  QCOMPARE( two.summary.absenceCollected, 144LL );
  QCOMPARE( two.summary.presenceSamples, 144LL );
  QCOMPARE( two.summary.absenceSamples, 144LL );
}

ARBOLUX_TEST_MAIN( TestRunSampling )
#include "test_runsampling.moc"
