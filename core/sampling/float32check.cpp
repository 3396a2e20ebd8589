/*
 * Counts the samples that change by half a unit or more when held as 32-bit floats. The
 * constructor picks the bands to check, read() loads a window of them as doubles, and check()
 * compares one pixel's floats with that window. read() must therefore come before check(), while
 * the counts build up over all windows.
 */
#include "float32check.h"

#include <algorithm>
#include <cmath>

namespace
{
  //! True for a band type whose values a 32-bit float may not hold to the unit.
  bool widerThanFloat( GDALDataType type )
  {
    switch ( type )
    {
      case GDT_Int32:
      case GDT_UInt32:
      case GDT_Float64:
      case GDT_CInt32:
      case GDT_CFloat64:
#if GDAL_VERSION_NUM >= GDAL_COMPUTE_VERSION( 3, 5, 0 )
      case GDT_Int64:
      case GDT_UInt64:
#endif
        return true;
      default:
        return false;
    }
  }
} // namespace

Float32Check::Float32Check( GDALDataset *dataset )
{
  if ( !dataset )
    return;
  for ( int b = 1; b <= dataset->GetRasterCount(); ++b )
  {
    if ( widerThanFloat( dataset->GetRasterBand( b )->GetRasterDataType() ) )
      mBands.push_back( b );
  }
}

bool Float32Check::read( GDALDataset *reader, int col, int row, int width, int height )
{
  // An empty window makes check() return early if the read below fails, so stale values are not
  // compared.
  mWidth = 0;
  mHeight = 0;
  const size_t values = static_cast<size_t>( width ) * static_cast<size_t>( height ) * mBands.size();
  if ( mValues.size() < values )
    mValues.resize( values );
  // Values are interleaved by pixel: with 2 bands and width 100, a pixel takes 16 bytes and a row
  // 1600.
  const int pixelSpace = static_cast<int>( mBands.size() * sizeof( double ) );
  if ( reader->RasterIO( GF_Read, col, row, width, height, mValues.data(), width, height, GDT_Float64, static_cast<int>( mBands.size() ), mBands.data(),
                         pixelSpace, static_cast<GSpacing>( pixelSpace ) * width, sizeof( double ), nullptr ) != CE_None )
    return false;
  mCol = col;
  mRow = row;
  mWidth = width;
  mHeight = height;
  return true;
}

void Float32Check::check( int col, int row, const float *values )
{
  if ( col < mCol || col >= mCol + mWidth || row < mRow || row >= mRow + mHeight )
    return;
  const size_t offset = ( static_cast<size_t>( row - mRow ) * static_cast<size_t>( mWidth ) + static_cast<size_t>( col - mCol ) ) * mBands.size();
  for ( size_t k = 0; k < mBands.size(); ++k )
  {
    const double exact = mValues[offset + k];
    const float rounded = values[mBands[k] - 1];
    // Written negated so that a NaN difference is skipped. Example: 16777217 becomes 16777216 as a
    // float, differs by 1 and is counted.
    if ( !( std::fabs( static_cast<double>( rounded ) - exact ) >= 0.5 ) )
      continue;
    Inexact &band = mInexact[mBands[k]];
    band.min = band.samples == 0 ? exact : std::min( band.min, exact );
    band.max = band.samples == 0 ? exact : std::max( band.max, exact );
    ++band.samples;
  }
}
