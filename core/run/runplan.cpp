#include "runplan.h"

#include <climits>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QObject>

#include <cpl_error.h>
#include <gdal_priv.h>

#include "companionpath.h"
#include "enginetext.h"
#include "mapstyle.h"
#include "modelfile.h"
#include "outputlock.h"
#include "outputtransaction.h"
#include "requestcheck.h"
#include "runrequest.h"

namespace
{
  // Rough shares of a run's time, stage by stage.
  double stageWeight( RunStage stage )
  {
    switch ( stage )
    {
      case RunStage::Stacking:
        return 2;
      case RunStage::Sampling:
        return 1;
      case RunStage::Training:
        return 1;
      case RunStage::Prediction:
        return 3;
      case RunStage::Smoothing:
        return 1;
      case RunStage::Saving:
        return 0.1;
      case RunStage::None:
        break;
    }
    return 0;
  }

  //! The raster itself and every file GDAL reads for it (a VRT's sources, side files), as canonical paths.
  QStringList rasterFiles( const QString &path )
  {
    QStringList files { canonicalPath( path ) };
    GDALAllRegister();
    const CPLErrorStateBackuper errorState;
    const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    const GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !dataset )
      return files;
    char **list = dataset->GetFileList();
    for ( char **file = list; file && *file; ++file )
    {
      const QString canonical = canonicalPath( QString::fromUtf8( *file ) );
      if ( !files.contains( canonical ) )
        files << canonical;
    }
    CSLDestroy( list );
    return files;
  }

  //! A path of one of GDAL's virtual file systems ("/vsimem/", "/vsizip/", ...), which is no file on disk.
  bool isGdalVirtualPath( const QString &path )
  {
    return path.startsWith( QLatin1String( "/vsi" ) );
  }

  //! Refuses an existing file that the user has made read-only; a link is replaced, not written through.
  bool isReadOnly( const QString &path )
  {
    const QFileInfo info( path );
    if ( info.isSymLink() || !info.exists() )
      return false;
    // As root isWritable() is always true; the owner's write bit still says what the user meant.
    return !info.isWritable() || !( info.permissions() & QFileDevice::WriteOwner );
  }

  //! The files a run reads, as canonical paths.
  struct InputFiles
  {
      QStringList rasters;            //!< the rasters themselves
      QMap<QString, QString> readFor; //!< a file GDAL reads for a raster (a VRT's source, ...) -> that raster
      QStringList layerFiles;         //!< the files of the presence and absence layers, training and validation
      QStringList classLayerFiles;    //!< the files of the layers with a class field, training and validation
  };

  InputFiles inputFiles( const RunRequest &request )
  {
    InputFiles inputs;
    for ( const RasterSource &raster : request.rasters )
    {
      const QStringList read = rasterFiles( raster.path );
      inputs.rasters << read.first();
      for ( const QString &file : read.mid( 1 ) )
        inputs.readFor.insert( file, raster.path );
    }
    for ( const QList<VectorSource> *layers :
          { &request.presenceLayers, &request.absenceLayers, &request.validationPresenceLayers, &request.validationAbsenceLayers } )
    {
      for ( const VectorSource &layer : *layers )
      {
        for ( const QString &file : layer.files )
          inputs.layerFiles << canonicalPath( file );
      }
    }
    for ( const QList<VectorSource> *layers : { &request.trainingLayers, &request.validationLayers } )
    {
      for ( const VectorSource &layer : *layers )
      {
        for ( const QString &file : layer.files )
          inputs.classLayerFiles << canonicalPath( file );
      }
    }
    return inputs;
  }

  /**
   * Refuses \a file, which the run writes or (when \a removed) removes, when it is one of the
   * run's \a inputs or the \a model it applies (empty: none).
   */
  StepResult refuseTouching( const QString &file, bool removed, const InputFiles &inputs, const QString &model )
  {
    const QString touched = canonicalPath( file );
    if ( !model.isEmpty() && touched == model )
      return StepResult::failure( EngineText::tr( "The run would write %1, which is the model file it applies. Please choose another output file." )
                                    .arg( QDir::toNativeSeparators( file ) ) );
    if ( inputs.readFor.contains( touched ) )
      return StepResult::failure( ( removed
                                      ? EngineText::tr( "The run would remove %1, which the input raster %2 is made of. Please choose another output file." )
                                      : EngineText::tr( "The run would write %1, which the input raster %2 is made of. Please choose another output file." ) )
                                    .arg( QDir::toNativeSeparators( file ), QDir::toNativeSeparators( inputs.readFor.value( touched ) ) ) );
    if ( inputs.rasters.contains( touched ) )
      return StepResult::failure( ( removed
                                      ? EngineText::tr( "The run would remove %1, which is one of the input rasters. Please choose another output file." )
                                      : EngineText::tr( "The run would write %1, which is one of the input rasters. Please choose another output file." ) )
                                    .arg( QDir::toNativeSeparators( file ) ) );
    if ( inputs.layerFiles.contains( touched ) )
      return StepResult::failure(
        ( removed ? EngineText::tr( "The run would remove %1, which belongs to one of the presence or absence layers. Please choose another output file." )
                  : EngineText::tr( "The run would write %1, which belongs to one of the presence or absence layers. Please choose another output file." ) )
          .arg( QDir::toNativeSeparators( file ) ) );
    if ( inputs.classLayerFiles.contains( touched ) )
      return StepResult::failure(
        ( removed ? EngineText::tr( "The run would remove %1, which belongs to one of the layers with a class field. Please choose another output file." )
                  : EngineText::tr( "The run would write %1, which belongs to one of the layers with a class field. Please choose another output file." ) )
          .arg( QDir::toNativeSeparators( file ) ) );
    return StepResult();
  }

  //! Refuses an output whose folder, as the system reaches it through "..", is not the folder its companions go to.
  StepResult refuseFolderDetour( const QString &outputPath )
  {
    const int slash = outputPath.lastIndexOf( QLatin1Char( '/' ) );
    const QString written = slash < 0 ? QStringLiteral( "." ) : slash == 0 ? QStringLiteral( "/" ) : outputPath.left( slash );
    const QString cleaned = QFileInfo( outputPath ).absolutePath();
    struct stat reached;
    struct stat named;
    if ( ::stat( QFile::encodeName( cleaned ).constData(), &named ) != 0 || !S_ISDIR( named.st_mode ) )
      return StepResult(); // no folder there, which the lock tells of
    const bool reaches = ::stat( QFile::encodeName( written ).constData(), &reached ) == 0 && S_ISDIR( reached.st_mode );
    if ( reaches && reached.st_dev == named.st_dev && reached.st_ino == named.st_ino )
      return StepResult();
    const QString plain = QDir::toNativeSeparators( QFileInfo( outputPath ).absoluteFilePath() );
    if ( !reaches )
      return StepResult::failure( EngineText::tr( "The output path %1 cannot be reached: a folder on it before \"..\" does not exist, and the system follows "
                                                  "the path folder by folder. Give the output's path without \"..\", such as %2." )
                                    .arg( QDir::toNativeSeparators( outputPath ), plain ) );
    return StepResult::failure( EngineText::tr( "The output path %1 reaches the folder %2 through a link before \"..\", not %3, where the files beside the "
                                                "map go. Give the output's path without \"..\", such as %4." )
                                  .arg( QDir::toNativeSeparators( outputPath ), QDir::toNativeSeparators( QFileInfo( written ).canonicalFilePath() ),
                                        QDir::toNativeSeparators( cleaned ), plain ) );
  }

  /**
   * Refuses \a file, which the run writes (known as \a noun) or, when \a removed, removes, when
   * it exists and a rename cannot replace it as a file: a folder, a pipe or a device, or another
   * user's file in a folder with the sticky bit.
   */
  StepResult refuseUnreplaceable( const QString &file, bool removed, const QString &noun )
  {
    struct stat status;
    if ( ::lstat( QFile::encodeName( file ).constData(), &status ) != 0 )
      return StepResult();
    const QString path = QDir::toNativeSeparators( file );
    if ( S_ISDIR( status.st_mode ) )
      // A folder is never removed as a stale file; it is only in the way of a new one.
      return removed ? StepResult() : StepResult::failure( EngineText::tr( "Cannot create %1 %2: it is a folder." ).arg( noun, path ) );
    const QString kind = specialFileKind( file, true );
    if ( !kind.isEmpty() )
      return StepResult::failure(
        ( removed
            ? EngineText::tr( "The run would remove %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file." )
            : EngineText::tr(
                "The run would replace %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file." ) )
          .arg( path, kind ) );
    const QString folder = QFileInfo( file ).absolutePath();
    struct stat parent;
    const uid_t self = ::geteuid();
    if ( self == 0 || status.st_uid == self || ::stat( QFile::encodeName( folder ).constData(), &parent ) != 0 || !( parent.st_mode & S_ISVTX ) ||
         parent.st_uid == self )
      return StepResult();
    const struct passwd *owner = ::getpwuid( status.st_uid );
    const QString user = owner ? QString::fromLocal8Bit( owner->pw_name ) : QString::number( status.st_uid );
    return StepResult::failure( ( removed
                                    ? EngineText::tr( "The run would remove %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets "
                                                      "only a file's owner replace or remove it. Choose another output file or folder." )
                                    : EngineText::tr( "The run would replace %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets "
                                                      "only a file's owner replace or remove it. Choose another output file or folder." ) )
                                  .arg( path, user, QDir::toNativeSeparators( folder ) ) );
  }

  /**
   * Refuses names that the file systems cannot hold: of every file in \a files, the longest name
   * the transaction gives it (with GDAL's ".aux.xml" beside a GeoTIFF) against its folder's
   * NAME_MAX, and its path against PATH_MAX; the message names the longest.
   */
  StepResult refuseLongNames( const QStringList &files, const QString &outputPath )
  {
    int nameExcess = 0;
    int pathExcess = 0;
    QString longest;
    QString longestPath;
    int longestBytes = 0;
    int longestPathBytes = 0;
    long nameMax = NAME_MAX;
    for ( const QString &file : files )
    {
      const QFileInfo info( file );
      const QString lower = info.fileName().toLower();
      const bool raster = lower.endsWith( QLatin1String( ".tif" ) ) || lower.endsWith( QLatin1String( ".tiff" ) );
      const int bytes = OutputTransaction::longestWorkingName( info.fileName() + ( raster ? QStringLiteral( ".aux.xml" ) : QString() ) );
      const long limit = ::pathconf( QFile::encodeName( info.absolutePath() ).constData(), _PC_NAME_MAX );
      const long folderMax = limit > 0 ? limit : NAME_MAX;
      if ( bytes - folderMax > nameExcess )
      {
        nameExcess = static_cast<int>( bytes - folderMax );
        longest = file;
        longestBytes = bytes;
        nameMax = folderMax;
      }
      const int pathBytes = QFile::encodeName( info.absolutePath() ).size() + 1 + bytes;
      if ( pathBytes - ( PATH_MAX - 1 ) > pathExcess )
      {
        pathExcess = pathBytes - ( PATH_MAX - 1 );
        longestPath = file;
        longestPathBytes = pathBytes;
      }
    }
    if ( nameExcess > 0 )
      return StepResult::failure(
        EngineText::tr( "The output name %1 is too long: to write %2 the run gives a file a name of %3 bytes, and a name in %4 has %5 "
                        "bytes at most. Shorten the output's name by %6 bytes or more." )
          .arg( QFileInfo( outputPath ).fileName(), QDir::toNativeSeparators( longest ) )
          .arg( longestBytes )
          .arg( QDir::toNativeSeparators( QFileInfo( longest ).absolutePath() ) )
          .arg( nameMax )
          .arg( nameExcess ) );
    if ( pathExcess > 0 )
      return StepResult::failure( EngineText::tr( "The output path %1 is too long: to write %2 the run uses a path of %3 bytes, and a path has %4 bytes at "
                                                  "most. Choose a folder with a shorter path, or a shorter name." )
                                    .arg( QDir::toNativeSeparators( outputPath ), QDir::toNativeSeparators( longestPath ) )
                                    .arg( longestPathBytes )
                                    .arg( PATH_MAX - 1 ) );
    return StepResult();
  }

  //! Refuses a request whose values alone say that it cannot run, in the order the user is told.
  StepResult checkRequest( const RunRequest &request )
  {
    // Every value against its range in the table of run options, before any other rule.
    const StepResult values = checkRunRequest( request );
    if ( !values.ok() )
      return values;
    if ( request.rasters.isEmpty() || request.outputPath.isEmpty() )
      return StepResult::failure(
        EngineText::tr( "There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again." ) );

    if ( !request.window.isEmpty() && request.rasters.size() > 1 )
      return StepResult::failure( EngineText::tr( "A window run classifies one raster. Stack the rasters into one first (for example into a virtual raster "
                                                  "with gdalbuildvrt -separate) and give that one." ) );
    if ( isGdalVirtualPath( request.outputPath ) )
      return StepResult::failure( EngineText::tr( "The output %1 is not a file on disk: GDAL's virtual file systems cannot hold the results. "
                                                  "Choose a file in a folder you can write to." )
                                    .arg( request.outputPath ) );
    if ( QFileInfo( request.outputPath ).baseName().isEmpty() )
      return StepResult::failure( EngineText::tr( "The output file name %1 has no name before its first dot, and the files written beside it are "
                                                  "named after that part. Choose a name such as result.tif." )
                                    .arg( QDir::toNativeSeparators( request.outputPath ) ) );

    const bool appliesModel = !request.modelPath.isEmpty();
    if ( appliesModel && request.savePoints )
      return StepResult::failure(
        EngineText::tr( "A run that applies a saved model collects no training points, so it cannot save them. Train a model to save its "
                        "training points." ) );
    if ( appliesModel && ( !request.validationPresenceLayers.isEmpty() || !request.validationAbsenceLayers.isEmpty() || !request.validationLayers.isEmpty() ) )
      return StepResult::failure( EngineText::tr( "Validation layers score the model a run trains, and a run that applies a saved model trains none. Leave "
                                                  "out the validation layers, or train the model." ) );
    if ( request.trainOnly && ( appliesModel || request.smooth || !request.window.isEmpty() || request.probability ) )
      return StepResult::failure( EngineText::tr( "A run that only trains a model writes no classified raster, so it cannot apply a saved model, "
                                                  "smooth the result, classify a window or write a presence probability." ) );
    return checkRunLayers( request );
  }
} // namespace

QString canonicalPath( const QString &path )
{
  const QFileInfo info( path );
  const QString canonical = info.canonicalFilePath();
  if ( !canonical.isEmpty() )
    return canonical;
  const QString dir = QFileInfo( info.absolutePath() ).canonicalFilePath();
  return QDir::cleanPath( ( dir.isEmpty() ? info.absolutePath() : dir ) + QStringLiteral( "/" ) + info.fileName() );
}

RunPlan::RunPlan( const RunRequest &request )
{
  // Checking the request: its values alone, before any file is looked at.
  mCheck = checkRequest( request );
  if ( !mCheck.ok() )
    return;

  // Before any input is opened (nameProducts() reads the applied model's classes).
  mCheck = checkRunInputFiles( request );
  if ( !mCheck.ok() )
    return;

  // The model file a run applies, by the canonical path it is protected by.
  const QString model = request.modelPath.isEmpty() ? QString() : canonicalPath( request.modelPath );
  nameProducts( request, model );
  mCheck = checkFiles( request );
  if ( !mCheck.ok() )
    return;
  mCheck = protectInputs( request, model );
  if ( !mCheck.ok() )
    return;
  mCheck = refuseReadOnly();
  if ( !mCheck.ok() )
    return;
  // The longest check, last: every feature's class.
  mCheck = readClassFields( request );
  if ( !mCheck.ok() )
    return;
  planStages( request );
}

void RunPlan::nameProducts( const RunRequest &request, const QString &model )
{
  // A run that only trains writes its model (and points) at the output's base name, and no map.
  if ( !request.trainOnly )
    mOutput = { request.outputPath, { request.outputPath } };
  mLockPath = OutputLock::lockPathFor( request.outputPath );
  nameModels( request, model );
  if ( request.savePoints )
  {
    const QString points = companionPath( request.outputPath, QStringLiteral( "_train_points.shp" ) );
    mPoints = { points, shapefileParts( points ) };
  }
  if ( request.smooth )
  {
    const QString smoothed = companionPath( request.outputPath, QStringLiteral( "_smooth.tif" ) );
    mSmoothed = { smoothed, { smoothed } };
  }

  const QString report = companionPath( request.outputPath, QStringLiteral( "_report.json" ) );
  // The report tells how the model beside the map trained: a run that applies a saved model
  // trains nothing, and the report an earlier run left there does not tell of the new map.
  const QString confusion = companionPath( request.outputPath, QStringLiteral( "_confusion.csv" ) );
  const QString accuracy = companionPath( request.outputPath, QStringLiteral( "_accuracy.csv" ) );
  const QString page = companionPath( request.outputPath, QStringLiteral( "_report.html" ) );
  if ( !model.isEmpty() )
  {
    mStale << report << confusion << accuracy << page;
  }
  else
  {
    mReport = { report, { report } };
    mConfusionTable = { confusion, { confusion } };
    mAccuracyTable = { accuracy, { accuracy } };
    mReportPage = { page, { page } };
  }
  if ( request.probability )
  {
    const QString probability = companionPath( request.outputPath, QStringLiteral( "_probability.tif" ) );
    mProbability = { probability, { probability } };
    mProbabilityStyle = { mapStylePath( probability ), { mapStylePath( probability ) } };
  }
  // A map of classes keeps its classes' names in GDAL's side file, and its look in a QGIS style;
  // a saved model's classes are read from its file.
  const bool classMap = !request.trainingLayers.isEmpty() || ( !model.isEmpty() && !ModelFile::readLegend( request.modelPath ).isPresenceAbsence() );
  if ( !request.trainOnly && classMap )
  {
    mOutput.files << mOutput.path + QStringLiteral( ".aux.xml" );
    mStyle = { mapStylePath( mOutput.path ), { mapStylePath( mOutput.path ) } };
    if ( request.smooth )
    {
      mSmoothed.files << mSmoothed.path + QStringLiteral( ".aux.xml" );
      mSmoothedStyle = { mapStylePath( mSmoothed.path ), { mapStylePath( mSmoothed.path ) } };
    }
  }
}

void RunPlan::nameModels( const RunRequest &request, const QString &model )
{
  // The model of the kind trained is saved; the other kind's left by an earlier run goes, so the
  // folder never holds a model that did not make the map beside it. A run that applies a saved
  // model saves none, and removes both but the one it applies.
  const QString tree = companionPath( request.outputPath, ModelFile::suffix( ClassifierAlgorithm::DecisionTree ) );
  const QString forest = companionPath( request.outputPath, ModelFile::suffix( ClassifierAlgorithm::RandomForest ) );
  if ( !model.isEmpty() )
  {
    for ( const QString &file : { tree, forest } )
    {
      if ( canonicalPath( file ) != model )
        mStale << file;
    }
  }
  else if ( request.algorithm == ClassifierAlgorithm::DecisionTree )
  {
    mTree = { tree, { tree } };
    mStale << forest;
  }
  else
  {
    mForest = { forest, { forest } };
    mStale << tree;
  }
}

StepResult RunPlan::checkFiles( const RunRequest &request )
{
  if ( request.outputPath.contains( QChar::ReplacementCharacter ) )
    return StepResult::failure( EngineText::tr( "The output %1 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), "
                                                "so its files cannot be given their names. Choose a name of UTF-8 characters only." )
                                  .arg( QDir::toNativeSeparators( request.outputPath ) ) );
  StepResult result = refuseFolderDetour( request.outputPath );
  const QList<QPair<const Product *, QString>> products { { &mOutput, EngineText::tr( "the output raster" ) },
                                                          { &mTree, EngineText::tr( "the tree" ) },
                                                          { &mForest, EngineText::tr( "the forest" ) },
                                                          { &mPoints, EngineText::tr( "the training points" ) },
                                                          { &mSmoothed, EngineText::tr( "the smoothed raster" ) },
                                                          { &mReport, EngineText::tr( "the accuracy report" ) },
                                                          { &mProbability, EngineText::tr( "the probability raster" ) },
                                                          { &mStyle, EngineText::tr( "the style" ) },
                                                          { &mSmoothedStyle, EngineText::tr( "the style" ) } };
  for ( const auto &[product, noun] : products )
  {
    for ( const QString &file : product->files )
    {
      if ( result.ok() )
        result = refuseUnreplaceable( file, false, noun );
    }
  }
  for ( const QString &file : std::as_const( mStale ) )
  {
    if ( result.ok() )
      result = refuseUnreplaceable( file, true, QString() );
  }
  if ( result.ok() )
    result = refuseLongNames( files() + mStale, request.outputPath );
  return result;
}

StepResult RunPlan::protectInputs( const RunRequest &request, const QString &model )
{
  const InputFiles inputs = inputFiles( request );
  mProtected = inputs.rasters + inputs.readFor.keys() + inputs.layerFiles + inputs.classLayerFiles;
  mProtected.removeDuplicates();
  if ( !model.isEmpty() )
    mProtected << model;

  for ( const QString &file : files() + mStale )
  {
    const StepResult touched = refuseTouching( file, mStale.contains( file ), inputs, model );
    if ( !touched.ok() )
      return touched;
  }
  return StepResult();
}

StepResult RunPlan::refuseReadOnly() const
{
  // A file the user made read-only is neither replaced nor removed.
  for ( const QString &file : files() + mStale )
  {
    if ( isReadOnly( file ) )
      return StepResult::failure( ( mStale.contains( file )
                                      ? EngineText::tr( "The run would remove %1, which is read-only. Make it writable, or choose another output file." )
                                      : EngineText::tr( "The run would replace %1, which is read-only. Make it writable, or choose another output file." ) )
                                    .arg( QDir::toNativeSeparators( file ) ) );
  }
  return StepResult();
}

StepResult RunPlan::readClassFields( const RunRequest &request )
{
  // A saved model brings its own classes, and its run reads no layer.
  if ( request.trainingLayers.isEmpty() || !request.modelPath.isEmpty() )
    return StepResult();
  mTrainingClasses = ClassField::scanTraining( request.trainingLayers, request.classField.trimmed() );
  if ( !mTrainingClasses.result().ok() || request.validationLayers.isEmpty() )
    return mTrainingClasses.result();
  const QString field = request.validationClassField.trimmed().isEmpty() ? request.classField : request.validationClassField;
  mValidationClasses = ClassField::scanValidation( request.validationLayers, field.trimmed(), mTrainingClasses );
  return mValidationClasses.result();
}

void RunPlan::planStages( const RunRequest &request )
{
  QList<RunStage> run;
  if ( request.rasters.size() > 1 )
    run << RunStage::Stacking;
  if ( request.modelPath.isEmpty() )
    run << RunStage::Sampling << RunStage::Training;
  if ( !request.trainOnly )
    run << RunStage::Prediction;
  if ( request.smooth )
    run << RunStage::Smoothing;
  run << RunStage::Saving;
  double total = 0;
  for ( const RunStage stage : std::as_const( run ) )
    total += stageWeight( stage );
  double start = 0;
  for ( const RunStage stage : std::as_const( run ) )
  {
    const double end = start + stageWeight( stage ) / total;
    mStages << Stage { stage, start, end };
    start = end;
  }
  mStages.last().end = 1;
}

QStringList RunPlan::files() const
{
  QStringList all;
  for ( const Product *product : { &mOutput, &mTree, &mForest, &mPoints, &mSmoothed, &mReport, &mConfusionTable, &mAccuracyTable, &mReportPage, &mProbability,
                                   &mProbabilityStyle, &mStyle, &mSmoothedStyle } )
    all << product->files;
  return all;
}

double RunPlan::stageStart( RunStage stage ) const
{
  double last = 0;
  for ( const Stage &s : mStages )
  {
    if ( s.stage == stage )
      return s.start;
    if ( static_cast<int>( s.stage ) < static_cast<int>( stage ) )
      last = s.end;
  }
  return last;
}

double RunPlan::stageEnd( RunStage stage ) const
{
  for ( const Stage &s : mStages )
  {
    if ( s.stage == stage )
      return s.end;
  }
  return stageStart( stage );
}
