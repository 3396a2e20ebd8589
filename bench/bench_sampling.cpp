// Times polygon sampling on a 6-band raster: one polygon covering 1000 x 1000 pixel centres,
// and polygons of many vertices over the same area, and prints seconds, samples per second and
// the memory the sampling took beyond the samples themselves (its peak resident memory above
// what the process held before, less count x (4 x bands + 8) bytes).
// Usage: bench_sampling [side in pixels, default 1000]

#include <cmath>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gdal_priv.h>

#include <qgsapplication.h>
#include <qgsproject.h>
#include <qgsvectordataprovider.h>
#include <qgsvectorlayer.h>

#include "headlessplatform.h"
#include "rasterfileinfo.h"
#include "trainingsampler.h"
#include "trainingsamples.h"
#include "vectorsource.h"

namespace
{
  constexpr int BANDS = 6;

  //! Returns the line NAME of /proc/self/status in KiB; -1 when it cannot be read.
  long statusKiB( const char *name )
  {
    std::ifstream status( "/proc/self/status" );
    std::string line;
    while ( std::getline( status, line ) )
    {
      if ( line.rfind( name, 0 ) == 0 )
        return std::stol( line.substr( std::string( name ).size() ) );
    }
    return -1;
  }

  //! Lets the peak resident memory (VmHWM) start again from the current one.
  bool resetPeak()
  {
    std::ofstream clear( "/proc/self/clear_refs" );
    clear << "5";
    clear.flush();
    return static_cast<bool>( clear );
  }

  //! Writes a Byte GeoTIFF of side + 2 pixels (a one-pixel margin round the sampled square).
  bool writeRaster( const QString &path, int side )
  {
    const int size = side + 2;
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), size, size, BANDS, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    double gt[6] = { 500000, 10, 0, 5000000, 0, -10 };
    ds->SetGeoTransform( gt );
    std::vector<unsigned char> row( static_cast<size_t>( size ) );
    for ( int b = 1; b <= BANDS; ++b )
      for ( int y = 0; y < size; ++y )
      {
        for ( int x = 0; x < size; ++x )
          row[static_cast<size_t>( x )] = static_cast<unsigned char>( ( x * 7 + y * 3 + b * 11 ) % 251 );
        if ( ds->GetRasterBand( b )->RasterIO( GF_Write, 0, y, size, 1, row.data(), size, 1, GDT_Byte, 0, 0 ) != CE_None )
          return false;
      }
    return true;
  }

  /**
   * A polygon of \a vertices vertices over the sampled square (pixels 1 .. side): the square
   * itself for 4, otherwise a star-shaped ring whose radius wobbles by a few pixels.
   */
  QString polygonWkt( int side, int vertices )
  {
    const double x0 = 500000 + 10;
    const double y0 = 5000000 - 10;
    const double extent = side * 10.0;
    if ( vertices == 4 )
      return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" )
        .arg( x0, 0, 'f', 3 )
        .arg( y0, 0, 'f', 3 )
        .arg( x0 + extent, 0, 'f', 3 )
        .arg( y0 - extent, 0, 'f', 3 );
    const double cx = x0 + extent / 2;
    const double cy = y0 - extent / 2;
    QStringList ring;
    for ( int k = 0; k < vertices; ++k )
    {
      const double angle = 2 * M_PI * k / vertices;
      const double radius = extent / 2 - 30 - ( k % 2 ? 20.0 : 0.0 );
      ring << QStringLiteral( "%1 %2" ).arg( cx + radius * std::cos( angle ), 0, 'f', 4 ).arg( cy + radius * std::sin( angle ), 0, 'f', 4 );
    }
    ring << ring.first();
    return QStringLiteral( "POLYGON((%1))" ).arg( ring.join( QStringLiteral( ", " ) ) );
  }

  void run( const QString &raster, int side, int vertices )
  {
    auto source = std::make_unique<QgsVectorLayer>( QStringLiteral( "Polygon" ), QStringLiteral( "presence" ), QStringLiteral( "memory" ) );
    QgsFeature f;
    f.setGeometry( QgsGeometry::fromWkt( polygonWkt( side, vertices ) ) );
    source->dataProvider()->addFeature( f );

    RasterFileInfo info( raster );
    GDALDatasetUniquePtr dataset( GDALDataset::Open( raster.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    TrainingSampler sampler( info, dataset.get(), QgsProject::instance()->transformContext() );
    TrainingSamples collected( info.bandCount() );
    const QList<VectorSource> layers { VectorSource::fromLayer( source.get() ) };

    // Memory freed by the cases before goes back to the system first, so that it is not counted.
    malloc_trim( 0 );
    const bool peakReset = resetPeak();
    const long before = statusKiB( "VmRSS:" );
    QElapsedTimer timer;
    timer.start();
    sampler.collectTrainData( collected, layers, 1 );
    const double seconds = timer.nsecsElapsed() / 1e9;
    const long peak = statusKiB( "VmHWM:" );
    const long long samples = sampler.stats().samples;
    const double own = samples * ( 4.0 * BANDS + 8 ) / 1024.0;
    const double beyond = peakReset && before > 0 && peak > 0 ? ( peak - before - own ) / 1024.0 : -1;
    std::printf( "%-10d %-9d %-12lld %-10.3f %-14.0f %-10.1f %-12.1f %-10.1f\n", side, vertices, samples, seconds, samples / seconds,
                 1e9 * seconds / std::max( 1LL, samples ), own / 1024.0, beyond );
    std::fflush( stdout );
  }
} // namespace

int main( int argc, char *argv[] )
{
  chooseHeadlessPlatform();
  QgsApplication app( argc, argv, false );
  QgsApplication::initQgis();
  GDALAllRegister();

  const int side = argc > 1 ? std::max( 10, atoi( argv[1] ) ) : 1000;
  QTemporaryDir dir;
  std::printf( "side       vertices  samples      seconds    samples/s      ns/sample  samples MiB  beyond MiB\n" );
  for ( int s : { side / 2, side } )
  {
    const QString raster = dir.filePath( QStringLiteral( "bench_%1.tif" ).arg( s ) );
    if ( !writeRaster( raster, s ) )
    {
      std::fprintf( stderr, "cannot write %s\n", raster.toUtf8().constData() );
      return 1;
    }
    for ( int vertices : { 4, 1000, 10000, 100000 } )
      run( raster, s, vertices );
  }

  QgsApplication::exitQgis();
  return 0;
}
