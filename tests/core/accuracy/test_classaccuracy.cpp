// The accuracy of maps of many classes: the K x K matrix and its figures, folds grouped per class,
// scoring by the map's rule (ties to the lowest code), the conflicts census, the report's K-class
// keys and text.

#include <array>
#include <cmath>
#include <sstream>

#include <QJsonArray>

#include "accuracyreport.h"
#include "classconflicts.h"
#include "confusionmatrix.h"
#include "crossvalidation.h"
#include "flattreemodel.h"
#include "foldassignment.h"
#include "predictionbyte.h"
#include "testutils.h"
#include "trainingsamples.h"
#include "treemodel.h"

namespace
{
  const double NaN = std::nan( "" );

  bool same( double actual, double expected )
  {
    return std::isnan( expected ) ? std::isnan( actual ) : std::abs( actual - expected ) < 1e-12;
  }

  //! water 2, forest 5, bare 7, meadow 9, urban 12.
  ClassLegend landCover()
  {
    return ClassLegend::ofClasses( { { 9, QStringLiteral( "meadow" ) },
                                     { 2, QStringLiteral( "water" ) },
                                     { 5, QStringLiteral( "forest" ) },
                                     { 12, QStringLiteral( "urban" ) },
                                     { 7, QStringLiteral( "bare" ) } } );
  }

  /**
   * The matrix worked by hand below: bare is predicted once but never the reference, meadow is
   * never predicted, urban neither.
   */
  ConfusionMatrix landCoverMatrix()
  {
    ConfusionMatrix m( landCover() );
    m.add( 2, 2, 50 );
    m.add( 2, 5, 4 );
    m.add( 2, 7, 1 );
    m.add( 5, 2, 5 );
    m.add( 5, 5, 30 );
    m.add( 9, 2, 4 );
    m.add( 9, 5, 6 );
    return m;
  }

  //! One feature's samples: a w x h block of pixels from (col, row), all with band value \a value.
  void addFeature( TrainingSamples &samples, int layer, QgsFeatureId fid, int classValue, int col, int row, int w, int h, float value = 1 )
  {
    samples.beginFeature( layer, fid, classValue );
    for ( int y = row; y < row + h; ++y )
    {
      for ( int x = col; x < col + w; ++x )
        samples.append( x, y, &value );
    }
  }

  //! A tree of a hand-made forest: values up to \a threshold go to class index \a low, the others to \a high.
  struct Stump
  {
      float threshold;
      int low;
      int high;
  };

  //! A random forest of stumps on one variable, as OpenCV writes it, classes \a labels.
  cv::Ptr<cv::ml::RTrees> stumpForest( const std::vector<int> &labels, const std::vector<Stump> &stumps )
  {
    std::ostringstream y;
    y << "%YAML:1.0\n---\nm:\n   format: 3\n   is_classifier: 1\n   var_all: 2\n   var_count: 1\n   ord_var_count: 1\n   cat_var_count: 1\n"
         "   training_params:\n      use_surrogates: 0\n      max_categories: 10\n      regression_accuracy: 0.\n      max_depth: 1\n"
         "      min_sample_count: 1\n      cross_validation_folds: 0\n      nactive_vars: 0\n"
         "   global_var_idx: 1\n   var_idx: [ 0 ]\n   var_type: [ 0, 1 ]\n   cat_ofs: [ 0, 0 ]\n   class_labels: [ ";
    for ( size_t i = 0; i < labels.size(); ++i )
      y << ( i ? ", " : "" ) << labels[i];
    y << " ]\n   missing_subst: [ 0., 0. ]\n   oob_error: 0.\n   ntrees: " << stumps.size() << "\n   trees:\n";
    for ( const Stump &s : stumps )
    {
      y << "      -\n         nodes:\n"
        << "            - { depth:0, value:" << labels[static_cast<size_t>( s.low )] << ".,  norm_class_idx:" << s.low
        << ", splits:[ { var:0, quality:1., le:" << s.threshold << " } ] }\n"
        << "            - { depth:1, value:" << labels[static_cast<size_t>( s.low )] << ".,  norm_class_idx:" << s.low << " }\n"
        << "            - { depth:1, value:" << labels[static_cast<size_t>( s.high )] << ".,  norm_class_idx:" << s.high << " }\n";
    }
    return cv::Algorithm::loadFromString<cv::ml::RTrees>( y.str(), "m" );
  }

  //! Every key path of \a value: "a.b", arrays as "a[]" with the keys of their first element.
  void keyPaths( const QJsonValue &value, const QString &prefix, QStringList &paths )
  {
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
      keyPaths( value.toArray().first(), prefix + QStringLiteral( "[]" ), paths );
    }
  }

  //! A report of a class-field run with every part made.
  AccuracyReport landCoverReport()
  {
    AccuracyReport report;
    report.legend = landCover();
    report.output = QStringLiteral( "/data/cover.tif" );
    report.bandNames = QStringList { QStringLiteral( "scene band 1" ) };
    report.algorithm = QStringLiteral( "rtrees" );
    report.trees = 10;
    report.trainingClassSamples = { { 2, 55 }, { 5, 35 }, { 9, 10 } };
    report.trainingSources << AccuracyReport::Source { QStringLiteral( "cover" ), 9, 100, 12 };
    report.emptyClassFeatures = 3;
    report.conflictPixels = 4;
    report.classConflicts << AccuracyReport::ClassConflict { 2, QStringLiteral( "cover" ), 5, QStringLiteral( "cover" ), 4 };
    report.validationSources << AccuracyReport::Source { QStringLiteral( "check" ), 5, 20, 2 };
    report.validationClassSamples = { { 2, 12 }, { 5, 8 } };
    report.emptyValidationClassFeatures = 1;
    report.crossValidated = true;
    report.folds = 5;
    for ( const ClassLegend::Entry &entry : report.legend.entries() )
      report.grouping[entry.code] = { false, 6, 6, 20 };
    report.grouping[9] = { true, 2, 3, 10 };
    report.grouping[12] = { true, 0, 0, 0 }; // no sample: nothing to group
    report.crossValidation = landCoverMatrix();
    report.foldAccuracy = { 0.8 };
    report.validated = true;
    report.validation = ConfusionMatrix( report.legend );
    report.validation.add( 2, 2, 12 );
    report.validation.add( 5, 5, 8 );
    report.hasTrainingFit = true;
    report.trainingFit = report.validation;
    return report;
  }
} // namespace

class TestClassAccuracy : public QObject
{
    Q_OBJECT

  private slots:
    void matrixFigures();
    void matrixEdgeCases_data();
    void matrixEdgeCases();
    void codesOutsideTheLegend();
    void foldsGroupedPerClass_data();
    void foldsGroupedPerClass();
    void scoresByTheMapsRule();
    void crossValidationOfClasses();
    void conflictsBetweenClasses();
    void reportKeys();
    void reportText();
};

void TestClassAccuracy::matrixFigures()
{
  const ConfusionMatrix m = landCoverMatrix();
  QCOMPARE( m.classCount(), 5 );
  QCOMPARE( m.total(), 100LL );
  // Rows and columns in code order: water, forest, bare, meadow, urban.
  QCOMPARE( m.countAt( 0, 1 ), 4LL );
  QCOMPARE( m.countAt( 3, 1 ), 6LL );
  QCOMPARE( m.count( 9, 5 ), 6LL );
  QCOMPARE( m.referenceCount( 2 ), 55LL );
  QCOMPARE( m.predictedCount( 2 ), 59LL );
  QCOMPARE( m.predictedCount( 9 ), 0LL );

  // By hand: OA 80/100; chance (55*59 + 35*40 + 0*1 + 10*0 + 0*0) / 100^2 = 0.4645.
  QVERIFY( same( m.overallAccuracy(), 0.8 ) );
  QVERIFY2( same( m.kappa(), 0.3355 / 0.5355 ), qPrintable( QString::number( m.kappa() ) ) );
  struct Expected
  {
      int code;
      double precision;
      double recall;
      double f1;
  };
  const Expected expected[] = {
    { 2, 50.0 / 59, 50.0 / 55, 100.0 / 114 },
    { 5, 30.0 / 40, 30.0 / 35, 60.0 / 75 },
    { 7, 0.0, NaN, 0.0 },  // predicted once, never the reference
    { 9, NaN, 0.0, 0.0 },  // never predicted
    { 12, NaN, NaN, NaN }, // neither
  };
  for ( const Expected &e : expected )
  {
    QVERIFY2( same( m.precision( e.code ), e.precision ), qPrintable( QStringLiteral( "precision %1: %2" ).arg( e.code ).arg( m.precision( e.code ) ) ) );
    QVERIFY2( same( m.recall( e.code ), e.recall ), qPrintable( QStringLiteral( "recall %1: %2" ).arg( e.code ).arg( m.recall( e.code ) ) ) );
    QVERIFY2( same( m.f1( e.code ), e.f1 ), qPrintable( QStringLiteral( "f1 %1: %2" ).arg( e.code ).arg( m.f1( e.code ) ) ) );
  }
  // Over the classes with reference samples (water, forest, meadow); bare's 0 and urban's NaN are not in it.
  QVERIFY2( same( m.macroF1(), ( 100.0 / 114 + 60.0 / 75 + 0 ) / 3 ), qPrintable( QString::number( m.macroF1() ) ) );

  // Scores pooled from parts are those of the whole; a matrix of another legend is not pooled.
  ConfusionMatrix pooled( landCover() );
  ConfusionMatrix part( landCover() );
  part.add( 2, 2, 50 );
  part.add( 9, 5, 6 );
  part.add( 2, 7, 1 );
  ConfusionMatrix rest( landCover() );
  rest.add( 2, 5, 4 );
  rest.add( 5, 2, 5 );
  rest.add( 5, 5, 30 );
  rest.add( 9, 2, 4 );
  QVERIFY( pooled.merge( part ) );
  QVERIFY( pooled.merge( rest ) );
  QVERIFY( same( pooled.kappa(), m.kappa() ) );
  QVERIFY( !pooled.merge( ConfusionMatrix() ) );
  QCOMPARE( pooled.total(), 100LL );
}

void TestClassAccuracy::matrixEdgeCases_data()
{
  QTest::addColumn<QList<long long>>( "counts" ); // three classes 1, 2, 3, row after row
  QTest::addColumn<double>( "accuracy" );
  QTest::addColumn<double>( "kappa" );
  QTest::addColumn<double>( "macroF1" );
  QTest::newRow( "perfect" ) << QList<long long> { 4, 0, 0, 0, 3, 0, 0, 0, 3 } << 1.0 << 1.0 << 1.0;
  // Reference and map of one class: agreement is all chance.
  QTest::newRow( "one class only" ) << QList<long long> { 0, 0, 0, 0, 6, 0, 0, 0, 0 } << 1.0 << NaN << 1.0;
  // Everything called class 2: OA 5/10, chance 0.5 * 1: kappa 0; F1 of 2 is 10/15, of 1 and 3 zero.
  QTest::newRow( "one class predicted" ) << QList<long long> { 0, 3, 0, 0, 5, 0, 0, 2, 0 } << 0.5 << 0.0 << ( 10.0 / 15 ) / 3;
  // Every sample in the wrong class: OA 0, chance (2*2 + 2*2 + 2*2) / 36; kappa -1/3 / (2/3).
  QTest::newRow( "all wrong" ) << QList<long long> { 0, 2, 0, 0, 0, 2, 2, 0, 0 } << 0.0 << -0.5 << 0.0;
  QTest::newRow( "empty" ) << QList<long long> { 0, 0, 0, 0, 0, 0, 0, 0, 0 } << NaN << NaN << NaN;
}

void TestClassAccuracy::matrixEdgeCases()
{
  QFETCH( QList<long long>, counts );
  QFETCH( double, accuracy );
  QFETCH( double, kappa );
  QFETCH( double, macroF1 );
  ConfusionMatrix m( ClassLegend::ofClasses( { { 1, QStringLiteral( "a" ) }, { 2, QStringLiteral( "b" ) }, { 3, QStringLiteral( "c" ) } } ) );
  for ( int k = 0; k < 9; ++k )
    m.add( 1 + k / 3, 1 + k % 3, counts[k] );
  QVERIFY2( same( m.overallAccuracy(), accuracy ), qPrintable( QString::number( m.overallAccuracy() ) ) );
  QVERIFY2( same( m.kappa(), kappa ), qPrintable( QString::number( m.kappa() ) ) );
  QVERIFY2( same( m.macroF1(), macroF1 ), qPrintable( QString::number( m.macroF1() ) ) );
}

void TestClassAccuracy::codesOutsideTheLegend()
{
  // A class-field legend of two classes counts a code it lacks apart, in no figure...
  ConfusionMatrix classes( ClassLegend::ofClasses( { { 0, QStringLiteral( "bare" ) }, { 1, QStringLiteral( "water" ) } } ) );
  classes.add( 1, 1, 3 );
  classes.add( 0, 0, 2 );
  classes.add( 1, 255 );  // no data
  classes.add( 7, 0, 2 ); // a reference class the map does not have
  classes.add( -1, 1 );   // not a code at all
  QCOMPARE( classes.total(), 5LL );
  QCOMPARE( classes.outsideLegend(), 4LL );
  QCOMPARE( classes.count( 7, 0 ), 0LL );
  QCOMPARE( classes.overallAccuracy(), 1.0 );
  QVERIFY( std::isnan( classes.recall( 7 ) ) );

  // ... where the presence and absence legend takes any value other than 1 for absence.
  ConfusionMatrix presence;
  presence.add( 1, 1, 3 );
  presence.add( 0, 0, 2 );
  presence.add( 1, 255 );
  presence.add( 7, 0, 2 );
  presence.add( -1, 1 );
  QCOMPARE( presence.total(), 9LL );
  QCOMPARE( presence.outsideLegend(), 0LL );
  QCOMPARE( presence.count( 0, 0 ), 4LL );
  QCOMPARE( presence.count( 1, 0 ), 1LL );
  QCOMPARE( presence.count( 0, 1 ), 1LL );
}

void TestClassAccuracy::foldsGroupedPerClass_data()
{
  QTest::addColumn<int>( "meadowSize" ); // meadow: one feature of meadowSize x meadowSize pixels from (100, 100)
  QTest::addColumn<int>( "meadowGroups" );
  QTest::addColumn<bool>( "holdsOut" );
  // One feature over 3 x 3 blocks of 16 pixels: grouped by blocks, nine groups.
  QTest::newRow( "one feature, several blocks" ) << 40 << 9 << true;
  // One feature in one block: no fold can hold meadow out and train on it.
  QTest::newRow( "one feature, one block" ) << 3 << 1 << false;
}

void TestClassAccuracy::foldsGroupedPerClass()
{
  QFETCH( int, meadowSize );
  QFETCH( int, meadowGroups );
  QFETCH( bool, holdsOut );
  // Water (2): 7 features in two layers; forest (5): 3 features, fewer than the 5 folds; meadow
  // (9): one feature; urban (12) of the legend has no sample.
  TrainingSamples samples( 1 );
  for ( int f = 0; f < 7; ++f )
    addFeature( samples, f % 2, 10 + f, 2, 6 * f, 0, 4, 4 );
  addFeature( samples, 0, 30, 5, 0, 40, 3, 3 );
  addFeature( samples, 1, 31, 5, 40, 40, 3, 3 );
  addFeature( samples, 0, 32, 5, 60, 60, 3, 3 );
  addFeature( samples, 0, 40, 9, 100, 100, meadowSize, meadowSize );
  const ClassLegend legend = ClassLegend::ofClasses(
    { { 2, QStringLiteral( "water" ) }, { 5, QStringLiteral( "forest" ) }, { 9, QStringLiteral( "meadow" ) }, { 12, QStringLiteral( "urban" ) } } );
  const FoldAssignment assignment( samples, legend, 5 );

  struct Expected
  {
      int code;
      bool byBlocks;
      int features;
  };
  for ( const Expected &e : { Expected { 2, false, 7 }, Expected { 5, true, 3 }, Expected { 9, true, 1 }, Expected { 12, true, 0 } } )
  {
    const FoldAssignment::ClassGrouping &grouping = assignment.grouping( e.code );
    QCOMPARE( grouping.byBlocks, e.byBlocks );
    QCOMPARE( grouping.features, e.features );
    QCOMPARE( grouping.samples, samples.countOf( e.code ) );
    // Each group, a feature or a block, in one fold; the groups counted.
    QMap<QString, int> foldOfGroup;
    for ( long long i = 0; i < samples.count(); ++i )
    {
      if ( samples.classValue( i ) != e.code )
        continue;
      const QString group = e.byBlocks ? QStringLiteral( "block %1 %2" ).arg( samples.column( i ) / 16 ).arg( samples.row( i ) / 16 )
                                       : QStringLiteral( "feature %1 %2" ).arg( samples.layerIndex( i ) ).arg( samples.featureId( i ) );
      QCOMPARE( foldOfGroup.value( group, assignment.foldOf( i ) ), assignment.foldOf( i ) );
      foldOfGroup[group] = assignment.foldOf( i );
    }
    QCOMPARE( grouping.groups, foldOfGroup.size() );
  }
  // Forest's three features lie in three blocks.
  QCOMPARE( assignment.grouping( 5 ).groups, 3 );
  QCOMPARE( assignment.grouping( 9 ).groups, meadowGroups );
  // A class without samples (urban) does not stop the estimate; one held in a single group does.
  QCOMPARE( assignment.holdsOutEveryClass(), holdsOut );
  QCOMPARE( assignment.grouping( 3 ).features, 0 );

  // Water's groups are spread over the folds: no fold has more than two of its seven features.
  for ( int f = 0; f < 5; ++f )
  {
    QSet<QgsFeatureId> water;
    for ( const long long i : assignment.heldOut( f ) )
    {
      if ( samples.classValue( i ) == 2 )
        water << samples.featureId( i );
    }
    QVERIFY( water.size() >= 1 && water.size() <= 2 );
  }

  // One class alone never holds out every class, however many groups it has.
  TrainingSamples single( 1 );
  for ( int f = 0; f < 6; ++f )
    addFeature( single, 0, f, 2, 20 * f, 0, 2, 2 );
  QVERIFY( !FoldAssignment( single, legend, 5 ).holdsOutEveryClass() );
}

void TestClassAccuracy::scoresByTheMapsRule()
{
  // Two stumps on one band, classes 1, 2, 3 (indices 0, 1, 2): the first says 1 up to 50 and 3
  // above, the second 2 up to 150 and 3 above. At 10 they tie 1 against 2, at 100 3 (the first
  // tree's) against 2: the tie goes to the lowest code, as OpenCV's own predict gives it.
  const cv::Ptr<cv::ml::RTrees> forest = stumpForest( { 1, 2, 3 }, { { 50, 0, 2 }, { 150, 1, 2 } } );
  QVERIFY( forest );
  FlatTreeModel model;
  QVERIFY( model.build( *forest ) );
  const std::array<float, 3> values = { 10, 100, 200 };
  const std::array<int, 3> lowestOfTie = { 1, 2, 3 };
  TrainingSamples samples( 1 );
  for ( size_t k = 0; k < values.size(); ++k )
  {
    float value = values[k];
    QCOMPARE( static_cast<int>( forest->predict( cv::Mat( 1, 1, CV_32F, &value ) ) ), lowestOfTie[k] );
    // Each sample's reference class is the lowest of its tie, and once the other one.
    addFeature( samples, 0, static_cast<QgsFeatureId>( k ), lowestOfTie[k], static_cast<int>( k ), 0, 1, 1, value );
    addFeature( samples, 0, static_cast<QgsFeatureId>( 10 + k ), k == 1 ? 3 : lowestOfTie[k], static_cast<int>( k ), 1, 1, 1, value );
  }
  ConfusionMatrix scores( ClassLegend::ofClasses( { { 1, QStringLiteral( "a" ) }, { 2, QStringLiteral( "b" ) }, { 3, QStringLiteral( "c" ) } } ) );
  QVERIFY( scoreSamples( model, samples, nullptr, scores ) );
  QCOMPARE( scores.count( 1, 1 ), 2LL );
  QCOMPARE( scores.count( 2, 2 ), 1LL );
  QCOMPARE( scores.count( 3, 2 ), 1LL );
  QCOMPARE( scores.count( 3, 3 ), 2LL );
  QCOMPARE( scores.total(), 6LL );
  const std::vector<long long> subset { 3 }; // the second sample at 100, of class 3
  ConfusionMatrix part( scores.legend() );
  QVERIFY( scoreSamples( model, samples, &subset, part ) );
  QCOMPARE( part.count( 3, 2 ), 1LL );
  QCOMPARE( part.total(), 1LL );

  // Two classes 0 and 1 tied at 100: a presence and absence map takes presence where half of the
  // trees vote for it; a class map of the codes 0 and 1 takes the lowest code.
  const cv::Ptr<cv::ml::RTrees> twoClass = stumpForest( { 0, 1 }, { { 50, 0, 1 }, { 150, 0, 1 } } );
  QVERIFY( model.build( *twoClass ) );
  TrainingSamples tie( 1 );
  addFeature( tie, 0, 1, 1, 0, 0, 1, 1, 100 );
  ConfusionMatrix presence;
  QVERIFY( scoreSamples( model, tie, nullptr, presence ) );
  QCOMPARE( presence.count( 1, 1 ), 1LL );
  ConfusionMatrix classes( ClassLegend::ofClasses( { { 0, QStringLiteral( "bare" ) }, { 1, QStringLiteral( "water" ) } } ) );
  QVERIFY( scoreSamples( model, tie, nullptr, classes ) );
  QCOMPARE( classes.count( 1, 0 ), 1LL );

  // The map value of a class prediction: a code 0..254, no data (255) for anything else.
  QCOMPARE( classPredictionByte( 0.f ), static_cast<unsigned char>( 0 ) );
  QCOMPARE( classPredictionByte( 254.f ), static_cast<unsigned char>( 254 ) );
  for ( const float odd : { 255.f, 300.f, -1.f, 2.5f, std::nanf( "" ) } )
    QCOMPARE( classPredictionByte( odd ), static_cast<unsigned char>( 255 ) );
}

void TestClassAccuracy::crossValidationOfClasses()
{
  // Three classes of five features each, codes 3, 8 and 20, told apart by their band value.
  TrainingSamples samples( 1 );
  const int codes[] = { 3, 8, 20 };
  for ( int f = 0; f < 15; ++f )
    addFeature( samples, 0, f, codes[f % 3], 8 * f, 0, 4, 5, 10.f + 90.f * static_cast<float>( f % 3 ) );
  const ClassLegend legend = ClassLegend::ofClasses( { { 3, QStringLiteral( "c" ) }, { 8, QStringLiteral( "h" ) }, { 20, QStringLiteral( "t" ) } } );
  CrossValidation cv(
    samples, 5,
    [&samples]( const std::vector<long long> &subset, int fold ) {
      ModelParameters parameters;
      parameters.seed = fold;
      return trainModel( samples, subset, ClassifierAlgorithm::RandomForest, true, parameters );
    },
    nullptr, legend );
  QVERIFY( cv.assignment().holdsOutEveryClass() );
  cv.start( 2 );
  QVERIFY( cv.wait() );
  const ConfusionMatrix pooled = cv.pooled();
  QCOMPARE( pooled.legend(), legend );
  QCOMPARE( pooled.total(), samples.count() );
  QCOMPARE( pooled.outsideLegend(), 0LL );
  for ( const int code : codes )
    QCOMPARE( pooled.count( code, code ), samples.countOf( code ) );
  QCOMPARE( cv.foldScores( 0 ).legend(), legend );
  QCOMPARE( pooled.macroF1(), 1.0 );
}

void TestClassAccuracy::conflictsBetweenClasses()
{
  // Layer 0 holds water (2) and forest (5) whose features overlap on 2 x 2 pixels; layer 1's
  // meadow (9) lies on 1 x 2 of those and on one more forest pixel; a second water feature on a
  // water pixel is no conflict.
  TrainingSamples samples( 1 );
  addFeature( samples, 0, 1, 2, 0, 0, 4, 4 );
  addFeature( samples, 0, 2, 5, 2, 2, 4, 4 );
  addFeature( samples, 1, 1, 9, 3, 3, 1, 3 );
  addFeature( samples, 0, 3, 2, 0, 0, 1, 1 );
  const ClassConflicts conflicts = ClassConflicts::of( samples );
  // (2..3, 2..3) water and forest; (3, 3..5) meadow on forest, (3, 3) on water too.
  QCOMPARE( conflicts.pixels, 6LL );
  QCOMPARE( conflicts.pairs.size(), size_t( 3 ) );
  const auto check = [&]( size_t k, int classValue, int layer, int otherClass, int otherLayer, long long pixels ) {
    const ClassConflicts::Pair &p = conflicts.pairs[k];
    QCOMPARE( p.classValue, classValue );
    QCOMPARE( p.layer, layer );
    QCOMPARE( p.otherClass, otherClass );
    QCOMPARE( p.otherLayer, otherLayer );
    QCOMPARE( p.pixels, pixels );
  };
  check( 0, 2, 0, 5, 0, 4 );
  check( 1, 2, 0, 9, 1, 1 );
  check( 2, 5, 0, 9, 1, 3 );
  QCOMPARE( ClassConflicts::of( TrainingSamples( 1 ) ).pixels, 0LL );
}

void TestClassAccuracy::reportKeys()
{
  const AccuracyReport report = landCoverReport();
  const QJsonObject json = report.toJson();
  QStringList paths;
  keyPaths( json, QString(), paths );
  const QStringList metrics { "samples",
                              "outside_legend",
                              "codes",
                              "confusion_matrix",
                              "per_class",
                              "per_class[].code",
                              "per_class[].producers_accuracy",
                              "per_class[].users_accuracy",
                              "per_class[].f1",
                              "per_class[].samples",
                              "overall_accuracy",
                              "kappa",
                              "macro_f1" };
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
                         "model.trees",
                         "model.oob_error",
                         "model.variable_importance",
                         "classes",
                         "classes[].code",
                         "classes[].name",
                         "classes[].training_samples",
                         "classes[].validation_samples",
                         "samples",
                         "samples.training",
                         "samples.training.total",
                         "samples.training.sources",
                         "samples.training.sources[].layer",
                         "samples.training.sources[].samples",
                         "samples.training.sources[].features",
                         "samples.training.empty_class_features",
                         "samples.training.conflicting_classes",
                         "samples.training.conflicting_classes.pixels",
                         "samples.training.conflicting_classes.pairs",
                         "samples.training.conflicting_classes.pairs[].class",
                         "samples.training.conflicting_classes.pairs[].layer",
                         "samples.training.conflicting_classes.pairs[].other_class",
                         "samples.training.conflicting_classes.pairs[].other_layer",
                         "samples.training.conflicting_classes.pairs[].pixels",
                         "samples.validation",
                         "samples.validation.total",
                         "samples.validation.sources",
                         "samples.validation.sources[].layer",
                         "samples.validation.sources[].samples",
                         "samples.validation.sources[].features",
                         "samples.validation.also_in_training",
                         "samples.validation.empty_class_features",
                         "cross_validation",
                         "cross_validation.folds",
                         "cross_validation.grouping",
                         "cross_validation.grouping[].code",
                         "cross_validation.grouping[].by",
                         "cross_validation.grouping[].features",
                         "cross_validation.grouping[].groups",
                         "cross_validation.block_size",
                         "cross_validation.fold_accuracy",
                         "cross_validation.fold_training_cap",
                         "validation",
                         "validation.area_adjusted", // null: the report has no map counted
                         "training_fit",
                         "warnings",
                         "notices" };
  for ( const QString &part : { QStringLiteral( "cross_validation" ), QStringLiteral( "validation" ), QStringLiteral( "training_fit" ) } )
  {
    for ( const QString &key : metrics )
      expected << part + QStringLiteral( "." ) + key;
  }
  paths.sort();
  expected.sort();
  QCOMPARE( paths, expected );

  // The classes in code order, with their samples.
  const QJsonArray classes = json.value( QStringLiteral( "classes" ) ).toArray();
  QCOMPARE( classes.size(), 5 );
  QCOMPARE( classes[3].toObject().value( QStringLiteral( "name" ) ).toString(), QStringLiteral( "meadow" ) );
  QCOMPARE( classes[3].toObject().value( QStringLiteral( "code" ) ).toInt(), 9 );
  QCOMPARE( classes[3].toObject().value( QStringLiteral( "training_samples" ) ).toInt(), 10 );
  QCOMPARE( classes[1].toObject().value( QStringLiteral( "validation_samples" ) ).toInt(), 8 );
  QCOMPARE( classes[4].toObject().value( QStringLiteral( "validation_samples" ) ).toInt(), 0 );

  // The matrix in the order of its codes; undefined figures null.
  const QJsonObject cv = json.value( QStringLiteral( "cross_validation" ) ).toObject();
  QCOMPARE( cv.value( QStringLiteral( "codes" ) ).toArray(), ( QJsonArray { 2, 5, 7, 9, 12 } ) );
  QCOMPARE( cv.value( QStringLiteral( "confusion_matrix" ) ).toArray(),
            ( QJsonArray { QJsonArray { 50, 4, 1, 0, 0 }, QJsonArray { 5, 30, 0, 0, 0 }, QJsonArray { 0, 0, 0, 0, 0 }, QJsonArray { 4, 6, 0, 0, 0 },
                           QJsonArray { 0, 0, 0, 0, 0 } } ) );
  QVERIFY( same( cv.value( QStringLiteral( "macro_f1" ) ).toDouble(), ( 100.0 / 114 + 60.0 / 75 ) / 3 ) );
  const QJsonArray perClass = cv.value( QStringLiteral( "per_class" ) ).toArray();
  const QJsonObject meadow = perClass[3].toObject();
  QCOMPARE( meadow.value( QStringLiteral( "code" ) ).toInt(), 9 );
  QVERIFY( meadow.value( QStringLiteral( "users_accuracy" ) ).isNull() );
  QCOMPARE( meadow.value( QStringLiteral( "producers_accuracy" ) ).toDouble(), 0.0 );
  QCOMPARE( meadow.value( QStringLiteral( "samples" ) ).toInt(), 10 );
  QVERIFY( perClass[2].toObject().value( QStringLiteral( "producers_accuracy" ) ).isNull() );
  QCOMPARE( perClass[0].toObject().value( QStringLiteral( "users_accuracy" ) ).toDouble(), 50.0 / 59 );
  const QJsonArray grouping = cv.value( QStringLiteral( "grouping" ) ).toArray();
  QCOMPARE( grouping.size(), 5 );
  QCOMPARE( grouping[3].toObject().value( QStringLiteral( "by" ) ).toString(), QStringLiteral( "blocks" ) );
  QCOMPARE( grouping[3].toObject().value( QStringLiteral( "code" ) ).toInt(), 9 );
  QCOMPARE( json.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "training" ) ).toObject().value( QStringLiteral( "total" ) ).toInt(),
            100 );

  // Without validation layers their counts are null, and so is the validation part.
  AccuracyReport unvalidated = report;
  unvalidated.validationSources.clear();
  unvalidated.validated = false;
  const QJsonObject without = unvalidated.toJson();
  QVERIFY( without.value( QStringLiteral( "validation" ) ).isNull() );
  QVERIFY( without.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "validation" ) ).isNull() );
  QVERIFY( without.value( QStringLiteral( "classes" ) ).toArray()[0].toObject().value( QStringLiteral( "validation_samples" ) ).isNull() );

  // The same figures of a presence and absence run keep their two-class keys.
  AccuracyReport twoClass;
  QVERIFY( !twoClass.toJson().contains( QStringLiteral( "classes" ) ) );
  QVERIFY( twoClass.toJson()
             .value( QStringLiteral( "samples" ) )
             .toObject()
             .value( QStringLiteral( "training" ) )
             .toObject()
             .contains( QStringLiteral( "presence_and_absence" ) ) );
}

void TestClassAccuracy::reportText()
{
  AccuracyReport report = landCoverReport();
  report.crossValidation.add( 2, 255, 3 );
  const QString text = report.text();
  QVERIFY2( text.contains( QStringLiteral( "Cross-validation, 5 folds grouped by training feature; meadow (9) (2 features) grouped by 16 x 16 pixel blocks" ) ),
            qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral( "  overall accuracy 0.800, kappa 0.627, macro-F1 0.559\n" ) ), qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral( "  meadow (9): producer's accuracy 0.000, user's accuracy undefined, F1 0.000 (10 samples)\n" ) ),
            qPrintable( text ) );
  // The matrix, aligned: codes head the columns, code and name the rows.
  const QString matrix = QStringLiteral( "  confusion matrix (rows reference, columns predicted):\n"
                                         "                2   5   7   9  12\n"
                                         "     2 water   50   4   1   0   0\n"
                                         "     5 forest   5  30   0   0   0\n"
                                         "     7 bare     0   0   0   0   0\n"
                                         "     9 meadow   4   6   0   0   0\n"
                                         "    12 urban    0   0   0   0   0\n"
                                         "  3 samples of a class the map does not have are left out of these figures\n" );
  QVERIFY2( text.contains( matrix ), qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral( "Validation layers, 20 samples (0 of them also training pixels):\n  overall accuracy 1.000, kappa 1.000" ) ),
            qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral( "Training fit: overall accuracy 1.000, kappa 1.000, macro-F1 1.000" ) ), qPrintable( text ) );
  QVERIFY2( text.contains( QStringLiteral(
              "Training samples: water (2): 55, forest (5): 35, bare (7): 0, meadow (9): 10, urban (12): 0; layers cover: 100 from 12 features; "
              "3 features with an empty class left out" ) ),
            qPrintable( text ) );
  QCOMPARE( report.summary(),
            QStringLiteral( "cross-validated accuracy 0.800, kappa 0.627, macro-F1 0.559; validation accuracy 1.000, kappa 1.000, macro-F1 1.000" ) );

  // Names are shortened in the rows; a class named by its code is shown once.
  AccuracyReport coded;
  coded.legend = ClassLegend::ofClasses( { { 1, QStringLiteral( "1" ) }, { 40, QStringLiteral( "a very long class name" ) } } );
  coded.hasTrainingFit = true;
  coded.trainingFit = ConfusionMatrix( coded.legend );
  coded.trainingFit.add( 1, 1, 1234 );
  coded.crossValidated = true;
  coded.folds = 2;
  coded.crossValidation = coded.trainingFit;
  const QString codedText = coded.text();
  QVERIFY2( codedText.contains( QStringLiteral( "                       1    40\n"
                                                "     1              1234     0\n"
                                                "    40 a very long     0     0\n" ) ),
            qPrintable( codedText ) );
  QCOMPARE( coded.classLabel( 1 ), QStringLiteral( "1" ) );
  QCOMPARE( coded.classLabel( 40 ), QStringLiteral( "a very long class name (40)" ) );
  QCOMPARE( AccuracyReport().classLabel( 1 ), QStringLiteral( "presence" ) );
}

ARBOLUX_TEST_MAIN( TestClassAccuracy )
#include "test_classaccuracy.moc"
