/*
 * Generalisation, the stage that writes the filtered "_smooth.tif" beside the map: the median of
 * a presence and absence map, the majority filter of a map of classes (which also gets its
 * classes' colours and names and its "_smooth.qml" style). On entry the classified raster it
 * reads is complete (see predictRunOutput()) and the context's smoothedWindow says which part of
 * it is the window (empty: all of it). On success the smoothed raster is staged with the output's
 * grid; the classified raster is never modified.
 */
#ifndef RUNSMOOTHING_H
#define RUNSMOOTHING_H

#include <QString>

#include "stepresult.h"

struct RunContext;

/**
 * Smooths \a classified with the request's kernel into the staged "_smooth.tif" (and describes it
 * with describeRunMap()); fails when it cannot be created, with the smoother's failure or a cancel.
 */
StepResult smoothRunOutput( RunContext &run, const QString &classified );

#endif // RUNSMOOTHING_H
