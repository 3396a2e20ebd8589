/*
 * Keeps two counters, the run's total and the stage under way, and shows both as one line on a
 * stream. Starting or advancing either ends in draw(), which skips an unchanged line unless
 * forced; off a terminal only forced draws are written. A terminal line stays open until finish()
 * ends it, as notice() does before its message.
 */
#include "terminalprogress.h"

#include <algorithm>

#include <unistd.h>

TerminalProgress::TerminalProgress( FILE *stream, bool quiet )
  : mStream( stream )
  , mQuiet( quiet )
  , mTerminal( isatty( fileno( stream ) ) )
{}

int TerminalProgress::percent( int value, int maximum )
{
  // An empty range counts as complete, which also avoids a division by zero.
  if ( maximum <= 0 )
    return 100;
  // Multiplied as long long, because 100 * 30000000 would overflow an int; a count past its
  // maximum stays at 100.
  return static_cast<int>( 100LL * std::min( value, maximum ) / maximum );
}

void TerminalProgress::draw( bool force )
{
  if ( mQuiet )
    return;
  const QString total = QString( mTotalFormat ).replace( QLatin1String( "%p" ), QString::number( percent( mTotalValue, mTotalMaximum ) ) );
  const QString step = QString( mStepFormat ).replace( QLatin1String( "%p" ), QString::number( percent( mStepValue, mStepMaximum ) ) );
  const QString line = QStringLiteral( "[%1] %2" ).arg( total, step );
  if ( line == mLastLine && !force )
    return;
  mLastLine = line;
  if ( mTerminal )
  {
    std::fprintf( mStream, "\r\033[K%s", line.toLocal8Bit().constData() );
    mLineOpen = true;
    std::fflush( mStream );
  }
  else if ( force )
  {
    std::fprintf( mStream, "%s\n", line.toLocal8Bit().constData() );
  }
}

void TerminalProgress::startStep( const QString &format, int maximum )
{
  mStepValue = 0;
  mStepFormat = format;
  mStepMaximum = maximum;
  draw( false );
}

void TerminalProgress::advanceStep()
{
  ++mStepValue;
  // Off a terminal a stage is reported once, when its bar fills.
  draw( !mTerminal && mStepValue == mStepMaximum );
}

// Draws nothing itself: the cleared bar shows with the next draw.
void TerminalProgress::resetStep()
{
  mStepFormat = QStringLiteral( "%p%" );
  mStepMaximum = 100;
  mStepValue = 0;
}

void TerminalProgress::startTotal( int maximum )
{
  mTotalFormat = QStringLiteral( "%p%" );
  mTotalValue = 0;
  mTotalMaximum = maximum;
  draw( false );
}

void TerminalProgress::advanceTotal()
{
  ++mTotalValue;
  draw( false );
}

// Fills the step's bar but leaves the total as counted, so 3 of 4 reads "Done: 75%".
void TerminalProgress::finishTotal()
{
  mTotalFormat = QStringLiteral( "Done: %p%" );
  mStepFormat = QStringLiteral( "%p%" );
  mStepValue = mStepMaximum;
  draw( true );
}

void TerminalProgress::notice( const QString &title, const QString &message )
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
