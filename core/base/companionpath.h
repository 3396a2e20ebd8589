#ifndef COMPANIONPATH_H
#define COMPANIONPATH_H

#include <QString>
#include <QStringList>

/**
 * Returns the path of a file that belongs to \a outputPath: the absolute path of its directory,
 * "/", its base name (the file name up to, not including, the last ".") and \a suffix. Up to the
 * last dot, so that "a.b.tif" and "a.tif" in one folder keep their files apart.
 *
 * companionPath( "/data/out/my.result.tif", "_tree.yaml" ) gives "/data/out/my.result_tree.yaml".
 */
QString companionPath( const QString &outputPath, const QString &suffix );

/**
 * Returns the files of the shapefile \a shpPath: the ".shp" itself, the side files a writer
 * makes beside it (".shx", ".dbf", ".prj", ".cpg"), then those other programs add and readers
 * use (the spatial indexes ".qix", ".sbn", ".sbx", the projection ".qpj", the metadata
 * ".shp.xml"), in that order. A run protects them all when the shapefile is an input, and
 * replaces or removes them all when it writes the shapefile, so no stale index stays behind.
 */
QStringList shapefileParts( const QString &shpPath );

#endif // COMPANIONPATH_H
