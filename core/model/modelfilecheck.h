#ifndef MODELFILECHECK_H
#define MODELFILECHECK_H

#include <QString>

#include <opencv2/core.hpp>

/**
 * Checks the model node of a model file, as parsed from its text, before OpenCV's model reader
 * sees it. OpenCV's readers trust what they read: a node list cut short leaves a split without
 * its children, a split category beyond its variable's writes outside its table, a class index
 * beyond the labels reads outside them, and each crashes later or at once. The check line only
 * tells a damaged file from a complete one; a file edited and given a new check line reaches
 * this check, which accepts only what OpenCV's writer lays out (format 3, one split per node, no
 * surrogates) and what the evaluators can walk:
 *
 * - the kind, the counts of variables and their types, with the response last, categorical for
 *   a classifier and ordered otherwise;
 * - the tables: variable indices (every band, in order), category offsets and maps, class labels
 *   (whole numbers from 0 to 255, ascending), the substitutes of missing values;
 * - for a forest, as many trees as it says (1 to MAX_TREES);
 * - each tree's node list: depth first, each node one deeper than its parent, no deeper than
 *   MAX_DEPTH, every split with both children and no node after the tree's last leaf; finite
 *   values, a classifier's class index among its labels and its value that label; each split on
 *   a variable of the model with a finite threshold, or categories of its variable.
 */
class ModelFileCheck
{
  public:
    //! The deepest node accepted: trees are grown to a depth of 25 at most.
    static constexpr int MAX_DEPTH = 64;
    //! The most trees of a forest accepted (a run grows 1000 at most).
    static constexpr int MAX_TREES = 100000;
    //! The most variables (bands) accepted.
    static constexpr int MAX_VARIABLES = 65536;

    /**
     * Checks \a model, the node "MyTree" (\a forest false) or "opencv_ml_rtrees" (\a forest true)
     * of a model file. Returns an empty string when OpenCV's reader can take it, else what is
     * wrong, in a few words for a message.
     */
    static QString check( const cv::FileNode &model, bool forest );
};

#endif // MODELFILECHECK_H
