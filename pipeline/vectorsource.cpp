/*
 * Copies a vector layer's metadata, file paths and feature source into a value; a null layer
 * yields a default one.
 */
#include "vectorsource.h"

#include <QFileInfo>

#include <qgsproviderregistry.h>
#include <qgsvectorlayer.h>
#include <qgsvectorlayerfeatureiterator.h>

#include "companionpath.h"

VectorSource VectorSource::fromLayer( QgsVectorLayer *layer )
{
  VectorSource source;
  if ( !layer )
    return source;
  source.name = layer->name();
  source.crs = layer->crs();
  source.geometryType = QgsWkbTypes::geometryType( layer->wkbType() );
  source.featureCount = layer->featureCount();

  const QString path = QgsProviderRegistry::instance()->decodeUri( layer->providerType(), layer->source() ).value( QStringLiteral( "path" ) ).toString();
  if ( !path.isEmpty() )
  {
    // A shapefile spans sibling files, so ROADS.SHP expands through shapefileParts while
    // roads.gpkg is listed alone.
    if ( path.endsWith( QLatin1String( ".shp" ), Qt::CaseInsensitive ) )
      source.files = shapefileParts( path );
    else
      source.files << path;
  }

  // For an invalid layer features stays unset, though the fields above are filled.
  if ( layer->isValid() )
    source.features = std::make_shared<QgsVectorLayerFeatureSource>( layer );
  return source;
}
