#include "accuracyassessment.h"

#include <cmath>

#include <QObject>

#include "accuracyreport.h"
#include "crossvalidation.h"
#include "enginetext.h"
#include "flattreemodel.h"
#include "runrequest.h"
#include "samplecensus.h"
#include "trainingsamples.h"

namespace
{
  //! Fewer samples of a class than this and a model of it cannot be trusted.
  constexpr long long FEW_SAMPLES = 10;

  //! A validation overall accuracy this far below the training fit means over-fitting.
  constexpr double OVERFIT_GAP = 0.1;

  QString layerName( const QList<VectorSource> &first, const QList<VectorSource> &second, int index )
  {
    if ( index >= 0 && index < first.size() )
      return first.at( index ).name;
    index -= static_cast<int>( first.size() );
    if ( index >= 0 && index < second.size() )
      return second.at( index ).name;
    return EngineText::tr( "layer %1" ).arg( index + 1 );
  }

  QList<AccuracyReport::Source> sourcesOf( const TrainingSamples &samples, const QList<VectorSource> &presence, const QList<VectorSource> &absence )
  {
    QList<AccuracyReport::Source> sources;
    for ( const SampleCensus::LayerCount &count : SampleCensus::layerCounts( samples ) )
      sources << AccuracyReport::Source { layerName( presence, absence, count.layerIndex ), count.classValue, count.samples, count.features };
    return sources;
  }
} // namespace

AccuracyAssessment::AccuracyAssessment( const RunRequest &request, AccuracyReport &report )
  : mRequest( request )
  , mReport( report )
{
  mReport.folds = request.folds;
}

StepResult AccuracyAssessment::describeTraining( const TrainingSamples &training )
{
  mReport.trainingPresence = training.countOf( 1 );
  mReport.trainingAbsence = training.count() - mReport.trainingPresence;
  mReport.trainingSources = sourcesOf( training, mRequest.presenceLayers, mRequest.absenceLayers );

  const SampleCensus::Conflicts conflicts = SampleCensus::conflicts( training );
  mReport.conflictPixels = conflicts.pixels;
  if ( conflicts.pixels > 0 )
  {
    QStringList pairs;
    for ( const SampleCensus::LayerConflict &pair : conflicts.pairs )
    {
      const AccuracyReport::Conflict conflict { layerName( mRequest.presenceLayers, mRequest.absenceLayers, pair.presenceLayer ),
                                                layerName( mRequest.presenceLayers, mRequest.absenceLayers, pair.absenceLayer ), pair.pixels };
      mReport.conflicts << conflict;
      pairs << EngineText::tr( "presence %1 and absence %2: %3" ).arg( conflict.presenceLayer, conflict.absenceLayer ).arg( conflict.pixels );
    }
    mReport.warnings << EngineText::tr( "%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. "
                                        "Check where these layers overlap." )
                          .arg( conflicts.pixels )
                          .arg( pairs.join( QStringLiteral( "; " ) ) );
  }
  for ( const int c : { 1, 0 } )
  {
    const long long n = c == 1 ? mReport.trainingPresence : mReport.trainingAbsence;
    const QString name = c == 1 ? EngineText::tr( "presence" ) : EngineText::tr( "absence" );
    if ( n < FEW_SAMPLES )
    {
      mReport.warnings << EngineText::tr( "Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. "
                                          "Add %2 features." )
                            .arg( n )
                            .arg( name )
                            .arg( FEW_SAMPLES );
    }
  }

  if ( mRequest.folds > training.count() )
  {
    return StepResult::failure( EngineText::tr( "The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: "
                                                "each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate." )
                                  .arg( mRequest.folds )
                                  .arg( training.count() ) );
  }
  return StepResult();
}

bool AccuracyAssessment::describeValidation( const TrainingSamples &validation, const TrainingSamples &training )
{
  if ( mRequest.validationPresenceLayers.isEmpty() && mRequest.validationAbsenceLayers.isEmpty() )
    return false;
  mReport.validationPresence = validation.countOf( 1 );
  mReport.validationAbsence = validation.count() - mReport.validationPresence;
  mReport.validationSources = sourcesOf( validation, mRequest.validationPresenceLayers, mRequest.validationAbsenceLayers );
  mReport.validationOnTraining = SampleCensus::samplesOnPixelsOf( validation, training );

  if ( validation.count() == 0 )
  {
    mReport.notices << EngineText::tr( "The validation layers gave no sample inside the raster, so the report has no validation part. "
                                       "Check that they overlap the raster and hold features." );
    mUrgent << mReport.notices.last();
    return false;
  }
  if ( mReport.validationPresence == 0 || mReport.validationAbsence == 0 )
  {
    const bool presence = mReport.validationPresence > 0;
    mReport.notices << EngineText::tr(
                         "The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them "
                         "and the report has no validation part. Give presence and absence validation layers that overlap the raster." )
                         .arg( presence ? EngineText::tr( "presence" ) : EngineText::tr( "absence" ) )
                         .arg( validation.count() )
                         .arg( presence ? EngineText::tr( "absence" ) : EngineText::tr( "presence" ) );
    mUrgent << mReport.notices.last();
    return false;
  }
  if ( mReport.validationOnTraining > 0 )
  {
    mReport.warnings << EngineText::tr( "%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. "
                                        "Use validation features apart from the training features." )
                          .arg( mReport.validationOnTraining )
                          .arg( validation.count() );
  }
  return true;
}

void AccuracyAssessment::describeModel( const cv::ml::DTrees &model )
{
  mReport.trees = static_cast<int>( model.getRoots().size() );
  const auto *forest = dynamic_cast<const cv::ml::RTrees *>( &model );
  if ( !forest )
    return;
  mReport.oobError = forest->getOOBError();
  const cv::Mat importance = forest->getVarImportance();
  if ( importance.empty() )
    return;
  cv::Mat values;
  importance.reshape( 1, 1 ).convertTo( values, CV_64F );
  const double sum = cv::sum( values )[0];
  mReport.importance.clear();
  for ( int b = 0; b < values.cols; ++b )
    mReport.importance.push_back( sum > 0 ? values.at<double>( b ) / sum : values.at<double>( b ) );
}

void AccuracyAssessment::addCrossValidation( const CrossValidation &crossValidation )
{
  const FoldAssignment &assignment = crossValidation.assignment();
  mReport.crossValidated = true;
  mReport.folds = assignment.foldCount();
  mReport.blockSize = assignment.blockSize();
  for ( const int c : { 0, 1 } )
    mReport.grouping[c] = assignment.grouping( c );
  mReport.foldTrainingCap = crossValidation.subsampled() ? crossValidation.maxTrainingSamples() : 0;
  mReport.crossValidation = crossValidation.pooled();
  mReport.foldAccuracy.clear();
  for ( int f = 0; f < assignment.foldCount(); ++f )
    mReport.foldAccuracy.push_back( crossValidation.foldScores( f ).overallAccuracy() );
  warnOfOverfitting();
}

void AccuracyAssessment::skipCrossValidation( const FoldAssignment &assignment )
{
  for ( const int c : { 1, 0 } )
  {
    const FoldAssignment::ClassGrouping &grouping = assignment.grouping( c );
    if ( grouping.groups >= 2 )
      continue;
    const QString name = c == 1 ? EngineText::tr( "presence" ) : EngineText::tr( "absence" );
    mReport.notices << EngineText::tr( "No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold "
                                       "can hold them out and still train on %1. Add %1 features, or give validation layers." )
                         .arg( name )
                         .arg( assignment.blockSize() );
    return;
  }
}

bool AccuracyAssessment::score( const FlatTreeModel &model, const TrainingSamples &training, const TrainingSamples *validation )
{
  mReport.trainingFit = ConfusionMatrix();
  if ( !scoreSamples( model, training, nullptr, mReport.trainingFit ) )
    return false;
  mReport.hasTrainingFit = true;
  if ( validation )
  {
    mReport.validation = ConfusionMatrix();
    if ( !scoreSamples( model, *validation, nullptr, mReport.validation ) )
    {
      mReport.notices << EngineText::tr( "The validation samples hold band values that are not whole numbers, which the model cannot classify "
                                         "with discrete class labels; the report has no validation part." );
      mUrgent << mReport.notices.last();
      return true;
    }
    mReport.validated = true;
  }
  warnOfOverfitting();
  return true;
}

void AccuracyAssessment::warnOfOverfitting()
{
  if ( !mReport.hasTrainingFit )
    return;
  const double fit = mReport.trainingFit.overallAccuracy();
  const auto check = [&]( bool made, const ConfusionMatrix &scores, const QString &what ) {
    const double accuracy = scores.overallAccuracy();
    if ( !made || !std::isfinite( accuracy ) || !std::isfinite( fit ) || fit - accuracy <= OVERFIT_GAP )
      return;
    const QString warning =
      EngineText::tr( "The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted "
                      "to its training features, and the map is likely less accurate than its fit suggests. Add training features "
                      "that cover the variety of the scene, or lower the maximum depth." )
        .arg( what )
        .arg( accuracy, 0, 'f', 3 )
        .arg( fit, 0, 'f', 3 );
    if ( !mReport.warnings.contains( warning ) )
      mReport.warnings << warning;
  };
  check( mReport.crossValidated, mReport.crossValidation, EngineText::tr( "cross-validated" ) );
  check( mReport.validated, mReport.validation, EngineText::tr( "validation layers'" ) );
}
