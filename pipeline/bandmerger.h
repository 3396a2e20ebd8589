#ifndef BANDMERGER_H
#define BANDMERGER_H

#include <QList>
#include <QString>

#include "stepresult.h"

class ProgressSink;

//! One raster to stack: the name shown to the user and its file.
struct RasterSource
{
    QString name;
    QString path;
};

//! Settings key of the merge utility's program name.
extern const char *const MERGE_UTILITY_KEY;

//! Returns the merge utility's name from the settings store ("gdal_merge.bat" on Windows, "gdal_merge.py" elsewhere).
QString mergeUtilityName();

/**
 * Stacks every band of every raster of \a sources, in order, into one HFA file "output.img" in
 * \a workDir (which must exist and belong to this run): each band is copied to its own
 * GeoTIFF with "gdal_translate", then the band files this call wrote are merged with
 * \a mergeUtility. Advances the total bar twice. On success \a mergedPath gets the merged file.
 * Returns a failure naming the utility and the end of its error output when a child cannot be
 * started or ends with an error.
 */
StepResult mergeBands( const QList<RasterSource> &sources, const QString &workDir, const QString &mergeUtility, ProgressSink &sink, QString *mergedPath );

/**
 * Removes \a path and everything in it, depth first. Symbolic links are removed, never followed.
 * Returns true when some entry or the directory itself could not be removed.
 */
bool removeDirectory( const QString &path );

#endif // BANDMERGER_H
