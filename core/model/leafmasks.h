#ifndef LEAFMASKS_H
#define LEAFMASKS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "flattreeoutputs.h"
#include "maskkernels.h"

class FlatNodes;
class TreeAggregate;

/**
 * The trees' leaves as bit masks, for evaluating all trees of an ensemble at once. Every leaf of
 * every tree is one bit (a slot) of a row of rowWords() 32-bit words: tree t owns the words from
 * its first word on, one bit per leaf in the order of a depth-first walk, yes child first, and the
 * words past the last tree's are zero. For each variable a split tests and each range of its
 * values that no split tells apart, a row holds the bits of the leaves whose paths agree with such
 * a value; the AND of a sample's rows over its variables then leaves exactly one bit per tree, the
 * leaf the walk would reach, so a sample takes a few wide ANDs for all trees at once instead of a
 * dependent walk per tree.
 *
 * Byte rows (one per byte value of each tested variable, shared where equal) serve 8-bit samples
 * of any model whose splits send every byte to a child; float rows (one per range between a
 * variable's sorted distinct thresholds, plus one for a missing value where every split of the
 * variable gives it a direction) serve samples of models whose splits are all ordered, and then
 * the byte rows are the float rows of the bytes' ranges. The tables are not built beyond 16 MiB,
 * nor for a model where a node is reached twice in one tree.
 */
class LeafMasks
{
  public:
    //! Builds the masks of \a nodes, as far as the model allows (see byteMasksReady(), floatMasksReady()).
    void build( const FlatNodes &nodes );

    //! Makes the vote row hold the slots whose leaf's own prediction is at least \a threshold.
    void setVoteThreshold( double threshold );

    //! Returns true when predictBytes() can be used.
    bool byteMasksReady() const { return mByteMasksReady; }

    //! Returns true when predictFloats() can be used.
    bool floatMasksReady() const { return mFloatMasksReady; }

    /**
     * Evaluates \a count samples of bytes, sample i from samples + i * \a stride, into \a outputs,
     * formed with \a aggregate (of the model the masks were built from); with eight-word vectors
     * where \a wide, which needs AVX2.
     */
    void predictBytes( const TreeAggregate &aggregate, const unsigned char *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs,
                       bool wide ) const;

    /**
     * Evaluates \a count samples of floats as above. A sample with a missing value where a split
     * gives it no direction is not evaluated: its index goes to \a walked, for the walk to meet
     * it as OpenCV does.
     */
    void predictFloats( const TreeAggregate &aggregate, const float *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs, bool wide,
                        std::vector<std::size_t> &walked ) const;

  private:
    /**
     * A variable's share of the float masks: its sorted distinct thresholds, the word offset in
     * mMasks of the row for values up to the first of them (the next rows follow, one per
     * threshold, then the row for values above them all), and the row for a missing value.
     */
    struct FloatBand
    {
        int var = 0;
        int firstThreshold = 0;
        int thresholds = 0;
        int rowOffset = 0;
        int missingOffset = -1; //!< -1: a missing value here is left to the walk
        // Equal buckets from the first threshold to the last: mBucketStarts[firstBucket + i] is the
        // first threshold in bucket i or above (-1 for a bucket with too many to count), so that
        // a value is compared with the few thresholds of its bucket only.
        int firstBucket = 0;
        int buckets = 0;
        float low = 0;
        float scale = 0;
    };

    struct LeafPaths;
    struct Counting;

    void setSlots( const FlatNodes &nodes, const LeafPaths &paths );
    void setLeafCodes( const FlatNodes &nodes, const LeafPaths &paths );
    void buildByteRows( const FlatNodes &nodes, const LeafPaths &paths );
    void buildFloatRows( const FlatNodes &nodes, const LeafPaths &paths );
    void buildBuckets( std::vector<FloatBand> &bands, const std::vector<float> &thresholds );
    static int bucketOf( const FloatBand &band, float value );
    int floatBin( const FloatBand &band, float value ) const;
    template <typename Rows>
    void evaluate( std::size_t count, Rows rows, const TreeAggregate &aggregate, const FlatTreeOutputs &outputs, bool wide,
                   std::vector<std::size_t> *walked ) const;
    void sumGroup( const std::uint32_t *acc, std::size_t n, std::size_t trees, double *sums ) const;
    void countGroupClasses( const std::uint32_t *acc, std::size_t n, bool byPlanes, std::size_t classes, std::size_t trees, int *votes ) const;

    int mMaskWords = 0;
    bool mOneWordTrees = false; //!< every tree has at most 32 leaves, tree t owning word t
    std::vector<int> mTreeFirstWord;
    std::vector<int> mTreeWordCount;
    std::vector<double> mSlotValues;      //!< per slot: the leaf value
    std::vector<double> mSlotPredictions; //!< per slot: the leaf's own prediction (value or class label)
    MaskKernels::RowWords mClassMasks;    //!< per class: a row of the slots whose leaf gives that class
    /**
     * For three classes or more, the leaves' votes as codes to add (MaskKernels::addLeafCodes()):
     * a sum of mCodeSums 64-bit words holds mClassesPerSum fields of mCodeBits bits, class k's
     * votes in field k % mClassesPerSum of word k / mClassesPerSum, wide enough for every tree's
     * vote; table a (of CODES_PER_WORD entries per word) gives each slot a one in its class's field
     * of word a. Empty where the tables would exceed their bound.
     */
    std::vector<std::uint64_t> mLeafCodes;
    //! For three to MAX_PLANE_CLASSES classes, mPlaneCount rows: row j of the slots whose class index has bit j.
    MaskKernels::RowWords mClassPlanes;
    int mPlaneCount = 0;
    int mCodeBits = 0;
    int mClassesPerSum = 0;
    int mCodeSums = 0;
    MaskKernels::RowWords mVoteMask;            //!< a row of the slots whose leaf's prediction is a vote
    MaskKernels::RowWords mMasks;               //!< the rows of every variable
    std::vector<int> mByteBands;                //!< the variables a split tests
    std::vector<std::uint32_t> mByteRowOffsets; //!< per tested variable and byte value: word offset of its row in mMasks
    std::vector<FloatBand> mFloatBands;         //!< per tested variable, for models whose splits are all ordered
    std::vector<float> mThresholds;
    std::vector<int> mBucketStarts;
    MaskKernels::RowWords mFullMask; //!< a row of every slot that holds a leaf
    bool mByteMasksReady = false;
    bool mFloatMasksReady = false;
};

#endif // LEAFMASKS_H
