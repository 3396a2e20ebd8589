#ifndef OUTPUTNAME_H
#define OUTPUTNAME_H

#include <QString>

/**
 * Returns the output GeoTIFF name for a chosen \a name: unchanged when it ends, in any case,
 * with ".tif" or ".tiff"; otherwise with ".tif" appended ("d.tif.bak" gives "d.tif.bak.tif").
 */
QString outputFileName( const QString &name );

#endif // OUTPUTNAME_H
