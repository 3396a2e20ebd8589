#ifndef TREEAGGREGATE_H
#define TREEAGGREGATE_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "flattreeoutputs.h"

/**
 * How the leaves a sample reaches in each tree become its outputs, as OpenCV's DTrees::predict
 * forms its result with flags 0: a classifier's first class with the most votes (a single tree's
 * own leaf class), a regression's sum of leaf values, rounded to float, times a float 1 / trees
 * (or, with the exact mean, divided in double precision and rounded once). A sample's votes are
 * given as one count per class index; the sum as the leaf values added in tree order in double
 * precision. It reads the class labels of the model it was made for, which must outlive it; it
 * is made for each evaluation and copies nothing, so every evaluator can inline it.
 */
class TreeAggregate
{
  public:
    //! What the trees of one sample said: the sum of their leaf values, the last leaf's class, the trees voting.
    struct Tally
    {
        double sum = 0;
        int lastClass = -1;
        int presence = 0;
    };

    //! Forms the outputs of a model of \a trees trees with \a classLabels (empty for a regression).
    TreeAggregate( bool classifier, const std::vector<int> &classLabels, std::size_t trees, bool exactMean )
      : mClassifier( classifier )
      , mLabels( classLabels.data() )
      , mClasses( classLabels.size() )
      , mTrees( trees )
      , mScale( classifier ? 1.f : 1.f / static_cast<int>( trees ) )
      , mExactMean( exactMean )
    {}

    //! Returns true for a classifier.
    bool isClassifier() const { return mClassifier; }
    //! Returns the number of classes of a classifier.
    std::size_t classCount() const { return mClasses; }
    //! Returns the number of trees.
    std::size_t treeCount() const { return mTrees; }
    //! Returns the class label of class index \a classIdx.
    int label( std::size_t classIdx ) const { return mLabels[classIdx]; }
    //! Returns true when a regression's mean is divided in double precision.
    bool exactMean() const { return mExactMean; }
    //! Returns the factor of a regression's rounded sum: 1 / trees as a float.
    float scale() const { return mScale; }

    //! Returns a regression's prediction from the sum of its leaf values.
    float regression( double sum ) const
    {
      if ( mExactMean )
        return static_cast<float>( sum / static_cast<double>( mTrees ) );
      return static_cast<float>( sum ) * mScale;
    }

    /**
     * Returns the class index with the most of the \a classes \a votes; of several, the first.
     * This is OpenCV's rule, and as a classifier's labels ascend, the class of a tie is the one
     * of the lowest label: the rule of every map of classes.
     */
    static int majority( const int *votes, std::size_t classes )
    {
      int best = 0;
      for ( int i = 1; i < static_cast<int>( classes ); ++i )
      {
        if ( votes[best] < votes[i] )
          best = i;
      }
      return best;
    }

    //! Returns the prediction: from \a votes per class (a single tree's \a lastClass), or from \a sum.
    float prediction( double sum, const int *votes, int lastClass ) const
    {
      if ( mClassifier )
        sum = mLabels[static_cast<size_t>( mTrees > 1 ? majority( votes, mClasses ) : lastClass )];
      if ( mExactMean && !mClassifier )
        return static_cast<float>( sum / static_cast<double>( mTrees ) );
      return static_cast<float>( sum ) * mScale;
    }

    //! Returns the mean of the trees' own predictions, from \a votes per class (a single tree's \a lastClass) or \a sum.
    float mean( double sum, const int *votes, int lastClass ) const
    {
      const double trees = static_cast<double>( mTrees );
      if ( !mClassifier )
        return static_cast<float>( sum / trees );
      if ( mTrees == 1 )
        return static_cast<float>( mLabels[static_cast<std::size_t>( lastClass )] );
      double labels = 0;
      for ( std::size_t k = 0; k < mClasses; ++k )
        labels += static_cast<double>( votes[k] ) * mLabels[k];
      return static_cast<float>( labels / trees );
    }

    //! Writes sample \a i's outputs that \a outputs asks for, from its \a tally and \a votes per class.
    void store( const Tally &tally, const int *votes, const FlatTreeOutputs &outputs, std::size_t i ) const
    {
      if ( outputs.values )
        outputs.values[i] = prediction( tally.sum, votes, tally.lastClass );
      if ( outputs.means )
        outputs.means[i] = mean( tally.sum, votes, tally.lastClass );
      if ( outputs.votes )
        outputs.votes[i] = tally.presence;
      if ( outputs.classVotes && mClassifier )
        std::copy( votes, votes + mClasses, outputs.classVotes + i * mClasses );
    }

  private:
    bool mClassifier;
    const int *mLabels;
    std::size_t mClasses;
    std::size_t mTrees;
    float mScale;
    bool mExactMean;
};

#endif // TREEAGGREGATE_H
