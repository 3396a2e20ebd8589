// arbolux-classify's options in-process: each argument list parsed into the request it makes, or
// into the usage error it is (exit 2), and the inputs opened from a small fixture made here.

#include <cmath>

#include <QSettings>

#include <ogrsf_frmts.h>

#include "commandline.h"
#include "commandlinerun.h"
#include "nodatavalues.h"
#include "requestcheck.h"
#include "testutils.h"
#include "trainingsamples.h"

namespace
{
  // A small run that parses without an error, and the yardstick for the rows of requests(): they
  // state how their result differs from this one. None of these files is created for the parsing
  // tests, so parsing and the request check must pass without opening them.
  const QStringList BASE { QStringLiteral( "--raster" ),  QStringLiteral( "scene.tif" ), QStringLiteral( "--presence" ),
                           QStringLiteral( "water.shp" ), QStringLiteral( "--absence" ), QStringLiteral( "land.gpkg|layername=land" ),
                           QStringLiteral( "--output" ),  QStringLiteral( "out/r.tif" ) };

  //! BASE with \a extra after it.
  QStringList base( const QStringList &extra = {} )
  {
    return BASE + extra;
  }

  //! BASE with layers with a class field instead of --presence and --absence, with \a extra after it.
  QStringList classes( const QStringList &extra = {} )
  {
    return QStringList { QStringLiteral( "--raster" ),      QStringLiteral( "scene.tif" ), QStringLiteral( "--training" ), QStringLiteral( "water.shp" ),
                         QStringLiteral( "--class-field" ), QStringLiteral( "cover" ),     QStringLiteral( "--output" ),   QStringLiteral( "out/r.tif" ) } +
           extra;
  }

  //! BASE without --presence and --absence, with \a extra after it: a run of a saved model.
  QStringList withoutLayers( const QStringList &extra )
  {
    return QStringList { QStringLiteral( "--raster" ), QStringLiteral( "scene.tif" ), QStringLiteral( "--output" ), QStringLiteral( "out/r.tif" ) } + extra;
  }

  // There is no quoting: every space separates, and runs of spaces count as one. An argument that
  // contains a space or is empty has to be written as a list element of its own, as the rows with
  // " landcover " and "" do.
  QStringList words( const QString &text )
  {
    return text.split( QLatin1Char( ' ' ), Qt::SkipEmptyParts );
  }

  //! Every field of what \a command asks for, by name, to compare with what a row expects.
  QVariantMap fields( const CommandLine &command )
  {
    // A field that is left out of this map is compared by no row of requests(), so a new field of
    // the request or the command needs an entry here to be covered.
    const RunRequest &r = command.request;
    QStringList rasters;
    QStringList names;
    for ( const RasterSource &raster : r.rasters )
    {
      rasters << raster.path;
      names << raster.name;
    }
    // The algorithm, the window and the no-data value are turned into text. For the no-data value
    // this matters: NaN is not equal to itself as a number, while the text "nan" equals "nan". An
    // unset value reads "none", and a default-constructed window reads as an empty string.
    QVariantMap f { { "rasters", rasters },
                    { "rasterNames", names },
                    { "presence", command.presence },
                    { "absence", command.absence },
                    { "validationPresence", command.validationPresence },
                    { "validationAbsence", command.validationAbsence },
                    { "training", command.training },
                    { "validation", command.validation },
                    { "classField", r.classField },
                    { "validationClassField", r.validationClassField },
                    { "balance", r.balance },
                    { "output", r.outputPath },
                    { "algorithm", r.algorithm == ClassifierAlgorithm::RandomForest ? "rtrees" : "dtree" },
                    { "discrete", r.discreteLabels },
                    { "model", r.modelPath },
                    { "trainOnly", r.trainOnly },
                    { "savePoints", r.savePoints },
                    { "smooth", r.smooth },
                    { "kernelSize", r.kernelSize },
                    { "window", r.window == RasterWindow() ? QString() : r.window.toString() },
                    { "folds", r.folds },
                    { "probability", r.probability },
                    { "noData", r.noDataValue ? QString::number( *r.noDataValue ) : QStringLiteral( "none" ) },
                    { "maxSamples", r.maxSamplesPerClass },
                    { "quiet", command.quiet },
                    { "verbose", command.verbose },
                    { "help", command.help },
                    { "version", command.version } };
    // The model parameters come from their own table, under the names its rows give, such as
    // treeMaxDepth and forestMaxDepth. A parameter added to that table is compared without a
    // change here.
    for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
      f.insert( QLatin1String( ModelParameters::rowOf( parameter ).name ), r.parameters.value( parameter ) );
    return f;
  }

  ParsedCommandLine parse( const QStringList &arguments )
  {
    // The program's name goes first, as it does in argv, so the rows list just the arguments after
    // it.
    return parseCommandLine( QStringList { QStringLiteral( "arbolux-classify" ) } + arguments );
  }

  //! Writes a GeoPackage of two polygon layers, "land" and "land_line", with a text field "name", and a CSV table.
  bool writeVectors( const QString &folder )
  {
    // GDAL's drivers have to be registered before this runs, as the GeoPackage driver is looked up
    // by its short name.
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GPKG" );
    // A size of 0 by 0 with no bands makes a dataset for vector layers alone. The unique pointer
    // closes it when the function returns, which completes the file before inputs() has it opened
    // again.
    GDALDatasetUniquePtr gpkg( driver->Create( ( folder + QStringLiteral( "/land.gpkg" ) ).toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !gpkg )
      return false;
    OGRSpatialReference srs;
    srs.importFromEPSG( 32633 );
    // The order of creation counts: the error expected for a GeoPackage without a layer name lists
    // "land, land_line" and suggests the first. One name is also the beginning of the other, so a
    // lookup by prefix could pick the wrong layer.
    for ( const char *name : { "land", "land_line" } )
    {
      OGRLayer *layer = gpkg->CreateLayer( name, &srs, wkbPolygon, nullptr );
      OGRFieldDefn field( "name", OFTString );
      if ( layer->CreateField( &field ) != OGRERR_NONE )
        return false;
      OGRFeature feature( layer->GetLayerDefn() );
      feature.SetField( "name", "land" );
      OGRGeometry *geometry = nullptr;
      // The ring repeats its first point to be closed. It spans x 11 to 19 and y 1 to 19, which
      // lies inside the 20 by 20 raster that inputs() writes in the same coordinate system.
      OGRGeometryFactory::createFromWkt( "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))", nullptr, &geometry );
      // The feature takes the geometry over and frees it, so it must not be destroyed here as
      // well.
      feature.SetGeometryDirectly( geometry );
      if ( layer->CreateFeature( &feature ) != OGRERR_NONE )
        return false;
    }
    // The table has the same "name" field as the polygon layers but no geometry, so rows that use
    // it fail for the missing geometry and not for a missing field. write() returns the number of
    // bytes written, or -1 when it fails.
    QFile table( folder + QStringLiteral( "/table.csv" ) );
    return table.open( QIODevice::WriteOnly ) && table.write( "id,name\n1,water\n" ) > 0;
  }
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test pairs a slot whose name ends in _data with the slot of the same name without it, and
    // runs the latter once for each row. Renaming one of a pair means renaming the other.
    void requests_data();
    void requests();
    void usageErrors_data();
    void usageErrors();
    void defaultsFromTheSettings();
    void helpShowsTheTable();
    void inputs_data();
    void inputs();
};

void TestCommandLine::requests_data()
{
  QTest::addColumn<QStringList>( "arguments" );
  QTest::addColumn<QVariantMap>( "expected" ); // the fields that differ from those of BASE alone

  // An empty map says that the arguments must give exactly the request of BASE.
  QTest::newRow( "the base" ) << base() << QVariantMap();
  // An output without a suffix gets ".tif": "out/r" becomes "out/r.tif".
  QTest::newRow( "output without a suffix" ) << words( "--raster scene.tif --presence water.shp --absence land.gpkg|layername=land --output out/r" )
                                             << QVariantMap { { "output", "out/r.tif" } };
  // A repeated --raster adds to the list in the order given. A raster's name is its file name
  // without folder and suffix, so "/data/dem.vrt" is named "dem".
  QTest::newRow( "two rasters stacked" ) << base( { "--raster", "/data/dem.vrt" } )
                                         << QVariantMap { { "rasters", QStringList { "scene.tif", "/data/dem.vrt" } },
                                                          { "rasterNames", QStringList { "scene", "dem" } } };
  // With the equals sign the value belongs to the option's own word, so its leading dash cannot be
  // taken for another option.
  QTest::newRow( "raster starting with a dash" ) << QStringList { "--raster=-scene.tif",      "--presence", "water.shp", "--absence",
                                                                  "land.gpkg|layername=land", "--output",   "out/r.tif" }
                                                 << QVariantMap { { "rasters", QStringList { "-scene.tif" } }, { "rasterNames", QStringList { "-scene" } } };
  // Like the rasters, repeated layers are appended after those of BASE; they do not replace them.
  QTest::newRow( "layers repeated" ) << base( { "--presence", "more.shp", "--absence", "sea.shp" } )
                                     << QVariantMap { { "presence", QStringList { "water.shp", "more.shp" } },
                                                      { "absence", QStringList { "land.gpkg|layername=land", "sea.shp" } } };
  QTest::newRow( "validation layers" ) << base( { "--validate-presence", "vp.shp", "--validate-absence", "va.shp", "--validate-absence", "vb.shp" } )
                                       << QVariantMap { { "validationPresence", QStringList { "vp.shp" } },
                                                        { "validationAbsence", QStringList { "va.shp", "vb.shp" } } };
  QTest::newRow( "forest" ) << base( { "--algorithm", "rtrees" } ) << QVariantMap { { "algorithm", "rtrees" } };
  // The decision tree is what BASE gives already, so naming it changes no field. The same holds
  // for --discrete below.
  QTest::newRow( "tree named" ) << base( { "--algorithm", "dtree" } ) << QVariantMap();
  QTest::newRow( "regression tree" ) << base( { "--no-discrete" } ) << QVariantMap { { "discrete", false } };
  QTest::newRow( "discrete said" ) << base( { "--discrete" } ) << QVariantMap();
  // --max-depth and --min-samples set the parameters of the algorithm in use: here those of the
  // tree, and with --algorithm rtrees those of the forest, as the next row shows. The other
  // algorithm's values must stay at their defaults.
  QTest::newRow( "tree depth and node size" ) << base( { "--max-depth", "3", "--min-samples", "7" } )
                                              << QVariantMap { { "treeMaxDepth", 3 }, { "treeMinSamples", 7 } };
  QTest::newRow( "forest depth and node size" ) << base( { "--algorithm", "rtrees", "--max-depth", "25", "--min-samples", "1" } )
                                                << QVariantMap { { "algorithm", "rtrees" }, { "forestMaxDepth", 25 }, { "forestMinSamples", 1 } };
  // 1000 trees and the seed 2147483647 are the largest values accepted. --split-vars 0 is missing
  // from the expected fields because 0 is also the default.
  QTest::newRow( "forest's own parameters" ) << base( { "--algorithm", "rtrees", "--trees", "1000", "--split-vars", "0", "--seed", "2147483647" } )
                                             << QVariantMap { { "algorithm", "rtrees" }, { "forestTrees", 1000 }, { "randomSeed", 2147483647 } };
  QTest::newRow( "variables per split" ) << base( { "--algorithm", "rtrees", "--split-vars", "3" } )
                                         << QVariantMap { { "algorithm", "rtrees" }, { "forestSplitVars", 3 } };
  // One option sets two fields, the switch and the kernel size. The next row pins down that a
  // kernel of 1, the smallest allowed, still turns smoothing on.
  QTest::newRow( "smooth" ) << base( { "--smooth", "5" } ) << QVariantMap { { "smooth", true }, { "kernelSize", 5 } };
  QTest::newRow( "smooth by 1" ) << base( { "--smooth", "1" } ) << QVariantMap { { "smooth", true }, { "kernelSize", 1 } };
  // --window takes the four arguments that follow it, or one value holding four numbers after an
  // equals sign. Both forms must give the same kind of window.
  QTest::newRow( "window" ) << base( { "--window", "1", "2", "3", "4" } ) << QVariantMap { { "window", "1 2 3 4" } };
  QTest::newRow( "window as one value" ) << base( { "--window=0 0 5 6" } ) << QVariantMap { { "window", "0 0 5 6" } };
  // The window must stop after its fourth number and leave --smooth to be read as an option of its
  // own.
  QTest::newRow( "window and smooth" ) << base( { "--window", "10", "0", "3", "4", "--smooth", "3" } )
                                       << QVariantMap { { "window", "10 0 3 4" }, { "smooth", true }, { "kernelSize", 3 } };
  QTest::newRow( "points" ) << base( { "--save-points" } ) << QVariantMap { { "savePoints", true } };
  QTest::newRow( "probability" ) << base( { "--probability" } ) << QVariantMap { { "probability", true } };
  QTest::newRow( "train only" ) << base( { "--train-only" } ) << QVariantMap { { "trainOnly", true } };
  // The ends of the accepted range: 0 stands for no accuracy estimate and 100 is the most folds.
  // The values just outside, 1 and 101, are among the usage errors.
  QTest::newRow( "no folds" ) << base( { "--folds", "0" } ) << QVariantMap { { "folds", 0 } };
  QTest::newRow( "100 folds" ) << base( { "--folds", "100" } ) << QVariantMap { { "folds", 100 } };
  // The value starts with a dash and must still be read as the value of --nodata, not as an
  // option.
  QTest::newRow( "no-data value" ) << base( { "--nodata", "-9999" } ) << QVariantMap { { "noData", "-9999" } };
  QTest::newRow( "no-data value NaN" ) << base( { "--nodata", "nan" } ) << QVariantMap { { "noData", "nan" } };
  // "none" equals the default here because the test's settings hold no no-data value;
  // defaultsFromTheSettings() covers the case where they do.
  QTest::newRow( "no-data value none" ) << base( { "--nodata", "none" } ) << QVariantMap();
  QTest::newRow( "no sample limit" ) << base( { "--max-samples", "0" } ) << QVariantMap { { "maxSamples", 0 } };
  QTest::newRow( "sample limit" ) << base( { "--max-samples", "500" } ) << QVariantMap { { "maxSamples", 500 } };
  // A saved model needs no training layers, so presence and absence are expected empty. Smoothing
  // and probability stay allowed with it, unlike the training options listed in
  // usageErrors_data().
  QTest::newRow( "saved model" ) << withoutLayers( { "--model", "m_tree.yaml", "--smooth", "3", "--probability" } )
                                 << QVariantMap { { "model", "m_tree.yaml" }, { "presence", QStringList() }, { "absence", QStringList() },
                                                  { "smooth", true },         { "kernelSize", 3 },           { "probability", true } };
  // What classes() changes compared with BASE. The rows for runs with a class field add their own
  // differences to it through withClasses().
  const QVariantMap classRun {
    { "presence", QStringList() }, { "absence", QStringList() }, { "training", QStringList { "water.shp" } }, { "classField", "cover" } };
  QTest::newRow( "class field" ) << classes() << classRun;
  auto withClasses = [&classRun]( const QVariantMap &more ) {
    QVariantMap all = classRun;
    // Inserting a map overwrites the keys both maps have, so the row's values win: "training
    // repeated" replaces the single training layer with its list of two.
    all.insert( more );
    return all;
  };
  QTest::newRow( "training repeated" ) << classes( { "--training", "land.gpkg|layername=land" } )
                                       << withClasses( { { "training", QStringList { "water.shp", "land.gpkg|layername=land" } } } );
  QTest::newRow( "class validation" ) << classes( { "--validate", "v.shp", "--validate", "w.gpkg|layername=w" } )
                                      << withClasses( { { "validation", QStringList { "v.shp", "w.gpkg|layername=w" } } } );
  // The spaces around the field name are trimmed. The training layers keep "cover", as the two
  // field names are separate values.
  QTest::newRow( "class validation of its own field" ) << classes( { "--validate", "v.shp", "--validate-class-field", " landcover " } )
                                                       << withClasses( { { "validation", QStringList { "v.shp" } }, { "validationClassField", "landcover" } } );
  QTest::newRow( "class field forest" ) << classes( { "--algorithm", "rtrees" } ) << withClasses( { { "algorithm", "rtrees" } } );
  QTest::newRow( "class field balanced" ) << classes( { "--balance", "--max-samples", "500" } )
                                          << withClasses( { { "balance", true }, { "maxSamples", 500 } } );
  QTest::newRow( "presence and absence balanced" ) << base( { "--balance" } ) << QVariantMap { { "balance", true } };
  // The two options do not exclude each other at this stage: both flags come out set.
  QTest::newRow( "quiet and verbose" ) << base( { "--quiet", "--verbose" } ) << QVariantMap { { "quiet", true }, { "verbose", true } };
  // --help runs nothing, so nothing else is asked for.
  QTest::newRow( "help alone" ) << QStringList { "--help" } << QVariantMap { { "help", true },
                                                                             { "rasters", QStringList() },
                                                                             { "rasterNames", QStringList() },
                                                                             { "presence", QStringList() },
                                                                             { "absence", QStringList() },
                                                                             { "output", QString() } };
  // So does --version (-v), with or without a run's options.
  for ( const QStringList &arguments : { QStringList { "--version" }, QStringList { "-v" }, QStringList { "-v", "--raster", "a.tif" } } )
    QTest::newRow( qPrintable( arguments.join( ' ' ) ) )
      << arguments << QVariantMap { { "version", true },           { "rasters", QStringList() }, { "rasterNames", QStringList() },
                                    { "presence", QStringList() }, { "absence", QStringList() }, { "output", QString() } };
}

void TestCommandLine::requests()
{
  QFETCH( QStringList, arguments );
  QFETCH( QVariantMap, expected );

  // BASE is parsed again for each row, so the expected fields start from the defaults and settings
  // in force at that moment and the rows need not repeat them.
  const ParsedCommandLine base = parse( BASE );
  QVERIFY2( base.ok(), qPrintable( base.usageError ) );
  const ParsedCommandLine parsed = parse( arguments );
  QVERIFY2( parsed.ok(), qPrintable( parsed.usageError ) );
  QVariantMap want = fields( base.command );
  for ( auto it = expected.cbegin(); it != expected.cend(); ++it )
  {
    // Catches a field name in a row that fields() does not know, such as a misspelt one, and names
    // it. Otherwise the row would fail later with a misleading comparison.
    QVERIFY2( want.contains( it.key() ), qPrintable( it.key() ) );
    want.insert( it.key(), it.value() );
  }
  // Rows for --help and --version give a request without rasters or output, which is why the check
  // of the request at the end leaves them out.
  const QVariantMap got = fields( parsed.command );
  // All fields are compared, not just those the row lists, so an option that changes something
  // else as a side effect fails too. In the message a list of several entries shows as an empty
  // string, since QVariant turns only a list of one into text.
  for ( auto it = want.cbegin(); it != want.cend(); ++it )
    QVERIFY2( got.value( it.key() ) == it.value(),
              qPrintable( QStringLiteral( "%1: %2, not %3" ).arg( it.key(), got.value( it.key() ).toString(), it.value().toString() ) ) );
  // What the command line parses, the run takes: the gate passes it.
  QVERIFY( parsed.command.help || parsed.command.version || checkRunRequest( parsed.command.request ).ok() );
}

// The messages are compared letter for letter, so a change of wording in the parser has to be
// repeated here. Most rows start from arguments that parse and add one mistake, so that the
// expected error is the only one to report.
void TestCommandLine::usageErrors_data()
{
  QTest::addColumn<QStringList>( "arguments" );
  QTest::addColumn<QString>( "error" );

  // Texts shared by several rows: different mistakes in one option's value, such as too few
  // numbers or a size of 0, give the same message.
  const QString window = QStringLiteral( "--window takes four whole numbers: XOFF YOFF (0 or more) XSIZE YSIZE (1 or more)." );
  const QString kernel = QStringLiteral( "The kernel size must be an odd number from 1 to 11." );
  const QString samples = QStringLiteral( "The most samples per class must be a whole number of 0 (no limit) or more." );

  QTest::newRow( "unknown option" ) << base( { "--bogus" } ) << "Unknown option 'bogus'.";
  // --raster stands last, so there is no argument left for it to take.
  QTest::newRow( "option without its value" ) << QStringList { "--output", "r.tif", "--raster" } << "Missing value after '--raster'.";
  QTest::newRow( "no raster" ) << words( "--presence water.shp --absence land.shp --output out/r.tif" ) << "No raster given: use --raster PATH.";
  QTest::newRow( "no output" ) << words( "--raster scene.tif --presence water.shp --absence land.shp" ) << "No output file given: use --output PATH.";
  // The suggested path is built from the folder given: "out/" becomes "out/result.tif". In the
  // next row the output has no trailing slash, and one is put in before the file name.
  QTest::newRow( "output names a folder" ) << words( "--raster scene.tif --presence water.shp --absence land.shp --output out/" )
                                           << "--output out/ names a folder: give the output file's name, such as out/result.tif.";
  QTest::newRow( "output is a dot" ) << words( "--raster scene.tif --presence water.shp --absence land.shp --output out/.." )
                                     << "--output out/.. names a folder: give the output file's name, such as out/../result.tif.";
  // Leaving out either kind of layer gives the same message, as a presence and absence run needs
  // both.
  QTest::newRow( "no absence" ) << words( "--raster scene.tif --presence water.shp --output out/r.tif" )
                                << "Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH.";
  QTest::newRow( "no presence" ) << words( "--raster scene.tif --absence land.shp --output out/r.tif" )
                                 << "Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH.";
  QTest::newRow( "unknown algorithm" ) << base( { "--algorithm", "svm" } ) << "Unknown algorithm \"svm\": use dtree or rtrees.";
  QTest::newRow( "both discrete options" ) << base( { "--discrete", "--no-discrete" } ) << "--discrete and --no-discrete exclude each other.";
  // The first word of each entry is the option's name, which is what the message repeats:
  // "--window 0 0 5 5" gives "leave out --window". The entries are valid values, so the
  // combination is what is refused.
  for ( const char *option : { "--smooth 3", "--window 0 0 5 5", "--probability", "--model m_tree.yaml" } )
    QTest::newRow( qPrintable( QStringLiteral( "train only with %1" ).arg( option ) ) )
      << base( QStringList { "--train-only" } + words( QLatin1String( option ) ) )
      << QStringLiteral( "--train-only writes no classified raster: leave out %1." ).arg( words( QLatin1String( option ) ).first() );
  // classes() is a valid run on its own, so one layer of the other kind is enough for the error.
  // arg() fills both places marked %1 with the option's name.
  for ( const char *option : { "--presence", "--absence" } )
    QTest::newRow( qPrintable( QStringLiteral( "training with %1" ).arg( option ) ) )
      << classes( { QLatin1String( option ), "land.shp" } )
      << QStringLiteral( "--training takes layers with a class field and %1 presence or absence layers: a run is trained from one kind. Leave out %1, "
                         "or --training." )
           .arg( option );
  // With both other kinds of layer present, the message names just --presence.
  QTest::newRow( "training and both presence and absence" )
    << base( { "--training", "t.shp", "--class-field", "cover" } )
    << "--training takes layers with a class field and --presence presence or absence layers: a run is trained from one kind. Leave out --presence, or "
       "--training.";
  // --training and --class-field need each other; this row leaves out the field and the next
  // leaves out the layers.
  QTest::newRow( "training without its field" ) << words( "--raster scene.tif --training water.shp --output out/r.tif" )
                                                << "--training needs --class-field NAME, the field that holds each feature's class.";
  QTest::newRow( "class field without training" ) << base( { "--class-field", "cover" } )
                                                  << "--class-field names the class field of the --training layers: add --training PATH, or leave out "
                                                     "--class-field.";
  // classes() already names "cover", and the blank value comes after it. A name made of spaces
  // counts as empty.
  QTest::newRow( "empty class field" ) << classes( { "--class-field", " " } ) << "--class-field takes the name of a field.";
  QTest::newRow( "training for a regression tree" ) << classes( { "--no-discrete" } )
                                                    << "--no-discrete trains a regression tree, and a run from --training layers trains a classifier of "
                                                       "their classes: leave out --no-discrete.";
  // The two kinds of run have separate validation options. These rows use the presence and absence
  // ones on a class-field run, and the row after them tests the reverse.
  for ( const char *option : { "--validate-presence", "--validate-absence" } )
    QTest::newRow( qPrintable( QStringLiteral( "training with %1" ).arg( option ) ) )
      << classes( { QLatin1String( option ), "v.shp" } )
      << QStringLiteral( "%1 scores a presence and absence run: score a run from --training layers with --validate PATH." ).arg( option );
  QTest::newRow( "class validation of a presence run" ) << base( { "--validate", "v.shp" } )
                                                        << "--validate takes layers with a class field, which score a run from --training layers: score "
                                                           "a presence and absence run with --validate-presence and --validate-absence.";
  QTest::newRow( "validation field without its layers" ) << classes( { "--validate-class-field", "cover" } )
                                                         << "--validate-class-field names the class field of the --validate layers: add --validate PATH, "
                                                            "or leave out --validate-class-field.";
  // The option is given with an empty value. That must be an error of its own and not pass for a
  // run without --model.
  QTest::newRow( "model without a path" ) << withoutLayers( { "--model", "" } ) << "--model takes the path of a tree or forest file.";
  // Options that concern training, each refused next to --model. Using the option is what counts,
  // not its effect: --discrete is refused although it only states the default. An option added for
  // training belongs in this list too.
  for ( const char *option : { "--presence water.shp",
                               "--absence land.shp",
                               "--algorithm rtrees",
                               "--discrete",
                               "--no-discrete",
                               "--save-points",
                               "--folds 3",
                               "--validate-presence v.shp",
                               "--validate-absence v.shp",
                               "--max-depth 3",
                               "--min-samples 3",
                               "--trees 3",
                               "--split-vars 1",
                               "--seed 1",
                               "--max-samples 9",
                               "--training t.shp",
                               "--class-field cover",
                               "--validate v.shp",
                               "--validate-class-field cover",
                               "--balance" } )
  {
    const QString name = words( QLatin1String( option ) ).first();
    QTest::newRow( qPrintable( QStringLiteral( "model with %1" ).arg( name ) ) )
      << withoutLayers( QStringList { "--model", "m_tree.yaml" } + words( QLatin1String( option ) ) )
      << QStringLiteral( "%1 is for training a model, and --model applies a saved one: leave out %1." ).arg( name );
  }
  // The value 3 lies within the range of all three options, so the error comes from the algorithm,
  // which is the decision tree when none is named.
  for ( const char *option : { "--trees", "--split-vars", "--seed" } )
    QTest::newRow( qPrintable( QStringLiteral( "%1 for a tree" ).arg( option ) ) )
      << base( { QLatin1String( option ), "3" } )
      << QStringLiteral( "%1 is a parameter of the random forest: add --algorithm rtrees, or leave out %1." ).arg( option );
  // Text that is not a whole number is reported before any range is looked at. In the next row 3.5
  // is refused and not rounded.
  QTest::newRow( "seed that is no number" ) << base( { "--algorithm", "rtrees", "--seed", "x1" } ) << "--seed takes a whole number, not \"x1\".";
  QTest::newRow( "depth that is no number" ) << base( { "--max-depth", "3.5" } ) << "--max-depth takes a whole number, not \"3.5\".";
  // 26 is one above the largest depth. The option's name is put before the message about the
  // range, which names the parameter of the algorithm in use; the forest's rows therefore expect
  // another wording for the same option.
  QTest::newRow( "tree too deep" ) << base( { "--max-depth", "26" } )
                                   << "--max-depth: The value 26 for the decision tree's maximum depth is out of range: use 1 to 25.";
  QTest::newRow( "forest too deep" ) << base( { "--algorithm", "rtrees", "--max-depth", "0" } )
                                     << "--max-depth: The value 0 for the random forest's maximum depth is out of range: use 1 to 25.";
  QTest::newRow( "tree node size" ) << base( { "--min-samples", "0" } )
                                    << "--min-samples: The value 0 for the decision tree's minimum samples per node is out of range: use 1 to 1000000.";
  QTest::newRow( "forest node size 0" ) << base( { "--algorithm", "rtrees", "--min-samples", "0" } )
                                        << "--min-samples: The value 0 for the random forest's minimum samples per node is out of range: use 1 to 1000000.";
  QTest::newRow( "forest node size" ) << base( { "--algorithm", "rtrees", "--min-samples", "1000001" } )
                                      << "--min-samples: The value 1000001 for the random forest's minimum samples per node is out of range: use 1 to 1000000.";
  QTest::newRow( "no trees" ) << base( { "--algorithm", "rtrees", "--trees", "0" } )
                              << "--trees: The value 0 for the random forest's number of trees is out of range: use 1 to 1000.";
  // This message goes on after the range to explain the special value 0.
  QTest::newRow( "too many variables per split" )
    << base( { "--algorithm", "rtrees", "--split-vars", "1001" } )
    << "--split-vars: The value 1001 for the random forest's variables per split is out of range: use 0 to 1000. 0 tries the square root of the band count.";
  // As with --nodata, "-1" is read as the option's value; it is then refused by the range.
  QTest::newRow( "negative seed" ) << base( { "--algorithm", "rtrees", "--seed", "-1" } )
                                   << "--seed: The value -1 for the random forest's seed is out of range: use 0 to 2147483647.";
  // The kernel must pass three tests: odd, at least 1 and at most 11. 4 fails the first, 13 is odd
  // but too large, 0 is too small and "x" is no number, all with one message.
  QTest::newRow( "even kernel" ) << base( { "--smooth", "4" } ) << kernel;
  QTest::newRow( "kernel too large" ) << base( { "--smooth", "13" } ) << kernel;
  QTest::newRow( "kernel 0" ) << base( { "--smooth", "0" } ) << kernel;
  QTest::newRow( "kernel that is no number" ) << base( { "--smooth", "x" } ) << kernel;
  QTest::newRow( "window of three numbers" ) << base( { "--window", "1", "2", "3" } ) << window;
  QTest::newRow( "window of letters" ) << base( { "--window", "a", "b", "c", "d" } ) << window;
  // Offsets may be 0 but sizes may not: XSIZE is 0 here. The row for a window left of the raster
  // has good sizes and a negative offset instead.
  QTest::newRow( "window of no width" ) << base( { "--window", "0", "0", "0", "5" } ) << window;
  QTest::newRow( "window of nothing" ) << base( { "--window", "0", "0", "0", "0" } ) << window;
  QTest::newRow( "window left of the raster" ) << base( { "--window", "-1", "0", "5", "5" } ) << window;
  // The window itself is valid; the second raster, added to the one of BASE, makes the error.
  QTest::newRow( "window of two rasters" ) << base( { "--window", "0", "0", "5", "5", "--raster", "b.tif" } )
                                           << "--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate).";
  QTest::newRow( "unexpected argument" ) << base( { "extra" } ) << "Unexpected argument \"extra\".";
  // The accepted values have a gap: 0 is allowed and so is 2 to 100, but 1 is not.
  QTest::newRow( "one fold" ) << base( { "--folds", "1" } ) << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 1 was given.";
  QTest::newRow( "too many folds" ) << base( { "--folds", "101" } )
                                    << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100; 101 was given.";
  // The message ends without the number given, as there is none to repeat.
  QTest::newRow( "folds that are no number" ) << base( { "--folds", "five" } )
                                              << "The number of validation folds must be 0 (no accuracy estimate) or from 2 to 100.";
  QTest::newRow( "no-data value that is no number" ) << base( { "--nodata", "abc" } )
                                                     << "The no-data value \"abc\" is not a number: use --nodata V with a number, or --nodata none.";
  QTest::newRow( "negative sample limit" ) << base( { "--max-samples", "-3" } ) << samples;
  QTest::newRow( "sample limit that is no number" ) << base( { "--max-samples", "many" } ) << samples;
}

void TestCommandLine::usageErrors()
{
  QFETCH( QStringList, arguments );
  QFETCH( QString, error );

  const ParsedCommandLine parsed = parse( arguments );
  // Checked first, so that a row which parses by mistake fails here and not at the comparison of
  // an empty message.
  QVERIFY( !parsed.ok() );
  QCOMPARE( parsed.usageError, error );
}

void TestCommandLine::defaultsFromTheSettings()
{
  // The tests' own settings folder (tests/isolated.sh): what a user's settings would give.
  QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  // Both settings are stored as text, and the parser has to turn them into numbers: the checks
  // below expect 300 as an integer.
  settings.setValue( QLatin1String( NO_DATA_KEY ), QStringLiteral( "-9999" ) );
  settings.setValue( QLatin1String( MAX_SAMPLES_KEY ), QStringLiteral( "300" ) );
  // Writes the values out, so that the settings are in place before the command line is parsed.
  settings.sync();

  // Both command lines are parsed while the settings exist, and the settings are cleared before
  // the first check. A failing QCOMPARE returns from the function at once; with the clearing after
  // it, the settings would stay behind and change the defaults for the tests that follow.
  const QVariantMap fromSettings = fields( parse( BASE ).command );
  const QVariantMap given = fields( parse( base( { "--nodata", "none", "--max-samples", "7" } ) ).command );
  settings.clear();
  settings.sync();
  QCOMPARE( fromSettings.value( "noData" ).toString(), QStringLiteral( "-9999" ) );
  QCOMPARE( fromSettings.value( "maxSamples" ).toLongLong(), 300LL );
  // Given on the command line, they win; "none" sets aside the setting.
  QCOMPARE( given.value( "noData" ).toString(), QStringLiteral( "none" ) );
  QCOMPARE( given.value( "maxSamples" ).toLongLong(), 7LL );
  // Without settings, the table's defaults.
  const QVariantMap plain = fields( parse( BASE ).command );
  // The expected default is read from the table of options, so a new default there needs no change
  // in this line.
  QCOMPARE( plain.value( "maxSamples" ).toLongLong(), RunOptions::rowOf( RunOption::MaxSamplesPerClass ).defaultValue );
  QCOMPARE( plain.value( "noData" ).toString(), QStringLiteral( "none" ) );
}

void TestCommandLine::helpShowsTheTable()
{
  // The help is searched after simplified(), which turns line breaks and runs of spaces into one
  // space. A text is therefore found even where the help wraps it onto a second line.
  const QString help = commandLineHelp();
  // The ranges and defaults come from the table of options.
  for ( const QString &text : { QStringLiteral( "(K odd, 1..11)" ), QStringLiteral( "(0 or 2..100; default 5; 0 for no estimate)" ),
                                QStringLiteral( "(1..25; default 8 for the tree, 5 for the forest)" ), QStringLiteral( "(1..1000; default 50)" ),
                                QStringLiteral( "(0..2147483647; default 0)" ), QStringLiteral( "default 1000000, or the maxSamplesPerClass setting" ),
                                QStringLiteral( "ignores the noDataValue setting" ) } )
    QVERIFY2( help.simplified().contains( text ), qPrintable( text ) );
  // The same option on the command line stands for two entries of the table, so the usage of the
  // forest's depth also names the algorithm it needs.
  QCOMPARE( commandLineUsage( RunOption::ForestMaxDepth ), QStringLiteral( "`--max-depth N` with `--algorithm rtrees`" ) );
  QCOMPARE( commandLineUsage( RunOption::KernelSize ), QStringLiteral( "`--smooth K`" ) );
  // Every option of the table must appear in the help. The first word of its usage without the
  // leading backquote is searched for: "`--smooth K`" gives "--smooth".
  for ( const RunOption option : RunOptions::options() )
    QVERIFY2( help.contains( commandLineUsage( option ).section( ' ', 0, 0 ).mid( 1 ) ), RunOptions::rowOf( option ).name );
}

void TestCommandLine::inputs_data()
{
  QTest::addColumn<QStringList>( "arguments" );  // {dir}: the fixture's folder
  QTest::addColumn<QString>( "error" );          // empty: opened
  QTest::addColumn<QStringList>( "layerNames" ); // presence, absence, their validation layers, then the class-field layers

  // Presence takes the second layer of the GeoPackage and absence the first, so a lookup that
  // ignored the layer name would give wrong names.
  const QStringList training { "--presence", "{dir}/land.gpkg|layername=land_line", "--absence", "{dir}/land.gpkg|layername=land" };
  QTest::newRow( "named layers of a GeoPackage" ) << QStringList { "--raster", "{dir}/scene.tif", "--output", "{dir}/out/r.tif" } + training << QString()
                                                  << QStringList { "land_line", "land" };
  // --validate-absence comes before the training layers in the arguments, yet its layer is
  // expected third: the names are collected by the field of the request, not by position.
  QTest::newRow( "validation layers too" ) << QStringList { "--raster",        "{dir}/scene.tif",    "--output",
                                                            "{dir}/out/r.tif", "--validate-absence", "{dir}/land.gpkg|layername=land" } +
                                                training
                                           << QString() << QStringList { "land_line", "land", "land" };
  QTest::newRow( "layers with a class field" ) << QStringList { "--raster",      "{dir}/scene.tif",
                                                                "--output",      "{dir}/out/r.tif",
                                                                "--training",    "{dir}/land.gpkg|layername=land",
                                                                "--training",    "{dir}/land.gpkg|layername=land_line",
                                                                "--class-field", "name",
                                                                "--validate",    "{dir}/land.gpkg|layername=land" }
                                               << QString() << QStringList { "land", "land_line", "land" };
  // The table has the field "name", so the class field is not what fails. The message speaks of
  // classes, while the last row uses the same file as a presence layer and expects presence or
  // absence in the wording.
  QTest::newRow( "class-field table without geometry" )
    << QStringList { "--raster", "{dir}/scene.tif", "--output", "{dir}/out/r.tif", "--training", "{dir}/table.csv", "--class-field", "name" }
    << "Layer {dir}/table.csv has no geometry, so it cannot mark where its classes are." << QStringList();
  // none.tif is not created by the fixture. The training layers are valid, so the raster is the
  // one input that can fail.
  QTest::newRow( "missing raster" ) << QStringList { "--raster", "{dir}/none.tif", "--output", "{dir}/out/r.tif" } + training
                                    << "Raster {dir}/none.tif does not exist." << QStringList();
  QTest::newRow( "missing layer file" ) << QStringList { "--raster",   "{dir}/scene.tif", "--output",  "{dir}/out/r.tif",
                                                         "--presence", "{dir}/none.shp",  "--absence", "{dir}/land.gpkg|layername=land" }
                                        << "Vector layer {dir}/none.shp does not exist." << QStringList();
  // The presence layer names its layer and is fine; the absence path leaves the choice open
  // between two layers, and the suggestion takes the first.
  QTest::newRow( "GeoPackage without a layer name" )
    << QStringList { "--raster",  "{dir}/scene.tif", "--output", "{dir}/out/r.tif", "--presence", "{dir}/land.gpkg|layername=land",
                     "--absence", "{dir}/land.gpkg" }
    << "{dir}/land.gpkg holds several layers (land, land_line). Name the one to use: \"{dir}/land.gpkg|layername=land\"." << QStringList();
  QTest::newRow( "table without geometry" ) << QStringList { "--raster",   "{dir}/scene.tif", "--output",  "{dir}/out/r.tif",
                                                             "--presence", "{dir}/table.csv", "--absence", "{dir}/land.gpkg|layername=land" }
                                            << "Layer {dir}/table.csv has no geometry, so it cannot mark presence or absence." << QStringList();
}

void TestCommandLine::inputs()
{
  QFETCH( QStringList, arguments );
  QFETCH( QString, error );
  QFETCH( QStringList, layerNames );

  // Each row gets a new folder with its own fixture, removed with its contents when the function
  // returns.
  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  // The upper left corner is at x 0, y 20, with pixels of 1 by 1 unit and rows running down. The
  // 20 by 20 pixels thus cover 0 to 20 in both directions.
  const double geoTransform[6] = { 0, 1, 0, 20, 0, -1 };
  QVERIFY( testutils::writeRaster( dir.filePath( QStringLiteral( "scene.tif" ) ), 20, 20, 2, geoTransform, testutils::wktForEpsg( 32633 ),
                                   []( int band, int col, int ) { return band * col; } ) );
  QVERIFY( writeVectors( dir.path() ) );
  // The folder is known only at run time, so {dir} is filled in here, in the arguments and in the
  // expected error alike, for the paths in both to agree.
  for ( QString &argument : arguments )
    argument.replace( QLatin1String( "{dir}" ), dir.path() );
  error.replace( QLatin1String( "{dir}" ), dir.path() );

  ParsedCommandLine parsed = parse( arguments );
  // All rows must parse: the errors expected in this test come from opening the inputs, not from
  // the options.
  QVERIFY2( parsed.ok(), qPrintable( parsed.usageError ) );
  // Declared after dir, so the layers it holds are destroyed first and have let go of their files
  // when the folder is removed.
  std::vector<std::unique_ptr<QgsVectorLayer>> owned;
  const StepResult opened = openInputs( parsed.command, owned );
  // Compared before ok(), so that a failure shows the message. Success is expected to come with an
  // empty one.
  QCOMPARE( opened.message(), error );
  QCOMPARE( opened.ok(), error.isEmpty() );
  // Rows that expect an error end here, as they have no layer names to compare.
  if ( !opened.ok() )
    return;
  const RunRequest &request = parsed.command.request;
  QStringList names;
  for ( const QList<VectorSource> *layers : { &request.presenceLayers, &request.absenceLayers, &request.validationPresenceLayers,
                                              &request.validationAbsenceLayers, &request.trainingLayers, &request.validationLayers } )
  {
    for ( const VectorSource &layer : *layers )
    {
      names << layer.name;
      // The GeoPackage is protected as an input of the run, and its fields are known without a read.
      QVERIFY( layer.files.contains( dir.filePath( QStringLiteral( "land.gpkg" ) ) ) );
      QVERIFY( layer.fields.lookupField( QStringLiteral( "name" ) ) >= 0 );
    }
  }
  // Comparing whole lists also catches a layer that is missing, opened twice or put under the
  // wrong field.
  QCOMPARE( names, layerNames );
}

// The test class is declared in a .cpp file, so the file moc generates for it is included below,
// after the class it refers to.
ARBOLUX_TEST_MAIN( TestCommandLine )
#include "test_commandline.moc"
