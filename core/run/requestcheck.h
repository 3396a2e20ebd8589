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

#endif // REQUESTCHECK_H
