#ifndef RASTERWINDOW_H
#define RASTERWINDOW_H

#include <QString>

/**
 * A rectangle of whole pixels in a raster's grid: its top-left column and row and its size. An
 * empty window (no width or no height) stands for the whole raster where a window is optional.
 */
struct RasterWindow
{
    int xOffset = 0;
    int yOffset = 0;
    int width = 0;
    int height = 0;

    //! Returns the window of a whole raster of \a rasterWidth x \a rasterHeight pixels.
    static RasterWindow whole( int rasterWidth, int rasterHeight ) { return { 0, 0, rasterWidth, rasterHeight }; }

    //! Returns true when the window holds no pixel.
    bool isEmpty() const { return width <= 0 || height <= 0; }

    //! Returns true when the window is not empty and lies inside a raster of \a rasterWidth x \a rasterHeight pixels.
    bool fitsIn( int rasterWidth, int rasterHeight ) const;

    /**
     * Returns the window grown by \a margin pixels on every side and cut to a raster of
     * \a rasterWidth x \a rasterHeight pixels: the context a filter reaching \a margin pixels
     * needs to give the window's pixels the values it gives them in the whole raster.
     */
    RasterWindow grown( int margin, int rasterWidth, int rasterHeight ) const;

    //! Returns this window in the pixel coordinates of \a outer, which holds it.
    RasterWindow within( const RasterWindow &outer ) const { return { xOffset - outer.xOffset, yOffset - outer.yOffset, width, height }; }

    //! Returns the window as the command line gives it: "XOFF YOFF XSIZE YSIZE".
    QString toString() const;

    bool operator==( const RasterWindow &other ) const
    {
      return xOffset == other.xOffset && yOffset == other.yOffset && width == other.width && height == other.height;
    }
    bool operator!=( const RasterWindow &other ) const { return !( *this == other ); }
};

#endif // RASTERWINDOW_H
