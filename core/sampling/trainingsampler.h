#ifndef TRAININGSAMPLER_H
#define TRAININGSAMPLER_H

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

#include <gdal_priv.h>

#include <qgscoordinatereferencesystem.h>
#include <qgscoordinatetransform.h>
#include <qgscoordinatetransformcontext.h>
#include <qgsgeometry.h>
#include <qgsrectangle.h>

#include "float32check.h"
#include "nodatavalues.h"
#include "polygonscan.h"
#include "rasterfileinfo.h"

class ClassField;
class QgsFeature;
class QgsFeatureRequest;
class QgsGeometryEngine;
class RunFeedback;
class TrainingSamples;
struct VectorSource;

/**
 * What one layer gave a sampler, and what it lost.
 */
struct LayerTally
{
    QString name;
    bool sampled = true;          //!< false for a layer left out for its geometry type, for having no features to read or no class field
    bool untransformable = false; //!< its CRS cannot be transformed into the raster's: none of its features was read
    long long features = 0;       //!< features read
    long long samples = 0;
    long long transformErrors = 0;
    long long nonFiniteVertices = 0;
    long long noData = 0;
    long long outsideRaster = 0;
    QgsRectangle extent; //!< the extent of its features in the raster's CRS; null when none was placed there
};

/**
 * Counts of what one sampler took and left out.
 */
struct SamplingStats
{
    long long samples = 0; //!< samples taken
    long long outsideRaster =
      0; //!< points, and pixel centres inside polygons, dropped because they lie outside the raster (centres over 100000 pixels beyond it are not counted)
    long long skippedLayers = 0;                  //!< layers that contributed nothing because of their geometry type (or no features to read)
    long long readErrors = 0;                     //!< samples dropped because the raster could not be read there
    QString firstReadError;                       //!< GDAL's reason for the first of those
    long long noData = 0;                         //!< samples dropped because their pixel holds no data in some band (see NoDataValues)
    long long transformErrors = 0;                //!< features dropped because they could not be transformed into the raster's CRS
    long long emptyClass = 0;                     //!< features of layers with a class field left out because their class is empty
    long long nonFiniteVertices = 0;              //!< vertices left out because a coordinate is NaN or infinite
    std::map<int, Float32Check::Inexact> inexact; //!< bands (from 1) whose sampled values 32-bit floats do not hold
    QList<LayerTally> layers;                     //!< every layer in the order sampled, those left out too
};

/**
 * Turns presence and absence layers, or layers with a class field, into training samples: one
 * sample per pixel centre inside a polygon (lines are widened by half a pixel first) and one per
 * point, each with the values of all bands of the input raster and its feature's class, appended
 * to a TrainingSamples. A layer of geometry collections
 * (or of mixed geometries) has each part of a feature sampled by its own kind. Samples whose
 * pixel holds no data are left out and counted.
 *
 * Hostile geometries cost no more than the raster's size: vertices that are not finite numbers
 * are left out (and counted), a polygon reaching beyond the counted margin around the raster is
 * cut to it first, and cancel is checked inside a feature, every few hundred rows.
 */
class TrainingSampler
{
  public:
    /**
     * Creates a sampler on \a dataset (opened read-only by the caller and kept open while the
     * sampler is used), whose grid \a info describes. Layers whose CRS differs from the raster's
     * are transformed with \a context (see GeometryReprojector); a layer whose CRS cannot be
     * transformed into the raster's is not read. Progress goes through \a feedback (may be null)
     * once per feature, and cancel is checked there and inside large features. A read-only GeoTIFF is opened a second time, for reads of just the sampled
     * pixels; when that fails, \a dataset is read instead.
     */
    TrainingSampler( const RasterFileInfo &info, GDALDataset *dataset, const QgsCoordinateTransformContext &context, RunFeedback *feedback = nullptr );

    /**
     * Says how many features the coming collectTrainData() calls read in all, so that progress
     * runs over all of them; without it no progress is reported (cancel is still checked).
     */
    void setFeatureTotal( long long features ) { mFeatureTotal = features; }

    /**
     * Tells which pixels hold no data: samples there are dropped and counted (SamplingStats::noData).
     * None by default; \a noData must describe the raster's bands.
     */
    void setNoData( const NoDataValues &noData );

    /**
     * Samples every layer of \a layers, in order, into \a samples with class \a classValue;
     * layer i is recorded as source layer \a firstLayerIndex + i. Layers without features or
     * without geometry contribute nothing. Returns false when the run was cancelled.
     */
    bool collectTrainData( TrainingSamples &samples, const QList<VectorSource> &layers, int classValue, int firstLayerIndex = 0 );

    /**
     * Samples every layer of \a layers, in order, into \a samples, each feature with the class
     * code its field \a classes gives (the scan of these layers' class field); features whose
     * class is empty are left out and counted (SamplingStats::emptyClass). Layer i is recorded as
     * source layer \a firstLayerIndex + i. Returns false when the run was cancelled.
     */
    bool collectClassFieldData( TrainingSamples &samples, const QList<VectorSource> &layers, const ClassField &classes, int firstLayerIndex = 0 );

    /**
     * Returns \a line widened into a polygon by half the pixel size (5 segments per quarter
     * circle), without Z or M; empty when buffering fails.
     */
    QgsGeometry widenLine( const QgsAbstractGeometry &line ) const;

    //! Returns what the sampler has taken and dropped so far.
    SamplingStats stats() const;

    using PixelEdge = PolygonScan::Edge;

  private:
    //! Opens mDirect on the dataset's file when that file can be read without the block cache.
    void openDirectReader();

    /**
     * Returns the transform from \a layerCrs into the raster's CRS; invalid when none is needed,
     * and also when none can be made, which sets \a untransformable.
     */
    QgsCoordinateTransform transformFrom( const QgsCoordinateReferenceSystem &layerCrs, bool *untransformable ) const;

    //! True once the run was cancelled.
    bool isCancelled() const;

    //! Converts a map point to continuous pixel coordinates, without rounding.
    void toPixel( double x, double y, double &col, double &row ) const;

    //! Samples one polygonal geometry (raster CRS) into \a samples; false when cancelled.
    bool samplePolygon( const QgsGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples );

    //! Cuts \a polygon (raster CRS) to the counted margin around the raster; the polygon itself when the cut fails.
    QgsGeometry clipToMargin( const QgsGeometry &polygon );

    //! Returns the edges of every ring of \a polygon (raster CRS, no curves) in pixel space.
    std::vector<PixelEdge> pixelEdges( const QgsGeometry &polygon ) const;

    /**
     * Sets the columns and rows whose centres may lie inside \a polygon (raster CRS), with a spare
     * one on each side, clamped to a margin around the raster; \a beyond tells whether the
     * polygon reaches past that margin (or has no finite extent in pixels). Returns false when
     * there are none.
     */
    bool candidateWindow( const QgsGeometry &polygon, int &col0, int &col1, int &row0, int &row1, bool *beyond = nullptr ) const;

    //! Returns true when the centre of pixel (\a col, \a row) lies inside the geometry of the prepared \a engine.
    bool centreInside( QgsGeometryEngine &engine, int col, int row ) const;

    /**
     * The candidate pixels of a polygon inside the raster, column by column: the cells of column
     * col0 + c are cells[start[c]] .. cells[start[c + 1] - 1], rows ascending, each cell
     * row * 2 + 1 for a centre near an edge that must be tested, row * 2 for one inside.
     */
    struct CandidateColumns
    {
        int col0 = 0;
        std::vector<size_t> start;
        std::vector<int> cells;
    };

    //! Reads and appends to \a samples the candidates whose centres lie inside (\a engine), strip by strip; false when cancelled.
    bool sampleCandidates( const CandidateColumns &candidates, QgsGeometryEngine &engine, std::vector<float> &buffer, TrainingSamples &samples );

    //! Samples the points of one geometry (raster CRS) into \a samples, at their own positions.
    void samplePoints( const QgsGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples );

    //! Reads pixel (\a col, \a row) into \a buffer; false (and counted) when the read fails.
    bool readPixel( int col, int row, std::vector<float> &buffer );

    //! True when a pixel's band \a values hold data; false (and counted) when they hold no data.
    bool hasData( const float *values );

    //! Appends the pixel (\a col, \a row) whose band values are \a values, when they hold data.
    void take( int col, int row, const float *values, TrainingSamples &samples );

    //! Samples \a geometry (raster CRS) of a layer of \a type into \a samples; false when cancelled.
    bool sampleGeometry( const QgsGeometry &geometry, QgsWkbTypes::GeometryType type, std::vector<float> &buffer, TrainingSamples &samples );

    //! Samples each part of \a geometry (raster CRS) by its own kind: polygons, widened lines, points; false when cancelled.
    bool sampleParts( const QgsAbstractGeometry &geometry, std::vector<float> &buffer, TrainingSamples &samples );

    //! The class of a feature; -1 to leave it out as one whose class is empty.
    using ClassOf = std::function<int( const QgsFeature &feature )>;

    /**
     * Samples each layer of \a layers that can be sampled with collect( layer, i ), i its
     * index in \a layers; false when cancelled.
     */
    bool collectLayers( const QList<VectorSource> &layers, const std::function<bool( const VectorSource &, int )> &collect );

    /**
     * Samples the features \a request gives of \a source, one by one, in the raster's CRS, each
     * with the class \a classOf gives it; false when cancelled.
     */
    bool collectLayer( const VectorSource &source, const QgsFeatureRequest &request, const ClassOf &classOf, int layerIndex, TrainingSamples &samples );

    //! Counts a feature done and reports the progress; false when the run was cancelled.
    bool featureDone();

    QgsCoordinateReferenceSystem mRasterCrs;
    int mRasterWidth = 0;
    int mRasterHeight = 0;
    RasterFileInfo mInfo;
    GDALDataset *mDataset = nullptr;
    GDALDatasetUniquePtr mDirect;   // the same file opened for reads that bypass the block cache; null when not possible
    GDALDataset *mReader = nullptr; // mDirect when open, else mDataset
    QgsCoordinateTransformContext mContext;
    RunFeedback *mFeedback = nullptr;
    NoDataValues mNoData;
    bool mUseNoData = false;
    Float32Check mFloat32;
    long long mFeatureTotal = -1;
    long long mFeaturesDone = 0;
    mutable SamplingStats mStats;
};

#endif // TRAININGSAMPLER_H
