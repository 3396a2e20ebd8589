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
 * differs from the grid, or the output cannot be created.
 */
StepResult smoothRaster( const QString &classifiedPath, const RasterFileInfo &info, int kernelSize );

#endif // RASTERSMOOTHER_H
