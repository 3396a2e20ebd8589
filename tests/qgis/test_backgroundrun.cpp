// Tests of a run on a thread of its own: every report arrives on the caller's thread in order
// and before the end, the caller's thread stays free, and a run destroyed or failing mid-way
// leaves nothing behind.

#include <stdexcept>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include "backgroundrun.h"
#include "testutils.h"

namespace
{
  // The origin is (0, 20) and pixels are one unit, north up, so a raster of 40 by 20 covers x 0 to
  // 40 and y 0 to 20, and a polygon's x values can be read as column numbers.
  const double sGeoTransform[6] = { 0, 1, 0, 20, 0, -1 };

  // Hidden entries count too, so a leftover whose name starts with a dot still breaks a
  // comparison. QDir sorts by name unless told otherwise, so expected lists must be in that order.
  QStringList entries( const QString &dir )
  {
    return QDir( dir ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );
  }
} // namespace

// Runs real classifications through BackgroundRun and watches their signals and the output folder.
// The rasters and training layers are built once and shared, while each test writes to a folder of
// its own, so a listing of that folder shows just what its run left. Reports and the end are
// delivered while the test's event loop turns, so the tests connect first, then start, then wait.
class TestBackgroundRun : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportsArriveInOrderThenTheEnd();
    void destroyedMidRunRollsBack();
    void cancelEndsWithACancelledOutcome();
    void exceptionBecomesAFailure();

  private:
    RunRequest request( const QStringList &rasters, const QString &output ) const;
    void useSlowMergeUtility();

    QTemporaryDir mDir;
    QString mScene;
    QString mExtraBand;
    // Both layers stay owned here; requests get bare pointers to them.
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
    QString mOut;
};

void TestBackgroundRun::initTestCase()
{
  const QString wkt = testutils::wktForEpsg( 32633 );
  mScene = mDir.filePath( QStringLiteral( "scene.tif" ) );
  mExtraBand = mDir.filePath( QStringLiteral( "extra.tif" ) );
  // The halves differ in every band: columns 0 to 19 hold 10, 20 and 30, the others 190, 180 and
  // 170.
  QVERIFY(
    testutils::writeRaster( mScene, 40, 20, 3, sGeoTransform, wkt, []( int band, int col, int ) { return col < 20 ? 10.0 * band : 200.0 - 10.0 * band; } ) );
  QVERIFY( testutils::writeRaster( mExtraBand, 40, 20, 1, sGeoTransform, wkt, []( int, int col, int ) { return col < 20 ? 5.0 : 250.0; } ) );
  // x 2 to 18 stays within the left half and the absence polygon's 22 to 38 within the right, so
  // neither class picks up values of the other.
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ),
                                      { QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ),
                                     { QStringLiteral( "POLYGON((22 2, 38 2, 38 18, 22 18, 22 2))" ) } );
}

void TestBackgroundRun::init()
{
  // The counter outlives the call, giving out1, out2 and so on, one for each test function.
  static int run = 0;
  mOut = mDir.filePath( QStringLiteral( "out%1" ).arg( ++run ) );
  QVERIFY( QDir().mkpath( mOut ) );
}

void TestBackgroundRun::cleanup()
{
  // Removes the slow utility's setting even when a test stopped at a failed check; otherwise a
  // later run that stacks rasters would wait on the sleeping script.
  QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) ).clear();
}

RunRequest TestBackgroundRun::request( const QStringList &rasters, const QString &output ) const
{
  RunRequest r = testutils::runRequest( rasters, mPresence.get(), mAbsence.get(), output );
  // Smoothing and saved points account for the additional files in the expected listing, and the
  // exception test needs the smoothing stage to be reached.
  r.smooth = true;
  r.savePoints = true;
  return r;
}

void TestBackgroundRun::useSlowMergeUtility()
{
  // The stacking utility of the settings; this one takes a minute, so the run is under way for
  // as long as the test needs.
  const QString utility = mDir.filePath( QStringLiteral( "slow_merge.sh" ) );
  QFile script( utility );
  QVERIFY( script.open( QIODevice::WriteOnly ) );
  // With exec the sleep takes over the shell's process, so killing the process that was started
  // ends the sleep as well and leaves no child behind.
  script.write( "#!/bin/sh\nexec sleep 60\n" );
  // Closing flushes the text and gives up the write handle; Linux refuses to execute a file that
  // is still open for writing.
  script.close();
  QVERIFY( script.setPermissions( script.permissions() | QFileDevice::ExeOwner ) );
  QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) ).setValue( QStringLiteral( "gdalMergeUtility" ), utility );
}

void TestBackgroundRun::reportsArriveInOrderThenTheEnd()
{
  const RunRequest r = request( { mScene, mExtraBand }, mOut + QStringLiteral( "/bg.tif" ) );

  // What the same run reports when it runs on this thread.
  testutils::RecordingFeedback direct;
  // Written beside the output folder, not into it, so that the listing at the end holds the
  // background run's files alone.
  QVERIFY( runClassification( request( { mScene, mExtraBand }, mDir.filePath( QStringLiteral( "direct.tif" ) ) ), direct ).result.ok() );

  BackgroundRun run( r );
  QStringList labels;
  QList<RunProgress> reports;
  bool finishedSeen = false;
  bool reportAfterEnd = false;
  QThread *reportThread = nullptr;
  connect( &run, &BackgroundRun::progressed, this, [&]( const RunProgress &progress ) {
    reportThread = QThread::currentThread();
    reportAfterEnd = reportAfterEnd || finishedSeen;
    reports << progress;
    // Successive reports of one step count once: labels A, A, empty, B become A, B. That makes the
    // list comparable with the direct run's.
    if ( !progress.stepLabel.isEmpty() && ( labels.isEmpty() || labels.last() != progress.stepLabel ) )
      labels << progress.stepLabel;
  } );
  QSignalSpy finished( &run, &BackgroundRun::finished );
  // Sets the flag that the progress handler reads, so a report delivered after the end is caught
  // there.
  connect( &run, &BackgroundRun::finished, this, [&] { finishedSeen = true; } );
  // This thread's timers go on firing while the run works.
  int ticks = 0;
  QTimer ticker;
  connect( &ticker, &QTimer::timeout, this, [&] { ++ticks; } );
  // Ticks are counted only when this thread's event loop turns, which happens inside the wait
  // below.
  ticker.start( 1 );

  run.start();
  // No events have been handled since start(), so the run must count as running as soon as that
  // call returns.
  QVERIFY( run.isRunning() );
  QVERIFY( finished.wait( 60000 ) );
  ticker.stop();

  QCOMPARE( finished.size(), 1 );
  QVERIFY( !run.isRunning() );
  QVERIFY2( run.outcome().result.ok(), qPrintable( run.outcome().result.message() ) );
  QCOMPARE( reportThread, QThread::currentThread() );
  QVERIFY( !reportAfterEnd );
  QCOMPARE( labels, direct.labels );
  QVERIFY( labels.contains( QStringLiteral( "Merge bands" ) ) );
  // The fraction is compared exactly: the last report has to say 1.0, not a sum that comes close
  // to it.
  QVERIFY( !reports.isEmpty() && reports.last().finished && reports.last().runFraction == 1.0 );
  QVERIFY( ticks > 0 );
  QVERIFY( run.seconds() > 0 );
  // The whole listing is compared, so a stray temporary file fails the test just as a missing
  // result does.
  QCOMPARE( entries( mOut ), testutils::withReportFiles( { "bg.tif", "bg_smooth.tif", "bg_train_points.dbf", "bg_train_points.prj", "bg_train_points.shp",
                                                           "bg_train_points.shx", "bg_tree.yaml" },
                                                         "bg" ) );
}

// The inner block ends the run's life while the script still sleeps. The timer starts as the
// block's last statement, so it measures the destructor; a destructor that sat out the script's 60
// seconds would break the 5 second limit.
void TestBackgroundRun::destroyedMidRunRollsBack()
{
  useSlowMergeUtility();
  QElapsedTimer timer;
  {
    BackgroundRun run( request( { mScene, mExtraBand }, mOut + QStringLiteral( "/gone.tif" ) ) );
    bool merging = false;
    connect( &run, &BackgroundRun::progressed, this, [&]( const RunProgress &p ) { merging = merging || p.stepLabel == QLatin1String( "Merge bands" ); } );
    run.start();
    // Keeps handling events until the stacking step has been reported, so the run is destroyed in
    // the middle of its work and not before it began.
    QTRY_VERIFY_WITH_TIMEOUT( merging, 30000 );
    timer.start();
  }
  // The merge utility is killed at the next look, ten times a second.
  QVERIFY2( timer.elapsed() < 5000, qPrintable( QString::number( timer.elapsed() ) ) );
  QCOMPARE( entries( mOut ), QStringList() );
}

// Unlike destruction, cancelling keeps the object: finished still arrives and the outcome can be
// read.
void TestBackgroundRun::cancelEndsWithACancelledOutcome()
{
  useSlowMergeUtility();
  BackgroundRun run( request( { mScene, mExtraBand }, mOut + QStringLiteral( "/c.tif" ) ) );
  bool merging = false;
  connect( &run, &BackgroundRun::progressed, this, [&]( const RunProgress &p ) { merging = merging || p.stepLabel == QLatin1String( "Merge bands" ); } );
  QSignalSpy finished( &run, &BackgroundRun::finished );
  run.start();
  QTRY_VERIFY_WITH_TIMEOUT( merging, 30000 );
  run.cancel();
  // Checked before any event is handled, so the request to cancel must show at once, ahead of the
  // end.
  QVERIFY( run.isCancelled() );
  // Ten seconds is far less than the script's sixty, so an end within the limit cannot come from
  // the script running out.
  QVERIFY( finished.wait( 10000 ) );
  QVERIFY( run.outcome().result.isCancelled() );
  // The message names the step that was interrupted, which is why the test waits for stacking
  // before it cancels.
  QCOMPARE( run.outcome().result.message(), QStringLiteral( "The classification was cancelled while stacking the rasters. No file was written." ) );
  QCOMPARE( entries( mOut ), QStringList() );
}

void TestBackgroundRun::exceptionBecomesAFailure()
{
  // What a library throws on the run's thread must not end the process: it becomes the failure.
  BackgroundRun run( request( { mScene }, mOut + QStringLiteral( "/thrown.tif" ) ) );
  // The direct connection runs the lambda on the thread that emits the signal, inside the run's
  // own call stack, so the exception unwinds through the run. Queued, it would be thrown from an
  // event loop instead.
  connect(
    &run.feedback(), &RunFeedback::progressChanged, &run.feedback(),
    [&run] {
      if ( run.feedback().stage() == RunStage::Smoothing )
        throw std::runtime_error( "thrown while smoothing" );
    },
    Qt::DirectConnection );
  QSignalSpy finished( &run, &BackgroundRun::finished );
  run.start();
  QVERIFY( finished.wait( 60000 ) );
  QVERIFY( !run.outcome().result.ok() );
  // A failure and a cancellation are separate outcomes; the exception must not pass for the
  // latter.
  QVERIFY( !run.outcome().result.isCancelled() );
  // The exception's what() text ends up behind the fixed prefix.
  QCOMPARE( run.outcome().result.message(), QStringLiteral( "The classification failed: thrown while smoothing" ) );
  QCOMPARE( entries( mOut ), QStringList() );
}

ARBOLUX_TEST_MAIN( TestBackgroundRun )
#include "test_backgroundrun.moc"
