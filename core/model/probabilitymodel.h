#ifndef PROBABILITYMODEL_H
#define PROBABILITYMODEL_H

#include <cstddef>
#include <vector>

#include <QString>

#include <opencv2/ml.hpp>

#include "classlegend.h"
#include "flattreeoutputs.h"

class FlatTreeModel;
class TrainingSamples;

/**
 * The probability of a run's map, in whole percent per pixel (0..100), 255 where the map has no
 * value.
 *
 * For presence and absence one band, presence: for a forest, the share of its trees that vote
 * presence; for a single tree, the presence share of the training samples in the leaf a pixel
 * reaches; 255 where the prediction is not finite. The share is rounded to the nearest percent
 * so that it is 50 or more exactly where the map shows presence (a forest's pixel where at least
 * half of its trees vote presence, a classification tree's leaf of presence): 99 votes of 200
 * read 49, not 50. A regression tree's map is the whole part of its leaf's mean: its share is
 * rounded alone.
 *
 * For the classes of a class field one band per class of the legend, in code order: for a forest,
 * the share of its trees that vote for the class; for a single tree, the class's share of the
 * training samples in the pixel's leaf. A pixel's percentages are rounded by largest remainders,
 * so that they sum to exactly 100, and a remainder tied with the one of the map's class goes to
 * the map's class first: the class the map shows, which has the most votes (or the leaf's
 * majority), keeps the largest percentage. 255 in every band where the map has no class.
 *
 * It can predict the map's values at the same time, through the run's FlatTreeModel, so that the
 * map and its probability come from one pass over the pixels.
 */
class ProbabilityModel
{
  public:
    //! The percentage of a pixel without a value.
    static constexpr unsigned char NO_VALUE = 255;

    /**
     * Prepares the presence probability of \a model, of which \a flat is the flat copy, trained on
     * \a training (a tree's leaf shares are counted on these samples). Returns false, with the
     * reason in \a error, for a tree whose splits are not all on ordered bands.
     */
    bool build( const cv::ml::DTrees &model, const FlatTreeModel &flat, const TrainingSamples &training, QString *error = nullptr );

    /**
     * Prepares the probability of the map of \a legend's classes (presence alone for the presence
     * and absence legend), as above; a class-field model must be a classifier. Returns false,
     * with the reason in \a error, as above or for a regression with classes.
     */
    bool build( const cv::ml::DTrees &model, const FlatTreeModel &flat, const TrainingSamples &training, const ClassLegend &legend, QString *error = nullptr );

    //! Returns true for a forest's votes, false for a tree's leaf shares.
    bool isForest() const { return mForest; }

    //! Returns the number of percentages per pixel: 1 (presence) for presence and absence, else the legend's class count.
    int bandCount() const { return mBands; }

    //! Returns the classes of the bands; the presence and absence legend for the one band of presence.
    const ClassLegend &legend() const { return mLegend; }

    /**
     * Points \a outputs at what percentages() reads besides the predictions (outputs.values): a
     * forest's presence votes into \a votes (one per sample), or for classes its votes per class
     * into \a classVotes (the model's classCount() per sample).
     */
    void ask( FlatTreeOutputs &outputs, int *votes, int *classVotes ) const;

    /**
     * Writes the percentages of \a count samples (sample i from samples + i * \a stride, as
     * evaluated into \a outputs, which ask() prepared and which hold the predictions) to
     * \a percent, bandCount() per sample, sample after sample. For classes, \a map gives each
     * sample's value on the map (255 for none): 255 in every band where it is no class of the
     * legend; without it, the class the prediction names.
     */
    void percentages( const float *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs, const unsigned char *map,
                      unsigned char *percent ) const;

    //! As percentages(), for 8-bit samples.
    void percentages( const unsigned char *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs, const unsigned char *map,
                      unsigned char *percent ) const;

    /**
     * Predicts \a count samples as FlatTreeModel::predict() does into \a results, and their
     * percentages into \a percent (bandCount() per sample); a forest's presence votes also go to
     * \a votes when given. Returns false where predict() does; the outputs are incomplete then.
     */
    bool predict( const FlatTreeModel &flat, const float *samples, std::size_t count, std::size_t stride, float *results, unsigned char *percent,
                  int *votes = nullptr ) const;

    //! As predict(), for 8-bit samples (FlatTreeModel::predictBytes()).
    void predictBytes( const FlatTreeModel &flat, const unsigned char *samples, std::size_t count, std::size_t stride, float *results, unsigned char *percent,
                       int *votes = nullptr ) const;

    /**
     * Writes to \a percent the shares of the \a bands \a counts in their \a total as whole
     * percentages that sum to 100: each share's whole part, then one more for the largest
     * remainders, a tie to band \a favoured (-1: none) first and then to the lower band. A band
     * with the most counts so keeps the largest percentage. All 0 but 100 for \a favoured when
     * \a total is 0.
     */
    static void roundShares( const long long *counts, int bands, long long total, int favoured, unsigned char *percent );

  private:
    struct Node
    {
        int var = -1;        //!< band the split tests; -1 for a leaf
        float threshold = 0; //!< go to yes when value <= threshold
        int yes = -1;        //!< next node when the rule holds (inversion applied)
        int no = -1;
        int missing = -1;          //!< next node for a missing value (FLT_MAX)
        unsigned char percent = 0; //!< leaf: the presence share of its training samples
        int classIdx = -1;         //!< leaf: the model's class index of its prediction
        bool presence = false;     //!< leaf: its prediction is presence (1)
    };

    bool copyTree( const cv::ml::DTrees &model, const FlatTreeModel &flat, QString *error );
    void countLeaves( const TrainingSamples &training );
    template <typename Value> int leafOf( const Value *sample ) const;
    template <typename Value>
    void fill( const Value *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs, const unsigned char *map,
               unsigned char *percent ) const;
    int favouredBand( const FlatTreeOutputs &outputs, const unsigned char *map, std::size_t i ) const;

    bool mForest = false;
    int mTrees = 0;
    int mBands = 1;
    int mClasses = 0; //!< the model's class count, for classes
    bool mPresenceAbsence = true;
    bool mClassifier = false; //!< a single tree: a classification tree, whose leaves give the map their class
    ClassLegend mLegend = ClassLegend::presenceAbsence();
    std::vector<int> mBandOfClass;            //!< per class index of the model: its band, -1 for none
    std::vector<Node> mNodes;                 //!< a single tree, root first
    std::vector<unsigned char> mLeafPercents; //!< for classes, a single tree: per node, bandCount() percentages
};

#endif // PROBABILITYMODEL_H
