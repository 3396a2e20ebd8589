#include "treetrainer.h"

#include <utility>
#include <vector>

#include "dtreesloader.h"
#include "foresttrainer.h"
#include "rankedsamples.h"
#include "treegrower.h"
#include "variablesubsets.h"

namespace
{
  //! True when \a model asks for nothing but what the ranked training does.
  bool trainable( cv::ml::DTrees &model )
  {
    // Boosted trees train otherwise.
    if ( dynamic_cast<cv::ml::Boost *>( &model ) )
      return false;
    return model.getCVFolds() <= 0 && !model.getUseSurrogates() && model.getPriors().empty();
  }
} // namespace

bool trainTrees( cv::ml::DTrees &model, const cv::Ptr<cv::ml::TrainData> &data, const TrainingCancel &cancelled )
{
  if ( !data || !trainable( model ) )
    return false;
  RankedSamples samples;
  if ( !samples.read( data ) )
    return false;
  const auto *forest = dynamic_cast<cv::ml::RTrees *>( &model );
  if ( forest && !samples.isClassifier() )
    return false;
  if ( cancelled && cancelled() )
    return true;

  const DTreesLoader loader( samples );
  if ( forest )
  {
    ForestTrainer trainer( samples, *forest, cancelled ? &cancelled : nullptr );
    const ForestTrainer::Result result = trainer.train();
    if ( result.cancelled )
      return true;
    loader.load( model, result.trees, result.oobError, result.importance );
    return true;
  }
  VariableSubsets variables( samples.varCount() );
  std::vector<int> all( static_cast<size_t>( samples.count() ) );
  for ( int i = 0; i < samples.count(); ++i )
    all[static_cast<size_t>( i )] = i;
  // The grower's buffers are freed with the others, after the load: freed first, they would hand
  // the top of the heap back to the system, for the next training to fault in again.
  TreeGrower grower( samples, variables, TreeGrower::limitsOf( model ) );
  grower.setCancel( cancelled ? &cancelled : nullptr );
  GrownTree tree = grower.grow( all );
  if ( grower.isCancelled() )
    return true;
  loader.load( model, { std::move( tree ) }, 0, {} );
  return true;
}
