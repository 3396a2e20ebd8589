#ifndef FLATTREEOUTPUTS_H
#define FLATTREEOUTPUTS_H

/**
 * Where an evaluation of FlatTreeModel writes its per-sample results (FlatTreeModel::Outputs).
 * Each pointer, when not null, receives one value per sample evaluated, sample i at index i of
 * the call; a null pointer asks for nothing of that kind, and the evaluation skips the work.
 */
struct FlatTreeOutputs
{
    //! What predict() writes: the model's prediction as OpenCV gives it.
    float *values = nullptr;
    /**
     * The mean of the trees' own predictions (leaf values; class labels for a classifier): summed
     * in tree order in double precision, divided by the tree count and rounded once to float.
     * For a regression ensemble built with setExactMean( true ) this is the prediction itself.
     */
    float *means = nullptr;
    //! The number of trees whose own prediction is at least FlatTreeModel::voteThreshold().
    int *votes = nullptr;
    /**
     * A classifier's votes per class: FlatTreeModel::classCount() counts per sample, sample i's
     * from classVotes + i * classCount(), class by class in the order of the model's class
     * labels (ascending, as OpenCV sorts them); a single tree gives its one vote to its leaf's
     * class. Not written for a regression.
     */
    int *classVotes = nullptr;
};

#endif // FLATTREEOUTPUTS_H
