/*
 * Saving, the run's last stage: every file the stages staged is put in place at once and the
 * stale files an earlier run left are removed, or, when a stage failed or the run was cancelled,
 * nothing is. On entry the stages have returned and the transaction holds what they staged. On
 * exit the outcome's result is final: on success the outcome names the files now in place and the
 * feedback has finished; otherwise the transaction is rolled back, the outcome names no file and a
 * cancel says in which stage it came.
 *
 * Before it, each map of classes the run completed is described (describeRunMap()): its classes'
 * colours and names on the file, and its QGIS style beside it.
 */
#ifndef RUNSAVING_H
#define RUNSAVING_H

#include <QString>

#include "stepresult.h"

class OutputTransaction;
class RunFeedback;
struct RunContext;
struct RunOutcome;
struct RunRequest;

/**
 * For a run of classes (a legend of its own: not presence and absence), describes the classes of
 * the run's legend on the complete map \a map, the staged file of the map the user knows as
 * \a name (colour table, category names and no-data value, see writeMapClasses()), and writes its
 * QGIS style to the staged \a style (the plan's path; empty: none). Does nothing for a presence
 * and absence run, whose files stay as they are. Fails when the map cannot be updated or the
 * style cannot be written.
 */
StepResult describeRunMap( RunContext &run, const QString &map, const QString &name, const QString &style );

/**
 * Writes the QGIS style of the run's probability map to the plan's "_probability.qml" when the
 * run wrote the map; fails when the style cannot be staged or written.
 */
StepResult describeRunProbability( RunContext &run );

/**
 * Ends a run of \a request whose stages gave \a performed: commits \a transaction when they
 * succeeded and the run was not cancelled, and rolls it back otherwise (or when the commit fails),
 * setting the outcome's result and paths.
 */
void saveRun( const RunRequest &request, OutputTransaction &transaction, RunFeedback &feedback, RunOutcome &outcome, const StepResult &performed );

#endif // RUNSAVING_H
