// Models of many classes: the votes per class every evaluator gives (leaf masks and walks, 8-bit
// and float samples), the class with most votes and its ties to the lowest label, the probability
// of each class rounded to sum to 100, and a training that stops on a cancel.

#include <numeric>
#include <sstream>

#include <opencv2/ml.hpp>

#include "flattreemodel.h"
#include "probabilitymodel.h"
#include "testutils.h"
#include "trainingsamples.h"
#include "treemodel.h"

namespace
{
  //! One tree of a hand-made forest on one band: values up to \a threshold go to label \a low, the others to label \a high.
  struct Split
  {
      float threshold;
      int low;
      int high;
  };

  //! A classification forest of one-split trees as OpenCV stores one, of the ascending \a labels.
  cv::Ptr<cv::ml::RTrees> forestOf( const std::vector<int> &labels, const std::vector<Split> &trees )
  {
    auto index = [&labels]( int label ) { return static_cast<int>( std::find( labels.begin(), labels.end(), label ) - labels.begin() ); };
    std::ostringstream yaml;
    yaml << "%YAML:1.0\n---\nforest:\n   format: 3\n   is_classifier: 1\n   var_all: 2\n   var_count: 1\n   ord_var_count: 1\n"
         << "   cat_var_count: 1\n   training_params:\n      use_surrogates: 0\n      max_categories: 10\n      regression_accuracy: 0.\n"
         << "      max_depth: 1\n      min_sample_count: 1\n      cross_validation_folds: 0\n      nactive_vars: 0\n   global_var_idx: 1\n"
         << "   var_idx: [ 0 ]\n   var_type: [ 0, 1 ]\n   cat_ofs: [ 0, 0 ]\n   class_labels: [ ";
    for ( size_t i = 0; i < labels.size(); ++i )
      yaml << ( i > 0 ? ", " : "" ) << labels[i];
    yaml << " ]\n   missing_subst: [ 0., 0. ]\n   oob_error: 0.\n   ntrees: " << trees.size() << "\n   trees:\n";
    for ( const Split &tree : trees )
    {
      yaml << "      -\n         nodes:\n            - { depth:0, value:" << tree.low << ".,  norm_class_idx:" << index( tree.low )
           << ", splits:[ { var:0, quality:1., le:" << tree.threshold << " } ] }\n"
           << "            - { depth:1, value:" << tree.low << ".,  norm_class_idx:" << index( tree.low ) << " }\n"
           << "            - { depth:1, value:" << tree.high << ".,  norm_class_idx:" << index( tree.high ) << " }\n";
    }
    return cv::Algorithm::loadFromString<cv::ml::RTrees>( yaml.str(), "forest" );
  }

  /**
   * Labels 2, 5, 9 and four trees; at 10 the votes are 1, 2, 1 (5 wins, though 2 is lower), at
   * 100 they are 0, 2, 2 (a tie of 5 and 9: 5), at 200 2, 0, 2 (a tie of 2 and 9: 2).
   */
  cv::Ptr<cv::ml::RTrees> tiedForest()
  {
    return forestOf( { 2, 5, 9 }, { { 50, 2, 9 }, { 50, 9, 9 }, { 150, 5, 2 }, { 150, 5, 2 } } );
  }

  const float TIED_VALUES[] = { 10, 100, 200 };
  const int TIED_VOTES[3][3] = { { 1, 2, 1 }, { 0, 2, 2 }, { 2, 0, 2 } };
  const float TIED_WINNERS[] = { 5, 5, 2 };

  //! The evaluation methods of 8-bit and float samples a model can use, with a name for messages.
  struct Method
  {
      const char *name;
      bool bytes;
      FlatTreeModel::ByteMethod byteMethod;
      FlatTreeModel::FloatMethod floatMethod;
  };

  const Method METHODS[] = {
    { "bytes as floats", true, FlatTreeModel::ByteMethod::Floats, FlatTreeModel::FloatMethod::Walk },
    { "bytes, walk", true, FlatTreeModel::ByteMethod::Walk, FlatTreeModel::FloatMethod::Walk },
    { "bytes, masks", true, FlatTreeModel::ByteMethod::Masks, FlatTreeModel::FloatMethod::Walk },
    { "floats, walk", false, FlatTreeModel::ByteMethod::Floats, FlatTreeModel::FloatMethod::Walk },
    { "floats, masks", false, FlatTreeModel::ByteMethod::Floats, FlatTreeModel::FloatMethod::Masks },
  };

  //! Evaluates \a values (of \a vars bands each) with \a method into \a outputs; false when the model cannot use the method.
  bool evaluate( FlatTreeModel &model, const Method &method, const std::vector<float> &values, int vars, const FlatTreeOutputs &outputs )
  {
    if ( !model.setByteMethod( method.byteMethod ) || !model.setFloatMethod( method.floatMethod ) )
      return false;
    const size_t count = values.size() / static_cast<size_t>( vars );
    if ( !method.bytes )
      return model.predict( values.data(), count, static_cast<size_t>( vars ), outputs );
    std::vector<unsigned char> bytes( values.begin(), values.end() );
    model.predictBytes( bytes.data(), count, static_cast<size_t>( vars ), outputs );
    return true;
  }

  //! \a count samples of \a vars bands of \a classes classes, each class's values around its own centre, with overlap.
  void classSamples( int count, int vars, int classes, cv::Mat &samples, cv::Mat &responses )
  {
    cv::RNG rng( 31 );
    samples.create( count, vars, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int i = 0; i < count; ++i )
    {
      const int k = rng.uniform( 0, classes );
      for ( int b = 0; b < vars; ++b )
        samples.at<float>( i, b ) =
          static_cast<float>( cvRound( std::min( 255.0, std::max( 0.0, 20 + 25.0 * ( ( k + b ) % classes ) + rng.gaussian( 18 ) ) ) ) );
      responses.at<float>( i ) = static_cast<float>( 3 * k + 1 );
    }
  }
} // namespace

class TestClassVotes : public QObject
{
    Q_OBJECT

  private slots:
    void votesAndTiesInEveryMethod();
    void votesOfManyClassesAsOpenCvCounts_data();
    void votesOfManyClassesAsOpenCvCounts();
    void singleTreeVotesForItsLeaf();
    void roundedShares_data();
    void roundedShares();
    void roundedSharesSumAndFavour();
    void forestProbabilityPerClass();
    void treeProbabilityPerClass();
    void cancelledTrainingReturnsNone();
};

void TestClassVotes::votesAndTiesInEveryMethod()
{
  const cv::Ptr<cv::ml::RTrees> forest = tiedForest();
  QVERIFY( forest );
  FlatTreeModel model;
  QVERIFY( model.build( *forest ) );
  QCOMPARE( model.classCount(), 3 );
  QCOMPARE( model.classLabels(), ( std::vector<int> { 2, 5, 9 } ) );
  const std::vector<float> values( std::begin( TIED_VALUES ), std::end( TIED_VALUES ) );
  for ( size_t k = 0; k < values.size(); ++k )
    QCOMPARE( forest->predict( cv::Mat( 1, 1, CV_32F, const_cast<float *>( &values[k] ) ) ), TIED_WINNERS[k] );

  for ( const Method &method : METHODS )
  {
    // The votes alone, and with the prediction and the mean.
    for ( const bool withValues : { false, true } )
    {
      std::vector<int> votes( 9, -1 );
      std::vector<float> predictions( 3, -1 );
      std::vector<float> means( 3, -1 );
      FlatTreeOutputs outputs;
      outputs.classVotes = votes.data();
      if ( withValues )
      {
        outputs.values = predictions.data();
        outputs.means = means.data();
      }
      QVERIFY2( evaluate( model, method, values, 1, outputs ), method.name );
      for ( int s = 0; s < 3; ++s )
      {
        for ( int k = 0; k < 3; ++k )
          QVERIFY2( votes[static_cast<size_t>( s * 3 + k )] == TIED_VOTES[s][k], qPrintable( QStringLiteral( "%1, sample %2" ).arg( method.name ).arg( s ) ) );
        if ( withValues )
        {
          QVERIFY2( predictions[static_cast<size_t>( s )] == TIED_WINNERS[s], method.name );
          const double mean = ( TIED_VOTES[s][0] * 2 + TIED_VOTES[s][1] * 5 + TIED_VOTES[s][2] * 9 ) / 4.0;
          QVERIFY2( std::abs( means[static_cast<size_t>( s )] - mean ) < 1e-6, method.name );
        }
      }
    }
  }
}

void TestClassVotes::votesOfManyClassesAsOpenCvCounts_data()
{
  QTest::addColumn<int>( "classes" );
  QTest::addColumn<int>( "trees" );
  QTest::addColumn<int>( "depth" );
  // More classes than the rows the masks count while they AND: the rest are counted after, up
  // to eight classes by planes of their index bits, beyond by the leaves' codes in one 64-bit sum
  // or several, for trees of one word or of several.
  QTest::newRow( "8 classes, 100 trees" ) << 8 << 100 << 5;
  QTest::newRow( "8 classes, trees of many leaves" ) << 8 << 30 << 9;
  QTest::newRow( "5 classes, 250 trees" ) << 5 << 250 << 4;
  QTest::newRow( "3 classes and the trees voting" ) << 3 << 30 << 5;
  QTest::newRow( "9 classes, 37 trees" ) << 9 << 37 << 5;
  QTest::newRow( "9 classes, trees of many leaves" ) << 9 << 40 << 9;
  QTest::newRow( "20 classes, 100 trees: three sums" ) << 20 << 100 << 6;
  QTest::newRow( "12 classes, 300 trees: two sums" ) << 12 << 300 << 4;
}

void TestClassVotes::votesOfManyClassesAsOpenCvCounts()
{
  QFETCH( int, classes );
  QFETCH( int, trees );
  QFETCH( int, depth );
  const size_t k = static_cast<size_t>( classes );
  cv::Mat samples;
  cv::Mat responses;
  classSamples( 3000, 4, classes, samples, responses );
  ModelParameters parameters;
  parameters.forestTrees = trees;
  parameters.forestMaxDepth = depth;
  const cv::Ptr<cv::ml::DTrees> trained = trainModel( samples, responses, ClassifierAlgorithm::RandomForest, true, parameters );
  QVERIFY( trained );
  auto *forest = dynamic_cast<cv::ml::RTrees *>( trained.get() );
  QVERIFY( forest );
  FlatTreeModel model;
  QVERIFY( model.build( *trained ) );
  QCOMPARE( model.classCount(), classes );
  // The trees voting: those whose leaf's label is at least the middle class's.
  model.setVoteThreshold( model.classLabels()[k / 2] );

  const int count = 400;
  const cv::Mat probe = samples.rowRange( 0, count ).clone();
  cv::Mat openCvVotes;
  forest->getVotes( probe, openCvVotes, 0 );
  // Row 0 holds the class labels, then one row of counts per sample.
  QCOMPARE( openCvVotes.rows, count + 1 );
  for ( size_t c = 0; c < k; ++c )
    QCOMPARE( openCvVotes.at<int>( 0, static_cast<int>( c ) ), model.classLabels()[c] );
  const std::vector<float> values( probe.ptr<float>(), probe.ptr<float>() + count * 4 );
  for ( const Method &method : METHODS )
  {
    std::vector<int> votes( static_cast<size_t>( count ) * k, -1 );
    std::vector<float> predictions( static_cast<size_t>( count ) );
    std::vector<int> voting( static_cast<size_t>( count ), -1 );
    FlatTreeOutputs outputs;
    outputs.classVotes = votes.data();
    outputs.values = predictions.data();
    outputs.votes = voting.data();
    QVERIFY2( evaluate( model, method, values, 4, outputs ), method.name );
    for ( int s = 0; s < count; ++s )
    {
      const int *row = openCvVotes.ptr<int>( s + 1 );
      const QString where = QStringLiteral( "%1, sample %2" ).arg( method.name ).arg( s );
      QVERIFY2( std::equal( row, row + k, votes.begin() + s * classes ), qPrintable( where ) );
      QCOMPARE( std::accumulate( row, row + k, 0 ), trees );
      const int most = *std::max_element( row, row + k );
      const int first = static_cast<int>( std::find( row, row + k, most ) - row );
      QCOMPARE( predictions[static_cast<size_t>( s )], static_cast<float>( model.classLabels()[static_cast<size_t>( first )] ) );
      QCOMPARE( predictions[static_cast<size_t>( s )], forest->predict( probe.row( s ) ) );
      QVERIFY2( voting[static_cast<size_t>( s )] == std::accumulate( row + k / 2, row + k, 0 ), qPrintable( where ) );
    }
  }
}

void TestClassVotes::singleTreeVotesForItsLeaf()
{
  cv::Mat samples;
  cv::Mat responses;
  classSamples( 2000, 3, 5, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
  FlatTreeModel model;
  QVERIFY( model.build( *tree ) );
  const int count = 300;
  const std::vector<float> values( samples.ptr<float>(), samples.ptr<float>() + count * 3 );
  for ( const Method &method : METHODS )
  {
    std::vector<int> votes( static_cast<size_t>( count ) * 5, -1 );
    FlatTreeOutputs outputs;
    outputs.classVotes = votes.data();
    if ( !evaluate( model, method, values, 3, outputs ) )
      continue;
    for ( int s = 0; s < count; ++s )
    {
      const float label = tree->predict( samples.row( s ) );
      for ( int k = 0; k < 5; ++k )
        QCOMPARE( votes[static_cast<size_t>( s * 5 + k )], model.classLabels()[static_cast<size_t>( k )] == static_cast<int>( label ) ? 1 : 0 );
    }
  }
}

void TestClassVotes::roundedShares_data()
{
  QTest::addColumn<QList<long long>>( "counts" );
  QTest::addColumn<long long>( "total" );
  QTest::addColumn<int>( "favoured" );
  QTest::addColumn<QList<int>>( "expected" );

  QTest::newRow( "exact" ) << QList<long long> { 1, 2, 1 } << 4LL << 1 << QList<int> { 25, 50, 25 };
  QTest::newRow( "thirds, to the map's class" ) << QList<long long> { 1, 1, 1 } << 3LL << 2 << QList<int> { 33, 33, 34 };
  QTest::newRow( "thirds, no class favoured: the lowest" ) << QList<long long> { 1, 1, 1 } << 3LL << -1 << QList<int> { 34, 33, 33 };
  QTest::newRow( "largest remainder first" ) << QList<long long> { 1, 2 } << 3LL << 1 << QList<int> { 33, 67 };
  QTest::newRow( "sevenths: the map's class, then the lowest" )
    << QList<long long> { 1, 1, 1, 1, 1, 1, 1 } << 7LL << 3 << QList<int> { 15, 14, 14, 15, 14, 14, 14 };
  QTest::newRow( "one class" ) << QList<long long> { 0, 50, 0 } << 50LL << 1 << QList<int> { 0, 100, 0 };
  QTest::newRow( "nothing counted" ) << QList<long long> { 0, 0, 0 } << 0LL << 1 << QList<int> { 0, 100, 0 };
  QTest::newRow( "a class not counted in the total" ) << QList<long long> { 1, 1 } << 4LL << 0 << QList<int> { 25, 25 };
}

void TestClassVotes::roundedShares()
{
  QFETCH( QList<long long>, counts );
  QFETCH( long long, total );
  QFETCH( int, favoured );
  QFETCH( QList<int>, expected );
  std::vector<unsigned char> percent( static_cast<size_t>( counts.size() ), 77 );
  const std::vector<long long> values( counts.begin(), counts.end() );
  ProbabilityModel::roundShares( values.data(), counts.size(), total, favoured, percent.data() );
  QCOMPARE( QList<int>( percent.begin(), percent.end() ), expected );
}

void TestClassVotes::roundedSharesSumAndFavour()
{
  // Votes of 1 to 300 trees over 2 to 12 classes: the percentages sum to 100 and the class with
  // most votes (the first of a tie, as the map takes it) has the largest.
  cv::RNG rng( 5 );
  for ( int n = 0; n < 20000; ++n )
  {
    const int classes = rng.uniform( 2, 13 );
    const int trees = rng.uniform( 1, 301 );
    std::vector<long long> votes( static_cast<size_t>( classes ), 0 );
    for ( int t = 0; t < trees; ++t )
      ++votes[static_cast<size_t>( rng.uniform( 0, std::min( classes, rng.uniform( 1, classes + 1 ) ) ) )];
    const int map = static_cast<int>( std::max_element( votes.begin(), votes.end() ) - votes.begin() );
    std::vector<unsigned char> percent( static_cast<size_t>( classes ) );
    ProbabilityModel::roundShares( votes.data(), classes, trees, map, percent.data() );
    QCOMPARE( std::accumulate( percent.begin(), percent.end(), 0 ), 100 );
    QCOMPARE( percent[static_cast<size_t>( map )], *std::max_element( percent.begin(), percent.end() ) );
    for ( int k = 0; k < classes; ++k )
      QVERIFY( std::abs( percent[static_cast<size_t>( k )] - 100.0 * votes[static_cast<size_t>( k )] / trees ) < 1 );
  }
}

void TestClassVotes::forestProbabilityPerClass()
{
  const cv::Ptr<cv::ml::RTrees> forest = tiedForest();
  FlatTreeModel model;
  QVERIFY( model.build( *forest ) );
  // A legend with a class the model never predicts: its band is 0.
  const ClassLegend legend = ClassLegend::ofClasses(
    { { 2, QStringLiteral( "water" ) }, { 5, QStringLiteral( "forest" ) }, { 7, QStringLiteral( "unseen" ) }, { 9, QStringLiteral( "fields" ) } } );
  ProbabilityModel probability;
  QString error;
  QVERIFY2( probability.build( *forest, model, TrainingSamples( 1 ), legend, &error ), qPrintable( error ) );
  QVERIFY( probability.isForest() );
  QCOMPARE( probability.bandCount(), 4 );
  QCOMPARE( probability.legend(), legend );

  const std::vector<float> values( std::begin( TIED_VALUES ), std::end( TIED_VALUES ) );
  std::vector<float> results( 3 );
  std::vector<unsigned char> percent( 12 );
  QVERIFY( probability.predict( model, values.data(), 3, 1, results.data(), percent.data() ) );
  QCOMPARE( results, ( std::vector<float> { 5, 5, 2 } ) );
  QCOMPARE( percent, ( std::vector<unsigned char> { 25, 50, 0, 25, 0, 50, 0, 50, 50, 0, 0, 50 } ) );
  // Through the outputs the map takes, with the map's values: none where the map has no class.
  std::vector<int> classVotes( 9 );
  FlatTreeOutputs outputs;
  outputs.values = results.data();
  probability.ask( outputs, nullptr, classVotes.data() );
  QVERIFY( outputs.classVotes && !outputs.votes );
  std::vector<unsigned char> bytes( values.begin(), values.end() );
  model.predictBytes( bytes.data(), 3, 1, outputs );
  const unsigned char map[] = { 5, 255, 2 };
  std::vector<unsigned char> fromMap( 12 );
  probability.percentages( bytes.data(), 3, 1, outputs, map, fromMap.data() );
  QCOMPARE( fromMap, ( std::vector<unsigned char> { 25, 50, 0, 25, 255, 255, 255, 255, 50, 0, 0, 50 } ) );

  // The presence and absence probability of a two-class forest stays one band of presence votes.
  const cv::Ptr<cv::ml::RTrees> twoClass = forestOf( { 0, 1 }, { { 50, 0, 1 }, { 150, 0, 1 }, { 150, 1, 1 } } );
  QVERIFY( model.build( *twoClass ) );
  QVERIFY( probability.build( *twoClass, model, TrainingSamples( 1 ), &error ) );
  QCOMPARE( probability.bandCount(), 1 );
  std::vector<unsigned char> presence( 3 );
  QVERIFY( probability.predict( model, values.data(), 3, 1, results.data(), presence.data() ) );
  QCOMPARE( presence, ( std::vector<unsigned char> { 33, 67, 100 } ) );
}

void TestClassVotes::treeProbabilityPerClass()
{
  // One band, a tree of depth 1: the left leaf holds 6 samples of class 1 and 3 of class 4 (and
  // one of class 9 at the same value), the right one 10 of class 9.
  TrainingSamples samples( 1 );
  const auto add = [&samples]( int fid, int code, float value, int count ) {
    samples.beginFeature( 0, fid, code );
    for ( int i = 0; i < count; ++i )
      samples.append( i, fid, &value );
  };
  add( 1, 1, 10, 6 );
  add( 2, 4, 10, 3 );
  add( 3, 9, 10, 1 );
  add( 4, 9, 200, 10 );
  ModelParameters parameters;
  parameters.treeMaxDepth = 1;
  const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, {}, ClassifierAlgorithm::DecisionTree, true, parameters );
  FlatTreeModel model;
  QVERIFY( model.build( *tree ) );
  const ClassLegend legend = ClassLegend::ofClasses( { { 1, QStringLiteral( "a" ) }, { 4, QStringLiteral( "b" ) }, { 9, QStringLiteral( "c" ) } } );
  ProbabilityModel probability;
  QString error;
  QVERIFY2( probability.build( *tree, model, samples, legend, &error ), qPrintable( error ) );
  QVERIFY( !probability.isForest() );
  const float values[] = { 10, 200 };
  float results[2];
  unsigned char percent[6];
  QVERIFY( probability.predict( model, values, 2, 1, results, percent ) );
  QCOMPARE( results[0], 1.f );
  QCOMPARE( results[1], 9.f );
  QCOMPARE( std::vector<unsigned char>( percent, percent + 6 ), ( std::vector<unsigned char> { 60, 30, 10, 0, 0, 100 } ) );
}

void TestClassVotes::cancelledTrainingReturnsNone()
{
  cv::Mat samples;
  cv::Mat responses;
  classSamples( 5000, 3, 4, samples, responses );
  for ( const ClassifierAlgorithm algorithm : { ClassifierAlgorithm::DecisionTree, ClassifierAlgorithm::RandomForest } )
  {
    // At once, and after some nodes: the training stops and gives no model.
    for ( const int askedBeforeCancel : { 0, 40 } )
    {
      int asked = 0;
      const cv::Ptr<cv::ml::DTrees> model =
        trainModel( samples, responses, algorithm, true, ModelParameters(), [&asked, askedBeforeCancel] { return ++asked > askedBeforeCancel; } );
      QVERIFY( !model );
      // It stopped soon after: no further tree was grown.
      QVERIFY2( asked <= askedBeforeCancel + 2, qPrintable( QString::number( asked ) ) );
    }
    int asked = 0;
    const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, responses, algorithm, true, ModelParameters(), [&asked] {
      ++asked;
      return false;
    } );
    QVERIFY( model && model->isTrained() );
    QVERIFY( asked > 10 );
  }
}

ARBOLUX_TEST_MAIN( TestClassVotes )
#include "test_classvotes.moc"
