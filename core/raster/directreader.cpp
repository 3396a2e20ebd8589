/*
 * Reopens a dataset's file by its description and hands back the second handle only once its size,
 * band count and band types match the first.
 */
#include "directreader.h"

#include <cpl_conv.h>
#include <cpl_error.h>

GDALDatasetUniquePtr openDirectReader( GDALDataset *dataset )
{
  if ( !dataset || dataset->GetAccess() != GA_ReadOnly )
    return nullptr;
  GDALDriver *driver = dataset->GetDriver();
  const char *path = dataset->GetDescription();
  if ( !driver || !path || !*path || EQUAL( driver->GetDescription(), "MEM" ) )
    return nullptr;

  // Puts the caller's GDAL error state back on return, so that a failed attempt here leaves no
  // error behind.
  const CPLErrorStateBackuper errorState;
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  // Read by GDAL when the file is opened; set for this thread only.
  const CPLConfigOptionSetter directIo( "GTIFF_DIRECT_IO", "YES", false );
  // A null-terminated list that admits only the driver already in use, so no other format can
  // claim the path.
  const char *const drivers[] = { driver->GetDescription(), nullptr };
  GDALDatasetUniquePtr reader( GDALDataset::Open( path, GDAL_OF_RASTER | GDAL_OF_READONLY, drivers ) );
  if ( !reader || reader->GetRasterXSize() != dataset->GetRasterXSize() || reader->GetRasterYSize() != dataset->GetRasterYSize() ||
       reader->GetRasterCount() != dataset->GetRasterCount() )
    return nullptr;
  for ( int b = 1; b <= dataset->GetRasterCount(); ++b )
  {
    if ( reader->GetRasterBand( b )->GetRasterDataType() != dataset->GetRasterBand( b )->GetRasterDataType() )
      return nullptr;
  }
  return reader;
}
