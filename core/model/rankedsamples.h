#ifndef RANKEDSAMPLES_H
#define RANKEDSAMPLES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <opencv2/ml.hpp>

/**
 * The training samples of one model, ranked once for every tree grown on them. Each variable's
 * distinct values are kept in ascending order (distinct( var )), and each sample becomes a record:
 * its rank (position among those distinct values) for every variable, in order, then its outcome
 * code, each of rankBytes() bytes, the record padded with zeros to a whole number of 8-byte words
 * (recordStride() ranks). Records lie in sample order, record s at records() + s * recordStride().
 * A rank orders samples exactly as their values do (equal values, -0 and 0 among them, share a
 * rank), so a split between two ranks is a split between two values.
 *
 * The outcome code is a classifier's class index (OpenCV's normalised response), or a regression
 * response plus RESPONSE_OFFSET, so that it is never negative; a node's counts are then whole
 * numbers: cellWidth() values per cell, the class counts or the count, sum and sum of squares of
 * the responses (see count()). A missing value (OpenCV's FLT_MAX) is ranked as the variable's
 * substitute, as OpenCV's training replaces it.
 *
 * The tables OpenCV keeps beside its trees (variable types, category maps, class labels, missing
 * substitutes) are kept as the data gave them, for writing the trained model back.
 */
class RankedSamples
{
  public:
    //! Added to a regression response for its outcome code: responses lie in [-2^14, 2^14].
    static constexpr int64_t RESPONSE_OFFSET = 16384;

    /**
     * Reads and ranks \a data. Returns false, the object then unusable, when the data asks for
     * what the ranking does not do: a layout other than a sample per row, a subset of samples or
     * variables, a categorical variable, sample weights other than 1, a NaN value, responses of a
     * regression that are not whole numbers within [-2^14, 2^14], class counts whose squared sums
     * a double cannot hold exactly, no sample or more than 2^24 samples.
     */
    bool read( const cv::Ptr<cv::ml::TrainData> &data );

    //! Returns the number of samples.
    int count() const { return mCount; }

    //! Returns the number of variables of a sample.
    int varCount() const { return mVars; }

    //! Returns true when the responses are class labels.
    bool isClassifier() const { return mClassifier; }

    //! Returns the number of classes of a classifier.
    int classCount() const { return mClasses; }

    //! Returns the values of sample \a sample as the data holds them (missing values marked FLT_MAX).
    const float *row( int sample ) const { return mRows + static_cast<size_t>( sample ) * mRowStep; }

    //! Returns the value that stands for a missing value of variable \a var.
    float missingSubstitute( int var ) const { return mMissingSubst[static_cast<size_t>( var )]; }

    //! Returns the class index of sample \a sample of a classifier.
    int label( int sample ) const { return mLabels[static_cast<size_t>( sample )]; }

    //! Returns the distinct values of variable \a var, ascending; rank r stands for the value at r.
    const std::vector<float> &distinct( int var ) const { return mDistinct[static_cast<size_t>( var )]; }

    //! Returns the bytes of a rank in the records: 1, 2 or 4, the fewest that hold every rank and outcome code.
    int rankBytes() const { return mRankBytes; }

    //! Returns the ranks of type \a Rank in a record.
    template <typename Rank> size_t recordStride() const
    {
      const size_t bytes = ( static_cast<size_t>( mVars ) + 1 ) * sizeof( Rank );
      return ( ( bytes + 7 ) / 8 * 8 ) / sizeof( Rank );
    }

    //! Returns every sample's record, of ranks of type \a Rank (which must be rankBytes() wide).
    template <typename Rank> const Rank *records() const { return reinterpret_cast<const Rank *>( mRecords.data() ); }

    //! Returns the number of values of a cell of counts.
    int cellWidth() const { return mClassifier ? mClasses : 3; }

    //! Adds one sample of outcome \a code to the counts \a cell.
    void count( int64_t *cell, int64_t code ) const
    {
      if ( mClassifier )
      {
        ++cell[code];
      }
      else
      {
        const int64_t t = code - RESPONSE_OFFSET;
        ++cell[0];
        cell[1] += t;
        cell[2] += t * t;
      }
    }

    //! Copies a record of \a words 8-byte words.
    static void copyRecord( void *to, const void *from, size_t words )
    {
      auto *t = static_cast<unsigned char *>( to );
      const auto *f = static_cast<const unsigned char *>( from );
      if ( words == 1 )
      {
        std::memcpy( t, f, 8 );
        return;
      }
      for ( size_t w = 0; w < words; ++w )
        std::memcpy( t + 8 * w, f + 8 * w, 8 );
    }

    //! Returns the variable types as the data gave them, the response's last.
    const std::vector<unsigned char> &varTypes() const { return mVarType; }
    //! Returns the data's category offsets per variable (empty without categorical variables).
    const std::vector<cv::Vec2i> &categoryOffsets() const { return mCatOfs; }
    //! Returns the data's category map (empty without categorical variables).
    const std::vector<int> &categoryMap() const { return mCatMap; }
    //! Returns a classifier's class labels, by class index.
    const std::vector<int> &classLabels() const { return mClassLabels; }
    //! Returns the missing-value substitutes, one per variable.
    const std::vector<float> &missingSubstitutes() const { return mMissingSubst; }

  private:
    bool readResponses( const cv::Ptr<cv::ml::TrainData> &data );
    float valueOf( int sample, int var ) const;
    bool rankValues( std::vector<uint32_t> &ranks );
    void rankSmallValues( const std::vector<float> &column, std::vector<float> &distinct, uint32_t *ranks, std::vector<int> &slot,
                          std::vector<float> &first ) const;
    void buildRecords( const std::vector<uint32_t> &ranks );
    template <typename Rank> void buildRecords( const std::vector<uint32_t> &ranks );
    int64_t outcomeCode( int sample ) const;

    cv::Mat mSamples;
    const float *mRows = nullptr;
    size_t mRowStep = 0;
    int mCount = 0;
    int mVars = 0;
    bool mClassifier = false;
    int mClasses = 0;
    std::vector<unsigned char> mVarType;
    std::vector<cv::Vec2i> mCatOfs;
    std::vector<int> mCatMap;
    std::vector<int> mClassLabels;
    std::vector<float> mMissingSubst;
    std::vector<int> mLabels;
    std::vector<int> mResponses;
    std::vector<std::vector<float>> mDistinct;
    int mRankBytes = 4;
    std::vector<uint8_t> mRecords;
};

#endif // RANKEDSAMPLES_H
