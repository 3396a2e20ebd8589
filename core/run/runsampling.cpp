#include "runsampling.h"

#include <algorithm>
#include <limits>

#include <QDebug>
#include <QObject>

#include <qgscoordinatereferencesystem.h>

#include "classificationrun.h"
#include "enginetext.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"
#include "trainingpoints.h"
#include "trainingsampler.h"
#include "trainingsamples.h"

namespace
{
  //! The seed of the subset drawn from a class with more samples than the most a class keeps.
  constexpr unsigned long long SUBSET_SEED = 0x41726275'6C757831ULL;

  //! What the training layers gave, counted before the validation layers are read.
  struct TrainingCounts
  {
      SamplingStats stats;
      long long presenceNoData = 0;
      long long absenceNoData = 0;
  };

  //! Says, before sampling, which layers or raster lack a CRS and how their coordinates are taken.
  void warnAboutMissingCrs( RunContext &run )
  {
    const QString wkt = run.outcome.rasterInfo.projection();
    const QgsCoordinateReferenceSystem rasterCrs = wkt.isEmpty() ? QgsCoordinateReferenceSystem() : QgsCoordinateReferenceSystem::fromWkt( wkt );
    bool layerHasCrs = false;
    for ( const QList<VectorSource> *layers : { &run.request.presenceLayers, &run.request.absenceLayers } )
    {
      for ( const VectorSource &layer : *layers )
      {
        layerHasCrs = layerHasCrs || layer.crs.isValid();
        if ( !layer.crs.isValid() && rasterCrs.isValid() )
          run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                                    EngineText::tr( "The layer %1 has no CRS: its coordinates are taken to be in the raster's CRS (%2)." )
                                      .arg( layer.name, rasterCrs.userFriendlyIdentifier() ) );
      }
    }
    if ( !rasterCrs.isValid() && layerHasCrs )
      run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                                EngineText::tr( "The raster %1 has no CRS: the layers' coordinates are taken to be in its grid's units, without reprojection." )
                                  .arg( run.rasterName ) );
  }

  //! Reads every layer of the request; false when cancelled.
  bool collectSamples( RunContext &run, GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation, TrainingCounts *counts )
  {
    const RunRequest &request = run.request;
    TrainingSampler sampler( run.outcome.rasterInfo, input, request.transformContext, &run.feedback );
    sampler.setNoData( run.noData );
    warnAboutMissingCrs( run );
    long long features = 0;
    for ( const QList<VectorSource> *layers :
          { &request.presenceLayers, &request.absenceLayers, &request.validationPresenceLayers, &request.validationAbsenceLayers } )
    {
      for ( const VectorSource &layer : *layers )
        features += std::max( 0LL, layer.featureCount );
    }
    sampler.setFeatureTotal( features );
    if ( !sampler.collectTrainData( samples, request.presenceLayers, 1 ) )
      return false;
    counts->presenceNoData = sampler.stats().noData;
    if ( !sampler.collectTrainData( samples, request.absenceLayers, 0, static_cast<int>( request.presenceLayers.size() ) ) )
      return false;
    counts->absenceNoData = sampler.stats().noData - counts->presenceNoData;
    counts->stats = sampler.stats();
    // Validation samples are taken by the same rules, into a set of their own that no model sees.
    return sampler.collectTrainData( validation, request.validationPresenceLayers, 1 ) &&
           sampler.collectTrainData( validation, request.validationAbsenceLayers, 0, static_cast<int>( request.validationPresenceLayers.size() ) );
  }

  //! Refuses samples that could not all be read, or that miss a class.
  StepResult checkSamples( const RunContext &run, const TrainingCounts &counts, long long presence, long long absence )
  {
    const SamplingStats &stats = counts.stats;
    // Samples that could not be read would leave the model trained on what happened to be readable.
    if ( stats.readErrors > 0 )
      return StepResult::failure( EngineText::tr( "The raster %1 cannot be read under the training layers (%2 samples): %3\n"
                                                  "Check that the raster, and every file it refers to (a VRT's sources), exists and is readable." )
                                    .arg( run.rasterName )
                                    .arg( stats.readErrors )
                                    .arg( stats.firstReadError ) );

    const QString overlapHint = EngineText::tr( "Check that the layers overlap the raster and hold features." );
    const auto noDataHint = []( long long dropped ) {
      return EngineText::tr(
               "All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster's no-data value." )
        .arg( dropped );
    };
    const long long total = presence + absence;
    if ( total <= 0 && stats.noData > 0 )
      return StepResult::failure(
        EngineText::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( noDataHint( stats.noData ) ) );
    if ( total <= 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( overlapHint ) );
    if ( presence <= 0 && counts.presenceNoData > 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected for presence. %1" ).arg( noDataHint( counts.presenceNoData ) ) );
    if ( presence <= 0 )
      return StepResult::failure(
        EngineText::tr( "No training samples were collected for presence. The presence layers may not overlap the raster. %1" ).arg( overlapHint ) );
    if ( absence <= 0 && counts.absenceNoData > 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected for absence. %1" ).arg( noDataHint( counts.absenceNoData ) ) );
    if ( absence <= 0 )
      return StepResult::failure(
        EngineText::tr( "No training samples were collected for absence. The absence layers may not overlap the raster. %1" ).arg( overlapHint ) );
    return StepResult();
  }

  /**
   * Keeps at most the set number of samples per class, an even random subset of a larger class
   * (the same one on every run), and says so: training time and memory grow with the samples,
   * and a million of a class say what many millions say.
   */
  void thin( RunContext &run, TrainingSamples &samples )
  {
    const long long most = run.request.maxSamplesPerClass;
    const std::map<int, long long> thinned = samples.keepAtMost( most, SUBSET_SEED );
    // Presence (1) first.
    for ( auto it = thinned.rbegin(); it != thinned.rend(); ++it )
    {
      const auto &entry = *it;
      run.feedback.pushInfo( EngineText::tr( "The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, "
                                             "set by the maxSamplesPerClass setting or --max-samples)." )
                               .arg( entry.first == 1 ? EngineText::tr( "presence" ) : EngineText::tr( "absence" ) )
                               .arg( entry.second )
                               .arg( most ) );
    }
    RunSummary &summary = run.outcome.summary;
    summary.presenceSamples = samples.countOf( 1 );
    summary.absenceSamples = samples.count() - summary.presenceSamples;
  }

  //! Writes the training points; a failure is a notice and the run goes on without them.
  void savePoints( RunContext &run, const TrainingSamples &samples )
  {
    const RunPlan::Product points = run.plan.points();
    QString error;
    QString tempShp;
    for ( const QString &part : points.files )
    {
      const QString temp = run.transaction.stage( part, &error );
      if ( temp.isEmpty() )
        break;
      if ( tempShp.isEmpty() )
        tempShp = temp;
    }
    if ( error.isEmpty() && writeTrainingPoints( samples, run.outcome.rasterInfo, tempShp, run.request.transformContext, &error ) )
    {
      run.outcome.pointsPath = points.path;
      return;
    }
    for ( const QString &part : points.files )
      run.transaction.discard( part );
    run.feedback.pushWarning( QStringLiteral( "Save error" ), EngineText::tr( "Export to vector file failed.\nError: %1" ).arg( error ) );
  }
} // namespace

StepResult sampleRunLayers( RunContext &run, GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation )
{
  run.beginStage( RunStage::Sampling );
  run.feedback.startStep( QStringLiteral( "Collect train data" ) );
  TrainingCounts counts;
  if ( !collectSamples( run, input, samples, validation, &counts ) )
    return StepResult::cancelled();
  run.feedback.endStep();

  const long long total = samples.count();
  const long long presence = samples.countOf( 1 );
  const long long absence = total - presence;
  qDebug() << "Feature count" << total;
  RunSummary &summary = run.outcome.summary;
  summary.presenceSamples = presence;
  summary.absenceSamples = absence;
  summary.outsideRaster = counts.stats.outsideRaster;
  summary.noDataSamples = counts.stats.noData;

  const StepResult checked = checkSamples( run, counts, presence, absence );
  if ( !checked.ok() )
    return checked;
  summary.presenceCollected = presence;
  summary.absenceCollected = absence;
  thin( run, samples );
  if ( samples.count() > std::numeric_limits<int>::max() )
    return StepResult::failure( EngineText::tr( "There are too many training samples (%1). Use smaller presence and absence layers." ).arg( samples.count() ) );

  if ( run.request.savePoints )
    savePoints( run, samples );
  return run.feedback.isCancelled() ? StepResult::cancelled() : StepResult();
}
