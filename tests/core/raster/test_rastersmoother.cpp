/*
 * Checks median smoothing of one-band Byte rasters by running it on real files and comparing the
 * result pixel by pixel with cv::medianBlur on the whole image, or with a slow reference where
 * pixels without data are involved. The usual path is writeImage, smoothCompanion, readImage,
 * sameImage; the window, thread and full-disk tests call the smoother directly to control its
 * output path. Random images come from fixed seeds, so a failing case can be repeated. Settings of
 * the whole process, such as the current directory, thread count and address space limit, are put
 * back before the smoothed result is judged, since a failing check returns from the slot at once.
 */
#include "outputtransaction.h"
#include "rastersmoother.h"
#include "testutils.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace
{
  // North-up grid with 10-unit pixels and whole-number origin, so a window's corner is an exact
  // double: column 17 starts at 500000 + 17 * 10 = 500170, and tests can compare without a
  // tolerance.
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  //! Writes \a image as a one-band Byte GeoTIFF with the test grid's georeferencing.
  bool writeImage( const QString &path, const cv::Mat &image, const double *geoTransform = GEO_TRANSFORM, const QString &wkt = testutils::wktForEpsg( 32633 ) )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    // The smart pointer closes the dataset on return, which is what flushes the file; callers may
    // open the path as soon as this function is done.
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), image.cols, image.rows, 1, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    ds->SetGeoTransform( const_cast<double *>( geoTransform ) );
    ds->SetProjection( wkt.toUtf8().constData() );
    // The two zeros ask for tightly packed pixels and lines, so image must be continuous in
    // memory. A matrix allocated as a whole is; a cv::Rect view of a larger one is not and would
    // be written skewed.
    return ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, 0, image.cols, image.rows, const_cast<uchar *>( image.ptr() ), image.cols, image.rows, GDT_Byte, 0, 0,
                                             nullptr ) == CE_None;
  }

  //! Reads band 1 of a raster into a CV_8UC1 matrix; empty when it cannot be read.
  cv::Mat readImage( const QString &path )
  {
    // Silences GDAL's error output for the scope of this function; a failed read is reported
    // through the empty matrix instead.
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !ds )
      return cv::Mat();
    // OpenCV takes rows first, GDAL's X size is the column count. A newly allocated matrix is
    // continuous, as the packed read below requires.
    cv::Mat image( ds->GetRasterYSize(), ds->GetRasterXSize(), CV_8UC1 );
    if ( ds->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, image.cols, image.rows, image.ptr(), image.cols, image.rows, GDT_Byte, 0, 0, nullptr ) != CE_None )
      return cv::Mat();
    return image;
  }

  cv::Mat randomImage( int rows, int cols, unsigned seed, int maxValue = 255 )
  {
    std::mt19937 rng( seed );
    // Both bounds are inclusive: maxValue 1 gives a two-class map, and small values produce the
    // many ties a classified raster has.
    std::uniform_int_distribution<int> dist( 0, maxValue );
    cv::Mat image( rows, cols, CV_8UC1 );
    for ( int r = 0; r < rows; ++r )
      for ( int c = 0; c < cols; ++c )
        image.at<uchar>( r, c ) = static_cast<uchar>( dist( rng ) );
    return image;
  }

  bool sameImage( const cv::Mat &a, const cv::Mat &b )
  {
    // The order matters: an empty first image, as from a failed read, counts as different, and
    // size and type are compared before a != b, which OpenCV refuses for matrices of unequal size.
    return !a.empty() && a.size() == b.size() && a.type() == b.type() && cv::countNonZero( a != b ) == 0;
  }

  /**
   * Smooths \a path into its "_smooth.tif" companion as a run does: written under a temporary
   * name and put in place only when the smoothing succeeded.
   */
  StepResult smoothCompanion( const QString &path, const RasterFileInfo &info, int kernelSize, int stripRows = 0, RunFeedback *feedback = nullptr )
  {
    OutputTransaction transaction;
    const QString out = smoothedPath( path );
    QString error;
    const QString temp = transaction.stage( out, &error );
    if ( temp.isEmpty() )
      return StepResult::failure( error );
    // The first two paths are the ones read and written. The last two are the names for messages,
    // so that an error mentions the final companion and not the temporary file.
    const StepResult result = smoothRaster( { path, temp, path, out }, info, kernelSize, feedback, stripRows );
    // Without the commit the staged file is not put in place. The failures test relies on the
    // transaction leaving nothing behind once it goes out of scope here.
    return result.ok() ? transaction.commit() : result;
  }

  /**
   * The median of the pixels with data in each pixel's window, borders replicated, the lower
   * middle value for an even count; pixels without data stay so. Computed pixel by pixel.
   */
  cv::Mat medianOfData( const cv::Mat &image, int kernelSize, int noData )
  {
    // Integer division gives the window's half width: 3 reaches 1 pixel to each side, 11 reaches
    // 5. Kernel sizes are expected to be odd.
    const int reach = kernelSize / 2;
    cv::Mat result( image.size(), CV_8UC1 );
    std::vector<int> values;
    for ( int r = 0; r < image.rows; ++r )
      for ( int c = 0; c < image.cols; ++c )
      {
        if ( image.at<uchar>( r, c ) == noData )
        {
          result.at<uchar>( r, c ) = static_cast<uchar>( noData );
          continue;
        }
        values.clear();
        for ( int dr = -reach; dr <= reach; ++dr )
          for ( int dc = -reach; dc <= reach; ++dc )
          {
            // Clamping the coordinates repeats the edge pixel, the same border rule cv::medianBlur
            // applies, so at row 0 an offset of -1 reads row 0 again.
            const int v = image.at<uchar>( std::clamp( r + dr, 0, image.rows - 1 ), std::clamp( c + dc, 0, image.cols - 1 ) );
            if ( v != noData )
              values.push_back( v );
          }
        std::sort( values.begin(), values.end() );
        // The list cannot be empty, because the centre pixel has data and is part of its own
        // window. Nine values give index 4, the true middle; four give index 1, the lower of the
        // two middle values.
        result.at<uchar>( r, c ) = static_cast<uchar>( values[( values.size() - 1 ) / 2] );
      }
    return result;
  }

  QByteArray fileHash( const QString &path )
  {
    QFile file( path );
    // An unreadable file yields an empty array, so a caller comparing two hashes should first
    // check that one of them is not empty.
    if ( !file.open( QIODevice::ReadOnly ) )
      return QByteArray();
    return QCryptographicHash::hash( file.readAll(), QCryptographicHash::Sha256 );
  }
} // namespace

class TestRasterSmoother : public QObject
{
    Q_OBJECT

  private slots:
    void smoothedPathOf_data();
    void smoothedPathOf();
    void relativePathWritesInCurrentDirectory();
    void isolatedPixelVanishes();
    void blockKeepsCrossLosesCorners();
    void kernelOneIsIdentity();
    void evenKernelRoundsUp();
    void gridCarriedOver();
    void stripsEqualWholeImage_data();
    void stripsEqualWholeImage();
    void windowsEqualWholeImage_data();
    void windowsEqualWholeImage();
    void windowOutsideRasterRefused_data();
    void windowOutsideRasterRefused();
    void existingFileReplaced_data();
    void existingFileReplaced();
    void inputUnchanged();
    void linkedCompanionReplacedAsLink();
    void secondStripThreadCannotStart();
    void noDataNeitherSpreadsNorPulls_data();
    void noDataNeitherSpreadsNorPulls();
    void failures_data();
    void failures();
    void fullDiskSaysSo();

  private:
    QString smoothOf( const cv::Mat &image, int kernelSize, int stripRows = 0 );
    QTemporaryDir mDir;
    // Numbers the files in mDir so that one data row cannot pick up the output of an earlier one.
    int mCounter = 0;
};

// Writes image to a fresh file, smooths it, and returns the smoothed file's path (empty on failure).
QString TestRasterSmoother::smoothOf( const cv::Mat &image, int kernelSize, int stripRows )
{
  const QString path = mDir.filePath( QStringLiteral( "case%1.tif" ).arg( ++mCounter ) );
  if ( !writeImage( path, image ) )
    return QString();
  // A failure of the smoother is logged here and turned into an empty path, so callers have to
  // check for that before reading the image.
  const StepResult result = smoothCompanion( path, RasterFileInfo( path ), kernelSize, stripRows );
  if ( !result.ok() )
  {
    qWarning() << result.message();
    return QString();
  }
  return smoothedPath( path );
}

void TestRasterSmoother::smoothedPathOf_data()
{
  // Expectations are plain strings; the paths need not exist. Relative input is resolved against
  // the current directory at the time the rows are built, so that directory has to be the same
  // when the test function runs.
  QTest::addColumn<QString>( "classified" );
  QTest::addColumn<QString>( "smoothed" );

  QTest::newRow( "base name stops at the last dot" ) << "/data/out/area.final.tif"
                                                     << "/data/out/area.final_smooth.tif";
  QTest::newRow( "one dot" ) << "/data/out/area.tif"
                             << "/data/out/area_smooth.tif";
  QTest::newRow( "relative" ) << "result.tif" << QDir::currentPath() + "/result_smooth.tif";
  QTest::newRow( "relative in sub-folder" ) << "out/result.tif" << QDir::currentPath() + "/out/result_smooth.tif";
  QTest::newRow( "no suffix" ) << "/data/out/area"
                               << "/data/out/area_smooth.tif";
}

void TestRasterSmoother::smoothedPathOf()
{
  QFETCH( QString, classified );
  QFETCH( QString, smoothed );
  QCOMPARE( smoothedPath( classified ), smoothed );
}

void TestRasterSmoother::relativePathWritesInCurrentDirectory()
{
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QVERIFY( QDir::setCurrent( dir.path() ) );
  const cv::Mat image = randomImage( 6, 5, 7 );
  QVERIFY( writeImage( QStringLiteral( "result.tif" ), image ) );
  const StepResult result = smoothCompanion( QStringLiteral( "result.tif" ), RasterFileInfo( QStringLiteral( "result.tif" ) ), 3 );
  // The current directory belongs to the whole process, so it is restored before the result is
  // checked: a failing check would otherwise leave later tests inside a directory that is deleted
  // with dir. The result is then read by absolute path.
  QVERIFY( QDir::setCurrent( previous ) );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  cv::Mat expected;
  cv::medianBlur( image, expected, 3 );
  QVERIFY( sameImage( readImage( QDir( dir.path() ).absoluteFilePath( QStringLiteral( "result_smooth.tif" ) ) ), expected ) );
}

void TestRasterSmoother::isolatedPixelVanishes()
{
  cv::Mat image = cv::Mat::zeros( 9, 9, CV_8UC1 );
  // A 3 x 3 window holds at most this single 1 among nine values, and the fifth in sorted order is
  // 0.
  image.at<uchar>( 4, 4 ) = 1;
  const QString out = smoothOf( image, 3 );
  QVERIFY( !out.isEmpty() );
  const cv::Mat smoothed = readImage( out );
  QCOMPARE( smoothed.rows, 9 );
  QCOMPARE( smoothed.cols, 9 );
  QCOMPARE( cv::countNonZero( smoothed ), 0 );
}

void TestRasterSmoother::blockKeepsCrossLosesCorners()
{
  cv::Mat image = cv::Mat::zeros( 9, 9, CV_8UC1 );
  // The block covers rows and columns 3 to 5. A window needs five ones out of nine to give 1: at
  // corner (3, 3) it holds 4 and gives 0, at the edge centre (3, 4) it holds 6 and gives 1, and
  // just outside at (2, 4) it holds 3 and gives 0. What stays is a plus of five pixels.
  image( cv::Rect( 3, 3, 3, 3 ) ).setTo( 1 );
  const QString out = smoothOf( image, 3 );
  QVERIFY( !out.isEmpty() );
  const cv::Mat smoothed = readImage( out );
  QVERIFY( !smoothed.empty() );

  cv::Mat expected = cv::Mat::zeros( 9, 9, CV_8UC1 );
  expected.at<uchar>( 4, 4 ) = 1;
  expected.at<uchar>( 3, 4 ) = 1;
  expected.at<uchar>( 5, 4 ) = 1;
  expected.at<uchar>( 4, 3 ) = 1;
  expected.at<uchar>( 4, 5 ) = 1;
  for ( int r = 0; r < 9; ++r )
    for ( int c = 0; c < 9; ++c )
      QVERIFY2( smoothed.at<uchar>( r, c ) == expected.at<uchar>( r, c ), qPrintable( QStringLiteral( "row %1 column %2" ).arg( r ).arg( c ) ) );
}

void TestRasterSmoother::kernelOneIsIdentity()
{
  const cv::Mat image = randomImage( 23, 37, 1 );
  const QString out = smoothOf( image, 1 );
  QVERIFY( !out.isEmpty() );
  QVERIFY( sameImage( readImage( out ), image ) );
}

void TestRasterSmoother::evenKernelRoundsUp()
{
  const cv::Mat image = randomImage( 40, 41, 2 );
  cv::Mat five;
  cv::Mat three;
  cv::medianBlur( image, five, 5 );
  cv::medianBlur( image, three, 3 );
  // Guards the test itself: if both filters gave the same image, the comparison below could not
  // tell rounding 4 up to 5 from rounding it down to 3.
  QVERIFY( !sameImage( five, three ) );

  const QString out = smoothOf( image, 4 );
  QVERIFY( !out.isEmpty() );
  QVERIFY( sameImage( readImage( out ), five ) );
}

void TestRasterSmoother::gridCarriedOver()
{
  // Fractions of a half and a quarter are exact in binary, so the transform can be compared
  // without a tolerance after the round trip through the file. They would also expose an origin or
  // pixel size cut to whole numbers.
  const double gt[6] = { 321000.5, 2.5, 0, 6100000.25, 0, -2.5 };
  const QString wkt = testutils::wktForEpsg( 3035 );
  const QString path = mDir.filePath( QStringLiteral( "grid.tif" ) );
  QVERIFY( writeImage( path, randomImage( 17, 29, 3, 1 ), gt, wkt ) );
  const StepResult result = smoothCompanion( path, RasterFileInfo( path ), 3 );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  GDALDatasetUniquePtr ds( GDALDataset::Open( smoothedPath( path ).toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  QCOMPARE( ds->GetRasterXSize(), 29 );
  QCOMPARE( ds->GetRasterYSize(), 17 );
  QCOMPARE( ds->GetRasterCount(), 1 );
  QCOMPARE( ds->GetRasterBand( 1 )->GetRasterDataType(), GDT_Byte );
  double outGt[6];
  QCOMPARE( ds->GetGeoTransform( outGt ), CE_None );
  for ( int i = 0; i < 6; ++i )
    QCOMPARE( outGt[i], gt[i] );
  OGRSpatialReference expected;
  expected.importFromWkt( wkt.toUtf8().constData() );
  // The EPSG definition of 3035 lists northing before easting, whereas GDAL hands out a raster's
  // reference system with the traditional x, y order. IsSame also looks at that axis mapping, so
  // the expected system has to use the same one.
  expected.SetAxisMappingStrategy( OAMS_TRADITIONAL_GIS_ORDER );
  const OGRSpatialReference *actual = ds->GetSpatialRef();
  QVERIFY( actual );
  QVERIFY( actual->IsSame( &expected ) );
  QCOMPARE( actual->GetAuthorityCode( nullptr ), "3035" );
}

void TestRasterSmoother::stripsEqualWholeImage_data()
{
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "rows" );
  QTest::addColumn<int>( "cols" );
  QTest::addColumn<int>( "stripRows" );

  struct Shape
  {
      int rows;
      int cols;
      int stripRows;
  };
  // Heights that are not multiples of the strip height, strips thinner than the window's reach,
  // a raster lower than the window, and the automatic strip height.
  const Shape shapes[] = { { 1, 37, 4 }, { 13, 37, 4 }, { 53, 31, 8 }, { 53, 31, 2 }, { 301, 45, 0 }, { 7, 40, 3 } };
  for ( int k : { 1, 3, 5, 7, 11 } )
    for ( const Shape &s : shapes )
      QTest::newRow( qPrintable( QStringLiteral( "k%1 %2x%3 strip %4" ).arg( k ).arg( s.cols ).arg( s.rows ).arg( s.stripRows ) ) )
        << k << s.rows << s.cols << s.stripRows;
  // Large enough for the whole image to take medianBlur's other large-kernel algorithm than its strips.
  QTest::newRow( "k11 1100x1000 auto" ) << 11 << 1000 << 1100 << 0;
  QTest::newRow( "k7 2100x2003 auto" ) << 7 << 2003 << 2100 << 0;
  QTest::newRow( "k11 1100x1000 strip 37" ) << 11 << 1000 << 1100 << 37;
  // The reach of 127 exceeds the raster's 40 columns, and a 16-row strip in the middle needs 127 +
  // 16 + 127 = 270 rows of input, nearly the whole height of 300.
  QTest::newRow( "k255 40x300 strip 16" ) << 255 << 300 << 40 << 16;
}

void TestRasterSmoother::stripsEqualWholeImage()
{
  QFETCH( int, kernelSize );
  QFETCH( int, rows );
  QFETCH( int, cols );
  QFETCH( int, stripRows );

  const cv::Mat image = randomImage( rows, cols, static_cast<unsigned>( rows * 131 + cols * 7 + kernelSize ) );
  cv::Mat expected;
  // The reference sees real neighbours everywhere except at the raster's edge. A strip that
  // replicated its own first or last row instead of reading the rows beyond it would differ along
  // the strip borders.
  cv::medianBlur( image, expected, kernelSize );
  const QString out = smoothOf( image, kernelSize, stripRows );
  QVERIFY( !out.isEmpty() );
  QVERIFY( sameImage( readImage( out ), expected ) );
}

void TestRasterSmoother::windowsEqualWholeImage_data()
{
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "tileCols" );
  QTest::addColumn<int>( "tileRows" );
  QTest::addColumn<int>( "stripRows" );

  // Tiles that do not divide the raster, tiles thinner than the window's reach, strips within
  // tiles, and a single tile as large as the raster.
  for ( int k : { 1, 3, 5, 11 } )
  {
    // The raster is 61 x 47, so 17 x 13 tiles split it into columns of 17, 17, 17 and 10 and rows
    // of 13, 13, 13 and 8. With 3 x 2 tiles the last column and the last row are one pixel thick.
    QTest::newRow( qPrintable( QStringLiteral( "k%1 tiles 17x13" ).arg( k ) ) ) << k << 17 << 13 << 0;
    QTest::newRow( qPrintable( QStringLiteral( "k%1 tiles 17x13 strip 4" ).arg( k ) ) ) << k << 17 << 13 << 4;
    QTest::newRow( qPrintable( QStringLiteral( "k%1 tiles 3x2" ).arg( k ) ) ) << k << 3 << 2 << 0;
  }
  QTest::newRow( "k7 one tile" ) << 7 << 61 << 47 << 0;
  // With a reach of 127 a window covers the full 61 x 47 raster from any pixel, so even the
  // smallest tile depends on all of the input.
  QTest::newRow( "k255 tiles 20x30" ) << 255 << 20 << 30 << 16;
}

void TestRasterSmoother::windowsEqualWholeImage()
{
  QFETCH( int, kernelSize );
  QFETCH( int, tileCols );
  QFETCH( int, tileRows );
  QFETCH( int, stripRows );

  const cv::Mat image = randomImage( 47, 61, static_cast<unsigned>( kernelSize * 31 + tileCols ), 3 );
  const QString path = mDir.filePath( QStringLiteral( "case%1.tif" ).arg( ++mCounter ) );
  QVERIFY( writeImage( path, image ) );
  const RasterFileInfo info( path );
  cv::Mat expected;
  cv::medianBlur( image, expected, kernelSize );

  for ( int y = 0; y < image.rows; y += tileRows )
  {
    for ( int x = 0; x < image.cols; x += tileCols )
    {
      // The last tile of a row or column is cut to what is left, since a window reaching past the
      // raster is refused: at x = 51 the width is min( 17, 61 - 51 ) = 10.
      const RasterWindow window { x, y, std::min( tileCols, image.cols - x ), std::min( tileRows, image.rows - y ) };
      const QString tile = mDir.filePath( QStringLiteral( "case%1_tile_%2_%3.tif" ).arg( mCounter ).arg( x ).arg( y ) );
      // The input is the whole raster, so the filter can read beyond the window, while the grid
      // passed in is that of the window alone. Mixing up the two would fail the size or corner
      // checks below.
      const StepResult result = smoothRasterWindow( { path, tile, QString(), QString() }, info.window( window ), window, kernelSize, nullptr, stripRows );
      QVERIFY2( result.ok(), qPrintable( result.message() ) );
      const cv::Mat part = readImage( tile );
      // The expected part is cut out of the filtered whole image. Filtering a cut-out of the input
      // instead would replicate pixels at the tile's edges and give other values there.
      QVERIFY2( sameImage( part, expected( cv::Rect( window.xOffset, window.yOffset, window.width, window.height ) ) ), qPrintable( window.toString() ) );

      // Georeferenced to the window: its top-left corner is the whole raster's pixel corner.
      GDALDatasetUniquePtr ds( GDALDataset::Open( tile.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
      double gt[6];
      QCOMPARE( ds->GetGeoTransform( gt ), CE_None );
      QCOMPARE( gt[0], GEO_TRANSFORM[0] + x * GEO_TRANSFORM[1] );
      QCOMPARE( gt[3], GEO_TRANSFORM[3] + y * GEO_TRANSFORM[5] );
      QCOMPARE( gt[1], GEO_TRANSFORM[1] );
      QCOMPARE( gt[5], GEO_TRANSFORM[5] );
      QCOMPARE( QString::fromUtf8( ds->GetProjectionRef() ), info.projection() );
    }
  }
}

void TestRasterSmoother::windowOutsideRasterRefused_data()
{
  QTest::addColumn<int>( "x" );
  QTest::addColumn<int>( "y" );
  QTest::addColumn<int>( "width" );
  QTest::addColumn<int>( "height" );

  // The raster is 20 columns by 12 rows. 15 + 6 = 21 exceeds the width and 8 + 5 = 13 exceeds the
  // height, each by a single pixel; the last row lies inside but has zero width.
  QTest::newRow( "past the right edge" ) << 15 << 0 << 6 << 5;
  QTest::newRow( "past the bottom" ) << 0 << 8 << 5 << 5;
  QTest::newRow( "negative offset" ) << -1 << 0 << 5 << 5;
  QTest::newRow( "no pixel" ) << 3 << 3 << 0 << 5;
}

void TestRasterSmoother::windowOutsideRasterRefused()
{
  QFETCH( int, x );
  QFETCH( int, y );
  QFETCH( int, width );
  QFETCH( int, height );

  const QString path = mDir.filePath( QStringLiteral( "case%1.tif" ).arg( ++mCounter ) );
  QVERIFY( writeImage( path, randomImage( 12, 20, 5, 1 ) ) );
  const RasterWindow window { x, y, width, height };
  const QString tile = mDir.filePath( QStringLiteral( "case%1_tile.tif" ).arg( mCounter ) );
  // The grid is derived from the same bad window, so the refusal has to come from comparing the
  // window with the raster, not from a size mismatch between window and grid.
  const StepResult result = smoothRasterWindow( { path, tile, QString(), QString() }, RasterFileInfo( path ).window( window ), window, 3 );
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().contains( window.toString() ), qPrintable( result.message() ) );
  // The refusal must come before the output is created, or an unusable tile would be left behind.
  QVERIFY( !QFileInfo::exists( tile ) );
}

void TestRasterSmoother::existingFileReplaced_data()
{
  QTest::addColumn<bool>( "raster" );
  QTest::newRow( "older smoothed raster" ) << true;
  QTest::newRow( "other file" ) << false;
}

void TestRasterSmoother::existingFileReplaced()
{
  QFETCH( bool, raster );
  // A directory of its own for each data row, because both use the same file names and the old
  // output is part of the setup.
  QTemporaryDir dir;
  const QString path = dir.filePath( QStringLiteral( "area.tif" ) );
  const QString out = smoothedPath( path );
  const cv::Mat image = randomImage( 21, 19, 4, 1 );
  QVERIFY( writeImage( path, image ) );
  if ( raster )
  {
    // Larger than the new 19 x 21 result and filled with 200, a value the 0 and 1 input cannot
    // produce, so anything kept from the old raster shows up as a wrong size or value.
    QVERIFY( writeImage( out, cv::Mat( 50, 60, CV_8UC1, cv::Scalar( 200 ) ) ) );
  }
  else
  {
    QFile file( out );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    file.write( QByteArray( 100000, 'x' ) );
  }

  const StepResult result = smoothCompanion( path, RasterFileInfo( path ), 3 );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  cv::Mat expected;
  cv::medianBlur( image, expected, 3 );
  QVERIFY( sameImage( readImage( out ), expected ) );
}

void TestRasterSmoother::inputUnchanged()
{
  const QString path = mDir.filePath( QStringLiteral( "untouched.tif" ) );
  const cv::Mat image = randomImage( 64, 48, 5, 1 );
  QVERIFY( writeImage( path, image ) );
  const QByteArray before = fileHash( path );
  // The hash catches changed content, the time stamp also a rewrite with identical bytes. Both are
  // taken before the smoother runs.
  const QDateTime modified = QFileInfo( path ).lastModified();
  QVERIFY( !before.isEmpty() );

  const StepResult result = smoothCompanion( path, RasterFileInfo( path ), 5, 8 );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( fileHash( path ), before );
  QCOMPARE( QFileInfo( path ).lastModified(), modified );
  QVERIFY( sameImage( readImage( path ), image ) );
  // GDAL can store statistics and metadata in such a side file next to a raster opened read-only,
  // so unchanged raster bytes alone do not prove the input's folder was left alone.
  QVERIFY( !QFileInfo::exists( path + QStringLiteral( ".aux.xml" ) ) );
}

void TestRasterSmoother::linkedCompanionReplacedAsLink()
{
  // The smoothed path is a link to the classified raster: the link is replaced, never written through.
  QTemporaryDir dir;
  const QString path = dir.filePath( QStringLiteral( "area.tif" ) );
  const cv::Mat image = randomImage( 12, 12, 6 );
  QVERIFY( writeImage( path, image ) );
  const QByteArray before = fileHash( path );
  // QFile::link makes the second path the link and the first its target. Opening the companion for
  // writing would therefore truncate the input, which the hash comparison would reveal.
  QVERIFY( QFile::link( path, smoothedPath( path ) ) );

  const StepResult result = smoothCompanion( path, RasterFileInfo( path ), 3 );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( fileHash( path ), before );
  QVERIFY( !QFileInfo( smoothedPath( path ) ).isSymLink() );
  cv::Mat expected;
  cv::medianBlur( image, expected, 3 );
  QVERIFY( sameImage( readImage( smoothedPath( path ) ), expected ) );
}

void TestRasterSmoother::secondStripThreadCannotStart()
{
#if defined( __SANITIZE_ADDRESS__ )
  QSKIP( "AddressSanitizer reserves more address space than the limit this test sets" );
#else
  // With the address space capped so that the first strip thread gets a stack and the second does
  // not, the smoother must neither end the process nor fail: the strip without a thread is
  // filtered on the calling thread.
  const cv::Mat image = randomImage( 64, 40, 11 );
  const QString path = mDir.filePath( QStringLiteral( "threads.tif" ) );
  QVERIFY( writeImage( path, image ) );
  const RasterFileInfo info( path );
  OutputTransaction transaction;
  QString error;
  // Staged before the limit is lowered and not committed: the result is read from the temporary
  // path, and the transaction cleans up at the end.
  const QString temp = transaction.stage( smoothedPath( path ), &error );
  QVERIFY( !temp.isEmpty() );

  const int threads = cv::getNumThreads();
  // Asks for several threads regardless of the machine's core count. The setting is global to
  // OpenCV, so the former value is kept and restored below.
  cv::setNumThreads( 4 );
  QFile statm( QStringLiteral( "/proc/self/statm" ) );
  QVERIFY( statm.open( QIODevice::ReadOnly ) );
  // The first field of statm is the total virtual size in pages, the quantity RLIMIT_AS restricts.
  // Multiplied by the page size it gives the bytes in use now.
  const qint64 pages = statm.readAll().split( ' ' ).value( 0 ).toLongLong();
  QVERIFY( pages > 0 );
  rlimit previous {};
  QCOMPARE( getrlimit( RLIMIT_AS, &previous ), 0 );
  rlimit capped = previous;
  // Room for one more thread stack (and a half), not for two.
  pthread_attr_t attributes;
  size_t stack = 0;
  // A glibc call that returns the attributes new threads get by default, including the stack size
  // used for std::thread.
  QCOMPARE( pthread_getattr_default_np( &attributes ), 0 );
  QCOMPARE( pthread_attr_getstacksize( &attributes, &stack ), 0 );
  pthread_attr_destroy( &attributes );
  // With 8 MiB stacks this is the current size plus 12 MiB: one more stack fits and leaves 4 MiB,
  // too little for a second. Only the soft limit is lowered, because a process may raise that
  // again up to its hard limit without privileges.
  capped.rlim_cur = static_cast<rlim_t>( pages ) * static_cast<rlim_t>( sysconf( _SC_PAGESIZE ) ) + stack + stack / 2;
  QCOMPARE( setrlimit( RLIMIT_AS, &capped ), 0 );
  // Threads that wait until they are let go, started until no more can start; then one is let
  // go, so that exactly one thread can start again (on the stack it leaves) and a second cannot.
  constexpr int MOST = 4096;
  std::unique_ptr<std::atomic<bool>[]> go( new std::atomic<bool>[MOST] );
  // Set explicitly before a thread can read them, because before C++20 a default-constructed
  // std::atomic holds no defined value.
  for ( int i = 0; i < MOST; ++i )
    go[i] = false;
  std::vector<std::thread> waiting;
  bool exhausted = false;
  try
  {
    for ( int i = 0; i < MOST; ++i )
    {
      // Flag i belongs to waiting[i]. The lambda copies the pointer, so the array has to outlive
      // the threads; they are all joined before it is destroyed.
      std::atomic<bool> *mine = &go[i];
      waiting.emplace_back( [mine] {
        while ( !*mine )
          std::this_thread::sleep_for( std::chrono::milliseconds( 1 ) );
      } );
    }
  }
  catch ( const std::system_error & )
  {
    // std::thread reports a thread that cannot be started by throwing std::system_error. Here that
    // is the state the test wants to reach, not a failure.
    exhausted = true;
  }
  // From here until the limits are restored no QVERIFY is used: returning early would destroy
  // joinable threads, which ends the process through std::terminate. The outcome is stored and
  // checked afterwards.
  const bool secondFailed = exhausted && !waiting.empty();
  if ( secondFailed )
  {
    // The flag has to be raised before the join, otherwise the thread keeps sleeping and join does
    // not return. Taking the last thread keeps the remaining indexes aligned with their flags.
    go[waiting.size() - 1] = true;
    waiting.back().join();
    waiting.pop_back();
  }
  StepResult result;
  try
  {
    // 64 rows in strips of 8 make eight strips, more than enough to ask for a second thread.
    result = smoothRaster( { path, temp, QString(), QString() }, info, 3, nullptr, 8 );
  }
  catch ( ... )
  {
    // Any exception is turned into a failed result so that the waiting threads are still released
    // and joined below.
    result = StepResult::failure( QStringLiteral( "threw" ) );
  }
  for ( size_t i = 0; i < waiting.size(); ++i )
    go[i] = true;
  for ( std::thread &thread : waiting )
    thread.join();
  // Restored before the checks, since reading the result and filtering the reference need memory
  // and possibly threads of their own.
  setrlimit( RLIMIT_AS, &previous );
  cv::setNumThreads( threads );

  // If the limit did not stop a thread from starting, the run proves nothing about the fallback,
  // so this is checked before the smoother's result.
  QVERIFY( secondFailed );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  cv::Mat expected;
  cv::medianBlur( image, expected, 3 );
  QVERIFY( sameImage( readImage( temp ), expected ) );
#endif
}

void TestRasterSmoother::noDataNeitherSpreadsNorPulls_data()
{
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "stripRows" );
  QTest::addColumn<int>( "maxValue" );

  // With maxValue 1 the map has the classes 0 and 1; with 20 it has up to 21 values, where taking
  // the wrong middle value of an even count is more likely to show.
  QTest::newRow( "k3 classes" ) << 3 << 0 << 1;
  QTest::newRow( "k5 classes, thin strips" ) << 5 << 4 << 1;
  QTest::newRow( "k11 classes" ) << 11 << 7 << 1;
  QTest::newRow( "k3 many values" ) << 3 << 5 << 20;
}

void TestRasterSmoother::noDataNeitherSpreadsNorPulls()
{
  QFETCH( int, kernelSize );
  QFETCH( int, stripRows );
  QFETCH( int, maxValue );

  // A map with patches without data (255) across strip borders and at its edges.
  cv::Mat image = randomImage( 41, 37, static_cast<unsigned>( kernelSize * 17 + maxValue ), maxValue );
  // Rect is x, y, width, height: this patch fills columns 0 to 8 and rows 0 to 12, touching the
  // top left corner. The second lies inside, the third reaches the right and bottom edges of the
  // 37 x 41 map.
  image( cv::Rect( 0, 0, 9, 13 ) ).setTo( 255 );
  image( cv::Rect( 15, 10, 12, 9 ) ).setTo( 255 );
  image( cv::Rect( 30, 25, 7, 16 ) ).setTo( 255 );
  const QString path = mDir.filePath( QStringLiteral( "nodata%1.tif" ).arg( ++mCounter ) );
  QVERIFY( writeImage( path, image ) );
  {
    // Without a declared value 255 would be ordinary data. The inner block closes the dataset and
    // so stores the declaration before RasterFileInfo and the smoother open the file.
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    QVERIFY( ds );
    ds->GetRasterBand( 1 )->SetNoDataValue( 255 );
  }
  const StepResult result = smoothCompanion( path, RasterFileInfo( path ), kernelSize, stripRows );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  const cv::Mat smoothed = readImage( smoothedPath( path ) );
  const cv::Mat expected = medianOfData( image, kernelSize, 255 );
  QVERIFY( sameImage( smoothed, expected ) );
  // Where a window holds no pixel without data, the plain median filter's result.
  cv::Mat plain;
  cv::medianBlur( image, plain, kernelSize );
  // Row 35, column 5 is far enough from the patches even for kernel 11, whose window spans rows 30
  // to 40 and columns 0 to 10. This ties the hand-written reference to the library filter.
  QCOMPARE( smoothed.at<uchar>( 35, 5 ), plain.at<uchar>( 35, 5 ) );
  GDALDatasetUniquePtr ds( GDALDataset::Open( smoothedPath( path ).toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  int hasNoData = 0;
  // GetNoDataValue returns a number even when none is set; the flag filled by this call is what
  // tells the two cases apart.
  QCOMPARE( ds->GetRasterBand( 1 )->GetNoDataValue( &hasNoData ), 255.0 );
  QVERIFY( hasNoData );
}

void TestRasterSmoother::failures_data()
{
  QTest::addColumn<QString>( "fixture" );
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<QString>( "expectedText" );

  QTest::newRow( "missing input" ) << "missing" << 3 << "Cannot read the classified raster";
  QTest::newRow( "unreadable input" ) << "text" << 3 << "not recognized as a supported file format";
  // The file has 9 x 6 pixels while the grid comes from a raster of 8 x 5, so the message has to
  // quote the grid's size, columns first.
  QTest::newRow( "size differs from grid" ) << "mismatch" << 3 << "but the grid it should have is 8 x 5 pixels";
  QTest::newRow( "directory at output path" ) << "directory" << 3 << "is a folder";
  // 245 + 11 characters make 256, one more than allowed, while the input's own name has only 249
  // and can be created.
  QTest::newRow( "output name too long" ) << "longname" << 3 << "Cannot create the smoothed raster";
  QTest::newRow( "kernel below 1" ) << "plain" << 0 << "kernel size 0 cannot be used";
  QTest::newRow( "kernel above 255" ) << "plain" << 257 << "kernel size 257 cannot be used";
  // Adding to the largest int before the range check would overflow, and the message has to quote
  // the number as it was given.
  QTest::newRow( "largest int kernel" ) << "plain" << 2147483647 << "kernel size 2147483647 cannot be used";
}

void TestRasterSmoother::failures()
{
  QFETCH( QString, fixture );
  QFETCH( int, kernelSize );
  QFETCH( QString, expectedText );

  QTemporaryDir dir;
  // 245 characters plus ".tif" is a valid name; plus "_smooth.tif" it exceeds the 255-byte limit.
  const QString name = fixture == QLatin1String( "longname" ) ? QString( 245, QChar( 'a' ) ) + QStringLiteral( ".tif" ) : QStringLiteral( "area.tif" );
  const QString path = dir.filePath( name );
  const QString out = smoothedPath( path );
  // Stays unopened for the missing and text fixtures, so the smoother is given an info without a
  // grid and still has to report what is wrong with the input file.
  RasterFileInfo info;

  if ( fixture == QLatin1String( "text" ) )
  {
    QFile file( path );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    file.write( "this is not a raster\n" );
  }
  else if ( fixture != QLatin1String( "missing" ) )
  {
    QVERIFY( writeImage( path, randomImage( 6, 9, 8, 1 ) ) );
    info.open( path );
    QVERIFY( info.isValid() );
  }
  if ( fixture == QLatin1String( "mismatch" ) )
  {
    const QString other = dir.filePath( QStringLiteral( "other.tif" ) );
    QVERIFY( writeImage( other, randomImage( 5, 8, 9, 1 ) ) );
    // Replaces the matching grid with that of the other raster, which is then deleted: the size
    // has to come from what info obtained on opening.
    info.open( other );
    QVERIFY( QFile::remove( other ) );
  }
  if ( fixture == QLatin1String( "directory" ) )
    QVERIFY( QDir().mkpath( out ) );
  // Taken after the fixture is complete, with hidden entries included so that a leftover temporary
  // file is noticed whatever its name starts with.
  const QStringList entriesBefore = QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );

  StepResult result;
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    result = smoothCompanion( path, info, kernelSize );
  }
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().contains( expectedText ), qPrintable( result.message() ) );
  // The directory must list the same names as before, so a failed run leaves neither an output nor
  // a temporary file, wherever in the process it stopped.
  QCOMPARE( QDir( dir.path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), entriesBefore );
  if ( fixture == QLatin1String( "directory" ) )
  {
    QVERIFY( QFileInfo( out ).isDir() );
    // The folder in the way must survive and stay empty: the output may neither replace it nor end
    // up inside it.
    QVERIFY( QDir( out ).isEmpty() );
  }
  else
  {
    QVERIFY( !QFileInfo::exists( out ) );
  }
}

void TestRasterSmoother::fullDiskSaysSo()
{
  // The output a link to /dev/full, where every write fails with ENOSPC: GDAL's last message
  // names a TIFF function ("TIFFAppendToStrip: Write error"), the user is told the disk is full.
  if ( !QFileInfo( QStringLiteral( "/dev/full" ) ).exists() )
    QSKIP( "this system has no /dev/full" );
  QTemporaryDir dir;
  const QString path = dir.filePath( QStringLiteral( "area.tif" ) );
  QVERIFY( writeImage( path, randomImage( 300, 400, 7, 2 ) ) );
  const RasterFileInfo info( path );
  const QString full = dir.filePath( QStringLiteral( "full.tif" ) );
  QVERIFY( QFile::link( QStringLiteral( "/dev/full" ), full ) );
  StepResult result;
  {
    CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    // Called without smoothCompanion, because staging would send the data to a temporary file
    // instead of the link. The last string is the output name expected in the message, which is
    // why the text below does not mention full.tif.
    result = smoothRaster( { path, full, path, QStringLiteral( "area_smooth.tif" ) }, info, 3, nullptr, 16 );
  }
  // Removes the link itself, not the device it points to.
  QVERIFY( QFile::remove( full ) );
  QVERIFY( !result.ok() );
  QVERIFY2( result.message().startsWith( QStringLiteral( "Cannot write the smoothed raster area_smooth.tif: the disk is full" ) ),
            qPrintable( result.message() ) );
  QVERIFY2( !result.message().contains( QLatin1String( "TIFF" ) ), qPrintable( result.message() ) );
}

ARBOLUX_TEST_MAIN( TestRasterSmoother )
#include "test_rastersmoother.moc"
