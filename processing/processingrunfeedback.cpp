/*
 * Wires the run's progress, warning and info signals to a QgsProcessingFeedback, and its cancel
 * back to the run, through direct connections, so each handler runs on the thread that emits.
 */
#include "processingrunfeedback.h"

#include <QMutexLocker>

#include <qgsprocessingfeedback.h>

ProcessingRunFeedback::ProcessingRunFeedback( QgsProcessingFeedback *feedback )
  : mFeedback( feedback )
{
  if ( !mFeedback )
    return;
  // A cancel made before the connection below exists emits nothing to it, so the flag is read
  // once.
  if ( mFeedback->isCanceled() )
    cancel();
  // The cancel comes from the thread that shows the algorithm; cancel() is safe from any thread.
  connect(
    mFeedback, &QgsFeedback::canceled, this, [this] { cancel(); }, Qt::DirectConnection );
  connect(
    this, &RunFeedback::progressChanged, this,
    [this] {
      const QString label = stepLabel();
      {
        const QMutexLocker lock( &mLabelMutex );
        if ( !label.isEmpty() && label != mShownLabel )
          mFeedback->setProgressText( label );
        // Empty labels are stored too, so a later step with the same text is announced again.
        mShownLabel = label;
      }
      mFeedback->setProgress( runFraction() * 100.0 );
    },
    Qt::DirectConnection );
  connect(
    this, &RunFeedback::warningPushed, this,
    [this]( const QString &title, const QString &message ) { mFeedback->pushWarning( QStringLiteral( "%1: %2" ).arg( title, message ) ); },
    Qt::DirectConnection );
  connect(
    this, &RunFeedback::infoPushed, this, [this]( const QString &message ) { mFeedback->pushInfo( message ); }, Qt::DirectConnection );
}
