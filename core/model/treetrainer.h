#ifndef TREETRAINER_H
#define TREETRAINER_H

#include <functional>

#include <opencv2/ml.hpp>

/**
 * Asked now and then while a model trains (at every node the trainer grows, from the thread that
 * trains); true asks the training to stop. Empty: never.
 */
using TrainingCancel = std::function<bool()>;

/**
 * Trains \a model, a cv::ml::DTrees or cv::ml::RTrees with its parameters set, on \a data as
 * model.train( data ) does: the same nodes, splits, values and (for a forest) out-of-bag error
 * and variable importance, so the same saved file and the same predictions, and the same draws
 * from the calling thread's cv::theRNG(). It differs in how a node's best split is found: from
 * counts of the node's samples per distinct band value, ranked once for the whole training,
 * instead of sorting the node's samples for every band at every node; and a forest's out-of-bag
 * predictions are spread over the cores.
 *
 * That gives OpenCV's result exactly because every sum OpenCV forms is then a sum of whole
 * numbers below 2^53: every sample weighs 1 (no sample weights, no priors), the labels of a
 * classifier are counted and the responses of a regression tree are small whole numbers.
 *
 * Returns false, having left \a model as it was, when the model or the data asks for anything
 * else, so that the caller trains with OpenCV: boosted trees, categorical bands, sample weights, priors, a
 * subset of samples or variables, cross-validation or surrogate splits, a regression forest,
 * a NaN band value, responses that are not whole numbers below 2^14 in magnitude (regression),
 * or more than 2^24 samples.
 *
 * \a cancelled is asked before each tree and at every node it grows: once it says true, the
 * training stops within a node, and the function returns true with \a model left as it was
 * (the caller asks \a cancelled again to tell this from a model trained).
 */
bool trainTrees( cv::ml::DTrees &model, const cv::Ptr<cv::ml::TrainData> &data, const TrainingCancel &cancelled = {} );

#endif // TREETRAINER_H
