/*
 * Values, columns and rows grow in parallel, one entry per sample, while class, layer and feature
 * are kept once per run of samples in mGroups, which stores where a run starts but not where it
 * ends. Collecting goes through beginFeature(), then append() or appendAt(); lookups by sample
 * find their run or position by binary search, so mGroups and mPositions must stay in ascending
 * sample order. Thinning compacts the arrays in place and renumbers both lists to match.
 */
#include "trainingsamples.h"

#include <algorithm>
#include <random>

#include <QSettings>

const char *const MAX_SAMPLES_KEY = "maxSamplesPerClass";
const char *const BALANCE_CLASSES_KEY = "balanceClasses";

// Zero passes as a valid value, meaning no limit; a negative number or unreadable text gives the
// default.
long long maxSamplesPerClassSetting()
{
  const QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  bool ok = false;
  const long long value = settings.value( QLatin1String( MAX_SAMPLES_KEY ) ).toString().trimmed().toLongLong( &ok );
  return ok && value >= 0 ? value : DEFAULT_MAX_SAMPLES_PER_CLASS;
}

// A negative count becomes 0, as append() casts it to size_t, where it would wrap to a huge
// length.
TrainingSamples::TrainingSamples( int bandCount )
  : mBands( std::max( 0, bandCount ) )
{}

void TrainingSamples::beginFeature( int layerIndex, QgsFeatureId featureId, int classValue )
{
  const long long first = count();
  // A feature that gave no sample leaves no group behind.
  if ( !mGroups.empty() && mGroups.back().first == first )
    mGroups.pop_back();
  // Checked after the pop, so if A has samples and B gave none, returning to A continues A's
  // group.
  if ( !mGroups.empty() && mGroups.back().layer == layerIndex && mGroups.back().feature == featureId && mGroups.back().classValue == classValue )
    return;
  mGroups.push_back( { first, layerIndex, featureId, classValue } );
}

void TrainingSamples::append( int column, int row, const float *values )
{
  if ( mGroups.empty() )
    beginFeature( -1, FID_NULL, 0 );
  mValues.append( values, static_cast<size_t>( mBands ) );
  mColumns.push_back( column );
  mRows.push_back( row );
}

void TrainingSamples::appendAt( int column, int row, double x, double y, const float *values )
{
  // Must come before append(): count() is still the index the new sample will get.
  mPositions.push_back( { count(), x, y } );
  append( column, row, values );
}

// Needs 0 <= i < count(). With groups starting at 0, 5 and 9, sample 5 gives the one at 9, and the
// step back lands on 5.
const TrainingSamples::Group &TrainingSamples::groupOf( long long i ) const
{
  // The last group whose first sample is at or before i.
  auto it = std::upper_bound( mGroups.begin(), mGroups.end(), i, []( long long sample, const Group &g ) { return sample < g.first; } );
  return *( it - 1 );
}

bool TrainingSamples::ownPosition( long long i, double *x, double *y ) const
{
  auto it = std::lower_bound( mPositions.begin(), mPositions.end(), i, []( const Position &p, long long sample ) { return p.sample < sample; } );
  if ( it == mPositions.end() || it->sample != i )
    return false;
  *x = it->x;
  *y = it->y;
  return true;
}

long long TrainingSamples::countOf( int classValue ) const
{
  long long n = 0;
  for ( size_t g = 0; g < mGroups.size(); ++g )
  {
    if ( mGroups[g].classValue != classValue )
      continue;
    // A group ends where the next starts, the last one at count(); a trailing group without
    // samples adds 0.
    const long long end = g + 1 < mGroups.size() ? mGroups[g + 1].first : count();
    n += end - mGroups[g].first;
  }
  return n;
}

cv::Mat TrainingSamples::valueMatrix() const
{
  if ( mValues.empty() )
    return cv::Mat( 0, mBands, CV_32F );
  // The matrix does not own this memory, so it must not be used after samples are appended or
  // thinned.
  return cv::Mat( static_cast<int>( count() ), mBands, CV_32F, const_cast<float *>( mValues.data() ) );
}

cv::Mat TrainingSamples::responseMatrix() const
{
  cv::Mat responses( static_cast<int>( count() ), 1, CV_32F );
  for ( size_t g = 0; g < mGroups.size(); ++g )
  {
    const long long end = g + 1 < mGroups.size() ? mGroups[g + 1].first : count();
    for ( long long i = mGroups[g].first; i < end; ++i )
      responses.at<float>( static_cast<int>( i ) ) = static_cast<float>( mGroups[g].classValue );
  }
  return responses;
}

std::map<int, long long> TrainingSamples::classCounts() const
{
  std::map<int, long long> counts;
  for ( size_t g = 0; g < mGroups.size(); ++g )
  {
    const long long end = g + 1 < mGroups.size() ? mGroups[g + 1].first : count();
    // An empty trailing group must not create a 0 entry: keepBalanced() would take 0 as the
    // smallest count, which keepAtMost() reads as no limit.
    if ( end > mGroups[g].first )
      counts[mGroups[g].classValue] += end - mGroups[g].first;
  }
  return counts;
}

std::map<int, long long> TrainingSamples::keepBalanced( long long perClass, unsigned long long seed )
{
  const std::map<int, long long> counts = classCounts();
  if ( counts.empty() )
    return {};
  long long smallest = counts.begin()->second;
  for ( const auto &entry : counts )
    smallest = std::min( smallest, entry.second );
  // Counts of 500, 80 and 300 give 80, or 50 when perClass is 50.
  if ( perClass > 0 )
    smallest = std::min( smallest, perClass );
  return keepAtMost( smallest, seed );
}

std::map<int, long long> TrainingSamples::keepAtMost( long long perClass, unsigned long long seed )
{
  std::map<int, long long> counts;
  for ( const Group &group : mGroups )
    counts[group.classValue] = 0;
  for ( auto &entry : counts )
    entry.second = countOf( entry.first );
  std::map<int, long long> thinned;
  for ( const auto &entry : counts )
  {
    if ( perClass > 0 && entry.second > perClass )
      thinned.insert( entry );
  }
  if ( thinned.empty() )
    return thinned;

  // Selection sampling (Knuth's algorithm S), one generator per class: each sample is kept with
  // probability (still to keep) / (still to see), which keeps exactly perClass, uniformly.
  struct Draw
  {
      std::mt19937_64 random;
      long long toKeep;
      long long toSee;
  };
  std::map<int, Draw> draws;
  // With its own generator, a class's subset does not depend on how other classes' samples are
  // interleaved with it.
  for ( const auto &entry : thinned )
    draws.emplace( entry.first,
                   Draw { std::mt19937_64( seed ^ ( 0x9E3779B97F4A7C15ULL * static_cast<unsigned long long>( entry.first + 1 ) ) ), perClass, entry.second } );

  const size_t bands = static_cast<size_t>( mBands );
  // Built aside because the loop still needs the old numbering in mGroups and mPositions.
  std::vector<Group> groups;
  std::vector<Position> positions;
  auto position = mPositions.cbegin();
  long long kept = 0;
  for ( size_t g = 0; g < mGroups.size(); ++g )
  {
    const Group &group = mGroups[g];
    const long long end = g + 1 < mGroups.size() ? mGroups[g + 1].first : count();
    auto draw = draws.find( group.classValue );
    const long long first = kept;
    for ( long long i = group.first; i < end; ++i )
    {
      // Passes over the positions of samples that were dropped.
      while ( position != mPositions.cend() && position->sample < i )
        ++position;
      bool keep = true;
      if ( draw != draws.end() )
      {
        Draw &d = draw->second;
        // 53 random bits as a double in [0, 1), the same on every platform.
        const double u = static_cast<double>( d.random() >> 11 ) * ( 1.0 / 9007199254740992.0 );
        // With 2 to keep of 3 to see, u below 2/3 keeps. Once toKeep equals toSee every remaining
        // sample is kept, and at toKeep 0 none is.
        keep = u * static_cast<double>( d.toSee ) < static_cast<double>( d.toKeep );
        --d.toSee;
        if ( keep )
          --d.toKeep;
      }
      if ( !keep )
        continue;
      // kept never exceeds i, so a copy only overwrites samples already dealt with.
      if ( kept != i )
      {
        std::copy_n( mValues.data() + static_cast<size_t>( i ) * bands, bands, mValues.data() + static_cast<size_t>( kept ) * bands );
        mColumns[static_cast<size_t>( kept )] = mColumns[static_cast<size_t>( i )];
        mRows[static_cast<size_t>( kept )] = mRows[static_cast<size_t>( i )];
      }
      if ( position != mPositions.cend() && position->sample == i )
        positions.push_back( { kept, position->x, position->y } );
      ++kept;
    }
    // Skipping emptied groups keeps the starts strictly ascending, as groupOf() needs.
    if ( kept > first )
      groups.push_back( { first, group.layer, group.feature, group.classValue } );
  }
  // All three are cut to the same number of samples, since count() looks at mColumns alone.
  mValues.truncate( static_cast<size_t>( kept ) * bands );
  mColumns.truncate( static_cast<size_t>( kept ) );
  mRows.truncate( static_cast<size_t>( kept ) );
  mGroups = std::move( groups );
  mPositions = std::move( positions );
  return thinned;
}
