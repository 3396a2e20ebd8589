#ifndef FOLDASSIGNMENT_H
#define FOLDASSIGNMENT_H

#include <cstddef>
#include <map>
#include <vector>

#include "classlegend.h"

class TrainingSamples;

/**
 * Puts the training samples of a run into k folds for cross-validation so that no fold is
 * scored on pixels that are near-copies of its own training pixels: all samples of one training
 * feature go to the same fold. The samples are grouped class by class, for every class of the
 * run's legend; a class with fewer features than folds is grouped by blocks of
 * blockSize × blockSize pixels instead (all its samples in one block go to the same fold).
 *
 * Folds are balanced per class: the classes in ascending order of code, each class's groups,
 * largest first, go to the fold that holds the fewest samples of that class so far (ties: the
 * fold with the fewest samples, then the lowest index). The assignment depends on the samples
 * only, so a run repeated gives the same folds. Samples of a code the legend lacks are in no
 * group and stay in fold 0.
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
     * Assigns the samples of \a samples, of the presence and absence classes, to \a folds folds
     * (at least 2). With fewer features than \a folds in a class, that class is grouped by
     * \a blockSize pixel blocks.
     */
    FoldAssignment( const TrainingSamples &samples, int folds, int blockSize = 16 );

    //! As above, for the classes of \a legend.
    FoldAssignment( const TrainingSamples &samples, const ClassLegend &legend, int folds, int blockSize = 16 );

    //! Returns the number of folds.
    int foldCount() const { return mFolds; }

    //! Returns the fold of sample \a i.
    int foldOf( long long i ) const { return mFoldOf[static_cast<std::size_t>( i )]; }

    //! Returns the samples held out in fold \a fold, in sample order.
    std::vector<long long> heldOut( int fold ) const;

    //! Returns the samples a fold's model trains on: every sample not in \a fold, in sample order.
    std::vector<long long> trainingPart( int fold ) const;

    /**
     * Returns how the samples of class \a classValue were grouped; with the presence and absence
     * legend any code other than 1 is absence. A code the legend lacks has no feature and no group.
     */
    const ClassGrouping &grouping( int classValue ) const;

    /**
     * Returns true when two classes or more have samples and every class that has samples falls
     * into two groups or more, so that each fold's model trains on samples of every class; with a
     * class in one group, the fold holding it cannot.
     */
    bool holdsOutEveryClass() const;

    //! Returns the side of the pixel blocks.
    int blockSize() const { return mBlockSize; }

  private:
    int mFolds = 0;
    int mBlockSize = 16;
    bool mPresenceAbsence = true;
    std::vector<int> mFoldOf;
    std::map<int, ClassGrouping> mGrouping; //!< by class code, every class of the legend
};

#endif // FOLDASSIGNMENT_H
