#ifndef BACKGROUNDRUN_H
#define BACKGROUNDRUN_H

#include <memory>

#include <QObject>

#include "classificationrun.h"
#include "runfeedback.h"
#include "runprogress.h"
#include "runrequest.h"

class QThread;

/**
 * One classification run on a thread of its own, so that the thread that starts it (QGIS's GUI
 * thread) stays free to repaint and to take a cancel. The request is made of plain values (see
 * RunRequest), prepared before start().
 *
 * Its signals are delivered on the thread this object lives in: progressed() once for every
 * report of the run, in order, then finished() once the run has ended and its thread has been
 * joined. What the libraries throw is caught on the run's thread and becomes the outcome's
 * failure.
 */
class BackgroundRun : public QObject
{
    Q_OBJECT

  public:
    //! Prepares a run of \a request; nothing happens until start().
    explicit BackgroundRun( const RunRequest &request, QObject *parent = nullptr );

    //! Cancels a run under way and waits for it to end: its files are rolled back.
    ~BackgroundRun() override;

    BackgroundRun( const BackgroundRun & ) = delete;
    BackgroundRun &operator=( const BackgroundRun & ) = delete;

    //! Starts the run; a second call does nothing.
    void start();

    //! Asks the run to stop at its next check; finished() follows with a cancelled outcome.
    void cancel();

    //! Returns true from start() until the run's thread has ended.
    bool isRunning() const;

    //! Returns true once the run was asked to stop.
    bool isCancelled() const { return mFeedback.isCancelled(); }

    /**
     * Blocks until the run has ended, at most \a msecs milliseconds (-1: no limit). Returns true
     * when it has ended. finished() is still delivered through the event loop.
     */
    bool wait( int msecs = -1 );

    //! Returns what the run produced; meaningful once finished() was emitted.
    const RunOutcome &outcome() const { return mOutcome; }

    //! Returns the run's wall time in seconds, from start() to the end of its thread.
    double seconds() const { return mSeconds; }

    //! Returns the run's feedback (for warnings; progress comes through progressed()).
    RunFeedback &feedback() { return mFeedback; }

  signals:
    //! The run's progress changed.
    void progressed( const RunProgress &progress );

    //! The run has ended, successfully or not; outcome() tells.
    void finished();

  private:
    void work();
    void threadEnded();

    const RunRequest mRequest;
    RunFeedback mFeedback;
    RunOutcome mOutcome;
    double mSeconds = 0;
    std::unique_ptr<QThread> mThread;
    bool mEnded = false;
};

#endif // BACKGROUNDRUN_H
