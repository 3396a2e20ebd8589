/*
 * Trains OpenCV decision trees and random forests on generated data and checks that a
 * FlatTreeModel built from them predicts as they do, in many places bit for bit. Qt Test runs a
 * slot once per row of the table that its _data slot fills. The larger tests then go one way: make
 * samples, train, build, take OpenCV's answers as the reference, and repeat the flat prediction
 * with each evaluation method. The exact mean is chosen before build(), while the method, the
 * vector width and the vote threshold are changed on a built model. Local cv::RNG generators have
 * fixed seeds, so adding or removing a draw changes the data that follow it.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include <opencv2/ml.hpp>

#include "flattreemodel.h"
#include "testutils.h"

Q_DECLARE_METATYPE( cv::ml::VariableTypes )

namespace
{
  // Selects between one DTrees model and an RTrees ensemble. It is a column type of the data
  // tables, hence the metatype declaration after the namespace.
  enum class Kind
  {
    Tree,
    Forest,
  };

  // Noisy labels over a few variables, so that trees grow deep and forests use all their trees.
  void makeTrainingSet( cv::RNG &rng, int count, int vars, int classes, bool categorical, cv::Mat &samples, cv::Mat &responses, int scale = 1 )
  {
    samples.create( count, vars, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int r = 0; r < count; ++r )
    {
      float score = 0;
      for ( int c = 0; c < vars; ++c )
      {
        // The upper bound of an integer draw is exclusive, so the categories are 0 to 13 times
        // scale: 0, 10000, ..., 130000 for a scale of 10000.
        const float v = categorical ? static_cast<float>( rng.uniform( 0, 14 ) * scale ) : rng.uniform( 0.f, 100.f );
        samples.at<float>( r, c ) = v;
        // Even columns add and odd columns subtract, so no single variable settles the label and
        // the trees need splits on several. Values 10, 4 and 3 give 10 - 4 + 3 = 9.
        score += ( c % 2 ? -1.f : 1.f ) * v;
      }
      int label = score > 0 ? 1 : 0;
      // With more than two classes the sign is dropped and the whole part is wrapped: a score of
      // -10.7 becomes 10, which is class 1 of three.
      if ( classes > 2 )
        label = static_cast<int>( std::abs( score ) ) % classes;
      // One row in five gets a random label, which may equal the one it had. This noise keeps the
      // trees from ending early in pure leaves.
      if ( rng.uniform( 0, 5 ) == 0 )
        label = rng.uniform( 0, classes );
      responses.at<float>( r ) = static_cast<float>( label );
    }
  }

  // Test samples: values seen in training, unseen categories, fractions for ordered variables,
  // and missing values (FLT_MAX).
  cv::Mat makeTestSet( cv::RNG &rng, int count, int vars, bool categorical, int scale = 1 )
  {
    cv::Mat samples( count, vars, CV_32F );
    for ( int r = 0; r < count; ++r )
    {
      for ( int c = 0; c < vars; ++c )
      {
        // Ordered values reach 10 beyond both ends of the training range of 0 to 100, so samples
        // also fall outside the outermost thresholds.
        float v = categorical ? static_cast<float>( rng.uniform( 0, 14 ) * scale ) : rng.uniform( -10.f, 110.f );
        // Both replacements miss the training categories: -2 is below them, and 19 * scale + 1 is
        // above them and no multiple of a wide scale (20 for scale 1, 190001 for scale 10000).
        if ( categorical && rng.uniform( 0, 30 ) == 0 )
          v = static_cast<float>( rng.uniform( 0, 2 ) ? -2 : 19 * scale + 1 );
        // The missing value is drawn last, so it can replace an unseen category as well as an
        // ordinary value.
        if ( rng.uniform( 0, 40 ) == 0 )
          v = FLT_MAX;
        samples.at<float>( r, c ) = v;
      }
    }
    return samples;
  }

  //! Every way of evaluating 8-bit samples: each method, and the masks with and without AVX2 where the processor has it.
  std::vector<std::pair<FlatTreeModel::ByteMethod, bool>> byteMethods()
  {
    // The second member of a pair is what the tests hand to setWideVectors() after choosing the
    // method.
    std::vector<std::pair<FlatTreeModel::ByteMethod, bool>> methods = {
      { FlatTreeModel::ByteMethod::Masks, false }, { FlatTreeModel::ByteMethod::Walk, false }, { FlatTreeModel::ByteMethod::Floats, false } };
    // A model that was not built is enough to ask, because the return value tells whether wide
    // vectors can be had. Where they cannot, the list just stays shorter and the tests still pass.
    if ( FlatTreeModel().setWideVectors( true ) )
      methods.emplace_back( FlatTreeModel::ByteMethod::Masks, true );
    return methods;
  }

  //! The same for float samples.
  std::vector<std::pair<FlatTreeModel::FloatMethod, bool>> floatMethods()
  {
    std::vector<std::pair<FlatTreeModel::FloatMethod, bool>> methods = { { FlatTreeModel::FloatMethod::Masks, false },
                                                                         { FlatTreeModel::FloatMethod::Walk, false } };
    if ( FlatTreeModel().setWideVectors( true ) )
      methods.emplace_back( FlatTreeModel::FloatMethod::Masks, true );
    return methods;
  }

  // Compares the bits and not the values: 0 and -0 count as different, and a NaN equals a NaN of
  // the same bits. Returning the count lets a failed QCOMPARE show how many samples are off.
  int countDifferences( const float *a, const float *b, int n )
  {
    int differences = 0;
    for ( int i = 0; i < n; ++i )
    {
      if ( std::memcmp( a + i, b + i, sizeof( float ) ) != 0 )
        ++differences;
    }
    return differences;
  }
} // namespace

// The macro specializes a Qt template and so has to stand at global scope, after the unnamed
// namespace is closed. Without it, QFETCH and addColumn could not carry a Kind.
Q_DECLARE_METATYPE( Kind )

class TestFlatTreeModel : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test finds a table by its name: the slot's own name with _data added. Renaming one of the
    // pair without the other would leave the test without its columns.
    void sameAsOpenCv_data();
    void sameAsOpenCv();
    void nonIntegerCategory();
    void unseenCategoryTakesLargerSide_data();
    void unseenCategoryTakesLargerSide();
    void singleLeafTree();
    void exactMean_data();
    void exactMean();
    void emptyModelFails();
    void bytesSameAsFloats_data();
    void bytesSameAsFloats();
    void forestSameAsOpenCv_data();
    void forestSameAsOpenCv();
};

// The rows cross tree or forest, regression or classification, and ordered or categorical
// variables. The last two repeat categorical classification with a scale of 10000, where the
// categories spread up to 130000.
void TestFlatTreeModel::sameAsOpenCv_data()
{
  QTest::addColumn<Kind>( "kind" );
  QTest::addColumn<int>( "classes" ); // 0: regression
  QTest::addColumn<bool>( "categoricalVars" );
  QTest::addColumn<int>( "maxCategories" );
  QTest::addColumn<int>( "scale" ); // categories 0, scale, 2 scale, ...: a wide spread is searched, a narrow one looked up

  QTest::newRow( "tree regression ordered" ) << Kind::Tree << 0 << false << 10 << 1;
  QTest::newRow( "tree classification ordered" ) << Kind::Tree << 2 << false << 10 << 1;
  QTest::newRow( "tree classification categorical" ) << Kind::Tree << 2 << true << 10 << 1;
  QTest::newRow( "tree regression categorical" ) << Kind::Tree << 0 << true << 10 << 1;
  QTest::newRow( "forest regression ordered" ) << Kind::Forest << 0 << false << 10 << 1;
  QTest::newRow( "forest classification ordered" ) << Kind::Forest << 2 << false << 10 << 1;
  QTest::newRow( "forest three classes ordered" ) << Kind::Forest << 3 << false << 10 << 1;
  QTest::newRow( "forest classification categorical" ) << Kind::Forest << 2 << true << 10 << 1;
  QTest::newRow( "forest regression categorical" ) << Kind::Forest << 0 << true << 10 << 1;
  QTest::newRow( "tree classification categorical, wide values" ) << Kind::Tree << 2 << true << 10 << 10000;
  QTest::newRow( "forest classification categorical, wide values" ) << Kind::Forest << 2 << true << 10 << 10000;
}

// Compares float predictions with OpenCV in two steps: single calls against one batch call of the
// library, then the batch against the flat model under each method. Rows that the library refuses
// are set aside and checked for a plausible range only.
void TestFlatTreeModel::sameAsOpenCv()
{
  QFETCH( Kind, kind );
  QFETCH( int, classes );
  QFETCH( bool, categoricalVars );
  QFETCH( int, maxCategories );
  QFETCH( int, scale );

  const int vars = 5;
  cv::RNG rng( 20240611 );
  cv::Mat samples;
  cv::Mat responses;
  // Regression starts from two-class labels, which the next statement turns into graded values.
  makeTrainingSet( rng, 3000, vars, classes == 0 ? 2 : classes, categoricalVars, samples, responses, scale );
  // The response becomes the label plus a hundredth of variable 0, so label 1 with a value of 50
  // gives 1.5. The leaves then hold many different means and not just 0 and 1.
  if ( classes == 0 )
    responses += cv::Mat( responses.size(), CV_32F, cv::Scalar( 0.25 ) ) * 0 + samples.col( 0 ) * 0.01f;

  // OpenCV expects one type per variable and one more for the response, hence vars + 1 entries.
  // The last entry decides between regression (ordered) and classification (categorical).
  cv::Mat varTypes( vars + 1, 1, CV_8U, cv::Scalar::all( categoricalVars ? cv::ml::VAR_CATEGORICAL : cv::ml::VAR_ORDERED ) );
  varTypes.at<uchar>( vars ) = classes == 0 ? cv::ml::VAR_ORDERED : cv::ml::VAR_CATEGORICAL;
  const cv::Ptr<cv::ml::TrainData> data =
    cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), varTypes );

  cv::Ptr<cv::ml::DTrees> model;
  if ( kind == Kind::Tree )
  {
    model = cv::ml::DTrees::create();
    model->setMaxDepth( 8 );
    model->setMinSampleCount( 10 );
    // Zero folds turn off pruning by cross-validation, so the tree keeps the nodes it grew.
    model->setCVFolds( 0 );
    model->setUseSurrogates( false );
  }
  else
  {
    cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
    // With MAX_ITER alone, training does not stop early on a small error, so the forest has
    // exactly 20 trees. The treeCount() check below relies on that.
    forest->setTermCriteria( cv::TermCriteria( cv::TermCriteria::MAX_ITER, 20, 0 ) );
    model = forest;
  }
  model->setMaxCategories( maxCategories );
  QVERIFY( model->train( data ) );

  FlatTreeModel flat;
  QString error;
  QVERIFY2( flat.build( *model, &error ), qPrintable( error ) );
  // The response is not counted as a variable: varTypes has six entries here, but the model
  // reports five.
  QCOMPARE( flat.varCount(), vars );
  QCOMPARE( flat.treeCount(), kind == Kind::Tree ? 1 : 20 );

  // The conditional expression picks which of the two flags is set. A model without splits of the
  // wanted kind would agree with OpenCV without testing the split code, so such a run has to fail.
  bool sawCategoricalSplit = false;
  bool sawOrderedSplit = false;
  for ( const cv::ml::DTrees::Split &s : model->getSplits() )
  {
    ( s.subsetOfs >= 0 && categoricalVars ? sawCategoricalSplit : sawOrderedSplit ) = true;
  }
  QVERIFY( categoricalVars ? sawCategoricalSplit : sawOrderedSplit );
  // A full tree of depth 3 has 1 + 2 + 4 + 8 = 15 nodes, so a single tree has to grow deeper than
  // that. For a forest the nodes of all trees are counted together.
  QVERIFY( model->getNodes().size() > 15 );

  const int count = 4000;
  cv::Mat test = makeTestSet( rng, count, vars, categoricalVars, scale );
  // Values exactly on the thresholds of ordered splits.
  const std::vector<cv::ml::DTrees::Split> &splits = model->getSplits();
  // Every third row gets a threshold as the value of the variable that the split tests. These ties
  // are where a comparison with < in place of <= would send the sample to the other side.
  for ( int r = 0; r < count && !categoricalVars; r += 3 )
  {
    const cv::ml::DTrees::Split &s = splits[static_cast<size_t>( rng.uniform( 0, static_cast<int>( splits.size() ) ) )];
    test.at<float>( r, s.varIdx ) = s.c;
  }

  // OpenCV 4 rejects categories unseen in training; compare on the samples it accepts, one call
  // per sample and one batch call, and check the flat model still answers the others.
  cv::Mat accepted;
  std::vector<float> single;
  std::vector<int> rejectedRows;
  for ( int r = 0; r < count; ++r )
  {
    // predict() runs before either container grows. When it throws, neither gets the row, so entry
    // i of single keeps belonging to row i of accepted.
    try
    {
      single.push_back( model->predict( test.row( r ) ) );
      accepted.push_back( test.row( r ) );
    }
    catch ( const cv::Exception & )
    {
      rejectedRows.push_back( r );
    }
  }
  // Guards against a comparison over a handful of rows: more than 1000 of the 4000 have to be
  // accepted.
  QVERIFY( accepted.rows > count / 4 );
  // Refusals have to occur with categorical variables and must not occur with ordered ones, where
  // missing and out-of-range values are accepted too.
  QCOMPARE( rejectedRows.empty(), !categoricalVars );

  cv::Mat batch;
  model->predict( accepted, batch );
  QCOMPARE( batch.type(), CV_32F );
  QCOMPARE( batch.rows, accepted.rows );
  // Once single calls and the batch call are shown to agree, the batch alone serves as the
  // reference.
  QCOMPARE( countDifferences( single.data(), batch.ptr<float>(), accepted.rows ), 0 );

  // Ordered ensembles are evaluated by the leaf masks unless told otherwise; every way agrees.
  QCOMPARE( flat.floatMethod(), kind == Kind::Forest && !categoricalVars ? FlatTreeModel::FloatMethod::Masks : FlatTreeModel::FloatMethod::Walk );
  std::vector<float> mine( static_cast<size_t>( accepted.rows ), -12345.f );
  for ( const auto &[method, wide] : floatMethods() )
  {
    // A method that does not fit the model is refused with false. That is allowed for categorical
    // variables only; an ordered model has to take every method in the list.
    if ( !flat.setFloatMethod( method ) )
    {
      QVERIFY( categoricalVars );
      continue;
    }
    QVERIFY( flat.setWideVectors( wide ) );
    // The marker is written again before each method. Otherwise a sample that a method skipped
    // would keep the right answer of the method before it and pass.
    std::fill( mine.begin(), mine.end(), -12345.f );
    QVERIFY( flat.predict( accepted.ptr<float>(), static_cast<size_t>( accepted.rows ), static_cast<size_t>( vars ), mine.data() ) );
    QCOMPARE( countDifferences( mine.data(), batch.ptr<float>(), accepted.rows ), 0 );
  }

  // No reference exists for these rows, so only the range is checked. Class labels stay below
  // classes, and categorical regression responses reach at most 1 + 0.01 * 13 = 1.13, within the
  // bound of 2.
  for ( const int r : rejectedRows )
  {
    float value = -1;
    QVERIFY( flat.predict( test.ptr<float>( r ), 1, static_cast<size_t>( vars ), &value ) );
    QVERIFY( value >= 0 && value <= std::max( classes, 2 ) );
  }

  // The outputs are not all alike, so the comparison means something.
  double minValue = 0;
  double maxValue = 0;
  // The batch has one column of one channel, as minMaxLoc() needs.
  cv::minMaxLoc( batch, &minValue, &maxValue );
  QVERIFY( maxValue > minValue );
}

// A category that is not a whole number is an error on both sides: OpenCV throws and predict()
// returns false. An unseen whole category, by contrast, gets an answer from the flat model.
void TestFlatTreeModel::nonIntegerCategory()
{
  cv::RNG rng( 7 );
  cv::Mat samples;
  cv::Mat responses;
  makeTrainingSet( rng, 500, 3, 2, true, samples, responses );
  const cv::Mat varTypes( 4, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_CATEGORICAL ) );
  cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::create();
  tree->setCVFolds( 0 );
  tree->setMaxDepth( 8 );
  QVERIFY( tree->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), varTypes ) ) );
  FlatTreeModel flat;
  QVERIFY( flat.build( *tree ) );

  // Follows the indices from the first root to its node, from there to its split, and on to the
  // variable it tests. The root has to be split for this, as a leaf has no split to look up.
  const int rootVar = tree->getSplits()[static_cast<size_t>( tree->getNodes()[static_cast<size_t>( tree->getRoots()[0] )].split )].varIdx;
  cv::Mat sample( 1, 3, CV_32F, cv::Scalar( 2 ) );
  // The fraction is put where the root looks, so the sample meets it whatever path it would take
  // further down. The other variables keep 2, a valid category.
  sample.at<float>( rootVar ) = 2.5f;
  bool openCvThrew = false;
  try
  {
    tree->predict( sample );
  }
  catch ( const cv::Exception & )
  {
    openCvThrew = true;
  }
  QVERIFY( openCvThrew );
  float result = 0;
  QVERIFY( !flat.predict( sample.ptr<float>(), 1, 3, &result ) );

  // The same sample with a whole number is accepted and predicted alike, which shows that the
  // fraction alone caused the refusal.
  sample.at<float>( rootVar ) = 2.f;
  QVERIFY( flat.predict( sample.ptr<float>(), 1, 3, &result ) );
  QCOMPARE( result, tree->predict( sample ) );
}

// The expected value is the class of the side that received more training rows, so swapping 80 and
// 20 has to swap the answer.
void TestFlatTreeModel::unseenCategoryTakesLargerSide_data()
{
  QTest::addColumn<int>( "zeros" );
  QTest::addColumn<int>( "ones" );
  QTest::addColumn<float>( "expected" );
  QTest::newRow( "more zeros" ) << 80 << 20 << 0.f;
  QTest::newRow( "more ones" ) << 20 << 80 << 1.f;
}

void TestFlatTreeModel::unseenCategoryTakesLargerSide()
{
  QFETCH( int, zeros );
  QFETCH( int, ones );
  QFETCH( float, expected );

  // Categories 0 and 1 are class 0, categories 2 and 3 class 1: one split at the root.
  cv::Mat samples( zeros + ones, 1, CV_32F );
  cv::Mat responses( zeros + ones, 1, CV_32F );
  for ( int r = 0; r < zeros + ones; ++r )
  {
    const bool one = r >= zeros;
    // The parity of the row gives both classes two categories. With 80 zeros, rows 0 to 79
    // alternate between 0 and 1, and rows 80 to 99 between 2 and 3.
    samples.at<float>( r ) = static_cast<float>( ( one ? 2 : 0 ) + r % 2 );
    responses.at<float>( r ) = one ? 1.f : 0.f;
  }
  const cv::Mat varTypes( 2, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_CATEGORICAL ) );
  cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::create();
  tree->setCVFolds( 0 );
  tree->setMinSampleCount( 2 );
  tree->setMaxDepth( 8 );
  QVERIFY( tree->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), varTypes ) ) );
  // Three nodes are the root and two leaves. With more splits, the larger side at the root would
  // not settle the answer by itself.
  QCOMPARE( static_cast<int>( tree->getNodes().size() ), 3 );

  FlatTreeModel flat;
  QVERIFY( flat.build( *tree ) );
  for ( float seen : { 0.f, 1.f, 2.f, 3.f } )
  {
    float value = -1;
    QVERIFY( flat.predict( &seen, 1, 1, &value ) );
    QCOMPARE( value, tree->predict( cv::Mat( 1, 1, CV_32F, cv::Scalar( seen ) ) ) );
    QCOMPARE( value, seen >= 2 ? 1.f : 0.f );
  }
  // Covers a negative category, one just beyond the training range and one far beyond it. OpenCV
  // is not asked here, since it would refuse them.
  for ( float unseen : { -1.f, 9.f, 200.f } )
  {
    float value = -1;
    QVERIFY( flat.predict( &unseen, 1, 1, &value ) );
    QCOMPARE( value, expected );
  }
}

void TestFlatTreeModel::singleLeafTree()
{
  // One class only: the tree is a single leaf, whose label every sample gets.
  cv::Mat samples( 30, 2, CV_32F );
  cv::randu( samples, 0, 10 );
  // No variable types are passed to create(), so these float responses count as ordered and the
  // tree is a regression tree with a constant target.
  const cv::Mat responses( 30, 1, CV_32F, cv::Scalar( 3 ) );
  cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::create();
  tree->setCVFolds( 0 );
  tree->setMaxDepth( 8 );
  QVERIFY( tree->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses ) ) );
  FlatTreeModel flat;
  QVERIFY( flat.build( *tree ) );
  // The value 100 lies far outside the training range of 0 to 10, yet the leaf has to answer all
  // the same.
  const float sample[2] = { 4, 100 };
  float result = 0;
  QVERIFY( flat.predict( sample, 1, 2, &result ) );
  QCOMPARE( result, tree->predict( cv::Mat( 1, 2, CV_32F, const_cast<float *>( sample ) ) ) );
  QCOMPARE( result, 3.f );
}

// The expected OpenCV mean is the float next below 1 for 41 and 47 trees, and exactly 1 for 40.
// The rows thus hold cases with and without a rounding error in the library's mean.
void TestFlatTreeModel::exactMean_data()
{
  QTest::addColumn<int>( "trees" );
  QTest::addColumn<float>( "openCvMean" );
  QTest::newRow( "41 trees" ) << 41 << std::nextafter( 1.f, 0.f );
  QTest::newRow( "47 trees" ) << 47 << std::nextafter( 1.f, 0.f );
  QTest::newRow( "40 trees" ) << 40 << 1.f;
}

void TestFlatTreeModel::exactMean()
{
  QFETCH( int, trees );
  QFETCH( float, openCvMean );

  // Every tree is one leaf of value 1.0, so the mean is 1.
  cv::Mat samples( 60, 2, CV_32F );
  cv::randu( samples, 0, 10 );
  const cv::Mat responses( 60, 1, CV_32F, cv::Scalar( 1 ) );
  cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
  forest->setTermCriteria( cv::TermCriteria( cv::TermCriteria::MAX_ITER, trees, 0 ) );
  QVERIFY( forest->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses ) ) );
  QCOMPARE( static_cast<int>( forest->getRoots().size() ), trees );

  const float sample[2] = { 3, 4 };
  const float library = forest->predict( cv::Mat( 1, 2, CV_32F, const_cast<float *>( sample ) ) );
  // QCOMPARE on floats is tolerant and would take 1 and its lower neighbour as equal. Comparing
  // the bytes keeps that last bit visible.
  QCOMPARE( std::memcmp( &library, &openCvMean, sizeof( float ) ), 0 );

  FlatTreeModel flat;
  QVERIFY( flat.build( *forest ) );
  float value = 0;
  QVERIFY( flat.predict( sample, 1, 2, &value ) );
  QCOMPARE( std::memcmp( &value, &library, sizeof( float ) ), 0 );

  // The setting is changed first and the model is then built again from the same forest. After
  // that the mean has to be 1 itself, where the default build repeats OpenCV's rounding.
  flat.setExactMean( true );
  QVERIFY( flat.build( *forest ) );
  QVERIFY( flat.predict( sample, 1, 2, &value ) );
  QVERIFY( value == 1.f );
}

// An untrained model has nothing to flatten. build() has to return false, explain why in the error
// string and leave the model empty.
void TestFlatTreeModel::emptyModelFails()
{
  const cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::create();
  FlatTreeModel flat;
  QString error;
  QVERIFY( !flat.build( *tree, &error ) );
  QVERIFY( !error.isEmpty() );
  QVERIFY( flat.isEmpty() );
}

void TestFlatTreeModel::bytesSameAsFloats_data()
{
  QTest::addColumn<Kind>( "kind" );
  QTest::addColumn<int>( "classes" ); // 0: regression
  QTest::addColumn<bool>( "categoricalVars" );

  QTest::newRow( "tree classification categorical" ) << Kind::Tree << 2 << true;
  QTest::newRow( "tree regression categorical" ) << Kind::Tree << 0 << true;
  QTest::newRow( "tree classification ordered" ) << Kind::Tree << 2 << false;
  QTest::newRow( "tree regression ordered" ) << Kind::Tree << 0 << false;
  QTest::newRow( "forest regression ordered" ) << Kind::Forest << 0 << false;
  QTest::newRow( "forest three classes ordered" ) << Kind::Forest << 3 << false;
  QTest::newRow( "forest classification categorical" ) << Kind::Forest << 2 << true;
}

// Uses the float prediction as the reference for predictBytes(), over all byte methods and for
// single samples as well as the whole batch. A second model with the default mean is then compared
// with OpenCV itself.
void TestFlatTreeModel::bytesSameAsFloats()
{
  QFETCH( Kind, kind );
  QFETCH( int, classes );
  QFETCH( bool, categoricalVars );

  // 8-bit values; categorical variables see only even values in training, so every odd value is
  // a category the splits have not seen.
  const int vars = 4;
  cv::RNG rng( 4242 );
  cv::Mat samples( 3000, vars, CV_32F );
  cv::Mat responses( 3000, 1, CV_32F );
  for ( int r = 0; r < samples.rows; ++r )
  {
    float score = 0;
    for ( int c = 0; c < vars; ++c )
    {
      const int v = categoricalVars ? 2 * rng.uniform( 0, 128 ) : rng.uniform( 0, 256 );
      samples.at<float>( r, c ) = static_cast<float>( v );
      // Multiplying by 37 modulo 256 scatters neighbouring values: 10 becomes 114 and 12 becomes
      // 188. A variable then needs many splits, or mixed category subsets, and not one threshold.
      score += ( c % 2 ? -1.f : 1.f ) * static_cast<float>( ( v * 37 ) % 256 );
    }
    int label = classes > 2 ? static_cast<int>( std::abs( score ) / 40 ) % classes : ( score > 0 ? 1 : 0 );
    if ( rng.uniform( 0, 6 ) == 0 )
      label = rng.uniform( 0, std::max( classes, 2 ) );
    responses.at<float>( r ) = classes == 0 ? static_cast<float>( label ) + 0.01f * samples.at<float>( r, 0 ) : static_cast<float>( label );
  }
  cv::Mat varTypes( vars + 1, 1, CV_8U, cv::Scalar::all( categoricalVars ? cv::ml::VAR_CATEGORICAL : cv::ml::VAR_ORDERED ) );
  varTypes.at<uchar>( vars ) = classes == 0 ? cv::ml::VAR_ORDERED : cv::ml::VAR_CATEGORICAL;
  const cv::Ptr<cv::ml::TrainData> data =
    cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), varTypes );

  cv::Ptr<cv::ml::DTrees> model;
  if ( kind == Kind::Tree )
  {
    model = cv::ml::DTrees::create();
    model->setMaxDepth( 8 );
    model->setMinSampleCount( 10 );
    model->setCVFolds( 0 );
    model->setUseSurrogates( false );
    model->setMaxCategories( 10 );
  }
  else
  {
    cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
    forest->setTermCriteria( cv::TermCriteria( cv::TermCriteria::MAX_ITER, 20, 0 ) );
    model = forest;
  }
  QVERIFY( model->train( data ) );
  QVERIFY( model->getNodes().size() > 15 );

  FlatTreeModel flat;
  // Both sides of the byte and float comparison come from this one model, so the exact mean
  // applies to both.
  flat.setExactMean( kind == Kind::Forest );
  QString error;
  QVERIFY2( flat.build( *model, &error ), qPrintable( error ) );
  // A forest starts with the masks here even when its variables are categorical, unlike for float
  // samples, where such a model refuses them.
  QCOMPARE( flat.byteMethod(), kind == Kind::Tree ? FlatTreeModel::ByteMethod::Walk : FlatTreeModel::ByteMethod::Masks );

  // Every value of every variable against random others, then random samples; a stride wider
  // than a sample and a count that is not a multiple of any group size.
  const int stride = vars + 3;
  std::vector<unsigned char> bytes;
  for ( int var = 0; var < vars; ++var )
  {
    for ( int v = 0; v < 256; ++v )
    {
      for ( int c = 0; c < stride; ++c )
        bytes.push_back( static_cast<unsigned char>( c == var ? v : rng.uniform( 0, 256 ) ) );
    }
  }
  for ( int i = 0; i < 3001; ++i )
  {
    for ( int c = 0; c < stride; ++c )
    {
      // For categorical variables nine bytes in ten are even and thus known. The tenth is drawn
      // from all 256 values, so about one byte in twenty is an unseen category.
      const bool seen = categoricalVars && rng.uniform( 0, 10 ) != 0;
      bytes.push_back( static_cast<unsigned char>( seen ? 2 * rng.uniform( 0, 128 ) : rng.uniform( 0, 256 ) ) );
    }
  }
  // 4 * 256 samples from the sweep and 3001 random ones make 4025.
  const int count = static_cast<int>( bytes.size() ) / stride;
  std::vector<float> floats( bytes.begin(), bytes.end() );

  std::vector<float> generic( static_cast<size_t>( count ), -12345.f );
  QVERIFY( flat.predict( floats.data(), static_cast<size_t>( count ), static_cast<size_t>( stride ), generic.data() ) );
  std::vector<float> walked( static_cast<size_t>( count ), -12345.f );
  for ( const auto &[method, wide] : byteMethods() )
  {
    QVERIFY( flat.setByteMethod( method ) );
    QCOMPARE( flat.byteMethod(), method );
    QVERIFY( flat.setWideVectors( wide ) );
    std::fill( walked.begin(), walked.end(), -12345.f );
    flat.predictBytes( bytes.data(), static_cast<size_t>( count ), static_cast<size_t>( stride ), walked.data() );
    QCOMPARE( countDifferences( walked.data(), generic.data(), count ), 0 );

    // One sample at a time gives the same as the groups.
    for ( int i = 0; i < count; i += 97 )
    {
      float value = -1;
      flat.predictBytes( bytes.data() + static_cast<size_t>( i ) * stride, 1, static_cast<size_t>( stride ), &value );
      QCOMPARE( std::memcmp( &value, &generic[static_cast<size_t>( i )], sizeof( float ) ), 0 );
    }
  }

  // And OpenCV agrees wherever it accepts the sample (it rejects unseen categories).
  FlatTreeModel openCvMean;
  QVERIFY( openCvMean.build( *model ) );
  std::vector<float> withOpenCvMean( static_cast<size_t>( count ) );
  openCvMean.predictBytes( bytes.data(), static_cast<size_t>( count ), static_cast<size_t>( stride ), withOpenCvMean.data() );
  int compared = 0;
  for ( int i = 0; i < count; ++i )
  {
    const cv::Mat sample( 1, vars, CV_32F, floats.data() + static_cast<size_t>( i ) * stride );
    float library = 0;
    try
    {
      library = model->predict( sample );
    }
    catch ( const cv::Exception & )
    {
      QVERIFY( categoricalVars );
      continue;
    }
    QCOMPARE( std::memcmp( &library, &withOpenCvMean[static_cast<size_t>( i )], sizeof( float ) ), 0 );
    ++compared;
  }
  // More than 402 of the 4025 samples have to reach the comparison, so that refusals cannot empty
  // it.
  QVERIFY( compared > count / 10 );

  const auto [low, high] = std::minmax_element( walked.begin(), walked.end() );
  QVERIFY( *high > *low );
}

// A tree of depth 5 has at most 32 leaves. The row with depth 10 exists to go beyond that, and the
// last row raises the number of variables from six to ten.
void TestFlatTreeModel::forestSameAsOpenCv_data()
{
  QTest::addColumn<int>( "classes" ); // 0: regression
  QTest::addColumn<int>( "trees" );
  QTest::addColumn<int>( "depth" );
  QTest::addColumn<int>( "vars" );

  QTest::newRow( "50 trees, regression" ) << 0 << 50 << 5 << 6;
  QTest::newRow( "50 trees, two classes" ) << 2 << 50 << 5 << 6;
  QTest::newRow( "50 trees, three classes" ) << 3 << 50 << 5 << 6;
  QTest::newRow( "trees of more than 32 leaves" ) << 0 << 9 << 10 << 6;
  QTest::newRow( "ten variables" ) << 2 << 20 << 5 << 10;
}

// Checks the three outputs of a forest, value, mean and vote count, for byte and float samples.
// The expected mean and votes are worked out from OpenCV's getVotes(), then compared for each
// method, with and without the exact mean.
void TestFlatTreeModel::forestSameAsOpenCv()
{
  QFETCH( int, classes );
  QFETCH( int, trees );
  QFETCH( int, depth );
  QFETCH( int, vars );

  // 8-bit values, but variable 0 is either tiny and finely spread (its thresholds crowd together
  // far below the others) or large.
  cv::RNG rng( 515 );
  const int rows = 4000;
  cv::Mat samples( rows, vars, CV_32F );
  cv::Mat responses( rows, 1, CV_32F );
  for ( int r = 0; r < rows; ++r )
  {
    float *v = samples.ptr<float>( r );
    for ( int c = 0; c < vars; ++c )
      v[c] = static_cast<float>( rng.uniform( 0, 256 ) );
    // Half of the rows get a multiple of 0.000001 below 0.00006, the others a whole number from
    // 100 to 255. The score below shifts by 80 between the halves, so variable 0 is worth
    // splitting on.
    v[0] = rng.uniform( 0, 2 ) ? static_cast<float>( rng.uniform( 0, 60 ) ) * 1e-6f : static_cast<float>( rng.uniform( 100, 256 ) );
    float score = v[1] - v[2] + 0.5f * v[3] + ( v[0] < 1 ? 40.f : -40.f );
    for ( int c = 4; c < vars; ++c )
      score += ( c % 2 ? 0.3f : -0.3f ) * v[c];
    // The two comparisons add up to the class: a score of 30 gives 0, 90 gives 1 and 190 gives 2.
    int label = classes == 3 ? ( score > 40 ) + ( score > 110 ) : ( score > 60 ? 1 : 0 );
    if ( rng.uniform( 0, 6 ) == 0 )
      label = rng.uniform( 0, std::max( classes, 2 ) );
    responses.at<float>( r ) = static_cast<float>( label );
  }
  cv::Mat varTypes( vars + 1, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_ORDERED ) );
  varTypes.at<uchar>( vars ) = classes == 0 ? cv::ml::VAR_ORDERED : cv::ml::VAR_CATEGORICAL;
  cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
  forest->setMaxDepth( depth );
  forest->setTermCriteria( cv::TermCriteria( cv::TermCriteria::MAX_ITER, trees, 0 ) );
  QVERIFY( forest->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), varTypes ) ) );
  QCOMPARE( static_cast<int>( forest->getRoots().size() ), trees );

  // Byte samples: every value of every variable against random others, then random ones.
  std::vector<unsigned char> bytes;
  for ( int var = 0; var < vars; ++var )
  {
    for ( int value = 0; value < 256; ++value )
    {
      for ( int c = 0; c < vars; ++c )
        bytes.push_back( static_cast<unsigned char>( c == var ? value : rng.uniform( 0, 256 ) ) );
    }
  }
  for ( int i = 0; i < 2001 * vars; ++i )
    bytes.push_back( static_cast<unsigned char>( rng.uniform( 0, 256 ) ) );
  const int byteCount = static_cast<int>( bytes.size() ) / vars;

  // Float samples: whole and fractional values, variable 0 among its crowded thresholds, values
  // on and next to the thresholds, and the values with a meaning of their own.
  const std::vector<cv::ml::DTrees::Split> &splits = forest->getSplits();
  // These probe the comparisons at their limits: NaN is neither below nor above a threshold,
  // FLT_MAX stands for a missing value, and -0 equals 0 although its bits differ.
  const float specials[] = {
    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), FLT_MAX, -FLT_MAX, -0.f,
    std::numeric_limits<float>::denorm_min() };
  const int floatCount = 6000;
  cv::Mat floats( floatCount, vars, CV_32F );
  for ( int r = 0; r < floatCount; ++r )
  {
    float *v = floats.ptr<float>( r );
    for ( int c = 0; c < vars; ++c )
    {
      switch ( rng.uniform( 0, 8 ) )
      {
        case 0:
          v[c] = rng.uniform( -10.f, 270.f );
          break;
        case 1:
          // Multiples run up to 69, past the 59 of training, and half of them are moved by half a
          // step to fall between the training values.
          v[c] = static_cast<float>( rng.uniform( 0, 70 ) ) * 1e-6f + ( rng.uniform( 0, 2 ) ? 0.f : 5e-7f );
          break;
        case 2:
        case 3:
        {
          const cv::ml::DTrees::Split &split = splits[static_cast<size_t>( rng.uniform( 0, static_cast<int>( splits.size() ) ) )];
          const int step = rng.uniform( 0, 3 );
          // Takes the threshold itself or the nearest float on either side, the smallest change
          // that can move a sample to the other branch.
          v[c] = step == 0 ? split.c : std::nextafter( split.c, step == 1 ? INFINITY : -INFINITY );
          // A threshold of another variable would be of no use in this column, so a whole number
          // takes its place.
          if ( split.varIdx != c )
            v[c] = static_cast<float>( rng.uniform( 0, 256 ) );
          break;
        }
        case 4:
          v[c] = specials[rng.uniform( 0, static_cast<int>( sizeof( specials ) / sizeof( float ) ) )];
          break;
        default:
          v[c] = static_cast<float>( rng.uniform( 0, 256 ) );
      }
    }
  }

  // What OpenCV says: the prediction, and each tree's own (regression) or the votes per class.
  const cv::Mat bytesAsFloats = cv::Mat( bytes, true ).reshape( 1, byteCount );
  cv::Mat byteSamples;
  bytesAsFloats.convertTo( byteSamples, CV_32F );
  struct Expected
  {
      cv::Mat values;
      std::vector<float> means;
      std::vector<int> votes;
  };
  // getVotes() has two layouts. For regression, a row per sample holds one float per tree. For
  // classification, row 0 holds the class labels and sample r has its counts in row r + 1. With 20
  // trees, 14 votes for class 1 and 6 for class 0 give a mean of 0.7 and, at a threshold of 0.5,
  // 14 votes.
  auto expectedFor = [&]( const cv::Mat &input, double threshold ) {
    Expected e;
    forest->predict( input, e.values );
    cv::Mat perTree;
    forest->getVotes( input, perTree, 0 );
    for ( int r = 0; r < input.rows; ++r )
    {
      double sum = 0;
      int votes = 0;
      if ( classes == 0 )
      {
        for ( int t = 0; t < trees; ++t )
        {
          sum += perTree.at<float>( r, t );
          votes += perTree.at<float>( r, t ) >= threshold ? 1 : 0;
        }
      }
      else
      {
        for ( int k = 0; k < perTree.cols; ++k )
        {
          sum += static_cast<double>( perTree.at<int>( r + 1, k ) ) * perTree.at<int>( 0, k );
          votes += perTree.at<int>( 0, k ) >= threshold ? perTree.at<int>( r + 1, k ) : 0;
        }
      }
      e.means.push_back( static_cast<float>( sum / trees ) );
      e.votes.push_back( votes );
    }
    return e;
  };

  // Owns the buffers that predictions write to. The initial -1 is no valid vote count, so a sample
  // left unwritten shows up.
  struct Results
  {
      std::vector<float> values;
      std::vector<float> means;
      std::vector<int> votes;
      explicit Results( int n )
        : values( static_cast<size_t>( n ), -1.f )
        , means( static_cast<size_t>( n ), -1.f )
        , votes( static_cast<size_t>( n ), -1 )
      {}
      // The pointers lead into this object's vectors, so it has to outlive the prediction and the
      // vectors must not be resized in between.
      FlatTreeModel::Outputs outputs() { return { values.data(), means.data(), votes.data() }; }
  };
  // A failed check returns from this lambda only. The test is marked as failed, but its caller
  // goes on with the next method.
  auto check = [&]( const Results &mine, const Expected &e, bool exactMean ) {
    const int n = static_cast<int>( mine.values.size() );
    // With the exact mean the value may differ from OpenCV's in the last bit, so it is not
    // compared with the library. For regression it has to equal the mean output instead, as
    // checked at the end.
    if ( !exactMean )
      QCOMPARE( countDifferences( mine.values.data(), e.values.ptr<float>(), n ), 0 );
    int meanDifferences = 0;
    for ( int i = 0; i < n; ++i )
    {
      // OpenCV gives each tree's value as a float, so its mean of a regression forest is close, not exact.
      if ( std::abs( mine.means[static_cast<size_t>( i )] - e.means[static_cast<size_t>( i )] ) > ( classes == 0 ? 1e-6f : 0.f ) )
        ++meanDifferences;
    }
    QCOMPARE( meanDifferences, 0 );
    QVERIFY( mine.votes == e.votes );
    if ( exactMean && classes == 0 )
      QCOMPARE( countDifferences( mine.values.data(), mine.means.data(), n ), 0 );
  };

  // Every way of evaluating the byte samples gives what OpenCV says.
  auto checkBytes = [&]( FlatTreeModel &flat, const Expected &e, bool exactMean ) {
    for ( const auto &[method, wide] : byteMethods() )
    {
      QVERIFY( flat.setByteMethod( method ) );
      QVERIFY( flat.setWideVectors( wide ) );
      Results mine( byteCount );
      flat.predictBytes( bytes.data(), static_cast<size_t>( byteCount ), static_cast<size_t>( vars ), mine.outputs() );
      check( mine, e, exactMean );
    }
  };

  // The models in the loop below keep their default vote threshold, so 0.5 here has to match that
  // default. OpenCV's answers do not depend on the mean setting and are computed once for both
  // passes.
  const Expected fromBytes = expectedFor( byteSamples, 0.5 );
  const Expected fromFloats = expectedFor( floats, 0.5 );
  for ( const bool exactMean : { false, true } )
  {
    FlatTreeModel flat;
    flat.setExactMean( exactMean );
    QString error;
    QVERIFY2( flat.build( *forest, &error ), qPrintable( error ) );
    QCOMPARE( flat.treeCount(), trees );
    QCOMPARE( flat.byteMethod(), FlatTreeModel::ByteMethod::Masks );
    QCOMPARE( flat.floatMethod(), FlatTreeModel::FloatMethod::Masks );
    checkBytes( flat, fromBytes, exactMean );
    for ( const auto &[method, wide] : floatMethods() )
    {
      QVERIFY( flat.setFloatMethod( method ) );
      QVERIFY( flat.setWideVectors( wide ) );
      Results mine( floatCount );
      QVERIFY( flat.predict( floats.ptr<float>(), static_cast<size_t>( floatCount ), static_cast<size_t>( vars ), mine.outputs() ) );
      check( mine, fromFloats, exactMean );

      // Each output alone is the same as all together.
      Results alone( floatCount );
      // Only one pointer is set in each of these three, so the model has to cope with the other
      // outputs not being asked for.
      FlatTreeModel::Outputs values;
      values.values = alone.values.data();
      FlatTreeModel::Outputs means;
      means.means = alone.means.data();
      FlatTreeModel::Outputs votes;
      votes.votes = alone.votes.data();
      for ( const FlatTreeModel::Outputs &one : { values, means, votes } )
        QVERIFY( flat.predict( floats.ptr<float>(), static_cast<size_t>( floatCount ), static_cast<size_t>( vars ), one ) );
      QCOMPARE( countDifferences( alone.values.data(), mine.values.data(), floatCount ), 0 );
      QCOMPARE( countDifferences( alone.means.data(), mine.means.data(), floatCount ), 0 );
      QVERIFY( alone.votes == mine.votes );
    }
  }

  // Another vote threshold applies at once to a built model, whatever the method.
  FlatTreeModel flat;
  QVERIFY( flat.build( *forest ) );
  // Set after build() and without building again. With three classes, 1.5 counts the votes for
  // class 2 alone; with two classes no label reaches it, so the counts are zero. The expected side
  // reads the threshold back from the model, so both use the same one.
  flat.setVoteThreshold( classes == 0 ? 0.8 : 1.5 );
  checkBytes( flat, expectedFor( byteSamples, flat.voteThreshold() ), false );

  // The outputs are not all alike, so the comparisons mean something.
  const auto [fewest, most] = std::minmax_element( fromFloats.votes.begin(), fromFloats.votes.end() );
  // For 50 trees, some sample has to get fewer than 12 votes and another more than 37, so that
  // constant counts cannot pass.
  QVERIFY( *fewest < trees / 4 && *most > trees * 3 / 4 );
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included here, after
// the class is complete.
ARBOLUX_TEST_MAIN( TestFlatTreeModel )
#include "test_flattreemodel.moc"
