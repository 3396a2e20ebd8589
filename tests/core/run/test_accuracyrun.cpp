// The accuracy report of whole runs: cross-validation grouped by feature on a fixture with known
// answers, validation layers, the warnings, and what bad input gets.

#include <QJsonArray>
#include <QJsonDocument>

#include "accuracyassessment.h"
#include "classificationrun.h"
#include "crossvalidation.h"
#include "flattreemodel.h"
#include "foldassignment.h"
#include "runfeedback.h"
#include "testutils.h"
#include "trainingsamples.h"
#include "treemodel.h"

namespace
{
  // A geotransform in GDAL's order: x origin, pixel width, rotation, y origin, rotation, pixel
  // height. Pixels are 10 m wide and the negative height makes rows run south, so the 80 x 40
  // scene covers x 500000 to 500800 and y 5000000 down to 4999600.
  const double GT[6] = { 500000, 10, 0, 5000000, 0, -10 };
  constexpr int WIDTH = 80;
  constexpr int HEIGHT = 40;

  //! Water on the left half (10, 20), land on the right (200, 210): one value per class and band.
  double waterAndLand( int band, int x, int )
  {
    // Column 39 is the last water column and column 40 the first of land. The boxes below rely on
    // this: one that starts at column 42 is on land, one that ends at column 35 on water.
    return x < WIDTH / 2 ? 10.0 * band : 190.0 + 10.0 * band;
  }

  //! A polygon holding exactly the pixel centres of columns c0..c0+w-1 and rows r0..r0+h-1.
  QString box( int c0, int r0, int w, int h )
  {
    // The edges are drawn in by 0.2 of a pixel, so no pixel centre, at 0.5, falls on an edge where
    // rounding would decide. For box( 2, 2, 4, 4 ) x runs from 500022 to 500058, which holds the
    // centres 500025, 500035, 500045 and 500055.
    const double x0 = GT[0] + GT[1] * ( c0 + 0.2 );
    const double x1 = GT[0] + GT[1] * ( c0 + w - 0.2 );
    const double y0 = GT[3] + GT[5] * ( r0 + 0.2 );
    const double y1 = GT[3] + GT[5] * ( r0 + h - 0.2 );
    return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" ).arg( x0, 0, 'f', 3 ).arg( y0, 0, 'f', 3 ).arg( x1, 0, 'f', 3 ).arg( y1, 0, 'f', 3 );
  }

  std::unique_ptr<QgsVectorLayer> polygons( const QString &name, const QStringList &wkts )
  {
    return testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), name, wkts );
  }

  // A file that cannot be opened gives an empty object. A key looked up in that is undefined, not
  // null, so the isNull() checks on the report fail for a lost file instead of passing.
  QJsonObject readJson( const QString &path )
  {
    QFile file( path );
    if ( !file.open( QIODevice::ReadOnly ) )
      return {};
    return QJsonDocument::fromJson( file.readAll() ).object();
  }

  // The first index is the class of the sample and the second the class predicted, with 0 for
  // absence and 1 for presence. The list thus reads: absence right, absence called presence,
  // presence called absence, presence right.
  QList<long long> counts( const ConfusionMatrix &m )
  {
    return { m.count( 0, 0 ), m.count( 0, 1 ), m.count( 1, 0 ), m.count( 1, 1 ) };
  }

  //! One feature's samples: a w x h block of pixels from (col, row), all with band value \a value.
  void addFeature( TrainingSamples &samples, int layer, QgsFeatureId fid, int classValue, int col, int row, int w, int h, float value )
  {
    // The samples appended below belong to the feature begun here, so this call has to come first.
    // One float is handed over per pixel, which suits samples made for a single band.
    samples.beginFeature( layer, fid, classValue );
    for ( int y = row; y < row + h; ++y )
    {
      for ( int x = col; x < col + w; ++x )
        samples.append( x, y, &value );
    }
  }

  //! water 2, forest 5, meadow 9.
  ClassLegend landCover()
  {
    // The codes have gaps and do not start at 0, so a check such as count( 9, 9 ) fails if a code
    // is taken for a position in the legend.
    return ClassLegend::ofClasses( { { 2, QStringLiteral( "water" ) }, { 5, QStringLiteral( "forest" ) }, { 9, QStringLiteral( "meadow" ) } } );
  }

  //! A request of layers with a class field: training "cover" and "extra", validation "check".
  RunRequest classFieldRequest()
  {
    RunRequest r;
    VectorSource cover;
    cover.name = QStringLiteral( "cover" );
    VectorSource extra;
    extra.name = QStringLiteral( "extra" );
    VectorSource check;
    check.name = QStringLiteral( "check" );
    // The order matters: samples name their layer by its position here, so layer 0 is "cover" and
    // layer 1 "extra". Validation layers are numbered on their own, with "check" as 0.
    r.trainingLayers << cover << extra;
    r.classField = QStringLiteral( "class" );
    r.validationLayers << check;
    return r;
  }

  /**
   * Samples of blocks of pixels, one feature each, from \a layout: "layer class col row w h" per
   * feature, features separated by ";"; the band value is the class code.
   */
  TrainingSamples samplesOf( const QString &layout )
  {
    TrainingSamples samples( 1 );
    int fid = 0;
    for ( const QString &feature : layout.split( QLatin1Char( ';' ) ) )
    {
      // simplified() drops the blank left after each ";", which would otherwise become an empty
      // first field and shift the others. "0 2 10 0 2 1" is layer 0, class 2, from column 10 and
      // row 0, 2 wide and 1 high: two samples with band value 2.
      const QStringList f = feature.simplified().split( QLatin1Char( ' ' ) );
      addFeature( samples, f[0].toInt(), ++fid, f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt(), f[1].toFloat() );
    }
    return samples;
  }

  //! A presence and absence request of layers named only: presence "water", absence "land" and "shore".
  RunRequest presenceAbsenceRequest()
  {
    RunRequest r;
    // The first name finds the presence list empty and goes there; the later ones go to the
    // absence list. Sample layers are numbered through both lists, so 0 is "water", 1 "land" and 2
    // "shore".
    for ( const char *name : { "water", "land", "shore" } )
    {
      VectorSource source;
      source.name = QString::fromLatin1( name );
      ( r.presenceLayers.isEmpty() ? r.presenceLayers : r.absenceLayers ) << source;
    }
    return r;
  }

  //! Kappa of a two-class matrix by its definition.
  double kappaOf( double aa, double ap, double pa, double pp )
  {
    // The first letter is the true class and the second the predicted one. For 125, 0, 9, 80: n is
    // 214, observed 205 / 214 = 0.958, chance ( 125 * 134 + 89 * 80 ) / 214² = 0.521, so kappa is
    // about 0.912. If every sample is of one class and predicted as such, chance is 1 and the
    // division has no result.
    const double n = aa + ap + pa + pp;
    const double observed = ( aa + pp ) / n;
    const double chance = ( ( aa + ap ) / n ) * ( ( aa + pa ) / n ) + ( ( pa + pp ) / n ) * ( ( ap + pp ) / n );
    return ( observed - chance ) / ( 1 - chance );
  }
} // namespace

// Lets the enum pass through a QTest data column, by addColumn() and QFETCH(). The macro has to
// stand outside any namespace and before the first use of the type there.
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestAccuracyRun : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls init() before each test function, and again for each data row, so no row sees
    // the files of another.
    void init();
    void knownAnswers_data();
    void knownAnswers();
    void warnings();
    void overfittingIsWarned();
    void unusableValidationLayers_data();
    void unusableValidationLayers();
    void foldsAndSamples_data();
    void foldsAndSamples();
    void classFieldAssessment();
    void classFieldValidation_data();
    void classFieldValidation();
    void contradictingTrainingRefused_data();
    void contradictingTrainingRefused();
    void contradictingLayersStopTheRun();
    void contradictingValidationLeftOut();
    void fewValidationSamplesTold();

  private:
    // Gives the basic request, which the tests then change. It points at the layers init() made,
    // so it needs init() to have run.
    RunRequest request( const QString &raster, const QString &output ) const;

    // Replaced by init(), which removes the former folder with its files. Tests that list the
    // folder rely on finding nothing in it but their own run's files.
    std::unique_ptr<QTemporaryDir> mDir;
    QString mScene;
    // The members own the layers; requests are built from plain pointers to them, so they are kept
    // for the whole test.
    std::unique_ptr<QgsVectorLayer> mWater;
    std::unique_ptr<QgsVectorLayer> mLand;
};

void TestAccuracyRun::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  mScene = mDir->filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( testutils::writeRaster( mScene, WIDTH, HEIGHT, 2, GT, testutils::wktForEpsg( 32633 ), waterAndLand ) );
  // Five clean water polygons of 16 pixels, and one of 9 pixels drawn on land by mistake.
  mWater = polygons( QStringLiteral( "water" ),
                     { box( 2, 2, 4, 4 ), box( 12, 2, 4, 4 ), box( 22, 2, 4, 4 ), box( 2, 20, 4, 4 ), box( 22, 30, 4, 4 ), box( 60, 30, 3, 3 ) } );
  // Five land polygons of 25 pixels.
  mLand = polygons( QStringLiteral( "land" ), { box( 42, 2, 5, 5 ), box( 52, 2, 5, 5 ), box( 62, 2, 5, 5 ), box( 42, 20, 5, 5 ), box( 70, 20, 5, 5 ) } );
}

RunRequest TestAccuracyRun::request( const QString &raster, const QString &output ) const
{
  // The algorithm and the number of folds stay at the defaults of RunRequest. The five folds that
  // knownAnswers() expects are that default, so changing it changes the figures there.
  RunRequest r;
  r.rasters << RasterSource { QStringLiteral( "scene" ), raster };
  r.outputPath = output;
  r.presenceLayers << VectorSource::fromLayer( mWater.get() );
  r.absenceLayers << VectorSource::fromLayer( mLand.get() );
  r.transformContext = QgsProject::instance()->transformContext();
  return r;
}

void TestAccuracyRun::knownAnswers_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::newRow( "tree" ) << ClassifierAlgorithm::DecisionTree << true;
  QTest::newRow( "regression tree" ) << ClassifierAlgorithm::DecisionTree << false;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false;
}

void TestAccuracyRun::knownAnswers()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );

  // Validation: 9 clean water pixels, 4 water pixels on a training polygon, 16 land pixels.
  auto checkWater = polygons( QStringLiteral( "check water" ), { box( 30, 10, 3, 3 ), box( 3, 3, 2, 2 ) } );
  // These 16 pixels, columns 50 to 53 and rows 30 to 33, touch no training polygon, so the overlap
  // counted below comes from the water side alone.
  auto checkLand = polygons( QStringLiteral( "check land" ), { box( 50, 30, 4, 4 ) } );
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "known.tif" ) ) );
  r.algorithm = algorithm;
  r.discreteLabels = discrete;
  r.validationPresenceLayers << VectorSource::fromLayer( checkWater.get() );
  r.validationAbsenceLayers << VectorSource::fromLayer( checkLand.get() );
  testutils::RecordingFeedback feedback;
  // The outcome carries the result, the report and the paths written, while the feedback records
  // the notices given during the run. The checks below compare the two with each other.
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  const AccuracyReport &report = outcome.report;

  // Six water features are enough for five folds: grouped by feature. The fold that holds out the
  // mislabelled polygon trains on clean polygons only and calls its 9 land pixels absence; every
  // other fold's model has it among 100 land samples of absence, outvoted. So all 125 land and
  // 80 water samples are right, and the 9 mislabelled ones are "presence predicted absence".
  QVERIFY( report.crossValidated );
  // Land has five features, just enough to give each fold one. The grouping is looked up by class
  // code: 1 is presence, 0 absence.
  QCOMPARE( report.folds, 5 );
  QVERIFY( !report.grouping[1].byBlocks );
  QCOMPARE( report.grouping[1].features, 6 );
  QVERIFY( !report.grouping[0].byBlocks );
  QCOMPARE( counts( report.crossValidation ), ( QList<long long> { 125, 0, 9, 80 } ) );
  QCOMPARE( report.crossValidation.kappa(), kappaOf( 125, 0, 9, 80 ) );
  // F1 is twice the right samples over twice the right ones plus both kinds of error. Presence has
  // 80 right and 9 missed, so 160 / ( 160 + 9 ); absence has 125 right and the same 9 wrongly
  // added, so 250 / ( 250 + 9 ).
  QCOMPARE( report.crossValidation.f1( 1 ), 160.0 / 169 );
  QCOMPARE( report.crossValidation.f1( 0 ), 250.0 / 259 );
  // No land sample is called presence, so precision is 80 / 80. The 9 mislabelled samples lower
  // recall alone, to 80 / 89.
  QCOMPARE( report.crossValidation.precision( 1 ), 1.0 );
  QCOMPARE( report.crossValidation.recall( 1 ), 80.0 / 89 );
  QCOMPARE( report.foldAccuracy.size(), size_t( 5 ) );
  // The run's own model, trained on all samples, is outvoted on the mislabelled pixels too.
  QCOMPARE( counts( report.trainingFit ), ( QList<long long> { 125, 0, 9, 80 } ) );

  QVERIFY( report.validated );
  // The 13 presence samples are the 3 x 3 and the 2 x 2 box together. The four on a training
  // polygon are scored like the others; the overlap brings a warning but leaves no sample out.
  QCOMPARE( counts( report.validation ), ( QList<long long> { 16, 0, 0, 13 } ) );
  QCOMPARE( report.validationOnTraining, 4LL );
  QCOMPARE( report.validationPresence, 13LL );
  QCOMPARE( report.validationAbsence, 16LL );

  // The 9 mislabelled pixels count as presence, since the layer decides the class: 5 * 16 + 9 =
  // 89. Land gives 5 * 25 = 125.
  QCOMPARE( report.trainingPresence, 89LL );
  QCOMPARE( report.trainingAbsence, 125LL );
  QCOMPARE( report.trainingSources.size(), 2 );
  // Sources are listed with the presence layers first, then the absence layers.
  QCOMPARE( report.trainingSources[0].layer, QStringLiteral( "water" ) );
  QCOMPARE( report.trainingSources[0].features, 6LL );
  QCOMPARE( report.trainingSources[1].layer, QStringLiteral( "land" ) );
  QCOMPARE( report.trainingSources[1].samples, 125LL );
  // Band names join the name given to the raster source with the band number, counted from 1.
  QCOMPARE( report.bandNames, ( QStringList { QStringLiteral( "scene band 1" ), QStringLiteral( "scene band 2" ) } ) );
  QCOMPARE( report.algorithm, algorithm == ClassifierAlgorithm::RandomForest ? QStringLiteral( "rtrees" ) : QStringLiteral( "dtree" ) );

  // The only warning: the validation pixels on training pixels.
  QCOMPARE( report.warnings.size(), 1 );
  QVERIFY2( report.warnings[0].startsWith( QStringLiteral( "4 of the 29 validation samples lie on pixels that are also training samples" ) ),
            qPrintable( report.warnings[0] ) );
  // A notice is a pair whose second part is the text. The user is told the same words as the
  // report holds.
  QCOMPARE( feedback.notices.size(), 1 );
  QCOMPARE( feedback.notices[0].second, report.warnings[0] );

  // The file holds the same figures.
  QCOMPARE( outcome.reportPath, mDir->filePath( QStringLiteral( "known_report.json" ) ) );
  const QJsonObject json = readJson( outcome.reportPath );
  const QJsonObject cv = json.value( QStringLiteral( "cross_validation" ) ).toObject();
  // The rows of the JSON matrix are the true classes, absence first, as in counts().
  QCOMPARE( cv.value( QStringLiteral( "confusion_matrix" ) ).toArray(), ( QJsonArray { QJsonArray { 125, 0 }, QJsonArray { 9, 80 } } ) );
  QCOMPARE( cv.value( QStringLiteral( "kappa" ) ).toDouble(), kappaOf( 125, 0, 9, 80 ) );
  QCOMPARE( cv.value( QStringLiteral( "grouping" ) ).toObject().value( QStringLiteral( "presence" ) ).toObject().value( QStringLiteral( "by" ) ).toString(),
            QStringLiteral( "features" ) );
  const QJsonObject validation = json.value( QStringLiteral( "validation" ) ).toObject();
  QCOMPARE( validation.value( QStringLiteral( "confusion_matrix" ) ).toArray(), ( QJsonArray { QJsonArray { 16, 0 }, QJsonArray { 0, 13 } } ) );
  QCOMPARE( json.value( QStringLiteral( "samples" ) )
              .toObject()
              .value( QStringLiteral( "validation" ) )
              .toObject()
              .value( QStringLiteral( "also_in_training" ) )
              .toInt(),
            4 );
  QCOMPARE( json.value( QStringLiteral( "output" ) ).toString(), outcome.outputPath );

  // The map is the one a run without validation layers or estimate gives: neither trains it.
  RunRequest plain = request( mScene, mDir->filePath( QStringLiteral( "plain.tif" ) ) );
  plain.algorithm = algorithm;
  plain.discreteLabels = discrete;
  // Zero folds skips the cross-validation, so this run trains one model and scores no held-out
  // samples.
  plain.folds = 0;
  RunFeedback quiet;
  const RunOutcome without = runClassification( plain, quiet );
  QVERIFY2( without.result.ok(), qPrintable( without.result.message() ) );
  // The whole band is compared, pixel by pixel. For the forest this holds only while its training
  // gives the same trees in each run, so a seed that changes would fail here.
  QCOMPARE( testutils::readBand( without.outputPath ), testutils::readBand( outcome.outputPath ) );
  QVERIFY( !without.report.crossValidated );
  // The key is written with a null value when there is no estimate. Leaving the key out would make
  // the value undefined and fail this check, so readers of the file can rely on finding it.
  QVERIFY( readJson( without.reportPath ).value( QStringLiteral( "cross_validation" ) ).isNull() );

  // The same inputs, the same report.
  RunFeedback again;
  // The request is unchanged, output path included, so this run writes over the first one's files.
  // The path is part of the report, so another output name would make the two differ; so would a
  // time of writing. The first report was read into json before this.
  const RunOutcome repeated = runClassification( r, again );
  QVERIFY( repeated.result.ok() );
  QCOMPARE( readJson( repeated.reportPath ), json );
}

void TestAccuracyRun::warnings()
{
  // An absence layer on 2 x 2 pixels of a water polygon; a presence layer of 9 pixels only.
  auto shore = polygons( QStringLiteral( "shore" ), { box( 12, 2, 2, 2 ), box( 44, 30, 4, 4 ) } );
  auto pond = polygons( QStringLiteral( "pond" ), { box( 33, 33, 3, 3 ) } );
  // The conflict stays small enough for a warning: 4 of 89 presence samples and 4 of 145 absence
  // samples are shared. A class with most of its samples contradicted would stop the run, as
  // contradictingLayersStopTheRun() shows.
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "w.tif" ) ) );
  r.absenceLayers << VectorSource::fromLayer( shore.get() );
  testutils::RecordingFeedback feedback;
  RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( outcome.report.conflictPixels, 4LL );
  QCOMPARE( outcome.report.conflicts.size(), 1 );
  QCOMPARE( outcome.report.conflicts[0].presenceLayer, QStringLiteral( "water" ) );
  QCOMPARE( outcome.report.conflicts[0].absenceLayer, QStringLiteral( "shore" ) );
  // The conflict comes as the first notice. Others may follow, so the size of the list is not
  // fixed here.
  QVERIFY( !feedback.notices.isEmpty() );
  QVERIFY2( feedback.notices[0].second.startsWith( QStringLiteral( "4 pixels hold both presence and absence samples (presence water and absence shore: 4)" ) ),
            qPrintable( feedback.notices[0].second ) );

  RunRequest few = request( mScene, mDir->filePath( QStringLiteral( "few.tif" ) ) );
  // Replaces the water layer instead of adding to it, so the 9 pond pixels are all the presence
  // there is. They span columns and rows 33 to 35, inside the block from 32 to 47, so splitting
  // the feature into 16-pixel blocks gives one group too.
  few.presenceLayers = { VectorSource::fromLayer( pond.get() ) };
  testutils::RecordingFeedback fewFeedback;
  // A feedback of its own keeps the first run's notices out of the list checked below.
  outcome = runClassification( few, fewFeedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // Too few samples is a warning and not an error: the map is still made.
  QVERIFY( !fewFeedback.notices.isEmpty() );
  QVERIFY2( fewFeedback.notices[0].second.startsWith( QStringLiteral( "Only 9 presence samples were collected (fewer than 10)" ) ),
            qPrintable( fewFeedback.notices[0].second ) );
  // One 3 x 3 polygon in one 16 x 16 block: no fold can hold it out, so there is no estimate.
  QVERIFY( !outcome.report.crossValidated );
  // The missing estimate is a notice of the report, not one of its warnings, and the text form
  // puts "Note:" before it.
  QVERIFY( outcome.report.notices.join( QString() )
             .contains( QStringLiteral( "No accuracy estimate by cross-validation: all presence samples lie in one feature" ) ) );
  QVERIFY( outcome.report.text().contains( QStringLiteral( "Note: No accuracy estimate" ) ) );
}

void TestAccuracyRun::overfittingIsWarned()
{
  // One band; each feature has a value of its own, presence and absence alternating: a tree
  // fits (nearly) all, but a held-out feature's value lies between two of the other class.
  const QString path = mDir->filePath( QStringLiteral( "stripes.tif" ) );
  // The division is of integers, so columns 0 to 7 give 10, columns 8 to 15 give 30, and so on up
  // to 190 in the tenth stripe.
  QVERIFY( testutils::writeRaster( path, WIDTH, HEIGHT, 1, GT, testutils::wktForEpsg( 32633 ), []( int, int x, int ) { return 10.0 + 20 * ( x / 8 ); } ) );
  QStringList presence;
  QStringList absence;
  // Even stripes are presence, odd ones absence. Each box keeps 2 columns clear of its stripe's
  // edges, so its 16 pixels share one value. The boxes move down 3 rows per stripe; the last one
  // covers rows 31 to 34 and still fits in the 40 rows.
  for ( int stripe = 0; stripe < 10; ++stripe )
    ( stripe % 2 ? absence : presence ) << box( stripe * 8 + 2, 4 + 3 * stripe, 4, 4 );
  auto p = polygons( QStringLiteral( "p" ), presence );
  auto a = polygons( QStringLiteral( "a" ), absence );
  RunRequest r = request( path, mDir->filePath( QStringLiteral( "stripes_map.tif" ) ) );
  r.presenceLayers = { VectorSource::fromLayer( p.get() ) };
  r.absenceLayers = { VectorSource::fromLayer( a.get() ) };
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // The fit is high because a tree can cut between any two stripes. Held out, stripe 4 with value
  // 90 has neighbours 70 and 110, both of the other class, so its samples tend to be called
  // absence.
  const double fit = outcome.report.trainingFit.overallAccuracy();
  QVERIFY2( fit >= 0.9, qPrintable( outcome.report.text() ) );
  QVERIFY2( outcome.report.crossValidation.overallAccuracy() < 0.8, qPrintable( outcome.report.text() ) );
  // With 80 samples per class and no shared pixel, the gap between the two accuracies is the one
  // thing to warn of.
  QCOMPARE( outcome.report.warnings.size(), 1 );
  QVERIFY2( outcome.report.warnings[0].startsWith( QStringLiteral( "The cross-validated overall accuracy (" ) ), qPrintable( outcome.report.warnings[0] ) );
  // The figure is formatted with three decimals, as the message does, so the test does not depend
  // on the exact fit.
  QVERIFY( outcome.report.warnings[0].contains( QStringLiteral( "is much below the accuracy on the training samples (%1)" ).arg( fit, 0, 'f', 3 ) ) );
  QCOMPARE( feedback.notices.size(), 1 );
}

void TestAccuracyRun::unusableValidationLayers_data()
{
  // An empty WKT stands for no layer on that side. The notice column holds the start of the
  // message, so a row may leave out the rest.
  QTest::addColumn<QString>( "presenceWkt" );
  QTest::addColumn<QString>( "absenceWkt" );
  QTest::addColumn<QString>( "notice" );
  // These coordinates lie near the origin of EPSG:32633, far from the scene, whose x starts at
  // 500000. The features are valid but cover no pixel.
  QTest::newRow( "outside the raster" ) << QStringLiteral( "POLYGON((0 0, 100 0, 100 100, 0 100, 0 0))" )
                                        << QStringLiteral( "POLYGON((0 0, 50 0, 50 50, 0 0))" )
                                        << QStringLiteral( "The validation layers gave no sample inside the raster, so the report has no validation part." );
  QTest::newRow( "presence only" ) << box( 30, 10, 3, 3 ) << QString()
                                   << QStringLiteral( "The validation layers gave only presence samples (9) and no absence sample inside the raster" );
  // A layer that exists but misses the raster gives the same notice as no layer at all in the row
  // above.
  QTest::newRow( "absence outside" ) << box( 30, 10, 3, 3 ) << QStringLiteral( "POLYGON((0 0, 100 0, 100 100, 0 100, 0 0))" )
                                     << QStringLiteral( "The validation layers gave only presence samples (9) and no absence sample inside the raster" );
  QTest::newRow( "absence only" ) << QString() << box( 50, 30, 2, 2 )
                                  << QStringLiteral( "The validation layers gave only absence samples (4) and no presence sample inside the raster" );
}

void TestAccuracyRun::unusableValidationLayers()
{
  QFETCH( QString, presenceWkt );
  QFETCH( QString, absenceWkt );
  QFETCH( QString, notice );
  auto presence = polygons( QStringLiteral( "vp" ), presenceWkt.isEmpty() ? QStringList() : QStringList { presenceWkt } );
  auto absence = polygons( QStringLiteral( "va" ), absenceWkt.isEmpty() ? QStringList() : QStringList { absenceWkt } );
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "v.tif" ) ) );
  // Both layers are made above, but one with an empty WKT is not put in the request. That keeps
  // "no layer" apart from "a layer without samples inside the raster".
  if ( !presenceWkt.isEmpty() )
    r.validationPresenceLayers << VectorSource::fromLayer( presence.get() );
  if ( !absenceWkt.isEmpty() )
    r.validationAbsenceLayers << VectorSource::fromLayer( absence.get() );
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );

  // A notice, and the map and report all the same, without the validation part.
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  // Validation only scores the map, so layers that cannot be used for it must not cost the user
  // the map or the cross-validation.
  QVERIFY( QFileInfo::exists( outcome.outputPath ) );
  // One notice in all: the problem is told once, not once per layer.
  QCOMPARE( feedback.notices.size(), 1 );
  QVERIFY2( feedback.notices[0].second.startsWith( notice ), qPrintable( feedback.notices[0].second ) );
  QVERIFY( !outcome.report.validated );
  QVERIFY( outcome.report.crossValidated );
  const QJsonObject json = readJson( outcome.reportPath );
  // As for the cross-validation, the key stays in the file with a null value.
  QVERIFY( json.value( QStringLiteral( "validation" ) ).isNull() );
  QCOMPARE( json.value( QStringLiteral( "notices" ) ).toArray().size(), 1 );
  QVERIFY( !outcome.report.text().contains( QStringLiteral( "Validation layers," ) ) );
}

void TestAccuracyRun::foldsAndSamples_data()
{
  // The number of folds meets its limit here: five for four samples is refused, four is taken, and
  // zero asks for no estimate. An empty refusal means that the run must succeed.
  QTest::addColumn<int>( "folds" );
  QTest::addColumn<QString>( "refusal" );
  // Two points on water, two on land: four samples.
  QTest::newRow( "more folds than samples" )
    << 5
    << "The accuracy estimate asks for 5 validation folds, but only 4 training samples were collected: each fold needs "
       "at least one sample. Choose at most 4 folds, or 0 to skip the estimate.";
  QTest::newRow( "as many folds as samples" ) << 4 << "";
  QTest::newRow( "no estimate" ) << 0 << "";
}

void TestAccuracyRun::foldsAndSamples()
{
  QFETCH( int, folds );
  QFETCH( QString, refusal );
  // The point is the centre of the pixel, so it falls on exactly one: point( 3, 3 ) is x 500035, y
  // 4999965. Columns 3 and 30 are water, 50 and 70 land.
  const auto point = []( int c, int r ) {
    return QStringLiteral( "POINT(%1 %2)" ).arg( GT[0] + GT[1] * ( c + 0.5 ), 0, 'f', 3 ).arg( GT[3] + GT[5] * ( r + 0.5 ), 0, 'f', 3 );
  };
  auto p = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:32633" ), QStringLiteral( "p" ), { point( 3, 3 ), point( 30, 30 ) } );
  auto a = testutils::memoryLayer( QStringLiteral( "Point?crs=EPSG:32633" ), QStringLiteral( "a" ), { point( 50, 3 ), point( 70, 30 ) } );
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "points.tif" ) ) );
  r.presenceLayers = { VectorSource::fromLayer( p.get() ) };
  r.absenceLayers = { VectorSource::fromLayer( a.get() ) };
  r.folds = folds;
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  if ( !refusal.isEmpty() )
  {
    QVERIFY( !outcome.result.ok() );
    // The whole message is compared, since it tells the user the largest number of folds that
    // would be taken.
    QCOMPARE( outcome.result.message(), refusal );
    // A refused run leaves the folder as it was: the input raster and nothing else, so no
    // half-made map or report can be taken for a result.
    QCOMPARE( QDir( mDir->path() ).entryList( QDir::Files ), QStringList { QStringLiteral( "scene.tif" ) } );
    return;
  }
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QCOMPARE( outcome.report.crossValidated, folds > 0 );
  if ( folds > 0 )
  {
    // Each sample is a feature of its own, two per class: every one scored once.
    QCOMPARE( outcome.report.crossValidation.total(), 4LL );
    // Presence has two groups for four folds. The total above shows that this neither repeats nor
    // drops a sample.
    QCOMPARE( outcome.report.grouping[1].groups, 2 );
  }
}

void TestAccuracyRun::classFieldAssessment()
{
  // Water (band 10) in six features of "cover", forest (band 100) in six features of "cover", one
  // of them on four water pixels; meadow (band 200): one 2 x 2 feature of "extra", too few samples.
  TrainingSamples training( 1 );
  for ( int f = 0; f < 6; ++f )
  {
    // Feature ids 0 to 5 are water and 10 to 15 forest, so no id is used twice in layer 0. The
    // samples are made by hand without a raster, so the columns may go beyond WIDTH.
    addFeature( training, 0, f, 2, 20 * f, 0, 4, 4, 10 );
    // Water's first block covers columns and rows 0 to 3. Forest's first one starts at 2, 2 and
    // shares columns and rows 2 to 3 with it, which makes the 4 conflict pixels; the other forest
    // blocks start at row 30, clear of water.
    addFeature( training, 0, 10 + f, 5, 20 * f + ( f == 0 ? 2 : 0 ), f == 0 ? 2 : 30, 4, 4, 100 );
  }
  addFeature( training, 1, 1, 9, 200, 200, 2, 2, 200 );

  const RunRequest request = classFieldRequest();
  AccuracyReport report;
  report.legend = landCover();
  // The assessment writes its findings into this report, so the report has to outlive it. The
  // legend is set before, since the messages take the class names from it.
  AccuracyAssessment assessment( request, report );
  QVERIFY( assessment.describeTraining( training ).ok() );
  // Each of the six features has 16 samples, so 96 per class. The shared pixels count for both
  // classes.
  QCOMPARE( report.trainingClassSamples, ( QMap<int, long long> { { 2, 96 }, { 5, 96 }, { 9, 4 } } ) );
  QCOMPARE( report.trainingSources.size(), 2 );
  QCOMPARE( report.trainingSources[0].layer, QStringLiteral( "cover" ) );
  QCOMPARE( report.trainingSources[0].samples, 192LL );
  QCOMPARE( report.trainingSources[1].layer, QStringLiteral( "extra" ) );
  QCOMPARE( report.conflictPixels, 4LL );
  QCOMPARE( report.classConflicts.size(), 1 );
  QCOMPARE( report.classConflicts[0].layer, QStringLiteral( "cover" ) );
  QCOMPARE( report.classConflicts[0].otherClass, 5 );
  // The order is checked too: conflicts first, then classes with few samples. Only 4 of 96 samples
  // per class are contradicted, so describeTraining() warns but does not refuse.
  QCOMPARE( report.warnings.size(), 2 );
  QVERIFY2( report.warnings[0].startsWith( QStringLiteral( "4 pixels hold samples of more than one class (water (2) in cover and forest (5) in cover: 4)" ) ),
            qPrintable( report.warnings[0] ) );
  QVERIFY2( report.warnings[1].startsWith( QStringLiteral( "Only 4 samples of class meadow (9) were collected (fewer than 10)" ) ),
            qPrintable( report.warnings[1] ) );
  // The presence and absence totals stay at zero in a run by class field; the counts are kept per
  // class instead.
  QVERIFY( report.trainingPresence == 0 && report.trainingAbsence == 0 );

  // Meadow's one block cannot be held out: no estimate, and the notice names the class.
  const FoldAssignment folds( training, report.legend, 5 );
  QVERIFY( !folds.holdsOutEveryClass() );
  // Given the folds that failed to hold out a class, this writes the reason as a notice and leaves
  // the report without an estimate.
  assessment.skipCrossValidation( folds );
  QCOMPARE( report.notices.size(), 1 );
  QVERIFY2( report.notices[0].startsWith( QStringLiteral( "No accuracy estimate by cross-validation: all samples of class meadow (9) lie in one feature" ) ),
            qPrintable( report.notices[0] ) );

  // Without meadow's lone block, the folds hold out every class and score by the legend.
  TrainingSamples two( 1 );
  for ( int f = 0; f < 6; ++f )
  {
    addFeature( two, 0, f, 2, 20 * f, 0, 4, 4, 10 );
    addFeature( two, 0, 10 + f, 5, 20 * f, 30, 4, 4, 100 );
  }
  // The callback trains one fold's model on the samples that subset lists by index. It holds two
  // by reference, so the samples have to stay alive until wait() returns.
  CrossValidation crossValidation(
    two, 5, [&two]( const std::vector<long long> &subset, int ) { return trainModel( two, subset, ClassifierAlgorithm::DecisionTree, true ); }, nullptr,
    report.legend );
  crossValidation.start( 2 );
  // The results may be read only after wait() has returned true.
  QVERIFY( crossValidation.wait() );
  assessment.addCrossValidation( crossValidation );
  // The grouping has an entry for each class of the legend, also for meadow, of which these
  // samples have none: its count is 0 and not missing.
  QCOMPARE( report.grouping.keys(), ( QList<int> { 2, 5, 9 } ) );
  QCOMPARE( report.grouping[2].features, 6 );
  QCOMPARE( report.grouping[9].samples, 0LL );
  // Water is 10 and forest 100 throughout, so one cut parts them and each held-out forest sample
  // is right.
  QCOMPARE( report.crossValidation.count( 5, 5 ), 96LL );
  QCOMPARE( report.crossValidation.legend(), report.legend );

  // The run's model scored on its samples, by the legend: the training fit has a K x K matrix.
  const cv::Ptr<cv::ml::DTrees> trained = trainModel( training, {}, ClassifierAlgorithm::RandomForest, true );
  FlatTreeModel model;
  QVERIFY( model.build( *trained ) );
  // The null pointer stands for no validation samples: the training fit alone is scored.
  QVERIFY( assessment.score( model, training, nullptr ) );
  QVERIFY( report.hasTrainingFit );
  QCOMPARE( report.trainingFit.legend(), report.legend );
  // The 196 samples, 96 + 96 + 4, are all scored, meadow's too. Being too few for cross-validation
  // does not keep a class out of the training fit.
  QCOMPARE( report.trainingFit.total(), training.count() );
  QCOMPARE( report.trainingFit.count( 9, 9 ), 4LL );
  const QJsonObject json = report.toJson();
  QCOMPARE( json.value( QStringLiteral( "training_fit" ) ).toObject().value( QStringLiteral( "codes" ) ).toArray(), ( QJsonArray { 2, 5, 9 } ) );
  // By class field the grouping is an array with one entry per class. A presence and absence run
  // writes an object with a key per side, as knownAnswers() reads it.
  QCOMPARE( json.value( QStringLiteral( "cross_validation" ) ).toObject().value( QStringLiteral( "grouping" ) ).toArray().size(), 3 );
}

void TestAccuracyRun::classFieldValidation_data()
{
  // Codes 2, 5 and 9 are in the legend of the map; 7 and 11 are not. A code may be given twice,
  // which makes two features of that class.
  QTest::addColumn<QList<int>>( "codes" ); // one validation feature of 3 x 3 samples per code
  QTest::addColumn<bool>( "scored" );
  QTest::addColumn<QString>( "message" ); // the notice, or the warning when scored
  QTest::newRow( "one class" ) << QList<int> { 5 } << false
                               << "The validation layers gave samples of one class only (forest (5): 9 samples) inside the raster, so the map cannot be "
                                  "scored on them";
  // The 18 samples of class 7 do not help: at least two classes of the map are needed before
  // anything is scored.
  QTest::newRow( "one class and others" ) << QList<int> { 5, 7, 7 } << false << "The validation layers gave samples of one class only (forest (5): 9 samples)";
  QTest::newRow( "other classes only" ) << QList<int> { 7, 11 } << false
                                        << "The validation layers gave no sample of the map's classes inside the raster (only of the classes 7, 11)";
  // Samples of a foreign class beside two known ones bring a warning, and the rest is scored.
  QTest::newRow( "classes the map lacks" ) << QList<int> { 2, 5, 7 } << true
                                           << "9 validation samples are of classes the map does not have (7): they are left out of the validation scores.";
  QTest::newRow( "two classes" ) << QList<int> { 2, 9 } << true << "";
}

void TestAccuracyRun::classFieldValidation()
{
  QFETCH( QList<int>, codes );
  QFETCH( bool, scored );
  QFETCH( QString, message );
  TrainingSamples training( 1 );
  addFeature( training, 0, 1, 2, 0, 0, 4, 4, 10 );
  addFeature( training, 0, 2, 5, 10, 0, 4, 4, 100 );
  addFeature( training, 1, 3, 9, 20, 0, 4, 4, 200 );
  TrainingSamples validation( 1 );
  // The blocks are 3 wide and 5 columns apart, from column 50, so they meet neither each other nor
  // the training blocks. Class 2 gets the value of training water; the other codes get that of
  // forest, so meadow samples cannot come out right. That is why only the water count is checked
  // at the end.
  for ( int k = 0; k < codes.size(); ++k )
    addFeature( validation, 0, k, codes[k], 50 + 5 * k, 50, 3, 3, codes[k] == 2 ? 10 : 100 );

  const RunRequest request = classFieldRequest();
  AccuracyReport report;
  report.legend = landCover();
  AccuracyAssessment assessment( request, report );
  QVERIFY( assessment.describeTraining( training ).ok() );
  // Kept so that warnings about the training samples do not count as warnings about validation.
  const int warnings = report.warnings.size();
  // The return value tells whether the samples can be scored; on false the report has the reason
  // as a notice, and score() is not called here.
  QCOMPARE( assessment.describeValidation( validation, training ), scored );
  QCOMPARE( report.validationSources.size(), 1 );
  QCOMPARE( report.validationSources[0].layer, QStringLiteral( "check" ) );
  // The samples are counted by their code as given, also for a code the legend lacks: 7 comes
  // first in one row and still has 9.
  QCOMPARE( report.validationClassSamples.value( codes[0] ), 9LL * codes.count( codes[0] ) );
  if ( !scored )
  {
    QCOMPARE( report.notices.size(), 1 );
    QVERIFY2( report.notices[0].startsWith( message ), qPrintable( report.notices[0] ) );
    // Without scores, the reason is what the user must be told at once.
    QCOMPARE( assessment.urgentNotices(), report.notices );
    return;
  }
  QVERIFY( report.notices.isEmpty() );
  QCOMPARE( report.warnings.size(), warnings + ( message.isEmpty() ? 0 : 1 ) );
  if ( !message.isEmpty() )
    QVERIFY2( report.warnings.last().startsWith( message ), qPrintable( report.warnings.last() ) );
  // Nine samples of a class, or none, are too few to trust its scores: told at once, not in the report.
  QCOMPARE( assessment.urgentNotices().size(), 1 );
  // The list names the classes of the legend and skips foreign ones. For codes 2, 5 and 7 it reads
  // forest 9 and meadow 0; for 2 and 9, forest 0 and meadow 9.
  QVERIFY2(
    assessment.urgentNotices()[0].startsWith( QStringLiteral( "The validation scores rest on few samples (water (2): 9, forest (5): %1, meadow (9): %2; "
                                                              "fewer than 10 of a class)" )
                                                .arg( 9 * codes.count( 5 ) )
                                                .arg( 9 * codes.count( 9 ) ) ),
    qPrintable( assessment.urgentNotices()[0] ) );

  // Scored by the legend: samples of a class the map lacks are counted apart.
  FlatTreeModel model;
  // The trained model is a temporary, gone at the end of this statement, so build() has to take
  // over what scoring needs.
  QVERIFY( model.build( *trainModel( training, {}, ClassifierAlgorithm::DecisionTree, true ) ) );
  QVERIFY( assessment.score( model, training, &validation ) );
  QVERIFY( report.validated );
  QCOMPARE( report.validation.outsideLegend(), 9LL * codes.count( 7 ) );
  // For codes 2, 5 and 7 there are 27 samples: 9 lie outside the legend and the matrix holds the
  // other 18.
  QCOMPARE( report.validation.total(), validation.count() - report.validation.outsideLegend() );
  QCOMPARE( report.validation.count( 2, 2 ), 9LL * codes.count( 2 ) );
}

void TestAccuracyRun::contradictingTrainingRefused_data()
{
  QTest::addColumn<bool>( "classField" );
  QTest::addColumn<QString>( "features" ); // "layer class col row w h; ..."
  QTest::addColumn<QString>( "refusal" );  // empty: taken
  QTest::addColumn<QString>( "warning" );  // the conflict warning of a run taken, or what the refusal must not name

  // Presence and absence: layer 0 is the presence layer "water", 1 and 2 the absence layers "land" and "shore".
  QTest::newRow( "the same polygons on both sides" )
    << false << "0 1 0 0 4 4; 1 0 20 0 5 5; 2 0 0 0 4 4"
    << "16 of the 16 presence samples lie on pixels that are absence samples too (presence water and absence shore: 16): the layers contradict "
       "each other there, so no model can learn presence from them. Check that the presence and absence layers mark different places."
    << "";
  // The absence block covers columns 7 to 10 and meets presence in columns 7 to 9: 3 * 4 = 12 of
  // its 16 samples, but only 12 of the 100 presence ones. One class with most of its samples
  // contradicted is enough to refuse.
  QTest::newRow( "absence mostly on presence" )
    << false << "0 1 0 0 10 10; 1 0 7 0 4 4"
    << "12 of the 16 absence samples lie on pixels that are presence samples too (presence water and absence land: 12)"
    << "";
  // The blocks share columns 2 and 3, so 8 of 16 samples on each side. Exactly half is still
  // taken, with a warning.
  QTest::newRow( "half of a class is not most" ) << false << "0 1 0 0 4 4; 1 0 2 0 4 4"
                                                 << ""
                                                 << "8 pixels hold both presence and absence samples (presence water and absence land: 8)";
  // Classes: layer 0 "cover", 1 "extra"; water 2, forest 5, meadow 9.
  QTest::newRow( "a class inside another" ) << true << "0 2 0 0 4 4; 0 5 0 0 2 2; 1 9 10 0 4 4; 0 2 10 0 2 1"
                                            << "4 of the 4 samples of class forest (5) lie on pixels that are samples of another class too (water (2) in "
                                               "cover and forest (5) in cover: 4): the layers contradict each other there, so no model can learn that "
                                               "class from them. Check where these features overlap."
                                            << "meadow";
  // Meadow covers the upper row of water's 2 x 2 block and forest the lower one. Neither takes
  // more than half of water, but together they take all 4 samples, so the shares have to be added
  // up. Forest loses 2 of its 4 samples and meadow 2 of 11, so water is the class refused.
  QTest::newRow( "a class mostly on two others" ) << true << "0 2 0 0 2 2; 1 9 0 0 2 1; 0 5 0 1 2 1; 0 5 20 0 2 2; 1 9 20 20 3 3"
                                                  << "4 of the 4 samples of class water (2) lie on pixels that are samples of another class too (water (2) "
                                                     "in cover and forest (5) in cover: 2; water (2) in cover and meadow (9) in extra: 2)"
                                                  << "";
  // Forest starts in water's last column: column 3 over 4 rows gives 4 of 16 samples for each.
  QTest::newRow( "few pixels of a class" ) << true << "0 2 0 0 4 4; 0 5 3 0 4 4; 1 9 20 0 4 4"
                                           << ""
                                           << "4 pixels hold samples of more than one class (water (2) in cover and forest (5) in cover: 4)";
}

void TestAccuracyRun::contradictingTrainingRefused()
{
  QFETCH( bool, classField );
  QFETCH( QString, features );
  QFETCH( QString, refusal );
  QFETCH( QString, warning );
  const TrainingSamples training = samplesOf( features );
  const RunRequest request = classField ? classFieldRequest() : presenceAbsenceRequest();
  AccuracyReport report;
  // The legend has to suit the request, as the codes in the layout are read by it: 0 and 1 for
  // presence and absence, or 2, 5 and 9.
  report.legend = classField ? landCover() : ClassLegend::presenceAbsence();
  AccuracyAssessment assessment( request, report );
  const StepResult described = assessment.describeTraining( training );
  if ( refusal.isEmpty() )
  {
    QVERIFY2( described.ok(), qPrintable( described.message() ) );
    // A layout that is taken still has shared pixels, so it must bring the conflict warning, and
    // as the first one.
    QVERIFY( !report.warnings.isEmpty() );
    QVERIFY2( report.warnings[0].startsWith( warning ), qPrintable( report.warnings[0] ) );
    return;
  }
  QVERIFY( !described.ok() );
  // In "a class inside another" water also shares 2 pixels with meadow. They do not contradict
  // forest, so the message must not send the user there.
  QVERIFY2( described.message().startsWith( refusal ), qPrintable( described.message() ) );
  // Only the pairs of the refused class are named.
  if ( !warning.isEmpty() )
    QVERIFY2( !described.message().contains( warning ), qPrintable( described.message() ) );
}

void TestAccuracyRun::contradictingLayersStopTheRun()
{
  // The water polygons drawn again as absence: every sample of both classes is contradicted.
  auto copy = polygons( QStringLiteral( "water copy" ),
                        { box( 2, 2, 4, 4 ), box( 12, 2, 4, 4 ), box( 22, 2, 4, 4 ), box( 2, 20, 4, 4 ), box( 22, 30, 4, 4 ), box( 60, 30, 3, 3 ) } );
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "twice.tif" ) ) );
  // The copy joins the land layer. Absence then has 89 + 125 = 214 samples, fewer than half of
  // them contradicted, while presence loses all 89; so the message is about presence.
  r.absenceLayers << VectorSource::fromLayer( copy.get() );
  // Asks for the sample points as well, so that the folder listing below also shows that no points
  // file is left behind.
  r.savePoints = true;
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY( !outcome.result.ok() );
  QCOMPARE( outcome.result.message(),
            QStringLiteral( "89 of the 89 presence samples lie on pixels that are absence samples too (presence water and absence water copy: 89): the layers "
                            "contradict each other there, so no model can learn presence from them. Check that "
                            "the presence and absence layers mark different places." ) );
  // Refused before training: no model, no map, no points, nothing else.
  QVERIFY( !feedback.stages.contains( RunStage::Training ) );
  // The contradiction is found on the samples alone, before anything is written.
  QCOMPARE( QDir( mDir->path() ).entryList( QDir::Files ), QStringList { QStringLiteral( "scene.tif" ) } );
}

void TestAccuracyRun::contradictingValidationLeftOut()
{
  // Validation: water 9 + 4 pixels, land 16 and 3 pixels on the 9 water ones.
  auto checkWater = polygons( QStringLiteral( "check water" ), { box( 30, 10, 3, 3 ), box( 3, 3, 2, 2 ) } );
  // The second box is the top row of the 3 x 3 water box: 3 pixels that hold both classes.
  auto checkLand = polygons( QStringLiteral( "check land" ), { box( 50, 30, 4, 4 ), box( 30, 10, 3, 1 ) } );
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "vc.tif" ) ) );
  r.validationPresenceLayers << VectorSource::fromLayer( checkWater.get() );
  r.validationAbsenceLayers << VectorSource::fromLayer( checkLand.get() );
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  const AccuracyReport &report = outcome.report;
  // These counts are taken before the shared pixels are left out: 9 + 4 and 16 + 3. The scores
  // below rest on fewer samples.
  QCOMPARE( report.validationPresence, 13LL );
  QCOMPARE( report.validationAbsence, 19LL );
  // The 3 + 3 samples of the shared pixels are left out: the rest are all right.
  QVERIFY( report.validated );
  QCOMPARE( counts( report.validation ), ( QList<long long> { 16, 0, 0, 10 } ) );
  // Samples and pixels differ in the first message: 3 pixels hold 6 samples, one per class. Both
  // warnings give their share of all 32 samples, not of the 26 that are scored.
  QCOMPARE( report.warnings.size(), 2 );
  QCOMPARE( report.warnings[0], QStringLiteral( "6 of the 32 validation samples lie on 3 pixels that the validation layers give two classes (presence check "
                                                "water and absence check land: 3): they are left out of the validation scores. Check where these layers "
                                                "overlap." ) );
  QVERIFY2( report.warnings[1].startsWith( QStringLiteral( "4 of the 32 validation samples lie on pixels that are also training samples" ) ),
            qPrintable( report.warnings[1] ) );
  QCOMPARE( feedback.notices.size(), 2 );

  // Validation layers that mark the same places as both classes leave nothing to score.
  auto sameAsWater = polygons( QStringLiteral( "same as water" ), { box( 30, 10, 3, 3 ), box( 3, 3, 2, 2 ) } );
  // The two layers hold the same 13 pixels, so 13 + 13 = 26 samples and none left after the shared
  // ones are taken out.
  RunRequest same = request( mScene, mDir->filePath( QStringLiteral( "vs.tif" ) ) );
  same.validationPresenceLayers << VectorSource::fromLayer( checkWater.get() );
  same.validationAbsenceLayers << VectorSource::fromLayer( sameAsWater.get() );
  testutils::RecordingFeedback told;
  const RunOutcome unscored = runClassification( same, told );
  QVERIFY2( unscored.result.ok(), qPrintable( unscored.result.message() ) );
  // The run itself succeeds, as with the other validation layers that cannot be used: the map is
  // made and stays unscored.
  QVERIFY( !unscored.report.validated );
  QVERIFY( readJson( unscored.reportPath ).value( QStringLiteral( "validation" ) ).isNull() );
  QCOMPARE( unscored.report.notices,
            QStringList { QStringLiteral( "Each of the 26 validation samples lies on a pixel that the validation layers give two classes, so the map cannot be "
                                          "scored on them and the report has no validation part. Give validation layers that mark each class in places of "
                                          "its own." ) } );
  QCOMPARE( told.notices.size(), 2 );
  // The reason is told to the user in the report's own words, as the second of the two notices.
  QCOMPARE( told.notices[1].second, unscored.report.notices[0] );

  // Classes: water and forest validation features sharing 6 pixels; 3 + 3 samples are scored.
  const TrainingSamples training = samplesOf( QStringLiteral( "0 2 0 0 4 4; 0 5 10 0 4 4; 1 9 20 0 4 4" ) );
  // Water covers columns 50 to 52 and forest 51 to 53. They share 2 columns of 3 rows, 6 pixels
  // and 12 samples, which leaves column 50 for water and column 53 for forest.
  const TrainingSamples validation = samplesOf( QStringLiteral( "0 2 50 50 3 3; 0 5 51 50 3 3" ) );
  const RunRequest classRequest = classFieldRequest();
  AccuracyReport classReport;
  classReport.legend = landCover();
  AccuracyAssessment assessment( classRequest, classReport );
  QVERIFY( assessment.describeTraining( training ).ok() );
  // Enough is left for two classes, so the samples can still be scored in spite of the conflict.
  QVERIFY( assessment.describeValidation( validation, training ) );
  // As above, the class counts include the samples that are left out later.
  QCOMPARE( classReport.validationClassSamples, ( QMap<int, long long> { { 2, 9 }, { 5, 9 } } ) );
  QCOMPARE( classReport.warnings.last(),
            QStringLiteral( "12 of the 18 validation samples lie on 6 pixels that the validation layers give two classes (water (2) "
                            "in check and forest (5) in check: 6): they are left out of the validation scores. Check where these "
                            "layers overlap." ) );
  FlatTreeModel model;
  QVERIFY( model.build( *trainModel( training, {}, ClassifierAlgorithm::DecisionTree, true ) ) );
  QVERIFY( assessment.score( model, training, &validation ) );
  QCOMPARE( classReport.validation.total(), 6LL );
  // The band value is the class code in both sets, so the 6 remaining samples must all be right.
  // The sum says so without fixing how they split.
  QCOMPARE( classReport.validation.count( 2, 2 ) + classReport.validation.count( 5, 5 ), 6LL );
}

void TestAccuracyRun::fewValidationSamplesTold()
{
  // Six presence validation samples and sixteen absence ones: a perfect score from too few.
  auto checkWater = polygons( QStringLiteral( "check water" ), { box( 30, 10, 3, 2 ) } );
  auto checkLand = polygons( QStringLiteral( "check land" ), { box( 50, 30, 4, 4 ) } );
  RunRequest r = request( mScene, mDir->filePath( QStringLiteral( "few.tif" ) ) );
  // This box touches no training polygon, so no overlap warning joins the one notice expected
  // below.
  r.validationPresenceLayers << VectorSource::fromLayer( checkWater.get() );
  r.validationAbsenceLayers << VectorSource::fromLayer( checkLand.get() );
  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  QVERIFY2( outcome.result.ok(), qPrintable( outcome.result.message() ) );
  QVERIFY( outcome.report.validated );
  // All 22 samples are right. A score this high is the case in which the user most needs to hear
  // that 6 presence samples say little.
  QCOMPARE( outcome.report.validation.overallAccuracy(), 1.0 );
  const QString told =
    QStringLiteral( "The validation scores rest on few samples (presence: 6; fewer than 10 of a class), so they say little about how accurate "
                    "the map is, however high they are. Add validation features of these classes." );
  // Only presence is named: the 16 absence samples are above the limit of 10.
  QCOMPARE( feedback.notices.size(), 1 );
  QCOMPARE( feedback.notices[0].second, told );
  // The report gives the counts it rests on; the warning is the user's, not the report's.
  QVERIFY( outcome.report.warnings.isEmpty() && outcome.report.notices.isEmpty() );
  QCOMPARE( outcome.report.validationPresence, 6LL );
  // The same heading that unusableValidationLayers() expects to be absent when nothing was scored.
  QVERIFY( outcome.report.text().contains( QStringLiteral( "Validation layers, 6 presence and 16 absence samples" ) ) );
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file; it has
// to come after the class.
ARBOLUX_TEST_MAIN( TestAccuracyRun )
#include "test_accuracyrun.moc"
