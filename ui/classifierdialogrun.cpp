// The dialog's side of a classification run: read the widgets into a plain request, hand it to
// the widget-free run on a thread of its own, and once it ends show what went wrong, or the
// results in the project and in QGIS's message bar.

#include <exception>

#include <QDir>

#include <qgisinterface.h>
#include <qgsproject.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

#include "backgroundrun.h"
#include "classifierdialog.h"
#include "layerlookup.h"
#include "nodatavalues.h"
#include "rasterstyle.h"
#include "resultlayer.h"
#include "runerror.h"
#include "runnotice.h"
#include "trainingsamples.h"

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
      QgsVectorLayer *layer = vectorLayerById( QgsProject::instance(), ids.at( i ) );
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

bool ClassifierDialog::runClassification()
{
  const QString title = tr( "Arbolux" );

  RunRequest request;
  for ( int i = 0; i < mInputRasters.size(); ++i )
  {
    const QString &name = mInputRasters.at( i );
    QgsRasterLayer *layer = rasterLayerById( QgsProject::instance(), mInputRasterIds.value( i ) );
    if ( !layer )
    {
      showWarning( title, tr( "The raster layer %1 is no longer in the project. Please select the rasters again." ).arg( name ) );
      return false;
    }
    request.rasters << RasterSource { name, layer->source() };
  }

  const bool multiPresence = btnMultiPresence->isChecked();
  const bool multiAbsence = btnMultiAbsence->isChecked();
  const QStringList presenceIds = multiPresence ? mPresenceLayerIds : QStringList { cmbPresenceLayer->currentData().toString() };
  const QStringList presenceNames = multiPresence ? mPresenceLayers : QStringList { cmbPresenceLayer->currentText() };
  const QStringList absenceIds = multiAbsence ? mAbsenceLayerIds : QStringList { cmbAbsenceLayer->currentData().toString() };
  const QStringList absenceNames = multiAbsence ? mAbsenceLayers : QStringList { cmbAbsenceLayer->currentText() };
  const bool savedModel = rbSavedModel->isChecked();
  QString missing;
  if ( !savedModel && ( !resolveVectorLayers( presenceIds, presenceNames, &request.presenceLayers, &missing ) ||
                        !resolveVectorLayers( absenceIds, absenceNames, &request.absenceLayers, &missing ) ) )
  {
    showWarning( title, tr( "The vector layer %1 is no longer in the project. Please choose the presence and absence layers again." ).arg( missing ) );
    return false;
  }

  if ( !savedModel )
  {
    // The accuracy report's options; a saved model applied trains nothing to score.
    request.folds = spnValidationFolds->value();
    const auto picked = []( const QString &id ) { return id.isEmpty() ? QStringList() : QStringList { id }; };
    if ( !resolveVectorLayers( picked( validationPresenceLayerId() ), { cmbValidationPresenceLayer->currentText() }, &request.validationPresenceLayers,
                               &missing ) ||
         !resolveVectorLayers( picked( validationAbsenceLayerId() ), { cmbValidationAbsenceLayer->currentText() }, &request.validationAbsenceLayers,
                               &missing ) )
    {
      showWarning( title, tr( "The validation layer %1 is no longer in the project. Please choose the validation layers again." ).arg( missing ) );
      return false;
    }
  }

  request.outputPath = mOutputFileName;
  request.algorithm = rbDecisionTree->isChecked() ? ClassifierAlgorithm::DecisionTree : ClassifierAlgorithm::RandomForest;
  request.discreteLabels = discreteLabelsCheckBox->isChecked();
  request.parameters = modelParameters();
  if ( savedModel )
    request.modelPath = QDir::fromNativeSeparators( leModelFile->text().trimmed() );
  // A saved model is applied without training, so there are no training points to save.
  request.savePoints = !savedModel && savePointLayersCheckBox->isChecked();
  request.probability = probabilityCheckBox->isChecked();
  request.smooth = generalizeCheckBox->isChecked();
  request.kernelSize = spnKernelSize->value();
  request.transformContext = QgsProject::instance()->transformContext();
  request.noDataValue = NoDataValues::fromSettings();
  request.maxSamplesPerClass = maxSamplesPerClassSetting();

  // The layers are read through snapshots taken above, so the run goes on in a thread of its
  // own while QGIS stays live; its reports and warnings come back to this thread in order.
  mRunAddsToCanvas = addToCanvasCheckBox->isChecked();
  mRun = std::make_unique<BackgroundRun>( request );
  connect( mRun.get(), &BackgroundRun::progressed, this, &ClassifierDialog::showProgress );
  connect( &mRun->feedback(), &RunFeedback::warningPushed, this, &ClassifierDialog::showWarning, Qt::QueuedConnection );
  // What asks for nothing goes to the log panel, not into a box.
  connect(
    &mRun->feedback(), &RunFeedback::infoPushed, this, []( const QString &message ) { logArboluxMessage( message, Qgis::MessageLevel::Info ); },
    Qt::QueuedConnection );
  connect( mRun.get(), &BackgroundRun::finished, this, &ClassifierDialog::finishRun );
  showProgress( RunProgress() );
  mCancelButton->setEnabled( true );
  mCancelButton->show();
  mRun->start();
  emit runStarted();
  return true;
}

void ClassifierDialog::finishRun()
{
  const RunOutcome &outcome = mRun->outcome();
  mCancelButton->hide();
  if ( outcome.rasterInfo.isValid() )
    mRasterInfo = outcome.rasterInfo;

  // Whatever showing the results throws must not reach Qt's event loop.
  try
  {
    if ( outcome.result.isCancelled() )
    {
      // The user asked for it: no warning box, nothing was written.
      showEndOnBars( tr( "Cancelled" ) );
      RunNotice::forEnd( outcome.result.message(), true ).publish( messageBar() );
    }
    else if ( !outcome.result.ok() )
    {
      showEndOnBars( tr( "Failed" ) );
      showWarning( tr( "Arbolux" ), outcome.result.message() );
    }
    else if ( showResults() )
    {
      RunNotice notice = RunNotice::forSuccess( outcome.outputPath, mRun->seconds() );
      // A saved model applied trains nothing, so its run has no report.
      if ( !outcome.reportPath.isEmpty() )
      {
        const QString summary = outcome.report.summary();
        if ( !summary.isEmpty() )
          notice.details << tr( "Accuracy: %1" ).arg( summary );
        notice.report = outcome.report.text();
      }
      notice.publish( messageBar() );
    }
  }
  catch ( ... )
  {
    showWarning( tr( "Arbolux" ), describeRunException( std::current_exception() ) );
  }

  mRunning = false;
  enableOkButton();
  emit runFinished();
  if ( mCloseAfterRun )
  {
    mCloseAfterRun = false;
    QDialog::reject();
  }
}

bool ClassifierDialog::showResults()
{
  const RunOutcome &outcome = mRun->outcome();
  // Layers that already show a rewritten file are reloaded whether or not new ones are to be
  // added: otherwise they would go on showing what the file held before.
  QList<QPair<QString, ResultStyle>> results { { outcome.outputPath, ResultStyle::Classes } };
  if ( !outcome.smoothedPath.isEmpty() )
    results << qMakePair( outcome.smoothedPath, ResultStyle::Classes );
  if ( !outcome.probabilityPath.isEmpty() )
    results << qMakePair( outcome.probabilityPath, ResultStyle::Probability );
  for ( const auto &result : std::as_const( results ) )
  {
    const QString &path = result.first;
    if ( showResultLayer( QgsProject::instance(), path, mRunAddsToCanvas, result.second ) == ResultLayerAction::Failed )
    {
      showEndOnBars( tr( "Failed" ) );
      showWarning( tr( "Arbolux" ), tr( "The result %1 cannot be opened as a raster layer." ).arg( path ) );
      return false;
    }
  }
  return true;
}

QgsMessageBar *ClassifierDialog::messageBar() const
{
  return mIface ? mIface->messageBar() : nullptr;
}

void ClassifierDialog::applyRasterStyle( QgsRasterLayer *layer )
{
  ::applyRasterStyle( layer );
}
