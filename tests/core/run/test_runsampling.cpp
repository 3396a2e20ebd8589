// The sampling stage of whole runs: the map's legend and the features left out for an empty
// class, a class field's samples per class, too few classes refused, and --balance.

#include <ogrsf_frmts.h>

#include "classificationrun.h"
#include "ogrfeaturesource.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  // North-up placement: the top left corner is (0, 20), a pixel is 1 x 1 and y falls as rows grow,
  // so the raster spans x 0 to 20 and y 0 to 20. The polygons below have whole-number corners,
  // which fall on pixel edges, so their area is their pixel count: LEFT is 8 x 18 = 144.
  const double sGeoTransform[6] = { 0, 1, 0, 20, 0, -1 };

  // Inside a 20 x 20 raster: the left part (144 pixels), the right part (144) and a corner half on it
  // (4: a class of samples mostly on another's pixels is refused); far away.
  const char *LEFT = "POLYGON((1 1, 9 1, 9 19, 1 19, 1 1))";
  const char *RIGHT = "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))";
  // Covers columns 10 and 11 of rows 1 and 2. Column 11 also lies in RIGHT, column 10 in neither
  // big polygon, so 2 of the 4 pixels are shared.
  const char *CORNER = "POLYGON((10 17, 12 17, 12 19, 10 19, 10 17))";
  // Shares no pixel with the 20 x 20 grid, so a feature drawn with it counts as a feature but
  // yields no sample.
  const char *FAR = "POLYGON((100 100, 110 100, 110 110, 100 110, 100 100))";

  //! Different band values left and right of column 10.
  double sceneValue( int band, int col, int )
  {
    // Band 1 is 10 on the left and 190 on the right, band 3 is 30 and 170. The gap narrows by 20
    // per band and would vanish at band 10, so keep the band count low if the sides must stay
    // separable.
    return col < 10 ? 10.0 * band : 200.0 - 10.0 * band;
  }

  /**
   * Writes layer \a name of polygons into the GeoPackage \a path, with a text field "cover": one
   * feature per (WKT, class), a null class written as NULL.
   */
  bool writeLayer( const QString &path, const char *name, const QList<QPair<const char *, const char *>> &features, const char *crs = "EPSG:32633" )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GPKG" );
    // An existing GeoPackage is opened for update so that a further layer joins those already in
    // it; only the first call creates the file. The unique pointer closes the dataset on return,
    // which flushes the layer to disk before a run opens it.
    GDALDatasetUniquePtr ds( QFile::exists( path ) ? GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_UPDATE )
                                                   : driver->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !ds )
      return false;
    // A layer written without a CRS is one of GeoPackage's "Undefined geographic SRS".
    OGRSpatialReference srs;
    if ( crs && srs.SetFromUserInput( crs ) != OGRERR_NONE )
      return false;
    OGRLayer *layer = ds->CreateLayer( name, crs ? &srs : nullptr, wkbPolygon, nullptr );
    OGRFieldDefn cover( "cover", OFTString );
    if ( !layer || layer->CreateField( &cover ) != OGRERR_NONE )
      return false;
    for ( const auto &[wkt, value] : features )
    {
      OGRFeature feature( layer->GetLayerDefn() );
      // A null class leaves the field unset, while "" and "  " are stored as real strings. The
      // tests need these three forms apart, because a run has to count them alike as an empty
      // class.
      if ( value )
        feature.SetField( "cover", value );
      OGRGeometry *geometry = nullptr;
      OGRGeometryFactory::createFromWkt( wkt, nullptr, &geometry );
      // The feature takes ownership of the geometry here, so it must not be freed separately.
      feature.SetGeometryDirectly( geometry );
      if ( layer->CreateFeature( &feature ) != OGRERR_NONE )
        return false;
    }
    return true;
  }

  VectorSource layerOf( const QString &path, const QString &name )
  {
    // The "|layername=" suffix is the OGR provider's way to pick one layer of a file that holds
    // several; the fixture's GeoPackage holds at least four.
    const QString uri = QStringLiteral( "%1|layername=%2" ).arg( path, name );
    return VectorSource::fromOgr( OgrFeatureSource::openUri( uri ), name, uri );
  }

  //! How many training points of each class the shapefile at \a path holds.
  std::map<int, long long> pointClasses( const QString &path )
  {
    // A class without points gets no entry rather than a zero, so comparing this map with an
    // expected one also catches a class that should not be there.
    std::map<int, long long> counts;
    QgsVectorLayer points( path, QStringLiteral( "points" ), QStringLiteral( "ogr" ) );
    QgsFeatureIterator it = points.getFeatures();
    QgsFeature feature;
    while ( it.nextFeature( feature ) )
      ++counts[feature.attribute( QStringLiteral( "Class" ) ).toInt()];
    return counts;
  }

  // A local coordinate system has no tie to the Earth, so no transformation leads from it to UTM.
  // Its name, Site grid, is what the expected messages of whyNoSamples_data() quote.
  const char *LOCAL_CS_WKT = "LOCAL_CS[\"Site grid\",LOCAL_DATUM[\"Site\",0],UNIT[\"metre\",1],AXIS[\"X\",EAST],AXIS[\"Y\",NORTH]]";

  //! Writes a 20 x 20 raster of two bands (the scene's values) placed by four ground control points in UTM 33N, without a geotransform.
  bool writeGcpRaster( const QString &path )
  {
    GDALDatasetUniquePtr ds( GetGDALDriverManager()->GetDriverByName( "GTiff" )->Create( path.toUtf8().constData(), 20, 20, 2, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    GDAL_GCP gcps[4];
    GDALInitGCPs( 4, gcps );
    const double corners[4][2] = { { 0, 0 }, { 20, 0 }, { 0, 20 }, { 20, 20 } };
    for ( int i = 0; i < 4; ++i )
    {
      gcps[i].dfGCPPixel = corners[i][0];
      gcps[i].dfGCPLine = corners[i][1];
      gcps[i].dfGCPX = 500000 + corners[i][0];
      gcps[i].dfGCPY = 4000020 - corners[i][1];
    }
    // The outcome is kept in a variable because the control points' strings have to be released
    // whether or not the call succeeded.
    const bool set = ds->SetGCPs( 4, gcps, testutils::wktForEpsg( 32633 ).toUtf8().constData() ) == CE_None;
    GDALDeinitGCPs( 4, gcps );
    for ( int b = 1; b <= 2; ++b )
      ds->GetRasterBand( b )->Fill( 10 * b );
    return set;
  }

  //! Writes the scene's 20 x 20 grid as one UInt32 band: near 2^32 left of column 10, where floats step by 256, and 7 right of it.
  bool writeUInt32Raster( const QString &path, const double *geoTransform )
  {
    GDALDatasetUniquePtr ds( GetGDALDriverManager()->GetDriverByName( "GTiff" )->Create( path.toUtf8().constData(), 20, 20, 1, GDT_UInt32, nullptr ) );
    if ( !ds )
      return false;
    // The cast only satisfies a non-const parameter; the shared constant is not written to.
    ds->SetGeoTransform( const_cast<double *>( geoTransform ) );
    ds->SetProjection( testutils::wktForEpsg( 32633 ).toUtf8().constData() );
    // The buffer is of doubles because they hold integers of this size exactly; GDAL converts them
    // to UInt32 on writing. A float buffer would round the values before they reached the file.
    std::vector<double> values( 400 );
    for ( int i = 0; i < 400; ++i )
      values[static_cast<size_t>( i )] = i % 20 < 10 ? 4294967200.0 + i % 7 : 7;
    return ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, 0, 20, 20, values.data(), 20, 20, GDT_Float64, 0, 0 ) == CE_None;
  }

  QStringList entries( const QString &dir )
  {
    // Hidden entries are listed too, so that a leftover temporary file with a leading dot would
    // show. QDir sorts by name by default, which lets two listings be compared directly.
    return QDir( dir ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );
  }
} // namespace

// Runs the whole classification on small files whose sample counts can be worked out by hand. Qt
// Test calls init() and cleanup() around each test function and around each data row, so no test
// sees the files of another, and the order of the tests does not matter.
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
    void whyNoSamples_data();
    void whyNoSamples();

  private:
    //! A request of the fixture's raster and the class-field layers named, into "r.tif".
    RunRequest classRequest( const QStringList &training, const QStringList &validation = {} ) const;

    // Owns the files on disk: the two paths below point into it and are of use only between init()
    // and cleanup().
    std::unique_ptr<QTemporaryDir> mDir;
    QString mRaster;
    QString mLayers;
};

void TestRunSampling::init()
{
  // The directory comes first because the raster's and the layers' paths are made from it. A
  // failed check in here makes Qt Test skip the test function itself.
  mDir = std::make_unique<QTemporaryDir>();
  QVERIFY( mDir->isValid() );
  mRaster = mDir->filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( testutils::writeRaster( mRaster, 20, 20, 3, sGeoTransform, testutils::wktForEpsg( 32633 ), sceneValue ) );
  mLayers = mDir->filePath( QStringLiteral( "layers.gpkg" ) );
  // Between them the layers hold the cases the tests need: a NULL class in water, a blank one and
  // a small class in land, a class off the raster in far and an empty string in check. Many
  // expected counts below follow from these lines, so a changed feature changes them too.
  QVERIFY( writeLayer( mLayers, "water", { { LEFT, "sea" }, { CORNER, nullptr } } ) );
  QVERIFY( writeLayer( mLayers, "land", { { RIGHT, "forest" }, { CORNER, "park" }, { FAR, "  " } } ) );
  QVERIFY( writeLayer( mLayers, "far", { { FAR, "lake" }, { RIGHT, "forest" } } ) );
  QVERIFY( writeLayer( mLayers, "check", { { LEFT, "sea" }, { RIGHT, "" } } ) );
}

void TestRunSampling::cleanup()
{
  // Deleting the object removes the directory with what the run wrote into it.
  mDir.reset();
}

// Reads its layers from the GeoPackage of init(). Tests of presence and absence call it with an
// empty list, then clear the class field and add their own layers.
RunRequest TestRunSampling::classRequest( const QStringList &training, const QStringList &validation ) const
{
  RunRequest request;
  request.rasters << RasterSource { QStringLiteral( "scene" ), mRaster };
  request.outputPath = mDir->filePath( QStringLiteral( "out/r.tif" ) );
  // The map gets a directory of its own, so that a test can show a refused run left nothing by
  // finding it empty. It is made here, before the run, and so is already part of any listing taken
  // after this call.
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
  // The water layer comes first, yet its sea gets code 3: codes follow the sorted names across the
  // layers, not the order of the layers or features.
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
  // Nothing is balanced here, so the samples used equal those collected. Forest keeps its full 144
  // although park claims 2 of the same pixels, so the total is 292 samples on 290 distinct pixels.
  QCOMPARE( outcome.summary.classSamples, perClass );
  QCOMPARE( outcome.summary.classCollected, perClass );
  QCOMPARE( outcome.summary.presenceSamples, 0LL );
  QCOMPARE( pointClasses( outcome.pointsPath ), perClass );
}

void TestRunSampling::presenceAndAbsenceKeepTheirLegend()
{
  // Uses the same layers as the class-field test, but through the presence and absence lists, so
  // that the field "cover" is present and must have no effect.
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
  // Taken after classRequest(), which creates "out"; listed earlier, the directory would look like
  // something the refused run had left behind.
  const QStringList before = entries( mDir->path() );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  // The whole text is compared, so rewording the message means changing it here. It names both the
  // class that was sampled and the one that was not.
  QCOMPARE( outcome.result.message(),
            QStringLiteral( "Training samples were collected for one class only, forest: a map needs at least two. No sample was collected for lake; their "
                            "features may lie outside the raster. Check that the layers overlap the raster and hold features." ) );
  QCOMPARE( entries( mDir->path() ), before );
  QVERIFY( entries( mDir->filePath( QStringLiteral( "out" ) ) ).isEmpty() );

  // With two others, a class without samples is a warning, and the run goes on.
  testutils::RecordingFeedback warned;
  // Sea and forest give samples and lake does not. Lake still counts in the legend, which
  // therefore has three classes although only two can appear on the map.
  const RunOutcome three = runClassification( classRequest( { "water", "far" } ), warned );
  QVERIFY2( three.result.ok(), qPrintable( three.result.message() ) );
  QCOMPARE( three.legend.count(), 3 );
  bool said = false;
  // Other notices may come with the run, so the list is searched for this one rather than compared
  // as a whole.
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
  // The smallest class sets the size: park has 4 samples, so forest and sea are cut from 144 to 4.
  // The collected counts keep the numbers from before the cut, and the saved points must show
  // those after it.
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
  // Three classes of 4 samples. The lists are compared in file order, so an equal seed has to give
  // the same points in the same order.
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
  // Presence has LEFT and CORNER, 148 samples; absence has only RIGHT, 144, as its other polygon
  // is off the raster. Presence is the larger side this time and loses 4.
  QCOMPARE( two.summary.presenceCollected, 148LL );
  QCOMPARE( two.summary.absenceCollected, 144LL );
  QCOMPARE( two.summary.presenceSamples, 144LL );
  QCOMPARE( two.summary.absenceSamples, 144LL );
}

// Fills the table that whyNoSamples() runs through, one row per case. The values of a row must
// follow the order of the columns added here, and a raster word other than "utm" needs a matching
// branch in that function.
void TestRunSampling::whyNoSamples_data()
{
  // Hostile layers and rasters: each run says what is wrong with them, in a failure or a notice.
  QTest::addColumn<QString>( "raster" );   // "utm" (the scene), "gcp", "local", "mars", "uint32"
  QTest::addColumn<QString>( "presence" ); // a layer of the fixture's GeoPackage
  QTest::addColumn<QString>( "absence" );
  QTest::addColumn<bool>( "ok" );
  QTest::addColumn<QString>( "said" ); // a pattern the failure, or else one of the notices, matches
  // Goes through QRegularExpression::escape() wherever it is put into a pattern, so that its
  // punctuation is matched literally.
  const QString utm = QStringLiteral( "EPSG:32633 - WGS 84 / UTM zone 33N" );
  QTest::newRow( "empty presence layer" ) << "utm"
                                          << "empty"
                                          << "land" << false << "^No training samples were collected for presence\\. The layer empty has no features\\.$";
  QTest::newRow( "empty absence layer" ) << "utm"
                                         << "water"
                                         << "empty" << false << "^No training samples were collected for absence\\. The layer empty has no features\\.$";
  // The extents in the pattern are the bounds of FAR and those that sGeoTransform gives a 20 x 20
  // raster; change either constant and this row must follow.
  QTest::newRow( "presence off the raster" )
    << "utm"
    << "farOnly"
    << "land" << false
    << QStringLiteral( "^No training samples were collected for presence\\. The presence layers may not overlap the raster\\. The layer farOnly \\(x 100 to "
                       "110, y 100 to 110\\) lies outside the raster \\S+scene\\.tif \\(x 0 to 20, y 0 to 20\\), both in %1\\." )
         .arg( QRegularExpression::escape( utm ) );
  // LEFT's coordinates fit the raster, so the run succeeds and the assumption about the CRS is
  // told in a notice. The next row has the same undefined CRS with coordinates that do not fit,
  // and there it is part of the failure.
  QTest::newRow( "undefined CRS, coordinates of the raster" )
    << "utm"
    << "undefinedLeft"
    << "land" << true
    << QStringLiteral( "^The layer undefinedLeft declares an undefined CRS \\(Undefined geographic SRS\\): its coordinates are taken to be in the "
                       "raster's CRS \\(%1\\)\\.$" )
         .arg( QRegularExpression::escape( utm ) );
  QTest::newRow( "undefined CRS off the raster" ) << "utm"
                                                  << "water"
                                                  << "undefinedFar" << false
                                                  << "lies outside the raster .* Its file calls its CRS undefined \\(Undefined geographic SRS\\)";
  // The two layers lie where the control points put the raster, so the placement is the reason for
  // the failure and not the layers' position.
  QTest::newRow( "raster placed by control points only" )
    << "gcp"
    << "gcpWater"
    << "gcpLand" << false
    << "^No training samples were collected from the presence and absence layers\\. The raster \\S+gcp\\.tif is placed by 4 ground control "
       "points only, which Arbolux does not use";
  QTest::newRow( "layer in an engineering CRS" ) << "utm"
                                                 << "site"
                                                 << "land" << false
                                                 << "^The layer site is in Site grid, which cannot be transformed into the CRS of the raster \\S+scene\\.tif "
                                                    "\\(EPSG:32633 - WGS 84 / UTM zone 33N\\): Site grid is an engineering \\(local\\) CRS";
  QTest::newRow( "layer on Mars" ) << "utm"
                                   << "water"
                                   << "mars" << false
                                   << "^The layer mars declares a CRS that cannot be used: Mars \\(2015\\) - Sphere / Ocentric is a CRS of another "
                                      "celestial body than the Earth \\(its ellipsoid's semi-major axis is 3396190 m\\)\\.";
  // The complaint names the water layer, not the raster, because it is the layer that would have
  // to be transformed. In the row above, where the layer itself is on Mars, its CRS is refused
  // outright.
  QTest::newRow( "raster on Mars" ) << "mars"
                                    << "water"
                                    << "land" << false
                                    << "^The layer water is in EPSG:32633 .*, which cannot be transformed into the CRS of the raster \\S+mars\\.tif "
                                       "\\(IAU_2015:49900 - Mars \\(2015\\) - Sphere / Ocentric\\): IAU_2015:49900 - Mars \\(2015\\) - Sphere / "
                                       "Ocentric is a CRS of Mars, not of the Earth\\.";
  QTest::newRow( "raster in an engineering CRS" ) << "local"
                                                  << "water"
                                                  << "land" << false
                                                  << "^The layer water is in EPSG:32633 .*, which cannot be transformed into the CRS of the raster "
                                                     "\\S+local\\.tif \\(Site grid\\): Site grid is an engineering \\(local\\) CRS";
  // Layers and raster share one definition, so nothing has to be transformed and the run succeeds.
  // The empty pattern stands for "no notice may mention a CRS".
  QTest::newRow( "engineering CRS on both sides" ) << "local"
                                                   << "site"
                                                   << "siteRight" << true << "";
  // Water's LEFT covers 144 of the large values; its CORNER, like land, lies from column 10 on,
  // where the value is 7 and fits a float. Columns 1 to 8 of a row take in the seven different
  // remainders, so the range reaches from 4294967200 to 4294967206.
  QTest::newRow( "UInt32 values beyond 2^24" )
    << "uint32"
    << "water"
    << "land" << true
    << "^The raster \\S+uint32\\.tif, band 1, holds values that the 32-bit floats a model is trained on cannot hold to the unit: 144 of the "
       "samples, from 4294967200 to 4294967206, were rounded \\(4294967200 is read as 4294967296:";
}

void TestRunSampling::whyNoSamples()
{
  QFETCH( QString, raster );
  QFETCH( QString, presence );
  QFETCH( QString, absence );
  QFETCH( bool, ok );
  QFETCH( QString, said );
  // The extra layers are written for each row, whichever two it uses. That works because init()
  // has just made a new GeoPackage, so the names are not taken yet. Their classes are NULL since
  // the class field is cleared below.
  QVERIFY( writeLayer( mLayers, "empty", {} ) );
  QVERIFY( writeLayer( mLayers, "undefinedLeft", { { LEFT, nullptr } }, nullptr ) );
  QVERIFY( writeLayer( mLayers, "undefinedFar", { { FAR, nullptr } }, nullptr ) );
  QVERIFY( writeLayer( mLayers, "site", { { LEFT, nullptr } }, LOCAL_CS_WKT ) );
  QVERIFY( writeLayer( mLayers, "siteRight", { { RIGHT, nullptr } }, LOCAL_CS_WKT ) );
  QVERIFY( writeLayer( mLayers, "mars", { { RIGHT, nullptr } }, "IAU_2015:49900" ) );
  QVERIFY( writeLayer( mLayers, "farOnly", { { FAR, nullptr } } ) );
  // Where the control points place the raster; its grid's default geotransform does not reach there.
  QVERIFY( writeLayer( mLayers, "gcpWater", { { "POLYGON((500001 4000001, 500009 4000001, 500009 4000019, 500001 4000019, 500001 4000001))", nullptr } } ) );
  QVERIFY( writeLayer( mLayers, "gcpLand", { { "POLYGON((500011 4000001, 500019 4000001, 500019 4000019, 500011 4000019, 500011 4000001))", nullptr } } ) );
  // Stays the scene for the "utm" rows. The branches below assign it inside the call that writes
  // the file, so the request further down uses the same path.
  QString path = mRaster;
  if ( raster == QLatin1String( "gcp" ) )
    QVERIFY( writeGcpRaster( path = mDir->filePath( QStringLiteral( "gcp.tif" ) ) ) );
  else if ( raster == QLatin1String( "local" ) )
    QVERIFY( testutils::writeRaster( path = mDir->filePath( QStringLiteral( "local.tif" ) ), 20, 20, 3, sGeoTransform, QString::fromLatin1( LOCAL_CS_WKT ),
                                     sceneValue ) );
  else if ( raster == QLatin1String( "mars" ) )
  {
    OGRSpatialReference mars;
    // Looked up in PROJ's database; without that authority the row stops here instead of testing a
    // raster with no CRS.
    QCOMPARE( mars.SetFromUserInput( "IAU_2015:49900" ), OGRERR_NONE );
    char *wkt = nullptr;
    mars.exportToWkt( &wkt );
    // Copied before the buffer is released: exportToWkt() allocates it and leaves the freeing to
    // the caller, through CPLFree().
    const QString marsWkt = QString::fromUtf8( wkt );
    CPLFree( wkt );
    QVERIFY( testutils::writeRaster( path = mDir->filePath( QStringLiteral( "mars.tif" ) ), 20, 20, 3, sGeoTransform, marsWkt, sceneValue ) );
  }
  else if ( raster == QLatin1String( "uint32" ) )
    QVERIFY( writeUInt32Raster( path = mDir->filePath( QStringLiteral( "uint32.tif" ) ), sGeoTransform ) );

  RunRequest request = classRequest( {} );
  request.classField.clear();
  // Replaces the scene that classRequest() put in, so the run has a single raster.
  request.rasters = { RasterSource { QStringLiteral( "raster" ), path } };
  request.presenceLayers << layerOf( mLayers, presence );
  request.absenceLayers << layerOf( mLayers, absence );
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  // Holds for both kinds of row. The text shows the failure and the notices together, so that a
  // run that unexpectedly succeeds or fails can be explained from the test's log.
  QVERIFY2( outcome.result.ok() == ok, qPrintable( outcome.result.message() + QStringLiteral( " | " ) + [&feedback] {
              QStringList n;
              for ( const auto &notice : std::as_const( feedback.notices ) )
                n << notice.second;
              return n.join( QStringLiteral( " | " ) );
            }() ) );
  const QRegularExpression pattern( said );
  // An invalid pattern matches nothing and would look like a wrong message from the run, so a
  // typing error in the table is caught here first.
  QVERIFY( pattern.isValid() );
  if ( !ok )
  {
    QVERIFY2( pattern.match( outcome.result.message() ).hasMatch(), qPrintable( outcome.result.message() ) );
    // The raster's reason once, whichever layers it concerns.
    QCOMPARE( outcome.result.message().count( QStringLiteral( "ground control points" ) ), raster == QLatin1String( "gcp" ) ? 1 : 0 );
    // A layer that lies on the raster is not said to miss it.
    if ( !said.contains( QLatin1String( "lies outside" ) ) )
      QVERIFY2( !outcome.result.message().contains( QLatin1String( "may not overlap" ) ), qPrintable( outcome.result.message() ) );
    QVERIFY( entries( mDir->filePath( QStringLiteral( "out" ) ) ).isEmpty() );
    return;
  }
  QStringList notices;
  for ( const auto &notice : std::as_const( feedback.notices ) )
    notices << notice.second;
  // Needs its own branch because an empty pattern matches any text, so the search below would
  // prove nothing about what the notices say.
  if ( said.isEmpty() )
    QVERIFY2( !notices.join( '\n' ).contains( QLatin1String( "CRS" ) ), qPrintable( notices.join( '\n' ) ) );
  else
    QVERIFY2( !notices.filter( pattern ).isEmpty(), qPrintable( notices.join( '\n' ) ) );
}

// The moc file is included after this because the Q_OBJECT class is defined in a source file and
// not in a header: the generated code needs to see the full class first.
ARBOLUX_TEST_MAIN( TestRunSampling )
#include "test_runsampling.moc"
