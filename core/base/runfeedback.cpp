/*
 * Keeps a run's progress as nested fractions behind one mutex: the step's progress is scaled into
 * its share of the stage, and that into the stage's share of the run. Each setter changes the
 * fields in a locked block and calls report() only after leaving it, because report() locks the
 * same non-recursive mutex again, also through the getters. A new stage, a new step and the end of
 * the run are always reported; other changes only when a bucket or the label differs from the last
 * report.
 */
#include "runfeedback.h"

#include <algorithm>

#include <QMutexLocker>

namespace
{
  // Steps of the progress that are worth a report: a step moves in 200, the run in 1000.
  constexpr int STEP_REPORTS = 200;
  constexpr int RUN_REPORTS = 1000;

  double clamped( double fraction )
  {
    return std::clamp( fraction, 0.0, 1.0 );
  }
} // namespace

RunFeedback::RunFeedback( QObject *parent )
  : QObject( parent )
{}

void RunFeedback::beginStage( RunStage stage, double from, double to )
{
  {
    QMutexLocker lock( &mMutex );
    mStage = stage;
    mStageFrom = clamped( from );
    // An end below the start is raised to the start, so a reversed share becomes an empty one and
    // progress cannot run backwards within it.
    mStageTo = std::max( mStageFrom, clamped( to ) );
    mStepFrom = 0;
    mStepTo = 1;
    mStep = 0;
    mLabel.clear();
  }
  report( true );
}

void RunFeedback::startStep( const QString &label, double from, double to )
{
  {
    QMutexLocker lock( &mMutex );
    mLabel = label;
    mStepFrom = clamped( from );
    mStepTo = std::max( mStepFrom, clamped( to ) );
    mStep = 0;
  }
  report( true );
}

void RunFeedback::setStepProgress( double fraction )
{
  {
    QMutexLocker lock( &mMutex );
    mStep = clamped( fraction );
  }
  report( false );
}

void RunFeedback::endStep()
{
  setStepProgress( 1 );
  {
    QMutexLocker lock( &mMutex );
    // The run stays where the step ended, the step bar empties.
    mStepFrom = mStepTo;
    mStep = 0;
    mLabel.clear();
  }
  report( false );
}

void RunFeedback::finish()
{
  {
    QMutexLocker lock( &mMutex );
    mStageFrom = mStageTo = 1;
    mStepFrom = mStepTo = 1;
    mStep = 1;
    mLabel.clear();
    mFinished = true;
  }
  report( true );
}

void RunFeedback::pushWarning( const QString &title, const QString &message )
{
  emit warningPushed( title, message );
}

void RunFeedback::pushInfo( const QString &message )
{
  emit infoPushed( message );
}

RunStage RunFeedback::stage() const
{
  QMutexLocker lock( &mMutex );
  return mStage;
}

double RunFeedback::runFraction() const
{
  QMutexLocker lock( &mMutex );
  // With a stage from 0.2 to 0.6 and a step from 0.5 to 1 that is half done, inStage is 0.75 and
  // the run stands at 0.5.
  const double inStage = mStepFrom + ( mStepTo - mStepFrom ) * mStep;
  return mStageFrom + ( mStageTo - mStageFrom ) * inStage;
}

QString RunFeedback::stepLabel() const
{
  QMutexLocker lock( &mMutex );
  return mLabel;
}

double RunFeedback::stepFraction() const
{
  QMutexLocker lock( &mMutex );
  return mStep;
}

bool RunFeedback::isFinished() const
{
  QMutexLocker lock( &mMutex );
  return mFinished;
}

void RunFeedback::report( bool force )
{
  const double run = runFraction();
  const double step = stepFraction();
  const QString label = stepLabel();
  const int runBucket = static_cast<int>( run * RUN_REPORTS );
  const int stepBucket = static_cast<int>( step * STEP_REPORTS );
  {
    QMutexLocker lock( &mMutex );
    if ( !force && runBucket == mReportedRun && stepBucket == mReportedStep && label == mReportedLabel )
      return;
    mReportedRun = runBucket;
    mReportedStep = stepBucket;
    mReportedLabel = label;
  }
  // Emitted with the mutex released, so that a directly connected slot can call the getters
  // without a deadlock.
  emit progressChanged();
}
