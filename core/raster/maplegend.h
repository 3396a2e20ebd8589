#ifndef MAPLEGEND_H
#define MAPLEGEND_H

#include <QList>
#include <QString>

#include <gdal_priv.h>

#include "stepresult.h"

class ClassLegend;

/**
 * One class of a map of classes as its file shows it: the pixel value, the name GIS show for it
 * and its colour.
 */
struct MapClass
{
    int code = 0;
    QString name;
    unsigned int colour = 0; //!< 0xRRGGBB
    bool operator==( const MapClass &other ) const { return code == other.code && name == other.name && colour == other.colour; }
};

/**
 * Returns the classes of \a legend with their stable colours (ClassLegend::colourOf()); a class
 * without a name is shown by its code.
 */
QList<MapClass> mapClasses( const ClassLegend &legend );

/**
 * Describes \a classes on \a band, a Byte band of a map of classes, so that QGIS, GDAL and other
 * GIS show the classes' colours and names: a colour table of 256 entries (each class's colour,
 * opaque; every other value, and the no-data value 255, transparent black: a GeoTIFF's palette
 * has no transparency, so there they are black, and GIS leave the no-data value undrawn), the
 * category names (the list's index is the pixel value: each class's name, empty strings between
 * them, up to the highest class) and the no-data value 255. A GeoTIFF keeps the colour table in
 * the file and the names in GDAL's side file (the file's name and ".aux.xml"), written when the
 * dataset closes.
 * Returns false, with GDAL's reason in \a error, when the band refuses one of them.
 */
bool writeMapClasses( GDALRasterBand *band, const QList<MapClass> &classes, QString *error );

/**
 * Opens the map of classes at \a path for update and describes \a classes on its band 1 (see
 * above). Fails, naming the map by \a name, when it cannot be opened, described or closed.
 */
StepResult writeMapClasses( const QString &path, const QList<MapClass> &classes, const QString &name );

/**
 * Returns the classes \a band describes: none when it has no colour table (a presence and
 * absence map, or any map that is not one of classes). Otherwise every value with a category name
 * (or, when the band has no names, every value whose colour is not fully transparent: in a
 * GeoTIFF, every entry of its palette), but the band's no-data value, in ascending order, with its
 * name (its code when it has none) and colour.
 */
QList<MapClass> readMapClasses( GDALRasterBand *band );

//! Returns the classes band 1 of the raster at \a path describes; none when it cannot be read.
QList<MapClass> readMapClasses( const QString &path );

#endif // MAPLEGEND_H
