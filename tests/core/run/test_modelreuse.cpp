// Runs that apply a model an earlier run saved: the same map as the run that trained it, other
// rasters classified without training, and every model that cannot be applied refused before
// anything is written.

#include <QCryptographicHash>

#include <opencv2/ml.hpp>

#include "classificationrun.h"
#include "modelfile.h"
#include "outputtransaction.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  // GDAL geotransform of a north-up grid: the top left corner is at 500000, 5000000, pixels are 10
  // units wide, and the negative last value makes rows run southwards.
  const double GT[6] = { 500000, 10, 0, 5000000, 0, -10 };

  //! Overlapping classes (presence left, absence right), so that the models grow many splits.
  double noisyValue( int band, int x, int y, int width, bool fractions )
  {
    // Unsigned arithmetic wraps on overflow, which is well defined, so the same band, column and
    // row give the same value in each run. The byte-for-byte comparisons below need that.
    const unsigned hash =
      ( static_cast<unsigned>( x + 7 ) * 2654435761u ) ^ ( static_cast<unsigned>( y + 3 ) * 2246822519u ) ^ ( static_cast<unsigned>( band ) * 3266489917u );
    // The remainder 0 to 999 becomes noise from -60 to 59.88 in steps of 0.12.
    const double noise = static_cast<double>( ( hash >> 8 ) % 1000 ) / 1000.0 * 120.0 - 60.0;
    // The left half ranges from 80 to 199.88 and the right half from 55 to 174.88. Values from 80
    // to 174.88 occur on both sides, so one split cannot part them, and the whole range fits a
    // byte.
    const double value = ( x < width / 2 ? 140.0 : 115.0 ) + noise;
    return fractions ? value : std::floor( value );
  }

  // Polygon around the pixels from column c0, row r0 to column c1, row r1, both ends included. The
  // edges run 0.2 of a pixel inside the outer pixels, so their centres lie inside and no edge
  // falls on a pixel border or centre. For pixelBox( 3, 3, 70, 110 ) x runs from 500032 to 500708
  // and y from 4999968 down to 4998892.
  QString pixelBox( int c0, int r0, int c1, int r1 )
  {
    const double x0 = GT[0] + GT[1] * ( c0 + 0.2 );
    const double x1 = GT[0] + GT[1] * ( c1 + 0.8 );
    const double y0 = GT[3] + GT[5] * ( r0 + 0.2 );
    const double y1 = GT[3] + GT[5] * ( r1 + 0.8 );
    // Fixed notation keeps the coordinates exact: the default format has six significant digits
    // and would turn 4999968 into 4.99997e+06. Each arg() call fills both places of its number,
    // which closes the ring on its first point.
    return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" ).arg( x0, 0, 'f', 3 ).arg( y0, 0, 'f', 3 ).arg( x1, 0, 'f', 3 ).arg( y1, 0, 'f', 3 );
  }

  // Returns an empty array for a file that cannot be opened as well as for an empty one, so two
  // missing files compare equal. A caller has to make sure by other means that the files exist.
  QByteArray content( const QString &path )
  {
    QFile file( path );
    return file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray();
  }

  //! Every file of \a dir with the hash of its content.
  QMap<QString, QByteArray> folderState( const QString &dir )
  {
    QMap<QString, QByteArray> state;
    // Hidden files are listed too, so a leftover with a leading dot would show as a change.
    // Subfolders are not entered.
    for ( const QString &name : QDir( dir ).entryList( QDir::Files | QDir::Hidden | QDir::System ) )
      state[name] = QCryptographicHash::hash( content( QDir( dir ).filePath( name ) ), QCryptographicHash::Sha256 );
    return state;
  }
} // namespace

// Lets the enumeration travel through QVariant, which QTest::addColumn and QFETCH need. It has to
// stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestModelReuse : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls this once before the first test, while init() runs again before each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void sameModelSameMap_data();
    void sameModelSameMap();
    void classModelSameMap_data();
    void classModelSameMap();
    void classifiesAnotherRaster();
    void removesOtherModelsButTheOneApplied();
    void refusals_data();
    void refusals();

  private:
    // The default size fits the training polygons: with 160 columns the classes meet at column 80,
    // between the presence box, which ends at column 70, and the absence box, which starts at
    // column 90.
    QString makeRaster( const QString &name, int bands, bool fractions, int width = 160, int height = 120 );
    RunRequest training( const QStringList &rasters, const QString &output ) const;
    RunRequest applying( const QStringList &rasters, const QString &model, const QString &output ) const;

    QTemporaryDir mDir;
    // Folder of the current case, set by init(). The tests put their rasters, models and maps
    // here.
    QString mOut;
    // The two layers are made once and lent to the requests as bare pointers; this object keeps
    // ownership.
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
};

void TestModelReuse::initTestCase()
{
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "p" ), { pixelBox( 3, 3, 70, 110 ) } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "a" ), { pixelBox( 90, 3, 156, 110 ) } );
}

void TestModelReuse::init()
{
  // Counts over data rows as well, so each case starts in an empty folder of its own. The tests
  // compare whole folder listings, which a file from an earlier case would upset.
  static int n = 0;
  mOut = mDir.filePath( QStringLiteral( "case%1" ).arg( ++n ) );
  QVERIFY( QDir().mkpath( mOut ) );
}

QString TestModelReuse::makeRaster( const QString &name, int bands, bool fractions, int width, int height )
{
  const QString path = mOut + QStringLiteral( "/" ) + name;
  // Fractions need a Float32 raster. Without them noisyValue() gives whole numbers from 55 to 199,
  // which a byte band holds without loss.
  const bool written = testutils::writeRaster(
    path, width, height, bands, GT, testutils::wktForEpsg( 32633 ),
    [width, fractions]( int b, int x, int y ) { return noisyValue( b, x, y, width, fractions ); }, fractions ? GDT_Float32 : GDT_Byte );
  // An empty path tells that the raster could not be written.
  return written ? path : QString();
}

RunRequest TestModelReuse::training( const QStringList &rasters, const QString &output ) const
{
  return testutils::runRequest( rasters, mPresence.get(), mAbsence.get(), output );
}

RunRequest TestModelReuse::applying( const QStringList &rasters, const QString &model, const QString &output ) const
{
  // Starts from the training request so that both kinds of run share their settings, then swaps
  // the training layers for the path of a saved model. Options a test sets on its training
  // request, such as smooth, do not carry over and have to be set again.
  RunRequest r = training( rasters, output );
  r.presenceLayers.clear();
  r.absenceLayers.clear();
  r.modelPath = model;
  return r;
}

void TestModelReuse::sameModelSameMap_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::addColumn<bool>( "fractions" );
  QTest::addColumn<bool>( "stacked" );

  // Whole numbers and fractions are separate rows because split thresholds lie between sample
  // values: with fractions they need more digits, and a threshold that lost some in the saved file
  // could move a pixel to the other class.
  QTest::newRow( "tree, bytes" ) << ClassifierAlgorithm::DecisionTree << true << false << false;
  QTest::newRow( "tree, fractions" ) << ClassifierAlgorithm::DecisionTree << true << true << false;
  QTest::newRow( "regression tree, fractions" ) << ClassifierAlgorithm::DecisionTree << false << true << false;
  QTest::newRow( "forest, bytes" ) << ClassifierAlgorithm::RandomForest << true << false << false;
  QTest::newRow( "forest, fractions" ) << ClassifierAlgorithm::RandomForest << true << true << false;
  // Stacking puts the 3 bands of scene.tif and the 2 of more.tif together, so the model is trained
  // and applied on 5 bands in the same order.
  QTest::newRow( "forest, two rasters stacked" ) << ClassifierAlgorithm::RandomForest << true << false << true;
}

// Trains and maps in one run, applies the model that run saved to the same rasters in a second
// run, and compares the files of both.
void TestModelReuse::sameModelSameMap()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );
  QFETCH( bool, fractions );
  QFETCH( bool, stacked );

  QStringList rasters { makeRaster( QStringLiteral( "scene.tif" ), 3, fractions ) };
  if ( stacked )
    rasters << makeRaster( QStringLiteral( "more.tif" ), 2, fractions );
  RunRequest train = training( rasters, mOut + QStringLiteral( "/trained.tif" ) );
  train.algorithm = algorithm;
  train.discreteLabels = discrete;
  train.smooth = true;
  RunFeedback feedback;
  const RunOutcome trained = runClassification( train, feedback );
  QVERIFY2( trained.result.ok(), qPrintable( trained.result.message() ) );
  // The outcome has a path for each kind of model, and the algorithm tells which one to pass on.
  const QString model = algorithm == ClassifierAlgorithm::RandomForest ? trained.forestPath : trained.treePath;
  QVERIFY( QFileInfo::exists( model ) );

  // Neither the algorithm nor discreteLabels is copied from the training request, so the run has
  // to do with what the model file tells it.
  RunRequest apply = applying( rasters, model, mOut + QStringLiteral( "/applied.tif" ) );
  apply.smooth = true;
  testutils::RecordingFeedback applyFeedback;
  const RunOutcome applied = runClassification( apply, applyFeedback );
  QVERIFY2( applied.result.ok(), qPrintable( applied.result.message() ) );
  // No training: no samples, no model written.
  QVERIFY( !applyFeedback.stages.contains( RunStage::Sampling ) && !applyFeedback.stages.contains( RunStage::Training ) );
  QCOMPARE( applied.summary.presenceSamples + applied.summary.absenceSamples, 0LL );
  QVERIFY( applied.treePath.isEmpty() && applied.forestPath.isEmpty() );
  // The listing is compared as a whole, so it also shows that the second run left neither a model
  // nor a report of its own.
  QStringList expected { "applied.tif", "applied_smooth.tif", QFileInfo( model ).fileName(), "trained.tif", "trained_report.json", "trained_smooth.tif" };
  for ( const QString &raster : rasters )
    expected << QFileInfo( raster ).fileName();
  // The rasters were appended at the end although entryList() sorts by name, so the comparison
  // relies on this helper to return the names in order, besides adding the report's files.
  expected = testutils::withReportFiles( expected, QStringLiteral( "trained" ) );
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ), expected );

  // Byte for byte the maps of the run that trained the model, which are not all one class.
  QCOMPARE( content( applied.outputPath ), content( trained.outputPath ) );
  QCOMPARE( content( applied.smoothedPath ), content( trained.smoothedPath ) );
  const std::vector<double> values = testutils::readBand( applied.outputPath );
  const long long ones = std::count( values.begin(), values.end(), 1.0 );
  // Of the 160 x 120 = 19200 pixels some must be presence and some not; two maps of one constant
  // value would be equal without proving anything about the model.
  QVERIFY( ones > 0 && ones < static_cast<long long>( values.size() ) );
}

void TestModelReuse::classModelSameMap_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::newRow( "tree" ) << ClassifierAlgorithm::DecisionTree;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest;
}

// The same round trip as sameModelSameMap() with named classes, where the legend has to survive in
// the model file because the second run gets no training layer to read names from.
void TestModelReuse::classModelSameMap()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  // Three classes by name, left, middle and right thirds of a scene of three overlapping levels.
  const QString scene = mOut + QStringLiteral( "/thirds.tif" );
  // x / 50 is an integer division and gives 0, 1 or 2, which raises each third by 40 over the one
  // before. Together with the drop of 25 that noisyValue() makes at column 75, values run from 32
  // to 206, within the range of a byte.
  QVERIFY( testutils::writeRaster( scene, 150, 90, 3, GT, testutils::wktForEpsg( 32633 ),
                                   []( int b, int x, int y ) { return std::floor( 80.0 + 40.0 * ( x / 50 ) + noisyValue( b, x, y, 150, false ) - 128 ); } ) );
  // Each box stays inside its third of 50 columns, with a few columns of margin on both sides.
  const auto layer = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633&field=cover:string" ), QStringLiteral( "cover" ),
                                             { pixelBox( 2, 2, 45, 87 ), pixelBox( 53, 2, 96, 87 ), pixelBox( 104, 2, 147, 87 ) } );
  // The memory provider numbers features from 1 in the order they were added, so the left box is
  // pine, the middle heath and the right bog. Sorted by name the codes run the other way, 3, 2, 1
  // from left to right, so codes given in feature order would not match the legend below.
  QVERIFY( layer->dataProvider()->changeAttributeValues(
    { { 1, { { 0, QStringLiteral( "pine" ) } } }, { 2, { { 0, QStringLiteral( "heath" ) } } }, { 3, { { 0, QStringLiteral( "bog" ) } } } } ) );
  RunRequest train = training( { scene }, mOut + QStringLiteral( "/trained.tif" ) );
  // training() filled in the presence and absence layers; a run with named classes takes one layer
  // and the field that names the class instead.
  train.presenceLayers.clear();
  train.absenceLayers.clear();
  train.trainingLayers << VectorSource::fromLayer( layer.get() );
  train.classField = QStringLiteral( "cover" );
  train.algorithm = algorithm;
  train.smooth = true;
  train.probability = true;
  RunFeedback feedback;
  const RunOutcome trained = runClassification( train, feedback );
  QVERIFY2( trained.result.ok(), qPrintable( trained.result.message() ) );
  // Names get the codes 1..3 in their sorted order.
  QCOMPARE( trained.legend, ClassLegend::ofClasses( { { 1, QStringLiteral( "bog" ) }, { 2, QStringLiteral( "heath" ) }, { 3, QStringLiteral( "pine" ) } } ) );
  const QString model = algorithm == ClassifierAlgorithm::RandomForest ? trained.forestPath : trained.treePath;
  QCOMPARE( ModelFile::readLegend( model ), trained.legend );

  RunRequest apply = applying( { scene }, model, mOut + QStringLiteral( "/applied.tif" ) );
  apply.smooth = true;
  // Training asked for the probability with both algorithms. Only the forest row asks for it again
  // here, and only that row compares the probability files.
  apply.probability = algorithm == ClassifierAlgorithm::RandomForest;
  // The plan knows the saved model's classes: the styles and GDAL's side files are the run's.
  const RunPlan plan( apply );
  // The plan is made from the request alone, before any run, so the styles and side files it names
  // below can only rest on the legend stored in the model.
  QVERIFY2( plan.check().ok(), qPrintable( plan.check().message() ) );
  QCOMPARE( plan.style().path, mOut + QStringLiteral( "/applied.qml" ) );
  QCOMPARE( plan.smoothedStyle().path, mOut + QStringLiteral( "/applied_smooth.qml" ) );
  QVERIFY( plan.files().contains( mOut + QStringLiteral( "/applied.tif.aux.xml" ) ) );
  RunFeedback applyFeedback;
  const RunOutcome applied = runClassification( apply, applyFeedback );
  QVERIFY2( applied.result.ok(), qPrintable( applied.result.message() ) );
  QCOMPARE( applied.legend, trained.legend );

  // Byte for byte the files of the run that trained the model: maps, their classes' names and
  // styles, and a forest's probability, one band per class.
  QStringList products { ".tif", "_smooth.tif", ".tif.aux.xml", "_smooth.tif.aux.xml", ".qml", "_smooth.qml" };
  if ( apply.probability )
    products << "_probability.tif";
  for ( const QString &product : products )
  {
    const QByteArray expected = content( mOut + QStringLiteral( "/trained" ) + product );
    // content() gives an empty array for a missing file, so without this check a product that
    // neither run wrote would pass as equal.
    QVERIFY2( !expected.isEmpty(), qPrintable( product ) );
    // Compared inside QVERIFY2 so that a failure names the product.
    QVERIFY2( content( mOut + QStringLiteral( "/applied" ) + product ) == expected, qPrintable( product ) );
  }
  const std::vector<double> values = testutils::readBand( applied.outputPath );
  // Each third has 50 x 90 = 4500 pixels. More than 500 of each code shows that the overlap has
  // not swallowed a class.
  for ( const double code : { 1.0, 2.0, 3.0 } )
    QVERIFY( std::count( values.begin(), values.end(), code ) > 500 );
  if ( apply.probability )
  {
    // GDAL takes file names as UTF-8. The unique pointer closes the dataset at the end of the
    // block.
    GDALDatasetUniquePtr probability( GDALDataset::Open( applied.probabilityPath.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    QVERIFY( probability );
    QCOMPARE( probability->GetRasterCount(), 3 );
    // GDAL counts bands from 1 and the legend its entries from 0, so band 1 carries the name of
    // entry 0, bog.
    for ( int b = 1; b <= 3; ++b )
      QCOMPARE( QString::fromUtf8( probability->GetRasterBand( b )->GetDescription() ), trained.legend.name( b - 1 ) );
    // GeoTIFF keeps a single no-data value for the whole file, so asking one band is enough.
    QCOMPARE( probability->GetRasterBand( 3 )->GetNoDataValue(), 255.0 );
    // Shares, not colours: no band is read as red, green, blue or transparency.
    for ( int b = 1; b <= 3; ++b )
    {
      // By default GDAL creates a GeoTIFF of three byte bands as a red, green and blue image, so
      // three classes are the case where a wrong interpretation would show.
      const GDALColorInterp interpretation = probability->GetRasterBand( b )->GetColorInterpretation();
      QVERIFY2( interpretation == GCI_GrayIndex || interpretation == GCI_Undefined, GDALGetColorInterpretationName( interpretation ) );
    }
    // No side file: the bands' names are in the GeoTIFF.
    QVERIFY( !QFileInfo::exists( applied.probabilityPath + QStringLiteral( ".aux.xml" ) ) );
  }
}

// Checks the run against a second opinion: OpenCV loads the saved forest directly, and its votes
// for each pixel are turned into the class the map should hold.
void TestModelReuse::classifiesAnotherRaster()
{
  // A model trained on one scene classifies another scene of the same bands as OpenCV would.
  const QString scene = makeRaster( QStringLiteral( "scene.tif" ), 3, true );
  RunRequest train = training( { scene }, mOut + QStringLiteral( "/scene_out.tif" ) );
  train.algorithm = ClassifierAlgorithm::RandomForest;
  RunFeedback feedback;
  const RunOutcome trained = runClassification( train, feedback );
  QVERIFY2( trained.result.ok(), qPrintable( trained.result.message() ) );

  const int width = 90;
  const int height = 40;
  const QString other = mOut + QStringLiteral( "/other.tif" );
  // The new scene reorders values of the training scene. Its columns step by 7 and wrap at 160, so
  // column 23 holds column 1 of the scene, and rows 0 to 39 hold rows 50 to 89. The width passed
  // on stays 160, not 90, since it sets the column where the classes meet.
  QVERIFY( testutils::writeRaster(
    other, width, height, 3, GT, testutils::wktForEpsg( 32633 ), []( int b, int x, int y ) { return noisyValue( b, ( x * 7 ) % 160, y + 50, 160, true ); },
    GDT_Float32 ) );
  const RunOutcome applied = runClassification( applying( { other }, trained.forestPath, mOut + QStringLiteral( "/other_out.tif" ) ), feedback );
  QVERIFY2( applied.result.ok(), qPrintable( applied.result.message() ) );

  const cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::load( trained.forestPath.toStdString() );
  QVERIFY( forest );
  const std::vector<double> out = testutils::readBand( applied.outputPath );
  // Without 3600 values the loop below would read past the end of the map.
  QCOMPARE( static_cast<int>( out.size() ), width * height );
  std::vector<std::vector<double>> bands;
  for ( int b = 1; b <= 3; ++b )
    bands.push_back( testutils::readBand( other, b ) );
  cv::Mat votes;
  // One row per pixel and one column per band, in the band order of training. OpenCV's trees take
  // samples as 32-bit floats, hence the cast below.
  cv::Mat samples( width * height, 3, CV_32F );
  for ( int i = 0; i < width * height; ++i )
  {
    for ( int b = 0; b < 3; ++b )
      samples.at<float>( i, b ) = static_cast<float>( bands[static_cast<size_t>( b )][static_cast<size_t>( i )] );
  }
  // The first row of the table holds the class labels, so the votes for pixel i are in row i + 1.
  forest->getVotes( samples, votes, 0 );
  int ones = 0;
  for ( int i = 0; i < width * height; ++i )
  {
    // Columns of the vote table follow the class labels, 0 then 1; presence where at least half
    // of the trees say so.
    const int presence = votes.at<int>( i + 1, 1 );
    const int absence = votes.at<int>( i + 1, 0 );
    // Each tree casts one vote, so the two counts add up to the 50 trees of the forest. This also
    // guards the threshold of 25 below, which is half of them.
    QCOMPARE( presence + absence, 50 );
    // A tie goes to presence: 25 votes to 25 give 1, and 24 to 26 give 0.
    QCOMPARE( out[static_cast<size_t>( i )], presence >= 25 ? 1.0 : 0.0 );
    ones += presence >= 25 ? 1 : 0;
  }
  // Both classes must occur, or a constant map could pass.
  QVERIFY( ones > 0 && ones < width * height );
}

void TestModelReuse::removesOtherModelsButTheOneApplied()
{
  const QString scene = makeRaster( QStringLiteral( "scene.tif" ), 3, false );
  const QString output = mOut + QStringLiteral( "/r.tif" );
  RunFeedback feedback;
  RunRequest train = training( { scene }, output );
  // No algorithm is set: the default has to train a tree, since the next step copies r_tree.yaml.
  QVERIFY( runClassification( train, feedback ).result.ok() );
  // A forest file an older version left beside the tree.
  QVERIFY( QFile::copy( mOut + QStringLiteral( "/r_tree.yaml" ), mOut + QStringLiteral( "/r_forest.yaml" ) ) );

  // The report must exist now, or its absence after the next run would show nothing.
  QVERIFY( QFileInfo::exists( mOut + QStringLiteral( "/r_report.json" ) ) );

  // Applied onto its own output again: the tree it applies stays, the other model goes, and so
  // does the report, which told how the tree trained, not of the new map.
  RunOutcome outcome = runClassification( applying( { scene }, mOut + QStringLiteral( "/r_tree.yaml" ), output ), feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // The complete listing shows both sides at once: r_tree.yaml is kept, while r_forest.yaml and
  // the report are gone.
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ), QStringList( { "r.tif", "r_tree.yaml", "scene.tif" } ) );

  // Applied to another output, where an earlier run's model did not make the new map: it goes.
  QVERIFY( QFile::copy( mOut + QStringLiteral( "/r_tree.yaml" ), mOut + QStringLiteral( "/model.yaml" ) ) );
  // The same tree under a name that does not derive from r.tif. Now r_tree.yaml is no longer the
  // model applied, so it is removed, and model.yaml stays.
  outcome = runClassification( applying( { scene }, mOut + QStringLiteral( "/model.yaml" ), output ), feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( QDir( mOut ).entryList( QDir::Files ), QStringList( { "model.yaml", "r.tif", "scene.tif" } ) );
}

void TestModelReuse::refusals_data()
{
  // The kind selects the branch in refusals() that spoils the request, and the expected text has
  // to occur in the message. A text that starts with "cannot be used" or "was trained" also makes
  // refusals() check that the message opens with the model's path.
  QTest::addColumn<QString>( "kind" );
  QTest::addColumn<QString>( "expected" );

  QTest::newRow( "not a model file" ) << "not a model"
                                      << "cannot be used: it is not a tree or forest file written by Arbolux.";
  QTest::newRow( "truncated" ) << "truncated"
                               << "cannot be used: its last line, which Arbolux writes to tell a complete file, is missing";
  QTest::newRow( "missing" ) << "missing"
                             << "cannot be used: it does not exist.";
  // The %1 is filled in by refusals(), because the raster's path is known only once the case has
  // its folder.
  QTest::newRow( "fewer bands" ) << "fewer bands"
                                 << "was trained on a raster of 3 bands, and the raster %1 has 2.";
  // 3 bands of scene.tif and 2 of two.tif make the 5.
  QTest::newRow( "more bands, stacked" ) << "stacked"
                                         << "was trained on a raster of 3 bands, and the stack of the 2 rasters has 5.";
  QTest::newRow( "output is the model" ) << "output is model"
                                         << "which is the model file it applies";
  QTest::newRow( "smoothed output is the model" ) << "smoothed is model"
                                                  << "which is the model file it applies";
  QTest::newRow( "training points asked for" ) << "points"
                                               << "A run that applies a saved model collects no training points";
  QTest::newRow( "validation layers given" ) << "validation"
                                             << "Validation layers score the model a run trains, and a run that applies a saved model trains none.";
}

void TestModelReuse::refusals()
{
  QFETCH( QString, kind );
  QFETCH( QString, expected );

  const QString scene = makeRaster( QStringLiteral( "scene.tif" ), 3, false );
  {
    RunFeedback feedback;
    // Trains the 3-band tree that the cases build on, so trained_tree.yaml has to exist from here
    // on.
    QVERIFY( runClassification( training( { scene }, mOut + QStringLiteral( "/trained.tif" ) ), feedback ).result.ok() );
  }
  QString model = mOut + QStringLiteral( "/trained_tree.yaml" );
  QStringList rasters { scene };
  QString output = mOut + QStringLiteral( "/applied.tif" );
  // The request would be valid as it stands. Each branch below spoils one thing, so that the
  // refusal can be put down to it.
  RunRequest r = applying( rasters, model, output );
  if ( kind == QLatin1String( "not a model" ) )
    r.modelPath = scene;
  else if ( kind == QLatin1String( "truncated" ) )
  {
    // The first two thirds keep the beginning of a real model and lose its last line, so only a
    // check of the end can tell that the file is incomplete.
    const QByteArray whole = content( model );
    r.modelPath = mOut + QStringLiteral( "/cut_tree.yaml" );
    QFile cut( r.modelPath );
    // The QFile closes at the end of this branch, which puts the bytes on disk before the run
    // reads them.
    QVERIFY( cut.open( QIODevice::WriteOnly ) && cut.write( whole.left( whole.size() * 2 / 3 ) ) > 0 );
  }
  else if ( kind == QLatin1String( "missing" ) )
    r.modelPath = mOut + QStringLiteral( "/none_tree.yaml" );
  else if ( kind == QLatin1String( "fewer bands" ) )
  {
    r.rasters = { RasterSource { QStringLiteral( "two" ), makeRaster( QStringLiteral( "two.tif" ), 2, false ) } };
    // The message shows paths with the platform's separators, so the expected text needs the same
    // form.
    expected = expected.arg( QDir::toNativeSeparators( r.rasters.first().path ) );
  }
  else if ( kind == QLatin1String( "stacked" ) )
    r.rasters << RasterSource { QStringLiteral( "two" ), makeRaster( QStringLiteral( "two.tif" ), 2, false ) };
  else if ( kind == QLatin1String( "output is model" ) )
    r.outputPath = model;
  else if ( kind == QLatin1String( "smoothed is model" ) )
  {
    r.smooth = true;
    // The smoothed map of applied.tif is named applied_smooth.tif. The model is moved to that name
    // with its content unchanged, so that only the clash of paths is left to refuse.
    QVERIFY( QFile::rename( model, mOut + QStringLiteral( "/applied_smooth.tif" ) ) );
    r.modelPath = mOut + QStringLiteral( "/applied_smooth.tif" );
  }
  else if ( kind == QLatin1String( "points" ) )
    r.savePoints = true;
  else if ( kind == QLatin1String( "validation" ) )
    r.validationAbsenceLayers << VectorSource::fromLayer( mAbsence.get() );

  // Taken after the branches, because several of them add or rename files in the folder; an
  // earlier snapshot would count the test's own changes as the run's.
  const QMap<QString, QByteArray> before = folderState( mOut );
  // A work folder that the refused run made in the temporary folder and left there would show up
  // in the second listing.
  const QStringList workDirsBefore = QDir( QDir::tempPath() ).entryList( QDir::Dirs | QDir::NoDotAndDotDot );
  testutils::RecordingFeedback feedback;
  RunOutcome outcome;
  {
    // Keeps GDAL's own error output out of the test log while the refused input is read. The
    // previous handler returns at the end of the block.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    outcome = runClassification( r, feedback );
  }
  QVERIFY( !outcome.result.ok() );
  QVERIFY2( outcome.result.message().contains( expected ), qPrintable( outcome.result.message() ) );
  // These refusals are about the model file and name it first. The others are about the request
  // and are worded differently, so they are not held to this opening.
  if ( expected.startsWith( QLatin1String( "cannot be used" ) ) || expected.startsWith( QLatin1String( "was trained" ) ) )
    QVERIFY2( outcome.result.message().startsWith( QStringLiteral( "The model file %1 " ).arg( QDir::toNativeSeparators( r.modelPath ) ) ),
              qPrintable( outcome.result.message() ) );
  // Nothing written, nothing removed, no stacking done for a model that does not fit.
  QCOMPARE( folderState( mOut ), before );
  QVERIFY( !feedback.stages.contains( RunStage::Stacking ) );
  QCOMPARE( QDir( QDir::tempPath() ).entryList( QDir::Dirs | QDir::NoDotAndDotDot ), workDirsBefore );
}

// The class with Q_OBJECT is declared in a .cpp, so its moc code has to be included below, after
// the full declaration.
ARBOLUX_TEST_MAIN( TestModelReuse )
#include "test_modelreuse.moc"
