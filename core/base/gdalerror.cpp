#include "gdalerror.h"

#include <QObject>

#include <cpl_error.h>

QString lastGdalError()
{
  const QString message = QString::fromUtf8( CPLGetLastErrorMsg() ).trimmed();
  return message.isEmpty() ? QObject::tr( "no reason given" ) : message;
}
