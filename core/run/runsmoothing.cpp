/*
 * Filters the classified raster into a staged file and then describes that file. The filter
 * depends on the legend because class codes are labels, not amounts: the median of 1, 1, 1, 1, 3,
 * 7, 7, 7, 7 is 3, a class that only one pixel holds, while among 0s and 1s the median is the
 * majority.
 */
#include "runsmoothing.h"

#include <QCoreApplication>

#include "outputtransaction.h"
#include "rastersmoother.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"
#include "runsaving.h"

StepResult smoothRunOutput( RunContext &run, const QString &classified )
{
  run.beginStage( RunStage::Smoothing );
  const QString smoothedPath = run.plan.smoothed().path;
  QString error;
  const QString temp = run.transaction.stage( smoothedPath, &error );
  if ( temp.isEmpty() )
    return StepResult::failure( QCoreApplication::translate( "ClassifierDialog", "Cannot create the smoothed raster %1: %2" ).arg( smoothedPath, error ) );
  run.feedback.startStep( QString() );
  const SmoothingFiles files { classified, temp, run.plan.output().path, smoothedPath };
  const int kernel = run.request.kernelSize;
  // A map of classes takes its windows' most frequent class; a presence and absence map the median.
  const SmoothingMethod method = run.legend.isEmpty() || run.legend.isPresenceAbsence() ? SmoothingMethod::Median : SmoothingMethod::Majority;
  const StepResult smoothed = run.smoothedWindow.isEmpty() ? smoothRaster( files, run.windowGrid, kernel, &run.feedback, 0, method )
                                                           : smoothRasterWindow( files, run.windowGrid, run.smoothedWindow, kernel, &run.feedback, 0, method );
  if ( !smoothed.ok() )
    return smoothed;
  run.feedback.endStep();
  // Describing comes after the smoother has succeeded, since it updates the staged file itself;
  // smoothedPath only gives the name the user knows.
  return describeRunMap( run, temp, smoothedPath, run.plan.smoothedStyle().path );
}
