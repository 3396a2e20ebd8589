#include "runsmoothing.h"

#include <QCoreApplication>

#include "outputtransaction.h"
#include "rastersmoother.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"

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
  const StepResult smoothed = run.smoothedWindow.isEmpty() ? smoothRaster( files, run.windowGrid, kernel, &run.feedback )
                                                           : smoothRasterWindow( files, run.windowGrid, run.smoothedWindow, kernel, &run.feedback );
  if ( !smoothed.ok() )
    return smoothed;
  run.feedback.endStep();
  return StepResult();
}
