/*
 * Copies a run's progress into plain values that stay fixed while the feedback itself moves on.
 */
#include "runprogress.h"

#include "runfeedback.h"

RunProgress RunProgress::of( const RunFeedback &feedback )
{
  RunProgress progress;
  progress.stepLabel = feedback.stepLabel();
  progress.stepFraction = feedback.stepFraction();
  progress.runFraction = feedback.runFraction();
  progress.finished = feedback.isFinished();
  return progress;
}
