#ifndef MAPSTYLE_H
#define MAPSTYLE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include "stepresult.h"

struct MapClass;

/**
 * Returns the QGIS style file that QGIS reads as the default style of the raster at \a rasterPath:
 * in its folder, its file name up to the last "." and ".qml" ("map.tif" gives "map.qml",
 * "map_smooth.tif" "map_smooth.qml").
 */
QString mapStylePath( const QString &rasterPath );

/**
 * Returns a QGIS layer style (a ".qml" file, as QGIS 3.22 writes one) that draws band 1 of a map
 * of classes with a paletted renderer: one entry per class in \a classes, its colour, opaque, and
 * its name as the label; values without a class, such as the no-data value 255, are not drawn.
 * The text depends on nothing but \a classes and the QGIS version, so the windows of a map get
 * the same style.
 */
QByteArray mapStyle( const QList<MapClass> &classes );

/**
 * Writes mapStyle() of \a classes to \a path (a new or replaced file). Fails, naming the file by
 * \a name, when it cannot be written.
 */
StepResult writeMapStyle( const QString &path, const QList<MapClass> &classes, const QString &name );

#endif // MAPSTYLE_H
