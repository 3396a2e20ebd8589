#include "foresttrainer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include <opencv2/core.hpp>

#include "rankedsamples.h"

namespace
{
  //! OpenCV's mark of a missing value, which its prediction replaces by the variable's substitute.
  const float MISSING = FLT_MAX;

  //! Out-of-bag samples per task when they are spread over the cores.
  constexpr int OOB_CHUNK = 4096;

  //! How many samples ahead the permuted samples' rows are fetched: they lie anywhere in memory.
  constexpr int PERMUTED_AHEAD = 16;

  //! The value node tests of \a values (OpenCV's substitute for a missing one) is \a value.
  inline float testedValue( float value, int var, const RankedSamples &samples )
  {
    return value == MISSING ? samples.missingSubstitute( var ) : value;
  }

  /**
   * The leaf's class index for sample \a values (OpenCV's predictTrees on one tree, raw output),
   * walking down from node \a start with the value of variable \a swapped (-1: none) taken as
   * \a swappedValue; when given, \a path gets the nodes walked, the leaf last.
   */
  inline int classOf( const GrownTree &tree, const float *values, const RankedSamples &samples, int start = 0, int swapped = -1, float swappedValue = 0,
                      std::vector<int> *path = nullptr )
  {
    const GrownNode *nodes = tree.data();
    int n = start;
    while ( nodes[n].var >= 0 )
    {
      const GrownNode &node = nodes[n];
      if ( path )
        path->push_back( n );
      const float value = testedValue( node.var == swapped ? swappedValue : values[node.var], node.var, samples );
      n = value <= node.threshold ? node.left : node.right;
    }
    if ( path )
      path->push_back( n );
    return nodes[n].classIdx;
  }

  /**
   * The class \a tree gives the sample \a values of class \a own along \a path when variable \a var
   * takes \a swappedValue: the same nodes as far as the first that sends the swapped value the
   * other way, then a walk down from there; \a own when there is no such node.
   */
  inline int classWithSwapped( const GrownTree &tree, const float *values, const RankedSamples &samples, const std::vector<int> &path, int own, int var,
                               float swappedValue )
  {
    const float value = testedValue( values[var], var, samples );
    const float swapped = testedValue( swappedValue, var, samples );
    for ( size_t p = 0; p + 1 < path.size(); ++p )
    {
      const GrownNode &node = tree[static_cast<size_t>( path[p] )];
      if ( node.var != var || ( value <= node.threshold ) == ( swapped <= node.threshold ) )
        continue;
      return classOf( tree, values, samples, swapped <= node.threshold ? node.left : node.right, var, swappedValue );
    }
    return own;
  }

  //! The variables each node of \a forest tries, of \a vars, as OpenCV's RTrees counts them.
  int activeVarCount( const cv::ml::RTrees &forest, int vars )
  {
    const int active = forest.getActiveVarCount();
    const int m = active > 0 ? active : cvRound( std::sqrt( static_cast<double>( vars ) ) );
    return std::min( std::max( m, 1 ), vars );
  }
} // namespace

ForestTrainer::ForestTrainer( const RankedSamples &samples, const cv::ml::RTrees &forest, const TrainingCancel *cancel )
  : mSamples( samples )
  , mVariables( samples.varCount(), activeVarCount( forest, samples.varCount() ) )
  , mGrower( samples, mVariables, TreeGrower::limitsOf( forest ) )
  , mCancel( cancel )
{
  mGrower.setCancel( cancel );
  const cv::TermCriteria criteria = forest.getTermCriteria();
  mTrees = ( criteria.type & cv::TermCriteria::COUNT ) != 0 ? criteria.maxCount : 10000;
  mEpsilon = ( criteria.type & cv::TermCriteria::EPS ) != 0 && criteria.epsilon > 0 ? criteria.epsilon : 0.;
  mVarImportance = forest.getCalculateVarImportance();
}

ForestTrainer::Result ForestTrainer::train()
{
  const bool calcOobError = mEpsilon > 0 || mVarImportance;
  const int n = mSamples.count();

  Result result;
  std::vector<int> sidx( static_cast<size_t>( n ) );
  std::vector<unsigned char> oobMask( static_cast<size_t>( n ) );
  std::vector<int> oobIdx;
  std::vector<int> oobPerm;
  std::vector<int64_t> permutedRight;
  std::vector<int> oobVotes( static_cast<size_t>( n ) * static_cast<size_t>( mSamples.classCount() ), 0 );
  if ( mVarImportance )
    result.importance.assign( static_cast<size_t>( mSamples.varCount() ), 0.f );

  for ( int t = 0; t < mTrees; ++t )
  {
    if ( mCancel && *mCancel && ( *mCancel )() )
    {
      result.cancelled = true;
      return result;
    }
    drawBootstrap( sidx, oobMask );
    result.trees.push_back( mGrower.grow( sidx ) );
    if ( mGrower.isCancelled() )
    {
      result.cancelled = true;
      return result;
    }
    const GrownTree &tree = result.trees.back();
    if ( !calcOobError )
      continue;

    oobIdx.clear();
    for ( int i = 0; i < n; ++i )
    {
      if ( oobMask[static_cast<size_t>( i )] )
        oobIdx.push_back( i );
    }
    const int nOob = static_cast<int>( oobIdx.size() );
    if ( nOob == 0 )
      continue;
    // The permutation's draws come after the tree's, as OpenCV draws them; scoring draws nothing.
    const bool importance = mVarImportance && nOob > 1;
    if ( importance )
      drawPermutation( oobIdx, oobPerm );
    const int64_t errors = scoreOutOfBag( tree, oobIdx, importance ? &oobPerm : nullptr, oobVotes, permutedRight );
    const double correct = static_cast<double>( nOob - errors );
    result.oobError = static_cast<double>( errors ) / nOob;
    for ( size_t vi = 0; importance && vi < permutedRight.size(); ++vi )
      result.importance[vi] += static_cast<float>( correct - static_cast<double>( permutedRight[vi] ) );
    if ( result.oobError < mEpsilon )
      break;
  }

  if ( mVarImportance )
  {
    for ( float &value : result.importance )
      value = std::max( value, 0.f );
    cv::normalize( result.importance, result.importance, 1., 0, cv::NORM_L1 );
  }
  return result;
}

//! Draws a bootstrap sample into \a sidx and marks in \a oobMask the samples it leaves out.
void ForestTrainer::drawBootstrap( std::vector<int> &sidx, std::vector<unsigned char> &oobMask ) const
{
  cv::RNG &rng = cv::theRNG();
  const int n = mSamples.count();
  std::fill( oobMask.begin(), oobMask.end(), 1 );
  for ( int i = 0; i < n; ++i )
  {
    const int j = rng.uniform( 0, n );
    sidx[static_cast<size_t>( i )] = j;
    oobMask[static_cast<size_t>( j )] = 0;
  }
}

//! Draws OpenCV's permutation of the out-of-bag samples \a oobIdx lists into \a oobPerm.
void ForestTrainer::drawPermutation( const std::vector<int> &oobIdx, std::vector<int> &oobPerm ) const
{
  cv::RNG &rng = cv::theRNG();
  const int nOob = static_cast<int>( oobIdx.size() );
  oobPerm.assign( oobIdx.begin(), oobIdx.end() );
  for ( int i = nOob - 1; i > 0; --i )
  {
    const int r = rng.uniform( 0, nOob );
    std::swap( oobPerm[static_cast<size_t>( i )], oobPerm[static_cast<size_t>( r )] );
  }
}

/**
 * Adds \a tree's vote for each out-of-bag sample \a oobIdx lists to its votes in \a oobVotes and
 * returns the number of them whose majority (the first class with the most votes) is wrong. With
 * \a oobPerm (the samples permuted), also counts into \a permutedRight, per variable, how many of
 * them \a tree classifies right when that variable's value is taken from the permuted sample: the
 * walk with that value follows the sample's own path as far as the first node that sends it the
 * other way, so only the rest is walked again. Spread over the cores: each sample's votes are its own, and the counts summed are whole
 * numbers, so the order of the sums does not matter.
 */
int64_t ForestTrainer::scoreOutOfBag( const GrownTree &tree, const std::vector<int> &oobIdx, const std::vector<int> *oobPerm, std::vector<int> &oobVotes,
                                      std::vector<int64_t> &permutedRight ) const
{
  const int nOob = static_cast<int>( oobIdx.size() );
  const int classes = mSamples.classCount();
  const int vars = oobPerm ? mSamples.varCount() : 0;
  const int chunks = ( nOob + OOB_CHUNK - 1 ) / OOB_CHUNK;
  // Per chunk: its errors, then its count per variable.
  std::vector<int64_t> counts( static_cast<size_t>( chunks ) * static_cast<size_t>( vars + 1 ), 0 );
  cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
    std::vector<int> path;
    for ( int c = range.start; c < range.end; ++c )
    {
      int64_t *count = counts.data() + static_cast<size_t>( c ) * static_cast<size_t>( vars + 1 );
      const int end = std::min( nOob, ( c + 1 ) * OOB_CHUNK );
      for ( int i = c * OOB_CHUNK; i < end; ++i )
      {
        // Reading a permuted row is a cache miss that would stall the walk: it is asked for early.
        if ( oobPerm && i + PERMUTED_AHEAD < end )
        {
          const float *ahead = mSamples.row( ( *oobPerm )[static_cast<size_t>( i + PERMUTED_AHEAD )] );
          __builtin_prefetch( ahead );
          __builtin_prefetch( ahead + mSamples.varCount() - 1 );
        }
        const int j = oobIdx[static_cast<size_t>( i )];
        const float *row = mSamples.row( j );
        const int label = mSamples.label( j );
        path.clear();
        const int own = classOf( tree, row, mSamples, 0, -1, 0.f, &path );
        int *votes = &oobVotes[static_cast<size_t>( j ) * static_cast<size_t>( classes )];
        votes[own]++;
        int bestClass = 0;
        for ( int k = 1; k < classes; ++k )
        {
          if ( votes[bestClass] < votes[k] )
            bestClass = k;
        }
        count[0] += bestClass != label ? 1 : 0;
        if ( !oobPerm )
          continue;
        const float *permuted = mSamples.row( ( *oobPerm )[static_cast<size_t>( i )] );
        for ( int vi = 0; vi < vars; ++vi )
        {
          count[1 + vi] += classWithSwapped( tree, row, mSamples, path, own, vi, permuted[vi] ) == label ? 1 : 0;
        }
      }
    }
  } );
  int64_t errors = 0;
  permutedRight.assign( static_cast<size_t>( vars ), 0 );
  for ( int c = 0; c < chunks; ++c )
  {
    const int64_t *count = counts.data() + static_cast<size_t>( c ) * static_cast<size_t>( vars + 1 );
    errors += count[0];
    for ( int vi = 0; vi < vars; ++vi )
      permutedRight[static_cast<size_t>( vi )] += count[1 + vi];
  }
  return errors;
}
