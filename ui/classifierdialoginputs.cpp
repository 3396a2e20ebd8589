// The inputs the dialog keeps for the project between openings: the training layers, the rasters
// and the output of its last run or closing come back when it opens again, where those layers are
// still in the project. A first opening preselects the raster the user works on.

#include <qgisinterface.h>
#include <qgsproject.h>
#include <qgsvectorlayer.h>

#include "classifierdialog.h"
#include "layerlookup.h"
#include "rememberedinputs.h"

namespace
{
  //! The layer a single-layer box shows; empty for none and for "[multiple layers]".
  QStringList shownLayer( const QComboBox *combo )
  {
    const QString id = combo->currentData().toString();
    return id.isEmpty() ? QStringList() : QStringList { id };
  }
} // namespace

RememberedInputs ClassifierDialog::currentInputs() const
{
  RememberedInputs inputs;
  inputs.multiPresence = btnMultiPresence->isChecked();
  inputs.presenceLayerIds = inputs.multiPresence ? mPresenceLayerIds : shownLayer( cmbPresenceLayer );
  inputs.multiAbsence = btnMultiAbsence->isChecked();
  inputs.absenceLayerIds = inputs.multiAbsence ? mAbsenceLayerIds : shownLayer( cmbAbsenceLayer );
  inputs.rasterLayerIds = mInputRasterIds;
  inputs.output = mOutputFileName;
  rememberClassFieldInputs( inputs );
  return inputs;
}

void ClassifierDialog::done( int result )
{
  RememberedInputs::remember( QgsProject::instance(), currentInputs() );
  QDialog::done( result );
}

void ClassifierDialog::restoreInputs()
{
  const RememberedInputs inputs = RememberedInputs::of( QgsProject::instance() );
  restoreSide( true, inputs.multiPresence, inputs.presenceLayerIds );
  restoreSide( false, inputs.multiAbsence, inputs.absenceLayerIds );
  restoreClassFieldInputs( inputs );

  // Selected one by one in the remembered order, which is the order the bands are stacked in.
  for ( const QString &id : inputs.rasterLayerIds )
  {
    for ( int i = 0; i < rastersList->count(); ++i )
    {
      if ( rastersList->item( i )->data( Qt::UserRole ).toString() == id )
        rastersList->item( i )->setSelected( true );
    }
  }
  if ( rastersList->selectedItems().isEmpty() )
    preselectRaster();

  // The remembered output is the absolute path the run would write, so it reads the same whatever
  // folder was used last.
  if ( !inputs.output.isEmpty() )
    leOutputRaster->setText( inputs.output );
}

void ClassifierDialog::restoreSide( bool presence, bool multiple, const QStringList &layerIds )
{
  QComboBox *combo = presence ? cmbPresenceLayer : cmbAbsenceLayer;
  QComboBox *other = presence ? cmbAbsenceLayer : cmbPresenceLayer;
  if ( multiple )
  {
    QStringList names;
    QStringList ids;
    for ( const QString &id : layerIds )
    {
      if ( const QgsVectorLayer *layer = vectorLayerById( QgsProject::instance(), id ) )
      {
        ids << id;
        names << layer->name();
      }
    }
    if ( ids.isEmpty() )
      return;
    ( presence ? btnMultiPresence : btnMultiAbsence )->setChecked( true );
    ( presence ? mPresenceLayers : mAbsenceLayers ) = names;
    ( presence ? mPresenceLayerIds : mAbsenceLayerIds ) = ids;
    combo->setCurrentIndex( combo->count() - 1 );
    combo->setEnabled( false );
    return;
  }

  const int index = layerIds.isEmpty() ? -1 : combo->findData( layerIds.first() );
  if ( index < 0 )
    return;
  // As after a pick: the other box gives way with the layer this one showed, never the same layer on both.
  const int previous = combo->currentIndex();
  combo->setCurrentIndex( index );
  if ( other->currentIndex() == index )
    other->setCurrentIndex( previous == combo->count() - 1 ? -1 : previous );
}

void ClassifierDialog::preselectRaster()
{
  // The raster the user works on: the active layer when it is in the list, else the project's only raster.
  const QgsMapLayer *active = mIface ? mIface->activeLayer() : nullptr;
  const QString activeId = active ? active->id() : QString();
  QListWidgetItem *pick = nullptr;
  for ( int i = 0; i < rastersList->count() && !activeId.isEmpty(); ++i )
  {
    if ( rastersList->item( i )->data( Qt::UserRole ).toString() == activeId )
      pick = rastersList->item( i );
  }
  if ( !pick && rastersList->count() == 1 )
    pick = rastersList->item( 0 );
  if ( pick )
    pick->setSelected( true );
}
