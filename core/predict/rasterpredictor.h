#ifndef RASTERPREDICTOR_H
#define RASTERPREDICTOR_H

#include <gdal_priv.h>

#include "classlegend.h"
#include "nodatavalues.h"
#include "rasterwindow.h"
#include "stepresult.h"

class FlatTreeModel;
class ProbabilityModel;
class RunFeedback;

/**
 * Predicts every pixel of a raster into a one-band 8-bit raster, block by block: one thread per
 * core (the calling thread among them) takes whatever comes next of writing the next block
 * predicted, in row order (the calling thread), reading a block of rows ahead (a few threads,
 * each through a handle of its own on the input's file, uncompressed GeoTIFFs past GDAL's block
 * cache) or predicting a part of a block read (every thread; see BlockQueue). Reading, predicting and writing overlap on any number of cores,
 * and no block waits for the slowest thread of the one before it; the few blocks in flight bound
 * the memory, whatever the raster's height. Each output byte is the map value of its pixel (MapRule,
 * see predictionbyte.h): for presence and absence, of a forest 1 where at least half of its trees
 * vote for presence, of a single tree its value truncated toward zero, its low eight bits (0 for
 * a value that is not finite); for the classes of a class field (setLegend()), the code of the
 * class with most votes, ties to the lowest code, or the tree's leaf class. A pixel without data
 * (see setNoData()) gets NoDataValues::mapValue() instead, and its values never reach the model.
 */
class RasterPredictor
{
  public:
    /**
     * Predicts \a input (all its bands, in order, as the model's variables) into band 1 of
     * \a output, which has the same size (or the size of the window, see setWindow()). Both datasets must stay open while run() works.
     * Progress and cancel go through \a feedback (may be null), on the calling thread.
     */
    RasterPredictor( GDALDataset *input, GDALDataset *output, const FlatTreeModel &model, RunFeedback *feedback );

    /**
     * Predicts only \a window of the input (which must lie inside it) into an output of the
     * window's size; an empty window, the default, is the whole input.
     */
    void setWindow( const RasterWindow &window ) { mWindow = window; }

    //! Makes the map one of \a legend's classes; presence and absence by default. \a legend must outlive run().
    void setLegend( const ClassLegend &legend ) { mLegend = legend; }

    /**
     * Also writes the probability of \a probability (built for the same model and legend) into
     * \a output, an 8-bit raster of the output's size with its bandCount() bands, in the same pass.
     * Both must stay open while run() works.
     */
    void setProbability( GDALDataset *output, const ProbabilityModel *probability )
    {
      mProbabilityOutput = output;
      mProbability = probability;
    }

    /**
     * Makes blocks of about \a pixels pixels (at least one row); about 256k by default, fewer
     * when the blocks in flight would hold more than 32 MiB (many bands, or values not 8-bit).
     */
    void setBlockPixels( int pixels ) { mBlockPixels = pixels; }

    //! Tells which input pixels hold no data; none by default. \a noData must describe the input's bands.
    void setNoData( const NoDataValues &noData ) { mNoData = noData; }

    //! Returns how many pixels the last run() found without data.
    long long noDataPixels() const { return mNoDataPixels; }

    /**
     * Reads through \a readers handles of their own on the input's file, each used by one thread,
     * as many blocks at once (fewer when there are fewer threads besides the one that writes);
     * by default (0) one per core, at most 4. An input that cannot be opened again (in memory, or
     * open for update) is read through itself, one block at a time.
     */
    void setReaders( int readers ) { mReaders = readers; }

    /**
     * Predicts the whole raster. Returns a failure naming the rows when a block cannot be read or
     * written, or when a categorical split meets a value that is not a whole number; returns a
     * cancelled result within a block of the cancel. Throws, once every thread has ended, what
     * reading or writing threw on any thread.
     */
    StepResult run();

  private:
    GDALDataset *mInput = nullptr;
    GDALDataset *mOutput = nullptr;
    const FlatTreeModel &mModel;
    RunFeedback *mFeedback = nullptr;
    RasterWindow mWindow;
    ClassLegend mLegend = ClassLegend::presenceAbsence();
    GDALDataset *mProbabilityOutput = nullptr;
    const ProbabilityModel *mProbability = nullptr;
    int mBlockPixels = 262144;
    int mReaders = 0;
    NoDataValues mNoData;
    long long mNoDataPixels = 0;
};

#endif // RASTERPREDICTOR_H
