/*
 * Sampling, the stage that turns the presence and absence layers into training samples and the
 * validation layers into samples of their own. On entry the raster is open and the context knows
 * its grid, name and no-data values (see openRunRaster()); the samples are empty sets of the
 * raster's band count. On success the training samples hold both classes, at most the most per
 * class, no more than a model can take, the outcome's summary counts them, and the training points
 * are staged when asked (their failure is only a warning). A failure says which class or read
 * went wrong; a cancel leaves the samples part-filled.
 */
#ifndef RUNSAMPLING_H
#define RUNSAMPLING_H

#include <gdal_priv.h>

#include "stepresult.h"

class TrainingSamples;
struct RunContext;

/**
 * Samples \a input under the run's training layers into \a samples and under its validation
 * layers into \a validation; fails when a sample cannot be read, when a class gets no sample (a
 * hint says whether they fell on pixels without data), or when there are too many.
 */
StepResult sampleRunLayers( RunContext &run, GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation );

#endif // RUNSAMPLING_H
