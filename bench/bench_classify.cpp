// Times classification against the I/O floor on a generated 6-band Byte raster.
//
//   bench_classify all <folder> [threads] [size]   generates the data (once), runs every stage in its own
//                                                  process and prints the table
//   bench_classify generate|floor|tree|forest <folder> [threads] [size]   one stage
//
// threads 0 (the default) leaves OpenCV's thread count alone; size is the raster's side (8000).

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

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
  const double GT[6] = { 500000, 10, 0, 5000000, 0, -10 };
  const int BANDS = 6;

  using Clock = std::chrono::steady_clock;

  double seconds( Clock::time_point since )
  {
    return std::chrono::duration<double>( Clock::now() - since ).count();
  }

  long peakKiB()
  {
    std::ifstream status( "/proc/self/status" );
    std::string line;
    while ( std::getline( status, line ) )
    {
      if ( line.rfind( "VmHWM:", 0 ) == 0 )
        return std::stol( line.substr( 6 ) );
    }
    return -1;
  }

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
          const double v = 128 + 40 * f * ( b % 2 ? -1 : 1 ) + 30 * std::sin( x / ( 50.0 + 20 * b ) ) + rng.gaussian( 12 );
          row[static_cast<size_t>( x ) * BANDS + b] = static_cast<unsigned char>( std::max( 0.0, std::min( 255.0, v ) ) );
        }
      }
      if ( ds->RasterIO( GF_Write, 0, y, size, 1, row.data(), size, 1, GDT_Byte, BANDS, nullptr, BANDS, 0, 1, nullptr ) != CE_None )
        return false;
    }
    return true;
  }

  //! 40 squares of 30 x 30 pixels for each class, placed where the class field says so.
  void makeLayers( int size, QgsVectorLayer *presence, QgsVectorLayer *absence )
  {
    cv::RNG rng( 777 );
    QgsFeatureList presenceFeatures;
    QgsFeatureList absenceFeatures;
    while ( presenceFeatures.size() < 40 || absenceFeatures.size() < 40 )
    {
      const int c = rng.uniform( 0, size - 30 );
      const int r = rng.uniform( 0, size - 30 );
      const double f = classField( c + 15, r + 15 );
      QgsFeatureList &target = f > 0.4 ? presenceFeatures : absenceFeatures;
      if ( std::abs( f ) < 0.4 || target.size() >= 40 )
        continue;
      const double x0 = GT[0] + GT[1] * c;
      const double y0 = GT[3] + GT[5] * r;
      QgsFeature feature;
      feature.setGeometry( QgsGeometry::fromRect( QgsRectangle( x0, y0 + GT[5] * 30, x0 + GT[1] * 30, y0 ) ) );
      target << feature;
    }
    presence->dataProvider()->addFeatures( presenceFeatures );
    absence->dataProvider()->addFeatures( absenceFeatures );
    presence->updateExtents();
    absence->updateExtents();
  }

  //! Notes when each stage of the run begins.
  class StageClock : public RunFeedback
  {
    public:
      StageClock()
      {
        QObject::connect( this, &RunFeedback::progressChanged, [this] {
          if ( starts.find( stage() ) == starts.end() )
            starts[stage()] = Clock::now();
        } );
      }

      std::map<RunStage, Clock::time_point> starts;
  };

  int runFloor( const QString &folder )
  {
    const auto start = Clock::now();
    GDALDatasetUniquePtr in( GDALDataset::Open( ( folder + "/input.tif" ).toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !in )
      return 1;
    const int w = in->GetRasterXSize();
    const int h = in->GetRasterYSize();
    const int n = in->GetRasterCount();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    GDALDatasetUniquePtr out( driver->Create( ( folder + "/floor.tif" ).toUtf8().constData(), w, h, 1, GDT_Byte, nullptr ) );
    if ( !out )
      return 1;
    out->SetGeoTransform( const_cast<double *>( GT ) );
    std::vector<float> values( static_cast<size_t>( w ) * static_cast<size_t>( n ) );
    std::vector<unsigned char> bytes( static_cast<size_t>( w ) );
    unsigned checksum = 0;
    for ( int y = 0; y < h; ++y )
    {
      if ( in->RasterIO( GF_Read, 0, y, w, 1, values.data(), w, 1, GDT_Float32, n, nullptr, 0, 0, 0, nullptr ) != CE_None )
        return 1;
      bytes[static_cast<size_t>( y % w )] = static_cast<unsigned char>( values[static_cast<size_t>( y % w )] );
      checksum += bytes[static_cast<size_t>( y % w )];
      if ( out->GetRasterBand( 1 )->RasterIO( GF_Write, 0, y, w, 1, bytes.data(), w, 1, GDT_Byte, 0, 0, nullptr ) != CE_None )
        return 1;
    }
    out.reset();
    const double wall = seconds( start );
    std::printf( "RESULT floor wall=%.3f predict=%.3f mpx=%.1f peak=%ld sample=0 train=0 checksum=%u\n", wall, wall, double( w ) * h / 1e6, peakKiB(),
                 checksum );
    return 0;
  }

  int runModel( const QString &folder, ClassifierAlgorithm algorithm, const char *name, int size )
  {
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
    const double sampling = span( clock.starts[RunStage::Sampling], clock.starts[RunStage::Training] );
    const double training = span( clock.starts[RunStage::Training], clock.starts[RunStage::Prediction] );
    const double predict = span( clock.starts[RunStage::Prediction], clock.starts[RunStage::Saving] );
    std::printf( "RESULT %s wall=%.3f predict=%.3f mpx=%.1f peak=%ld sample=%.3f train=%.3f samples=%lld\n", name, wall, predict, double( size ) * size / 1e6,
                 peakKiB(), sampling, training, summary.presenceSamples + summary.absenceSamples );
    return 0;
  }

  int runAll( const QString &program, const QString &folder, const QString &threads, const QString &size )
  {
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
    for ( const QString &stage : { QStringLiteral( "generate" ), QStringLiteral( "floor" ), QStringLiteral( "tree" ), QStringLiteral( "forest" ) } )
    {
      if ( stage == QLatin1String( "generate" ) && QFileInfo::exists( folder + "/input.tif" ) )
        continue;
      QProcess process;
      process.setProcessChannelMode( QProcess::ForwardedErrorChannel );
      process.start( program, { stage, folder, threads, size } );
      if ( !process.waitForFinished( -1 ) || process.exitCode() != 0 )
      {
        std::fprintf( stderr, "stage %s failed\n", qPrintable( stage ) );
        return 1;
      }
      const QString text = QString::fromUtf8( process.readAllStandardOutput() );
      const QRegularExpressionMatch m =
        QRegularExpression( QStringLiteral( "RESULT (\\S+) wall=(\\S+) predict=(\\S+) mpx=(\\S+) peak=(\\S+) sample=(\\S+) train=(\\S+)" ) ).match( text );
      if ( m.hasMatch() )
        rows << Row { m.captured( 1 ),          m.captured( 2 ).toDouble(), m.captured( 3 ).toDouble(), m.captured( 4 ).toDouble(),
                      m.captured( 5 ).toLong(), m.captured( 6 ).toDouble(), m.captured( 7 ).toDouble() };
    }
    if ( rows.isEmpty() )
      return 1;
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
    std::fprintf( stderr, "usage: %s all|generate|floor|tree|forest <folder> [threads] [size]\n", argv[0] );
    return 2;
  }
  const QString mode = QString::fromLocal8Bit( argv[1] );
  const QString folder = QDir( QString::fromLocal8Bit( argv[2] ) ).absolutePath();
  const QString threads = argc > 3 ? QString::fromLocal8Bit( argv[3] ) : QStringLiteral( "0" );
  const QString size = argc > 4 ? QString::fromLocal8Bit( argv[4] ) : QStringLiteral( "8000" );
  if ( threads.toInt() > 0 )
    cv::setNumThreads( threads.toInt() );
  QDir().mkpath( folder );

  if ( mode == QLatin1String( "all" ) )
  {
    QCoreApplication app( argc, argv );
    return runAll( QCoreApplication::applicationFilePath(), folder, threads, size );
  }

  chooseHeadlessPlatform();
  QgsApplication app( argc, argv, false );
  QgsApplication::initQgis();
  GDALAllRegister();
  qInstallMessageHandler( []( QtMsgType, const QMessageLogContext &, const QString & ) {} );
  int rc = 2;
  if ( mode == QLatin1String( "generate" ) )
  {
    const auto start = Clock::now();
    rc = generate( folder, size.toInt() ) ? 0 : 1;
    std::fprintf( stderr, "generated in %.1f s\n", seconds( start ) );
  }
  else if ( mode == QLatin1String( "floor" ) )
    rc = runFloor( folder );
  else if ( mode == QLatin1String( "tree" ) )
    rc = runModel( folder, ClassifierAlgorithm::DecisionTree, "tree", size.toInt() );
  else if ( mode == QLatin1String( "forest" ) )
    rc = runModel( folder, ClassifierAlgorithm::RandomForest, "forest", size.toInt() );
  QgsApplication::exitQgis();
  return rc;
}
