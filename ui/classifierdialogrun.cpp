// The dialog's side of a classification run: read the widgets into a plain request, hand it to
// the widget-free run, show what went wrong, and show the results in the project.

#include <QCoreApplication>
#include <QDebug>

#include <qgsproject.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

#include "classificationrun.h"
#include "classifierdialog.h"
#include "layerlookup.h"
#include "rasterstyle.h"
#include "resultlayer.h"
#include "runfeedback.h"

namespace
{
  /**
   * Resolves the layer ids the user picked to the project's vector layers; the name of the first
   * layer that is gone is reported. Names may repeat, ids do not.
   */
  bool resolveVectorLayers( const QStringList &ids, const QStringList &names, QList<VectorSource> *layers, QString *missing )
  {
    for ( int i = 0; i < ids.size(); ++i )
    {
      QgsVectorLayer *layer = vectorLayerById( ids.at( i ) );
      if ( !layer )
      {
        *missing = names.value( i );
        return false;
      }
      *layers << VectorSource::fromLayer( layer );
    }
    return true;
  }
} // namespace

void ClassifierDialog::runClassification()
{
  const QString title = tr( "Arbolux" );

  RunRequest request;
  for ( int i = 0; i < mInputRasters.size(); ++i )
  {
    const QString &name = mInputRasters.at( i );
    QgsRasterLayer *layer = rasterLayerById( mInputRasterIds.value( i ) );
    if ( !layer )
    {
      showWarning( title, tr( "The raster layer %1 is no longer in the project. Please select the rasters again." ).arg( name ) );
      return;
    }
    request.rasters << RasterSource { name, layer->source() };
  }

  const bool multiPresence = btnMultiPresence->isChecked();
  const bool multiAbsence = btnMultiAbsence->isChecked();
  const QStringList presenceIds = multiPresence ? mPresenceLayerIds : QStringList { cmbPresenceLayer->currentData().toString() };
  const QStringList presenceNames = multiPresence ? mPresenceLayers : QStringList { cmbPresenceLayer->currentText() };
  const QStringList absenceIds = multiAbsence ? mAbsenceLayerIds : QStringList { cmbAbsenceLayer->currentData().toString() };
  const QStringList absenceNames = multiAbsence ? mAbsenceLayers : QStringList { cmbAbsenceLayer->currentText() };
  QString missing;
  if ( !resolveVectorLayers( presenceIds, presenceNames, &request.presenceLayers, &missing ) ||
       !resolveVectorLayers( absenceIds, absenceNames, &request.absenceLayers, &missing ) )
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

  // The run reports on this thread: the bars follow it, and events flow at each report, so the
  // window repaints and Close can cancel.
  RunFeedback feedback;
  connect( &feedback, &RunFeedback::progressChanged, this, [this, &feedback] {
    showProgress( feedback );
    QCoreApplication::processEvents();
  } );
  connect( &feedback, &RunFeedback::warningPushed, this, &ClassifierDialog::showWarning );
  mFeedback = &feedback;
  showProgress( feedback );
  struct Forget
  {
      RunFeedback *&feedback;
      ~Forget() { feedback = nullptr; }
  } forget { mFeedback };

  // Whatever the libraries throw is caught by doClassification, the slot that calls this.
  const RunOutcome outcome = ::runClassification( request, feedback );
  if ( outcome.rasterInfo.isValid() )
    mRasterInfo = outcome.rasterInfo;

  if ( outcome.result.isCanceled() )
  {
    // The user asked for it: no warning, nothing was written.
    qDebug().noquote() << "Arbolux:" << outcome.result.message();
    return;
  }
  if ( !outcome.result.ok() )
  {
    qWarning() << "Arbolux:" << outcome.result.message();
    showWarning( title, outcome.result.message() );
    return;
  }

  // Layers that already show a rewritten file are reloaded whether or not new ones are to be
  // added: otherwise they would go on showing what the file held before.
  QStringList results { outcome.outputPath };
  if ( !outcome.smoothedPath.isEmpty() )
    results << outcome.smoothedPath;
  for ( const QString &path : std::as_const( results ) )
  {
    if ( showResultLayer( path, addToCanvasCheckBox->isChecked() ) == ResultLayerAction::Failed )
    {
      showWarning( title, tr( "The result %1 cannot be opened as a raster layer." ).arg( path ) );
      return;
    }
  }
}

void ClassifierDialog::applyRasterStyle( QgsRasterLayer *layer )
{
  ::applyRasterStyle( layer );
}
