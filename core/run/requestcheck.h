#ifndef REQUESTCHECK_H
#define REQUESTCHECK_H

#include "runoptions.h"
#include "stepresult.h"

struct RunRequest;

/**
 * Returns the value \a request gives \a option, or none when the run does not use it: the kernel
 * size of a run that does not smooth, the window of a whole-raster run (RasterWindow()), the
 * no-data value (any number is taken).
 */
std::optional<long long> requestValue( const RunRequest &request, RunOption option );

/**
 * Checks every value of \a request against the table of options (RunOptions), reading nothing:
 * the model parameters, the kernel size of a run that smooths, the validation folds, the most
 * samples per class, and the window of a window run. Returns success, or the failure of the first
 * value outside its range, with the message of its row (OptionSpec::refusal()); \a refused, when
 * given, then tells which option it was.
 *
 * A run calls it before anything else (RunPlan), so a bad value is refused before any raster is
 * opened; the fronts call it to tell a usage error of their own.
 */
StepResult checkRunRequest( const RunRequest &request, RunOption *refused = nullptr );

/**
 * Checks which layers \a request gives together, reading nothing. Returns success, or the failure
 * of the first rule broken: training layers with a class field together with presence or absence
 * layers, training layers without the name of their class field, training layers for a regression
 * tree (discreteLabels off), validation layers with a class field without training layers with
 * one, and presence or absence validation layers with training layers with a class field.
 *
 * A run calls it in its plan, after checkRunRequest(); the fronts may call it to tell a usage
 * error of their own.
 */
StepResult checkRunLayers( const RunRequest &request );

/**
 * Checks the kind of every input file of \a request, reading nothing but their types: a raster, a
 * file of a layer or the applied model file that exists and is a named pipe (FIFO), a device or a
 * socket is refused (opening a pipe waits for a writer for ever), and so is a path that holds
 * bytes which could not be decoded (shown as U+FFFD: the name is not valid UTF-8). Missing files,
 * folders (some raster formats are folders) and paths of GDAL's virtual file systems pass: their
 * readers tell what is wrong with them. Returns success, or the failure naming the first such input.
 *
 * A run calls it in its plan before any input is opened.
 */
StepResult checkRunInputFiles( const RunRequest &request );

/**
 * Checks one input file at \a path, called \a what in the message ("The raster"): refuses a name
 * that holds U+FFFD and a named pipe, device or socket as checkRunInputFiles() does. Returns
 * success otherwise, also for a missing file. Fronts call it before they open an input.
 */
StepResult checkInputFile( const QString &what, const QString &path );

/**
 * Returns what kind of file \a path names when it exists and is neither a regular file nor a
 * folder ("a named pipe (FIFO)", "a character device", ...), links followed unless
 * \a ownEntry; an empty string otherwise.
 */
QString specialFileKind( const QString &path, bool ownEntry = false );

#endif // REQUESTCHECK_H
