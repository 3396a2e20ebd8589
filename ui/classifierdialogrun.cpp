// The dialog's side of a classification run: read the widgets into a plain request, hand it to
// the widget-free run on a thread of its own, and once it ends show what went wrong in a warning
// box, or the results in the project and in QGIS's message bar, with what the run advised.

#include <exception>

#include <QDir>
#include <QSettings>

#include <qgisinterface.h>
#include <qgsmessagebar.h>
#include <qgsmessagebaritem.h>
#include <qgslayertreegroup.h>
#include <qgslayertreeview.h>
#include <qgsproject.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

#include "backgroundrun.h"
#include "classifierdialog.h"

#include <utility>
#include "layerlookup.h"
#include "nodatavalues.h"
#include "rasterstyle.h"
#include "resultlayer.h"
#include "resultlayerplacement.h"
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
  const bool classFieldMode = !savedModel && isClassFieldMode();
  QString missing;
  if ( classFieldMode && !fillClassFieldRequest( request ) )
    return false;
  if ( !savedModel && !classFieldMode &&
       ( !resolveVectorLayers( presenceIds, presenceNames, &request.presenceLayers, &missing ) ||
         !resolveVectorLayers( absenceIds, absenceNames, &request.absenceLayers, &missing ) ) )
  {
    showWarning( title, tr( "The vector layer %1 is no longer in the project. Please choose the presence and absence layers again." ).arg( missing ) );
    return false;
  }

  if ( !savedModel )
    request.folds = spnValidationFolds->value();
  if ( !savedModel && !classFieldMode )
  {
    // The presence and absence validation layers; a saved model applied trains nothing to score.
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
  // A run from a class field trains a classifier of its classes.
  request.discreteLabels = classFieldMode || discreteLabelsCheckBox->isChecked();
  request.balance = !savedModel && chkBalanceClasses->isChecked();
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
  mRunRasterIds = mInputRasterIds;
  mAdvice.clear();
  mRun = std::make_unique<BackgroundRun>( request );
  connect( mRun.get(), &BackgroundRun::progressed, this, &ClassifierDialog::showProgress );
  // What the run says without stopping (few samples, contradicting labels, over-fitting, a class
  // thinned) is advice on a result, told with it once the run ends; a box per notice would stop
  // the user in the middle of a run that works, and boxes opened from one another's event loops
  // stack up in the reverse of the run's order.
  connect(
    &mRun->feedback(), &RunFeedback::warningPushed, this,
    [this]( const QString &, const QString &message ) { mAdvice << qMakePair( message, Qgis::MessageLevel::Warning ); }, Qt::QueuedConnection );
  connect(
    &mRun->feedback(), &RunFeedback::infoPushed, this, [this]( const QString &message ) { mAdvice << qMakePair( message, Qgis::MessageLevel::Info ); },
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
  // A cancel that came after the run's last check leaves a finished run: its bars show the end.
  if ( std::exchange( mCancelling, false ) && outcome.result.ok() )
  {
    stepProgress->setFormat( QStringLiteral( "%p%" ) );
    totalProgress->setFormat( tr( "Done: %p%" ) );
  }
  if ( outcome.rasterInfo.isValid() )
    mRasterInfo = outcome.rasterInfo;

  // Whatever showing the results throws must not reach Qt's event loop.
  try
  {
    // A run that wrote nothing leaves its advice in the log, before what ended it.
    if ( !outcome.result.ok() )
    {
      for ( const auto &advice : std::as_const( mAdvice ) )
        logArboluxMessage( advice.first, advice.second );
    }
    if ( outcome.result.isCancelled() )
    {
      // The user asked for it: no warning box, nothing was written.
      showEndOnBars( tr( "Cancelled" ) );
      publishNotice( RunNotice::forEnd( outcome.result.message(), true ) );
    }
    else if ( !outcome.result.ok() )
    {
      showEndOnBars( tr( "Failed" ) );
      showWarning( tr( "Arbolux" ), outcome.result.message() );
    }
    else
    {
      storeSavedModelChoice();
      if ( showResults() )
        publishNotice( successNotice() );
    }
  }
  catch ( ... )
  {
    showWarning( tr( "Arbolux" ), describeRunException( std::current_exception() ) );
  }

  mRunning = false;
  enableOkButton();
  setInputsEnabled( true );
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
  // The probability's opaque 0 would hide the image and the training layers: it comes switched off.
  const ResultLayerPlacement placement( QgsProject::instance(), outcome.outputPath, mRunRasterIds, { outcome.probabilityPath } );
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
  // The layer panel does not open a group that comes in after it was drawn: it is opened here, so
  // that the new layers are in sight.
  QgsLayerTreeView *view = mIface ? mIface->layerTreeView() : nullptr;
  if ( view && placement.group() )
    view->setExpanded( view->node2index( placement.group() ), true );
  return true;
}

RunNotice ClassifierDialog::successNotice() const
{
  const RunOutcome &outcome = mRun->outcome();
  RunNotice notice = RunNotice::forSuccess( outcome.outputPath, mRun->seconds() );
  // A saved model applied trains nothing, so its run has no report.
  if ( !outcome.reportPath.isEmpty() )
  {
    const QString summary = outcome.report.summary();
    if ( !summary.isEmpty() )
      notice.details << tr( "Accuracy: %1" ).arg( summary );
    notice.report = outcome.report.text();
  }
  QStringList advice;
  for ( const auto &entry : mAdvice )
    advice << entry.first;
  notice.addAdvice( advice );
  return notice;
}

void ClassifierDialog::storeSavedModelChoice() const
{
  QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  settings.setValue( QStringLiteral( "useSavedModel" ), mRunUsesSavedModel );
  if ( mRunUsesSavedModel )
    settings.setValue( QStringLiteral( "savedModel" ), mRunModelFile );
}

QgsMessageBar *ClassifierDialog::messageBar() const
{
  return mIface ? mIface->messageBar() : nullptr;
}

void ClassifierDialog::publishNotice( const RunNotice &notice )
{
  QgsMessageBar *bar = messageBar();
  // One entry per dialog: each run's replaces the one before, unless the user closed it already.
  if ( bar && mNotice )
    bar->popWidget( mNotice );
  mNotice = notice.publish( bar );
}

void ClassifierDialog::applyRasterStyle( QgsRasterLayer *layer )
{
  ::applyRasterStyle( layer );
}
