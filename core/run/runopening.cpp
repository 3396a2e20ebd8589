/*
 * Brings a run to the point where its raster is open and its window is known: it stages the output
 * file, reads a saved model if one is applied, stacks several rasters into one and opens the
 * raster to classify. The functions share one RunContext, fill in the fields that later steps
 * read, and report a problem as a failed StepResult. A saved model must be loaded before
 * openRunRaster(), whose last step compares the model's band count with that of the opened raster.
 */
#include "runopening.h"

#include <QDebug>
#include <QDir>
#include <QObject>
#include <QStringList>

#include "bandmerger.h"
#include "classificationrun.h"
#include "enginetext.h"
#include "modelfile.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "trainingsamples.h"
#include "vrtcycle.h"

namespace
{
  //! Refuses a saved model trained on another number of bands than \a bands of \a what.
  StepResult checkBandCount( const RunContext &run, int bands, const QString &what )
  {
    // A run that trains its own model has no saved band count to compare, so it passes.
    if ( run.request.modelPath.isEmpty() || run.model.varCount() == bands )
      return StepResult();
    return StepResult::failure( EngineText::tr( "The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same "
                                                "bands, in the same order, as the one it was trained on." )
                                  .arg( QDir::toNativeSeparators( run.request.modelPath ) )
                                  .arg( run.model.varCount() )
                                  .arg( what )
                                  .arg( bands ) );
  }
} // namespace

StepResult stageRunOutput( RunContext &run )
{
  QString error;
  // Returns without touching outputTemp, which stays empty. The plan's tree path is used when
  // there is one, the forest path otherwise.
  if ( run.request.trainOnly )
  {
    // A run that only trains writes its model (and report) and no map.
    const QString model = run.plan.tree().path.isEmpty() ? run.plan.forest().path : run.plan.tree().path;
    if ( run.transaction.stage( model, &error ).isEmpty() )
      return StepResult::failure( EngineText::tr( "The model file %1 cannot be created. Choose a folder you can write to and a valid file name.\nError: %2" )
                                    .arg( QDir::toNativeSeparators( model ), error ) );
    return StepResult();
  }
  run.outputTemp = run.transaction.stage( run.plan.output().path, &error );
  if ( run.outputTemp.isEmpty() )
    return run.outputFailure( error );
  return StepResult();
}

StepResult loadSavedModel( RunContext &run )
{
  const QString path = run.request.modelPath;
  QString error;
  // load() receives this by address; the value it holds afterwards decides below whether a
  // probability can be given.
  ClassifierAlgorithm kind = ClassifierAlgorithm::DecisionTree;
  // The map of a saved model has the classes of the run that trained it.
  const cv::Ptr<cv::ml::DTrees> model = ModelFile::load( path, &kind, &error, &run.legend );
  if ( !model )
    return StepResult::failure( error );
  run.model.setExactMean( true );
  if ( !run.model.build( *model, &error ) )
    return StepResult::failure( EngineText::tr( "The model file %1 cannot be used: %2" ).arg( QDir::toNativeSeparators( path ), error ) );
  if ( run.request.probability )
  {
    // A forest's votes need nothing but the forest; a tree's leaf shares need its training samples, which the file does not hold.
    if ( kind == ClassifierAlgorithm::RandomForest )
      run.withProbability = run.probability.build( *model, run.model, TrainingSamples( run.model.varCount() ), run.legend, &error );
    // A missing probability is only a warning: withProbability stays false and the run goes on to
    // write its map.
    if ( !run.withProbability )
      run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                                EngineText::tr( "The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the "
                                                "file); the map is written without it. A saved forest gives it." )
                                  .arg( QDir::toNativeSeparators( path ) ) );
  }
  // Counts the bands of a stack before it is made, so a model that does not fit is refused without
  // the work of merging. Rasters of 3 and 4 bands give 7, which a model of 6 bands refuses. A
  // single raster is left to the check in openRunRaster().
  if ( run.request.rasters.size() > 1 )
  {
    int bands = 0;
    for ( const RasterSource &raster : run.request.rasters )
    {
      const RasterFileInfo info( raster.path );
      // With one raster unreadable the sum would be too small and the message about bands
      // misleading, so the comparison is dropped and the raster's own failure is left to the steps
      // that use it.
      if ( !info.isValid() )
        return StepResult();
      bands += info.bandCount();
    }
    return checkBandCount( run, bands, EngineText::tr( "the stack of the %1 rasters" ).arg( run.request.rasters.size() ) );
  }
  return StepResult();
}

StepResult stackRunRasters( RunContext &run, const QString &workDir, QString *stacked )
{
  run.beginStage( RunStage::Stacking );
  // An utility named in the request takes precedence; an empty name means the default one.
  const QString utility = run.request.mergeUtility.isEmpty() ? mergeUtilityName() : run.request.mergeUtility;
  return mergeBands( run.request.rasters, workDir, utility, &run.feedback, stacked );
}

StepResult openRunRaster( RunContext &run, const QString &inputPath, GDALDatasetUniquePtr *input )
{
  // A reference into the outcome, so what is learned about the raster is recorded there even when
  // a later check refuses the run.
  RasterFileInfo &info = run.outcome.rasterInfo;
  *input = info.openDataset( inputPath );
  if ( !*input )
    return StepResult::failure( info.lastError() + QStringLiteral( "\n" ) + EngineText::tr( "Please check that the raster exists and is readable." ) );
  qDebug() << "input raster opened";
  qDebug() << "Band count" << info.bandCount();
  if ( info.bandCount() < 1 )
    return StepResult::failure( EngineText::tr( "The input raster %1 has no band. Select a raster with bands and run again." ).arg( inputPath ) );
  // GDAL opens a VRT that is its own source, and fails at the first read with advice about its pool of datasets.
  const QString cycle = findVrtCycle( inputPath );
  if ( !cycle.isEmpty() )
    return StepResult::failure( EngineText::tr( "The raster %1 is a VRT that refers to itself through its sources (%2), so none of its pixels can be "
                                                "read. Make its sources the files that hold the pixels." )
                                  .arg( QDir::toNativeSeparators( inputPath ), cycle ) );
  const RunRequest &request = run.request;
  // This limit depends on the raster, so it can be tested only now that the band count is known.
  // With 8 bands, 9 variables are refused, while 8 and the special value 0 pass. A saved model is
  // exempt because its trees are already grown.
  if ( request.modelPath.isEmpty() && request.algorithm == ClassifierAlgorithm::RandomForest && request.parameters.forestSplitVars > info.bandCount() )
    return StepResult::failure(
      EngineText::tr( "The random forest's variables per split (%1) exceed the raster's %2 bands. Use at most %2, or 0 for the square root of the band count." )
        .arg( request.parameters.forestSplitVars )
        .arg( info.bandCount() ) );
  const int width = static_cast<int>( info.width() );
  const int height = static_cast<int>( info.height() );
  // From here on run.window holds real bounds even for a whole raster. Whether the user asked for
  // a window must still be read from request.window, as needsContext() does.
  run.window = request.window.isEmpty() ? RasterWindow::whole( width, height ) : request.window;
  // Must pass before the grid is derived from the window. In a raster 1000 pixels wide, a window
  // at column 900 with a width of 200 would end at 1100 and is refused.
  if ( !run.window.fitsIn( width, height ) )
    return StepResult::failure( EngineText::tr( "The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. "
                                                "Choose a window inside the raster." )
                                  .arg( run.window.toString(), inputPath )
                                  .arg( width )
                                  .arg( height ) );
  run.windowGrid = request.window.isEmpty() ? info : info.window( run.window );
  QStringList names;
  for ( const RasterSource &raster : request.rasters )
    names << raster.path;
  // Built from the paths in the request, since inputPath may be the stacked file, a name the user
  // never gave.
  run.rasterName = names.size() == 1 ? names.first() : EngineText::tr( "stacked from %1" ).arg( names.join( QStringLiteral( ", " ) ) );
  // Needs the dataset just opened as well as the request's own no-data value.
  run.noData = NoDataValues::fromDataset( input->get(), request.noDataValue );
  // Also covers a stack, including one whose bands loadSavedModel() could not count because a
  // raster was unreadable at that time.
  return checkBandCount( run, info.bandCount(), EngineText::tr( "the raster %1" ).arg( QDir::toNativeSeparators( inputPath ) ) );
}
