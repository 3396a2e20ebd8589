#include "bandmerger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QSettings>
#include <QStringList>

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include "enginetext.h"
#include "gdalerror.h"
#include "runfeedback.h"

const char *const MERGE_UTILITY_KEY = "gdalMergeUtility";

QString mergeUtilityName()
{
#ifdef Q_OS_WIN
  const QString defaultName = QStringLiteral( "gdal_merge.bat" );
#else
  const QString defaultName = QStringLiteral( "gdal_merge.py" );
#endif
  QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  const QString name = settings.value( QLatin1String( MERGE_UTILITY_KEY ), defaultName ).toString().trimmed();
  return name.isEmpty() ? defaultName : name;
}

namespace
{
  const QString TRANSLATE_UTILITY = QStringLiteral( "gdal_translate" );
  constexpr int MERGE_NOTICES = 20;
  constexpr int ERROR_TAIL_LINES = 10;
  constexpr int ERROR_TAIL_CHARS = 1000;

  //! The last lines of a child's error output: enough to tell why it failed, short enough for a message box.
  QString errorTail( const QByteArray &output )
  {
    QStringList lines = QString::fromLocal8Bit( output ).trimmed().split( QLatin1Char( '\n' ) );
    if ( lines.size() > ERROR_TAIL_LINES )
      lines = lines.mid( lines.size() - ERROR_TAIL_LINES );
    QString tail = lines.join( QLatin1Char( '\n' ) ).trimmed();
    if ( tail.size() > ERROR_TAIL_CHARS )
      tail = QStringLiteral( "..." ) + tail.right( ERROR_TAIL_CHARS );
    return tail;
  }

  QString withErrorOutput( const QString &what, const QString &errors )
  {
    return errors.isEmpty() ? what : what + QLatin1Char( '\n' ) + errors;
  }

  //! How often a child is looked at for a cancel of the run, in milliseconds.
  constexpr int CANCEL_POLL_MS = 100;

  /**
   * Runs \a program with \a arguments in \a process and waits for it, without a time limit
   * unless the run is cancelled (the child is then killed and \a cancelled set). Returns an empty
   * string when it ran and exited with code 0, otherwise why it did not, with the end of its
   * error output.
   */
  QString runChild( QProcess &process, const QString &program, const QStringList &arguments, RunFeedback *feedback, bool *cancelled )
  {
    qDebug().noquote() << "command:" << ( QStringList( program ) + arguments ).join( QLatin1Char( ' ' ) );
    process.start( program, arguments, QIODevice::ReadOnly );
    bool finished = process.waitForStarted( -1 );
    while ( finished && !process.waitForFinished( CANCEL_POLL_MS ) )
    {
      // It ended between two looks.
      if ( process.state() == QProcess::NotRunning )
        break;
      if ( feedback && feedback->isCancelled() )
      {
        process.kill();
        process.waitForFinished( -1 );
        *cancelled = true;
        return QString();
      }
    }
    const QString errors = errorTail( process.readAllStandardError() );
    process.readAllStandardOutput();

    if ( !finished )
    {
      if ( process.error() == QProcess::FailedToStart )
        return EngineText::tr( "\"%1\" could not be started (%2). Check that GDAL's command-line utilities are installed and on the search path." )
          .arg( program, process.errorString() );
      return withErrorOutput( EngineText::tr( "\"%1\" did not finish (%2)." ).arg( program, process.errorString() ), errors );
    }
    if ( process.exitStatus() == QProcess::CrashExit )
      return withErrorOutput( EngineText::tr( "\"%1\" crashed." ).arg( program ), errors );
    if ( process.exitCode() != 0 )
      return withErrorOutput( EngineText::tr( "\"%1\" exited with code %2." ).arg( program ).arg( process.exitCode() ), errors );
    return QString();
  }

  /**
   * \a path as a child is given it: a relative file on disk as its absolute path, so that a name
   * starting with "-" is never taken for an option; anything else (an absolute path, a GDAL
   * virtual path or connection string) as it is.
   */
  QString childPath( const QString &path )
  {
    const QFileInfo info( path );
    return info.isRelative() && info.exists() ? info.absoluteFilePath() : path;
  }

  //! What stacking needs to know of one raster: its grid, CRS, and each band's type and no-data value.
  struct SourceDescription
  {
      int width = 0;
      int height = 0;
      double geoTransform[6] = { 0, 1, 0, 0, 0, 1 };
      QString wkt;
      QList<GDALDataType> types;
      QList<std::optional<double>> noData;
      int bands() const { return static_cast<int>( types.size() ); }
  };

  //! Describes the raster at \a path; false with \a error set when GDAL cannot open it.
  bool describeSource( const QString &path, SourceDescription *description, QString *error )
  {
    CPLErrorReset();
    GDALDatasetUniquePtr dataset;
    {
      CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
      dataset.reset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    }
    if ( !dataset )
    {
      *error = lastGdalError();
      return false;
    }
    description->width = dataset->GetRasterXSize();
    description->height = dataset->GetRasterYSize();
    dataset->GetGeoTransform( description->geoTransform );
    description->wkt = QString::fromUtf8( dataset->GetProjectionRef() );
    for ( int b = 1; b <= dataset->GetRasterCount(); ++b )
    {
      GDALRasterBand *band = dataset->GetRasterBand( b );
      description->types << band->GetRasterDataType();
      int hasNoData = 0;
      const double value = band->GetNoDataValue( &hasNoData );
      description->noData << ( hasNoData ? std::optional<double>( value ) : std::nullopt );
    }
    return true;
  }

  QString crsName( const QString &wkt )
  {
    if ( wkt.isEmpty() )
      return EngineText::tr( "none" );
    OGRSpatialReference srs;
    if ( srs.importFromWkt( wkt.toUtf8().constData() ) != OGRERR_NONE || !srs.GetName() )
      return wkt.left( 60 );
    return QString::fromUtf8( srs.GetName() );
  }

  bool sameCrs( const QString &a, const QString &b )
  {
    if ( a.isEmpty() || b.isEmpty() )
      return a.isEmpty() == b.isEmpty();
    OGRSpatialReference srsA;
    OGRSpatialReference srsB;
    if ( srsA.importFromWkt( a.toUtf8().constData() ) != OGRERR_NONE || srsB.importFromWkt( b.toUtf8().constData() ) != OGRERR_NONE )
      return a == b;
    return srsA.IsSame( &srsB );
  }

  //! The bounds of a raster's extent: x minimum, y minimum, x maximum, y maximum.
  std::array<double, 4> bounds( const SourceDescription &d )
  {
    const double *g = d.geoTransform;
    const double x1 = g[0] + d.width * g[1] + d.height * g[2];
    const double y1 = g[3] + d.width * g[4] + d.height * g[5];
    return { std::min( g[0], x1 ), std::min( g[3], y1 ), std::max( g[0], x1 ), std::max( g[3], y1 ) };
  }

  QString extentText( const SourceDescription &d )
  {
    const std::array<double, 4> b = bounds( d );
    return EngineText::tr( "%1 x %2 pixels from %3, %4 to %5, %6" )
      .arg( d.width )
      .arg( d.height )
      .arg( b[0], 0, 'g', 12 )
      .arg( b[1], 0, 'g', 12 )
      .arg( b[2], 0, 'g', 12 )
      .arg( b[3], 0, 'g', 12 );
  }

  /**
   * What keeps two rasters from being stacked band on band: a different CRS, pixel size or
   * extent; empty when they lie on one grid.
   */
  QStringList gridDifferences( const SourceDescription &a, const SourceDescription &b )
  {
    QStringList differences;
    if ( !sameCrs( a.wkt, b.wkt ) )
      differences << EngineText::tr( "their CRSs differ (%1 and %2)" ).arg( crsName( a.wkt ), crsName( b.wkt ) );

    const double *ga = a.geoTransform;
    const double *gb = b.geoTransform;
    const double size = std::max( { std::fabs( ga[1] ), std::fabs( ga[2] ), std::fabs( ga[4] ), std::fabs( ga[5] ) } );
    bool samePixels = true;
    for ( int i : { 1, 2, 4, 5 } )
    {
      if ( std::fabs( ga[i] - gb[i] ) > 1e-9 * size )
        samePixels = false;
    }
    if ( !samePixels )
    {
      differences << EngineText::tr( "their pixel sizes differ (%1 x %2 and %3 x %4)" )
                       .arg( std::hypot( ga[1], ga[4] ), 0, 'g', 12 )
                       .arg( std::hypot( ga[2], ga[5] ), 0, 'g', 12 )
                       .arg( std::hypot( gb[1], gb[4] ), 0, 'g', 12 )
                       .arg( std::hypot( gb[2], gb[5] ), 0, 'g', 12 );
    }
    // Corners may differ by a rounding error, far below a pixel.
    const std::array<double, 4> ba = bounds( a );
    const std::array<double, 4> bb = bounds( b );
    bool sameExtent = true;
    for ( size_t i = 0; i < ba.size(); ++i )
    {
      if ( std::fabs( ba[i] - bb[i] ) > 1e-6 * size )
        sameExtent = false;
    }
    if ( !sameExtent )
      differences << EngineText::tr( "their extents differ (%1, and %2)" ).arg( extentText( a ), extentText( b ) );
    return differences;
  }
  //! Gives each band of the merged raster \a merged the no-data value its source band had.
  StepResult restoreNoData( const QString &merged, const QList<SourceDescription> &descriptions )
  {
    QList<std::optional<double>> values;
    bool any = false;
    for ( const SourceDescription &description : descriptions )
    {
      for ( const std::optional<double> &value : description.noData )
      {
        values << value;
        any = any || value.has_value();
      }
    }
    if ( !any )
      return StepResult();
    CPLErrorReset();
    GDALDatasetUniquePtr dataset( GDALDataset::Open( merged.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    if ( !dataset || dataset->GetRasterCount() != values.size() )
      return StepResult::failure( EngineText::tr( "Cannot give the stacked raster %1 its bands' no-data values: %2" ).arg( merged, lastGdalError() ) );
    for ( int b = 0; b < values.size(); ++b )
    {
      if ( values.at( b ) && dataset->GetRasterBand( b + 1 )->SetNoDataValue( *values.at( b ) ) != CE_None )
        return StepResult::failure( EngineText::tr( "Cannot give the stacked raster %1 its bands' no-data values: %2" ).arg( merged, lastGdalError() ) );
    }
    dataset.reset();
    if ( CPLGetLastErrorType() >= CE_Failure )
      return StepResult::failure( EngineText::tr( "Cannot give the stacked raster %1 its bands' no-data values: %2" ).arg( merged, lastGdalError() ) );
    return StepResult();
  }
  //! Describes every source, refusing one that cannot be opened or lies on another grid than the first.
  StepResult describeSources( const QList<RasterSource> &sources, QList<SourceDescription> *descriptions )
  {
    for ( const RasterSource &source : sources )
    {
      QString reason;
      SourceDescription description;
      if ( !describeSource( source.path, &description, &reason ) )
      {
        qDebug().noquote() << "Failed to extract bands from raster" << source.path;
        return StepResult::failure( EngineText::tr( "Cannot open raster %1 (%2): %3" ).arg( source.name, source.path, reason ) );
      }
      // Bands of different grids stacked pixel on pixel would mix unrelated places into one sample.
      if ( !descriptions->isEmpty() )
      {
        const QStringList differences = gridDifferences( descriptions->first(), description );
        if ( !differences.isEmpty() )
        {
          const RasterSource &first = sources.first();
          return StepResult::failure( EngineText::tr( "Cannot stack %1 (%2) and %3 (%4): %5. "
                                                      "Bring them onto one grid first (for example with gdalwarp), then run again." )
                                        .arg( first.name, first.path, source.name, source.path, differences.join( QStringLiteral( "; " ) ) ) );
        }
      }
      *descriptions << description;
    }
    return StepResult();
  }

  /**
   * Returns one data type that holds every band's values (the merge would clip later bands to the
   * first one's); \a mixed tells whether the bands differ in type.
   */
  GDALDataType stackDataType( const QList<SourceDescription> &descriptions, bool *mixed )
  {
    GDALDataType stackType = descriptions.first().types.value( 0, GDT_Byte );
    *mixed = false;
    for ( const SourceDescription &description : descriptions )
    {
      for ( const GDALDataType type : description.types )
      {
        *mixed = *mixed || type != stackType;
        stackType = GDALDataTypeUnion( stackType, type );
      }
    }
    return stackType;
  }

  //! How the band files of a stack are named and how far the work is, shared by its steps.
  struct StackLayout
  {
      QDir dir;
      int shares = 1; //!< every band file is one share of the work, the merge one more
      int digits = 2; //!< width of the band files' numbers
  };

  //! Extracts every band of every source into its own file in the stack's folder, in order.
  StepResult extractBands( QProcess &process, const QList<RasterSource> &sources, const QList<SourceDescription> &descriptions, const StackLayout &layout,
                           RunFeedback *feedback, QStringList *bandFiles )
  {
    int bandsDone = 0;
    int bandsOfRaster = 1;
    const QMetaObject::Connection progress =
      QObject::connect( &process, QOverload<int, QProcess::ExitStatus>::of( &QProcess::finished ), [&]( int, QProcess::ExitStatus ) {
        ++bandsDone;
        if ( feedback )
          feedback->setStepProgress( static_cast<double>( bandsDone ) / bandsOfRaster );
      } );
    int number = 1;
    bool cancelled = false;
    StepResult result;
    for ( int s = 0; s < sources.size() && result.ok(); ++s )
    {
      const RasterSource &source = sources.at( s );
      const int bands = descriptions.at( s ).bands();
      bandsDone = 0;
      bandsOfRaster = std::max( 1, bands );
      if ( feedback )
        feedback->startStep( QStringLiteral( "Preparing " ) + source.name, static_cast<double>( number - 1 ) / layout.shares,
                             static_cast<double>( number - 1 + bands ) / layout.shares );
      for ( int band = 1; band <= bands; ++band )
      {
        const QString fileName = QStringLiteral( "raster_%1.tif" ).arg( number, layout.digits, 10, QLatin1Char( '0' ) );
        const QStringList arguments { QStringLiteral( "-b" ), QString::number( band ), childPath( source.path ), layout.dir.absoluteFilePath( fileName ) };
        const QString problem = runChild( process, TRANSLATE_UTILITY, arguments, feedback, &cancelled );
        if ( cancelled )
        {
          result = StepResult::cancelled();
          break;
        }
        if ( !problem.isEmpty() )
        {
          qDebug().noquote() << "Failed to extract bands from raster" << source.path;
          result = StepResult::failure( EngineText::tr( "Cannot extract band %1 of raster %2 (%3): %4" ).arg( band ).arg( source.name, source.path, problem ) );
          break;
        }
        *bandFiles << fileName;
        ++number;
      }
    }
    QObject::disconnect( progress );
    return result;
  }

  //! Stacks \a bandFiles, in plain string order of their names, into \a merged with \a mergeUtility.
  StepResult mergeBandFiles( QProcess &process, const QString &mergeUtility, const StackLayout &layout, QStringList bandFiles,
                             const QList<SourceDescription> &descriptions, RunFeedback *feedback, const QString &merged )
  {
    int notices = 0;
    QObject::connect( &process, &QProcess::readyReadStandardOutput, [&]() {
      // Each notice counts; the text itself is not needed, so it does not pile up either.
      process.readAllStandardOutput();
      ++notices;
      if ( feedback )
        feedback->setStepProgress( std::min( 1.0, static_cast<double>( notices ) / MERGE_NOTICES ) );
    } );

    if ( feedback )
      feedback->startStep( QStringLiteral( "Merge bands" ), static_cast<double>( layout.shares - 1 ) / layout.shares, 1 );

    bandFiles.sort( Qt::CaseSensitive );
    // The merge utility would update an existing output file instead of writing a new one.
    if ( QFileInfo::exists( merged ) && !QFile::remove( merged ) )
    {
      qDebug().noquote() << "Failed to merge bands into single raster";
      return StepResult::failure( EngineText::tr( "Cannot merge the bands into one raster: the old file %1 cannot be removed." ).arg( merged ) );
    }
    bool mixedTypes = false;
    const GDALDataType stackType = stackDataType( descriptions, &mixedTypes );
    QStringList arguments { QStringLiteral( "-separate" ), QStringLiteral( "-of" ), QStringLiteral( "HFA" ) };
    if ( mixedTypes )
      arguments << QStringLiteral( "-ot" ) << QString::fromLatin1( GDALGetDataTypeName( stackType ) );
    arguments << QStringLiteral( "-o" ) << merged;
    arguments += bandFiles;

    process.setWorkingDirectory( layout.dir.absolutePath() );
    bool cancelled = false;
    const QString problem = runChild( process, mergeUtility, arguments, feedback, &cancelled );
    if ( cancelled )
      return StepResult::cancelled();
    if ( !problem.isEmpty() )
    {
      qDebug().noquote() << "Failed to merge bands into single raster";
      return StepResult::failure( EngineText::tr( "Cannot merge the bands into one raster: %1" ).arg( problem ) );
    }
    if ( !QFileInfo( merged ).isFile() )
    {
      qDebug().noquote() << "Failed to merge bands into single raster";
      return StepResult::failure( EngineText::tr( "Cannot merge the bands into one raster: \"%1\" finished without writing %2." ).arg( mergeUtility, merged ) );
    }
    // The merge keeps no band's no-data value; each band gets its own back.
    return restoreNoData( merged, descriptions );
  }
} // namespace

StepResult mergeBands( const QList<RasterSource> &sources, const QString &workDir, const QString &mergeUtility, RunFeedback *feedback, QString *mergedPath )
{
  if ( sources.isEmpty() )
    return StepResult::failure( EngineText::tr( "There is no raster to merge." ) );
  const QFileInfo workDirInfo( workDir );
  if ( workDir.isEmpty() || !workDirInfo.isDir() )
    return StepResult::failure( EngineText::tr( "The working directory %1 does not exist." ).arg( workDir ) );

  GDALAllRegister();

  QList<SourceDescription> descriptions;
  const StepResult described = describeSources( sources, &descriptions );
  if ( !described.ok() )
    return described;

  // The children get absolute paths: the merge runs inside the working directory.
  StackLayout layout;
  layout.dir = QDir( workDirInfo.absoluteFilePath() );
  for ( const SourceDescription &description : std::as_const( descriptions ) )
    layout.shares += description.bands();
  // Names as wide as the largest number, so that their sorted order is the bands' order whatever
  // their count (raster_001.tif ... raster_150.tif); at least two digits.
  layout.digits = std::max( 2, static_cast<int>( QString::number( layout.shares - 1 ).size() ) );

  // One child-process object serves every child of this call.
  QProcess process;
  process.setProcessChannelMode( QProcess::SeparateChannels );
  process.setReadChannel( QProcess::StandardOutput );

  QStringList bandFiles;
  const StepResult extracted = extractBands( process, sources, descriptions, layout, feedback, &bandFiles );
  if ( !extracted.ok() )
    return extracted;

  const QString merged = layout.dir.absoluteFilePath( QStringLiteral( "output.img" ) );
  const StepResult stacked = mergeBandFiles( process, mergeUtility, layout, bandFiles, descriptions, feedback, merged );
  if ( !stacked.ok() )
    return stacked;

  if ( feedback )
    feedback->endStep();
  if ( mergedPath )
    *mergedPath = merged;
  return StepResult();
}
