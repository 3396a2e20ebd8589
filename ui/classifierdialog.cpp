#include "classifierdialog.h"

#include <exception>
#include <new>

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <gdal.h>
#include <opencv2/core.hpp>

#include <qgsmaplayer.h>
#include <qgsproject.h>
#include <qgsrasterlayer.h>

#include "layerselectordialog.h"
#include "outputname.h"

namespace
{
  QSettings arboluxSettings()
  {
    return QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  }
} // namespace

ClassifierDialog::ClassifierDialog( QWidget *parent, QgisInterface *iface )
  : QDialog( parent )
  , mIface( iface )
{
  setupUi( this );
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
  connect( buttonBox, &QDialogButtonBox::accepted, this, &ClassifierDialog::doClassification );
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
  QSettings settings = arboluxSettings();

  addToCanvasCheckBox->setChecked( settings.value( QStringLiteral( "addToCanvas" ), false ).toBool() );
  savePointLayersCheckBox->setChecked( settings.value( QStringLiteral( "saveTempLayers" ), false ).toBool() );
  generalizeCheckBox->setChecked( settings.value( QStringLiteral( "doGeneralization" ), false ).toBool() );
  int kernelSize = settings.value( QStringLiteral( "kernelSize" ), 3 ).toInt();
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

  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( QgsMapLayer *layer : layers )
  {
    if ( layer->type() == QgsMapLayerType::VectorLayer )
    {
      cmbPresenceLayer->insertItem( 0, layer->name() );
      cmbAbsenceLayer->insertItem( 0, layer->name() );
    }
    else if ( layer->type() == QgsMapLayerType::RasterLayer )
    {
      if ( layer->providerType() != QLatin1String( "gdal" ) )
        continue;
      rastersList->addItem( layer->name() );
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
  // A run under way keeps OK disabled until it ends.
  buttonBox->button( QDialogButtonBox::Ok )->setEnabled( !mRunning && !mOutputFileName.isEmpty() );
}

void ClassifierDialog::selectLayers()
{
  const bool presence = sender() && sender()->objectName() == QLatin1String( "btnMultiPresence" );
  QToolButton *button = presence ? btnMultiPresence : btnMultiAbsence;
  QComboBox *combo = presence ? cmbPresenceLayer : cmbAbsenceLayer;
  QStringList &layers = presence ? mPresenceLayers : mAbsenceLayers;

  if ( !button->isChecked() )
  {
    combo->setEnabled( true );
    combo->setCurrentIndex( -1 );
    layers.clear();
    return;
  }

  LayerSelectorDialog selector( this );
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
  QSettings settings = arboluxSettings();
  const QString lastDir = settings.value( QStringLiteral( "lastUsedDir" ), QStringLiteral( "." ) ).toString();
  const QString caption = tr( "Select output file" );
  const QString filter = QStringLiteral( "GeoTiff (*.tif *.tiff *.TIF *.TIFF)" );

  const QString answer =
    mSaveFileNameAsker ? mSaveFileNameAsker( this, caption, lastDir, filter ) : QFileDialog::getSaveFileName( this, caption, lastDir, filter );
  if ( answer.isEmpty() )
    return;

  mOutputFileName = ::outputFileName( answer );
  leOutputRaster->setText( mOutputFileName );
  settings.setValue( QStringLiteral( "lastUsedDir" ), QFileInfo( mOutputFileName ).absolutePath() );
  enableOkButton();
  qDebug().noquote() << "OutFileName" << mOutputFileName;
}

void ClassifierDialog::doClassification()
{
  // The run lets events through, so a second OK could arrive while one is under way.
  if ( mRunning )
    return;

  const bool presence = !mPresenceLayers.isEmpty() || cmbPresenceLayer->currentIndex() != -1;
  const bool absence = !mAbsenceLayers.isEmpty() || cmbAbsenceLayer->currentIndex() != -1;
  if ( !presence || !absence )
  {
    showWarning( tr( "Arbolux" ), tr( "Presense or absence layer(s) are not specified.\nPlease check them and try again." ) );
    return;
  }

  if ( mOutputFileName.isEmpty() || mInputRasters.isEmpty() )
  {
    showWarning( tr( "Arbolux" ),
                 tr( "There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again." ) );
    return;
  }

  {
    QSettings settings = arboluxSettings();
    settings.setValue( QStringLiteral( "discreteClasses" ), discreteLabelsCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "addToCanvas" ), addToCanvasCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "saveTempLayers" ), savePointLayersCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "doGeneralization" ), generalizeCheckBox->isChecked() );
    settings.setValue( QStringLiteral( "kernelSize" ), spnKernelSize->value() );
    settings.setValue( QStringLiteral( "classificationAlg" ), rbDecisionTree->isChecked() ? QStringLiteral( "dtree" ) : QStringLiteral( "rtrees" ) );
  }

  QPushButton *okButton = buttonBox->button( QDialogButtonBox::Ok );
  mRunning = true;
  okButton->setEnabled( false );

  // No exception may reach Qt's event loop; the dialog stays usable after a failed run.
  try
  {
    runClassification();
  }
  catch ( const cv::Exception &e )
  {
    qWarning().noquote() << "Classification failed in OpenCV:" << e.what();
    showWarning( tr( "Arbolux" ), tr( "The classification failed in OpenCV: %1" ).arg( QString::fromStdString( e.what() ) ) );
  }
  catch ( const std::bad_alloc & )
  {
    qWarning() << "Classification ran out of memory";
    showWarning( tr( "Arbolux" ), tr( "There is not enough memory for this classification. Please try a smaller raster or fewer training features." ) );
  }
  catch ( const std::exception &e )
  {
    qWarning().noquote() << "Classification failed:" << e.what();
    showWarning( tr( "Arbolux" ), tr( "The classification failed: %1" ).arg( QString::fromLocal8Bit( e.what() ) ) );
  }
  catch ( ... )
  {
    qWarning() << "Classification failed with an unknown error";
    showWarning( tr( "Arbolux" ), tr( "The classification failed with an unknown error." ) );
  }

  mRunning = false;
  okButton->setEnabled( true );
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
  QObject *source = sender();
  const bool fromPresence = source && source->objectName() == QLatin1String( "cmbPresenceLayer" );
  const bool fromAbsence = source && source->objectName() == QLatin1String( "cmbAbsenceLayer" );
  const int count = cmbPresenceLayer->count();

  if ( index == count - 1 )
  {
    // "[multiple layers]" is reached only through the "+" button.
    index -= 1;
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
  if ( spnKernelSize->value() % 2 == 0 )
    spnKernelSize->setValue( spnKernelSize->value() + 1 );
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
  totalProgress->setFormat( tr( "Done: %p%" ) );
}

void ClassifierDialog::keepAlive()
{
  QCoreApplication::processEvents();
}

void ClassifierDialog::notice( const QString &title, const QString &message )
{
  showWarning( title, message );
}
