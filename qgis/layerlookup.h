#ifndef LAYERLOOKUP_H
#define LAYERLOOKUP_H

#include <QList>
#include <QString>

class QgsProject;
class QgsRasterLayer;
class QgsVectorLayer;

// Every lookup reads the layers of the project it is given, never null; the desktop's fronts pass
// QgsProject::instance().

/**
 * Returns the first vector layer of \a project's registry, in key (layer id) order, whose
 * name equals \a name exactly; null when there is none. The registry keeps ownership.
 */
QgsVectorLayer *vectorLayerByName( const QgsProject *project, const QString &name );

/**
 * Returns the first raster layer of \a project's registry, in key (layer id) order, that
 * uses the "gdal" provider and whose name equals \a name exactly; null when there is none.
 * The registry keeps ownership.
 */
QgsRasterLayer *rasterLayerByName( const QgsProject *project, const QString &name );

/**
 * Returns the vector layer of \a project with the layer id \a id; null when the project holds
 * no layer of that id or it is not a vector layer. The registry keeps ownership.
 */
QgsVectorLayer *vectorLayerById( const QgsProject *project, const QString &id );

/**
 * Returns the raster layer of \a project with the layer id \a id, when it uses the "gdal"
 * provider; null otherwise. The registry keeps ownership.
 */
QgsRasterLayer *rasterLayerById( const QgsProject *project, const QString &id );

/**
 * Returns every "gdal" raster layer of \a project, in key order, that reads the file \a path
 * (the same file, however its path is written); empty when there is none.
 */
QList<QgsRasterLayer *> rasterLayersOnFile( const QgsProject *project, const QString &path );

#endif // LAYERLOOKUP_H
