/*
 * Reads a raster's grid through GDAL and converts between pixel and map coordinates with an affine
 * transform and its inverse. Every way of opening goes through openDataset(), which fills the
 * members by describe(); window() derives a shifted copy without touching the file. The inverse is
 * derived state, so code that changes mGeoTransform must call computeInvGeoTransform() afterwards.
 */
#include "rasterfileinfo.h"

#include <algorithm>
#include <cmath>

#include <QObject>
#include <cpl_error.h>
#include <gdal_priv.h>

#include "enginetext.h"
#include "gdalerror.h"
#include "rasterwindow.h"

RasterFileInfo::RasterFileInfo()
{
  // An identity grid, so that an unopened description converts coordinates harmlessly.
  const double identity[6] = { 0, 1, 0, 0, 0, 1 };
  std::copy( identity, identity + 6, mGeoTransform );
  std::copy( identity, identity + 6, mInvGeoTransform );
}

RasterFileInfo::RasterFileInfo( const QString &path )
  : RasterFileInfo()
{
  open( path );
}

bool RasterFileInfo::open( const QString &path )
{
  // The returned dataset is a temporary, so the file is closed again before this returns.
  return static_cast<bool>( openDataset( path ) );
}

GDALDatasetUniquePtr RasterFileInfo::openDataset( const QString &path )
{
  GDALAllRegister();
  CPLErrorReset();
  GDALDatasetUniquePtr dataset;
  {
    // Silences GDAL's output for the open alone; the error itself stays recorded for the message
    // below.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    dataset.reset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  }
  if ( !dataset )
  {
    mValid = false;
    mLastError = EngineText::tr( "Cannot open raster %1: %2" ).arg( path, lastGdalError() );
    return nullptr;
  }
  describe( *dataset );
  return dataset;
}

void RasterFileInfo::describe( GDALDataset &dataset )
{
  mWidth = dataset.GetRasterXSize();
  mHeight = dataset.GetRasterYSize();
  mBandCount = dataset.GetRasterCount();
  // A file without a geotransform gets GDAL's default (0, 1, 0, 0, 0, 1).
  mHasGeoTransform = dataset.GetGeoTransform( mGeoTransform ) == CE_None;
  mGcpCount = dataset.GetGCPCount();
  mProjection = QString::fromUtf8( dataset.GetProjectionRef() );
  mPixelSize = mGeoTransform[1];

  computeInvGeoTransform();
  mValid = true;
  mLastError.clear();
}

RasterFileInfo RasterFileInfo::window( const RasterWindow &window ) const
{
  // The copy keeps pixel size, projection and band count, as a window moves the origin but does
  // not rescale.
  RasterFileInfo grid( *this );
  grid.mWidth = window.width;
  grid.mHeight = window.height;
  // As gdal_translate -srcwin moves the origin, so that tiles and the whole raster share one grid.
  const double *g = mGeoTransform;
  // With an origin x of 500000, 10 units per column and no rotation, an xOffset of 100 gives
  // 501000. The offsets are summed first; regrouping could change the last bits.
  grid.mGeoTransform[0] = g[0] + ( window.xOffset * g[1] + window.yOffset * g[2] );
  grid.mGeoTransform[3] = g[3] + ( window.xOffset * g[4] + window.yOffset * g[5] );
  grid.computeInvGeoTransform();
  return grid;
}

void RasterFileInfo::computeInvGeoTransform()
{
  const double *g = mGeoTransform;
  const double det = g[1] * g[5] - g[2] * g[4];
  // A degenerate transform keeps the previous inverse.
  if ( std::fabs( det ) < 1e-15 )
    return;

  // For g[1] = 10, g[5] = -10 and no rotation, det is -100 and v[1] becomes 0.1. An origin x of
  // 500000 gives v[0] = -50000, so that x maps back to column 0.
  const double r = 1.0 / det;
  double *v = mInvGeoTransform;
  v[1] = g[5] * r;
  v[2] = -g[2] * r;
  v[4] = -g[4] * r;
  v[5] = g[1] * r;
  v[0] = ( g[2] * g[3] - g[0] * g[5] ) * r;
  v[3] = ( g[0] * g[4] - g[1] * g[3] ) * r;
}

void RasterFileInfo::getGeoTransform( double *transform ) const
{
  // The caller provides room for six doubles.
  std::copy( mGeoTransform, mGeoTransform + 6, transform );
}

void RasterFileInfo::getInvGeoTransform( double *transform ) const
{
  std::copy( mInvGeoTransform, mInvGeoTransform + 6, transform );
}

void RasterFileInfo::applyGeoTransform( double a, double b, bool inverse, double *outA, double *outB ) const
{
  // The inputs are copies, so the outputs may point at the caller's own input variables.
  const double *t = inverse ? mInvGeoTransform : mGeoTransform;
  *outA = t[0] + a * t[1] + b * t[2];
  *outB = t[3] + a * t[4] + b * t[5];
}

void RasterFileInfo::pixelToMap( double col, double row, double *x, double *y ) const
{
  applyGeoTransform( col, row, false, x, y );
}

void RasterFileInfo::mapToPixel( double x, double y, double *col, double *row ) const
{
  double c = 0;
  double r = 0;
  // Without rotation, dividing directly avoids the rounding in the stored inverse, which could tip
  // a value lying on a half to the other side. With origin 500000 and size 10, x = 500015 gives
  // 1.5 and so column 2.
  if ( mGeoTransform[2] == 0 && mGeoTransform[4] == 0 )
  {
    c = ( x - mGeoTransform[0] ) / mGeoTransform[1];
    r = ( y - mGeoTransform[3] ) / mGeoTransform[5];
  }
  else
  {
    applyGeoTransform( x, y, true, &c, &r );
  }
  *col = std::floor( c + 0.5 );
  *row = std::floor( r + 0.5 );
}
