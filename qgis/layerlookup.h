#ifndef LAYERLOOKUP_H
#define LAYERLOOKUP_H

#include <QList>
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

/**
 * Returns the vector layer of the project with the layer id \a id; null when the project holds
 * no layer of that id or it is not a vector layer. The registry keeps ownership.
 */
QgsVectorLayer *vectorLayerById( const QString &id );

/**
 * Returns the raster layer of the project with the layer id \a id, when it uses the "gdal"
 * provider; null otherwise. The registry keeps ownership.
 */
QgsRasterLayer *rasterLayerById( const QString &id );

/**
 * Returns every "gdal" raster layer of the project, in key order, that reads the file \a path
 * (the same file, however its path is written); empty when there is none.
 */
QList<QgsRasterLayer *> rasterLayersOnFile( const QString &path );

#endif // LAYERLOOKUP_H
