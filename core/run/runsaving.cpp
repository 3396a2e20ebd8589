#include "runsaving.h"

#include <QObject>

#include "classificationrun.h"
#include "enginetext.h"
#include "outputtransaction.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"

void saveRun( const RunRequest &request, OutputTransaction &transaction, RunFeedback &feedback, RunOutcome &outcome, const StepResult &performed )
{
  outcome.result = performed;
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
    outcome.probabilityPath.clear();
    return;
  }

  outcome.outputPath = outcome.plan.output().path;
  if ( !outcome.reportPath.isEmpty() )
    outcome.reportPath = outcome.plan.report().path;
  if ( request.smooth )
    outcome.smoothedPath = outcome.plan.smoothed().path;
  feedback.finish();
}
