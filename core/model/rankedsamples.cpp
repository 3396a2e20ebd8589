#include "rankedsamples.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace
{
  //! OpenCV's mark of a missing value, which its training replaces by the variable's substitute.
  const float MISSING = FLT_MAX;
} // namespace

bool RankedSamples::read( const cv::Ptr<cv::ml::TrainData> &data )
{
  if ( !data || data->getLayout() != cv::ml::ROW_SAMPLE || !data->getVarIdx().empty() || !data->getTrainSampleIdx().empty() )
    return false;
  mSamples = data->getSamples();
  mCount = mSamples.rows;
  mVars = mSamples.cols;
  mRows = mSamples.ptr<float>();
  mRowStep = mSamples.step1();
  if ( mSamples.type() != CV_32F || mCount < 1 || mVars < 1 || mCount > ( 1 << 24 ) || data->getNAllVars() != mVars )
    return false;
  data->getVarType().copyTo( mVarType );
  if ( static_cast<int>( mVarType.size() ) != mVars + 1 )
    return false;
  for ( int v = 0; v < mVars; ++v )
  {
    if ( mVarType[static_cast<size_t>( v )] != cv::ml::VAR_ORDERED )
      return false;
  }
  const cv::Mat weights = data->getSampleWeights();
  if ( !weights.empty() && cv::countNonZero( weights != 1 ) > 0 )
    return false;

  mClassifier = data->getResponseType() == cv::ml::VAR_CATEGORICAL;
  data->getDefaultSubstValues().copyTo( mMissingSubst );
  data->getCatOfs().copyTo( mCatOfs );
  data->getCatMap().copyTo( mCatMap );
  if ( static_cast<int>( mMissingSubst.size() ) < mVars || !readResponses( data ) )
    return false;

  std::vector<uint32_t> ranks;
  if ( !rankValues( ranks ) )
    return false;
  buildRecords( ranks );
  return true;
}

bool RankedSamples::readResponses( const cv::Ptr<cv::ml::TrainData> &data )
{
  if ( mClassifier )
  {
    data->getNormCatResponses().copyTo( mLabels );
    data->getClassLabels().copyTo( mClassLabels );
    mClasses = static_cast<int>( mClassLabels.size() );
    // Sums of squared class counts must stay whole numbers that a double holds.
    return mClasses >= 1 && static_cast<int>( mLabels.size() ) == mCount && double( mCount ) * mCount * mClasses < 9007199254740992.0;
  }
  std::vector<float> responses;
  data->getResponses().copyTo( responses );
  if ( static_cast<int>( responses.size() ) != mCount )
    return false;
  mResponses.resize( responses.size() );
  for ( size_t i = 0; i < responses.size(); ++i )
  {
    const float r = responses[i];
    if ( !( std::abs( r ) <= 16384.f ) || std::trunc( r ) != r )
      return false;
    mResponses[i] = static_cast<int>( r );
  }
  return true;
}

float RankedSamples::valueOf( int sample, int var ) const
{
  const float value = row( sample )[var];
  return value == MISSING ? mMissingSubst[static_cast<size_t>( var )] : value;
}

/**
 * Ranks every variable's values into \a ranks, variable after variable, a rank per sample.
 * Values of 8- and 16-bit imagery are counted, others sorted. False for a NaN, which OpenCV's
 * sorting would leave in no defined order.
 */
bool RankedSamples::rankValues( std::vector<uint32_t> &ranks )
{
  mDistinct.assign( static_cast<size_t>( mVars ), {} );
  ranks.assign( static_cast<size_t>( mVars ) * static_cast<size_t>( mCount ), 0 );
  std::vector<float> column( static_cast<size_t>( mCount ) );
  // Kept from variable to variable: a table of 2^16 entries is faulted in only once.
  std::vector<int> slot;
  std::vector<float> first;
  std::vector<std::pair<float, int>> sorted;
  for ( int v = 0; v < mVars; ++v )
  {
    bool small = true;
    for ( int i = 0; i < mCount; ++i )
    {
      const float value = valueOf( i, v );
      if ( std::isnan( value ) )
        return false;
      column[static_cast<size_t>( i )] = value;
      small = small && value >= 0.f && value <= 65535.f && std::trunc( value ) == value;
    }
    std::vector<float> &distinct = mDistinct[static_cast<size_t>( v )];
    uint32_t *variableRanks = ranks.data() + static_cast<size_t>( v ) * static_cast<size_t>( mCount );
    if ( small )
    {
      rankSmallValues( column, distinct, variableRanks, slot, first );
      continue;
    }
    sorted.resize( static_cast<size_t>( mCount ) );
    for ( int i = 0; i < mCount; ++i )
      sorted[static_cast<size_t>( i )] = { column[static_cast<size_t>( i )], i };
    std::sort( sorted.begin(), sorted.end(), []( const std::pair<float, int> &a, const std::pair<float, int> &b ) { return a.first < b.first; } );
    for ( const auto &entry : sorted )
    {
      if ( distinct.empty() || distinct.back() < entry.first )
        distinct.push_back( entry.first );
      variableRanks[entry.second] = static_cast<uint32_t>( distinct.size() - 1 );
    }
  }
  return true;
}

//! Ranks a column of whole numbers in [0, 65535] by counting them, in the tables \a slot and \a first.
void RankedSamples::rankSmallValues( const std::vector<float> &column, std::vector<float> &distinct, uint32_t *ranks, std::vector<int> &slot,
                                     std::vector<float> &first ) const
{
  // -0 and 0 are one value, as they are for OpenCV's comparisons; the first one met stands for both.
  slot.assign( 65536, -1 );
  first.assign( 65536, 0.f );
  for ( int i = 0; i < mCount; ++i )
  {
    const int key = static_cast<int>( column[static_cast<size_t>( i )] );
    if ( slot[static_cast<size_t>( key )] < 0 )
    {
      slot[static_cast<size_t>( key )] = 0;
      first[static_cast<size_t>( key )] = column[static_cast<size_t>( i )];
    }
  }
  for ( int key = 0; key < 65536; ++key )
  {
    if ( slot[static_cast<size_t>( key )] >= 0 )
    {
      slot[static_cast<size_t>( key )] = static_cast<int>( distinct.size() );
      distinct.push_back( first[static_cast<size_t>( key )] );
    }
  }
  for ( int i = 0; i < mCount; ++i )
    ranks[i] = static_cast<uint32_t>( slot[static_cast<size_t>( static_cast<int>( column[static_cast<size_t>( i )] ) )] );
}

int64_t RankedSamples::outcomeCode( int sample ) const
{
  return mClassifier ? mLabels[static_cast<size_t>( sample )] : mResponses[static_cast<size_t>( sample )] + RESPONSE_OFFSET;
}

//! Chooses the narrowest rank type that holds every rank and every outcome code, and makes the records.
void RankedSamples::buildRecords( const std::vector<uint32_t> &ranks )
{
  int64_t largest = mClassifier ? mClasses - 1 : 2 * RESPONSE_OFFSET;
  for ( const std::vector<float> &distinct : mDistinct )
    largest = std::max<int64_t>( largest, static_cast<int64_t>( distinct.size() ) - 1 );
  mRankBytes = largest <= 0xff ? 1 : largest <= 0xffff ? 2 : 4;
  if ( mRankBytes == 1 )
    buildRecords<uint8_t>( ranks );
  else if ( mRankBytes == 2 )
    buildRecords<uint16_t>( ranks );
  else
    buildRecords<uint32_t>( ranks );
}

template <typename Rank> void RankedSamples::buildRecords( const std::vector<uint32_t> &ranks )
{
  const size_t stride = recordStride<Rank>();
  mRecords.assign( static_cast<size_t>( mCount ) * stride * sizeof( Rank ), 0 );
  Rank *records = reinterpret_cast<Rank *>( mRecords.data() );
  for ( int s = 0; s < mCount; ++s )
  {
    Rank *record = records + static_cast<size_t>( s ) * stride;
    for ( int v = 0; v < mVars; ++v )
      record[v] = static_cast<Rank>( ranks[static_cast<size_t>( v ) * static_cast<size_t>( mCount ) + static_cast<size_t>( s )] );
    record[mVars] = static_cast<Rank>( outcomeCode( s ) );
  }
}
