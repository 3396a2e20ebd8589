#ifndef RUNPLAN_H
#define RUNPLAN_H

#include <QList>
#include <QString>
#include <QStringList>

#include "classfield.h"
#include "runstage.h"
#include "stepresult.h"

struct RunRequest;

/**
 * What a run will do, computed once from its request before anything is written: every file it
 * writes, every file it must never touch, and its stages with their shares of the whole run.
 *
 * The plan is the one place that refuses a run that would write or remove one of its inputs: an
 * output, companion or stale model that resolves, links followed, to a raster or to a file behind
 * a presence or absence layer or a layer with a class field (training or validation).
 *
 * For a run trained from layers with a class field the plan also reads that field from every
 * feature of the training and validation layers (ClassField), so that a field that cannot give
 * the map's classes is refused before any raster is read and nothing is written; the classes it
 * found go on to the sampling. The plan takes no feedback: this read, of one attribute per feature
 * and no geometry, is short beside the sampling.
 */
class RunPlan
{
  public:
    //! What one product of the run is and where it goes.
    struct Product
    {
        QString path;      //!< the file the user knows it by ("NAME.tif", "NAME_train_points.shp", ...)
        QStringList files; //!< every file it consists of (a shapefile's side files too)
    };

    RunPlan() = default;

    //! Plans a run of \a request.
    explicit RunPlan( const RunRequest &request );

    /**
     * Returns success when the run may go on; otherwise the message for the user: a value out of
     * its range (checkRunRequest(), before anything is read), no raster or no output chosen, a
     * window run of several rasters, training points asked of a run that applies a saved model,
     * layers that do not go together (checkRunLayers()),
     * an output that is not a file on disk (a GDAL virtual path) or whose name has no base name,
     * an input that is a pipe or a device or whose name is not valid UTF-8 (checkRunInputFiles()),
     * a file the run cannot replace whole or whose names are too long (checkFiles()), a file the
     * run would write or remove that is one of its inputs (a raster or any file GDAL reads
     * for it, such as a VRT's sources; a file of a presence or absence layer; the applied model
     * file), an existing file the run would replace or remove that is read-only, or a class field
     * that cannot give the map's classes (ClassField, read last).
     */
    StepResult check() const { return mCheck; }

    //! Returns the output GeoTIFF; an empty path when the run only trains a model.
    Product output() const { return mOutput; }

    //! Returns the decision tree's "_tree.yaml"; an empty path when the run saves no tree.
    Product tree() const { return mTree; }

    //! Returns the random forest's "_forest.yaml"; an empty path when the run saves no forest.
    Product forest() const { return mForest; }

    //! Returns the "_train_points.shp" shapefile; an empty path when the points are not saved.
    Product points() const { return mPoints; }

    //! Returns the "_smooth.tif" companion; an empty path when the result is not generalised.
    Product smoothed() const { return mSmoothed; }

    //! Returns the accuracy report "_report.json", which every run writes.
    Product report() const { return mReport; }

    //! Returns the confusion matrix table "_confusion.csv", written with the report; an empty path when the run writes no report.
    Product confusionTable() const { return mConfusionTable; }

    //! Returns the per-class accuracy table "_accuracy.csv", written with the report; an empty path when the run writes no report.
    Product accuracyTable() const { return mAccuracyTable; }

    //! Returns the accuracy report as a page to look at and print, "_report.html", written with the report; an empty path when the run writes no report.
    Product reportPage() const { return mReportPage; }

    //! Returns the presence probability "_probability.tif"; an empty path when it is not asked for.
    Product probability() const { return mProbability; }

    //! Returns the probability's QGIS style "NAME_probability.qml"; an empty path when the probability is not asked for.
    Product probabilityStyle() const { return mProbabilityStyle; }

    //! Returns the map's QGIS style "NAME.qml" (mapStylePath()); an empty path but for the map of a run with a class field, or of a saved model of one.
    Product style() const { return mStyle; }

    //! Returns the smoothed map's QGIS style "NAME_smooth.qml"; an empty path unless style() is planned and the map is generalised.
    Product smoothedStyle() const { return mSmoothedStyle; }

    //! Returns every file the run writes, products in the order above, each with its side files.
    QStringList files() const;

    /**
     * Returns the model files an earlier run left at the output's base name that this run makes
     * stale and removes when it commits: a tree run's "_forest.yaml", a forest run's "_tree.yaml",
     * and for a run that applies a saved model both, but the model it applies.
     */
    QStringList staleFiles() const { return mStale; }

    //! Returns the lock the run holds on its output's base name while it runs (see OutputLock).
    QString lockPath() const { return mLockPath; }

    //! Returns the files the run must never write, as canonical paths.
    QStringList protectedFiles() const { return mProtected; }

    /**
     * Returns the class field of the training layers as read: the map's classes and each
     * feature's code. Empty (no legend) for a presence and absence run, a run that applies a saved
     * model, and a plan refused before the field was read.
     */
    const ClassField &trainingClasses() const { return mTrainingClasses; }

    //! Returns the class field of the validation layers as read, with the training's legend; empty without them.
    const ClassField &validationClasses() const { return mValidationClasses; }

    //! Returns where \a stage starts in the whole run, a fraction; stages not run take no share.
    double stageStart( RunStage stage ) const;

    //! Returns where \a stage ends in the whole run.
    double stageEnd( RunStage stage ) const;

  private:
    // The steps of planning after the request's own check, in the order the constructor takes them.

    //! Names every product and the stale files; \a model is the canonical path of the model applied, empty when none.
    void nameProducts( const RunRequest &request, const QString &model );

    //! Names the model saved beside the output, and the models left there that go.
    void nameModels( const RunRequest &request, const QString &model );

    /**
     * Refuses what no run could write whole, before any file is written: an output whose path is
     * not valid UTF-8 or reaches through ".." another folder than its companions; a product or stale file that exists and is
     * not a regular file or link (a folder, a pipe, a device), or that another user owns in a
     * folder with the sticky bit; a temporary or final name longer than its file system takes
     * (NAME_MAX per name, PATH_MAX per path).
     */
    StepResult checkFiles( const RunRequest &request );

    //! Protects the run's input files; refuses a product or stale file that is one of them.
    StepResult protectInputs( const RunRequest &request, const QString &model );

    //! Refuses a product or stale file that exists and is read-only.
    StepResult refuseReadOnly() const;

    //! Reads the class fields of a run trained from layers with a class field; refuses one that gives no classes.
    StepResult readClassFields( const RunRequest &request );

    //! Lays out the stages and their shares of the run.
    void planStages( const RunRequest &request );

    struct Stage
    {
        RunStage stage;
        double start;
        double end;
    };

    StepResult mCheck;
    Product mOutput;
    Product mTree;
    Product mForest;
    Product mPoints;
    Product mSmoothed;
    Product mReport;
    Product mProbability;
    Product mStyle;
    Product mSmoothedStyle;
    Product mConfusionTable;
    Product mAccuracyTable;
    Product mReportPage;
    Product mProbabilityStyle;
    QStringList mStale;
    QStringList mProtected;
    QString mLockPath;
    ClassField mTrainingClasses;
    ClassField mValidationClasses;
    QList<Stage> mStages;
};

/**
 * Returns the path a file is known by: its canonical path (links followed) when it exists,
 * otherwise the canonical path of its folder and its name, or the clean absolute path.
 */
QString canonicalPath( const QString &path );

#endif // RUNPLAN_H
