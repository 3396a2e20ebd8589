#include <QCryptographicHash>

#include "classificationrun.h"
#include "testutils.h"

namespace
{
  const double sGeoTransform[6] = { 0, 1, 0, 20, 0, -1 };

  //! Clearly different band values left (presence) and right (absence) of column 20.
  double sceneValue( int band, int col, int )
  {
    return col < 20 ? 10.0 * band : 200.0 - 10.0 * band;
  }

  QByteArray checksum( const QString &path )
  {
    QFile file( path );
    if ( !file.open( QIODevice::ReadOnly ) )
      return {};
    return QCryptographicHash::hash( file.readAll(), QCryptographicHash::Sha256 );
  }

  QStringList workDirs()
  {
    return QDir( QDir::tempPath() ).entryList( { QStringLiteral( "arbolux*" ) }, QDir::Dirs | QDir::NoDotAndDotDot );
  }
} // namespace

class TestClassificationRun : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void oneRaster();
    void severalRastersAreStacked();
    void refusesToWriteOverAnInput_data();
    void refusesToWriteOverAnInput();
    void failuresEndTheRun_data();
    void failuresEndTheRun();

  private:
    RunRequest request( const QStringList &rasters, const QString &output ) const;

    QTemporaryDir mDir;
    QString mScene;
    QString mExtraBand;
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
    QString mOut;
};

void TestClassificationRun::initTestCase()
{
  // A temporary directory of this test's own, so that other programs' files don't count.
  const QString tmp = mDir.filePath( QStringLiteral( "tmp" ) );
  QVERIFY( QDir().mkpath( tmp ) );
  qputenv( "TMPDIR", tmp.toLocal8Bit() );
  QCOMPARE( QDir::tempPath(), tmp );
  const QString wkt = testutils::wktForEpsg( 32633 );
  mScene = mDir.filePath( QStringLiteral( "scene.tif" ) );
  mExtraBand = mDir.filePath( QStringLiteral( "extra.tif" ) );
  QVERIFY( testutils::writeRaster( mScene, 40, 20, 3, sGeoTransform, wkt, sceneValue ) );
  QVERIFY( testutils::writeRaster( mExtraBand, 40, 20, 1, sGeoTransform, wkt, []( int, int col, int ) { return col < 20 ? 5.0 : 250.0; } ) );
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ), { QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ), { QStringLiteral( "POLYGON((22 2, 38 2, 38 18, 22 18, 22 2))" ) } );
}

void TestClassificationRun::init()
{
  static int run = 0;
  mOut = mDir.filePath( QStringLiteral( "out%1" ).arg( ++run ) );
  QVERIFY( QDir().mkpath( mOut ) );
}

RunRequest TestClassificationRun::request( const QStringList &rasters, const QString &output ) const
{
  RunRequest r;
  for ( const QString &path : rasters )
    r.rasters << RasterSource { QFileInfo( path ).baseName(), path };
  r.presenceLayers << mPresence.get();
  r.absenceLayers << mAbsence.get();
  r.outputPath = output;
  r.transformContext = QgsProject::instance()->transformContext();
  return r;
}

void TestClassificationRun::oneRaster()
{
  RunRequest r = request( { mScene }, mOut + QStringLiteral( "/area.final.tif" ) );
  r.generalize = true;
  r.kernelSize = 3;
  testutils::RecordingSink sink;
  const QStringList dirsBefore = workDirs();

  const RunOutcome outcome = runClassification( r, sink );

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( sink.calls.first(), QStringLiteral( "startTotal 5" ) );
  QCOMPARE( sink.count( QStringLiteral( "advanceTotal" ) ), 5 );
  QCOMPARE( sink.calls.last(), QStringLiteral( "finishTotal" ) );
  QCOMPARE( workDirs(), dirsBefore );
  QCOMPARE( outcome.smoothedPath, mOut + QStringLiteral( "/area_smooth.tif" ) );
  QVERIFY( QFileInfo::exists( mOut + QStringLiteral( "/area_tree.yaml" ) ) );
  QCOMPARE( outcome.rasterInfo.bandCount(), 3 );

  for ( const QString &path : { outcome.outputPath, outcome.smoothedPath } )
  {
    const std::vector<double> values = testutils::readBand( path );
    QCOMPARE( values.size(), size_t( 800 ) );
    for ( int row = 0; row < 20; ++row )
    {
      QCOMPARE( values[row * 40 + 5], 1.0 );
      QCOMPARE( values[row * 40 + 35], 0.0 );
    }
  }
}

void TestClassificationRun::severalRastersAreStacked()
{
  RunRequest r = request( { mScene, mExtraBand }, mOut + QStringLiteral( "/stacked.tif" ) );
  r.algorithm = ClassifierAlgorithm::RandomForest;
  testutils::RecordingSink sink;
  const QStringList dirsBefore = workDirs();

  const RunOutcome outcome = runClassification( r, sink );

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( sink.calls.first(), QStringLiteral( "startTotal 7" ) );
  QCOMPARE( sink.count( QStringLiteral( "advanceTotal" ) ), 7 );
  QCOMPARE( sink.calls.last(), QStringLiteral( "finishTotal" ) );
  QCOMPARE( outcome.rasterInfo.bandCount(), 4 );
  // The stacked raster lived in a directory of the run's own, gone once the run is over.
  QCOMPARE( workDirs(), dirsBefore );
  QVERIFY( !QFileInfo::exists( mOut + QStringLiteral( "/stacked_tree.yaml" ) ) );
  const std::vector<double> values = testutils::readBand( outcome.outputPath );
  QCOMPARE( values[10 * 40 + 3], 1.0 );
  QCOMPARE( values[10 * 40 + 36], 0.0 );
}

void TestClassificationRun::refusesToWriteOverAnInput_data()
{
  QTest::addColumn<QString>( "inputName" );
  QTest::addColumn<QString>( "outputName" );
  QTest::addColumn<bool>( "stacked" );
  QTest::addColumn<bool>( "generalize" );

  QTest::newRow( "output is the raster" ) << "scene.tif" << "scene.tif" << false << false;
  QTest::newRow( "output is the second of two rasters" ) << "scene.tif" << "second.tif" << true << false;
  QTest::newRow( "smoothed companion is the raster" ) << "scene_smooth.tif" << "scene.v2.tif" << false << true;
}

void TestClassificationRun::refusesToWriteOverAnInput()
{
  QFETCH( QString, inputName );
  QFETCH( QString, outputName );
  QFETCH( bool, stacked );
  QFETCH( bool, generalize );

  const QString input = mOut + QStringLiteral( "/" ) + inputName;
  QVERIFY( QFile::copy( mScene, input ) );
  QStringList rasters { input };
  if ( stacked )
  {
    rasters << mOut + QStringLiteral( "/second.tif" );
    QVERIFY( QFile::copy( mExtraBand, rasters.last() ) );
  }
  QMap<QString, QByteArray> before;
  for ( const QString &path : rasters )
    before[path] = checksum( path );

  // Reached through a path that names the same file differently.
  RunRequest r = request( rasters, mOut + QStringLiteral( "/./" ) + outputName );
  r.generalize = generalize;
  testutils::RecordingSink sink;
  const RunOutcome outcome = runClassification( r, sink );

  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( QStringLiteral( "input rasters" ) ), qPrintable( outcome.result.message() ) );
  QVERIFY( sink.calls.isEmpty() );
  for ( const QString &path : rasters )
    QCOMPARE( checksum( path ), before.value( path ) );
  const QStringList left = QDir( mOut ).entryList( QDir::Files );
  QCOMPARE( left.size(), rasters.size() );
}

void TestClassificationRun::failuresEndTheRun_data()
{
  QTest::addColumn<QString>( "failure" );
  QTest::addColumn<QString>( "expected" );

  QTest::newRow( "missing raster" ) << "missing" << "missing.tif";
  QTest::newRow( "merge utility missing" ) << "utility" << "no_such_merge_utility";
  QTest::newRow( "no raster" ) << "none" << "There are no input raster(s) selected";
}

void TestClassificationRun::failuresEndTheRun()
{
  QFETCH( QString, failure );
  QFETCH( QString, expected );

  QStringList rasters;
  if ( failure == QLatin1String( "missing" ) )
    rasters << mOut + QStringLiteral( "/missing.tif" );
  else if ( failure == QLatin1String( "utility" ) )
    rasters << mScene << mExtraBand;
  RunRequest r = request( rasters, mOut + QStringLiteral( "/result.tif" ) );
  r.mergeUtility = QStringLiteral( "no_such_merge_utility" );
  testutils::RecordingSink sink;
  const QStringList dirsBefore = workDirs();

  RunOutcome outcome;
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    outcome = runClassification( r, sink );
  }

  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
  QVERIFY( !sink.calls.contains( QStringLiteral( "finishTotal" ) ) );
  QVERIFY( QDir( mOut ).entryList( QDir::Files ).isEmpty() );
  QCOMPARE( workDirs(), dirsBefore );
}

ARBOLUX_TEST_MAIN( TestClassificationRun )
#include "test_classificationrun.moc"
