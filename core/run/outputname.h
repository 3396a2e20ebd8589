#ifndef OUTPUTNAME_H
#define OUTPUTNAME_H

#include <QString>

/**
 * Returns the output GeoTIFF name for a chosen \a name: unchanged when it ends, in any case,
 * with ".tif" or ".tiff"; otherwise with ".tif" appended ("d.tif.bak" gives "d.tif.bak.tif").
 */
QString outputFileName( const QString &name );

/**
 * Returns the absolute output GeoTIFF path for a path \a typed by the user: blanks around it
 * dropped, a relative path taken against the folder \a baseDir (itself taken against the
 * working folder when relative), the path cleaned and ".tif" added by outputFileName().
 * Returns an empty string when \a typed holds nothing but blanks.
 */
QString outputFilePath( const QString &typed, const QString &baseDir );

#endif // OUTPUTNAME_H
