#include "commandlinerun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QObject>

#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <qgscoordinatetransformcontext.h>
#include <qgsproviderregistry.h>
#include <qgsvectorlayer.h>

#include "classificationrun.h"
#include "commandline.h"
#include "requestcheck.h"
#include "ogrfeaturesource.h"
#include "runerror.h"
#include "runfeedback.h"
#include "terminalprogress.h"

namespace
{
  //! True when GDAL can reach \a path: a file on disk, or a path of one of its virtual file systems ("/vsizip/...").
  bool gdalPathExists( const QString &path )
  {
    if ( QFileInfo::exists( path ) )
      return true;
    VSIStatBufL stat;
    return VSIStatExL( path.toUtf8().constData(), &stat, VSI_STAT_EXISTS_FLAG ) == 0;
  }

  /**
   * The layers of the vector file \a path when it holds more than one (a GeoPackage, a folder of
   * shapefiles); empty for a file of one layer or one OGR cannot open.
   */
  QStringList layerNamesIfSeveral( const QString &path )
  {
    const CPLErrorStateBackuper errorState;
    const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    const GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY ) );
    QStringList names;
    if ( !dataset || dataset->GetLayerCount() < 2 )
      return names;
    for ( int i = 0; i < dataset->GetLayerCount(); ++i )
      names << QString::fromUtf8( dataset->GetLayer( i )->GetName() );
    return names;
  }

  /**
   * Opens "PATH" or "PATH|layername=NAME", a layer with a class field when \a classField, into
   * \a source; false with \a error set when it cannot be used. A file layer of one geometry type is read through OGR directly; any other URI, and any
   * layer OGR cannot open so, through a QGIS layer kept in \a owned, which gives the reasons.
   */
  bool openVectorLayer( const QString &uri, bool classField, std::vector<std::unique_ptr<QgsVectorLayer>> &owned, VectorSource *source, QString *error )
  {
    const QVariantMap parts = QgsProviderRegistry::instance()->decodeUri( QStringLiteral( "ogr" ), uri );
    const QString path = parts.value( QStringLiteral( "path" ) ).toString();
    // Before OGR opens it: a named pipe would keep the open waiting for a writer.
    const StepResult kind = checkInputFile( QObject::tr( "The layer file" ), path );
    if ( !kind.ok() )
    {
      *error = kind.message();
      return false;
    }
    if ( !gdalPathExists( path ) )
    {
      *error = QObject::tr( "Vector layer %1 does not exist." ).arg( path );
      return false;
    }
    QString name = parts.value( QStringLiteral( "layerName" ) ).toString();
    // Without a layer named, OGR would take the first one: often the other class.
    if ( name.isEmpty() && !parts.value( QStringLiteral( "layerId" ) ).isValid() )
    {
      const QStringList layers = layerNamesIfSeveral( path );
      if ( !layers.isEmpty() )
      {
        *error = QObject::tr( "%1 holds several layers (%2). Name the one to use: \"%1|layername=%3\"." )
                   .arg( path, layers.join( QStringLiteral( ", " ) ), layers.first() );
        return false;
      }
    }
    if ( name.isEmpty() )
      name = QFileInfo( path ).completeBaseName();
    if ( std::shared_ptr<OgrFeatureSource> direct = OgrFeatureSource::openUri( uri ) )
    {
      *source = VectorSource::fromOgr( direct, name, uri );
      return true;
    }
    auto layer = std::make_unique<QgsVectorLayer>( uri, name, QStringLiteral( "ogr" ) );
    if ( !layer->isValid() )
    {
      const QString missing = OgrFeatureSource::missingCompanion( path );
      *error = missing.isEmpty() ? QObject::tr( "Cannot open %1 as a vector layer." ).arg( uri ) : missing;
      return false;
    }
    // A layer of geometry collections (or of any geometry) has no single geometry type, but geometries.
    if ( layer->wkbType() == QgsWkbTypes::NoGeometry )
    {
      *error = classField ? QObject::tr( "Layer %1 has no geometry, so it cannot mark where its classes are." ).arg( uri )
                          : QObject::tr( "Layer %1 has no geometry, so it cannot mark presence or absence." ).arg( uri );
      return false;
    }
    *source = VectorSource::fromLayer( layer.get() );
    owned.push_back( std::move( layer ) );
    return true;
  }

  void printLine( FILE *stream, const QString &text )
  {
    std::fprintf( stream, "%s\n", text.toLocal8Bit().constData() );
  }

  //! What a run from layers with a class field made, from how many samples of how many classes, in how long.
  QString classFieldSummary( const RunRequest &request, const RunOutcome &outcome, const QString &seconds )
  {
    long long samples = 0;
    for ( const auto &entry : outcome.summary.classSamples )
      samples += entry.second;
    const QString model = outcome.treePath.isEmpty() ? outcome.forestPath : outcome.treePath;
    return ( request.trainOnly ? QObject::tr( "Trained %1 in %2 s from %3 samples of %4 classes." ).arg( model, seconds )
                               : QObject::tr( "Classified %1 in %2 s from %3 samples of %4 classes." ).arg( outcome.outputPath, seconds ) )
      .arg( samples )
      .arg( outcome.summary.classSamples.size() );
  }

  //! What a finished run tells: what it made, from what, in how long; the files it wrote; the report.
  void printSummary( const CommandLine &command, const RunOutcome &outcome, qint64 milliseconds )
  {
    const RunRequest &request = command.request;
    const QString seconds = QString::number( milliseconds / 1000.0, 'f', 2 );
    const QString model = outcome.treePath.isEmpty() ? outcome.forestPath : outcome.treePath;
    const QString summary = !request.trainingLayers.isEmpty() ? classFieldSummary( request, outcome, seconds )
                            : request.trainOnly               ? QObject::tr( "Trained %1 in %2 s from %3 presence and %4 absence samples." )
                                                    .arg( model, seconds )
                                                    .arg( outcome.summary.presenceSamples )
                                                    .arg( outcome.summary.absenceSamples )
                            : request.modelPath.isEmpty()
                              ? QObject::tr( "Classified %1 in %2 s from %3 presence and %4 absence samples." )
                                  .arg( outcome.outputPath, seconds )
                                  .arg( outcome.summary.presenceSamples )
                                  .arg( outcome.summary.absenceSamples )
                              : QObject::tr( "Classified %1 in %2 s with the model %3." ).arg( outcome.outputPath, seconds, request.modelPath );
    printLine( stderr, summary );
    if ( outcome.summary.noDataSamples > 0 )
      printLine( stderr, QObject::tr( "%1 samples on pixels without data were left out." ).arg( outcome.summary.noDataSamples ) );
    if ( outcome.summary.noDataPixels > 0 )
      printLine( stderr, QObject::tr( "%1 pixels have no data: 255 in the map, its no-data value." ).arg( outcome.summary.noDataPixels ) );
    for ( const QString &file : { outcome.treePath, outcome.forestPath, outcome.pointsPath, outcome.smoothedPath, outcome.probabilityPath, outcome.reportPath,
                                  outcome.reportPagePath } )
    {
      if ( !file.isEmpty() && !( request.trainOnly && file == model ) )
        printLine( stderr, QStringLiteral( "  " ) + file );
    }
    // The report goes to standard output: it is the run's result for a reader, progress is not. A
    // saved model applied trains nothing, so it has none.
    if ( !outcome.reportPath.isEmpty() )
    {
      printLine( stdout, outcome.report.text() );
      // A reader that went away ("| head -1") is told of, as any other failed write; the files are in place.
      if ( std::fflush( stdout ) != 0 || std::ferror( stdout ) )
        printLine( stderr, QObject::tr( "arbolux-classify: The report could not be written to standard output: %1. It is in %2." )
                             .arg( QString::fromLocal8Bit( std::strerror( errno ) ), outcome.reportPath ) );
    }
  }
} // namespace

StepResult openInputs( CommandLine &command, std::vector<std::unique_ptr<QgsVectorLayer>> &owned )
{
  for ( const RasterSource &raster : std::as_const( command.request.rasters ) )
  {
    const StepResult kind = checkInputFile( QObject::tr( "The raster" ), raster.path );
    if ( !kind.ok() )
      return kind;
    if ( !gdalPathExists( raster.path ) )
      return StepResult::failure( QObject::tr( "Raster %1 does not exist." ).arg( raster.path ) );
  }
  RunRequest &request = command.request;
  const QList<QPair<const QStringList *, QList<VectorSource> *>> sides { { &command.presence, &request.presenceLayers },
                                                                         { &command.absence, &request.absenceLayers },
                                                                         { &command.validationPresence, &request.validationPresenceLayers },
                                                                         { &command.validationAbsence, &request.validationAbsenceLayers },
                                                                         { &command.training, &request.trainingLayers },
                                                                         { &command.validation, &request.validationLayers } };
  for ( const auto &[uris, layers] : sides )
  {
    const bool classField = layers == &request.trainingLayers || layers == &request.validationLayers;
    for ( const QString &uri : *uris )
    {
      QString error;
      VectorSource source;
      if ( !openVectorLayer( uri, classField, owned, &source, &error ) )
        return StepResult::failure( error );
      *layers << source;
    }
  }
  return StepResult();
}

StepResult runCommandLine( CommandLine command, RunFeedback &feedback )
{
  std::vector<std::unique_ptr<QgsVectorLayer>> owned;
  const StepResult opened = openInputs( command, owned );
  if ( !opened.ok() )
    return opened;
  // The transforms a new project would use (the user's default datum transforms), without a
  // project: its auxiliary storage keeps temporary files that a killed run would leave behind.
  QgsCoordinateTransformContext transformContext;
  transformContext.readSettings();
  command.request.transformContext = transformContext;

  TerminalProgress progress( stderr, command.quiet, feedback );
  QElapsedTimer timer;
  timer.start();
  // What the run throws ends up here, once its files are removed and its threads joined.
  RunOutcome outcome;
  try
  {
    outcome = runClassification( command.request, feedback );
  }
  catch ( ... )
  {
    outcome.result = StepResult::failure( describeRunException( std::current_exception() ) );
  }
  progress.finish();
  if ( outcome.result.ok() && !command.quiet )
    printSummary( command, outcome, timer.elapsed() );
  return outcome.result;
}

void printCommandLineError( const QString &message )
{
  std::fprintf( stderr, "arbolux-classify: %s\n", message.toLocal8Bit().constData() );
}
