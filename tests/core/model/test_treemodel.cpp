/*
 * Trains trees and forests on small generated samples and checks what comes back: the kind of
 * model, its parameters, its predictions and the inputs it refuses. Most tests get their samples
 * from makeSamples, whose two classes lie far apart unless overlap is asked for, so that the right
 * answer is known beforehand. Where two trainings have to give the same model, both are written
 * out by serialized and compared as text, which covers the whole model and not just its
 * predictions. The data slots supply the algorithm and the expected outcome for the tests of the
 * same name.
 */
#include <cstring>
#include <thread>

#include <opencv2/ml.hpp>

#include "trainingsamples.h"
#include "treemodel.h"
#include "testutils.h"

namespace
{
  // Two groups of band values, class 1 high, class 0 low; with \a overlap some of each group
  // cross into the other's range, so that trees differ from one another.
  void makeSamples( int count, int bands, cv::Mat &samples, cv::Mat &responses, bool overlap = false, bool fractions = false )
  {
    // The seed is fixed, so calls with the same arguments give the same samples.
    cv::RNG rng( 99 );
    samples.create( count, bands, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int r = 0; r < count; ++r )
    {
      // Even rows are presence and odd rows absence, so the classes are balanced.
      const bool presence = r % 2 == 0;
      for ( int b = 0; b < bands; ++b )
      {
        // The upper bound is exclusive: presence takes 150..159, absence 20..29.
        float v = static_cast<float>( presence ? rng.uniform( 150, 160 ) : rng.uniform( 20, 30 ) );
        // About one value in four is drawn anew from 20..159. Without overlap the condition stops
        // before the draw.
        if ( overlap && rng.uniform( 0, 4 ) == 0 )
          v = static_cast<float>( rng.uniform( 20, 160 ) );
        // The same shift for both classes makes the values fractional but keeps the classes apart.
        samples.at<float>( r, b ) = fractions ? v + 0.37f : v;
      }
      responses.at<float>( r ) = presence ? 1.f : 0.f;
    }
  }

  //! The model as OpenCV writes it, for comparisons.
  std::string serialized( const cv::ml::DTrees &model )
  {
    // With the MEMORY flag the name is no file: its ending only selects YAML, and the text is
    // returned by releaseAndGetString. The model writes bare keys, so it needs the surrounding map
    // m.
    cv::FileStorage fs( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY );
    fs << "m"
       << "{";
    model.write( fs );
    fs << "}";
    return fs.releaseAndGetString();
  }

  std::vector<int> varTypesOf( const cv::ml::DTrees &model )
  {
    // The variable types are read from the written model, as DTrees offers no getter for them.
    cv::FileStorage in( serialized( model ), cv::FileStorage::READ | cv::FileStorage::MEMORY );
    std::vector<int> types;
    in["m"]["var_type"] >> types;
    return types;
  }
} // namespace

Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestTreeModel : public QObject
{
    Q_OBJECT

  private slots:
    void trains_data();
    void trains();
    void unseenValuesGoToTheNearestSide_data();
    void unseenValuesGoToTheNearestSide();
    void treeParameters();
    void forestGrowsEveryTree_data();
    void forestGrowsEveryTree();
    void seedMakesTheForest();
    void subsetSameAsItsRows();
    void rejects_data();
    void rejects();
};

void TestTreeModel::trains_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::addColumn<bool>( "fractions" );
  QTest::addColumn<bool>( "classifier" );

  // The last column is the expected kind of model: only a decision tree without discrete is a
  // regression tree, and a forest is a classifier whatever discrete says.
  QTest::newRow( "discrete tree" ) << ClassifierAlgorithm::DecisionTree << true << false << true;
  QTest::newRow( "discrete tree on fractions" ) << ClassifierAlgorithm::DecisionTree << true << true << true;
  QTest::newRow( "regression tree" ) << ClassifierAlgorithm::DecisionTree << false << false << false;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false << true << true;
  QTest::newRow( "forest ignores discrete" ) << ClassifierAlgorithm::RandomForest << true << false << true;
}

void TestTreeModel::trains()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );
  QFETCH( bool, fractions );
  QFETCH( bool, classifier );

  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 200, 3, samples, responses, false, fractions );
  const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, responses, algorithm, discrete );
  QVERIFY( model );
  QVERIFY( model->isTrained() );
  QCOMPARE( model->isClassifier(), classifier );
  // Both algorithms come back as DTrees; the cast tells a forest from a single tree.
  QCOMPARE( !cv::Ptr<cv::ml::RTrees>( model.dynamicCast<cv::ml::RTrees>() ).empty(), algorithm == ClassifierAlgorithm::RandomForest );

  // N + 1 entries: the bands always ordered, the response categorical for a classifier.
  const std::vector<int> types = varTypesOf( *model );
  QCOMPARE( static_cast<int>( types.size() ), 4 );
  for ( int b = 0; b < 3; ++b )
    QCOMPARE( types[static_cast<size_t>( b )], static_cast<int>( cv::ml::VAR_ORDERED ) );
  QCOMPARE( types[3], static_cast<int>( classifier ? cv::ml::VAR_CATEGORICAL : cv::ml::VAR_ORDERED ) );

  cv::Mat predictions;
  model->predict( samples, predictions );
  // The classes are far apart, so leaves are pure and even the regression tree's means are exactly
  // 0 or 1.
  for ( int r = 0; r < samples.rows; ++r )
    QCOMPARE( predictions.at<float>( r ), responses.at<float>( r ) );
}

void TestTreeModel::unseenValuesGoToTheNearestSide_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::newRow( "discrete tree" ) << ClassifierAlgorithm::DecisionTree << true;
  QTest::newRow( "regression tree" ) << ClassifierAlgorithm::DecisionTree << false;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false;
}

void TestTreeModel::unseenValuesGoToTheNearestSide()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );

  // Trained on 10..20 (absence) and 200..210 (presence) in both bands; asked about 5..25 and
  // 190..220, most of which training never saw.
  cv::Mat samples( 2 * 11 * 4, 2, CV_32F );
  cv::Mat responses( samples.rows, 1, CV_32F );
  int r = 0;
  for ( int copy = 0; copy < 4; ++copy )
  {
    // Each step fills two rows, absence at r and presence at r + 1, so r advances by two. The
    // second band runs against the first: v = 0 gives (10, 20) and (200, 210).
    for ( int v = 0; v <= 10; ++v, r += 2 )
    {
      samples.at<float>( r, 0 ) = static_cast<float>( 10 + v );
      samples.at<float>( r, 1 ) = static_cast<float>( 20 - v );
      responses.at<float>( r ) = 0;
      samples.at<float>( r + 1, 0 ) = static_cast<float>( 200 + v );
      samples.at<float>( r + 1, 1 ) = static_cast<float>( 210 - v );
      responses.at<float>( r + 1 ) = 1;
    }
  }
  const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, responses, algorithm, discrete );
  // A split right at the edge of the trained values would fail: with a threshold of 20, the value
  // 21 would already count as presence. As the bands run in opposite directions, (5, 25) to (25,
  // 5), it does not matter which of them the tree splits on.
  for ( int v = 5; v <= 25; ++v )
  {
    const cv::Mat low = ( cv::Mat_<float>( 1, 2 ) << static_cast<float>( v ), static_cast<float>( 30 - v ) );
    QCOMPARE( model->predict( low ), 0.f );
  }
  for ( int v = 190; v <= 220; ++v )
  {
    // The same on the high side, from (190, 220) to (220, 190).
    const cv::Mat high = ( cv::Mat_<float>( 1, 2 ) << static_cast<float>( v ), static_cast<float>( 410 - v ) );
    QCOMPARE( model->predict( high ), 1.f );
  }
}

void TestTreeModel::treeParameters()
{
  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 100, 2, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
  // The values without any parameters set. No folds, no 1SE rule and no truncation mean that the
  // tree is kept as grown; OpenCV itself starts with pruning switched on.
  QCOMPARE( tree->getMaxDepth(), 8 );
  QCOMPARE( tree->getMinSampleCount(), 10 );
  QCOMPARE( tree->getRegressionAccuracy(), 0.f );
  QCOMPARE( tree->getMaxCategories(), 10 );
  QCOMPARE( tree->getCVFolds(), 0 );
  QCOMPARE( tree->getUseSurrogates(), false );
  QCOMPARE( tree->getUse1SERule(), false );
  QCOMPARE( tree->getTruncatePrunedTree(), false );
  QVERIFY( tree->getPriors().empty() );

  ModelParameters parameters;
  parameters.treeMaxDepth = 3;
  parameters.treeMinSamples = 25;
  // The forest's parameters do not reach the tree.
  parameters.forestMaxDepth = 11;
  parameters.forestMinSamples = 2;
  const cv::Ptr<cv::ml::DTrees> set = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true, parameters );
  // The forest's 11 and 2 would show here if the two sets of parameters were mixed up.
  QCOMPARE( set->getMaxDepth(), 3 );
  QCOMPARE( set->getMinSampleCount(), 25 );
}

void TestTreeModel::forestGrowsEveryTree_data()
{
  QTest::addColumn<int>( "trees" );
  QTest::addColumn<int>( "depth" );
  QTest::addColumn<int>( "minSamples" );
  QTest::addColumn<int>( "splitVars" );
  // Separable samples: OpenCV's default stop (out-of-bag error below 0.1) ends after one tree.
  QTest::newRow( "defaults" ) << 50 << 5 << 10 << 0;
  QTest::newRow( "one tree" ) << 1 << 5 << 10 << 0;
  QTest::newRow( "set" ) << 7 << 3 << 4 << 2;
}

void TestTreeModel::forestGrowsEveryTree()
{
  QFETCH( int, trees );
  QFETCH( int, depth );
  QFETCH( int, minSamples );
  QFETCH( int, splitVars );

  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 200, 4, samples, responses );
  ModelParameters parameters;
  // 50 trees marks the row that tests the defaults. Another row with 50 trees would have its other
  // parameters ignored.
  if ( trees != 50 )
  {
    parameters.forestTrees = trees;
    parameters.forestMaxDepth = depth;
    parameters.forestMinSamples = minSamples;
    parameters.forestSplitVars = splitVars;
  }
  const cv::Ptr<cv::ml::RTrees> forest = trainModel( samples, responses, ClassifierAlgorithm::RandomForest, false, parameters ).dynamicCast<cv::ml::RTrees>();
  QVERIFY( forest );
  // There is one root per tree, so this counts the trees really grown and not the number asked
  // for.
  QCOMPARE( static_cast<int>( forest->getRoots().size() ), trees );
  QCOMPARE( forest->getMaxDepth(), depth );
  QCOMPARE( forest->getMinSampleCount(), minSamples );
  QCOMPARE( forest->getActiveVarCount(), splitVars );
  QVERIFY( forest->isClassifier() );

  // Each tree votes; on these samples every tree says the sample's class.
  cv::Mat votes;
  forest->getVotes( samples, votes, 0 );
  QCOMPARE( votes.rows, samples.rows + 1 );
  for ( int r = 0; r < samples.rows; ++r )
  {
    // Row 0 of the votes holds the labels 0 and 1, so the class is also its column and sample r is
    // in row r + 1.
    const int presence = responses.at<float>( r ) == 1.f ? 1 : 0;
    QCOMPARE( votes.at<int>( r + 1, presence ), trees );
  }

  // The importance of each band, and the out-of-bag error, are there for reports.
  const cv::Mat importance = forest->getVarImportance();
  QCOMPARE( static_cast<int>( importance.total() ), 4 );
  QVERIFY( cv::sum( importance )[0] > 0 );
  QVERIFY( forest->getOOBError() >= 0 && forest->getOOBError() <= 0.05 );
}

void TestTreeModel::seedMakesTheForest()
{
  cv::Mat samples;
  cv::Mat responses;
  // Overlapping classes leave the trees room to differ, so that the seed has an effect on the
  // forest.
  makeSamples( 300, 5, samples, responses, true );
  ModelParameters parameters;
  parameters.forestTrees = 20;

  // Whatever the thread's generator did before, the same seed gives the same forest.
  const std::string first = serialized( *trainModel( samples, responses, ClassifierAlgorithm::RandomForest, false, parameters ) );
  // Moves the thread's random generator on, so a training that drew from its current state would
  // give another forest.
  cv::theRNG().next();
  const std::string again = serialized( *trainModel( samples, responses, ClassifierAlgorithm::RandomForest, false, parameters ) );
  QVERIFY( first == again );

  // Also in another thread, whose generator starts elsewhere.
  std::string inThread;
  // The thread is joined in the same statement, so the captured references stay valid and the
  // string is complete before it is read.
  std::thread( [&] { inThread = serialized( *trainModel( samples, responses, ClassifierAlgorithm::RandomForest, false, parameters ) ); } ).join();
  QVERIFY( first == inThread );

  // The counterpart of the checks above: a seed that was ignored would pass those but fail here.
  parameters.seed = 12345;
  const std::string other = serialized( *trainModel( samples, responses, ClassifierAlgorithm::RandomForest, false, parameters ) );
  QVERIFY( first != other );
}

void TestTreeModel::subsetSameAsItsRows()
{
  TrainingSamples samples( 2 );
  cv::RNG rng( 5 );
  for ( int i = 0; i < 120; ++i )
  {
    // Every third sample is presence, 40 of 120, and its first band is raised by 60.
    samples.beginFeature( 0, i, i % 3 == 0 ? 1 : 0 );
    const float values[2] = { static_cast<float>( rng.uniform( 0, 100 ) + ( i % 3 == 0 ? 60 : 0 ) ), static_cast<float>( rng.uniform( 0, 100 ) ) };
    samples.append( i, 0, values );
  }
  std::vector<long long> subset;
  cv::Mat values;
  cv::Mat responses;
  // Takes the 60 odd indices from 119 down to 1. The descending order makes the test notice a
  // training that sorts the subset or reads the samples in storage order.
  for ( long long i = 119; i >= 0; i -= 2 )
  {
    subset.push_back( i );
    // The matrix header only wraps the sample's values and push_back copies them, so nothing is
    // written through the const_cast. Rows and responses are added in the order of the subset.
    values.push_back( cv::Mat( 1, 2, CV_32F, const_cast<float *>( samples.values( i ) ) ) );
    responses.push_back( static_cast<float>( samples.classValue( i ) ) );
  }
  ModelParameters parameters;
  parameters.forestTrees = 10;
  for ( const ClassifierAlgorithm algorithm : { ClassifierAlgorithm::DecisionTree, ClassifierAlgorithm::RandomForest } )
  {
    const std::string fromSubset = serialized( *trainModel( samples, subset, algorithm, true, parameters ) );
    const std::string fromRows = serialized( *trainModel( values, responses, algorithm, true, parameters ) );
    // Equal text means that training on indices gives the very same model as training on a copy of
    // those rows.
    QVERIFY( fromSubset == fromRows );
    // An empty subset stands for all samples. The result must differ from the subset's model, or
    // the comparison above would prove nothing, and must match the one from the full matrices.
    const std::string fromAll = serialized( *trainModel( samples, {}, algorithm, true, parameters ) );
    QVERIFY( fromAll != fromRows );
    QVERIFY( fromAll == serialized( *trainModel( samples.valueMatrix(), samples.responseMatrix(), algorithm, true, parameters ) ) );
  }
}

void TestTreeModel::rejects_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<int>( "rows" );
  QTest::addColumn<bool>( "fractionalLabel" );

  // No samples at all, and a class label that is not a whole number, have to be refused for both
  // algorithms.
  QTest::newRow( "no samples tree" ) << ClassifierAlgorithm::DecisionTree << 0 << false;
  QTest::newRow( "no samples forest" ) << ClassifierAlgorithm::RandomForest << 0 << false;
  QTest::newRow( "fractional label, tree" ) << ClassifierAlgorithm::DecisionTree << 100 << true;
  QTest::newRow( "fractional label, forest" ) << ClassifierAlgorithm::RandomForest << 100 << true;
}

void TestTreeModel::rejects()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( int, rows );
  QFETCH( bool, fractionalLabel );

  cv::Mat samples( rows, 2, CV_32F, cv::Scalar( 3 ) );
  cv::Mat responses( rows, 1, CV_32F, cv::Scalar( 0 ) );
  // With no rows the matrices stay empty but keep their columns and type, so it is the missing
  // samples that are refused.
  if ( rows > 0 )
    makeSamples( rows, 2, samples, responses );
  // One wrong label among 100 is enough. Training runs with discrete on, so the response is a
  // class for the tree too.
  if ( fractionalLabel )
    responses.at<float>( 5 ) = 0.5f;
  // Only an OpenCV exception counts as a refusal; another type would leave the test function.
  bool threw = false;
  try
  {
    trainModel( samples, responses, algorithm, true );
  }
  catch ( const cv::Exception & )
  {
    threw = true;
  }
  QVERIFY( threw );
}

ARBOLUX_TEST_MAIN( TestTreeModel )
#include "test_treemodel.moc"
