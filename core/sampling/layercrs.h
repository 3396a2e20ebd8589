#ifndef LAYERCRS_H
#define LAYERCRS_H

#include <QString>

#include <qgscoordinatereferencesystem.h>

class OGRSpatialReference;

//! What a layer's or a raster's file says of its CRS, beyond what QGIS gives.
namespace LayerCrs
{
  /**
   * Returns the CRS OGR reads for the layer of \a uri ("PATH", "PATH|layername=NAME" or
   * "PATH|layerid=N"); invalid when the file cannot be opened or the layer has none. When the
   * layer declares a CRS that QGIS cannot use, \a unusable (may be null) is set to its name and
   * the reason (see unusableReason()); it is left as it is otherwise.
   */
  QgsCoordinateReferenceSystem fromOgr( const QString &uri, QString *unusable = nullptr );

  /**
   * Returns why the CRS \a srs, which QGIS cannot use, relates to no place on the Earth: an
   * engineering (local) CRS, or one of another celestial body (told by its ellipsoid); a
   * sentence naming it either way.
   */
  QString unusableReason( const OGRSpatialReference &srs );

  /**
   * Returns why the raster CRS of WKT \a wkt cannot be used, when QGIS cannot read it although
   * the file declares one (see unusableReason()); empty when it can, or when \a wkt is empty.
   */
  QString unusableRasterCrs( const QString &wkt );

  /**
   * Returns true for a CRS that stands for none: what GDAL reads from a GeoPackage layer of
   * srs_id 0 ("Undefined geographic SRS") or -1 ("Undefined Cartesian SRS").
   */
  bool isUndefined( const QgsCoordinateReferenceSystem &crs );

  /**
   * Returns true when coordinates in \a a need no transformation into \a b: the same CRS, or two
   * engineering CRSs of the same name (which no transformation relates, and which a file format
   * may not keep to the letter).
   */
  bool isSame( const QgsCoordinateReferenceSystem &a, const QgsCoordinateReferenceSystem &b );

  //! Returns true for an engineering (local) CRS, whose coordinates are tied to no place on the Earth.
  bool isEngineering( const QgsCoordinateReferenceSystem &crs );
} // namespace LayerCrs

#endif // LAYERCRS_H
