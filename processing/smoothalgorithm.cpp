/*
 * Filters a classified raster into a generalised copy, by median or by majority, and puts it in
 * place together with its style file, if it has one, through one transaction. readParameters() has
 * to come before run(), which uses the input path and kernel size stored there; run() in turn
 * stores the output path that postProcessAlgorithm() passes on for styling. Failed steps and a
 * cancel end run() with a QgsProcessingException.
 */
#include "smoothalgorithm.h"

#include <exception>

#include <QCoreApplication>

#include <qgsprocessingcontext.h>
#include <qgsexception.h>
#include <qgsprocessingparameters.h>

#include "maplegend.h"
#include "mapstyle.h"
#include "outputtransaction.h"
#include "processingrunfeedback.h"
#include "processingsources.h"
#include "rasterfileinfo.h"
#include "rastersmoother.h"
#include "runerror.h"
#include "runplan.h"

namespace
{
  const QString INPUT = QStringLiteral( "INPUT" );
  const QString KERNEL_SIZE = QStringLiteral( "KERNEL_SIZE" );
  const QString OUTPUT = QStringLiteral( "OUTPUT" );

  QString tr( const char *text )
  {
    return QCoreApplication::translate( "SmoothAlgorithm", text );
  }
} // namespace

QString SmoothAlgorithm::name() const
{
  // Part of the id arbolux:generalise, by which scripts and saved models call the algorithm, so it
  // is neither translated nor free to change.
  return QStringLiteral( "generalise" );
}

QString SmoothAlgorithm::displayName() const
{
  return tr( "Generalise classification" );
}

QStringList SmoothAlgorithm::tags() const
{
  // The list is split after translation, so a translated text must keep the commas between the
  // tags.
  return tr( "generalize,generalise,median,majority,smooth,filter,classification,land cover" ).split( ',' );
}

QString SmoothAlgorithm::shortHelpString() const
{
  return tr( "Removes isolated pixels from a classified raster. A presence and absence map (no colour table) has every pixel replaced "
             "by the median of the k x k pixels around it; a map of classes (a colour table, such as the map of an Arbolux run from "
             "layers with a class field) by the class most frequent among them, a tie keeping the pixel's own class if it is among "
             "the most frequent, else the lowest code, and it keeps its colours and class names and gets a QGIS style file (.qml) "
             "beside it. Edges are repeated; pixels without data stay so and are not counted. Band 1 is read as 8-bit values; the "
             "result is a one-band 8-bit GeoTIFF on the same grid, the file an Arbolux run writes as NAME_smooth.tif." );
}

SmoothAlgorithm *SmoothAlgorithm::createInstance() const
{
  return new SmoothAlgorithm();
}

void SmoothAlgorithm::initAlgorithm( const QVariantMap & )
{
  addHelpedParameter( new QgsProcessingParameterRasterLayer( INPUT, tr( "Classified raster" ) ),
                      tr( "The classified raster to generalise; its band 1 is read as 8-bit values." ) );
  addHelpedParameter( kernelSizeParameter( KERNEL_SIZE, tr( "Kernel size" ) ), tr( "The width in pixels of the median filter of the generalisation." ) );
  addHelpedParameter( new QgsProcessingParameterRasterDestination( OUTPUT, tr( "Generalised raster" ) ),
                      tr( "The generalised one-band 8-bit GeoTIFF, on the grid of the classified raster." ) );
}

int SmoothAlgorithm::kernelSize( const QVariantMap &parameters, QgsProcessingContext &context ) const
{
  return parameterAsInt( parameters, KERNEL_SIZE, context );
}

void SmoothAlgorithm::readParameters( const QVariantMap &parameters, QgsProcessingContext &context )
{
  mInput = rasterFile( parameterDefinition( INPUT ), parameters, context );
  mKernelSize = parameterAsInt( parameters, KERNEL_SIZE, context );
  checkKernelSize( mKernelSize );
}

QVariantMap SmoothAlgorithm::run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback )
{
  mOutput = outputRaster( parameters, OUTPUT, context );
  // Tested before anything is staged or removed, so a refused run leaves the existing files alone.
  if ( canonicalPath( mOutput ) == canonicalPath( mInput ) )
    throw QgsProcessingException(
      tr( "The generalised raster %1 would overwrite the classified raster it is made from. Choose another output file." ).arg( mOutput ) );
  RasterFileInfo info;
  if ( !info.open( mInput ) )
    throw QgsProcessingException( info.lastError() );

  ProcessingRunFeedback runFeedback( feedback );
  runFeedback.beginStage( RunStage::Smoothing, 0, 1 );
  runFeedback.startStep( QString() );
  OutputTransaction transaction;
  // A map of classes takes the majority of its windows and keeps its look; any other the median.
  const QList<MapClass> classes = readMapClasses( mInput );
  // Class codes are labels without an order, so a median could pick a rare class. For a 3 x 3
  // window with the codes 1, 1, 1, 1, 3, 3, 7, 7, 7 the median is 3, held by two pixels, while the
  // majority is 1.
  const SmoothingMethod method = classes.isEmpty() ? SmoothingMethod::Median : SmoothingMethod::Majority;
  // An empty path also serves as the flag, further down, that no style file is to be written.
  const QString style = classes.isEmpty() ? QString() : mapStylePath( mOutput );
  OutputTransaction::removeLeftovers( style.isEmpty() ? QStringList { mOutput } : QStringList { mOutput, style } );
  QString error;
  // The transaction is local to run(), so a throw before commit() leaves with nothing committed.
  const QString temp = transaction.stage( mOutput, &error );
  if ( temp.isEmpty() )
    throw QgsProcessingException( tr( "Cannot create the generalised raster %1: %2" ).arg( mOutput, error ) );

  StepResult result;
  try
  {
    // Exceptions of whatever type are caught here and leave as the one type the algorithm raises,
    // with their description as its message.
    result = smoothRaster( { mInput, temp, mInput, mOutput }, info, mKernelSize, &runFeedback, 0, method );
  }
  catch ( ... )
  {
    throw QgsProcessingException( describeRunException( std::current_exception() ) );
  }
  // A cancel may arrive after the filter has last looked for it and still returned success. This
  // is the final check: a later cancel no longer stops the commit.
  if ( result.ok() && runFeedback.isCancelled() )
    result = StepResult::cancelled();
  if ( result.isCancelled() )
    throw QgsProcessingException( tr( "The generalisation was cancelled. No file was written." ) );
  if ( !result.ok() )
    throw QgsProcessingException( result.message() );
  if ( !style.isEmpty() )
  {
    // Staged in the raster's transaction, so one commit() covers both files. The classes are those
    // read from the input raster.
    const QString styleTemp = transaction.stage( style, &error );
    result =
      styleTemp.isEmpty() ? StepResult::failure( tr( "Cannot write the style file %1: %2" ).arg( style, error ) ) : writeMapStyle( styleTemp, classes, style );
    if ( !result.ok() )
      throw QgsProcessingException( result.message() );
  }
  result = transaction.commit();
  if ( !result.ok() )
    throw QgsProcessingException( result.message() );
  // Reached only after a successful commit, so a failed run is not reported as finished.
  runFeedback.finish();

  QVariantMap results;
  results.insert( OUTPUT, mOutput );
  return results;
}

QVariantMap SmoothAlgorithm::postProcessAlgorithm( QgsProcessingContext &context, QgsProcessingFeedback * )
{
  // Relies on the path stored by run(). The empty map adds nothing to the results run() has
  // already returned.
  styleWhenLoaded( context, mOutput );
  return QVariantMap();
}
