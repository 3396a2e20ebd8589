#include "workdirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>

#include "enginetext.h"
#include "removedirectory.h"

namespace
{
  constexpr int ATTEMPTS = 100;

  QString lockOf( const QString &folder )
  {
    return folder + QStringLiteral( ".lock" );
  }
} // namespace

QString WorkDirectory::prefix()
{
  return QStringLiteral( "arbolux-work-" );
}

WorkDirectory::WorkDirectory( const QString &parent )
{
  // Qt gives an empty path for a TMPDIR that names no folder; the message names what was set.
  const QString temp = parent.isEmpty() ? QDir::tempPath() : parent;
  const QFileInfo tempInfo( temp );
  if ( temp.isEmpty() || !tempInfo.isDir() )
  {
    const QString named = temp.isEmpty() ? qEnvironmentVariable( "TMPDIR" ) : QDir::toNativeSeparators( temp );
    mError = EngineText::tr( "The temporary folder \"%1\" (TMPDIR) is not a folder, and the run keeps its working files there. "
                             "Set TMPDIR to a folder you can write to, or create that folder." )
               .arg( named );
    return;
  }
  const QDir dir( tempInfo.absoluteFilePath() );
  // The lock comes first and the folder second, so that no other run ever sees this folder
  // without its lock, and the folder goes first and the lock last.
  for ( int attempt = 0; attempt < ATTEMPTS; ++attempt )
  {
    const QString name = prefix() + QString::number( QRandomGenerator::global()->generate(), 36 );
    const QString folder = dir.absoluteFilePath( name );
    auto lock = std::make_unique<QLockFile>( lockOf( folder ) );
    lock->setStaleLockTime( 0 );
    if ( !lock->tryLock( 0 ) )
    {
      if ( lock->error() == QLockFile::LockFailedError )
        continue;
      break;
    }
    if ( QFileInfo::exists( folder ) )
      continue;
    if ( !dir.mkdir( name ) )
      break;
    mPath = folder;
    mLock = std::move( lock );
    return;
  }
  mError = EngineText::tr( "Cannot create a working folder in the temporary folder %1. "
                           "Set TMPDIR to a folder you can write to." )
             .arg( QDir::toNativeSeparators( temp ) );
}

WorkDirectory::~WorkDirectory()
{
  if ( !mPath.isEmpty() )
    removeDirectory( mPath );
}

void WorkDirectory::removeLeftovers( const QString &parent )
{
  const QString temp = parent.isEmpty() ? QDir::tempPath() : parent;
  if ( temp.isEmpty() || !QFileInfo( temp ).isDir() )
    return;
  const QDir dir( temp );
  for ( const QFileInfo &entry : dir.entryInfoList( { prefix() + QStringLiteral( "*" ) }, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden ) )
  {
    const QString path = entry.absoluteFilePath();
    const bool isFolder = entry.isDir() && !entry.isSymLink();
    if ( !isFolder && !path.endsWith( QLatin1String( ".lock" ) ) )
      continue;
    const QString folder = isFolder ? path : path.left( path.size() - 5 );
    if ( !isFolder && QFileInfo::exists( folder ) )
      continue; // handled with its folder
    // A lock that can be taken has no live owner (a live one, even in another process, keeps it).
    QLockFile lock( lockOf( folder ) );
    lock.setStaleLockTime( 0 );
    if ( !lock.tryLock( 0 ) )
      continue;
    if ( isFolder )
      removeDirectory( folder );
    lock.unlock();
  }
}
