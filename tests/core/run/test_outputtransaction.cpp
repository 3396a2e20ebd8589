// Tests of the output transaction: files put in place together or not at all, links replaced as
// links, stale and unwritten parts removed, leftovers of killed runs found again.

#include <QFile>

#include "outputtransaction.h"
#include "testutils.h"

namespace
{
  void write( const QString &path, const QByteArray &content )
  {
    QFile file( path );
    QVERIFY( file.open( QIODevice::WriteOnly | QIODevice::Truncate ) );
    file.write( content );
  }

  QByteArray read( const QString &path )
  {
    QFile file( path );
    return file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray( "<missing>" );
  }

  QStringList listing( const QString &dir )
  {
    return QDir( dir ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name );
  }
} // namespace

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

  private:
    std::unique_ptr<QTemporaryDir> mDir;
    QString path( const QString &name ) const { return mDir->filePath( name ); }
};

void TestOutputTransaction::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  QVERIFY( mDir->isValid() );
}

void TestOutputTransaction::commitPutsEveryFileInPlace()
{
  write( path( "r.tif" ), "old raster" );
  OutputTransaction transaction;
  QString error;
  const QString raster = transaction.stage( path( "r.tif" ), &error );
  const QString tree = transaction.stage( path( "r_tree.yaml" ), &error );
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
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif", "r_tree.yaml" } ) );
  QCOMPARE( transaction.committed(), QStringList( { path( "r.tif" ), path( "r_tree.yaml" ) } ) );
}

void TestOutputTransaction::rollbackLeavesPreviousFiles()
{
  write( path( "r.tif" ), "old raster" );
  OutputTransaction transaction;
  QString error;
  write( transaction.stage( path( "r.tif" ), &error ), "half a raster" );
  write( transaction.stage( path( "r_smooth.tif" ), &error ), "half smoothed" );
  transaction.rollback();
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif" } ) );
  QCOMPARE( read( path( "r.tif" ) ), QByteArray( "old raster" ) );
}

void TestOutputTransaction::destructorRollsBack()
{
  {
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
  QVERIFY( !transaction.stage( path( "r_train_points.cpg" ), &error ).isEmpty() );
  QVERIFY( transaction.removeOnCommit( path( "r_forest.yaml" ), &error ) );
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
  write( raster + QStringLiteral( ".aux.xml" ), "<PAMDataset/>" );
  QVERIFY( transaction.commit().ok() );
  QCOMPARE( listing( mDir->path() ), QStringList( { "r.tif", "r.tif.aux.xml" } ) );
}

void TestOutputTransaction::stageRefusesMissingFolderAndFolders()
{
  QVERIFY( QDir( mDir->path() ).mkdir( QStringLiteral( "r_smooth.tif" ) ) );
  OutputTransaction transaction;
  QString error;
  QVERIFY( transaction.stage( path( "no/such/r.tif" ), &error ).isEmpty() );
  QVERIFY2( error.contains( QStringLiteral( "does not exist" ) ), qPrintable( error ) );
  QVERIFY( transaction.stage( path( "r_smooth.tif" ), &error ).isEmpty() );
  QVERIFY2( error.contains( QStringLiteral( "is a folder" ) ), qPrintable( error ) );
  QVERIFY( transaction.commit().ok() );
  QCOMPARE( listing( mDir->path() ), QStringList( { "r_smooth.tif" } ) );
}

ARBOLUX_TEST_MAIN( TestOutputTransaction )
#include "test_outputtransaction.moc"
