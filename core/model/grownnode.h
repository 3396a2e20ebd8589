#ifndef GROWNNODE_H
#define GROWNNODE_H

#include <vector>

/**
 * One node of a tree grown by TreeGrower, as OpenCV's DTrees holds it. A tree (GrownTree) is its
 * nodes in OpenCV's order: the root first, each node before its left subtree, then its right, so
 * that left and right are indices into the same tree, always greater than the node's own. A leaf
 * has var -1 and no children; a split sends a sample left when its value of var (or that
 * variable's missing-value substitute) is at most threshold.
 */
struct GrownNode
{
    double value = 0; //!< the node's value: a class label, or a regression's mean response
    int classIdx = 0; //!< a classifier's class index of value
    int var = -1;     //!< the split's variable; -1 for a leaf
    float threshold = 0;
    float quality = 0; //!< OpenCV's quality of the split
    int left = -1;
    int right = -1;
};

using GrownTree = std::vector<GrownNode>;

#endif // GROWNNODE_H
