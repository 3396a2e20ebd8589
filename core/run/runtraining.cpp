#include "runtraining.h"

#include <algorithm>
#include <memory>

#include <opencv2/core/utility.hpp>

#include <QDir>
#include <QObject>

#include "accuracyassessment.h"
#include "classificationrun.h"
#include "crossvalidation.h"
#include "enginetext.h"
#include "modelfile.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"
#include "trainingsamples.h"
#include "treemodel.h"

namespace
{
  /**
   * The most samples a cross-validation fold's model trains on: beyond this, more correlated
   * pixels add time and memory (five models at once) but not accuracy to the estimate.
   */
  constexpr long long MAX_FOLD_TRAINING_SAMPLES = 100000;

  //! The seed of fold \a fold's model: another one than the run's own model's, the same in every run.
  int foldSeed( int seed, int fold )
  {
    return static_cast<int>( ( static_cast<unsigned>( seed ) + 1u + static_cast<unsigned>( fold ) ) & 0x7fffffffu );
  }

  /**
   * Starts the folds of the accuracy estimate on threads of their own, beside the run's model,
   * each seeded by its fold, so that the estimate is the same in every run. Returns none when
   * the run asks for no folds, or when the folds cannot hold out every class (the assessment
   * says so).
   */
  std::unique_ptr<CrossValidation> startCrossValidation( RunContext &run, const TrainingSamples &samples, AccuracyAssessment &assessment )
  {
    if ( run.request.folds <= 0 )
      return nullptr;
    const ClassifierAlgorithm algorithm = run.request.algorithm;
    const bool discrete = run.request.discreteLabels;
    const ModelParameters parameters = run.request.parameters;
    const RunFeedback *feedback = &run.feedback;
    auto crossValidation = std::make_unique<CrossValidation>(
      samples, run.request.folds,
      [&samples, algorithm, discrete, parameters, feedback]( const std::vector<long long> &subset, int fold ) {
        ModelParameters foldParameters = parameters;
        foldParameters.seed = foldSeed( parameters.seed, fold );
        // A cancel stops the fold's training too; the fold then has no model, and the wait tells the cancel.
        return trainModel( samples, subset, algorithm, discrete, foldParameters, [feedback] { return feedback->isCancelled(); } );
      },
      &run.feedback, run.legend );
    if ( !crossValidation->assignment().holdsOutEveryClass() )
    {
      assessment.skipCrossValidation( crossValidation->assignment() );
      return nullptr;
    }
    crossValidation->setMaxTrainingSamples( MAX_FOLD_TRAINING_SAMPLES );
    crossValidation->start( std::max( 1, cv::getNumberOfCPUs() - 1 ) );
    return crossValidation;
  }

  //! Builds the model that predicts, and its probability when asked, from the trained \a model.
  StepResult buildModel( RunContext &run, const cv::ml::DTrees &model, const TrainingSamples &samples )
  {
    // The forest's mean is taken as sum / n: OpenCV 4's float 1/n turns a unanimous 1.0 of 41 or
    // 47 trees into 0.99999994, which truncates to 0.
    run.model.setExactMean( true );
    QString buildError;
    if ( !run.model.build( model, &buildError ) || run.model.varCount() != samples.bandCount() )
      return StepResult::failure( EngineText::tr( "The trained model cannot be used for prediction (%1). Try the other algorithm." ).arg( buildError ) );
    if ( run.request.probability )
    {
      run.withProbability = run.probability.build( model, run.model, samples, run.legend, &buildError );
      if ( !run.withProbability )
        run.feedback.pushWarning(
          QStringLiteral( "Arbolux" ),
          EngineText::tr( "The presence probability cannot be given for this model (%1); the map is written without it." ).arg( buildError ) );
    }
    return StepResult();
  }

  /**
   * Saves the trained model; a failure is a notice and the run goes on without it, unless the
   * model is all the run makes.
   */
  StepResult saveModel( RunContext &run, const cv::ml::DTrees &model )
  {
    const bool isTree = run.request.algorithm == ClassifierAlgorithm::DecisionTree;
    const QString path = isTree ? run.plan.tree().path : run.plan.forest().path;
    QString error;
    const QString temp = run.transaction.stage( path, &error );
    if ( !temp.isEmpty() && ModelFile::save( model, run.request.algorithm, temp, &error, run.legend ) )
    {
      ( isTree ? run.outcome.treePath : run.outcome.forestPath ) = path;
      return StepResult();
    }
    if ( run.request.trainOnly )
      return StepResult::failure(
        ( isTree ? EngineText::tr( "The tree cannot be saved to %1.\nError: %2" ) : EngineText::tr( "The forest cannot be saved to %1.\nError: %2" ) )
          .arg( QDir::toNativeSeparators( path ), error ) );
    // The model an earlier run left there did not make the new map: it goes too.
    run.transaction.discard( path );
    QString ignored;
    run.transaction.removeOnCommit( path, &ignored );
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                              ( isTree ? EngineText::tr( "The tree could not be saved to %1; the classification goes on without it.\nError: %2" )
                                       : EngineText::tr( "The forest could not be saved to %1; the classification goes on without it.\nError: %2" ) )
                                .arg( QDir::toNativeSeparators( path ), error ) );
    return StepResult();
  }
} // namespace

StepResult trainRunModel( RunContext &run, const TrainingSamples &samples, AccuracyAssessment &assessment )
{
  run.beginStage( RunStage::Training );
  if ( run.feedback.isCancelled() )
    return StepResult::cancelled();
  const std::unique_ptr<CrossValidation> crossValidation = startCrossValidation( run, samples, assessment );

  // The labels are the whole numbers 0 and 1, and the bands are ordered variables, so any
  // band values train, fractions included.
  // A cancel ends the training within a node of the tree under way (OpenCV's own training, for
  // what the faster one does not do, only at its end).
  const cv::Ptr<cv::ml::DTrees> model =
    trainModel( samples, {}, run.request.algorithm, run.request.discreteLabels, run.request.parameters, [&run] { return run.feedback.isCancelled(); } );
  if ( !model )
    return StepResult::cancelled();
  if ( crossValidation )
  {
    run.feedback.startStep( QStringLiteral( "Cross-validation" ) );
    if ( !crossValidation->wait() )
    {
      if ( run.feedback.isCancelled() )
        return StepResult::cancelled();
      return StepResult::failure( crossValidation->error() );
    }
    run.feedback.endStep();
    assessment.addCrossValidation( *crossValidation );
  }
  if ( run.feedback.isCancelled() )
    return StepResult::cancelled();
  assessment.describeModel( *model );
  const StepResult built = buildModel( run, *model, samples );
  if ( !built.ok() )
    return built;

  const StepResult saved = saveModel( run, *model );
  if ( !saved.ok() )
    return saved;
  return run.feedback.isCancelled() ? StepResult::cancelled() : StepResult();
}
