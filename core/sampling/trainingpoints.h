#ifndef TRAININGPOINTS_H
#define TRAININGPOINTS_H

#include <memory>

#include <QString>

#include <qgscoordinatetransformcontext.h>

class QgsVectorLayer;
class RasterFileInfo;
class TrainingSamples;

/**
 * Builds the in-memory point layer "train_points" of \a samples, in the CRS of \a grid: one
 * point per sample, at the point's own position for samples taken from points and at the pixel's
 * centre for all others, with the double fields "Band_1" .. "Band_N" holding the band values and
 * the int field "Class". The caller owns the layer.
 */
std::unique_ptr<QgsVectorLayer> createTrainLayer( const TrainingSamples &samples, const RasterFileInfo &grid );

/**
 * Writes \a samples as the ESRI Shapefile \a shpPath (its side files beside it), with the fields
 * and points of createTrainLayer(), without reprojection. Returns false, with the writer's
 * message in \a error, when the file cannot be written.
 */
bool writeTrainingPoints( const TrainingSamples &samples, const RasterFileInfo &grid, const QString &shpPath, const QgsCoordinateTransformContext &context,
                          QString *error );

#endif // TRAININGPOINTS_H
