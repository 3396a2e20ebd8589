#ifndef REMOVEDIRECTORY_H
#define REMOVEDIRECTORY_H

#include <QString>

/**
 * Removes the directory \a path and everything in it, depth first, hidden entries included.
 * Symbolic links are removed as links and never followed, so nothing outside \a path is touched;
 * when \a path itself is a link, only the link goes. The first entry that cannot be removed ends
 * the walk. Returns true when some entry or the directory itself could not be removed; returns
 * false when everything went, and when \a path is not an existing directory.
 */
bool removeDirectory( const QString &path );

#endif // REMOVEDIRECTORY_H
