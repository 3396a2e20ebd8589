// Tests of window runs: tiles of a raster classified and smoothed one by one, put together, are
// byte for byte the files of one run over the whole raster.

#include <cmath>

#include <QJsonDocument>
#include <QJsonObject>

#include "classificationrun.h"
#include "maplegend.h"
#include "mapstyle.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  // GDAL order: left edge, pixel width, rotation, top edge, rotation, pixel height, negative
  // because rows run south. Pixel (col, row) starts at x = 300000 + 30 * col, y = 5000000 - 30 *
  // row, so x 300300 is the left edge of column 10.
  const double sGeoTransform[6] = { 300000, 30, 0, 5000000, 0, -30 };
  // Both sizes are prime, so a tile smaller than the raster leaves a narrower last column or row
  // of tiles. The text "97 x 83" in windowOutsideRasterRefused and the tiles listed in
  // trainedOnceThenAppliedToTiles repeat these numbers and must change with them.
  constexpr int WIDTH = 97;
  constexpr int HEIGHT = 83;

  //! Blobs of low and high values with noise, so that the map has ragged edges the median filter changes.
  double sceneValue( int band, int col, int row )
  {
    // Depends on the band and the pixel alone, so the scene is the same in every run and in
    // whatever order its pixels are written. The unsigned products wrap around, which is well
    // defined.
    const unsigned hash = static_cast<unsigned>( col ) * 73856093u ^ static_cast<unsigned>( row ) * 19349663u ^ static_cast<unsigned>( band ) * 83492791u;
    // The remainder is 0 to 96, so the noise lies between -48 and 48.
    const double noise = static_cast<double>( hash % 97 ) - 48;
    // Without the band the values stay between 120 - 70 - 48 = 2 and 120 + 70 + 48 = 238, so with
    // three bands they still fit the bytes readTile reads.
    return std::round( 120 + 70 * std::sin( col / 9.0 ) * std::cos( row / 7.0 ) + noise + band );
  }

  //! Reads every band of \a path as bytes, band after band, with its size and geotransform; false when it cannot be read.
  bool readTile( const QString &path, std::vector<unsigned char> *values, int *width, int *height, double *geoTransform )
  {
    // The smart pointer closes the dataset on every return, the early one included.
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !ds )
      return false;
    *width = ds->GetRasterXSize();
    *height = ds->GetRasterYSize();
    const int bands = ds->GetRasterCount();
    // RasterIO fills the buffer without knowing its length, so it must have room for all bands
    // first. The casts make the product a size_t before it can overflow an int.
    values->resize( static_cast<size_t>( *width ) * static_cast<size_t>( *height ) * static_cast<size_t>( bands ) );
    ds->GetGeoTransform( geoTransform );
    // Buffer and window have the same size, so nothing is resampled. The null band list means the
    // first bands in order, and the zero spacings pack them: band b (from 0), row and col land at
    // ( b * height + row ) * width + col, the layout the tile assembly relies on.
    return ds->RasterIO( GF_Read, 0, 0, *width, *height, values->data(), *width, *height, GDT_Byte, bands, nullptr, 0, 0, 0, nullptr ) == CE_None;
  }
} // namespace

// QFETCH and addColumn carry these types through the meta-type system, which needs the
// declarations at global scope and before their first use.
Q_DECLARE_METATYPE( RasterWindow )
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestWindowRun : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test finds the slots by name: initTestCase runs once before the others, and a slot ending
    // in _data fills the table whose rows the test of the same name is run with, one call per row.
    void initTestCase();
    void tilesEqualWholeRun_data();
    void tilesEqualWholeRun();
    void windowOutsideRasterRefused_data();
    void windowOutsideRasterRefused();
    void severalRastersRefused();
    void trainedOnceThenAppliedToTiles_data();
    void trainedOnceThenAppliedToTiles();
    void trainOnlyRefusals_data();
    void trainOnlyRefusals();

  private:
    //! A request trained from the presence and absence layers, or with \a classes from the layer with a class field.
    RunRequest request( const QString &output, int kernelSize, ClassifierAlgorithm algorithm, bool classes = false ) const;

    // Holds the scene and all the output, and deletes them at the end. The tests share it, so each
    // writes to names or subfolders of its own.
    QTemporaryDir mDir;
    QString mScene;
    // The layers live as long as the test object, because request() hands only their raw pointers
    // to VectorSource.
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
    std::unique_ptr<QgsVectorLayer> mClasses;
};

// Makes the inputs that request() refers to; the tests only read them. A failed check here keeps
// Qt Test from running the tests at all.
void TestWindowRun::initTestCase()
{
  mScene = mDir.filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( testutils::writeRaster( mScene, WIDTH, HEIGHT, 3, sGeoTransform, testutils::wktForEpsg( 32633 ), sceneValue ) );
  // Presence over a high blob, absence over a low one (sin( col / 9 ) cos( row / 7 ) near +1 and -1).
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ),
                                      { QStringLiteral( "POLYGON((300300 4999970, 300600 4999970, 300600 4999700, 300300 4999700, 300300 4999970))" ) } );
  // In pixels the presence covers columns 10 to 19 of rows 1 to 9, and the absence lies around
  // column 42, where sin( 42 / 9 ) is about -1. Near the top the blobs are about 190 and 50 before
  // noise; towards row 9 they come close enough for the noise to mix them.
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ),
                                     { QStringLiteral( "POLYGON((301100 4999970, 301400 4999970, 301400 4999700, 301100 4999700, 301100 4999970))" ) } );
  // Three classes: the high blob, the low one and the middle values between them (sin( col / 9 ) near 0).
  mClasses = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633&field=cover:integer" ), QStringLiteral( "cover" ),
                                     { QStringLiteral( "POLYGON((300300 4999970, 300600 4999970, 300600 4999700, 300300 4999700, 300300 4999970))" ),
                                       QStringLiteral( "POLYGON((301100 4999970, 301400 4999970, 301400 4999700, 301100 4999700, 301100 4999970))" ),
                                       QStringLiteral( "POLYGON((300780 4999400, 300900 4999400, 300900 4998800, 300780 4998800, 300780 4999400))" ) } );
  // The memory provider numbers features from 1 in the order added, and attribute 0 is cover. The
  // high blob gets 12, the low one 3 and the middle 7: codes with gaps and out of order, so a map
  // that held positions instead of codes would be noticed.
  QVERIFY( mClasses->dataProvider()->changeAttributeValues( { { 1, { { 0, 12 } } }, { 2, { { 0, 3 } } }, { 3, { { 0, 7 } } } } ) );
}

// The common base of the tests' requests. It sets no window, so the run covers the whole raster;
// callers add the window, probability, trainOnly or model path they need.
RunRequest TestWindowRun::request( const QString &output, int kernelSize, ClassifierAlgorithm algorithm, bool classes ) const
{
  RunRequest r;
  r.rasters << RasterSource { QStringLiteral( "scene" ), mScene };
  if ( classes )
  {
    r.trainingLayers << VectorSource::fromLayer( mClasses.get() );
    r.classField = QStringLiteral( "cover" );
  }
  else
  {
    r.presenceLayers << VectorSource::fromLayer( mPresence.get() );
    r.absenceLayers << VectorSource::fromLayer( mAbsence.get() );
  }
  r.outputPath = output;
  r.algorithm = algorithm;
  // A class field trains classifiers.
  r.discreteLabels = classes;
  // A kernelSize of 0 stands for no smoothing. The request's own kernel size is then 3 instead of
  // 0, while 7, for example, gives smoothing with a kernel of 7.
  r.smooth = kernelSize > 0;
  r.kernelSize = kernelSize > 0 ? kernelSize : 3;
  r.transformContext = QgsProject::instance()->transformContext();
  return r;
}

// The values of a row must follow the order and the types of these columns. A kernel of k pixels
// reaches ( k - 1 ) / 2 pixels past a tile's edge, so k3 needs one pixel of context and k11 five.
void TestWindowRun::tilesEqualWholeRun_data()
{
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "tileCols" );
  QTest::addColumn<int>( "tileRows" );
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "classes" );

  // Tile sizes that do not divide the raster; tiles thinner than the filter's reach.
  QTest::newRow( "no smoothing" ) << 0 << 31 << 29 << ClassifierAlgorithm::DecisionTree << false;
  // Tiles start at columns 0, 31, 62 and 93 and at rows 0, 29 and 58: twelve tiles, the last one
  // only 4 x 25 pixels.
  QTest::newRow( "k3" ) << 3 << 31 << 29 << ClassifierAlgorithm::DecisionTree << false;
  QTest::newRow( "k7" ) << 7 << 40 << 17 << ClassifierAlgorithm::DecisionTree << false;
  // The filter reaches 5 rows but a tile has 4, so its context goes beyond the neighbouring tile.
  // The last tile has 3 rows.
  QTest::newRow( "k11 thin tiles" ) << 11 << 97 << 4 << ClassifierAlgorithm::DecisionTree << false;
  QTest::newRow( "k5 forest" ) << 5 << 50 << 50 << ClassifierAlgorithm::RandomForest << false;
  // The window is the whole raster, and the median of a single pixel is that pixel: the simplest
  // case, which must still give a smoothed file.
  QTest::newRow( "k1 one tile" ) << 1 << WIDTH << HEIGHT << ClassifierAlgorithm::DecisionTree << false;
  // Maps of classes: the majority filter across the tiles' edges, the probability's bands too.
  QTest::newRow( "classes, tree, k5" ) << 5 << 31 << 29 << ClassifierAlgorithm::DecisionTree << true;
  // The reach of 3 rows equals the height of the last tile, as 83 = 16 * 5 + 3.
  QTest::newRow( "classes, forest, k7 thin tiles" ) << 7 << 97 << 5 << ClassifierAlgorithm::RandomForest << true;
  QTest::newRow( "classes, forest, no smoothing" ) << 0 << 40 << 30 << ClassifierAlgorithm::RandomForest << true;
}

// Runs the whole raster first and checks that its maps are varied enough to compare. Then runs
// each tile as a separate request, copies its pixels to their place in a mosaic held in memory,
// and compares that mosaic with the whole run's files byte for byte.
void TestWindowRun::tilesEqualWholeRun()
{
  QFETCH( int, kernelSize );
  QFETCH( int, tileCols );
  QFETCH( int, tileRows );
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, classes );

  // The function is called once per data row, so the counter gives every row its own folder.
  static int run = 0;
  const QString folder = mDir.filePath( QStringLiteral( "run%1" ).arg( ++run ) );
  QVERIFY( QDir().mkpath( folder + QStringLiteral( "/tiles" ) ) );
  // Taken before the first run, so that the comparison at the end shows a folder that a run left
  // behind.
  const QStringList dirsBefore = QDir( QDir::tempPath() ).entryList( QDir::Dirs | QDir::NoDotAndDotDot );

  RunRequest wholeRequest = request( folder + QStringLiteral( "/whole.tif" ), kernelSize, algorithm, classes );
  wholeRequest.probability = classes;
  RunFeedback wholeFeedback;
  const RunOutcome whole = runClassification( wholeRequest, wholeFeedback );
  QVERIFY2( whole.result.ok(), qPrintable( whole.result.message() ) );

  // The empty suffix is the map itself, whole.tif. The probability joins the list only after this
  // loop, because the loop counts class codes and a probability holds none.
  QStringList products = { QString() };
  if ( kernelSize > 0 )
    products << QStringLiteral( "_smooth" );
  for ( const QString &suffix : products )
  {
    std::vector<unsigned char> expected;
    int width = 0;
    int height = 0;
    double gt[6];
    QVERIFY( readTile( folder + QStringLiteral( "/whole%1.tif" ).arg( suffix ), &expected, &width, &height, gt ) );
    QCOMPARE( width, WIDTH );
    QCOMPARE( height, HEIGHT );
    if ( suffix.isEmpty() && !classes )
    {
      // The scene must give both classes, or the comparison would prove little.
      const long long ones = std::count( expected.begin(), expected.end(), 1 );
      // Of the 8051 pixels, between 501 and 7550 must be 1.
      QVERIFY( ones > 500 && ones < WIDTH * HEIGHT - 500 );
    }
    // Each of the three codes must cover more than 100 pixels, before and after smoothing. Without
    // classes the list is empty and the loop does nothing.
    for ( const int code : classes ? QList<int> { 3, 7, 12 } : QList<int>() )
      QVERIFY( std::count( expected.begin(), expected.end(), code ) > 100 );
  }
  // The probability of a map of classes has its bands, one per class, tile by tile too.
  if ( classes )
    products << QStringLiteral( "_probability" );

  // Every band of each product, band after band: the probability of three classes has three.
  std::vector<unsigned char> put[3];
  // Every buffer has room for three bands, 24153 bytes. The filler 77 is none of the codes 3, 7
  // and 12, so a pixel that no tile covered would show in a map of classes.
  for ( std::vector<unsigned char> &values : put )
    values.assign( static_cast<size_t>( WIDTH * HEIGHT * 3 ), 77 );
  for ( int y = 0; y < HEIGHT; y += tileRows )
  {
    for ( int x = 0; x < WIDTH; x += tileCols )
    {
      // The request carries the training layers again, so each tile trains its own model. The
      // tiles can match only if training does not depend on the window.
      RunRequest r = request( folder + QStringLiteral( "/tiles/x%1_y%2.tif" ).arg( x ).arg( y ), kernelSize, algorithm, classes );
      // The last tile of a row or column is cut at the raster's edge: at x = 93 with 31 columns
      // the width is min( 31, 4 ) = 4.
      r.window = { x, y, std::min( tileCols, WIDTH - x ), std::min( tileRows, HEIGHT - y ) };
      r.probability = classes;
      RunFeedback feedback;
      const RunOutcome tile = runClassification( r, feedback );
      QVERIFY2( tile.result.ok(), qPrintable( tile.result.message() ) );
      for ( int p = 0; p < products.size(); ++p )
      {
        std::vector<unsigned char> values;
        int width = 0;
        int height = 0;
        double gt[6];
        QVERIFY( readTile( folder + QStringLiteral( "/tiles/x%1_y%2%3.tif" ).arg( x ).arg( y ).arg( products[p] ), &values, &width, &height, gt ) );
        QCOMPARE( width, r.window.width );
        QCOMPARE( height, r.window.height );
        // The tile must lie at its own place on the ground: for x = 31 and y = 29 its corner is at
        // 300930, 4999130.
        QCOMPARE( gt[0], sGeoTransform[0] + x * sGeoTransform[1] );
        QCOMPARE( gt[3], sGeoTransform[3] + y * sGeoTransform[5] );
        for ( int row = 0; row < height * static_cast<int>( values.size() / static_cast<size_t>( width * height ) ); ++row )
          std::copy_n( values.begin() + row * width, width, put[p].begin() + ( row / height * HEIGHT + y + row % height ) * WIDTH + x );
      }
    }
  }

  for ( int p = 0; p < products.size(); ++p )
  {
    std::vector<unsigned char> expected;
    int width = 0;
    int height = 0;
    double gt[6];
    QVERIFY( readTile( folder + QStringLiteral( "/whole%1.tif" ).arg( products[p] ), &expected, &width, &height, gt ) );
    // Fixes the number of bands too: 8051 bytes for a map, 24153 for the probability of three
    // classes.
    QCOMPARE( expected.size(), static_cast<size_t>( WIDTH * HEIGHT * ( products[p] == QLatin1String( "_probability" ) ? 3 : 1 ) ) );
    // Cuts the unused filler bands off a map of one band; vectors of different length would never
    // compare equal.
    put[p].resize( expected.size() );
    QVERIFY2( put[p] == expected, qPrintable( QStringLiteral( "tiles of whole%1.tif differ" ).arg( products[p] ) ) );
  }
  // Smoothing a window's context goes through the work folder, which goes with the run.
  QCOMPARE( QDir( QDir::tempPath() ).entryList( QDir::Dirs | QDir::NoDotAndDotDot ), dirsBefore );
}

void TestWindowRun::windowOutsideRasterRefused_data()
{
  QTest::addColumn<RasterWindow>( "window" );
  // The first two windows are one pixel too large, 90 + 8 = 98 of 97 columns and 80 + 4 = 84 of 83
  // rows, which is where an off-by-one in the check would show.
  QTest::newRow( "past the right edge" ) << RasterWindow { 90, 0, 8, 10 };
  QTest::newRow( "past the bottom" ) << RasterWindow { 0, 80, 10, 4 };
  QTest::newRow( "beyond the raster" ) << RasterWindow { 200, 200, 10, 10 };
}

// Goes through runClassification and not just the plan's check, to see also that a refused run
// leaves nothing on disk.
void TestWindowRun::windowOutsideRasterRefused()
{
  QFETCH( RasterWindow, window );
  static int run = 0;
  const QString folder = mDir.filePath( QStringLiteral( "outside%1" ).arg( ++run ) );
  QVERIFY( QDir().mkpath( folder ) );
  RunRequest r = request( folder + QStringLiteral( "/tile.tif" ), 3, ClassifierAlgorithm::DecisionTree );
  r.window = window;
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY( !outcome.result.ok() );
  // The message has to give both the window asked for and the raster's size, so that the user can
  // see which is wrong.
  QVERIFY2( outcome.result.message().contains( window.toString() ) && outcome.result.message().contains( QStringLiteral( "97 x 83" ) ),
            qPrintable( outcome.result.message() ) );
  // Hidden files are listed too, so a leftover with a leading dot would also fail the test.
  QCOMPARE( QDir( folder ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), QStringList() );
}

// The window lies well inside the raster, so its position cannot be the reason for the refusal.
// Only the plan is checked and nothing runs; naming the same raster twice is enough.
void TestWindowRun::severalRastersRefused()
{
  RunRequest r = request( mDir.filePath( QStringLiteral( "stacked_tile.tif" ) ), 0, ClassifierAlgorithm::DecisionTree );
  r.rasters << r.rasters.first();
  r.window = { 0, 0, 10, 10 };
  const RunPlan plan( r );
  QVERIFY( !plan.check().ok() );
  QVERIFY2( plan.check().message().contains( QStringLiteral( "gdalbuildvrt -separate" ) ), qPrintable( plan.check().message() ) );
}

void TestWindowRun::trainedOnceThenAppliedToTiles_data()
{
  QTest::addColumn<bool>( "classes" );
  QTest::newRow( "presence and absence" ) << false;
  QTest::newRow( "classes" ) << true;
}

// Compares a run that only trains with a whole run, first by their reports, then by the maps: the
// saved model applied to three tiles must give the whole run's pixels, legend and class styles.
void TestWindowRun::trainedOnceThenAppliedToTiles()
{
  QFETCH( bool, classes );
  // As the Dask driver works: the model trained once, without a map, then applied to every tile.
  const QString folder = mDir.filePath( classes ? QStringLiteral( "once-classes" ) : QStringLiteral( "once" ) );
  QVERIFY( QDir().mkpath( folder + QStringLiteral( "/tiles" ) ) );
  // The kernel size is 0 because a run that only trains refuses smoothing. No mosaic.tif is
  // written; its name only gives the model and the report theirs.
  RunRequest train = request( folder + QStringLiteral( "/mosaic.tif" ), 0, ClassifierAlgorithm::RandomForest, classes );
  train.trainOnly = true;
  testutils::RecordingFeedback trainFeedback;
  const RunOutcome trained = runClassification( train, trainFeedback );
  QVERIFY2( trained.result.ok(), qPrintable( trained.result.message() ) );
  // The stages must be exactly these in this order, so no classifying took place.
  QCOMPARE( trainFeedback.stages, ( QList<RunStage> { RunStage::Sampling, RunStage::Training, RunStage::Saving } ) );
  QCOMPARE( trained.forestPath, folder + QStringLiteral( "/mosaic_forest.yaml" ) );
  QVERIFY( trained.outputPath.isEmpty() );
  // The model and the report of its training, written as a run that also classifies writes them; no map.
  QCOMPARE( trained.reportPath, folder + QStringLiteral( "/mosaic_report.json" ) );
  QCOMPARE( QDir( folder ).entryList( QDir::Files ), testutils::withReportFiles( { QStringLiteral( "mosaic_forest.yaml" ) }, QStringLiteral( "mosaic" ) ) );

  RunFeedback wholeFeedback;
  // This run trains its own forest from the same layers, so equal reports and maps also need the
  // forest's training to be repeatable.
  const RunOutcome whole =
    runClassification( request( folder + QStringLiteral( "/whole.tif" ), 3, ClassifierAlgorithm::RandomForest, classes ), wholeFeedback );
  QVERIFY2( whole.result.ok(), qPrintable( whole.result.message() ) );
  std::vector<unsigned char> expected[2];
  int width = 0;
  int height = 0;
  double gt[6];
  QVERIFY( readTile( whole.outputPath, &expected[0], &width, &height, gt ) );
  QVERIFY( readTile( whole.smoothedPath, &expected[1], &width, &height, gt ) );
  // The training run's report is the whole run's, but for the map it names.
  const auto readReport = []( const QString &path ) {
    QFile file( path );
    return file.open( QIODevice::ReadOnly ) ? QJsonDocument::fromJson( file.readAll() ).object() : QJsonObject();
  };
  QJsonObject trainedReport = readReport( trained.reportPath );
  QJsonObject wholeReport = readReport( whole.reportPath );
  // A missing key would be undefined, not null, so the report must hold the key with a null value.
  QVERIFY( trainedReport.value( QStringLiteral( "output" ) ).isNull() );
  QCOMPARE( wholeReport.value( QStringLiteral( "output" ) ).toString(), whole.outputPath );
  trainedReport.remove( QStringLiteral( "output" ) );
  wholeReport.remove( QStringLiteral( "output" ) );
  // readReport gives an empty object for a file it cannot read. Without this check two unreadable
  // reports would compare equal.
  QVERIFY( trainedReport.contains( QStringLiteral( "training_fit" ) ) );
  QCOMPARE( trainedReport, wholeReport );

  // The three tiles differ in size and cover the raster without overlap: 60 + 37 = 97 columns, and
  // 40 + 43 = 83 rows on the right.
  const RasterWindow tiles[] = { { 0, 0, 60, 83 }, { 60, 0, 37, 40 }, { 60, 40, 37, 43 } };
  for ( const RasterWindow &window : tiles )
  {
    RunRequest r =
      request( folder + QStringLiteral( "/tiles/x%1_y%2.tif" ).arg( window.xOffset ).arg( window.yOffset ), 3, ClassifierAlgorithm::RandomForest, classes );
    // The saved model takes the place of the training data, so all three lists are emptied,
    // whichever of them request() filled.
    r.presenceLayers.clear();
    r.absenceLayers.clear();
    r.trainingLayers.clear();
    r.modelPath = trained.forestPath;
    r.window = window;
    RunFeedback feedback;
    const RunOutcome tile = runClassification( r, feedback );
    QVERIFY2( tile.result.ok(), qPrintable( tile.result.message() ) );
    QCOMPARE( tile.legend, whole.legend );
    const QString paths[2] = { tile.outputPath, tile.smoothedPath };
    for ( int p = 0; p < 2; ++p )
    {
      // A tile of a map of classes shows them as the whole map does: colours, names and its style.
      QCOMPARE( readMapClasses( paths[p] ), readMapClasses( p == 0 ? whole.outputPath : whole.smoothedPath ) );
      // Keeps the comparison above from passing on two empty lists when there are classes; a
      // presence and absence map has none.
      QCOMPARE( readMapClasses( paths[p] ).size(), classes ? 3 : 0 );
      QCOMPARE( QFileInfo::exists( mapStylePath( paths[p] ) ), classes );
      std::vector<unsigned char> values;
      QVERIFY( readTile( paths[p], &values, &width, &height, gt ) );
      // Each row of the tile is compared with its stretch of the whole map. Row 0 of the tile at
      // 60, 40 matches offsets 40 * 97 + 60 = 3940 to 3976.
      for ( int row = 0; row < window.height; ++row )
        QVERIFY( std::equal( values.begin() + row * width, values.begin() + ( row + 1 ) * width,
                             expected[p].begin() + ( window.yOffset + row ) * WIDTH + window.xOffset ) );
    }
  }
}

// Each row names the one option that the test adds to a run that only trains.
void TestWindowRun::trainOnlyRefusals_data()
{
  QTest::addColumn<QString>( "what" );
  QTest::newRow( "a saved model" ) << "model";
  QTest::newRow( "smoothing" ) << "smooth";
  QTest::newRow( "a window" ) << "window";
  QTest::newRow( "a probability" ) << "probability";
}

void TestWindowRun::trainOnlyRefusals()
{
  QFETCH( QString, what );
  RunRequest r = request( mDir.filePath( QStringLiteral( "refused.tif" ) ), what == QLatin1String( "smooth" ) ? 3 : 0, ClassifierAlgorithm::DecisionTree );
  r.trainOnly = true;
  // The test makes no such file: the refusal has to come from combining a model with training
  // only.
  if ( what == QLatin1String( "model" ) )
    r.modelPath = mDir.filePath( QStringLiteral( "some_tree.yaml" ) );
  if ( what == QLatin1String( "window" ) )
    r.window = { 0, 0, 10, 10 };
  r.probability = what == QLatin1String( "probability" );
  const RunPlan plan( r );
  QVERIFY( !plan.check().ok() );
  // The same words are expected for all four options, so a refusal for some other reason does not
  // pass.
  QVERIFY2( plan.check().message().contains( QStringLiteral( "only trains" ) ), qPrintable( plan.check().message() ) );
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class, or its meta-object would be missing at link time.
ARBOLUX_TEST_MAIN( TestWindowRun )
#include "test_windowrun.moc"
