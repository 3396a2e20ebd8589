/*
 * Turns GDAL's last error message into trimmed text, with a translated fallback when it is blank.
 */
#include "gdalerror.h"

#include <QObject>

#include <cpl_error.h>

#include "enginetext.h"

QString lastGdalError()
{
  const QString message = QString::fromUtf8( CPLGetLastErrorMsg() ).trimmed();
  return message.isEmpty() ? EngineText::tr( "no reason given" ) : message;
}
