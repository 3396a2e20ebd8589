#ifndef BANDMERGER_H
#define BANDMERGER_H

#include <QList>
#include <QString>

#include "rastersource.h"
#include "stepresult.h"

class RunFeedback;

//! Settings key of the merge utility's program name.
extern const char *const MERGE_UTILITY_KEY;

//! Returns the merge utility's name from the settings store ("gdal_merge.bat" on Windows, "gdal_merge.py" elsewhere).
QString mergeUtilityName();

/**
 * Stacks every band of every raster of \a sources, in order, into one HFA file "output.img" in
 * \a workDir (which must exist and belong to this run): each band is copied to its own
 * GeoTIFF with "gdal_translate", then the band files this call wrote are merged with
 * \a mergeUtility. Reports the steps "Preparing NAME" (one per raster) and "Merge bands" on
 * \a feedback (may be null), whose cancel stops the child under way. On success \a mergedPath
 * gets the merged file. Returns a failure naming the utility and the end of its error output
 * when a child cannot be started, crashes or exits with a non-zero code, or when the merge
 * leaves no "output.img"; a failure naming the raster when GDAL cannot open a source, and a
 * failure when \a workDir does not exist or \a sources is empty. \a mergedPath is left
 * unchanged on failure.
 */
StepResult mergeBands( const QList<RasterSource> &sources, const QString &workDir, const QString &mergeUtility, RunFeedback *feedback, QString *mergedPath );

#endif // BANDMERGER_H
