/*
 * Keeps one copy of a trained model's trees and sends each prediction call to one of several
 * evaluators of it. Building copies the nodes first, derives the byte tables and leaf masks from
 * that copy, then picks a method for byte samples and one for float samples. The setters can
 * change those picks afterwards, but only to a method whose tables are ready. Prediction is const:
 * it forms an aggregate for the call and passes it with the nodes or masks to the chosen
 * evaluator.
 */
#include "flattreemodel.h"

#include <vector>

#include "maskkernels.h"
#include "nodewalk.h"

bool FlatTreeModel::build( const cv::ml::DTrees &model, QString *error )
{
  // The reset below clears the whole object, so these two settings are carried over it; method and
  // vector choices made earlier are not, and are chosen anew.
  const bool exactMean = mExactMean;
  const double voteThreshold = mVoteThreshold;
  *this = FlatTreeModel();
  mExactMean = exactMean;
  mVoteThreshold = voteThreshold;
  if ( !mNodes.build( model, error ) )
  {
    *this = FlatTreeModel();
    mExactMean = exactMean;
    mVoteThreshold = voteThreshold;
    return false;
  }
  // The byte method is raised in steps: Floats from the reset, Walk if its tables build, Masks if
  // ready and there are at least two trees.
  if ( mByteWalk.build( mNodes ) )
    mByteMethod = ByteMethod::Walk;
  mMasks.build( mNodes );
  mNodes.setVoteThreshold( mVoteThreshold );
  mMasks.setVoteThreshold( mVoteThreshold );
  // A single tree's walk is a handful of steps, cheaper than the masks' fixed cost per sample.
  if ( mMasks.byteMasksReady() && mNodes.roots().size() > 1 )
    mByteMethod = ByteMethod::Masks;
  if ( mMasks.floatMasksReady() && mNodes.roots().size() > 1 )
    mFloatMethod = FloatMethod::Masks;
  mWideVectors = MaskKernels::hasAvx2();
  return true;
}

void FlatTreeModel::setVoteThreshold( double threshold )
{
  mVoteThreshold = threshold;
  mNodes.setVoteThreshold( threshold );
  mMasks.setVoteThreshold( threshold );
}

bool FlatTreeModel::setByteMethod( ByteMethod method )
{
  // Floats needs no prepared tables, so it is accepted for every model.
  if ( ( method == ByteMethod::Walk && !mByteWalk.isReady() ) || ( method == ByteMethod::Masks && !mMasks.byteMasksReady() ) )
    return false;
  mByteMethod = method;
  return true;
}

bool FlatTreeModel::setFloatMethod( FloatMethod method )
{
  if ( method == FloatMethod::Masks && !mMasks.floatMasksReady() )
    return false;
  mFloatMethod = method;
  return true;
}

bool FlatTreeModel::setWideVectors( bool wide )
{
  if ( wide && !MaskKernels::hasAvx2() )
    return false;
  mWideVectors = wide;
  return true;
}

bool FlatTreeModel::hasCategoricalSplits() const
{
  return mNodes.hasCategoricalSplits();
}

bool FlatTreeModel::predict( const float *samples, std::size_t count, std::size_t stride, float *results ) const
{
  Outputs outputs;
  outputs.values = results;
  return predict( samples, count, stride, outputs );
}

bool FlatTreeModel::predict( const float *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const
{
  // Formed anew per call, so a changed setExactMean() applies to the next prediction without a
  // rebuild.
  const TreeAggregate trees = aggregate();
  const NodeWalk walk( mNodes, trees );
  if ( mFloatMethod != FloatMethod::Masks )
    return walk.predict( samples, count, stride, outputs );
  // Samples with a missing value where a split cannot take one go the walk's way, which fails as OpenCV does.
  std::vector<std::size_t> walked;
  // Must run before predictAt(), which evaluates the samples collected in walked.
  mMasks.predictFloats( trees, samples, count, stride, outputs, mWideVectors, walked );
  return walk.predictAt( samples, stride, walked, outputs );
}

void FlatTreeModel::predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, float *results ) const
{
  Outputs outputs;
  outputs.values = results;
  predictBytes( samples, count, stride, outputs );
}

void FlatTreeModel::predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const
{
  const TreeAggregate trees = aggregate();
  if ( mByteMethod == ByteMethod::Masks )
    mMasks.predictBytes( trees, samples, count, stride, outputs, mWideVectors );
  else if ( mByteMethod == ByteMethod::Walk )
    mByteWalk.predict( mNodes, trees, samples, count, stride, outputs );
  else
    NodeWalk( mNodes, trees ).predictBytes( samples, count, stride, outputs );
}
