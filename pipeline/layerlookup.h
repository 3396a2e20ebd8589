#ifndef LAYERLOOKUP_H
#define LAYERLOOKUP_H

#include <QString>

class QgsRasterLayer;
class QgsVectorLayer;

/**
 * Returns the first vector layer of the project's registry, in key (layer id) order, whose
 * name equals \a name exactly; null when there is none. The registry keeps ownership.
 */
QgsVectorLayer *vectorLayerByName( const QString &name );

/**
 * Returns the first raster layer of the project's registry, in key (layer id) order, that
 * uses the "gdal" provider and whose name equals \a name exactly; null when there is none.
 * The registry keeps ownership.
 */
QgsRasterLayer *rasterLayerByName( const QString &name );

#endif // LAYERLOOKUP_H
