/*
 * Sampling, the stage that turns the training layers (presence and absence, or layers with a
 * class field) into training samples and the validation layers into samples of their own. On
 * entry the raster is open and the context knows its grid, name and no-data values (see
 * openRunRaster()); the plan has read the class fields (RunPlan::trainingClasses()); the samples
 * are empty sets of the raster's band count. On success the context's legend is the map's
 * (ClassLegend::presenceAbsence(), or the class field's), and so is the report's with its counts
 * of features left out for an empty class; the training samples hold both classes (or at least
 * two of the class field's), at most the most per class (or, balanced, as many of each class as
 * of the smallest), no more than a model can take; the outcome's summary counts them; and the
 * training points are staged when asked (their failure is only a warning). A failure says which
 * class or read went wrong; a cancel leaves the samples part-filled.
 */
#ifndef RUNSAMPLING_H
#define RUNSAMPLING_H

#include <gdal_priv.h>

#include "stepresult.h"

class TrainingSamples;
struct RunContext;

/**
 * Samples \a input under the run's training layers into \a samples and under its validation
 * layers into \a validation; fails when a sample cannot be read, when presence or absence gets no
 * sample or fewer than two classes of a class field get any (a hint says whether they fell on
 * pixels without data), or when there are too many. A class of the class field without samples,
 * when two others have some, is a warning.
 */
StepResult sampleRunLayers( RunContext &run, GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation );

#endif // RUNSAMPLING_H
