/*
 * Resolves display names to layers by scanning the project's layer map. Names need not be unique
 * there, so of several matching layers only the one with the lowest id is ever returned.
 */
#include "layerlookup.h"

#include <qgsmaplayer.h>
#include <qgsproject.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

QgsVectorLayer *vectorLayerByName( const QString &name )
{
  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( auto it = layers.constBegin(); it != layers.constEnd(); ++it )
  {
    QgsMapLayer *layer = it.value();
    // Type and name must match on the same layer: a raster with this name is passed over and the
    // scan goes on to later vector layers.
    if ( layer->type() == QgsMapLayerType::VectorLayer && layer->name() == name )
      return qobject_cast<QgsVectorLayer *>( layer );
  }
  return nullptr;
}

QgsRasterLayer *rasterLayerByName( const QString &name )
{
  const QMap<QString, QgsMapLayer *> layers = QgsProject::instance()->mapLayers();
  for ( auto it = layers.constBegin(); it != layers.constEnd(); ++it )
  {
    QgsMapLayer *layer = it.value();
    if ( layer->type() != QgsMapLayerType::RasterLayer )
      continue;
    // A raster layer without a provider stays a candidate; one from another provider does not.
    if ( !layer->providerType().isEmpty() && layer->providerType() != QLatin1String( "gdal" ) )
      continue;
    if ( layer->name() == name )
      return qobject_cast<QgsRasterLayer *>( layer );
  }
  return nullptr;
}
