/*
 * Reads CRS declarations through OGR and explains the ones QGIS cannot turn into a valid CRS. The
 * vector path (decode a URI, open the file, read the layer) and the raster path (parse WKT) end in
 * the same reason builder, which both call only after QGIS's own conversion has failed. The other
 * checks take finished QGIS CRS objects and tell whether one is a placeholder, is engineering or
 * matches another. No state is kept between calls.
 */
#include "layercrs.h"

#include <cmath>

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <qgsogrutils.h>
#include <qgsproviderregistry.h>

#include "enginetext.h"

namespace
{
  //! The Earth's ellipsoids lie within these semi-major axes (metres); another body's do not.
  constexpr double EARTH_SEMI_MAJOR_MIN = 6.30e6;
  constexpr double EARTH_SEMI_MAJOR_MAX = 6.45e6;
} // namespace

QgsCoordinateReferenceSystem LayerCrs::fromOgr( const QString &uri, QString *unusable )
{
  const QVariantMap parts = QgsProviderRegistry::instance()->decodeUri( QStringLiteral( "ogr" ), uri );
  const QString path = parts.value( QStringLiteral( "path" ) ).toString();
  if ( path.isEmpty() )
    return QgsCoordinateReferenceSystem();
  // Puts the caller's last GDAL error back on return, so a failed probe here does not replace an
  // error still to be reported.
  const CPLErrorStateBackuper errorState;
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  const GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY ) );
  if ( !dataset )
    return QgsCoordinateReferenceSystem();
  const QString name = parts.value( QStringLiteral( "layerName" ) ).toString();
  const QVariant id = parts.value( QStringLiteral( "layerId" ) );
  // A name wins over an id, and with neither the first layer is taken: "PATH|layerid=2" reads
  // layer 2, plain "PATH" layer 0.
  OGRLayer *layer = !name.isEmpty() ? dataset->GetLayerByName( name.toUtf8().constData() ) : dataset->GetLayer( id.isValid() ? id.toInt() : 0 );
  OGRSpatialReference *srs = layer ? layer->GetSpatialRef() : nullptr;
  if ( !srs )
    return QgsCoordinateReferenceSystem();
  // The SRS belongs to the open dataset, so both the conversion and the reason must be finished
  // before this function returns.
  const QgsCoordinateReferenceSystem crs = QgsOgrUtils::OGRSpatialReferenceToCrs( OGRSpatialReference::ToHandle( srs ) );
  if ( !crs.isValid() && unusable )
    *unusable = unusableReason( *srs );
  return crs;
}

QString LayerCrs::unusableReason( const OGRSpatialReference &srs )
{
  const QString name = QString::fromUtf8( srs.GetName() ? srs.GetName() : "" );
  // Tested before the ellipsoid, which an engineering CRS does not have.
  if ( srs.IsLocal() )
    return EngineText::tr( "%1 is an engineering (local) CRS, whose coordinates are tied to no place on the Earth." ).arg( name );
  OGRErr error = OGRERR_NONE;
  const double semiMajor = srs.GetSemiMajor( &error );
  // WGS 84's 6378137 m lies in the range; the Moon's 1737400 m falls below it. A failed lookup
  // proves no other body and drops to the general sentence.
  if ( error == OGRERR_NONE && std::isfinite( semiMajor ) && ( semiMajor < EARTH_SEMI_MAJOR_MIN || semiMajor > EARTH_SEMI_MAJOR_MAX ) )
    return EngineText::tr( "%1 is a CRS of another celestial body than the Earth (its ellipsoid's semi-major axis is %2 m)." )
      .arg( name, QString::number( semiMajor, 'f', 0 ) );
  return EngineText::tr( "%1 is a CRS that QGIS and PROJ cannot read." ).arg( name );
}

QString LayerCrs::unusableRasterCrs( const QString &wkt )
{
  if ( wkt.isEmpty() || QgsCoordinateReferenceSystem::fromWkt( wkt ).isValid() )
    return QString();
  OGRSpatialReference srs;
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  if ( srs.importFromWkt( wkt.toUtf8().constData() ) != OGRERR_NONE )
    return EngineText::tr( "Its CRS cannot be read." );
  return unusableReason( srs );
}

bool LayerCrs::isUndefined( const QgsCoordinateReferenceSystem &crs )
{
  // An authority code marks a real CRS, whatever its description says.
  if ( !crs.isValid() || !crs.authid().isEmpty() )
    return false;
  const QString name = crs.description();
  return name == QLatin1String( "Undefined geographic SRS" ) || name == QLatin1String( "Undefined Cartesian SRS" );
}

bool LayerCrs::isEngineering( const QgsCoordinateReferenceSystem &crs )
{
  if ( !crs.isValid() )
    return false;
  const QString wkt = crs.toWkt( QgsCoordinateReferenceSystem::WKT2_2019 );
  // WKT2 allows both keywords. Only the start is compared, so a compound CRS that merely contains
  // an engineering part does not count.
  return wkt.startsWith( QLatin1String( "ENGCRS" ) ) || wkt.startsWith( QLatin1String( "ENGINEERINGCRS" ) );
}

bool LayerCrs::isSame( const QgsCoordinateReferenceSystem &a, const QgsCoordinateReferenceSystem &b )
{
  if ( a == b )
    return true;
  return isEngineering( a ) && isEngineering( b ) && a.description() == b.description();
}
