#ifndef RASTERCLASSIFIER_H
#define RASTERCLASSIFIER_H

#include <QList>
#include <QString>
#include <QStringList>

#include <qgscoordinatetransformcontext.h>

#include "rasterfileinfo.h"
#include "stepresult.h"

class ProgressSink;
class QgsVectorLayer;

//! The model a run trains.
enum class ClassifierAlgorithm
{
  DecisionTree,
  RandomForest,
};

/**
 * What one training and prediction needs, as plain values.
 */
struct ClassifyOptions
{
    QString inputPath;                        //!< raster to classify (the file \a info describes)
    QString outputPath;                       //!< output GeoTIFF; also the base of the companion names
    QList<QgsVectorLayer *> presenceLayers;   //!< sampled with class 1
    QList<QgsVectorLayer *> absenceLayers;    //!< sampled with class 0
    ClassifierAlgorithm algorithm = ClassifierAlgorithm::DecisionTree;
    bool discreteLabels = true;               //!< decision tree only: all variables categorical
    bool savePoints = false;                  //!< export the training points as "_train_points.shp"
    QStringList protectedPaths;               //!< files the run must never write (the user's input rasters)
    QgsCoordinateTransformContext transformContext;
};

/**
 * What a run took and produced, for summaries.
 */
struct ClassifySummary
{
    long long presenceSamples = 0;
    long long absenceSamples = 0;
    long long outsideRaster = 0;
    QString treePath;    //!< "_tree.yaml" written, empty when none
    QString pointsPath;  //!< "_train_points.shp" written, empty when none
};

/**
 * Samples the presence and absence layers, trains the chosen model, and writes the one-band 8-bit
 * GeoTIFF of its predictions at options.outputPath with the input's georeferencing (and the tree's
 * YAML and the training points beside it). Advances the total bar exactly five times on success.
 *
 * Returns a failure, with a message saying what to do, when the input cannot be opened, the output
 * cannot be created, either class has no samples, the model rejects the data, or a file it would write
 * is one of options.protectedPaths; no partial output is left behind in those cases.
 */
StepResult classifyRaster( const RasterFileInfo &info, const ClassifyOptions &options, ProgressSink &sink, ClassifySummary *summary = nullptr );

#endif // RASTERCLASSIFIER_H
