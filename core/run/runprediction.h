/*
 * Prediction, the stage that classifies the window of the raster into the output, and its
 * presence probability when the model gives one. On entry the raster is open, the output is
 * staged (see stageRunOutput()) and the context's model is built (trained or read). On success the
 * staged output holds the window's classes, with the map's no-data value where it has one, the
 * probability is staged and named in the outcome when given (a probability an earlier run left is
 * removed at the commit when it is not), the outcome counts the pixels without data, and the
 * context's smoothedWindow tells the smoothing where the window lies in what it reads.
 */
#ifndef RUNPREDICTION_H
#define RUNPREDICTION_H

#include <QString>

#include <gdal_priv.h>

#include "stepresult.h"

struct RunContext;

/**
 * Predicts the window of \a input into the output. When a smoothed window needs classes around
 * it, the window and its context are predicted into \a workDir and the window is cut out of them.
 * \a classified is then the file the smoothing reads. Fails when a raster cannot be created or
 * completed, or with the predictor's failure or cancel.
 */
StepResult predictRunOutput( RunContext &run, GDALDataset *input, const QString &workDir, QString *classified );

#endif // RUNPREDICTION_H
