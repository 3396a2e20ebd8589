#ifndef DISKFULL_H
#define DISKFULL_H

#include <QString>

/**
 * Returns why a write into the file \a path has just failed when the disk is full, as a clause
 * for a message ("the disk is full (12 KiB free in /data)"): \a error, the errno of the failed
 * write (cleared by the caller before it), is ENOSPC or EDQUOT, or the disk holding \a path has
 * no room left. GDAL's own message then names the TIFF function that failed, not the reason.
 * Empty when the disk is not found full.
 */
QString diskFullReason( const QString &path, int error );

#endif // DISKFULL_H
