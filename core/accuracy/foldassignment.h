#ifndef FOLDASSIGNMENT_H
#define FOLDASSIGNMENT_H

#include <cstddef>
#include <vector>

class TrainingSamples;

/**
 * Puts the training samples of a run into k folds for cross-validation so that no fold is
 * scored on pixels that are near-copies of its own training pixels: all samples of one training
 * feature go to the same fold. A class with fewer features than folds is grouped by blocks of
 * blockSize × blockSize pixels instead (all its samples in one block go to the same fold).
 *
 * Folds are balanced per class: each class's groups, largest first, go to the fold that holds the
 * fewest samples of that class so far (ties: the fold with the fewest samples, then the lowest
 * index). The assignment depends on the samples only, so a run repeated gives the same folds.
 */
class FoldAssignment
{
  public:
    //! How the samples of one class were grouped.
    struct ClassGrouping
    {
        bool byBlocks = false; //!< grouped by pixel blocks because the class has fewer features than folds
        int features = 0;      //!< distinct training features (layer and feature id) of the class
        int groups = 0;        //!< groups put into folds: the features, or the blocks
        long long samples = 0;
    };

    FoldAssignment() = default;

    /**
     * Assigns the samples of \a samples to \a folds folds (at least 2). With fewer features than
     * \a folds in a class, that class is grouped by \a blockSize pixel blocks.
     */
    FoldAssignment( const TrainingSamples &samples, int folds, int blockSize = 16 );

    //! Returns the number of folds.
    int foldCount() const { return mFolds; }

    //! Returns the fold of sample \a i.
    int foldOf( long long i ) const { return mFoldOf[static_cast<std::size_t>( i )]; }

    //! Returns the samples held out in fold \a fold, in sample order.
    std::vector<long long> heldOut( int fold ) const;

    //! Returns the samples a fold's model trains on: every sample not in \a fold, in sample order.
    std::vector<long long> trainingPart( int fold ) const;

    //! Returns how the samples of class \a classValue (0 or 1) were grouped.
    const ClassGrouping &grouping( int classValue ) const { return mGrouping[classValue == 1 ? 1 : 0]; }

    /**
     * Returns true when every class falls into two groups or more, so that each fold's model
     * trains on samples of both classes; with a class in one group, the fold holding it cannot.
     */
    bool holdsOutEveryClass() const { return mGrouping[0].groups >= 2 && mGrouping[1].groups >= 2; }

    //! Returns the side of the pixel blocks.
    int blockSize() const { return mBlockSize; }

  private:
    int mFolds = 0;
    int mBlockSize = 16;
    std::vector<int> mFoldOf;
    ClassGrouping mGrouping[2];
};

#endif // FOLDASSIGNMENT_H
