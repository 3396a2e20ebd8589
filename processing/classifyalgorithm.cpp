#include "classifyalgorithm.h"


#include <QCoreApplication>
#include <QFileInfo>

#include <qgsprocessingcontext.h>
#include <qgsexception.h>
#include <qgsprocessingoutputs.h>
#include <qgsprocessingparameters.h>
#include <qgsproject.h>

#include "modelparameters.h"
#include "runoptions.h"
#include "processingsources.h"
#include "resultstyleprocessor.h"
#include "nodatavalues.h"
#include "trainingsamples.h"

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
  const QString FOREST = QStringLiteral( "FOREST" );
  const QString POINTS = QStringLiteral( "POINTS" );
  const QString VALIDATION_PRESENCE = QStringLiteral( "VALIDATION_PRESENCE" );
  const QString VALIDATION_ABSENCE = QStringLiteral( "VALIDATION_ABSENCE" );
  const QString FOLDS = QStringLiteral( "FOLDS" );
  const QString REPORT = QStringLiteral( "REPORT" );
  const QString ACCURACY = QStringLiteral( "ACCURACY" );
  const QString PROBABILITY = QStringLiteral( "PROBABILITY" );
  const QString PROBABILITY_MAP = QStringLiteral( "PROBABILITY_MAP" );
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
             "Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml "
             "(random forest runs), removing the other kind's model an earlier run left there, NAME_train_points.shp "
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
  addParameter( kernelSizeParameter( KERNEL_SIZE, tr( "Kernel size of the generalisation" ) ) );
  // The accuracy report's options: validation layers and cross-validation folds.
  for ( const auto &side : { qMakePair( VALIDATION_PRESENCE, tr( "Validation presence layers (scored on, never trained on)" ) ),
                             qMakePair( VALIDATION_ABSENCE, tr( "Validation absence layers (scored on, never trained on)" ) ) } )
    addParameter( new QgsProcessingParameterMultipleLayers( side.first, side.second, QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ) );
  auto folds = std::make_unique<QgsProcessingParameterNumber>( FOLDS, tr( "Cross-validation folds of the accuracy estimate (0: none)" ),
                                                               QgsProcessingParameterNumber::Integer, RunOptions::intDefault( RunOption::Folds ), false, 0,
                                                               maxValidationFolds() );
  folds->setFlags( folds->flags() | QgsProcessingParameterDefinition::FlagAdvanced );
  addParameter( folds.release() );
  addParameter( new QgsProcessingParameterBoolean( PROBABILITY, tr( "Presence probability (NAME_probability.tif)" ), false ) );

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
  addOutput( new QgsProcessingOutputFile( FOREST, tr( "Random forest file" ) ) );
  addOutput( new QgsProcessingOutputVectorLayer( POINTS, tr( "Training points" ), QgsProcessing::TypeVectorPoint ) );
  addOutput( new QgsProcessingOutputFile( REPORT, tr( "Accuracy report (NAME_report.json)" ) ) );
  addOutput( new QgsProcessingOutputString( ACCURACY, tr( "Accuracy summary" ) ) );
  addOutput( new QgsProcessingOutputRasterLayer( PROBABILITY_MAP, tr( "Presence probability" ) ) );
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
  mRequest.validationPresenceLayers = vectorSources( parameterDefinition( VALIDATION_PRESENCE ), parameters, context, true );
  mRequest.validationAbsenceLayers = vectorSources( parameterDefinition( VALIDATION_ABSENCE ), parameters, context, true );
  mRequest.folds = parameterAsInt( parameters, FOLDS, context );
  mRequest.probability = parameterAsBool( parameters, PROBABILITY, context );
  mRequest.algorithm = parameterAsEnum( parameters, ALGORITHM, context ) == 1 ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
  mRequest.discreteLabels = parameterAsBool( parameters, DISCRETE, context );
  mRequest.savePoints = parameterAsBool( parameters, SAVE_POINTS, context );
  mRequest.smooth = parameterAsBool( parameters, GENERALIZE, context );
  mRequest.kernelSize = parameterAsInt( parameters, KERNEL_SIZE, context );
  // Ranges are the run's to check (checkRunRequest()), before it reads anything.
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
    mRequest.parameters.setValue( parameter, parameterAsInt( parameters, modelParameter( parameter ).first, context ) );
  mRequest.transformContext = context.transformContext();
  // As in the dialog: the settings' no-data value for bands without one, and the most samples per class.
  mRequest.noDataValue = NoDataValues::fromSettings();
  mRequest.maxSamplesPerClass = maxSamplesPerClassSetting();
}

QVariantMap ClassifyAlgorithm::run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback )
{
  mRequest.outputPath = outputRaster( parameters, OUTPUT, context );
  mOutcome = runRequest( mRequest, feedback );
  if ( feedback && !mRequest.modelPath.isEmpty() )
  {
    feedback->pushInfo( tr( "Classified %1 with the model %2." ).arg( mOutcome.outputPath, mRequest.modelPath ) );
  }
  else if ( feedback )
  {
    feedback->pushInfo( tr( "Classified %1 from %2 presence and %3 absence samples." )
                          .arg( mOutcome.outputPath )
                          .arg( mOutcome.summary.presenceSamples )
                          .arg( mOutcome.summary.absenceSamples ) );
    feedback->pushInfo( mOutcome.report.summary() );
  }
  QVariantMap results;
  results.insert( OUTPUT, mOutcome.outputPath );
  results.insert( SMOOTHED, fileOutput( mOutcome.smoothedPath ) );
  results.insert( TREE, fileOutput( mOutcome.treePath ) );
  results.insert( FOREST, fileOutput( mOutcome.forestPath ) );
  results.insert( POINTS, fileOutput( mOutcome.pointsPath ) );
  results.insert( REPORT, fileOutput( mOutcome.reportPath ) );
  results.insert( ACCURACY, mOutcome.report.summary() );
  results.insert( PROBABILITY_MAP, fileOutput( mOutcome.probabilityPath ) );
  results.insert( PRESENCE_SAMPLES, mOutcome.summary.presenceSamples );
  results.insert( ABSENCE_SAMPLES, mOutcome.summary.absenceSamples );
  return results;
}

QVariantMap ClassifyAlgorithm::postProcessAlgorithm( QgsProcessingContext &context, QgsProcessingFeedback * )
{
  // Back on the thread of the project: results that are loaded look like the dialog's.
  showOutcome( context, mOutcome, SMOOTHED );
  if ( !mOutcome.probabilityPath.isEmpty() && context.willLoadLayerOnCompletion( mOutcome.outputPath ) )
  {
    QgsProcessingContext::LayerDetails details( QFileInfo( mOutcome.probabilityPath ).baseName(), context.project(), PROBABILITY_MAP,
                                                QgsProcessingUtils::LayerHint::Raster );
    details.setPostProcessor( new ResultStyleProcessor( ResultStyle::Probability ) );
    context.addLayerToLoadOnCompletion( mOutcome.probabilityPath, details );
  }
  return QVariantMap();
}
