// The accuracy figures, the folds grouped by feature, the sample census and the report's keys.

#include <cmath>
#include <mutex>
#include <set>

#include <QJsonArray>
#include <QJsonDocument>

#include "accuracyreport.h"
#include "confusionmatrix.h"
#include "crossvalidation.h"
#include "foldassignment.h"
#include "treemodel.h"
#include "samplecensus.h"
#include "testutils.h"
#include "trainingsamples.h"

namespace
{
  //! One feature's samples: a w x h block of pixels from (col, row), all with band value \a value.
  void addFeature( TrainingSamples &samples, int layer, QgsFeatureId fid, int classValue, int col, int row, int w, int h, float value = 1 )
  {
    // Has to come before the append() calls, which add their pixels to the feature begun last.
    samples.beginFeature( layer, fid, classValue );
    for ( int y = row; y < row + h; ++y )
    {
      // append() gets the address of a single float, so this helper suits only samples of one
      // band, as all sets in these tests are.
      for ( int x = col; x < col + w; ++x )
        samples.append( x, y, &value );
    }
  }

  //! Every key path of \a value: "a.b", arrays as "a[]" with the keys of their first element.
  void keyPaths( const QJsonValue &value, const QString &prefix, QStringList &paths )
  {
    // Recurses into objects and arrays. Each key is listed before its value is looked into, so
    // keys with a null or plain value are listed as well.
    if ( value.isObject() )
    {
      const QJsonObject object = value.toObject();
      for ( auto it = object.begin(); it != object.end(); ++it )
      {
        const QString path = prefix.isEmpty() ? it.key() : prefix + QStringLiteral( "." ) + it.key();
        paths << path;
        keyPaths( it.value(), path, paths );
      }
    }
    else if ( value.isArray() && !value.toArray().isEmpty() )
    {
      // Only the first element is followed, and an empty array gives no path beyond its own key. A
      // test that wants the element keys has to put at least one element in each list.
      keyPaths( value.toArray().first(), prefix + QStringLiteral( "[]" ), paths );
    }
  }
} // namespace

class TestAccuracyReport : public QObject
{
    Q_OBJECT

  private slots:
    void figures_data();
    void figures();
    void foldsNeverSplitAFeature_data();
    void foldsNeverSplitAFeature();
    void foldsBalancedPerClass();
    void crossValidationTrainsApart_data();
    void crossValidationTrainsApart();
    void census();
    void reportKeys();
    void reportText();
};

void TestAccuracyReport::figures_data()
{
  // Rows reference, columns predicted: absence/absence, absence/presence, presence/absence, presence/presence.
  QTest::addColumn<QList<long long>>( "counts" );
  QTest::addColumn<double>( "accuracy" );
  QTest::addColumn<double>( "kappa" );
  QTest::addColumn<double>( "presencePrecision" );
  QTest::addColumn<double>( "presenceRecall" );
  QTest::addColumn<double>( "presenceF1" );
  QTest::addColumn<double>( "absenceF1" );

  // Stands for a figure that is undefined because its denominator is zero; figures() then demands
  // NaN, not 0.
  const double nan = std::nan( "" );
  // By hand: OA 85/100; chance (60*55 + 40*45) / 100^2 = 0.51; kappa 0.34 / 0.49;
  // presence P 35/45, R 35/40, F1 70/85; absence F1 100/115.
  QTest::newRow( "mixed" ) << QList<long long> { 50, 10, 5, 35 } << 0.85 << 0.34 / 0.49 << 35.0 / 45 << 35.0 / 40 << 70.0 / 85 << 100.0 / 115;
  QTest::newRow( "perfect" ) << QList<long long> { 7, 0, 0, 3 } << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0;
  // Everything called absence: agreement is all chance.
  QTest::newRow( "one class predicted" ) << QList<long long> { 90, 0, 10, 0 } << 0.9 << 0.0 << nan << 0.0 << 0.0 << 180.0 / 190;
  // Reference and map of one class: kappa is undefined, presence scores too.
  QTest::newRow( "one class only" ) << QList<long long> { 5, 0, 0, 0 } << 1.0 << nan << nan << nan << nan << 1.0;
  QTest::newRow( "empty" ) << QList<long long> { 0, 0, 0, 0 } << nan << nan << nan << nan << nan << nan;
  // Worse than chance: negative kappa. OA 0.2; chance (50*50 + 50*50)/100^2 = 0.5; kappa -0.3/0.5.
  QTest::newRow( "inverted" ) << QList<long long> { 10, 40, 40, 10 } << 0.2 << -0.6 << 0.2 << 0.2 << 0.2 << 0.2;
}

void TestAccuracyReport::figures()
{
  QFETCH( QList<long long>, counts );
  ConfusionMatrix m;
  // add() takes the reference class, the predicted class and the count, so counts is read row by
  // row: in "mixed" the 10 are absence samples called presence, and the 5 are presence samples
  // called absence.
  m.add( 0, 0, counts[0] );
  m.add( 0, 1, counts[1] );
  m.add( 1, 0, counts[2] );
  m.add( 1, 1, counts[3] );

  // NaN compares unequal to itself, hence the separate branch. A NaN where a number is expected
  // still fails, since no comparison with NaN holds.
  const auto same = []( double actual, double expected ) { return std::isnan( expected ) ? std::isnan( actual ) : std::abs( actual - expected ) < 1e-12; };
  QFETCH( double, accuracy );
  QFETCH( double, kappa );
  QFETCH( double, presencePrecision );
  QFETCH( double, presenceRecall );
  QFETCH( double, presenceF1 );
  QFETCH( double, absenceF1 );
  QVERIFY2( same( m.overallAccuracy(), accuracy ), qPrintable( QString::number( m.overallAccuracy() ) ) );
  QVERIFY2( same( m.kappa(), kappa ), qPrintable( QString::number( m.kappa() ) ) );
  QVERIFY2( same( m.precision( 1 ), presencePrecision ), qPrintable( QString::number( m.precision( 1 ) ) ) );
  QVERIFY2( same( m.recall( 1 ), presenceRecall ), qPrintable( QString::number( m.recall( 1 ) ) ) );
  // In "one class predicted" the precision is undefined but F1 is expected as 0: from the counts
  // it is 2 * 0 / (2 * 0 + 0 + 10). Working it out from precision and recall would give NaN.
  QVERIFY2( same( m.f1( 1 ), presenceF1 ), qPrintable( QString::number( m.f1( 1 ) ) ) );
  QVERIFY2( same( m.f1( 0 ), absenceF1 ), qPrintable( QString::number( m.f1( 0 ) ) ) );
  QCOMPARE( m.total(), counts[0] + counts[1] + counts[2] + counts[3] );

  // Scores pooled from parts are the scores of the whole.
  ConfusionMatrix half;
  // The agreeing and the disagreeing samples go into separate matrices, so neither has the kappa
  // of the whole. For "mixed" they have 1 and -0.8, while the merged matrix has to give 0.34 /
  // 0.49 = 0.69; averaging the parts would fail.
  half.add( 0, 0, counts[0] );
  half.add( 1, 1, counts[3] );
  ConfusionMatrix rest;
  rest.add( 0, 1, counts[1] );
  rest.add( 1, 0, counts[2] );
  half.merge( rest );
  QVERIFY( same( half.kappa(), kappa ) );
}

// Each row gives the features per class and the folds. A class with fewer features than folds is
// expected to be grouped by pixel blocks, so the rows cover neither class, presence only, and
// both.
void TestAccuracyReport::foldsNeverSplitAFeature_data()
{
  QTest::addColumn<int>( "presenceFeatures" );
  QTest::addColumn<int>( "absenceFeatures" );
  QTest::addColumn<int>( "folds" );
  QTest::newRow( "enough features" ) << 7 << 12 << 5;
  // The boundary case: five features are just enough for five folds, so features stay the groups.
  QTest::newRow( "as many features as folds" ) << 5 << 5 << 5;
  QTest::newRow( "two folds" ) << 3 << 9 << 2;
  QTest::newRow( "presence by blocks" ) << 2 << 8 << 5;
  QTest::newRow( "both by blocks" ) << 1 << 4 << 5;
}

void TestAccuracyReport::foldsNeverSplitAFeature()
{
  QFETCH( int, presenceFeatures );
  QFETCH( int, absenceFeatures );
  QFETCH( int, folds );

  // Features of different sizes, each 20 pixels tall, laid side by side; two layers per class.
  TrainingSamples samples( 1 );
  int col = 0;
  for ( int c : { 1, 0 } )
  {
    const int features = c == 1 ? presenceFeatures : absenceFeatures;
    for ( int f = 0; f < features; ++f )
    {
      // Widths run 3, 8, 13, 18 and then start again, giving features of 60 to 360 pixels.
      const int width = 3 + 5 * ( f % 4 );
      // Presence uses layers 0 and 1, absence layers 2 and 3. The feature ids start at 100 in both
      // classes, so an id alone does not name a feature; the layer has to go with it.
      addFeature( samples, 2 * ( 1 - c ) + f % 2, 100 + f, c, col, 0, width, 20 );
      // No gap is left between features, so the 16 pixel blocks cut across their borders, and one
      // block can hold pixels of several features. With a height of 20, even a feature 3 pixels
      // wide reaches into two rows of blocks.
      col += width;
    }
  }
  const FoldAssignment assignment( samples, folds );
  QCOMPARE( assignment.foldCount(), folds );

  for ( int c : { 1, 0 } )
  {
    const int features = c == 1 ? presenceFeatures : absenceFeatures;
    QCOMPARE( assignment.grouping( c ).features, features );
    QCOMPARE( assignment.grouping( c ).byBlocks, features < folds );
    QMap<QString, int> foldOfGroup;
    for ( long long i = 0; i < samples.count(); ++i )
    {
      // The classes are grouped apart: one block may hold samples of both, and these may go to
      // different folds.
      if ( samples.classValue( i ) != c )
        continue;
      // Rebuilds the expected group of a sample without asking the assignment. Integer division
      // gives the block, so columns 0 to 15 are block 0 and column 16 starts block 1.
      const QString group = assignment.grouping( c ).byBlocks ? QStringLiteral( "block %1 %2" ).arg( samples.column( i ) / 16 ).arg( samples.row( i ) / 16 )
                                                              : QStringLiteral( "feature %1 %2" ).arg( samples.layerIndex( i ) ).arg( samples.featureId( i ) );
      const int fold = assignment.foldOf( i );
      QVERIFY( fold >= 0 && fold < folds );
      // For a group not seen before, value() returns the default, which is the fold itself, and
      // the check passes. From the second sample on, the stored fold has to match, so a group
      // spread over two folds fails here.
      QCOMPARE( foldOfGroup.value( group, fold ), fold );
      foldOfGroup[group] = fold;
    }
    // By now the map holds one entry for each group met, which checks the reported number of
    // groups.
    QCOMPARE( assignment.grouping( c ).groups, foldOfGroup.size() );
  }

  // Held-out and training parts split the samples.
  long long heldOut = 0;
  // Three checks work together: the two parts of a fold add up to all samples, what is held out
  // belongs to that fold, and the held-out parts of all folds add up to the whole set.
  for ( int f = 0; f < folds; ++f )
  {
    const std::vector<long long> out = assignment.heldOut( f );
    const std::vector<long long> in = assignment.trainingPart( f );
    QCOMPARE( static_cast<long long>( out.size() + in.size() ), samples.count() );
    for ( const long long i : out )
      QCOMPARE( assignment.foldOf( i ), f );
    heldOut += static_cast<long long>( out.size() );
  }
  QCOMPARE( heldOut, samples.count() );
  // Every class but one of a single 16 x 16 block holds out: two groups or more.
  QCOMPARE( assignment.holdsOutEveryClass(), assignment.grouping( 0 ).groups >= 2 && assignment.grouping( 1 ).groups >= 2 );
}

void TestAccuracyReport::foldsBalancedPerClass()
{
  // Ten presence features of 10 samples and ten absence features of 30: each of 5 folds gets
  // two of each, whatever the order the features came in.
  TrainingSamples samples( 1 );
  for ( int f = 0; f < 20; ++f )
  {
    // Classes alternate from feature to feature: even numbers are absence on layer 0, odd ones
    // presence on layer 1.
    const int c = f % 2;
    // Each feature is a strip one pixel tall on its own row, ten rows from the next, so no two
    // share a pixel. Ten features per class are more than the five folds, so grouping is by
    // feature.
    addFeature( samples, c, f, c, 0, 10 * f, c == 1 ? 10 : 30, 1 );
  }
  const FoldAssignment assignment( samples, 5 );
  for ( int f = 0; f < 5; ++f )
  {
    int presence = 0;
    int absence = 0;
    for ( const long long i : assignment.heldOut( f ) )
      ( samples.classValue( i ) == 1 ? presence : absence )++;
    // Two features of 10 samples for presence, and below two of 30 for absence. Balancing the
    // total alone could still give a fold too few of one class.
    QCOMPARE( presence, 20 );
    QCOMPARE( absence, 60 );
  }
  // The same samples, the same folds.
  const FoldAssignment again( samples, 5 );
  for ( long long i = 0; i < samples.count(); ++i )
    QCOMPARE( again.foldOf( i ), assignment.foldOf( i ) );
}

void TestAccuracyReport::crossValidationTrainsApart_data()
{
  QTest::addColumn<long long>( "cap" );
  // 0 means no cap. The LL suffix is needed because Qt Test checks the type of the value against
  // that of the column.
  QTest::newRow( "all samples" ) << 0LL;
  // Small enough to bite in each fold: of 12 features with 50 samples each, a fold that holds out
  // two per class still has 8 * 50 = 400 samples to train on.
  QTest::newRow( "capped" ) << 150LL;
}

void TestAccuracyReport::crossValidationTrainsApart()
{
  QFETCH( long long, cap );
  // Six features per class, band value 10 for presence and 200 for absence.
  TrainingSamples samples( 1 );
  // Feature f starts at column 8 * f and is 5 wide, so features do not touch. The ids 0 to 11 are
  // unique across both layers, which lets the checks below compare sets of ids alone.
  for ( int f = 0; f < 12; ++f )
    addFeature( samples, f % 2, f, f % 2, 8 * f, 0, 5, 10, f % 2 ? 10.f : 200.f );

  // The training function captures these two by reference, so they are declared before the
  // cross-validation and outlive it. The lock is needed because folds may be trained at the same
  // time and a QMap is not made for concurrent writes.
  std::mutex mutex;
  QMap<int, std::vector<long long>> trainedOn;
  CrossValidation cv(
    samples, 5,
    [&]( const std::vector<long long> &subset, int fold ) {
      {
        // The inner block ends the lock before the model is trained, so the folds do not wait for
        // each other's training.
        const std::lock_guard<std::mutex> lock( mutex );
        trainedOn[fold] = subset;
      }
      ModelParameters parameters;
      // A seed taken from the fold keeps the result the same whatever order the folds run in.
      parameters.seed = fold;
      return trainModel( samples, subset, ClassifierAlgorithm::DecisionTree, true, parameters );
    },
    nullptr );
  // Set before start(), so that the cap holds for the folds from the first one on.
  cv.setMaxTrainingSamples( cap );
  cv.start( 3 );
  // The results and the map of subsets are read only after wait() has returned; earlier, folds
  // could still be writing them.
  QVERIFY( cv.wait() );

  // Every fold trained once, never on a sample of its own features; every sample scored once.
  QCOMPARE( trainedOn.size(), 5 );
  for ( auto it = trainedOn.constBegin(); it != trainedOn.constEnd(); ++it )
  {
    QSet<QgsFeatureId> heldOut;
    for ( const long long i : cv.assignment().heldOut( it.key() ) )
      heldOut << samples.featureId( i );
    QSet<QgsFeatureId> trained;
    for ( const long long i : it.value() )
      trained << samples.featureId( i );
    // An empty held-out set would intersect nothing and let the next check pass without proving
    // anything.
    QVERIFY( !heldOut.isEmpty() );
    QVERIFY( !trained.intersects( heldOut ) );
    if ( cap > 0 )
    {
      QCOMPARE( static_cast<long long>( it.value().size() ), cap );
      // An even subset keeps every training feature.
      QCOMPARE( trained.size() + heldOut.size(), 12 );
    }
    else
    {
      // Without a cap the subset has to be the training part itself, the same sample indices in
      // the same order.
      QCOMPARE( it.value(), cv.assignment().trainingPart( it.key() ) );
    }
  }
  QCOMPARE( cv.subsampled(), cap > 0 );
  // The cap limits training only: all 600 samples are still scored, each by the model of the fold
  // that held it out.
  QCOMPARE( cv.pooled().total(), samples.count() );
  // Band values of 10 and 200 are separated by a single split, so a correct run makes no error. A
  // lower figure would point to mixed-up classes or sample indices, not to a weak model.
  QCOMPARE( cv.pooled().overallAccuracy(), 1.0 );
}

void TestAccuracyReport::census()
{
  TrainingSamples samples( 1 );
  addFeature( samples, 0, 1, 1, 0, 0, 4, 4 );  // presence layer 0: 16 pixels
  addFeature( samples, 0, 2, 1, 10, 0, 2, 2 ); // presence layer 0, second feature
  addFeature( samples, 1, 7, 1, 2, 2, 3, 3 );  // presence layer 1 overlaps feature 1 on 2 x 2 pixels
  addFeature( samples, 2, 9, 0, 3, 3, 5, 5 );  // absence layer 2: on (3..4, 3..4) of both presence layers, (3, 3..4) ...
  addFeature( samples, 3, 4, 0, 11, 1, 1, 1 ); // absence layer 3 on feature 2's pixel (11, 1)

  const std::vector<SampleCensus::LayerCount> counts = SampleCensus::layerCounts( samples );
  // One entry per layer, in the order of the layer indices. Layer 0 sums its two features: 16 + 4
  // = 20 samples.
  QCOMPARE( counts.size(), size_t( 4 ) );
  QCOMPARE( counts[0].samples, 20LL );
  QCOMPARE( counts[0].features, 2LL );
  QCOMPARE( counts[0].classValue, 1 );
  QCOMPARE( counts[1].samples, 9LL );
  QCOMPARE( counts[2].samples, 25LL );
  QCOMPARE( counts[2].classValue, 0 );
  QCOMPARE( counts[3].features, 1LL );

  // Presence pixels: layer 0 at x, y in 0..3 and (10..11, 0..1); layer 1 at 2..4.
  // Absence layer 2 covers 3..7: with layer 0 the pixels (3, 3); with layer 1 the 2 x 2 pixels 3..4.
  const SampleCensus::Conflicts conflicts = SampleCensus::conflicts( samples );
  // Counts distinct pixels, not the sum of the pairs. The pairs below add up to 1 + 1 + 4 = 6, but
  // (3, 3) lies on both presence layers and counts once here, which leaves 5.
  QCOMPARE( conflicts.pixels, 5LL );
  // Pairs are ordered by presence layer, then by absence layer. Layers 1 and 3 share no pixel, so
  // that pair is left out instead of being listed with 0.
  QCOMPARE( conflicts.pairs.size(), size_t( 3 ) );
  QCOMPARE( conflicts.pairs[0].presenceLayer, 0 );
  QCOMPARE( conflicts.pairs[0].absenceLayer, 2 );
  QCOMPARE( conflicts.pairs[0].pixels, 1LL );
  QCOMPARE( conflicts.pairs[1].presenceLayer, 0 );
  QCOMPARE( conflicts.pairs[1].absenceLayer, 3 );
  QCOMPARE( conflicts.pairs[1].pixels, 1LL );
  QCOMPARE( conflicts.pairs[2].presenceLayer, 1 );
  QCOMPARE( conflicts.pairs[2].absenceLayer, 2 );
  QCOMPARE( conflicts.pairs[2].pixels, 4LL );

  TrainingSamples other( 1 );
  addFeature( other, 0, 1, 1, 3, 0, 3, 1 ); // (3, 0) of layer 0 and two pixels nobody sampled
  addFeature( other, 1, 1, 0, 7, 7, 1, 1 ); // absence layer 2's last pixel
  // Counts the samples of the first set that lie on pixels of the second: (3, 0) and (7, 7).
  // Pixels decide, not layer indices: (7, 7) is on layer 1 in one set and on layer 2 in the other.
  QCOMPARE( SampleCensus::samplesOnPixelsOf( other, samples ), 2LL );
  QCOMPARE( SampleCensus::samplesOnPixelsOf( samples, TrainingSamples( 1 ) ), 0LL );
}

void TestAccuracyReport::reportKeys()
{
  // Every list gets at least one element, since keyPaths() reads the keys of list elements from
  // the first one. The flags further down switch on the parts that would otherwise be null and
  // show no keys of their own.
  AccuracyReport report;
  report.output = QStringLiteral( "/data/r.tif" );
  report.bandNames = QStringList { QStringLiteral( "scene band 1" ), QStringLiteral( "scene band 2" ) };
  report.algorithm = QStringLiteral( "rtrees" );
  report.parameters[QStringLiteral( "trees" )] = 50;
  report.trees = 50;
  report.oobError = 0.02;
  // One value per band, in step with the two band names above.
  report.importance = { 0.75, 0.25 };
  report.trainingSources << AccuracyReport::Source { QStringLiteral( "water" ), 1, 10, 2 };
  report.conflicts << AccuracyReport::Conflict { QStringLiteral( "water" ), QStringLiteral( "land" ), 3 };
  report.validationSources << AccuracyReport::Source { QStringLiteral( "check" ), 0, 5, 1 };
  report.crossValidated = true;
  report.folds = 5;
  report.foldAccuracy = { 1.0 };
  report.validated = true;
  report.hasTrainingFit = true;
  // With only absence samples the overall accuracy is 1 but kappa is 0 / 0, which gives the checks
  // below both a defined and an undefined figure.
  report.validation.add( 0, 0, 5 );

  QStringList paths;
  keyPaths( report.toJson(), QString(), paths );
  // The keys shared by the parts that hold a confusion matrix. The loop further down puts them
  // under cross_validation, validation and training_fit.
  const QStringList metrics { "samples",         "confusion_matrix", "overall_accuracy", "kappa",   "presence",          "presence.precision",
                              "presence.recall", "presence.f1",      "presence.samples", "absence", "absence.precision", "absence.recall",
                              "absence.f1",      "absence.samples" };
  // The full list of paths: a key added to the report, renamed or dropped has to be changed here
  // as well, or the comparison fails.
  QStringList expected { "arbolux_version",
                         "output",
                         "probability",
                         "raster",
                         "raster.width",
                         "raster.height",
                         "raster.bands",
                         "model",
                         "model.algorithm",
                         "model.parameters",
                         "model.parameters.trees",
                         "model.trees",
                         "model.oob_error",
                         "model.variable_importance",
                         "model.variable_importance[].band",
                         "model.variable_importance[].importance",
                         "samples",
                         "samples.training",
                         "samples.training.presence",
                         "samples.training.absence",
                         "samples.training.sources",
                         "samples.training.sources[].layer",
                         "samples.training.sources[].class",
                         "samples.training.sources[].samples",
                         "samples.training.sources[].features",
                         "samples.training.presence_and_absence",
                         "samples.training.presence_and_absence.pixels",
                         "samples.training.presence_and_absence.layers",
                         "samples.training.presence_and_absence.layers[].presence_layer",
                         "samples.training.presence_and_absence.layers[].absence_layer",
                         "samples.training.presence_and_absence.layers[].pixels",
                         "samples.validation",
                         "samples.validation.presence",
                         "samples.validation.absence",
                         "samples.validation.also_in_training",
                         "samples.validation.sources",
                         "samples.validation.sources[].layer",
                         "samples.validation.sources[].class",
                         "samples.validation.sources[].samples",
                         "samples.validation.sources[].features",
                         "cross_validation",
                         "cross_validation.folds",
                         "cross_validation.grouping",
                         "cross_validation.block_size",
                         "cross_validation.fold_accuracy",
                         "cross_validation.fold_training_cap",
                         "validation",
                         "validation.area_adjusted", // null: the report has no map counted
                         "training_fit",
                         "warnings",
                         "notices" };
  for ( const QString &c : { QStringLiteral( "presence" ), QStringLiteral( "absence" ) } )
  {
    // The empty suffix stands for the class's own object; the others are the keys inside it.
    for ( const QString &key : { QString(), QStringLiteral( ".by" ), QStringLiteral( ".features" ), QStringLiteral( ".groups" ) } )
      expected << QStringLiteral( "cross_validation.grouping." ) + c + key;
  }
  for ( const QString &part : { QStringLiteral( "cross_validation" ), QStringLiteral( "validation" ), QStringLiteral( "training_fit" ) } )
  {
    for ( const QString &key : metrics )
      expected << part + QStringLiteral( "." ) + key;
  }
  // Both lists are sorted because the JSON object orders its keys its own way. Comparing whole
  // lists then catches missing, extra and repeated paths alike.
  paths.sort();
  expected.sort();
  QCOMPARE( paths, expected );

  // Undefined figures are null, not NaN (which JSON cannot hold); parts not made are null.
  const QJsonObject json = report.toJson();
  // isNull() is false for a key that is absent, so this also proves that kappa is written.
  QVERIFY( json.value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "kappa" ) ).isNull() );
  QCOMPARE( json.value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "overall_accuracy" ) ).toDouble(), 1.0 );
  // Rows are the reference, columns the prediction. The parentheses around the expected array keep
  // the macro from splitting it at its commas.
  QCOMPARE( json.value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "confusion_matrix" ) ).toArray(),
            ( QJsonArray { QJsonArray { 5, 0 }, QJsonArray { 0, 0 } } ) );
  // A report with nothing filled in: the parts not made still have to appear, as null, so that
  // readers find the same keys in each report.
  AccuracyReport empty;
  const QJsonObject none = empty.toJson();
  for ( const char *key : { "probability", "cross_validation", "validation", "training_fit" } )
    QVERIFY2( none.value( QLatin1String( key ) ).isNull(), key );
  QVERIFY( none.value( QStringLiteral( "model" ) ).toObject().value( QStringLiteral( "oob_error" ) ).isNull() );
  QVERIFY( none.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "validation" ) ).isNull() );

  // What is written is what toJson() gives.
  QTemporaryDir dir;
  const QString path = dir.filePath( QStringLiteral( "r_report.json" ) );
  QString error;
  QVERIFY2( report.writeJson( path, &error ), qPrintable( error ) );
  QFile file( path );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  QCOMPARE( QJsonDocument::fromJson( file.readAll() ).object(), report.toJson() );
  // The folder does not exist and is not created: writing has to return false and leave a message
  // in error.
  QVERIFY( !report.writeJson( dir.filePath( QStringLiteral( "missing/r_report.json" ) ), &error ) );
  QVERIFY( !error.isEmpty() );
}

void TestAccuracyReport::reportText()
{
  AccuracyReport report;
  report.algorithm = QStringLiteral( "dtree" );
  report.bandNames = QStringList { QStringLiteral( "scene band 1" ) };
  report.trainingPresence = 12;
  report.trainingAbsence = 30;
  report.crossValidated = true;
  report.folds = 5;
  // Index 1 is presence. The flag says it was grouped by blocks, and the 3 is its number of
  // features; both show up in the sentence checked below.
  report.grouping[1] = { true, 3, 8, 12 };
  // 42 samples, 40 of them right: 40 / 42 = 0.952. Chance is (30 * 32 + 12 * 10) / 42^2 = 0.612,
  // so kappa is (0.952 - 0.612) / (1 - 0.612) = 0.877.
  report.crossValidation.add( 0, 0, 30 );
  report.crossValidation.add( 1, 1, 10 );
  report.crossValidation.add( 1, 0, 2 );
  report.warnings << QStringLiteral( "Something to check." );
  const QString text = report.text();
  QVERIFY2( text.contains( QStringLiteral( "Cross-validation, 5 folds grouped by training feature; presence (3 features) grouped by 16 x 16 pixel blocks" ) ),
            qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral( "overall accuracy 0.952, kappa 0.877" ) ), qPrintable( text ) );
  // Each class lists its reference samples by predicted class, absence first: of the 12 presence
  // samples 2 were called absence and 10 presence.
  QVERIFY2( text.contains( QStringLiteral( "absence 30 / 0; presence 2 / 10" ) ), qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral( "Warning: Something to check." ) ), qPrintable( text ) );
  // The report was not marked as validated, so the text has to leave that section out altogether.
  QVERIFY( !text.contains( QStringLiteral( "Validation layers" ) ) );
  // The short form rounds to the same three decimals as the text, and a single warning is counted
  // in the singular.
  QCOMPARE( report.summary(), QStringLiteral( "cross-validated accuracy 0.952, kappa 0.877; 1 warning" ) );
}

ARBOLUX_TEST_MAIN( TestAccuracyReport )
#include "test_accuracyreport.moc"
