/*
 * Runs mergeBands() on small rasters made on the spot and checks the band files it writes, the
 * stacked output.img, the calls its progress sink receives and the message of a failed run.
 * writeSources() fills the rasters from value formulas and expectedBand() evaluates the same
 * formulas, so results are compared with computed numbers. Sources and results lie in separate
 * temporary directories, because some tests list the whole working directory. External GDAL
 * programs do the extracting and merging, so gdal_translate and gdal_merge.py must be found at run
 * time. The last test covers the stored setting that names the merge program.
 */
#include "bandmerger.h"
#include "testutils.h"

#include <QSettings>

namespace
{
  // Width and height differ, so swapped dimensions would show in the size checks.
  constexpr int WIDTH = 5;
  constexpr int HEIGHT = 4;
  // GDAL order: x = 500000 + 30 * col and y = 4100000 - 30 * row. The 5 x 4 grid ends at (500150,
  // 4099880).
  const double GEO_TRANSFORM[6] = { 500000, 30, 0, 4100000, 0, -30 };

  // Distinct values per raster, band and cell, so a band in the wrong place or a shifted cell shows.
  double demValue( int, int col, int row )
  {
    // Gives 200 to 219. Stepping by WIDTH per row gives each cell its own number: column 2 of row
    // 1 is 207.
    return 200 + col + row * WIDTH;
  }
  double landsatValue( int band, int col, int row )
  {
    // Band 1 gives 40 to 59, band 2 gives 80 to 99 and band 3 gives 120 to 139. On the 5 x 4 grid
    // these ranges overlap neither each other nor the 200 to 219 of demValue().
    return band * 40 + col + row * WIDTH;
  }

  // Lists the cells row by row, the order in which the tests compare them with readBand(). Index 7
  // is row 1, column 2.
  std::vector<double> expectedBand( const testutils::PixelValue &value, int band )
  {
    std::vector<double> values;
    for ( int row = 0; row < HEIGHT; ++row )
      for ( int col = 0; col < WIDTH; ++col )
        values.push_back( value( band, col, row ) );
    return values;
  }

  // Returns -1 for a file GDAL cannot open, which no real band count can equal. The pushed handler
  // keeps GDAL's error text out of the test output and is removed on return.
  int bandCountOf( const QString &path )
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    return ds ? ds->GetRasterCount() : -1;
  }
} // namespace

class TestBandMerger : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void stacksBandsInOrder();
    void reportsProgress();
    void staleFilesNotMerged();
    void threeDigitNumbers();
    void failures_data();
    void failures();
    void emptyInput_data();
    void emptyInput();
    void mergeUtilityName_data();
    void mergeUtilityName();

  private:
    QList<RasterSource> writeSources( const QString &dir );

    // Shared by the tests that leave their sources intact; each of them writes the same two files
    // again. failures() damages its sources and so uses a directory of its own.
    QTemporaryDir mSourceDir;
};

void TestBandMerger::initTestCase()
{
  // A failure here makes Qt Test skip all the tests, so none runs without a source directory.
  QVERIFY( mSourceDir.isValid() );
}

// The order of the returned list sets the band numbers: dem becomes band 1, landsat bands 2 to 4.
// If a raster cannot be written the list is empty, which the callers that expect a size of 2
// notice.
QList<RasterSource> TestBandMerger::writeSources( const QString &dir )
{
  const QString wkt = testutils::wktForEpsg( 32633 );
  const QString dem = QDir( dir ).filePath( QStringLiteral( "dem.tif" ) );
  const QString landsat = QDir( dir ).filePath( QStringLiteral( "landsat.tif" ) );
  if ( !testutils::writeRaster( dem, WIDTH, HEIGHT, 1, GEO_TRANSFORM, wkt, demValue ) ||
       !testutils::writeRaster( landsat, WIDTH, HEIGHT, 3, GEO_TRANSFORM, wkt, landsatValue ) )
    return {};
  return { { QStringLiteral( "dem" ), dem }, { QStringLiteral( "landsat" ), landsat } };
}

void TestBandMerger::stacksBandsInOrder()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  QCOMPARE( sources.size(), 2 );

  NullProgressSink sink;
  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), sink, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  // On success the path handed back is absolute and lies in the working directory.
  QCOMPARE( merged, QDir( workDir.path() ).absoluteFilePath( QStringLiteral( "output.img" ) ) );

  {
    // The inner block closes this dataset before readBand() opens the same file again below.
    GDALDatasetUniquePtr ds( GDALDataset::Open( merged.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    QVERIFY( ds );
    // HFA is GDAL's driver for .img files, so the format has to match the extension.
    QCOMPARE( QString( ds->GetDriver()->GetDescription() ), QStringLiteral( "HFA" ) );
    QCOMPARE( ds->GetRasterCount(), 4 );
    QCOMPARE( ds->GetRasterXSize(), WIDTH );
    QCOMPARE( ds->GetRasterYSize(), HEIGHT );
    double gt[6];
    ds->GetGeoTransform( gt );
    for ( int i = 0; i < 6; ++i )
      QCOMPARE( gt[i], GEO_TRANSFORM[i] );
  }

  const QList<std::vector<double>> expected { expectedBand( demValue, 1 ), expectedBand( landsatValue, 1 ), expectedBand( landsatValue, 2 ),
                                              expectedBand( landsatValue, 3 ) };
  for ( int band = 1; band <= 4; ++band )
  {
    // Band 2 of the stack and raster_02.tif both hold landsat band 1. With four bands the file
    // number equals the position in the stack; threeDigitNumbers() shows where the two part.
    QCOMPARE( testutils::readBand( merged, band ), expected.at( band - 1 ) );
    const QString bandFile = QDir( workDir.path() ).filePath( QStringLiteral( "raster_0%1.tif" ).arg( band ) );
    QCOMPARE( bandCountOf( bandFile ), 1 );
    QCOMPARE( testutils::readBand( bandFile ), expected.at( band - 1 ) );
  }

  // Nothing but the band files and the merged raster is written.
  QStringList written = QDir( workDir.path() ).entryList( QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name );
  written.removeAll( QStringLiteral( "output.img" ) );
  // An exact list, so a leftover helper file, hidden or not, would fail the test.
  QCOMPARE( written, QStringList( { "raster_01.tif", "raster_02.tif", "raster_03.tif", "raster_04.tif" } ) );
}

void TestBandMerger::reportsProgress()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  testutils::RecordingSink sink;
  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), sink, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  // The number that ends a startStep entry is the length of that step: 1 for dem and 3 for
  // landsat, matched by as many advanceStep calls. The first advanceTotal comes before the
  // extraction and the second once the merge step has started, which is why failures() expects 1
  // or 2 of them.
  const QStringList before {
    "advanceTotal", "startStep Preparing dem: %p% 1", "advanceStep", "startStep Preparing landsat: %p% 3", "advanceStep", "advanceStep", "advanceStep", "startStep Merge bands: %p% 20", "advanceTotal",
  };
  QCOMPARE( sink.calls.mid( 0, before.size() ), before );
  QCOMPARE( sink.calls.last(), QStringLiteral( "resetStep" ) );
  // The merge prints its progress on standard output: at least one notice, and only notices.
  const QStringList notices = sink.calls.mid( before.size(), sink.calls.size() - before.size() - 1 );
  // The slice leaves out the opening calls and the closing resetStep. With 9 opening calls and 15
  // in all, it holds the 5 in between.
  QVERIFY( !notices.isEmpty() );
  QCOMPARE( notices.count( QStringLiteral( "advanceStep" ) ), notices.size() );
}

void TestBandMerger::staleFilesNotMerged()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  const QString wkt = testutils::wktForEpsg( 32633 );
  // A band file and a merged raster left by an earlier run.
  QVERIFY( testutils::writeRaster( QDir( workDir.path() ).filePath( QStringLiteral( "raster_99.tif" ) ), WIDTH, HEIGHT, 1, GEO_TRANSFORM, wkt,
                                   []( int, int, int ) { return 77.0; } ) );
  {
    // The old output gets 6 bands, which neither a correct merge (4) nor one that also takes in
    // raster_99.tif (5) would have, so the band count tells the cases apart.
    GDALDriver *hfa = GetGDALDriverManager()->GetDriverByName( "HFA" );
    QVERIFY( hfa );
    GDALDatasetUniquePtr stale(
      hfa->Create( QDir( workDir.path() ).filePath( QStringLiteral( "output.img" ) ).toUtf8().constData(), WIDTH, HEIGHT, 6, GDT_Byte, nullptr ) );
    QVERIFY( stale );
    // SetGeoTransform() takes a non-const pointer. The end of the block then closes the dataset,
    // so the old file is complete on disk before the merge starts.
    stale->SetGeoTransform( const_cast<double *>( GEO_TRANSFORM ) );
  }

  NullProgressSink sink;
  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), sink, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( bandCountOf( merged ), 4 );
  QCOMPARE( testutils::readBand( merged, 1 ), expectedBand( demValue, 1 ) );
  // The last band is where raster_99.tif would land by name. It must hold 120 to 139 and not 77.
  QCOMPARE( testutils::readBand( merged, 4 ), expectedBand( landsatValue, 3 ) );
}

void TestBandMerger::threeDigitNumbers()
{
  // 1 + 100 bands is the smallest simple case that reaches three-digit file numbers past
  // raster_100. Rasters of 2 x 2 cells keep it quick, and each band has one constant value that
  // identifies it.
  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  const QString dem = QDir( sourceDir.path() ).filePath( QStringLiteral( "dem.tif" ) );
  const QString many = QDir( sourceDir.path() ).filePath( QStringLiteral( "many.tif" ) );
  QVERIFY( testutils::writeRaster( dem, 2, 2, 1, GEO_TRANSFORM, QString(), []( int, int, int ) { return 200.0; } ) );
  QVERIFY( testutils::writeRaster( many, 2, 2, 100, GEO_TRANSFORM, QString(), []( int band, int, int ) { return band; } ) );

  NullProgressSink sink;
  QString merged;
  const StepResult result =
    mergeBands( { { QStringLiteral( "dem" ), dem }, { QStringLiteral( "many" ), many } }, workDir.path(), QStringLiteral( "gdal_merge.py" ), sink, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  // Numbering runs across the rasters: dem is raster_01, band 100 of many is raster_101.
  QCOMPARE( testutils::readBand( QDir( workDir.path() ).filePath( QStringLiteral( "raster_01.tif" ) ) ), std::vector<double>( 4, 200.0 ) );
  QCOMPARE( testutils::readBand( QDir( workDir.path() ).filePath( QStringLiteral( "raster_101.tif" ) ) ), std::vector<double>( 4, 100.0 ) );
  QVERIFY( !QFileInfo::exists( QDir( workDir.path() ).filePath( QStringLiteral( "raster_102.tif" ) ) ) );

  // The stack follows the names in plain string order: raster_10, raster_100, raster_101, raster_11, ...
  QCOMPARE( bandCountOf( merged ), 101 );
  // Pairs of stack position and cell value. Positions 1 to 10 are raster_01 to raster_10, so
  // position 10 holds band 9 of many. raster_100 and raster_101 follow with 99 and 100, then
  // raster_11 with 10. raster_99 comes last, at position 101, with 98.
  const QList<QPair<int, double>> bandValues { { 1, 200 }, { 2, 1 }, { 10, 9 }, { 11, 99 }, { 12, 100 }, { 13, 10 }, { 101, 98 } };
  for ( const auto &bandValue : bandValues )
    QCOMPARE( testutils::readBand( merged, bandValue.first ), std::vector<double>( 4, bandValue.second ) );
}

// What failures() does to the files before the merge. None leaves them as they are, for rows where
// the utility alone causes the failure.
enum class Fault
{
  None,
  UnopenableSource,
  TruncatedSource,
  BandFileBlocked,
  CrashingMerge,
};
// Lets a Fault travel through the QVariant-based test table; it has to come before
// addColumn<Fault>().
Q_DECLARE_METATYPE( Fault )

void TestBandMerger::failures_data()
{
  QTest::addColumn<QString>( "utility" );
  QTest::addColumn<Fault>( "fault" );
  QTest::addColumn<QStringList>( "expectedTexts" );
  // 1 means the run stopped while extracting bands, 2 that it got as far as the merge.
  QTest::addColumn<int>( "totalAdvances" );
  // Text that must not be in the message. An empty string skips the check.
  QTest::addColumn<QString>( "absentText" );

  QTest::newRow( "merge utility missing" ) << "no_such_gdal_merge" << Fault::None << QStringList { "\"no_such_gdal_merge\" could not be started" } << 2
                                           << QString();
  // gdal_translate is a real program that does not know the merge's "-separate" option, so it
  // starts, complains and exits with code 1.
  QTest::newRow( "merge exits non-zero" ) << "gdal_translate" << Fault::None
                                          << QStringList { "\"gdal_translate\" exited with code 1", "Unknown option name '-separate'" } << 2 << QString();
  // "true" exits with 0 without doing anything, so the exit code alone must not count as success:
  // the output file has to exist.
  QTest::newRow( "merge writes nothing" ) << "true" << Fault::None << QStringList { "\"true\" finished without writing", "output.img" } << 2 << QString();
  QTest::newRow( "merge crashes" ) << "crash.sh" << Fault::CrashingMerge << QStringList { "crash.sh\" crashed", "about to fail", "early line 30" } << 2
                                   << "early line 01";
  QTest::newRow( "source GDAL cannot open" ) << "gdal_merge.py" << Fault::UnopenableSource << QStringList { "Cannot open raster landsat", "landsat.tif" } << 1
                                             << QString();
  // The file opens normally, so the fault appears only when gdal_translate reads the pixels, and
  // the message has to carry the text it printed.
  QTest::newRow( "extraction fails on a corrupt source" )
    << "gdal_merge.py" << Fault::TruncatedSource << QStringList { "band 1 of raster landsat", "\"gdal_translate\" exited with code 1", "TIFFReadEncodedStrip" }
    << 1 << QString();
  // The blocked raster_02.tif belongs to band 1 of landsat, as dem takes raster_01.tif.
  QTest::newRow( "band file cannot be written" ) << "gdal_merge.py" << Fault::BandFileBlocked
                                                 << QStringList { "band 1 of raster landsat", "\"gdal_translate\" exited with code 1", "raster_02.tif" } << 1
                                                 << QString();
}

void TestBandMerger::failures()
{
  QFETCH( QString, utility );
  QFETCH( Fault, fault );
  QFETCH( QStringList, expectedTexts );
  QFETCH( int, totalAdvances );
  QFETCH( QString, absentText );

  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( sourceDir.path() );
  QCOMPARE( sources.size(), 2 );
  const QString landsat = sources.at( 1 ).path;
  switch ( fault )
  {
    case Fault::None:
      break;
    case Fault::UnopenableSource:
    {
      QFile file( landsat );
      // The text reaches the disk when the file object is destroyed at the end of this block,
      // before mergeBands() runs.
      QVERIFY( file.open( QIODevice::WriteOnly | QIODevice::Truncate ) );
      file.write( "not a raster\n" );
      break;
    }
    case Fault::TruncatedSource:
    {
      // The header survives, so GDAL opens it; the pixel data is cut short.
      QFile file( landsat );
      // Replaces the small raster with a 64 x 64 one, so that half the file is pixel data missing
      // from the end and not the header.
      QVERIFY( testutils::writeRaster( landsat, 64, 64, 3, GEO_TRANSFORM, QString(), landsatValue ) );
      QVERIFY( file.resize( file.size() / 2 ) );
      // Checks the premise of this case: GDAL still opens the shortened file and sees its 3 bands.
      QCOMPARE( bandCountOf( landsat ), 3 );
      break;
    }
    case Fault::BandFileBlocked:
      // A directory that already has the band file's name keeps gdal_translate from creating the
      // file.
      QVERIFY( QDir( workDir.path() ).mkdir( QStringLiteral( "raster_02.tif" ) ) );
      break;
    case Fault::CrashingMerge:
    {
      // A stand-in for the merge utility that dies from a signal after a word on its error output.
      utility = QDir( sourceDir.path() ).filePath( utility );
      QFile script( utility );
      QVERIFY( script.open( QIODevice::WriteOnly ) );
      script.write( "#!/bin/sh\nfor n in $(seq -w 1 30); do echo \"early line $n\" >&2; done\necho 'about to fail' >&2\nkill -SEGV $$\n" );
      // Closed before it is run, since the system may refuse to execute a file that is still open
      // for writing.
      script.close();
      QVERIFY( script.setPermissions( QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner ) );
      break;
    }
  }

  testutils::RecordingSink sink;
  // A marker value: a failed run must leave the caller's string alone, not clear it or set a path.
  QString merged = QStringLiteral( "untouched" );
  const StepResult result = mergeBands( sources, workDir.path(), utility, sink, &merged );
  QVERIFY( !result.ok() );
  for ( const QString &text : expectedTexts )
    QVERIFY2( result.message().contains( text ), qPrintable( QStringLiteral( "'%1' not in: %2" ).arg( text, result.message() ) ) );
  // Only the end of a long error output is shown.
  if ( !absentText.isEmpty() )
    QVERIFY2( !result.message().contains( absentText ), qPrintable( result.message() ) );
  QCOMPARE( merged, QStringLiteral( "untouched" ) );
  QCOMPARE( sink.calls.count( QStringLiteral( "advanceTotal" ) ), totalAdvances );
  // resetStep is reported only after a successful merge, as reportsProgress() shows.
  QVERIFY( !sink.calls.contains( QStringLiteral( "resetStep" ) ) );
}

void TestBandMerger::emptyInput_data()
{
  QTest::addColumn<bool>( "withSources" );
  QTest::addColumn<bool>( "withWorkDir" );
  QTest::addColumn<QString>( "expectedText" );

  QTest::newRow( "no sources" ) << false << true << "no raster to merge";
  QTest::newRow( "working directory missing" ) << true << false << "does not exist";
}

void TestBandMerger::emptyInput()
{
  QFETCH( bool, withSources );
  QFETCH( bool, withWorkDir );
  QFETCH( QString, expectedText );

  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  // The missing case names a subdirectory that was not created, inside a directory that exists.
  const QString workPath = withWorkDir ? workDir.path() : QDir( workDir.path() ).filePath( QStringLiteral( "missing" ) );
  const QList<RasterSource> sources = withSources ? writeSources( sourceDir.path() ) : QList<RasterSource>();

  testutils::RecordingSink sink;
  QString merged;
  const StepResult result = mergeBands( sources, workPath, QStringLiteral( "gdal_merge.py" ), sink, &merged );
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().contains( expectedText ), qPrintable( result.message() ) );
  QVERIFY( merged.isEmpty() );
  // Bad input is turned down before the first advanceTotal, so the sink hears nothing.
  QVERIFY( sink.calls.isEmpty() );
  // A missing working directory must not be created, and an existing one must stay empty.
  QVERIFY( !QFileInfo::exists( workPath ) || QDir( workPath ).isEmpty() );
}

void TestBandMerger::mergeUtilityName_data()
{
  QTest::addColumn<QVariant>( "stored" );
  QTest::addColumn<QString>( "expected" );

  // An invalid QVariant stands for "no stored value"; mergeUtilityName() then removes the key
  // instead of writing it.
  QTest::newRow( "default" ) << QVariant() << "gdal_merge.py";
  QTest::newRow( "override" ) << QVariant( "/opt/gdal/bin/gdal_merge" ) << "/opt/gdal/bin/gdal_merge";
  QTest::newRow( "blank falls back to default" ) << QVariant( "  " ) << "gdal_merge.py";
}

void TestBandMerger::mergeUtilityName()
{
  QFETCH( QVariant, stored );
  QFETCH( QString, expected );

  // Pins the key's text, because renaming it would make values already stored under the old name
  // go unread.
  QCOMPARE( QString( MERGE_UTILITY_KEY ), QStringLiteral( "gdalMergeUtility" ) );
  {
    // The block destroys this object, which writes the change out before the function under test
    // reads the setting.
    QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
    if ( stored.isValid() )
      settings.setValue( MERGE_UTILITY_KEY, stored );
    else
      settings.remove( MERGE_UTILITY_KEY );
  }
  // The leading :: is needed: inside this class the plain name means the test slot, not the
  // function under test.
  QCOMPARE( ::mergeUtilityName(), expected );
  // Removes the value so that it does not outlast the test.
  QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) ).remove( MERGE_UTILITY_KEY );
}

// The moc output follows because the Q_OBJECT class is declared in this .cpp file.
ARBOLUX_TEST_MAIN( TestBandMerger )
#include "test_bandmerger.moc"
