#ifndef MODELFILE_H
#define MODELFILE_H

#include <QString>

#include <opencv2/ml.hpp>

#include "classifieralgorithm.h"

/**
 * The model files Arbolux writes beside an output, in OpenCV's YAML persistence format: a
 * decision tree as "NAME_tree.yaml" under the top-level node "MyTree" (read back with
 * cv::ml::DTrees::load( path, "MyTree" )), a random forest as "NAME_forest.yaml" under
 * OpenCV's own node "opencv_ml_rtrees" (read back with cv::ml::RTrees::load( path )).
 *
 * load() reads either back, so that a model trained once classifies other rasters.
 */
class ModelFile
{
  public:
    //! Returns the suffix of \a algorithm's model file: "_tree.yaml" or "_forest.yaml".
    static QString suffix( ClassifierAlgorithm algorithm );

    //! Returns the top-level node \a algorithm's model is saved under: "MyTree" or "opencv_ml_rtrees".
    static QString nodeName( ClassifierAlgorithm algorithm );

    /**
     * Writes \a model, of kind \a algorithm, to \a path. Returns false, with the reason in
     * \a error when given, when the file cannot be written.
     */
    static bool save( const cv::ml::DTrees &model, ClassifierAlgorithm algorithm, const QString &path, QString *error = nullptr );

    /**
     * Reads the model file at \a path. Returns the model, with its kind in \a algorithm, or
     * null with the reason in \a error when the file cannot be read, is not a model file
     * written by Arbolux (an OpenCV YAML file with a "MyTree" or "opencv_ml_rtrees" node), or
     * is truncated or damaged.
     */
    static cv::Ptr<cv::ml::DTrees> load( const QString &path, ClassifierAlgorithm *algorithm, QString *error );
};

#endif // MODELFILE_H
