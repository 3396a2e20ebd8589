// The prediction of a map of classes: every pixel the class OpenCV's forest or tree predicts (the
// class with most votes, ties to the lowest code), the probability one band per class from the
// trees' votes, summing to 100 with the map's class the largest, and no data in every band.

#include <numeric>
#include <set>

#include <opencv2/ml.hpp>

#include "flattreemodel.h"
#include "nodatavalues.h"
#include "probabilitymodel.h"
#include "rasterpredictor.h"
#include "testutils.h"
#include "trainingsamples.h"
#include "treemodel.h"

namespace
{
  // Trains a forest or a tree on a synthetic scene, runs RasterPredictor over the same scene and
  // checks each pixel of the class map and of the probability bands against OpenCV's predict()
  // and, for a forest, getVotes(). pixelValue() supplies both the training samples and the input
  // raster, so the scene is the same in every run. The trained model is first turned into a
  // FlatTreeModel, and the ProbabilityModel is built from both; the predictor gets its legend,
  // probability output and no-data values before run(). All rasters are held in memory and share
  // this width and height.
  constexpr int WIDTH = 173;
  constexpr int HEIGHT = 41;
  constexpr int BANDS = 3;

  //! Band values of pixel (col, row): four overlapping classes, and 0 (no data) on a diagonal.
  float pixelValue( int band, int col, int row )
  {
    // The scene is wider than high, so the diagonal crosses every row once and gives HEIGHT pixels
    // without data.
    if ( col == row )
      return 0;
    // Unsigned arithmetic wraps by definition, so the pattern is the same on every platform with
    // 32-bit integers.
    const unsigned hash = static_cast<unsigned>( col ) * 2654435761u ^ static_cast<unsigned>( row ) * 40503u ^ static_cast<unsigned>( band ) * 97u;
    // The result is a whole number from 1 to 254, so it fits a byte and is never the no-data 0.
    // For column 1, row 0, band 0 the hash adds 1 and the value is 1 + (7 + 1) % 254 = 9.
    return static_cast<float>( 1 + ( col * 7 + row * 3 + band * 50 + static_cast<int>( hash % 60 ) ) % 254 );
  }

  //! Training samples of classes 4, 11, 12 and 30 over the scene's values.
  TrainingSamples trainingSamples()
  {
    TrainingSamples samples( BANDS );
    const int codes[] = { 4, 11, 12, 30 };
    for ( int row = 0; row < HEIGHT; ++row )
    {
      // Each row is a feature of one class, the codes taking turns: row 5 gets code 11.
      samples.beginFeature( 0, row, codes[row % 4] );
      for ( int col = 0; col < WIDTH; col += 3 )
      {
        // Pixels without data are left out, so that the 0 is not learnt as a band value.
        if ( col == row )
          continue;
        float values[BANDS];
        for ( int b = 0; b < BANDS; ++b )
          values[b] = pixelValue( b, col, row );
        samples.append( col, row, values );
      }
    }
    return samples;
  }

  GDALDatasetUniquePtr memoryRaster( int bands, GDALDataType type )
  {
    GDALDriver *mem = GetGDALDriverManager()->GetDriverByName( "MEM" );
    return GDALDatasetUniquePtr( mem->Create( "", WIDTH, HEIGHT, bands, type, nullptr ) );
  }
} // namespace

Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestClassPrediction : public QObject
{
    Q_OBJECT

  private slots:
    void classMapAndProbability_data();
    void classMapAndProbability();
};

void TestClassPrediction::classMapAndProbability_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<int>( "type" );
  // The scene has 7093 pixels: 1000 and 3000 are below that, 262144 is above it.
  QTest::addColumn<int>( "blockPixels" );
  QTest::newRow( "forest, bytes" ) << ClassifierAlgorithm::RandomForest << static_cast<int>( GDT_Byte ) << 1000;
  QTest::newRow( "forest, floats" ) << ClassifierAlgorithm::RandomForest << static_cast<int>( GDT_Float32 ) << 262144;
  QTest::newRow( "tree, bytes" ) << ClassifierAlgorithm::DecisionTree << static_cast<int>( GDT_Byte ) << 262144;
  QTest::newRow( "tree, floats" ) << ClassifierAlgorithm::DecisionTree << static_cast<int>( GDT_Float32 ) << 3000;
}

void TestClassPrediction::classMapAndProbability()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( int, type );
  QFETCH( int, blockPixels );

  const TrainingSamples samples = trainingSamples();
  ModelParameters parameters;
  parameters.forestTrees = 8; // an even count, so that ties are many
  const cv::Ptr<cv::ml::DTrees> trained = trainModel( samples, {}, algorithm, true, parameters );
  FlatTreeModel model;
  model.setExactMean( true );
  QVERIFY( model.build( *trained ) );
  // The codes are listed in ascending order; the check for ties further down relies on the first
  // band being the lowest code.
  const ClassLegend legend =
    ClassLegend::ofClasses( { { 4, QStringLiteral( "a" ) }, { 11, QStringLiteral( "b" ) }, { 12, QStringLiteral( "c" ) }, { 30, QStringLiteral( "d" ) } } );
  ProbabilityModel probability;
  QString error;
  QVERIFY2( probability.build( *trained, model, samples, legend, &error ), qPrintable( error ) );

  GDALDatasetUniquePtr input = memoryRaster( BANDS, static_cast<GDALDataType>( type ) );
  // The bands of a pixel lie side by side, so that a pixel can be handed to OpenCV as one row:
  // band 1 of column 2, row 1 is at (173 + 2) * 3 + 1 = 526.
  std::vector<float> values( static_cast<size_t>( WIDTH * HEIGHT * BANDS ) );
  for ( int row = 0; row < HEIGHT; ++row )
  {
    for ( int col = 0; col < WIDTH; ++col )
    {
      for ( int b = 0; b < BANDS; ++b )
        values[static_cast<size_t>( ( row * WIDTH + col ) * BANDS + b )] = pixelValue( b, col, row );
    }
  }
  // The spacings in bytes follow that layout: 12 from pixel to pixel, 2076 from line to line and 4
  // from band to band. GDAL converts the floats to the type of the raster.
  QCOMPARE( input->RasterIO( GF_Write, 0, 0, WIDTH, HEIGHT, values.data(), WIDTH, HEIGHT, GDT_Float32, BANDS, nullptr, BANDS * 4,
                             static_cast<GSpacing>( WIDTH ) * BANDS * 4, 4, nullptr ),
            CE_None );
  for ( int b = 1; b <= BANDS; ++b )
    input->GetRasterBand( b )->SetNoDataValue( 0 );
  GDALDatasetUniquePtr output = memoryRaster( 1, GDT_Byte );
  GDALDatasetUniquePtr percent = memoryRaster( legend.count(), GDT_Byte );

  RasterPredictor predictor( input.get(), output.get(), model, nullptr );
  predictor.setLegend( legend );
  predictor.setProbability( percent.get(), &probability );
  predictor.setNoData( NoDataValues::fromDataset( input.get() ) );
  predictor.setBlockPixels( blockPixels );
  const StepResult result = predictor.run();
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( predictor.noDataPixels(), static_cast<long long>( HEIGHT ) );

  std::vector<unsigned char> map( static_cast<size_t>( WIDTH * HEIGHT ) );
  std::vector<unsigned char> bands( static_cast<size_t>( WIDTH * HEIGHT ) * 4 );
  QCOMPARE( output->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, WIDTH, HEIGHT, map.data(), WIDTH, HEIGHT, GDT_Byte, 0, 0, nullptr ), CE_None );
  // Read with the four bands of a pixel side by side, so that p[0] to p[3] below are the
  // percentages of one pixel.
  QCOMPARE( percent->RasterIO( GF_Read, 0, 0, WIDTH, HEIGHT, bands.data(), WIDTH, HEIGHT, GDT_Byte, 4, nullptr, 4, WIDTH * 4, 1, nullptr ), CE_None );

  // Null for a single tree, which has no votes to compare.
  auto *forest = dynamic_cast<cv::ml::RTrees *>( trained.get() );
  int ties = 0;
  std::set<int> seen;
  for ( int i = 0; i < WIDTH * HEIGHT; ++i )
  {
    const unsigned char *p = bands.data() + static_cast<size_t>( i ) * 4;
    // Column equals row on the diagonal, as for i = 174, which is column 1 of row 1.
    if ( i % WIDTH == i / WIDTH )
    {
      QCOMPARE( map[static_cast<size_t>( i )], static_cast<unsigned char>( 255 ) );
      QVERIFY( std::all_of( p, p + 4, []( unsigned char v ) { return v == 255; } ) );
      continue;
    }
    // Every value is a whole number below 256: the bytes and the floats are the same values.
    const cv::Mat pixel( 1, BANDS, CV_32F, values.data() + static_cast<size_t>( i ) * BANDS );
    const int code = cvRound( trained->predict( pixel ) );
    QCOMPARE( static_cast<int>( map[static_cast<size_t>( i )] ), code );
    seen.insert( code );
    // Rounding each share by itself would not do: votes of 3, 3 and 2 out of 8 are 37.5, 37.5 and
    // 25 percent, which round to 38 + 38 + 25 = 101.
    QCOMPARE( std::accumulate( p, p + 4, 0 ), 100 );
    const int band = legend.indexOf( code );
    // Another band may equal the largest value, as happens with tied votes, but none may exceed
    // that of the map's class.
    QCOMPARE( p[band], *std::max_element( p, p + 4 ) );
    if ( forest )
    {
      cv::Mat votes;
      // The first row of votes holds the class codes and the second the counts for this pixel,
      // hence the lookup of each column's band by its code.
      forest->getVotes( pixel, votes, 0 );
      std::vector<int> byBand( 4, 0 );
      for ( int k = 0; k < votes.cols; ++k )
        byBand[static_cast<size_t>( legend.indexOf( votes.at<int>( 0, k ) ) )] = votes.at<int>( 1, k );
      const int most = *std::max_element( byBand.begin(), byBand.end() );
      // The map's class is the first of those with the most votes: the lowest code.
      QCOMPARE( band, static_cast<int>( std::find( byBand.begin(), byBand.end(), most ) - byBand.begin() ) );
      ties += std::count( byBand.begin(), byBand.end(), most ) > 1 ? 1 : 0;
      // 8 is the number of trees set above. Three votes are 37.5 percent, so 37 and 38 both pass:
      // the margin leaves room for rounding to a sum of 100.
      for ( int b = 0; b < 4; ++b )
        QVERIFY( std::abs( p[b] - 100.0 * byBand[static_cast<size_t>( b )] / 8 ) < 1 );
    }
  }
  // A map of one or two classes would agree too easily, so at least three of the four must occur.
  QVERIFY( seen.size() >= 3 );
  // Ensures that the rule for ties was really put to the test, on more than 20 pixels.
  if ( forest )
    QVERIFY2( ties > 20, qPrintable( QString::number( ties ) ) );
}

ARBOLUX_TEST_MAIN( TestClassPrediction )
#include "test_classprediction.moc"
