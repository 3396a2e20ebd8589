#include "vectorsource.h"

#include <QFileInfo>

#include <qgsproviderregistry.h>
#include <qgsvectorlayer.h>
#include <qgsvectorlayerfeatureiterator.h>

#include "companionpath.h"
#include "layercrs.h"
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

  //! Sets \a source's CRS to \a crs, or to none with its name kept when the file calls it undefined.
  void setCrs( VectorSource &source, const QgsCoordinateReferenceSystem &crs )
  {
    if ( LayerCrs::isUndefined( crs ) )
    {
      source.undefinedCrs = crs.description();
      source.crs = QgsCoordinateReferenceSystem();
      return;
    }
    source.crs = crs;
  }
} // namespace

VectorSource VectorSource::fromLayer( QgsVectorLayer *layer )
{
  VectorSource source;
  if ( !layer )
    return source;
  source.name = layer->name();
  // QGIS's provider drops the CRS of a layer of geometry collections.
  if ( !layer->crs().isValid() && layer->providerType() == QLatin1String( "ogr" ) )
    setCrs( source, LayerCrs::fromOgr( layer->source(), &source.unusableCrs ) );
  else
    setCrs( source, layer->crs() );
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
  setCrs( result, source->crs().isValid() ? source->crs() : LayerCrs::fromOgr( uri, &result.unusableCrs ) );
  result.geometryType = QgsWkbTypes::geometryType( source->wkbType() );
  result.fields = source->fields();
  result.featureCount = source->featureCount();
  result.features = source;
  return result;
}
