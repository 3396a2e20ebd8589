/*
 * Checks removeDirectory() on real trees in a temporary directory: nested and hidden entries,
 * symbolic links, paths that are not directories, and an entry that cannot be removed. The
 * function returns true on failure, so the tests compare with false where the call should succeed
 * and then look at the disk for what is gone and what is left. To force a failure, the helpers at
 * the top set a Linux file attribute, and a guard clears it again at the end of the scope.
 */
#include "removedirectory.h"
#include "testutils.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
  bool writeFile( const QString &path, const QByteArray &content = QByteArrayLiteral( "x" ) )
  {
    QFile file( path );
    return file.open( QIODevice::WriteOnly ) && file.write( content ) == content.size();
  }

  //! Sets or clears the immutable attribute of a file; false where the file system or the caller cannot.
  bool setImmutable( const QString &path, bool immutable )
  {
    // A read-only descriptor is enough for the attribute calls, and O_NONBLOCK keeps the open
    // itself from waiting.
    const int fd = ::open( QFile::encodeName( path ).constData(), O_RDONLY | O_NONBLOCK );
    if ( fd < 0 )
      return false;
    int flags = 0;
    // The flags are read first because the set call replaces them all: only the immutable bit may
    // change, the file's other attributes must stay.
    bool ok = ::ioctl( fd, FS_IOC_GETFLAGS, &flags ) == 0;
    if ( ok )
    {
      flags = immutable ? ( flags | FS_IMMUTABLE_FL ) : ( flags & ~FS_IMMUTABLE_FL );
      ok = ::ioctl( fd, FS_IOC_SETFLAGS, &flags ) == 0;
    }
    ::close( fd );
    return ok;
  }

  //! Clears the immutable attribute again however the test ends, so the temp dir can go.
  struct ImmutableGuard
  {
      QString path;
      // An empty path means there is nothing to clear. The result is ignored, as a destructor has
      // no way to report it.
      ~ImmutableGuard()
      {
        if ( !path.isEmpty() )
          setImmutable( path, false );
      }
  };
} // namespace

// Each test builds its own QTemporaryDir, so the tests share no state and can run in any order.
class TestRemoveDirectory : public QObject
{
    Q_OBJECT

  private slots:
    void removesNestedTree();
    void linksRemovedNotFollowed();
    void linkAsPathRemovesOnlyLink();
    void notADirectory_data();
    void notADirectory();
    void firstFailureStops();
};

void TestRemoveDirectory::removesNestedTree()
{
  QTemporaryDir base;
  QDir root( base.filePath( QStringLiteral( "run" ) ) );
  QVERIFY( root.mkpath( QStringLiteral( "sub/deeper" ) ) );
  QVERIFY( root.mkpath( QStringLiteral( ".hiddenDir/inner" ) ) );
  QVERIFY( writeFile( root.filePath( QStringLiteral( "output.img" ) ) ) );
  QVERIFY( writeFile( root.filePath( QStringLiteral( "Raster_01.tif" ) ) ) );
  QVERIFY( writeFile( root.filePath( QStringLiteral( ".output.img.aux.xml" ) ) ) );
  QVERIFY( writeFile( root.filePath( QStringLiteral( "sub/a.tif" ) ) ) );
  QVERIFY( writeFile( root.filePath( QStringLiteral( "sub/deeper/b.tif" ) ) ) );
  QVERIFY( writeFile( root.filePath( QStringLiteral( ".hiddenDir/inner/.c" ) ) ) );
  // The target does not exist, so QFileInfo::exists() is false for this link although it still
  // occupies the directory and would keep it from being removed.
  QVERIFY( QFile::link( root.filePath( QStringLiteral( "gone" ) ), root.filePath( QStringLiteral( "broken_link" ) ) ) );

  QCOMPARE( removeDirectory( root.path() ), false );
  QVERIFY( !QFileInfo::exists( root.path() ) );
  // Hidden and System are needed to list dot files and broken links too; without them leftovers
  // would go unnoticed.
  QVERIFY( QDir( base.path() ).isEmpty( QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot ) );
}

void TestRemoveDirectory::linksRemovedNotFollowed()
{
  QTemporaryDir base;
  QDir outside( base.filePath( QStringLiteral( "outside" ) ) );
  QVERIFY( outside.mkpath( QStringLiteral( "nested" ) ) );
  QVERIFY( writeFile( outside.filePath( QStringLiteral( "keep.tif" ) ), "keep" ) );
  QVERIFY( writeFile( outside.filePath( QStringLiteral( "nested/keep2.tif" ) ), "keep2" ) );

  QDir root( base.filePath( QStringLiteral( "run" ) ) );
  QVERIFY( root.mkpath( QStringLiteral( "sub" ) ) );
  QVERIFY( QFile::link( outside.path(), root.filePath( QStringLiteral( "dirLink" ) ) ) );
  // A second link, hidden and one level down, covers the recursion as well as the top level.
  QVERIFY( QFile::link( outside.path(), root.filePath( QStringLiteral( "sub/.hiddenDirLink" ) ) ) );
  QVERIFY( QFile::link( outside.filePath( QStringLiteral( "keep.tif" ) ), root.filePath( QStringLiteral( "fileLink.tif" ) ) ) );

  QCOMPARE( removeDirectory( root.path() ), false );
  QVERIFY( !QFileInfo::exists( root.path() ) );
  QVERIFY( QFileInfo( outside.path() ).isDir() );
  QCOMPARE( outside.entryList( QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name ), QStringList( { "keep.tif", "nested" } ) );
  QFile keep( outside.filePath( QStringLiteral( "keep.tif" ) ) );
  QVERIFY( keep.open( QIODevice::ReadOnly ) );
  QCOMPARE( keep.readAll(), QByteArrayLiteral( "keep" ) );
  QVERIFY( QFileInfo::exists( outside.filePath( QStringLiteral( "nested/keep2.tif" ) ) ) );
}

void TestRemoveDirectory::linkAsPathRemovesOnlyLink()
{
  QTemporaryDir base;
  QDir outside( base.filePath( QStringLiteral( "outside" ) ) );
  QVERIFY( outside.mkpath( QStringLiteral( "." ) ) );
  QVERIFY( writeFile( outside.filePath( QStringLiteral( "keep.tif" ) ) ) );
  const QString link = base.filePath( QStringLiteral( "run" ) );
  QVERIFY( QFile::link( outside.path(), link ) );

  QCOMPARE( removeDirectory( link ), false );
  // exists() would follow a link to the directory that is kept, so the check asks for the link
  // itself.
  QVERIFY( !QFileInfo( link ).isSymLink() );
  QVERIFY( QFileInfo::exists( outside.filePath( QStringLiteral( "keep.tif" ) ) ) );
}

void TestRemoveDirectory::notADirectory_data()
{
  QTest::addColumn<bool>( "asFile" );

  QTest::newRow( "missing" ) << false;
  QTest::newRow( "regular file" ) << true;
}

void TestRemoveDirectory::notADirectory()
{
  QFETCH( bool, asFile );

  QTemporaryDir base;
  const QString path = base.filePath( QStringLiteral( "run" ) );
  if ( asFile )
    QVERIFY( writeFile( path ) );

  QCOMPARE( removeDirectory( path ), false );
  // The flag is also the expected state: a missing path is not created, and a regular file is left
  // in place although the call reports no failure.
  QCOMPARE( QFileInfo::exists( path ), asFile );
}

void TestRemoveDirectory::firstFailureStops()
{
  QTemporaryDir base;
  QDir root( base.filePath( QStringLiteral( "run" ) ) );
  QVERIFY( root.mkpath( QStringLiteral( "." ) ) );
  // The names fix the order: ignoring case, a_locked precedes B_later, but by character code 'B'
  // (66) precedes 'a' (97), and the later file would be gone before the failure.
  const QString locked = root.filePath( QStringLiteral( "a_locked.tif" ) );
  const QString later = root.filePath( QStringLiteral( "B_later.tif" ) );
  QVERIFY( writeFile( locked ) );
  QVERIFY( writeFile( later ) );
  // Permissions do not stop root; an immutable file cannot be removed by anyone.
  if ( !setImmutable( locked, true ) )
    QSKIP( "The file system or the user cannot set the immutable attribute here" );
  // Declared after the temporary directory and so destroyed before it: the attribute is cleared
  // before the tree is deleted, also when a check returns early.
  ImmutableGuard guard { locked };
  // Proves that the attribute really blocks removal here, before the result below relies on it.
  QVERIFY( !QFile::remove( locked ) );

  QCOMPARE( removeDirectory( root.path() ), true );
  QVERIFY( QFileInfo::exists( locked ) );
  // Entries come in name order, case ignored: the walk stops at the first failure.
  QVERIFY( QFileInfo::exists( later ) );
  QVERIFY( QFileInfo( root.path() ).isDir() );
}

ARBOLUX_TEST_MAIN( TestRemoveDirectory )
#include "test_removedirectory.moc"
