#include "diskfull.h"

#include <cerrno>
#include <cstring>

#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include "enginetext.h"

namespace
{
  //! Less room than this is no room: a GeoTIFF's next strip or directory does not fit.
  constexpr qint64 NO_ROOM_BYTES = 64 * 1024;
} // namespace

QString diskFullReason( const QString &path, int error )
{
  const QString folder = QFileInfo( path ).absolutePath();
  const QStorageInfo storage( folder );
  const qint64 available = storage.isValid() ? storage.bytesAvailable() : -1;
  const bool full = error == ENOSPC || error == EDQUOT || ( available >= 0 && available < NO_ROOM_BYTES );
  if ( !full )
    return QString();
  if ( available >= 0 && available < NO_ROOM_BYTES )
    return EngineText::tr( "the disk is full (%1 free in %2). Free some space there, or choose an output on another disk" )
      .arg( QLocale::c().formattedDataSize( available ), storage.rootPath() );
  // The system says so, and yet the disk has room: a quota, or a device that takes no more.
  return EngineText::tr( "the disk is full, or your quota on it is used up (%1). Free some space there, or choose an output on another disk" )
    .arg( QString::fromLocal8Bit( std::strerror( error ) ) );
}
