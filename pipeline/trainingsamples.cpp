/*
 * Stores training samples in flat arrays, with the band values of all samples laid end to end.
 * Class, layer and feature are kept once per run of consecutive samples, in groups that hold the
 * index of their first sample; a group ends where the next begins. beginFeature() opens a group
 * before append() adds to it, and the lookups rely on groups and positions being in ascending
 * sample order.
 */
#include "trainingsamples.h"

#include <algorithm>

TrainingSamples::TrainingSamples( int bandCount )
  : mBands( std::max( 0, bandCount ) )
{}

void TrainingSamples::beginFeature( int layerIndex, QgsFeatureId featureId, int classValue )
{
  // With groups starting at 0 and 3 and three samples stored, the group at 3 is empty and is
  // dropped, so no two groups share a start.
  const long long first = count();
  // A feature that gave no sample leaves no group behind.
  if ( !mGroups.empty() && mGroups.back().first == first )
    mGroups.pop_back();
  if ( !mGroups.empty() && mGroups.back().layer == layerIndex && mGroups.back().feature == featureId && mGroups.back().classValue == classValue )
    return;
  mGroups.push_back( { first, layerIndex, featureId, classValue } );
}

void TrainingSamples::append( int column, int row, const float *values )
{
  if ( mGroups.empty() )
    beginFeature( -1, FID_NULL, 0 );
  mValues.insert( mValues.end(), values, values + mBands );
  mColumns.push_back( column );
  mRows.push_back( row );
}

void TrainingSamples::appendAt( int column, int row, double x, double y, const float *values )
{
  // count() has to be read before append(), while it still equals the new sample's index.
  mPositions.push_back( { count(), x, y } );
  append( column, row, values );
}

const TrainingSamples::Group &TrainingSamples::groupOf( long long i ) const
{
  // The last group whose first sample is at or before i.
  auto it = std::upper_bound( mGroups.begin(), mGroups.end(), i, []( long long sample, const Group &g ) { return sample < g.first; } );
  // For groups starting at 0, 3 and 7 and i = 5, upper_bound() finds 7 and the group before it
  // starts at 3. There must be a group at or before i.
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
    const long long end = g + 1 < mGroups.size() ? mGroups[g + 1].first : count();
    n += end - mGroups[g].first;
  }
  return n;
}

cv::Mat TrainingSamples::valueMatrix() const
{
  if ( mValues.empty() )
    return cv::Mat( 0, mBands, CV_32F );
  // Shares the memory of mValues instead of copying it, so the matrix must not be used after more
  // samples are added.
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
