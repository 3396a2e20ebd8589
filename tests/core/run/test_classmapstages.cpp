// Tests of the stages that give a map of classes its look: the plan names its style files and
// GDAL's side files, the smoothing stage takes the majority filter, the map and its smoothed map
// get their classes' colours and names and a QGIS style each, and a presence and absence run's
// files stay exactly as they were.

#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>

#include <opencv2/imgproc.hpp>

#include "classificationrun.h"
#include "classlegend.h"
#include "majorityfilter.h"
#include "maplegend.h"
#include "mapstyle.h"
#include "outputtransaction.h"
#include "rastersmoother.h"
#include "runcontext.h"
#include "runsaving.h"
#include "runsmoothing.h"
#include "testutils.h"

namespace
{
  const double GEO_TRANSFORM[6] = { 300000, 30, 0, 5000000, 0, -30 };
  constexpr int WIDTH = 41;
  constexpr int HEIGHT = 29;

  //! Three classes in bands with noise, and a corner without data: the majority filter changes it.
  double classValue( int, int col, int row )
  {
    if ( col < 4 && row < 3 )
      return 255;
    const unsigned hash = static_cast<unsigned>( col ) * 73856093u ^ static_cast<unsigned>( row ) * 19349663u;
    if ( hash % 5 == 0 )
      return ( hash / 5 ) % 3 * 10 + 2;
    return ( col / 14 ) * 10 + 2;
  }

  QByteArray fileHash( const QString &path )
  {
    QFile file( path );
    if ( !file.open( QIODevice::ReadOnly ) )
      return QByteArray();
    return QCryptographicHash::hash( file.readAll(), QCryptographicHash::Sha256 );
  }

  cv::Mat readImage( const QString &path )
  {
    const std::vector<double> values = testutils::readBand( path );
    if ( values.empty() )
      return cv::Mat();
    cv::Mat image( HEIGHT, WIDTH, CV_8UC1 );
    for ( size_t i = 0; i < values.size(); ++i )
      image.at<uchar>( static_cast<int>( i ) / WIDTH, static_cast<int>( i ) % WIDTH ) = static_cast<uchar>( values[i] );
    return image;
  }

  ClassLegend landCover()
  {
    return ClassLegend::ofClasses( { { 2, QStringLiteral( "water" ) }, { 12, QStringLiteral( "forest" ) }, { 22, QStringLiteral( "fields" ) } } );
  }
} // namespace

class TestClassMapStages : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void planNamesStyles_data();
    void planNamesStyles();
    void readOnlyStyleRefused();
    void classMapDescribedAndStyled();
    void presenceAbsenceFilesUnchanged_data();
    void presenceAbsenceFilesUnchanged();

  private:
    RunRequest request( const QString &output, bool classes, bool smooth ) const;
    //! Runs the map's description, the smoothing and the saving of a run of \a legend on a copy of the class scene.
    StepResult runStages( const RunRequest &request, const ClassLegend &legend );

    QTemporaryDir mDir;
    QString mScene;
    std::unique_ptr<QgsVectorLayer> mTraining;
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
};

void TestClassMapStages::initTestCase()
{
  mScene = mDir.filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( testutils::writeRaster( mScene, WIDTH, HEIGHT, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), classValue ) );
  {
    GDALDatasetUniquePtr ds( GDALDataset::Open( mScene.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    QCOMPARE( ds->GetRasterBand( 1 )->SetNoDataValue( 255 ), CE_None );
  }
  mTraining = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:32633&field=class:integer" ), QStringLiteral( "training" ),
                                      { QStringLiteral( "POINT(300100 4999900)" ), QStringLiteral( "POINT(300500 4999900)" ) } );
  // The two points are of the classes 1 and 2.
  QVERIFY( mTraining->dataProvider()->changeAttributeValues( { { 1, { { 0, 1 } } }, { 2, { { 0, 2 } } } } ) );
  mPresence = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:32633" ), QStringLiteral( "presence" ), { QStringLiteral( "POINT(300100 4999900)" ) } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:32633" ), QStringLiteral( "absence" ), { QStringLiteral( "POINT(300500 4999900)" ) } );
}

RunRequest TestClassMapStages::request( const QString &output, bool classes, bool smooth ) const
{
  RunRequest r = testutils::runRequest( { mScene }, mPresence.get(), mAbsence.get(), output );
  if ( classes )
  {
    r.presenceLayers.clear();
    r.absenceLayers.clear();
    r.trainingLayers << VectorSource::fromLayer( mTraining.get() );
    r.classField = QStringLiteral( "class" );
  }
  r.smooth = smooth;
  r.kernelSize = 5;
  return r;
}

void TestClassMapStages::planNamesStyles_data()
{
  QTest::addColumn<bool>( "classes" );
  QTest::addColumn<bool>( "smooth" );
  QTest::addColumn<bool>( "trainOnly" );
  QTest::addColumn<QStringList>( "added" );

  QTest::newRow( "presence and absence" ) << false << true << false << QStringList();
  QTest::newRow( "classes" ) << true << false << false << QStringList { "r.tif.aux.xml", "r.qml" };
  QTest::newRow( "classes smoothed" ) << true << true << false << QStringList { "r.tif.aux.xml", "r_smooth.tif.aux.xml", "r.qml", "r_smooth.qml" };
  QTest::newRow( "classes, train only" ) << true << false << true << QStringList();
}

void TestClassMapStages::planNamesStyles()
{
  QFETCH( bool, classes );
  QFETCH( bool, smooth );
  QFETCH( bool, trainOnly );
  QFETCH( QStringList, added );

  RunRequest r = request( mDir.filePath( QStringLiteral( "plan/r.tif" ) ), classes, smooth );
  r.trainOnly = trainOnly;
  RunRequest presenceAbsence = request( r.outputPath, false, smooth );
  presenceAbsence.trainOnly = trainOnly;
  const RunPlan plan( r );
  QVERIFY2( plan.check().ok(), qPrintable( plan.check().message() ) );
  // Beside the files of a presence and absence run, in their order, come the side files and styles.
  QStringList expected;
  for ( const QString &file : RunPlan( presenceAbsence ).files() )
  {
    expected << QFileInfo( file ).fileName();
    if ( added.contains( QFileInfo( file ).fileName() + QStringLiteral( ".aux.xml" ) ) )
      expected << QFileInfo( file ).fileName() + QStringLiteral( ".aux.xml" );
  }
  for ( const QString &name : added )
  {
    if ( name.endsWith( QLatin1String( ".qml" ) ) )
      expected << name;
  }
  QStringList planned;
  for ( const QString &file : plan.files() )
    planned << QFileInfo( file ).fileName();
  QCOMPARE( planned, expected );
  QCOMPARE( QFileInfo( plan.style().path ).fileName(), added.contains( QStringLiteral( "r.qml" ) ) ? QStringLiteral( "r.qml" ) : QString() );
  QCOMPARE( QFileInfo( plan.smoothedStyle().path ).fileName(),
            added.contains( QStringLiteral( "r_smooth.qml" ) ) ? QStringLiteral( "r_smooth.qml" ) : QString() );
}

void TestClassMapStages::readOnlyStyleRefused()
{
  for ( const QString &name : { QStringLiteral( "r.qml" ), QStringLiteral( "r_smooth.qml" ), QStringLiteral( "r.tif.aux.xml" ) } )
  {
    QTemporaryDir folder;
    const QString file = QDir( folder.path() ).filePath( name );
    QFile existing( file );
    QVERIFY( existing.open( QIODevice::WriteOnly ) );
    existing.close();
    QVERIFY( QFile::setPermissions( file, QFileDevice::ReadOwner | QFileDevice::ReadUser ) );
    const RunPlan plan( request( QDir( folder.path() ).filePath( QStringLiteral( "r.tif" ) ), true, true ) );
    QVERIFY( !plan.check().ok() );
    QVERIFY2( plan.check().message().contains( name ) && plan.check().message().contains( QStringLiteral( "read-only" ) ),
              qPrintable( plan.check().message() ) );
    // A presence and absence run neither writes nor removes the file.
    QVERIFY( RunPlan( request( QDir( folder.path() ).filePath( QStringLiteral( "r.tif" ) ), false, true ) ).check().ok() );
    QVERIFY( QFile::setPermissions( file, QFileDevice::ReadOwner | QFileDevice::WriteOwner ) );
  }
}

StepResult TestClassMapStages::runStages( const RunRequest &r, const ClassLegend &legend )
{
  RunFeedback feedback;
  RunOutcome outcome;
  outcome.plan = RunPlan( r );
  if ( !outcome.plan.check().ok() )
    return outcome.plan.check();
  OutputTransaction transaction;
  StepResult result;
  {
    RunContext run( r, outcome.plan, transaction, feedback, outcome );
    run.legend = legend;
    run.windowGrid = RasterFileInfo( mScene );
    QString error;
    run.outputTemp = transaction.stage( outcome.plan.output().path, &error );
    // The map as prediction leaves it: the pixels and the no-data value, no colours.
    if ( run.outputTemp.isEmpty() || !QFile::copy( mScene, run.outputTemp ) )
      return StepResult::failure( QStringLiteral( "cannot stage the map: %1" ).arg( error ) );
    result = describeRunMap( run, run.outputTemp, outcome.plan.output().path, outcome.plan.style().path );
    if ( result.ok() && r.smooth )
      result = smoothRunOutput( run, run.outputTemp );
  }
  saveRun( r, transaction, feedback, outcome, result );
  return outcome.result;
}

void TestClassMapStages::classMapDescribedAndStyled()
{
  const QString output = mDir.filePath( QStringLiteral( "classes/r.tif" ) );
  QVERIFY( QDir().mkpath( QFileInfo( output ).path() ) );
  const StepResult result = runStages( request( output, true, true ), landCover() );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  const QString smoothed = smoothedPath( output );
  for ( const QString &map : { output, smoothed } )
  {
    QCOMPARE( readMapClasses( map ), mapClasses( landCover() ) );
    QVERIFY( QFile::exists( map + QStringLiteral( ".aux.xml" ) ) );
    QFile style( mapStylePath( map ) );
    QVERIFY2( style.open( QIODevice::ReadOnly ), qPrintable( style.fileName() ) );
    QCOMPARE( style.readAll(), mapStyle( mapClasses( landCover() ) ) );
  }
  QVERIFY( readImage( output ).size() == cv::Size( WIDTH, HEIGHT ) );
  // The map's pixels are the scene's; the smoothed map is their 5 x 5 majority, which is not the median.
  const cv::Mat scene = readImage( mScene );
  QCOMPARE( cv::countNonZero( readImage( output ) != scene ), 0 );
  cv::Mat majority;
  majorityFilter( scene, majority, 5, 255 );
  QCOMPARE( cv::countNonZero( readImage( smoothed ) != majority ), 0 );
  const QString median = mDir.filePath( QStringLiteral( "classes/median.tif" ) );
  QVERIFY( smoothRaster( { mScene, median, QString(), QString() }, RasterFileInfo( mScene ), 5 ).ok() );
  QVERIFY( cv::countNonZero( readImage( median ) != majority ) > 0 );
  // Nothing else stays behind: no temporary file.
  QCOMPARE( QDir( QFileInfo( output ).path() ).entryList( { OutputTransaction::prefix() + QStringLiteral( "*" ) }, QDir::Files ), QStringList() );
}

void TestClassMapStages::presenceAbsenceFilesUnchanged_data()
{
  QTest::addColumn<bool>( "emptyLegend" );

  // The legend of a presence and absence run, and the empty legend of a run that has not set one.
  QTest::newRow( "presence and absence" ) << false;
  QTest::newRow( "no legend" ) << true;
}

void TestClassMapStages::presenceAbsenceFilesUnchanged()
{
  QFETCH( bool, emptyLegend );

  const QString output = mDir.filePath( QStringLiteral( "pa%1/r.tif" ).arg( emptyLegend ) );
  QVERIFY( QDir().mkpath( QFileInfo( output ).path() ) );
  const StepResult result = runStages( request( output, false, true ), emptyLegend ? ClassLegend() : ClassLegend::presenceAbsence() );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  // The map is left as prediction wrote it, and its smoothed map is the median, byte for byte.
  QCOMPARE( fileHash( output ), fileHash( mScene ) );
  const QString median = mDir.filePath( QStringLiteral( "pa%1/median.tif" ).arg( emptyLegend ) );
  QVERIFY( smoothRaster( { mScene, median, QString(), QString() }, RasterFileInfo( mScene ), 5 ).ok() );
  QCOMPARE( fileHash( smoothedPath( output ) ), fileHash( median ) );
  QCOMPARE( QDir( QFileInfo( output ).path() ).entryList( QDir::Files ), ( QStringList { "median.tif", "r.tif", "r_smooth.tif" } ) );
}

ARBOLUX_TEST_MAIN( TestClassMapStages )
#include "test_classmapstages.moc"
