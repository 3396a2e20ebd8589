#ifndef RASTERSMOOTHER_H
#define RASTERSMOOTHER_H

#include <QString>

#include "rasterfileinfo.h"
#include "stepresult.h"

//! Returns the smoothed companion of \a classifiedPath: its directory, base name and "_smooth.tif".
QString smoothedPath( const QString &classifiedPath );

/**
 * Writes the k x k median filter of the classified raster at \a classifiedPath to its
 * "_smooth.tif" companion, a one-band Byte GeoTIFF with the grid of \a info. An even
 * \a kernelSize is rounded up to the next odd size. The classified raster is never modified.
 * Returns a failure with the reason, and leaves no file, when the input cannot be read, its size
 * differs from the grid, the kernel size is outside 1 .. 255, the output would replace the input, or the
 * output cannot be created or written.
 */
StepResult smoothRaster( const QString &classifiedPath, const RasterFileInfo &info, int kernelSize );

/**
 * As smoothRaster() above, filtering \a stripRows rows at a time (0 chooses a height from the
 * raster's width). The result does not depend on the strip height.
 */
StepResult smoothRaster( const QString &classifiedPath, const RasterFileInfo &info, int kernelSize, int stripRows );

#endif // RASTERSMOOTHER_H
