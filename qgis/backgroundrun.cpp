#include "backgroundrun.h"

#include <exception>

#include <QElapsedTimer>
#include <QThread>

#include "runerror.h"

BackgroundRun::BackgroundRun( const RunRequest &request, QObject *parent )
  : QObject( parent )
  , mRequest( request )
{
  // Each report is taken on the reporting thread, so that no step label is lost, and delivered
  // on this object's thread; after this object is gone nothing more is delivered.
  connect(
    &mFeedback, &RunFeedback::progressChanged, this,
    [this] {
      const RunProgress progress = RunProgress::of( mFeedback );
      QMetaObject::invokeMethod(
        this, [this, progress] { emit progressed( progress ); }, Qt::QueuedConnection );
    },
    Qt::DirectConnection );
}

BackgroundRun::~BackgroundRun()
{
  if ( mThread )
  {
    mFeedback.cancel();
    mThread->wait();
  }
}

void BackgroundRun::start()
{
  if ( mThread )
    return;
  mThread.reset( QThread::create( [this] { work(); } ) );
  mThread->setObjectName( QStringLiteral( "Arbolux run" ) );
  // QThread::finished comes from the ending thread: queued, it arrives after every report.
  connect( mThread.get(), &QThread::finished, this, &BackgroundRun::threadEnded, Qt::QueuedConnection );
  mThread->start();
}

void BackgroundRun::cancel()
{
  mFeedback.cancel();
}

bool BackgroundRun::isRunning() const
{
  return mThread && !mEnded;
}

bool BackgroundRun::wait( int msecs )
{
  if ( !mThread )
    return true;
  return msecs < 0 ? mThread->wait() : mThread->wait( static_cast<unsigned long>( msecs ) );
}

void BackgroundRun::work()
{
  QElapsedTimer timer;
  timer.start();
  // No exception may leave the thread: it would end the whole application.
  try
  {
    mOutcome = runClassification( mRequest, mFeedback );
  }
  catch ( ... )
  {
    mOutcome.result = StepResult::failure( describeRunException( std::current_exception() ) );
  }
  mSeconds = timer.nsecsElapsed() / 1e9;
}

void BackgroundRun::threadEnded()
{
  mThread->wait();
  mEnded = true;
  emit finished();
}
