#ifndef PROGRESSSINK_H
#define PROGRESSSINK_H

#include <QString>

/**
 * Receives the progress of a classification run and keeps the caller alive while it works.
 *
 * The dialog implements it with its two progress bars and event processing; the command line
 * prints a terminal progress line; tests record the calls.
 */
class ProgressSink
{
  public:
    virtual ~ProgressSink() = default;

    /**
     * Starts a stage on the step bar: value 0, the given \a format (ending in "%p%") and the
     * range 0 .. \a maximum.
     */
    virtual void startStep( const QString &format, int maximum ) = 0;

    //! Advances the step bar by one.
    virtual void advanceStep() = 0;

    //! Puts the step bar back to range 0..100, format "%p%" and value 0.
    virtual void resetStep() = 0;

    //! Prepares the total bar for a run: format "%p%", value 0, range 0 .. \a maximum.
    virtual void startTotal( int maximum ) = 0;

    //! Advances the total bar by one.
    virtual void advanceTotal() = 0;

    //! Marks the run as done on the total bar: format "Done: %p%", value unchanged.
    virtual void finishTotal() = 0;

    //! Lets pending events be processed, so the window repaints during long work.
    virtual void keepAlive() = 0;

    /**
     * Shows a warning that does not end the run (for example a failed export of the training
     * points). The run goes on once it returns.
     */
    virtual void notice( const QString &title, const QString &message ) = 0;
};

/**
 * A sink that ignores everything; for callers that want no progress.
 */
class NullProgressSink : public ProgressSink
{
  public:
    void startStep( const QString &, int ) override {}
    void advanceStep() override {}
    void resetStep() override {}
    void startTotal( int ) override {}
    void advanceTotal() override {}
    void finishTotal() override {}
    void keepAlive() override {}
    void notice( const QString &, const QString & ) override {}
};

#endif // PROGRESSSINK_H
