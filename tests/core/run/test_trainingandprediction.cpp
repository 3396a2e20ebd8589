/*
 * Runs whole classifications on small synthetic rasters and checks the map, the model files, the
 * sample points, the messages and the progress that come out. Before each test function and data
 * row, init() makes a fresh folder and polygon layers. The tests then write a raster, let
 * options() build a request, hand it to runClassification() and read the output files back.
 * Polygons and rasters share the geotransform GT, which is why sample counts and pixel classes can
 * be worked out by hand. Some tests change state of the whole process, such as the Qt message
 * handler or the file size limit, and put it back before they check results.
 */
#include <algorithm>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>

#include <opencv2/ml.hpp>

#include <qgsfeatureiterator.h>

#include "classificationrun.h"
#include "outputtransaction.h"
#include "rasterfileinfo.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  // GDAL order: x origin, pixel width, row rotation, y origin, column rotation, pixel height. The
  // height is negative, so y falls as the row grows: the centre of column 2, row 3 lies at x =
  // 500025, y = 4999965.
  const double GT[6] = { 500000, 10, 0, 5000000, 0, -10 };

  using testutils::RecordingFeedback;

  // Training and prediction, driven through whole runs on one raster.

  QStringList sDebugLines;
  // A Qt message handler is a plain function pointer and can't capture, so the lines go to the
  // static list, which has to be cleared before a recording starts.
  void recordDebug( QtMsgType type, const QMessageLogContext &, const QString &message )
  {
    // Messages of other types are dropped while this handler is installed; they don't reach the
    // handler it replaced.
    if ( type == QtDebugMsg )
      sDebugLines << message;
  }

  //! Limits the size of the files this process writes (RLIMIT_FSIZE) while it lives, SIGXFSZ ignored.
  class FileSizeLimit
  {
    public:
      // The limit covers the whole process, not just the calling thread, so an object of this
      // class belongs in the smallest scope that holds the run.
      explicit FileSizeLimit( rlim_t bytes )
      {
        ::getrlimit( RLIMIT_FSIZE, &mBefore );
        // The default action of SIGXFSZ ends the process. With the signal ignored, a write past
        // the limit returns EFBIG, and the code under test gets to handle the error.
        mSignal = std::signal( SIGXFSZ, SIG_IGN );
        // The copy keeps the hard limit and lowers only the soft one. An unprivileged process may
        // raise its soft limit again up to the hard one, which the destructor depends on.
        rlimit limit = mBefore;
        limit.rlim_cur = bytes;
        ::setrlimit( RLIMIT_FSIZE, &limit );
      }
      // The limit goes back before the signal handler does. In the other order, a write in between
      // could still hit the low limit and end the process.
      ~FileSizeLimit()
      {
        ::setrlimit( RLIMIT_FSIZE, &mBefore );
        std::signal( SIGXFSZ, mSignal );
      }
      // A copy would restore the saved state a second time, possibly while the first object still
      // relies on the lowered limit.
      FileSizeLimit( const FileSizeLimit & ) = delete;
      FileSizeLimit &operator=( const FileSizeLimit & ) = delete;

    private:
      // Both limits as found at construction, written back unchanged at the end.
      rlimit mBefore {};
      // The handler that std::signal() returned when SIGXFSZ was set to be ignored.
      void ( *mSignal )( int ) = SIG_DFL;
  };

  //! Presence values on the left half, absence values on the right; whole numbers unless \a offset.
  double pixelValue( int width, int band, int x, int y, double offset )
  {
    // Integer division puts the border at column width / 2: at width 300, column 149 is the last
    // presence column. Values here are 200 to 202 plus the offset.
    if ( x < width / 2 )
      return 200 + ( x + y + band ) % 3 + offset;
    // Values here are 50 to 53 plus the offset, far below the other half, so one threshold on one
    // band already separates the classes.
    return 50 + ( x + 2 * y + band ) % 4 + offset;
  }

  //! A polygon whose inside holds exactly the pixel centres of columns c0..c1 and rows r0..r1.
  QString pixelBox( int c0, int r0, int c1, int r1 )
  {
    // The edges run 0.2 pixel inside the outer pixels, clear of every pixel centre. For columns 2
    // to 11, x goes from 500022 to 500118: the centres 500025 and 500115 are inside, while 500015
    // and 500125 of the neighbouring columns are outside.
    const double x0 = GT[0] + GT[1] * ( c0 + 0.2 );
    const double x1 = GT[0] + GT[1] * ( c1 + 0.8 );
    // GT[5] is negative, so y0 is the upper edge. Rows 3 to 12 give 4999968 down to 4999872,
    // around the centres 4999965 and 4999875.
    const double y0 = GT[3] + GT[5] * ( r0 + 0.2 );
    const double y1 = GT[3] + GT[5] * ( r1 + 0.8 );
    // Each arg() call fills all places of the lowest marker left, so the order x0, y0, x1, y1
    // matters. The ring repeats its first corner to close. Fixed notation with three decimals
    // keeps large coordinates free of exponents.
    return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" ).arg( x0, 0, 'f', 3 ).arg( y0, 0, 'f', 3 ).arg( x1, 0, 'f', 3 ).arg( y1, 0, 'f', 3 );
  }

  // The layer has the same coordinate system as the rasters the tests write, so the numbers from
  // pixelBox() fit the raster grid as they are.
  std::unique_ptr<QgsVectorLayer> polygonLayer( const QString &name, const QString &wkt )
  {
    return testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), name, QStringList { wkt } );
  }

  bool exists( const QString &path )
  {
    return QFileInfo::exists( path );
  }
} // namespace

// Lets addColumn() and QFETCH carry the enum as a test data column. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestTrainingAndPrediction : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void classifies_data();
    void classifies();
    void valuesUnseenInTrainingClassified_data();
    void valuesUnseenInTrainingClassified();
    void treeLoadsBackWithSamePredictions();
    void companionNamesUseBaseName();
    void pointsHoldTheTrainingSamples();
    void saveErrorGoesOn();
    void failures_data();
    void failures();
    void progressAndDebugLines();
    void byteRasterSameAsFloatRaster_data();
    void byteRasterSameAsFloatRaster();
    void forestRunsIdentical();

  private:
    // An offset with a fraction needs a floating point type; the default GDT_Byte holds whole
    // values only.
    QString makeRaster( const QString &name, int width, int height, int bands, GDALDataType type = GDT_Byte, double offset = 0 );
    QString makeNoisyRaster( const QString &name, int width, int height, GDALDataType type );
    RunRequest options( const QString &input, const QString &output );

    // Replaced by init(); destroying the old object deletes the earlier folder with its files, so
    // no test sees the output of another.
    std::unique_ptr<QTemporaryDir> mDir;
    // This layer and mAbsence fit rasters with at least 172 columns and 30 rows whose middle
    // column lies between 12 and 160. Tests on smaller rasters or with other value patterns bring
    // their own polygons.
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
    // Covers coordinates 0 to 100, far from the rasters near x = 500000 and y = 5000000, so it
    // yields no samples.
    std::unique_ptr<QgsVectorLayer> mOutside;
};

// QTest calls this slot before each test function and again before each data row, so changes to
// the folder don't carry over.
void TestTrainingAndPrediction::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  // 10 x 10 presence pixels on the left, 12 x 10 absence pixels on the right.
  mPresence = polygonLayer( QStringLiteral( "presence" ), pixelBox( 2, 3, 11, 12 ) );
  mAbsence = polygonLayer( QStringLiteral( "absence" ), pixelBox( 160, 20, 171, 29 ) );
  mOutside = polygonLayer( QStringLiteral( "outside" ), QStringLiteral( "POLYGON((0 0, 100 0, 100 100, 0 100, 0 0))" ) );
}

// Returns the path, or an empty string when the write failed, so a caller can check success with
// isEmpty().
QString TestTrainingAndPrediction::makeRaster( const QString &name, int width, int height, int bands, GDALDataType type, double offset )
{
  const QString path = mDir->filePath( name );
  const bool written = testutils::writeRaster(
    path, width, height, bands, GT, testutils::wktForEpsg( 32633 ), [width, offset]( int b, int x, int y ) { return pixelValue( width, b, x, y, offset ); },
    type );
  return written ? path : QString();
}

//! Whole values over 0..255 whose classes overlap, so that the model grows many splits.
QString TestTrainingAndPrediction::makeNoisyRaster( const QString &name, int width, int height, GDALDataType type )
{
  const QString path = mDir->filePath( name );
  const bool written = testutils::writeRaster(
    path, width, height, 4, GT, testutils::wktForEpsg( 32633 ),
    [width]( int b, int x, int y ) {
      // Unsigned arithmetic wraps around by definition, so the value depends on band, column and
      // row alone. Two calls with different data types therefore produce the same pixels.
      const unsigned hash = ( static_cast<unsigned>( x ) * 2654435761u ) ^ ( static_cast<unsigned>( y ) * 40503u ) ^ ( static_cast<unsigned>( b ) * 97u );
      // The noise term runs from -70 to 69, so the left half holds 65 to 204 and the right half 50
      // to 189. Between 65 and 189 a value may belong to either class, and no single threshold
      // separates them.
      const int base = x < width / 2 ? 135 : 120;
      return static_cast<double>( std::clamp( base + static_cast<int>( ( hash >> 7 ) % 140 ) - 70, 0, 255 ) );
    },
    type );
  return written ? path : QString();
}

// Fills in the input, the output, one layer per class and the project's transform context. The
// rest keeps the request's defaults, with which the tests expect a decision tree and no points
// file. Callers overwrite single fields before the run.
RunRequest TestTrainingAndPrediction::options( const QString &input, const QString &output )
{
  RunRequest o;
  o.rasters << RasterSource { QStringLiteral( "input" ), input };
  o.outputPath = output;
  // The request holds a snapshot of the layer, so it doesn't keep the layer itself alive.
  o.presenceLayers << VectorSource::fromLayer( mPresence.get() );
  o.absenceLayers << VectorSource::fromLayer( mAbsence.get() );
  o.transformContext = QgsProject::instance()->transformContext();
  return o;
}

void TestTrainingAndPrediction::classifies_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  // The GDAL type travels as int, which QTest knows without a metatype declaration; the test casts
  // it back.
  QTest::addColumn<int>( "type" );
  QTest::addColumn<double>( "offset" );

  QTest::newRow( "tree, discrete labels" ) << ClassifierAlgorithm::DecisionTree << true << static_cast<int>( GDT_Byte ) << 0.0;
  // Rows with the offset 0.5 use Float32, since a Byte raster could not store values such as
  // 200.5.
  QTest::newRow( "tree, discrete labels on fractions" ) << ClassifierAlgorithm::DecisionTree << true << static_cast<int>( GDT_Float32 ) << 0.5;
  QTest::newRow( "tree, regression" ) << ClassifierAlgorithm::DecisionTree << false << static_cast<int>( GDT_Byte ) << 0.0;
  QTest::newRow( "tree, regression on fractions" ) << ClassifierAlgorithm::DecisionTree << false << static_cast<int>( GDT_Float32 ) << 0.5;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false << static_cast<int>( GDT_Byte ) << 0.0;
  // A forest is expected to be a classifier with this flag on or off, so the row passes true where
  // the one above passes false.
  QTest::newRow( "forest ignores discrete labels" ) << ClassifierAlgorithm::RandomForest << true << static_cast<int>( GDT_Float32 ) << 0.5;
}

void TestTrainingAndPrediction::classifies()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );
  QFETCH( int, type );
  QFETCH( double, offset );

  // Several row blocks, the last one partial.
  const int width = 300;
  const int height = 500;
  const QString input = makeRaster( QStringLiteral( "input.tif" ), width, height, 3, static_cast<GDALDataType>( type ), offset );
  QVERIFY( !input.isEmpty() );
  const QString output = mDir->filePath( QStringLiteral( "result.tif" ) );

  RunRequest o = options( input, output );
  o.algorithm = algorithm;
  o.discreteLabels = discrete;
  RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( o, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // The boxes of init() cover 10 x 10 and 12 x 10 pixel centres, and each centre counts as one
  // sample.
  QCOMPARE( outcome.summary.presenceSamples, 100LL );
  QCOMPARE( outcome.summary.absenceSamples, 120LL );
  QVERIFY( feedback.notices.isEmpty() );

  GDALDatasetUniquePtr ds( GDALDataset::Open( output.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  QCOMPARE( QString( ds->GetDriver()->GetDescription() ), QStringLiteral( "GTiff" ) );
  QCOMPARE( ds->GetRasterXSize(), width );
  QCOMPARE( ds->GetRasterYSize(), height );
  QCOMPARE( ds->GetRasterCount(), 1 );
  QCOMPARE( ds->GetRasterBand( 1 )->GetRasterDataType(), GDT_Byte );
  int hasNoData = 0;
  // GetNoDataValue() returns a number even when the band has no such value, so only the flag
  // tells. In this map 0 stands for absence and 1 for presence.
  ds->GetRasterBand( 1 )->GetNoDataValue( &hasNoData );
  QVERIFY( !hasNoData );
  double gt[6];
  QCOMPARE( ds->GetGeoTransform( gt ), CE_None );
  for ( int i = 0; i < 6; ++i )
    QCOMPARE( gt[i], GT[i] );
  OGRSpatialReference expectedSrs;
  expectedSrs.importFromEPSG( 32633 );
  QVERIFY( ds->GetSpatialRef() && ds->GetSpatialRef()->IsSame( &expectedSrs ) );
  // Closes the dataset before the same file is read again below.
  ds.reset();

  const std::vector<double> values = testutils::readBand( output );
  QCOMPARE( static_cast<int>( values.size() ), width * height );
  // Mismatches are counted and compared once at the end, rather than running a test macro for each
  // of the 150000 pixels.
  int wrong = 0;
  for ( int y = 0; y < height; ++y )
  {
    for ( int x = 0; x < width; ++x )
    {
      if ( values[static_cast<size_t>( y * width + x )] != ( x < width / 2 ? 1.0 : 0.0 ) )
        ++wrong;
    }
  }
  QCOMPARE( wrong, 0 );

  const bool isTree = algorithm == ClassifierAlgorithm::DecisionTree;
  const QString treePath = mDir->filePath( QStringLiteral( "result_tree.yaml" ) );
  const QString forestPath = mDir->filePath( QStringLiteral( "result_forest.yaml" ) );
  // Each run leaves the model file of its own algorithm only, and the outcome's path for the other
  // one stays empty.
  QCOMPARE( exists( treePath ), isTree );
  QCOMPARE( outcome.treePath, isTree ? treePath : QString() );
  QCOMPARE( exists( forestPath ), !isTree );
  QCOMPARE( outcome.forestPath, isTree ? QString() : forestPath );
  if ( !isTree )
  {
    // The forest grew all its trees although a single one separates these classes.
    const cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::load( forestPath.toStdString() );
    QVERIFY( forest && forest->isClassifier() );
    // There is one root per tree, so this is the forest's size. The request sets no number of
    // trees, so 50 is the default the test pins down.
    QCOMPARE( static_cast<int>( forest->getRoots().size() ), 50 );
  }
  QVERIFY( !exists( mDir->filePath( QStringLiteral( "result_train_points.shp" ) ) ) );
  QVERIFY( outcome.pointsPath.isEmpty() );
}

void TestTrainingAndPrediction::valuesUnseenInTrainingClassified_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::newRow( "default tree" ) << ClassifierAlgorithm::DecisionTree;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest;
}

void TestTrainingAndPrediction::valuesUnseenInTrainingClassified()
{
  QFETCH( ClassifierAlgorithm, algorithm );

  // Trained on band values 10..20 (absence, rows 0..7 of columns 0..10) and 200..210 (presence,
  // rows 8..19); the rest of the raster holds 5..25 and 190..220, mostly values training never
  // saw. Bands taken as categories sent those down the larger class's side.
  const int width = 64;
  const int height = 20;
  const QString input = mDir->filePath( QStringLiteral( "unseen.tif" ) );
  // The band shifts the pattern but never moves a value out of its range. That allows the check
  // below to call the function with band 0, although the file's bands count from 1.
  const auto value = []( int b, int x, int y ) -> double {
    // Only columns 0 to 10 are trained on. Eleven neighbouring columns modulo 11 give each
    // remainder once, so every row of this part holds its whole range, 10 to 20 or 200 to 210.
    if ( x <= 10 )
      return y < 8 ? 10 + ( x + b ) % 11 : 200 + ( x + y + b ) % 11;
    if ( x < 32 )
      return 5 + ( x + y + b ) % 21;
    return 190 + ( x + y + b ) % 31;
  };
  QVERIFY( testutils::writeRaster( input, width, height, 2, GT, testutils::wktForEpsg( 32633 ), value, GDT_Int16 ) );
  const std::unique_ptr<QgsVectorLayer> absence = polygonLayer( QStringLiteral( "a" ), pixelBox( 0, 0, 10, 7 ) );
  const std::unique_ptr<QgsVectorLayer> presence = polygonLayer( QStringLiteral( "p" ), pixelBox( 0, 8, 10, 19 ) );
  RunRequest o = options( input, mDir->filePath( QStringLiteral( "unseen_out.tif" ) ) );
  // The layers of init() don't fit here: the absence box starts at column 160 of a 64 column
  // raster, and the presence box would cross both classes.
  o.presenceLayers = { VectorSource::fromLayer( presence.get() ) };
  o.absenceLayers = { VectorSource::fromLayer( absence.get() ) };
  o.algorithm = algorithm;
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( o, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // 11 columns by 12 rows of presence against 11 by 8 of absence. Presence is thus the larger
  // class, the one that unknown categories would have drifted to.
  QCOMPARE( outcome.summary.presenceSamples, 132LL );
  QCOMPARE( outcome.summary.absenceSamples, 88LL );

  const std::vector<double> out = testutils::readBand( o.outputPath );
  QCOMPARE( static_cast<int>( out.size() ), width * height );
  QStringList wrong;
  for ( int y = 0; y < height; ++y )
  {
    for ( int x = 0; x < width; ++x )
    {
      // Low values end at 25 and high ones start at 190, so 190 separates the classes for trained
      // and untrained pixels alike.
      const double expected = value( 0, x, y ) >= 190 ? 1 : 0;
      if ( out[static_cast<size_t>( y * width + x )] != expected )
        wrong << QStringLiteral( "(%1, %2) = %3" ).arg( x ).arg( y ).arg( value( 0, x, y ) );
    }
  }
  QVERIFY2( wrong.isEmpty(), qPrintable( wrong.join( QStringLiteral( ", " ) ) ) );
}

void TestTrainingAndPrediction::treeLoadsBackWithSamePredictions()
{
  const int width = 40;
  const int height = 30;
  const QString input = makeRaster( QStringLiteral( "small.tif" ), width, height, 3 );
  const QString output = mDir->filePath( QStringLiteral( "small_out.tif" ) );
  RunRequest o = options( input, output );
  // At width 40 the classes meet at column 20. These boxes stay on their own side, columns 1 to 12
  // and 24 to 36.
  const std::unique_ptr<QgsVectorLayer> presence = polygonLayer( QStringLiteral( "p" ), pixelBox( 1, 1, 12, 12 ) );
  const std::unique_ptr<QgsVectorLayer> absence = polygonLayer( QStringLiteral( "a" ), pixelBox( 24, 2, 36, 14 ) );
  o.presenceLayers = { VectorSource::fromLayer( presence.get() ) };
  o.absenceLayers = { VectorSource::fromLayer( absence.get() ) };
  RunFeedback feedback;
  const StepResult result = runClassification( o, feedback ).result;
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  const QString treePath = mDir->filePath( QStringLiteral( "small_out_tree.yaml" ) );
  QFile file( treePath );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  // The newline before the name makes sure it is a key at the start of a line, not text within
  // another entry. The load below asks for that same name.
  QVERIFY( file.readAll().contains( "\nMyTree:" ) );
  const cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::load( treePath.toStdString(), "MyTree" );
  QVERIFY( tree && tree->isTrained() );
  QVERIFY( tree->isClassifier() );

  const std::vector<double> out = testutils::readBand( output );
  std::vector<std::vector<double>> bands;
  for ( int b = 1; b <= 3; ++b )
    bands.push_back( testutils::readBand( input, b ) );
  // One row per pixel and one column per band, in the 32-bit floats that OpenCV's predict() takes.
  // The matrix is filled anew for each raster row.
  cv::Mat rowSamples( width, 3, CV_32F );
  for ( int y = 0; y < height; ++y )
  {
    for ( int x = 0; x < width; ++x )
    {
      for ( int b = 0; b < 3; ++b )
        rowSamples.at<float>( x, b ) = static_cast<float>( bands[static_cast<size_t>( b )][static_cast<size_t>( y * width + x )] );
    }
    cv::Mat batch;
    tree->predict( rowSamples, batch );
    for ( int x = 0; x < width; ++x )
    {
      // Each pixel is predicted alone and within its row, and both must agree. The map must then
      // hold the same label, which shows that the saved tree is the one the run used.
      const float single = tree->predict( rowSamples.row( x ) );
      QCOMPARE( single, batch.at<float>( x ) );
      QCOMPARE( out[static_cast<size_t>( y * width + x )], static_cast<double>( static_cast<int>( single ) ) );
    }
  }
}

void TestTrainingAndPrediction::companionNamesUseBaseName()
{
  // At 200 x 40 the raster holds both boxes of init(), whose last column is 171 and last row 29.
  const QString input = makeRaster( QStringLiteral( "in.tif" ), 200, 40, 2 );
  // A run on "my.tif" first: a run on "my.result.tif" beside it must leave its files alone.
  const auto contents = [this]( const QStringList &names ) {
    QMap<QString, QByteArray> read;
    for ( const QString &name : names )
    {
      QFile file( mDir->filePath( name ) );
      read[name] = file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray();
    }
    return read;
  };
  // A forest: the tree run beside it removes the forest of its own name only.
  const QStringList first { "my.tif", "my_forest.yaml", "my_report.json", "my_train_points.shp", "my_train_points.dbf" };
  // The name "my" is what a cut at the first dot of "my.result.tif" would leave. If companion
  // names were built that way, the second run would write its report and points over these files.
  RunRequest earlier = options( input, mDir->filePath( QStringLiteral( "my.tif" ) ) );
  earlier.savePoints = true;
  earlier.algorithm = ClassifierAlgorithm::RandomForest;
  RunFeedback earlierFeedback;
  QVERIFY( runClassification( earlier, earlierFeedback ).result.ok() );
  const QMap<QString, QByteArray> before = contents( first );
  for ( const QByteArray &content : before )
    QVERIFY( !content.isEmpty() );

  const QString output = mDir->filePath( QStringLiteral( "my.result.tif" ) );
  RunRequest o = options( input, output );
  o.savePoints = true;
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( o, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( exists( output ) );
  // Only the last suffix is removed: "my.result.tif" gives "my.result", followed by the ending of
  // each companion file.
  QCOMPARE( outcome.treePath, mDir->filePath( QStringLiteral( "my.result_tree.yaml" ) ) );
  QCOMPARE( outcome.pointsPath, mDir->filePath( QStringLiteral( "my.result_train_points.shp" ) ) );
  QCOMPARE( outcome.reportPath, mDir->filePath( QStringLiteral( "my.result_report.json" ) ) );
  QVERIFY( exists( outcome.treePath ) );
  QVERIFY( exists( outcome.pointsPath ) );
  // Whole contents are compared, so a file rewritten with other data is caught as well as a
  // deleted one.
  QCOMPARE( contents( first ), before );
}

void TestTrainingAndPrediction::pointsHoldTheTrainingSamples()
{
  const int width = 200;
  const QString input = makeRaster( QStringLiteral( "pts.tif" ), width, 40, 3 );
  const QString output = mDir->filePath( QStringLiteral( "pts_out.tif" ) );
  RunRequest o = options( input, output );
  o.savePoints = true;
  o.algorithm = ClassifierAlgorithm::RandomForest;
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( o, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );

  QgsVectorLayer points( outcome.pointsPath, QStringLiteral( "points" ), QStringLiteral( "ogr" ) );
  QVERIFY( points.isValid() );
  // 100 presence and 120 absence samples, one point each.
  QCOMPARE( points.featureCount(), 220LL );
  QCOMPARE( points.fields().names(),
            QStringList( { QStringLiteral( "Band_1" ), QStringLiteral( "Band_2" ), QStringLiteral( "Band_3" ), QStringLiteral( "Class" ) } ) );
  QVERIFY( points.crs().authid() == QStringLiteral( "EPSG:32633" ) );

  std::vector<std::vector<double>> bands;
  for ( int b = 1; b <= 3; ++b )
    bands.push_back( testutils::readBand( input, b ) );
  const RasterFileInfo info( input );
  int presence = 0;
  QgsFeatureIterator it = points.getFeatures();
  QgsFeature f;
  while ( it.nextFeature( f ) )
  {
    const QgsPointXY p = f.geometry().asPoint();
    // Undoes the geotransform. x = 500025 gives 2.5 and so column 2; y = 4999965 gives -35 / -10 =
    // 3.5 and so row 3. Rounding down finds the pixel for a point anywhere inside it.
    const int col = static_cast<int>( std::floor( ( p.x() - GT[0] ) / GT[1] ) );
    const int row = static_cast<int>( std::floor( ( p.y() - GT[3] ) / GT[5] ) );
    // Attributes 0 to 2 are the bands and 3 is the class, the field order checked above.
    for ( int b = 0; b < 3; ++b )
      QCOMPARE( f.attribute( b ).toDouble(), bands[static_cast<size_t>( b )][static_cast<size_t>( row * width + col )] );
    const int cls = f.attribute( 3 ).toInt();
    QCOMPARE( cls, col < width / 2 ? 1 : 0 );
    // The class is 1 for presence and 0 for absence, so the sum counts the presence points.
    presence += cls;
  }
  QCOMPARE( presence, 100 );
  QVERIFY( !exists( mDir->filePath( QStringLiteral( "pts_out_tree.yaml" ) ) ) );
}

void TestTrainingAndPrediction::saveErrorGoesOn()
{
  // The 24 bands make the table large: 220 points with 25 fields are 5500 cells. The map stays
  // small at 200 x 40 one-byte pixels, or 8000 bytes, well under the limit of 32768.
  const QString input = makeRaster( QStringLiteral( "se.tif" ), 200, 40, 24 );
  const QString output = mDir->filePath( QStringLiteral( "se_out.tif" ) );
  RunRequest o = options( input, output );
  o.savePoints = true;
  RecordingFeedback feedback;
  // Declared outside the inner block so that it survives the end of the limit, which is lifted
  // before the checks write or read anything.
  RunOutcome outcome;
  {
    // A file size limit between the map's size and the shapefile table's, as "ulimit -f" sets
    // it: the table's writes fail with EFBIG (SIGXFSZ ignored, as the command line does), even
    // as root, while the map and the model fit.
    const FileSizeLimit limit( 32 * 1024 );
    outcome = runClassification( o, feedback );
  }
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( feedback.notices.size(), 1 );
  QCOMPARE( feedback.notices.at( 0 ).first, QStringLiteral( "Save error" ) );
  QVERIFY2( feedback.notices.at( 0 ).second.startsWith( QStringLiteral( "Export to vector file failed.\nError: " ) ),
            qPrintable( feedback.notices.at( 0 ).second ) );
  QVERIFY( feedback.notices.at( 0 ).second.size() > QStringLiteral( "Export to vector file failed.\nError: " ).size() );
  QVERIFY2( feedback.notices.at( 0 ).second.endsWith( QStringLiteral( "Check the free space of its folder." ) ),
            qPrintable( feedback.notices.at( 0 ).second ) );
  QVERIFY( outcome.pointsPath.isEmpty() );
  // All three parts are checked, since some may have been written in full before the table failed.
  QVERIFY( !exists( mDir->filePath( QStringLiteral( "se_out_train_points.dbf" ) ) ) );
  QVERIFY( !exists( mDir->filePath( QStringLiteral( "se_out_train_points.shp" ) ) ) );
  QVERIFY( !exists( mDir->filePath( QStringLiteral( "se_out_train_points.shx" ) ) ) );

  // The run went on after the notice and produced the full result.
  QVERIFY( feedback.isFinished() );
  const std::vector<double> values = testutils::readBand( output );
  QCOMPARE( static_cast<int>( values.size() ), 200 * 40 );
  // Index 5 is column 5 of the first row, in the presence half; index 195 is in the absence half.
  QCOMPARE( values[5], 1.0 );
  QCOMPARE( values[195], 0.0 );
  QVERIFY( exists( mDir->filePath( QStringLiteral( "se_out_tree.yaml" ) ) ) );
  QCOMPARE( QDir( mDir->path() ).entryList( { OutputTransaction::prefix() + QStringLiteral( "*" ) }, QDir::Files ), QStringList() );
}

// The first column picks a branch in failures() and has to match its text exactly. A kind without
// a branch would run the unchanged request, which succeeds and so fails the test. The second
// column is a part of the expected message, not all of it.
void TestTrainingAndPrediction::failures_data()
{
  QTest::addColumn<QString>( "kind" );
  QTest::addColumn<QString>( "expected" );

  QTest::newRow( "input cannot be opened" ) << "missing input"
                                            << "Cannot open raster";
  QTest::newRow( "output folder missing" ) << "missing folder"
                                           << "cannot be created";
  QTest::newRow( "output under a file" ) << "under file"
                                         << "cannot be created";
  QTest::newRow( "no samples" ) << "no samples"
                                << "No training samples were collected from the presence and absence layers";
  QTest::newRow( "no presence samples" ) << "no presence"
                                         << "for presence. The presence layers may not overlap the raster";
  QTest::newRow( "no absence samples" ) << "no absence"
                                        << "for absence. The absence layers may not overlap the raster";
  // The branch for this row also names a raster that doesn't exist. Getting the parameter message
  // instead of "Cannot open raster" proves that the parameters are checked first.
  QTest::newRow( "parameter out of range, before the raster is read" ) << "bad parameter"
                                                                       << "The value 0 for the random forest's number of trees is out of range: use 1 to 1000.";
  QTest::newRow( "more variables per split than bands" ) << "split vars"
                                                         << "The random forest's variables per split (3) exceed the raster's 2 bands.";
  QTest::newRow( "output is the input" ) << "output is input"
                                         << "which is one of the input rasters";
  QTest::newRow( "output is a layer's file through another spelling" ) << "output is protected"
                                                                       << "belongs to one of the presence or absence layers";
  QTest::newRow( "tree file is a layer's file" ) << "tree is protected"
                                                 << "belongs to one of the presence or absence layers";
  QTest::newRow( "shapefile part is a layer's file" ) << "points are protected"
                                                      << "belongs to one of the presence or absence layers";
}

void TestTrainingAndPrediction::failures()
{
  QFETCH( QString, kind );
  QFETCH( QString, expected );

  const QString input = makeRaster( QStringLiteral( "fin.tif" ), 200, 40, 2 );
  const QString other = makeRaster( QStringLiteral( "other.tif" ), 20, 10, 1 );
  QString output = mDir->filePath( QStringLiteral( "fout.tif" ) );
  RunRequest o = options( input, output );
  // With points requested, the shapefile parts are among the planned outputs, which the row on
  // protected points needs.
  o.savePoints = true;

  if ( kind == QLatin1String( "bad parameter" ) )
  {
    o.rasters = { RasterSource { QStringLiteral( "nothing" ), mDir->filePath( QStringLiteral( "nothing.tif" ) ) } };
    o.parameters.forestTrees = 0;
  }
  else if ( kind == QLatin1String( "split vars" ) )
  {
    o.algorithm = ClassifierAlgorithm::RandomForest;
    // The raster has 2 bands, so 3 is the smallest value over the limit.
    o.parameters.forestSplitVars = 3;
  }
  else if ( kind == QLatin1String( "missing input" ) )
    o.rasters = { RasterSource { QStringLiteral( "nothing" ), mDir->filePath( QStringLiteral( "nothing.tif" ) ) } };
  else if ( kind == QLatin1String( "missing folder" ) )
    o.outputPath = mDir->filePath( QStringLiteral( "no/such/folder/fout.tif" ) );
  else if ( kind == QLatin1String( "under file" ) )
    o.outputPath = mDir->filePath( QStringLiteral( "other.tif/fout.tif" ) );
  else if ( kind == QLatin1String( "no samples" ) )
  {
    // Two layers (one layer on both sides is refused before any raster is read); a snapshot outlives its layer.
    const std::unique_ptr<QgsVectorLayer> farAway = polygonLayer( QStringLiteral( "far away" ), QStringLiteral( "POLYGON((0 0, 90 0, 90 90, 0 90, 0 0))" ) );
    // The second layer lives only within this branch and is gone when the run starts; the request
    // works from the snapshot taken here.
    o.presenceLayers = { VectorSource::fromLayer( mOutside.get() ) };
    o.absenceLayers = { VectorSource::fromLayer( farAway.get() ) };
  }
  else if ( kind == QLatin1String( "no presence" ) )
    o.presenceLayers = { VectorSource::fromLayer( mOutside.get() ) };
  else if ( kind == QLatin1String( "no absence" ) )
    o.absenceLayers = { VectorSource::fromLayer( mOutside.get() ), VectorSource::fromLayer( nullptr ) };
  else if ( kind == QLatin1String( "output is input" ) )
    o.outputPath = input;
  else if ( kind == QLatin1String( "output is protected" ) )
  {
    // Marks the second raster as a file of the layer. The output path below then reaches that file
    // through "/./sub/..", so comparing plain strings would miss the match.
    o.presenceLayers[0].files << other;
    o.outputPath = mDir->path() + QStringLiteral( "/./sub/../other.tif" );
    // The folder has to exist for the path through "sub/.." to resolve. Being a folder, it doesn't
    // appear in the file lists compared later.
    QVERIFY( QDir( mDir->path() ).mkdir( QStringLiteral( "sub" ) ) );
  }
  else if ( kind == QLatin1String( "tree is protected" ) )
  {
    // The file is a copy of a raster, not a model; it only has to exist under the name that the
    // run would give its tree.
    QVERIFY( QFile::copy( other, mDir->filePath( QStringLiteral( "fout_tree.yaml" ) ) ) );
    o.presenceLayers[0].files << mDir->filePath( QStringLiteral( "fout_tree.yaml" ) );
  }
  else if ( kind == QLatin1String( "points are protected" ) )
  {
    // Only the table part is claimed by the layer, so the check has to cover more than the .shp
    // file named in the outcome.
    QVERIFY( QFile::copy( other, mDir->filePath( QStringLiteral( "fout_train_points.dbf" ) ) ) );
    o.absenceLayers[0].files << mDir->filePath( QStringLiteral( "fout_train_points.dbf" ) );
  }

  // Taken after the branches above, so files they create count as already there.
  QMap<QString, QByteArray> before;
  for ( const QString &name : QDir( mDir->path() ).entryList( QDir::Files ) )
  {
    QFile f( mDir->filePath( name ) );
    QVERIFY( f.open( QIODevice::ReadOnly ) );
    before[name] = f.readAll();
  }

  RecordingFeedback feedback;
  RunOutcome outcome;
  {
    // Keeps GDAL's own error output out of the test log for as long as this block lasts.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    outcome = runClassification( o, feedback );
  }
  const StepResult result = outcome.result;
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().contains( expected ), qPrintable( result.message() ) );
  QVERIFY( outcome.treePath.isEmpty() && outcome.pointsPath.isEmpty() );
  QVERIFY( !feedback.isFinished() );
  // These two messages pass on a reason after a colon; text has to follow the colon for the user
  // to learn why it failed.
  if ( expected == QLatin1String( "cannot be created" ) || expected == QLatin1String( "Cannot open raster" ) )
    QVERIFY2( result.message().contains( QStringLiteral( ": " ) ) && !result.message().endsWith( QStringLiteral( ": " ) ), qPrintable( result.message() ) );

  // Nothing new, nothing changed.
  const QStringList after = QDir( mDir->path() ).entryList( QDir::Files );
  // Works because the map returns its keys sorted and entryList() sorts by name as well.
  QCOMPARE( after, QStringList( before.keys() ) );
  for ( const QString &name : after )
  {
    QFile f( mDir->filePath( name ) );
    QVERIFY( f.open( QIODevice::ReadOnly ) );
    QVERIFY2( f.readAll() == before[name], qPrintable( name ) );
  }
}

void TestTrainingAndPrediction::progressAndDebugLines()
{
  const QString input = makeRaster( QStringLiteral( "p.tif" ), 200, 100, 3 );
  const QString output = mDir->filePath( QStringLiteral( "p_out.tif" ) );
  RecordingFeedback feedback;
  QList<double> runFractions;
  // The callback stores the progress of the whole run, so the checks below can compare values
  // across steps.
  feedback.onReport = [&runFractions]( RecordingFeedback &f ) { runFractions << f.runFraction(); };
  sDebugLines.clear();
  // The handler applies to the whole process, so the previous one is put back right after the run,
  // before any check can leave the function.
  const QtMessageHandler previous = qInstallMessageHandler( recordDebug );
  const RunOutcome outcome = runClassification( options( input, output ), feedback );
  qInstallMessageHandler( previous );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );

  // The steps the user sees, in order, the stages behind them, and the whole run moving forward to the end.
  QCOMPARE( feedback.labels, QStringList( { QStringLiteral( "Collect train data" ), QStringLiteral( "Classification" ) } ) );
  QCOMPARE( feedback.stages, ( QList<RunStage> { RunStage::Sampling, RunStage::Training, RunStage::Prediction, RunStage::Saving } ) );
  QVERIFY( std::is_sorted( runFractions.begin(), runFractions.end() ) );
  QCOMPARE( runFractions.last(), 1.0 );
  QVERIFY( feedback.isFinished() );
  // A few hundred reports a step at most, not one per sample or row.
  QVERIFY2( feedback.maxStepReports <= 400, qPrintable( QString::number( feedback.maxStepReports ) ) );

  // Other code may write debug lines too, so only the four expected kinds are kept before their
  // order is compared.
  QStringList lines;
  for ( const QString &line : std::as_const( sDebugLines ) )
  {
    if ( line == QLatin1String( "input raster opened" ) || line.startsWith( QLatin1String( "Band count" ) ) ||
         line.startsWith( QLatin1String( "Feature count" ) ) || line == QLatin1String( "output raster created" ) )
      lines << line;
  }
  // The feature count is the sum of both classes, 100 + 120.
  QCOMPARE( lines, QStringList( { QStringLiteral( "input raster opened" ), QStringLiteral( "Band count 3" ), QStringLiteral( "Feature count 220" ),
                                  QStringLiteral( "output raster created" ) } ) );
}

void TestTrainingAndPrediction::byteRasterSameAsFloatRaster_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::newRow( "tree, discrete labels" ) << ClassifierAlgorithm::DecisionTree << true;
  QTest::newRow( "tree, regression" ) << ClassifierAlgorithm::DecisionTree << false;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false;
}

void TestTrainingAndPrediction::byteRasterSameAsFloatRaster()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );

  // The same whole values stored as Byte (read as bytes, walked through the byte tables) and as
  // Float32 (read as floats, walked generically) give the same output, pixel for pixel.
  const int width = 300;
  const int height = 230;
  const QString bytes = makeNoisyRaster( QStringLiteral( "noisy_byte.tif" ), width, height, GDT_Byte );
  const QString floats = makeNoisyRaster( QStringLiteral( "noisy_float.tif" ), width, height, GDT_Float32 );
  QVERIFY( !bytes.isEmpty() && !floats.isEmpty() );
  // Checks that both files really hold the same values; otherwise a difference in the maps would
  // say nothing about the code that reads them.
  QCOMPARE( testutils::readBand( bytes, 3 ), testutils::readBand( floats, 3 ) );

  // Both boxes hold 136 x 196 pixels, so the classes are equally large. They keep to their side of
  // the border at column 150.
  const std::unique_ptr<QgsVectorLayer> presence = polygonLayer( QStringLiteral( "p" ), pixelBox( 5, 5, 140, 200 ) );
  const std::unique_ptr<QgsVectorLayer> absence = polygonLayer( QStringLiteral( "a" ), pixelBox( 160, 5, 295, 200 ) );
  std::vector<double> outputs[2];
  for ( int i = 0; i < 2; ++i )
  {
    const QString input = i == 0 ? bytes : floats;
    // Separate names keep the second run from replacing the first map.
    RunRequest o = options( input, mDir->filePath( i == 0 ? QStringLiteral( "from_byte.tif" ) : QStringLiteral( "from_float.tif" ) ) );
    o.presenceLayers = { VectorSource::fromLayer( presence.get() ) };
    o.absenceLayers = { VectorSource::fromLayer( absence.get() ) };
    o.algorithm = algorithm;
    o.discreteLabels = discrete;
    RunFeedback feedback;
    // The run seeds the forest's generator itself, whatever state the thread's generator is in.
    cv::theRNG().next();
    const StepResult result = runClassification( o, feedback ).result;
    QVERIFY2( result.ok(), qPrintable( result.message() ) );
    outputs[i] = testutils::readBand( o.outputPath );
    QCOMPARE( static_cast<int>( outputs[i].size() ), width * height );
  }
  QVERIFY( outputs[0] == outputs[1] );

  // Overlapping classes: both values appear, so the comparison covers many paths.
  const long long ones = std::count( outputs[0].begin(), outputs[0].end(), 1.0 );
  QVERIFY( ones > 0 && ones < width * height );
}

void TestTrainingAndPrediction::forestRunsIdentical()
{
  // Overlapping classes, so that forests grown from other draws differ.
  const int width = 120;
  const int height = 90;
  // The noise is drawn before the raster is written, so a pixel's value doesn't depend on the
  // order in which the writer asks for it. The fixed seed makes it the same in each test run.
  std::vector<float> noise( static_cast<size_t>( 3 * width * height ) );
  cv::RNG rng( 3 );
  for ( float &v : noise )
    v = rng.uniform( -60.f, 60.f );
  const QString input = mDir->filePath( QStringLiteral( "seeded.tif" ) );
  QVERIFY( testutils::writeRaster(
    input, width, height, 3, GT, testutils::wktForEpsg( 32633 ),
    [&]( int b, int x, int y ) { return ( x < width / 2 ? 140.0 : 115.0 ) + noise[static_cast<size_t>( ( ( b - 1 ) * height + y ) * width + x )]; },
    GDT_Float32 ) );
  const std::unique_ptr<QgsVectorLayer> presence = polygonLayer( QStringLiteral( "p" ), pixelBox( 2, 2, 55, 85 ) );
  const std::unique_ptr<QgsVectorLayer> absence = polygonLayer( QStringLiteral( "a" ), pixelBox( 64, 2, 117, 85 ) );
  // Returns the bytes of the whole output file, or an empty array when the run or the reading
  // failed. Callers have to rule out the empty case before they compare.
  const auto run = [&]( const QString &name, int seed ) {
    RunRequest o = options( input, mDir->filePath( name ) );
    o.presenceLayers = { VectorSource::fromLayer( presence.get() ) };
    o.absenceLayers = { VectorSource::fromLayer( absence.get() ) };
    o.algorithm = ClassifierAlgorithm::RandomForest;
    // A few trees: the map of fifty hardly depends on their draws.
    o.parameters.forestTrees = 5;
    o.parameters.seed = seed;
    RunFeedback feedback;
    const StepResult result = runClassification( o, feedback ).result;
    if ( !result.ok() )
      return QByteArray();
    QFile file( o.outputPath );
    return file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray();
  };

  const QByteArray first = run( QStringLiteral( "first.tif" ), 0 );
  QVERIFY( !first.isEmpty() );
  // Moves this thread's generator on, so the second run starts from another state. An equal map
  // then shows that the request's seed alone decides the draws.
  cv::theRNG().next();
  QCOMPARE( run( QStringLiteral( "second.tif" ), 0 ), first );
  QByteArray inThread;
  // OpenCV keeps one generator per thread, so a new thread starts with its own state. The
  // immediate join() means that the two threads never use the layers at the same time.
  std::thread( [&] { inThread = run( QStringLiteral( "third.tif" ), 0 ); } ).join();
  QCOMPARE( inThread, first );
  const QByteArray other = run( QStringLiteral( "other.tif" ), 7 );
  // A failed run returns an empty array, which would also differ from the first map and make the
  // next check pass for the wrong reason.
  QVERIFY( !other.isEmpty() );
  // Shows that the seed reaches the forest; without this, the equal maps above could come from a
  // seed that is ignored.
  QVERIFY( other != first );
}

ARBOLUX_TEST_MAIN( TestTrainingAndPrediction )
#include "test_trainingandprediction.moc"
