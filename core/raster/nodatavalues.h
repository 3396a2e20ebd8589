#ifndef NODATAVALUES_H
#define NODATAVALUES_H

#include <optional>
#include <vector>

#include <gdal_priv.h>

//! Settings key of the no-data value for input bands that have none: a number; absent or empty for none.
extern const char *const NO_DATA_KEY;

/**
 * Which pixels of a raster hold no data: those whose value in some band is that band's no-data
 * value (its own, or a value given for bands that have none), or NaN. Such pixels are neither
 * sampled nor classified; the map holds mapValue() there.
 *
 * Values are compared as the pipeline reads them, as 32-bit floats (and 8-bit bands as bytes).
 */
class NoDataValues
{
  public:
    //! Describes a raster without no-data values whose bands cannot hold NaN.
    NoDataValues() = default;

    /**
     * Reads the no-data value of every band of \a dataset; a band without one takes \a fallback
     * when given. Floating-point bands may also hold NaN.
     */
    static NoDataValues fromDataset( GDALDataset *dataset, std::optional<double> fallback = std::nullopt );

    /**
     * Returns the value the settings store gives for input bands without a no-data value of their
     * own (NO_DATA_KEY), or none when the key is absent, empty or not a number.
     */
    static std::optional<double> fromSettings();

    //! Returns 255, what the map holds where the input has no data, and the map's own no-data value.
    static constexpr unsigned char mapValue() { return 255; }

    //! Returns true when some band has a no-data value.
    bool hasValues() const { return mHasValues; }

    //! Returns true when some pixel may hold no data: a band has a no-data value or may hold NaN.
    bool isActive() const { return mHasValues || mMayHoldNaN; }

    //! Returns the number of bands described.
    int bandCount() const { return static_cast<int>( mValues.size() ); }

    //! Returns true when the pixel whose band values are \a values (bandCount() floats) holds no data.
    bool isNoData( const float *values ) const
    {
      for ( size_t b = 0; b < mValues.size(); ++b )
      {
        const float v = values[b];
        if ( v != v || ( mHas[b] && v == mValues[b] ) )
          return true;
      }
      return false;
    }

    //! As isNoData( const float * ), for a raster of 8-bit bands read as bytes.
    bool isNoData( const unsigned char *values ) const
    {
      for ( size_t b = 0; b < mBytes.size(); ++b )
      {
        if ( mBytes[b] >= 0 && values[b] == mBytes[b] )
          return true;
      }
      return false;
    }

  private:
    std::vector<float> mValues;
    std::vector<char> mHas;
    std::vector<int> mBytes; //!< a band's no-data value as a byte; -1 when none, or not a byte value
    bool mHasValues = false;
    bool mMayHoldNaN = false;
};

#endif // NODATAVALUES_H
