/*
 * Describes the finished class and probability maps, then ends the run as all or nothing. The two
 * describe functions work on files still staged in the run's transaction, so they have to be
 * called before saveRun() commits or rolls it back. The outcome's paths are provisional until
 * saveRun() has settled the result.
 */
#include "runsaving.h"

#include <QObject>

#include "classificationrun.h"
#include "enginetext.h"
#include "maplegend.h"
#include "mapstyle.h"
#include "outputtransaction.h"
#include "probabilitystyle.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"

StepResult describeRunMap( RunContext &run, const QString &map, const QString &name, const QString &style )
{
  // A presence and absence map stays as it always was: no colour table, no names, no style.
  if ( run.legend.isEmpty() || run.legend.isPresenceAbsence() )
    return StepResult();
  const QList<MapClass> classes = mapClasses( run.legend );
  const StepResult described = writeMapClasses( map, classes, name );
  // An empty style path is no failure: the map keeps the classes just written into it and gets no
  // style file.
  if ( !described.ok() || style.isEmpty() )
    return described;
  QString error;
  const QString temp = run.transaction.stage( style, &error );
  if ( temp.isEmpty() )
    return StepResult::failure( EngineText::tr( "Cannot write the style file %1: %2" ).arg( style, error ) );
  return writeMapStyle( temp, classes, style );
}

StepResult describeRunProbability( RunContext &run )
{
  const QString style = run.plan.probabilityStyle().path;
  if ( style.isEmpty() || run.outcome.probabilityPath.isEmpty() )
    return StepResult();
  QString error;
  const QString temp = run.transaction.stage( style, &error );
  if ( temp.isEmpty() )
    return StepResult::failure( EngineText::tr( "Cannot write the style file %1: %2" ).arg( style, error ) );
  return ProbabilityStyle::write( temp, style );
}

void saveRun( const RunRequest &request, OutputTransaction &transaction, RunFeedback &feedback, RunOutcome &outcome, const StepResult &performed )
{
  outcome.result = performed;
  // A cancel that arrives after the last stage returned still counts here; a failure already in
  // hand is kept, not replaced by the cancel.
  if ( outcome.result.ok() && feedback.isCancelled() )
    outcome.result = StepResult::cancelled();
  if ( outcome.result.ok() )
  {
    feedback.beginStage( RunStage::Saving, outcome.plan.stageStart( RunStage::Saving ), 1 );
    // Removed last, once everything else is in place.
    for ( const QString &stale : outcome.plan.staleFiles() )
    {
      QString error;
      transaction.removeOnCommit( stale, &error );
    }
    outcome.result = transaction.commit();
  }
  // Tested afresh instead of in an else, because commit() may have turned a success into a
  // failure, which needs the same rollback and cleared paths.
  if ( !outcome.result.ok() )
  {
    transaction.rollback();
    if ( outcome.result.isCancelled() )
      outcome.result = StepResult::cancelled(
        EngineText::tr( "The classification was cancelled while %1. No file was written." ).arg( runStageActivity( feedback.stage() ) ) );
    outcome.treePath.clear();
    outcome.forestPath.clear();
    outcome.pointsPath.clear();
    outcome.reportPath.clear();
    outcome.reportPagePath.clear();
    outcome.probabilityPath.clear();
    return;
  }

  outcome.outputPath = outcome.plan.output().path;
  // A run without a report keeps its empty path here, so the outcome names no file that was not
  // made.
  if ( !outcome.reportPath.isEmpty() )
    outcome.reportPath = outcome.plan.report().path;
  if ( request.smooth )
    outcome.smoothedPath = outcome.plan.smoothed().path;
  feedback.finish();
}
