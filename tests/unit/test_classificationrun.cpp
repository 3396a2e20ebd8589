// Tests of the whole run: its plan, its files written as a whole or not at all, its cancel.

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <ogrsf_frmts.h>

#include "classificationrun.h"
#include "outputtransaction.h"
#include "runfeedback.h"
#include "runplan.h"
#include "testutils.h"

namespace
{
  // North-up grid with pixels of one unit and its top left corner at x 0, y 20. Column c covers x
  // from c to c + 1, and row n covers y from 19 - n to 20 - n. A polygon from y 2 to y 18
  // therefore lies on rows 2 to 17.
  const double sGeoTransform[6] = { 0, 1, 0, 20, 0, -1 };

  //! Clearly different band values left (presence) and right (absence) of column 20.
  double sceneValue( int band, int col, int )
  {
    // The value does not depend on the row. Band 1 gives 10 left and 190 right, band 2 gives 20
    // and 180, band 3 gives 30 and 170, so any one of these bands is enough to part the two
    // classes.
    return col < 20 ? 10.0 * band : 200.0 - 10.0 * band;
  }

  // SHA-256 of the whole content. A file that cannot be opened gives an empty array, which differs
  // from the 32 bytes an empty but readable file gives.
  QByteArray checksum( const QString &path )
  {
    QFile file( path );
    if ( !file.open( QIODevice::ReadOnly ) )
      return {};
    return QCryptographicHash::hash( file.readAll(), QCryptographicHash::Sha256 );
  }

  //! Every entry of \a dir with the checksum of its content (links as links).
  QMap<QString, QByteArray> folderState( const QString &dir )
  {
    QMap<QString, QByteArray> state;
    // Hidden and System are asked for so that dot files and links whose target is missing show up
    // too. A plain file listing would let such leftovers go unnoticed.
    for ( const QFileInfo &entry : QDir( dir ).entryInfoList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System ) )
      state[entry.fileName()] = entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                                : entry.isDir()   ? QByteArray( "folder" )
                                                  : checksum( entry.absoluteFilePath() );
    // The map is keyed by name, so two states compare equal only if the same entries exist with
    // the same content. Folders count by name alone; what is inside them is not looked at.
    return state;
  }

  // Names of the run directories in the system's temporary folder. Tests take the list before and
  // after a run and compare the two, so directories that were already there do not matter.
  QStringList workDirs()
  {
    return QDir( QDir::tempPath() ).entryList( { QStringLiteral( "arbolux*" ) }, QDir::Dirs | QDir::NoDotAndDotDot );
  }

  //! Writes a one-layer vector file of \a driver holding the polygon \a wkt in EPSG:32633.
  bool writePolygonFile( const QString &path, const char *driver, const QString &wkt )
  {
    GDALDriver *d = GetGDALDriverManager()->GetDriverByName( driver );
    // Zero size, zero bands and an unknown pixel type ask for a dataset that holds vector layers
    // only. The smart pointer closes the dataset on every return, and closing is what completes
    // the file on disk, so callers may open it only after this function has returned.
    GDALDatasetUniquePtr ds( d ? d->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) : nullptr );
    if ( !ds )
      return false;
    OGRSpatialReference srs;
    srs.importFromEPSG( 32633 );
    OGRLayer *layer = ds->CreateLayer( "shapes", &srs, wkbPolygon, nullptr );
    // Declared after the dataset and so destroyed before it. The feature refers to the layer's
    // definition, which belongs to the dataset.
    OGRFeature feature( layer->GetLayerDefn() );
    OGRGeometry *geometry = nullptr;
    if ( OGRGeometryFactory::createFromWkt( wkt.toUtf8().constData(), nullptr, &geometry ) != OGRERR_NONE )
      return false;
    // The feature takes over the geometry that createFromWkt allocated, so it must not be freed
    // here.
    feature.SetGeometryDirectly( geometry );
    return layer->CreateFeature( &feature ) == OGRERR_NONE;
  }

  //! Lowers the largest file the process may write while it lives; writes beyond it fail.
  class FileSizeLimit
  {
    public:
      explicit FileSizeLimit( rlim_t bytes )
      {
        // The default action of SIGXFSZ ends the process. With the signal ignored, a write past
        // the limit returns an error instead, which is what the run under test has to handle. This
        // must be done before the limit is lowered.
        mHandler = std::signal( SIGXFSZ, SIG_IGN );
        getrlimit( RLIMIT_FSIZE, &mPrevious );
        rlimit limit = mPrevious;
        // Only the soft limit changes. The hard limit stays as copied from the previous values,
        // since an unprivileged process that lowered it could not raise it again in the
        // destructor.
        limit.rlim_cur = bytes;
        setrlimit( RLIMIT_FSIZE, &limit );
      }
      ~FileSizeLimit()
      {
        // Undone in reverse order: the limit goes back first, so the default signal action is not
        // in force while the low limit still holds.
        setrlimit( RLIMIT_FSIZE, &mPrevious );
        std::signal( SIGXFSZ, mHandler );
      }

    private:
      // The values found by the constructor, kept so that the destructor restores them rather than
      // assumed defaults. The limit applies to the whole process, so an instance should live just
      // as long as the run it is meant for.
      rlimit mPrevious {};
      void ( *mHandler )( int ) = nullptr;
  };
} // namespace

// Lets RunStage be a column type of a test table, as failedRunLeavesPreviousFiles_data() uses it.
// It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE( RunStage )

class TestClassificationRun : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again before every row of a table, whereas
    // initTestCase() runs once before them all.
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

  private:
    // Builds the request the tests start from: the given rasters, the shared training polygons and
    // the output path. Tests then change single fields. The algorithm is left at its default,
    // which the tests see as the decision tree.
    RunRequest request( const QStringList &rasters, const QString &output ) const;

    // Holds the shared inputs and the output folders of all tests, and is deleted with its content
    // when the test object is destroyed.
    QTemporaryDir mDir;
    QString mScene;
    QString mExtraBand;
    // Owned here for the life of the test object, because every request is built from these two
    // layers. A test that needs other polygons replaces the list in its own request and leaves
    // these alone.
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
    QString mOut;
};

// Creates the inputs the tests share. Tests that put an input at risk, by writing over it or
// cutting it short, work on a copy or a raster of their own, so the order of the tests does not
// matter.
void TestClassificationRun::initTestCase()
{
  const QString wkt = testutils::wktForEpsg( 32633 );
  mScene = mDir.filePath( QStringLiteral( "scene.tif" ) );
  mExtraBand = mDir.filePath( QStringLiteral( "extra.tif" ) );
  QVERIFY( testutils::writeRaster( mScene, 40, 20, 3, sGeoTransform, wkt, sceneValue ) );
  // One band on the same grid as the scene, 5 on the left and 250 on the right, so that it can be
  // stacked with the scene and agrees with it on where the classes part.
  QVERIFY( testutils::writeRaster( mExtraBand, 40, 20, 1, sGeoTransform, wkt, []( int, int col, int ) { return col < 20 ? 5.0 : 250.0; } ) );
  // The presence polygon covers columns 2 to 17 and the absence polygon columns 22 to 37. Both
  // stay clear of column 20, where the values change, so no sample falls on the wrong side.
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ),
                                      { QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ),
                                     { QStringLiteral( "POLYGON((22 2, 38 2, 38 18, 22 18, 22 2))" ) } );
}

void TestClassificationRun::init()
{
  // The counter lives across calls, so every test and every table row gets an empty folder of its
  // own: out1, out2 and so on. Checks on the exact content of the folder rely on this.
  static int run = 0;
  mOut = mDir.filePath( QStringLiteral( "out%1" ).arg( ++run ) );
  QVERIFY( QDir().mkpath( mOut ) );
}

RunRequest TestClassificationRun::request( const QStringList &rasters, const QString &output ) const
{
  RunRequest r;
  // The base name becomes the name of the source and reappears in the progress labels: scene.tif
  // is reported as "Preparing scene".
  for ( const QString &path : rasters )
    r.rasters << RasterSource { QFileInfo( path ).baseName(), path };
  r.presenceLayers << VectorSource::fromLayer( mPresence.get() );
  r.absenceLayers << VectorSource::fromLayer( mAbsence.get() );
  r.outputPath = output;
  r.transformContext = QgsProject::instance()->transformContext();
  return r;
}

void TestClassificationRun::oneRaster()
{
  // The second dot is deliberate in this check: companions take the name up to the first dot, so
  // area.final.tif goes with area_tree.yaml, while the map itself keeps its full name.
  RunRequest r = request( { mScene }, mOut + QStringLiteral( "/area.final.tif" ) );
  r.generalize = true;
  r.kernelSize = 3;
  testutils::RecordingFeedback feedback;
  const QStringList dirsBefore = workDirs();

  const RunOutcome outcome = runClassification( r, feedback );

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( feedback.isFinished() );
  QCOMPARE( feedback.runFraction(), 1.0 );
  // The exact order of the stages. Stacking is absent because a single raster needs no merging.
  QCOMPARE( feedback.stages, ( QList<RunStage> { RunStage::Sampling, RunStage::Training, RunStage::Prediction, RunStage::Smoothing, RunStage::Saving } ) );
  QCOMPARE( workDirs(), dirsBefore );
  QCOMPARE( outcome.smoothedPath, mOut + QStringLiteral( "/area_smooth.tif" ) );
  QVERIFY( QFileInfo::exists( mOut + QStringLiteral( "/area_tree.yaml" ) ) );
  QCOMPARE( outcome.rasterInfo.bandCount(), 3 );
  // The whole listing is compared, in name order, so an extra visible file left by the run fails
  // the test just as a missing one does.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ), QStringList( { "area.final.tif", "area_report.json", "area_smooth.tif", "area_tree.yaml" } ) );

  for ( const QString &path : { outcome.outputPath, outcome.smoothedPath } )
  {
    const std::vector<double> values = testutils::readBand( path );
    // 40 columns by 20 rows give 800 values, stored row by row: the pixel at a row and column has
    // index row * 40 + column.
    QCOMPARE( values.size(), size_t( 800 ) );
    for ( int row = 0; row < 20; ++row )
    {
      // Columns 5 and 35 lie well inside the two halves, away from the edge at column 20 where
      // smoothing may change pixels. All rows are checked, also those above and below the training
      // polygons. Presence is written as 1 and absence as 0.
      QCOMPARE( values[row * 40 + 5], 1.0 );
      QCOMPARE( values[row * 40 + 35], 0.0 );
    }
  }
}

void TestClassificationRun::severalRastersAreStacked()
{
  // Two rasters make the run merge their bands into one raster before it samples. The scene brings
  // three bands and the extra raster one, hence the count of 4 checked below.
  RunRequest r = request( { mScene, mExtraBand }, mOut + QStringLiteral( "/stacked.tif" ) );
  r.algorithm = ClassifierAlgorithm::RandomForest;
  testutils::RecordingFeedback feedback;
  const QStringList dirsBefore = workDirs();

  const RunOutcome outcome = runClassification( r, feedback );

  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( feedback.isFinished() );
  // Each raster is prepared in the order given, then the merge follows once. The labels carry the
  // base names set in request().
  QCOMPARE( feedback.labels,
            QStringList( { "Preparing scene", "Preparing extra", "Merge bands", "Collect train data", "Cross-validation", "Classification" } ) );
  QCOMPARE( outcome.rasterInfo.bandCount(), 4 );
  // The stacked raster lived in a directory of the run's own, gone once the run is over.
  QCOMPARE( workDirs(), dirsBefore );
  // A forest run writes no tree model, so the companion of the other kind must be absent.
  QVERIFY( !QFileInfo::exists( mOut + QStringLiteral( "/stacked_tree.yaml" ) ) );
  const std::vector<double> values = testutils::readBand( outcome.outputPath );
  // Row 10, columns 3 and 36, are indexes 403 and 436: one pixel of each class.
  QCOMPARE( values[10 * 40 + 3], 1.0 );
  QCOMPARE( values[10 * 40 + 36], 0.0 );
}

void TestClassificationRun::plan_data()
{
  // Names a state of the output folder or a change to the request, which plan() prepares before
  // the run. Empty means that nothing is prepared.
  QTest::addColumn<QString>( "setup" );
  QTest::addColumn<QString>( "output" );
  QTest::addColumn<bool>( "forest" );
  QTest::addColumn<bool>( "points" );
  QTest::addColumn<bool>( "smooth" );
  QTest::addColumn<QStringList>( "written" ); // names in the output folder; empty when refused
  // A part of the expected message. An empty text means the run must succeed; plan() chooses its
  // checks by this column.
  QTest::addColumn<QString>( "refusal" );

  // The points are one companion in the request but several files on disk, and the plan has to
  // list each of them.
  const QStringList shapefile { "r_train_points.shp", "r_train_points.shx", "r_train_points.dbf", "r_train_points.prj", "r_train_points.cpg" };
  // The order of the names counts, because plan() compares them as a list: map, model, points,
  // smoothed raster, report.
  QTest::newRow( "tree" ) << ""
                          << "r.tif" << false << false << false << QStringList { "r.tif", "r_tree.yaml", "r_report.json" } << "";
  QTest::newRow( "forest, points, smoothing" ) << ""
                                               << "r.tif" << true << true << true
                                               << QStringList { "r.tif", "r_forest.yaml" } + shapefile + QStringList { "r_smooth.tif", "r_report.json" } << "";
  QTest::newRow( "tree removes an earlier forest" ) << "old models"
                                                    << "r.tif" << false << false << false << QStringList { "r.tif", "r_tree.yaml", "r_report.json" } << "";
  QTest::newRow( "forest removes an earlier tree" ) << "old models"
                                                    << "r.tif" << true << false << false << QStringList { "r.tif", "r_forest.yaml", "r_report.json" } << "";
  // A tree run removes the forest beside its output. Here that forest is a link to the input
  // raster, so the run is refused, although it would write nothing to that name.
  QTest::newRow( "earlier model is a link to the raster" ) << "forest links to raster"
                                                           << "r.tif" << false << false << false << QStringList() << "The run would remove ";
  QTest::newRow( "base name up to the first dot" ) << ""
                                                   << "my.result.tif" << false << false << true
                                                   << QStringList { "my.result.tif", "my_tree.yaml", "my_smooth.tif", "my_report.json" } << "";
  QTest::newRow( "output is a link to the raster" ) << "output links to raster"
                                                    << "r.tif" << false << false << false << QStringList() << "one of the input rasters";
  // A link alone is no reason to refuse. This one points to a file that is not an input, and does
  // not even exist, so the run goes ahead and puts a regular file in its place.
  QTest::newRow( "output is a link elsewhere" ) << "output links elsewhere"
                                                << "r.tif" << false << false << false << QStringList { "r.tif", "r_tree.yaml", "r_report.json" } << "";
  QTest::newRow( "tree is a link to the raster" ) << "tree links to raster"
                                                  << "r.tif" << false << false << false << QStringList() << "one of the input rasters";
  QTest::newRow( "output is a vector input's file" ) << "presence gpkg"
                                                     << "areas.gpkg" << true << false << false << QStringList()
                                                     << "belongs to one of the presence or absence layers";
  QTest::newRow( "points companion is an input" ) << "presence is old points"
                                                  << "r.tif" << true << true << false << QStringList() << "belongs to one of the presence or absence layers";
  // The output is given as "./r.tif". The clash must be found although the path is spelled
  // differently from the one the layer was opened with.
  QTest::newRow( "points side file is an input, through another spelling" ) << "presence is old points"
                                                                            << "./r.tif" << true << true << false << QStringList() << "r_train_points.shp";
  QTest::newRow( "report is a validation layer's file" ) << "validation is old report"
                                                         << "r.tif" << false << false << false << QStringList() << "r_report.json";
  // The two fold rows stand just outside the accepted range, one below 2 and one above 100.
  QTest::newRow( "one fold" ) << "folds 1"
                              << "r.tif" << false << false << false << QStringList() << "from 2 to 100; 1 was given";
  QTest::newRow( "too many folds" ) << "folds 101"
                                    << "r.tif" << false << false << false << QStringList() << "from 2 to 100; 101 was given";
}

// Prepares the state the row asks for, builds a plan and then runs the same request. The plan's
// lists and verdict are thereby held against what the run really does to the folder.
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
  // A copy inside the output folder, so that links to it and clashes with it can be set up without
  // touching the shared scene.
  QVERIFY( QFile::copy( mScene, raster ) );
  RunRequest r = request( { raster }, mOut + QStringLiteral( "/" ) + output );
  r.algorithm = forest ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
  r.savePoints = points;
  r.generalize = smooth;

  // Declared out here so that a layer opened in one of the branches below stays alive until the
  // run is over.
  std::unique_ptr<QgsVectorLayer> layer;
  // Each branch matches a text of the setup column. For the fold rows the number follows the six
  // characters of "folds ", so "folds 101" sets 101 folds.
  if ( setup == QLatin1String( "output links to raster" ) )
    QVERIFY( QFile::link( raster, mOut + QStringLiteral( "/r.tif" ) ) );
  else if ( setup == QLatin1String( "output links elsewhere" ) )
    QVERIFY( QFile::link( mDir.filePath( QStringLiteral( "nowhere.tif" ) ), mOut + QStringLiteral( "/r.tif" ) ) );
  else if ( setup == QLatin1String( "tree links to raster" ) )
    QVERIFY( QFile::link( raster, mOut + QStringLiteral( "/r_tree.yaml" ) ) );
  else if ( setup.startsWith( QLatin1String( "folds " ) ) )
    r.folds = setup.mid( 6 ).toInt();
  else if ( setup == QLatin1String( "validation is old report" ) )
  {
    // Any file a validation layer reads is as much an input as the training layers' files.
    const QString file = mOut + QStringLiteral( "/r_report.json" );
    // The file has the name the run would give its report, so the report would replace a file the
    // validation layer reads.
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
    // Both old models are copies of the scene raster. Their content is therefore known, and the
    // checksum test after the run can tell a newly written model from one left in place.
    QVERIFY( QFile::copy( mScene, mOut + QStringLiteral( "/r_forest.yaml" ) ) );
  }
  else if ( setup == QLatin1String( "presence gpkg" ) || setup == QLatin1String( "presence is old points" ) )
  {
    // One branch serves two clashes: the GeoPackage has the name of the map itself, the shapefile
    // that of the points companion.
    const bool gpkg = setup == QLatin1String( "presence gpkg" );
    const QString file = mOut + ( gpkg ? QStringLiteral( "/areas.gpkg" ) : QStringLiteral( "/r_train_points.shp" ) );
    QVERIFY( writePolygonFile( file, gpkg ? "GPKG" : "ESRI Shapefile", QStringLiteral( "POLYGON((2 2, 18 2, 18 18, 2 18, 2 2))" ) ) );
    layer = std::make_unique<QgsVectorLayer>( file, QStringLiteral( "presence" ), QStringLiteral( "ogr" ) );
    QVERIFY( layer->isValid() );
    r.presenceLayers = { VectorSource::fromLayer( layer.get() ) };
    // The plan can only protect files that the source knows of. Without this check, a missing
    // refusal further down would be hard to trace to its cause.
    QVERIFY( !r.presenceLayers.first().files.isEmpty() );
  }

  // Built after the setup, so it sees the links and files just created, and before the run changes
  // them.
  const RunPlan plan( r );
  QVERIFY( plan.protectedFiles().contains( canonicalPath( raster ) ) );
  QStringList planned;
  for ( const QString &file : plan.files() )
    planned << QFileInfo( file ).fileName();
  // The expected base is worked out from the file name alone: "my.result.tif" gives "my", and
  // "./r.tif" gives "r" without the "./".
  const QString base = mOut + QStringLiteral( "/" ) + QFileInfo( output ).fileName().section( '.', 0, 0 );
  // The model of the other kind is listed in every row, whether or not such a file exists. A tree
  // run names the forest file and a forest run the tree file.
  QCOMPARE( plan.staleFiles(), QStringList { base + ( forest ? QStringLiteral( "_tree.yaml" ) : QStringLiteral( "_forest.yaml" ) ) } );
  // Taken after the setup and just before the run, as the reference for the rows that are refused.
  const QMap<QString, QByteArray> before = folderState( mOut );

  RunFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  if ( refusal.isEmpty() )
  {
    QVERIFY2( plan.check().ok(), qPrintable( plan.check().message() ) );
    QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
    QCOMPARE( planned, written );
    // What the plan lists is what the run wrote (a shapefile writer may leave out its ".cpg").
    for ( const QString &name : written )
      QVERIFY2( QFileInfo( mOut + QStringLiteral( "/" ) + name ).isFile() || name.endsWith( QLatin1String( ".cpg" ) ), qPrintable( name ) );
    // Where the output was a link, the link itself has been replaced by a regular file rather than
    // written through.
    QVERIFY( !QFileInfo( mOut + QStringLiteral( "/r.tif" ) ).isSymLink() );
    // The model beside the map is the one that made it, and the only one.
    const QString model = base + ( forest ? QStringLiteral( "_forest.yaml" ) : QStringLiteral( "_tree.yaml" ) );
    QCOMPARE( forest ? outcome.forestPath : outcome.treePath, model );
    QVERIFY( ( forest ? outcome.treePath : outcome.forestPath ).isEmpty() );
    // Matters for the "old models" rows, where a model left over from before would still be the
    // copied raster.
    QVERIFY( checksum( model ) != checksum( mScene ) );
    for ( const QString &stale : plan.staleFiles() )
      QVERIFY2( !QFileInfo( stale ).exists() && !QFileInfo( stale ).isSymLink(), qPrintable( stale ) );
  }
  else
  {
    // Refused rows: the run must return the plan's own message, report no progress, and leave
    // links and files exactly as they were.
    QVERIFY( !plan.check().ok() );
    QVERIFY2( plan.check().message().contains( refusal ), qPrintable( plan.check().message() ) );
    QCOMPARE( outcome.result.message(), plan.check().message() );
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
  QTest::newRow( "output is the second of two rasters" ) << "scene.tif"
                                                         << "second.tif" << true << false;
  // With smoothing on, scene.v2.tif has the base name "scene", so its companion would be
  // scene_smooth.tif, which is the input. The output path itself clashes with nothing.
  QTest::newRow( "smoothed companion is the raster" ) << "scene_smooth.tif"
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
  // Checksums are taken before the run, so the check afterwards catches an input that was
  // rewritten, not just one that was deleted.
  QMap<QString, QByteArray> before;
  for ( const QString &path : rasters )
    before[path] = checksum( path );

  // Reached through a path that names the same file differently.
  RunRequest r = request( rasters, mOut + QStringLiteral( "/./" ) + outputName );
  // Only the row about the smoothed companion needs this: without smoothing no such file would be
  // planned and nothing would clash.
  r.generalize = generalize;
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );

  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( QStringLiteral( "input rasters" ) ), qPrintable( outcome.result.message() ) );
  // No progress report at all: the refusal comes before any work begins.
  QCOMPARE( feedback.reports, 0 );
  for ( const QString &path : rasters )
    QCOMPARE( checksum( path ), before.value( path ) );
  const QStringList left = QDir( mOut ).entryList( QDir::Files );
  // As the inputs are unchanged, an equal count means that no file was added beside them.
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
  // Here the name of a companion is taken by a folder, so the smoothed raster cannot be created
  // there.
  QTest::newRow( "smoothed companion is a folder" ) << "smoothed folder"
                                                    << "Cannot create the smoothed raster";
}

void TestClassificationRun::failuresEndTheRun()
{
  QFETCH( QString, failure );
  QFETCH( QString, expected );

  // Stays empty for the "none" row, which checks the message for a request without rasters.
  QStringList rasters;
  if ( failure == QLatin1String( "missing" ) )
    rasters << mOut + QStringLiteral( "/missing.tif" );
  else if ( failure == QLatin1String( "utility" ) )
    rasters << mScene << mExtraBand;
  else if ( failure == QLatin1String( "smoothed folder" ) )
    rasters << mScene;
  RunRequest r = request( rasters, mOut + QStringLiteral( "/result.tif" ) );
  // Set in every row, but it only matters where two rasters have to be merged. The rows with one
  // raster or none must fail for their own reason and not over this name.
  r.mergeUtility = QStringLiteral( "no_such_merge_utility" );
  if ( failure == QLatin1String( "smoothed folder" ) )
  {
    r.generalize = true;
    QVERIFY( QDir( mOut ).mkdir( QStringLiteral( "result_smooth.tif" ) ) );
  }
  testutils::RecordingFeedback feedback;
  const QStringList dirsBefore = workDirs();

  RunOutcome outcome;
  {
    // Keeps the expected GDAL errors out of the test output. The earlier handler returns at the
    // end of the block, which is why the outcome is declared before it.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    outcome = runClassification( r, feedback );
  }

  QVERIFY( !outcome.result.ok() );
  // A failure and a cancel both leave the result not ok; callers tell them apart by this flag.
  QVERIFY( !outcome.result.isCanceled() );
  QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
  QVERIFY( !feedback.isFinished() );
  // Only files are listed, so the folder made for the last row does not count. The map must be
  // missing too, even if just its companion could not be created.
  QVERIFY( QDir( mOut ).entryList( QDir::Files ).isEmpty() );
  QCOMPARE( workDirs(), dirsBefore );
}

void TestClassificationRun::failedRunLeavesPreviousFiles_data()
{
  QTest::addColumn<QString>( "fault" );
  QTest::addColumn<RunStage>( "cancelAt" ); // RunStage::None: the fault, not a cancel
  QTest::addColumn<QString>( "expected" );

  // Rows without a cancel stage break the run through its data or its surroundings; the other rows
  // cancel once in each stage from stacking to smoothing.
  QTest::newRow( "band unreadable mid-prediction" ) << "truncated raster" << RunStage::None << "Reading rows";
  QTest::newRow( "write fails (file size limit)" ) << "file size limit" << RunStage::None << "output raster";
  QTest::newRow( "no samples" ) << "no samples" << RunStage::None << "No training samples";
  QTest::newRow( "cancel while stacking" ) << "stacked" << RunStage::Stacking << "cancelled while stacking the rasters";
  QTest::newRow( "cancel while sampling" ) << "" << RunStage::Sampling << "cancelled while collecting the training data";
  QTest::newRow( "cancel while training" ) << "" << RunStage::Training << "cancelled while training the model";
  QTest::newRow( "cancel while predicting" ) << "" << RunStage::Prediction << "cancelled while classifying the raster";
  QTest::newRow( "cancel while smoothing" ) << "" << RunStage::Smoothing << "cancelled while generalising the result";
}

// Runs twice into the same folder: first a tree run that succeeds, then a forest run that is made
// to fail. The folder must afterwards look as the first run left it.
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
  // A folder apart from the rasters, so the comparison of its state covers just what the runs
  // write, not the inputs that some rows change or add.
  const QString results = mOut + QStringLiteral( "/results" );
  QVERIFY( QDir().mkpath( results ) );
  RunRequest r = request( { scene }, results + QStringLiteral( "/r.tif" ) );
  r.savePoints = true;
  r.generalize = true;

  // The previous run's files.
  {
    RunFeedback feedback;
    const RunOutcome first = runClassification( r, feedback );
    QVERIFY2( first.result.ok(), qPrintable( first.result.message() ) );
  }
  const QMap<QString, QByteArray> before = folderState( results );
  // Makes sure there is something to lose. If the first run had left out a companion, the
  // comparison at the end would pass without testing it.
  QVERIFY( before.contains( QStringLiteral( "r.tif" ) ) && before.contains( QStringLiteral( "r_tree.yaml" ) ) &&
           before.contains( QStringLiteral( "r_train_points.shp" ) ) && before.contains( QStringLiteral( "r_smooth.tif" ) ) );

  // Outlives the branch below, because the request still refers to the polygon layer when the
  // second run starts.
  std::unique_ptr<QgsVectorLayer> outside;
  if ( fault == QLatin1String( "truncated raster" ) )
  {
    // The header and the first rows survive: sampling (rows 2 to 18) works, prediction fails further down.
    QFile file( scene );
    // Keeps 60 percent of the file. The multiplication has to come first: 6 / 10 on its own is 0
    // in integer arithmetic and would empty the file.
    QVERIFY( file.resize( file.size() * 6 / 10 ) );
  }
  else if ( fault == QLatin1String( "no samples" ) )
  {
    // The scene covers x 0 to 1000 and y -980 to 20, so this polygon near 5000 touches no pixel.
    // The presence polygons still do, yet one class without samples is enough to end the run.
    outside = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "far" ),
                                      { QStringLiteral( "POLYGON((5000 5000, 5010 5000, 5010 5010, 5000 5000))" ) } );
    r.absenceLayers = { VectorSource::fromLayer( outside.get() ) };
  }
  else if ( fault == QLatin1String( "stacked" ) )
  {
    const QString extra = mOut + QStringLiteral( "/extra.tif" );
    // On the same grid as the big scene. The second raster is there to make the run go through the
    // stacking stage, where this row cancels.
    QVERIFY( testutils::writeRaster( extra, width, height, 1, sGeoTransform, testutils::wktForEpsg( 32633 ), sceneValue ) );
    r.rasters << RasterSource { QStringLiteral( "extra" ), extra };
  }

  // A run of the other kind, which would remove the tree once it succeeds.
  r.algorithm = ClassifierAlgorithm::RandomForest;
  testutils::RecordingFeedback feedback;
  if ( cancelAt != RunStage::None )
  {
    // Called on each progress report, so the cancel arrives from inside the chosen stage, as a
    // user's would, and not before the run starts.
    feedback.onReport = [cancelAt]( testutils::RecordingFeedback &f ) {
      if ( f.stage() == cancelAt )
        f.cancel();
    };
  }
  RunOutcome outcome;
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    // Created only for the row that needs it. It ends with the block, so the checks and the files
    // of later tests are not bound by the limit.
    std::unique_ptr<FileSizeLimit> limit;
    if ( fault == QLatin1String( "file size limit" ) )
      limit = std::make_unique<FileSizeLimit>( 200000 );
    outcome = runClassification( r, feedback );
  }

  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
  // The flag must be set for the cancel rows and clear for the faults, whatever the message says.
  QCOMPARE( outcome.result.isCanceled(), cancelAt != RunStage::None );
  QVERIFY( !feedback.isFinished() );
  // No later stage may begin once the cancel was given.
  if ( cancelAt != RunStage::None )
    QCOMPARE( feedback.stages.last(), cancelAt );
  // The previous output, tree, points and smoothed result are byte for byte as they were; nothing new.
  QCOMPARE( folderState( results ), before );
}

// A model that cannot be saved does not end the run, unlike a map that cannot be written. The
// first run leaves a forest behind; the second must not let it pass for its own.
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
  // Ensures that a limit halfway between the sizes has room on both sides: it lies above 1.5 times
  // the map and below 0.75 times the forest. With a forest of 3000 bytes and a map of 1000, the
  // limit is 2000.
  QVERIFY2( forestSize > 2 * outputSize, qPrintable( QStringLiteral( "%1 %2" ).arg( forestSize ).arg( outputSize ) ) );

  // The forest outgrows the limit, the map does not: the run goes on without the forest, and the
  // earlier run's forest, which did not make the new map, goes too.
  r.parameters.seed = 5;
  testutils::RecordingFeedback feedback;
  RunOutcome outcome;
  {
    // Ends with the block, so the limit holds for the second run alone.
    const FileSizeLimit limit( static_cast<rlim_t>( ( forestSize + outputSize ) / 2 ) );
    outcome = runClassification( r, feedback );
  }
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( feedback.notices.size(), 1 );
  QCOMPARE( feedback.notices.at( 0 ).first, QStringLiteral( "Arbolux" ) );
  // Only the beginning is compared, since the text after "Error: " comes from the write that
  // failed.
  QVERIFY2( feedback.notices.at( 0 ).second.startsWith( QStringLiteral( "The forest could not be saved to %1; the classification goes on without it.\nError: " )
                                                          .arg( mOut + QStringLiteral( "/r_forest.yaml" ) ) ),
            qPrintable( feedback.notices.at( 0 ).second ) );
  QVERIFY( outcome.forestPath.isEmpty() );
  // Neither the old forest nor a partly written new one may remain beside the map.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ), QStringList( { "r.tif", "r_report.json" } ) );
}

void TestClassificationRun::linkedCompanionReplacedAsLink()
{
  const QString elsewhere = mOut + QStringLiteral( "/kept.yaml" );
  {
    // The block closes the file, so its content is on disk before the link is made and the run
    // starts.
    QFile file( elsewhere );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    file.write( "not a tree\n" );
  }
  QVERIFY( QFile::link( elsewhere, mOut + QStringLiteral( "/r_tree.yaml" ) ) );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request( { mScene }, mOut + QStringLiteral( "/r.tif" ) ), feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // The target still holds its own text, so the run has replaced the link and not written the tree
  // through it.
  QCOMPARE( checksum( elsewhere ), QCryptographicHash::hash( "not a tree\n", QCryptographicHash::Sha256 ) );
  const QFileInfo tree( mOut + QStringLiteral( "/r_tree.yaml" ) );
  QVERIFY( !tree.isSymLink() );
  // The text written above is 11 bytes long, so a size over 100 shows that a real tree was
  // written.
  QVERIFY( tree.isFile() && tree.size() > 100 );
}

void TestClassificationRun::leftoversOfKilledRunsRemoved()
{
  // Temporaries as a killed run leaves them: of a process that is gone, of this output and another.
  pid_t gone = fork();
  // The child leaves through _exit so that it does not run the exit handlers or flush the output
  // buffers it shares in copy with the test process.
  if ( gone == 0 )
    _exit( 0 );
  QVERIFY( gone > 0 );
  // Collects the child. Until then it would remain as a zombie whose number still counts as an
  // existing process, and its files would not look abandoned.
  waitpid( gone, nullptr, 0 );
  const QString dead = OutputTransaction::prefix() + QString::number( gone ) + QStringLiteral( "-0badf00d-" );
  // The parent of the test process serves as a process that is still running and is not the one
  // doing the run.
  const QString alive = OutputTransaction::prefix() + QString::number( getppid() ) + QStringLiteral( "-0badf00d-" );
  // The first three belong to this output: the map, a points file and a side file of the map. They
  // must go. The fourth is of another output and the last of a living process, so both must stay.
  const QStringList left { dead + "r.tif", dead + "r_train_points.dbf", dead + "r.tif.aux.xml", dead + "other.tif", alive + "r.tif" };
  for ( const QString &name : left )
  {
    QFile file( mOut + QStringLiteral( "/" ) + name );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
  }
  RunRequest r = request( { mScene }, mOut + QStringLiteral( "/r.tif" ) );
  // Makes the points part of this run's files, so that the abandoned .dbf is recognised as one of
  // its own.
  r.savePoints = true;
  RunFeedback feedback;
  QVERIFY( runClassification( r, feedback ).result.ok() );

  QStringList remaining = QDir( mOut ).entryList( { OutputTransaction::prefix() + QStringLiteral( "*" ) }, QDir::Files );
  // Both lists are sorted the same way, because the order of the names depends on the process
  // numbers, which differ from run to run.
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
  r.generalize = true;
  testutils::RecordingFeedback feedback;
  // Throws at the first report of the smoothing stage, which comes after the prediction, so there
  // is work to roll back by then.
  feedback.onReport = []( testutils::RecordingFeedback &f ) {
    if ( f.stage() == RunStage::Smoothing )
      throw std::runtime_error( "thrown while smoothing" );
  };
  // Without this flag, a run that swallowed the exception would go unnoticed.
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
  // Hidden files are listed as well, so temporaries under a dot name would be found. The scene
  // lies in the parent folder, which is why the expected list is empty.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files | QDir::Hidden ), QStringList() );
}

// The generated moc file is included after this because the test class, with its Q_OBJECT macro,
// is defined in a source file and not in a header.
ARBOLUX_TEST_MAIN( TestClassificationRun )
#include "test_classificationrun.moc"
