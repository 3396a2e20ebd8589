#ifndef TRAININGSAMPLER_H
#define TRAININGSAMPLER_H

#include <memory>

#include <QList>

#include <gdal_priv.h>

#include <qgscoordinatereferencesystem.h>
#include <qgscoordinatetransform.h>
#include <qgscoordinatetransformcontext.h>
#include <qgsfeature.h>

#include "rasterfileinfo.h"

class ProgressSink;
class QgsVectorLayer;

/**
 * Counts of what one sampler took and left out.
 */
struct SamplingStats
{
    long long samples = 0; //!< samples added to the training layer
    long long outsideRaster =
      0; //!< points, and pixel centres inside polygons, dropped because they lie outside the raster (centres over 100000 pixels beyond it are not counted)
    long long skippedLayers = 0;   //!< layers that contributed nothing because of their geometry type (or a missing layer)
    long long readErrors = 0;      //!< samples dropped because the raster could not be read there
    long long transformErrors = 0; //!< features dropped because they could not be transformed into the raster's CRS
};

/**
 * Turns presence and absence vector layers into training samples: one point feature per pixel
 * centre inside a polygon (lines are widened by half a pixel first) and one per point, each with
 * the values of all bands of the input raster and a class value.
 */
class TrainingSampler
{
  public:
    /**
     * Creates a sampler on \a dataset (opened read-only by the caller and kept open while the
     * sampler is used), whose grid \a info describes. \a sink gets keepAlive() calls while
     * polygons are sampled; it may be null. Layers whose CRS differs from the raster's are
     * transformed with \a context. A read-only GeoTIFF is opened a second time, for reads of
     * just the sampled pixels; when that fails, \a dataset is read instead.
     */
    TrainingSampler( const RasterFileInfo &info, GDALDataset *dataset, ProgressSink *sink, const QgsCoordinateTransformContext &context );

    /**
     * Creates the empty in-memory point layer "train_points" with fields "Band_1".."Band_N"
     * (double) and "Class" (int), in the raster's CRS. The caller owns it.
     */
    std::unique_ptr<QgsVectorLayer> createTrainLayer() const;

    /**
     * Samples every layer of \a layers, in order, into \a trainLayer with class \a classValue.
     * Null layers and layers without geometry contribute nothing.
     */
    void collectTrainData( QgsVectorLayer *trainLayer, const QList<QgsVectorLayer *> &layers, int classValue );

    //! Adds one sample per pixel centre inside the polygons of \a source.
    void collectPolygonSamples( QgsVectorLayer *source, QgsVectorLayer *trainLayer, int classValue );

    //! Adds one sample per point of \a source, at the point's own position.
    void collectPointSamples( QgsVectorLayer *source, QgsVectorLayer *trainLayer, int classValue );

    /**
     * Returns a new in-memory polygon layer "buffer" holding the lines of \a lineLayer buffered
     * by half the pixel size (5 segments), in the raster's CRS. The caller owns it.
     */
    std::unique_ptr<QgsVectorLayer> createBufferLayer( QgsVectorLayer *lineLayer ) const;

    //! Returns what the sampler has taken and dropped so far.
    SamplingStats stats() const { return mStats; }

  private:
    //! Opens mDirect on the dataset's file when that file can be read without the block cache.
    void openDirectReader();

    //! Returns the transform from \a layerCrs into the raster's CRS; invalid when none is needed.
    QgsCoordinateTransform transformFrom( const QgsCoordinateReferenceSystem &layerCrs ) const;

    //! Applies \a transform (when valid) to \a geometry; false (and counted) when that fails.
    bool toRasterCrs( QgsGeometry &geometry, const QgsCoordinateTransform &transform ) const;

    //! Converts a map point to continuous pixel coordinates, without rounding.
    void toPixel( double x, double y, double &col, double &row ) const;

    //! Samples one polygonal geometry (raster CRS) into \a features.
    void samplePolygon( const QgsGeometry &geometry, const QgsFields &fields, int classValue, std::vector<float> &buffer, QgsFeatureList &features );

    //! Reads pixel (\a col, \a row) and appends a sample at (\a x, \a y); false (and counted) when the read fails.
    bool addSample( int col, int row, double x, double y, const QgsFields &fields, int classValue, std::vector<float> &buffer, QgsFeatureList &features );

    //! Appends a sample at (\a x, \a y) with the band values \a values.
    void appendSample( double x, double y, const float *values, const QgsFields &fields, int classValue, QgsFeatureList &features ) const;

    //! Hands \a features to \a trainLayer in one call, commits them and empties \a features.
    void commit( QgsVectorLayer *trainLayer, QgsFeatureList &features );

    /**
     * Reads the geometries of \a source, in the raster's CRS, hands each to \a sampleGeometry
     * with the training layer's fields, a reused band buffer and the list of new samples, and
     * commits the list to \a trainLayer. Lets events through once per feature when asked.
     */
    template <typename SampleGeometry> void collectSamples( QgsVectorLayer *source, QgsVectorLayer *trainLayer, bool keepAlivePerFeature, SampleGeometry &&sampleGeometry );

    QgsCoordinateReferenceSystem mRasterCrs;
    int mRasterWidth = 0;
    int mRasterHeight = 0;
    RasterFileInfo mInfo;
    GDALDataset *mDataset = nullptr;
    GDALDatasetUniquePtr mDirect;   // the same file opened for reads that bypass the block cache; null when not possible
    GDALDataset *mReader = nullptr; // mDirect when open, else mDataset
    ProgressSink *mSink = nullptr;
    QgsCoordinateTransformContext mContext;
    mutable SamplingStats mStats; // also counted by the const createBufferLayer()
};

#endif // TRAININGSAMPLER_H
