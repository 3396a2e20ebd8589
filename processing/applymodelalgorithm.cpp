/*
 * Turns a saved model file and a list of rasters into a RunRequest and leaves the running,
 * reporting and layer loading to ClassifyAlgorithm. initAlgorithm() declares the parameters and
 * readParameters() copies them into mRequest while Processing prepares the run. The inherited
 * run() then adds the output path and starts the classification. The filled modelPath is what
 * tells run() to report an applied model instead of sample counts.
 */
#include "applymodelalgorithm.h"

#include <QCoreApplication>
#include <QDir>

#include <qgsexception.h>
#include <qgsprocessingcontext.h>
#include <qgsprocessingoutputs.h>
#include <qgsprocessingparameters.h>

#include "nodatavalues.h"
#include "processingsources.h"

namespace
{
  // The names ClassifyAlgorithm reads back when it runs and reports.
  const QString RASTERS = QStringLiteral( "RASTERS" );
  // Read in readParameters() below; ClassifyAlgorithm has no parameter of this name and sees the
  // file through mRequest.modelPath.
  const QString MODEL = QStringLiteral( "MODEL" );
  // The inherited kernelSize() looks up GENERALIZE and KERNEL_SIZE through constants of its own,
  // so the texts must stay equal in both files.
  const QString GENERALIZE = QStringLiteral( "GENERALIZE" );
  const QString KERNEL_SIZE = QStringLiteral( "KERNEL_SIZE" );
  const QString OUTPUT = QStringLiteral( "OUTPUT" );
  const QString SMOOTHED = QStringLiteral( "SMOOTHED" );
  const QString PROBABILITY = QStringLiteral( "PROBABILITY" );
  const QString PROBABILITY_MAP = QStringLiteral( "PROBABILITY_MAP" );
  const QString STYLE = QStringLiteral( "STYLE" );
  const QString CLASSES = QStringLiteral( "CLASSES" );

  // Names the translation context by hand; a context that differs from the one in the translation
  // file leaves the text in English.
  QString tr( const char *text )
  {
    return QCoreApplication::translate( "ApplyModelAlgorithm", text );
  }
} // namespace

QString ApplyModelAlgorithm::name() const
{
  // Together with the provider's id this makes arbolux:applymodel, the name scripts and saved
  // models call, so changing it breaks them.
  return QStringLiteral( "applymodel" );
}

QString ApplyModelAlgorithm::displayName() const
{
  return tr( "Apply saved model" );
}

QStringList ApplyModelAlgorithm::tags() const
{
  // Split at bare commas without trimming: a translation written "a, b" would give a tag with a
  // leading space.
  return tr( "classification,decision tree,random forest,model,apply,saved" ).split( ',' );
}

QString ApplyModelAlgorithm::shortHelpString() const
{
  return tr( "Classifies rasters with a tree or forest file an earlier Arbolux run saved (NAME_tree.yaml or NAME_forest.yaml), without "
             "training, into a one-band 8-bit GeoTIFF with the input's grid. Several rasters are stacked band by band first; they must have "
             "the bands, in the same order, of the raster the model was trained on. The same model on the same raster gives, byte for "
             "byte, the map of the run that trained it. A model trained from layers with a class field keeps its classes: the map "
             "holds their codes with their colours and names, NAME.qml beside it gives QGIS the same look, the generalisation is a "
             "majority filter and the probability has one band per class.\n\n"
             "No model file is written; the NAME_tree.yaml and NAME_forest.yaml an earlier run left beside the output are removed, but the "
             "model applied. A model file Arbolux did not write, one cut short or changed, or one of another band count is refused with "
             "the reason, and nothing is written." );
}

ApplyModelAlgorithm *ApplyModelAlgorithm::createInstance() const
{
  // Processing runs an algorithm on a new object made here, which keeps mRequest and mOutcome
  // apart between runs.
  return new ApplyModelAlgorithm();
}

void ApplyModelAlgorithm::initAlgorithm( const QVariantMap & )
{
  // Held by its own type because the minimum count is set before the parameter is handed over;
  // release() passes the ownership on.
  auto rasters = std::make_unique<QgsProcessingParameterMultipleLayers>( RASTERS, tr( "Rasters" ), QgsProcessing::TypeRaster );
  rasters->setMinimumNumberInputs( 1 );
  addHelpedParameter( rasters.release(), tr( "The rasters to classify, stacked band by band in the order given; they must have the bands, in the same order, "
                                             "of the raster the model was trained on." ) );
  addHelpedParameter( new QgsProcessingParameterFile( MODEL, tr( "Saved model" ), QgsProcessingParameterFile::File, QString(), QVariant(), false,
                                                      tr( "Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml)" ) ),
                      tr( "A NAME_tree.yaml or NAME_forest.yaml an earlier Arbolux run saved." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( GENERALIZE, tr( "Generalise the result" ), false ),
                      tr( "Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below." ) );
  addHelpedParameter( kernelSizeParameter( KERNEL_SIZE, tr( "Kernel size" ) ),
                      tr( "The width in pixels of the median (or majority) filter of the generalisation." ) );
  addHelpedParameter( new QgsProcessingParameterBoolean( PROBABILITY, tr( "Presence probability" ), false ),
                      tr( "Also writes NAME_probability.tif, the presence probability of a saved forest: per pixel the percentage of its trees "
                          "voting presence (0-100; 255 where the map has no value)." ) );
  addHelpedParameter( new QgsProcessingParameterRasterDestination( OUTPUT, tr( "Classified raster" ) ),
                      tr( "The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name." ) );
  // These names must match the keys the inherited run() inserts. The descriptions of SMOOTHED and
  // PROBABILITY_MAP also become the layer names when the companions are loaded.
  addOutput( new QgsProcessingOutputRasterLayer( SMOOTHED, tr( "Generalised raster" ) ) );
  addOutput( new QgsProcessingOutputRasterLayer( PROBABILITY_MAP, tr( "Presence probability" ) ) );
  addOutput( new QgsProcessingOutputFile( STYLE, tr( "Map style (NAME.qml)" ) ) );
  addOutput( new QgsProcessingOutputNumber( CLASSES, tr( "Classes" ) ) );
}

void ApplyModelAlgorithm::readParameters( const QVariantMap &parameters, QgsProcessingContext &context )
{
  // Starts from the defaults, so training layers, folds and the other fields not set here keep the
  // values of a fresh request.
  mRequest = RunRequest();
  mRequest.rasters = rasterSources( parameterDefinition( RASTERS ), parameters, context );
  mRequest.modelPath = QDir::fromNativeSeparators( parameterAsFile( parameters, MODEL, context ) );
  // prepareAlgorithm() catches this and keeps its text, which processAlgorithm() raises again.
  if ( mRequest.modelPath.isEmpty() )
    throw QgsProcessingException( tr( "No saved model was given: choose a NAME_tree.yaml or NAME_forest.yaml an earlier run saved." ) );
  mRequest.smooth = parameterAsBool( parameters, GENERALIZE, context );
  // Copied even when GENERALIZE is off; the check before the run goes through kernelSize(), which
  // gives 0 in that case.
  mRequest.kernelSize = parameterAsInt( parameters, KERNEL_SIZE, context );
  mRequest.probability = parameterAsBool( parameters, PROBABILITY, context );
  mRequest.transformContext = context.transformContext();
  // As in the dialog: the settings' no-data value for bands without one.
  mRequest.noDataValue = NoDataValues::fromSettings();
}
