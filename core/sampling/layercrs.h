#ifndef LAYERCRS_H
#define LAYERCRS_H

#include <QString>

#include <qgscoordinatereferencesystem.h>

//! What a layer's file says of its CRS, beyond what QGIS's provider gives.
namespace LayerCrs
{
  /**
   * Returns the CRS OGR reads for the layer of \a uri ("PATH", "PATH|layername=NAME" or
   * "PATH|layerid=N"); invalid when the file cannot be opened or the layer has none.
   */
  QgsCoordinateReferenceSystem fromOgr( const QString &uri );

  /**
   * Returns true for a CRS that stands for none: what GDAL reads from a GeoPackage layer of
   * srs_id 0 ("Undefined geographic SRS") or -1 ("Undefined Cartesian SRS").
   */
  bool isUndefined( const QgsCoordinateReferenceSystem &crs );
} // namespace LayerCrs

#endif // LAYERCRS_H
