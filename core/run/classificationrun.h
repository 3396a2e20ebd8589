#ifndef CLASSIFICATIONRUN_H
#define CLASSIFICATIONRUN_H

#include <map>

#include <QString>
#include <QStringList>

#include "accuracyreport.h"
#include "classlegend.h"
#include "rasterfileinfo.h"
#include "runplan.h"
#include "runrequest.h"
#include "stepresult.h"

class RunFeedback;

/**
 * What a run took, for summaries.
 */
struct RunSummary
{
    long long presenceSamples = 0;           //!< presence samples the model was trained on
    long long absenceSamples = 0;            //!< absence samples the model was trained on
    long long presenceCollected = 0;         //!< presence samples collected, before thinning to the most per class
    long long absenceCollected = 0;          //!< absence samples collected, before thinning
    std::map<int, long long> classSamples;   //!< samples of each class code the model was trained on, in every kind of run
    std::map<int, long long> classCollected; //!< samples of each class code collected, before thinning or balancing
    long long outsideRaster = 0;             //!< points and pixel centres inside the layers but outside the raster
    long long noDataSamples = 0;             //!< samples left out because their pixel holds no data
    long long noDataPixels = 0;              //!< pixels of the map without data (NoDataValues::mapValue() there)
};

/**
 * What a run produced.
 */
struct RunOutcome
{
    StepResult result;         //!< success, the first failure's message, or the cancel and its stage
    RunPlan plan;              //!< what the run set out to write
    QString outputPath;        //!< classified GeoTIFF (written on success)
    QString smoothedPath;      //!< smoothed GeoTIFF, empty when generalisation was off
    QString treePath;          //!< "_tree.yaml" written, empty when none
    QString forestPath;        //!< "_forest.yaml" written, empty when none
    QString pointsPath;        //!< "_train_points.shp" written, empty when none
    QString reportPath;        //!< "_report.json" written, empty when it could not be written
    QString reportPagePath;    //!< "_report.html" written, empty when it could not be written
    QString probabilityPath;   //!< "_probability.tif" written, empty when not asked for
    RasterFileInfo rasterInfo; //!< grid of the raster that was classified
    RunSummary summary;
    //! The map's classes: presence and absence, those of the class field, or those of the saved model applied
    ClassLegend legend;
    AccuracyReport report; //!< how good the map is; complete on success
};

/**
 * Runs one classification: plans it, stacks several rasters into a private temporary directory
 * (removed at every exit), samples the presence, absence and validation layers, trains the model
 * (and, beside it, the models of the cross-validation folds), predicts the output, smooths it when
 * asked, writes the accuracy report, and puts every file in place at once at the end (see
 * OutputTransaction), removing the model of the other kind an earlier run left at the same base
 * name. A run that fails or is cancelled leaves the previous files as they were; warnings that do
 * not stop it (a training points file or a model that cannot be saved) go to
 * \a feedback, which also carries the progress and the cancel.
 *
 * Returns the first failure's message, or a cancel naming the stage. What the libraries throw
 * (out of memory, an OpenCV error) reaches the caller, after every file of the run is removed
 * and every thread is joined; describeRunException() words it.
 */
RunOutcome runClassification( const RunRequest &request, RunFeedback &feedback );

#endif // CLASSIFICATIONRUN_H
