/*
 * Finds layers in a QGIS project by name, by id or by the file they read. The lookups by name walk
 * the registry's map and stop at the first match, those by id ask the project directly, and the
 * one by file compares normalised paths. The raster lookups share one test for the GDAL provider.
 */
#include "layerlookup.h"

#include <QFileInfo>

#include <qgsmaplayer.h>
#include <qgsproject.h>
#include <qgsproviderregistry.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

namespace
{
  // A raster layer without a provider stays a candidate; one from another provider does not.
  bool isGdalRaster( const QgsMapLayer *layer )
  {
    // Null is accepted so that rasterLayerById() can pass on the result for an unknown id.
    if ( !layer || layer->type() != QgsMapLayerType::RasterLayer )
      return false;
    return layer->providerType().isEmpty() || layer->providerType() == QLatin1String( "gdal" );
  }

  // One spelling of a file's path: the canonical one while the file exists.
  QString samePathKey( const QString &path )
  {
    const QFileInfo info( path );
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a missing file; without the fallback, two different missing
    // files would compare equal.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
  }
} // namespace

QgsVectorLayer *vectorLayerByName( const QgsProject *project, const QString &name )
{
  const QMap<QString, QgsMapLayer *> layers = project->mapLayers();
  for ( auto it = layers.constBegin(); it != layers.constEnd(); ++it )
  {
    QgsMapLayer *layer = it.value();
    if ( layer->type() == QgsMapLayerType::VectorLayer && layer->name() == name )
      return qobject_cast<QgsVectorLayer *>( layer );
  }
  return nullptr;
}

QgsRasterLayer *rasterLayerByName( const QgsProject *project, const QString &name )
{
  const QMap<QString, QgsMapLayer *> layers = project->mapLayers();
  for ( auto it = layers.constBegin(); it != layers.constEnd(); ++it )
  {
    if ( isGdalRaster( it.value() ) && it.value()->name() == name )
      return qobject_cast<QgsRasterLayer *>( it.value() );
  }
  return nullptr;
}

QgsVectorLayer *vectorLayerById( const QgsProject *project, const QString &id )
{
  // An unknown id gives null, and qobject_cast passes null through, so no separate check is
  // needed.
  return qobject_cast<QgsVectorLayer *>( project->mapLayer( id ) );
}

QgsRasterLayer *rasterLayerById( const QgsProject *project, const QString &id )
{
  QgsMapLayer *layer = project->mapLayer( id );
  return isGdalRaster( layer ) ? qobject_cast<QgsRasterLayer *>( layer ) : nullptr;
}

QList<QgsRasterLayer *> rasterLayersOnFile( const QgsProject *project, const QString &path )
{
  QList<QgsRasterLayer *> found;
  if ( path.isEmpty() )
    return found;
  const QString wanted = samePathKey( path );
  const QMap<QString, QgsMapLayer *> layers = project->mapLayers();
  for ( QgsMapLayer *layer : layers )
  {
    if ( !isGdalRaster( layer ) )
      continue;
    // A GDAL source can hold more than a path, so only the decoded path part is compared.
    const QString file = QgsProviderRegistry::instance()->decodeUri( QStringLiteral( "gdal" ), layer->source() ).value( QStringLiteral( "path" ) ).toString();
    if ( !file.isEmpty() && samePathKey( file ) == wanted )
      found << qobject_cast<QgsRasterLayer *>( layer );
  }
  return found;
}
