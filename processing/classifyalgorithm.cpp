#include "classifyalgorithm.h"

#include <exception>

#include <QCoreApplication>
#include <QFileInfo>

#include <qgsprocessingcontext.h>
#include <qgsexception.h>
#include <qgsprocessingoutputs.h>
#include <qgsprocessingparameters.h>
#include <qgsproject.h>

#include "modelparameters.h"
#include "processingrunfeedback.h"
#include "processingsources.h"
#include "resultstyleprocessor.h"
#include "runerror.h"

namespace
{
  const QString RASTERS = QStringLiteral( "RASTERS" );
  const QString PRESENCE = QStringLiteral( "PRESENCE" );
  const QString ABSENCE = QStringLiteral( "ABSENCE" );
  const QString ALGORITHM = QStringLiteral( "ALGORITHM" );
  const QString DISCRETE = QStringLiteral( "DISCRETE" );
  const QString SAVE_POINTS = QStringLiteral( "SAVE_POINTS" );
  const QString GENERALIZE = QStringLiteral( "GENERALIZE" );
  const QString KERNEL_SIZE = QStringLiteral( "KERNEL_SIZE" );
  const QString OUTPUT = QStringLiteral( "OUTPUT" );
  const QString SMOOTHED = QStringLiteral( "SMOOTHED" );
  const QString TREE = QStringLiteral( "TREE" );
  const QString POINTS = QStringLiteral( "POINTS" );
  const QString PRESENCE_SAMPLES = QStringLiteral( "PRESENCE_SAMPLES" );
  const QString ABSENCE_SAMPLES = QStringLiteral( "ABSENCE_SAMPLES" );

  QString tr( const char *text )
  {
    return QCoreApplication::translate( "ClassifyAlgorithm", text );
  }

  //! The Processing parameter of a model parameter: its name and its label.
  QPair<QString, QString> modelParameter( ModelParameters::Parameter parameter )
  {
    using P = ModelParameters::Parameter;
    switch ( parameter )
    {
      case P::TreeMaxDepth:
        return { QStringLiteral( "TREE_MAX_DEPTH" ), tr( "Decision tree: maximum depth" ) };
      case P::TreeMinSamples:
        return { QStringLiteral( "TREE_MIN_SAMPLES" ), tr( "Decision tree: minimum samples per node" ) };
      case P::ForestTrees:
        return { QStringLiteral( "FOREST_TREES" ), tr( "Random forest: number of trees" ) };
      case P::ForestMaxDepth:
        return { QStringLiteral( "FOREST_MAX_DEPTH" ), tr( "Random forest: maximum depth" ) };
      case P::ForestMinSamples:
        return { QStringLiteral( "FOREST_MIN_SAMPLES" ), tr( "Random forest: minimum samples per node" ) };
      case P::ForestSplitVars:
        return { QStringLiteral( "FOREST_SPLIT_VARS" ), tr( "Random forest: variables per split (0: square root of the band count)" ) };
      case P::Seed:
        return { QStringLiteral( "SEED" ), tr( "Random forest: seed of the random generator" ) };
    }
    return {};
  }
} // namespace

QString ClassifyAlgorithm::name() const
{
  return QStringLiteral( "classify" );
}

QString ClassifyAlgorithm::displayName() const
{
  return tr( "Classify raster from presence and absence layers" );
}

QStringList ClassifyAlgorithm::tags() const
{
  return tr( "classification,decision tree,random forest,presence,absence,train,supervised" ).split( ',' );
}

QString ClassifyAlgorithm::shortHelpString() const
{
  return tr( "Trains a decision tree or a random forest on the band values under the presence layers (class 1) and the absence layers (class 0), "
             "and predicts every pixel into a one-band 8-bit GeoTIFF with the input's grid. Several rasters are stacked band by band first.\n\n"
             "Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs), NAME_train_points.shp "
             "(\"Save the training points\") and NAME_smooth.tif (\"Generalise\"). The files are put in place only when the whole run "
             "succeeds; a failed or cancelled run leaves earlier files as they were." );
}

ClassifyAlgorithm *ClassifyAlgorithm::createInstance() const
{
  return new ClassifyAlgorithm();
}

void ClassifyAlgorithm::initAlgorithm( const QVariantMap & )
{
  auto rasters = std::make_unique<QgsProcessingParameterMultipleLayers>( RASTERS, tr( "Rasters to classify (several are stacked band by band)" ),
                                                                         QgsProcessing::TypeRaster );
  rasters->setMinimumNumberInputs( 1 );
  addParameter( rasters.release() );
  for ( const auto &side : { qMakePair( PRESENCE, tr( "Presence layers (class 1)" ) ), qMakePair( ABSENCE, tr( "Absence layers (class 0)" ) ) } )
  {
    auto layers = std::make_unique<QgsProcessingParameterMultipleLayers>( side.first, side.second, QgsProcessing::TypeVectorAnyGeometry );
    layers->setMinimumNumberInputs( 1 );
    addParameter( layers.release() );
  }
  addParameter( new QgsProcessingParameterEnum( ALGORITHM, tr( "Algorithm" ), { tr( "Decision tree" ), tr( "Random forest" ) }, false, 0 ) );
  addParameter( new QgsProcessingParameterBoolean( DISCRETE, tr( "Output values are discrete class labels (decision tree)" ), true ) );
  addParameter( new QgsProcessingParameterBoolean( SAVE_POINTS, tr( "Save the training points (NAME_train_points.shp)" ), false ) );
  addParameter( new QgsProcessingParameterBoolean( GENERALIZE, tr( "Generalise the result (NAME_smooth.tif)" ), false ) );
  addParameter( new QgsProcessingParameterNumber( KERNEL_SIZE, tr( "Kernel size of the generalisation (odd, 1 to 11)" ), QgsProcessingParameterNumber::Integer,
                                                  3, false, 1, 11 ) );
  // The model parameters, as in the dialog's collapsed "Model parameters" group: advanced here.
  const ModelParameters defaults;
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
  {
    const ModelParameters::Range range = ModelParameters::range( parameter );
    const QPair<QString, QString> named = modelParameter( parameter );
    auto number = std::make_unique<QgsProcessingParameterNumber>( named.first, named.second, QgsProcessingParameterNumber::Integer, defaults.value( parameter ),
                                                                  false, range.minimum, range.maximum );
    number->setFlags( number->flags() | QgsProcessingParameterDefinition::FlagAdvanced );
    addParameter( number.release() );
  }
  addParameter( new QgsProcessingParameterRasterDestination( OUTPUT, tr( "Classified raster" ) ) );

  addOutput( new QgsProcessingOutputRasterLayer( SMOOTHED, tr( "Generalised raster" ) ) );
  addOutput( new QgsProcessingOutputFile( TREE, tr( "Decision tree file" ) ) );
  addOutput( new QgsProcessingOutputVectorLayer( POINTS, tr( "Training points" ), QgsProcessing::TypeVectorPoint ) );
  addOutput( new QgsProcessingOutputNumber( PRESENCE_SAMPLES, tr( "Presence samples" ) ) );
  addOutput( new QgsProcessingOutputNumber( ABSENCE_SAMPLES, tr( "Absence samples" ) ) );
}

int ClassifyAlgorithm::kernelSize( const QVariantMap &parameters, QgsProcessingContext &context ) const
{
  return parameterAsBool( parameters, GENERALIZE, context ) ? parameterAsInt( parameters, KERNEL_SIZE, context ) : 0;
}

void ClassifyAlgorithm::readParameters( const QVariantMap &parameters, QgsProcessingContext &context )
{
  mRequest = RunRequest();
  mRequest.rasters = rasterSources( parameterDefinition( RASTERS ), parameters, context );
  mRequest.presenceLayers = vectorSources( parameterDefinition( PRESENCE ), parameters, context );
  mRequest.absenceLayers = vectorSources( parameterDefinition( ABSENCE ), parameters, context );
  mRequest.algorithm = parameterAsEnum( parameters, ALGORITHM, context ) == 1 ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
  mRequest.discreteLabels = parameterAsBool( parameters, DISCRETE, context );
  mRequest.savePoints = parameterAsBool( parameters, SAVE_POINTS, context );
  mRequest.generalize = parameterAsBool( parameters, GENERALIZE, context );
  mRequest.kernelSize = parameterAsInt( parameters, KERNEL_SIZE, context );
  if ( mRequest.generalize )
    checkKernelSize( mRequest.kernelSize );
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
    mRequest.parameters.setValue( parameter, parameterAsInt( parameters, modelParameter( parameter ).first, context ) );
  const StepResult checked = mRequest.parameters.check();
  if ( !checked.ok() )
    throw QgsProcessingException( checked.message() );
  mRequest.transformContext = context.transformContext();
}

QVariantMap ClassifyAlgorithm::run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback )
{
  mRequest.outputPath = outputRaster( parameters, OUTPUT, context );
  ProcessingRunFeedback runFeedback( feedback );
  // What the libraries throw comes back as the run's failure, after its files are removed.
  try
  {
    mOutcome = runClassification( mRequest, runFeedback );
  }
  catch ( ... )
  {
    throw QgsProcessingException( describeRunException( std::current_exception() ) );
  }
  if ( !mOutcome.result.ok() )
    throw QgsProcessingException( mOutcome.result.message() );

  if ( feedback )
    feedback->pushInfo( tr( "Classified %1 from %2 presence and %3 absence samples." )
                          .arg( mOutcome.outputPath )
                          .arg( mOutcome.summary.presenceSamples )
                          .arg( mOutcome.summary.absenceSamples ) );
  QVariantMap results;
  results.insert( OUTPUT, mOutcome.outputPath );
  results.insert( SMOOTHED, mOutcome.smoothedPath.isEmpty() ? QVariant() : QVariant( mOutcome.smoothedPath ) );
  results.insert( TREE, mOutcome.treePath.isEmpty() ? QVariant() : QVariant( mOutcome.treePath ) );
  results.insert( POINTS, mOutcome.pointsPath.isEmpty() ? QVariant() : QVariant( mOutcome.pointsPath ) );
  results.insert( PRESENCE_SAMPLES, mOutcome.summary.presenceSamples );
  results.insert( ABSENCE_SAMPLES, mOutcome.summary.absenceSamples );
  return results;
}

QVariantMap ClassifyAlgorithm::postProcessAlgorithm( QgsProcessingContext &context, QgsProcessingFeedback * )
{
  // Back on the thread of the project: results that are loaded look like the dialog's.
  styleWhenLoaded( context, mOutcome.outputPath );
  if ( !mOutcome.smoothedPath.isEmpty() && context.willLoadLayerOnCompletion( mOutcome.outputPath ) )
  {
    QgsProcessingContext::LayerDetails details( QFileInfo( mOutcome.smoothedPath ).baseName(), context.project(), SMOOTHED,
                                                QgsProcessingUtils::LayerHint::Raster );
    details.setPostProcessor( new ResultStyleProcessor() );
    context.addLayerToLoadOnCompletion( mOutcome.smoothedPath, details );
  }
  return QVariantMap();
}
