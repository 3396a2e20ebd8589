// Tests of what the plan checks of the files themselves before a run does any work: inputs that
// are pipes or devices, names that are not valid UTF-8 or too long, outputs and the files beside
// them that exist and are no regular files, paths through "..". Each refusal leaves every earlier
// file as it was and adds nothing.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>

#include "classificationrun.h"
#include "outputtransaction.h"
#include "runplan.h"
#include "testutils.h"

namespace
{
  // GDAL's six numbers: origin at x 0, y 20, cells of 1 by 1, rows going down. The 20 by 20 scene
  // thus covers 0 to 20 both ways, the space in which the polygons are drawn.
  const double GT[6] = { 0, 1, 0, 20, 0, -1 };

  // A file that cannot be opened gets a fixed word, so it still takes part in the comparison. The
  // hash serves only to compare contents.
  QByteArray checksum( const QString &path )
  {
    QFile file( path );
    if ( !file.open( QIODevice::ReadOnly ) )
      return QByteArray( "unreadable" );
    return QCryptographicHash::hash( file.readAll(), QCryptographicHash::Md5 ).toHex();
  }

  //! Every entry of \a dir: links as links, folders, pipes, devices and sockets by their kind (never opened), files by checksum.
  QMap<QString, QByteArray> folderState( const QString &dir )
  {
    QMap<QString, QByteArray> state;
    for ( const QFileInfo &entry : QDir( dir ).entryInfoList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System ) )
    {
      // lstat() describes a link itself, where stat() would follow it and show the target's kind
      // or fail on a dangling link.
      struct stat status;
      if ( ::lstat( QFile::encodeName( entry.absoluteFilePath() ).constData(), &status ) != 0 )
        continue;
      // The test for a link comes first and only regular files are opened. Others are told by
      // their type bits; a named pipe gives "special 4096".
      state[entry.fileName()] = S_ISLNK( status.st_mode )   ? "link to " + entry.symLinkTarget().toUtf8()
                                : S_ISDIR( status.st_mode ) ? QByteArray( "folder" )
                                : S_ISREG( status.st_mode ) ? checksum( entry.absoluteFilePath() )
                                                            : QByteArray( "special " ) + QByteArray::number( status.st_mode & S_IFMT );
    }
    return state;
  }

  // Any earlier file is removed first, because mkfifo() fails on a name that exists.
  bool makeFifo( const QString &path )
  {
    QFile::remove( path );
    return ::mkfifo( QFile::encodeName( path ).constData(), 0644 ) == 0;
  }

  bool makeSocket( const QString &path )
  {
    QFile::remove( path );
    const int fd = ::socket( AF_UNIX, SOCK_STREAM, 0 );
    // Zeroed, so the copied path ends with a null byte; the length check below keeps at least one
    // byte free for it.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName( path );
    if ( fd < 0 || name.size() >= static_cast<int>( sizeof( address.sun_path ) ) )
      return false;
    std::copy( name.cbegin(), name.cend(), address.sun_path );
    // Binding creates the entry in the folder, and it stays there after the descriptor is closed.
    const bool bound = ::bind( fd, reinterpret_cast<const sockaddr *>( &address ), sizeof( address ) ) == 0;
    ::close( fd );
    return bound;
  }
} // namespace

// Each row prepares one obstacle, then checks that the plan and the run itself refuse it with the
// same words and that the folder stays as it was.
class TestPlanFiles : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void refusedBeforeWork_data();
    void refusedBeforeWork();

  private:
    //! A request on the scene with the polygons of both halves into \a output, smoothed and with points.
    RunRequest request( const QString &output ) const;

    std::unique_ptr<QTemporaryDir> mDir;
    QString mScene;
    std::unique_ptr<QgsVectorLayer> mPresence;
    std::unique_ptr<QgsVectorLayer> mAbsence;
};

// Runs before every row, so each one starts with a new folder, a new scene and the full output of
// a real earlier run.
void TestPlanFiles::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  QVERIFY( mDir->isValid() );
  mScene = mDir->filePath( QStringLiteral( "scene.tif" ) );
  QVERIFY(
    testutils::writeRaster( mScene, 20, 20, 2, GT, testutils::wktForEpsg( 32633 ), []( int band, int col, int ) { return col < 10 ? 200 + band : 50; } ) );
  // The polygons keep one cell inside the bright left half and the dark right half, so the two
  // classes are plainly apart and the earlier run has good training data.
  mPresence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ), { "POLYGON((1 1, 9 1, 9 19, 1 19, 1 1))" } );
  mAbsence = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ), { "POLYGON((11 1, 19 1, 19 19, 11 19, 11 1))" } );
  // An earlier run's files, which every refused run must leave as they are.
  RunFeedback feedback;
  // The rows with the output "r.tif" run over these files, while those with "new.tif" write beside
  // them.
  const RunOutcome earlier = runClassification( request( mDir->filePath( QStringLiteral( "r.tif" ) ) ), feedback );
  QVERIFY2( earlier.result.ok(), qPrintable( earlier.result.message() ) );
  // The row that turns the smoothed map into a folder first removes this file and would fail if it
  // were not there.
  QVERIFY( QFile::exists( mDir->filePath( QStringLiteral( "r_smooth.tif" ) ) ) );
}

RunRequest TestPlanFiles::request( const QString &output ) const
{
  RunRequest r = testutils::runRequest( { mScene }, mPresence.get(), mAbsence.get(), output );
  // Smoothing and saved points add the smoothed map and the points' files to the outputs, which
  // several rows need in order to meet their obstacle.
  r.smooth = true;
  r.savePoints = true;
  return r;
}

void TestPlanFiles::refusedBeforeWork_data()
{
  // The setup is a kind and a file name with a blank between them, such as "fifo new.tif"; an
  // empty one prepares nothing. "%1" in the refusal stands for the test's folder.
  QTest::addColumn<QString>( "setup" );
  QTest::addColumn<QString>( "output" ); // in the test's folder
  QTest::addColumn<QString>( "refusal" );

  const QString notFile = QStringLiteral( ", not a file: a run replaces and removes only files and links" );
  QTest::newRow( "output is a named pipe" ) << "fifo new.tif"
                                            << "new.tif"
                                            << "would replace %1/new.tif, which is a named pipe (FIFO)" + notFile;
  QTest::newRow( "earlier report is a named pipe" ) << "fifo r_report.json"
                                                    << "r.tif"
                                                    << "would replace %1/r_report.json, which is a named pipe (FIFO)" + notFile;
  QTest::newRow( "output is a character device" ) << "device new.tif"
                                                  << "new.tif"
                                                  << "would replace %1/new.tif, which is a character device" + notFile;
  // The obstacle is a side file of the points, not the shapefile itself, so the check has to cover
  // the names that go with an output too.
  QTest::newRow( "a points side file is a socket" ) << "socket r_train_points.qix"
                                                    << "r.tif"
                                                    << "would replace %1/r_train_points.qix, which is a socket" + notFile;
  QTest::newRow( "smoothed map is a folder" ) << "folder r_smooth.tif"
                                              << "r.tif"
                                              << "Cannot create the smoothed raster %1/r_smooth.tif: it is a folder.";
  QTest::newRow( "model of the other kind, to remove, is a pipe" ) << "fifo r_forest.yaml"
                                                                   << "r.tif"
                                                                   << "would remove %1/r_forest.yaml, which is a named pipe (FIFO)" + notFile;
  QTest::newRow( "input raster is a named pipe" ) << "raster pipe.tif"
                                                  << "new.tif"
                                                  << "The raster %1/pipe.tif is a named pipe (FIFO), not a file, and a run reads only files";
  QTest::newRow( "a layer's file is a named pipe" ) << "layer pipe.shp"
                                                    << "new.tif"
                                                    << "The layer presence's file %1/pipe.shp is a named pipe (FIFO), not a file";
  QTest::newRow( "applied model is a named pipe" ) << "model pipe_tree.yaml"
                                                   << "new.tif"
                                                   << "The model file %1/pipe_tree.yaml is a named pipe (FIFO), not a file";
  // U+FFFD is the character Qt puts where bytes could not be decoded, so it stands for such a name
  // here. No file is made for it, as the name alone must be refused.
  QTest::newRow( "raster name not valid UTF-8" ) << "raster caf\uFFFD.tif"
                                                 << "new.tif"
                                                 << "The raster %1/caf\uFFFD.tif has a name that is not valid UTF-8";
  QTest::newRow( "output name not valid UTF-8" ) << ""
                                                 << "caf\uFFFD.tif"
                                                 << "The output %1/caf\uFFFD.tif has a name that is not valid UTF-8";
  // The map's temporary name fits a name of 255 bytes, the report's and the points' do not.
  QTest::newRow( "base name of 215 bytes" ) << "" << QString( 215, 'n' ) + ".tif"
                                            << "is too long: to write %1/" + QString( 215, 'n' );
  // One byte too many for the points' longest side file (its temporary name holds this process's
  // id, whose digits vary from run to run), while the map's own names fit.
  const int points = 256 - OutputTransaction::longestWorkingName( QStringLiteral( "_train_points.shp.xml" ) );
  // If the longest working name for this suffix took 60 bytes without the base name, the base name
  // would get 196, and the whole 256, one over the limit of 255.
  QTest::newRow( "points' side file name too long" ) << "" << QString( points, 'p' ) + ".tif"
                                                     << "is too long: to write %1/" + QString( points, 'p' ) + "_train_points.shp.xml";
  // Shortened as text the path would be "new.tif" in the test's folder, but the system fails on
  // the absent "none" before it reaches "..".
  QTest::newRow( "path through a missing folder and .." ) << ""
                                                          << "none/../new.tif"
                                                          << "cannot be reached: a folder on it before \"..\" does not exist";
  // The link leads to "sub/deeper", so "link/.." is "sub" to the system but the test's folder when
  // shortened as text. The map and the files beside it would end up in different folders.
  QTest::newRow( "path through a link and .." ) << "link"
                                                << "link/../new.tif"
                                                << "through a link before \"..\", not %1, where the files beside the map go";
}

void TestPlanFiles::refusedBeforeWork()
{
  QFETCH( QString, setup );
  QFETCH( QString, output );
  QFETCH( QString, refusal );

  const QString dir = mDir->path();
  RunRequest r = request( dir + QStringLiteral( "/" ) + output );
  // "fifo r_report.json" splits into "fifo" and "r_report.json"; an empty setup gives two empty
  // strings, which match none of the branches.
  const QString kind = setup.section( ' ', 0, 0 );
  const QString name = setup.section( ' ', 1 );
  const QString path = dir + QStringLiteral( "/" ) + name;
  // The input kinds also get a pipe at their path. The raster with an undecodable name is left
  // out, since that row is about the name and not about a file.
  if ( kind == QLatin1String( "fifo" ) || kind == QLatin1String( "layer" ) || kind == QLatin1String( "model" ) ||
       ( kind == QLatin1String( "raster" ) && !name.contains( QChar::ReplacementCharacter ) ) )
    QVERIFY( makeFifo( path ) );
  else if ( kind == QLatin1String( "socket" ) )
    QVERIFY( makeSocket( path ) );
  else if ( kind == QLatin1String( "folder" ) )
    QVERIFY( QFile::remove( path ) && QDir( dir ).mkdir( name ) );
  else if ( kind == QLatin1String( "device" ) && ::mknod( QFile::encodeName( path ).constData(), S_IFCHR | 0644, makedev( 1, 3 ) ) != 0 )
    QSKIP( "Making a device node needs root." );
  else if ( kind == QLatin1String( "link" ) )
    QVERIFY( QDir( dir ).mkpath( QStringLiteral( "sub/deeper" ) ) && QFile::link( dir + QStringLiteral( "/sub/deeper" ), dir + QStringLiteral( "/link" ) ) );
  // Obstacles to an output only need to exist in the folder, but for an input the request has to
  // point at the prepared path as well.
  if ( kind == QLatin1String( "raster" ) )
    r.rasters = { RasterSource { QStringLiteral( "scene" ), path } };
  else if ( kind == QLatin1String( "layer" ) )
    r.presenceLayers[0].files << path;
  else if ( kind == QLatin1String( "model" ) )
  {
    // Applying a model involves no training, so the layers and the saved points are taken out; the
    // model file is then what the plan has to refuse.
    r.modelPath = path;
    r.presenceLayers.clear();
    r.absenceLayers.clear();
    r.savePoints = false;
  }

  // Taken after the setup, so the prepared pipe, socket, folder or link is part of what must
  // remain.
  const QMap<QString, QByteArray> before = folderState( dir );
  const QString expected = refusal.contains( QLatin1String( "%1" ) ) ? refusal.arg( dir ) : refusal;

  // The plan is checked on its own first, which gives the message that the run must repeat below.
  const RunPlan plan( r );
  QVERIFY( !plan.check().ok() );
  QVERIFY2( plan.check().message().contains( expected ), qPrintable( plan.check().message() ) );

  testutils::RecordingFeedback feedback;
  const RunOutcome outcome = runClassification( r, feedback );
  // The run must stop with the plan's own message; a different one would mean that it got further
  // or failed for another reason.
  QCOMPARE( outcome.result.message(), plan.check().message() );
  // No progress and no report show that the refusal came before any work, not after work that was
  // then undone.
  QCOMPARE( feedback.runFraction(), 0.0 );
  QCOMPARE( feedback.reports, 0 );
  QCOMPARE( folderState( dir ), before );
  // Nothing went where the link leads either.
  QMap<QString, QByteArray> linked;
  // Only the link row makes "sub", which must still hold just "deeper". In the other rows the
  // folder is absent, its state is empty, and two empty maps are compared.
  if ( setup == QLatin1String( "link" ) )
    linked.insert( QStringLiteral( "deeper" ), "folder" );
  QCOMPARE( folderState( dir + QStringLiteral( "/sub" ) ), linked );
}

ARBOLUX_TEST_MAIN( TestPlanFiles )
#include "test_planfiles.moc"
