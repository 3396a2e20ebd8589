/*
 * Training, the stage that makes the run's model from its samples, beside the models of the
 * cross-validation folds. On entry the samples hold both classes and fit a model (see
 * sampleRunLayers()) and the assessment has described them. On success the context's model is
 * built from the trained one with the samples' band count, with its probability when asked and
 * possible, the assessment has the cross-validation (or the notice why there is none) and the
 * model's description, and the model file is staged (or, unless the run only trains, a warning
 * says why not and the stale one goes at the commit). Every fold's thread is joined at every exit.
 */
#ifndef RUNTRAINING_H
#define RUNTRAINING_H

#include "stepresult.h"

class AccuracyAssessment;
class TrainingSamples;
struct RunContext;

/**
 * Trains the run's model on \a samples into the context, and the folds' models for
 * \a assessment; fails when a fold fails, when the model cannot be used for prediction, or when
 * the model of a run that only trains cannot be saved; a cancel returns as such.
 */
StepResult trainRunModel( RunContext &run, const TrainingSamples &samples, AccuracyAssessment &assessment );

#endif // RUNTRAINING_H
