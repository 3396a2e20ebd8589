/*
 * Runs one classification from request to outcome: it refuses a run that would overwrite an input
 * raster, stacks several rasters into one, classifies the result and optionally smooths it. A
 * single raster skips the stacking and is classified from its own path. Each stage leaves its
 * StepResult in the outcome, and the first failure or cancel ends the run there. The grid that
 * classify() reads stays in the outcome, where the smoothing takes it up.
 */
#include "classificationrun.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

#include "companionpath.h"
#include "progresssink.h"
#include "rastersmoother.h"

namespace
{
  //! Compares paths as the file system would resolve them, existing or not.
  QString normalizedPath( const QString &path )
  {
    const QFileInfo info( path );
    const QString canonical = info.canonicalFilePath();
    if ( !canonical.isEmpty() )
      return canonical;
    // canonicalFilePath() is empty for a file that does not exist yet, as an output often is, so
    // its folder is resolved instead and the name put back. With /data/link pointing to
    // /data/real, a new /data/link/out.tif becomes /data/real/out.tif. If the folder is missing
    // too, the cleaned absolute path has to do.
    const QString dir = QFileInfo( info.absolutePath() ).canonicalFilePath();
    return QDir::cleanPath( ( dir.isEmpty() ? info.absolutePath() : dir ) + QStringLiteral( "/" ) + info.fileName() );
  }

  //! Removes the run's working directory however the run ends.
  class WorkDirGuard
  {
    public:
      explicit WorkDirGuard( QTemporaryDir *dir )
        : mDir( dir )
      {}
      ~WorkDirGuard()
      {
        // A directory that could not be created has nothing to remove.
        if ( mDir && mDir->isValid() )
          removeDirectory( mDir->path() );
      }
      WorkDirGuard( const WorkDirGuard & ) = delete;
      WorkDirGuard &operator=( const WorkDirGuard & ) = delete;

    private:
      QTemporaryDir *mDir = nullptr;
  };
  //! Reads the grid of \a inputPath and classifies it; the stacked raster's directory must outlive this.
  StepResult classify( const QString &inputPath, const RunRequest &request, const QStringList &inputs, ProgressSink &sink, RunOutcome &outcome )
  {
    // Opened into the outcome rather than a local, because the smoothing needs the same grid after
    // this returns.
    if ( !outcome.rasterInfo.open( inputPath ) )
      return StepResult::failure( outcome.rasterInfo.lastError() + QStringLiteral( "\n" ) + QObject::tr( "Please check that the raster exists and is readable." ) );

    ClassifyOptions options;
    options.inputPath = inputPath;
    options.outputPath = request.outputPath;
    options.presenceLayers = request.presenceLayers;
    options.absenceLayers = request.absenceLayers;
    options.algorithm = request.algorithm;
    options.discreteLabels = request.discreteLabels;
    options.savePoints = request.savePoints;
    options.protectedPaths = inputs;
    options.transformContext = request.transformContext;
    return classifyRaster( outcome.rasterInfo, options, sink, &outcome.summary );
  }
} // namespace

QStringList filesWrittenBy( const RunRequest &request )
{
  // Must name each file a run can write, since the overwrite check sees only this list. A decision
  // tree with saved points and smoothing gives 1 + 1 + 5 + 1 = 8 files.
  QStringList files { request.outputPath };
  if ( request.algorithm == ClassifierAlgorithm::DecisionTree )
    files << companionPath( request.outputPath, QStringLiteral( "_tree.yaml" ) );
  if ( request.savePoints )
  {
    for ( const char *ext : { ".shp", ".shx", ".dbf", ".prj", ".cpg" } )
      files << companionPath( request.outputPath, QStringLiteral( "_train_points" ) + QLatin1String( ext ) );
  }
  if ( request.generalize )
    files << smoothedPath( request.outputPath );
  return files;
}

RunOutcome runClassification( const RunRequest &request, ProgressSink &sink )
{
  RunOutcome outcome;
  outcome.outputPath = request.outputPath;

  if ( request.rasters.isEmpty() || request.outputPath.isEmpty() )
  {
    outcome.result = StepResult::failure( QObject::tr( "There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again." ) );
    return outcome;
  }

  QStringList inputs;
  for ( const RasterSource &raster : request.rasters )
    inputs << normalizedPath( raster.path );
  for ( const QString &file : filesWrittenBy( request ) )
  {
    // Both sides are normalized, so a relative path or a link to an input is still recognised.
    if ( inputs.contains( normalizedPath( file ) ) )
    {
      outcome.result = StepResult::failure( QObject::tr( "The run would write %1, which is one of the input rasters. Please choose another output file." ).arg( QDir::toNativeSeparators( file ) ) );
      return outcome;
    }
  }

  const bool stacked = request.rasters.size() > 1;
  // The two extra steps are the advances of mergeBands().
  sink.startTotal( stacked ? 7 : 5 );

  if ( stacked )
  {
    // A private directory of this run's own, removed however the run ends.
    QTemporaryDir workDir( QDir::tempPath() + QStringLiteral( "/arboluxXXXXXX" ) );
    workDir.setAutoRemove( false );
    // Declared after workDir and so destroyed before it, while the pointer it holds is still good.
    const WorkDirGuard guard( &workDir );
    if ( !workDir.isValid() )
    {
      outcome.result = StepResult::failure( QObject::tr( "Can't create temporary directory in %1: %2" ).arg( QDir::toNativeSeparators( QDir::tempPath() ), workDir.errorString() ) );
      return outcome;
    }
    const QString utility = request.mergeUtility.isEmpty() ? mergeUtilityName() : request.mergeUtility;
    QString inputPath;
    outcome.result = mergeBands( request.rasters, workDir.path(), utility, sink, &inputPath );
    if ( !outcome.result.ok() )
      return outcome;
    // Has to stay inside this block: the guard deletes the stacked raster at the closing brace.
    outcome.result = classify( inputPath, request, inputs, sink, outcome );
  }
  else
  {
    outcome.result = classify( request.rasters.first().path, request, inputs, sink, outcome );
  }
  if ( !outcome.result.ok() )
    return outcome;

  if ( request.generalize )
  {
    outcome.result = smoothRaster( request.outputPath, outcome.rasterInfo, request.kernelSize );
    if ( !outcome.result.ok() )
      return outcome;
    // Set only once smoothing has succeeded; after a failure there, the classified raster is still
    // on disk.
    outcome.smoothedPath = smoothedPath( request.outputPath );
  }

  sink.finishTotal();
  return outcome;
}
