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
    const ForestTrainer::Result result = ForestTrainer( samples, *forest ).train();
    loader.load( model, result.trees, result.oobError, result.importance );
    return true;
  }
  VariableSubsets variables( samples.varCount() );
  TreeGrower::Limits limits;
  limits.maxDepth = model.getMaxDepth();
  limits.minSampleCount = model.getMinSampleCount();
  limits.regressionAccuracy = model.getRegressionAccuracy();
  std::vector<int> all( static_cast<size_t>( samples.count() ) );
  for ( int i = 0; i < samples.count(); ++i )
    all[static_cast<size_t>( i )] = i;
  const GrownTree tree = TreeGrower( samples, variables, limits ).grow( all );
  loader.load( model, { tree }, 0, {} );
  return true;
}
