#ifndef COMMANDLINERUN_H
#define COMMANDLINERUN_H

#include <memory>
#include <vector>

#include <QString>

#include "stepresult.h"

class QgsVectorLayer;
class RunFeedback;
struct CommandLine;

/**
 * Opens what \a command names into its request: checks that each raster exists (a file, or a
 * path of GDAL's virtual file systems) and opens each layer, a file of one geometry type through
 * OGR directly, any other URI through a QGIS layer kept in \a owned. Returns the failure of the
 * first that cannot be used: a missing file, a file of several layers with none named (listing
 * them), a layer that cannot be opened or has no geometry.
 */
StepResult openInputs( CommandLine &command, std::vector<std::unique_ptr<QgsVectorLayer>> &owned );

/**
 * Runs \a command as arbolux-classify does once its arguments are parsed: opens its inputs, runs
 * the classification with \a feedback shown on standard error, and unless quiet prints the
 * summary there and the accuracy report on standard output. Returns the run's result: a failure
 * of the inputs or the run (cancelled when \a feedback was), with its message, not printed.
 */
StepResult runCommandLine( CommandLine command, RunFeedback &feedback );

//! Prints "arbolux-classify: MESSAGE" on standard error.
void printCommandLineError( const QString &message );

#endif // COMMANDLINERUN_H
