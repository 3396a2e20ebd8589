/*
 * Runs mergeBands() on small rasters and checks what it leaves behind: one single-band GeoTIFF per
 * source band in a working directory, and output.img, into which an external merge program stacks
 * them. Sources are written with known cell values, and the results are read back through GDAL and
 * compared with the same value functions. Further tests replace the merge program or damage a
 * source and check the message, the last step shown and that the output path stays unset. Tests
 * that use the unchanged sources share one directory; those that alter a source write into a
 * directory of their own. The successful merges need gdal_merge.py to be found and runnable.
 */
#include "bandmerger.h"
#include "testutils.h"

#include <QSettings>

namespace
{
  // Width and height differ, so swapped axes cannot pass unnoticed.
  constexpr int WIDTH = 5;
  constexpr int HEIGHT = 4;
  // The upper left corner is at 500000, 4100000 with pixels of 30 x 30, so the 5 x 4 cells reach
  // to 500150 in x and down to 4099880 in y. The extents in the messages of
  // differentGridsRefused_data() follow from this.
  const double GEO_TRANSFORM[6] = { 500000, 30, 0, 4100000, 0, -30 };

  // Distinct values per raster, band and cell, so a band in the wrong place or a shifted cell shows.
  double demValue( int, int col, int row )
  {
    // Cells run from 200 to 219.
    return 200 + col + row * WIDTH;
  }
  double landsatValue( int band, int col, int row )
  {
    // Bands 1 to 3 cover 40 to 59, 80 to 99 and 120 to 139: no value is shared between the bands
    // or with demValue(), and all fit into a byte.
    return band * 40 + col + row * WIDTH;
  }

  // Lists the cells row by row, the order in which testutils::readBand() is compared with it;
  // bands count from 1 as in GDAL.
  std::vector<double> expectedBand( const testutils::PixelValue &value, int band )
  {
    std::vector<double> values;
    for ( int row = 0; row < HEIGHT; ++row )
      for ( int col = 0; col < WIDTH; ++col )
        values.push_back( value( band, col, row ) );
    return values;
  }

  // Returns -1 for a file GDAL cannot open, so a missing or broken raster fails the caller's
  // comparison with a count. GDAL's own error output is silenced meanwhile.
  int bandCountOf( const QString &path )
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    return ds ? ds->GetRasterCount() : -1;
  }
} // namespace

// The sources in mSourceDir are rewritten with identical content by each test that uses them, so
// these tests do not depend on the order they run in.
class TestBandMerger : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void stacksBandsInOrder();
    void reportsProgress();
    void cancelStopsTheChild();
    void staleFilesNotMerged();
    void bandOrderPastNinetyNine();
    void differentGridsRefused_data();
    void differentGridsRefused();
    void stackTypeHoldsEveryValue_data();
    void stackTypeHoldsEveryValue();
    void noDataKeptPerBand();
    void failures_data();
    void failures();
    void emptyInput_data();
    void emptyInput();
    void mergeUtilityName_data();
    void mergeUtilityName();

  private:
    QList<RasterSource> writeSources( const QString &dir );

    // Removed with its content when the test object is destroyed.
    QTemporaryDir mSourceDir;
};

void TestBandMerger::initTestCase()
{
  // When a check in initTestCase() fails, Qt Test runs none of the test functions, so they can
  // rely on this directory.
  QVERIFY( mSourceDir.isValid() );
}

// Writes one band as "dem" and three as "landsat" on the same grid, four bands in all. The names
// come back in step labels and error messages. An empty list means that a raster could not be
// written.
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

// The basic case, run without feedback: the order of the sources, then of the bands within each,
// is the order in the stack.
void TestBandMerger::stacksBandsInOrder()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  QCOMPARE( sources.size(), 2 );

  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), nullptr, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( merged, QDir( workDir.path() ).absoluteFilePath( QStringLiteral( "output.img" ) ) );

  {
    // The inner block closes the dataset before readBand() opens the same file below.
    GDALDatasetUniquePtr ds( GDALDataset::Open( merged.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    QVERIFY( ds );
    // HFA is GDAL's driver for .img rasters.
    QCOMPARE( QString( ds->GetDriver()->GetDescription() ), QStringLiteral( "HFA" ) );
    QCOMPARE( ds->GetRasterCount(), 4 );
    QCOMPARE( ds->GetRasterXSize(), WIDTH );
    QCOMPARE( ds->GetRasterYSize(), HEIGHT );
    double gt[6];
    ds->GetGeoTransform( gt );
    for ( int i = 0; i < 6; ++i )
      QCOMPARE( gt[i], GEO_TRANSFORM[i] );
  }

  // The dem's only band comes first, so band 1 of landsat is band 2 of the stack and also the
  // content of raster_02.tif.
  const QList<std::vector<double>> expected { expectedBand( demValue, 1 ), expectedBand( landsatValue, 1 ), expectedBand( landsatValue, 2 ),
                                              expectedBand( landsatValue, 3 ) };
  for ( int band = 1; band <= 4; ++band )
  {
    QCOMPARE( testutils::readBand( merged, band ), expected.at( band - 1 ) );
    const QString bandFile = QDir( workDir.path() ).filePath( QStringLiteral( "raster_0%1.tif" ).arg( band ) );
    QCOMPARE( bandCountOf( bandFile ), 1 );
    QCOMPARE( testutils::readBand( bandFile ), expected.at( band - 1 ) );
  }

  // Nothing but the band files and the merged raster is written.
  QStringList written = QDir( workDir.path() ).entryList( QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name );
  // Only the exact name is taken out, so a sidecar such as output.img.aux.xml would stay in the
  // list and fail the comparison.
  written.removeAll( QStringLiteral( "output.img" ) );
  QCOMPARE( written, QStringList( { "raster_01.tif", "raster_02.tif", "raster_03.tif", "raster_04.tif" } ) );
}

void TestBandMerger::reportsProgress()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  testutils::RecordingFeedback feedback;
  QList<double> runFractions;
  // Takes down the overall fraction at every report. It is set before the stage begins, so that no
  // report is missed.
  feedback.onReport = [&runFractions]( testutils::RecordingFeedback &f ) { runFractions << f.runFraction(); };
  // The stage spans the whole run from 0 to 1, which is why the last fraction has to be exactly 1.
  feedback.beginStage( RunStage::Stacking, 0, 1 );
  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), &feedback, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  // One label per raster, not per band: the three bands of landsat share theirs.
  QCOMPARE( feedback.labels, QStringList( { "Preparing dem", "Preparing landsat", "Merge bands" } ) );
  // The stage fills up band file by band file, then with the merge; the step ends with no label.
  QCOMPARE( runFractions.last(), 1.0 );
  // Equal neighbours count as sorted, so a report may repeat a fraction but not fall back.
  QVERIFY( std::is_sorted( runFractions.begin(), runFractions.end() ) );
  QVERIFY( feedback.stepLabel().isEmpty() );
}

void TestBandMerger::cancelStopsTheChild()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  // A merge utility that would take a minute: the cancel kills it.
  QTemporaryDir scriptDir;
  const QString slow = QDir( scriptDir.path() ).filePath( QStringLiteral( "slow_merge.sh" ) );
  {
    // The block closes the script before it is run; Linux refuses to execute a file that is still
    // open for writing.
    QFile script( slow );
    QVERIFY( script.open( QIODevice::WriteOnly ) );
    // With exec the sleep takes over the shell's process, so killing the child ends the sleep
    // itself and leaves no grandchild behind.
    script.write( "#!/bin/sh\necho started\nexec sleep 60\n" );
  }
  QVERIFY( QFile( slow ).setPermissions( QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner ) );
  testutils::RecordingFeedback feedback;
  // Cancels only once the merge step is shown, when the band files are done and the external
  // program is what is left to stop.
  feedback.onReport = []( testutils::RecordingFeedback &f ) {
    if ( f.stepLabel() == QLatin1String( "Merge bands" ) )
      f.cancel();
  };
  QElapsedTimer timer;
  timer.start();
  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), slow, &feedback, &merged );
  QVERIFY( result.isCancelled() );
  QVERIFY( merged.isEmpty() );
  // Half of the script's minute: ample for a slow machine, yet out of reach if the merge had
  // waited for the child to finish.
  QVERIFY2( timer.elapsed() < 30000, qPrintable( QString::number( timer.elapsed() ) ) );
}

// The working directory may hold files of an earlier run, and none of them may reach the new stack
// or decide its shape.
void TestBandMerger::staleFilesNotMerged()
{
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( mSourceDir.path() );
  const QString wkt = testutils::wktForEpsg( 32633 );
  // A band file and a merged raster left by an earlier run.
  QVERIFY( testutils::writeRaster( QDir( workDir.path() ).filePath( QStringLiteral( "raster_99.tif" ) ), WIDTH, HEIGHT, 1, GEO_TRANSFORM, wkt,
                                   []( int, int, int ) { return 77.0; } ) );
  {
    GDALDriver *hfa = GetGDALDriverManager()->GetDriverByName( "HFA" );
    QVERIFY( hfa );
    // Six bands on the same grid, two more than the new stack has, so writing into the old file
    // instead of replacing it would show in the band count.
    GDALDatasetUniquePtr stale(
      hfa->Create( QDir( workDir.path() ).filePath( QStringLiteral( "output.img" ) ).toUtf8().constData(), WIDTH, HEIGHT, 6, GDT_Byte, nullptr ) );
    QVERIFY( stale );
    // GDAL's setter takes a non-const pointer, hence the cast.
    stale->SetGeoTransform( const_cast<double *>( GEO_TRANSFORM ) );
  }

  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), nullptr, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( bandCountOf( merged ), 4 );
  // The first and the last band together show that nothing was put before or after the new ones;
  // the stale file's 77 occurs in neither.
  QCOMPARE( testutils::readBand( merged, 1 ), expectedBand( demValue, 1 ) );
  QCOMPARE( testutils::readBand( merged, 4 ), expectedBand( landsatValue, 3 ) );
}

void TestBandMerger::bandOrderPastNinetyNine()
{
  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  const QString dem = QDir( sourceDir.path() ).filePath( QStringLiteral( "dem.tif" ) );
  const QString many = QDir( sourceDir.path() ).filePath( QStringLiteral( "many.tif" ) );
  QVERIFY( testutils::writeRaster( dem, 2, 2, 1, GEO_TRANSFORM, QString(), []( int, int, int ) { return 200.0; } ) );
  // Each band is filled with its own number, so a stacked band tells where it came from.
  QVERIFY( testutils::writeRaster( many, 2, 2, 100, GEO_TRANSFORM, QString(), []( int band, int, int ) { return band; } ) );

  QString merged;
  const StepResult result =
    mergeBands( { { QStringLiteral( "dem" ), dem }, { QStringLiteral( "many" ), many } }, workDir.path(), QStringLiteral( "gdal_merge.py" ), nullptr, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  // Numbering runs across the rasters, as wide as the largest number: dem is raster_001, band 100
  // of many is raster_101.
  QCOMPARE( testutils::readBand( QDir( workDir.path() ).filePath( QStringLiteral( "raster_001.tif" ) ) ), std::vector<double>( 4, 200.0 ) );
  QCOMPARE( testutils::readBand( QDir( workDir.path() ).filePath( QStringLiteral( "raster_101.tif" ) ) ), std::vector<double>( 4, 100.0 ) );
  // 1 + 100 bands end at 101, so a file numbered 102 would be one too many.
  QVERIFY( !QFileInfo::exists( QDir( workDir.path() ).filePath( QStringLiteral( "raster_102.tif" ) ) ) );

  // The stack keeps the bands' own order for any count (names sorted as text once put band 100
  // between bands 10 and 11, so that the "Band_N" of a sample named another band).
  QCOMPARE( bandCountOf( merged ), 101 );
  QCOMPARE( testutils::readBand( merged, 1 ), std::vector<double>( 4, 200.0 ) );
  // The dem in front shifts the bands by one: band 11 of the stack holds 10 and band 101 holds
  // 100.
  for ( int band = 2; band <= 101; ++band )
    QCOMPARE( testutils::readBand( merged, band ), std::vector<double>( 4, band - 1.0 ) );
}

void TestBandMerger::differentGridsRefused_data()
{
  QTest::addColumn<int>( "epsg" );
  QTest::addColumn<double>( "pixel" );
  QTest::addColumn<double>( "shiftX" );
  QTest::addColumn<int>( "width" );
  // The parts of the message to look for; a grid that differs in two ways has to name both.
  QTest::addColumn<QStringList>( "differences" );

  QTest::newRow( "CRS (UTM and Web Mercator)" ) << 3857 << 30.0 << 0.0 << WIDTH
                                                << QStringList { "their CRSs differ (WGS 84 / UTM zone 33N and WGS 84 / Pseudo-Mercator)" };
  QTest::newRow( "no CRS" ) << 0 << 30.0 << 0.0 << WIDTH << QStringList { "their CRSs differ (WGS 84 / UTM zone 33N and none)" };
  // Twice the columns at half the pixel size: 10 x 15 is the same 150 as 5 x 30, so only the pixel
  // size differs.
  QTest::newRow( "pixel size, same extent" ) << 32633 << 15.0 << 0.0 << WIDTH * 2 << QStringList { "their pixel sizes differ (30 x 30 and 15 x 15)" };
  // Five columns of 15 cover just 75, to 500075, so the extent differs along with the pixel size.
  QTest::newRow( "pixel size and extent" ) << 32633 << 15.0 << 0.0 << WIDTH
                                           << QStringList { "their pixel sizes differ",
                                                            "their extents differ (5 x 4 pixels from 500000, 4099880 to 500150, 4100000, "
                                                            "and 5 x 8 pixels from 500000, 4099880 to 500075, 4100000)" };
  QTest::newRow( "extent shifted by a pixel" ) << 32633 << 30.0 << 30.0 << WIDTH << QStringList { "their extents differ" };
  QTest::newRow( "one column more" ) << 32633 << 30.0 << 0.0 << WIDTH + 1 << QStringList { "their extents differ" };
}

// Pairs the dem with a second raster that differs in the way the row says, and expects a refusal
// that names both files and leaves no trace in the working directory.
void TestBandMerger::differentGridsRefused()
{
  QFETCH( int, epsg );
  QFETCH( double, pixel );
  QFETCH( double, shiftX );
  QFETCH( int, width );
  QFETCH( QStringList, differences );

  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  const QList<RasterSource> sources = writeSources( sourceDir.path() );
  const QString other = QDir( sourceDir.path() ).filePath( QStringLiteral( "other.tif" ) );
  const double gt[6] = { GEO_TRANSFORM[0] + shiftX, pixel, 0, GEO_TRANSFORM[3], 0, -pixel };
  // Eight rows of 15 cover the same 120 as four of 30, so the vertical extent agrees in every row
  // and the width column alone decides whether the size of the extent differs.
  const int height = pixel == 15.0 ? HEIGHT * 2 : HEIGHT;
  // EPSG code 0 stands for a raster without a CRS.
  QVERIFY( testutils::writeRaster( other, width, height, 1, gt, epsg ? testutils::wktForEpsg( epsg ) : QString(), demValue ) );

  testutils::RecordingFeedback feedback;
  QString merged;
  const StepResult result =
    mergeBands( { sources.first(), { QStringLiteral( "other" ), other } }, workDir.path(), QStringLiteral( "gdal_merge.py" ), &feedback, &merged );
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().startsWith( QStringLiteral( "Cannot stack dem (%1) and other (%2): " ).arg( sources.first().path, other ) ),
            qPrintable( result.message() ) );
  for ( const QString &difference : differences )
    QVERIFY2( result.message().contains( difference ), qPrintable( QStringLiteral( "'%1' not in: %2" ).arg( difference, result.message() ) ) );
  // Refused before any band is copied.
  QVERIFY( merged.isEmpty() );
  QVERIFY( QDir( workDir.path() ).isEmpty() );
  QCOMPARE( feedback.reports, 0 );
}

void TestBandMerger::stackTypeHoldsEveryValue_data()
{
  QTest::addColumn<int>( "firstType" );
  QTest::addColumn<int>( "secondType" );
  QTest::addColumn<double>( "secondValue" );
  QTest::addColumn<int>( "stackType" );

  QTest::newRow( "Byte then Int16" ) << int( GDT_Byte ) << int( GDT_Int16 ) << -500.0 << int( GDT_Int16 );
  // Neither 16-bit type holds the range of the other: -500 does not fit into UInt16, nor 60000
  // into Int16. The stack therefore needs Int32, whichever raster comes first.
  QTest::newRow( "UInt16 then Int16" ) << int( GDT_UInt16 ) << int( GDT_Int16 ) << -500.0 << int( GDT_Int32 );
  QTest::newRow( "Byte then Float32" ) << int( GDT_Byte ) << int( GDT_Float32 ) << 0.25 << int( GDT_Float32 );
  QTest::newRow( "Int16 then UInt16" ) << int( GDT_Int16 ) << int( GDT_UInt16 ) << 60000.0 << int( GDT_Int32 );
  QTest::newRow( "same type" ) << int( GDT_UInt16 ) << int( GDT_UInt16 ) << 60000.0 << int( GDT_UInt16 );
}

// Gives the second raster a value that the first one's type could not hold, except in the row with
// equal types, and expects it back unchanged from the stack.
void TestBandMerger::stackTypeHoldsEveryValue()
{
  QFETCH( int, firstType );
  QFETCH( int, secondType );
  QFETCH( double, secondValue );
  QFETCH( int, stackType );

  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  const QString wkt = testutils::wktForEpsg( 32633 );
  const QString first = QDir( sourceDir.path() ).filePath( QStringLiteral( "first.tif" ) );
  const QString second = QDir( sourceDir.path() ).filePath( QStringLiteral( "second.tif" ) );
  QVERIFY( testutils::writeRaster(
    first, WIDTH, HEIGHT, 1, GEO_TRANSFORM, wkt, []( int, int col, int ) { return col; }, GDALDataType( firstType ) ) );
  // Odd columns hold the value under test and even ones 7, so both an extreme and an ordinary
  // value go through the conversion.
  QVERIFY( testutils::writeRaster(
    second, WIDTH, HEIGHT, 1, GEO_TRANSFORM, wkt, [secondValue]( int, int col, int ) { return col % 2 ? secondValue : 7.0; }, GDALDataType( secondType ) ) );
  const std::vector<double> expected = testutils::readBand( second );

  QString merged;
  const StepResult result = mergeBands( { { QStringLiteral( "first" ), first }, { QStringLiteral( "second" ), second } }, workDir.path(),
                                        QStringLiteral( "gdal_merge.py" ), nullptr, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  GDALDatasetUniquePtr ds( GDALDataset::Open( merged.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  // Band 1 comes from the first raster, so its type shows whether the second raster's type was
  // taken into account.
  QCOMPARE( int( ds->GetRasterBand( 1 )->GetRasterDataType() ), stackType );
  ds.reset();
  QCOMPARE( testutils::readBand( merged, 1 ), testutils::readBand( first ) );
  QCOMPARE( testutils::readBand( merged, 2 ), expected );
  // Cell 1 is column 1 of row 0, an odd column. This confirms that the source file really held the
  // value; otherwise the comparison above might only have matched two equally clipped bands.
  QCOMPARE( expected[1], secondValue );
}

// Each band of the stack has to carry the no-data value of its own source band, and a band without
// one must not take over a neighbour's.
void TestBandMerger::noDataKeptPerBand()
{
  QTemporaryDir sourceDir;
  QTemporaryDir workDir;
  QList<RasterSource> sources = writeSources( sourceDir.path() );
  const QString mask = QDir( sourceDir.path() ).filePath( QStringLiteral( "mask.tif" ) );
  QVERIFY( testutils::writeRaster( mask, WIDTH, HEIGHT, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), demValue ) );
  sources << RasterSource { QStringLiteral( "mask" ), mask };
  // dem's band and mask's band have a no-data value of their own (a GeoTIFF has one for all its
  // bands); landsat has none.
  for ( const auto &noData : { qMakePair( sources.at( 0 ).path, 0.0 ), qMakePair( mask, 255.0 ) } )
  {
    // Opened for update, the dataset writes the new value into the file when it is closed at the
    // end of each round.
    GDALDatasetUniquePtr ds( GDALDataset::Open( noData.first.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    QVERIFY( ds );
    ds->GetRasterBand( 1 )->SetNoDataValue( noData.second );
  }
  QString merged;
  const StepResult result = mergeBands( sources, workDir.path(), QStringLiteral( "gdal_merge.py" ), nullptr, &merged );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  GDALDatasetUniquePtr ds( GDALDataset::Open( merged.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  QList<QVariant> noData;
  for ( int b = 1; b <= ds->GetRasterCount(); ++b )
  {
    int has = 0;
    // The flag decides, not the number: GetNoDataValue() returns a number even for a band that has
    // no such value.
    const double value = ds->GetRasterBand( b )->GetNoDataValue( &has );
    noData << ( has ? QVariant( value ) : QVariant() );
  }
  // Dem, the three bands of landsat, then mask; an invalid QVariant stands for none, which keeps
  // it apart from the dem's real 0.
  QCOMPARE( noData, ( QList<QVariant> { QVariant( 0.0 ), QVariant(), QVariant(), QVariant(), QVariant( 255.0 ) } ) );
}

// What failures() prepares before the merge. With None the sources are left intact and the merge
// utility named in the row is itself the cause of the failure.
enum class Fault
{
  None,
  UnopenableSource,
  TruncatedSource,
  BandFileBlocked,
  CrashingMerge,
};
// Lets the enum travel through the test table, whose cells are stored as meta types.
Q_DECLARE_METATYPE( Fault )

void TestBandMerger::failures_data()
{
  QTest::addColumn<QString>( "utility" );
  QTest::addColumn<Fault>( "fault" );
  QTest::addColumn<QStringList>( "expectedTexts" );
  QTest::addColumn<QString>( "lastStep" );
  QTest::addColumn<QString>( "absentText" );

  QTest::newRow( "merge utility missing" ) << "no_such_gdal_merge" << Fault::None << QStringList { "\"no_such_gdal_merge\" could not be started" }
                                           << "Merge bands" << QString();
  // A real program that does not know the merge option -separate, so it starts properly and then
  // exits with an error of its own.
  QTest::newRow( "merge exits non-zero" ) << "gdal_translate" << Fault::None
                                          << QStringList { "\"gdal_translate\" exited with code 1", "Unknown option name '-separate'" } << "Merge bands"
                                          << QString();
  // The command true exits with 0 and writes no file, so the exit code alone must not count as
  // success.
  QTest::newRow( "merge writes nothing" ) << "true" << Fault::None << QStringList { "\"true\" finished without writing", "output.img" } << "Merge bands"
                                          << QString();
  // The script prints 30 numbered lines: the last has to be in the message and the first must not
  // be.
  QTest::newRow( "merge crashes" ) << "crash.sh" << Fault::CrashingMerge << QStringList { "crash.sh\" crashed", "about to fail", "early line 30" }
                                   << "Merge bands"
                                   << "early line 01";
  // The expected last step is empty because this failure comes before any step is shown.
  QTest::newRow( "source GDAL cannot open" ) << "gdal_merge.py" << Fault::UnopenableSource << QStringList { "Cannot open raster landsat", "landsat.tif" }
                                             << QString() << QString();
  QTest::newRow( "extraction fails on a corrupt source" )
    << "gdal_merge.py" << Fault::TruncatedSource << QStringList { "band 1 of raster landsat", "\"gdal_translate\" exited with code 1", "TIFFReadEncodedStrip" }
    << "Preparing landsat" << QString();
  QTest::newRow( "band file cannot be written" ) << "gdal_merge.py" << Fault::BandFileBlocked
                                                 << QStringList { "band 1 of raster landsat", "\"gdal_translate\" exited with code 1", "raster_02.tif" }
                                                 << "Preparing landsat" << QString();
}

// One body for all faults: break what the row asks for, run the merge, then check the message, the
// output path and the step at which it stopped.
void TestBandMerger::failures()
{
  QFETCH( QString, utility );
  QFETCH( Fault, fault );
  QFETCH( QStringList, expectedTexts );
  QFETCH( QString, lastStep );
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
      QVERIFY( file.open( QIODevice::WriteOnly | QIODevice::Truncate ) );
      file.write( "not a raster\n" );
      break;
    }
    case Fault::TruncatedSource:
    {
      // The header survives, so GDAL opens it; the pixel data is cut short.
      QFile file( landsat );
      const QString wkt = testutils::wktForEpsg( 32633 );
      // The dem is rewritten at 64 x 64 as well; with different sizes the merge would be refused
      // for the grids before it reached the damaged data.
      QVERIFY( testutils::writeRaster( sources.at( 0 ).path, 64, 64, 1, GEO_TRANSFORM, wkt, demValue ) );
      QVERIFY( testutils::writeRaster( landsat, 64, 64, 3, GEO_TRANSFORM, wkt, landsatValue ) );
      QVERIFY( file.resize( file.size() / 2 ) );
      QCOMPARE( bandCountOf( landsat ), 3 );
      break;
    }
    case Fault::BandFileBlocked:
      // A directory occupies the name of landsat's first band file, so it cannot be created, while
      // the dem's raster_01.tif still can. That places the failure in the second raster.
      QVERIFY( QDir( workDir.path() ).mkdir( QStringLiteral( "raster_02.tif" ) ) );
      break;
    case Fault::CrashingMerge:
    {
      // A stand-in for the merge utility that dies from a signal after a word on its error output.
      utility = QDir( sourceDir.path() ).filePath( utility );
      QFile script( utility );
      QVERIFY( script.open( QIODevice::WriteOnly ) );
      script.write( "#!/bin/sh\nfor n in $(seq -w 1 30); do echo \"early line $n\" >&2; done\necho 'about to fail' >&2\nkill -SEGV $$\n" );
      script.close();
      QVERIFY( script.setPermissions( QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner ) );
      break;
    }
  }

  testutils::RecordingFeedback feedback;
  // A start value that is not empty shows that a failure leaves the caller's path alone, which an
  // empty string could not tell from one that was cleared.
  QString merged = QStringLiteral( "untouched" );
  const StepResult result = mergeBands( sources, workDir.path(), utility, &feedback, &merged );
  QVERIFY( !result.ok() );
  for ( const QString &text : expectedTexts )
    QVERIFY2( result.message().contains( text ), qPrintable( QStringLiteral( "'%1' not in: %2" ).arg( text, result.message() ) ) );
  // Only the end of a long error output is shown.
  if ( !absentText.isEmpty() )
    QVERIFY2( !result.message().contains( absentText ), qPrintable( result.message() ) );
  QCOMPARE( merged, QStringLiteral( "untouched" ) );
  // The step that failed is the last one shown, and it is not ended; an unreadable source stops
  // the merge before any step.
  QCOMPARE( feedback.labels.isEmpty() ? QString() : feedback.labels.last(), lastStep );
  // After a success this label is empty, as reportsProgress() checks; after a failure it still
  // names the step that went wrong.
  QCOMPARE( feedback.stepLabel(), lastStep );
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
  // A path below an existing directory that was not created, so only its last part is missing.
  const QString workPath = withWorkDir ? workDir.path() : QDir( workDir.path() ).filePath( QStringLiteral( "missing" ) );
  const QList<RasterSource> sources = withSources ? writeSources( sourceDir.path() ) : QList<RasterSource>();

  testutils::RecordingFeedback feedback;
  QString merged;
  const StepResult result = mergeBands( sources, workPath, QStringLiteral( "gdal_merge.py" ), &feedback, &merged );
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().contains( expectedText ), qPrintable( result.message() ) );
  QVERIFY( merged.isEmpty() );
  QCOMPARE( feedback.reports, 0 );
  // Covers both rows: the existing directory has to stay empty, and the missing one must not have
  // been created and filled.
  QVERIFY( !QFileInfo::exists( workPath ) || QDir( workPath ).isEmpty() );
}

void TestBandMerger::mergeUtilityName_data()
{
  QTest::addColumn<QVariant>( "stored" );
  QTest::addColumn<QString>( "expected" );

  // An invalid QVariant means that nothing is stored under the key.
  QTest::newRow( "default" ) << QVariant() << "gdal_merge.py";
  QTest::newRow( "override" ) << QVariant( "/opt/gdal/bin/gdal_merge" ) << "/opt/gdal/bin/gdal_merge";
  QTest::newRow( "blank falls back to default" ) << QVariant( "  " ) << "gdal_merge.py";
}

void TestBandMerger::mergeUtilityName()
{
  QFETCH( QVariant, stored );
  QFETCH( QString, expected );

  // The key is part of the stored settings: under another name, values users have already saved
  // would no longer be found.
  QCOMPARE( QString( MERGE_UTILITY_KEY ), QStringLiteral( "gdalMergeUtility" ) );
  {
    // The inner block destroys the QSettings object, which writes its changes out before the name
    // is looked up.
    QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
    if ( stored.isValid() )
      settings.setValue( MERGE_UTILITY_KEY, stored );
    else
      settings.remove( MERGE_UTILITY_KEY );
  }
  // The leading :: is needed because this test slot has the same name as the function under test
  // and would hide it.
  QCOMPARE( ::mergeUtilityName(), expected );
  // Leaves no test value behind in the settings, which outlive the test program.
  QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) ).remove( MERGE_UTILITY_KEY );
}

// Supplies the program's main function; moc's code for the class above follows it because the
// class is defined in this source file.
ARBOLUX_TEST_MAIN( TestBandMerger )
#include "test_bandmerger.moc"
