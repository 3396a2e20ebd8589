#ifndef FLOAT32CHECK_H
#define FLOAT32CHECK_H

#include <map>
#include <vector>

#include <gdal_priv.h>

/**
 * Finds sampled values that the 32-bit floats the model is trained on cannot hold: those of
 * bands whose type is wider than a float's 24-bit mantissa (32- and 64-bit integers, 64-bit
 * floats) are read a second time as doubles, and a value whose float differs from it by half a
 * unit or more is counted (above 2^24 neighbouring whole numbers fall together; a band of 64-bit
 * floats is not flagged for the digits beyond a float's seventh). Bands of narrower types cost
 * nothing.
 */
class Float32Check
{
  public:
    //! The sampled values of one band that floats do not hold.
    struct Inexact
    {
        long long samples = 0;
        double min = 0; //!< the smallest such value, as the raster holds it
        double max = 0; //!< the largest
    };

    //! Checks nothing.
    Float32Check() = default;

    //! Checks the bands of \a dataset that need it.
    explicit Float32Check( GDALDataset *dataset );

    //! Returns true when some band needs checking.
    bool isActive() const { return !mBands.empty(); }

    /**
     * Reads the window at (\a col, \a row) of \a width x \a height pixels of the checked bands
     * from \a reader as doubles; false when the read fails, and check() then checks nothing.
     */
    bool read( GDALDataset *reader, int col, int row, int width, int height );

    //! Compares \a values, the floats of pixel (\a col, \a row) of the window read last, with the doubles read, and counts those that differ.
    void check( int col, int row, const float *values );

    //! Returns the bands (from 1) with values that floats do not hold.
    const std::map<int, Inexact> &inexact() const { return mInexact; }

  private:
    std::vector<int> mBands; //!< from 1
    std::vector<double> mValues;
    int mCol = 0;
    int mRow = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::map<int, Inexact> mInexact;
};

#endif // FLOAT32CHECK_H
