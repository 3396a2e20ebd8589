#include "runprediction.h"

#include <algorithm>
#include <vector>

#include <QDebug>
#include <QDir>
#include <QObject>

#include <cpl_error.h>

#include "bytegeotiff.h"
#include "classificationrun.h"
#include "enginetext.h"
#include "gdalerror.h"
#include "outputtransaction.h"
#include "rasterpredictor.h"
#include "rastersmoother.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"

namespace
{
  //! Rows of a window of the probability copied out of its context at once.
  constexpr int COPY_ROWS = 256;

  /**
   * Creates the probability raster \a path on \a grid: the one band of presence (as the map,
   * with the no-data value), or one band per class of \a legend, each described by its class's
   * name, in code order.
   */
  GDALDatasetUniquePtr createProbability( const QString &path, const RasterFileInfo &grid, const ClassLegend &legend, QString *error )
  {
    if ( legend.isPresenceAbsence() || legend.isEmpty() )
    {
      GDALDatasetUniquePtr probability = createByteGeoTiff( path, grid, error );
      if ( probability && probability->GetRasterBand( 1 )->SetNoDataValue( ProbabilityModel::NO_VALUE ) != CE_None )
        probability.reset();
      return probability;
    }
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    CPLErrorReset();
    // Grey bands: GTiff's default for 3 or 4 Byte bands is RGB(A), which would show the classes'
    // shares as colours and take the fourth class for transparency.
    const char *const options[] = { "PHOTOMETRIC=MINISBLACK", nullptr };
    GDALDatasetUniquePtr probability( driver ? driver->Create( path.toUtf8().constData(), static_cast<int>( grid.width() ), static_cast<int>( grid.height() ),
                                                               legend.count(), GDT_Byte, const_cast<char **>( options ) )
                                             : nullptr );
    if ( !probability )
    {
      *error = lastGdalError();
      return nullptr;
    }
    double geoTransform[6];
    grid.getGeoTransform( geoTransform );
    probability->SetGeoTransform( geoTransform );
    probability->SetProjection( grid.projection().toUtf8().constData() );
    for ( int b = 0; b < legend.count(); ++b )
    {
      GDALRasterBand *band = probability->GetRasterBand( b + 1 );
      band->SetDescription( legend.name( b ).toUtf8().constData() );
      if ( band->SetNoDataValue( ProbabilityModel::NO_VALUE ) != CE_None )
        return nullptr;
    }
    return probability;
  }

  /**
   * Copies \a window of the probability raster \a context into a new probability raster \a path on
   * \a grid, every band, a strip of rows at a time.
   */
  StepResult copyProbabilityWindow( const RunContext &run, const QString &context, const QString &path, const RasterWindow &window )
  {
    const QString name = run.plan.probability().path;
    const GDALDatasetUniquePtr source( GDALDataset::Open( context.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    QString error;
    GDALDatasetUniquePtr copy = source ? createProbability( path, run.windowGrid, run.legend, &error ) : nullptr;
    if ( !copy )
      return StepResult::failure( EngineText::tr( "The probability raster %1 cannot be created: %2" ).arg( name, source ? error : lastGdalError() ) );
    const int bands = copy->GetRasterCount();
    std::vector<unsigned char> rows( static_cast<size_t>( bands ) * static_cast<size_t>( window.width ) * COPY_ROWS );
    for ( int row = 0; row < window.height; row += COPY_ROWS )
    {
      const int n = std::min( COPY_ROWS, window.height - row );
      if ( source->RasterIO( GF_Read, window.xOffset, window.yOffset + row, window.width, n, rows.data(), window.width, n, GDT_Byte, bands, nullptr, 0, 0, 0,
                             nullptr ) != CE_None ||
           copy->RasterIO( GF_Write, 0, row, window.width, n, rows.data(), window.width, n, GDT_Byte, bands, nullptr, 0, 0, 0, nullptr ) != CE_None )
        return StepResult::failure( EngineText::tr( "Completing the probability raster %1 failed.\nError: %2" ).arg( name, lastGdalError() ) );
    }
    CPLErrorReset();
    copy.reset();
    if ( CPLGetLastErrorType() >= CE_Failure )
      return StepResult::failure( EngineText::tr( "Completing the probability raster %1 failed.\nError: %2" ).arg( name, lastGdalError() ) );
    return StepResult();
  }

  /**
   * Stages the probability raster into \a temp when the model gives one; when it was asked for
   * but cannot be given, the one an earlier run left there goes at the commit, as it does not
   * belong to the new map.
   */
  StepResult stageProbability( RunContext &run, QString *temp )
  {
    if ( run.withProbability )
    {
      QString error;
      *temp = run.transaction.stage( run.plan.probability().path, &error );
      if ( temp->isEmpty() )
        return StepResult::failure( EngineText::tr( "The probability raster %1 cannot be created: %2" ).arg( run.plan.probability().path, error ) );
    }
    else if ( run.request.probability )
    {
      QString ignored;
      run.transaction.removeOnCommit( run.plan.probability().path, &ignored );
    }
    return StepResult();
  }

  /**
   * Predicts \a window of \a input into a new raster \a path on \a grid (known as \a name), and
   * its presence probability into \a probabilityPath unless that is empty.
   */
  StepResult predictWindow( RunContext &run, GDALDataset *input, const RasterWindow &window, const RasterFileInfo &grid, const QString &path,
                            const QString &name, const QString &probabilityPath )
  {
    QString error;
    GDALDatasetUniquePtr output = createByteGeoTiff( path, grid, &error );
    if ( !output )
      return run.outputFailure( error );
    qDebug() << "output raster created";
    GDALDatasetUniquePtr probability;
    if ( !probabilityPath.isEmpty() )
    {
      probability = createProbability( probabilityPath, grid, run.legend, &error );
      if ( !probability )
        return StepResult::failure( EngineText::tr( "The probability raster %1 cannot be created: %2" ).arg( run.plan.probability().path, error ) );
    }

    run.feedback.startStep( QStringLiteral( "Classification" ) );
    RasterPredictor predictor( input, output.get(), run.model, &run.feedback );
    predictor.setWindow( window );
    predictor.setLegend( run.legend );
    if ( probability )
      predictor.setProbability( probability.get(), &run.probability );
    predictor.setNoData( run.noData );
    const StepResult predicted = predictor.run();
    if ( !predicted.ok() )
      return predicted;
    run.feedback.endStep();
    run.outcome.summary.noDataPixels = predictor.noDataPixels();
    // A map of presence and absence has a no-data value where its input has one, or NaNs; none
    // otherwise. A window cannot see the NaNs of the others, so the windows of a raster whose
    // bands may hold NaN all get one, and their mosaic has one value. A map of classes always has it.
    if ( run.noData.hasValues() || predictor.noDataPixels() > 0 || ( !run.request.window.isEmpty() && run.noData.isActive() ) ||
         !run.legend.isPresenceAbsence() )
      output->GetRasterBand( 1 )->SetNoDataValue( NoDataValues::mapValue() );

    // Closing the outputs completes the files; a failure there is a failed run.
    for ( GDALDatasetUniquePtr *dataset : { &output, &probability } )
    {
      CPLErrorReset();
      dataset->reset();
      if ( CPLGetLastErrorType() >= CE_Failure )
        return StepResult::failure( EngineText::tr( "Completing the output raster %1 failed. Check the free space of its folder.\nError: %2" )
                                      .arg( dataset == &output ? name : run.plan.probability().path, lastGdalError() ) );
    }
    return StepResult();
  }

  /**
   * Predicts \a context, the window grown by the smoothing's reach, into \a workDir and cuts the
   * window out of it into the output (and the same of the probability into \a probabilityTemp);
   * \a contextPath is then the file the smoothing reads.
   */
  StepResult predictInContext( RunContext &run, GDALDataset *input, const RasterWindow &context, const QString &workDir, const QString &probabilityTemp,
                               QString *contextPath )
  {
    const QString output = run.plan.output().path;
    *contextPath = QDir( workDir ).filePath( QStringLiteral( "context.tif" ) );
    const QString contextProbability = probabilityTemp.isEmpty() ? QString() : QDir( workDir ).filePath( QStringLiteral( "context_probability.tif" ) );
    StepResult predicted = predictWindow( run, input, context, run.outcome.rasterInfo.window( context ), *contextPath, output, contextProbability );
    if ( !predicted.ok() )
      return predicted;
    // A kernel of 1 copies: the output is the window's part of its context, pixel for pixel.
    run.smoothedWindow = run.window.within( context );
    predicted = smoothRasterWindow( { *contextPath, run.outputTemp, output, output }, run.windowGrid, run.smoothedWindow, 1 );
    if ( !predicted.ok() )
      return predicted;
    if ( !contextProbability.isEmpty() && !run.legend.isPresenceAbsence() )
    {
      predicted = copyProbabilityWindow( run, contextProbability, probabilityTemp, run.smoothedWindow );
      if ( !predicted.ok() )
        return predicted;
      run.outcome.probabilityPath = run.plan.probability().path;
    }
    else if ( !contextProbability.isEmpty() )
    {
      const QString name = run.plan.probability().path;
      predicted = smoothRasterWindow( { contextProbability, probabilityTemp, name, name }, run.windowGrid, run.smoothedWindow, 1 );
      if ( !predicted.ok() )
        return predicted;
      const GDALDatasetUniquePtr copy( GDALDataset::Open( probabilityTemp.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
      if ( !copy || copy->GetRasterBand( 1 )->SetNoDataValue( ProbabilityModel::NO_VALUE ) != CE_None )
        return StepResult::failure( EngineText::tr( "Completing the probability raster %1 failed.\nError: %2" ).arg( name, lastGdalError() ) );
      run.outcome.probabilityPath = name;
    }
    return StepResult();
  }
} // namespace

StepResult predictRunOutput( RunContext &run, GDALDataset *input, const QString &workDir, QString *classified )
{
  run.beginStage( RunStage::Prediction );
  const RasterFileInfo &info = run.outcome.rasterInfo;
  const RasterWindow context = run.window.grown( run.smoothingMargin(), static_cast<int>( info.width() ), static_cast<int>( info.height() ) );
  QString probabilityTemp;
  const StepResult staged = stageProbability( run, &probabilityTemp );
  if ( !staged.ok() )
    return staged;
  if ( !run.needsContext() || context == run.window )
  {
    const StepResult predicted = predictWindow( run, input, run.window, run.windowGrid, run.outputTemp, run.plan.output().path, probabilityTemp );
    if ( predicted.ok() )
    {
      *classified = run.outputTemp;
      run.outcome.probabilityPath = probabilityTemp.isEmpty() ? QString() : run.plan.probability().path;
    }
    return predicted;
  }

  QString contextPath;
  const StepResult predicted = predictInContext( run, input, context, workDir, probabilityTemp, &contextPath );
  if ( predicted.ok() )
    *classified = contextPath;
  return predicted;
}
