#ifndef COMPANIONPATH_H
#define COMPANIONPATH_H

#include <QString>

/**
 * Returns the path of a file that belongs to \a outputPath: the absolute path of its directory,
 * "/", its base name (the file name up to, not including, the first ".") and \a suffix.
 *
 * companionPath( "/data/out/my.result.tif", "_tree.yaml" ) gives "/data/out/my_tree.yaml".
 */
QString companionPath( const QString &outputPath, const QString &suffix );

#endif // COMPANIONPATH_H
