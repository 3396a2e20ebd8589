#ifndef VARIABLESUBSETS_H
#define VARIABLESUBSETS_H

#include <vector>

/**
 * The variables each node of a tree tries for its split, as OpenCV's DTreesImpl::getActiveVars
 * gives them. For a single tree: all variables, in order, at every node. For a forest: a fresh
 * random choice of a fixed number at every node, drawn from the calling thread's cv::theRNG() by
 * shuffling one order of all variables that persists from node to node and from tree to tree
 * (2 draws per variable per node) and taking its first ones; so the draws, and the subsets, are
 * OpenCV's only when next() is called for exactly the nodes OpenCV asks at, in the same order.
 */
class VariableSubsets
{
  public:
    //! All of \a vars variables, in order, for every node.
    explicit VariableSubsets( int vars );

    //! A random choice of \a active of \a vars variables for every node (a forest's).
    VariableSubsets( int vars, int active );

    //! Returns the variables the next node tries; valid until the next call.
    const std::vector<int> &next();

  private:
    bool mRandom = false;
    std::vector<int> mAll;
    std::vector<int> mActive;
};

#endif // VARIABLESUBSETS_H
