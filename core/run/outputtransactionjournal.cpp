/*
 * Writes a list of file moves to a small text file, reads it back, and undoes or completes those
 * moves with plain renames and unlinks. The object holds only the two possible journal names; the
 * moves are handed in by the caller or recovered by read(). The journal is written before anything
 * is moved, markCommitted() follows the last move, and the name under which read() finds the
 * journal tells whether restore() or finish() applies.
 */
#include "outputtransactionjournal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "enginetext.h"

namespace
{
  const QByteArray HEADER = QByteArrayLiteral( "arbolux-journal 1" );

  // Escapes everything but letters, digits and - . _ ~, so a path never brings in the space or
  // newline that read() splits on: "/a b" becomes "%2Fa%20b".
  QByteArray encoded( const QString &path )
  {
    return QFile::encodeName( path ).toPercentEncoding();
  }

  QString decoded( const QByteArray &field )
  {
    return QFile::decodeName( QByteArray::fromPercentEncoding( field ) );
  }

  //! True when \a path names anything, a dangling link included.
  bool present( const QString &path )
  {
    struct stat status;
    return ::lstat( QFile::encodeName( path ).constData(), &status ) == 0;
  }

  void removeFile( const QString &path )
  {
    ::unlink( QFile::encodeName( path ).constData() );
  }

  bool renameFile( const QString &from, const QString &to, QString *reason )
  {
    if ( std::rename( QFile::encodeName( from ).constData(), QFile::encodeName( to ).constData() ) == 0 )
      return true;
    *reason = QString::fromLocal8Bit( std::strerror( errno ) );
    return false;
  }

  bool writeAll( int fd, const QByteArray &data )
  {
    qsizetype done = 0;
    while ( done < data.size() )
    {
      // write() may take fewer bytes than asked, so each call goes on from the first byte not yet
      // taken.
      const ssize_t written = ::write( fd, data.constData() + done, static_cast<size_t>( data.size() - done ) );
      if ( written < 0 && errno == EINTR )
        continue;
      if ( written <= 0 )
        return false;
      done += written;
    }
    return true;
  }
} // namespace

OutputTransactionJournal::OutputTransactionJournal( const QString &preparedPath )
  : mPrepared( preparedPath )
  , mCommitted( committedPath( preparedPath ) )
{}

QString OutputTransactionJournal::committedPath( const QString &preparedPath )
{
  QString path = preparedPath;
  // The 8 characters are those of ".journal": "/out/a.journal" gives "/out/a.committed". A path
  // with another ending keeps it and gets the suffix appended.
  if ( path.endsWith( QLatin1String( ".journal" ) ) )
    path.chop( 8 );
  return path + QStringLiteral( ".committed" );
}

bool OutputTransactionJournal::write( const QList<Move> &moves, QString *error )
{
  QByteArray text = HEADER + "\npid " + QByteArray::number( QCoreApplication::applicationPid() ) + '\n';
  for ( const Move &move : moves )
  {
    const QByteArray flags = QByteArray( move.hasNew ? "N" : "" ) + ( move.hadOld ? "O" : "" );
    text += "move " + ( flags.isEmpty() ? QByteArray( "-" ) : flags ) + ' ' + encoded( move.finalPath ) + ' ' + encoded( move.temporaryPath ) + ' ' +
            encoded( move.asidePath ) + '\n';
  }
  text += "end " + QByteArray::number( moves.size() ) + '\n';

  const QByteArray name = QFile::encodeName( mPrepared );
  // O_EXCL makes the open fail when the name already exists, so the journal of an unfinished
  // commit is never overwritten.
  const int fd = ::open( name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644 );
  if ( fd < 0 )
  {
    *error = QString::fromLocal8Bit( std::strerror( errno ) );
    return false;
  }
  const bool written = writeAll( fd, text ) && ::fsync( fd ) == 0;
  // close() and unlink() below may change errno, so the reason of a failed write is kept first.
  const int saved = errno;
  ::close( fd );
  if ( !written )
  {
    removeFile( mPrepared );
    *error = QString::fromLocal8Bit( std::strerror( saved ) );
    return false;
  }
  // Flushing the file does not flush its name: without this, a power cut could lose the journal
  // while later renames survive.
  syncFolder( QFileInfo( mPrepared ).absolutePath() );
  return true;
}

bool OutputTransactionJournal::read( QList<Move> *moves, bool *committed ) const
{
  *committed = present( mCommitted );
  // The committed name wins if both exist.
  QFile file( *committed ? mCommitted : mPrepared );
  if ( !file.open( QIODevice::ReadOnly ) )
    return false;
  const QByteArrayList lines = file.readAll().split( '\n' );
  if ( lines.size() < 3 || lines.first() != HEADER )
    return false;
  moves->clear();
  for ( const QByteArray &line : lines.mid( 2 ) )
  {
    const QByteArrayList fields = line.split( ' ' );
    if ( fields.size() == 5 && fields.at( 0 ) == "move" )
    {
      Move move;
      move.hasNew = fields.at( 1 ).contains( 'N' );
      move.hadOld = fields.at( 1 ).contains( 'O' );
      move.finalPath = decoded( fields.at( 2 ) );
      move.temporaryPath = decoded( fields.at( 3 ) );
      move.asidePath = decoded( fields.at( 4 ) );
      *moves << move;
    }
    else if ( fields.size() == 2 && fields.at( 0 ) == "end" )
    {
      // Stops at the end line, so the empty piece that split() yields after the final newline is
      // not taken for a malformed line.
      return fields.at( 1 ).toInt() == moves->size();
    }
    else
    {
      return false;
    }
  }
  return false;
}

bool OutputTransactionJournal::markCommitted( QString *error )
{
  if ( !renameFile( mPrepared, mCommitted, error ) )
    return false;
  syncFolder( QFileInfo( mCommitted ).absolutePath() );
  return true;
}

bool OutputTransactionJournal::restore( const QList<Move> &moves, QString *error )
{
  QStringList stuck;
  // Undoes the moves from last to first. A failed rename is noted and the loop goes on, so one
  // stuck file does not keep the others from going back.
  for ( auto move = moves.crbegin(); move != moves.crend(); ++move )
  {
    QString reason;
    if ( move->hadOld && present( move->asidePath ) )
    {
      // Over whatever the final name holds now: the new file, if it was renamed in.
      if ( !renameFile( move->asidePath, move->finalPath, &reason ) )
        stuck
          << EngineText::tr( "%1 (kept as %2: %3)" ).arg( QDir::toNativeSeparators( move->finalPath ), QDir::toNativeSeparators( move->asidePath ), reason );
    }
    else if ( move->hasNew && !move->hadOld && !present( move->temporaryPath ) )
    {
      // The temporary is gone, so the final name holds the new file: there was none before.
      removeFile( move->finalPath );
    }
    // Removed only after the test above, which takes a missing temporary as proof that the new
    // file reached the final name.
    if ( move->hasNew )
      removeFile( move->temporaryPath );
  }
  if ( !stuck.isEmpty() )
  {
    *error = stuck.join( QStringLiteral( ", " ) );
    return false;
  }
  // A set, so that a folder shared by several outputs is flushed once. The flush comes before
  // remove(), since the journal must outlast the renames it can repeat.
  QSet<QString> folders;
  for ( const Move &move : moves )
    folders << QFileInfo( move.finalPath ).absolutePath();
  for ( const QString &folder : std::as_const( folders ) )
    syncFolder( folder );
  remove();
  return true;
}

void OutputTransactionJournal::finish( const QList<Move> &moves )
{
  for ( const Move &move : moves )
  {
    if ( move.hadOld )
      removeFile( move.asidePath );
    if ( move.hasNew && present( move.temporaryPath ) )
      removeFile( move.temporaryPath );
  }
  remove();
}

void OutputTransactionJournal::remove()
{
  // The prepared name goes first: if both exist and the removal is cut short, what is left still
  // reads as committed.
  removeFile( mPrepared );
  removeFile( mCommitted );
}

void OutputTransactionJournal::syncFolder( const QString &folder )
{
  const int fd = ::open( QFile::encodeName( folder ).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC );
  if ( fd < 0 )
    return;
  ::fsync( fd );
  ::close( fd );
}
