#ifndef TERMINALPROGRESS_H
#define TERMINALPROGRESS_H

#include <cstdio>

#include <QString>

#include "progresssink.h"

/**
 * Shows a run's progress as one line on a stream: the total bar's percentage and the stage
 * under way with its own, in the dialog's formats. On a terminal the line is redrawn in place;
 * otherwise one line is written per stage, when it ends.
 */
class TerminalProgress : public ProgressSink
{
  public:
    TerminalProgress( FILE *stream, bool quiet );

    void startStep( const QString &format, int maximum ) override;
    void advanceStep() override;
    void resetStep() override;
    void startTotal( int maximum ) override;
    void advanceTotal() override;
    void finishTotal() override;
    void keepAlive() override {}
    void notice( const QString &title, const QString &message ) override;

    //! Ends the progress line, so that later output starts on a line of its own.
    void finish();

  private:
    static int percent( int value, int maximum );
    void draw( bool force );

    FILE *mStream = nullptr;
    bool mQuiet = false;
    bool mTerminal = false;
    QString mStepFormat = QStringLiteral( "%p%" );
    int mStepValue = 0;
    int mStepMaximum = 100;
    QString mTotalFormat = QStringLiteral( "%p%" );
    int mTotalValue = 0;
    int mTotalMaximum = 100;
    QString mLastLine;
    bool mLineOpen = false;
};

#endif // TERMINALPROGRESS_H
