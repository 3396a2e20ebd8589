// arbolux-classify: classifies rasters from presence and absence layers without any widget,
// through the same run as the QGIS dialog, so the files it writes are the dialog's.

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <qgsapplication.h>
#include <qgscoordinatetransformcontext.h>
#include <qgsprovidermetadata.h>
#include <qgsproviderregistry.h>
#include <qgsvectorlayer.h>

#include "classificationrun.h"
#include "headlessplatform.h"
#include "modelparameters.h"
#include "nodatavalues.h"
#include "ogrfeaturesource.h"
#include "outputname.h"
#include "runerror.h"
#include "runfeedback.h"
#include "runplan.h"
#include "terminalprogress.h"
#include "trainingsamples.h"
#include "workdirectory.h"

namespace
{
  constexpr int EXIT_RUN_FAILED = 1;
  constexpr int EXIT_USAGE = 2;

  bool sVerbose = false;

  // The run's feedback, for the signal handler; the signal that cancelled it.
  RunFeedback *sFeedback = nullptr;
  volatile std::sig_atomic_t sSignal = 0;

  /**
   * Ctrl+C or a termination request cancels the run, which then removes what it wrote. A second
   * one ends the process at once (what it leaves under temporary names, the next run removes).
   */
  extern "C" void cancelOnSignal( int signal )
  {
    sSignal = signal;
    if ( sFeedback )
      sFeedback->cancel();
    std::signal( signal, SIG_DFL );
  }

  //! True when GDAL can reach \a path: a file on disk, or a path of one of its virtual file systems ("/vsizip/...").
  bool gdalPathExists( const QString &path )
  {
    if ( QFileInfo::exists( path ) )
      return true;
    VSIStatBufL stat;
    return VSIStatExL( path.toUtf8().constData(), &stat, VSI_STAT_EXISTS_FLAG ) == 0;
  }

  /**
   * The layers of the vector file \a path when it holds more than one (a GeoPackage, a folder of
   * shapefiles); empty for a file of one layer or one OGR cannot open.
   */
  QStringList layerNamesIfSeveral( const QString &path )
  {
    const CPLErrorStateBackuper errorState;
    const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    const GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY ) );
    QStringList names;
    if ( !dataset || dataset->GetLayerCount() < 2 )
      return names;
    for ( int i = 0; i < dataset->GetLayerCount(); ++i )
      names << QString::fromUtf8( dataset->GetLayer( i )->GetName() );
    return names;
  }

  //! Keeps the run's diagnostic lines (and Qt's chatter) off the terminal unless --verbose is given.
  void messageHandler( QtMsgType type, const QMessageLogContext &, const QString &message )
  {
    if ( !sVerbose && ( type == QtDebugMsg || type == QtInfoMsg || message.startsWith( QLatin1String( "QStandardPaths:" ) ) ) )
      return;
    std::fprintf( stderr, "%s\n", message.toLocal8Bit().constData() );
  }

  void printError( const QString &message )
  {
    std::fprintf( stderr, "arbolux-classify: %s\n", message.toLocal8Bit().constData() );
  }

  /**
   * Opens "PATH" or "PATH|layername=NAME" into \a source; false with \a error set when it cannot be
   * used. A file layer of one geometry type is read through OGR directly; any other URI, and any
   * layer OGR cannot open so, through a QGIS layer kept in \a owned, which gives the reasons.
   */
  bool openVectorLayer( const QString &uri, std::vector<std::unique_ptr<QgsVectorLayer>> &owned, VectorSource *source, QString *error )
  {
    const QVariantMap parts = QgsProviderRegistry::instance()->decodeUri( QStringLiteral( "ogr" ), uri );
    const QString path = parts.value( QStringLiteral( "path" ) ).toString();
    if ( !gdalPathExists( path ) )
    {
      *error = QObject::tr( "Vector layer %1 does not exist." ).arg( path );
      return false;
    }
    QString name = parts.value( QStringLiteral( "layerName" ) ).toString();
    // Without a layer named, OGR would take the first one: often the other class.
    if ( name.isEmpty() && !parts.value( QStringLiteral( "layerId" ) ).isValid() )
    {
      const QStringList layers = layerNamesIfSeveral( path );
      if ( !layers.isEmpty() )
      {
        *error = QObject::tr( "%1 holds several layers (%2). Name the one to use: \"%1|layername=%3\"." )
                   .arg( path, layers.join( QStringLiteral( ", " ) ), layers.first() );
        return false;
      }
    }
    if ( name.isEmpty() )
      name = QFileInfo( path ).completeBaseName();
    if ( std::shared_ptr<OgrFeatureSource> direct = OgrFeatureSource::openUri( uri ) )
    {
      *source = VectorSource::fromOgr( direct, name, uri );
      return true;
    }
    auto layer = std::make_unique<QgsVectorLayer>( uri, name, QStringLiteral( "ogr" ) );
    if ( !layer->isValid() )
    {
      *error = QObject::tr( "Cannot open %1 as a vector layer." ).arg( uri );
      return false;
    }
    // A layer of geometry collections (or of any geometry) has no single geometry type, but geometries.
    if ( layer->wkbType() == QgsWkbTypes::NoGeometry )
    {
      *error = QObject::tr( "Layer %1 has no geometry, so it cannot mark presence or absence." ).arg( uri );
      return false;
    }
    *source = VectorSource::fromLayer( layer.get() );
    owned.push_back( std::move( layer ) );
    return true;
  }

  /**
   * Joins the four values after each "--window" into one "--window=XOFF YOFF XSIZE YSIZE", so that
   * the parser takes them as the option's value; a "--window" with fewer values is left as it is.
   */
  QStringList joinWindowValues( const QStringList &arguments )
  {
    QStringList joined;
    for ( int i = 0; i < arguments.size(); ++i )
    {
      if ( arguments[i] == QLatin1String( "--window" ) && i + 4 < arguments.size() )
      {
        joined << QStringLiteral( "--window=" ) + arguments.mid( i + 1, 4 ).join( QLatin1Char( ' ' ) );
        i += 4;
      }
      else
      {
        joined << arguments[i];
      }
    }
    return joined;
  }

  //! Reads "XOFF YOFF XSIZE YSIZE" into \a window; false when they are not four whole numbers, offsets >= 0 and sizes >= 1.
  bool parseWindow( const QString &text, RasterWindow *window )
  {
    const QStringList parts = text.split( QLatin1Char( ' ' ), Qt::SkipEmptyParts );
    if ( parts.size() != 4 )
      return false;
    int values[4];
    for ( int i = 0; i < 4; ++i )
    {
      bool ok = false;
      values[i] = parts[i].toInt( &ok );
      if ( !ok )
        return false;
    }
    *window = { values[0], values[1], values[2], values[3] };
    return window->xOffset >= 0 && window->yOffset >= 0 && window->width >= 1 && window->height >= 1;
  }

  bool openLayers( const QStringList &uris, std::vector<std::unique_ptr<QgsVectorLayer>> &owned, QList<VectorSource> &layers )
  {
    for ( const QString &uri : uris )
    {
      QString error;
      VectorSource source;
      if ( !openVectorLayer( uri, owned, &source, &error ) )
      {
        printError( error );
        return false;
      }
      layers << source;
    }
    return true;
  }
} // namespace

int main( int argc, char *argv[] )
{
  qInstallMessageHandler( messageHandler );
  // Runs on servers and in batch jobs: without a display the application would abort.
  chooseHeadlessPlatform();
  // What this process keeps in the temporary folder (the stacked rasters, QGIS's and Qt's own
  // folders) goes into a folder of its own, removed at exit; after a kill, the next run removes it.
  WorkDirectory::removeLeftovers();
  const WorkDirectory processTemp;
  if ( processTemp.isValid() )
    qputenv( "TMPDIR", QFile::encodeName( processTemp.path() ) );
  QgsApplication app( argc, argv, false );
  QCoreApplication::setApplicationName( QStringLiteral( "arbolux-classify" ) );

  QCommandLineParser parser;
  parser.setApplicationDescription( QObject::tr( "Classifies rasters with a decision tree or a random forest trained on presence and absence layers, "
                                                 "and writes a one-band 8-bit GeoTIFF of the predictions." ) );
  const QCommandLineOption helpOption = parser.addHelpOption();
  const QCommandLineOption rasterOption( QStringLiteral( "raster" ), QObject::tr( "Raster to classify; repeat it to stack the bands of several rasters." ),
                                         QStringLiteral( "PATH" ) );
  const QCommandLineOption presenceOption( QStringLiteral( "presence" ),
                                           QObject::tr( "Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable." ),
                                           QStringLiteral( "PATH" ) );
  const QCommandLineOption absenceOption( QStringLiteral( "absence" ),
                                          QObject::tr( "Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable." ),
                                          QStringLiteral( "PATH" ) );
  const QCommandLineOption outputOption( QStringLiteral( "output" ), QObject::tr( "Output GeoTIFF (\".tif\" is appended when missing)." ),
                                         QStringLiteral( "PATH" ) );
  const QCommandLineOption algorithmOption( QStringLiteral( "algorithm" ), QObject::tr( "dtree (decision tree, the default) or rtrees (random forest)." ),
                                            QStringLiteral( "NAME" ), QStringLiteral( "dtree" ) );
  const QCommandLineOption discreteOption( QStringLiteral( "discrete" ),
                                           QObject::tr( "Decision tree: output values are discrete class labels (the default)." ) );
  const QCommandLineOption noDiscreteOption( QStringLiteral( "no-discrete" ),
                                             QObject::tr( "Decision tree: treat band values and output as continuous (regression)." ) );
  const QCommandLineOption smoothOption( QStringLiteral( "smooth" ),
                                         QObject::tr( "Also write \"_smooth.tif\", the result generalised with a K x K median filter (K odd, 1..11)." ),
                                         QStringLiteral( "K" ) );
  const QCommandLineOption savePointsOption( QStringLiteral( "save-points" ), QObject::tr( "Save the training points as \"_train_points.shp\"." ) );
  const QCommandLineOption foldsOption(
    QStringLiteral( "folds" ), QObject::tr( "Estimate the accuracy by K-fold cross-validation grouped by training feature (default 5; 0 for no estimate)." ),
    QStringLiteral( "K" ), QStringLiteral( "5" ) );
  const QCommandLineOption validatePresenceOption( QStringLiteral( "validate-presence" ),
                                                   QObject::tr( "Vector layer of presence the map is scored on, never trained on; repeatable." ),
                                                   QStringLiteral( "PATH" ) );
  const QCommandLineOption validateAbsenceOption( QStringLiteral( "validate-absence" ),
                                                  QObject::tr( "Vector layer of absence the map is scored on, never trained on; repeatable." ),
                                                  QStringLiteral( "PATH" ) );
  const QCommandLineOption probabilityOption(
    QStringLiteral( "probability" ),
    QObject::tr( "Also write \"_probability.tif\": per pixel the percentage of the forest's trees voting presence, or of presence among the training "
                 "samples in the tree's leaf (0-100; 255 where the map has no value)." ) );
  const QCommandLineOption noDataOption(
    QStringLiteral( "nodata" ),
    QObject::tr( "No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); \"none\" ignores the "
                 "noDataValue setting." ),
    QStringLiteral( "V" ) );
  const QCommandLineOption maxSamplesOption(
    QStringLiteral( "max-samples" ),
    QObject::tr( "Most training samples per class (default 1000000, or the maxSamplesPerClass setting); a class with more is trained on an "
                 "even random subset, the same on every run. 0: no limit." ),
    QStringLiteral( "N" ) );
  const QCommandLineOption quietOption( QStringLiteral( "quiet" ), QObject::tr( "Print no progress and no summary." ) );
  const QCommandLineOption verboseOption( QStringLiteral( "verbose" ), QObject::tr( "Also print the run's diagnostic lines." ) );
  const QCommandLineOption windowOption(
    QStringLiteral( "window" ),
    QObject::tr( "Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. The output is "
                 "georeferenced to the window; windows put together give the whole raster's files." ),
    QStringLiteral( "XOFF YOFF XSIZE YSIZE" ) );
  const QCommandLineOption modelOption( QStringLiteral( "model" ),
                                        QObject::tr( "Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of "
                                                     "training a model: --presence and --absence are not needed. The raster must have the bands, in "
                                                     "the same order, of the one the model was trained on." ),
                                        QStringLiteral( "FILE" ) );
  // The model parameters: the depth and node size of the algorithm chosen, the forest's own three.
  const ModelParameters defaults;
  using Parameter = ModelParameters::Parameter;
  const auto rangeText = []( Parameter parameter ) {
    const ModelParameters::Range range = ModelParameters::range( parameter );
    return QStringLiteral( "%1..%2" ).arg( range.minimum ).arg( range.maximum );
  };
  const QCommandLineOption maxDepthOption(
    QStringLiteral( "max-depth" ),
    QObject::tr( "Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest)." )
      .arg( rangeText( Parameter::TreeMaxDepth ) )
      .arg( defaults.treeMaxDepth )
      .arg( defaults.forestMaxDepth ),
    QStringLiteral( "N" ) );
  const QCommandLineOption minSamplesOption( QStringLiteral( "min-samples" ),
                                             QObject::tr( "A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest)." )
                                               .arg( rangeText( Parameter::TreeMinSamples ) )
                                               .arg( defaults.treeMinSamples )
                                               .arg( defaults.forestMinSamples ),
                                             QStringLiteral( "N" ) );
  const QCommandLineOption treesOption(
    QStringLiteral( "trees" ),
    QObject::tr( "Random forest: the number of trees it grows (%1; default %2)." ).arg( rangeText( Parameter::ForestTrees ) ).arg( defaults.forestTrees ),
    QStringLiteral( "N" ) );
  const QCommandLineOption splitVarsOption(
    QStringLiteral( "split-vars" ),
    QObject::tr( "Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of "
                 "the band count)." )
      .arg( rangeText( Parameter::ForestSplitVars ) )
      .arg( defaults.forestSplitVars ),
    QStringLiteral( "N" ) );
  const QCommandLineOption seedOption( QStringLiteral( "seed" ),
                                       QObject::tr( "Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2)." )
                                         .arg( rangeText( Parameter::Seed ) )
                                         .arg( defaults.seed ),
                                       QStringLiteral( "N" ) );
  const QCommandLineOption trainOnlyOption(
    QStringLiteral( "train-only" ),
    QObject::tr( "Only train the model and save it at the output's name (NAME_tree.yaml or NAME_forest.yaml, with NAME_report.json), without "
                 "classifying the raster; --model then applies it, for example to every tile of a large mosaic." ) );
  parser.addOptions( { rasterOption,          presenceOption,    absenceOption,    outputOption,     algorithmOption,  discreteOption,
                       noDiscreteOption,      maxDepthOption,    minSamplesOption, treesOption,      splitVarsOption,  seedOption,
                       modelOption,           smoothOption,      windowOption,     savePointsOption, foldsOption,      validatePresenceOption,
                       validateAbsenceOption, probabilityOption, trainOnlyOption,  noDataOption,     maxSamplesOption, quietOption,
                       verboseOption } );
  // Parsed by hand rather than with process(), which exits without cleaning up after QGIS.
  if ( !parser.parse( joinWindowValues( QCoreApplication::arguments() ) ) )
  {
    printError( parser.errorText() );
    return EXIT_USAGE;
  }
  if ( parser.isSet( helpOption ) )
  {
    std::fputs( parser.helpText().toLocal8Bit().constData(), stdout );
    return 0;
  }

  const bool quiet = parser.isSet( quietOption );
  sVerbose = parser.isSet( verboseOption );
  const QStringList rasters = parser.values( rasterOption );
  if ( rasters.isEmpty() )
  {
    printError( QObject::tr( "No raster given: use --raster PATH." ) );
    return EXIT_USAGE;
  }
  if ( !parser.isSet( outputOption ) )
  {
    printError( QObject::tr( "No output file given: use --output PATH." ) );
    return EXIT_USAGE;
  }
  const QString output = parser.value( outputOption );
  if ( output.endsWith( QLatin1Char( '/' ) ) || QFileInfo( output ).fileName() == QLatin1String( "." ) ||
       QFileInfo( output ).fileName() == QLatin1String( ".." ) )
  {
    printError( QObject::tr( "--output %1 names a folder: give the output file's name, such as %2." )
                  .arg( output, QDir( output ).filePath( QStringLiteral( "result.tif" ) ) ) );
    return EXIT_USAGE;
  }
  const bool trainOnly = parser.isSet( trainOnlyOption );
  for ( const QCommandLineOption *option : { &modelOption, &smoothOption, &windowOption, &probabilityOption } )
  {
    if ( trainOnly && parser.isSet( *option ) )
    {
      printError( QObject::tr( "--train-only writes no classified raster: leave out --%1." ).arg( option->names().first() ) );
      return EXIT_USAGE;
    }
  }
  const QString modelPath = parser.value( modelOption );
  if ( parser.isSet( modelOption ) )
  {
    if ( modelPath.isEmpty() )
    {
      printError( QObject::tr( "--model takes the path of a tree or forest file." ) );
      return EXIT_USAGE;
    }
    // What only training uses would be ignored: it is refused instead.
    for ( const QCommandLineOption *option :
          { &presenceOption, &absenceOption, &algorithmOption, &discreteOption, &noDiscreteOption, &savePointsOption, &foldsOption, &validatePresenceOption,
            &validateAbsenceOption, &maxDepthOption, &minSamplesOption, &treesOption, &splitVarsOption, &seedOption, &maxSamplesOption } )
    {
      if ( parser.isSet( *option ) )
      {
        printError( QObject::tr( "--%1 is for training a model, and --model applies a saved one: leave out --%1." ).arg( option->names().first() ) );
        return EXIT_USAGE;
      }
    }
  }
  else if ( parser.values( presenceOption ).isEmpty() || parser.values( absenceOption ).isEmpty() )
  {
    printError( QObject::tr( "Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH." ) );
    return EXIT_USAGE;
  }
  const QString algorithm = parser.value( algorithmOption );
  if ( algorithm != QLatin1String( "dtree" ) && algorithm != QLatin1String( "rtrees" ) )
  {
    printError( QObject::tr( "Unknown algorithm \"%1\": use dtree or rtrees." ).arg( algorithm ) );
    return EXIT_USAGE;
  }
  if ( parser.isSet( discreteOption ) && parser.isSet( noDiscreteOption ) )
  {
    printError( QObject::tr( "--discrete and --no-discrete exclude each other." ) );
    return EXIT_USAGE;
  }
  // Refused here, before anything is read.
  const bool forest = algorithm == QLatin1String( "rtrees" );
  ModelParameters parameters;
  const QList<QPair<const QCommandLineOption *, Parameter>> parameterOptions {
    { &maxDepthOption, forest ? Parameter::ForestMaxDepth : Parameter::TreeMaxDepth },
    { &minSamplesOption, forest ? Parameter::ForestMinSamples : Parameter::TreeMinSamples },
    { &treesOption, Parameter::ForestTrees },
    { &splitVarsOption, Parameter::ForestSplitVars },
    { &seedOption, Parameter::Seed } };
  for ( const auto &[option, parameter] : parameterOptions )
  {
    if ( !parser.isSet( *option ) )
      continue;
    const QString name = option->names().first();
    const bool forestOnly = parameter == Parameter::ForestTrees || parameter == Parameter::ForestSplitVars || parameter == Parameter::Seed;
    if ( forestOnly && !forest )
    {
      printError( QObject::tr( "--%1 is a parameter of the random forest: add --algorithm rtrees, or leave out --%1." ).arg( name ) );
      return EXIT_USAGE;
    }
    bool ok = false;
    const int value = parser.value( *option ).toInt( &ok );
    if ( !ok )
    {
      printError( QObject::tr( "--%1 takes a whole number, not \"%2\"." ).arg( name, parser.value( *option ) ) );
      return EXIT_USAGE;
    }
    const StepResult checked = ModelParameters::checkValue( parameter, value );
    if ( !checked.ok() )
    {
      printError( QStringLiteral( "--%1: %2" ).arg( name, checked.message() ) );
      return EXIT_USAGE;
    }
    parameters.setValue( parameter, value );
  }
  int kernelSize = 0;
  if ( parser.isSet( smoothOption ) )
  {
    bool ok = false;
    kernelSize = parser.value( smoothOption ).toInt( &ok );
    if ( !ok || kernelSize < 1 || kernelSize > 11 || kernelSize % 2 == 0 )
    {
      printError( QObject::tr( "The kernel size must be an odd number from 1 to 11." ) );
      return EXIT_USAGE;
    }
  }

  RasterWindow window;
  if ( parser.isSet( windowOption ) && !parseWindow( parser.value( windowOption ), &window ) )
  {
    printError( QObject::tr( "--window takes four whole numbers: XOFF YOFF (0 or more) XSIZE YSIZE (1 or more)." ) );
    return EXIT_USAGE;
  }
  if ( !window.isEmpty() && rasters.size() > 1 )
  {
    printError( QObject::tr( "--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate)." ) );
    return EXIT_USAGE;
  }
  if ( !parser.positionalArguments().isEmpty() )
  {
    printError( QObject::tr( "Unexpected argument \"%1\"." ).arg( parser.positionalArguments().first() ) );
    return EXIT_USAGE;
  }
  bool foldsOk = false;
  const int folds = parser.value( foldsOption ).toInt( &foldsOk );
  if ( !foldsOk || ( folds != 0 && ( folds < 2 || folds > maxValidationFolds() ) ) )
  {
    printError( QObject::tr( "The number of validation folds must be 0 (no accuracy estimate) or from 2 to %1." ).arg( maxValidationFolds() ) );
    return EXIT_USAGE;
  }

  std::optional<double> noData;
  if ( parser.isSet( noDataOption ) )
  {
    const QString value = parser.value( noDataOption ).trimmed();
    bool ok = false;
    const double number = value.toDouble( &ok );
    if ( !ok && value != QLatin1String( "none" ) )
    {
      printError( QObject::tr( "The no-data value \"%1\" is not a number: use --nodata V with a number, or --nodata none." ).arg( value ) );
      return EXIT_USAGE;
    }
    if ( ok )
      noData = number;
  }
  else
  {
    noData = NoDataValues::fromSettings();
  }

  long long maxSamples = maxSamplesPerClassSetting();
  if ( parser.isSet( maxSamplesOption ) )
  {
    bool ok = false;
    maxSamples = parser.value( maxSamplesOption ).toLongLong( &ok );
    if ( !ok || maxSamples < 0 )
    {
      printError( QObject::tr( "The most samples per class must be a whole number of 0 (no limit) or more." ) );
      return EXIT_USAGE;
    }
  }

  // From here on Ctrl+C or a termination request cancels the run (also one not started yet).
  RunFeedback feedback;
  sFeedback = &feedback;
  std::signal( SIGINT, cancelOnSignal );
  std::signal( SIGTERM, cancelOnSignal );

  // Only what a run needs of QGIS: the provider registry with its built-in providers (OGR for the
  // layers QGIS opens, memory for the training points). initQgis() would also load every provider
  // plug-in and set up the authentication database, styles and network access, which costs most of
  // the start-up and writes a profile into the user's home.
  QgsProviderRegistry::instance();
  GDALAllRegister();
  // GDAL's reasons are part of the run's own messages; unless asked, don't print them twice.
  if ( !sVerbose )
    CPLSetErrorHandler( CPLQuietErrorHandler );

  int rc = 0;
  {
    RunRequest request;
    for ( const QString &path : rasters )
    {
      if ( !gdalPathExists( path ) )
      {
        printError( QObject::tr( "Raster %1 does not exist." ).arg( path ) );
        rc = EXIT_RUN_FAILED;
        break;
      }
      request.rasters << RasterSource { QFileInfo( path ).completeBaseName(), path };
    }

    std::vector<std::unique_ptr<QgsVectorLayer>> owned;
    if ( rc == 0 && ( !openLayers( parser.values( presenceOption ), owned, request.presenceLayers ) ||
                      !openLayers( parser.values( absenceOption ), owned, request.absenceLayers ) ||
                      !openLayers( parser.values( validatePresenceOption ), owned, request.validationPresenceLayers ) ||
                      !openLayers( parser.values( validateAbsenceOption ), owned, request.validationAbsenceLayers ) ) )
      rc = EXIT_RUN_FAILED;

    if ( rc == 0 )
    {
      request.outputPath = outputFileName( output );
      request.algorithm = algorithm == QLatin1String( "dtree" ) ? ClassifierAlgorithm::DecisionTree : ClassifierAlgorithm::RandomForest;
      request.discreteLabels = !parser.isSet( noDiscreteOption );
      request.modelPath = modelPath;
      request.parameters = parameters;
      request.savePoints = parser.isSet( savePointsOption );
      request.generalize = kernelSize > 0;
      request.kernelSize = kernelSize > 0 ? kernelSize : 3;
      request.folds = folds;
      request.probability = parser.isSet( probabilityOption );
      // The transforms a new project would use (the user's default datum transforms), without a
      // project: its auxiliary storage keeps temporary files that a killed run would leave behind.
      QgsCoordinateTransformContext transformContext;
      transformContext.readSettings();
      request.transformContext = transformContext;
      request.noDataValue = noData;
      request.maxSamplesPerClass = maxSamples;
      request.window = window;
      request.trainOnly = trainOnly;

      TerminalProgress progress( stderr, quiet, feedback );
      QElapsedTimer timer;
      timer.start();
      // What the run throws ends up here, once its files are removed and its threads joined.
      RunOutcome outcome;
      try
      {
        outcome = runClassification( request, feedback );
      }
      catch ( ... )
      {
        outcome.result = StepResult::failure( describeRunException( std::current_exception() ) );
      }
      progress.finish();
      if ( !outcome.result.ok() )
      {
        printError( outcome.result.message() );
        rc = outcome.result.isCanceled() && sSignal ? 128 + sSignal : EXIT_RUN_FAILED;
      }
      else if ( !quiet )
      {
        const QString seconds = QString::number( timer.elapsed() / 1000.0, 'f', 2 );
        const QString model = outcome.treePath.isEmpty() ? outcome.forestPath : outcome.treePath;
        const QString summary = trainOnly ? QObject::tr( "Trained %1 in %2 s from %3 presence and %4 absence samples." )
                                              .arg( model, seconds )
                                              .arg( outcome.summary.presenceSamples )
                                              .arg( outcome.summary.absenceSamples )
                                : modelPath.isEmpty() ? QObject::tr( "Classified %1 in %2 s from %3 presence and %4 absence samples." )
                                                          .arg( outcome.outputPath, seconds )
                                                          .arg( outcome.summary.presenceSamples )
                                                          .arg( outcome.summary.absenceSamples )
                                                      : QObject::tr( "Classified %1 in %2 s with the model %3." ).arg( outcome.outputPath, seconds, modelPath );
        std::fprintf( stderr, "%s\n", summary.toLocal8Bit().constData() );
        if ( outcome.summary.noDataSamples > 0 )
          std::fprintf( stderr, "%s\n",
                        QObject::tr( "%1 samples on pixels without data were left out." ).arg( outcome.summary.noDataSamples ).toLocal8Bit().constData() );
        if ( outcome.summary.noDataPixels > 0 )
          std::fprintf(
            stderr, "%s\n",
            QObject::tr( "%1 pixels have no data: 255 in the map, its no-data value." ).arg( outcome.summary.noDataPixels ).toLocal8Bit().constData() );
        for ( const QString &file :
              { outcome.treePath, outcome.forestPath, outcome.pointsPath, outcome.smoothedPath, outcome.probabilityPath, outcome.reportPath } )
        {
          if ( !file.isEmpty() && !( trainOnly && file == model ) )
            std::fprintf( stderr, "  %s\n", file.toLocal8Bit().constData() );
        }
        // The report goes to standard output: it is the run's result for a reader, progress is not. A saved model applied trains
        // nothing, so it has none.
        if ( !outcome.reportPath.isEmpty() )
        {
          std::fprintf( stdout, "%s\n", outcome.report.text().toLocal8Bit().constData() );
          std::fflush( stdout );
        }
      }
    }
  }

  std::signal( SIGINT, SIG_DFL );
  std::signal( SIGTERM, SIG_DFL );
  sFeedback = nullptr;
  QgsApplication::exitQgis();
  return rc;
}
