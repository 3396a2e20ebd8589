#ifndef FLATTREEMODEL_H
#define FLATTREEMODEL_H

#include <cstddef>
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

    //! How predictBytes() evaluates the trees.
    enum class ByteMethod
    {
      Floats, //!< converts each sample to floats and walks the nodes as predict() does
      Walk,   //!< walks per-node tables of the 256 directions
    };

    //! Returns the method predictBytes() uses; after build(), the fastest one available.
    ByteMethod byteMethod() const { return mByteMethod; }

    /**
     * Makes predictBytes() use \a method, for comparisons. Returns false, changing nothing, when
     * the model cannot be evaluated that way (a method that build() did not prepare).
     */
    bool setByteMethod( ByteMethod method );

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
     * Predicts \a count samples of 8-bit values; sample i is varCount() bytes starting at
     * samples + i * \a stride. Writes to \a results the values predict() gives for the same values
     * as floats. Every byte is a whole number, so this cannot fail.
     */
    void predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, float *results ) const;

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

    bool evaluate( const float *sample, float *result, std::vector<int> &votes ) const;
    int categoryNext( const Node &node, float value, bool *ok ) const;
    void buildByteWalk();
    void walkBytes( const unsigned char *group, std::size_t n, std::size_t stride, std::size_t tree, int *leaves ) const;
    float finish( double sum, const int *votes, int lastClass ) const;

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
    std::vector<double> mLeafValues; //!< per node: the leaf value
    std::vector<int> mLeafClasses;   //!< per node: the leaf class index
    int mVarCount = 0;
    bool mClassifier = false;
    float mScale = 1.f;
    bool mExactMean = false;
};

#endif // FLATTREEMODEL_H
