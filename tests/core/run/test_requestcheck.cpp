// Tests of the table of a run's options and of the gate that checks a request against it before
// a run reads anything.

#include <cmath>

#include <ogrsf_frmts.h>

#include "classificationrun.h"
#include "nodatavalues.h"
#include "ogrfeaturesource.h"
#include "requestcheck.h"
#include "runplan.h"
#include "testutils.h"

// Lets RunOption be a column type of the data tables below and be fetched from them. It has to
// stand at global scope, before the first use of the type in a column.
Q_DECLARE_METATYPE( RunOption )

namespace
{
  //! Sets \a option of \a request to \a value: a window value within a window of 2 2 5 5, a kernel size with the smoothing on.
  void setRequestValue( RunRequest &request, RunOption option, long long value )
  {
    // Options that are model parameters are set through the parameter table and leave here; the
    // switch below handles options that are fields of the request itself.
    if ( const std::optional<ModelParameters::Parameter> parameter = RunOptions::parameter( option ) )
    {
      request.parameters.setValue( *parameter, static_cast<int>( value ) );
      return;
    }
    // Narrowed for the int fields. The sample limit below takes the long long as it came, so a
    // large limit is not cut down on the way.
    const int v = static_cast<int>( value );
    switch ( option )
    {
      case RunOption::KernelSize:
        // The gate looks at the kernel size only when smoothing is on. Without this line a size of
        // 4 would be taken and the rows that expect a refusal would fail.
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
        // The other three values are good ones, so if the window is refused it is for the value
        // under test. The order is column, row, width, height.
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
      // An option without a case leaves the request as it was. values() would notice, because it
      // reads the value back before it runs the gate.
      default:
        break;
    }
  }

  //! Writes the 20 x 20 raster of two bands the plans below read.
  bool writeScene( const QString &path )
  {
    // North up, with the top left corner at (0, 20) and pixels one unit wide and high, so the
    // raster covers 0 to 20 on both axes. The polygons below use the same coordinates and fall
    // inside it.
    const double geoTransform[6] = { 0, 1, 0, 20, 0, -1 };
    // The row is left out of the value, so within a band the values can change from left to right
    // only, the direction in which the two training halves lie apart.
    return testutils::writeRaster( path, 20, 20, 2, geoTransform, testutils::wktForEpsg( 32633 ), []( int band, int col, int ) { return band * col; } );
  }

  //! Writes a GeoPackage layer \a name of polygons over the left and right halves of a 20 x 20 raster, with a field "cover" of \a type holding \a values.
  bool writeClassLayer( const QString &path, const char *name, OGRFieldType type, const QStringList &values )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GPKG" );
    // An existing file is opened for update and gains a layer; otherwise it is created. Calling
    // this several times with one path therefore collects layers in one package. The dataset is
    // closed when the function returns, so the next call finds a complete file.
    GDALDatasetUniquePtr ds( QFile::exists( path ) ? GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_UPDATE )
                                                   : driver->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !ds )
      return false;
    OGRSpatialReference srs;
    srs.importFromEPSG( 32633 );
    OGRLayer *layer = ds->CreateLayer( name, &srs, wkbPolygon, nullptr );
    OGRFieldDefn cover( "cover", type );
    // The null test has to come first: CreateLayer() returns null on failure, and the second half
    // calls through that pointer.
    if ( !layer || layer->CreateField( &cover ) != OGRERR_NONE )
      return false;
    // The halves keep one unit from the raster's edge and two from each other (9 to 11), so no
    // pixel belongs to both.
    const char *halves[2] = { "POLYGON((1 1, 9 1, 9 19, 1 19, 1 1))", "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))" };
    for ( int i = 0; i < values.size(); ++i )
    {
      OGRFeature feature( layer->GetLayerDefn() );
      // The value is passed as text and OGR converts it to the field's type: "1.5" becomes the
      // number 1.5 in an OFTReal field and stays text in an OFTString one. One helper can so write
      // names, codes and fractions.
      feature.SetField( "cover", values.at( i ).toUtf8().constData() );
      OGRGeometry *geometry = nullptr;
      // The values take turns between the halves: with "sea" and "forest", sea gets the left half
      // and forest the right. A third value would lie on the left one again.
      OGRGeometryFactory::createFromWkt( halves[i % 2], nullptr, &geometry );
      feature.SetGeometryDirectly( geometry );
      if ( layer->CreateFeature( &feature ) != OGRERR_NONE )
        return false;
    }
    return true;
  }

  //! Layer \a name of the GeoPackage at \a path, read by the OGR reader.
  VectorSource classSource( const QString &path, const QString &name )
  {
    // For classes.gpkg and names this gives "classes.gpkg|layername=names". Both parts go into one
    // arg() call, which replaces them in a single pass, so a percent sign and digit in the path is
    // not taken for a place to fill.
    const QString uri = QStringLiteral( "%1|layername=%2" ).arg( path, name );
    return VectorSource::fromOgr( OgrFeatureSource::openUri( uri ), name, uri );
  }

  //! Some layer, for the rules that look only at which layers a request has.
  QList<VectorSource> someLayer()
  {
    // Only the name is set and no features stand behind it, so such a layer suits checks that ask
    // whether a list is empty, not ones that read it.
    VectorSource layer;
    layer.name = QStringLiteral( "some" );
    return { layer };
  }
} // namespace

// The tests work on two levels. Some call checkRunRequest() and checkRunLayers() directly and
// compare whole messages; others give the same kinds of bad request to RunPlan, and in part to
// runClassification(), to show that the refusal arrives unchanged and before the raster is read.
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
    void layersThatGoTogether_data();
    void layersThatGoTogether();
    void classFieldRefusedBeforeReading_data();
    void classFieldRefusedBeforeReading();
    void classFieldLayersProtected();
};

// Walks over each option and holds the table against three other places that must agree with it:
// the untouched request, the model's own parameter table and the keys of the settings.
void TestRequestCheck::theTable()
{
  const RunRequest defaults;
  QStringList names;
  for ( const RunOption option : RunOptions::options() )
  {
    const OptionSpec &optionRow = RunOptions::rowOf( option );
    names << QLatin1String( optionRow.name );
    QVERIFY2( optionRow.descriptionText && optionRow.labelText, optionRow.name );
    // A default stands for itself unless the row says what stands instead.
    if ( !optionRow.defaultText )
      QVERIFY2( optionRow.accepts( optionRow.defaultValue ), optionRow.name );
    // What the request holds when nothing is set is the table's default, and passes the gate.
    if ( const std::optional<long long> value = requestValue( defaults, option ) )
      QCOMPARE( *value, optionRow.defaultValue );
    // Compares addresses, not contents: the run's table has to hand out the model table's own row.
    // A copy with equal values would fail, since its limits could later drift from the model's.
    if ( const std::optional<ModelParameters::Parameter> parameter = RunOptions::parameter( option ) )
      QCOMPARE( &optionRow, &ModelParameters::rowOf( *parameter ) );
  }
  // Relies on WindowHeight being the last option and on the options counting up from 0 without
  // gaps. An option added after it makes this count wrong until the line names the new last one.
  QCOMPARE( RunOptions::options().size(), static_cast<int>( RunOption::WindowHeight ) + 1 );
  // Names have to be unique, since they serve as keys. Removing duplicates would shorten the list,
  // so an unchanged length shows there were none.
  const int count = names.size();
  names.removeDuplicates();
  QCOMPARE( names.size(), count );
  // The request names neither raster nor layer and still passes: this gate judges the values of
  // options, and the rules about layers belong to checkRunLayers().
  QVERIFY( checkRunRequest( defaults ).ok() );
  // The rows name the settings keys the engine reads the same values from.
  QCOMPARE( QLatin1String( RunOptions::rowOf( RunOption::NoDataValue ).name ), QLatin1String( NO_DATA_KEY ) );
  QCOMPARE( QLatin1String( RunOptions::rowOf( RunOption::MaxSamplesPerClass ).name ), QLatin1String( MAX_SAMPLES_KEY ) );
  // Written as plain numbers on purpose of comparison: the loop above accepts any default on which
  // table and request agree, while these lines fail if both change together.
  QCOMPARE( defaults.kernelSize, 3 );
  QCOMPARE( defaults.folds, 5 );
  QCOMPARE( maxValidationFolds(), 100 );
}

void TestRequestCheck::values_data()
{
  QTest::addColumn<RunOption>( "option" );
  QTest::addColumn<qlonglong>( "value" );
  QTest::addColumn<QString>( "refusal" ); // empty: accepted

  // The rows sit on the limits or one step beyond them, where a wrong comparison shows. Here 0 is
  // just below the lowest depth and 25, in the next row, is the highest one still taken. The texts
  // are compared whole, including the limits they quote.
  QTest::newRow( "tree depth 0" ) << RunOption::TreeMaxDepth << 0LL << "The value 0 for the decision tree's maximum depth is out of range: use 1 to 25.";
  QTest::newRow( "tree depth 25" ) << RunOption::TreeMaxDepth << 25LL << "";
  QTest::newRow( "forest node size 0" ) << RunOption::ForestMinSamples << 0LL
                                        << "The value 0 for the random forest's minimum samples per node is out of range: use 1 to 1000000.";
  QTest::newRow( "seed -1" ) << RunOption::Seed << -1LL << "The value -1 for the random forest's seed is out of range: use 0 to 2147483647.";
  QTest::newRow( "kernel 1" ) << RunOption::KernelSize << 1LL << "";
  QTest::newRow( "kernel 11" ) << RunOption::KernelSize << 11LL << "";
  // Two rules meet in one message: 0 breaks the range and the parity, and 4 lies within the range
  // and breaks the parity alone.
  QTest::newRow( "kernel 0" ) << RunOption::KernelSize << 0LL << "The kernel size must be an odd number from 1 to 11.";
  QTest::newRow( "kernel 4" ) << RunOption::KernelSize << 4LL << "The kernel size must be an odd number from 1 to 11.";
  // The engine's filter would take 13; a run does not.
  QTest::newRow( "kernel 13" ) << RunOption::KernelSize << 13LL << "The kernel size must be an odd number from 1 to 11.";
  // The folds taken do not form one unbroken range: 0 switches the estimate off, and real counts
  // run from 2 to 100. That leaves 1 as a gap between two good values, which a plain minimum and
  // maximum could not express.
  QTest::newRow( "no folds" ) << RunOption::Folds << 0LL << "";
  QTest::newRow( "two folds" ) << RunOption::Folds << 2LL << "";
  QTest::newRow( "100 folds" ) << RunOption::Folds << 100LL << "";
  QTest::newRow( "one fold" ) << RunOption::Folds << 1LL << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 1 was given.";
  QTest::newRow( "101 folds" ) << RunOption::Folds << 101LL
                               << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 101 was given.";
  // Zero means no limit, so it is the smallest value taken and -3 below is refused.
  QTest::newRow( "no sample limit" ) << RunOption::MaxSamplesPerClass << 0LL << "";
  QTest::newRow( "negative sample limit" ) << RunOption::MaxSamplesPerClass << -3LL
                                           << "The most samples per class must be a whole number of 0 (no limit) or more.";
  // Offsets start at 0 and sizes at 1, so 0 is good for the column here and refused for the width
  // below. The gate knows no raster size, hence there is no upper limit to test.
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
  // Proves that the helper wrote to the place the gate reads. Otherwise a row that expects
  // acceptance could pass on the default value without testing anything.
  QCOMPARE( requestValue( request, option ), std::optional<long long>( value ) );
  // Used as a marker: no row of the table sets this option, so finding it unchanged after an
  // accepted request shows that checkRunRequest() writes here only when it refuses.
  RunOption refused = RunOption::NoDataValue;
  const StepResult checked = checkRunRequest( request, &refused );
  // An accepted request has an empty message, so the same comparison serves both kinds of row.
  QCOMPARE( checked.message(), refusal );
  QCOMPARE( checked.ok(), refusal.isEmpty() );
  QCOMPARE( refused, refusal.isEmpty() ? RunOption::NoDataValue : option );
}

// The gate looks only at values that have an effect on the run. Each pair below changes one thing,
// so that the same kind of value goes from ignored to refused.
void TestRequestCheck::valuesTheRunDoesNotUse()
{
  RunRequest request;
  // A kernel size without smoothing is never given to the filter.
  request.kernelSize = 4;
  QVERIFY( checkRunRequest( request ).ok() );
  // The kernel size is still 4. Turning smoothing on is enough to bring it before the gate.
  request.smooth = true;
  QVERIFY( !checkRunRequest( request ).ok() );

  // Four zeros are the whole raster, not a window.
  request = RunRequest();
  request.window = RasterWindow();
  // The option counts as not set, so requestValue() returns nothing and not 0. A 0 would be
  // refused as a width.
  QVERIFY( !requestValue( request, RunOption::WindowWidth ) );
  QVERIFY( checkRunRequest( request ).ok() );
  // One value other than zero makes it a window. The height of 5 does that here, and the width of
  // 0 is then judged and refused.
  request.window = { 0, 0, 0, 5 };
  QCOMPARE( checkRunRequest( request ).message(), QStringLiteral( "The window's width must be a whole number of 1 or more." ) );

  // Any no-data value is taken, as the command line and the settings read it.
  for ( const double value : { std::nan( "" ), HUGE_VAL, -HUGE_VAL, -9999.0 } )
  {
    // Starts from a fresh request each time, so the result depends on the no-data value alone and
    // not on the window refused above.
    request = RunRequest();
    request.noDataValue = value;
    QVERIFY( checkRunRequest( request ).ok() );
  }
}

// Three values are wrong at once, and they are set in the reverse of the order in which they are
// reported. The answer therefore cannot follow from the order of assignment.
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
  // With the number of trees put right, the folds are next, although the sample limit of -1 is
  // still wrong too.
  request.parameters.forestTrees = 10;
  QVERIFY( !checkRunRequest( request, &refused ).ok() );
  // The variable still held ForestTrees from the first call, so this also shows that a later
  // refusal overwrites it.
  QCOMPARE( refused, RunOption::Folds );
}

void TestRequestCheck::planRefusesBeforeReading_data()
{
  QTest::addColumn<RunOption>( "option" );
  QTest::addColumn<qlonglong>( "value" );
  QTest::addColumn<QString>( "refusal" );

  // These texts are fragments, as the test looks for them inside the message; the full wording is
  // held by the rows of values_data().
  QTest::newRow( "one fold" ) << RunOption::Folds << 1LL << "from 2 to 100; 1 was given";
  QTest::newRow( "too many folds" ) << RunOption::Folds << 101LL << "from 2 to 100; 101 was given";
  QTest::newRow( "even kernel" ) << RunOption::KernelSize << 6LL << "The kernel size must be an odd number from 1 to 11.";
  // One more than the deepest tree that is taken.
  QTest::newRow( "tree too deep" ) << RunOption::TreeMaxDepth << 26LL << "use 1 to 25";
  QTest::newRow( "window left of the raster" ) << RunOption::WindowXOffset << -1LL << "The window's column";
}

// The raster and both layers are real and usable, so the one thing wrong with the request is the
// option from the row. The plan and the full run must then stop at the same point with the same
// words.
void TestRequestCheck::planRefusesBeforeReading()
{
  QFETCH( RunOption, option );
  QFETCH( qlonglong, value );
  QFETCH( QString, refusal );

  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  const QString raster = dir.filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( writeScene( raster ) );
  // Presence covers the left half of the scene and absence the right one, so the training data
  // gives no other reason for a refusal.
  auto presence =
    testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ), { "POLYGON((1 1, 9 1, 9 19, 1 19, 1 1))" } );
  auto absence =
    testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ), { "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))" } );
  RunRequest request = testutils::runRequest( { raster }, presence.get(), absence.get(), dir.filePath( QStringLiteral( "r.tif" ) ) );
  setRequestValue( request, option, value );
  // Taken after the scene is written and before the plan is made. Hidden entries are listed too,
  // so a lock or temporary file whose name starts with a dot would not go unnoticed.
  const QStringList before = QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );

  // Refused before the plan reads the raster: it knows no file the raster is made of.
  const RunPlan plan( request );
  QVERIFY( !plan.check().ok() );
  QVERIFY2( plan.check().message().contains( refusal ), qPrintable( plan.check().message() ) );
  QVERIFY( plan.protectedFiles().isEmpty() );
  QVERIFY( plan.files().isEmpty() );

  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  // The run passes the plan's refusal on word for word, so a user reads the same text whether the
  // request is checked beforehand or run.
  QCOMPARE( outcome.result.message(), plan.check().message() );
  // Progress still at zero means that no stage had started to report when the run gave up.
  QCOMPARE( feedback.runFraction(), 0.0 );
  QCOMPARE( QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), before );
}

void TestRequestCheck::layersThatGoTogether_data()
{
  QTest::addColumn<QStringList>( "layers" ); // training, presence, absence, validation, validationPresence, validationAbsence
  QTest::addColumn<QString>( "classField" );
  QTest::addColumn<bool>( "discrete" );
  QTest::addColumn<bool>( "forest" );
  QTest::addColumn<QString>( "refusal" ); // empty: accepted

  // Shared by the two rows below: adding either presence or absence to a training layer is enough
  // for this refusal, without the other side.
  const QString mixed = QStringLiteral( "A run is trained either from layers with a class field or from presence and absence layers, not from both. Give "
                                        "one kind of training layer." );
  // One validation side may stand alone: presence validation is given here without absence
  // validation, and the request is taken.
  QTest::newRow( "presence and absence" ) << QStringList { "presence", "absence", "validationPresence" } << "" << true << false << "";
  QTest::newRow( "class field" ) << QStringList { "training", "validation" } << "cover" << true << false << "";
  QTest::newRow( "class field and presence" ) << QStringList { "training", "presence" } << "cover" << true << false << mixed;
  QTest::newRow( "class field and absence" ) << QStringList { "training", "absence" } << "cover" << true << false << mixed;
  // The name is two spaces, not an empty text, so a name of blanks has to count as no name.
  QTest::newRow( "no field named" ) << QStringList { "training" } << "  " << true << false
                                    << "The training layers with a class field need the name of that field: choose the field that holds each feature's "
                                       "class.";
  // The algorithm is the decision tree here, with discrete labels off. The next row keeps them off
  // and changes to the forest, which is taken.
  QTest::newRow( "regression tree" ) << QStringList { "training" } << "cover" << false << false
                                     << "A run from layers with a class field trains a classification tree, whose values are class codes: the regression "
                                        "tree takes presence and absence layers only. Turn discrete classes on.";
  // A forest is a classifier whatever the tree's setting says.
  QTest::newRow( "forest with discrete off" ) << QStringList { "training" } << "cover" << false << true << "";
  // Presence and absence already make a full training set; it is the added validation layer with a
  // class field that does not fit.
  QTest::newRow( "class validation of a presence run" )
    << QStringList { "presence", "absence", "validation" } << "" << true << false
    << "Validation layers with a class field score a run trained from layers with a class field. Give training layers with a class field, or score "
       "a presence and absence run on presence and absence validation layers.";
  // Each side is tried without the other, so neither can slip through when given alone. newRow()
  // copies the name, which matters because the text from qPrintable() ends with the statement.
  for ( const char *side : { "validationPresence", "validationAbsence" } )
    QTest::newRow( qPrintable( QStringLiteral( "%1 of a class-field run" ).arg( side ) ) )
      << QStringList { "training", side } << "cover" << true << false
      << "Presence and absence validation layers score a presence and absence run. Score a run from layers with a class field on validation layers "
         "with a class field.";
}

void TestRequestCheck::layersThatGoTogether()
{
  QFETCH( QStringList, layers );
  QFETCH( QString, classField );
  QFETCH( bool, discrete );
  QFETCH( bool, forest );
  QFETCH( QString, refusal );

  RunRequest request;
  // Connects the names used in the rows with the request's own lists. value() gives a null pointer
  // for an unknown name, and the loop below follows it, so the rows have to use exactly these
  // keys.
  const QMap<QString, QList<VectorSource> *> sides { { "training", &request.trainingLayers },
                                                     { "presence", &request.presenceLayers },
                                                     { "absence", &request.absenceLayers },
                                                     { "validation", &request.validationLayers },
                                                     { "validationPresence", &request.validationPresenceLayers },
                                                     { "validationAbsence", &request.validationAbsenceLayers } };
  for ( const QString &side : layers )
    *sides.value( side ) = someLayer();
  request.classField = classField;
  request.discreteLabels = discrete;
  request.algorithm = forest ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
  // The layers have no features behind them, so the answer rests on which lists are filled, the
  // field name, the discrete setting and the algorithm.
  const StepResult checked = checkRunLayers( request );
  QCOMPARE( checked.message(), refusal );
  QCOMPARE( checked.ok(), refusal.isEmpty() );
  // Accepted rows end here, because a plan for them would go on to read a raster and layers that
  // do not exist.
  if ( refusal.isEmpty() )
    return;
  // The plan refuses it before it reads a file.
  request.rasters << RasterSource { QStringLiteral( "scene" ), QStringLiteral( "/no/such/scene.tif" ) };
  // Neither path exists. If the plan turned to its files before the layer rules, its message would
  // be about them and the comparison below would fail.
  request.outputPath = QStringLiteral( "/no/such/r.tif" );
  const RunPlan plan( request );
  QCOMPARE( plan.check().message(), refusal );
  QVERIFY( plan.protectedFiles().isEmpty() );
}

// In contrast to the rows above, these faults show only when the layers are opened: their fields,
// the type of a field or the values in it. The first two columns hold layer names separated by
// spaces.
void TestRequestCheck::classFieldRefusedBeforeReading_data()
{
  QTest::addColumn<QString>( "training" ); // layers of the fixture, by name
  QTest::addColumn<QString>( "validation" );
  QTest::addColumn<QString>( "field" );
  QTest::addColumn<QString>( "refusal" );

  // The list of fields starts with fid although the helper creates just "cover": it is the feature
  // id column that the GeoPackage driver adds by itself.
  QTest::newRow( "no such field" ) << "names"
                                   << ""
                                   << "class"
                                   << "The layer names has no field class. Its fields are: fid, cover. Choose the field that holds each feature's class.";
  // The layer holds 1 and 1.5. The refusal has to quote the 1.5, the value that breaks the rule,
  // and not the 1 before it.
  QTest::newRow( "fractional codes" ) << "fractions"
                                      << ""
                                      << "cover"
                                      << "The field cover of the layer fractions holds the value 1.5, which is not a whole number: a class field of numbers "
                                         "holds the class codes, whole numbers from 0 to 254.";
  // Each of the two layers would do as the only training layer. The fault lies in combining them,
  // so the message names both.
  QTest::newRow( "numbers and text" ) << "names codes"
                                      << ""
                                      << "cover"
                                      << "The field cover holds numbers in the layer codes and text in the layer names: a class field holds the same kind of "
                                         "values in every layer, whole numbers or text.";
  // The validation layer holds "sea" and "lake", and training knows "sea" and "forest". So "lake"
  // is the class named, while a training class missing from validation, here "forest", is no
  // reason to refuse.
  QTest::newRow( "validation class unknown" ) << "names"
                                              << "lakes"
                                              << "cover"
                                              << "The validation layer lakes holds the class \"lake\" in the field cover, which no training layer holds: the "
                                                 "model cannot predict it. Leave out those features, or train on that class too.";
}

void TestRequestCheck::classFieldRefusedBeforeReading()
{
  QFETCH( QString, training );
  QFETCH( QString, validation );
  QFETCH( QString, field );
  QFETCH( QString, refusal );

  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  const QString raster = dir.filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( writeScene( raster ) );
  const QString gpkg = dir.filePath( QStringLiteral( "classes.gpkg" ) );
  // All four layers go into one package, and the row picks by name which of them the request uses.
  // The unused ones must not influence the answer.
  QVERIFY( writeClassLayer( gpkg, "names", OFTString, { "sea", "forest" } ) );
  QVERIFY( writeClassLayer( gpkg, "codes", OFTInteger, { "1", "2" } ) );
  QVERIFY( writeClassLayer( gpkg, "fractions", OFTReal, { "1", "1.5" } ) );
  QVERIFY( writeClassLayer( gpkg, "lakes", OFTString, { "sea", "lake" } ) );

  RunRequest request;
  request.rasters << RasterSource { QStringLiteral( "scene" ), raster };
  request.outputPath = dir.filePath( QStringLiteral( "r.tif" ) );
  request.classField = field;
  // Skipping empty parts matters for the validation column below, where an empty text must give no
  // layer at all; a plain split would give one with an empty name. "names codes" gives two layers.
  for ( const QString &name : training.split( ' ', Qt::SkipEmptyParts ) )
    request.trainingLayers << classSource( gpkg, name );
  for ( const QString &name : validation.split( ' ', Qt::SkipEmptyParts ) )
    request.validationLayers << classSource( gpkg, name );
  const QStringList before = QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );

  // The plan has to open the class layers to find these faults, so here "before reading" concerns
  // the raster and the products, not the layers.
  const RunPlan plan( request );
  QCOMPARE( plan.check().message(), refusal );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QCOMPARE( outcome.result.message(), refusal );
  // Refused before any stage: nothing read of the raster, nothing written, not even the lock.
  QCOMPARE( feedback.runFraction(), 0.0 );
  QCOMPARE( QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), before );
}

// A file that feeds the run must not be overwritten by it. The test first shows that both layers'
// files are on the plan's protected list, then aims the output at one and a product of the output
// at the other.
void TestRequestCheck::classFieldLayersProtected()
{
  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  const QString raster = dir.filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY( writeScene( raster ) );
  // Layers whose files are named as the run's products would be.
  const QString training = dir.filePath( QStringLiteral( "r_train_points.gpkg" ) );
  const QString validation = dir.filePath( QStringLiteral( "v_report.json" ) );
  QVERIFY( writeClassLayer( training, "names", OFTString, { "sea", "forest" } ) );
  // The validation file is written as a GeoPackage under its usual ending and then copied to the
  // name a report would have. It has to be readable as a layer even though it ends in .json. Its
  // one class, "forest", is also a training class, so the class rule is met.
  QVERIFY( writeClassLayer( dir.filePath( QStringLiteral( "check.gpkg" ) ), "names", OFTString, { "forest" } ) );
  QVERIFY( QFile::copy( dir.filePath( QStringLiteral( "check.gpkg" ) ), validation ) );

  RunRequest request;
  request.rasters << RasterSource { QStringLiteral( "scene" ), raster };
  request.classField = QStringLiteral( "cover" );
  request.trainingLayers << classSource( training, QStringLiteral( "names" ) );
  request.validationLayers << classSource( validation, QStringLiteral( "names" ) );
  request.outputPath = dir.filePath( QStringLiteral( "r.tif" ) );
  const RunPlan plan( request );
  // The request is taken as it stands, so the refusals further down come from the changed output
  // path alone.
  QVERIFY2( plan.check().ok(), qPrintable( plan.check().message() ) );
  // The protected list holds canonical paths, so the plain path has to be converted before the
  // search: a temporary folder reached through a link would not match otherwise.
  QVERIFY( plan.protectedFiles().contains( canonicalPath( training ) ) );
  QVERIFY( plan.protectedFiles().contains( canonicalPath( validation ) ) );
  // The classes read go on to the run.
  QCOMPARE( plan.trainingClasses().legend().entries(), ( QList<ClassLegend::Entry> { { 1, "forest" }, { 2, "sea" } } ) );
  // The validation layer holds "forest" alone, yet gets the full legend with forest as 1 and sea
  // as 2. Numbering its classes by themselves could give a code another meaning than in training,
  // and the scores would compare the wrong classes.
  QCOMPARE( plan.validationClasses().legend(), plan.trainingClasses().legend() );

  // The training layer's file as the output, or the validation layer's as the report: refused.
  request.outputPath = training;
  QCOMPARE( RunPlan( request ).check().message(),
            QStringLiteral( "The run would write %1, which belongs to one of the layers with a class field. Please choose another output file." )
              .arg( QDir::toNativeSeparators( training ) ) );
  // The output itself is a free name this time. The clash comes from the report that belongs to
  // it: v.tif leads to v_report.json, which is the validation layer's file.
  request.outputPath = dir.filePath( QStringLiteral( "v.tif" ) );
  // The message names the file in danger and not the output that was chosen, so the user can see
  // which of the run's products is in the way.
  QCOMPARE( RunPlan( request ).check().message(),
            QStringLiteral( "The run would write %1, which belongs to one of the layers with a class field. Please choose another output file." )
              .arg( QDir::toNativeSeparators( validation ) ) );
}

ARBOLUX_TEST_MAIN( TestRequestCheck )
#include "test_requestcheck.moc"
