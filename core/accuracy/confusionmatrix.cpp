/*
 * Keeps a square table of sample counts, stored row after row, and computes accuracy figures from
 * it on demand. Methods that take class codes translate them through indexOf(), while countAt()
 * and the row and column sums work on legend indices. Figures end in ratio(), which gives NaN for
 * an empty denominator.
 */
#include "confusionmatrix.h"

#include <limits>

namespace
{
  double ratio( double numerator, double denominator )
  {
    return denominator > 0 ? numerator / denominator : std::numeric_limits<double>::quiet_NaN();
  }
} // namespace

ConfusionMatrix::ConfusionMatrix()
  : ConfusionMatrix( ClassLegend::presenceAbsence() )
{}

ConfusionMatrix::ConfusionMatrix( const ClassLegend &legend )
  : mLegend( legend )
  , mClasses( legend.count() )
  , mCounts( static_cast<size_t>( mClasses * mClasses ), 0 )
{
  // The array has no initial value of its own, so each code must start as -1 before the legend's
  // codes are entered. Those codes index it directly and must lie in 0..255.
  mIndexOfCode.fill( -1 );
  for ( int i = 0; i < mClasses; ++i )
    mIndexOfCode[static_cast<size_t>( legend.code( i ) )] = static_cast<short>( i );
}

int ConfusionMatrix::indexOf( int code ) const
{
  // This branch never returns -1, so add() leaves mOutside untouched for such a legend. It relies
  // on absence having index 0 and presence index 1.
  if ( mLegend.isPresenceAbsence() )
    return code == 1 ? 1 : 0;
  return code >= 0 && code < static_cast<int>( mIndexOfCode.size() ) ? mIndexOfCode[static_cast<size_t>( code )] : -1;
}

void ConfusionMatrix::add( int reference, int predicted, long long count )
{
  const int r = indexOf( reference );
  const int p = indexOf( predicted );
  if ( r < 0 || p < 0 )
    mOutside += count;
  else
    mCounts[static_cast<size_t>( r * mClasses + p )] += count;
}

bool ConfusionMatrix::merge( const ConfusionMatrix &other )
{
  // Counts are added by position, which is meaningful only when both matrices order the same
  // classes alike.
  if ( other.mLegend != mLegend )
    return false;
  for ( size_t k = 0; k < mCounts.size(); ++k )
    mCounts[k] += other.mCounts[k];
  mOutside += other.mOutside;
  return true;
}

long long ConfusionMatrix::count( int reference, int predicted ) const
{
  const int r = indexOf( reference );
  const int p = indexOf( predicted );
  return r < 0 || p < 0 ? 0 : countAt( r, p );
}

long long ConfusionMatrix::total() const
{
  long long n = 0;
  for ( const long long c : mCounts )
    n += c;
  return n;
}

long long ConfusionMatrix::rowSum( int index ) const
{
  long long n = 0;
  for ( int p = 0; p < mClasses; ++p )
    n += countAt( index, p );
  return n;
}

long long ConfusionMatrix::columnSum( int index ) const
{
  long long n = 0;
  for ( int r = 0; r < mClasses; ++r )
    n += countAt( r, index );
  return n;
}

long long ConfusionMatrix::referenceCount( int classValue ) const
{
  const int c = indexOf( classValue );
  return c < 0 ? 0 : rowSum( c );
}

long long ConfusionMatrix::predictedCount( int classValue ) const
{
  const int c = indexOf( classValue );
  return c < 0 ? 0 : columnSum( c );
}

double ConfusionMatrix::overallAccuracy() const
{
  long long right = 0;
  for ( int c = 0; c < mClasses; ++c )
    right += countAt( c, c );
  return ratio( static_cast<double>( right ), static_cast<double>( total() ) );
}

double ConfusionMatrix::kappa() const
{
  const double n = static_cast<double>( total() );
  if ( n <= 0 )
    return std::numeric_limits<double>::quiet_NaN();
  long long right = 0;
  for ( int c = 0; c < mClasses; ++c )
    right += countAt( c, c );
  const double observed = right / n;
  // Chance agreement multiplies each class's reference share by its predicted share. For rows (40,
  // 10) and (5, 45), observed is 0.85, chance is 0.5 * 0.45 + 0.5 * 0.55 = 0.5, and kappa is 0.35
  // / 0.5 = 0.7.
  double chance = 0;
  for ( int c = 0; c < mClasses; ++c )
    chance += ( rowSum( c ) / n ) * ( columnSum( c ) / n );
  // Both the reference and the map of one class only: agreement is all chance, kappa is undefined.
  return ratio( observed - chance, 1 - chance );
}

double ConfusionMatrix::precision( int classValue ) const
{
  const int c = indexOf( classValue );
  if ( c < 0 )
    return std::numeric_limits<double>::quiet_NaN();
  return ratio( static_cast<double>( countAt( c, c ) ), static_cast<double>( columnSum( c ) ) );
}

double ConfusionMatrix::recall( int classValue ) const
{
  const int c = indexOf( classValue );
  if ( c < 0 )
    return std::numeric_limits<double>::quiet_NaN();
  return ratio( static_cast<double>( countAt( c, c ) ), static_cast<double>( rowSum( c ) ) );
}

// Row sum plus column sum equals 2 TP + FP + FN, because the diagonal count is in both. With the
// counts 40, 10, 5, 45, the first class gets 80 / (50 + 45), about 0.842.
double ConfusionMatrix::f1( int classValue ) const
{
  const int c = indexOf( classValue );
  if ( c < 0 )
    return std::numeric_limits<double>::quiet_NaN();
  // 2 TP / (2 TP + FP + FN): defined whenever the class occurs in the reference or the map.
  return ratio( 2.0 * countAt( c, c ), static_cast<double>( rowSum( c ) + columnSum( c ) ) );
}

double ConfusionMatrix::macroF1() const
{
  double sum = 0;
  int classes = 0;
  for ( int c = 0; c < mClasses; ++c )
  {
    // Besides leaving the class out of the mean, this keeps NaN from the sum: a class with a
    // positive row sum has a defined F1. A class that is present but never predicted right still
    // counts, with 0.
    if ( rowSum( c ) == 0 )
      continue;
    sum += f1( mLegend.code( c ) );
    ++classes;
  }
  // With no class counted the divisor is 0 and the result NaN.
  return ratio( sum, classes );
}
