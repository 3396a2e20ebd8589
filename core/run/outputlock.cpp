#include "outputlock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <QSysInfo>

#include "companionpath.h"
#include "enginetext.h"

namespace
{
  /**
   * The system's reason why no file can be made in \a folder (permission denied, a read-only
   * file system, ...); empty when one can. The lock is the first file a run makes, so this is
   * where a folder the run cannot write to shows; Qt's own error strings do not keep the reason.
   */
  QString folderWriteError( const QString &folder )
  {
    const QString probe = QStringLiteral( "%1/.arbolux-probe-%2-%3" )
                            .arg( folder )
                            .arg( QCoreApplication::applicationPid() )
                            .arg( QRandomGenerator::global()->generate(), 8, 16, QLatin1Char( '0' ) );
    const QByteArray name = QFile::encodeName( probe );
    const int fd = ::open( name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600 );
    if ( fd < 0 )
      return QString::fromLocal8Bit( std::strerror( errno ) );
    ::close( fd );
    ::unlink( name.constData() );
    return QString();
  }
} // namespace

OutputLock::OutputLock( const QString &lockPath )
  : mPath( lockPath )
  , mLock( lockPath )
{
  // Only a dead owner makes a lock stale: a run may rightly hold it for hours.
  mLock.setStaleLockTime( 0 );
}

QString OutputLock::lockPathFor( const QString &outputPath )
{
  return companionPath( outputPath, QStringLiteral( ".arbolux-lock" ) );
}

StepResult OutputLock::acquire()
{
  if ( mLock.tryLock( 0 ) )
    return StepResult();

  const QString path = QDir::toNativeSeparators( mPath );
  if ( mLock.error() == QLockFile::LockFailedError )
  {
    qint64 pid = 0;
    QString host;
    QString program;
    if ( mLock.getLockInfo( &pid, &host, &program ) )
    {
      const QString where = host.isEmpty() || host == QSysInfo::machineHostName() ? QString() : EngineText::tr( " on %1" ).arg( host );
      return StepResult::failure( EngineText::tr( "Another Arbolux run (process %1, %2%3) is writing the files of this output (its lock is %4). "
                                                  "Wait until it has finished, or choose another output file." )
                                    .arg( pid )
                                    .arg( program.isEmpty() ? EngineText::tr( "unknown program" ) : program, where, path ) );
    }
    return StepResult::failure( EngineText::tr( "The lock file %1 of this output is held by another run, or is not a lock. "
                                                "Wait until the other run has finished, or remove the file if no Arbolux run is writing there." )
                                  .arg( path ) );
  }

  const QFileInfo folder( QFileInfo( mPath ).absolutePath() );
  const QString folderPath = QDir::toNativeSeparators( folder.absoluteFilePath() );
  if ( !folder.isDir() )
    return StepResult::failure( EngineText::tr( "The folder %1 does not exist." ).arg( folderPath ) );
  const QString reason = folderWriteError( folder.absoluteFilePath() );
  if ( !reason.isEmpty() )
    return StepResult::failure( EngineText::tr( "The folder %1 is not writable: %2." ).arg( folderPath, reason ) );
  return StepResult::failure( EngineText::tr( "The lock file %1 cannot be created there." ).arg( path ) );
}
