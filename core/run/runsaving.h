/*
 * Saving, the run's last stage: every file the stages staged is put in place at once and the
 * stale files an earlier run left are removed, or, when a stage failed or the run was cancelled,
 * nothing is. On entry the stages have returned and the transaction holds what they staged. On
 * exit the outcome's result is final: on success the outcome names the files now in place and the
 * feedback has finished; otherwise the transaction is rolled back, the outcome names no file and a
 * cancel says in which stage it came.
 */
#ifndef RUNSAVING_H
#define RUNSAVING_H

#include "stepresult.h"

class OutputTransaction;
class RunFeedback;
struct RunOutcome;
struct RunRequest;

/**
 * Ends a run of \a request whose stages gave \a performed: commits \a transaction when they
 * succeeded and the run was not cancelled, and rolls it back otherwise (or when the commit fails),
 * setting the outcome's result and paths.
 */
void saveRun( const RunRequest &request, OutputTransaction &transaction, RunFeedback &feedback, RunOutcome &outcome, const StepResult &performed );

#endif // RUNSAVING_H
