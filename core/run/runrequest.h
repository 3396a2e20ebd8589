#ifndef RUNREQUEST_H
#define RUNREQUEST_H

#include <optional>

#include <QList>
#include <QString>

#include <qgscoordinatetransformcontext.h>

#include "classifieralgorithm.h"
#include "modelparameters.h"
#include "rastersource.h"
#include "rasterwindow.h"
#include "runoptions.h"
#include "vectorsource.h"

/**
 * Everything one classification run needs, as plain values prepared on the caller's thread:
 * the dialog fills it from its widgets and the project's layers, the command line from its
 * options. Nothing in it refers to a live layer, so the run may go on in any thread. The values'
 * defaults and ranges are the table of RunOptions; checkRunRequest() checks them.
 */
struct RunRequest
{
    QList<RasterSource> rasters;                  //!< rasters to classify, in selection order; several are stacked
    QList<VectorSource> presenceLayers;           //!< sampled with class 1; not used with modelPath
    QList<VectorSource> absenceLayers;            //!< sampled with class 0; not used with modelPath
    QList<VectorSource> validationPresenceLayers; //!< presence samples the map is scored on; never trained on
    QList<VectorSource> validationAbsenceLayers;  //!< absence samples the map is scored on; never trained on
    //! Layers whose features each hold their class in classField: a run of many classes instead of presence and absence
    QList<VectorSource> trainingLayers;
    QString classField; //!< the field of trainingLayers (and validationLayers) holding each feature's class
    //! Layers with a class field the map is scored on; never trained on (a run from trainingLayers only)
    QList<VectorSource> validationLayers;
    QString validationClassField; //!< the class field of validationLayers; empty: classField
    bool balance = false;         //!< train on an equal number of samples of every class, drawn evenly with the seed
    QString outputPath;           //!< output GeoTIFF; also the base of the companion names
    ClassifierAlgorithm algorithm = ClassifierAlgorithm::DecisionTree;
    bool discreteLabels = true; //!< decision tree only: the output values are class labels (a classification tree)
    ModelParameters parameters; //!< depth, node size, trees, variables per split and seed of the models
    //! A tree or forest file an earlier run saved, applied instead of training one; empty: train
    QString modelPath;
    //! Train and save the model only, beside the output's name: no classified raster is written
    bool trainOnly = false;
    bool savePoints = false;                                          //!< also write the training points as "_train_points.shp"
    bool smooth = false;                                              //!< also write the median-filtered "_smooth.tif"
    int kernelSize = RunOptions::intDefault( RunOption::KernelSize ); //!< the median filter's kernel size, used when smooth
    //! Classifies only this window of the raster (one raster only); empty: the whole raster
    RasterWindow window;
    int folds = RunOptions::intDefault( RunOption::Folds ); //!< cross-validation folds of the accuracy estimate; 0 for none
    bool probability = false;                               //!< also write the presence probability as "_probability.tif"
    QString mergeUtility;                                   //!< program that stacks band files; mergeUtilityName() when empty
    //! no-data value for input bands that have none of their own (see NoDataValues)
    std::optional<double> noDataValue;
    //! most training samples a class keeps; more are thinned to an even random subset (0: no limit)
    long long maxSamplesPerClass = RunOptions::rowOf( RunOption::MaxSamplesPerClass ).defaultValue;
    QgsCoordinateTransformContext transformContext;
};

#endif // RUNREQUEST_H
