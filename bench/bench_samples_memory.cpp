// Memory of huge training sets: samples two polygons that cover a 6-band raster (about 4 million
// pixel centres each by default), and prints the resident memory the samples take per sample,
// the peak while they are collected, what is left once each class is thinned to its most
// samples (a million by default), and the time and peak of training a tree on them.
// Usage: bench_samples_memory [side in pixels, default 2900] [most samples per class, default 1000000]

#include <cstdio>
#include <fstream>
#include <string>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gdal_priv.h>

#include <qgsapplication.h>
#include <qgscoordinatetransformcontext.h>
#include <qgsvectordataprovider.h>
#include <qgsvectorlayer.h>

#include "headlessplatform.h"
#include "rasterfileinfo.h"
#include "trainingsampler.h"
#include "trainingsamples.h"
#include "treemodel.h"
#include "vectorsource.h"

namespace
{
  // writeRaster and the report's 4 x bands + 8 = 32 bytes per sample both follow from this count.
  // At the default side of 2900 there are 8,410,000 pixel centres, so samples of 32 bytes come to
  // about 257 MiB.
  constexpr int BANDS = 6;

  //! A field of this process's /proc/self/status in KiB ("VmRSS", "VmHWM").
  long long statusKib( const char *field )
  {
    // The file is opened anew for each call, since the kernel writes its figures when it is read.
    std::ifstream status( "/proc/self/status" );
    std::string line;
    const std::string key = std::string( field ) + ":";
    while ( std::getline( status, line ) )
    {
      // The colon in the key makes the whole field name match, not just its beginning. stoll skips
      // the blanks after it and stops at the unit, so "VmRSS:   123456 kB" gives 123456.
      if ( line.compare( 0, key.size(), key ) == 0 )
        return std::stoll( line.substr( key.size() ) );
    }
    // Reached when the file cannot be opened or has no such field; no real size is negative.
    return -1;
  }

  //! Starts a new peak: VmHWM is reset to the current resident size.
  void resetPeak()
  {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes it,
    // so the reset has happened before the caller reads VmHWM again.
    std::ofstream( "/proc/self/clear_refs" ) << "5";
  }

  // Writes the scene one row at a time, band after band. The dataset closes when the function
  // returns, so the file is complete on disk before main opens it again for reading.
  bool writeRaster( const QString &path, int side )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), side, side, BANDS, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    // North-up grid of 10-unit pixels with its corner at (500000, 5000000). half() builds its
    // polygons from the same numbers, so the two must change together.
    double gt[6] = { 500000, 10, 0, 5000000, 0, -10 };
    ds->SetGeoTransform( gt );
    std::vector<unsigned char> row( static_cast<size_t>( side ) );
    for ( int b = 1; b <= BANDS; ++b )
      for ( int y = 0; y < side; ++y )
      {
        // The left half gets values from 40 to 89 and the right half from 160 to 209. Both fit a
        // byte and do not overlap, so one split on one band is enough to tell the classes apart.
        for ( int x = 0; x < side; ++x )
          row[static_cast<size_t>( x )] = static_cast<unsigned char>( ( x < side / 2 ? 40 : 160 ) + ( x * 7 + y * 3 + b * 11 ) % 50 );
        if ( ds->GetRasterBand( b )->RasterIO( GF_Write, 0, y, side, 1, row.data(), side, 1, GDT_Byte, 0, 0 ) != CE_None )
          return false;
      }
    return true;
  }

  // Builds a one-feature memory layer that covers the left or the right half of the raster and
  // hands it to the caller.
  std::unique_ptr<QgsVectorLayer> half( int side, bool left )
  {
    auto layer = std::make_unique<QgsVectorLayer>( QStringLiteral( "Polygon" ), left ? QStringLiteral( "presence" ) : QStringLiteral( "absence" ),
                                                   QStringLiteral( "memory" ) );
    // The integer division puts the shared edge on a pixel border, so no pixel centre lies on it:
    // side 2900 gives x = 514500, and side 11 gives 5 columns to the left and 6 to the right.
    const double x0 = 500000 + ( left ? 0 : side / 2 * 10.0 );
    const double x1 = 500000 + ( left ? side / 2 * 10.0 : side * 10.0 );
    const double y0 = 5000000;
    const double y1 = 5000000 - side * 10.0;
    QgsFeature f;
    f.setGeometry( QgsGeometry::fromWkt(
      QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" ).arg( x0, 0, 'f', 1 ).arg( y0, 0, 'f', 1 ).arg( x1, 0, 'f', 1 ).arg( y1, 0, 'f', 1 ) ) );
    layer->dataProvider()->addFeature( f );
    return layer;
  }
} // namespace

int main( int argc, char *argv[] )
{
  // Comes before the application object, because Qt settles on its platform when that object is
  // constructed.
  chooseHeadlessPlatform();
  QgsApplication app( argc, argv, false );
  QgsApplication::initQgis();
  GDALAllRegister();
  // A small block cache, so that resident memory shows the samples rather than cached tiles.
  GDALSetCacheMax64( 16 << 20 );

  // Text that is not a number reads as 0 and becomes 10, so each half is at least 5 pixels wide.
  const int side = argc > 1 ? std::max( 10, atoi( argv[1] ) ) : 2900;
  const long long most = argc > 2 ? atoll( argv[2] ) : DEFAULT_MAX_SAMPLES_PER_CLASS;
  QTemporaryDir dir;
  const QString raster = dir.filePath( QStringLiteral( "memory.tif" ) );
  if ( !writeRaster( raster, side ) )
  {
    std::fprintf( stderr, "cannot write %s\n", raster.toUtf8().constData() );
    return 1;
  }

  const std::unique_ptr<QgsVectorLayer> presence = half( side, true );
  const std::unique_ptr<QgsVectorLayer> absence = half( side, false );
  RasterFileInfo info( raster );
  GDALDatasetUniquePtr dataset( GDALDataset::Open( raster.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  // Taken once the raster is written and the layers and dataset are open, so their memory is part
  // of the baseline and not charged to the samples. The peak is reset next, because writing the
  // raster may have raised it.
  const long long before = statusKib( "VmRSS" );
  resetPeak();
  QElapsedTimer timer;
  timer.start();
  TrainingSamples samples( info.bandCount() );
  {
    // The sampler lives in a block of its own, so that its working memory is released before the
    // resident size is read below, while the samples outlive it.
    TrainingSampler sampler( info, dataset.get(), QgsCoordinateTransformContext() );
    sampler.collectTrainData( samples, { VectorSource::fromLayer( presence.get() ) }, 1 );
    sampler.collectTrainData( samples, { VectorSource::fromLayer( absence.get() ) }, 0, 1 );
  }
  const double collectSeconds = timer.nsecsElapsed() / 1e9;
  const long long collected = samples.count();
  const long long held = statusKib( "VmRSS" ) - before;
  const long long peak = statusKib( "VmHWM" ) - before;

  timer.restart();
  // The limit holds per class: with the default arguments both classes are above a million, so at
  // most 2,000,000 samples stay.
  samples.keepAtMost( most, 1 );
  const double thinSeconds = timer.nsecsElapsed() / 1e9;
  const long long kept = samples.count();
  const long long heldAfter = statusKib( "VmRSS" ) - before;

  // A second reset and a second baseline, now with the thinned samples in memory, keep the
  // collecting peak out of the training figure and make it count what training adds on top of the
  // samples.
  resetPeak();
  const long long beforeTraining = statusKib( "VmRSS" );
  timer.restart();
  const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples.valueMatrix(), samples.responseMatrix(), ClassifierAlgorithm::DecisionTree, false );
  const double trainSeconds = timer.nsecsElapsed() / 1e9;
  const long long trainingPeak = statusKib( "VmHWM" ) - beforeTraining;

  std::printf( "bands                         %d\n", BANDS );
  std::printf( "samples collected             %lld\n", collected );
  std::printf( "collection                    %.2f s\n", collectSeconds );
  std::printf( "held by the samples           %.1f MiB, %.1f bytes per sample (4 x bands + 8 = %d)\n", held / 1024.0, held * 1024.0 / collected,
               4 * BANDS + 8 );
  std::printf( "peak while collecting         %.1f MiB, %.1f bytes per sample\n", peak / 1024.0, peak * 1024.0 / collected );
  std::printf( "kept, at most %lld per class  %lld (thinned in %.2f s)\n", most, kept, thinSeconds );
  std::printf( "held once thinned             %.1f MiB\n", heldAfter / 1024.0 );
  // The floor of 1 avoids a division by zero when thinning leaves no sample.
  std::printf( "training the tree             %.2f s, peak %.1f MiB above the samples (%.1f bytes per kept sample)\n", trainSeconds, trainingPeak / 1024.0,
               trainingPeak * 1024.0 / std::max( 1LL, kept ) );
  std::fflush( stdout );

  // The dataset is closed while GDAL is still up, since exitQgis tears GDAL down.
  dataset.reset();
  QgsApplication::exitQgis();
  return tree ? 0 : 1;
}
