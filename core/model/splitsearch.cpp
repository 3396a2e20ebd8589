#include "splitsearch.h"

#include <algorithm>
#include <cstdint>

#include "rankedsamples.h"

SplitSearch::SplitSearch( const RankedSamples &samples )
  : mSamples( samples )
{}

template <typename Rank>
const SplitSearch::Split &SplitSearch::find( const Rank *records, int n, const std::vector<int> &active, const std::vector<int64_t> &stats )
{
  countTables( records, n, active );
  mBest.var = -1;
  mBest.quality = 0;
  VarSplit best;
  for ( size_t a = 0; a < active.size(); ++a )
  {
    const int var = active[a];
    mRanks.clear();
    mCells.clear();
    if ( mTableAt[a] != SIZE_MAX )
      presentRanks( var, mTableAt[a] );
    else
      countBySorting( records, n, var );
    const VarSplit split = scan( var, stats, n );
    const float quality = split.lastLeftRank >= 0 ? static_cast<float>( split.quality ) : 0.f;
    if ( quality > mBest.quality )
    {
      mBest.quality = quality;
      best = split;
      mBest.var = var;
      mBest.left = mLeft;
    }
  }
  mBest.threshold = best.threshold;
  mBest.lastLeftRank = best.lastLeftRank;
  return mBest;
}

/**
 * Counts per rank of every variable tried, in one pass over the node: in a table over all ranks
 * where the node has about as many samples as the variable has values. The others are counted
 * for the ranks present, found by sorting.
 */
template <typename Rank> void SplitSearch::countTables( const Rank *records, int n, const std::vector<int> &active )
{
  const size_t stride = mSamples.recordStride<Rank>();
  const size_t width = static_cast<size_t>( mSamples.cellWidth() );
  const int outcome = mSamples.varCount();
  const size_t tried = active.size();
  mTableAt.assign( tried, SIZE_MAX );
  mTables.clear();
  size_t tableCells = 0;
  for ( size_t a = 0; a < tried; ++a )
  {
    const size_t values = mSamples.distinct( active[a] ).size();
    if ( values <= 2 * static_cast<size_t>( n ) + 64 )
    {
      mTableAt[a] = tableCells;
      mTables.emplace_back( tableCells, active[a] );
      tableCells += values * width;
    }
  }
  mTable.assign( tableCells, 0 );
  for ( const auto &t : mTables )
  {
    int64_t *cells = mTable.data() + t.first;
    const Rank *record = records;
    const Rank *end = records + static_cast<size_t>( n ) * stride;
    if ( mSamples.isClassifier() )
    {
      for ( ; record < end; record += stride )
        ++cells[static_cast<size_t>( record[t.second] ) * width + record[outcome]];
    }
    else
    {
      for ( ; record < end; record += stride )
        mSamples.count( cells + static_cast<size_t>( record[t.second] ) * width, record[outcome] );
    }
  }
}

//! Takes the cells of the ranks present in the node from variable \a var's table at \a tableAt.
void SplitSearch::presentRanks( int var, size_t tableAt )
{
  const size_t width = static_cast<size_t>( mSamples.cellWidth() );
  const size_t values = mSamples.distinct( var ).size();
  for ( size_t r = 0; r < values; ++r )
  {
    const int64_t *cell = mTable.data() + tableAt + r * width;
    bool any = false;
    for ( size_t k = 0; k < width && !any; ++k )
      any = cell[k] != 0;
    // A regression cell's count is never 0 when its sums are not.
    if ( any )
    {
      mRanks.push_back( static_cast<int>( r ) );
      mCells.insert( mCells.end(), cell, cell + width );
    }
  }
}

//! Counts variable \a var's ranks present in the node by sorting its records' ranks and outcomes.
template <typename Rank> void SplitSearch::countBySorting( const Rank *records, int n, int var )
{
  const size_t stride = mSamples.recordStride<Rank>();
  const size_t width = static_cast<size_t>( mSamples.cellWidth() );
  const int outcome = mSamples.varCount();
  mKeys.resize( static_cast<size_t>( n ) );
  for ( int i = 0; i < n; ++i )
  {
    const Rank *record = records + static_cast<size_t>( i ) * stride;
    mKeys[static_cast<size_t>( i )] = ( static_cast<uint64_t>( record[var] ) << 32 ) | static_cast<uint32_t>( record[outcome] );
  }
  std::sort( mKeys.begin(), mKeys.end() );
  for ( size_t i = 0; i < mKeys.size(); ++i )
  {
    const int r = static_cast<int>( mKeys[i] >> 32 );
    if ( mRanks.empty() || mRanks.back() != r )
    {
      mRanks.push_back( r );
      mCells.resize( mCells.size() + width, 0 );
    }
    mSamples.count( mCells.data() + mCells.size() - width, static_cast<int64_t>( mKeys[i] & 0xffffffffu ) );
  }
}

/**
 * The best split of variable \a var from its counts per rank present (mRanks, mCells): at each
 * boundary between two distinct values whose mid-value lies strictly between them, the quality
 * of the split there; the first best one wins. The counts of its left side go to mLeft.
 */
SplitSearch::VarSplit SplitSearch::scan( int var, const std::vector<int64_t> &stats, int n )
{
  VarSplit best;
  const size_t seen = mRanks.size();
  if ( seen < 2 )
    return best;
  const std::vector<float> &distinct = mSamples.distinct( var );
  const bool classifier = mSamples.isClassifier();
  const size_t width = static_cast<size_t>( mSamples.cellWidth() );
  mSums.assign( width, 0 );
  for ( size_t j = 0; j + 1 < seen; ++j )
  {
    const int64_t *cell = mCells.data() + j * width;
    for ( size_t k = 0; k < width; ++k )
      mSums[k] += cell[k];
    const float curr = distinct[static_cast<size_t>( mRanks[j] )];
    const float next = distinct[static_cast<size_t>( mRanks[j + 1] )];
    const float between = ( next + curr ) * 0.5f;
    if ( !( between > curr && between < next ) )
      continue;
    double val = 0;
    if ( classifier )
    {
      // OpenCV's running sums, all whole numbers: the left and right weights and the sums of
      // their squared class weights.
      int64_t leftCount = 0;
      double lsum2 = 0;
      double rsum2 = 0;
      for ( size_t k = 0; k < width; ++k )
      {
        const double l = static_cast<double>( mSums[k] );
        const double r = static_cast<double>( stats[k] - mSums[k] );
        leftCount += mSums[k];
        lsum2 += l * l;
        rsum2 += r * r;
      }
      const double L = static_cast<double>( leftCount );
      const double R = static_cast<double>( n - leftCount );
      val = ( lsum2 * R + rsum2 * L ) / ( L * R );
    }
    else
    {
      const double lsum = static_cast<double>( mSums[1] );
      const double rsum = static_cast<double>( stats[1] - mSums[1] );
      const double L = static_cast<double>( mSums[0] );
      const double R = static_cast<double>( n - mSums[0] );
      val = ( lsum * lsum * R + rsum * rsum * L ) / ( L * R );
    }
    if ( best.quality < val )
    {
      best.quality = val;
      best.lastLeftRank = mRanks[j];
      best.threshold = ( curr + next ) * 0.5f;
      mLeft = mSums;
    }
  }
  return best;
}

// The rank types RankedSamples lays records out in.
template const SplitSearch::Split &SplitSearch::find<uint8_t>( const uint8_t *, int, const std::vector<int> &, const std::vector<int64_t> & );
template const SplitSearch::Split &SplitSearch::find<uint16_t>( const uint16_t *, int, const std::vector<int> &, const std::vector<int64_t> & );
template const SplitSearch::Split &SplitSearch::find<uint32_t>( const uint32_t *, int, const std::vector<int> &, const std::vector<int64_t> & );
