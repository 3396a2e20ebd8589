#ifndef RASTERSMOOTHER_H
#define RASTERSMOOTHER_H

#include <QString>

#include "rasterfileinfo.h"
#include "rasterwindow.h"
#include "stepresult.h"

class RunFeedback;

//! Returns the smoothed companion of \a classifiedPath: its directory, base name and "_smooth.tif".
QString smoothedPath( const QString &classifiedPath );

/**
 * The files of one smoothing: the classified raster read, the smoothed raster written, and the
 * names messages give them (the files a run writes under temporary names are known to the user
 * by their final names).
 */
struct SmoothingFiles
{
    QString input;
    QString output;
    QString inputName;  //!< empty: input
    QString outputName; //!< empty: output
};

//! How a classified raster is generalised.
enum class SmoothingMethod
{
  Median,   //!< each pixel takes the median of its window: a presence and absence map
  Majority, //!< each pixel takes its window's most frequent class (see majorityFilter()): a map of classes
};

/**
 * Writes the k x k filter \a method of the classified raster \a files.input to \a files.output, a
 * one-band Byte GeoTIFF with the grid of \a info, \a stripRows rows at a time (0 chooses a height
 * from the raster's width; the result does not depend on it). An even \a kernelSize is rounded up
 * to the next odd size. The classified raster is never modified. When it has a no-data value,
 * the smoothed raster has the same one, its pixels without data stay so, and each other pixel
 * takes the median of the pixels with data in its window (the lower middle one for an even count)
 * or their most frequent class. Both filters replicate the borders: a window reaching past an edge
 * counts the edge pixels again, as cv::medianBlur does. A colour table and category names of band 1
 * are carried over to the smoothed raster.
 *
 * Progress and cancel go through \a feedback (may be null), once per batch of strips. Returns a
 * failure with the reason when the input cannot be read, its size differs from the grid, the
 * kernel size is outside 1 .. 255, or the output cannot be created or written; the output may
 * then be partly written, and the caller's transaction removes it.
 *
 * This is the engine's filter, which takes any size it can compute. The sizes a run and its
 * fronts take (odd, 1 to 11) are the kernel size's row of the run's table of options
 * (RunOptions), which the run checks before anything is read.
 */
StepResult smoothRaster( const SmoothingFiles &files, const RasterFileInfo &info, int kernelSize, RunFeedback *feedback = nullptr, int stripRows = 0,
                         SmoothingMethod method = SmoothingMethod::Median );

/**
 * Writes the k x k filter \a method of \a window of the classified raster \a files.input to
 * \a files.output, a one-band Byte GeoTIFF of the window's size on the grid \a windowGrid. The
 * filter reads up to (k - 1) / 2 rows and columns of context around the window, so that the
 * window's pixels get the values the whole raster's filter gives them; put together, the windows
 * of a raster are its smoothRaster(). With \a kernelSize 1 this copies the window.
 *
 * Fails as smoothRaster() does, and when the window does not lie inside the classified raster or
 * \a windowGrid is not of the window's size.
 */
StepResult smoothRasterWindow( const SmoothingFiles &files, const RasterFileInfo &windowGrid, const RasterWindow &window, int kernelSize,
                               RunFeedback *feedback = nullptr, int stripRows = 0, SmoothingMethod method = SmoothingMethod::Median );

#endif // RASTERSMOOTHER_H
