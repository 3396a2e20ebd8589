// Tests of the table of a run's options and of the gate that checks a request against it before
// a run reads anything.

#include <cmath>

#include "classificationrun.h"
#include "nodatavalues.h"
#include "requestcheck.h"
#include "runplan.h"
#include "testutils.h"

Q_DECLARE_METATYPE( RunOption )

namespace
{
  //! Sets \a option of \a request to \a value: a window value within a window of 2 2 5 5, a kernel size with the smoothing on.
  void setRequestValue( RunRequest &request, RunOption option, long long value )
  {
    if ( const std::optional<ModelParameters::Parameter> parameter = RunOptions::parameter( option ) )
    {
      request.parameters.setValue( *parameter, static_cast<int>( value ) );
      return;
    }
    const int v = static_cast<int>( value );
    switch ( option )
    {
      case RunOption::KernelSize:
        request.smooth = true;
        request.kernelSize = v;
        break;
      case RunOption::Folds:
        request.folds = v;
        break;
      case RunOption::MaxSamplesPerClass:
        request.maxSamplesPerClass = value;
        break;
      case RunOption::WindowXOffset:
        request.window = { v, 2, 5, 5 };
        break;
      case RunOption::WindowYOffset:
        request.window = { 2, v, 5, 5 };
        break;
      case RunOption::WindowWidth:
        request.window = { 2, 2, v, 5 };
        break;
      case RunOption::WindowHeight:
        request.window = { 2, 2, 5, v };
        break;
      default:
        break;
    }
  }
} // namespace

class TestRequestCheck : public QObject
{
    Q_OBJECT

  private slots:
    void theTable();
    void values_data();
    void values();
    void valuesTheRunDoesNotUse();
    void firstRefusalInTableOrder();
    void planRefusesBeforeReading_data();
    void planRefusesBeforeReading();
};

void TestRequestCheck::theTable()
{
  const RunRequest defaults;
  QStringList names;
  for ( const RunOption option : RunOptions::options() )
  {
    const OptionSpec &spec = RunOptions::spec( option );
    names << QLatin1String( spec.name );
    QVERIFY2( spec.descriptionText && spec.labelText, spec.name );
    // A default stands for itself unless the row says what stands instead.
    if ( !spec.defaultText )
      QVERIFY2( spec.accepts( spec.defaultValue ), spec.name );
    // What the request holds when nothing is set is the table's default, and passes the gate.
    if ( const std::optional<long long> value = requestValue( defaults, option ) )
      QCOMPARE( *value, spec.defaultValue );
    if ( const std::optional<ModelParameters::Parameter> parameter = RunOptions::parameter( option ) )
      QCOMPARE( &spec, &ModelParameters::spec( *parameter ) );
  }
  QCOMPARE( RunOptions::options().size(), static_cast<int>( RunOption::WindowHeight ) + 1 );
  const int count = names.size();
  names.removeDuplicates();
  QCOMPARE( names.size(), count );
  QVERIFY( checkRunRequest( defaults ).ok() );
  // The rows name the settings keys the engine reads the same values from.
  QCOMPARE( QLatin1String( RunOptions::spec( RunOption::NoDataValue ).name ), QLatin1String( NO_DATA_KEY ) );
  QCOMPARE( QLatin1String( RunOptions::spec( RunOption::MaxSamplesPerClass ).name ), QLatin1String( MAX_SAMPLES_KEY ) );
  QCOMPARE( defaults.kernelSize, 3 );
  QCOMPARE( defaults.folds, 5 );
  QCOMPARE( maxValidationFolds(), 100 );
}

void TestRequestCheck::values_data()
{
  QTest::addColumn<RunOption>( "option" );
  QTest::addColumn<qlonglong>( "value" );
  QTest::addColumn<QString>( "refusal" ); // empty: accepted

  QTest::newRow( "tree depth 0" ) << RunOption::TreeMaxDepth << 0LL << "The value 0 for the decision tree's maximum depth is out of range: use 1 to 25.";
  QTest::newRow( "tree depth 25" ) << RunOption::TreeMaxDepth << 25LL << "";
  QTest::newRow( "forest node size 0" ) << RunOption::ForestMinSamples << 0LL
                                        << "The value 0 for the random forest's minimum samples per node is out of range: use 1 to 1000000.";
  QTest::newRow( "seed -1" ) << RunOption::Seed << -1LL << "The value -1 for the random forest's seed is out of range: use 0 to 2147483647.";
  QTest::newRow( "kernel 1" ) << RunOption::KernelSize << 1LL << "";
  QTest::newRow( "kernel 11" ) << RunOption::KernelSize << 11LL << "";
  QTest::newRow( "kernel 0" ) << RunOption::KernelSize << 0LL << "The kernel size must be an odd number from 1 to 11.";
  QTest::newRow( "kernel 4" ) << RunOption::KernelSize << 4LL << "The kernel size must be an odd number from 1 to 11.";
  // The engine's filter would take 13; a run does not.
  QTest::newRow( "kernel 13" ) << RunOption::KernelSize << 13LL << "The kernel size must be an odd number from 1 to 11.";
  QTest::newRow( "no folds" ) << RunOption::Folds << 0LL << "";
  QTest::newRow( "two folds" ) << RunOption::Folds << 2LL << "";
  QTest::newRow( "100 folds" ) << RunOption::Folds << 100LL << "";
  QTest::newRow( "one fold" ) << RunOption::Folds << 1LL << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 1 was given.";
  QTest::newRow( "101 folds" ) << RunOption::Folds << 101LL
                               << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 101 was given.";
  QTest::newRow( "no sample limit" ) << RunOption::MaxSamplesPerClass << 0LL << "";
  QTest::newRow( "negative sample limit" ) << RunOption::MaxSamplesPerClass << -3LL
                                           << "The most samples per class must be a whole number of 0 (no limit) or more.";
  QTest::newRow( "window at column 0" ) << RunOption::WindowXOffset << 0LL << "";
  QTest::newRow( "window left of the raster" ) << RunOption::WindowXOffset << -1LL << "The window's column must be a whole number of 0 or more.";
  QTest::newRow( "window above the raster" ) << RunOption::WindowYOffset << -4LL << "The window's row must be a whole number of 0 or more.";
  QTest::newRow( "window of no width" ) << RunOption::WindowWidth << 0LL << "The window's width must be a whole number of 1 or more.";
  QTest::newRow( "window of negative height" ) << RunOption::WindowHeight << -5LL << "The window's height must be a whole number of 1 or more.";
}

void TestRequestCheck::values()
{
  QFETCH( RunOption, option );
  QFETCH( qlonglong, value );
  QFETCH( QString, refusal );

  RunRequest request;
  setRequestValue( request, option, value );
  QCOMPARE( requestValue( request, option ), std::optional<long long>( value ) );
  RunOption refused = RunOption::NoDataValue;
  const StepResult checked = checkRunRequest( request, &refused );
  QCOMPARE( checked.message(), refusal );
  QCOMPARE( checked.ok(), refusal.isEmpty() );
  QCOMPARE( refused, refusal.isEmpty() ? RunOption::NoDataValue : option );
}

void TestRequestCheck::valuesTheRunDoesNotUse()
{
  RunRequest request;
  // A kernel size without smoothing is never given to the filter.
  request.kernelSize = 4;
  QVERIFY( checkRunRequest( request ).ok() );
  request.smooth = true;
  QVERIFY( !checkRunRequest( request ).ok() );

  // Four zeros are the whole raster, not a window.
  request = RunRequest();
  request.window = RasterWindow();
  QVERIFY( !requestValue( request, RunOption::WindowWidth ) );
  QVERIFY( checkRunRequest( request ).ok() );
  request.window = { 0, 0, 0, 5 };
  QCOMPARE( checkRunRequest( request ).message(), QStringLiteral( "The window's width must be a whole number of 1 or more." ) );

  // Any no-data value is taken, as the command line and the settings read it.
  for ( const double value : { std::nan( "" ), HUGE_VAL, -HUGE_VAL, -9999.0 } )
  {
    request = RunRequest();
    request.noDataValue = value;
    QVERIFY( checkRunRequest( request ).ok() );
  }
}

void TestRequestCheck::firstRefusalInTableOrder()
{
  RunRequest request;
  request.maxSamplesPerClass = -1;
  request.folds = 1;
  request.parameters.forestTrees = 0;
  RunOption refused = RunOption::NoDataValue;
  QCOMPARE( checkRunRequest( request, &refused ).message(),
            QStringLiteral( "The value 0 for the random forest's number of trees is out of range: use 1 to 1000." ) );
  QCOMPARE( refused, RunOption::ForestTrees );
  request.parameters.forestTrees = 10;
  QVERIFY( !checkRunRequest( request, &refused ).ok() );
  QCOMPARE( refused, RunOption::Folds );
}

void TestRequestCheck::planRefusesBeforeReading_data()
{
  QTest::addColumn<RunOption>( "option" );
  QTest::addColumn<qlonglong>( "value" );
  QTest::addColumn<QString>( "refusal" );

  QTest::newRow( "one fold" ) << RunOption::Folds << 1LL << "from 2 to 100; 1 was given";
  QTest::newRow( "too many folds" ) << RunOption::Folds << 101LL << "from 2 to 100; 101 was given";
  QTest::newRow( "even kernel" ) << RunOption::KernelSize << 6LL << "The kernel size must be an odd number from 1 to 11.";
  QTest::newRow( "tree too deep" ) << RunOption::TreeMaxDepth << 26LL << "use 1 to 25";
  QTest::newRow( "window left of the raster" ) << RunOption::WindowXOffset << -1LL << "The window's column";
}

void TestRequestCheck::planRefusesBeforeReading()
{
  QFETCH( RunOption, option );
  QFETCH( qlonglong, value );
  QFETCH( QString, refusal );

  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  const QString raster = dir.filePath( QStringLiteral( "scene.tif" ) );
  const double geoTransform[6] = { 0, 1, 0, 20, 0, -1 };
  QVERIFY( testutils::writeRaster( raster, 20, 20, 2, geoTransform, testutils::wktForEpsg( 32633 ), []( int band, int col, int ) { return band * col; } ) );
  auto presence =
    testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ), { "POLYGON((1 1, 9 1, 9 19, 1 19, 1 1))" } );
  auto absence =
    testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ), { "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))" } );
  RunRequest request = testutils::runRequest( { raster }, presence.get(), absence.get(), dir.filePath( QStringLiteral( "r.tif" ) ) );
  setRequestValue( request, option, value );
  const QStringList before = QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );

  // Refused before the plan reads the raster: it knows no file the raster is made of.
  const RunPlan plan( request );
  QVERIFY( !plan.check().ok() );
  QVERIFY2( plan.check().message().contains( refusal ), qPrintable( plan.check().message() ) );
  QVERIFY( plan.protectedFiles().isEmpty() );
  QVERIFY( plan.files().isEmpty() );

  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QCOMPARE( outcome.result.message(), plan.check().message() );
  QCOMPARE( feedback.runFraction(), 0.0 );
  QCOMPARE( QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), before );
}

ARBOLUX_TEST_MAIN( TestRequestCheck )
#include "test_requestcheck.moc"
