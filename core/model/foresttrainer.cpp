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

  //! The leaf's class index for sample \a values (OpenCV's predictTrees on one tree, raw output).
  inline int classOf( const GrownTree &tree, const float *values, const RankedSamples &samples )
  {
    const GrownNode *nodes = tree.data();
    int n = 0;
    while ( nodes[n].var >= 0 )
    {
      const GrownNode &node = nodes[n];
      float value = values[node.var];
      if ( value == MISSING )
        value = samples.missingSubstitute( node.var );
      n = value <= node.threshold ? node.left : node.right;
    }
    return nodes[n].classIdx;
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
    const int64_t errors = countOobErrors( tree, oobIdx, oobVotes );
    const double correct = static_cast<double>( nOob - errors );
    result.oobError = static_cast<double>( errors ) / nOob;
    if ( mVarImportance && nOob > 1 )
      addImportance( tree, oobIdx, correct, result.importance );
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

/**
 * Adds \a tree's vote for each out-of-bag sample \a oobIdx lists to its votes in \a oobVotes and
 * returns the number of them whose majority (the first class with the most votes) is wrong.
 * Spread over the cores: each sample's votes are its own, and the counts summed are whole
 * numbers, so the order of the sums does not matter.
 */
int64_t ForestTrainer::countOobErrors( const GrownTree &tree, const std::vector<int> &oobIdx, std::vector<int> &oobVotes ) const
{
  const int nOob = static_cast<int>( oobIdx.size() );
  const int classes = mSamples.classCount();
  const int chunks = ( nOob + OOB_CHUNK - 1 ) / OOB_CHUNK;
  std::vector<int64_t> wrong( static_cast<size_t>( chunks ), 0 );
  cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
    for ( int c = range.start; c < range.end; ++c )
    {
      int64_t errors = 0;
      for ( int i = c * OOB_CHUNK; i < std::min( nOob, ( c + 1 ) * OOB_CHUNK ); ++i )
      {
        const int j = oobIdx[static_cast<size_t>( i )];
        int *votes = &oobVotes[static_cast<size_t>( j ) * static_cast<size_t>( classes )];
        votes[classOf( tree, mSamples.row( j ), mSamples )]++;
        int bestClass = 0;
        for ( int k = 1; k < classes; ++k )
        {
          if ( votes[bestClass] < votes[k] )
            bestClass = k;
        }
        errors += bestClass != mSamples.label( j ) ? 1 : 0;
      }
      wrong[static_cast<size_t>( c )] = errors;
    }
  } );
  int64_t errors = 0;
  for ( int64_t e : wrong )
    errors += e;
  return errors;
}

/**
 * Permutes the out-of-bag samples \a oobIdx lists (OpenCV's draws) and adds to each variable's
 * \a importance how many fewer of them \a tree classifies right, of \a correct, when that
 * variable's values are taken from the permuted samples. Each variable's permuted predictions
 * are counted per chunk of samples, on any core.
 */
void ForestTrainer::addImportance( const GrownTree &tree, const std::vector<int> &oobIdx, double correct, std::vector<float> &importance ) const
{
  cv::RNG &rng = cv::theRNG();
  const int nOob = static_cast<int>( oobIdx.size() );
  const int vars = mSamples.varCount();
  std::vector<int> oobPerm( oobIdx.begin(), oobIdx.end() );
  for ( int i = nOob - 1; i > 0; --i )
  {
    const int r = rng.uniform( 0, nOob );
    std::swap( oobPerm[static_cast<size_t>( i )], oobPerm[static_cast<size_t>( r )] );
  }
  const int chunks = ( nOob + OOB_CHUNK - 1 ) / OOB_CHUNK;
  std::vector<int64_t> right( static_cast<size_t>( chunks ) * static_cast<size_t>( vars ), 0 );
  cv::parallel_for_( cv::Range( 0, chunks * vars ), [&]( const cv::Range &range ) {
    std::vector<float> sample( static_cast<size_t>( vars ) );
    for ( int task = range.start; task < range.end; ++task )
    {
      const int vi = task / chunks;
      const int c = task % chunks;
      int64_t count = 0;
      for ( int i = c * OOB_CHUNK; i < std::min( nOob, ( c + 1 ) * OOB_CHUNK ); ++i )
      {
        const int j = oobIdx[static_cast<size_t>( i )];
        const float *row = mSamples.row( j );
        std::copy( row, row + vars, sample.begin() );
        sample[static_cast<size_t>( vi )] = mSamples.row( oobPerm[static_cast<size_t>( i )] )[vi];
        count += classOf( tree, sample.data(), mSamples ) == mSamples.label( j ) ? 1 : 0;
      }
      right[static_cast<size_t>( task )] = count;
    }
  } );
  for ( int vi = 0; vi < vars; ++vi )
  {
    int64_t count = 0;
    for ( int c = 0; c < chunks; ++c )
      count += right[static_cast<size_t>( vi ) * static_cast<size_t>( chunks ) + static_cast<size_t>( c )];
    importance[static_cast<size_t>( vi )] += static_cast<float>( correct - static_cast<double>( count ) );
  }
}
