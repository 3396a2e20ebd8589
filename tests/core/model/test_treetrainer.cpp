// The faster training against OpenCV's own: the same saved model, the same predictions and the
// same draws from the random generator on many kinds of data, and OpenCV left to train what the
// faster training does not do.

#include <cfloat>
#include <string>

#include <opencv2/ml.hpp>

#include "testutils.h"
#include "treetrainer.h"

namespace
{
  // Trains two models with equal settings on the same data, one through OpenCV's train() and one
  // through trainTrees(), then compares their saved text, the state they leave in the random
  // generator and their predictions. In each round one generator, seeded from the round and the
  // test row, makes the data first and the parameters after it, so a failing round can be repeated
  // exactly. A second test changes a plain data set or model in one respect and expects
  // trainTrees() to return false, leaving a model that OpenCV can still train. Both trainings draw
  // from cv::theRNG(), which therefore has to be set to the same seed before each.
  enum class Model
  {
    Tree,           //!< a classification tree, as a run trains it
    RegressionTree, //!< --no-discrete
    Forest,         //!< with out-of-bag error and variable importance, as a run trains it
    ForestEarlyStop,
  };

  // The kinds differ mainly in how many equal values a band holds: FewValues gives only 0, 3, 6, 9
  // and 12, while Wide16Bit picks from 65536 values for at most 3999 samples.
  enum class Values
  {
    Bytes,        //!< 8-bit imagery
    FewValues,    //!< many ties
    Floats,       //!< all values distinct
    MissingMarks, //!< negative fractions with OpenCV's missing-value mark (FLT_MAX) among them
    Wide16Bit,    //!< 16-bit imagery with more distinct values than a node has samples
  };

  std::string saved( const cv::ml::DTrees &model )
  {
    // With MEMORY the name only selects the format and no file is written; the text comes back
    // from releaseAndGetString(), which also closes the storage.
    cv::FileStorage fs( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
    fs << "MyTree"
       << "{";
    model.write( fs );
    fs << "}";
    return fs.releaseAndGetString();
  }

  //! Labels that follow the bands loosely, so that trees grow deep with noisy leaves.
  void makeData( cv::RNG &rng, Values kind, int count, int vars, int classes, cv::Mat &samples, cv::Mat &responses )
  {
    samples.create( count, vars, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int i = 0; i < count; ++i )
    {
      // Odd bands add to the score and even ones subtract: bands of 10, 200 and 30 give -10 + 200
      // - 30 = 160, which is label 1 unless the noise is below -160.
      double score = 0;
      for ( int v = 0; v < vars; ++v )
      {
        float x = 0;
        switch ( kind )
        {
          case Values::Bytes:
            x = static_cast<float>( rng.uniform( 0, 256 ) );
            break;
          case Values::FewValues:
            x = static_cast<float>( rng.uniform( 0, 5 ) * 3 );
            break;
          case Values::Floats:
            x = static_cast<float>( rng.gaussian( 100 ) );
            break;
          case Values::MissingMarks:
            // About one value in ten is the mark; the others run from -18.5 to 18.13.
            x = rng.uniform( 0, 10 ) == 0 ? FLT_MAX : static_cast<float>( rng.uniform( -50, 50 ) * 0.37 );
            break;
          case Values::Wide16Bit:
            x = static_cast<float>( rng.uniform( 0, 65536 ) );
            break;
        }
        samples.at<float>( i, v ) = x;
        // A mark counts as 0 here, as FLT_MAX would otherwise decide the label alone.
        score += ( x == FLT_MAX ? 0 : x ) * ( v % 2 ? 1 : -1 );
      }
      // The noise grows with the range of the values, so that it blurs the labels of each kind
      // without drowning them. With a single band of bytes the score is never positive, and label
      // 1 then comes from noise alone.
      int label = score + rng.gaussian( kind == Values::Wide16Bit ? 15000 : kind == Values::Bytes ? 60 : 20 ) > 0 ? 1 : 0;
      // About a fifth of the samples get the third class whatever their bands say. With two
      // classes the condition ends before the draw.
      if ( classes > 2 && rng.uniform( 0, 5 ) == 0 )
        label = 2;
      responses.at<float>( i ) = static_cast<float>( label );
    }
  }

  // Draws the parameters from rng in a fixed order, so two generators in the same state give two
  // models with the same settings. The upper bound of uniform() is excluded: a forest's depth is 1
  // to 6, a tree's 1 to 10.
  cv::Ptr<cv::ml::DTrees> makeModel( Model kind, cv::RNG &rng, int vars )
  {
    if ( kind == Model::Forest || kind == Model::ForestEarlyStop )
    {
      cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
      forest->setMaxDepth( rng.uniform( 1, 7 ) );
      forest->setMinSampleCount( rng.uniform( 1, 20 ) );
      // 0 is a valid draw: OpenCV then uses the square root of the number of variables.
      forest->setActiveVarCount( rng.uniform( 0, vars + 1 ) );
      const int trees = rng.uniform( 1, 12 );
      // With EPS the forest stops growing once its out-of-bag error is below 0.2, so it may end
      // with fewer trees than drawn.
      forest->setTermCriteria( kind == Model::ForestEarlyStop ? cv::TermCriteria( cv::TermCriteria::MAX_ITER + cv::TermCriteria::EPS, trees, 0.2 )
                                                              : cv::TermCriteria( cv::TermCriteria::MAX_ITER, trees, 0 ) );
      forest->setCalculateVarImportance( kind == Model::Forest );
      return forest;
    }
    cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::create();
    tree->setMaxDepth( rng.uniform( 1, 11 ) );
    tree->setMinSampleCount( rng.uniform( 1, 20 ) );
    tree->setRegressionAccuracy( 0 );
    tree->setMaxCategories( 10 );
    // Without folds there is no cross-validation and no pruning, so the tree is compared as it was
    // grown.
    tree->setCVFolds( 0 );
    tree->setUseSurrogates( false );
    tree->setUse1SERule( false );
    tree->setTruncatePrunedTree( false );
    return tree;
  }

  cv::Ptr<cv::ml::TrainData> trainData( const cv::Mat &samples, const cv::Mat &responses, bool categoricalResponse )
  {
    // One entry per band and a last one for the response: with 3 bands the response is entry 3.
    // Its type decides between classification (categorical) and regression (ordered).
    cv::Mat types( samples.cols + 1, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_ORDERED ) );
    if ( categoricalResponse )
      types.at<uchar>( samples.cols ) = cv::ml::VAR_CATEGORICAL;
    return cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), types );
  }
} // namespace

// QTest keeps the values of a data row by meta type, so addColumn() and QFETCH need both enums
// declared.
Q_DECLARE_METATYPE( Model )
Q_DECLARE_METATYPE( Values )

class TestTreeTrainer : public QObject
{
    Q_OBJECT

  private slots:
    void sameModelAsOpenCV_data();
    void sameModelAsOpenCV();
    void leavesToOpenCVWhatItDoesNotDo_data();
    void leavesToOpenCVWhatItDoesNotDo();
};

void TestTreeTrainer::sameModelAsOpenCV_data()
{
  QTest::addColumn<Model>( "model" );
  QTest::addColumn<Values>( "values" );
  QTest::addColumn<int>( "classes" );

  const QList<QPair<QString, Model>> models { { QStringLiteral( "tree" ), Model::Tree },
                                              { QStringLiteral( "regression tree" ), Model::RegressionTree },
                                              { QStringLiteral( "forest" ), Model::Forest },
                                              { QStringLiteral( "forest stopping early" ), Model::ForestEarlyStop } };
  const QList<QPair<QString, Values>> values { { QStringLiteral( "8-bit" ), Values::Bytes },
                                               { QStringLiteral( "few values" ), Values::FewValues },
                                               { QStringLiteral( "floats" ), Values::Floats },
                                               { QStringLiteral( "missing marks" ), Values::MissingMarks },
                                               { QStringLiteral( "16-bit" ), Values::Wide16Bit } };
  for ( const auto &m : models )
  {
    for ( const auto &v : values )
    {
      QTest::newRow( qPrintable( m.first + ", " + v.first ) ) << m.second << v.second << 2;
      // A regression tree gets only the rows with labels 0 and 1, which makes 35 rows: 20 with two
      // classes and 15 with three.
      if ( m.second != Model::RegressionTree )
        QTest::newRow( qPrintable( m.first + ", " + v.first + ", three classes" ) ) << m.second << v.second << 3;
    }
  }
}

void TestTreeTrainer::sameModelAsOpenCV()
{
  QFETCH( Model, model );
  QFETCH( Values, values );
  QFETCH( int, classes );

  // Sets of every size, from fewer samples than a node needs to thousands, with random parameters.
  for ( int round = 0; round < 12; ++round )
  {
    // The factors keep the seeds of different rows apart: round 1 of a forest on floats with three
    // classes gives 7919 + 62 + 10 + 3 = 7994.
    cv::RNG rng( static_cast<uint64_t>( round * 7919 + static_cast<int>( model ) * 31 + static_cast<int>( values ) * 5 + classes ) );
    // The first three rounds have 2 to 39 samples, where a node may already be too small to split;
    // the later ones have 100 to 3999.
    const int count = round < 3 ? rng.uniform( 2, 40 ) : rng.uniform( 100, 4000 );
    const int vars = rng.uniform( 1, 8 );
    cv::Mat samples;
    cv::Mat responses;
    makeData( rng, values, count, vars, classes, samples, responses );
    const cv::Ptr<cv::ml::TrainData> data = trainData( samples, responses, model != Model::RegressionTree );
    // The copy must be taken before makeModel() moves rng on, or the two models would get
    // different parameters.
    cv::RNG same = rng;
    const cv::Ptr<cv::ml::DTrees> opencv = makeModel( model, rng, vars );
    const cv::Ptr<cv::ml::DTrees> ours = makeModel( model, same, vars );

    const uint64_t seed = static_cast<uint64_t>( round + 1 );
    cv::theRNG() = cv::RNG( seed );
    opencv->train( data );
    // Kept now because the generator is reset for the second training.
    const uint64_t opencvDraws = cv::theRNG().state;
    cv::theRNG() = cv::RNG( seed );
    QVERIFY2( trainTrees( *ours, data ), qPrintable( QStringLiteral( "round %1 was left to OpenCV" ).arg( round ) ) );
    const QString where = QStringLiteral( "round %1: %2 samples, %3 bands" ).arg( round ).arg( count ).arg( vars );

    // The saved file holds every node, split, value, the out-of-bag error and the importances.
    QVERIFY2( saved( *ours ) == saved( *opencv ), qPrintable( where ) );
    // Equal states mean that code drawing random numbers after the training goes on identically
    // with either trainer.
    QVERIFY2( cv::theRNG().state == opencvDraws, qPrintable( where + QStringLiteral( ": not the same draws" ) ) );
    QCOMPARE( ours->getMaxDepth(), opencv->getMaxDepth() );
    QCOMPARE( ours->getUse1SERule(), opencv->getUse1SERule() );
    QCOMPARE( ours->getTruncatePrunedTree(), opencv->getTruncatePrunedTree() );
    cv::Mat expected;
    cv::Mat got;
    opencv->predict( samples, expected );
    ours->predict( samples, got );
    // NORM_INF is the largest difference of any sample, so a single deviating prediction fails the
    // round.
    QVERIFY2( cv::norm( expected, got, cv::NORM_INF ) == 0, qPrintable( where ) );
  }
}

void TestTreeTrainer::leavesToOpenCVWhatItDoesNotDo_data()
{
  // Each string has to match a branch of the test; one that matches none would leave the plain
  // classification tree, which trainTrees() accepts.
  QTest::addColumn<QString>( "what" );
  QTest::newRow( "a categorical band" ) << "categorical band";
  QTest::newRow( "sample weights" ) << "weights";
  QTest::newRow( "priors" ) << "priors";
  QTest::newRow( "a regression forest" ) << "regression forest";
  QTest::newRow( "a NaN band value" ) << "nan";
  QTest::newRow( "a fractional response of a regression tree" ) << "fractional response";
  QTest::newRow( "a subset of the variables" ) << "variable subset";
  QTest::newRow( "boosted trees" ) << "boost";
}

void TestTreeTrainer::leavesToOpenCVWhatItDoesNotDo()
{
  QFETCH( QString, what );
  cv::RNG rng( 99 );
  cv::Mat samples;
  cv::Mat responses;
  // The starting point is an ordinary case of 300 samples, 3 bands and 2 classes, so a refusal
  // comes from the one thing changed below.
  makeData( rng, Values::Bytes, 300, 3, 2, samples, responses );
  cv::Mat types( 4, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_ORDERED ) );
  types.at<uchar>( 3 ) = cv::ml::VAR_CATEGORICAL;
  cv::Mat weights;
  cv::Mat varIdx;
  cv::Ptr<cv::ml::DTrees> model = makeModel( Model::Tree, rng, 3 );

  if ( what == QLatin1String( "categorical band" ) )
    types.at<uchar>( 1 ) = cv::ml::VAR_CATEGORICAL;
  else if ( what == QLatin1String( "weights" ) )
    weights = cv::Mat( 300, 1, CV_32F, cv::Scalar::all( 2 ) );
  else if ( what == QLatin1String( "priors" ) )
    model->setPriors( ( cv::Mat_<double>( 1, 2 ) << 1, 3 ) );
  else if ( what == QLatin1String( "regression forest" ) )
  {
    model = makeModel( Model::Forest, rng, 3 );
    // Regression is accepted for a single tree and a forest for classification; only the two
    // together are to be refused.
    types.at<uchar>( 3 ) = cv::ml::VAR_ORDERED;
  }
  else if ( what == QLatin1String( "nan" ) )
    samples.at<float>( 17, 1 ) = std::numeric_limits<float>::quiet_NaN();
  else if ( what == QLatin1String( "fractional response" ) )
  {
    types.at<uchar>( 3 ) = cv::ml::VAR_ORDERED;
    // One fractional response among 300 whole ones has to be enough for a refusal.
    responses.at<float>( 5 ) = 0.5f;
  }
  else if ( what == QLatin1String( "variable subset" ) )
    varIdx = ( cv::Mat_<int>( 1, 2 ) << 0, 2 );
  else if ( what == QLatin1String( "boost" ) )
    model = cv::ml::Boost::create();

  // varIdx and weights are empty unless a branch filled them, which to OpenCV means all variables
  // and equal weights.
  const cv::Ptr<cv::ml::TrainData> data = cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, varIdx, cv::noArray(), weights, types );
  QVERIFY( !trainTrees( *model, data ) );
  // Nothing changed: the model is not trained, and OpenCV trains it as it would have.
  QVERIFY( !model->isTrained() );
  // OpenCV's success shows that the refused input was valid in itself.
  QVERIFY( model->train( data ) );
}

ARBOLUX_TEST_MAIN( TestTreeTrainer )

#include "test_treetrainer.moc"
