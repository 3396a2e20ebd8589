#ifndef REPEATEDLAYERS_H
#define REPEATEDLAYERS_H

#include "stepresult.h"

struct RunRequest;

/**
 * Checks that \a request gives no layer twice where that would contradict or double its samples,
 * reading nothing. Returns success, or the failure naming the first layer given twice: as a
 * presence and an absence layer, as a presence and an absence validation layer, twice on one of
 * these sides, twice as a training or as a validation layer with a class field, or as both a
 * training and a validation layer with a class field. A run that applies a saved model uses none
 * of these layers and is not checked.
 *
 * Two sources are the same layer when they are the same snapshot, snapshots of the same QGIS layer
 * (its id: a memory layer too), or the same layer of the same files read through OGR. Layers of
 * one file read through QGIS under different ids are not told apart by their files, since a
 * subset string may make them different layers.
 */
StepResult checkRepeatedLayers( const RunRequest &request );

#endif // REPEATEDLAYERS_H
