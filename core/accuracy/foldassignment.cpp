/*
 * Splits the samples into folds, class by class, in the constructor; the other methods only read
 * the result. For a class it counts the features, chooses features or pixel blocks as groups, and
 * deals the groups out to the folds by size. mFoldOf then holds a fold per sample, from which
 * heldOut() and trainingPart() build complementary lists, and mGrouping keeps the figures that
 * holdsOutEveryClass() checks.
 */
#include "foldassignment.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "trainingsamples.h"

FoldAssignment::FoldAssignment( const TrainingSamples &samples, int folds, int blockSize )
  : FoldAssignment( samples, ClassLegend::presenceAbsence(), folds, blockSize )
{}

FoldAssignment::FoldAssignment( const TrainingSamples &samples, const ClassLegend &legend, int folds, int blockSize )
  : mFolds( std::max( 2, folds ) )
  , mBlockSize( std::max( 1, blockSize ) )
  , mPresenceAbsence( legend.isPresenceAbsence() )
  , mFoldOf( static_cast<size_t>( samples.count() ), 0 )
{
  const long long n = samples.count();
  // Carried over from class to class, unlike classInFold, so that ties in a later class even out
  // the folds' overall sizes.
  std::vector<long long> foldTotal( static_cast<size_t>( mFolds ), 0 );
  for ( const ClassLegend::Entry &entry : legend.entries() )
  {
    const int classValue = entry.code;
    // The class's features, numbered in the order they first appear.
    std::map<std::pair<int, long long>, int> featureIds;
    // The key pairs layer and feature id, since two layers may use the same id. Only the number of
    // distinct keys is used.
    for ( long long i = 0; i < n; ++i )
    {
      if ( samples.classValue( i ) == classValue )
        featureIds.emplace( std::make_pair( samples.layerIndex( i ), static_cast<long long>( samples.featureId( i ) ) ),
                            static_cast<int>( featureIds.size() ) );
    }
    ClassGrouping &grouping = mGrouping[classValue];
    grouping.features = static_cast<int>( featureIds.size() );
    // With 5 folds, a class of 4 features is grouped by blocks and one of 5 by features.
    grouping.byBlocks = grouping.features < mFolds;

    // Group of each sample of the class, groups numbered in the order they first appear.
    std::map<std::tuple<int, long long, long long>, int> groupIds;
    std::vector<int> groupOf( static_cast<size_t>( n ), -1 );
    std::vector<long long> groupSize;
    for ( long long i = 0; i < n; ++i )
    {
      if ( samples.classValue( i ) != classValue )
        continue;
      // Integer division finds the block: with a side of 16, column 35 and row 20 fall in block
      // (2, 1). The block key leaves out layer and feature, so samples of different features in
      // one block stay together.
      const auto key =
        grouping.byBlocks
          ? std::make_tuple( 1, static_cast<long long>( samples.column( i ) / mBlockSize ), static_cast<long long>( samples.row( i ) / mBlockSize ) )
          : std::make_tuple( 0, static_cast<long long>( samples.layerIndex( i ) ), static_cast<long long>( samples.featureId( i ) ) );
      const auto inserted = groupIds.emplace( key, static_cast<int>( groupIds.size() ) );
      if ( inserted.second )
        groupSize.push_back( 0 );
      const int group = inserted.first->second;
      groupOf[static_cast<size_t>( i )] = group;
      ++groupSize[static_cast<size_t>( group )];
      ++grouping.samples;
    }
    grouping.groups = static_cast<int>( groupSize.size() );

    // Largest groups first, each to the fold with the fewest samples of the class.
    std::vector<int> order( groupSize.size() );
    for ( size_t g = 0; g < order.size(); ++g )
      order[g] = static_cast<int>( g );
    // The stable sort keeps groups of equal size in order of first appearance, which makes the
    // folds repeatable.
    std::stable_sort( order.begin(), order.end(), [&]( int a, int b ) { return groupSize[static_cast<size_t>( a )] > groupSize[static_cast<size_t>( b )]; } );
    std::vector<long long> classInFold( static_cast<size_t>( mFolds ), 0 );
    std::vector<int> foldOfGroup( groupSize.size(), 0 );
    for ( const int group : order )
    {
      int best = 0;
      // The strict comparisons leave a full tie to the lowest fold. Groups of 5, 4, 3 and 2
      // samples in two empty folds go to folds 0, 1, 1 and 0, which gives 7 samples each.
      for ( int f = 1; f < mFolds; ++f )
      {
        const size_t fs = static_cast<size_t>( f );
        const size_t bs = static_cast<size_t>( best );
        if ( classInFold[fs] < classInFold[bs] || ( classInFold[fs] == classInFold[bs] && foldTotal[fs] < foldTotal[bs] ) )
          best = f;
      }
      foldOfGroup[static_cast<size_t>( group )] = best;
      classInFold[static_cast<size_t>( best )] += groupSize[static_cast<size_t>( group )];
      foldTotal[static_cast<size_t>( best )] += groupSize[static_cast<size_t>( group )];
    }
    for ( long long i = 0; i < n; ++i )
    {
      const int group = groupOf[static_cast<size_t>( i )];
      // Samples of other classes have group -1 and are skipped, so the folds given to earlier
      // classes are kept.
      if ( group >= 0 )
        mFoldOf[static_cast<size_t>( i )] = foldOfGroup[static_cast<size_t>( group )];
    }
  }
}

const FoldAssignment::ClassGrouping &FoldAssignment::grouping( int classValue ) const
{
  // Static, because the method returns a reference that must outlive the call.
  static const ClassGrouping NONE;
  const auto found = mGrouping.find( mPresenceAbsence && classValue != 1 ? 0 : classValue );
  return found == mGrouping.end() ? NONE : found->second;
}

bool FoldAssignment::holdsOutEveryClass() const
{
  int sampled = 0;
  for ( const auto &entry : mGrouping )
  {
    // A class of the legend without samples has an entry too; it neither counts nor fails the
    // test.
    if ( entry.second.samples == 0 )
      continue;
    if ( entry.second.groups < 2 )
      return false;
    ++sampled;
  }
  return sampled >= 2;
}

std::vector<long long> FoldAssignment::heldOut( int fold ) const
{
  std::vector<long long> part;
  for ( size_t i = 0; i < mFoldOf.size(); ++i )
  {
    if ( mFoldOf[i] == fold )
      part.push_back( static_cast<long long>( i ) );
  }
  return part;
}

// The complement of heldOut(): for a valid fold, a sample is in exactly one of the two lists.
std::vector<long long> FoldAssignment::trainingPart( int fold ) const
{
  std::vector<long long> part;
  for ( size_t i = 0; i < mFoldOf.size(); ++i )
  {
    if ( mFoldOf[i] != fold )
      part.push_back( static_cast<long long>( i ) );
  }
  return part;
}
