// The presence probability: a forest's tree votes against OpenCV's own count of them, a tree's
// leaf shares counted by hand, and the probability map of whole runs.

#include <cmath>
#include <limits>

#include <opencv2/ml.hpp>

#include "classificationrun.h"
#include "flattreemodel.h"
#include "modelfile.h"
#include "predictionbyte.h"
#include "probabilitymodel.h"
#include "testutils.h"
#include "trainingsamples.h"
#include "treemodel.h"

namespace
{
  // GDAL geotransform used by the rasters and polygons here: the top-left corner lies at (500000,
  // 5000000) and a pixel is 10 by 10 map units. The last value is negative because rows count
  // downwards while y grows upwards: row 3 starts at 5000000 - 30 = 4999970.
  const double GT[6] = { 500000, 10, 0, 5000000, 0, -10 };

  //! Samples on a grid of two bands whose classes overlap, so that trees disagree.
  TrainingSamples overlappingSamples()
  {
    // Class 0 takes 60..120 in the first band and 70..120 in the second, class 1 takes 90..150 and
    // 40..90. Both classes reach the area 90..120 by 70..90, and there the trees can differ.
    TrainingSamples samples( 2 );
    for ( int c : { 0, 1 } )
    {
      samples.beginFeature( c, c, c );
      for ( int i = 0; i < 400; ++i )
      {
        // Unsigned arithmetic wraps by definition, so this gives scattered values that are the
        // same on each run. The second band reads the hash from bit 8 upwards, so that it does not
        // simply repeat the first.
        const unsigned hash = static_cast<unsigned>( i ) * 2654435761u + static_cast<unsigned>( c ) * 97u;
        const float values[2] = { static_cast<float>( ( c ? 90 : 60 ) + static_cast<int>( hash % 61 ) ),
                                  static_cast<float>( ( c ? 40 : 70 ) + static_cast<int>( ( hash >> 8 ) % 51 ) ) };
        // i / 20 runs from 0 to 19, so class 0 lies on rows 0..19 and class 1 on rows 30..49: no
        // position occurs twice.
        samples.append( i % 20, i / 20 + 30 * c, values );
      }
    }
    return samples;
  }

  QString box( int c0, int r0, int w, int h )
  {
    // The edges are drawn in by 0.2 of a pixel, so they never run along a pixel border, and the
    // centres of the wanted pixels, at 0.5, stay inside. For box( 2, 2, 4, 4 ), x runs from 500022
    // to 500058, around the centres 500025 to 500055.
    const double x0 = GT[0] + GT[1] * ( c0 + 0.2 );
    const double x1 = GT[0] + GT[1] * ( c0 + w - 0.2 );
    const double y0 = GT[3] + GT[5] * ( r0 + 0.2 );
    const double y1 = GT[3] + GT[5] * ( r0 + h - 0.2 );
    // WKT needs a closed ring, so the first corner is repeated at the end.
    return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" ).arg( x0, 0, 'f', 3 ).arg( y0, 0, 'f', 3 ).arg( x1, 0, 'f', 3 ).arg( y1, 0, 'f', 3 );
  }
} // namespace

// Lets the enum travel through addColumn and QFETCH. The macro has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestProbabilityModel : public QObject
{
    Q_OBJECT

  private slots:
    void forestVotesAreOpenCvs();
    void treeLeafShares();
    // Qt Test pairs a test with its data by the suffix _data and runs the test once per row, so
    // both names must change together.
    void forestPercentAgreesWithMap_data();
    void forestPercentAgreesWithMap();
    void probabilityAgreesWithMapPixelByPixel();
    void probabilityMap_data();
    void probabilityMap();
};

void TestProbabilityModel::forestVotesAreOpenCvs()
{
  const TrainingSamples samples = overlappingSamples();
  ModelParameters parameters;
  // With 25 trees one vote is worth exactly 4 %, so each share is a whole percentage and rounding
  // plays no part: 12 votes are 48 %, 13 are 52 %. Shares just under half are left to
  // forestPercentAgreesWithMap.
  parameters.forestTrees = 25;
  const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, {}, ClassifierAlgorithm::RandomForest, false, parameters );
  FlatTreeModel flat;
  QVERIFY( flat.build( *model ) );
  ProbabilityModel probability;
  // The flat tree is built first, because the probability model is built from it as well as from
  // the model and samples, and takes the same flat tree again for each prediction.
  QVERIFY( probability.build( *model, flat, samples ) );
  QVERIFY( probability.isForest() );

  // Every value pair of the plane the samples span, as floats and as bytes.
  std::vector<float> values;
  std::vector<unsigned char> bytes;
  // 55 by 50 steps make 2750 pairs. They are whole numbers below 256, so the byte array holds
  // exactly the values of the float array and must give the same answers.
  for ( int a = 50; a < 160; a += 2 )
  {
    for ( int b = 30; b < 130; b += 2 )
    {
      values.insert( values.end(), { static_cast<float>( a ), static_cast<float>( b ) } );
      bytes.insert( bytes.end(), { static_cast<unsigned char>( a ), static_cast<unsigned char>( b ) } );
    }
  }
  const size_t count = values.size() / 2;
  std::vector<float> results( count );
  std::vector<unsigned char> percent( count );
  QVERIFY( probability.predict( flat, values.data(), count, 2, results.data(), percent.data() ) );
  std::vector<float> byteResults( count );
  std::vector<unsigned char> bytePercent( count );
  probability.predictBytes( flat, bytes.data(), count, 2, byteResults.data(), bytePercent.data() );

  // OpenCV's own count of the trees' votes per class; the first row holds the class labels.
  cv::Mat votes;
  const auto *forest = dynamic_cast<const cv::ml::RTrees *>( model.get() );
  QVERIFY( forest );
  forest->getVotes( cv::Mat( static_cast<int>( count ), 2, CV_32F, values.data() ), votes, 0 );
  QCOMPARE( votes.rows, static_cast<int>( count ) + 1 );
  // The column is looked up in the label row instead of assumed: with labels 0 and 1 in that
  // order, presence is column 1.
  const int presenceColumn = votes.at<int>( 0, 0 ) == 1 ? 0 : 1;
  int between = 0;
  for ( size_t i = 0; i < count; ++i )
  {
    // Sample i is in row i + 1, below the labels.
    const int presence = votes.at<int>( static_cast<int>( i ) + 1, presenceColumn );
    const unsigned char expected = static_cast<unsigned char>( std::lround( 100.0 * presence / 25 ) );
    QCOMPARE( percent[i], expected );
    QCOMPARE( bytePercent[i], expected );
    // The map value must also be what OpenCV predicts for the single row, not just the percentage.
    QCOMPARE( results[i], model->predict( cv::Mat( 1, 2, CV_32F, values.data() + 2 * i ) ) );
    QCOMPARE( byteResults[i], results[i] );
    between += expected > 0 && expected < 100 ? 1 : 0;
  }
  // The fixture is one where the trees disagree somewhere.
  QVERIFY2( between > 20, qPrintable( QString::number( between ) ) );
}

void TestProbabilityModel::treeLeafShares()
{
  // Band value 10: 30 presence, 10 absence; 50: 5 presence, 15 absence; 90: 20 absence. One
  // value per class mix: a tree of three leaves (identical values cannot be split further).
  TrainingSamples samples( 1 );
  // Adds n identical samples as one feature. There is a single band, so the address of the value
  // serves as the sample's array of values.
  const auto add = [&samples]( int classValue, float value, int n ) {
    samples.beginFeature( classValue, static_cast<int>( value ), classValue );
    for ( int i = 0; i < n; ++i )
      samples.append( i, static_cast<int>( value ), &value );
  };
  add( 1, 10, 30 );
  add( 0, 10, 10 );
  add( 1, 50, 5 );
  add( 0, 50, 15 );
  add( 0, 90, 20 );
  // The same samples are grown as a classifier and as a regression tree. The percentages must be
  // the same for both; the predicted values differ.
  for ( const bool discrete : { true, false } )
  {
    ModelParameters parameters;
    // A low minimum lets the tree go on splitting until the groups of 40, 20 and 20 samples stand
    // apart.
    parameters.treeMinSamples = 2;
    const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, {}, ClassifierAlgorithm::DecisionTree, discrete, parameters );
    FlatTreeModel flat;
    QVERIFY( flat.build( *model ) );
    ProbabilityModel probability;
    QString error;
    QVERIFY2( probability.build( *model, flat, samples, &error ), qPrintable( error ) );
    QVERIFY( !probability.isForest() );
    // The first three are the trained values. 0 lies below them and 200 above, so they must end in
    // the outer leaves; 30 is halfway between 10 and 50, so either of those two leaves is
    // accepted.
    const float values[] = { 10, 50, 90, 0, 30, 200 };
    float results[6];
    unsigned char percent[6];
    QVERIFY( probability.predict( flat, values, 6, 1, results, percent ) );
    // 30 / 40, 5 / 20, 0 / 20; values between go where the tree's thresholds send them.
    QCOMPARE( percent[0], static_cast<unsigned char>( 75 ) );
    QCOMPARE( percent[1], static_cast<unsigned char>( 25 ) );
    QCOMPARE( percent[2], static_cast<unsigned char>( 0 ) );
    QCOMPARE( percent[3], percent[0] );
    QVERIFY( percent[4] == percent[0] || percent[4] == percent[1] );
    QCOMPARE( percent[5], percent[2] );
    // The map's value is the tree's own: presence only where most training samples are.
    QCOMPARE( results[0], discrete ? 1.f : 0.75f );
  }
}

void TestProbabilityModel::forestPercentAgreesWithMap_data()
{
  QTest::addColumn<int>( "trees" );
  QTest::addColumn<bool>( "boundary" ); // whether some share lies from 49.5 % up to just under half
  // With 50 trees the shares step from 24 votes, 48 %, to 25 votes, 50 %, and none falls between
  // 49.5 and 50. With 101 trees 50 votes are 49.505 %, and with 200 trees 99 votes are exactly
  // 49.5 %.
  QTest::newRow( "50 trees" ) << 50 << false;
  QTest::newRow( "101 trees" ) << 101 << true;
  QTest::newRow( "200 trees" ) << 200 << true;
}

void TestProbabilityModel::forestPercentAgreesWithMap()
{
  QFETCH( int, trees );
  QFETCH( bool, boundary );
  const TrainingSamples samples = overlappingSamples();
  ModelParameters parameters;
  parameters.forestTrees = trees;
  const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, {}, ClassifierAlgorithm::RandomForest, false, parameters );
  FlatTreeModel flat;
  QVERIFY( flat.build( *model ) );
  ProbabilityModel probability;
  QVERIFY( probability.build( *model, flat, samples ) );

  std::vector<float> values;
  // 220 by 100 steps make 22000 points, enough to meet rare vote counts. Half a unit is exact in a
  // float, so the loop gathers no rounding error.
  for ( float a = 50; a < 160; a += 0.5f )
  {
    for ( float b = 30; b < 130; b += 1 )
      values.insert( values.end(), { a, b } );
  }
  const size_t count = values.size() / 2;
  std::vector<float> results( count );
  std::vector<unsigned char> percent( count );
  std::vector<int> votes( count );
  // The optional last argument returns the raw votes, so the expected percentage is worked out
  // from the counts and not from another rounded number.
  QVERIFY( probability.predict( flat, values.data(), count, 2, results.data(), percent.data(), votes.data() ) );
  int atBoundary = 0;
  for ( size_t i = 0; i < count; ++i )
  {
    const double share = 100.0 * votes[i] / trees;
    // votePredictionByte turns the votes into the map's class; a percentage of 50 or more has to
    // mean presence there, and a lower one absence.
    const bool presence = votePredictionByte( votes[i], trees ) == 1;
    QVERIFY2( ( percent[i] >= 50 ) == presence, qPrintable( QStringLiteral( "%1 of %2 votes: %3 %" ).arg( votes[i] ).arg( trees ).arg( percent[i] ) ) );
    // The nearest whole percent, but on the map's side of 50.
    if ( share >= 49.5 && !presence )
    {
      QCOMPARE( percent[i], static_cast<unsigned char>( 49 ) );
      ++atBoundary;
    }
    else
    {
      // Shares exactly between two whole numbers may go either way: 101 of 200 votes are 50.5 %,
      // and both 50 and 51 pass.
      QVERIFY2( std::abs( percent[i] - share ) <= 0.5, qPrintable( QStringLiteral( "%1 of %2 votes: %3 %" ).arg( votes[i] ).arg( trees ).arg( percent[i] ) ) );
    }
  }
  // Checks the fixture in both directions: the 101 and 200 tree rows must really meet the boundary
  // case, and the 50 tree row must not.
  QCOMPARE( atBoundary > 0, boundary );
}

void TestProbabilityModel::probabilityAgreesWithMapPixelByPixel()
{
  // Two bands of noise that does not follow the classes: the trees of a forest of 200 disagree
  // on most pixels, so that some get 99 votes of 200.
  QTemporaryDir dir;
  const QString scene = dir.filePath( QStringLiteral( "noise.tif" ) );
  // The value depends only on band and position, so the test can compute the pixels again below
  // instead of reading the raster. Values lie in 0..199.
  const auto noise = []( int band, int x, int y ) {
    const unsigned hash = ( static_cast<unsigned>( y * 60 + x ) * 2654435761u ) ^ ( static_cast<unsigned>( band ) * 40503u );
    return static_cast<double>( ( hash >> 7 ) % 200 );
  };
  QVERIFY( testutils::writeRaster( scene, 60, 40, 2, GT, testutils::wktForEpsg( 32633 ), noise ) );
  // Presence covers columns 0 to 24 and absence columns 35 to 59, 1000 pixels each; the ten
  // columns between them are under no training layer.
  auto presence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ), { box( 0, 0, 25, 40 ) } );
  auto absence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ), { box( 35, 0, 25, 40 ) } );
  RunRequest r;
  r.rasters << RasterSource { QStringLiteral( "noise" ), scene };
  r.outputPath = dir.filePath( QStringLiteral( "map.tif" ) );
  r.presenceLayers << VectorSource::fromLayer( presence.get() );
  r.absenceLayers << VectorSource::fromLayer( absence.get() );
  r.algorithm = ClassifierAlgorithm::RandomForest;
  r.parameters.forestTrees = 200;
  r.probability = true;
  r.transformContext = QgsProject::instance()->transformContext();
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  const std::vector<double> map = testutils::readBand( outcome.outputPath );
  const std::vector<double> percent = testutils::readBand( outcome.probabilityPath );
  QCOMPARE( map.size(), size_t( 2400 ) );
  QCOMPARE( percent.size(), map.size() );

  // The saved forest's votes on every pixel, to see which pixels lie at the boundary.
  QString error;
  // The votes are counted again from the model file the run saved, since the two rasters hold only
  // the class and the rounded percentage.
  const cv::Ptr<cv::ml::DTrees> model = ModelFile::load( outcome.forestPath, nullptr, &error );
  QVERIFY2( model, qPrintable( error ) );
  FlatTreeModel flat;
  QVERIFY( flat.build( *model ) );
  std::vector<float> values;
  for ( int y = 0; y < 40; ++y )
  {
    // Row by row with x running fastest, so that index i means the same pixel here as in map and
    // percent. The bands are numbered from 1.
    for ( int x = 0; x < 60; ++x )
      values.insert( values.end(), { static_cast<float>( noise( 1, x, y ) ), static_cast<float>( noise( 2, x, y ) ) } );
  }
  std::vector<int> votes( map.size() );
  std::vector<float> predictions( map.size() );
  FlatTreeOutputs outputs;
  // The outputs are plain pointers into the vectors, which therefore have their full size before
  // predict is called.
  outputs.values = predictions.data();
  outputs.votes = votes.data();
  QVERIFY( flat.predict( values.data(), map.size(), 2, outputs ) );
  int present = 0;
  int atBoundary = 0;
  for ( size_t i = 0; i < map.size(); ++i )
  {
    // Compares the two files the run wrote, so a difference in rounding between the two writers
    // would show as a single wrong pixel.
    QVERIFY2( ( percent[i] >= 50 ) == ( map[i] == 1 ), qPrintable( QStringLiteral( "pixel %1: map %2, %3 %" ).arg( i ).arg( map[i] ).arg( percent[i] ) ) );
    present += map[i] == 1 ? 1 : 0;
    atBoundary += votes[i] == 99 ? 1 : 0;
  }
  // The agreement proves something only if a pixel got 99 of 200 votes, 49.5 %, and the map holds
  // both classes.
  QVERIFY2( atBoundary > 0 && present > 0 && present < 2400, qPrintable( QStringLiteral( "%1 at 99 votes, %2 present" ).arg( atBoundary ).arg( present ) ) );
}

void TestProbabilityModel::probabilityMap_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<QString>( "holes" ); // what rows 10 and 11 hold: data, the band's no-data value, or NaN
  // Three kinds of holes for two algorithms make six rows.
  for ( const QString &holes : { QStringLiteral( "data" ), QStringLiteral( "no-data value" ), QStringLiteral( "NaN" ) } )
  {
    QTest::newRow( qPrintable( QStringLiteral( "tree, %1" ).arg( holes ) ) ) << ClassifierAlgorithm::DecisionTree << holes;
    QTest::newRow( qPrintable( QStringLiteral( "forest, %1" ).arg( holes ) ) ) << ClassifierAlgorithm::RandomForest << holes;
  }
}

void TestProbabilityModel::probabilityMap()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( QString, holes );
  QTemporaryDir dir;
  // Water (10) on the left half, land (200) on the right; one value per side. Rows 10 and 11,
  // under no training layer, may have no data.
  const bool withHoles = holes != QLatin1String( "data" );
  const bool nan = holes == QLatin1String( "NaN" );
  // pixel / 40 is the row, so the holes are pixels 400 to 479, 80 in all. The same test decides
  // what is written to the scene and what is expected of the results.
  const auto isHole = [withHoles]( size_t pixel ) { return withHoles && pixel / 40 >= 10 && pixel / 40 <= 11; };
  const QString scene = dir.filePath( QStringLiteral( "scene.tif" ) );
  // Holes hold 0 or NaN, which no other pixel has, so declaring 0 as no-data hides just these two
  // rows. NaN needs a float band, as a byte cannot hold it.
  QVERIFY( testutils::writeRaster(
    scene, 40, 20, 1, GT, testutils::wktForEpsg( 32633 ),
    [&]( int, int x, int y ) {
      if ( isHole( static_cast<size_t>( y * 40 + x ) ) )
        return nan ? std::numeric_limits<double>::quiet_NaN() : 0.0;
      return x < 20 ? 10.0 : 200.0;
    },
    nan ? GDT_Float32 : GDT_Byte ) );
  // The dataset closes at the end of this block, which writes the no-data value to the file before
  // the run opens it.
  if ( holes == QLatin1String( "no-data value" ) )
  {
    GDALDatasetUniquePtr ds( GDALDataset::Open( scene.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    QCOMPARE( ds->GetRasterBand( 1 )->SetNoDataValue( 0 ), CE_None );
  }
  // 16 water pixels and 2 x 2 on land marked presence by mistake; 30 land pixels.
  auto water = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "water" ), { box( 2, 2, 4, 4 ), box( 30, 15, 2, 2 ) } );
  // Neither layer touches rows 10 and 11, so the training samples, and with them the expected
  // percentages, are the same for the three kinds of holes.
  auto land = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "land" ), { box( 24, 2, 6, 5 ) } );
  RunRequest r;
  r.rasters << RasterSource { QStringLiteral( "scene" ), scene };
  r.outputPath = dir.filePath( QStringLiteral( "map.tif" ) );
  r.presenceLayers << VectorSource::fromLayer( water.get() );
  r.absenceLayers << VectorSource::fromLayer( land.get() );
  r.algorithm = algorithm;
  r.probability = true;
  r.parameters.treeMinSamples = 2;
  r.transformContext = QgsProject::instance()->transformContext();
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // The name comes from the output path, with _probability put before the extension.
  QCOMPARE( outcome.probabilityPath, dir.filePath( QStringLiteral( "map_probability.tif" ) ) );
  QCOMPARE( outcome.report.probability, outcome.probabilityPath );

  GDALDatasetUniquePtr ds( GDALDataset::Open( outcome.probabilityPath.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  QCOMPARE( ds->GetRasterCount(), 1 );
  QCOMPARE( ds->GetRasterBand( 1 )->GetRasterDataType(), GDT_Byte );
  int hasNoData = 0;
  // 255 lies outside the percentages 0..100. It is declared even when the scene has no holes,
  // unlike in the map below.
  QCOMPARE( ds->GetRasterBand( 1 )->GetNoDataValue( &hasNoData ), 255.0 );
  QVERIFY( hasNoData );
  double gt[6];
  QCOMPARE( ds->GetGeoTransform( gt ), CE_None );
  QCOMPARE( gt[0], GT[0] );
  ds.reset();

  const std::vector<double> percent = testutils::readBand( outcome.probabilityPath );
  const std::vector<double> map = testutils::readBand( outcome.outputPath );
  QCOMPARE( percent.size(), size_t( 800 ) );
  for ( size_t i = 0; i < percent.size(); ++i )
  {
    const bool waterPixel = i % 40 < 20;
    // Where the input has no data, neither the map nor its probability has a value.
    if ( isHole( i ) )
    {
      QCOMPARE( percent[i], 255.0 );
      QCOMPARE( map[i], 255.0 );
      continue;
    }
    // 4 of 34 is 11.76 %, which rounds to 12.
    if ( algorithm == ClassifierAlgorithm::DecisionTree )
    {
      // The tree's two leaves: water 16 of 16 presence, land 4 of 34.
      QCOMPARE( percent[i], waterPixel ? 100.0 : 12.0 );
    }
    else
    {
      // Every tree votes presence on water; on land at most a few trees whose bootstrap drew
      // mostly the mislabelled pixels.
      QVERIFY2( waterPixel ? percent[i] == 100.0 : percent[i] < 50.0, qPrintable( QString::number( percent[i] ) ) );
    }
    // The map holds classes: the 4 mislabelled pixels among 34 do not turn the land into presence,
    // not even where they lie.
    QCOMPARE( map[i], waterPixel ? 1.0 : 0.0 );
  }
  ds.reset( GDALDataset::Open( outcome.outputPath.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  const double mapNoData = ds->GetRasterBand( 1 )->GetNoDataValue( &hasNoData );
  // The map declares a no-data value only if the scene has such pixels. GetNoDataValue reports
  // through the flag whether there is one, so the value itself is compared only then.
  QCOMPARE( hasNoData != 0, withHoles );
  if ( withHoles )
    QCOMPARE( mapNoData, 255.0 );
  ds.reset();

  // The saved forest applied to the same raster gives the same two files, no-data pixels included.
  if ( algorithm == ClassifierAlgorithm::RandomForest )
  {
    // A request with a model path and no training layers: the run predicts with the saved forest
    // instead of training one.
    RunRequest apply;
    apply.rasters = r.rasters;
    apply.modelPath = outcome.forestPath;
    apply.outputPath = dir.filePath( QStringLiteral( "applied.tif" ) );
    apply.probability = true;
    apply.transformContext = r.transformContext;
    const RunOutcome applied = runClassification( apply, feedback );
    QVERIFY2( applied.result.ok(), qPrintable( applied.result.message() ) );
    // Holes are stored as 255 in both files and not as NaN, which would never compare equal.
    QCOMPARE( testutils::readBand( applied.outputPath ), map );
    QCOMPARE( testutils::readBand( applied.probabilityPath ), percent );
    // Two rows of 40 pixels.
    QCOMPARE( applied.summary.noDataPixels, withHoles ? 80LL : 0LL );
  }
}

// The Q_OBJECT class is declared in a source file, so the generated moc code has to be included
// after it.
ARBOLUX_TEST_MAIN( TestProbabilityModel )
#include "test_probabilitymodel.moc"
