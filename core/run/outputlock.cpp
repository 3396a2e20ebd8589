#include "outputlock.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSysInfo>

#include "companionpath.h"
#include "enginetext.h"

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
  const QString reason = !folder.isDir() ? EngineText::tr( "The folder %1 does not exist." ).arg( QDir::toNativeSeparators( folder.absoluteFilePath() ) )
                                         : EngineText::tr( "The lock file %1 cannot be created there." ).arg( path );
  return StepResult::failure( reason );
}
