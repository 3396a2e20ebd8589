#include "bandmerger.h"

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
   * unless the run is cancelled (the child is then killed and \a canceled set). Returns an empty
   * string when it ran and exited with code 0, otherwise why it did not, with the end of its
   * error output.
   */
  QString runChild( QProcess &process, const QString &program, const QStringList &arguments, RunFeedback *feedback, bool *canceled )
  {
    qDebug().noquote() << "command:" << ( QStringList( program ) + arguments ).join( QLatin1Char( ' ' ) );
    process.start( program, arguments, QIODevice::ReadOnly );
    bool finished = process.waitForStarted( -1 );
    while ( finished && !process.waitForFinished( CANCEL_POLL_MS ) )
    {
      // It ended between two looks.
      if ( process.state() == QProcess::NotRunning )
        break;
      if ( feedback && feedback->isCanceled() )
      {
        process.kill();
        process.waitForFinished( -1 );
        *canceled = true;
        return QString();
      }
    }
    const QString errors = errorTail( process.readAllStandardError() );
    process.readAllStandardOutput();

    if ( !finished )
    {
      if ( process.error() == QProcess::FailedToStart )
        return QObject::tr( "\"%1\" could not be started (%2). Check that GDAL's command-line utilities are installed and on the search path." )
          .arg( program, process.errorString() );
      return withErrorOutput( QObject::tr( "\"%1\" did not finish (%2)." ).arg( program, process.errorString() ), errors );
    }
    if ( process.exitStatus() == QProcess::CrashExit )
      return withErrorOutput( QObject::tr( "\"%1\" crashed." ).arg( program ), errors );
    if ( process.exitCode() != 0 )
      return withErrorOutput( QObject::tr( "\"%1\" exited with code %2." ).arg( program ).arg( process.exitCode() ), errors );
    return QString();
  }

  //! Band count of \a path, or -1 with \a error set when GDAL cannot open it.
  int bandCount( const QString &path, QString *error )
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
      return -1;
    }
    return dataset->GetRasterCount();
  }
} // namespace

StepResult mergeBands( const QList<RasterSource> &sources, const QString &workDir, const QString &mergeUtility, RunFeedback *feedback, QString *mergedPath )
{
  if ( sources.isEmpty() )
    return StepResult::failure( QObject::tr( "There is no raster to merge." ) );
  const QFileInfo workDirInfo( workDir );
  if ( workDir.isEmpty() || !workDirInfo.isDir() )
    return StepResult::failure( QObject::tr( "The working directory %1 does not exist." ).arg( workDir ) );
  // The children get absolute paths: the merge runs inside the working directory.
  const QDir dir( workDirInfo.absoluteFilePath() );

  GDALAllRegister();

  // Every band file is one share of the work, the merge one more.
  QList<int> bandCounts;
  for ( const RasterSource &source : sources )
  {
    QString reason;
    const int bands = bandCount( source.path, &reason );
    if ( bands < 0 )
    {
      qDebug().noquote() << "Failed to extract bands from raster" << source.path;
      return StepResult::failure( QObject::tr( "Cannot open raster %1 (%2): %3" ).arg( source.name, source.path, reason ) );
    }
    bandCounts << bands;
  }
  int shares = 1;
  for ( const int bands : std::as_const( bandCounts ) )
    shares += bands;

  // One child-process object serves every child of this call.
  QProcess process;
  process.setProcessChannelMode( QProcess::SeparateChannels );
  process.setReadChannel( QProcess::StandardOutput );

  int bandsDone = 0;
  int bandsOfRaster = 1;
  QMetaObject::Connection progress =
    QObject::connect( &process, QOverload<int, QProcess::ExitStatus>::of( &QProcess::finished ), [&]( int, QProcess::ExitStatus ) {
      ++bandsDone;
      if ( feedback )
        feedback->setStepProgress( static_cast<double>( bandsDone ) / bandsOfRaster );
    } );

  QStringList bandFiles;
  int number = 1;
  bool canceled = false;
  for ( int s = 0; s < sources.size(); ++s )
  {
    const RasterSource &source = sources.at( s );
    const int bands = bandCounts.at( s );
    bandsDone = 0;
    bandsOfRaster = std::max( 1, bands );
    if ( feedback )
      feedback->startStep( QStringLiteral( "Preparing " ) + source.name, static_cast<double>( number - 1 ) / shares,
                           static_cast<double>( number - 1 + bands ) / shares );
    for ( int band = 1; band <= bands; ++band )
    {
      const QString fileName = QStringLiteral( "raster_%1.tif" ).arg( number, 2, 10, QLatin1Char( '0' ) );
      const QStringList arguments { QStringLiteral( "-b" ), QString::number( band ), source.path, dir.absoluteFilePath( fileName ) };
      const QString problem = runChild( process, TRANSLATE_UTILITY, arguments, feedback, &canceled );
      if ( canceled )
        return StepResult::canceled();
      if ( !problem.isEmpty() )
      {
        qDebug().noquote() << "Failed to extract bands from raster" << source.path;
        return StepResult::failure( QObject::tr( "Cannot extract band %1 of raster %2 (%3): %4" ).arg( band ).arg( source.name, source.path, problem ) );
      }
      bandFiles << fileName;
      ++number;
    }
  }

  QObject::disconnect( progress );
  int notices = 0;
  QObject::connect( &process, &QProcess::readyReadStandardOutput, [&]() {
    // Each notice counts; the text itself is not needed, so it does not pile up either.
    process.readAllStandardOutput();
    ++notices;
    if ( feedback )
      feedback->setStepProgress( std::min( 1.0, static_cast<double>( notices ) / MERGE_NOTICES ) );
  } );

  if ( feedback )
    feedback->startStep( QStringLiteral( "Merge bands" ), static_cast<double>( shares - 1 ) / shares, 1 );

  // Only the files written above are stacked, in plain string order of their names.
  bandFiles.sort( Qt::CaseSensitive );
  const QString merged = dir.absoluteFilePath( QStringLiteral( "output.img" ) );
  // The merge utility would update an existing output file instead of writing a new one.
  if ( QFileInfo::exists( merged ) && !QFile::remove( merged ) )
  {
    qDebug().noquote() << "Failed to merge bands into single raster";
    return StepResult::failure( QObject::tr( "Cannot merge the bands into one raster: the old file %1 cannot be removed." ).arg( merged ) );
  }
  const QStringList arguments =
    QStringList { QStringLiteral( "-separate" ), QStringLiteral( "-of" ), QStringLiteral( "HFA" ), QStringLiteral( "-o" ), merged } + bandFiles;

  process.setWorkingDirectory( dir.absolutePath() );
  const QString problem = runChild( process, mergeUtility, arguments, feedback, &canceled );
  if ( canceled )
    return StepResult::canceled();
  if ( !problem.isEmpty() )
  {
    qDebug().noquote() << "Failed to merge bands into single raster";
    return StepResult::failure( QObject::tr( "Cannot merge the bands into one raster: %1" ).arg( problem ) );
  }
  if ( !QFileInfo( merged ).isFile() )
  {
    qDebug().noquote() << "Failed to merge bands into single raster";
    return StepResult::failure( QObject::tr( "Cannot merge the bands into one raster: \"%1\" finished without writing %2." ).arg( mergeUtility, merged ) );
  }

  if ( feedback )
    feedback->endStep();
  if ( mergedPath )
    *mergedPath = merged;
  return StepResult();
}
