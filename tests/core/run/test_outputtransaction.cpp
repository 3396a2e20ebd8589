// Tests of the output transaction: files put in place together or not at all, links replaced as
// links, stale and unwritten parts removed, leftovers of killed runs found again; a commit that
// fails or is killed half-way leaves one run's set.

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include "outputtransaction.h"
#include "testutils.h"

namespace
{
  // A failed QVERIFY here returns from this helper only, so the calling test runs on, though it is
  // marked as failed. An empty path, as a refused stage() returns, ends up here as a failed open.
  void write( const QString &path, const QByteArray &content )
  {
    QFile file( path );
    QVERIFY( file.open( QIODevice::WriteOnly | QIODevice::Truncate ) );
    file.write( content );
  }

  // The "<missing>" marker keeps an absent file apart from an empty one, which reads as an empty
  // array.
  QByteArray read( const QString &path )
  {
    QFile file( path );
    return file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray( "<missing>" );
  }

  QStringList listing( const QString &dir )
  {
    // Hidden and System bring in dot files, pipes and dangling links, so a comparison with the
    // exact listing also catches leftovers that a plain listing would pass over. Sorting by name
    // lets tests compare with a literal list.
    return QDir( dir ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name );
  }

  //! Every file of \a dir with its content.
  QMap<QString, QByteArray> contents( const QString &dir )
  {
    QMap<QString, QByteArray> state;
    // Only regular files are read: opening a named pipe for reading would block until some process
    // opened it for writing.
    for ( const QString &name : listing( dir ) )
      state[name] = QFileInfo( dir + QStringLiteral( "/" ) + name ).isFile() ? read( dir + QStringLiteral( "/" ) + name ) : QByteArray( "<not a file>" );
    return state;
  }

  //! Sets or clears the immutable attribute, which stops even root from renaming the file; false where it cannot be set.
  bool setImmutable( const QString &path, bool immutable )
  {
    // O_NONBLOCK keeps the open from waiting if the path is a pipe; read access is enough to ask
    // for the attributes.
    const int fd = ::open( QFile::encodeName( path ).constData(), O_RDONLY | O_NONBLOCK );
    if ( fd < 0 )
      return false;
    // FS_IOC_SETFLAGS replaces the whole set of flags, so the present ones are read first and only
    // the immutable bit is changed.
    int flags = 0;
    bool ok = ::ioctl( fd, FS_IOC_GETFLAGS, &flags ) == 0;
    if ( ok )
    {
      flags = immutable ? ( flags | FS_IMMUTABLE_FL ) : ( flags & ~FS_IMMUTABLE_FL );
      ok = ::ioctl( fd, FS_IOC_SETFLAGS, &flags ) == 0;
    }
    ::close( fd );
    return ok;
  }

  //! The process id of a process that has ended.
  qint64 deadPid()
  {
    // The child leaves through _exit() so that it runs none of the exit handlers inherited from
    // the test. The parent waits for it because an unreaped child still holds its process id and
    // would look alive.
    const pid_t child = ::fork();
    if ( child == 0 )
      _exit( 0 );
    ::waitpid( child, nullptr, 0 );
    return child;
  }

  /**
   * The earlier run's files ("old" contents) or, when \a run is not empty, a run's new ones:
   * a map with GDAL's side file, a tree, a report, a smoothed map, a forest only in the old set
   * (the new run removes it) and points only in the new one.
   */
  QMap<QString, QByteArray> runSet( const QByteArray &run )
  {
    // The content names both the run and the file, such as "new-r.tif". The five names common to
    // both sets therefore differ in content, and a folder with files of two runs equals neither
    // set.
    QMap<QString, QByteArray> set;
    for ( const char *name : { "r.tif", "r.tif.aux.xml", "r_tree.yaml", "r_report.json", "r_smooth.tif" } )
      set[name] = run + "-" + name;
    if ( run == "old" )
      set["r_forest.yaml"] = "old-r_forest.yaml";
    else
      set["r_train_points.shp"] = run + "-r_train_points.shp";
    return set;
  }

  //! Stages and writes \a set in \a dir, as a run does, and has the commit remove the forest.
  void stageSet( OutputTransaction &transaction, const QString &dir, const QMap<QString, QByteArray> &set )
  {
    QString error;
    for ( auto it = set.constBegin(); it != set.constEnd(); ++it )
    {
      // The side file is not staged by itself. It is written next to its raster's temporary file
      // under that name plus ".aux.xml", as GDAL would do, and the commit has to carry it along.
      if ( it.key().endsWith( QLatin1String( ".aux.xml" ) ) )
        continue;
      const QString temp = transaction.stage( dir + QStringLiteral( "/" ) + it.key(), &error );
      write( temp, it.value() );
      if ( set.contains( it.key() + QStringLiteral( ".aux.xml" ) ) )
        write( temp + QStringLiteral( ".aux.xml" ), set.value( it.key() + QStringLiteral( ".aux.xml" ) ) );
    }
    // Without this the earlier forest would outlive the commit, and the folder would match neither
    // the old set nor the new one.
    transaction.removeOnCommit( dir + QStringLiteral( "/r_forest.yaml" ), &error );
  }

  // Writes straight to the final names, without a transaction, to lay down what an earlier run
  // left.
  void writeSet( const QString &dir, const QMap<QString, QByteArray> &set )
  {
    for ( auto it = set.constBegin(); it != set.constEnd(); ++it )
      write( dir + QStringLiteral( "/" ) + it.key(), it.value() );
  }

  // The union of both sets, seven paths: the five shared names, the forest of the old set and the
  // points of the new one. Recovery is given the names of both runs, whichever set it ends with.
  QStringList finalPaths( const QString &dir )
  {
    QStringList paths;
    for ( const char *name : { "r.tif", "r.tif.aux.xml", "r_tree.yaml", "r_report.json", "r_smooth.tif", "r_forest.yaml", "r_train_points.shp" } )
      paths << dir + QStringLiteral( "/" ) + QLatin1String( name );
    return paths;
  }
} // namespace

// Tests work on real files in a folder of their own and mostly compare its whole listing or
// content, so a forgotten temporary, aside file or journal fails them as surely as a wrong output
// does.
class TestOutputTransaction : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void commitPutsEveryFileInPlace();
    void rollbackLeavesPreviousFiles();
    void destructorRollsBack();
    void linkReplacedAsLink();
    void unwrittenPartsAndStaleFilesGo();
    void discardKeepsTheFinalFile();
    void sideFilesFollowTheirFile();
    void stageRefusesMissingFolderAndFolders();
    void failedCommitPutsEarlierFilesBack_data();
    void failedCommitPutsEarlierFilesBack();
    void killedCommitLeavesOneSet();
    void interruptedCommitRecovered_data();
    void interruptedCommitRecovered();
    void liveCommitLeftAlone();

  private:
    // Replacing the pointer in init() deletes the previous folder with all that is in it.
    std::unique_ptr<QTemporaryDir> mDir;
    QString path( const QString &name ) const { return mDir->filePath( name ); }
};

// Qt Test calls this before every test function and, for tests with data, before every row, so no
// row sees the files of another.
void TestOutputTransaction::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  QVERIFY( mDir->isValid() );
}

void TestOutputTransaction::commitPutsEveryFileInPlace()
{
  // Only the raster exists beforehand, so the commit has one file to replace and one to create.
  write( path( "r.tif" ), "old raster" );
  OutputTransaction transaction;
  QString error;
  const QString raster = transaction.stage( path( "r.tif" ), &error );
  const QString tree = transaction.stage( path( "r_tree.yaml" ), &error );
  // The temporary name starts with the common prefix, by which leftovers can be told, and ends
  // with the final name, which keeps the suffix. It lies in the final file's own folder because a
  // rename cannot cross file systems.
  QVERIFY( QFileInfo( raster ).fileName().startsWith( OutputTransaction::prefix() ) );
  QCOMPARE( QFileInfo( raster ).absolutePath(), QFileInfo( path( "r.tif" ) ).absolutePath() );
  QVERIFY( QFileInfo( tree ).fileName().endsWith( QLatin1String( "-r_tree.yaml" ) ) );
  write( raster, "new raster" );
  write( tree, "new tree" );
  // Nothing under a final name changes before the commit.
  QCOMPARE( read( path( "r.tif" ) ), QByteArray( "old raster" ) );
  QVERIFY( !QFileInfo::exists( path( "r_tree.yaml" ) ) );

  QVERIFY( transaction.commit().ok() );
  QCOMPARE( read( path( "r.tif" ) ), QByteArray( "new raster" ) );
  QCOMPARE( read( path( "r_tree.yaml" ) ), QByteArray( "new tree" ) );
  // The exact listing also shows that the temporaries and the journal are gone after a successful
  // commit.
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif", "r_tree.yaml" } ) );
  // The paths reported are the final ones, not the temporary names the files were written under.
  QCOMPARE( transaction.committed(), QStringList( { path( "r.tif" ), path( "r_tree.yaml" ) } ) );
}

void TestOutputTransaction::rollbackLeavesPreviousFiles()
{
  write( path( "r.tif" ), "old raster" );
  OutputTransaction transaction;
  QString error;
  write( transaction.stage( path( "r.tif" ), &error ), "half a raster" );
  // This output has no earlier file, so after the rollback its name must be absent, while "r.tif"
  // must still hold the old content.
  write( transaction.stage( path( "r_smooth.tif" ), &error ), "half smoothed" );
  transaction.rollback();
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif" } ) );
  QCOMPARE( read( path( "r.tif" ) ), QByteArray( "old raster" ) );
}

void TestOutputTransaction::destructorRollsBack()
{
  {
    // The inner braces end the transaction before the folder is listed; neither commit() nor
    // rollback() is called, so the clean-up is the destructor's alone.
    OutputTransaction transaction;
    QString error;
    write( transaction.stage( path( "r.tif" ), &error ), "never committed" );
  }
  QCOMPARE( listing( mDir->path() ), QStringList() );
}

void TestOutputTransaction::linkReplacedAsLink()
{
  write( path( "target.yaml" ), "someone else's file" );
  QVERIFY( QFile::link( path( "target.yaml" ), path( "r_tree.yaml" ) ) );
  OutputTransaction transaction;
  QString error;
  write( transaction.stage( path( "r_tree.yaml" ), &error ), "the tree" );
  QVERIFY( transaction.commit().ok() );
  // Had the commit written through the link, "r_tree.yaml" would read correctly but "target.yaml"
  // would have been overwritten. Hence the checks of both the link and its target.
  QVERIFY( !QFileInfo( path( "r_tree.yaml" ) ).isSymLink() );
  QCOMPARE( read( path( "r_tree.yaml" ) ), QByteArray( "the tree" ) );
  QCOMPARE( read( path( "target.yaml" ) ), QByteArray( "someone else's file" ) );
}

void TestOutputTransaction::unwrittenPartsAndStaleFilesGo()
{
  // An old shapefile with a ".cpg" the new one does not have, and a model of the other kind.
  for ( const char *name : { "r_train_points.shp", "r_train_points.cpg", "r_forest.yaml" } )
    write( path( name ), "old" );
  OutputTransaction transaction;
  QString error;
  write( transaction.stage( path( "r_train_points.shp" ), &error ), "new" );
  // Staged but left unwritten: the commit takes this as "the new set has no such file" and removes
  // the earlier one.
  QVERIFY( !transaction.stage( path( "r_train_points.cpg" ), &error ).isEmpty() );
  QVERIFY( transaction.removeOnCommit( path( "r_forest.yaml" ), &error ) );
  // The three old files and the one temporary written above make four. Staging alone creates no
  // file, and removeOnCommit() only notes the forest for later.
  QCOMPARE( listing( mDir->path() ).size(), 4 );
  QVERIFY( transaction.commit().ok() );
  QCOMPARE( listing( mDir->path() ), QStringList( { "r_train_points.shp" } ) );
  QCOMPARE( read( path( "r_train_points.shp" ) ), QByteArray( "new" ) );
}

void TestOutputTransaction::discardKeepsTheFinalFile()
{
  write( path( "r_tree.yaml" ), "old tree" );
  OutputTransaction transaction;
  QString error;
  write( transaction.stage( path( "r_tree.yaml" ), &error ), "broken tree" );
  write( transaction.stage( path( "r.tif" ), &error ), "raster" );
  // Discarding takes the path out of the transaction, so its earlier file stays. That differs from
  // a path staged and left unwritten, whose earlier file the commit removes.
  transaction.discard( path( "r_tree.yaml" ) );
  QVERIFY( !transaction.isStaged( path( "r_tree.yaml" ) ) );
  QVERIFY( transaction.commit().ok() );
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif", "r_tree.yaml" } ) );
  QCOMPARE( read( path( "r_tree.yaml" ) ), QByteArray( "old tree" ) );
}

void TestOutputTransaction::sideFilesFollowTheirFile()
{
  OutputTransaction transaction;
  QString error;
  const QString raster = transaction.stage( path( "r.tif" ), &error );
  write( raster, "raster" );
  // The transaction is not told of this file; it must find it by the temporary raster's name and
  // rename it to match the final one.
  write( raster + QStringLiteral( ".aux.xml" ), "<PAMDataset/>" );
  QVERIFY( transaction.commit().ok() );
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif", "r.tif.aux.xml" } ) );
}

void TestOutputTransaction::stageRefusesMissingFolderAndFolders()
{
  QVERIFY( QDir( mDir->path() ).mkdir( QStringLiteral( "r_smooth.tif" ) ) );
  OutputTransaction transaction;
  QString error;
  // A refusal is an empty path with the reason in the error text; callers must check for it before
  // they write.
  QVERIFY( transaction.stage( path( "no/such/r.tif" ), &error ).isEmpty() );
  QVERIFY2( error.contains( QStringLiteral( "does not exist" ) ), qPrintable( error ) );
  QVERIFY( transaction.stage( path( "r_smooth.tif" ), &error ).isEmpty() );
  QVERIFY2( error.contains( QStringLiteral( "is a folder" ) ), qPrintable( error ) );
  // Refused paths are not part of the transaction, so this commit has nothing to do and succeeds,
  // and the folder in the way is left alone.
  QVERIFY( transaction.commit().ok() );
  QCOMPARE( listing( mDir->path() ), QStringList( { "r_smooth.tif" } ) );
}

void TestOutputTransaction::failedCommitPutsEarlierFilesBack_data()
{
  // The fault names the branch of the test that sets it up. "%1" in a reason stands for the test's
  // folder, which does not exist yet when the rows are made.
  QTest::addColumn<QString>( "fault" );
  QTest::addColumn<QString>( "reason" );

  // Renames that fail after others have been done.
  QTest::newRow( "last file's path through a missing folder and .." ) << "missing folder"
                                                                      << "Cannot save %1/missing/../r_extra.json: No such file or directory";
  QTest::newRow( "name to move an earlier file aside to is too long" ) << "long aside"
                                                                       << "File name too long";
  // As another user's file in a folder with the sticky bit: its rename is not permitted.
  QTest::newRow( "earlier tree cannot be renamed" ) << "immutable"
                                                    << "Cannot save %1/r_tree.yaml: Operation not permitted";
  // Refused before any rename.
  QTest::newRow( "smoothed map's name became a folder" ) << "folder"
                                                         << "Cannot save %1/r_smooth.tif: it is a folder.";
  QTest::newRow( "report's name is a named pipe" ) << "fifo"
                                                   << "Cannot save %1/r_report.json: it is not a regular file";
}

void TestOutputTransaction::failedCommitPutsEarlierFilesBack()
{
  QFETCH( QString, fault );
  QFETCH( QString, reason );

  const QString dir = mDir->path();
  writeSet( dir, runSet( "old" ) );
  OutputTransaction transaction;
  // Most faults below are made after staging on purpose: stage() has already accepted the paths,
  // so it is the commit that has to meet the fault.
  stageSet( transaction, dir, runSet( "new" ) );
  QString error;
  QString immutable;
  if ( fault == QLatin1String( "missing folder" ) )
  {
    // Read as text, the path lies in the test's folder, but the system looks up "missing" before
    // it applies "..", so the rename to it fails.
    write( transaction.stage( path( "missing/../r_extra.json" ), &error ), "extra" );
  }
  else if ( fault == QLatin1String( "long aside" ) )
  {
    // The earlier file fits its folder; the name it would wait under during the commit does not.
    const QString stale = path( QStringLiteral( "r_" ) + QString( 240, QLatin1Char( 'x' ) ) );
    // The name has 242 bytes, within the usual limit of 255. With "-0badcafe" and ".old-", as
    // interruptedCommitRecovered() builds its aside names, it would already have 256, before the
    // prefix and the process id are counted.
    write( stale, "old stale" );
    QVERIFY( transaction.removeOnCommit( stale, &error ) );
  }
  else if ( fault == QLatin1String( "immutable" ) )
  {
    if ( !setImmutable( path( "r_tree.yaml" ), true ) )
      QSKIP( "The file system or the user cannot set the immutable attribute here" );
    // Remembered so that the attribute can be cleared after the commit.
    immutable = path( "r_tree.yaml" );
  }
  else if ( fault == QLatin1String( "folder" ) )
  {
    QVERIFY( QFile::remove( path( "r_smooth.tif" ) ) );
    QVERIFY( QDir( dir ).mkpath( QStringLiteral( "r_smooth.tif/inside" ) ) );
  }
  else if ( fault == QLatin1String( "fifo" ) )
  {
    QVERIFY( QFile::remove( path( "r_report.json" ) ) );
    QCOMPARE( ::mkfifo( QFile::encodeName( path( "r_report.json" ) ).constData(), 0644 ), 0 );
  }
  // Taken after the fault is set up, so a folder or pipe put in place of a file belongs to the
  // expected state.
  QMap<QString, QByteArray> before = contents( dir );
  // The staged temporaries are in the folder by now, but a failed commit must delete them, so they
  // are dropped from what is expected.
  for ( auto it = before.begin(); it != before.end(); )
    it = it.key().startsWith( OutputTransaction::prefix() ) ? before.erase( it ) : it + 1;

  const StepResult result = transaction.commit();
  // Cleared before the first check: a failed check returns from the test at once, and the
  // temporary folder could not be deleted with an immutable file in it.
  if ( !immutable.isEmpty() )
    setImmutable( immutable, false );
  QVERIFY( !result.ok() );
  // The folder is filled in only where the reason has a place for it, as arg() warns about a text
  // without one.
  QVERIFY2( result.message().contains( reason.contains( QLatin1String( "%1" ) ) ? reason.arg( dir ) : reason ), qPrintable( result.message() ) );
  // Every earlier file as it was, and nothing of the run's left: no temporary, aside or journal.
  QCOMPARE( contents( dir ), before );
}

void TestOutputTransaction::killedCommitLeavesOneSet()
{
  const QString dir = mDir->path();
  const QStringList finals = finalPaths( dir );
  const QMap<QString, QByteArray> old = runSet( "old" );
  const QMap<QString, QByteArray> fresh = runSet( "new" );
  // Everything goes, including temporaries and journals of the round before, so that each round
  // starts from exactly the earlier set.
  const auto reset = [&] {
    for ( const QString &name : listing( dir ) )
      QFile::remove( dir + QStringLiteral( "/" ) + name );
    writeSet( dir, old );
  };

  // How long a commit takes here, so that the kills fall before, in and after it.
  reset();
  qint64 commitMicroseconds = 0;
  {
    OutputTransaction transaction;
    stageSet( transaction, dir, fresh );
    QElapsedTimer timer;
    timer.start();
    QVERIFY( transaction.commit().ok() );
    // The floor of 200 microseconds keeps the range of delays usable where a commit is very quick.
    // A commit of 1500 microseconds gives delays from 0 to 2999, which reach well past its end.
    commitMicroseconds = std::max<qint64>( 200, timer.nsecsElapsed() / 1000 );
  }
  QCOMPARE( contents( dir ), fresh );

  const int kills = 120;
  int inCommit = 0;
  int oldSets = 0;
  for ( int i = 0; i < kills; ++i )
  {
    reset();
    // The pipe lets the child say that it is about to commit, so the random delay does not include
    // process start and staging.
    int ready[2];
    QCOMPARE( ::pipe( ready ), 0 );
    const pid_t child = ::fork();
    if ( child == 0 )
    {
      // Staging is done before the byte is sent, which leaves only the commit for the kill to hit.
      OutputTransaction transaction;
      stageSet( transaction, dir, fresh );
      char byte = 1;
      ( void ) !::write( ready[1], &byte, 1 );
      transaction.commit();
      // Leaving through _exit() skips the destructors, so the child does not delete the temporary
      // folder it shares with the parent.
      _exit( 0 );
    }
    char byte = 0;
    ( void ) !::read( ready[0], &byte, 1 );
    ::close( ready[0] );
    ::close( ready[1] );
    ::usleep( static_cast<useconds_t>( QRandomGenerator::global()->bounded( static_cast<int>( 2 * commitMicroseconds ) ) ) );
    ::kill( child, SIGKILL );
    ::waitpid( child, nullptr, 0 );

    // Listed before recovery, since removeLeftovers() clears away the very files that show where
    // the kill fell.
    const QStringList left = listing( dir );
    // A journal or its committed form still in the folder means the kill came during the commit;
    // the bool counts as 0 or 1.
    inCommit += std::any_of( left.cbegin(), left.cend(), []( const QString &name ) {
      return name.endsWith( QLatin1String( ".journal" ) ) || name.endsWith( QLatin1String( ".committed" ) );
    } );
    // What the next run on these files does first.
    OutputTransaction::removeLeftovers( finals );
    // The whole content is compared, so recovery must also have removed the temporaries of a child
    // killed before its commit began.
    const QMap<QString, QByteArray> state = contents( dir );
    QVERIFY2( state == old || state == fresh, qPrintable( QStringLiteral( "kill %1: %2" ).arg( i ).arg( state.keys().join( QStringLiteral( ", " ) ) ) ) );
    oldSets += state == old;
  }
  qInfo( "%d kills: %d in the commit, %d left the earlier set, %d the new one", kills, inCommit, oldSets, kills - oldSets );
  // Without this the test could pass with each kill falling before or after the commit, having
  // tried nothing of the recovery.
  QVERIFY2( inCommit > 0, "no kill fell inside a commit" );
}

void TestOutputTransaction::interruptedCommitRecovered_data()
{
  QTest::addColumn<QString>( "cut" );
  // Tells which set recovery must end with. Only the mark of a decided commit gives the new one;
  // even with every new file in place, an undecided commit is undone.
  QTest::addColumn<bool>( "newSet" );

  QTest::newRow( "journal cut short while written" ) << "journal" << false;
  QTest::newRow( "earlier files moved aside" ) << "aside" << false;
  QTest::newRow( "half the new files renamed in" ) << "half in" << false;
  QTest::newRow( "every new file in, not decided" ) << "all in" << false;
  QTest::newRow( "decided, earlier files partly removed" ) << "decided" << true;
}

void TestOutputTransaction::interruptedCommitRecovered()
{
  QFETCH( QString, cut );
  QFETCH( bool, newSet );

  // A commit of a process that is gone, stopped where the row says.
  const QString dir = mDir->path();
  const QMap<QString, QByteArray> old = runSet( "old" );
  const QMap<QString, QByteArray> fresh = runSet( "new" );
  writeSet( dir, old );
  // The names are built as a commit would build them: prefix, process id, a dash and eight
  // hexadecimal digits. The id is that of an ended process, so recovery may take the files over.
  const QString stem = dir + QStringLiteral( "/" ) + OutputTransaction::prefix() + QStringLiteral( "%1-0badcafe" ).arg( deadPid() );
  QList<OutputTransactionJournal::Move> moves;
  // A QSet has no fixed order, so which files are moved first can differ between test runs, and
  // recovery must not depend on it.
  QSet<QString> names( old.keyBegin(), old.keyEnd() );
  names.unite( QSet<QString>( fresh.keyBegin(), fresh.keyEnd() ) );
  for ( const QString &name : names )
  {
    // The two flags say whether the run brings a new file and whether an earlier one exists: both
    // true for "r.tif", false and true for the forest, true and false for the points.
    moves << OutputTransactionJournal::Move { path( name ), stem + QStringLiteral( "-" ) + name, stem + QStringLiteral( ".old-" ) + name,
                                              fresh.contains( name ), old.contains( name ) };
    if ( fresh.contains( name ) )
      write( moves.last().temporaryPath, fresh.value( name ) );
  }
  OutputTransactionJournal journal( stem + QStringLiteral( ".journal" ) );
  QString error;
  // The journal is written before any file moves, since recovery learns from it what has to be
  // moved back.
  QVERIFY( journal.write( moves, &error ) );
  // Does at most the given number of renames; moves without a file of the wanted kind are passed
  // over and do not count. Asking for all seven thus does six, as each set has six files.
  const auto renameAll = [&]( bool aside, int count ) {
    for ( const OutputTransactionJournal::Move &move : moves )
    {
      if ( count > 0 && ( aside ? move.hadOld : move.hasNew ) )
      {
        QVERIFY( aside ? QFile::rename( move.finalPath, move.asidePath ) : QFile::rename( move.temporaryPath, move.finalPath ) );
        --count;
      }
    }
  };
  if ( cut == QLatin1String( "journal" ) )
  {
    QFile file( stem + QStringLiteral( ".journal" ) );
    QVERIFY( file.open( QIODevice::ReadOnly ) );
    const QByteArray text = file.readAll();
    file.close();
    // Cutting at the last "end " keeps the list of moves but drops its closing line. No file is
    // moved in this case, so the earlier set is still under its final names.
    write( stem + QStringLiteral( ".journal" ), text.left( text.lastIndexOf( "end " ) ) );
  }
  else
  {
    renameAll( true, moves.size() );
    // The earlier files are all aside by now; then none, three or all six of the new ones are
    // renamed in.
    renameAll( false, cut == QLatin1String( "aside" ) ? 0 : cut == QLatin1String( "half in" ) ? 3 : moves.size() );
  }
  if ( cut == QLatin1String( "decided" ) )
  {
    // The mark comes after the last rename. From here on recovery must finish the commit instead
    // of undoing it.
    QVERIFY( journal.markCommitted( &error ) );
    // Removes one aside file, as if the clean-up had been stopped part-way. A move with an earlier
    // file is looked for, because the others have nothing to remove.
    const auto aside = std::find_if( moves.cbegin(), moves.cend(), []( const OutputTransactionJournal::Move &move ) { return move.hadOld; } );
    QVERIFY( QFile::remove( aside->asidePath ) );
  }

  OutputTransaction::removeLeftovers( finalPaths( dir ) );
  QCOMPARE( contents( dir ), newSet ? fresh : old );
}

void TestOutputTransaction::liveCommitLeftAlone()
{
  // A commit under way in another process: its journal and the files it moved are not touched.
  const QString dir = mDir->path();
  writeSet( dir, runSet( "old" ) );
  int go[2];
  QCOMPARE( ::pipe( go ), 0 );
  const pid_t child = ::fork();
  if ( child == 0 )
  {
    // The child does nothing but wait for a byte, so its process id stays alive for as long as the
    // test needs it.
    char byte = 0;
    ( void ) !::read( go[0], &byte, 1 );
    _exit( 0 );
  }
  const QString stem = dir + QStringLiteral( "/" ) + OutputTransaction::prefix() + QStringLiteral( "%1-0badcafe" ).arg( child );
  // The same form of names as for a dead process, but with the id of the waiting child; the
  // process being alive is what should hold recovery back.
  const OutputTransactionJournal::Move move { path( "r.tif" ), stem + QStringLiteral( "-r.tif" ), stem + QStringLiteral( ".old-r.tif" ), true, true };
  OutputTransactionJournal journal( stem + QStringLiteral( ".journal" ) );
  QString error;
  QVERIFY( journal.write( { move }, &error ) );
  QVERIFY( QFile::rename( move.finalPath, move.asidePath ) );
  // Stands in for the rename of the temporary: the old raster is aside and the new one is in
  // place, without a decision.
  write( move.finalPath, "new-r.tif" );
  const QMap<QString, QByteArray> during = contents( dir );

  OutputTransaction::removeLeftovers( finalPaths( dir ) );
  QCOMPARE( contents( dir ), during );

  // The child is released and reaped before the second call, as a process not yet waited for would
  // still count as existing.
  char byte = 1;
  ( void ) !::write( go[1], &byte, 1 );
  ::waitpid( child, nullptr, 0 );
  ::close( go[0] );
  ::close( go[1] );
  // The files are the same as for the first call and only their owner has ended, so this time the
  // commit is undone and the old raster returns.
  OutputTransaction::removeLeftovers( finalPaths( dir ) );
  QCOMPARE( contents( dir ), runSet( "old" ) );
}

ARBOLUX_TEST_MAIN( TestOutputTransaction )
#include "test_outputtransaction.moc"
