/*
 * What the stages of one run share, from the first file staged to the commit. The request, the
 * plan, the transaction, the feedback and the outcome outlive the context; the plan has passed its
 * check and the output's lock is held. Every stage writes only under the transaction's temporary
 * names, records what the user will see in the outcome, and leaves the fields below at least as
 * complete as it found them: once the raster is opened, the window, its grid, the raster's name
 * and its no-data values are set; once a model is trained or read, the model is built (and the
 * probability model when withProbability). The training samples and the open input raster are not
 * kept here: they live only as long as the stages that read them, so that the samples' memory is
 * freed before prediction and the input is closed before the work folder goes.
 */
#ifndef RUNCONTEXT_H
#define RUNCONTEXT_H

#include <QString>

#include "classlegend.h"

#include "flattreemodel.h"
#include "nodatavalues.h"
#include "probabilitymodel.h"
#include "rasterfileinfo.h"
#include "rasterwindow.h"
#include "runstage.h"
#include "stepresult.h"

class OutputTransaction;
class RunFeedback;
class RunPlan;
struct RunOutcome;
struct RunRequest;

/**
 * The state one run's stages share; made once the plan has passed and the lock is held.
 */
struct RunContext
{
    RunContext( const RunRequest &runRequest, const RunPlan &runPlan, OutputTransaction &runTransaction, RunFeedback &runFeedback, RunOutcome &runOutcome );

    const RunRequest &request;
    const RunPlan &plan;
    OutputTransaction &transaction;
    RunFeedback &feedback;
    RunOutcome &outcome;

    ClassLegend legend = ClassLegend::presenceAbsence(); //!< the map's classes: presence and absence, or those of the class field
    QString outputTemp;                                  //!< the output's temporary name; empty for a run that only trains
    FlatTreeModel model;                                 //!< the model that predicts: trained by the run, or read from the saved model
    ProbabilityModel probability;                        //!< the presence probability of model, when withProbability
    bool withProbability = false;
    RasterWindow window;         //!< the part of the raster classified
    RasterFileInfo windowGrid;   //!< its grid, the output's
    RasterWindow smoothedWindow; //!< the window in the raster the smoothing reads; empty: all of it
    QString rasterName;          //!< the raster classified, as messages name it
    NoDataValues noData;
    int warningsShown = 0; //!< the report's warnings already pushed to the feedback
    int noticesShown = 0;  //!< the assessment's urgent notices already pushed to the feedback

    //! Tells the feedback that \a stage starts, with its share of the whole run.
    void beginStage( RunStage stage );

    //! Returns how far the median filter reaches beyond a pixel; 0 without smoothing.
    int smoothingMargin() const;

    //! Returns true when the run classifies a window and smooths it, so that it needs classes around the window.
    bool needsContext() const;

    //! Returns the failure of an output that cannot be created, for \a reason.
    StepResult outputFailure( const QString &reason ) const;
};

/**
 * Returns the failure of a run whose output \a path (the one the user chose; a run that only
 * trains writes its model there) cannot be created, for \a reason.
 */
StepResult outputCannotBeCreated( const QString &path, const QString &reason );

#endif // RUNCONTEXT_H
