#ifndef FLATTREEMODEL_H
#define FLATTREEMODEL_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QString>

#include <opencv2/ml.hpp>

/**
 * A trained OpenCV decision tree or tree ensemble (cv::ml::DTrees, cv::ml::RTrees) copied into
 * flat arrays, so that pixels can be evaluated without OpenCV's per-sample overhead and from many
 * threads at once. Its predictions are the values cv::ml::DTrees::predict returns with flags 0:
 * the leaf value of a regression tree, the mean of the leaf values of a regression ensemble,
 * the majority class label of a classification tree or ensemble. Ordered and categorical splits,
 * inverted splits and missing values (FLT_MAX) are evaluated as OpenCV evaluates them.
 *
 * One case differs: a categorical value that was not seen in training makes OpenCV 4's predict fail
 * an assertion; here it takes the split's default direction (the child that received more training
 * samples), as OpenCV 2's trees did without surrogates.
 *
 * Besides the prediction, an evaluation can give each sample's ensemble mean and the number of trees
 * that vote for presence (see Outputs), at little extra cost.
 *
 * Ensembles are evaluated with leaf masks where the model allows: every leaf of every tree is one
 * bit, and for each variable and each range of its values that no split tells apart, a row of words
 * holds the bits of the leaves whose paths agree with such a value. The AND of a sample's rows over
 * its variables leaves exactly one bit per tree, the leaf the walk would reach, so a sample takes a
 * few wide ANDs for all trees at once instead of a dependent walk per tree.
 */
class FlatTreeModel
{
  public:
    /**
     * Copies the trained \a model. Returns false, with the reason in \a error when given, when the
     * model holds no tree or its tables cannot be read; the object is empty then.
     */
    bool build( const cv::ml::DTrees &model, QString *error = nullptr );

    //! Returns true when no model has been built.
    bool isEmpty() const { return mRoots.empty(); }

    //! Returns the number of variables a sample holds.
    int varCount() const { return mVarCount; }

    /**
     * Chooses how a regression ensemble's mean is formed. By default as OpenCV 4 does: the sum,
     * rounded to float, times a float 1/n, which gives 0.99999994 for 41 or 47 trees that all say
     * 1.0. With \a exact, the sum is divided by n in double precision and rounded once, so a
     * unanimous 1.0 stays 1.0 (as OpenCV 2 computed it). Single trees and classifiers are the same
     * either way.
     */
    void setExactMean( bool exact ) { mExactMean = exact; }

    /**
     * Sets the value from which a tree's own prediction (its leaf value; the class label for a
     * classifier) counts as a vote in Outputs::votes. The default is 0.5, so that with labels 0 and
     * 1 a tree votes when it says 1. It takes effect at once, also for a model already built.
     */
    void setVoteThreshold( double threshold );

    //! Returns the value from which a tree's prediction counts as a vote.
    double voteThreshold() const { return mVoteThreshold; }

    //! Per-sample results of an evaluation; each pointer, when not null, receives one value per sample.
    struct Outputs
    {
        //! What predict() writes: the model's prediction as OpenCV gives it.
        float *values = nullptr;
        /**
         * The mean of the trees' own predictions (leaf values; class labels for a classifier): summed
         * in tree order in double precision, divided by the tree count and rounded once to float.
         * For a regression ensemble built with setExactMean( true ) this is the prediction itself.
         */
        float *means = nullptr;
        //! The number of trees whose own prediction is at least voteThreshold().
        int *votes = nullptr;
    };

    //! How predictBytes() evaluates the trees.
    enum class ByteMethod
    {
      Floats, //!< converts each sample to floats and walks the nodes as predict() does
      Walk,   //!< walks per-node tables of the 256 directions
      Masks,  //!< ANDs per-variable leaf masks, all trees at once
    };

    /**
     * Returns the method predictBytes() uses; after build(), the fastest one available: the masks
     * for an ensemble, the walk for a single tree.
     */
    ByteMethod byteMethod() const { return mByteMethod; }

    /**
     * Makes predictBytes() use \a method, for comparisons. Returns false, changing nothing, when
     * the model cannot be evaluated that way (a method that build() did not prepare).
     */
    bool setByteMethod( ByteMethod method );

    //! How predict() evaluates the trees.
    enum class FloatMethod
    {
      Walk,  //!< walks the nodes of each tree
      Masks, //!< ANDs per-variable leaf masks, all trees at once (models with ordered splits only)
    };

    /**
     * Returns the method predict() uses; after build(), the fastest one available: the masks for
     * an ensemble whose splits are all ordered, the walk otherwise.
     */
    FloatMethod floatMethod() const { return mFloatMethod; }

    /**
     * Makes predict() use \a method, for comparisons. Returns false, changing nothing, when the
     * model cannot be evaluated that way.
     */
    bool setFloatMethod( FloatMethod method );

    //! Returns true when the leaf masks are ANDed eight words at a time (AVX2); by default where the processor can.
    bool wideVectors() const { return mWideVectors; }

    /**
     * Makes the leaf masks use four-word (SSE2) or, with \a wide, eight-word (AVX2) vectors, for
     * comparisons; the results are the same. Returns false, changing nothing, when the processor
     * lacks AVX2.
     */
    bool setWideVectors( bool wide );

    //! Returns true when a split tests a categorical variable.
    bool hasCategoricalSplits() const;

    //! Returns the number of trees.
    int treeCount() const { return static_cast<int>( mRoots.size() ); }

    /**
     * Predicts \a count samples; sample i is varCount() floats starting at samples + i * \a stride.
     * Writes one value per sample to \a results. Returns false when a categorical variable that a
     * split tests holds a value that is not a whole number (OpenCV's predict throws then); the
     * results are incomplete in that case.
     */
    bool predict( const float *samples, std::size_t count, std::size_t stride, float *results ) const;

    /**
     * Predicts as above, writing the outputs that \a outputs asks for. Returns false in the same
     * case; the outputs are incomplete then.
     */
    bool predict( const float *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const;

    /**
     * Predicts \a count samples of 8-bit values; sample i is varCount() bytes starting at
     * samples + i * \a stride. Writes to \a results the values predict() gives for the same values
     * as floats. Every byte is a whole number, so this cannot fail.
     */
    void predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, float *results ) const;

    //! Predicts 8-bit samples as above, writing the outputs that \a outputs asks for.
    void predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const;

  private:
    struct Node
    {
        int var = -1;        //!< sample position the split tests; -1 for a leaf
        float threshold = 0; //!< ordered split: go to yes when value <= threshold
        int subset = -1;     //!< categorical split: offset of the category bit set; -1 for ordered
        int catBegin = 0;    //!< categorical split: range of the variable's categories in mCatMap
        int catEnd = 0;
        int tableOffset = -1; //!< categorical split: start of the variable's value -> category table in mCatIndex; -1 for none
        int tableLow = 0;     //!< value of the table's first entry
        int tableSize = 0;
        int yes = -1;      //!< next node when the rule holds (inversion already applied)
        int no = -1;       //!< next node when it does not
        int missing = -1;  //!< next node for a missing value (FLT_MAX); -2 when OpenCV would throw
        int fallback = -1; //!< next node for a category unseen in training: the default direction
        double value = 0;  //!< leaf value
        int classIdx = 0;  //!< leaf class index
    };

    /**
     * A node of the 8-bit walk: the direction for each of the 256 values is looked up in the
     * table at mByteDirs[table], 0 for child[0], 1 for child[1]. A leaf leads to itself, so that
     * every sample takes exactly the tree's depth in steps and the walk needs no branch.
     */
    struct ByteNode
    {
        int table = 0;
        int var = 0;
        int child[2] = { 0, 0 };
    };

    //! What the trees of one sample said: the sum of their leaf values, the votes per class, the trees voting.
    struct Tally
    {
        double sum = 0;
        int lastClass = -1;
        int presence = 0;
    };

    /**
     * A variable's share of the float leaf masks: its sorted distinct thresholds, the word offset in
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

    static int bucketOf( const FloatBand &band, float value );
    int floatBin( const FloatBand &band, float value ) const;

    //! Walks every tree for \a sample; counts the trees voting only with \a VOTES.
    template <bool VOTES> bool evaluate( const float *sample, Tally &tally, std::vector<int> &votes ) const;
    void store( const Tally &tally, const int *votes, const Outputs &outputs, std::size_t i ) const;
    int categoryNext( const Node &node, float value, bool *ok ) const;
    void buildByteWalk();
    void buildMasks();
    void buildVoteMasks();
    void walkBytes( const unsigned char *group, std::size_t n, std::size_t stride, std::size_t tree, int *leaves ) const;
    void walkBytesOutputs( const unsigned char *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const;
    template <typename Rows> void evaluateMasks( std::size_t count, Rows rows, const Outputs &outputs, std::vector<std::size_t> *walked ) const;
    float finish( double sum, const int *votes, int lastClass ) const;
    float meanOf( double sum, const int *votes, int lastClass ) const;

    std::vector<Node> mNodes;
    std::vector<int> mRoots;
    std::vector<int> mSubsets;
    std::vector<int> mCatMap;
    std::vector<int> mCatIndex;
    std::vector<int> mClassLabels;
    std::vector<ByteNode> mByteNodes;     //!< same indices as mNodes; empty when the 8-bit walk is not available
    std::vector<unsigned char> mByteDirs; //!< the distinct 256-entry direction tables
    std::vector<int> mDepths;             //!< steps from each root to its deepest leaf
    ByteMethod mByteMethod = ByteMethod::Floats;
    std::vector<double> mLeafValues;       //!< per node: the leaf value
    std::vector<int> mLeafClasses;         //!< per node: the leaf class index
    std::vector<unsigned char> mLeafVotes; //!< per node: 1 when the leaf's prediction is a vote

    // Leaf masks. A row is mMaskWords words: tree t owns the words from mTreeFirstWord[t] on, one
    // bit per leaf ("slot" word * 32 + bit); the words past the last tree's are zero.
    int mMaskWords = 0;
    bool mOneWordTrees = false; //!< every tree has at most 32 leaves, tree t owning word t
    std::vector<int> mTreeFirstWord;
    std::vector<int> mTreeWordCount;
    std::vector<double> mSlotValues;            //!< per slot: the leaf value
    std::vector<double> mSlotPredictions;       //!< per slot: the leaf's own prediction (value or class label)
    std::vector<std::uint32_t> mClassMasks;     //!< per class: a row of the slots whose leaf gives that class
    std::vector<std::uint32_t> mVoteMask;       //!< a row of the slots whose leaf's prediction is a vote
    std::vector<std::uint32_t> mMasks;          //!< the rows of every variable
    std::vector<int> mByteBands;                //!< the variables a split tests
    std::vector<std::uint32_t> mByteRowOffsets; //!< per tested variable and byte value: word offset of its row in mMasks
    std::vector<FloatBand> mFloatBands;         //!< per tested variable, for models whose splits are all ordered
    std::vector<float> mThresholds;
    std::vector<int> mBucketStarts;
    std::vector<std::uint32_t> mFullMask; //!< a row of every slot that holds a leaf
    bool mByteMasksReady = false;
    bool mFloatMasksReady = false;
    FloatMethod mFloatMethod = FloatMethod::Walk;
    bool mWideVectors = false;

    int mVarCount = 0;
    bool mClassifier = false;
    float mScale = 1.f;
    bool mExactMean = false;
    double mVoteThreshold = 0.5;
};

#endif // FLATTREEMODEL_H
