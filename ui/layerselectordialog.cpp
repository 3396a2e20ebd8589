#include "layerselectordialog.h"

#include <QTreeWidgetItem>

#include <qgsmaplayer.h>
#include <qgsproject.h>
#include <qgsvectorlayer.h>

LayerSelectorDialog::LayerSelectorDialog( QWidget *parent )
  : QDialog( parent )
{
  setupUi( this );
  connect( treeLayers, &QTreeWidget::itemSelectionChanged, this, &LayerSelectorDialog::updateSelectedLayers );
  populateLayers();
}

void LayerSelectorDialog::setLayersList( QStringList *layers )
{
  mSelectedLayers = layers;
}

QString LayerSelectorDialog::geometryWord( QgsWkbTypes::Type type )
{
  switch ( QgsWkbTypes::geometryType( type ) )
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
  return QString();
}

void LayerSelectorDialog::populateLayers()
{
  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( auto it = layers.constBegin(); it != layers.constEnd(); ++it )
  {
    const QgsVectorLayer *layer = qobject_cast<const QgsVectorLayer *>( it.value() );
    if ( !layer )
      continue;
    QTreeWidgetItem *item = new QTreeWidgetItem( treeLayers );
    item->setText( 0, layer->name() );
    item->setText( 1, geometryWord( layer->wkbType() ) );
  }
}

void LayerSelectorDialog::updateSelectedLayers()
{
  if ( !mSelectedLayers )
    return;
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
