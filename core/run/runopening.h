/*
 * Opening, the run's first steps: its output staged, the saved model it applies read, its
 * rasters stacked and the raster it classifies opened. They assume a fresh context (nothing
 * staged, no model) and guarantee, each on success, what the next one needs: after
 * stageRunOutput() the output (or, for a run that only trains, its model) has a temporary name
 * that can be created; after loadSavedModel() the context's model is the saved one, with its
 * probability when asked and possible; after openRunRaster() the raster is open and fits the
 * request (bands, window, a saved model's band count) and the context knows its window, grid,
 * name and no-data values. A failure leaves nothing written but what the transaction rolls back.
 */
#ifndef RUNOPENING_H
#define RUNOPENING_H

#include <QString>

#include <gdal_priv.h>

#include "stepresult.h"

struct RunContext;

/**
 * Stages the output GeoTIFF, or for a run that only trains its model file, so that an output that
 * cannot be written is told before any work is done; fails with the message for the user.
 */
StepResult stageRunOutput( RunContext &run );

/**
 * Reads the saved model the run applies into the context; fails when the file cannot be read or
 * used, or when it was trained on another band count than the stack of the run's rasters (told
 * before any raster is stacked). A tree's probability that cannot be given is a warning.
 */
StepResult loadSavedModel( RunContext &run );

/**
 * Stacks the run's rasters into one in \a workDir, which must outlive \a stacked; fails with the
 * stacking's message or a cancel.
 */
StepResult stackRunRasters( RunContext &run, const QString &workDir, QString *stacked );

/**
 * Opens \a inputPath, the raster the run classifies, into \a input and fills in the context's
 * raster info, window, grid, raster name and no-data values; fails when it cannot be opened, has
 * no band, has fewer bands than a forest's variables per split or another count than a saved
 * model's, or does not hold the window.
 */
StepResult openRunRaster( RunContext &run, const QString &inputPath, GDALDatasetUniquePtr *input );

#endif // RUNOPENING_H
