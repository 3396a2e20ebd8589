/*
 * Bounds arithmetic for a pixel window: testing it against a raster's size, widening it by a
 * margin cut at the raster's edges, and printing it.
 */
#include "rasterwindow.h"

#include <algorithm>

bool RasterWindow::fitsIn( int rasterWidth, int rasterHeight ) const
{
  // Compared as long long: an offset plus a size near INT_MAX must not wrap around.
  return !isEmpty() && xOffset >= 0 && yOffset >= 0 && static_cast<long long>( xOffset ) + width <= rasterWidth &&
         static_cast<long long>( yOffset ) + height <= rasterHeight;
}

RasterWindow RasterWindow::grown( int margin, int rasterWidth, int rasterHeight ) const
{
  const int left = std::max( 0, xOffset - margin );
  const int top = std::max( 0, yOffset - margin );
  // The sum is made in long long so it cannot overflow before the cut. Columns 5 to 14 with margin
  // 8 in a raster 100 wide give left 0 and right 23, so width 23.
  const int right = static_cast<int>( std::min<long long>( rasterWidth, static_cast<long long>( xOffset ) + width + margin ) );
  const int bottom = static_cast<int>( std::min<long long>( rasterHeight, static_cast<long long>( yOffset ) + height + margin ) );
  return { left, top, right - left, bottom - top };
}

QString RasterWindow::toString() const
{
  return QStringLiteral( "%1 %2 %3 %4" ).arg( xOffset ).arg( yOffset ).arg( width ).arg( height );
}
