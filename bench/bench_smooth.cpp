// Smoothing an 8000 x 8000 classified raster: strip-wise smoothRaster against one whole-image
// cv::medianBlur (read whole, blur, write whole), and the majority filter of class maps against
// the median, on the 0/1 scene (where the two must agree) and on a scene of eight classes with
// no-data. Every measurement runs in a child process of its own so that its peak resident memory
// is its own.
//
//   bench_smooth [size] [runs]          generate, measure, print the table
//   bench_smooth strips|majority|whole|idle PATH K   one measurement (used by the parent)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <cpl_error.h>
#include <gdal_priv.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "rasterfileinfo.h"
#include "rastersmoother.h"

// The same executable plays two roles: the parent writes two rasters, then starts itself again
// once per measurement, and that child does one piece of work and exits. The child reports its
// memory as one text line on descriptor 3, which is the write end of a pipe, and its success
// through the exit code, while the parent measures the time from outside. Outputs land beside the
// input in the parent's temporary folder, under names that each run overwrites, so they are
// compared before the next kernel size starts. The environment declared here is handed on to each
// child.
extern char **environ;

namespace
{
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  // Classes of the second scene, and its no-data value.
  constexpr int CLASSES = 8;
  // Lies outside the class values 0 to 7, so a pixel without data cannot be mistaken for a class.
  constexpr unsigned char NO_DATA = 255;

  /**
   * Patches of 0 and 1 some 40 pixels across, with about one pixel in eight flipped; with
   * \a classes, patches of CLASSES classes with about one pixel in eight of a random class and one
   * in 64 without data.
   */
  bool generate( const std::string &path, int size, bool classes = false )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr ds( driver->Create( path.c_str(), size, size, 1, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    // The cast is there because SetGeoTransform may take a non-const pointer; the array itself is
    // const and must not be written to.
    ds->SetGeoTransform( const_cast<double *>( GEO_TRANSFORM ) );
    if ( classes )
      ds->GetRasterBand( 1 )->SetNoDataValue( NO_DATA );
    // The fixed seed gives the same pixels on each run of the bench, so results for one size can
    // be compared.
    std::mt19937 rng( 42 );
    std::vector<unsigned char> row( static_cast<size_t>( size ) );
    for ( int y = 0; y < size; ++y )
    {
      for ( int x = 0; x < size; ++x )
      {
        // One draw per pixel serves all the random choices: bits 0 to 2 decide noise, bits 3 to 8
        // decide no-data and the bits from 9 up pick the random class. The groups must not
        // overlap, or the choices would depend on each other.
        const unsigned int draw = rng();
        if ( classes )
        {
          // Integer division gives the patch's column and row. For example x = 100, y = 50 is
          // patch 2, 1, so 2 * 7 + 1 * 13 = 27, and 27 % 8 is class 3.
          const unsigned char patch = static_cast<unsigned char>( ( ( x / 40 ) * 7 + ( y / 40 ) * 13 ) % CLASSES );
          const bool noise = ( draw & 7 ) == 0;
          // No-data is tested first and wins over noise. A draw of 5128 has its low three bits
          // zero, so it is noise; 5128 >> 3 & 63 is 1, so it keeps data; 5128 >> 9 is 10, which
          // gives class 2. The random class can equal the patch's own, so slightly fewer than one
          // pixel in eight really change.
          row[static_cast<size_t>( x )] = ( draw >> 3 & 63 ) == 0 ? NO_DATA : noise ? static_cast<unsigned char>( ( draw >> 9 ) % CLASSES ) : patch;
          continue;
        }
        // About a third of the patches are 1: patch 2, 1 gives 27, divisible by 3, so 1; patch 1,
        // 0 gives 7, so 0.
        const unsigned char patch = static_cast<unsigned char>( ( ( x / 40 ) * 7 + ( y / 40 ) * 13 ) % 3 == 0 );
        row[static_cast<size_t>( x )] = ( draw & 7 ) == 0 ? 1 - patch : patch;
      }
      if ( ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, y, size, 1, row.data(), size, 1, GDT_Byte, 0, 0, nullptr ) != CE_None )
        return false;
    }
    return true;
  }

  // The baseline: holds the whole input and the whole result in memory at once. Returns 0 on
  // success and 1 on failure, which becomes the child's exit code. The kernel size k must be odd
  // and greater than 1 for cv::medianBlur.
  int whole( const std::string &path, int k )
  {
    GDALDatasetUniquePtr in( GDALDataset::Open( path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !in )
      return 1;
    const int w = in->GetRasterXSize();
    const int h = in->GetRasterYSize();
    double gt[6];
    in->GetGeoTransform( gt );
    // A freshly allocated Mat has no gaps between its rows, which the zero line spacing in the
    // RasterIO calls relies on.
    cv::Mat image( h, w, CV_8UC1 );
    if ( in->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, w, h, image.data, w, h, GDT_Byte, 0, 0, nullptr ) != CE_None )
      return 1;
    in.reset();
    cv::Mat result;
    cv::medianBlur( image, result, k );
    // The fixed name in the input's folder is where main looks for the result. The path must
    // contain a slash, as the parent's paths do.
    const std::string outPath = path.substr( 0, path.rfind( '/' ) ) + "/whole_smooth.tif";
    GDALDatasetUniquePtr out( GetGDALDriverManager()->GetDriverByName( "GTiff" )->Create( outPath.c_str(), w, h, 1, GDT_Byte, nullptr ) );
    if ( !out )
      return 1;
    out->SetGeoTransform( gt );
    if ( out->GetRasterBand( 1 )->RasterIO( GF_Write, 0, 0, w, h, result.data, w, h, GDT_Byte, 0, 0, nullptr ) != CE_None )
      return 1;
    return 0;
  }

  struct Measurement
  {
      double seconds = 0;
      // Peak reached before the work began, while the libraries were loading; the peak of the work
      // itself is in workPeakMb.
      double peakMb = 0;
      double startMb = 0;
      double workPeakMb = 0;
      // Stays false unless the child was started, its report was read in full and it exited with
      // 0.
      bool ok = false;
  };

  // Takes the field with its colon, such as "VmRSS:", and returns its value in KiB, or -1 when the
  // file cannot be opened or has no such line. The extra 1 steps over the character after the
  // colon, and atol skips the remaining blanks and stops at the unit.
  long statusKb( const char *field )
  {
    FILE *f = std::fopen( "/proc/self/status", "r" );
    if ( !f )
      return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen( field );
    while ( std::fgets( line, sizeof( line ), f ) )
    {
      if ( std::strncmp( line, field, n ) == 0 )
        value = std::atol( line + n + 1 );
    }
    std::fclose( f );
    return value;
  }

  //! Resets the process's peak resident size, so that VmHWM afterwards is the peak of the work alone.
  void resetPeak()
  {
    FILE *f = std::fopen( "/proc/self/clear_refs", "w" );
    if ( f )
    {
      std::fputs( "5", f );
      std::fclose( f );
    }
  }

  //! Runs one measurement in this process and reports resident sizes on \a out.
  template <typename Work> int measured( FILE *out, Work work )
  {
    // Must be read before the reset, which discards this peak.
    const long startupPeak = statusKb( "VmHWM:" );
    resetPeak();
    const long start = statusKb( "VmRSS:" );
    // The kernel's high-water mark can miss memory that glibc hands back with madvise, so a
    // sampler watches the resident size as well.
    std::atomic<bool> done { false };
    // Only the sampler thread writes this while the work runs, so its separate load and store
    // cannot lose an update.
    std::atomic<long> sampled { start };
    std::thread sampler( [&] {
      while ( !done )
      {
        sampled = std::max( sampled.load(), statusKb( "VmRSS:" ) );
        std::this_thread::sleep_for( std::chrono::microseconds( 500 ) );
      }
    } );
    const int rc = work();
    done = true;
    // Joining before the report makes the last sample visible and stops the thread from outliving
    // the variables it refers to.
    sampler.join();
    // The order start, work peak, startup peak must match the sscanf in runChild. The line is
    // written even when the work failed; the exit code tells the parent about that.
    std::fprintf( out, "%ld %ld %ld\n", start, std::max( sampled.load(), statusKb( "VmHWM:" ) ), startupPeak );
    return rc;
  }

  // Spawns this executable with four arguments, which is what sends main into its child branch,
  // then waits and reads the report. The time runs from just before the spawn until the child has
  // ended, so it includes process start and library loading. On failure the result has ok false.
  Measurement runChild( const char *self, const char *mode, const std::string &path, int k )
  {
    const std::string kText = std::to_string( k );
    char *argv[] = { const_cast<char *>( self ), const_cast<char *>( mode ), const_cast<char *>( path.c_str() ), const_cast<char *>( kText.c_str() ), nullptr };
    Measurement m;
    int fds[2];
    if ( pipe( fds ) != 0 )
      return m;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init( &actions );
    // The child reports its resident sizes on descriptor 3.
    if ( fds[0] != 3 )
      posix_spawn_file_actions_addclose( &actions, fds[0] );
    // If the read end happens to be descriptor 3, it is not closed separately above, because this
    // duplication replaces it.
    posix_spawn_file_actions_adddup2( &actions, fds[1], 3 );
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn( &pid, self, &actions, nullptr, argv, environ );
    posix_spawn_file_actions_destroy( &actions );
    // The parent has to drop its own write end, otherwise the read below would block forever after
    // a child that ended without reporting.
    close( fds[1] );
    if ( spawned != 0 )
    {
      close( fds[0] );
      return m;
    }
    int status = 0;
    // Waiting before reading cannot deadlock: the report is one short line that fits in the pipe's
    // buffer, so the child never blocks on writing it.
    const pid_t waited = waitpid( pid, &status, 0 );
    m.seconds = std::chrono::duration<double>( std::chrono::steady_clock::now() - start ).count();
    char report[128] = {};
    // Reading one byte less than the buffer keeps the terminating zero that sscanf needs.
    const ssize_t got = read( fds[0], report, sizeof( report ) - 1 );
    close( fds[0] );
    long startKb = 0;
    long hwmKb = 0;
    long startupKb = 0;
    if ( waited != pid || got <= 0 || std::sscanf( report, "%ld %ld %ld", &startKb, &hwmKb, &startupKb ) != 3 )
      return m;
    m.peakMb = static_cast<double>( startupKb ) / 1024.0;
    m.startMb = static_cast<double>( startKb ) / 1024.0;
    m.workPeakMb = static_cast<double>( hwmKb ) / 1024.0;
    m.ok = WIFEXITED( status ) && WEXITSTATUS( status ) == 0;
    return m;
  }

  // Compares size and the pixels of band 1, row by row, and stops at the first difference. A file
  // that cannot be opened or read counts as different, so a missing output cannot pass as
  // identical.
  bool sameFiles( const std::string &a, const std::string &b )
  {
    GDALDatasetUniquePtr da( GDALDataset::Open( a.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    GDALDatasetUniquePtr db( GDALDataset::Open( b.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !da || !db || da->GetRasterXSize() != db->GetRasterXSize() || da->GetRasterYSize() != db->GetRasterYSize() )
      return false;
    const int w = da->GetRasterXSize();
    std::vector<unsigned char> ra( static_cast<size_t>( w ) );
    std::vector<unsigned char> rb( static_cast<size_t>( w ) );
    for ( int y = 0; y < da->GetRasterYSize(); ++y )
    {
      if ( da->GetRasterBand( 1 )->RasterIO( GF_Read, 0, y, w, 1, ra.data(), w, 1, GDT_Byte, 0, 0, nullptr ) != CE_None ||
           db->GetRasterBand( 1 )->RasterIO( GF_Read, 0, y, w, 1, rb.data(), w, 1, GDT_Byte, 0, 0, nullptr ) != CE_None || ra != rb )
        return false;
    }
    return true;
  }
} // namespace

int main( int argc, char *argv[] )
{
  GDALAllRegister();
  // Three arguments after the program name mean a child; the parent's own usage has at most two.
  if ( argc == 4 )
  {
    const std::string mode = argv[1];
    const std::string path = argv[2];
    const int k = std::atoi( argv[3] );
    // The parent sets up descriptor 3; when a mode is run by hand, the shell has to open it, or
    // the child ends here with 2.
    FILE *report = fdopen( 3, "w" );
    if ( !report )
      return 2;
    // Remains 2 for an unknown mode, in which case nothing is reported either.
    int rc = 2;
    if ( mode == "idle" )
      rc = measured( report, [] { return 0; } );
    else if ( mode == "whole" )
      rc = measured( report, [&] { return whole( path, k ); } );
    else if ( mode == "strips" || mode == "majority" )
      rc = measured( report, [&] {
        const QString qpath = QString::fromStdString( path );
        const bool majority = mode == "majority";
        // The majority result gets its own name, classified_majority.tif for classified.tif, so it
        // does not overwrite the median it is compared with.
        const QString out =
          majority ? QString::fromStdString( path ).replace( QStringLiteral( ".tif" ), QStringLiteral( "_majority.tif" ) ) : smoothedPath( qpath );
        const StepResult result = smoothRaster( { qpath, out, QString(), QString() }, RasterFileInfo( qpath ), k, nullptr, 0,
                                                majority ? SmoothingMethod::Majority : SmoothingMethod::Median );
        if ( !result.ok() )
          std::fprintf( stderr, "%s\n", result.message().toUtf8().constData() );
        return result.ok() ? 0 : 1;
      } );
    std::fclose( report );
    return rc;
  }

  const int size = argc > 1 ? std::atoi( argv[1] ) : 8000;
  // At least one run is needed, because the first one sets the time that later runs are compared
  // with.
  const int runs = argc > 2 ? std::max( 1, std::atoi( argv[2] ) ) : 3;
  QTemporaryDir dir( QDir::tempPath() + QStringLiteral( "/bench_smooth-XXXXXX" ) );
  const std::string path = dir.filePath( QStringLiteral( "classified.tif" ) ).toStdString();
  const std::string classesPath = dir.filePath( QStringLiteral( "classes.tif" ) ).toStdString();
  if ( !dir.isValid() || !generate( path, size ) || !generate( classesPath, size, true ) )
  {
    std::fprintf( stderr, "cannot write the test rasters in %s\n", dir.path().toUtf8().constData() );
    return 1;
  }
  const std::string self = "/proc/self/exe";
  char exe[4096] = {};
  // readlink adds no terminating zero; the zeroed buffer and the byte held back supply it.
  const ssize_t len = readlink( self.c_str(), exe, sizeof( exe ) - 1 );
  if ( len <= 0 )
    return 1;

  std::printf( "raster %d x %d Byte, %ld cores, OpenCV threads %d, best of %d runs\n", size, size, sysconf( _SC_NPROCESSORS_ONLN ), cv::getNumThreads(), runs );
  // This mode does no work and ignores the path and k, which only fill up the argument count.
  const Measurement idle = runChild( exe, "idle", path, 1 );
  std::printf( "a child with the libraries loaded, before any work: resident %.1f MB (peak while loading %.1f MB)\n", idle.startMb, idle.peakMb );
  std::printf( "peak = highest resident size of the child during the work; extra = peak minus its resident size before the work\n" );
  std::printf( "whole = cv::medianBlur of the whole image; strips = the median as a run smooths; majority = the majority filter of class maps\n" );
  std::printf( "the 0/1 scene, where the majority must equal the median:\n" );
  std::printf( "%-4s %-17s %10s %12s %12s\n", "k", "method", "time (s)", "peak (MB)", "extra (MB)" );
  struct Row
  {
      const char *mode;
      const char *label;
      const std::string *path;
  };
  // Scene 1: the 0/1 map; scene 2: eight classes with no-data, median against majority.
  const std::vector<Row> rows { { "whole", "whole", &path }, { "strips", "strips", &path }, { "majority", "majority", &path } };
  // The order matters: the code below takes index 0 as the median and 1 as the majority here, but
  // whole, strips and majority as 0, 1 and 2 in the first table.
  const std::vector<Row> classRows { { "strips", "strips-classes", &classesPath }, { "majority", "majority-classes", &classesPath } };
  const int kernels[] = { 3, 5, 11 };
  int rc = 0;
  std::vector<std::vector<double>> classSeconds;
  for ( const std::vector<Row> *table : { &rows, &classRows } )
  {
    if ( table == &classRows )
      std::printf( "the scene of %d classes with about one pixel in 64 without data:\n", CLASSES );
    for ( const int k : kernels )
    {
      // Fastest time over the runs; the largest memory figures over the runs.
      std::vector<double> seconds( table->size(), 0 );
      std::vector<double> workPeak( table->size(), 0 );
      std::vector<double> extra( table->size(), 0 );
      for ( int run = 0; run < runs; ++run )
      {
        for ( size_t i = 0; i < table->size(); ++i )
        {
          const Row &row = ( *table )[i];
          const Measurement m = runChild( exe, row.mode, *row.path, k );
          if ( !m.ok )
          {
            std::fprintf( stderr, "%s k=%d failed\n", row.label, k );
            return 1;
          }
          // The vector starts at zero, so the first run must assign; a minimum with that zero
          // would never change.
          seconds[i] = run == 0 ? m.seconds : std::min( seconds[i], m.seconds );
          workPeak[i] = std::max( workPeak[i], m.workPeakMb );
          // Takes the largest difference within a single run, not the difference of the maxima:
          // runs of 90 - 40 and 100 - 60 MB give an extra of 50 beside a peak of 100.
          extra[i] = std::max( extra[i], m.workPeakMb - m.startMb );
        }
      }
      for ( size_t i = 0; i < table->size(); ++i )
        std::printf( "%-4d %-17s %10.3f %12.1f %12.1f\n", k, ( *table )[i].label, seconds[i], workPeak[i], extra[i] );
      if ( table == &classRows )
      {
        std::printf( "k=%d classes: majority/median time %.2f, majority extra memory %.1f MB\n", k, seconds[1] / seconds[0], extra[1] );
        continue;
      }
      const double ratio = seconds[1] / seconds[0];
      const std::string smoothed = dir.filePath( QStringLiteral( "classified_smooth.tif" ) ).toStdString();
      // Compares the files left by the last run with this k, before the next kernel size
      // overwrites them.
      const bool same = sameFiles( dir.filePath( QStringLiteral( "whole_smooth.tif" ) ).toStdString(), smoothed );
      const bool majoritySame = sameFiles( dir.filePath( QStringLiteral( "classified_majority.tif" ) ).toStdString(), smoothed );
      std::printf( "k=%d: strips/whole time %.2f (target <= 1.30), strips extra memory %.1f MB (target < 64), outputs %s\n", k, ratio, extra[1],
                   same ? "identical" : "DIFFER" );
      std::printf( "k=%d: majority/median time %.2f, majority extra memory %.1f MB (target < 64), majority %s the median\n", k, seconds[2] / seconds[1],
                   extra[2], majoritySame ? "equals" : "DIFFERS FROM" );
      // A missed target only sets the exit code, so the remaining sizes are still measured. The
      // unrounded ratio counts: 1.304 prints as 1.30 but fails. The majority's time and the class
      // scene have no target.
      if ( ratio > 1.3 || extra[1] >= 64 || !same || extra[2] >= 64 || !majoritySame )
        rc = 1;
    }
  }
  return rc;
}
