#ifndef TRAININGSAMPLES_H
#define TRAININGSAMPLES_H

#include <map>
#include <vector>

#include <opencv2/core.hpp>

#include <qgsfeatureid.h>

#include "growingarray.h"

//! Settings key of the most training samples a class may keep (see TrainingSamples::keepAtMost()); 0 for no limit.
extern const char *const MAX_SAMPLES_KEY;

/**
 * Settings key of whether a run trains on an equal number of samples of every class (see
 * TrainingSamples::keepBalanced()); false when unset.
 */
extern const char *const BALANCE_CLASSES_KEY;

//! The default most samples per class: a million.
constexpr long long DEFAULT_MAX_SAMPLES_PER_CLASS = 1000000;

//! Returns the most samples per class from the settings store; DEFAULT_MAX_SAMPLES_PER_CLASS when unset or not a whole number of 0 or more.
long long maxSamplesPerClassSetting();

/**
 * The training samples of a run in contiguous arrays: for each sample the values of all bands
 * and the pixel (column, row) they were read from; for each run of samples from one source
 * feature, the feature, its layer and the class. Samples from points also keep the point's own
 * position; all others sit at their pixel's centre.
 *
 * The values are one block of count() × bandCount() floats, sample after sample, so the
 * training matrix is a view of them, without a copy.
 */
class TrainingSamples
{
  public:
    //! Creates an empty set for rasters of \a bandCount bands.
    explicit TrainingSamples( int bandCount = 0 );

    //! Returns the number of band values a sample holds.
    int bandCount() const { return mBands; }

    //! Returns the number of samples.
    long long count() const { return static_cast<long long>( mColumns.size() ); }

    /**
     * Starts the samples of feature \a featureId of source layer \a layerIndex, with class
     * \a classValue; the samples appended next belong to it.
     */
    void beginFeature( int layerIndex, QgsFeatureId featureId, int classValue );

    //! Appends a sample of the current feature read at pixel (\a column, \a row) with \a values (bandCount() floats).
    void append( int column, int row, const float *values );

    //! As append(), for a sample that keeps its own map position (\a x, \a y), such as a point.
    void appendAt( int column, int row, double x, double y, const float *values );

    //! Returns the bandCount() values of sample \a i.
    const float *values( long long i ) const { return mValues.data() + static_cast<size_t>( i ) * static_cast<size_t>( mBands ); }

    //! Returns the pixel column sample \a i was read from.
    int column( long long i ) const { return mColumns[static_cast<size_t>( i )]; }

    //! Returns the pixel row sample \a i was read from.
    int row( long long i ) const { return mRows[static_cast<size_t>( i )]; }

    //! Returns the class of sample \a i.
    int classValue( long long i ) const { return groupOf( i ).classValue; }

    //! Returns the index of the source layer of sample \a i.
    int layerIndex( long long i ) const { return groupOf( i ).layer; }

    //! Returns the id of the source feature of sample \a i.
    QgsFeatureId featureId( long long i ) const { return groupOf( i ).feature; }

    /**
     * Returns true, with the position in \a x and \a y, when sample \a i keeps a position of its
     * own (a point); false for a sample at its pixel's centre.
     */
    bool ownPosition( long long i, double *x, double *y ) const;

    //! Returns the number of samples of class \a classValue.
    long long countOf( int classValue ) const;

    /**
     * Keeps at most \a perClass samples of each class (no limit when \a perClass is 0 or less). A
     * class with more keeps an even random subset of exactly \a perClass of them, every sample of
     * the class equally likely, in their order, with their features and positions; the same
     * \a seed gives the same subset on every platform. Frees the memory of the samples left out.
     * Returns the classes that were thinned, each with its count before.
     */
    std::map<int, long long> keepAtMost( long long perClass, unsigned long long seed );

    //! Returns the number of samples of each class that has any, by class.
    std::map<int, long long> classCounts() const;

    /**
     * Keeps the same number of samples of every class: that of the smallest class, and at most
     * \a perClass (no limit when 0 or less). Each larger class keeps an even random subset, as
     * keepAtMost() draws it with \a seed. Returns the classes that were thinned, each with its
     * count before.
     */
    std::map<int, long long> keepBalanced( long long perClass, unsigned long long seed );

    //! Returns the values as a count() × bandCount() CV_32F matrix that shares their memory.
    cv::Mat valueMatrix() const;

    //! Returns a new count() × 1 CV_32F matrix of the classes.
    cv::Mat responseMatrix() const;

  private:
    struct Group
    {
        long long first; //!< the group's first sample
        int layer;
        QgsFeatureId feature;
        int classValue;
    };

    struct Position
    {
        long long sample;
        double x;
        double y;
    };

    const Group &groupOf( long long i ) const;

    int mBands = 0;
    // Grown in place, so that collecting many samples never holds them twice.
    GrowingArray<float> mValues;
    GrowingArray<int> mColumns;
    GrowingArray<int> mRows;
    std::vector<Group> mGroups;
    std::vector<Position> mPositions; //!< in sample order
};

#endif // TRAININGSAMPLES_H
