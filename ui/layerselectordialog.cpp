/*
 * Lists the project's vector layers as rows and mirrors the selected rows into a string list the
 * caller owns. Each row carries the layer's name for display and its id as hidden data, so the
 * list gets names while selectedLayerIds() reads ids from the same rows. The list is rewritten on
 * selection changes, not when the dialog is accepted or rejected.
 */
#include "layerselectordialog.h"

#include <qgsmaplayer.h>
#include <qgsproject.h>
#include <qgsvectorlayer.h>
#include <qgswkbtypes.h>

namespace
{
  // The word for a layer's geometry family: multi-part types belong to their family too.
  QString geometryWord( const QgsVectorLayer *layer )
  {
    switch ( QgsWkbTypes::geometryType( layer->wkbType() ) )
    {
      case QgsWkbTypes::PointGeometry:
        return QStringLiteral( "Point" );
      case QgsWkbTypes::LineGeometry:
        return QStringLiteral( "Line" );
      case QgsWkbTypes::PolygonGeometry:
        return QStringLiteral( "Polygon" );
      case QgsWkbTypes::UnknownGeometry:
      case QgsWkbTypes::NullGeometry:
        break;
    }
    // Unknown geometry and tables without geometry end here, which leaves their type column blank.
    return QString();
  }
} // namespace

LayerSelectorDialog::LayerSelectorDialog( QWidget *parent )
  : QDialog( parent )
{
  setupUi( this );
  connect( treeLayers, &QTreeWidget::itemSelectionChanged, this, &LayerSelectorDialog::updateSelectedLayers );
  populateLayers();
}

void LayerSelectorDialog::setLayersList( QStringList *layers )
{
  // Only stores the pointer: the list keeps its contents until the next selection change.
  mSelectedLayers = layers;
}

void LayerSelectorDialog::populateLayers()
{
  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( QgsMapLayer *layer : layers )
  {
    if ( layer->type() != QgsMapLayerType::VectorLayer )
      continue;
    const QgsVectorLayer *vectorLayer = qobject_cast<const QgsVectorLayer *>( layer );
    auto *item = new QTreeWidgetItem( treeLayers );
    item->setText( 0, layer->name() );
    item->setText( 1, vectorLayer ? geometryWord( vectorLayer ) : QString() );
    // The id goes under the name's column in a role that is not displayed; selectedLayerIds() must
    // read the same column and role.
    item->setData( 0, Qt::UserRole, layer->id() );
  }
}

QStringList LayerSelectorDialog::selectedLayerIds() const
{
  QStringList ids;
  const QList<QTreeWidgetItem *> selected = treeLayers->selectedItems();
  for ( const QTreeWidgetItem *item : selected )
    ids << item->data( 0, Qt::UserRole ).toString();
  return ids;
}

void LayerSelectorDialog::updateSelectedLayers()
{
  if ( !mSelectedLayers )
    return;
  // Rebuilt from scratch, so deselected names drop out and an empty selection empties the list.
  mSelectedLayers->clear();
  const QList<QTreeWidgetItem *> selected = treeLayers->selectedItems();
  for ( const QTreeWidgetItem *item : selected )
    *mSelectedLayers << item->text( 0 );
}

void LayerSelectorDialog::on_buttonBox_accepted()
{
  accept();
}

void LayerSelectorDialog::on_buttonBox_rejected()
{
  reject();
}
