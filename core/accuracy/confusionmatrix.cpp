#include "confusionmatrix.h"

#include <limits>

namespace
{
  double ratio( double numerator, double denominator )
  {
    return denominator > 0 ? numerator / denominator : std::numeric_limits<double>::quiet_NaN();
  }
} // namespace

void ConfusionMatrix::add( int reference, int predicted, long long count )
{
  mCounts[index( reference )][index( predicted )] += count;
}

void ConfusionMatrix::merge( const ConfusionMatrix &other )
{
  for ( int r = 0; r < 2; ++r )
  {
    for ( int p = 0; p < 2; ++p )
      mCounts[r][p] += other.mCounts[r][p];
  }
}

long long ConfusionMatrix::total() const
{
  return mCounts[0][0] + mCounts[0][1] + mCounts[1][0] + mCounts[1][1];
}

long long ConfusionMatrix::referenceCount( int classValue ) const
{
  const int c = index( classValue );
  return mCounts[c][0] + mCounts[c][1];
}

long long ConfusionMatrix::predictedCount( int classValue ) const
{
  const int c = index( classValue );
  return mCounts[0][c] + mCounts[1][c];
}

double ConfusionMatrix::overallAccuracy() const
{
  return ratio( static_cast<double>( mCounts[0][0] + mCounts[1][1] ), static_cast<double>( total() ) );
}

double ConfusionMatrix::kappa() const
{
  const double n = static_cast<double>( total() );
  if ( n <= 0 )
    return std::numeric_limits<double>::quiet_NaN();
  const double observed = ( mCounts[0][0] + mCounts[1][1] ) / n;
  double chance = 0;
  for ( int c = 0; c < 2; ++c )
    chance += ( referenceCount( c ) / n ) * ( predictedCount( c ) / n );
  // Both the reference and the map of one class only: agreement is all chance, kappa is undefined.
  return ratio( observed - chance, 1 - chance );
}

double ConfusionMatrix::precision( int classValue ) const
{
  const int c = index( classValue );
  return ratio( static_cast<double>( mCounts[c][c] ), static_cast<double>( predictedCount( classValue ) ) );
}

double ConfusionMatrix::recall( int classValue ) const
{
  const int c = index( classValue );
  return ratio( static_cast<double>( mCounts[c][c] ), static_cast<double>( referenceCount( classValue ) ) );
}

double ConfusionMatrix::f1( int classValue ) const
{
  const int c = index( classValue );
  // 2 TP / (2 TP + FP + FN): defined whenever the class occurs in the reference or the map.
  return ratio( 2.0 * mCounts[c][c], static_cast<double>( referenceCount( classValue ) + predictedCount( classValue ) ) );
}
