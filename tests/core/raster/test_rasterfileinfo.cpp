/*
 * Exercises RasterFileInfo on small GeoTIFFs written into a shared temporary directory: coordinate
 * conversion both ways, the inverse geotransform, and what the object reports after a reopen, a
 * deletion or a failed open. Affine terms are in GDAL order, so x = gt[0] + col * gt[1] + row *
 * gt[2] and y = gt[3] + col * gt[4] + row * gt[5]. The rasters hold a constant fill, because the
 * checks concern grid, size, bands, projection and error state.
 */
#include "rasterfileinfo.h"
#include "testutils.h"

class TestRasterFileInfo : public QObject
{
    Q_OBJECT

  private slots:
    void mapToPixel_data();
    void mapToPixel();
    void pixelToMap();
    void rotatedInverse();
    void degenerateKeepsPreviousInverse();
    void sizeAndBandsSurviveDeletion();
    void unreadablePath();

  private:
    QTemporaryDir mDir;
};

void TestRasterFileInfo::mapToPixel_data()
{
  QTest::addColumn<QList<double>>( "geoTransform" );
  QTest::addColumn<double>( "x" );
  QTest::addColumn<double>( "y" );
  QTest::addColumn<double>( "col" );
  QTest::addColumn<double>( "row" );

  // Results are rounded to the nearest index with halves going up, as floor( v + 0.5 ) does. With
  // this grid x = 115 gives 1.5 and so 2; x = 95 gives -0.5 and so 0, where rounding away from
  // zero would give -1; x = 94 gives -0.6 and so -1, as positions outside are not clamped.
  const QList<double> northUp { 100, 10, 0, 200, 0, -10 };
  QTest::newRow( "inside left half" ) << northUp << 114.9 << 195.0 << 1.0 << 1.0;
  QTest::newRow( "half rounds up" ) << northUp << 115.0 << 195.0 << 2.0 << 1.0;
  QTest::newRow( "minus half rounds up to zero" ) << northUp << 95.0 << 200.0 << 0.0 << 0.0;
  QTest::newRow( "outside left" ) << northUp << 94.0 << 200.0 << -1.0 << 0.0;
  QTest::newRow( "rotated goes through inverse" ) << QList<double> { 100, 2, 1, 50, 1, -2 } << 103.0 << 49.0 << 1.0 << 1.0;
  // The off-diagonal terms 1 and -1 add up to 0, so a rotation test on their sum would take this
  // grid for north-up and yield 1.5, rounded to 2, on both axes.
  QTest::newRow( "sheared goes through inverse" ) << QList<double> { 0, 2, 1, 0, -1, -2 } << 3.0 << -3.0 << 1.0 << 1.0;
}

void TestRasterFileInfo::mapToPixel()
{
  QFETCH( QList<double>, geoTransform );
  QFETCH( double, x );
  QFETCH( double, y );
  QFETCH( double, col );
  QFETCH( double, row );

  const QString path = mDir.filePath( QStringLiteral( "grid.tif" ) );
  QVERIFY( testutils::writeRaster( path, 4, 4, 1, geoTransform.toVector().constData(), QString(), []( int, int, int ) { return 0.0; } ) );
  RasterFileInfo info( path );
  QVERIFY( info.isValid() );
  double c = 0;
  double r = 0;
  info.mapToPixel( x, y, &c, &r );
  QCOMPARE( c, col );
  QCOMPARE( r, row );
}

void TestRasterFileInfo::pixelToMap()
{
  const double gt[6] = { 100, 10, 0, 200, 0, -10 };
  const QString path = mDir.filePath( QStringLiteral( "northup.tif" ) );
  QVERIFY( testutils::writeRaster( path, 4, 4, 1, gt, QString(), []( int, int, int ) { return 0.0; } ) );
  RasterFileInfo info( path );
  double x = 0;
  double y = 0;
  // Unlike in mapToPixel, fractions count: (0.5, 0.5) is the centre of the first pixel, 100 + 0.5
  // * 10 = 105 and 200 - 0.5 * 10 = 195, while (0, 0) is its outer corner.
  info.pixelToMap( 0.5, 0.5, &x, &y );
  QCOMPARE( x, 105.0 );
  QCOMPARE( y, 195.0 );
  info.pixelToMap( 0, 0, &x, &y );
  QCOMPARE( x, 100.0 );
  QCOMPARE( y, 200.0 );
  QCOMPARE( info.pixelSize(), 10.0 );
}

void TestRasterFileInfo::rotatedInverse()
{
  const double gt[6] = { 100, 2, 1, 50, 1, -2 };
  const QString path = mDir.filePath( QStringLiteral( "rotated.tif" ) );
  QVERIFY( testutils::writeRaster( path, 4, 4, 1, gt, QString(), []( int, int, int ) { return 0.0; } ) );
  RasterFileInfo info( path );
  double inv[6];
  info.getInvGeoTransform( inv );
  // The determinant is 2 * -2 - 1 * 1 = -5, so the first factor is -2 / -5 = 0.4. An absolute
  // tolerance is used because QCOMPARE's relative one does not suit the expected 0 at index 3.
  const double expected[6] = { -50, 0.4, 0.2, 0, 0.2, -0.4 };
  for ( int i = 0; i < 6; ++i )
    QVERIFY2( std::fabs( inv[i] - expected[i] ) < 1e-12, qPrintable( QStringLiteral( "coefficient %1: %2" ).arg( i ).arg( inv[i] ) ) );
}

void TestRasterFileInfo::degenerateKeepsPreviousInverse()
{
  const double good[6] = { 100, 10, 0, 200, 0, -10 };
  // 1 * 1 - 2 * 0.5 = 0, so no inverse exists. Opening still succeeds and the forward transform
  // becomes the new file's, while the inverse stays that of the file opened before.
  const double degenerate[6] = { 0, 1, 2, 0, 0.5, 1 };
  const QString goodPath = mDir.filePath( QStringLiteral( "good.tif" ) );
  const QString badPath = mDir.filePath( QStringLiteral( "degenerate.tif" ) );
  QVERIFY( testutils::writeRaster( goodPath, 2, 2, 1, good, QString(), []( int, int, int ) { return 0.0; } ) );
  QVERIFY( testutils::writeRaster( badPath, 2, 2, 1, degenerate, QString(), []( int, int, int ) { return 0.0; } ) );
  RasterFileInfo info( goodPath );
  double before[6];
  info.getInvGeoTransform( before );
  QVERIFY( info.open( badPath ) );
  double after[6];
  info.getInvGeoTransform( after );
  double forward[6];
  info.getGeoTransform( forward );
  for ( int i = 0; i < 6; ++i )
  {
    QCOMPARE( after[i], before[i] );
    QCOMPARE( forward[i], degenerate[i] );
  }
}

void TestRasterFileInfo::sizeAndBandsSurviveDeletion()
{
  // With gt[1] negative, pixelSize() has to give -10: it keeps the sign and is not a length.
  const double gt[6] = { 0, -10, 0, 0, 0, -10 };
  const QString path = mDir.filePath( QStringLiteral( "small.tif" ) );
  const QString wkt = testutils::wktForEpsg( 32633 );
  QVERIFY( testutils::writeRaster( path, 7, 5, 3, gt, wkt, []( int, int, int ) { return 1.0; } ) );
  RasterFileInfo info( path );
  QVERIFY( QFile::remove( path ) );
  QCOMPARE( info.width(), 7.0 );
  QCOMPARE( info.height(), 5.0 );
  QCOMPARE( info.bandCount(), 3 );
  QCOMPARE( info.pixelSize(), -10.0 );
  QVERIFY( info.projection().contains( QStringLiteral( "UTM zone 33N" ) ) );
}

void TestRasterFileInfo::unreadablePath()
{
  const double gt[6] = { 0, 1, 0, 0, 0, -1 };
  const QString path = mDir.filePath( QStringLiteral( "ok.tif" ) );
  QVERIFY( testutils::writeRaster( path, 3, 2, 2, gt, QString(), []( int, int, int ) { return 1.0; } ) );
  RasterFileInfo info( path );
  QVERIFY( info.isValid() );

  const QString missing = mDir.filePath( QStringLiteral( "missing.tif" ) );
  // A failed open on a valid object must clear its validity, or the state of ok.tif would pass for
  // that of the missing file.
  QVERIFY( !info.open( missing ) );
  QVERIFY( !info.isValid() );
  QVERIFY( info.lastError().contains( missing ) );

  QFile garbage( mDir.filePath( QStringLiteral( "garbage.tif" ) ) );
  QVERIFY( garbage.open( QIODevice::WriteOnly ) );
  garbage.write( "not a raster" );
  garbage.close();
  QVERIFY( !info.open( garbage.fileName() ) );
  QVERIFY( !info.lastError().isEmpty() );
}

ARBOLUX_TEST_MAIN( TestRasterFileInfo )
#include "test_rasterfileinfo.moc"
