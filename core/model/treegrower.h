#ifndef TREEGROWER_H
#define TREEGROWER_H

#include <cstdint>
#include <vector>

#include <opencv2/ml.hpp>

#include "grownnode.h"
#include "splitsearch.h"
#include "treetrainer.h"

class RankedSamples;
class VariableSubsets;

/**
 * Grows trees on ranked samples node by node, as OpenCV's DTreesImpl::addNodeAndTrySplit does:
 * depth first, a node's left subtree before its right, each node's value from its counts, then
 * the best split of the variables its VariableSubsets gives (asked once for each node that may
 * split, in that order, so that a forest's draws are OpenCV's), until a node is too small, too
 * deep, pure (a classifier) or accurate enough (a regression).
 *
 * The records of the tree's samples are copied into a buffer the grower keeps (a bootstrap
 * sample's repeats as separate records), and each node's records lie side by side there: parting
 * a node moves its left records to the front, in order, and its right records behind them, so
 * that each child is again one stretch. The ranked samples are only read.
 */
class TreeGrower
{
  public:
    //! When a node stops splitting (the model's parameters).
    struct Limits
    {
        int maxDepth = 0;
        int minSampleCount = 0;
        float regressionAccuracy = 0;
    };

    //! Returns the limits \a model's parameters set.
    static Limits limitsOf( const cv::ml::DTrees &model );

    //! Grows trees on \a samples with the variables of \a variables; both must outlive the grower.
    TreeGrower( const RankedSamples &samples, VariableSubsets &variables, const Limits &limits );

    //! Grows a tree on the samples \a samples lists by index (with repeats for a bootstrap sample).
    GrownTree grow( const std::vector<int> &samples );

    /**
     * Makes the grower ask \a cancel (may be null: never; must outlive the grower) at every node;
     * once it says true, every node left becomes a leaf without a search, so that grow() ends
     * within the node under way, with a tree to throw away (isCancelled()).
     */
    void setCancel( const TrainingCancel *cancel ) { mCancel = cancel; }

    //! Returns true once the cancel said true.
    bool isCancelled() const { return mCancelled; }

  private:
    template <typename Rank> GrownTree grow( const std::vector<int> &samples );
    template <typename Rank> int growNode( GrownTree &tree, Rank *records, int n, int depth, const std::vector<int64_t> &stats );
    template <typename Rank> int partition( Rank *records, int n, int var, int lastLeftRank );
    bool valueAndSplittable( GrownNode &node, const std::vector<int64_t> &stats, int n, int depth ) const;
    bool cancelNow();

    const RankedSamples &mSamples;
    VariableSubsets &mVariables;
    Limits mLimits;
    SplitSearch mSearch;
    std::vector<unsigned char> mRightRecords; //!< a node's right records while it is parted
    std::vector<unsigned char> mTreeRecords;  //!< the records of the tree being grown
    const TrainingCancel *mCancel = nullptr;
    bool mCancelled = false;
};

#endif // TREEGROWER_H
