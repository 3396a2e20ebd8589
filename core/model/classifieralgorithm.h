#ifndef CLASSIFIERALGORITHM_H
#define CLASSIFIERALGORITHM_H

//! The model a run trains.
enum class ClassifierAlgorithm
{
  DecisionTree, //!< one OpenCV decision tree, saved as "_tree.yaml"
  RandomForest, //!< an OpenCV random forest of classification trees, saved as "_forest.yaml"
};

#endif // CLASSIFIERALGORITHM_H
