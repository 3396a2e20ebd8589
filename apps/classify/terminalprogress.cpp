/*
 * Turns a run's feedback signals into text on a stream: a progress signal makes draw() read the
 * feedback's current state, format one line and drop it if unchanged. mLineOpen marks a terminal
 * line still without its newline, which finish() adds before a warning or later output.
 */
#include "terminalprogress.h"

#include <cmath>

#include <unistd.h>

#include "runfeedback.h"

namespace
{
  // Rounds down, so 0.999 gives 99 and not an early 100; the small term keeps 0.29 * 100, which is
  // 28.999999999999996 in doubles, from showing as 28.
  int percent( double fraction )
  {
    return static_cast<int>( std::floor( fraction * 100 + 1e-9 ) );
  }
} // namespace

TerminalProgress::TerminalProgress( FILE *stream, bool quiet, const RunFeedback &feedback )
  : mStream( stream )
  , mQuiet( quiet )
  , mTerminal( isatty( fileno( stream ) ) )
  , mFeedback( feedback )
{
  connect( &feedback, &RunFeedback::progressChanged, this, &TerminalProgress::draw );
  connect( &feedback, &RunFeedback::warningPushed, this, &TerminalProgress::warn );
  connect( &feedback, &RunFeedback::infoPushed, this, [this]( const QString &message ) { warn( QStringLiteral( "Arbolux" ), message ); } );
}

void TerminalProgress::draw()
{
  if ( mQuiet )
    return;
  const bool done = mFeedback.isFinished();
  const QString label = mFeedback.stepLabel();
  const int stepPercent = done ? 100 : percent( mFeedback.stepFraction() );
  const QString total = ( done ? QStringLiteral( "Done: %1%" ) : QStringLiteral( "%1%" ) ).arg( percent( mFeedback.runFraction() ) );
  const QString step = label.isEmpty() ? QStringLiteral( "%1%" ).arg( stepPercent ) : QStringLiteral( "%1: %2%" ).arg( label ).arg( stepPercent );
  const QString line = QStringLiteral( "[%1] %2" ).arg( total, step );
  if ( line == mLastLine )
    return;
  mLastLine = line;
  if ( mTerminal )
  {
    // Clears to the end of the line, since a shorter text would leave the old one's tail behind
    // it.
    std::fprintf( mStream, "\r\033[K%s", line.toLocal8Bit().constData() );
    mLineOpen = true;
    std::fflush( mStream );
    return;
  }
  // Off a terminal a labelled step is reported once, when it is complete, and so is the run.
  if ( label != mCurrentStep )
  {
    mCurrentStep = label;
    mStepPrinted = false;
  }
  // The end is written even when the last step was already reported; a step without a label is
  // left out.
  if ( done || ( !label.isEmpty() && stepPercent == 100 && !mStepPrinted ) )
  {
    mStepPrinted = true;
    std::fprintf( mStream, "%s\n", line.toLocal8Bit().constData() );
  }
}

void TerminalProgress::warn( const QString &title, const QString &message )
{
  finish();
  std::fprintf( mStream, "%s: %s\n", title.toLocal8Bit().constData(), message.toLocal8Bit().constData() );
  std::fflush( mStream );
}

void TerminalProgress::finish()
{
  if ( mLineOpen )
  {
    std::fprintf( mStream, "\n" );
    mLineOpen = false;
  }
  std::fflush( mStream );
}
