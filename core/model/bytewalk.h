#ifndef BYTEWALK_H
#define BYTEWALK_H

#include <cstddef>
#include <vector>

#include "flattreeoutputs.h"

class FlatNodes;
class TreeAggregate;

/**
 * The trees' walk for 8-bit samples, by table: each node holds, for each of the 256 byte values,
 * the child the value goes to (0 for the node's yes child, 1 for its no child), in a table
 * shared by every node whose 256 directions are the same. A leaf leads to itself, so that every
 * sample takes exactly its tree's depth in steps and the walk needs no branch. Nodes keep
 * FlatNodes' indices, so a walk ends on the index of the leaf FlatNodes' walk reaches.
 *
 * It is built only where every node's direction is a yes or no child for every byte and no tree
 * holds a cycle; isReady() says whether it was.
 */
class ByteWalk
{
  public:
    //! Builds the tables of \a nodes. Returns false, the walk then not ready, when they cannot serve it.
    bool build( const FlatNodes &nodes );

    //! Returns true when build() made the tables.
    bool isReady() const { return !mNodes.empty(); }

    /**
     * Evaluates \a count samples of varCount() bytes, sample i from samples + i * \a stride, into
     * \a outputs, with the leaf tables of \a nodes (those it was built from) and \a aggregate.
     */
    void predict( const FlatNodes &nodes, const TreeAggregate &aggregate, const unsigned char *samples, std::size_t count, std::size_t stride,
                  const FlatTreeOutputs &outputs ) const;

  private:
    //! A node: the direction of each byte at mDirs[table], the byte at var, the two children.
    struct Node
    {
        int table = 0;
        int var = 0;
        int child[2] = { 0, 0 };
    };

    bool buildTables( const FlatNodes &nodes, std::vector<Node> &walkNodes );
    static bool treeDepths( const FlatNodes &nodes, std::vector<int> &depths );
    void walk( const unsigned char *group, std::size_t n, std::size_t stride, int root, int depth, int *leaves ) const;

    std::vector<Node> mNodes;
    std::vector<unsigned char> mDirs; //!< the distinct 256-entry direction tables
    std::vector<int> mDepths;         //!< steps from each root to its deepest leaf
};

#endif // BYTEWALK_H
