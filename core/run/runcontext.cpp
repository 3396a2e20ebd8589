/*
 * Binds the objects that the stages of one run share and derives what they need in common: a
 * stage's part of the progress, the reach of the smoothing, and the failure of an output.
 */
#include "runcontext.h"

#include <algorithm>

#include <QObject>

#include "enginetext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"

RunContext::RunContext( const RunRequest &runRequest, const RunPlan &runPlan, OutputTransaction &runTransaction, RunFeedback &runFeedback,
                        RunOutcome &runOutcome )
  : request( runRequest )
  , plan( runPlan )
  , transaction( runTransaction )
  , feedback( runFeedback )
  , outcome( runOutcome )
{}

void RunContext::beginStage( RunStage stage )
{
  feedback.beginStage( stage, plan.stageStart( stage ), plan.stageEnd( stage ) );
}

int RunContext::smoothingMargin() const
{
  if ( !request.smooth )
    return 0;
  // The smoother widens an even size to the next odd one.
  const int k = request.kernelSize % 2 == 0 ? request.kernelSize + 1 : request.kernelSize;
  // A size of 5 reaches 2 pixels; 4 is widened to 5 and reaches 2 as well; 1 reaches none. The
  // lower bound keeps a negative size from giving a negative margin.
  return std::max( 0, ( k - 1 ) / 2 );
}

bool RunContext::needsContext() const
{
  // A whole-raster run has no pixels outside its area, so smoothing alone is not enough.
  return !request.window.isEmpty() && smoothingMargin() > 0;
}

StepResult RunContext::outputFailure( const QString &reason ) const
{
  return outputCannotBeCreated( plan.output().path, reason );
}

StepResult outputCannotBeCreated( const QString &path, const QString &reason )
{
  return StepResult::failure(
    EngineText::tr( "The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.\nError: %2" ).arg( path, reason ) );
}
