#ifndef COMPANIONPATH_H
#define COMPANIONPATH_H

#include <QString>
#include <QStringList>

/**
 * Returns the path of a file that belongs to \a outputPath: the absolute path of its directory,
 * "/", its base name (the file name up to, not including, the first ".") and \a suffix.
 *
 * companionPath( "/data/out/my.result.tif", "_tree.yaml" ) gives "/data/out/my_tree.yaml".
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

/**
 * Returns a warning when files of another map may be replaced by a run on \a outputPath: another
 * GeoTIFF in its folder has the same base name ("a.tif" beside "a.b.tif", or the other way
 * round), so both maps' companions have the same names, and some of them exist already. The
 * warning names the other maps and those files: \a touched, when given, are the files the run
 * writes or removes (only those are named); otherwise every file named after the base name and
 * "_". Returns an empty string when there is no such map or no such file.
 */
QString sharedBaseNameNotice( const QString &outputPath, const QStringList &touched = QStringList() );

#endif // COMPANIONPATH_H
