#ifndef CLASSIFIERALGORITHM_H
#define CLASSIFIERALGORITHM_H

//! The model a run trains.
enum class ClassifierAlgorithm
{
  DecisionTree, //!< one OpenCV decision tree, saved as "_tree.yaml"
  RandomForest, //!< an OpenCV random forest (a regression forest)
};

#endif // CLASSIFIERALGORITHM_H
