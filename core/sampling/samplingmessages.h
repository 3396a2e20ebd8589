#ifndef SAMPLINGMESSAGES_H
#define SAMPLINGMESSAGES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <qgscoordinatetransformcontext.h>

#include "rastersource.h"

class RasterFileInfo;
struct LayerTally;
struct SamplingStats;
struct VectorSource;

/**
 * What the sampling stage tells the user about the layers and the raster it samples: how their
 * coordinates are taken, what cannot be sampled, and why a class got no sample.
 */
namespace SamplingMessages
{
  /**
   * Returns the warnings due before sampling \a layers from the raster \a rasterName of grid
   * \a raster: layers without a CRS, or whose file calls it undefined, taken to be in the raster's;
   * a raster without a CRS; a raster placed by ground control points only, which are not used.
   */
  QStringList georeferenceWarnings( const QList<VectorSource> &layers, const RasterFileInfo &raster, const QString &rasterName );

  /**
   * Returns why \a layers cannot be sampled from the raster \a rasterName of grid \a raster: the
   * first layer whose CRS cannot be transformed into the raster's with \a context (an engineering
   * or local CRS, another celestial body), or that declares a CRS QGIS cannot read, or a raster of
   * such a CRS under a layer in a CRS. Empty when every layer can be.
   */
  QString untransformableLayers( const QList<VectorSource> &layers, const RasterFileInfo &raster, const QString &rasterName,
                                 const QgsCoordinateTransformContext &context );

  //! Returns why no layer can take samples from the raster \a rasterName of grid \a raster (one placed by control points only); empty when none.
  QString rasterReason( const RasterFileInfo &raster, const QString &rasterName );

  /**
   * Says why \a layers, with what sampling them gave (\a tallies, in the same order), gave no
   * sample from the raster \a rasterName of grid \a raster: for each, no features, features that
   * could not be transformed, or its extent and the raster's when it lies off the raster (then
   * \a offRaster is set; left as it is otherwise).
   */
  QString noSampleReasons( const QList<VectorSource> &layers, const QList<LayerTally> &tallies, const RasterFileInfo &raster, const QString &rasterName,
                           bool *offRaster );

  /**
   * Returns the notices due after sampling: layers whose vertices were left out as not finite, and
   * bands whose sampled values 32-bit floats do not hold (named by \a rasters, stacked in order,
   * or by \a rasterName when their bands cannot be told apart).
   */
  QStringList afterSampling( const SamplingStats &stats, const QList<RasterSource> &rasters, const QString &rasterName );
} // namespace SamplingMessages

#endif // SAMPLINGMESSAGES_H
