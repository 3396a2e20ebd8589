#include "classifierdialog.h"

#include <exception>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <gdal.h>

#include <qgsmaplayer.h>
#include <qgsproject.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>
#include <qgswkbtypes.h>

#include "backgroundrun.h"
#include "layerlookup.h"
#include "layerselectordialog.h"
#include "outputname.h"
#include "rememberedinputs.h"
#include "runerror.h"
#include "runnotice.h"
#include "runprogress.h"
#include "runoptions.h"
#include "runrequest.h"
#include "trainingsamples.h"

namespace
{
  QSettings arboluxSettings()
  {
    return QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  }

  QString lastUsedDir()
  {
    return arboluxSettings().value( QStringLiteral( "lastUsedDir" ), QStringLiteral( "." ) ).toString();
  }

  //! The settings key of each model parameter: its name in the table of options.
  QString settingsKey( ModelParameters::Parameter parameter )
  {
    return QLatin1String( ModelParameters::rowOf( parameter ).name );
  }

  QString settingsKey( RunOption option )
  {
    return QLatin1String( RunOptions::rowOf( option ).name );
  }

  bool isPolygonLayer( const QString &id )
  {
    const QgsVectorLayer *layer = vectorLayerById( QgsProject::instance(), id );
    return layer && layer->geometryType() == QgsWkbTypes::PolygonGeometry;
  }
} // namespace

ClassifierDialog::ClassifierDialog( QWidget *parent, QgisInterface *iface )
  : QDialog( parent )
  , mIface( iface )
{
  setupUi( this );
  setUpScrollingForm();
  // The ranges every front shares, from the table of options; the settings are restored into them.
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
  {
    const ModelParameters::Range range = ModelParameters::range( parameter );
    parameterSpinBox( parameter )->setRange( range.minimum, range.maximum );
  }
  const OptionSpec &kernel = RunOptions::rowOf( RunOption::KernelSize );
  spnKernelSize->setRange( static_cast<int>( kernel.minimum ), static_cast<int>( kernel.maximum ) );
  spnForestSplitVars->setSpecialValueText( tr( "square root of the band count" ) );
  populateDialog();

  GDALAllRegister();

  // Each box remembers the item it showed before its latest change: a pick that takes the other
  // box's layer hands that item over to the other box.
  const auto track = []( ComboHistory &history ) {
    return [&history]( int index ) {
      history.previous = history.current;
      history.current = index;
    };
  };
  mPresenceHistory.current = cmbPresenceLayer->currentIndex();
  mAbsenceHistory.current = cmbAbsenceLayer->currentIndex();
  connect( cmbPresenceLayer, qOverload<int>( &QComboBox::currentIndexChanged ), this, track( mPresenceHistory ) );
  connect( cmbAbsenceLayer, qOverload<int>( &QComboBox::currentIndexChanged ), this, track( mAbsenceHistory ) );

  connect( cmbPresenceLayer, qOverload<int>( &QComboBox::activated ), this, &ClassifierDialog::validateLayer );
  connect( cmbAbsenceLayer, qOverload<int>( &QComboBox::activated ), this, &ClassifierDialog::validateLayer );
  connect( btnMultiPresence, &QToolButton::clicked, this, &ClassifierDialog::selectLayers );
  connect( btnMultiAbsence, &QToolButton::clicked, this, &ClassifierDialog::selectLayers );
  connect( btnOutputFile, &QPushButton::clicked, this, &ClassifierDialog::selectOutputFile );
  connect( rastersList, &QListWidget::itemSelectionChanged, this, &ClassifierDialog::updateInputRasters );
  connect( rbDecisionTree, &QRadioButton::toggled, this, &ClassifierDialog::toggleDiscreteLabelsCheckBoxState );
  for ( QRadioButton *choice : { rbDecisionTree, rbRandomTrees, rbSavedModel } )
    connect( choice, &QRadioButton::toggled, this, &ClassifierDialog::updateModelChoice );
  connect( btnModelFile, &QPushButton::clicked, this, &ClassifierDialog::selectModelFile );
  connect( generalizeCheckBox, &QCheckBox::stateChanged, this, &ClassifierDialog::toggleKernelSizeSpinState );
  connect( spnKernelSize, &QSpinBox::editingFinished, this, &ClassifierDialog::validateKernelSize );
  connect( leOutputRaster, &QLineEdit::textChanged, this, &ClassifierDialog::updateOutputFileName );
  connect( leOutputRaster, &QLineEdit::editingFinished, this, &ClassifierDialog::showOutputFileName );
  connect( buttonBox, &QDialogButtonBox::accepted, this, &ClassifierDialog::doClassification );
  connect( rbClassFieldLayers, &QRadioButton::toggled, this, &ClassifierDialog::updateTrainingMode );
  connect( lstTrainingLayers, &QListWidget::itemChanged, this, &ClassifierDialog::updateClassFields );
  connect( lstValidationLayers, &QListWidget::itemChanged, this, &ClassifierDialog::updateValidationClassFields );
  connect( cmbClassField, &QgsFieldComboBox::fieldChanged, this, &ClassifierDialog::followClassField );
  connect( qobject_cast<QgsCollapsibleGroupBox *>( grpValidation ), &QgsCollapsibleGroupBox::collapsedStateChanged, this,
           &ClassifierDialog::showValidationModeWidgets );

  buttonBox->button( QDialogButtonBox::Ok )
    ->setToolTip( tr( "<p>Run the classification and write the output GeoTIFF and its companion files. The dialog stays open for further "
                      "runs.</p>" ) );
  buttonBox->button( QDialogButtonBox::Close )
    ->setToolTip( tr( "<p>Close the dialog. During a run it first asks whether to cancel the run; a cancelled run writes nothing.</p>" ) );

  // Shown only while a run is under way; it cancels the run and keeps the dialog open.
  mCancelButton = buttonBox->addButton( tr( "Cancel" ), QDialogButtonBox::ActionRole );
  mCancelButton->setObjectName( QStringLiteral( "btnCancelRun" ) );
  mCancelButton->setToolTip(
    tr( "<p>Cancel the run under way. Everything it has written so far is removed; the files of earlier runs stay as they were.</p>" ) );
  mCancelButton->setAutoDefault( false );
  mCancelButton->hide();
  connect( mCancelButton, &QPushButton::clicked, this, &ClassifierDialog::cancelRun );

  // After the connections, so that what comes back reaches the members the run reads.
  updateTrainingMode();
  restoreInputs();
  updateListHeights();
  updateFormWidth();
}

void ClassifierDialog::setSaveFileNameAsker( const SaveFileNameAsker &asker )
{
  mSaveFileNameAsker = asker;
}

void ClassifierDialog::setOpenFileNameAsker( const OpenFileNameAsker &asker )
{
  mOpenFileNameAsker = asker;
}

void ClassifierDialog::setWarningHandler( const WarningHandler &handler )
{
  mWarningHandler = handler;
}

void ClassifierDialog::setQuestionHandler( const QuestionHandler &handler )
{
  mQuestionHandler = handler;
}

void ClassifierDialog::showWarning( const QString &title, const QString &text )
{
  logArboluxMessage( text, Qgis::MessageLevel::Warning );
  if ( mWarningHandler )
    mWarningHandler( title, text );
  else
    QMessageBox::warning( this, title, text, QMessageBox::Ok, QMessageBox::NoButton );
}

void ClassifierDialog::populateDialog()
{
  QSettings settings = arboluxSettings();

  addToCanvasCheckBox->setChecked( settings.value( QStringLiteral( "addToCanvas" ), false ).toBool() );
  savePointLayersCheckBox->setChecked( settings.value( QStringLiteral( "saveTempLayers" ), false ).toBool() );
  probabilityCheckBox->setChecked( settings.value( QStringLiteral( "presenceProbability" ), false ).toBool() );
  generalizeCheckBox->setChecked( settings.value( QStringLiteral( "doGeneralization" ), false ).toBool() );
  int kernelSize = settings.value( settingsKey( RunOption::KernelSize ), RunOptions::intDefault( RunOption::KernelSize ) ).toInt();
  // The median filter takes odd sizes only; an even size stored by hand or by an older
  // version becomes the next odd one (the spin box then clamps it to its range).
  if ( kernelSize % 2 == 0 )
    kernelSize += 1;
  spnKernelSize->setValue( kernelSize );
  spnKernelSize->setEnabled( generalizeCheckBox->isChecked() );

  if ( settings.value( QStringLiteral( "classificationAlg" ), QStringLiteral( "dtree" ) ).toString() == QLatin1String( "dtree" ) )
  {
    rbDecisionTree->setChecked( true );
    discreteLabelsCheckBox->setEnabled( true );
  }
  else
  {
    rbRandomTrees->setChecked( true );
    discreteLabelsCheckBox->setEnabled( false );
  }
  discreteLabelsCheckBox->setChecked( settings.value( QStringLiteral( "discreteClasses" ), true ).toBool() );
  chkBalanceClasses->setChecked( settings.value( QLatin1String( BALANCE_CLASSES_KEY ), false ).toBool() );

  // A value stored out of range, by hand or by another version, is clamped by its spin box.
  const ModelParameters defaults;
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
    parameterSpinBox( parameter )->setValue( settings.value( settingsKey( parameter ), defaults.value( parameter ) ).toInt() );
  spnValidationFolds->setValue( settings.value( settingsKey( RunOption::Folds ), RunOptions::intDefault( RunOption::Folds ) ).toInt() );
  leModelFile->setText( settings.value( QStringLiteral( "savedModel" ) ).toString() );
  if ( settings.value( QStringLiteral( "useSavedModel" ), false ).toBool() )
    rbSavedModel->setChecked( true );
  updateModelChoice();

  // The validation boxes start on an empty entry: no validation layer unless the user picks one.
  for ( QComboBox *combo : { cmbValidationPresenceLayer, cmbValidationAbsenceLayer } )
  {
    combo->clear();
    combo->addItem( QString(), QString() );
  }

  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( QgsMapLayer *layer : layers )
  {
    // Names may repeat: the layer id behind each entry tells which layer the user picked. The
    // validation boxes list the layers in the training boxes' order, after their empty entry.
    if ( layer->type() == QgsMapLayerType::VectorLayer )
    {
      cmbPresenceLayer->insertItem( 0, layer->name(), layer->id() );
      cmbAbsenceLayer->insertItem( 0, layer->name(), layer->id() );
      cmbValidationPresenceLayer->insertItem( 1, layer->name(), layer->id() );
      cmbValidationAbsenceLayer->insertItem( 1, layer->name(), layer->id() );
      addClassFieldLayer( layer );
    }
    else if ( layer->type() == QgsMapLayerType::RasterLayer )
    {
      if ( layer->providerType() != QLatin1String( "gdal" ) )
        continue;
      auto *item = new QListWidgetItem( layer->name(), rastersList );
      item->setData( Qt::UserRole, layer->id() );
    }
  }

  presetLayers();
}

void ClassifierDialog::presetLayers()
{
  // The layers stand before the last entry, "[multiple layers]".
  const int layerCount = cmbPresenceLayer->count() - 1;
  if ( layerCount < 2 )
  {
    cmbPresenceLayer->setCurrentIndex( -1 );
    cmbAbsenceLayer->setCurrentIndex( -1 );
    return;
  }

  // Areas drawn over each class are the usual training layers: polygon layers come first, then
  // the others, each in the boxes' order; the two sides get the first two, never the same one.
  QList<int> candidates;
  QList<int> others;
  for ( int i = 0; i < layerCount; ++i )
  {
    if ( isPolygonLayer( cmbPresenceLayer->itemData( i ).toString() ) )
      candidates << i;
    else
      others << i;
  }
  candidates << others;
  cmbPresenceLayer->setCurrentIndex( candidates.at( 0 ) );
  cmbAbsenceLayer->setCurrentIndex( candidates.at( 1 ) );
}

void ClassifierDialog::enableOkButton()
{
  // A run under way keeps OK disabled until it ends. Otherwise OK stays enabled: pressed without
  // an output or a raster it says what is missing, where a disabled button would not.
  buttonBox->button( QDialogButtonBox::Ok )->setEnabled( !mRunning );
}

void ClassifierDialog::selectLayers()
{
  const bool presence = sender() && sender()->objectName() == QLatin1String( "btnMultiPresence" );
  QToolButton *button = presence ? btnMultiPresence : btnMultiAbsence;
  QComboBox *combo = presence ? cmbPresenceLayer : cmbAbsenceLayer;
  QStringList &layers = presence ? mPresenceLayers : mAbsenceLayers;
  QStringList &layerIds = presence ? mPresenceLayerIds : mAbsenceLayerIds;

  if ( !button->isChecked() )
  {
    combo->setEnabled( true );
    combo->setCurrentIndex( -1 );
    layers.clear();
    layerIds.clear();
    return;
  }

  LayerSelectorDialog selector( this );
  selector.setLayersList( &layers );
  if ( selector.exec() == QDialog::Accepted )
  {
    layerIds = selector.selectedLayerIds();
    if ( layers.isEmpty() )
    {
      button->setChecked( false );
    }
    else
    {
      combo->setCurrentIndex( combo->count() - 1 );
      combo->setEnabled( false );
    }
  }
  else
  {
    button->setChecked( false );
    layers.clear();
    layerIds.clear();
  }
}

void ClassifierDialog::selectOutputFile()
{
  const QString lastDir = lastUsedDir();
  const QString caption = tr( "Select output file" );
  const QString filter = QStringLiteral( "GeoTiff (*.tif *.tiff *.TIF *.TIFF)" );

  const QString answer =
    mSaveFileNameAsker ? mSaveFileNameAsker( this, caption, lastDir, filter ) : QFileDialog::getSaveFileName( this, caption, lastDir, filter );
  if ( answer.isEmpty() )
    return;

  // The field is what the run reads; showing the answer there sets the output file.
  leOutputRaster->setText( outputFilePath( answer, lastDir ) );
  arboluxSettings().setValue( QStringLiteral( "lastUsedDir" ), QFileInfo( mOutputFileName ).absolutePath() );
  enableOkButton();
  qDebug().noquote() << "OutFileName" << mOutputFileName;
}

void ClassifierDialog::updateOutputFileName( const QString &text )
{
  mOutputFileName = outputFilePath( text, lastUsedDir() );
  enableOkButton();
}

void ClassifierDialog::showOutputFileName()
{
  // Once editing ends the field shows the file the run will write, and a later name without a
  // folder goes into that file's folder.
  if ( mOutputFileName.isEmpty() )
    return;
  if ( leOutputRaster->text() != mOutputFileName )
    leOutputRaster->setText( mOutputFileName );
  arboluxSettings().setValue( QStringLiteral( "lastUsedDir" ), QFileInfo( mOutputFileName ).absolutePath() );
}

void ClassifierDialog::doClassification()
{
  // OK is disabled during a run, but a second press queued before that, or a call from code,
  // must not start another one.
  if ( mRunning )
    return;

  // A saved model classifies without training: no training layer is needed.
  const bool savedModel = rbSavedModel->isChecked();
  const bool classFieldMode = isClassFieldMode();
  const bool presence = !mPresenceLayers.isEmpty() || cmbPresenceLayer->currentIndex() != -1;
  const bool absence = !mAbsenceLayers.isEmpty() || cmbAbsenceLayer->currentIndex() != -1;
  if ( !savedModel && !classFieldMode && ( !presence || !absence ) )
  {
    showWarning( tr( "Arbolux" ), tr( "Presense or absence layer(s) are not specified.\nPlease check them and try again." ) );
    return;
  }
  const QString classFieldMissing = savedModel || !classFieldMode ? QString() : classFieldInputsMissing();
  if ( !classFieldMissing.isEmpty() )
  {
    showWarning( tr( "Arbolux" ), classFieldMissing );
    return;
  }

  if ( mOutputFileName.isEmpty() || mInputRasters.isEmpty() )
  {
    showWarning( tr( "Arbolux" ),
                 tr( "There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again." ) );
    return;
  }

  if ( savedModel && leModelFile->text().trimmed().isEmpty() )
  {
    showWarning( tr( "Arbolux" ), tr( "No saved model is chosen. Choose a tree or forest file an earlier run saved with the Browse button next to "
                                      "\"Use saved model\", or train a model." ) );
    return;
  }

  // One layer scored as both classes would only measure itself against itself.
  const QString validationId = validationPresenceLayerId();
  if ( !savedModel && !classFieldMode && !validationId.isEmpty() && validationId == validationAbsenceLayerId() )
  {
    showWarning( tr( "Arbolux" ), tr( "The layer %1 is chosen as both the presence and the absence validation layer, so the map would be scored on the same "
                                      "samples as both classes. Choose two different validation layers, or leave one of them empty." )
                                    .arg( cmbValidationPresenceLayer->currentText() ) );
    return;
  }

  {
    QSettings settings = arboluxSettings();
    settings.setValue( QStringLiteral( "discreteClasses" ), discreteLabelsCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "addToCanvas" ), addToCanvasCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "saveTempLayers" ), savePointLayersCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "presenceProbability" ), probabilityCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "doGeneralization" ), generalizeCheckBox->isChecked() );
    settings.setValue( settingsKey( RunOption::KernelSize ), spnKernelSize->value() );
    // The algorithm a saved model replaces stays stored for the next run that trains.
    if ( !savedModel )
      settings.setValue( QStringLiteral( "classificationAlg" ), rbDecisionTree->isChecked() ? QStringLiteral( "dtree" ) : QStringLiteral( "rtrees" ) );
    // "Use saved model" and its file are stored once the run has succeeded (see finishRun()): a
    // model the run refuses must not be applied silently by the next opening.
    const ModelParameters parameters = modelParameters();
    for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
      settings.setValue( settingsKey( parameter ), parameters.value( parameter ) );
    settings.setValue( settingsKey( RunOption::Folds ), spnValidationFolds->value() );
    settings.setValue( QLatin1String( BALANCE_CLASSES_KEY ), chkBalanceClasses->isChecked() );
  }

  showOutputFileName();
  RememberedInputs::remember( QgsProject::instance(), currentInputs() );
  mRunUsesSavedModel = savedModel;
  mRunModelFile = leModelFile->text().trimmed();
  mRunning = true;
  mCancelling = false;
  mCloseAfterRun = false;
  enableOkButton();
  setInputsEnabled( false );

  // No exception may reach Qt's event loop; the dialog stays usable after a failed start.
  bool started = false;
  try
  {
    started = runClassification();
  }
  catch ( ... )
  {
    const QString message = describeRunException( std::current_exception() );
    qWarning().noquote() << "Classification failed:" << message;
    showWarning( tr( "Arbolux" ), message );
  }
  if ( !started )
  {
    mRunning = false;
    enableOkButton();
    setInputsEnabled( true );
  }
}

void ClassifierDialog::cancelRun()
{
  if ( !mRunning || !mRun )
    return;
  mRun->cancel();
  // The run stops at its next check and rolls back; finishRun() follows. The bars say so at
  // once, whatever step the run is in.
  mCancelButton->setEnabled( false );
  mCancelling = true;
  showEndOnBars( tr( "Cancelling…" ) );
}

void ClassifierDialog::updateInputRasters()
{
  mInputRasters.clear();
  mInputRasterIds.clear();
  const QList<QListWidgetItem *> selected = rastersList->selectedItems();
  for ( const QListWidgetItem *item : selected )
  {
    mInputRasters << item->text();
    mInputRasterIds << item->data( Qt::UserRole ).toString();
  }
}

void ClassifierDialog::updateStepProgress()
{
  stepProgress->setValue( stepProgress->value() + 1 );
  QCoreApplication::processEvents( QEventLoop::AllEvents );
}

void ClassifierDialog::toggleDiscreteLabelsCheckBoxState( bool checked )
{
  discreteLabelsCheckBox->setEnabled( checked && !isClassFieldMode() );
}

void ClassifierDialog::toggleKernelSizeSpinState( int state )
{
  spnKernelSize->setEnabled( state == Qt::Checked );
}

void ClassifierDialog::validateLayer( int index )
{
  QObject *source = sender();
  const bool fromPresence = source && source->objectName() == QLatin1String( "cmbPresenceLayer" );
  const bool fromAbsence = source && source->objectName() == QLatin1String( "cmbAbsenceLayer" );
  if ( !fromPresence && !fromAbsence )
    return;

  // The box the user picked in keeps the pick; only the other box may give way.
  QComboBox *picked = fromPresence ? cmbPresenceLayer : cmbAbsenceLayer;
  QComboBox *other = fromPresence ? cmbAbsenceLayer : cmbPresenceLayer;
  const int multiple = picked->count() - 1;
  int previous = ( fromPresence ? mPresenceHistory : mAbsenceHistory ).previous;
  if ( previous == multiple )
    previous = -1;

  if ( index == multiple )
  {
    // "[multiple layers]" is reached only through the "+" button: the box goes back to its layer.
    picked->setCurrentIndex( previous );
    return;
  }

  // One layer on both sides would be sampled as both classes: the other box takes the layer the
  // picked box showed before, so the two boxes swap and both stay in sight.
  if ( index >= 0 && other->currentIndex() == index )
    other->setCurrentIndex( previous );
}

void ClassifierDialog::validateKernelSize()
{
  if ( spnKernelSize->value() % 2 == 0 )
    spnKernelSize->setValue( spnKernelSize->value() + 1 );
}

void ClassifierDialog::on_buttonBox_rejected()
{
  reject();
}

void ClassifierDialog::showProgress( const RunProgress &progress )
{
  if ( mCancelling )
    return;
  const QString stepLabel = progress.stepLabel;
  stepProgress->setFormat( stepLabel.isEmpty() ? QStringLiteral( "%p%" ) : stepLabel + QStringLiteral( ": %p%" ) );
  stepProgress->setRange( 0, 100 );
  stepProgress->setValue( static_cast<int>( progress.stepFraction * 100 ) );
  totalProgress->setFormat( progress.finished ? tr( "Done: %p%" ) : QStringLiteral( "%p%" ) );
  totalProgress->setRange( 0, 100 );
  totalProgress->setValue( static_cast<int>( progress.runFraction * 100 + 1e-9 ) );
}

void ClassifierDialog::showEndOnBars( const QString &text )
{
  stepProgress->setFormat( text );
  totalProgress->setFormat( text );
}

void ClassifierDialog::reject()
{
  if ( !mRunning )
  {
    QDialog::reject();
    return;
  }
  // Already cancelling on the user's word: the dialog closes once the run has rolled back.
  if ( mCloseAfterRun )
    return;

  const QString title = tr( "Arbolux" );
  const QString question = tr( "A classification is under way. Cancel it and close the dialog?\n\n"
                               "Cancelling removes everything this run has written; the files of earlier runs stay as they were." );
  const bool cancel = mQuestionHandler
                        ? mQuestionHandler( title, question )
                        : QMessageBox::question( this, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No ) == QMessageBox::Yes;
  if ( !cancel )
    return;
  // The run may have ended while the question was open; its results are then shown already.
  if ( !mRunning )
  {
    QDialog::reject();
    return;
  }
  mCloseAfterRun = true;
  cancelRun();
}

ClassifierDialog::~ClassifierDialog() = default;

ModelParameters ClassifierDialog::modelParameters() const
{
  ModelParameters parameters;
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
    parameters.setValue( parameter, parameterSpinBox( parameter )->value() );
  return parameters;
}

QSpinBox *ClassifierDialog::parameterSpinBox( ModelParameters::Parameter parameter ) const
{
  using P = ModelParameters::Parameter;
  switch ( parameter )
  {
    case P::TreeMaxDepth:
      return spnTreeMaxDepth;
    case P::TreeMinSamples:
      return spnTreeMinSamples;
    case P::ForestTrees:
      return spnForestTrees;
    case P::ForestMaxDepth:
      return spnForestMaxDepth;
    case P::ForestMinSamples:
      return spnForestMinSamples;
    case P::ForestSplitVars:
      return spnForestSplitVars;
    case P::Seed:
      return spnSeed;
  }
  return nullptr;
}

void ClassifierDialog::updateModelChoice()
{
  // Each parameter is live only for the model it sets; a saved model needs neither parameters
  // nor training layers, and saves no training points.
  const bool tree = rbDecisionTree->isChecked();
  const bool forest = rbRandomTrees->isChecked();
  const bool savedModel = rbSavedModel->isChecked();
  for ( QSpinBox *spin : { spnTreeMaxDepth, spnTreeMinSamples } )
    spin->setEnabled( tree );
  for ( QSpinBox *spin : { spnForestTrees, spnForestMaxDepth, spnForestMinSamples, spnForestSplitVars, spnSeed } )
    spin->setEnabled( forest );
  leModelFile->setEnabled( savedModel );
  btnModelFile->setEnabled( savedModel );
  // The accuracy report scores what a run trains; a saved model applied has none.
  for ( QWidget *w : std::initializer_list<QWidget *> { spnValidationFolds, cmbValidationPresenceLayer, cmbValidationAbsenceLayer, lstValidationLayers,
                                                        cmbValidationClassField, chkBalanceClasses, rbPresenceAbsenceLayers, rbClassFieldLayers,
                                                        lstTrainingLayers, cmbClassField } )
    w->setEnabled( !savedModel );
  btnMultiPresence->setEnabled( !savedModel );
  btnMultiAbsence->setEnabled( !savedModel );
  cmbPresenceLayer->setEnabled( !savedModel && !btnMultiPresence->isChecked() );
  cmbAbsenceLayer->setEnabled( !savedModel && !btnMultiAbsence->isChecked() );
  savePointLayersCheckBox->setEnabled( !savedModel );
}

void ClassifierDialog::selectModelFile()
{
  const QString current = leModelFile->text().trimmed();
  const QString start = current.isEmpty() ? lastUsedDir() : QFileInfo( current ).absolutePath();
  const QString caption = tr( "Select saved model" );
  const QString filter = tr( "Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml);;All files (*)" );
  const QString answer = mOpenFileNameAsker ? mOpenFileNameAsker( this, caption, start, filter ) : QFileDialog::getOpenFileName( this, caption, start, filter );
  if ( answer.isEmpty() )
    return;
  leModelFile->setText( QDir::toNativeSeparators( QFileInfo( answer ).absoluteFilePath() ) );
}

QString ClassifierDialog::validationPresenceLayerId() const
{
  return cmbValidationPresenceLayer->currentData().toString();
}

QString ClassifierDialog::validationAbsenceLayerId() const
{
  return cmbValidationAbsenceLayer->currentData().toString();
}
