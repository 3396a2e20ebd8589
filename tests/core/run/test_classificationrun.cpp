// Tests of the whole run: its plan, its files written as a whole or not at all, its cancel.

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDirIterator>

#include <gdal_utils.h>
#include <ogrsf_frmts.h>

#include "classificationrun.h"
#include "outputlock.h"
#include "outputtransaction.h"
#include "runfeedback.h"
#include "runplan.h"
#include "testutils.h"

namespace
{
  // North-up grid with its top left corner at (0, 20) and pixels one unit wide and high, so a
  // pixel covers x from col to col + 1 and y from 19 - row to 20 - row. A polygon from 2 to 18 in
  // both directions therefore takes in columns 2 to 17 and rows 2 to 17, which is 16 * 16 = 256
  // pixels.
  const double sGeoTransform[6] = { 0, 1, 0, 20, 0, -1 };

  //! Clearly different band values left (presence) and right (absence) of column 20.
  double sceneValue( int band, int col, int )
  {
    // With band 1 the sides are 10 and 190, with band 3 they are 30 and 170. The row plays no
    // part, so each row of a correct map looks the same and the tests may probe whichever row they
    // like.
    return col < 20 ? 10.0 * band : 200.0 - 10.0 * band;
  }

  QByteArray checksum( const QString &path )
  {
    QFile file( path );
    // A file that cannot be opened gives an empty array, while an empty file gives a 32-byte hash.
    // A file that vanished thus differs from one that was emptied, but two unreadable files
    // compare equal.
    if ( !file.open( QIODevice::ReadOnly ) )
      return {};
    return QCryptographicHash::hash( file.readAll(), QCryptographicHash::Sha256 );
  }

  //! Every entry of \a dir with the checksum of its content (links as links).
  QMap<QString, QByteArray> folderState( const QString &dir )
  {
    QMap<QString, QByteArray> state;
    // Hidden entries and, through QDir::System, links whose target does not exist are listed too,
    // so a temporary or a dangling link left by a run shows up. The link test comes first because
    // isDir() and checksum() follow links. Subfolders are recorded by name only; treeState() looks
    // inside them.
    for ( const QFileInfo &entry : QDir( dir ).entryInfoList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System ) )
      state[entry.fileName()] = entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                                : entry.isDir()   ? QByteArray( "folder" )
                                                  : checksum( entry.absoluteFilePath() );
    return state;
  }

  //! Every file below \a dir (run locks left out) with the checksum of its content.
  QMap<QString, QByteArray> treeState( const QString &dir )
  {
    QMap<QString, QByteArray> state;
    QDirIterator it( dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories );
    while ( it.hasNext() )
    {
      const QFileInfo entry( it.next() );
      // A lock left by a dead process is there before the run and gone after it. If locks were
      // recorded, the comparison of the states before and after would report that as a removed
      // file.
      if ( entry.fileName().endsWith( QLatin1String( ".arbolux-lock" ) ) )
        continue;
      state[QDir( dir ).relativeFilePath( entry.filePath() )] = entry.isDir() ? QByteArray( "folder" ) : checksum( entry.absoluteFilePath() );
    }
    return state;
  }

  // Names of the run's working folders in the temporary folder. Callers compare the list before
  // and after a run instead of expecting it to be empty, so folders that were already there do not
  // fail a test.
  QStringList workDirs()
  {
    return QDir( QDir::tempPath() ).entryList( { QStringLiteral( "arbolux*" ) }, QDir::Dirs | QDir::NoDotAndDotDot );
  }

  //! Writes a one-layer vector file of \a driver holding the polygon \a wkt in EPSG:32633 (without a CRS when \a withCrs is false).
  bool writePolygonFile( const QString &path, const char *driver, const QString &wkt, bool withCrs = true )
  {
    // Vector files are created through the raster interface with no size and no bands. The dataset
    // closes when ds goes out of scope, which writes the file out, so callers can open it as soon
    // as this returns.
    GDALDriver *d = GetGDALDriverManager()->GetDriverByName( driver );
    GDALDatasetUniquePtr ds( d ? d->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) : nullptr );
    if ( !ds )
      return false;
    OGRSpatialReference srs;
    srs.importFromEPSG( 32633 );
    OGRLayer *layer = ds->CreateLayer( "shapes", withCrs ? &srs : nullptr, wkbPolygon, nullptr );
    OGRFeature feature( layer->GetLayerDefn() );
    OGRGeometry *geometry = nullptr;
    if ( OGRGeometryFactory::createFromWkt( wkt.toUtf8().constData(), nullptr, &geometry ) != OGRERR_NONE )
      return false;
    // The feature takes ownership of the geometry, so it must not be freed here.
    feature.SetGeometryDirectly( geometry );
    return layer->CreateFeature( &feature ) == OGRERR_NONE;
  }

  //! Lowers the largest file the process may write while it lives; writes beyond it fail.
  class FileSizeLimit
  {
    public:
      explicit FileSizeLimit( rlim_t bytes )
      {
        // SIGXFSZ ends the process by default. It is ignored before the limit goes down, so that a
        // write past the limit returns an error to the writing code instead of killing the test
        // program.
        mHandler = std::signal( SIGXFSZ, SIG_IGN );
        getrlimit( RLIMIT_FSIZE, &mPrevious );
        rlimit limit = mPrevious;
        // Only the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again and the destructor could not undo the change.
        limit.rlim_cur = bytes;
        setrlimit( RLIMIT_FSIZE, &limit );
      }
      ~FileSizeLimit()
      {
        // The limit goes back up before the signal handler is restored, so there is no moment when
        // a large write could raise the signal with its default action. The limit holds for the
        // whole process, so keep the object's scope down to the run under test.
        setrlimit( RLIMIT_FSIZE, &mPrevious );
        std::signal( SIGXFSZ, mHandler );
      }

    private:
      rlimit mPrevious {};
      void ( *mHandler )( int ) = nullptr;
  };
} // namespace

// Lets the stage be a column of test data, as in failedRunLeavesPreviousFiles_data(). It has to
// stand outside the unnamed namespace and before the first use of the type in addColumn() or
// QFETCH.
Q_DECLARE_METATYPE( RunStage )

class TestClassificationRun : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again for each row of a data-driven one,
    // while initTestCase() runs once for them all.
    void init();
    void oneRaster();
    void severalRastersAreStacked();
    void plan_data();
    void plan();
    void refusesToWriteOverAnInput_data();
    void refusesToWriteOverAnInput();
    void failuresEndTheRun_data();
    void failuresEndTheRun();
    void failedRunLeavesPreviousFiles_data();
    void failedRunLeavesPreviousFiles();
    void modelNotSavedLeavesNoStaleModel();
    void linkedCompanionReplacedAsLink();
    void leftoversOfKilledRunsRemoved();
    void exceptionRollsBack();
    void hostileInputs_data();
    void hostileInputs();

  private:
    RunRequest request( const QStringList &rasters, const QString &output ) const;

    QTemporaryDir mDir;
    // The two rasters are shared by all tests and written once. A test in which a raster could be
    // overwritten or is damaged on purpose works on a copy in mOut, or the tests after it would
    // read a changed scene.
    QString mScene;
    QString mExtraBand;
    // request() hands out plain pointers to these two layers, so they are owned by the fixture and
    // outlive the runs that use them.
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
    QString mOut;
};

void TestClassificationRun::initTestCase()
{
  const QString wkt = testutils::wktForEpsg( 32633 );
  mScene = mDir.filePath( QStringLiteral( "scene.tif" ) );
  mExtraBand = mDir.filePath( QStringLiteral( "extra.tif" ) );
  // 40 by 20 pixels, 800 in all, with the change of values in the middle at column 20. Tests index
  // the values read back as row * 40 + col.
  QVERIFY( testutils::writeRaster( mScene, 40, 20, 3, sGeoTransform, wkt, sceneValue ) );
  QVERIFY( testutils::writeRaster( mExtraBand, 40, 20, 1, sGeoTransform, wkt, []( int, int col, int ) { return col < 20 ? 5.0 : 250.0; } ) );
  // Covers columns 2 to 17, inside the left half, and the absence polygon covers columns 22 to 37,
  // inside the right half. Each gives 256 samples, and neither touches the border between the two
  // kinds of values, so the classes separate cleanly.
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ),
                                      { QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ),
                                     { QStringLiteral( "POLYGON((22 2, 38 2, 38 18, 22 18, 22 2))" ) } );
}

void TestClassificationRun::init()
{
  // The counter gives each test and each data row a folder of its own (out1, out2 and so on).
  // Tests compare whole folder listings, which files of an earlier row would upset.
  static int run = 0;
  mOut = mDir.filePath( QStringLiteral( "out%1" ).arg( ++run ) );
  QVERIFY( QDir().mkpath( mOut ) );
}

RunRequest TestClassificationRun::request( const QStringList &rasters, const QString &output ) const
{
  return testutils::runRequest( rasters, mPresence.get(), mAbsence.get(), output );
}

void TestClassificationRun::oneRaster()
{
  // The name has two dots so that the companions show where the base name ends: at the last dot,
  // giving "area.final_smooth.tif" and not "area_smooth.tif".
  RunRequest r = request( { mScene }, mOut + QStringLiteral( "/area.final.tif" ) );
  r.smooth = true;
  r.kernelSize = 3;
  testutils::RecordingFeedback feedback;
  const QStringList dirsBefore = workDirs();

  const RunOutcome outcome = runClassification( r, feedback );

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( feedback.isFinished() );
  QCOMPARE( feedback.runFraction(), 1.0 );
  // A single raster needs no stacking, so that stage must not appear. Smoothing appears because it
  // was asked for, and saving comes last, once all results are ready.
  QCOMPARE( feedback.stages, ( QList<RunStage> { RunStage::Sampling, RunStage::Training, RunStage::Prediction, RunStage::Smoothing, RunStage::Saving } ) );
  QCOMPARE( workDirs(), dirsBefore );
  QCOMPARE( outcome.smoothedPath, mOut + QStringLiteral( "/area.final_smooth.tif" ) );
  QVERIFY( QFileInfo::exists( mOut + QStringLiteral( "/area.final_tree.yaml" ) ) );
  QCOMPARE( outcome.rasterInfo.bandCount(), 3 );
  // Comparing the full listing catches an extra file as well as a missing one.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ),
            testutils::withReportFiles( { "area.final.tif", "area.final_smooth.tif", "area.final_tree.yaml" }, "area.final" ) );

  for ( const QString &path : { outcome.outputPath, outcome.smoothedPath } )
  {
    const std::vector<double> values = testutils::readBand( path );
    QCOMPARE( values.size(), size_t( 800 ) );
    for ( int row = 0; row < 20; ++row )
    {
      // Columns 5 and 35 lie well away from the border at column 20. A 3 by 3 window around column
      // 5 sees columns 4 to 6 only, so smoothing cannot change these pixels and both maps must
      // hold the same values here. The rows outside the polygons (0, 1, 18 and 19) show that the
      // model carries over to pixels it was not trained on.
      QCOMPARE( values[row * 40 + 5], 1.0 );
      QCOMPARE( values[row * 40 + 35], 0.0 );
    }
  }
}

void TestClassificationRun::severalRastersAreStacked()
{
  RunRequest r = request( { mScene, mExtraBand }, mOut + QStringLiteral( "/stacked.tif" ) );
  r.algorithm = ClassifierAlgorithm::RandomForest;
  testutils::RecordingFeedback feedback;
  const QStringList dirsBefore = workDirs();

  const RunOutcome outcome = runClassification( r, feedback );

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( feedback.isFinished() );
  // Pins the order of the steps: both rasters are prepared before their bands are merged, and
  // sampling starts on the merged raster. The four bands checked next are the scene's three plus
  // the extra one.
  QCOMPARE( feedback.labels,
            QStringList( { "Preparing scene", "Preparing extra", "Merge bands", "Collect train data", "Cross-validation", "Classification" } ) );
  QCOMPARE( outcome.rasterInfo.bandCount(), 4 );
  // The stacked raster lived in a directory of the run's own, gone once the run is over.
  QCOMPARE( workDirs(), dirsBefore );
  // A forest run must not leave a decision tree's file beside its map.
  QVERIFY( !QFileInfo::exists( mOut + QStringLiteral( "/stacked_tree.yaml" ) ) );
  const std::vector<double> values = testutils::readBand( outcome.outputPath );
  QCOMPARE( values[10 * 40 + 3], 1.0 );
  QCOMPARE( values[10 * 40 + 36], 0.0 );
}

void TestClassificationRun::plan_data()
{
  QTest::addColumn<QString>( "setup" );
  QTest::addColumn<QString>( "output" );
  QTest::addColumn<bool>( "forest" );
  QTest::addColumn<bool>( "points" );
  QTest::addColumn<bool>( "smooth" );
  QTest::addColumn<QStringList>( "written" ); // names in the output folder; empty when refused
  QTest::addColumn<QString>( "refusal" );

  // The order matters here. plan() compares the names with those of RunPlan::files() as a list, so
  // each row gives the map first, then the model, the point files, the smoothed map and the
  // reports.
  const QStringList shapefile { "r_train_points.shp", "r_train_points.shx", "r_train_points.dbf", "r_train_points.prj", "r_train_points.cpg",
                                "r_train_points.qix", "r_train_points.sbn", "r_train_points.sbx", "r_train_points.qpj", "r_train_points.shp.xml" };
  QTest::newRow( "tree" ) << ""
                          << "r.tif" << false << false << false << QStringList { "r.tif", "r_tree.yaml" } + testutils::reportFiles( "r" ) << "";
  QTest::newRow( "forest, points, smoothing" ) << ""
                                               << "r.tif" << true << true << true
                                               << QStringList { "r.tif", "r_forest.yaml" } + shapefile + QStringList { "r_smooth.tif" } +
                                                    testutils::reportFiles( "r" )
                                               << "";
  QTest::newRow( "tree removes an earlier forest" ) << "old models"
                                                    << "r.tif" << false << false << false
                                                    << QStringList { "r.tif", "r_tree.yaml" } + testutils::reportFiles( "r" ) << "";
  QTest::newRow( "forest removes an earlier tree" ) << "old models"
                                                    << "r.tif" << true << false << false
                                                    << QStringList { "r.tif", "r_forest.yaml" } + testutils::reportFiles( "r" ) << "";
  // A tree run removes r_forest.yaml as the other kind's model. Here that name leads to an input,
  // so the run has to stop even though it would not write to the file.
  QTest::newRow( "earlier model is a link to the raster" ) << "forest links to raster"
                                                           << "r.tif" << false << false << false << QStringList() << "The run would remove ";
  QTest::newRow( "base name up to the last dot" ) << ""
                                                  << "my.result.tif" << false << false << true
                                                  << QStringList { "my.result.tif", "my.result_tree.yaml", "my.result_smooth.tif" } +
                                                       testutils::reportFiles( "my.result" )
                                                  << "";
  QTest::newRow( "output is a link to the raster" ) << "output links to raster"
                                                    << "r.tif" << false << false << false << QStringList() << "one of the input rasters";
  // The link's target does not exist, so no input is at stake and the run goes ahead. plan() then
  // checks that r.tif is a file of its own and no longer a link.
  QTest::newRow( "output is a link elsewhere" ) << "output links elsewhere"
                                                << "r.tif" << false << false << false << QStringList { "r.tif", "r_tree.yaml" } + testutils::reportFiles( "r" )
                                                << "";
  QTest::newRow( "tree is a link to the raster" ) << "tree links to raster"
                                                  << "r.tif" << false << false << false << QStringList() << "one of the input rasters";
  QTest::newRow( "output is a vector input's file" ) << "presence gpkg"
                                                     << "areas.gpkg" << true << false << false << QStringList()
                                                     << "belongs to one of the presence or absence layers";
  QTest::newRow( "points companion is an input" ) << "presence is old points"
                                                  << "r.tif" << true << true << false << QStringList() << "belongs to one of the presence or absence layers";
  // The "./" makes the planned paths differ as text from the layer's path. The refusal shows that
  // files are compared by what they name and not by spelling.
  QTest::newRow( "points side file is an input, through another spelling" ) << "presence is old points"
                                                                            << "./r.tif" << true << true << false << QStringList() << "r_train_points.shp";
  QTest::newRow( "report is a validation layer's file" ) << "validation is old report"
                                                         << "r.tif" << false << false << false << QStringList() << "r_report.json";
}

void TestClassificationRun::plan()
{
  QFETCH( QString, setup );
  QFETCH( QString, output );
  QFETCH( bool, forest );
  QFETCH( bool, points );
  QFETCH( bool, smooth );
  QFETCH( QStringList, written );
  QFETCH( QString, refusal );

  const QString raster = mOut + QStringLiteral( "/scene.tif" );
  // The raster is a copy in the output folder because some rows put links to it under the names
  // the run would write.
  QVERIFY( QFile::copy( mScene, raster ) );
  RunRequest r = request( { raster }, mOut + QStringLiteral( "/" ) + output );
  r.algorithm = forest ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
  r.savePoints = points;
  r.smooth = smooth;

  std::unique_ptr<QgsVectorLayer> layer;
  if ( setup == QLatin1String( "output links to raster" ) )
    QVERIFY( QFile::link( raster, mOut + QStringLiteral( "/r.tif" ) ) );
  else if ( setup == QLatin1String( "output links elsewhere" ) )
    QVERIFY( QFile::link( mDir.filePath( QStringLiteral( "nowhere.tif" ) ), mOut + QStringLiteral( "/r.tif" ) ) );
  else if ( setup == QLatin1String( "tree links to raster" ) )
    QVERIFY( QFile::link( raster, mOut + QStringLiteral( "/r_tree.yaml" ) ) );
  else if ( setup == QLatin1String( "validation is old report" ) )
  {
    // Any file a validation layer reads is as much an input as the training layers' files.
    const QString file = mOut + QStringLiteral( "/r_report.json" );
    QVERIFY( writePolygonFile( file, "GeoJSON", QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) ) );
    layer = std::make_unique<QgsVectorLayer>( file, QStringLiteral( "validation" ), QStringLiteral( "ogr" ) );
    QVERIFY( layer->isValid() );
    r.validationPresenceLayers = { VectorSource::fromLayer( layer.get() ) };
  }
  else if ( setup == QLatin1String( "forest links to raster" ) )
    QVERIFY( QFile::link( raster, mOut + QStringLiteral( "/r_forest.yaml" ) ) );
  else if ( setup == QLatin1String( "old models" ) )
  {
    // A model of the kind trained is replaced, the other kind's removed.
    QVERIFY( QFile::copy( mScene, mOut + QStringLiteral( "/r_tree.yaml" ) ) );
    QVERIFY( QFile::copy( mScene, mOut + QStringLiteral( "/r_forest.yaml" ) ) );
  }
  else if ( setup == QLatin1String( "presence gpkg" ) || setup == QLatin1String( "presence is old points" ) )
  {
    const bool gpkg = setup == QLatin1String( "presence gpkg" );
    const QString file = mOut + ( gpkg ? QStringLiteral( "/areas.gpkg" ) : QStringLiteral( "/r_train_points.shp" ) );
    QVERIFY( writePolygonFile( file, gpkg ? "GPKG" : "ESRI Shapefile", QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) ) );
    layer = std::make_unique<QgsVectorLayer>( file, QStringLiteral( "presence" ), QStringLiteral( "ogr" ) );
    QVERIFY( layer->isValid() );
    r.presenceLayers = { VectorSource::fromLayer( layer.get() ) };
    QVERIFY( !r.presenceLayers.first().files.isEmpty() );
  }

  // The plan is made after the setup, from the same request that the run gets. It is used below as
  // the statement of what the run will do, and the run's result is held against it.
  const RunPlan plan( r );
  QVERIFY( plan.protectedFiles().contains( canonicalPath( raster ) ) );
  QStringList planned;
  for ( const QString &file : plan.files() )
    planned << QFileInfo( file ).fileName();
  // Built from the file name alone, so for "./r.tif" the base is "r" directly under mOut. The next
  // check thus also requires the plan to return its paths without the "./".
  const QString base = mOut + QStringLiteral( "/" ) + QFileInfo( output ).completeBaseName();
  // Exactly one file is stale, the model of the kind not trained. It is listed whether or not it
  // exists, as in the row "tree", where the folder holds no model at all.
  QCOMPARE( plan.staleFiles(), QStringList { base + ( forest ? QStringLiteral( "_tree.yaml" ) : QStringLiteral( "_forest.yaml" ) ) } );
  // Taken after the setup, so it holds the links and old models too. A refused run must leave
  // precisely this state.
  const QMap<QString, QByteArray> before = folderState( mOut );

  RunFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  if ( refusal.isEmpty() )
  {
    // Checked once more after the run, when the files it wrote are in place. Its own results must
    // not make the same plan fail, or the same request could not be run twice.
    QVERIFY2( plan.check().ok(), qPrintable( plan.check().message() ) );
    QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
    QCOMPARE( planned, written );
    // What the plan lists is what the run wrote (a shapefile writer may leave out its ".cpg"; the
    // indexes and metadata other programs add are listed so that stale ones go).
    const QRegularExpression optional( QStringLiteral( "\\.(cpg|qix|sbn|sbx|qpj|shp\\.xml)$" ) );
    for ( const QString &name : written )
      QVERIFY2( QFileInfo( mOut + QStringLiteral( "/" ) + name ).isFile() || optional.match( name ).hasMatch(), qPrintable( name ) );
    QVERIFY( !QFileInfo( mOut + QStringLiteral( "/r.tif" ) ).isSymLink() );
    // The model beside the map is the one that made it, and the only one.
    const QString model = base + ( forest ? QStringLiteral( "_forest.yaml" ) : QStringLiteral( "_tree.yaml" ) );
    QCOMPARE( forest ? outcome.forestPath : outcome.treePath, model );
    QVERIFY( ( forest ? outcome.treePath : outcome.forestPath ).isEmpty() );
    // The old models are copies of the scene, so a model that still had the scene's checksum would
    // be one the run had not replaced.
    QVERIFY( checksum( model ) != checksum( mScene ) );
    // exists() follows links and says no for a dangling one, so the link itself is asked for as
    // well.
    for ( const QString &stale : plan.staleFiles() )
      QVERIFY2( !QFileInfo( stale ).exists() && !QFileInfo( stale ).isSymLink(), qPrintable( stale ) );
  }
  else
  {
    QVERIFY( !plan.check().ok() );
    QVERIFY2( plan.check().message().contains( refusal ), qPrintable( plan.check().message() ) );
    QCOMPARE( outcome.result.message(), plan.check().message() );
    // The refusal comes before any work: no progress was reported, and the message is the plan's
    // own.
    QCOMPARE( feedback.runFraction(), 0.0 );
    QCOMPARE( folderState( mOut ), before );
  }
}

void TestClassificationRun::refusesToWriteOverAnInput_data()
{
  QTest::addColumn<QString>( "inputName" );
  QTest::addColumn<QString>( "outputName" );
  QTest::addColumn<bool>( "stacked" );
  QTest::addColumn<bool>( "generalize" );

  QTest::newRow( "output is the raster" ) << "scene.tif"
                                          << "scene.tif" << false << false;
  // The second raster's name is fixed in refusesToWriteOverAnInput(), where it is added when
  // "stacked" is set. The output name has to match it.
  QTest::newRow( "output is the second of two rasters" ) << "scene.tif"
                                                         << "second.tif" << true << false;
  QTest::newRow( "smoothed companion is the raster" ) << "scene_smooth.tif"
                                                      << "scene.tif" << false << true;
  // The base name ends at the last dot, so "scene.v2.tif" gives "scene.v2_smooth.tif", which is
  // the input. Cutting at the first dot would give "scene_smooth.tif" and miss the clash.
  QTest::newRow( "smoothed companion of a two-dot name is the raster" ) << "scene.v2_smooth.tif"
                                                                        << "scene.v2.tif" << false << true;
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
  r.smooth = generalize;
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );

  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( QStringLiteral( "input rasters" ) ), qPrintable( outcome.result.message() ) );
  // No report at all means that the run was refused before its first step, not stopped partway.
  QCOMPARE( feedback.reports, 0 );
  for ( const QString &path : rasters )
    QCOMPARE( checksum( path ), before.value( path ) );
  const QStringList left = QDir( mOut ).entryList( QDir::Files );
  // The checksums show that the inputs are still there and unchanged, so an equal count means that
  // nothing was added.
  QCOMPARE( left.size(), rasters.size() );
}

void TestClassificationRun::failuresEndTheRun_data()
{
  QTest::addColumn<QString>( "failure" );
  QTest::addColumn<QString>( "expected" );

  QTest::newRow( "missing raster" ) << "missing"
                                    << "missing.tif";
  QTest::newRow( "merge utility missing" ) << "utility"
                                           << "no_such_merge_utility";
  QTest::newRow( "no raster" ) << "none"
                               << "There are no input raster(s) selected";
  QTest::newRow( "smoothed companion is a folder" ) << "smoothed folder"
                                                    << "Cannot create the smoothed raster";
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
  else if ( failure == QLatin1String( "smoothed folder" ) )
    rasters << mScene;
  RunRequest r = request( rasters, mOut + QStringLiteral( "/result.tif" ) );
  // Set for all rows, but it matters only where two rasters have to be merged. The rows with one
  // raster or none must fail for their own reason, which the expected message tells apart.
  r.mergeUtility = QStringLiteral( "no_such_merge_utility" );
  if ( failure == QLatin1String( "smoothed folder" ) )
  {
    r.smooth = true;
    // A folder at the companion's path cannot be replaced by a raster, so the failure comes late,
    // when the classification itself could succeed. The map must then not be left behind either.
    QVERIFY( QDir( mOut ).mkdir( QStringLiteral( "result_smooth.tif" ) ) );
  }
  testutils::RecordingFeedback feedback;
  const QStringList dirsBefore = workDirs();

  RunOutcome outcome;
  {
    // GDAL would print the errors these rows cause on purpose. The handler is in force for this
    // block only, so messages from the checks that follow are not lost.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    outcome = runClassification( r, feedback );
  }

  QVERIFY( !outcome.result.ok() );
  QVERIFY( !outcome.result.isCancelled() );
  QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
  QVERIFY( !feedback.isFinished() );
  // Only files are listed, so the folder made for the smoothed companion does not count.
  QVERIFY( QDir( mOut ).entryList( QDir::Files ).isEmpty() );
  QCOMPARE( workDirs(), dirsBefore );
}

void TestClassificationRun::failedRunLeavesPreviousFiles_data()
{
  QTest::addColumn<QString>( "fault" );
  QTest::addColumn<RunStage>( "cancelAt" ); // RunStage::None: the fault, not a cancel
  QTest::addColumn<QString>( "expected" );

  QTest::newRow( "band unreadable mid-prediction" ) << "truncated raster" << RunStage::None << "Reading rows";
  QTest::newRow( "write fails (file size limit)" ) << "file size limit" << RunStage::None << "output raster";
  QTest::newRow( "no samples" ) << "no samples" << RunStage::None << "No training samples";
  // Stacking happens only with more than one raster, so this row names a fault that adds a second
  // one. The other cancels need no preparation and leave the fault empty.
  QTest::newRow( "cancel while stacking" ) << "stacked" << RunStage::Stacking << "cancelled while stacking the rasters";
  QTest::newRow( "cancel while sampling" ) << "" << RunStage::Sampling << "cancelled while collecting the training data";
  QTest::newRow( "cancel while training" ) << "" << RunStage::Training << "cancelled while training the model";
  QTest::newRow( "cancel while predicting" ) << "" << RunStage::Prediction << "cancelled while classifying the raster";
  QTest::newRow( "cancel while smoothing" ) << "" << RunStage::Smoothing << "cancelled while generalising the result";
}

void TestClassificationRun::failedRunLeavesPreviousFiles()
{
  QFETCH( QString, fault );
  QFETCH( RunStage, cancelAt );
  QFETCH( QString, expected );

  // A larger scene, so that prediction reads several blocks and the output outgrows the limit.
  const int width = 1000;
  const int height = 1000;
  const QString scene = mOut + QStringLiteral( "/big.tif" );
  QVERIFY( testutils::writeRaster( scene, width, height, 2, sGeoTransform, testutils::wktForEpsg( 32633 ), sceneValue ) );
  const QString results = mOut + QStringLiteral( "/results" );
  QVERIFY( QDir().mkpath( results ) );
  RunRequest r = request( { scene }, results + QStringLiteral( "/r.tif" ) );
  r.savePoints = true;
  r.smooth = true;

  // The previous run's files.
  {
    // This first run uses the request as it stands and trains a decision tree. The checks on
    // "before" make sure that all four kinds of result exist, or there would be little for the
    // second run to damage.
    RunFeedback feedback;
    const RunOutcome first = runClassification( r, feedback );
    QVERIFY2( first.result.ok(), qPrintable( first.result.message() ) );
  }
  const QMap<QString, QByteArray> before = folderState( results );
  QVERIFY( before.contains( QStringLiteral( "r.tif" ) ) && before.contains( QStringLiteral( "r_tree.yaml" ) ) &&
           before.contains( QStringLiteral( "r_train_points.shp" ) ) && before.contains( QStringLiteral( "r_smooth.tif" ) ) );

  std::unique_ptr<QgsVectorLayer> outside;
  if ( fault == QLatin1String( "truncated raster" ) )
  {
    // The header and the first rows survive: sampling (rows 2 to 18) works, prediction fails further down.
    QFile file( scene );
    // Cuts the file to its first 60 percent. The multiplication comes first: 6 / 10 on its own is
    // 0 in whole numbers and would empty the file.
    QVERIFY( file.resize( file.size() * 6 / 10 ) );
  }
  else if ( fault == QLatin1String( "no samples" ) )
  {
    // The raster spans x from 0 to 1000 and y from -980 to 20, so this polygon lies far outside.
    // Only the absence layer is replaced; samples for one class alone are not enough to train on.
    outside = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "far" ),
                                      { QStringLiteral( "POLYGON((5000 5000, 5010 5000, 5010 5010, 5000 5000))" ) } );
    r.absenceLayers = { VectorSource::fromLayer( outside.get() ) };
  }
  else if ( fault == QLatin1String( "stacked" ) )
  {
    const QString extra = mOut + QStringLiteral( "/extra.tif" );
    // Same size and geotransform as the big scene, so that stacking gets under way and can be
    // cancelled instead of being refused for a mismatch.
    QVERIFY( testutils::writeRaster( extra, width, height, 1, sGeoTransform, testutils::wktForEpsg( 32633 ), sceneValue ) );
    r.rasters << RasterSource { QStringLiteral( "extra" ), extra };
  }

  // A run of the other kind, which would remove the tree once it succeeds.
  r.algorithm = ClassifierAlgorithm::RandomForest;
  testutils::RecordingFeedback feedback;
  if ( cancelAt != RunStage::None )
  {
    // The cancel comes from inside the run's own progress report, at the first report of the
    // chosen stage. No timing or second thread is involved, and the run must end in that same
    // stage, as the check on the last stage shows.
    feedback.onReport = [cancelAt]( testutils::RecordingFeedback &f ) {
      if ( f.stage() == cancelAt )
        f.cancel();
    };
  }
  RunOutcome outcome;
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    // Declared inside the block, so the limit is lifted again before the results are compared and
    // before Qt Test writes its output.
    std::unique_ptr<FileSizeLimit> limit;
    if ( fault == QLatin1String( "file size limit" ) )
      limit = std::make_unique<FileSizeLimit>( 200000 );
    outcome = runClassification( r, feedback );
  }

  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
  // A cancel and a failure both give a result that is not ok. Callers tell them apart through
  // isCancelled(), so it must be true for the cancel rows and false for the faults.
  QCOMPARE( outcome.result.isCancelled(), cancelAt != RunStage::None );
  QVERIFY( !feedback.isFinished() );
  if ( cancelAt != RunStage::None )
    QCOMPARE( feedback.stages.last(), cancelAt );
  // The previous output, tree, points and smoothed result are byte for byte as they were; nothing new.
  QCOMPARE( folderState( results ), before );
}

void TestClassificationRun::modelNotSavedLeavesNoStaleModel()
{
  const QString output = mOut + QStringLiteral( "/r.tif" );
  RunRequest r = request( { mScene }, output );
  r.algorithm = ClassifierAlgorithm::RandomForest;
  {
    RunFeedback feedback;
    const RunOutcome first = runClassification( r, feedback );
    QVERIFY2( first.result.ok(), qPrintable( first.result.message() ) );
    QCOMPARE( first.forestPath, mOut + QStringLiteral( "/r_forest.yaml" ) );
  }
  const qint64 forestSize = QFileInfo( mOut + QStringLiteral( "/r_forest.yaml" ) ).size();
  const qint64 outputSize = QFileInfo( output ).size();
  // The limit below is set halfway between the two sizes. With the forest more than twice as large
  // as the map, that point is over 1.5 times the map's size and under 0.75 times the forest's. A
  // map of 1000 bytes and a forest of 3000 give a limit of 2000. This leaves room for the second
  // run's files to differ somewhat in size from the first run's.
  QVERIFY2( forestSize > 2 * outputSize, qPrintable( QStringLiteral( "%1 %2" ).arg( forestSize ).arg( outputSize ) ) );

  // The forest outgrows the limit, the map does not: the run goes on without the forest, and the
  // earlier run's forest, which did not make the new map, goes too.
  r.parameters.seed = 5;
  testutils::RecordingFeedback feedback;
  RunOutcome outcome;
  {
    const FileSizeLimit limit( static_cast<rlim_t>( ( forestSize + outputSize ) / 2 ) );
    outcome = runClassification( r, feedback );
  }
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // Failing to save the forest is not fatal, so it is told through a notice, and there must be
  // just one. The outcome's forest path is empty to show that there is no such file.
  QCOMPARE( feedback.notices.size(), 1 );
  QCOMPARE( feedback.notices.at( 0 ).first, QStringLiteral( "Arbolux" ) );
  QVERIFY2( feedback.notices.at( 0 ).second.startsWith( QStringLiteral( "The forest could not be saved to %1; the classification goes on without it.\nError: " )
                                                          .arg( mOut + QStringLiteral( "/r_forest.yaml" ) ) ),
            qPrintable( feedback.notices.at( 0 ).second ) );
  QVERIFY( outcome.forestPath.isEmpty() );
  // Neither the earlier forest nor part of the new one may remain: a reader would take it for the
  // model behind this map.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ), testutils::withReportFiles( { "r.tif" }, "r" ) );
}

void TestClassificationRun::linkedCompanionReplacedAsLink()
{
  const QString elsewhere = mOut + QStringLiteral( "/kept.yaml" );
  {
    // The file closes at the end of this block, so its content is on disk before the link is made
    // and the run starts.
    QFile file( elsewhere );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    file.write( "not a tree\n" );
  }
  QVERIFY( QFile::link( elsewhere, mOut + QStringLiteral( "/r_tree.yaml" ) ) );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request( { mScene }, mOut + QStringLiteral( "/r.tif" ) ), feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // The run must replace the link and not write through it. The target keeps its 11 bytes, and the
  // size check further down, over 100 bytes, shows that r_tree.yaml now holds a real tree.
  QCOMPARE( checksum( elsewhere ), QCryptographicHash::hash( "not a tree\n", QCryptographicHash::Sha256 ) );
  const QFileInfo tree( mOut + QStringLiteral( "/r_tree.yaml" ) );
  QVERIFY( !tree.isSymLink() );
  QVERIFY( tree.isFile() && tree.size() > 100 );
}

void TestClassificationRun::leftoversOfKilledRunsRemoved()
{
  // Temporaries as a killed run leaves them: of a process that is gone, of this output and another.
  pid_t gone = fork();
  // The child leaves through _exit(), which skips the destructors and exit handlers it shares with
  // the parent. An ordinary exit could clean up things the running tests still need.
  if ( gone == 0 )
    _exit( 0 );
  QVERIFY( gone > 0 );
  // Until it is waited for, an ended child still holds its process id and would look alive. After
  // this call the id belongs to no process.
  waitpid( gone, nullptr, 0 );
  const QString dead = OutputTransaction::prefix() + QString::number( gone ) + QStringLiteral( "-0badf00d-" );
  // The parent process is running and is not this one, so its temporaries must be treated as those
  // of a run still at work.
  const QString alive = OutputTransaction::prefix() + QString::number( getppid() ) + QStringLiteral( "-0badf00d-" );
  // The first three belong to results of this run, or lie beside one as a side file, and their
  // process is gone, so they must go. The fourth is for another output, and the last belongs to a
  // live process; both must stay.
  const QStringList left { dead + "r.tif", dead + "r_train_points.dbf", dead + "r.tif.aux.xml", dead + "other.tif", alive + "r.tif" };
  for ( const QString &name : left )
  {
    QFile file( mOut + QStringLiteral( "/" ) + name );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
  }
  RunRequest r = request( { mScene }, mOut + QStringLiteral( "/r.tif" ) );
  // Makes the point files part of this run's output. Without it, the leftover r_train_points.dbf
  // would not be one of its own names.
  r.savePoints = true;
  RunFeedback feedback;
  QVERIFY( runClassification( r, feedback ).result.ok() );

  QStringList remaining = QDir( mOut ).entryList( { OutputTransaction::prefix() + QStringLiteral( "*" ) }, QDir::Files );
  // Both lists are sorted the same way, since the order depends on the process ids and the listing
  // may use other sorting rules.
  remaining.sort();
  QStringList expected { alive + "r.tif", dead + "other.tif" };
  expected.sort();
  QCOMPARE( remaining, expected );
}

void TestClassificationRun::exceptionRollsBack()
{
  // An exception from inside the run (here from the feedback, as any library call might throw)
  // reaches the caller after the run's files are gone.
  RunRequest r = request( { mScene }, mOut + QStringLiteral( "/r.tif" ) );
  // Smoothing comes after prediction, so when the exception is thrown the run already has work to
  // undo.
  r.smooth = true;
  testutils::RecordingFeedback feedback;
  feedback.onReport = []( testutils::RecordingFeedback &f ) {
    if ( f.stage() == RunStage::Smoothing )
      throw std::runtime_error( "thrown while smoothing" );
  };
  bool thrown = false;
  try
  {
    runClassification( r, feedback );
  }
  catch ( const std::runtime_error & )
  {
    thrown = true;
  }
  QVERIFY( thrown );
  // Hidden files are included, so a temporary with a leading dot would be found as well.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files | QDir::Hidden ), QStringList() );
}

void TestClassificationRun::hostileInputs_data()
{
  QTest::addColumn<QString>( "fault" );
  QTest::addColumn<bool>( "succeeds" );
  QTest::addColumn<QString>( "expected" ); // in the failure's message, or in a notice of a run that succeeds

  // %1 and %2 stand for values known only at run time, such as a process id or a path.
  // hostileInputs() fills them in before it compares the message.
  QTest::newRow( "output locked by another run" ) << "held lock" << false << "Another Arbolux run (process %1, ";
  QTest::newRow( "saved model applied to a locked output" ) << "held lock, saved model" << false << "Another Arbolux run (process %1, ";
  QTest::newRow( "model trained only, on a locked output" ) << "held lock, train only" << false << "Another Arbolux run (process %1, ";
  QTest::newRow( "lock of a killed run" ) << "stale lock" << true << "";
  QTest::newRow( "points export over the presence layer" )
    << "points over presence" << false << "r_train_points.shp, which belongs to one of the presence or absence layers";
  QTest::newRow( "output is a VRT's source" ) << "vrt source" << false << "which the input raster %2 is made of";
  QTest::newRow( "stacking another CRS" ) << "other crs" << false << "their CRSs differ (WGS 84 / UTM zone 33N and WGS 84 / Pseudo-Mercator)";
  QTest::newRow( "NaN pixels" ) << "nan" << true << "";
  QTest::newRow( "no-data value given for bands without one" ) << "fallback" << true << "";
  // The presence polygon covers 16 * 16 = 256 pixels, and the scene for this row has no data in
  // any of them.
  QTest::newRow( "every presence sample without data" )
    << "presence without data" << false << "No training samples were collected for presence. All 256 samples under them fall on pixels without data";
  QTest::newRow( "layer without a CRS" )
    << "no crs" << true << "The layer nocrs has no CRS: its coordinates are taken to be in the raster's CRS (EPSG:32633 - WGS 84 / UTM zone 33N)";
  QTest::newRow( "VRT whose source is missing" ) << "vrt missing" << false << "cannot be read under the training layers";
  QTest::newRow( "layer of geometry collections" ) << "collections" << true << "";
  QTest::newRow( "output in GDAL's memory" ) << "vsimem" << false << "is not a file on disk";
  QTest::newRow( "output without a base name" ) << "no base name" << false << "has no name before its first dot";
  QTest::newRow( "read-only previous result" ) << "read-only" << false << "r.tif, which is read-only";
  QTest::newRow( "read-only model of the other kind" ) << "read-only stale model" << false << "would remove " + QStringLiteral( "%1" ) + ", which is read-only";
  QTest::newRow( "TMPDIR names no folder" ) << "no tmpdir" << false << "(TMPDIR) is not a folder, and the run keeps its working files there";
  QTest::newRow( "more samples than the most per class" )
    << "thinned" << true << "The presence layers gave 256 samples; an even random subset of 50 of them is used";
}

void TestClassificationRun::hostileInputs()
{
  QFETCH( QString, fault );
  QFETCH( bool, succeeds );
  QFETCH( QString, expected );

  const QString wkt = testutils::wktForEpsg( 32633 );
  const QString data = mOut + QStringLiteral( "/data" );
  const QString results = mOut + QStringLiteral( "/results" );
  QVERIFY( QDir().mkpath( data ) && QDir().mkpath( results ) );
  const QString scene = data + QStringLiteral( "/scene.tif" );
  QVERIFY( QFile::copy( mScene, scene ) );

  // The previous run's results.
  RunRequest r = request( { scene }, results + QStringLiteral( "/r.tif" ) );
  r.savePoints = true;
  r.smooth = true;
  {
    RunFeedback feedback;
    const RunOutcome first = runClassification( r, feedback );
    QVERIFY2( first.result.ok(), qPrintable( first.result.message() ) );
  }
  // A run that succeeds writes beside them.
  r.outputPath = results + QStringLiteral( "/new.tif" );

  // The lock and the layer are declared outside the branches that set them, since both have to
  // last until the second run is over.
  std::unique_ptr<OutputLock> held;
  std::unique_ptr<QgsVectorLayer> layer;
  QByteArray previousTemp;
  auto usePresence = [&]( std::unique_ptr<QgsVectorLayer> presence ) {
    // The layer moves into the outer variable before its pointer is used, so it does not end with
    // the lambda's parameter.
    layer = std::move( presence );
    r.presenceLayers = { VectorSource::fromLayer( layer.get() ) };
  };
  auto writeScene = [&]( const QString &path, GDALDataType type, const testutils::PixelValue &value, const QString &crs ) {
    return testutils::writeRaster( path, 40, 20, 3, sGeoTransform, crs, value, type );
  };
  if ( fault.startsWith( QLatin1String( "held lock" ) ) )
  {
    r.outputPath = results + QStringLiteral( "/r.v2.tif" );
    if ( fault.endsWith( QLatin1String( "saved model" ) ) )
    {
      // Uses the tree the first run saved. With a saved model there is no training, hence no
      // layers and no points to export, and the lock must stop this kind of run too.
      r.modelPath = results + QStringLiteral( "/r_tree.yaml" );
      r.presenceLayers.clear();
      r.absenceLayers.clear();
      r.savePoints = false;
    }
    if ( fault.endsWith( QLatin1String( "train only" ) ) )
    {
      r.trainOnly = true;
      r.smooth = false;
    }
    held = std::make_unique<OutputLock>( OutputLock::lockPathFor( r.outputPath ) );
    // The lock is taken by this very process, so the id in the message is the test's own. A run
    // must be refused even when the holder is in the same process.
    QVERIFY( held->acquire().ok() );
    expected = expected.arg( QCoreApplication::applicationPid() );
  }
  else if ( fault == QLatin1String( "stale lock" ) )
  {
    const QString lockPath = OutputLock::lockPathFor( r.outputPath );
    const pid_t child = fork();
    if ( child == 0 )
    {
      // The child ends while it holds the lock, and _exit() runs no destructors, so the lock file
      // stays behind as after a kill. The parent waits for the child, so the process named in the
      // lock is gone when the run starts.
      static OutputLock lock( lockPath );
      lock.acquire();
      _exit( 0 );
    }
    waitpid( child, nullptr, 0 );
    QVERIFY( QFileInfo::exists( lockPath ) );
  }
  else if ( fault == QLatin1String( "points over presence" ) )
  {
    r.outputPath = results + QStringLiteral( "/r.tif" );
    // The presence layer reads the points the first run exported. The second run would export its
    // points to the same path, replacing a layer while it is being read.
    usePresence( std::make_unique<QgsVectorLayer>( results + QStringLiteral( "/r_train_points.shp" ), QStringLiteral( "points" ), QStringLiteral( "ogr" ) ) );
  }
  else if ( fault == QLatin1String( "vrt source" ) || fault == QLatin1String( "vrt missing" ) )
  {
    const QString source = fault == QLatin1String( "vrt source" ) ? results + QStringLiteral( "/v.tif" ) : data + QStringLiteral( "/part.tif" );
    QVERIFY( QFile::copy( mScene, source ) );
    const QString vrt = data + QStringLiteral( "/mosaic.vrt" );
    // Keeps the encoded path alive. The array below holds only a pointer into it, and a temporary
    // would be gone before GDAL reads the name.
    const QByteArray sourceUtf8 = source.toUtf8();
    const char *sources[] = { sourceUtf8.constData() };
    GDALDatasetH built = GDALBuildVRT( vrt.toUtf8().constData(), 1, nullptr, sources, nullptr, nullptr );
    QVERIFY( built );
    // Closing the dataset writes the VRT to disk. It comes before the source is removed, since
    // building the VRT needs the source to be readable.
    GDALClose( built );
    r.rasters = { RasterSource { QStringLiteral( "mosaic" ), vrt } };
    if ( fault == QLatin1String( "vrt source" ) )
    {
      r.outputPath = source;
      expected.replace( QStringLiteral( "%2" ), vrt );
    }
    else
    {
      QVERIFY( QFile::remove( source ) );
    }
  }
  else if ( fault == QLatin1String( "other crs" ) || fault == QLatin1String( "no tmpdir" ) )
  {
    const QString other = data + QStringLiteral( "/other.tif" );
    // One row stacks a raster in another CRS. The other uses the same CRS, so that the missing
    // temporary folder is the only thing wrong with it.
    QVERIFY( writeScene( other, GDT_Byte, sceneValue, fault == QLatin1String( "other crs" ) ? testutils::wktForEpsg( 3857 ) : wkt ) );
    r.rasters << RasterSource { QStringLiteral( "other" ), other };
    if ( fault == QLatin1String( "no tmpdir" ) )
    {
      previousTemp = qgetenv( "TMPDIR" );
      // The folder is named but not created. The old value is kept, because the setting holds for
      // the whole process and the later rows need the temporary folder.
      qputenv( "TMPDIR", QFile::encodeName( mOut + QStringLiteral( "/gone" ) ) );
    }
  }
  else if ( fault == QLatin1String( "nan" ) || fault == QLatin1String( "fallback" ) || fault == QLatin1String( "presence without data" ) )
  {
    // Columns 0 to 4 without data (NaN, or -9999 with no no-data value of its own); or every pixel of the presence polygon.
    const bool nan = fault == QLatin1String( "nan" );
    const bool presence = fault == QLatin1String( "presence without data" );
    QVERIFY( writeScene(
      scene, nan ? GDT_Float32 : GDT_Int16,
      [=]( int band, int col, int row ) {
        // In the presence row the hole is exactly the polygon, columns and rows 2 to 17. In the
        // other two it is columns 0 to 4, which overlap the polygon only in part, so enough
        // samples remain to train on.
        const bool hole = presence ? ( col >= 2 && col < 18 && row >= 2 && row < 18 ) : col < 5;
        return hole ? ( nan ? std::numeric_limits<double>::quiet_NaN() : -9999.0 ) : sceneValue( band, col, row );
      },
      wkt ) );
    if ( !nan )
      r.noDataValue = -9999;
  }
  else if ( fault == QLatin1String( "no crs" ) )
  {
    // A shapefile without its ".prj" (a memory layer without one gets the default CRS).
    const QString file = data + QStringLiteral( "/nocrs.shp" );
    QVERIFY( writePolygonFile( file, "ESRI Shapefile", QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ), false ) );
    usePresence( std::make_unique<QgsVectorLayer>( file, QStringLiteral( "nocrs" ), QStringLiteral( "ogr" ) ) );
    // Makes sure that the layer really came without a CRS, or the notice would not be put to the
    // test.
    QVERIFY( !layer->crs().isValid() );
  }
  else if ( fault == QLatin1String( "collections" ) )
  {
    // The point lies in column 10 and row 19, below the polygon, so it adds one sample to the
    // polygon's 256. The total of 257 checked at the end shows that both parts of the collection
    // were used.
    usePresence( testutils::memoryLayer( QStringLiteral( "GeometryCollection?crs=EPSG:32633" ), QStringLiteral( "collections" ),
                                         { QStringLiteral( "GEOMETRYCOLLECTION(POLYGON((2 2, 18 2, 18 18, 2 18, 2 2)), POINT(10.5 0.5))" ) } ) );
  }
  else if ( fault == QLatin1String( "vsimem" ) )
  {
    r.outputPath = QStringLiteral( "/vsimem/r.tif" );
  }
  else if ( fault == QLatin1String( "no base name" ) )
  {
    r.outputPath = results + QStringLiteral( "/.tif" );
  }
  else if ( fault == QLatin1String( "read-only" ) )
  {
    r.outputPath = results + QStringLiteral( "/r.tif" );
    // Only the file is made read-only and its folder stays writable, so the refusal has to come
    // from looking at the file's own permissions.
    QVERIFY( QFile::setPermissions( r.outputPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther ) );
  }
  else if ( fault == QLatin1String( "read-only stale model" ) )
  {
    // A forest run removes the tree an earlier run left at its base name, unless it is read-only.
    r.outputPath = results + QStringLiteral( "/r.tif" );
    r.algorithm = ClassifierAlgorithm::RandomForest;
    const QString tree = results + QStringLiteral( "/r_tree.yaml" );
    QVERIFY( QFile::setPermissions( tree, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther ) );
    expected = expected.arg( QDir::toNativeSeparators( tree ) );
  }
  else if ( fault == QLatin1String( "thinned" ) )
  {
    r.maxSamplesPerClass = 50;
  }

  // Taken after the fault is set up, so changes made by the setup itself do not count against the
  // run.
  const QMap<QString, QByteArray> before = treeState( mOut );
  testutils::RecordingFeedback feedback;
  RunOutcome outcome;
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    outcome = runClassification( r, feedback );
  }
  // Comes ahead of the checks, because a failing QVERIFY returns from the function and would leave
  // the later rows with a temporary folder that does not exist. The permissions are restored at
  // this point for the same reason.
  if ( fault == QLatin1String( "no tmpdir" ) )
    qputenv( "TMPDIR", previousTemp );
  for ( const QString &name : { QStringLiteral( "/r.tif" ), QStringLiteral( "/r_tree.yaml" ) } )
    QFile::setPermissions( results + name, QFile::ReadOwner | QFile::WriteOwner );

  const QMap<QString, QByteArray> after = treeState( mOut );
  // Holds for runs that succeed as well as those that fail: no input and no earlier result may
  // change or go. New files are allowed only after a success, so the failure branch compares the
  // names too.
  for ( auto it = before.constBegin(); it != before.constEnd(); ++it )
    QVERIFY2( after.value( it.key() ) == it.value(), qPrintable( it.key() + QStringLiteral( " was changed or removed" ) ) );
  QStringList notices;
  for ( const auto &notice : std::as_const( feedback.notices ) )
    notices << notice.second;
  if ( !succeeds )
  {
    QVERIFY( !outcome.result.ok() );
    QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
    QCOMPARE( after.keys(), before.keys() );
    return;
  }

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  if ( !expected.isEmpty() )
    QVERIFY2( notices.join( QStringLiteral( "\n" ) ).contains( expected ), qPrintable( notices.join( QStringLiteral( "\n" ) ) ) );
  // A run that succeeds gives up its lock, and the one left by a dead process is gone as well.
  QVERIFY( !QFileInfo::exists( OutputLock::lockPathFor( r.outputPath ) ) );
  const std::vector<double> values = testutils::readBand( outcome.outputPath );
  QCOMPARE( values.size(), size_t( 800 ) );
  GDALDatasetUniquePtr map( GDALDataset::Open( outcome.outputPath.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  int hasNoData = 0;
  const double noData = map->GetRasterBand( 1 )->GetNoDataValue( &hasNoData );
  if ( fault == QLatin1String( "nan" ) || fault == QLatin1String( "fallback" ) )
  {
    // The pixels without data are 255, the map's no-data value; the others are classified.
    QVERIFY( hasNoData );
    QCOMPARE( noData, 255.0 );
    for ( int row = 0; row < 20; ++row )
    {
      // Column 2 lies in the hole, and inside the presence polygon for most rows. It must be 255
      // and not 1, so missing data takes precedence over the class.
      QCOMPARE( values[row * 40 + 2], 255.0 );
      QCOMPARE( values[row * 40 + 10], 1.0 );
      QCOMPARE( values[row * 40 + 30], 0.0 );
    }
    // Five columns of 20 rows make 100 pixels.
    QCOMPARE( outcome.summary.noDataPixels, 100LL );
    // Columns 2 to 4 of the presence polygon's 16 rows.
    QCOMPARE( outcome.summary.noDataSamples, 48LL );
    // The samples without data are left out of the count: 256 - 48 = 208.
    QCOMPARE( outcome.summary.presenceSamples, 256LL - 48 );
  }
  else
  {
    // No no-data value where the input has none and no NaN.
    QVERIFY( !hasNoData );
    QCOMPARE( values[10 * 40 + 10], 1.0 );
    QCOMPARE( values[10 * 40 + 30], 0.0 );
  }
  if ( fault == QLatin1String( "collections" ) )
    QCOMPARE( outcome.summary.presenceSamples, 256LL + 1 );
  if ( fault == QLatin1String( "thinned" ) )
  {
    // Both classes had 256 samples and are cut to the limit separately, so each ends at 50. The
    // collected count keeps the number from before the cut.
    QCOMPARE( outcome.summary.presenceSamples, 50LL );
    QCOMPARE( outcome.summary.absenceSamples, 50LL );
    QCOMPARE( outcome.summary.presenceCollected, 256LL );
  }
}

// The test class is declared in a source file and not in a header, so the code moc generates for
// Q_OBJECT has to be included below; without it the program would not link.
ARBOLUX_TEST_MAIN( TestClassificationRun )
#include "test_classificationrun.moc"
