#ifndef RASTERFILEINFO_H
#define RASTERFILEINFO_H

#include <QString>

#include <gdal_priv.h>

struct RasterWindow;

/**
 * Describes the grid of one raster file: size, band count, geotransform and its inverse,
 * pixel size and projection. It is read through GDAL in one step and owns no GDAL handle,
 * so it stays valid after the file is closed or deleted.
 */
class RasterFileInfo
{
  public:
    //! Creates an empty description; nothing but projection() has a meaning until open().
    RasterFileInfo();

    //! Creates a description and opens it on \a path.
    explicit RasterFileInfo( const QString &path );

    /**
     * (Re)reads every member from the raster at \a path. When GDAL cannot open the file the
     * description becomes invalid (isValid() is false), lastError() holds GDAL's reason and
     * the previous grid values are kept; returns false in that case.
     */
    bool open( const QString &path );

    /**
     * Opens the raster at \a path read-only, describes it as open() does and returns the dataset,
     * so that the file is opened once for its description and its pixels. Returns null, with the
     * reason in lastError(), when GDAL cannot open it.
     */
    GDALDatasetUniquePtr openDataset( const QString &path );

    /**
     * Returns the grid of \a window of this grid: the window's size, the geotransform moved to
     * the window's top-left corner, the same projection and band count. The window is taken as
     * given; the caller checks that it lies inside the grid.
     */
    RasterFileInfo window( const RasterWindow &window ) const;

    //! Returns true when the last open() succeeded.
    bool isValid() const { return mValid; }

    //! Returns why the last open() failed; empty after a success.
    QString lastError() const { return mLastError; }

    //! Copies the geotransform into \a transform.
    void getGeoTransform( double *transform ) const;

    //! Copies the inverse geotransform into \a transform.
    void getInvGeoTransform( double *transform ) const;

    /**
     * Converts map point (\a x, \a y) to the nearest grid line in each pixel axis, halves
     * rounding up: floor( c + 0.5 ), floor( r + 0.5 ). This is a pixel corner index, not the
     * index of the pixel that contains the point.
     */
    void mapToPixel( double x, double y, double *col, double *row ) const;

    //! Converts pixel coordinates to a map point, with no half-pixel offset.
    void pixelToMap( double col, double row, double *x, double *y ) const;

    /**
     * Applies the inverse geotransform to (\a a, \a b) when \a inverse is true, the forward
     * geotransform otherwise.
     */
    void applyGeoTransform( double a, double b, bool inverse, double *outA, double *outB ) const;

    //! Returns the number of bands.
    int bandCount() const { return mBandCount; }

    //! Returns the number of columns, as a whole number held in a double.
    double width() const { return mWidth; }

    //! Returns the number of rows, as a whole number held in a double.
    double height() const { return mHeight; }

    //! Returns the x change per column, with its sign.
    double pixelSize() const { return mPixelSize; }

    //! Returns the projection as WKT; empty when the file has none.
    QString projection() const { return mProjection; }

    //! Returns true when the file gives a geotransform; without one the grid is GDAL's default, columns and rows as coordinates.
    bool hasGeoTransform() const { return mHasGeoTransform; }

    //! Returns the number of ground control points the file holds (which place a raster that has no geotransform of its own).
    int gcpCount() const { return mGcpCount; }

  private:
    void describe( GDALDataset &dataset );
    void computeInvGeoTransform();

    double mGeoTransform[6];
    double mInvGeoTransform[6];
    double mWidth = 0;
    double mHeight = 0;
    double mPixelSize = 0;
    int mBandCount = 0;
    QString mProjection;
    bool mHasGeoTransform = false;
    int mGcpCount = 0;
    bool mValid = false;
    QString mLastError;
};

#endif // RASTERFILEINFO_H
