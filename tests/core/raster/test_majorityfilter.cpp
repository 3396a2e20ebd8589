#include "classlegend.h"
#include "majorityfilter.h"
#include "maplegend.h"
#include "rastersmoother.h"
#include "testutils.h"

#include <algorithm>
#include <random>

#include <opencv2/imgproc.hpp>

namespace
{
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };
  constexpr int NO_DATA = 255;

  //! A map of \a classes classes (codes spread over 0..254), with about \a noDataShare of its pixels NO_DATA.
  cv::Mat randomClasses( int rows, int cols, unsigned seed, int classes, double noDataShare = 0 )
  {
    std::mt19937 rng( seed );
    std::uniform_int_distribution<int> pick( 0, classes - 1 );
    std::uniform_real_distribution<double> share( 0, 1 );
    // Codes far apart and not in order of the classes' index, so that "lowest code" is tested.
    const int step = std::max( 1, 254 / classes );
    cv::Mat image( rows, cols, CV_8UC1 );
    for ( int r = 0; r < rows; ++r )
      for ( int c = 0; c < cols; ++c )
        image.at<uchar>( r, c ) = share( rng ) < noDataShare ? NO_DATA : static_cast<uchar>( ( ( classes - 1 - pick( rng ) ) * step ) % 255 );
    return image;
  }

  /**
   * The majority filter pixel by pixel: the counts of the window with its coordinates clamped to
   * the image (replicated borders), no-data left out and kept; a tie keeps the centre, else the
   * lowest code.
   */
  cv::Mat bruteMajority( const cv::Mat &image, int kernelSize, int noData )
  {
    const int reach = kernelSize / 2;
    cv::Mat result( image.size(), CV_8UC1 );
    for ( int r = 0; r < image.rows; ++r )
      for ( int c = 0; c < image.cols; ++c )
      {
        const int centre = image.at<uchar>( r, c );
        if ( centre == noData )
        {
          result.at<uchar>( r, c ) = static_cast<uchar>( noData );
          continue;
        }
        int counts[256] = {};
        for ( int dr = -reach; dr <= reach; ++dr )
          for ( int dc = -reach; dc <= reach; ++dc )
          {
            const int v = image.at<uchar>( std::clamp( r + dr, 0, image.rows - 1 ), std::clamp( c + dc, 0, image.cols - 1 ) );
            if ( v != noData )
              ++counts[v];
          }
        const int largest = *std::max_element( counts, counts + 256 );
        int value = centre;
        if ( counts[centre] != largest )
          value = static_cast<int>( std::find( counts, counts + 256, largest ) - counts );
        result.at<uchar>( r, c ) = static_cast<uchar>( value );
      }
    return result;
  }

  bool sameImage( const cv::Mat &a, const cv::Mat &b )
  {
    return !a.empty() && a.size() == b.size() && a.type() == b.type() && cv::countNonZero( a != b ) == 0;
  }

  //! Where two images differ first, for the failure message.
  QString firstDifference( const cv::Mat &a, const cv::Mat &b )
  {
    for ( int r = 0; r < a.rows; ++r )
      for ( int c = 0; c < a.cols; ++c )
        if ( a.at<uchar>( r, c ) != b.at<uchar>( r, c ) )
          return QStringLiteral( "row %1 column %2: %3, expected %4" ).arg( r ).arg( c ).arg( a.at<uchar>( r, c ) ).arg( b.at<uchar>( r, c ) );
    return QString();
  }

  bool writeImage( const QString &path, const cv::Mat &image, int noData )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), image.cols, image.rows, 1, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    ds->SetGeoTransform( const_cast<double *>( GEO_TRANSFORM ) );
    ds->SetProjection( testutils::wktForEpsg( 32633 ).toUtf8().constData() );
    if ( noData >= 0 )
      ds->GetRasterBand( 1 )->SetNoDataValue( noData );
    return ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, 0, image.cols, image.rows, const_cast<uchar *>( image.ptr() ), image.cols, image.rows, GDT_Byte, 0, 0,
                                             nullptr ) == CE_None;
  }

  cv::Mat readImage( const QString &path )
  {
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !ds )
      return cv::Mat();
    cv::Mat image( ds->GetRasterYSize(), ds->GetRasterXSize(), CV_8UC1 );
    if ( ds->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, image.cols, image.rows, image.ptr(), image.cols, image.rows, GDT_Byte, 0, 0, nullptr ) != CE_None )
      return cv::Mat();
    return image;
  }
} // namespace

class TestMajorityFilter : public QObject
{
    Q_OBJECT

  private slots:
    void equalsBruteForce_data();
    void equalsBruteForce();
    void tiesKeepCentreElseLowest_data();
    void tiesKeepCentreElseLowest();
    void noDataNeitherSpreadsNorPulls();
    void equalsMedianOnPresenceAbsence_data();
    void equalsMedianOnPresenceAbsence();
    void stripsAndWindowsEqualWhole_data();
    void stripsAndWindowsEqualWhole();
    void classMapKeepsLegend();

  private:
    QTemporaryDir mDir;
    int mCounter = 0;
};

void TestMajorityFilter::equalsBruteForce_data()
{
  QTest::addColumn<int>( "rows" );
  QTest::addColumn<int>( "cols" );
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "classes" );
  QTest::addColumn<double>( "noDataShare" );

  // Few classes make ties; no-data makes even counts and empty windows; images smaller than the
  // window and single rows or columns test the replicated borders; more than 16, 32, 64 and 128
  // classes and kernels over 15 take the filter's other count sizes; 1100 columns span several
  // of its column blocks.
  struct Case
  {
      int rows;
      int cols;
      int kernelSize;
      int classes;
      double noDataShare;
  };
  const Case cases[] = {
    { 1, 1, 3, 2, 0 },      { 1, 17, 5, 3, 0 },     { 19, 1, 5, 3, 0.2 },    { 2, 3, 11, 4, 0 },      { 7, 9, 3, 3, 0 },
    { 23, 31, 3, 3, 0.1 },  { 23, 31, 5, 4, 0.3 },  { 40, 37, 7, 5, 0 },     { 40, 37, 11, 6, 0.15 }, { 30, 30, 3, 1, 0.5 },
    { 25, 25, 3, 2, 0.95 }, { 9, 9, 1, 5, 0.2 },    { 30, 41, 5, 20, 0.05 }, { 30, 41, 7, 50, 0 },    { 30, 41, 3, 100, 0.1 },
    { 30, 41, 5, 200, 0 },  { 25, 33, 17, 5, 0.1 }, { 20, 20, 31, 3, 0 },    { 4, 1100, 5, 4, 0.1 },  { 3, 1100, 11, 7, 0 },
  };
  for ( const Case &c : cases )
  {
    QTest::newRow(
      qPrintable( QStringLiteral( "%1x%2 k%3 %4 classes nodata %5" ).arg( c.cols ).arg( c.rows ).arg( c.kernelSize ).arg( c.classes ).arg( c.noDataShare ) ) )
      << c.rows << c.cols << c.kernelSize << c.classes << c.noDataShare;
  }
}

void TestMajorityFilter::equalsBruteForce()
{
  QFETCH( int, rows );
  QFETCH( int, cols );
  QFETCH( int, kernelSize );
  QFETCH( int, classes );
  QFETCH( double, noDataShare );

  for ( unsigned seed = 1; seed <= 5; ++seed )
  {
    const cv::Mat image = randomClasses( rows, cols, seed * 977 + static_cast<unsigned>( rows * cols + kernelSize ), classes, noDataShare );
    for ( const int noData : { NO_DATA, -1 } )
    {
      cv::Mat result;
      majorityFilter( image, result, kernelSize, noData );
      const cv::Mat expected = bruteMajority( image, kernelSize, noData );
      QVERIFY2( sameImage( result, expected ),
                qPrintable( QStringLiteral( "seed %1, no-data %2: %3" ).arg( seed ).arg( noData ).arg( firstDifference( result, expected ) ) ) );
    }
  }
}

void TestMajorityFilter::tiesKeepCentreElseLowest_data()
{
  QTest::addColumn<QVector<int>>( "window" );
  QTest::addColumn<int>( "expected" );

  // The centre pixel of a 3 x 3 map under a 3 x 3 kernel sees exactly the map.
  QTest::newRow( "clear majority" ) << QVector<int> { 4, 4, 4, 9, 2, 9, 4, 1, 1 } << 4;
  QTest::newRow( "centre among the tied" ) << QVector<int> { 1, 1, 2, 2, 3, 3, 4, 4, 5 } << 3;
  QTest::newRow( "centre not tied: lowest tied code" ) << QVector<int> { 2, 2, 7, 7, 5, 9, 9, 0, 0 } << 0;
  QTest::newRow( "lowest is not the first seen" ) << QVector<int> { 8, 8, 6, 6, 3, 200, 200, 6, 8 } << 6;
  QTest::newRow( "no-data not counted: tie of data" ) << QVector<int> { 255, 255, 255, 255, 7, 3, 3, 7, 255 } << 7;
  QTest::newRow( "no-data not counted: centre alone" ) << QVector<int> { 255, 255, 255, 255, 7, 255, 255, 255, 255 } << 7;
  QTest::newRow( "no-data more frequent than any class" ) << QVector<int> { 255, 255, 255, 255, 4, 255, 5, 5, 255 } << 5;
}

void TestMajorityFilter::tiesKeepCentreElseLowest()
{
  QFETCH( QVector<int>, window );
  QFETCH( int, expected );

  cv::Mat image( 3, 3, CV_8UC1 );
  for ( int i = 0; i < 9; ++i )
    image.at<uchar>( i / 3, i % 3 ) = static_cast<uchar>( window[i] );
  cv::Mat result;
  majorityFilter( image, result, 3, NO_DATA );
  QCOMPARE( static_cast<int>( result.at<uchar>( 1, 1 ) ), expected );
}

void TestMajorityFilter::noDataNeitherSpreadsNorPulls()
{
  // Class 3 above, no-data below from row 4, and between them a row of class 8 with three more
  // pixels of it above the middle: the no-data stays exactly where it was, and the pixel of
  // class 8 in the middle of its row, whose 5 x 5 window holds 8 of class 8, 7 of class 3 and 10
  // without data, keeps its class.
  cv::Mat image( 12, 12, CV_8UC1, cv::Scalar( 3 ) );
  image( cv::Rect( 0, 4, 12, 8 ) ).setTo( NO_DATA );
  image( cv::Rect( 0, 3, 12, 1 ) ).setTo( 8 );
  image( cv::Rect( 5, 2, 3, 1 ) ).setTo( 8 );
  cv::Mat result;
  majorityFilter( image, result, 5, NO_DATA );
  QVERIFY( sameImage( result == NO_DATA, image == NO_DATA ) );
  QCOMPARE( static_cast<int>( result.at<uchar>( 3, 6 ) ), 8 );
  // Counted as a class, the no-data would have outnumbered it there.
  cv::Mat counted;
  majorityFilter( image, counted, 5, -1 );
  QCOMPARE( static_cast<int>( counted.at<uchar>( 3, 6 ) ), NO_DATA );
}

void TestMajorityFilter::equalsMedianOnPresenceAbsence_data()
{
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "rows" );
  QTest::addColumn<int>( "cols" );

  for ( const int k : { 1, 3, 5, 7, 9, 11 } )
  {
    QTest::newRow( qPrintable( QStringLiteral( "k%1 small" ).arg( k ) ) ) << k << 6 << 4;
    QTest::newRow( qPrintable( QStringLiteral( "k%1 large" ).arg( k ) ) ) << k << 301 << 613;
  }
}

void TestMajorityFilter::equalsMedianOnPresenceAbsence()
{
  QFETCH( int, kernelSize );
  QFETCH( int, rows );
  QFETCH( int, cols );

  // A 0/1 map without no-data: every window holds an odd number of pixels of two values, so its
  // majority is its median, in the engine's filter and through the smoother's strips.
  const cv::Mat image = ( randomClasses( rows, cols, static_cast<unsigned>( kernelSize * 7 + rows ), 2 ) > 0 ) / 255;
  QCOMPARE( cv::countNonZero( image > 1 ), 0 );
  QVERIFY( cv::countNonZero( image ) > 0 );
  cv::Mat median;
  cv::medianBlur( image, median, kernelSize );
  cv::Mat majority;
  majorityFilter( image, majority, kernelSize, -1 );
  QVERIFY2( sameImage( majority, median ), qPrintable( firstDifference( majority, median ) ) );

  const QString path = mDir.filePath( QStringLiteral( "pa%1.tif" ).arg( ++mCounter ) );
  QVERIFY( writeImage( path, image, -1 ) );
  const QString medianPath = mDir.filePath( QStringLiteral( "pa%1_median.tif" ).arg( mCounter ) );
  const QString majorityPath = mDir.filePath( QStringLiteral( "pa%1_majority.tif" ).arg( mCounter ) );
  const RasterFileInfo info( path );
  QVERIFY( smoothRaster( { path, medianPath, QString(), QString() }, info, kernelSize, nullptr, 16 ).ok() );
  QVERIFY( smoothRaster( { path, majorityPath, QString(), QString() }, info, kernelSize, nullptr, 16, SmoothingMethod::Majority ).ok() );
  QVERIFY( sameImage( readImage( majorityPath ), readImage( medianPath ) ) );
  QVERIFY( sameImage( readImage( majorityPath ), median ) );
}

void TestMajorityFilter::stripsAndWindowsEqualWhole_data()
{
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<int>( "stripRows" );
  QTest::addColumn<int>( "tileCols" );
  QTest::addColumn<int>( "tileRows" );

  // Strips thinner than the window's reach, the automatic height, tiles that do not divide the
  // raster and tiles thinner than the reach.
  for ( const int k : { 1, 3, 5, 11 } )
  {
    QTest::newRow( qPrintable( QStringLiteral( "k%1 strips 3 tiles 17x13" ).arg( k ) ) ) << k << 3 << 17 << 13;
    QTest::newRow( qPrintable( QStringLiteral( "k%1 auto strips tiles 3x2" ).arg( k ) ) ) << k << 0 << 3 << 2;
    QTest::newRow( qPrintable( QStringLiteral( "k%1 strips 8 tiles 61x5" ).arg( k ) ) ) << k << 8 << 61 << 5;
  }
}

void TestMajorityFilter::stripsAndWindowsEqualWhole()
{
  QFETCH( int, kernelSize );
  QFETCH( int, stripRows );
  QFETCH( int, tileCols );
  QFETCH( int, tileRows );

  const cv::Mat image = randomClasses( 47, 61, static_cast<unsigned>( kernelSize * 31 + tileCols ), 4, 0.1 );
  const QString path = mDir.filePath( QStringLiteral( "case%1.tif" ).arg( ++mCounter ) );
  QVERIFY( writeImage( path, image, NO_DATA ) );
  const RasterFileInfo info( path );
  const cv::Mat expected = bruteMajority( image, kernelSize, NO_DATA );

  const QString whole = mDir.filePath( QStringLiteral( "case%1_whole.tif" ).arg( mCounter ) );
  const StepResult smoothed = smoothRaster( { path, whole, QString(), QString() }, info, kernelSize, nullptr, stripRows, SmoothingMethod::Majority );
  QVERIFY2( smoothed.ok(), qPrintable( smoothed.message() ) );
  QVERIFY2( sameImage( readImage( whole ), expected ), qPrintable( firstDifference( readImage( whole ), expected ) ) );

  for ( int y = 0; y < image.rows; y += tileRows )
  {
    for ( int x = 0; x < image.cols; x += tileCols )
    {
      const RasterWindow window { x, y, std::min( tileCols, image.cols - x ), std::min( tileRows, image.rows - y ) };
      const QString tile = mDir.filePath( QStringLiteral( "case%1_tile_%2_%3.tif" ).arg( mCounter ).arg( x ).arg( y ) );
      const StepResult result =
        smoothRasterWindow( { path, tile, QString(), QString() }, info.window( window ), window, kernelSize, nullptr, stripRows, SmoothingMethod::Majority );
      QVERIFY2( result.ok(), qPrintable( result.message() ) );
      QVERIFY2( sameImage( readImage( tile ), expected( cv::Rect( window.xOffset, window.yOffset, window.width, window.height ) ) ),
                qPrintable( window.toString() ) );
    }
  }
}

void TestMajorityFilter::classMapKeepsLegend()
{
  // The smoothed map of a map of classes has its colours, names and no-data value.
  const cv::Mat image = randomClasses( 20, 30, 5, 3, 0.1 );
  const QString path = mDir.filePath( QStringLiteral( "legend.tif" ) );
  QVERIFY( writeImage( path, image, NO_DATA ) );
  const ClassLegend legend =
    ClassLegend::ofClasses( { { 0, QStringLiteral( "water" ) }, { 127, QStringLiteral( "forêt" ) }, { 254, QStringLiteral( "urban" ) } } );
  QVERIFY( writeMapClasses( path, mapClasses( legend ), path ).ok() );
  const QString out = mDir.filePath( QStringLiteral( "legend_smooth.tif" ) );
  QVERIFY( smoothRaster( { path, out, QString(), QString() }, RasterFileInfo( path ), 3, nullptr, 0, SmoothingMethod::Majority ).ok() );
  QCOMPARE( readMapClasses( out ), mapClasses( legend ) );
  GDALDatasetUniquePtr ds( GDALDataset::Open( out.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  int hasNoData = 0;
  QCOMPARE( ds->GetRasterBand( 1 )->GetNoDataValue( &hasNoData ), 255.0 );
  QVERIFY( hasNoData );
}

ARBOLUX_TEST_MAIN( TestMajorityFilter )
#include "test_majorityfilter.moc"
