#include "outputtransaction.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>

#include "enginetext.h"

namespace
{
  //! A file or link at \a path, existing or dangling.
  bool isFileOrLink( const QString &path )
  {
    const QFileInfo info( path );
    return info.isSymLink() || info.isFile();
  }

  void removeFileOrLink( const QString &path )
  {
    if ( isFileOrLink( path ) )
      QFile::remove( path );
  }

  //! Renames \a from to \a to, replacing what \a to names in one step (a link as a link).
  bool renameOver( const QString &from, const QString &to, QString *reason )
  {
    if ( std::rename( QFile::encodeName( from ).constData(), QFile::encodeName( to ).constData() ) == 0 )
      return true;
    *reason = QString::fromLocal8Bit( std::strerror( errno ) );
    return false;
  }

  bool processRuns( qint64 pid )
  {
    return pid > 0 && ( ::kill( static_cast<pid_t>( pid ), 0 ) == 0 || errno == EPERM );
  }
} // namespace

OutputTransaction::OutputTransaction()
{
  const quint32 random = QRandomGenerator::global()->generate();
  mTag = prefix() + QStringLiteral( "%1-%2-" ).arg( QCoreApplication::applicationPid() ).arg( random, 8, 16, QLatin1Char( '0' ) );
}

OutputTransaction::~OutputTransaction()
{
  if ( !mDone )
    rollback();
}

QString OutputTransaction::prefix()
{
  return QStringLiteral( "arbolux-partial-" );
}

QString OutputTransaction::stage( const QString &finalPath, QString *error )
{
  const QFileInfo info( finalPath );
  const QFileInfo folder( info.absolutePath() );
  if ( !folder.isDir() )
  {
    *error = EngineText::tr( "The folder %1 does not exist." ).arg( QDir::toNativeSeparators( folder.absoluteFilePath() ) );
    return QString();
  }
  if ( info.isDir() )
  {
    *error = EngineText::tr( "%1 is a folder." ).arg( QDir::toNativeSeparators( info.absoluteFilePath() ) );
    return QString();
  }
  const QString tempPath = folder.absoluteFilePath() + QStringLiteral( "/" ) + mTag + info.fileName();
  for ( const Entry &entry : std::as_const( mEntries ) )
  {
    if ( entry.finalPath == finalPath )
      return entry.tempPath;
  }
  mEntries << Entry { finalPath, tempPath };
  return tempPath;
}

void OutputTransaction::discard( const QString &finalPath )
{
  for ( int i = 0; i < mEntries.size(); ++i )
  {
    if ( mEntries.at( i ).finalPath == finalPath )
    {
      removeFileOrLink( mEntries.at( i ).tempPath );
      // What a writer made beside it under the temporary name (".aux.xml", ...) goes too.
      const QFileInfo temp( mEntries.at( i ).tempPath );
      for ( const QFileInfo &side : temp.dir().entryInfoList( { temp.fileName() + QStringLiteral( ".*" ) }, QDir::Files | QDir::Hidden | QDir::System ) )
        QFile::remove( side.absoluteFilePath() );
      mEntries.removeAt( i );
      return;
    }
  }
}

bool OutputTransaction::isStaged( const QString &finalPath ) const
{
  for ( const Entry &entry : mEntries )
  {
    if ( entry.finalPath == finalPath )
      return true;
  }
  return false;
}

StepResult OutputTransaction::commit()
{
  for ( const Entry &entry : std::as_const( mEntries ) )
  {
    const QFileInfo final( entry.finalPath );
    if ( final.isDir() && !final.isSymLink() )
    {
      rollback();
      return StepResult::failure(
        EngineText::tr( "Cannot save %1: %2" ).arg( QDir::toNativeSeparators( entry.finalPath ), EngineText::tr( "it is a folder." ) ) );
    }
  }
  for ( const Entry &entry : std::as_const( mEntries ) )
  {
    if ( isFileOrLink( entry.tempPath ) )
    {
      // Files a writer made beside its file under the temporary name (GDAL's ".aux.xml") go with it.
      const QFileInfo temp( entry.tempPath );
      QStringList sides;
      for ( const QFileInfo &side : temp.dir().entryInfoList( { temp.fileName() + QStringLiteral( ".*" ) }, QDir::Files | QDir::Hidden | QDir::System ) )
        sides << side.fileName().mid( temp.fileName().size() );
      QString reason;
      if ( !renameOver( entry.tempPath, entry.finalPath, &reason ) )
      {
        rollback();
        return StepResult::failure( EngineText::tr( "Cannot save %1: %2" ).arg( QDir::toNativeSeparators( entry.finalPath ), reason ) );
      }
      for ( const QString &suffix : std::as_const( sides ) )
        renameOver( entry.tempPath + suffix, entry.finalPath + suffix, &reason );
    }
    else
    {
      removeFileOrLink( entry.finalPath );
    }
    mCommitted << entry.finalPath;
  }
  removeTemporaries();
  mDone = true;
  return StepResult();
}

void OutputTransaction::rollback()
{
  removeTemporaries();
  mEntries.clear();
  mDone = true;
}

void OutputTransaction::removeTemporaries()
{
  QSet<QString> folders;
  for ( const Entry &entry : std::as_const( mEntries ) )
    folders << QFileInfo( entry.tempPath ).absolutePath();
  for ( const QString &folder : std::as_const( folders ) )
  {
    const QDir dir( folder );
    for ( const QFileInfo &file : dir.entryInfoList( { mTag + QStringLiteral( "*" ) }, QDir::Files | QDir::System | QDir::Hidden ) )
      QFile::remove( file.absoluteFilePath() );
  }
}

void OutputTransaction::removeLeftovers( const QStringList &finalPaths )
{
  QMap<QString, QStringList> namesByFolder;
  for ( const QString &path : finalPaths )
  {
    const QFileInfo info( path );
    namesByFolder[info.absolutePath()] << info.fileName();
  }
  const qint64 self = QCoreApplication::applicationPid();
  for ( auto it = namesByFolder.constBegin(); it != namesByFolder.constEnd(); ++it )
  {
    const QDir dir( it.key() );
    for ( const QFileInfo &file : dir.entryInfoList( { prefix() + QStringLiteral( "*" ) }, QDir::Files | QDir::System | QDir::Hidden ) )
    {
      // arbolux-partial-PID-RANDOM-NAME
      const QString rest = file.fileName().mid( prefix().size() );
      const int dash = rest.indexOf( QLatin1Char( '-' ) );
      const int second = dash < 0 ? -1 : rest.indexOf( QLatin1Char( '-' ), dash + 1 );
      if ( second < 0 )
        continue;
      bool isNumber = false;
      const qint64 pid = rest.left( dash ).toLongLong( &isNumber );
      if ( !isNumber || ( pid != self && processRuns( pid ) ) )
        continue;
      const QString name = rest.mid( second + 1 );
      for ( const QString &finalName : it.value() )
      {
        if ( name == finalName || name.startsWith( finalName + QLatin1Char( '.' ) ) )
        {
          QFile::remove( file.absoluteFilePath() );
          break;
        }
      }
    }
  }
}
