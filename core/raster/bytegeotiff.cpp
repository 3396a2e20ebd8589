/*
 * Creates the file through GDAL's GTiff driver, then copies the grid's georeferencing onto the
 * still open dataset, which the caller owns and must close for the file to be completed on disk.
 */
#include "bytegeotiff.h"

#include <QObject>

#include <cpl_error.h>

#include "enginetext.h"
#include "gdalerror.h"
#include "rasterfileinfo.h"

GDALDatasetUniquePtr createByteGeoTiff( const QString &path, const RasterFileInfo &grid, QString *error )
{
  GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
  if ( !driver )
  {
    *error = EngineText::tr( "GDAL's GTiff driver is not available. Check the GDAL installation." );
    return nullptr;
  }
  // Clears older GDAL errors, so that a failed Create is not explained by an earlier failure.
  CPLErrorReset();
  GDALDatasetUniquePtr dataset(
    driver->Create( path.toUtf8().constData(), static_cast<int>( grid.width() ), static_cast<int>( grid.height() ), 1, GDT_Byte, nullptr ) );
  if ( !dataset )
  {
    *error = lastGdalError();
    return nullptr;
  }
  double geoTransform[6];
  grid.getGeoTransform( geoTransform );
  dataset->SetGeoTransform( geoTransform );
  dataset->SetProjection( grid.projection().toUtf8().constData() );
  return dataset;
}
