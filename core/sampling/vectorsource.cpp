#include "vectorsource.h"

#include <QFileInfo>

#include <qgsproviderregistry.h>
#include <qgsvectorlayer.h>
#include <qgsvectorlayerfeatureiterator.h>

#include "companionpath.h"
#include "ogrfeaturesource.h"

namespace
{
  //! The files behind a layer of provider \a providerKey and source \a uri: a shapefile with its side files, a GeoPackage, ...
  QStringList filesOf( const QString &providerKey, const QString &uri )
  {
    const QString path = QgsProviderRegistry::instance()->decodeUri( providerKey, uri ).value( QStringLiteral( "path" ) ).toString();
    if ( path.isEmpty() )
      return {};
    if ( path.endsWith( QLatin1String( ".shp" ), Qt::CaseInsensitive ) )
      return shapefileParts( path );
    return { path };
  }
} // namespace

VectorSource VectorSource::fromLayer( QgsVectorLayer *layer )
{
  VectorSource source;
  if ( !layer )
    return source;
  source.name = layer->name();
  source.crs = layer->crs();
  source.geometryType = QgsWkbTypes::geometryType( layer->wkbType() );
  source.fields = layer->fields();
  source.featureCount = layer->featureCount();
  source.files = filesOf( layer->providerType(), layer->source() );
  if ( layer->isValid() )
    source.features = std::make_shared<QgsVectorLayerFeatureSource>( layer );
  return source;
}

VectorSource VectorSource::fromOgr( const std::shared_ptr<OgrFeatureSource> &source, const QString &name, const QString &uri )
{
  VectorSource result;
  result.name = name;
  result.files = filesOf( QStringLiteral( "ogr" ), uri );
  if ( !source )
    return result;
  result.crs = source->crs();
  result.geometryType = QgsWkbTypes::geometryType( source->wkbType() );
  result.fields = source->fields();
  result.featureCount = source->featureCount();
  result.features = source;
  return result;
}
