#include "runsampling.h"

#include <algorithm>
#include <limits>

#include <QDebug>
#include <QObject>

#include <cpl_error.h>

#include <qgscoordinatereferencesystem.h>

#include "classificationrun.h"
#include "enginetext.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"
#include "samplingmessages.h"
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
      long long emptyValidation = 0; //!< validation features left out because their class is empty
      QString rasterReason;          //!< why the raster gives no layer a sample (placed by control points only); empty when none
      QString presenceReasons;       //!< why the presence (or class field) layers gave no sample, when they gave none
      QString absenceReasons;
      bool presenceOff = false; //!< a presence (or class field) layer gave none for lying off the raster
      bool absenceOff = false;
  };

  //! The reasons of \a counts for a message: the raster's, then those of the presence layers and of the absence layers when asked, then \a hint.
  QString reasonsOf( const TrainingCounts &counts, bool presence, bool absence, const QString &hint = QString() )
  {
    QStringList parts { counts.rasterReason };
    if ( presence )
      parts << counts.presenceReasons;
    if ( absence )
      parts << counts.absenceReasons;
    parts << hint;
    parts.removeAll( QString() );
    return parts.join( QLatin1Char( ' ' ) );
  }

  //! True for a run trained from layers with a class field.
  bool fromClassField( const RunContext &run )
  {
    return !run.request.trainingLayers.isEmpty();
  }

  //! Says in \a counts why the layers gave no sample: \a tallies holds those of the training layers, presence first.
  void explainEmptyClasses( const RunContext &run, const QList<LayerTally> &tallies, TrainingCounts *counts )
  {
    const QList<VectorSource> &first = fromClassField( run ) ? run.request.trainingLayers : run.request.presenceLayers;
    const RasterFileInfo &info = run.outcome.rasterInfo;
    counts->rasterReason = SamplingMessages::rasterReason( info, run.rasterName );
    counts->presenceReasons = SamplingMessages::noSampleReasons( first, tallies.mid( 0, first.size() ), info, run.rasterName, &counts->presenceOff );
    counts->absenceReasons = SamplingMessages::noSampleReasons( run.request.absenceLayers, tallies.mid( first.size(), run.request.absenceLayers.size() ), info,
                                                                run.rasterName, &counts->absenceOff );
  }

  //! The training layers of a run, those whose CRS decides how their coordinates are taken.
  QList<VectorSource> trainingLayers( const RunRequest &request )
  {
    return request.presenceLayers + request.absenceLayers + request.trainingLayers;
  }

  //! Says, before sampling, which layers or raster lack a CRS and how their coordinates are taken.
  void warnAboutMissingCrs( RunContext &run )
  {
    for ( const QString &warning : SamplingMessages::georeferenceWarnings( trainingLayers( run.request ), run.outcome.rasterInfo, run.rasterName ) )
      run.feedback.pushWarning( QStringLiteral( "Arbolux" ), warning );
  }

  //! Reads the layers of a run from layers with a class field, each feature with its class code; false when cancelled.
  bool collectClasses( RunContext &run, TrainingSampler &sampler, TrainingSamples &samples, TrainingSamples &validation, TrainingCounts *counts )
  {
    const RunRequest &request = run.request;
    if ( !sampler.collectClassFieldData( samples, request.trainingLayers, run.plan.trainingClasses() ) )
      return false;
    counts->stats = sampler.stats();
    explainEmptyClasses( run, counts->stats.layers, counts );
    if ( !sampler.collectClassFieldData( validation, request.validationLayers, run.plan.validationClasses() ) )
      return false;
    counts->emptyValidation = sampler.stats().emptyClass - counts->stats.emptyClass;
    return true;
  }

  //! Reads every layer of the request; false when cancelled.
  bool collectSamples( RunContext &run, GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation, TrainingCounts *counts )
  {
    const RunRequest &request = run.request;
    TrainingSampler sampler( run.outcome.rasterInfo, input, request.transformContext, &run.feedback );
    sampler.setNoData( run.noData );
    warnAboutMissingCrs( run );
    long long features = 0;
    for ( const QList<VectorSource> *layers : { &request.presenceLayers, &request.absenceLayers, &request.validationPresenceLayers,
                                                &request.validationAbsenceLayers, &request.trainingLayers, &request.validationLayers } )
    {
      for ( const VectorSource &layer : *layers )
        features += std::max( 0LL, layer.featureCount );
    }
    sampler.setFeatureTotal( features );
    if ( fromClassField( run ) )
      return collectClasses( run, sampler, samples, validation, counts );
    if ( !sampler.collectTrainData( samples, request.presenceLayers, 1 ) )
      return false;
    counts->presenceNoData = sampler.stats().noData;
    if ( !sampler.collectTrainData( samples, request.absenceLayers, 0, static_cast<int>( request.presenceLayers.size() ) ) )
      return false;
    counts->absenceNoData = sampler.stats().noData - counts->presenceNoData;
    counts->stats = sampler.stats();
    explainEmptyClasses( run, counts->stats.layers, counts );
    // Validation samples are taken by the same rules, into a set of their own that no model sees.
    return sampler.collectTrainData( validation, request.validationPresenceLayers, 1 ) &&
           sampler.collectTrainData( validation, request.validationAbsenceLayers, 0, static_cast<int>( request.validationPresenceLayers.size() ) );
  }

  //! Refuses samples that could not all be read: the model would be trained on what happened to be readable.
  StepResult checkReads( const RunContext &run, const SamplingStats &stats )
  {
    if ( stats.readErrors > 0 )
      return StepResult::failure( EngineText::tr( "The raster %1 cannot be read under the training layers (%2 samples): %3\n"
                                                  "Check that the raster, and every file it refers to (a VRT's sources), exists and is readable." )
                                    .arg( run.rasterName )
                                    .arg( stats.readErrors )
                                    .arg( stats.firstReadError ) );
    return StepResult();
  }

  QString overlapHint()
  {
    return EngineText::tr( "Check that the layers overlap the raster and hold features." );
  }

  QString noDataHint( long long dropped )
  {
    return EngineText::tr( "All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster's no-data value." )
      .arg( dropped );
  }

  //! Refuses presence and absence samples that miss a class.
  StepResult checkPresenceAbsence( const TrainingCounts &counts, long long presence, long long absence )
  {
    const SamplingStats &stats = counts.stats;
    const long long total = presence + absence;
    if ( total <= 0 && stats.noData > 0 )
      return StepResult::failure(
        EngineText::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( noDataHint( stats.noData ) ) );
    if ( total <= 0 )
      return StepResult::failure(
        EngineText::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( reasonsOf( counts, true, true, overlapHint() ) ) );
    if ( presence <= 0 && counts.presenceNoData > 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected for presence. %1" ).arg( noDataHint( counts.presenceNoData ) ) );
    if ( presence <= 0 && counts.presenceOff )
      return StepResult::failure( EngineText::tr( "No training samples were collected for presence. The presence layers may not overlap the raster. %1" )
                                    .arg( reasonsOf( counts, true, false, overlapHint() ) ) );
    if ( presence <= 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected for presence. %1" ).arg( reasonsOf( counts, true, false ) ) );
    if ( absence <= 0 && counts.absenceNoData > 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected for absence. %1" ).arg( noDataHint( counts.absenceNoData ) ) );
    if ( absence <= 0 && counts.absenceOff )
      return StepResult::failure( EngineText::tr( "No training samples were collected for absence. The absence layers may not overlap the raster. %1" )
                                    .arg( reasonsOf( counts, false, true, overlapHint() ) ) );
    if ( absence <= 0 )
      return StepResult::failure( EngineText::tr( "No training samples were collected for absence. %1" ).arg( reasonsOf( counts, false, true ) ) );
    return StepResult();
  }

  /**
   * Refuses samples of a run from a class field that give fewer than two classes, naming those
   * without samples; warns of a class without samples when enough others have some.
   */
  StepResult checkClasses( RunContext &run, const TrainingCounts &counts, const std::map<int, long long> &collected )
  {
    const SamplingStats &stats = counts.stats;
    const QString hint =
      stats.noData > 0 ? EngineText::tr( "%1 samples fell on pixels without data. %2" ).arg( stats.noData ).arg( overlapHint() ) : overlapHint();
    if ( collected.empty() )
      return StepResult::failure( EngineText::tr( "No training samples were collected from the training layers. %1" )
                                    .arg( stats.noData > 0 ? noDataHint( stats.noData ) : reasonsOf( counts, true, false, overlapHint() ) ) );
    QStringList missing;
    for ( const ClassLegend::Entry &entry : run.legend.entries() )
    {
      if ( collected.find( entry.code ) == collected.end() )
        missing << entry.name;
    }
    const QString absent = missing.join( QStringLiteral( ", " ) );
    if ( collected.size() < 2 )
      return StepResult::failure( EngineText::tr( "Training samples were collected for one class only, %1: a map needs at least two. No sample was "
                                                  "collected for %2; their features may lie outside the raster. %3" )
                                    .arg( run.legend.nameOf( collected.begin()->first ), absent, hint ) );
    if ( !missing.isEmpty() )
      run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                                EngineText::tr( "No training sample was collected for %1: their features lie outside the raster or on pixels without "
                                                "data, so the map cannot show them." )
                                  .arg( absent ) );
    return StepResult();
  }

  //! The name of class \a code in messages: "presence", "absence", or the class field's name for it.
  QString classText( const RunContext &run, int code )
  {
    if ( run.legend.isPresenceAbsence() )
      return code == 1 ? EngineText::tr( "presence" ) : EngineText::tr( "absence" );
    return run.legend.nameOf( code );
  }

  //! The classes of \a counts in the order messages name them: presence first, else by code.
  std::vector<std::pair<int, long long>> inMessageOrder( const RunContext &run, const std::map<int, long long> &counts )
  {
    std::vector<std::pair<int, long long>> ordered( counts.begin(), counts.end() );
    if ( run.legend.isPresenceAbsence() )
      std::reverse( ordered.begin(), ordered.end() );
    return ordered;
  }

  //! Keeps the same number of samples of every class, drawn with the run's seed, and says so.
  void balance( RunContext &run, TrainingSamples &samples )
  {
    // The forest's seed, spread over all bits so that neighbouring seeds draw unrelated subsets.
    const unsigned long long seed = SUBSET_SEED ^ ( 0xBF58476D1CE4E5B9ULL * ( static_cast<unsigned long long>( run.request.parameters.seed ) + 1 ) );
    const std::map<int, long long> thinned = samples.keepBalanced( run.request.maxSamplesPerClass, seed );
    if ( thinned.empty() )
      return;
    QStringList before;
    for ( const auto &[code, count] : inMessageOrder( run, thinned ) )
      before << EngineText::tr( "%1 gave %2" ).arg( classText( run, code ) ).arg( count );
    run.feedback.pushInfo( EngineText::tr( "The classes are balanced (the balanceClasses setting or --balance): each is trained on %1 samples, an even "
                                           "random subset of the larger ones (%2)." )
                             .arg( samples.countOf( thinned.begin()->first ) )
                             .arg( before.join( QStringLiteral( "; " ) ) ) );
  }

  //! Keeps at most the set number of samples per class, an even random subset of a larger class (the same one on every run), and says so.
  void keepTheMost( RunContext &run, TrainingSamples &samples )
  {
    const long long most = run.request.maxSamplesPerClass;
    const std::map<int, long long> thinned = samples.keepAtMost( most, SUBSET_SEED );
    for ( const auto &[code, count] : inMessageOrder( run, thinned ) )
    {
      const QString text = run.legend.isPresenceAbsence()
                             ? EngineText::tr( "The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, "
                                               "set by the maxSamplesPerClass setting or --max-samples)." )
                             : EngineText::tr( "The training layers gave %2 samples of the class %1; an even random subset of %3 of them is used (the "
                                               "most per class, set by the maxSamplesPerClass setting or --max-samples)." );
      run.feedback.pushInfo( text.arg( classText( run, code ) ).arg( count ).arg( most ) );
    }
  }

  /**
   * Thins the samples, as training time and memory grow with them and a million of a class say
   * what many millions say: at most the most per class, or with balance on, as many of every
   * class as of the smallest.
   */
  void thin( RunContext &run, TrainingSamples &samples )
  {
    if ( run.request.balance )
      balance( run, samples );
    else
      keepTheMost( run, samples );
    RunSummary &summary = run.outcome.summary;
    summary.classSamples = samples.classCounts();
    if ( run.legend.isPresenceAbsence() )
    {
      summary.presenceSamples = samples.countOf( 1 );
      summary.absenceSamples = samples.count() - summary.presenceSamples;
    }
  }

  /**
   * Keeps the first failure GDAL reports on this thread while it lives: the shapefile writer goes
   * on past failed writes (a full disk, a file size limit) and reports success.
   */
  class FirstGdalFailure
  {
    public:
      FirstGdalFailure() { CPLPushErrorHandlerEx( record, this ); }
      ~FirstGdalFailure() { CPLPopErrorHandler(); }
      FirstGdalFailure( const FirstGdalFailure & ) = delete;
      FirstGdalFailure &operator=( const FirstGdalFailure & ) = delete;

      QString message() const { return mMessage; }

    private:
      static void CPL_STDCALL record( CPLErr type, CPLErrorNum, const char *text )
      {
        auto *self = static_cast<FirstGdalFailure *>( CPLGetErrorHandlerUserData() );
        if ( type >= CE_Failure && self->mMessage.isEmpty() )
          self->mMessage = QString::fromUtf8( text ).trimmed();
      }

      QString mMessage;
  };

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
    if ( error.isEmpty() )
    {
      const FirstGdalFailure failure;
      if ( writeTrainingPoints( samples, run.outcome.rasterInfo, tempShp, run.request.transformContext, &error ) )
      {
        if ( failure.message().isEmpty() )
        {
          run.outcome.pointsPath = points.path;
          return;
        }
        error = EngineText::tr( "%1 Check the free space of its folder." ).arg( failure.message() );
      }
    }
    for ( const QString &part : points.files )
      run.transaction.discard( part );
    run.feedback.pushWarning( QStringLiteral( "Save error" ), EngineText::tr( "Export to vector file failed.\nError: %1" ).arg( error ) );
  }
} // namespace

StepResult sampleRunLayers( RunContext &run, GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation )
{
  run.beginStage( RunStage::Sampling );
  run.legend = fromClassField( run ) ? run.plan.trainingClasses().legend() : ClassLegend::presenceAbsence();
  AccuracyReport &report = run.outcome.report;
  report.legend = run.legend;
  run.feedback.startStep( QStringLiteral( "Collect train data" ) );
  const QString untransformable = SamplingMessages::untransformableLayers( trainingLayers( run.request ) + run.request.validationPresenceLayers +
                                                                             run.request.validationAbsenceLayers + run.request.validationLayers,
                                                                           run.outcome.rasterInfo, run.rasterName, run.request.transformContext );
  if ( !untransformable.isEmpty() )
    return StepResult::failure( untransformable );
  TrainingCounts counts;
  if ( !collectSamples( run, input, samples, validation, &counts ) )
    return StepResult::cancelled();
  run.feedback.endStep();
  for ( const QString &notice : SamplingMessages::afterSampling( counts.stats, run.request.rasters, run.rasterName ) )
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ), notice );

  const long long total = samples.count();
  qDebug() << "Feature count" << total;
  RunSummary &summary = run.outcome.summary;
  summary.outsideRaster = counts.stats.outsideRaster;
  summary.noDataSamples = counts.stats.noData;
  report.emptyClassFeatures = counts.stats.emptyClass;
  report.emptyValidationClassFeatures = counts.emptyValidation;
  const std::map<int, long long> collected = samples.classCounts();
  summary.classSamples = collected;
  StepResult checked = checkReads( run, counts.stats );
  if ( run.legend.isPresenceAbsence() )
  {
    const long long presence = samples.countOf( 1 );
    const long long absence = total - presence;
    summary.presenceSamples = presence;
    summary.absenceSamples = absence;
    if ( checked.ok() )
      checked = checkPresenceAbsence( counts, presence, absence );
    if ( checked.ok() )
    {
      summary.presenceCollected = presence;
      summary.absenceCollected = absence;
    }
  }
  else if ( checked.ok() )
  {
    checked = checkClasses( run, counts, collected );
  }
  if ( !checked.ok() )
    return checked;
  summary.classCollected = collected;
  thin( run, samples );
  if ( samples.count() > std::numeric_limits<int>::max() )
    return StepResult::failure( ( run.legend.isPresenceAbsence()
                                    ? EngineText::tr( "There are too many training samples (%1). Use smaller presence and absence layers." )
                                    : EngineText::tr( "There are too many training samples (%1). Use smaller training layers." ) )
                                  .arg( samples.count() ) );

  if ( run.request.savePoints )
    savePoints( run, samples );
  return run.feedback.isCancelled() ? StepResult::cancelled() : StepResult();
}
