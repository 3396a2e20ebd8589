/*
 * Keeps one order of variable indices, returned whole for a single tree, or reshuffled in place
 * with its first entries copied out for a forest.
 */
#include "variablesubsets.h"

#include <utility>

#include <opencv2/core.hpp>

VariableSubsets::VariableSubsets( int vars )
  : mAll( static_cast<size_t>( vars ) )
{
  for ( int v = 0; v < vars; ++v )
    mAll[static_cast<size_t>( v )] = v;
}

VariableSubsets::VariableSubsets( int vars, int active )
  : VariableSubsets( vars )
{
  mRandom = true;
  // Must not exceed the variable count: next() copies this many entries from mAll.
  mActive.assign( static_cast<size_t>( active ), 0 );
}

const std::vector<int> &VariableSubsets::next()
{
  if ( !mRandom )
    return mAll;
  cv::RNG &rng = cv::theRNG();
  const int nvars = static_cast<int>( mAll.size() );
  for ( int i = 0; i < nvars; ++i )
  {
    // Separate statements fix which draw comes first; equal indices swap nothing but still use
    // both draws.
    const int i1 = rng.uniform( 0, nvars );
    const int i2 = rng.uniform( 0, nvars );
    std::swap( mAll[static_cast<size_t>( i1 )], mAll[static_cast<size_t>( i2 )] );
  }
  for ( size_t i = 0; i < mActive.size(); ++i )
    mActive[i] = mAll[i];
  return mActive;
}
