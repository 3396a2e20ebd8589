#ifndef RUNFEEDBACK_H
#define RUNFEEDBACK_H

#include <atomic>

#include <QMutex>
#include <QObject>
#include <QString>

#include "runstage.h"

/**
 * The one feedback object of a classification run, in the spirit of QgsFeedback: how far the
 * whole run is, the step under way with its label and its own progress, warnings that do not
 * end the run, and a request to cancel.
 *
 * The run reports on its own thread; every getter, and cancel(), may be called from any thread.
 * Fronts show it: the dialog on its two bars, the command line on its progress line, a
 * Processing algorithm on its QgsProcessingFeedback. progressChanged() is emitted at most a few
 * hundred times per step, from the reporting thread (connect with a queued connection to show
 * it on another thread).
 *
 * Progress nests: the run gives each stage its share of the whole run (beginStage), and a stage
 * gives each of its steps a share of the stage (startStep); a step only says how far it is.
 */
class RunFeedback : public QObject
{
    Q_OBJECT

  public:
    explicit RunFeedback( QObject *parent = nullptr );

    /**
     * Starts \a stage, which takes the share \a from .. \a to (fractions) of the whole run. Ends
     * any step under way; the step shows no label until startStep().
     */
    void beginStage( RunStage stage, double from, double to );

    /**
     * Starts a step of the current stage that the user sees as \a label ("Classification"; empty
     * for a step without a label) and that takes the share \a from .. \a to of the stage.
     */
    void startStep( const QString &label, double from = 0, double to = 1 );

    //! Tells how far the current step is, from 0 to 1.
    void setStepProgress( double fraction );

    //! Ends the current step: its progress reaches 1, then the step shows no label.
    void endStep();

    //! Marks the whole run as done and successful.
    void finish();

    //! Tells the user of a problem that does not end the run; the run goes on afterwards.
    void pushWarning( const QString &title, const QString &message );

    /**
     * Tells the user something about the run that asks for nothing (a class thinned to its most
     * samples, say); fronts log it rather than interrupt the user. The run goes on afterwards.
     */
    void pushInfo( const QString &message );

    /**
     * Asks the run to stop as soon as it can. Safe from any thread and from a signal handler;
     * the run ends at its next check, within a block of rows or a thousand features.
     */
    void cancel() noexcept { mCancelled.store( true ); }

    //! Returns true once cancel() has been called.
    bool isCancelled() const noexcept { return mCancelled.load(); }

    //! Returns the stage under way.
    RunStage stage() const;

    //! Returns how far the whole run is, from 0 to 1.
    double runFraction() const;

    //! Returns the label of the step under way; empty between steps and for unlabelled steps.
    QString stepLabel() const;

    //! Returns how far the step under way is, from 0 to 1.
    double stepFraction() const;

    //! Returns true once finish() has been called.
    bool isFinished() const;

  signals:
    //! The run's progress, its step or its label changed.
    void progressChanged();

    //! A warning that does not end the run.
    void warningPushed( const QString &title, const QString &message );

    //! Something the user is told that asks for nothing.
    void infoPushed( const QString &message );

  private:
    //! Emits progressChanged() when the label or a visible step of the progress changed.
    void report( bool force );

    std::atomic<bool> mCancelled { false };
    mutable QMutex mMutex;
    RunStage mStage = RunStage::None;
    double mStageFrom = 0;
    double mStageTo = 0;
    double mStepFrom = 0;
    double mStepTo = 1;
    double mStep = 0;
    QString mLabel;
    bool mFinished = false;
    int mReportedStep = -1;
    int mReportedRun = -1;
    QString mReportedLabel;
};

#endif // RUNFEEDBACK_H
