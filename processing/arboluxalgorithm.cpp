/*
 * Fits a classification run into the steps Processing calls on an algorithm.
 * checkParameterValues() tests the kernel size, prepareAlgorithm() lets the subclass read its
 * parameters, and processAlgorithm() either raises the reason kept in mInputError or calls the
 * subclass's run(). The other methods are tools for the subclasses: they declare parameters,
 * resolve the output, turn failures into Processing's exception, and set how results are loaded
 * and styled.
 */
#include "arboluxalgorithm.h"

#include <exception>

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>

#include <qgsexception.h>
#include <qgsprocessingcontext.h>

#include "arboluxversion.h"
#include "mapstyle.h"
#include "outputname.h"
#include "processingrunfeedback.h"
#include "resultstyleprocessor.h"
#include "runerror.h"
#include "runoptions.h"

namespace
{
  //! The refusal of a kernel size, or an empty text; 0 is no kernel size used.
  QString kernelSizeProblem( int size )
  {
    // Zero must pass without asking the table, since kernelSize() returns it when no filter is
    // wanted; an even size such as 4 gets a refusal.
    return size == 0 ? QString() : RunOptions::rowOf( RunOption::KernelSize ).refusal( size );
  }
} // namespace

QIcon ArboluxAlgorithm::icon() const
{
  return QIcon( QStringLiteral( ":/classifier/icons/classifier.png" ) );
}

QString ArboluxAlgorithm::helpUrl() const
{
  // The installed file wins. The source tree's is taken when the installed one is absent and the
  // source one exists; with neither, the installed path is still returned.
  QString readme = QStringLiteral( ARBOLUX_README_INSTALLED );
  if ( !QFileInfo::exists( readme ) && QFileInfo::exists( QStringLiteral( ARBOLUX_README_SOURCE ) ) )
    readme = QStringLiteral( ARBOLUX_README_SOURCE );
  // The fragment is set apart from the path because fromLocalFile() would treat a '#' as part of
  // the file name.
  QUrl url = QUrl::fromLocalFile( readme );
  url.setFragment( QStringLiteral( "processing-toolbox" ) );
  return url.toString();
}

void ArboluxAlgorithm::addHelpedParameter( QgsProcessingParameterDefinition *definition, const QString &help )
{
  // The help goes in first: addParameter() takes the ownership and deletes a definition whose name
  // is already in use, so the pointer must not be touched afterwards.
  definition->setHelp( help );
  addParameter( definition );
}

bool ArboluxAlgorithm::checkParameterValues( const QVariantMap &parameters, QgsProcessingContext &context, QString *message ) const
{
  // Processing's own checks come first, so the kernel size is read from values that have passed
  // them.
  if ( !QgsProcessingAlgorithm::checkParameterValues( parameters, context, message ) )
    return false;
  const QString problem = kernelSizeProblem( kernelSize( parameters, context ) );
  if ( problem.isEmpty() )
    return true;
  // The caller may pass no message pointer; the answer is false either way.
  if ( message )
    *message = problem;
  return false;
}

bool ArboluxAlgorithm::prepareAlgorithm( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback * )
{
  // Drops the reason of an earlier preparation, which would otherwise stop this run too.
  mInputError.clear();
  try
  {
    readParameters( parameters, context );
  }
  catch ( const QgsProcessingException &e )
  {
    // An empty text counts as no error in processAlgorithm(), so readParameters() must raise its
    // exceptions with a text.
    mInputError = e.what();
  }
  // True even after an error: false would end the run here, before processAlgorithm() could raise
  // the reason.
  return true;
}

QVariantMap ArboluxAlgorithm::processAlgorithm( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback )
{
  if ( !mInputError.isEmpty() )
    throw QgsProcessingException( mInputError );
  return run( parameters, context, feedback );
}

QString ArboluxAlgorithm::outputRaster( const QVariantMap &parameters, const QString &name, QgsProcessingContext &context ) const
{
  // Call it once per run and pass the result on, because a temporary output resolves to a
  // different name the next time.
  const QString output = parameterAsOutputLayer( parameters, name, context );
  if ( output.isEmpty() )
    throw QgsProcessingException(
      QCoreApplication::translate( "ArboluxProcessing", "No output file was given for \"%1\"." ).arg( parameterDefinition( name )->description() ) );
  return outputFileName( output );
}

void ArboluxAlgorithm::checkKernelSize( int size )
{
  const QString problem = kernelSizeProblem( size );
  if ( !problem.isEmpty() )
    throw QgsProcessingException( problem );
}

QgsProcessingParameterNumber *ArboluxAlgorithm::kernelSizeParameter( const QString &name, const QString &label )
{
  const OptionSpec &kernel = RunOptions::rowOf( RunOption::KernelSize );
  // The parameter enforces the range but cannot express oddness, so the label states it and
  // checkParameterValues() tests it.
  return new QgsProcessingParameterNumber(
    name, QCoreApplication::translate( "ArboluxProcessing", "%1 (odd, %2 to %3)" ).arg( label ).arg( kernel.minimum ).arg( kernel.maximum ),
    QgsProcessingParameterNumber::Integer, static_cast<int>( kernel.defaultValue ), false, static_cast<double>( kernel.minimum ),
    static_cast<double>( kernel.maximum ) );
}

void ArboluxAlgorithm::styleWhenLoaded( QgsProcessingContext &context, const QString &path )
{
  // The details belong to a path registered for loading, hence the test before they are asked for.
  if ( !path.isEmpty() && context.willLoadLayerOnCompletion( path ) )
    context.layerToLoadOnCompletionDetails( path ).setPostProcessor( new ResultStyleProcessor() );
}

RunOutcome ArboluxAlgorithm::runRequest( const RunRequest &request, QgsProcessingFeedback *feedback )
{
  ProcessingRunFeedback runFeedback( feedback );
  RunOutcome outcome;
  // What the libraries throw comes back as the run's failure, after its files are removed.
  try
  {
    outcome = runClassification( request, runFeedback );
  }
  catch ( ... )
  {
    // Whatever type was thrown leaves as the exception Processing reports as a failed run;
    // current_exception() has to be read inside the handler.
    throw QgsProcessingException( describeRunException( std::current_exception() ) );
  }
  // A run can also fail without throwing, with the reason in its result.
  if ( !outcome.result.ok() )
    throw QgsProcessingException( outcome.result.message() );
  return outcome;
}

void ArboluxAlgorithm::loadCompanion( QgsProcessingContext &context, const QString &path, const QString &output, ResultStyle style ) const
{
  const QgsProcessingOutputDefinition *definition = outputDefinition( output );
  // Falls back to the file's base name when the output is not declared: map_smooth.tif is then
  // shown as map_smooth.
  QgsProcessingContext::LayerDetails details( definition ? definition->description() : QFileInfo( path ).completeBaseName(), context.project(), output,
                                              QgsProcessingUtils::LayerHint::Raster );
  details.setPostProcessor( new ResultStyleProcessor( style ) );
  context.addLayerToLoadOnCompletion( path, details );
}

void ArboluxAlgorithm::showOutcome( QgsProcessingContext &context, const RunOutcome &outcome, const QString &smoothedOutput ) const
{
  styleWhenLoaded( context, outcome.outputPath );
  // The companion follows the main map: when the user chose not to load that one, neither is
  // loaded.
  if ( outcome.smoothedPath.isEmpty() || !context.willLoadLayerOnCompletion( outcome.outputPath ) )
    return;
  loadCompanion( context, outcome.smoothedPath, smoothedOutput, ResultStyle::Classes );
}

QVariant ArboluxAlgorithm::fileOutput( const QString &path )
{
  return path.isEmpty() ? QVariant() : QVariant( path );
}

QVariant ArboluxAlgorithm::styleOutput( const RunOutcome &outcome )
{
  // A style the run planned itself takes precedence over the one looked for beside the map.
  if ( !outcome.plan.style().path.isEmpty() )
    return outcome.plan.style().path;
  // A saved model of classes applied: its map's style, where the run wrote one.
  const QString style = mapStylePath( outcome.outputPath );
  const bool classes = !outcome.legend.isEmpty() && !outcome.legend.isPresenceAbsence();
  // The file is looked for on disk, so a path is returned here just when something can be opened
  // there.
  return classes && QFileInfo::exists( style ) ? QVariant( style ) : QVariant();
}
