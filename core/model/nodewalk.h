#ifndef NODEWALK_H
#define NODEWALK_H

#include <cstddef>
#include <vector>

#include "flatnodes.h"
#include "flattreeoutputs.h"
#include "treeaggregate.h"

/**
 * Evaluates samples by walking each tree's nodes from its root, exactly as OpenCV's predict
 * walks them: ordered splits by their threshold, categorical ones through their category,
 * missing values (FLT_MAX) by the node's missing child. Sample i of a call is the varCount()
 * floats (or bytes) from samples + i * stride; its outputs go to index i of the outputs. It reads
 * the nodes and the aggregate it was made with, which must outlive it; it is made for each
 * evaluation and holds no state of its own, so it may be used from many threads at once.
 */
class NodeWalk
{
  public:
    //! Walks the trees of \a nodes, forming the outputs with \a aggregate.
    NodeWalk( const FlatNodes &nodes, const TreeAggregate &aggregate );

    /**
     * Evaluates \a count samples into \a outputs. Returns false when a sample cannot be evaluated
     * as OpenCV's predict throws for it (a categorical value that is not a whole number, a
     * missing value where OpenCV has no direction); the outputs are incomplete then.
     */
    bool predict( const float *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs ) const;

    //! Evaluates as above the samples \a indices lists only, each into its own index of \a outputs.
    bool predictAt( const float *samples, std::size_t stride, const std::vector<std::size_t> &indices, const FlatTreeOutputs &outputs ) const;

    //! Evaluates \a count samples of bytes, each converted to floats.
    void predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs ) const;

  private:
    template <bool VOTES> bool evaluate( const float *sample, TreeAggregate::Tally &tally, std::vector<int> &votes ) const;

    const FlatNodes &mFlat;
    const TreeAggregate &mAggregate;
    const FlatNodes::Node *mNodes;
    const int *mRoots;
    std::size_t mTrees;
    const unsigned char *mLeafVotes;
    bool mClassifier;
};

#endif // NODEWALK_H
