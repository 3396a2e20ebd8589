#ifndef VRTCYCLE_H
#define VRTCYCLE_H

#include <QString>

/**
 * Returns the chain of files by which the VRT at \a path refers to itself, through its sources
 * and theirs ("a.vrt -> b.vrt -> a.vrt"): GDAL opens such a file and fails only at the first
 * read, with a reason about its pool of datasets. Empty when \a path is no VRT file or none of
 * its sources leads back to a file of the chain (a source that cannot be read is not followed).
 */
QString findVrtCycle( const QString &path );

#endif // VRTCYCLE_H
