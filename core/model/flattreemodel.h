#ifndef FLATTREEMODEL_H
#define FLATTREEMODEL_H

#include <cstddef>
#include <vector>

#include <QString>

#include <opencv2/ml.hpp>

#include "bytewalk.h"
#include "flatnodes.h"
#include "flattreeoutputs.h"
#include "leafmasks.h"
#include "treeaggregate.h"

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
 * A classifier's prediction is the class with the most votes of its trees, of several the first
 * class index (TreeAggregate::majority()): OpenCV's rule, and since OpenCV sorts a classifier's
 * labels, a tie goes to the lowest label. Every evaluator keeps it, for 8-bit and float samples.
 *
 * Besides the prediction, an evaluation can give each sample's ensemble mean, the number of trees
 * that vote for presence and a classifier's votes per class (see Outputs), at little extra cost.
 *
 * Ensembles are evaluated with leaf masks where the model allows: every leaf of every tree is one
 * bit, and for each variable and each range of its values that no split tells apart, a row of words
 * holds the bits of the leaves whose paths agree with such a value. The AND of a sample's rows over
 * its variables leaves exactly one bit per tree, the leaf the walk would reach, so a sample takes a
 * few wide ANDs for all trees at once instead of a dependent walk per tree.
 *
 * The copy is FlatNodes; it is evaluated by NodeWalk (floats, or bytes as floats), ByteWalk
 * (bytes, by tables of directions) or LeafMasks (the masks, with the kernels of MaskKernels), each
 * forming a sample's outputs with TreeAggregate.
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
    bool isEmpty() const { return mNodes.roots().empty(); }

    //! Returns the number of variables a sample holds.
    int varCount() const { return mNodes.varCount(); }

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
    using Outputs = FlatTreeOutputs;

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
    int treeCount() const { return static_cast<int>( mNodes.roots().size() ); }

    //! Returns true for a classifier (a classification tree or forest).
    bool isClassifier() const { return mNodes.isClassifier(); }

    //! Returns a classifier's class labels, ascending, by class index; empty for a regression.
    const std::vector<int> &classLabels() const { return mNodes.classLabels(); }

    //! Returns the number of classes of a classifier (the class votes per sample, see Outputs); 0 for a regression.
    int classCount() const { return static_cast<int>( mNodes.classLabels().size() ); }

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
    TreeAggregate aggregate() const { return TreeAggregate( mNodes.isClassifier(), mNodes.classLabels(), mNodes.roots().size(), mExactMean ); }

    FlatNodes mNodes;
    ByteWalk mByteWalk;
    LeafMasks mMasks;
    ByteMethod mByteMethod = ByteMethod::Floats;
    FloatMethod mFloatMethod = FloatMethod::Walk;
    bool mWideVectors = false;
    bool mExactMean = false;
    double mVoteThreshold = 0.5;
};

#endif // FLATTREEMODEL_H
