/*
 * Trains small decision trees and forests on generated band values through trainTreeModel() and
 * checks what comes back: model kind, settings, predictions, the file written by saveTree() and
 * the inputs that must throw. Apart from the empty inputs in rejects(), the matrices come from
 * makeSeparable(), whose groups lie so far apart that exact predictions can be demanded. The
 * variable types are read from the model's serialised form by varTypesOf(). Tests share nothing
 * but the temporary folder, so they can run in any order.
 */
#include <cstring>

#include <QFile>

#include <opencv2/ml.hpp>

#include "treemodel.h"
#include "testutils.h"

namespace
{
  // Two separable groups of band values with whole numbers: class 1 high, class 0 low.
  void makeSeparable( int count, int bands, cv::Mat &samples, cv::Mat &responses )
  {
    // The fixed seed yields the same matrices on every run, which keeps a failure repeatable.
    cv::RNG rng( 99 );
    samples.create( count, bands, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int r = 0; r < count; ++r )
    {
      // Even rows are presence and odd rows absence, so an even count is balanced: 200 rows give
      // 100 of each.
      const bool presence = r % 2 == 0;
      // The integer overload of uniform() excludes its upper bound, giving 150 to 159 or 20 to 29.
      // One threshold on a single band, such as 90, therefore separates the classes. Whole numbers
      // matter because discrete training refuses fractions, as rejects() checks.
      for ( int b = 0; b < bands; ++b )
        samples.at<float>( r, b ) = static_cast<float>( presence ? rng.uniform( 150, 160 ) : rng.uniform( 20, 30 ) );
      responses.at<float>( r ) = presence ? 1.f : 0.f;
    }
  }

  std::vector<int> varTypesOf( const cv::ml::DTrees &model )
  {
    // With the MEMORY flag the name creates no file; its extension just selects YAML.
    cv::FileStorage fs( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY );
    fs << "m"
       << "{";
    // The model writes bare key and value pairs, so it needs the mapping opened before it and
    // closed after it.
    model.write( fs );
    fs << "}";
    // Releasing the storage ends the writing and hands over the text, so it has to follow the
    // closing brace.
    cv::FileStorage in( fs.releaseAndGetString(), cv::FileStorage::READ | cv::FileStorage::MEMORY );
    std::vector<int> types;
    in["m"]["var_type"] >> types;
    return types;
  }
} // namespace

// QTest carries column values in QVariant, so the enum must be a known metatype before addColumn()
// and QFETCH can use it.
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestTreeModel : public QObject
{
    Q_OBJECT

  private slots:
    void trains_data();
    void trains();
    void treeParameters();
    void forestKeepsDefaults();
    void savedTreeLoadsBack();
    void saveToBadPathFails();
    void rejects_data();
    void rejects();

  private:
    // The folder and its contents are deleted when the test object is destroyed.
    QTemporaryDir mDir;
};

void TestTreeModel::trains_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::addColumn<bool>( "classifier" );
  QTest::addColumn<int>( "varType" );

  QTest::newRow( "discrete tree" ) << ClassifierAlgorithm::DecisionTree << true << true << static_cast<int>( cv::ml::VAR_CATEGORICAL );
  QTest::newRow( "regression tree" ) << ClassifierAlgorithm::DecisionTree << false << false << static_cast<int>( cv::ml::VAR_ORDERED );
  // The discrete flag must not alter a forest: this row expects the same regression model with
  // ordered variables as the next one.
  QTest::newRow( "forest ignores discrete" ) << ClassifierAlgorithm::RandomForest << true << false << static_cast<int>( cv::ml::VAR_ORDERED );
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false << false << static_cast<int>( cv::ml::VAR_ORDERED );
}

void TestTreeModel::trains()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );
  QFETCH( bool, classifier );
  QFETCH( int, varType );

  cv::Mat samples;
  cv::Mat responses;
  makeSeparable( 200, 3, samples, responses );
  const cv::Ptr<cv::ml::DTrees> model = trainTreeModel( samples, responses, algorithm, discrete );
  QVERIFY( model );
  QVERIFY( model->isTrained() );
  QCOMPARE( model->isClassifier(), classifier );
  // The cast gives an empty pointer for anything but a forest, so the comparison catches a wrong
  // model type in both directions.
  QCOMPARE( !cv::Ptr<cv::ml::RTrees>( model.dynamicCast<cv::ml::RTrees>() ).empty(), algorithm == ClassifierAlgorithm::RandomForest );

  // N + 1 entries (the bands and the response), all of the same kind.
  const std::vector<int> types = varTypesOf( *model );
  QCOMPARE( static_cast<int>( types.size() ), 4 );
  for ( int t : types )
    QCOMPARE( t, varType );

  cv::Mat predictions;
  model->predict( samples, predictions );
  // QCOMPARE on floats is relative to the smaller magnitude, so it leaves no tolerance where the
  // response is 0. Regression models pass because leaves holding one class average to exactly 0 or
  // 1.
  for ( int r = 0; r < samples.rows; ++r )
    QCOMPARE( predictions.at<float>( r ), responses.at<float>( r ) );
}

void TestTreeModel::treeParameters()
{
  cv::Mat samples;
  cv::Mat responses;
  makeSeparable( 100, 2, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainTreeModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
  QCOMPARE( tree->getMaxDepth(), 8 );
  QCOMPARE( tree->getMinSampleCount(), 10 );
  QCOMPARE( tree->getRegressionAccuracy(), 0.f );
  QCOMPARE( tree->getMaxCategories(), 10 );
  // Zero folds switch cross-validated pruning off, so the 1SE rule and truncation checked below
  // have nothing to act on.
  QCOMPARE( tree->getCVFolds(), 0 );
  QCOMPARE( tree->getUseSurrogates(), false );
  QCOMPARE( tree->getUse1SERule(), false );
  QCOMPARE( tree->getTruncatePrunedTree(), false );
  QVERIFY( tree->getPriors().empty() );
}

void TestTreeModel::forestKeepsDefaults()
{
  cv::Mat samples;
  cv::Mat responses;
  makeSeparable( 100, 2, samples, responses );
  const cv::Ptr<cv::ml::RTrees> forest = trainTreeModel( samples, responses, ClassifierAlgorithm::RandomForest, false ).dynamicCast<cv::ml::RTrees>();
  QVERIFY( forest );
  // An untrained forest supplies the expected values, so the test follows the defaults of the
  // OpenCV in use instead of repeating numbers.
  const cv::Ptr<cv::ml::RTrees> fresh = cv::ml::RTrees::create();
  QCOMPARE( forest->getMaxDepth(), fresh->getMaxDepth() );
  QCOMPARE( forest->getMinSampleCount(), fresh->getMinSampleCount() );
  QCOMPARE( forest->getActiveVarCount(), fresh->getActiveVarCount() );
  QCOMPARE( forest->getTermCriteria().maxCount, fresh->getTermCriteria().maxCount );
  QCOMPARE( forest->getTermCriteria().epsilon, fresh->getTermCriteria().epsilon );
  QCOMPARE( forest->getCalculateVarImportance(), false );
  QVERIFY( !forest->getRoots().empty() );
  // There is one root per tree. Training can stop early once the error criterion is met, hence an
  // upper bound and not an exact count.
  QVERIFY( forest->getRoots().size() <= 50 );
}

void TestTreeModel::savedTreeLoadsBack()
{
  cv::Mat samples;
  cv::Mat responses;
  makeSeparable( 300, 3, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainTreeModel( samples, responses, ClassifierAlgorithm::DecisionTree, false );
  const QString path = mDir.filePath( QStringLiteral( "saved_tree.yaml" ) );
  QString error;
  QVERIFY2( saveTree( *tree, path, &error ), qPrintable( error ) );

  QFile file( path );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  const QByteArray text = file.readAll();
  QVERIFY( text.startsWith( "%YAML" ) );
  // The leading newline pins the key to the start of a line, so an indented or longer name ending
  // the same way does not match.
  QVERIFY( text.contains( "\nMyTree:" ) );

  const cv::Ptr<cv::ml::DTrees> loaded = cv::ml::DTrees::load( path.toStdString(), "MyTree" );
  QVERIFY( loaded && loaded->isTrained() );
  // Random values across 0 to 255 also fall between and outside the training groups, reaching
  // thresholds the training samples would not probe.
  cv::Mat test( 500, 3, CV_32F );
  cv::randu( test, 0, 255 );
  cv::Mat expected;
  cv::Mat actual;
  tree->predict( test, expected );
  loaded->predict( test, actual );
  // The predictions must match bit for bit: 500 rows of one 4-byte float make 2000 bytes. Both
  // matrices are freshly allocated by predict(), so their data is continuous.
  QCOMPARE( std::memcmp( expected.ptr(), actual.ptr(), expected.total() * expected.elemSize() ), 0 );
  double minValue = 0;
  double maxValue = 0;
  cv::minMaxLoc( expected, &minValue, &maxValue );
  // A tree that predicts one constant would make the comparison above pass too easily, so the
  // predictions have to differ.
  QVERIFY( minValue < maxValue );
}

void TestTreeModel::saveToBadPathFails()
{
  cv::Mat samples;
  cv::Mat responses;
  makeSeparable( 100, 2, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainTreeModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
  QString error;
  // The parent folders do not exist, and saveTree() is expected to report that instead of creating
  // them.
  QVERIFY( !saveTree( *tree, mDir.filePath( QStringLiteral( "missing/folder/t_tree.yaml" ) ), &error ) );
  QVERIFY( !error.isEmpty() );
}

void TestTreeModel::rejects_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::addColumn<int>( "rows" );
  QTest::addColumn<bool>( "fraction" );

  QTest::newRow( "fractions with discrete labels" ) << ClassifierAlgorithm::DecisionTree << true << 100 << true;
  QTest::newRow( "no samples tree" ) << ClassifierAlgorithm::DecisionTree << false << 0 << false;
  QTest::newRow( "no samples forest" ) << ClassifierAlgorithm::RandomForest << false << 0 << false;
}

void TestTreeModel::rejects()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );
  QFETCH( int, rows );
  QFETCH( bool, fraction );

  // With 0 rows these are empty matrices that still have the right type and column count.
  cv::Mat samples( rows, 2, CV_32F, cv::Scalar( 3 ) );
  cv::Mat responses( rows, 1, CV_32F, cv::Scalar( 0 ) );
  if ( rows > 0 )
  {
    makeSeparable( rows, 2, samples, responses );
    // One fraction among 200 values must be enough. Row 5 is an absence row, so 2.5 replaces a
    // whole number from 20 to 29.
    if ( fraction )
      samples.at<float>( 5, 1 ) = 2.5f;
  }
  bool threw = false;
  try
  {
    trainTreeModel( samples, responses, algorithm, discrete );
  }
  catch ( const cv::Exception & )
  {
    // Only OpenCV's exception counts as a refusal; another type is not caught here and does not
    // pass the test.
    threw = true;
  }
  QVERIFY( threw );
}

ARBOLUX_TEST_MAIN( TestTreeModel )
#include "test_treemodel.moc"
