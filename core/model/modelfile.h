#ifndef MODELFILE_H
#define MODELFILE_H

#include <QString>

#include <opencv2/ml.hpp>

#include "classifieralgorithm.h"
#include "classlegend.h"

/**
 * The model files Arbolux writes beside an output, in OpenCV's YAML persistence format: a
 * decision tree as "NAME_tree.yaml" under the top-level node "MyTree" (read back with
 * cv::ml::DTrees::load( path, "MyTree" )), a random forest as "NAME_forest.yaml" under
 * OpenCV's own node "opencv_ml_rtrees" (read back with cv::ml::RTrees::load( path )).
 *
 * The model of a run trained from a class field carries the map's classes: a top-level node
 * "arbolux_classes" after the model's, holding "codes" (the class codes, ascending) and "names"
 * (their names, in the same order), so that the map of a saved model has the legend of the run
 * that trained it. OpenCV's loaders read the first top-level node or the one named, and skip it.
 * A file without it (every presence and absence model) is of presence and absence.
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

    //! Returns the top-level node that holds the classes of a model trained from a class field: "arbolux_classes".
    static QString classesNodeName();

    /**
     * Writes \a model, of kind \a algorithm, to \a path, with the classes of \a legend unless it
     * is the presence and absence legend (or empty). Returns false, with the reason in \a error
     * when given, when the file cannot be written.
     */
    static bool save( const cv::ml::DTrees &model, ClassifierAlgorithm algorithm, const QString &path, QString *error = nullptr,
                      const ClassLegend &legend = ClassLegend::presenceAbsence() );

    /**
     * Reads the model file at \a path. Returns the model, with its kind in \a algorithm and its
     * classes in \a legend (presence and absence for a file without them), or null with the
     * reason in \a error when the file cannot be read, is not a model file written by Arbolux (an
     * OpenCV YAML file with a "MyTree" or "opencv_ml_rtrees" node), is truncated or damaged, or
     * holds classes that do not go with its model (a class label of the model without a code).
     */
    static cv::Ptr<cv::ml::DTrees> load( const QString &path, ClassifierAlgorithm *algorithm, QString *error, ClassLegend *legend = nullptr );

    /**
     * Returns the classes the model file at \a path carries, reading only their node at the end
     * of the file and not the model, for a plan that must know them before the run: presence and
     * absence for a file without them, and for one that cannot be read (load() then says why).
     */
    static ClassLegend readLegend( const QString &path );
};

#endif // MODELFILE_H
