#ifndef TERMINALPROGRESS_H
#define TERMINALPROGRESS_H

#include <cstdio>

#include <QObject>
#include <QString>

class RunFeedback;

/**
 * Shows a run's feedback as one line on a stream: the whole run's percentage and the step under
 * way with its own, as "[40%] Collect train data: 75%", "[Done: 100%] 100%" at the end. On a
 * terminal the line is redrawn in place; otherwise one line is written per step, when it ends.
 * Warnings are printed as "TITLE: MESSAGE".
 */
class TerminalProgress : public QObject
{
    Q_OBJECT

  public:
    //! Follows \a feedback on \a stream; prints nothing but warnings when \a quiet.
    TerminalProgress( FILE *stream, bool quiet, const RunFeedback &feedback );

    //! Ends the progress line, so that later output starts on a line of its own.
    void finish();

  private slots:
    void draw();
    void warn( const QString &title, const QString &message );

  private:
    FILE *mStream = nullptr;
    bool mQuiet = false;
    bool mTerminal = false;
    const RunFeedback &mFeedback;
    QString mLastLine;
    QString mCurrentStep;
    bool mStepPrinted = false;
    bool mLineOpen = false;
};

#endif // TERMINALPROGRESS_H
