// Times classification against the I/O floor on a generated 6-band Byte raster.
//
//   bench_classify all <folder> [threads] [size]   generates the data (once), runs every stage in its own
//                                                  process and prints the table
//   bench_classify generate|floor|floor-parallel|tree|forest <folder> [threads] [size]   one stage
//   bench_classify tile <folder> 0 <height>        writes input_hHEIGHT.tif: input.tif's rows repeated or cut
//
// threads 0 (the default) leaves OpenCV's thread count alone and gives floor-parallel one reader
// per usable core; size is the raster's side (8000).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <opencv2/core.hpp>

#include <qgsapplication.h>
#include <qgsfeature.h>
#include <qgsgeometry.h>
#include <qgsproject.h>
#include <qgsvectordataprovider.h>
#include <qgsvectorlayer.h>

#include "classificationrun.h"
#include "rasterfileinfo.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  // GDAL's geotransform: origin x, pixel width, 0, origin y, 0, row step. The step is negative
  // because rows run southwards, so column 100, row 200 starts at x 501000, y 4998000. The raster
  // and the training squares both take their position from it, so they stay aligned.
  const double GT[6] = { 500000, 10, 0, 5000000, 0, -10 };
  const int BANDS = 6;

  using Clock = std::chrono::steady_clock;

  double seconds( Clock::time_point since )
  {
    return std::chrono::duration<double>( Clock::now() - since ).count();
  }

  // Reads the kernel's high-water mark of resident memory for this process. The mark does not fall
  // when memory is freed, so a stage's figure stands for that stage only when it has a process to
  // itself. Gives -1 when no such line is found.
  long peakKiB()
  {
    std::ifstream status( "/proc/self/status" );
    std::string line;
    while ( std::getline( status, line ) )
    {
      // stol skips the blanks after the label and stops at the unit that follows the number.
      if ( line.rfind( "VmHWM:", 0 ) == 0 )
        return std::stol( line.substr( 6 ) );
    }
    return -1;
  }

  // Counts the cores in the process's affinity mask, so a run pinned to some cores sees only
  // those. The fallback may give 0 when the count is unknown, which the caller choosing a number
  // of readers has to allow for.
  int usableCores()
  {
    cpu_set_t set;
    CPU_ZERO( &set );
    if ( sched_getaffinity( 0, sizeof( set ), &set ) != 0 )
      return static_cast<int>( std::thread::hardware_concurrency() );
    return CPU_COUNT( &set );
  }

  // Presence where this is positive: broad blobs of a few hundred pixels.
  double classField( int x, int y )
  {
    return std::sin( x / 230.0 ) + std::cos( y / 170.0 ) + 0.3 * std::sin( ( x + y ) / 90.0 );
  }

  // Writes the raster row by row, holding one row of all bands in memory. Both the field and the
  // noise seed are fixed, so the same size gives the same pixels on each call.
  bool generate( const QString &folder, int size )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr ds( driver->Create( ( folder + "/input.tif" ).toUtf8().constData(), size, size, BANDS, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    ds->SetGeoTransform( const_cast<double *>( GT ) );
    ds->SetProjection( testutils::wktForEpsg( 32633 ).toUtf8().constData() );
    cv::RNG rng( 12345 );
    std::vector<unsigned char> row( static_cast<size_t>( size ) * BANDS );
    for ( int y = 0; y < size; ++y )
    {
      for ( int x = 0; x < size; ++x )
      {
        const double f = classField( x, y );
        for ( int b = 0; b < BANDS; ++b )
        {
          // Odd bands move against the field and even ones with it: at f = 1 the first two terms
          // give 168 for band 0 and 88 for band 1. A sine of a different period per band and the
          // noise blur the two classes.
          const double v = 128 + 40 * f * ( b % 2 ? -1 : 1 ) + 30 * std::sin( x / ( 50.0 + 20 * b ) ) + rng.gaussian( 12 );
          // The clamp comes before the cast because converting a double outside 0 to 255 to a byte
          // is undefined.
          row[static_cast<size_t>( x ) * BANDS + b] = static_cast<unsigned char>( std::max( 0.0, std::min( 255.0, v ) ) );
        }
      }
      // The row is interleaved by pixel: the next pixel is BANDS bytes on and the next band 1 byte
      // on. A line spacing of 0 lets GDAL derive it, and a null band list means all bands in
      // order.
      if ( ds->RasterIO( GF_Write, 0, y, size, 1, row.data(), size, 1, GDT_Byte, BANDS, nullptr, BANDS, 0, 1, nullptr ) != CE_None )
        return false;
    }
    return true;
  }

  //! 40 squares of 30 x 30 pixels for each class, placed where the class field says so.
  void makeLayers( int size, QgsVectorLayer *presence, QgsVectorLayer *absence )
  {
    // Draws random squares and drops the unsuitable ones until both lists hold 40. The raster has
    // to be larger than 30 pixels a side and contain clear areas of both classes, since nothing
    // else ends the loop. Squares may overlap.
    cv::RNG rng( 777 );
    QgsFeatureList presenceFeatures;
    QgsFeatureList absenceFeatures;
    while ( presenceFeatures.size() < 40 || absenceFeatures.size() < 40 )
    {
      const int c = rng.uniform( 0, size - 30 );
      const int r = rng.uniform( 0, size - 30 );
      // The field is taken at the square's centre, 15 pixels in from its corner.
      const double f = classField( c + 15, r + 15 );
      QgsFeatureList &target = f > 0.4 ? presenceFeatures : absenceFeatures;
      // A weak field is dropped whichever list was picked: f = 0.2 selects absence but is skipped
      // here, so the absence list gets clearly negative places only. A full list turns away
      // further squares while the other one fills.
      if ( std::abs( f ) < 0.4 || target.size() >= 40 )
        continue;
      const double x0 = GT[0] + GT[1] * c;
      const double y0 = GT[3] + GT[5] * r;
      QgsFeature feature;
      // The rectangle wants its lower y first. GT[5] is negative, so the square at row 0 spans y
      // 4999700 to 5000000.
      feature.setGeometry( QgsGeometry::fromRect( QgsRectangle( x0, y0 + GT[5] * 30, x0 + GT[1] * 30, y0 ) ) );
      target << feature;
    }
    presence->dataProvider()->addFeatures( presenceFeatures );
    absence->dataProvider()->addFeatures( absenceFeatures );
    // The features went in through the provider, not through the layer, so the layer is told to
    // work out its extent again.
    presence->updateExtents();
    absence->updateExtents();
  }

  //! Notes when each stage of the run begins.
  class StageClock : public RunFeedback
  {
    public:
      StageClock()
      {
        // Only the first progress report of a stage is stored, so later reports in the same stage
        // leave its start where it was. A stage that reports no progress gets no entry, which
        // runModel checks for.
        QObject::connect( this, &RunFeedback::progressChanged, [this] {
          if ( starts.find( stage() ) == starts.end() )
            starts[stage()] = Clock::now();
        } );
      }

      std::map<RunStage, Clock::time_point> starts;
  };

  //! Rows per block of the floors: about the prediction's 256k pixels, at least one row.
  int blockRows( int width )
  {
    // A raster 8000 wide gives 262144 / 8000 = 32 rows. One wider than 262144 would give 0, which
    // the outer max lifts to 1 so that the block loops advance.
    return std::max( 1, 262144 / std::max( 1, width ) );
  }

  // Makes a one-band file of the input's size for either floor, replacing the last one. The result
  // is null when it can't be created, and the caller has to check.
  GDALDatasetUniquePtr createFloorOutput( const QString &folder, GDALDataset *input )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr out(
      driver->Create( ( folder + "/floor.tif" ).toUtf8().constData(), input->GetRasterXSize(), input->GetRasterYSize(), 1, GDT_Byte, nullptr ) );
    if ( out )
      out->SetGeoTransform( const_cast<double *>( GT ) );
    return out;
  }

  // Callers close the output first, so the wall time includes the final flush. With no model the
  // whole time counts as prediction. The zero sample and train fields stay in the line because
  // runAll's pattern expects them.
  void printFloor( const char *name, Clock::time_point start, int w, int h, unsigned checksum, int handles )
  {
    const double wall = seconds( start );
    std::printf( "RESULT %s wall=%.3f predict=%.3f mpx=%.1f peak=%ld sample=0 train=0 handles=%d checksum=%u\n", name, wall, wall, double( w ) * h / 1e6,
                 peakKiB(), handles, checksum );
  }

  /**
   * The I/O floor: one GDAL handle reads every band of every row, as stored, in blocks of rows
   * through GDAL's default read path (the block cache), and one Byte band is written block by
   * block. No model: the cost of reading the raster and writing the result.
   */
  int runFloor( const QString &folder )
  {
    // The clock starts before the input is opened, so opening both files counts towards the floor.
    const auto start = Clock::now();
    GDALDatasetUniquePtr in( GDALDataset::Open( ( folder + "/input.tif" ).toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !in )
      return 1;
    const int w = in->GetRasterXSize();
    const int h = in->GetRasterYSize();
    const int n = in->GetRasterCount();
    GDALDatasetUniquePtr out = createFloorOutput( folder, in.get() );
    if ( !out )
      return 1;
    const int rows = blockRows( w );
    std::vector<unsigned char> values( static_cast<size_t>( w ) * rows * n );
    std::vector<unsigned char> bytes( static_cast<size_t>( w ) * rows );
    unsigned checksum = 0;
    for ( int y = 0; y < h; y += rows )
    {
      // The last block may be short: 8010 rows in blocks of 32 leave 10 for the end.
      const int count = std::min( rows, h - y );
      // Values arrive interleaved by pixel, so band k of pixel i is at i * n + k. The line spacing
      // is computed in GSpacing, which is 64 bits wide, and stays w pixels for a short block too.
      if ( in->RasterIO( GF_Read, 0, y, w, count, values.data(), w, count, GDT_Byte, n, nullptr, n, static_cast<GSpacing>( n ) * w, 1, nullptr ) != CE_None )
        return 1;
      // One byte per pixel from the values read, so that the read is used.
      for ( size_t i = 0; i < static_cast<size_t>( w ) * count; i += 97 )
        bytes[i] = values[i * n];
      // The sum ends up in the printed result, which ties the output to the values read. It is
      // unsigned, so wrapping is well defined.
      checksum += bytes[0];
      if ( out->GetRasterBand( 1 )->RasterIO( GF_Write, 0, y, w, count, bytes.data(), w, count, GDT_Byte, 0, 0, nullptr ) != CE_None )
        return 1;
      // Written blocks leave the cache at once, as the prediction's writer does.
      out->GetRasterBand( 1 )->FlushCache( false );
    }
    // Closing the dataset writes out what is still pending, so it has to come before printFloor
    // takes the time.
    out.reset();
    printFloor( "floor", start, w, h, checksum, 1 );
    return 0;
  }

  /**
   * The second floor: one GDAL handle per usable core, at most 4 as the prediction has (or one
   * per thread asked for), each opened for direct reads (past the block cache, for uncompressed
   * GeoTIFFs), reads every n-th block of rows in parallel; the blocks are written in row order
   * by one writer, as a GeoTIFF must be written.
   */
  int runParallelFloor( const QString &folder, int threads )
  {
    const auto start = Clock::now();
    const QByteArray path = ( folder + "/input.tif" ).toUtf8();
    // As many as the prediction reads with: one per core, at most 4.
    const int handles = threads > 0 ? threads : std::min( 4, std::max( 1, usableCores() ) );
    std::vector<GDALDatasetUniquePtr> inputs;
    {
      // The option applies only within this scope, so the handles opened here get it while the
      // output created later does not.
      const CPLConfigOptionSetter directIo( "GTIFF_DIRECT_IO", "YES", false );
      for ( int i = 0; i < handles; ++i )
      {
        // Each reader thread gets a dataset of its own, because a GDAL dataset must not be used by
        // two threads at once.
        inputs.emplace_back( GDALDataset::Open( path.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
        if ( !inputs.back() )
          return 1;
      }
    }
    GDALDataset *first = inputs.front().get();
    const int w = first->GetRasterXSize();
    const int h = first->GetRasterYSize();
    const int n = first->GetRasterCount();
    GDALDatasetUniquePtr out = createFloorOutput( folder, first );
    if ( !out )
      return 1;
    const int rows = blockRows( w );
    // Rounds up so that a short last block counts: 8010 rows in blocks of 32 make 251 blocks.
    const int blocks = ( h + rows - 1 ) / rows;
    // Two blocks per reader: one being read while the other waits for the writer.
    const int slotCount = 2 * handles;
    std::vector<std::vector<unsigned char>> bytes( static_cast<size_t>( slotCount ), std::vector<unsigned char>( static_cast<size_t>( w ) * rows ) );
    // Holds the number of the block last put in each slot, -1 for none. A number rather than a
    // flag lets the writer tell the block it needs from an older one left in the same slot.
    std::vector<int> ready( static_cast<size_t>( slotCount ), -1 );
    std::mutex mutex;
    std::condition_variable changed;
    // Also the number of the next block to write. Only this thread changes it, and does so under
    // the mutex, so it may read it without locking while the readers need the lock.
    int written = 0;
    // Atomic because both sides test it outside the mutex, in their loop conditions.
    std::atomic<bool> failed { false };

    std::vector<std::thread> readers;
    for ( int t = 0; t < handles; ++t )
    {
      // t is captured by value, since the loop goes on changing it while the thread runs. With 4
      // handles, reader 1 takes blocks 1, 5, 9 and so on.
      readers.emplace_back( [&, t] {
        std::vector<unsigned char> values( static_cast<size_t>( w ) * rows * n );
        for ( int b = t; b < blocks && !failed; b += handles )
        {
          const int y = b * rows;
          const int count = std::min( rows, h - y );
          // Reading is done without the lock, into the thread's own buffer, so that readers
          // overlap. After a failure the thread still goes on to the notification below, which
          // wakes whoever is waiting.
          if ( inputs[static_cast<size_t>( t )]->RasterIO( GF_Read, 0, y, w, count, values.data(), w, count, GDT_Byte, n, nullptr, n,
                                                           static_cast<GSpacing>( n ) * w, 1, nullptr ) != CE_None )
            failed = true;
          const size_t slot = static_cast<size_t>( b % slotCount );
          std::unique_lock<std::mutex> lock( mutex );
          // Keeps a block from overwriting one not yet written. With 8 slots, block 9 shares slot
          // 1 with block 1 and waits until written reaches 2, when block 1 is on disk. The test on
          // failed lets the thread leave when the writer has given up.
          changed.wait( lock, [&] { return failed || b - written < slotCount; } );
          for ( size_t i = 0; i < static_cast<size_t>( w ) * count; i += 97 )
            bytes[slot][i] = values[i * n];
          ready[slot] = b;
          changed.notify_all();
        }
      } );
    }
    unsigned checksum = 0;
    for ( ; written < blocks && !failed; )
    {
      const size_t slot = static_cast<size_t>( written % slotCount );
      {
        std::unique_lock<std::mutex> lock( mutex );
        // Blocks may be finished out of order, so the writer waits for the one whose turn it is,
        // not for whichever is ready.
        changed.wait( lock, [&] { return failed || ready[slot] == written; } );
      }
      if ( failed )
        break;
      const int y = written * rows;
      const int count = std::min( rows, h - y );
      checksum += bytes[slot][0];
      // Writing needs no lock: the slot can't be refilled until written moves past this block.
      if ( out->GetRasterBand( 1 )->RasterIO( GF_Write, 0, y, w, count, bytes[slot].data(), w, count, GDT_Byte, 0, 0, nullptr ) != CE_None )
        failed = true;
      out->GetRasterBand( 1 )->FlushCache( false );
      // The counter changes under the mutex so that a reader can't test its condition and then
      // miss the notification.
      const std::lock_guard<std::mutex> lock( mutex );
      ++written;
      changed.notify_all();
    }
    {
      // A last wake-up for readers still waiting after a failure ended the loop early.
      const std::lock_guard<std::mutex> lock( mutex );
      changed.notify_all();
    }
    // The threads use this function's locals by reference, and destroying a joinable thread ends
    // the program, so they are joined before any return.
    for ( std::thread &reader : readers )
      reader.join();
    if ( failed )
      return 1;
    out.reset();
    printFloor( "floor-parallel", start, w, h, checksum, handles );
    return 0;
  }

  /**
   * Writes input_hHEIGHT.tif: the bench raster's rows repeated (or cut) to \a height rows, with
   * the same layout, for peak memory at several raster heights.
   */
  int runTile( const QString &folder, int height )
  {
    GDALDatasetUniquePtr in( GDALDataset::Open( ( folder + "/input.tif" ).toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !in || height < 1 )
      return 1;
    const int w = in->GetRasterXSize();
    const int h = in->GetRasterYSize();
    const int n = in->GetRasterCount();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr out(
      driver->Create( ( folder + QStringLiteral( "/input_h%1.tif" ).arg( height ) ).toUtf8().constData(), w, height, n, GDT_Byte, nullptr ) );
    if ( !out )
      return 1;
    out->SetGeoTransform( const_cast<double *>( GT ) );
    out->SetProjection( in->GetProjectionRef() );
    const int rows = blockRows( w );
    std::vector<unsigned char> values( static_cast<size_t>( w ) * rows * n );
    const GSpacing line = static_cast<GSpacing>( n ) * w;
    for ( int y = 0; y < height; )
    {
      // A block stops at the end of the block size, of the output or of the input, whichever is
      // nearest. With 100 input rows and blocks of 32, y = 96 copies 4 rows, and y = 100 starts
      // again at input row 0.
      const int count = std::min( { rows, height - y, h - y % h } );
      if ( in->RasterIO( GF_Read, 0, y % h, w, count, values.data(), w, count, GDT_Byte, n, nullptr, n, line, 1, nullptr ) != CE_None ||
           out->RasterIO( GF_Write, 0, y, w, count, values.data(), w, count, GDT_Byte, n, nullptr, n, line, 1, nullptr ) != CE_None )
        return 1;
      y += count;
    }
    return 0;
  }

  // Runs one classification with generated training squares and prints its stage times. The size
  // must be the side of the existing input.tif, as it places the squares and gives the megapixels.
  int runModel( const QString &folder, ClassifierAlgorithm algorithm, const char *name, int size )
  {
    // The layers use the raster's coordinate system, so the squares' coordinates hold for both.
    // They are built before the clock starts and don't count in the wall time.
    auto presence = std::make_unique<QgsVectorLayer>( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "presence" ), QStringLiteral( "memory" ) );
    auto absence = std::make_unique<QgsVectorLayer>( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "absence" ), QStringLiteral( "memory" ) );
    makeLayers( size, presence.get(), absence.get() );

    const QString input = folder + "/input.tif";
    RunRequest options;
    options.rasters << RasterSource { QStringLiteral( "input" ), input };
    options.outputPath = folder + QStringLiteral( "/%1.tif" ).arg( name );
    options.presenceLayers << VectorSource::fromLayer( presence.get() );
    options.absenceLayers << VectorSource::fromLayer( absence.get() );
    options.algorithm = algorithm;
    options.discreteLabels = true;
    options.transformContext = QgsProject::instance()->transformContext();

    StageClock clock;
    const auto start = Clock::now();
    const RunOutcome outcome = runClassification( options, clock );
    const double wall = seconds( start );
    if ( !outcome.result.ok() )
    {
      std::fprintf( stderr, "%s failed: %s\n", name, qPrintable( outcome.result.message() ) );
      return 1;
    }
    // The spans below index the map with [], which would add a zero time for an absent stage and
    // print a meaningless duration, so a gap ends the run here.
    for ( const RunStage stage : { RunStage::Sampling, RunStage::Training, RunStage::Prediction, RunStage::Saving } )
    {
      if ( clock.starts.find( stage ) == clock.starts.end() )
      {
        std::fprintf( stderr, "%s did not report the start of every stage\n", name );
        return 1;
      }
    }
    const RunSummary &summary = outcome.summary;
    auto span = []( Clock::time_point from, Clock::time_point to ) { return std::chrono::duration<double>( to - from ).count(); };
    // A stage lasts until the next one starts, so time between two reports goes to the earlier
    // stage. Saving has no figure of its own but is part of the wall time.
    const double sampling = span( clock.starts[RunStage::Sampling], clock.starts[RunStage::Training] );
    const double training = span( clock.starts[RunStage::Training], clock.starts[RunStage::Prediction] );
    const double predict = span( clock.starts[RunStage::Prediction], clock.starts[RunStage::Saving] );
    std::printf( "RESULT %s wall=%.3f predict=%.3f mpx=%.1f peak=%ld sample=%.3f train=%.3f samples=%lld\n", name, wall, predict, double( size ) * size / 1e6,
                 peakKiB(), sampling, training, summary.presenceSamples + summary.absenceSamples );
    return 0;
  }

  // Starts this program again for each stage, reads the RESULT line from its output and prints the
  // table. The first stage that fails ends the whole run.
  int runAll( const QString &program, const QString &folder, const QString &threads, const QString &size )
  {
    // The order of the members matters: the captures of the pattern below fill them by position.
    struct Row
    {
        QString stage;
        double wall = 0;
        double predict = 0;
        double mpx = 0;
        long peak = 0;
        double sample = 0;
        double train = 0;
    };
    QList<Row> rows;
    for ( const QString &stage : { QStringLiteral( "generate" ), QStringLiteral( "floor" ), QStringLiteral( "floor-parallel" ), QStringLiteral( "tree" ),
                                   QStringLiteral( "forest" ) } )
    {
      // An existing raster is kept whatever its size, so changing the size calls for another
      // folder or for removing input.tif first.
      if ( stage == QLatin1String( "generate" ) && QFileInfo::exists( folder + "/input.tif" ) )
        continue;
      QProcess process;
      // Errors go straight to the terminal, while standard output is kept for parsing.
      process.setProcessChannelMode( QProcess::ForwardedErrorChannel );
      process.start( program, { stage, folder, threads, size } );
      // -1 waits without a time limit. The wait also fails when the process could not be started.
      if ( !process.waitForFinished( -1 ) || process.exitCode() != 0 )
      {
        std::fprintf( stderr, "stage %s failed\n", qPrintable( stage ) );
        return 1;
      }
      const QString text = QString::fromUtf8( process.readAllStandardOutput() );
      // The fields must keep the order in which the stages print them. Whatever follows train is
      // ignored, so stages may add fields at the end.
      const QRegularExpressionMatch m =
        QRegularExpression( QStringLiteral( "RESULT (\\S+) wall=(\\S+) predict=(\\S+) mpx=(\\S+) peak=(\\S+) sample=(\\S+) train=(\\S+)" ) ).match( text );
      if ( m.hasMatch() )
        rows << Row { m.captured( 1 ),          m.captured( 2 ).toDouble(), m.captured( 3 ).toDouble(), m.captured( 4 ).toDouble(),
                      m.captured( 5 ).toLong(), m.captured( 6 ).toDouble(), m.captured( 7 ).toDouble() };
    }
    if ( rows.isEmpty() )
      return 1;
    // Generating prints no RESULT line, so the first row is the single-handle floor. A stage
    // taking 6 s against a floor of 4 s shows a ratio of 1.50.
    const double floor = rows.first().wall;
    std::printf( "\ncores usable: %d   OpenCV threads: %s   raster: %s x %s x %d bands Byte\n", usableCores(),
                 threads == "0" ? "default" : qPrintable( threads ), qPrintable( size ), qPrintable( size ), BANDS );
    std::printf( "%-8s %9s %9s %9s %11s %12s %10s %10s %10s\n", "stage", "wall s", "Mpx/s", "ratio", "predict s", "pred. ratio", "sample s", "train s",
                 "peak MiB" );
    for ( const Row &row : rows )
    {
      std::printf( "%-8s %9.2f %9.1f %9.2f %11.2f %12.2f %10.2f %10.2f %10.1f\n", qPrintable( row.stage ), row.wall, row.mpx / row.wall, row.wall / floor,
                   row.predict, row.predict / floor, row.sample, row.train, row.peak / 1024.0 );
    }
    return 0;
  }
} // namespace

int main( int argc, char *argv[] )
{
  if ( argc < 3 )
  {
    std::fprintf( stderr, "usage: %s all|generate|floor|floor-parallel|tile|tree|forest <folder> [threads] [size]\n", argv[0] );
    return 2;
  }
  const QString mode = QString::fromLocal8Bit( argv[1] );
  const QString folder = QDir( QString::fromLocal8Bit( argv[2] ) ).absolutePath();
  const QString threads = argc > 3 ? QString::fromLocal8Bit( argv[3] ) : QStringLiteral( "0" );
  const QString size = argc > 4 ? QString::fromLocal8Bit( argv[4] ) : QStringLiteral( "8000" );
  // Text that is not a number converts to 0 and so acts like the default.
  if ( threads.toInt() > 0 )
    cv::setNumThreads( threads.toInt() );
  QDir().mkpath( folder );

  if ( mode == QLatin1String( "all" ) )
  {
    // Qt needs an application object before it can give the program's own path, which runAll uses
    // to start the stages.
    QCoreApplication app( argc, argv );
    return runAll( QCoreApplication::applicationFilePath(), folder, threads, size );
  }

  // The data and the floors need GDAL only, so that their peak memory is GDAL's and theirs.
  if ( mode == QLatin1String( "generate" ) || mode == QLatin1String( "floor" ) || mode == QLatin1String( "floor-parallel" ) || mode == QLatin1String( "tile" ) )
  {
    // Drivers have to be registered before one is looked up by name or a file is opened.
    GDALAllRegister();
    if ( mode == QLatin1String( "generate" ) )
    {
      const auto start = Clock::now();
      const bool ok = generate( folder, size.toInt() );
      // Goes to stderr, which keeps it out of the output runAll parses.
      std::fprintf( stderr, "generated in %.1f s\n", seconds( start ) );
      return ok ? 0 : 1;
    }
    if ( mode == QLatin1String( "floor" ) )
      return runFloor( folder );
    if ( mode == QLatin1String( "floor-parallel" ) )
      return runParallelFloor( folder, threads.toInt() );
    // For this mode the fourth argument is the height in rows, not the raster's side.
    return runTile( folder, size.toInt() );
  }

  chooseHeadlessPlatform();
  QgsApplication app( argc, argv, false );
  // Loads the data providers, which the memory layers in runModel depend on.
  QgsApplication::initQgis();
  GDALAllRegister();
  // Drops all Qt messages, so only what this program prints itself reaches the terminal.
  qInstallMessageHandler( []( QtMsgType, const QMessageLogContext &, const QString & ) {} );
  // Stays 2, as for wrong usage, when the mode matches nothing.
  int rc = 2;
  if ( mode == QLatin1String( "tree" ) )
    rc = runModel( folder, ClassifierAlgorithm::DecisionTree, "tree", size.toInt() );
  else if ( mode == QLatin1String( "forest" ) )
    rc = runModel( folder, ClassifierAlgorithm::RandomForest, "forest", size.toInt() );
  // runModel has returned by now, so its layers are gone before QGIS is shut down.
  QgsApplication::exitQgis();
  return rc;
}
