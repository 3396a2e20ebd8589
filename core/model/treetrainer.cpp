#include "treetrainer.h"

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

bool trainTrees( cv::ml::DTrees &model, const cv::Ptr<cv::ml::TrainData> &data )
{
  if ( !data || !trainable( model ) )
    return false;
  RankedSamples samples;
  if ( !samples.read( data ) )
    return false;
  const auto *forest = dynamic_cast<cv::ml::RTrees *>( &model );
  if ( forest && !samples.isClassifier() )
    return false;

  const DTreesLoader loader( samples );
  if ( forest )
  {
    ForestTrainer trainer( samples, *forest );
    const ForestTrainer::Result result = trainer.train();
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
  loader.load( model, { grower.grow( all ) }, 0, {} );
  return true;
}
