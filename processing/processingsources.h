#ifndef PROCESSINGSOURCES_H
#define PROCESSINGSOURCES_H

#include <QList>

#include "rastersource.h"
#include "vectorsource.h"

#include <QVariantMap>

class QgsProcessingContext;
class QgsProcessingParameterDefinition;

// The inputs of Arbolux's algorithms as the run takes them: plain values, made on the thread that
// owns the layers (an algorithm's prepareAlgorithm).

/**
 * Returns the rasters of the multiple-layer parameter \a definition as GDAL files, in the order
 * given. Raises a QgsProcessingException naming a layer that is not a raster read through GDAL.
 */
QList<RasterSource> rasterSources( const QgsProcessingParameterDefinition *definition, const QVariantMap &parameters, QgsProcessingContext &context );

//! What a vector layer of a run marks: presence or absence, or classes in a field.
enum class LayerUse
{
  PresenceAbsence,
  ClassField,
};

/**
 * Returns snapshots of the vector layers of the multiple-layer parameter \a definition, layers
 * of \a use. Raises a QgsProcessingException for a layer that is not a vector layer with
 * geometry, or for none at all unless the parameter is \a optional.
 */
QList<VectorSource> vectorSources( const QgsProcessingParameterDefinition *definition, const QVariantMap &parameters, QgsProcessingContext &context,
                                   bool optional = false, LayerUse use = LayerUse::PresenceAbsence );

/**
 * Returns the GDAL file behind the raster layer parameter \a definition; raises a
 * QgsProcessingException when there is none.
 */
QString rasterFile( const QgsProcessingParameterDefinition *definition, const QVariantMap &parameters, QgsProcessingContext &context );

#endif // PROCESSINGSOURCES_H
