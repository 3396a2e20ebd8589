#ifndef BYTEGEOTIFF_H
#define BYTEGEOTIFF_H

#include <QString>

#include <gdal_priv.h>

class RasterFileInfo;

/**
 * Creates a one-band 8-bit GeoTIFF at \a path on the grid of \a grid: its size, geotransform and
 * projection, with no creation option, no no-data value and no colour table. Returns null, with
 * the reason in \a error, when GDAL's "GTiff" driver is missing or the file cannot be created.
 */
GDALDatasetUniquePtr createByteGeoTiff( const QString &path, const RasterFileInfo &grid, QString *error );

#endif // BYTEGEOTIFF_H
