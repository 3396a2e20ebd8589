#ifndef PROBABILITYMODEL_H
#define PROBABILITYMODEL_H

#include <cstddef>
#include <vector>

#include <QString>

#include <opencv2/ml.hpp>

class FlatTreeModel;
class TrainingSamples;

/**
 * The presence probability of a run's model, as a percentage per pixel (0..100): for a forest,
 * the share of its trees that vote presence; for a single tree, the presence share of the
 * training samples in the leaf a pixel reaches. 255 where the map has no value (a prediction
 * that is not finite).
 *
 * It predicts the map's values at the same time, through the run's FlatTreeModel, so that the
 * map and its probability come from one pass over the pixels.
 */
class ProbabilityModel
{
  public:
    //! The percentage of a pixel without a value.
    static constexpr unsigned char NO_VALUE = 255;

    /**
     * Prepares the probability of \a model, of which \a flat is the flat copy, trained on
     * \a training (a tree's leaf shares are counted on these samples). Returns false, with the
     * reason in \a error, for a tree whose splits are not all on ordered bands.
     */
    bool build( const cv::ml::DTrees &model, const FlatTreeModel &flat, const TrainingSamples &training, QString *error = nullptr );

    //! Returns true for a forest's votes, false for a tree's leaf shares.
    bool isForest() const { return mForest; }

    /**
     * Predicts \a count samples as FlatTreeModel::predict() does into \a results, and their
     * percentages into \a percent; a forest's vote counts also go to \a votes when given (the
     * map takes them). Returns false where predict() does; the outputs are incomplete then.
     */
    bool predict( const FlatTreeModel &flat, const float *samples, std::size_t count, std::size_t stride, float *results, unsigned char *percent,
                  int *votes = nullptr ) const;

    //! As predict(), for 8-bit samples (FlatTreeModel::predictBytes()).
    void predictBytes( const FlatTreeModel &flat, const unsigned char *samples, std::size_t count, std::size_t stride, float *results, unsigned char *percent,
                       int *votes = nullptr ) const;

  private:
    struct Node
    {
        int var = -1;        //!< band the split tests; -1 for a leaf
        float threshold = 0; //!< go to yes when value <= threshold
        int yes = -1;        //!< next node when the rule holds (inversion applied)
        int no = -1;
        int missing = -1;          //!< next node for a missing value (FLT_MAX)
        unsigned char percent = 0; //!< leaf: the presence share of its training samples
    };

    template <typename Value> int leafOf( const Value *sample ) const;
    void fromVotes( const int *votes, const float *results, std::size_t count, unsigned char *percent ) const;

    bool mForest = false;
    int mTrees = 0;
    std::vector<Node> mNodes; //!< a single tree, root first
};

#endif // PROBABILITYMODEL_H
