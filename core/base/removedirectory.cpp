#include "removedirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool removeDirectory( const QString &path )
{
  const QFileInfo top( path );
  // A link that stands for the directory is removed itself; its target belongs to someone else.
  if ( top.isSymLink() )
    return !QFile::remove( top.absoluteFilePath() );

  QDir dir( path );
  if ( !dir.exists() )
    return false;

  // Hidden and system entries are listed too (dot files, broken links, sockets), otherwise they
  // would keep the directory from going.
  const QFileInfoList entries = dir.entryInfoList( QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System );
  bool error = false;
  for ( const QFileInfo &entry : entries )
  {
    if ( error )
      break;
    if ( entry.isDir() && !entry.isSymLink() )
      error = removeDirectory( entry.absoluteFilePath() );
    else
      error = !QFile::remove( entry.absoluteFilePath() );
  }

  if ( !dir.rmdir( dir.absolutePath() ) )
    error = true;
  return error;
}
