#include "outputtransaction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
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

using Move = OutputTransactionJournal::Move;

namespace
{
  constexpr int RANDOM_DIGITS = 8;
  const QString ASIDE = QStringLiteral( ".old-" );
  const QString JOURNAL = QStringLiteral( ".journal" );
  const QString COMMITTED = QStringLiteral( ".committed" );

  //! What a name the transaction gives a file says: whose it is, and for which final file.
  struct WorkingName
  {
      enum Kind
      {
        Temporary, //!< "arbolux-partial-PID-RANDOM-NAME", the new file
        Aside,     //!< "arbolux-partial-PID-RANDOM.old-NAME", the earlier file during a commit
        Journal,   //!< "arbolux-partial-PID-RANDOM.journal", or ".committed"
      };
      Kind kind = Temporary;
      qint64 pid = 0;
      QString stem;      //!< "arbolux-partial-PID-RANDOM"
      QString finalName; //!< NAME; empty for a journal
  };

  //! Reads \a fileName as one of the transaction's names; false for any other name.
  bool parseWorkingName( const QString &fileName, WorkingName *name )
  {
    const QString prefix = OutputTransaction::prefix();
    if ( !fileName.startsWith( prefix ) )
      return false;
    int i = prefix.size();
    while ( i < fileName.size() && fileName.at( i ).isDigit() )
      ++i;
    if ( i == prefix.size() || i >= fileName.size() || fileName.at( i ) != QLatin1Char( '-' ) )
      return false;
    bool isNumber = false;
    name->pid = fileName.mid( prefix.size(), i - prefix.size() ).toLongLong( &isNumber );
    const int end = i + 1 + RANDOM_DIGITS;
    if ( !isNumber || end > fileName.size() )
      return false;
    for ( int j = i + 1; j < end; ++j )
    {
      if ( !QStringLiteral( "0123456789abcdef" ).contains( fileName.at( j ) ) )
        return false;
    }
    name->stem = fileName.left( end );
    const QString rest = fileName.mid( end );
    name->finalName.clear();
    if ( rest == JOURNAL || rest == COMMITTED )
    {
      name->kind = WorkingName::Journal;
      return true;
    }
    const int start = rest.startsWith( ASIDE ) ? ASIDE.size() : rest.startsWith( QLatin1Char( '-' ) ) ? 1 : 0;
    if ( start == 0 || rest.size() == start )
      return false;
    name->kind = start == 1 ? WorkingName::Temporary : WorkingName::Aside;
    name->finalName = rest.mid( start );
    return true;
  }

  //! True when \a path names anything, a dangling link included.
  bool present( const QString &path )
  {
    struct stat status;
    return ::lstat( QFile::encodeName( path ).constData(), &status ) == 0;
  }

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

  //! Why a final name cannot take a file: a folder, a named pipe, a device; empty when it can.
  QString unfitFinal( const QString &path )
  {
    struct stat status;
    if ( ::lstat( QFile::encodeName( path ).constData(), &status ) != 0 || S_ISREG( status.st_mode ) || S_ISLNK( status.st_mode ) )
      return QString();
    if ( S_ISDIR( status.st_mode ) )
      return EngineText::tr( "it is a folder." );
    return EngineText::tr( "it is not a regular file (a named pipe, a device or a socket), and the run does not replace such files." );
  }

  //! Renames \a from to \a to, replacing what \a to names in one step (a link as a link).
  bool renameOver( const QString &from, const QString &to, QString *reason )
  {
    if ( std::rename( QFile::encodeName( from ).constData(), QFile::encodeName( to ).constData() ) == 0 )
      return true;
    *reason = QString::fromLocal8Bit( std::strerror( errno ) );
    return false;
  }

  //! Flushes the file at \a path to the disk; false, with the reason, when the disk reports an error.
  bool syncFile( const QString &path, QString *reason )
  {
    const int fd = ::open( QFile::encodeName( path ).constData(), O_RDONLY | O_CLOEXEC );
    if ( fd < 0 )
      return true; // a link to something unreadable: nothing of ours to flush
    const bool synced = ::fsync( fd ) == 0 || errno == EINVAL || errno == EROFS;
    if ( !synced )
      *reason = QString::fromLocal8Bit( std::strerror( errno ) );
    ::close( fd );
    return synced;
  }

  bool processRuns( qint64 pid )
  {
    return pid > 0 && ( ::kill( static_cast<pid_t>( pid ), 0 ) == 0 || errno == EPERM );
  }

  //! True when the files \a pid left may be cleaned up: it is this process, or it is gone.
  bool ownerIsGone( qint64 pid )
  {
    return pid == QCoreApplication::applicationPid() || !processRuns( pid );
  }

  QString cleanAbsolute( const QString &path )
  {
    return QDir::cleanPath( QFileInfo( path ).absoluteFilePath() );
  }

  //! The side files a writer made beside \a tempPath under its name (GDAL's ".aux.xml"), as suffixes.
  QStringList sideSuffixes( const QString &tempPath )
  {
    const QFileInfo temp( tempPath );
    QStringList suffixes;
    for ( const QFileInfo &side : temp.dir().entryInfoList( { temp.fileName() + QStringLiteral( ".*" ) }, QDir::Files | QDir::Hidden | QDir::System ) )
      suffixes << side.fileName().mid( temp.fileName().size() );
    return suffixes;
  }

  //! Finishes or undoes the commits that journals in \a folder record on any of \a finals (clean absolute paths).
  void recoverJournals( const QDir &folder, const QSet<QString> &finals )
  {
    for ( const QFileInfo &file : folder.entryInfoList( { OutputTransaction::prefix() + QStringLiteral( "*" ) }, QDir::Files | QDir::Hidden | QDir::System ) )
    {
      WorkingName name;
      if ( !parseWorkingName( file.fileName(), &name ) || name.kind != WorkingName::Journal || !ownerIsGone( name.pid ) )
        continue;
      OutputTransactionJournal journal( folder.absoluteFilePath( name.stem + JOURNAL ) );
      QList<Move> moves;
      bool committed = false;
      if ( !journal.read( &moves, &committed ) )
      {
        // Cut short while it was written, before any rename: it stands for nothing.
        journal.remove();
        continue;
      }
      const bool ours =
        std::any_of( moves.cbegin(), moves.cend(), [&finals]( const Move &move ) { return finals.contains( cleanAbsolute( move.finalPath ) ); } );
      if ( !ours )
        continue;
      QString stuck;
      if ( committed )
        journal.finish( moves );
      else
        journal.restore( moves, &stuck );
    }
  }
} // namespace

OutputTransaction::OutputTransaction()
{
  const quint32 random = QRandomGenerator::global()->generate();
  mStem = prefix() + QStringLiteral( "%1-%2" ).arg( QCoreApplication::applicationPid() ).arg( random, RANDOM_DIGITS, 16, QLatin1Char( '0' ) );
  mTag = mStem + QStringLiteral( "-" );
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

int OutputTransaction::longestWorkingName( const QString &fileName )
{
  const int stem = prefix().size() + QString::number( QCoreApplication::applicationPid() ).size() + 1 + RANDOM_DIGITS;
  return stem + ASIDE.size() + QFile::encodeName( fileName ).size();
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
  QList<Move> moves;
  StepResult result = planMoves( &moves );
  // The new files reach the disk before any final name points at them.
  for ( const Move &move : std::as_const( moves ) )
  {
    QString reason;
    if ( result.ok() && move.hasNew && !syncFile( move.temporaryPath, &reason ) )
      result = StepResult::failure( EngineText::tr( "Cannot save %1: %2" ).arg( QDir::toNativeSeparators( move.finalPath ), reason ) );
  }
  if ( result.ok() && !moves.isEmpty() )
  {
    OutputTransactionJournal journal( QFileInfo( moves.first().finalPath ).absolutePath() + QStringLiteral( "/" ) + mStem + JOURNAL );
    QString reason;
    if ( !journal.write( moves, &reason ) )
      result = StepResult::failure( EngineText::tr( "Cannot save %1: its commit's journal %2 cannot be written: %3" )
                                      .arg( QDir::toNativeSeparators( moves.first().finalPath ), QDir::toNativeSeparators( mStem + JOURNAL ), reason ) );
    else
      result = renameAll( moves, journal );
    if ( result.ok() )
      journal.finish( moves );
  }
  if ( !result.ok() )
  {
    rollback();
    return result;
  }
  for ( const Entry &entry : std::as_const( mEntries ) )
    mCommitted << entry.finalPath;
  removeTemporaries();
  mDone = true;
  return StepResult();
}

StepResult OutputTransaction::planMoves( QList<Move> *moves ) const
{
  QSet<QString> finals;
  const auto add = [&]( const QString &finalPath, const QString &tempPath, bool hasNew ) {
    const bool hadOld = present( finalPath );
    if ( ( hasNew || hadOld ) && !finals.contains( finalPath ) )
    {
      const QFileInfo final( finalPath );
      *moves << Move { finalPath, tempPath, final.absolutePath() + QStringLiteral( "/" ) + mStem + ASIDE + final.fileName(), hasNew, hadOld };
      finals << finalPath;
    }
  };
  for ( const Entry &entry : mEntries )
  {
    const QString unfit = unfitFinal( entry.finalPath );
    if ( !unfit.isEmpty() )
      return StepResult::failure( EngineText::tr( "Cannot save %1: %2" ).arg( QDir::toNativeSeparators( entry.finalPath ), unfit ) );
    const bool hasNew = isFileOrLink( entry.tempPath );
    add( entry.finalPath, entry.tempPath, hasNew );
    const QStringList sides = hasNew ? sideSuffixes( entry.tempPath ) : QStringList();
    for ( const QString &suffix : sides )
      add( entry.finalPath + suffix, entry.tempPath + suffix, true );
    // GDAL's side file of the earlier file (statistics, class names) describes that file only.
    const QString aux = QStringLiteral( ".aux.xml" );
    if ( !sides.contains( aux ) && isFileOrLink( entry.finalPath + aux ) )
      add( entry.finalPath + aux, entry.tempPath + aux, false );
  }
  return StepResult();
}

StepResult OutputTransaction::renameAll( const QList<Move> &moves, OutputTransactionJournal &journal )
{
  QString failed;
  QString reason;
  for ( const Move &move : moves )
  {
    if ( move.hadOld && !renameOver( move.finalPath, move.asidePath, &reason ) )
    {
      failed = move.finalPath;
      break;
    }
  }
  for ( const Move &move : moves )
  {
    if ( failed.isEmpty() && move.hasNew && !renameOver( move.temporaryPath, move.finalPath, &reason ) )
      failed = move.finalPath;
  }
  if ( failed.isEmpty() )
  {
    QSet<QString> folders;
    for ( const Move &move : moves )
      folders << QFileInfo( move.finalPath ).absolutePath();
    for ( const QString &folder : std::as_const( folders ) )
      OutputTransactionJournal::syncFolder( folder );
    // The one step that makes the new set the files' own.
    if ( journal.markCommitted( &reason ) )
      return StepResult();
    failed = moves.first().finalPath;
  }
  QString stuck;
  if ( journal.restore( moves, &stuck ) )
    return StepResult::failure( EngineText::tr( "Cannot save %1: %2. The earlier files are as they were." ).arg( QDir::toNativeSeparators( failed ), reason ) );
  return StepResult::failure( EngineText::tr( "Cannot save %1: %2. These earlier files could not be put back: %3; the next run on this output "
                                              "puts them back." )
                                .arg( QDir::toNativeSeparators( failed ), reason, stuck ) );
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
  QMap<QString, QSet<QString>> namesByFolder;
  QSet<QString> finals;
  for ( const QString &path : finalPaths )
  {
    const QFileInfo info( path );
    namesByFolder[info.absolutePath()] << info.fileName();
    finals << cleanAbsolute( path );
  }
  for ( auto it = namesByFolder.constBegin(); it != namesByFolder.constEnd(); ++it )
  {
    const QDir dir( it.key() );
    // A commit cut short first, so that what it moved aside is back before anything goes.
    recoverJournals( dir, finals );
    for ( const QFileInfo &file : dir.entryInfoList( { prefix() + QStringLiteral( "*" ) }, QDir::Files | QDir::System | QDir::Hidden ) )
    {
      WorkingName name;
      if ( !parseWorkingName( file.fileName(), &name ) || name.kind == WorkingName::Journal || !ownerIsGone( name.pid ) )
        continue;
      // A file moved aside by a commit whose journal is still there (another output's) waits for it.
      if ( name.kind == WorkingName::Aside &&
           ( present( dir.absoluteFilePath( name.stem + JOURNAL ) ) || present( dir.absoluteFilePath( name.stem + COMMITTED ) ) ) )
        continue;
      for ( const QString &finalName : it.value() )
      {
        if ( name.finalName == finalName || name.finalName.startsWith( finalName + QLatin1Char( '.' ) ) )
        {
          QFile::remove( file.absoluteFilePath() );
          break;
        }
      }
    }
  }
}
