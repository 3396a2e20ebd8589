/*
 * Trains a tree or forest from vector layers and classifies rasters with it, as one Processing
 * algorithm. initAlgorithm() declares the inputs and outputs; readParameters() turns the inputs
 * into mRequest on the layers' thread; run() adds the output path, does the work and keeps the
 * result in mOutcome; postProcessAlgorithm() uses mOutcome to load and style the maps.
 * ApplyModelAlgorithm inherits kernelSize(), run() and postProcessAlgorithm(), so these three also
 * have to work for a request that holds a model file and no training layers.
 */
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
  // These texts are the keys of processing.run(), saved models and batch files, so changing one
  // breaks its callers. ApplyModelAlgorithm repeats those it shares, which must be changed
  // together with these.
  const QString RASTERS = QStringLiteral( "RASTERS" );
  const QString PRESENCE = QStringLiteral( "PRESENCE" );
  const QString ABSENCE = QStringLiteral( "ABSENCE" );
  const QString ALGORITHM = QStringLiteral( "ALGORITHM" );
  const QString DISCRETE = QStringLiteral( "DISCRETE" );
  const QString SAVE_POINTS = QStringLiteral( "SAVE_POINTS" );
  const QString GENERALIZE = QStringLiteral( "GENERALIZE" );
  const QString KERNEL_SIZE = QStringLiteral( "KERNEL_SIZE" );
  const QString OUTPUT = QStringLiteral( "OUTPUT" );
  // Results have names of their own beside the switches that ask for them: GENERALIZE asks for
  // SMOOTHED, and PROBABILITY for PROBABILITY_MAP.
  const QString SMOOTHED = QStringLiteral( "SMOOTHED" );
  const QString TREE = QStringLiteral( "TREE" );
  const QString FOREST = QStringLiteral( "FOREST" );
  const QString POINTS = QStringLiteral( "POINTS" );
  const QString VALIDATION_PRESENCE = QStringLiteral( "VALIDATION_PRESENCE" );
  const QString VALIDATION_ABSENCE = QStringLiteral( "VALIDATION_ABSENCE" );
  const QString FOLDS = QStringLiteral( "FOLDS" );
  const QString REPORT = QStringLiteral( "REPORT" );
  const QString REPORT_PAGE = QStringLiteral( "REPORT_PAGE" );
  const QString ACCURACY = QStringLiteral( "ACCURACY" );
  const QString PROBABILITY = QStringLiteral( "PROBABILITY" );
  const QString PROBABILITY_MAP = QStringLiteral( "PROBABILITY_MAP" );
  const QString PRESENCE_SAMPLES = QStringLiteral( "PRESENCE_SAMPLES" );
  const QString ABSENCE_SAMPLES = QStringLiteral( "ABSENCE_SAMPLES" );
  const QString TRAINING = QStringLiteral( "TRAINING" );
  const QString CLASS_FIELD = QStringLiteral( "CLASS_FIELD" );
  const QString VALIDATION = QStringLiteral( "VALIDATION" );
  const QString VALIDATION_CLASS_FIELD = QStringLiteral( "VALIDATION_CLASS_FIELD" );
  const QString BALANCE = QStringLiteral( "BALANCE" );
  const QString STYLE = QStringLiteral( "STYLE" );
  const QString CLASSES = QStringLiteral( "CLASSES" );

  // run() also calls this on behalf of ApplyModelAlgorithm, so the log line of an applied model is
  // translated in the context ClassifyAlgorithm too.
  QString tr( const char *text )
  {
    return QCoreApplication::translate( "ClassifyAlgorithm", text );
  }

  // Returns the pointer it was given, with its own type, so that it can wrap a new expression
  // inside a call of addHelpedParameter().
  template <typename Parameter> Parameter *advanced( Parameter *parameter )
  {
    // The flag is added to those already set; assigning it alone would clear others, such as the
    // optional flag.
    parameter->setFlags( parameter->flags() | QgsProcessingParameterDefinition::FlagAdvanced );
    return parameter;
  }

  //! The samples each class of a run from a class field was trained on: "forest (1): 120, sea (3): 3840".
  QString classSamples( const RunOutcome &outcome )
  {
    QStringList parts;
    // Walks the legend rather than the counts, so the order is the legend's and a class without
    // samples is still listed.
    for ( const ClassLegend::Entry &entry : outcome.legend.entries() )
    {
      // A lookup with find() leaves the summary unchanged; a code with no entry is shown with the
      // count 0.
      const auto found = outcome.summary.classSamples.find( entry.code );
      parts << QStringLiteral( "%1 (%2): %3" ).arg( entry.name ).arg( entry.code ).arg( found == outcome.summary.classSamples.end() ? 0 : found->second );
    }
    return parts.join( QStringLiteral( ", " ) );
  }

  //! The Processing parameter of a model parameter: its name, its label and its help.
  struct NamedParameter
  {
      // The key in Processing: initAlgorithm() declares the parameter with it and readParameters()
      // looks the value up with it, both through modelParameter().
      QString name;
      QString label;
      QString help;
  };

  // QCoreApplication::translate() rather than tr(): lupdate sees the context of these texts only so.
  NamedParameter modelParameter( ModelParameters::Parameter parameter )
  {
    using P = ModelParameters::Parameter;
    // There is no default branch, so a compiler that checks enumerations can point out a model
    // parameter added without a case here.
    switch ( parameter )
    {
      // The prefixes TREE_ and FOREST_ keep the two depths and the two minimum sample counts
      // apart, since both models' parameters are declared side by side whichever algorithm is
      // chosen.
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
    // Reached for a value outside the cases. The empty name it gives cannot serve as a parameter
    // key, so a new model parameter needs its case above.
    return {};
  }
} // namespace

QString ClassifyAlgorithm::name() const
{
  // With the provider's id this forms arbolux:classify, the name under which scripts call the
  // algorithm; unlike displayName() it is not translated.
  return QStringLiteral( "classify" );
}

QString ClassifyAlgorithm::displayName() const
{
  return tr( "Classify raster from presence and absence layers" );
}

QStringList ClassifyAlgorithm::tags() const
{
  // The commas separate the tags and nothing is trimmed, so a translation must keep them without
  // spaces around them; spaces inside a tag, as in "decision tree", stay.
  return tr( "classification,decision tree,random forest,presence,absence,train,supervised,land cover,class field,classes" ).split( ',' );
}

QString ClassifyAlgorithm::shortHelpString() const
{
  // The file name endings are spelled out in this text and not taken from the code that builds the
  // names, so a changed ending has to be changed here and in the translations as well.
  return tr( "Trains a decision tree or a random forest on band values under vector layers and predicts every pixel into a one-band 8-bit "
             "GeoTIFF with the input's grid. Several rasters are stacked band by band first.\n\n"
             "Two kinds of run. From presence and absence layers: the band values under the presence layers are samples of class 1, those "
             "under the absence layers of class 0, and the map answers that one question. From training layers with a class field "
             "(\"Training layers (class field)\" and \"Class field\", with no presence or absence layer): each feature's class is its value "
             "of the field, whole numbers 0 to 254 kept as the class codes or text names coded 1, 2, ... in sorted order; features without "
             "a class are skipped and counted in the report. The map then holds the class codes (255 where there is no data) with a colour "
             "table and the classes' names, and NAME.qml beside it gives QGIS the same look. Its validation layers take a class field too "
             "(\"Validation class field\", else the training's), and \"Balance the classes\" trains on as many samples of each class.\n\n"
             "Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml "
             "(random forest runs), removing the other kind's model an earlier run left there; NAME_report.json, the accuracy report "
             "(cross-validation folds and validation layers), with its tables NAME_confusion.csv and NAME_accuracy.csv and its page "
             "NAME_report.html (the Results Viewer opens it); NAME_train_points.shp (\"Save the training points\"), NAME_smooth.tif "
             "(\"Generalise the result\": the median of a presence and absence map, the majority of a map of classes) and "
             "NAME_probability.tif (\"Presence probability\": one band of presence, or one band per class). The files are put in place "
             "only when the whole run succeeds; a failed or cancelled run leaves earlier files as they were.\n\n"
             "A run is refused before any raster is read when a layer is given on both sides or twice, or as training and validation layer "
             "with a class field; and before training when more than half of a class's samples lie on pixels sampled for another class.\n\n"
             "The model parameters are among the advanced parameters; each parameter's tooltip says what it does." );
}

ClassifyAlgorithm *ClassifyAlgorithm::createInstance() const
{
  // Each call gives an object with an empty request and outcome, so two runs do not share the
  // state that run() and postProcessAlgorithm() pass on through the members.
  return new ClassifyAlgorithm();
}

// Declares the inputs and then the outputs; the dialog shows the inputs in the order of the calls.
// A parameter added here has no effect until readParameters() copies it into mRequest.
void ClassifyAlgorithm::initAlgorithm( const QVariantMap & )
{
  // Short descriptions, so that the algorithm's dialog fits its default width; the detail is each
  // parameter's help.
  auto rasters = std::make_unique<QgsProcessingParameterMultipleLayers>( RASTERS, tr( "Rasters" ), QgsProcessing::TypeRaster );
  // Refuses an empty list in Processing's own check, before readParameters() is reached.
  rasters->setMinimumNumberInputs( 1 );
  addHelpedParameter( rasters.release(),
                      tr( "The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands." ) );
  // Either kind of training layer is optional here; the run asks for one kind (see readParameters()).
  addHelpedParameter(
    new QgsProcessingParameterMultipleLayers( PRESENCE, tr( "Presence layers (class 1)" ), QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ),
    tr( "Vector layers marking where the class is present: every band value under their points, lines and polygons is a "
        "training sample of class 1. Leave empty for a run from layers with a class field." ) );
  // The final true makes the list optional for Processing, so a call without absence layers passes
  // its check and is judged later, when it is known whether training layers were given.
  addHelpedParameter(
    new QgsProcessingParameterMultipleLayers( ABSENCE, tr( "Absence layers (class 0)" ), QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ),
    tr( "Vector layers marking where the class is absent: every band value under their points, lines and polygons is a "
        "training sample of class 0. Leave empty for a run from layers with a class field." ) );
  // A list with at least one layer here switches the whole run to classes from a field:
  // readParameters() and the messages of run() both test whether it is empty.
  addHelpedParameter(
    new QgsProcessingParameterMultipleLayers( TRAINING, tr( "Training layers (class field)" ), QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ),
    tr( "Instead of presence and absence layers: vector layers whose features each hold their class in the class field, for "
        "a map of all their classes." ) );
  // A field parameter may have a multiple-layer parent: the dialog offers the fields its layers share.
  addHelpedParameter( new QgsProcessingParameterField( CLASS_FIELD, tr( "Class field" ), QVariant(), TRAINING, QgsProcessingParameterField::Any, false, true ),
                      tr( "The field of the training layers holding each feature's class: whole numbers 0 to 254, kept as the class codes, or "
                          "text names, coded 1, 2, ... in sorted order." ) );
  // The order of the two choices is fixed: Processing stores the index, 0 for the tree and 1 for
  // the forest, and readParameters() compares with 1. Swapping them would change the meaning of
  // saved calls.
  addHelpedParameter( new QgsProcessingParameterEnum( ALGORITHM, tr( "Algorithm" ), { tr( "Decision tree" ), tr( "Random forest" ) }, false, 0 ),
                      tr( "The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples." ) );
  // Passed on to the run whichever algorithm is chosen; the label and the help say that it
  // concerns the tree.
  addHelpedParameter( new QgsProcessingParameterBoolean( DISCRETE, tr( "Discrete class labels (tree)" ), true ),
                      tr( "Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree, for presence "
                          "and absence runs only)." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( SAVE_POINTS, tr( "Save the training points" ), false ),
                      tr( "Writes the training samples with their band values and class beside the output as NAME_train_points.shp." ) );
  // Decides whether the kernel size below counts: kernelSize() gives 0 when this is off, and the
  // check for an odd size is then skipped.
  addHelpedParameter( new QgsProcessingParameterBoolean( GENERALIZE, tr( "Generalise the result" ), false ),
                      tr( "Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below." ) );
  // Default, range and the range in the label come from the shared table of options, so this
  // algorithm and ApplyModelAlgorithm offer the same sizes.
  addHelpedParameter( kernelSizeParameter( KERNEL_SIZE, tr( "Kernel size" ) ),
                      tr( "The width in pixels of the median (or majority) filter of the generalisation." ) );
  // The accuracy report's options: validation layers and cross-validation folds.
  for ( const auto &side :
        { qMakePair( VALIDATION_PRESENCE, tr( "Validation presence layers" ) ), qMakePair( VALIDATION_ABSENCE, tr( "Validation absence layers" ) ) } )
    addHelpedParameter( new QgsProcessingParameterMultipleLayers( side.first, side.second, QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ),
                        tr( "Layers the map is scored on in the accuracy report (NAME_report.json), never trained on." ) );
  // Kept apart from the two validation lists above because its features carry their class in a
  // field, while those lists give the class by the side a layer is on.
  addHelpedParameter(
    new QgsProcessingParameterMultipleLayers( VALIDATION, tr( "Validation layers (class field)" ), QgsProcessing::TypeVectorAnyGeometry, QVariant(), true ),
    tr( "Layers with a class field the map of a run from a class field is scored on in the accuracy report, never trained on." ) );
  // Its parent is VALIDATION and not TRAINING, so the dialog offers the fields of the validation
  // layers. An empty choice goes into the request as an empty name; readParameters() does not fill
  // in the training field.
  addHelpedParameter( new QgsProcessingParameterField( VALIDATION_CLASS_FIELD, tr( "Validation class field" ), QVariant(), VALIDATION,
                                                       QgsProcessingParameterField::Any, false, true ),
                      tr( "The field of the validation layers holding each feature's class; empty: the training layers' class field." ) );
  // The default and the upper limit are asked from the shared options and maxValidationFolds(), so
  // neither number is repeated here. The lower limit has to be 0, the value that turns the
  // estimate off.
  addHelpedParameter( advanced( new QgsProcessingParameterNumber( FOLDS, tr( "Cross-validation folds" ), QgsProcessingParameterNumber::Integer,
                                                                  RunOptions::intDefault( RunOption::Folds ), false, 0, maxValidationFolds() ) ),
                      tr( "The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate." ) );
  addHelpedParameter( advanced( new QgsProcessingParameterBoolean( BALANCE, tr( "Balance the classes" ), false ) ),
                      tr( "Trains on an equal number of samples of every class: an even random subset of the larger classes, drawn with the seed." ) );
  // Not tied to the forest: a single tree can give shares too, from the training samples in its
  // leaves, so the switch stays available for both algorithms.
  addHelpedParameter( new QgsProcessingParameterBoolean( PROBABILITY, tr( "Presence probability" ), false ),
                      tr( "Also writes NAME_probability.tif: per pixel the percentage of the forest's trees voting presence, or of presence among "
                          "the training samples in the tree's leaf (0-100; 255 where the map has no value); for a map of classes one band per "
                          "class, named after it." ) );

  // The model parameters, as in the dialog's collapsed "Model parameters" group: advanced here.
  const ModelParameters defaults;
  // Goes through the list ModelParameters keeps, so a parameter added there appears here with its
  // range and default once modelParameter() has a case for it.
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
  {
    const ModelParameters::Range range = ModelParameters::range( parameter );
    const NamedParameter named = modelParameter( parameter );
    // Default and limits come from ModelParameters, and the false says the value is not optional;
    // a call that leaves the parameter out gets the default.
    addHelpedParameter( advanced( new QgsProcessingParameterNumber( named.name, named.label, QgsProcessingParameterNumber::Integer, defaults.value( parameter ),
                                                                    false, range.minimum, range.maximum ) ),
                        named.help );
  }
  // A destination parameter also declares an output of the same name, which is why OUTPUT is
  // missing from the addOutput() calls below.
  addHelpedParameter( new QgsProcessingParameterRasterDestination( OUTPUT, tr( "Classified raster" ) ),
                      tr( "The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name." ) );

  // The companions have no destination parameter of their own, since their paths follow from
  // OUTPUT: map.tif leads to map_smooth.tif. They are declared so that models and scripts can use
  // them.
  addOutput( new QgsProcessingOutputRasterLayer( SMOOTHED, tr( "Generalised raster" ) ) );
  // The tree and forest files are separate outputs; a file the run did not write is returned as a
  // null value by fileOutput().
  addOutput( new QgsProcessingOutputFile( TREE, tr( "Decision tree file" ) ) );
  addOutput( new QgsProcessingOutputFile( FOREST, tr( "Random forest file" ) ) );
  addOutput( new QgsProcessingOutputVectorLayer( POINTS, tr( "Training points" ), QgsProcessing::TypeVectorPoint ) );
  addOutput( new QgsProcessingOutputFile( REPORT, tr( "Accuracy report (NAME_report.json)" ) ) );
  // An HTML output: the Results Viewer lists it and opens the page.
  addOutput( new QgsProcessingOutputHtml( REPORT_PAGE, tr( "Accuracy report page (NAME_report.html)" ) ) );
  // The same summary run() writes to the log after training, as a value a script can read without
  // opening the report.
  addOutput( new QgsProcessingOutputString( ACCURACY, tr( "Accuracy summary" ) ) );
  addOutput( new QgsProcessingOutputRasterLayer( PROBABILITY_MAP, tr( "Presence probability" ) ) );
  // The two sample counts belong to runs from presence and absence layers; a run from a class
  // field lists its samples per class in the log instead.
  addOutput( new QgsProcessingOutputNumber( PRESENCE_SAMPLES, tr( "Presence samples" ) ) );
  addOutput( new QgsProcessingOutputNumber( ABSENCE_SAMPLES, tr( "Absence samples" ) ) );
  addOutput( new QgsProcessingOutputFile( STYLE, tr( "Map style (NAME.qml)" ) ) );
  addOutput( new QgsProcessingOutputNumber( CLASSES, tr( "Classes" ) ) );
}

int ClassifyAlgorithm::kernelSize( const QVariantMap &parameters, QgsProcessingContext &context ) const
{
  // Zero stands for no filter. With GENERALIZE off, a KERNEL_SIZE of 4 gives 0 and passes the
  // check for odd sizes; with it on, 4 is returned and refused.
  return parameterAsBool( parameters, GENERALIZE, context ) ? parameterAsInt( parameters, KERNEL_SIZE, context ) : 0;
}

void ClassifyAlgorithm::readParameters( const QVariantMap &parameters, QgsProcessingContext &context )
{
  // A fresh request drops what an earlier preparation left. Its modelPath is not set in this
  // method, and run() takes a filled one as the sign of an applied model.
  mRequest = RunRequest();
  mRequest.rasters = rasterSources( parameterDefinition( RASTERS ), parameters, context );
  // Read before the presence and absence layers, because whether this list is empty decides how
  // those two are read.
  mRequest.trainingLayers = vectorSources( parameterDefinition( TRAINING ), parameters, context, true, LayerUse::ClassField );
  // The parameter gives a list of names; value( 0 ) takes the first, or an empty string when no
  // field was chosen, where indexing an empty list would fail.
  mRequest.classField = parameterAsFields( parameters, CLASS_FIELD, context ).value( 0 );
  mRequest.validationLayers = vectorSources( parameterDefinition( VALIDATION ), parameters, context, true, LayerUse::ClassField );
  mRequest.validationClassField = parameterAsFields( parameters, VALIDATION_CLASS_FIELD, context ).value( 0 );
  mRequest.balance = parameterAsBool( parameters, BALANCE, context );
  // A run from a class field takes no presence or absence layer: one given beside it is the run's to refuse, with its reason.
  const bool classField = !mRequest.trainingLayers.isEmpty();
  // Without training layers classField is false, the case in which both sides are needed. With
  // them it is true, as for the validation lists, which may be left out in either kind of run.
  mRequest.presenceLayers = vectorSources( parameterDefinition( PRESENCE ), parameters, context, classField );
  mRequest.absenceLayers = vectorSources( parameterDefinition( ABSENCE ), parameters, context, classField );
  mRequest.validationPresenceLayers = vectorSources( parameterDefinition( VALIDATION_PRESENCE ), parameters, context, true );
  mRequest.validationAbsenceLayers = vectorSources( parameterDefinition( VALIDATION_ABSENCE ), parameters, context, true );
  mRequest.folds = parameterAsInt( parameters, FOLDS, context );
  mRequest.probability = parameterAsBool( parameters, PROBABILITY, context );
  // Index 1 is the forest in the list initAlgorithm() declares; any other value selects the tree.
  mRequest.algorithm = parameterAsEnum( parameters, ALGORITHM, context ) == 1 ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
  mRequest.discreteLabels = parameterAsBool( parameters, DISCRETE, context );
  mRequest.savePoints = parameterAsBool( parameters, SAVE_POINTS, context );
  mRequest.smooth = parameterAsBool( parameters, GENERALIZE, context );
  // Taken over whether or not smoothing is on; mRequest.smooth tells the run if it is wanted.
  mRequest.kernelSize = parameterAsInt( parameters, KERNEL_SIZE, context );
  // Ranges are the run's to check (checkRunRequest()), before it reads anything.
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
    mRequest.parameters.setValue( parameter, parameterAsInt( parameters, modelParameter( parameter ).name, context ) );
  // Stored in the request on the layers' thread, because the run works from mRequest and is not
  // given the Processing context.
  mRequest.transformContext = context.transformContext();
  // As in the dialog: the settings' no-data value for bands without one, and the most samples per class.
  mRequest.noDataValue = NoDataValues::fromSettings();
  // A limit on training samples, so ApplyModelAlgorithm, which trains nothing, does not set it.
  mRequest.maxSamplesPerClass = maxSamplesPerClassSetting();
}

// Serves both algorithms: resolves the output, runs the request that readParameters() filled, logs
// one of three messages and returns the results. A failure leaves through an exception of
// outputRaster() or runRequest(), so the lines after them deal with a finished run.
QVariantMap ClassifyAlgorithm::run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback )
{
  // Later steps take the path from mOutcome instead of resolving the parameter again, which for a
  // temporary output would give another file name.
  mRequest.outputPath = outputRaster( parameters, OUTPUT, context );
  // Kept in a member because postProcessAlgorithm() is called later and is not handed this
  // method's results.
  mOutcome = runRequest( mRequest, feedback );
  // The model path is tested first: an applied model has no training layers, so it would otherwise
  // fall through to the last branch and be logged with presence and absence counts. The feedback
  // may be null, and each branch tests it.
  if ( feedback && !mRequest.modelPath.isEmpty() )
  {
    feedback->pushInfo( tr( "Classified %1 with the model %2." ).arg( mOutcome.outputPath, mRequest.modelPath ) );
  }
  else if ( feedback && !mRequest.trainingLayers.isEmpty() )
  {
    // With two classes the line reads, for example: Classified map.tif into 2 classes from their
    // samples: forest (1): 120, sea (3): 3840.
    feedback->pushInfo(
      tr( "Classified %1 into %2 classes from their samples: %3." ).arg( mOutcome.outputPath ).arg( mOutcome.legend.count() ).arg( classSamples( mOutcome ) ) );
    feedback->pushInfo( mOutcome.report.summary() );
  }
  else if ( feedback )
  {
    // Left for runs from presence and absence layers, where two counts describe the samples and no
    // legend is needed.
    feedback->pushInfo( tr( "Classified %1 from %2 presence and %3 absence samples." )
                          .arg( mOutcome.outputPath )
                          .arg( mOutcome.summary.presenceSamples )
                          .arg( mOutcome.summary.absenceSamples ) );
    feedback->pushInfo( mOutcome.report.summary() );
  }
  // The keys are inserted for all kinds of run, so a caller can look one up without knowing which
  // kind it was; a file that was not written shows as a null value.
  QVariantMap results;
  results.insert( OUTPUT, mOutcome.outputPath );
  results.insert( SMOOTHED, fileOutput( mOutcome.smoothedPath ) );
  results.insert( TREE, fileOutput( mOutcome.treePath ) );
  results.insert( FOREST, fileOutput( mOutcome.forestPath ) );
  results.insert( POINTS, fileOutput( mOutcome.pointsPath ) );
  results.insert( REPORT, fileOutput( mOutcome.reportPath ) );
  results.insert( REPORT_PAGE, fileOutput( mOutcome.reportPagePath ) );
  results.insert( ACCURACY, mOutcome.report.summary() );
  // Stored under PROBABILITY_MAP, the output's name, and not under PROBABILITY, which is the
  // switch among the inputs.
  results.insert( PROBABILITY_MAP, fileOutput( mOutcome.probabilityPath ) );
  results.insert( PRESENCE_SAMPLES, mOutcome.summary.presenceSamples );
  results.insert( ABSENCE_SAMPLES, mOutcome.summary.absenceSamples );
  // For an applied model of classes the plan may name no style; styleOutput() then looks for the
  // file beside the map.
  results.insert( STYLE, styleOutput( mOutcome ) );
  // Taken from the legend, like the number in the log line of a run from a class field.
  results.insert( CLASSES, mOutcome.legend.count() );
  return results;
}

// Relies on mOutcome, so run() must have finished on this same object. It registers and styles
// layers; the files themselves are already written.
QVariantMap ClassifyAlgorithm::postProcessAlgorithm( QgsProcessingContext &context, QgsProcessingFeedback * )
{
  // Back on the thread of the project: results that are loaded look like the dialog's.
  showOutcome( context, mOutcome, SMOOTHED );
  // The same rule as for the generalised map in showOutcome(): a companion is loaded when its file
  // was written and the user has the main map loaded.
  if ( !mOutcome.probabilityPath.isEmpty() && context.willLoadLayerOnCompletion( mOutcome.outputPath ) )
  {
    // Percentages from 0 to 100 need a style of their own; the class style used for the other two
    // maps would read them as class codes.
    loadCompanion( context, mOutcome.probabilityPath, PROBABILITY_MAP, ResultStyle::Probability );
  }
  // Processing merges this map into the results of run(); an empty one leaves them as they are.
  return QVariantMap();
}
