#ifndef CLASSIFICATIONRUN_H
#define CLASSIFICATIONRUN_H

#include <QList>
#include <QString>

#include <qgscoordinatetransformcontext.h>

#include "bandmerger.h"
#include "rasterclassifier.h"
#include "rasterfileinfo.h"
#include "stepresult.h"

class ProgressSink;
class QgsVectorLayer;

/**
 * Everything one classification run needs, as plain values. The dialog fills it from its
 * widgets; the command line from its options.
 */
struct RunRequest
{
    QList<RasterSource> rasters;              //!< rasters to classify, in selection order; several are stacked
    QList<QgsVectorLayer *> presenceLayers;   //!< sampled with class 1
    QList<QgsVectorLayer *> absenceLayers;    //!< sampled with class 0
    QString outputPath;                       //!< output GeoTIFF
    ClassifierAlgorithm algorithm = ClassifierAlgorithm::DecisionTree;
    bool discreteLabels = true;
    bool savePoints = false;
    bool generalize = false;
    int kernelSize = 3;
    QString mergeUtility;                     //!< program that stacks band files; mergeUtilityName() when empty
    QgsCoordinateTransformContext transformContext;
};

/**
 * What a run produced.
 */
struct RunOutcome
{
    StepResult result;        //!< success, or the first failure's message
    QString outputPath;       //!< classified GeoTIFF (written on success)
    QString smoothedPath;     //!< smoothed GeoTIFF, empty when generalisation was off
    RasterFileInfo rasterInfo; //!< grid of the raster that was classified
    ClassifySummary summary;  //!< samples taken and companion files written
};

/**
 * Returns the files a run of \a request would write: the output, its tree, training points
 * (with the shapefile's side files) and smoothed companions, as far as the request asks for them.
 */
QStringList filesWrittenBy( const RunRequest &request );

/**
 * Runs one classification: stacks several rasters into a private temporary directory (removed
 * at every exit), reads the grid, trains and predicts, and smooths the result when asked.
 * The total bar gets range 0..5 for one raster and 0..7 for several and ends as "Done: %p%"
 * after a successful run. Stops at the first failing step and returns its message; refuses,
 * before writing anything, a request that would write over one of its input rasters.
 */
RunOutcome runClassification( const RunRequest &request, ProgressSink &sink );

#endif // CLASSIFICATIONRUN_H
