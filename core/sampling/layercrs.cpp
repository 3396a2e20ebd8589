#include "layercrs.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <qgsogrutils.h>
#include <qgsproviderregistry.h>

QgsCoordinateReferenceSystem LayerCrs::fromOgr( const QString &uri )
{
  const QVariantMap parts = QgsProviderRegistry::instance()->decodeUri( QStringLiteral( "ogr" ), uri );
  const QString path = parts.value( QStringLiteral( "path" ) ).toString();
  if ( path.isEmpty() )
    return QgsCoordinateReferenceSystem();
  const CPLErrorStateBackuper errorState;
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  const GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY ) );
  if ( !dataset )
    return QgsCoordinateReferenceSystem();
  const QString name = parts.value( QStringLiteral( "layerName" ) ).toString();
  const QVariant id = parts.value( QStringLiteral( "layerId" ) );
  OGRLayer *layer = !name.isEmpty() ? dataset->GetLayerByName( name.toUtf8().constData() ) : dataset->GetLayer( id.isValid() ? id.toInt() : 0 );
  OGRSpatialReference *srs = layer ? layer->GetSpatialRef() : nullptr;
  if ( !srs )
    return QgsCoordinateReferenceSystem();
  return QgsOgrUtils::OGRSpatialReferenceToCrs( OGRSpatialReference::ToHandle( srs ) );
}

bool LayerCrs::isUndefined( const QgsCoordinateReferenceSystem &crs )
{
  if ( !crs.isValid() || !crs.authid().isEmpty() )
    return false;
  const QString name = crs.description();
  return name == QLatin1String( "Undefined geographic SRS" ) || name == QLatin1String( "Undefined Cartesian SRS" );
}
