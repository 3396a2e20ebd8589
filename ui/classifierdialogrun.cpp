// The dialog's side of a classification run: read the widgets into a plain request, hand it to
// the widget-free run, show what went wrong, and add the styled results to the project.

#include <memory>

#include <QDebug>
#include <QFileInfo>

#include <qgsproject.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

#include "classificationrun.h"
#include "classifierdialog.h"
#include "layerlookup.h"
#include "rasterstyle.h"

namespace
{
  //! Resolves layer names to the project's vector layers; the first missing name is reported.
  bool resolveVectorLayers( const QStringList &names, QList<QgsVectorLayer *> *layers, QString *missing )
  {
    for ( const QString &name : names )
    {
      QgsVectorLayer *layer = vectorLayerByName( name );
      if ( !layer )
      {
        *missing = name;
        return false;
      }
      *layers << layer;
    }
    return true;
  }
} // namespace

void ClassifierDialog::runClassification()
{
  const QString title = tr( "Arbolux" );

  RunRequest request;
  for ( const QString &name : std::as_const( mInputRasters ) )
  {
    QgsRasterLayer *layer = rasterLayerByName( name );
    if ( !layer )
    {
      showWarning( title, tr( "The raster layer %1 is no longer in the project. Please select the rasters again." ).arg( name ) );
      return;
    }
    request.rasters << RasterSource { name, layer->source() };
  }

  const QStringList presenceNames = btnMultiPresence->isChecked() ? mPresenceLayers : QStringList { cmbPresenceLayer->currentText() };
  const QStringList absenceNames = btnMultiAbsence->isChecked() ? mAbsenceLayers : QStringList { cmbAbsenceLayer->currentText() };
  QString missing;
  if ( !resolveVectorLayers( presenceNames, &request.presenceLayers, &missing ) || !resolveVectorLayers( absenceNames, &request.absenceLayers, &missing ) )
  {
    showWarning( title, tr( "The vector layer %1 is no longer in the project. Please choose the presence and absence layers again." ).arg( missing ) );
    return;
  }

  request.outputPath = mOutputFileName;
  request.algorithm = rbDecisionTree->isChecked() ? ClassifierAlgorithm::DecisionTree : ClassifierAlgorithm::RandomForest;
  request.discreteLabels = discreteLabelsCheckBox->isChecked();
  request.savePoints = savePointLayersCheckBox->isChecked();
  request.generalize = generalizeCheckBox->isChecked();
  request.kernelSize = spnKernelSize->value();
  request.transformContext = QgsProject::instance()->transformContext();

  // Whatever the libraries throw is caught by doClassification, the slot that calls this.
  const RunOutcome outcome = ::runClassification( request, *this );
  if ( outcome.rasterInfo.isValid() )
    mRasterInfo = outcome.rasterInfo;

  if ( !outcome.result.ok() )
  {
    qWarning() << "Arbolux:" << outcome.result.message();
    showWarning( title, outcome.result.message() );
    return;
  }

  if ( !addToCanvasCheckBox->isChecked() )
    return;

  QStringList results { outcome.outputPath };
  if ( !outcome.smoothedPath.isEmpty() )
    results << outcome.smoothedPath;
  for ( const QString &path : std::as_const( results ) )
  {
    auto layer = std::make_unique<QgsRasterLayer>( path, QFileInfo( path ).baseName(), QStringLiteral( "gdal" ) );
    if ( !layer->isValid() )
    {
      showWarning( title, tr( "The result %1 cannot be opened as a raster layer." ).arg( path ) );
      return;
    }
    applyRasterStyle( layer.get() );
    QgsProject::instance()->addMapLayer( layer.release(), true );
  }
}

void ClassifierDialog::applyRasterStyle( QgsRasterLayer *layer )
{
  ::applyRasterStyle( layer );
}
