#include "treegrower.h"

#include <cmath>
#include <cstring>

#include "rankedsamples.h"
#include "variablesubsets.h"

TreeGrower::TreeGrower( const RankedSamples &samples, VariableSubsets &variables, const Limits &limits )
  : mSamples( samples )
  , mVariables( variables )
  , mLimits( limits )
  , mSearch( samples )
{}

TreeGrower::Limits TreeGrower::limitsOf( const cv::ml::DTrees &model )
{
  Limits limits;
  limits.maxDepth = model.getMaxDepth();
  limits.minSampleCount = model.getMinSampleCount();
  limits.regressionAccuracy = model.getRegressionAccuracy();
  return limits;
}

GrownTree TreeGrower::grow( const std::vector<int> &samples )
{
  if ( mSamples.rankBytes() == 1 )
    return grow<uint8_t>( samples );
  if ( mSamples.rankBytes() == 2 )
    return grow<uint16_t>( samples );
  return grow<uint32_t>( samples );
}

template <typename Rank> GrownTree TreeGrower::grow( const std::vector<int> &samples )
{
  const size_t stride = mSamples.recordStride<Rank>();
  const Rank *base = mSamples.records<Rank>();
  const size_t words = stride * sizeof( Rank ) / 8;
  const int outcome = mSamples.varCount();
  // Kept from tree to tree: a forest's trees need the same room.
  mTreeRecords.resize( samples.size() * stride * sizeof( Rank ) );
  Rank *records = reinterpret_cast<Rank *>( mTreeRecords.data() );
  std::vector<int64_t> stats( static_cast<size_t>( mSamples.cellWidth() ), 0 );
  for ( size_t i = 0; i < samples.size(); ++i )
  {
    Rank *record = records + i * stride;
    RankedSamples::copyRecord( record, base + static_cast<size_t>( samples[i] ) * stride, words );
    mSamples.count( stats.data(), record[outcome] );
  }
  GrownTree tree;
  growNode<Rank>( tree, records, static_cast<int>( samples.size() ), 0, stats );
  return tree;
}

//! OpenCV's calcValue and can-split rules for a node of \a n samples with counts \a stats; fills \a node's value.
bool TreeGrower::valueAndSplittable( GrownNode &node, const std::vector<int64_t> &stats, int n, int depth ) const
{
  bool canSplit = !( n <= mLimits.minSampleCount || depth >= mLimits.maxDepth );
  if ( mSamples.isClassifier() )
  {
    double maxValue = -1;
    int maxClass = -1;
    int present = 0;
    for ( int k = 0; k < mSamples.classCount(); ++k )
    {
      const double value = static_cast<double>( stats[static_cast<size_t>( k )] );
      present += stats[static_cast<size_t>( k )] > 0 ? 1 : 0;
      if ( maxValue < value )
      {
        maxValue = value;
        maxClass = k;
      }
    }
    node.classIdx = maxClass;
    node.value = mSamples.classLabels()[static_cast<size_t>( maxClass )];
    // One class only: nothing to split.
    if ( present <= 1 )
      canSplit = false;
  }
  else
  {
    const double sum = static_cast<double>( stats[1] );
    const double sum2 = static_cast<double>( stats[2] );
    const double sumw = static_cast<double>( n );
    double risk = sum2 - ( sum / sumw ) * sum;
    risk /= sumw;
    node.value = sum / sumw;
    if ( canSplit && std::sqrt( risk ) < mLimits.regressionAccuracy )
      canSplit = false;
  }
  return canSplit;
}

//! Returns true once the cancel said true, asking it again until it does.
bool TreeGrower::cancelNow()
{
  if ( !mCancelled && mCancel && *mCancel && ( *mCancel )() )
    mCancelled = true;
  return mCancelled;
}

//! Grows the node of the \a n records at \a records, with counts \a stats, and its subtrees; returns its index.
template <typename Rank> int TreeGrower::growNode( GrownTree &tree, Rank *records, int n, int depth, const std::vector<int64_t> &stats )
{
  const int index = static_cast<int>( tree.size() );
  tree.emplace_back();
  GrownNode node;
  if ( !valueAndSplittable( node, stats, n, depth ) || cancelNow() )
  {
    tree[static_cast<size_t>( index )] = node;
    return index;
  }
  const SplitSearch::Split &best = mSearch.find( records, n, mVariables.next(), stats );
  if ( best.var < 0 )
  {
    tree[static_cast<size_t>( index )] = node;
    return index;
  }
  node.var = best.var;
  node.threshold = best.threshold;
  node.quality = best.quality;
  tree[static_cast<size_t>( index )] = node;

  // The search is asked again for the children: what they need of its answer is taken first.
  std::vector<int64_t> rightStats( stats.size() );
  for ( size_t k = 0; k < stats.size(); ++k )
    rightStats[k] = stats[k] - best.left[k];
  const std::vector<int64_t> leftStats = best.left;
  const int i = partition( records, n, best.var, best.lastLeftRank );
  const size_t stride = mSamples.recordStride<Rank>();
  const int leftChild = growNode<Rank>( tree, records, i, depth + 1, leftStats );
  const int rightChild = growNode<Rank>( tree, records + static_cast<size_t>( i ) * stride, n - i, depth + 1, rightStats );
  tree[static_cast<size_t>( index )].left = leftChild;
  tree[static_cast<size_t>( index )].right = rightChild;
  return index;
}

/**
 * Parts the \a n records at \a records: those whose rank of \a var is at most \a lastLeftRank (the
 * values up to the split's threshold) move to the front in order, the others through a buffer
 * behind them, also in order. Returns the number on the left.
 */
template <typename Rank> int TreeGrower::partition( Rank *records, int n, int var, int lastLeftRank )
{
  const size_t stride = mSamples.recordStride<Rank>();
  const Rank last = static_cast<Rank>( lastLeftRank );
  const size_t words = stride * sizeof( Rank ) / 8;
  mRightRecords.resize( static_cast<size_t>( n ) * stride * sizeof( Rank ) );
  unsigned char *right = mRightRecords.data();
  Rank *out = records;
  int i = 0;
  for ( int k = 0; k < n; ++k )
  {
    const Rank *record = records + static_cast<size_t>( k ) * stride;
    if ( record[var] <= last )
    {
      if ( out != record )
        RankedSamples::copyRecord( out, record, words );
      out += stride;
      ++i;
    }
    else
    {
      RankedSamples::copyRecord( right, record, words );
      right += 8 * words;
    }
  }
  std::memcpy( out, mRightRecords.data(), static_cast<size_t>( right - mRightRecords.data() ) );
  return i;
}
