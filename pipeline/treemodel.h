#ifndef TREEMODEL_H
#define TREEMODEL_H

#include <QString>

#include <opencv2/ml.hpp>

#include "classifieralgorithm.h"

/**
 * Trains the model of a run on \a samples (one CV_32F row per sample, one column per band) and
 * \a responses (one CV_32F row per sample).
 *
 * DecisionTree: maximum depth 8, at least 10 samples per node, regression accuracy 0, at most 10
 * categories, no cross-validation pruning, no surrogate splits, no 1SE rule, no truncation, no
 * priors; with \a discreteLabels every variable and the response are categorical (a classification
 * tree), otherwise all are ordered (a regression tree). RandomForest: the library's defaults and
 * no variable types, so a regression forest; \a discreteLabels has no effect.
 *
 * Throws cv::Exception when OpenCV rejects the data (for example no samples, or values that are
 * not whole numbers in categorical variables).
 */
cv::Ptr<cv::ml::DTrees> trainTreeModel( const cv::Mat &samples, const cv::Mat &responses, ClassifierAlgorithm algorithm, bool discreteLabels );

/**
 * Writes \a tree to \a path in OpenCV's persistence format (YAML for a ".yaml" name) under the
 * top-level node "MyTree", so that cv::ml::DTrees::load( path, "MyTree" ) reads it back. Returns
 * false, with the reason in \a error when given, when the file cannot be written.
 */
bool saveTree( const cv::ml::DTrees &tree, const QString &path, QString *error = nullptr );

#endif // TREEMODEL_H
