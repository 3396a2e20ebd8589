#include "classificationrun.h"

#include <QDebug>
#include <QDir>
#include <QObject>

#include <gdal_priv.h>

#include "accuracyassessment.h"
#include "enginetext.h"
#include "outputlock.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runopening.h"
#include "runprediction.h"
#include "runreport.h"
#include "runsampling.h"
#include "runsaving.h"
#include "runsmoothing.h"
#include "runtraining.h"
#include "trainingsamples.h"
#include "workdirectory.h"

// One run, stage by stage (see the stages' headers): each stage writes its files under the
// transaction's temporary names and hands on, in the run's context, what the next stage needs.
namespace
{
  /**
   * Samples the layers of \a input, trains the model on them and scores it, filling in the report.
   * The samples live only here: their memory is freed before prediction.
   */
  StepResult trainFromLayers( RunContext &run, GDALDataset *input, const QString &inputPath )
  {
    const int bands = run.outcome.rasterInfo.bandCount();
    TrainingSamples samples( bands );
    TrainingSamples validation( bands );
    StepResult result = sampleRunLayers( run, input, samples, validation );
    if ( !result.ok() )
      return result;

    startRunReport( run, inputPath );
    AccuracyAssessment assessment( run.request, run.outcome.report );
    result = assessment.describeTraining( samples );
    if ( !result.ok() )
      return result;
    const bool validate = assessment.describeValidation( validation, samples );
    pushReportWarnings( run, assessment );

    result = trainRunModel( run, samples, assessment );
    if ( !result.ok() )
      return result;
    if ( !assessment.score( run.model, samples, validate ? &validation : nullptr ) )
      return StepResult::failure( EngineText::tr( "The trained model cannot classify its own training samples. Try the other algorithm." ) );
    pushReportWarnings( run, assessment );
    return StepResult();
  }

  /**
   * Classifies \a inputPath; a stacked raster's directory must outlive this. \a workDir, when
   * given, takes the classes of a window's context.
   */
  StepResult classify( RunContext &run, const QString &inputPath, const QString &workDir )
  {
    GDALDatasetUniquePtr input;
    StepResult result = openRunRaster( run, inputPath, &input );
    if ( !result.ok() )
      return result;
    if ( run.request.modelPath.isEmpty() )
    {
      result = trainFromLayers( run, input.get(), inputPath );
      if ( !result.ok() )
        return result;
      // A run that only trains ends here, with its model and report.
      if ( run.request.trainOnly )
      {
        writeRunReport( run );
        return run.feedback.isCancelled() ? StepResult::cancelled() : StepResult();
      }
    }

    QString output;
    result = predictRunOutput( run, input.get(), workDir, &output );
    if ( !result.ok() )
      return result;
    input.reset();
    run.outcome.report.probability = run.outcome.probabilityPath;
    if ( run.request.modelPath.isEmpty() )
      countRunMap( run );
    result = describeRunMap( run, run.outputTemp, run.plan.output().path, run.plan.style().path );
    if ( result.ok() )
      result = describeRunProbability( run );
    if ( !result.ok() )
      return result;

    if ( run.request.smooth )
    {
      result = smoothRunOutput( run, output );
      if ( !result.ok() )
        return result;
    }
    // The report tells how the model trained; a saved model applied trains nothing.
    if ( run.request.modelPath.isEmpty() )
      writeRunReport( run );
    return run.feedback.isCancelled() ? StepResult::cancelled() : StepResult();
  }

  //! Runs the stages from the first file staged to the last one written.
  StepResult performRun( RunContext &run )
  {
    // An output that cannot be written is told before any work is done.
    const StepResult staged = stageRunOutput( run );
    if ( !staged.ok() )
      return staged;

    if ( !run.request.modelPath.isEmpty() )
    {
      const StepResult loaded = loadSavedModel( run );
      if ( !loaded.ok() )
        return loaded;
    }

    // Smoothing a window needs the classes of the context around it, kept in the work folder.
    const bool stacks = run.request.rasters.size() > 1;
    if ( !stacks && !run.needsContext() )
      return classify( run, run.request.rasters.first().path, QString() );

    // A private folder of this run's own, removed however the run ends.
    const WorkDirectory workDir;
    if ( !workDir.isValid() )
    {
      qDebug() << "Can't create temporary directory" << QDir::tempPath();
      return StepResult::failure( workDir.errorString() );
    }
    if ( !stacks )
      return classify( run, run.request.rasters.first().path, workDir.path() );
    QString stacked;
    const StepResult merged = stackRunRasters( run, workDir.path(), &stacked );
    if ( !merged.ok() )
      return merged;
    return classify( run, stacked, workDir.path() );
  }
} // namespace

RunOutcome runClassification( const RunRequest &request, RunFeedback &feedback )
{
  RunOutcome outcome;
  outcome.plan = RunPlan( request );
  outcome.result = outcome.plan.check();
  if ( !outcome.result.ok() )
    return outcome;

  // One run at a time on an output's base name, for the whole run.
  OutputLock lock( outcome.plan.lockPath() );
  const StepResult locked = lock.acquire();
  if ( !locked.ok() )
  {
    outcome.result = lock.isHeldElsewhere() ? locked : outputCannotBeCreated( request.outputPath, locked.message() );
    return outcome;
  }

  // What earlier runs that were killed before they could clean up left behind.
  OutputTransaction::removeLeftovers( outcome.plan.files() + outcome.plan.staleFiles() );
  WorkDirectory::removeLeftovers();
  OutputTransaction transaction;
  StepResult performed;
  {
    // The context's models are freed before the files are put in place, as soon as the stages end.
    RunContext run( request, outcome.plan, transaction, feedback, outcome );
    performed = performRun( run );
    outcome.legend = run.legend;
  }
  saveRun( request, transaction, feedback, outcome, performed );
  return outcome;
}
