/*
 * Generalisation, the stage that writes the median-filtered "_smooth.tif" beside the map. On
 * entry the classified raster it reads is complete (see predictRunOutput()) and the context's
 * smoothedWindow says which part of it is the window (empty: all of it). On success the smoothed
 * raster is staged with the output's grid; the classified raster is never modified.
 */
#ifndef RUNSMOOTHING_H
#define RUNSMOOTHING_H

#include <QString>

#include "stepresult.h"

struct RunContext;

/**
 * Smooths \a classified with the request's kernel into the staged "_smooth.tif"; fails when it
 * cannot be created, with the smoother's failure or a cancel.
 */
StepResult smoothRunOutput( RunContext &run, const QString &classified );

#endif // RUNSMOOTHING_H
