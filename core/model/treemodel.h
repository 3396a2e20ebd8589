#ifndef TREEMODEL_H
#define TREEMODEL_H

#include <vector>

#include <QString>

#include <opencv2/ml.hpp>

#include "classifieralgorithm.h"
#include "modelparameters.h"
#include "treetrainer.h"

class TrainingSamples;

/**
 * Trains the model of a run on \a samples (one CV_32F row per sample, one column per band) and
 * \a responses (one CV_32F row per sample, the class labels).
 *
 * The band values are always ordered variables: a threshold splits them, so values between or
 * beyond those seen in training go to the side of their nearest neighbours.
 *
 * DecisionTree: \a parameters' tree depth and node size, regression accuracy 0, at most 10
 * categories, no cross-validation pruning, no surrogate splits, no 1SE rule, no truncation, no
 * priors. With \a discreteLabels the response is categorical (a classification tree: each leaf
 * holds a class label), otherwise ordered (a regression tree: each leaf holds the mean label).
 *
 * RandomForest: a classification forest (each tree votes for a class) of exactly
 * \a parameters.forestTrees trees, with the forest's depth, node size and variables per split;
 * the out-of-bag error and the variables' importance are computed while it grows.
 * \a discreteLabels has no effect.
 *
 * OpenCV draws the forest's bootstrap samples and split variables from cv::theRNG() of the
 * calling thread; it is seeded with \a parameters.seed right before training, so the same
 * samples and parameters give the same model in any thread and in every run of a process.
 *
 * \a cancelled is asked while the model trains (see trainTrees()): once it says true, the
 * training stops within a node of the tree under way and null is returned. OpenCV's own training,
 * where the faster one does not serve the model (see trainTrees()), cannot be interrupted: its
 * cancel is seen only once it ends.
 *
 * Throws cv::Exception when OpenCV rejects the data (for example no samples, or labels that are
 * not whole numbers for a classifier).
 */
cv::Ptr<cv::ml::DTrees> trainModel( const cv::Mat &samples, const cv::Mat &responses, ClassifierAlgorithm algorithm, bool discreteLabels,
                                    const ModelParameters &parameters = ModelParameters(), const TrainingCancel &cancelled = {} );

/**
 * As above, on the samples of \a samples that \a subset lists by index, in that order (all of
 * them, in order, when \a subset is empty): for example the training part of a fold.
 */
cv::Ptr<cv::ml::DTrees> trainModel( const TrainingSamples &samples, const std::vector<long long> &subset, ClassifierAlgorithm algorithm, bool discreteLabels,
                                    const ModelParameters &parameters = ModelParameters(), const TrainingCancel &cancelled = {} );

#endif // TREEMODEL_H
