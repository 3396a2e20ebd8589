#include "classifierdialog.h"

#include <exception>

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <gdal.h>

#include <qgsmaplayer.h>
#include <qgsproject.h>

#include "layerselectordialog.h"

namespace
{
  QSettings settingsStore()
  {
    return QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  }
} // namespace

ClassifierDialog::ClassifierDialog( QWidget *parent, QgisInterface *iface )
  : QDialog( parent, Qt::WindowFlags() )
  , mIface( iface )
{
  setupUi( this );
  insertMultipleLayersItems();
  populateDialog();

  GDALAllRegister();

  connect( cmbPresenceLayer, qOverload<int>( &QComboBox::activated ), this, &ClassifierDialog::validateLayer );
  connect( cmbAbsenceLayer, qOverload<int>( &QComboBox::activated ), this, &ClassifierDialog::validateLayer );
  connect( btnMultiPresence, &QToolButton::clicked, this, &ClassifierDialog::selectLayers );
  connect( btnMultiAbsence, &QToolButton::clicked, this, &ClassifierDialog::selectLayers );
  connect( btnOutputFile, &QPushButton::clicked, this, &ClassifierDialog::selectOutputFile );
  connect( rastersList, &QListWidget::itemSelectionChanged, this, &ClassifierDialog::updateInputRasters );
  connect( rbDecisionTree, &QRadioButton::toggled, this, &ClassifierDialog::toggleDiscreteLabelsCheckBoxState );
  connect( generalizeCheckBox, &QCheckBox::stateChanged, this, &ClassifierDialog::toggleKernelSizeSpinState );
  connect( spnKernelSize, &QSpinBox::editingFinished, this, &ClassifierDialog::validateKernelSize );
  // OK starts a run and the dialog stays open; nothing connects accepted() to accept().
  connect( buttonBox, &QDialogButtonBox::accepted, this, &ClassifierDialog::doClassification );
}

void ClassifierDialog::insertMultipleLayersItems()
{
  // Qt 5's generated retranslateUi would rename item 0, which is a layer once the lists are
  // filled; the entry is therefore put in here, as the form's last item.
  const QString text = QCoreApplication::translate( "ClassifierDialogBase", "[multiple layers]" );
  cmbPresenceLayer->clear();
  cmbPresenceLayer->insertItem( 0, text );
  cmbAbsenceLayer->clear();
  cmbAbsenceLayer->insertItem( 0, text );
}

void ClassifierDialog::setSaveFileNameAsker( const SaveFileNameAsker &asker )
{
  mSaveFileNameAsker = asker;
}

void ClassifierDialog::setWarningHandler( const WarningHandler &handler )
{
  mWarningHandler = handler;
}

void ClassifierDialog::showWarning( const QString &title, const QString &text )
{
  if ( mWarningHandler )
    mWarningHandler( title, text );
  else
    QMessageBox::warning( this, title, text, QMessageBox::Ok, QMessageBox::NoButton );
}

void ClassifierDialog::populateDialog()
{
  QSettings settings = settingsStore();

  addToCanvasCheckBox->setChecked( settings.value( QStringLiteral( "addToCanvas" ), false ).toBool() );
  savePointLayersCheckBox->setChecked( settings.value( QStringLiteral( "saveTempLayers" ), false ).toBool() );
  generalizeCheckBox->setChecked( settings.value( QStringLiteral( "doGeneralization" ), false ).toBool() );
  int kernelSize = settings.value( QStringLiteral( "kernelSize" ), 3 ).toInt();
  // The median filter takes odd sizes only; an even stored size becomes the next odd one.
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

  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( auto it = layers.constBegin(); it != layers.constEnd(); ++it )
  {
    QgsMapLayer *layer = it.value();
    if ( !layer )
      continue;
    if ( layer->type() == QgsMapLayerType::VectorLayer )
    {
      cmbPresenceLayer->insertItem( 0, layer->name() );
      cmbAbsenceLayer->insertItem( 0, layer->name() );
    }
    else if ( layer->type() == QgsMapLayerType::RasterLayer )
    {
      if ( layer->providerType() != QLatin1String( "gdal" ) )
        continue;
      new QListWidgetItem( layer->name(), rastersList );
    }
  }

  if ( cmbPresenceLayer->count() < 3 )
  {
    cmbPresenceLayer->setCurrentIndex( -1 );
    cmbAbsenceLayer->setCurrentIndex( -1 );
  }
  else
  {
    cmbPresenceLayer->setCurrentIndex( 0 );
    cmbAbsenceLayer->setCurrentIndex( 1 );
  }
}

void ClassifierDialog::enableOkButton()
{
  buttonBox->button( QDialogButtonBox::Ok )->setEnabled( !mOutputFileName.isEmpty() );
}

void ClassifierDialog::selectLayers()
{
  const bool presence = sender() && sender()->objectName() == QLatin1String( "btnMultiPresence" );
  QToolButton *button = presence ? btnMultiPresence : btnMultiAbsence;
  QComboBox *combo = presence ? cmbPresenceLayer : cmbAbsenceLayer;
  QStringList &layers = presence ? mPresenceLayers : mAbsenceLayers;

  LayerSelectorDialog selector( this );
  if ( !button->isChecked() )
  {
    combo->setEnabled( true );
    combo->setCurrentIndex( -1 );
    layers.clear();
    return;
  }

  selector.setLayersList( &layers );
  if ( selector.exec() == QDialog::Accepted )
  {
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
  }
}

void ClassifierDialog::selectOutputFile()
{
  QSettings settings = settingsStore();
  const QString lastDir = settings.value( QStringLiteral( "lastUsedDir" ), QStringLiteral( "." ) ).toString();
  const QString caption = tr( "Select output file" );
  const QString filter = QStringLiteral( "GeoTiff (*.tif *.tiff *.TIF *.TIFF)" );

  QString fileName;
  if ( mSaveFileNameAsker )
    fileName = mSaveFileNameAsker( this, caption, lastDir, filter );
  else
    fileName = QFileDialog::getSaveFileName( this, caption, lastDir, filter, nullptr, QFileDialog::Options() );

  if ( fileName.isEmpty() )
    return;

  const QString lower = fileName.toLower();
  if ( !lower.endsWith( QLatin1String( ".tif" ) ) && !lower.endsWith( QLatin1String( ".tiff" ) ) )
    fileName += QLatin1String( ".tif" );

  mOutputFileName = fileName;
  leOutputRaster->setText( mOutputFileName );

  settings.setValue( QStringLiteral( "lastUsedDir" ), QFileInfo( mOutputFileName ).absolutePath() );
  enableOkButton();

  qDebug() << "OutFileName" << mOutputFileName;
}

void ClassifierDialog::doClassification()
{
  // Events are processed during a run, so OK could be pressed again: a second run is refused.
  if ( mRunning )
    return;
  mRunning = true;
  QPushButton *okButton = buttonBox->button( QDialogButtonBox::Ok );
  const bool okWasEnabled = okButton->isEnabled();
  okButton->setEnabled( false );

  struct RunGuard
  {
      ClassifierDialog *dialog;
      QPushButton *button;
      bool enabled;
      ~RunGuard()
      {
        button->setEnabled( enabled );
        dialog->mRunning = false;
      }
  } guard { this, okButton, okWasEnabled };

  const bool hasPresence = !mPresenceLayers.isEmpty() || cmbPresenceLayer->currentIndex() != -1;
  const bool hasAbsence = !mAbsenceLayers.isEmpty() || cmbAbsenceLayer->currentIndex() != -1;
  if ( !hasPresence || !hasAbsence )
  {
    showWarning( tr( "Arbolux" ), tr( "Presense or absence layer(s) are not specified.\nPlease check them and try again." ) );
    return;
  }

  if ( mOutputFileName.isEmpty() || mInputRasters.isEmpty() )
  {
    showWarning( tr( "Arbolux" ), tr( "There are no input raster(s) selected or output file is not specified. Please check input and output "
                                      "parameters and try again." ) );
    return;
  }

  {
    QSettings settings = settingsStore();
    settings.setValue( QStringLiteral( "discreteClasses" ), discreteLabelsCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "addToCanvas" ), addToCanvasCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "saveTempLayers" ), savePointLayersCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "doGeneralization" ), generalizeCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "kernelSize" ), spnKernelSize->value() );
    settings.setValue( QStringLiteral( "classificationAlg" ), rbDecisionTree->isChecked() ? QStringLiteral( "dtree" ) : QStringLiteral( "rtrees" ) );
  }

  // No exception may reach Qt's event loop: OpenCV throws cv::Exception, allocation std::bad_alloc.
  try
  {
    runClassification();
  }
  catch ( const std::exception &e )
  {
    qWarning() << "Classification failed:" << e.what();
    showWarning( tr( "Arbolux" ), tr( "The classification failed: %1" ).arg( QString::fromLocal8Bit( e.what() ) ) );
  }
  catch ( ... )
  {
    qWarning() << "Classification failed with an unknown error";
    showWarning( tr( "Arbolux" ), tr( "The classification failed with an unknown error." ) );
  }
}

void ClassifierDialog::updateInputRasters()
{
  mInputRasters.clear();
  const QList<QListWidgetItem *> selected = rastersList->selectedItems();
  for ( const QListWidgetItem *item : selected )
    mInputRasters << item->text();
}

void ClassifierDialog::updateStepProgress()
{
  stepProgress->setValue( stepProgress->value() + 1 );
  QCoreApplication::processEvents( QEventLoop::AllEvents );
}

void ClassifierDialog::toggleDiscreteLabelsCheckBoxState( bool checked )
{
  discreteLabelsCheckBox->setEnabled( checked );
}

void ClassifierDialog::toggleKernelSizeSpinState( int state )
{
  spnKernelSize->setEnabled( state == Qt::Checked );
}

void ClassifierDialog::validateLayer( int index )
{
  QObject *from = sender();
  if ( !from )
    return;
  const bool fromPresence = from->objectName() == QLatin1String( "cmbPresenceLayer" );
  const bool fromAbsence = from->objectName() == QLatin1String( "cmbAbsenceLayer" );
  const int count = cmbPresenceLayer->count();

  if ( index == count - 1 )
  {
    --index;
    if ( fromPresence )
      cmbPresenceLayer->setCurrentIndex( index );
    else if ( fromAbsence )
      cmbAbsenceLayer->setCurrentIndex( index );
  }

  if ( fromPresence && index == cmbAbsenceLayer->currentIndex() )
  {
    index = index == count - 2 ? index - 1 : index + 1;
    cmbPresenceLayer->setCurrentIndex( index );
  }

  if ( fromAbsence && index == cmbPresenceLayer->currentIndex() )
  {
    index = index == count - 2 ? index - 1 : index + 1;
    cmbAbsenceLayer->setCurrentIndex( index );
  }
}

void ClassifierDialog::validateKernelSize()
{
  const int value = spnKernelSize->value();
  if ( value % 2 == 0 )
    spnKernelSize->setValue( value + 1 );
}

void ClassifierDialog::on_buttonBox_rejected()
{
  reject();
}

void ClassifierDialog::startStep( const QString &format, int maximum )
{
  stepProgress->setValue( 0 );
  stepProgress->setFormat( format );
  stepProgress->setRange( 0, maximum );
}

void ClassifierDialog::advanceStep()
{
  stepProgress->setValue( stepProgress->value() + 1 );
  QCoreApplication::processEvents();
}

void ClassifierDialog::resetStep()
{
  stepProgress->setFormat( QStringLiteral( "%p%" ) );
  stepProgress->setRange( 0, 100 );
  stepProgress->setValue( 0 );
}

void ClassifierDialog::startTotal( int maximum )
{
  totalProgress->setFormat( QStringLiteral( "%p%" ) );
  totalProgress->setValue( 0 );
  totalProgress->setRange( 0, maximum );
}

void ClassifierDialog::advanceTotal()
{
  totalProgress->setValue( totalProgress->value() + 1 );
}

void ClassifierDialog::finishTotal()
{
  totalProgress->setFormat( QStringLiteral( "Done: %p%" ) );
}

void ClassifierDialog::keepAlive()
{
  QCoreApplication::processEvents();
}

void ClassifierDialog::notice( const QString &title, const QString &message )
{
  showWarning( title, message );
}
