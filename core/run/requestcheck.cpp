/*
 * Refuses a bad run request in three separate passes: the option values, the layers given
 * together, and the kind of file behind each input path. Each pass returns the first failure it
 * meets and leaves the request unchanged. requestValue() feeds the first pass and decides which
 * values count at all; checkRunLayers() ends in checkRepeatedLayers(); checkRunInputFiles()
 * gathers the paths and hands them one by one to checkInputFile(), which asks specialFileKind()
 * about those on the file system.
 */
#include "requestcheck.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "enginetext.h"
#include "repeatedlayers.h"
#include "runrequest.h"

std::optional<long long> requestValue( const RunRequest &request, RunOption option )
{
  // Options that stand for a model parameter are answered here without looking at the algorithm,
  // so the switch only deals with the rest.
  if ( const std::optional<ModelParameters::Parameter> parameter = RunOptions::parameter( option ) )
    return request.parameters.value( *parameter );
  // Once the window differs from the default one, all four of its values are returned and checked,
  // not just those that were changed.
  const bool window = request.window != RasterWindow();
  switch ( option )
  {
    case RunOption::KernelSize:
      return request.smooth ? std::optional<long long>( request.kernelSize ) : std::nullopt;
    case RunOption::Folds:
      return request.folds;
    case RunOption::MaxSamplesPerClass:
      return request.maxSamplesPerClass;
    case RunOption::WindowXOffset:
      return window ? std::optional<long long>( request.window.xOffset ) : std::nullopt;
    case RunOption::WindowYOffset:
      return window ? std::optional<long long>( request.window.yOffset ) : std::nullopt;
    case RunOption::WindowWidth:
      return window ? std::optional<long long>( request.window.width ) : std::nullopt;
    case RunOption::WindowHeight:
      return window ? std::optional<long long>( request.window.height ) : std::nullopt;
    // An option without a case yields no value and checkRunRequest() skips it, so a new option
    // with a range must get a case here to be checked.
    default:
      break;
  }
  return std::nullopt;
}

StepResult checkRunRequest( const RunRequest &request, RunOption *refused )
{
  for ( const RunOption option : RunOptions::options() )
  {
    const std::optional<long long> value = requestValue( request, option );
    if ( !value )
      continue;
    const StepResult checked = RunOptions::rowOf( option ).check( *value );
    if ( !checked.ok() )
    {
      // Written only on a failure; after a success the caller's variable still holds what it held
      // before.
      if ( refused )
        *refused = option;
      return checked;
    }
  }
  return StepResult();
}

StepResult checkRunLayers( const RunRequest &request )
{
  // The presence of training layers, not the name of a class field, makes this a class field run.
  const bool classField = !request.trainingLayers.isEmpty();
  if ( classField && ( !request.presenceLayers.isEmpty() || !request.absenceLayers.isEmpty() ) )
    return StepResult::failure( EngineText::tr( "A run is trained either from layers with a class field or from presence and absence layers, not from "
                                                "both. Give one kind of training layer." ) );
  // Trimmed, so a name made of blanks counts as missing.
  if ( classField && request.classField.trimmed().isEmpty() )
    return StepResult::failure( EngineText::tr( "The training layers with a class field need the name of that field: choose the field that holds each "
                                                "feature's class." ) );
  // Only the decision tree is refused: a random forest passes this rule with discreteLabels off.
  if ( classField && !request.discreteLabels && request.algorithm == ClassifierAlgorithm::DecisionTree )
    return StepResult::failure( EngineText::tr( "A run from layers with a class field trains a classification tree, whose values are class codes: the "
                                                "regression tree takes presence and absence layers only. Turn discrete classes on." ) );
  if ( !classField && !request.validationLayers.isEmpty() )
    return StepResult::failure( EngineText::tr( "Validation layers with a class field score a run trained from layers with a class field. Give training "
                                                "layers with a class field, or score a presence and absence run on presence and absence validation "
                                                "layers." ) );
  if ( classField && ( !request.validationPresenceLayers.isEmpty() || !request.validationAbsenceLayers.isEmpty() ) )
    return StepResult::failure( EngineText::tr( "Presence and absence validation layers score a presence and absence run. Score a run from layers with "
                                                "a class field on validation layers with a class field." ) );
  // Comes last because checkRepeatedLayers() chooses its pairs from the training list alone, which
  // is enough only once mixed kinds have been refused.
  return checkRepeatedLayers( request );
}

QString specialFileKind( const QString &path, bool ownEntry )
{
  struct stat status;
  const QByteArray name = QFile::encodeName( path );
  // lstat() looks at a link itself, stat() at its target. When the call fails, as for a missing
  // file or, with stat(), a dangling link, the answer is the same empty string as for a regular
  // file, so an empty result does not prove that the path exists.
  if ( ( ownEntry ? ::lstat( name.constData(), &status ) : ::stat( name.constData(), &status ) ) != 0 )
    return QString();
  if ( S_ISFIFO( status.st_mode ) )
    return EngineText::tr( "a named pipe (FIFO)" );
  if ( S_ISCHR( status.st_mode ) )
    return EngineText::tr( "a character device" );
  if ( S_ISBLK( status.st_mode ) )
    return EngineText::tr( "a block device" );
  if ( S_ISSOCK( status.st_mode ) )
    return EngineText::tr( "a socket" );
  return QString();
}

StepResult checkRunInputFiles( const RunRequest &request )
{
  // The order of gathering is the order of refusal: rasters, then the layers' files, then the
  // model file.
  QList<QPair<QString, QString>> inputs; // what the message calls it, its path
  for ( const RasterSource &raster : request.rasters )
    inputs << qMakePair( EngineText::tr( "The raster" ), raster.path );
  for ( const QList<VectorSource> *layers : { &request.presenceLayers, &request.absenceLayers, &request.validationPresenceLayers,
                                              &request.validationAbsenceLayers, &request.trainingLayers, &request.validationLayers } )
  {
    for ( const VectorSource &layer : *layers )
    {
      for ( const QString &file : layer.files )
        inputs << qMakePair( EngineText::tr( "The layer %1's file" ).arg( layer.name ), file );
    }
  }
  if ( !request.modelPath.isEmpty() )
    inputs << qMakePair( EngineText::tr( "The model file" ), request.modelPath );

  for ( const auto &[what, path] : std::as_const( inputs ) )
  {
    const StepResult checked = checkInputFile( what, path );
    if ( !checked.ok() )
      return checked;
  }
  return StepResult();
}

StepResult checkInputFile( const QString &what, const QString &path )
{
  // Tested before the file system is asked: encoding U+FFFD again does not give back the original
  // bytes, so stat() would find nothing and the name would pass as a missing file. It also applies
  // to the virtual paths let through below.
  if ( path.contains( QChar::ReplacementCharacter ) )
    return StepResult::failure( EngineText::tr( "%1 %2 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so it "
                                                "cannot be opened by that name. Rename it with UTF-8 characters only." )
                                  .arg( what, QDir::toNativeSeparators( path ) ) );
  // Paths such as "/vsizip/..." are resolved inside GDAL and mean nothing to stat().
  if ( path.startsWith( QLatin1String( "/vsi" ) ) )
    return StepResult();
  // Links are followed here, so a link to a pipe is refused like the pipe itself.
  const QString kind = specialFileKind( path );
  if ( !kind.isEmpty() )
    return StepResult::failure( EngineText::tr( "%1 %2 is %3, not a file, and a run reads only files: a pipe or a device would keep it waiting or reading "
                                                "for ever. Save what it gives into a file and give that file." )
                                  .arg( what, QDir::toNativeSeparators( path ), kind ) );
  return StepResult();
}
