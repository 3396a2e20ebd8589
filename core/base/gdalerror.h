#ifndef GDALERROR_H
#define GDALERROR_H

#include <QString>

/**
 * Returns GDAL's last error message, trimmed, for the end of a message to the user; "no reason
 * given" when GDAL gave none. Call CPLErrorReset() before the GDAL call it explains.
 */
QString lastGdalError();

#endif // GDALERROR_H
