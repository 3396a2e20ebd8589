#ifndef FORESTTRAINER_H
#define FORESTTRAINER_H

#include <cstdint>
#include <vector>

#include <opencv2/ml.hpp>

#include "grownnode.h"
#include "treegrower.h"
#include "variablesubsets.h"

class RankedSamples;

/**
 * Trains a classification forest as OpenCV's RTrees does, tree after tree: a bootstrap sample of
 * as many draws as there are samples, the tree grown on it with a random subset of the variables
 * at each node, then (when the forest asks for the out-of-bag error or the variables' importance)
 * the votes of the samples the bootstrap left out, and for the importance the same samples with
 * one variable's values permuted among them. Every random number comes from the calling thread's
 * cv::theRNG() in OpenCV's order: per tree the n bootstrap draws, the tree's subset draws, then
 * the permutation's; the out-of-bag predictions, which draw nothing, are spread over the cores.
 * Training stops after the forest's tree count, or earlier once the out-of-bag error is below
 * its epsilon.
 */
class ForestTrainer
{
  public:
    //! What a forest's training gives besides its trees.
    struct Result
    {
        std::vector<GrownTree> trees;
        double oobError = 0;
        std::vector<float> importance; //!< per variable, L1-normalised; empty when not asked for
        bool cancelled = false;        //!< the cancel stopped the training: the rest is to be thrown away
    };

    /**
     * Trains the forest \a forest asks for on \a samples, a classifier's; \a samples must outlive
     * the trainer. The trainer keeps its buffers until it is destroyed. \a cancel (may be null;
     * must outlive the trainer) is asked before each tree and at every node (TreeGrower::setCancel()).
     */
    ForestTrainer( const RankedSamples &samples, const cv::ml::RTrees &forest, const TrainingCancel *cancel = nullptr );

    //! Trains the forest; stops within a node of the cancel, the result then marked cancelled.
    Result train();

  private:
    void drawBootstrap( std::vector<int> &sidx, std::vector<unsigned char> &oobMask ) const;
    void drawPermutation( const std::vector<int> &oobIdx, std::vector<int> &oobPerm ) const;
    int64_t scoreOutOfBag( const GrownTree &tree, const std::vector<int> &oobIdx, const std::vector<int> *oobPerm, std::vector<int> &oobVotes,
                           std::vector<int64_t> &permutedRight ) const;

    const RankedSamples &mSamples;
    int mTrees = 0;
    double mEpsilon = 0;
    bool mVarImportance = false;
    VariableSubsets mVariables;
    TreeGrower mGrower;
    const TrainingCancel *mCancel = nullptr;
};

#endif // FORESTTRAINER_H
