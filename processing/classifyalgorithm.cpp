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

  //! The Processing parameter of a model parameter: its name, its label and its help.
  struct NamedParameter
  {
      QString name;
      QString label;
      QString help;
  };

  // QCoreApplication::translate() rather than tr(): lupdate sees the context of these texts only so.
  NamedParameter modelParameter( ModelParameters::Parameter parameter )
  {
    using P = ModelParameters::Parameter;
    switch ( parameter )
    {
      case P::TreeMaxDepth:
        return { QStringLiteral( "TREE_MAX_DEPTH" ), QCoreApplication::translate( "ClassifyAlgorithm", "Tree: maximum depth" ),
                 QCoreApplication::translate( "ClassifyAlgorithm", "Decision tree: the deepest a branch grows." ) };
      case P::TreeMinSamples:
        return { QStringLiteral( "TREE_MIN_SAMPLES" ), QCoreApplication::translate( "ClassifyAlgorithm", "Tree: minimum samples per node" ),
                 QCoreApplication::translate( "ClassifyAlgorithm", "Decision tree: a node with fewer training samples is not split." ) };
      case P::ForestTrees:
        return { QStringLiteral( "FOREST_TREES" ), QCoreApplication::translate( "ClassifyAlgorithm", "Forest: number of trees" ),
                 QCoreApplication::translate( "ClassifyAlgorithm", "Random forest: the number of trees it grows." ) };
      case P::ForestMaxDepth:
        return { QStringLiteral( "FOREST_MAX_DEPTH" ), QCoreApplication::translate( "ClassifyAlgorithm", "Forest: maximum depth" ),
                 QCoreApplication::translate( "ClassifyAlgorithm", "Random forest: the deepest a branch of each tree grows." ) };
      case P::ForestMinSamples:
        return { QStringLiteral( "FOREST_MIN_SAMPLES" ), QCoreApplication::translate( "ClassifyAlgorithm", "Forest: minimum samples per node" ),
                 QCoreApplication::translate( "ClassifyAlgorithm", "Random forest: a node with fewer training samples is not split." ) };
      case P::ForestSplitVars:
        return { QStringLiteral( "FOREST_SPLIT_VARS" ), QCoreApplication::translate( "ClassifyAlgorithm", "Forest: bands per split" ),
                 QCoreApplication::translate(
                   "ClassifyAlgorithm", "Random forest: the bands drawn at random and tried at each split; 0 takes the square root of the band count." ) };
      case P::Seed:
        return { QStringLiteral( "SEED" ), QCoreApplication::translate( "ClassifyAlgorithm", "Forest: random seed" ),
                 QCoreApplication::translate( "ClassifyAlgorithm", "Random forest: the seed of its random draws; the same seed gives the same forest." ) };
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
             "(random forest runs), removing the other kind's model an earlier run left there; NAME_report.json, the accuracy report "
             "(cross-validation folds and validation layers); NAME_train_points.shp (\"Save the training points\"), NAME_smooth.tif "
             "(\"Generalise the result\") and NAME_probability.tif (\"Presence probability\"). The files are put in place only when the "
             "whole run succeeds; a failed or cancelled run leaves earlier files as they were.\n\n"
             "The model parameters are among the advanced parameters; each parameter's tooltip says what it does." );
}

ClassifyAlgorithm *ClassifyAlgorithm::createInstance() const
{
  return new ClassifyAlgorithm();
}

void ClassifyAlgorithm::initAlgorithm( const QVariantMap & )
{
  // Short descriptions, so that the algorithm's dialog fits its default width; the detail is each
  // parameter's help.
  auto rasters = std::make_unique<QgsProcessingParameterMultipleLayers>( RASTERS, tr( "Rasters" ), QgsProcessing::TypeRaster );
  rasters->setMinimumNumberInputs( 1 );
  addHelpedParameter( rasters.release(),
                      tr( "The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands." ) );
  for ( const auto &side : { qMakePair( PRESENCE, tr( "Presence layers (class 1)" ) ), qMakePair( ABSENCE, tr( "Absence layers (class 0)" ) ) } )
  {
    auto layers = std::make_unique<QgsProcessingParameterMultipleLayers>( side.first, side.second, QgsProcessing::TypeVectorAnyGeometry );
    layers->setMinimumNumberInputs( 1 );
    addHelpedParameter( layers.release(), side.first == PRESENCE
                                            ? tr( "Vector layers marking where the class is present: every band value under their points, lines "
                                                  "and polygons is a training sample of class 1." )
                                            : tr( "Vector layers marking where the class is absent: every band value under their points, lines "
                                                  "and polygons is a training sample of class 0." ) );
  }
  addHelpedParameter( new QgsProcessingParameterEnum( ALGORITHM, tr( "Algorithm" ), { tr( "Decision tree" ), tr( "Random forest" ) }, false, 0 ),
                      tr( "The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( DISCRETE, tr( "Discrete class labels (tree)" ), true ),
                      tr( "Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree)." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( SAVE_POINTS, tr( "Save the training points" ), false ),
                      tr( "Writes the training samples with their band values and class beside the output as NAME_train_points.shp." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( GENERALIZE, tr( "Generalise the result" ), false ),
                      tr( "Also writes NAME_smooth.tif, the result median-filtered with the kernel size below." ) );
  addHelpedParameter( kernelSizeParameter( KERNEL_SIZE, tr( "Kernel size" ) ), tr( "The width in pixels of the median filter of the generalisation." ) );
  // The accuracy report's options: validation layers and cross-validation folds.
  for ( const auto &side :
        { qMakePair( VALIDATION_PRESENCE, tr( "Validation presence layers" ) ), qMakePair( VALIDATION_ABSENCE, tr( "Validation absence layers" ) ) } )
    addHelpedParameter( new QgsProcessingParameterMultipleLayers( side.first, side.second, QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ),
                        tr( "Layers the map is scored on in the accuracy report (NAME_report.json), never trained on." ) );
  auto folds = std::make_unique<QgsProcessingParameterNumber>( FOLDS, tr( "Cross-validation folds" ), QgsProcessingParameterNumber::Integer,
                                                               RunOptions::intDefault( RunOption::Folds ), false, 0, maxValidationFolds() );
  folds->setFlags( folds->flags() | QgsProcessingParameterDefinition::FlagAdvanced );
  addHelpedParameter( folds.release(), tr( "The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( PROBABILITY, tr( "Presence probability" ), false ),
                      tr( "Also writes NAME_probability.tif: per pixel the percentage of the forest's trees voting presence, or of presence among "
                          "the training samples in the tree's leaf (0-100; 255 where the map has no value)." ) );

  // The model parameters, as in the dialog's collapsed "Model parameters" group: advanced here.
  const ModelParameters defaults;
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
  {
    const ModelParameters::Range range = ModelParameters::range( parameter );
    const NamedParameter named = modelParameter( parameter );
    auto number = std::make_unique<QgsProcessingParameterNumber>( named.name, named.label, QgsProcessingParameterNumber::Integer, defaults.value( parameter ),
                                                                  false, range.minimum, range.maximum );
    number->setFlags( number->flags() | QgsProcessingParameterDefinition::FlagAdvanced );
    addHelpedParameter( number.release(), named.help );
  }
  addHelpedParameter( new QgsProcessingParameterRasterDestination( OUTPUT, tr( "Classified raster" ) ),
                      tr( "The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name." ) );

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
    mRequest.parameters.setValue( parameter, parameterAsInt( parameters, modelParameter( parameter ).name, context ) );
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
    loadCompanion( context, mOutcome.probabilityPath, PROBABILITY_MAP, ResultStyle::Probability );
  }
  return QVariantMap();
}
