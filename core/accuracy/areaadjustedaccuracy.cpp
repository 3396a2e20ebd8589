/*
 * Turns sample counts and the map's pixel counts into accuracy and area figures weighted by how
 * much of the map each class covers, and writes them as JSON. estimate() first totals samples and
 * pixels per map class and returns early, with a reason, when these cannot support an estimate.
 * From the weights W and the shares q(r, i) it then derives the matrix of proportions, the overall
 * figure and last the figures per class. NaN marks a figure that cannot be computed: it passes
 * through the sums that use it, and toJson() turns it into null.
 */
#include "areaadjustedaccuracy.h"

#include <QJsonArray>
#include <QObject>

#include "confusionmatrix.h"
#include "enginetext.h"

namespace
{
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

  //! The variance term q (1 - q) / (n - 1) of a share q of n samples; NaN for a single sample.
  double shareVariance( double q, long long n )
  {
    // With q = 0.8 and n = 101 this gives 0.16 / 100 = 0.0016.
    return n > 1 ? q * ( 1 - q ) / static_cast<double>( n - 1 ) : NaN;
  }

  QJsonValue number( double value )
  {
    return std::isfinite( value ) ? QJsonValue( value ) : QJsonValue( QJsonValue::Null );
  }
} // namespace

AreaAdjustedAccuracy AreaAdjustedAccuracy::estimate( const ConfusionMatrix &matrix, const QMap<int, long long> &mapPixels, double pixelHectares )
{
  AreaAdjustedAccuracy a;
  a.pixelHectares = pixelHectares;
  const ClassLegend &legend = matrix.legend();
  const int k = legend.count();
  // n[i]: samples the map gives class i (a stratum's sample size); N[i]: its pixels.
  std::vector<double> n( static_cast<size_t>( k ), 0 );
  std::vector<double> N( static_cast<size_t>( k ), 0 );
  // The matrix has the map's classes as columns, so n[i] is a column sum. Pixel counts are looked
  // up by legend code, which keeps other codes out of the total and the weights.
  for ( int i = 0; i < k; ++i )
  {
    N[i] = static_cast<double>( mapPixels.value( legend.code( i ) ) );
    a.mapPixels += mapPixels.value( legend.code( i ) );
    for ( int r = 0; r < k; ++r )
      n[i] += static_cast<double>( matrix.countAt( r, i ) );
  }
  if ( a.mapPixels <= 0 )
  {
    a.reason = EngineText::tr( "the map has no pixel of its classes" );
    return a;
  }
  for ( int i = 0; i < k; ++i )
  {
    // A class without pixels may lack samples, since its weight is 0.
    if ( N[i] > 0 && n[i] <= 0 )
    {
      a.reason = EngineText::tr( "no validation sample lies on the map's class %1, which covers %2 pixels" ).arg( legend.name( i ) ).arg( N[i], 0, 'f', 0 );
      return a;
    }
  }

  const double total = static_cast<double>( a.mapPixels );
  // q(r, i): the share of stratum i's samples of reference class r; W[i]: the stratum's weight.
  const auto q = [&]( int r, int i ) { return n[i] > 0 ? static_cast<double>( matrix.countAt( r, i ) ) / n[i] : 0.0; };
  std::vector<double> W( static_cast<size_t>( k ) );
  for ( int i = 0; i < k; ++i )
    W[i] = N[i] / total;

  // Column i sums to W[i], so the whole matrix sums to 1.
  a.proportions.assign( static_cast<size_t>( k * k ), 0 );
  for ( int r = 0; r < k; ++r )
  {
    for ( int i = 0; i < k; ++i )
      a.proportions[static_cast<size_t>( r * k + i )] = W[i] * q( r, i );
  }

  a.overallAccuracy = 0;
  double overallVariance = 0;
  for ( int i = 0; i < k; ++i )
  {
    // Skipping is needed although the weight is 0: 0 times a NaN variance is still NaN and would
    // spoil the sum.
    if ( N[i] <= 0 )
      continue;
    // With weights 0.9 and 0.1 and shares right of 0.95 and 0.6, the result is 0.855 + 0.06 =
    // 0.915.
    a.overallAccuracy += W[i] * q( i, i );
    overallVariance += W[i] * W[i] * shareVariance( q( i, i ), static_cast<long long>( n[i] ) );
  }
  a.overallAccuracyCi = Z95 * std::sqrt( overallVariance );

  for ( int j = 0; j < k; ++j )
  {
    ClassEstimate c;
    c.code = legend.code( j );
    c.mapPixels = mapPixels.value( c.code );
    c.weight = W[j];
    if ( n[j] > 0 )
    {
      c.usersAccuracy = q( j, j );
      c.usersAccuracyCi = Z95 * std::sqrt( shareVariance( c.usersAccuracy, static_cast<long long>( n[j] ) ) );
    }
    // The class's share of the area, and of its pixels, summed over the strata.
    double proportion = 0;
    double proportionVariance = 0;
    double referencePixels = 0;
    double omission = 0; // sum over the other strata of N_i^2 q (1 - q) / (n_i - 1)
    for ( int i = 0; i < k; ++i )
    {
      if ( N[i] <= 0 )
        continue;
      // Row j is summed, so samples of class j found on other map classes add to its area. In the
      // example above the second class gets 0.9 * 0.05 + 0.1 * 0.6 = 0.105, more than its mapped
      // 0.1.
      proportion += W[i] * q( j, i );
      proportionVariance += W[i] * W[i] * shareVariance( q( j, i ), static_cast<long long>( n[i] ) );
      referencePixels += N[i] * q( j, i );
      if ( i != j )
        omission += N[i] * N[i] * shareVariance( q( j, i ), static_cast<long long>( n[i] ) );
    }
    c.areaProportion = proportion;
    c.areaProportionCi = Z95 * std::sqrt( proportionVariance );
    // An unknown pixel area is NaN and makes both hectare figures NaN, while the proportions stay
    // usable.
    c.areaHectares = proportion * total * pixelHectares;
    c.areaHectaresCi = c.areaProportionCi * total * pixelHectares;
    // Without this guard a class that no reference sample shows would divide 0 by 0; its
    // producer's figures keep their NaN defaults instead.
    if ( referencePixels > 0 )
    {
      // Continuing the example, 0.06 / 0.105 is about 0.571.
      c.producersAccuracy = W[j] * q( j, j ) / proportion;
      const double P = c.producersAccuracy;
      // The test on N[j] keeps the NaN variance of an unmapped class out of the product.
      const double commission = N[j] > 0 ? N[j] * N[j] * ( 1 - P ) * ( 1 - P ) * shareVariance( q( j, j ), static_cast<long long>( n[j] ) ) : 0.0;
      c.producersAccuracyCi = Z95 * std::sqrt( ( commission + P * P * omission ) / ( referencePixels * referencePixels ) );
    }
    a.classes << c;
  }
  a.valid = true;
  return a;
}

QJsonObject AreaAdjustedAccuracy::toJson() const
{
  QJsonObject o;
  o[QStringLiteral( "map_pixels" )] = static_cast<double>( mapPixels );
  o[QStringLiteral( "pixel_area_ha" )] = number( pixelHectares );
  o[QStringLiteral( "overall_accuracy" )] = number( overallAccuracy );
  o[QStringLiteral( "overall_accuracy_ci95" )] = number( overallAccuracyCi );
  const int k = classes.size();
  QJsonArray rows;
  for ( int r = 0; r < k; ++r )
  {
    QJsonArray row;
    for ( int i = 0; i < k; ++i )
      row.append( number( proportions[static_cast<size_t>( r * k + i )] ) );
    rows.append( row );
  }
  o[QStringLiteral( "error_matrix_area_proportions" )] = rows;
  QJsonArray perClass;
  for ( const ClassEstimate &c : classes )
  {
    QJsonObject e;
    e[QStringLiteral( "code" )] = c.code;
    e[QStringLiteral( "map_pixels" )] = static_cast<double>( c.mapPixels );
    e[QStringLiteral( "weight" )] = number( c.weight );
    e[QStringLiteral( "users_accuracy" )] = number( c.usersAccuracy );
    e[QStringLiteral( "users_accuracy_ci95" )] = number( c.usersAccuracyCi );
    e[QStringLiteral( "producers_accuracy" )] = number( c.producersAccuracy );
    e[QStringLiteral( "producers_accuracy_ci95" )] = number( c.producersAccuracyCi );
    // Areas are scaled to percent here, whereas the weights and accuracies stay fractions of 1.
    e[QStringLiteral( "area_percent" )] = number( 100 * c.areaProportion );
    e[QStringLiteral( "area_percent_ci95" )] = number( 100 * c.areaProportionCi );
    e[QStringLiteral( "area_ha" )] = number( c.areaHectares );
    e[QStringLiteral( "area_ha_ci95" )] = number( c.areaHectaresCi );
    perClass.append( e );
  }
  o[QStringLiteral( "per_class" )] = perClass;
  return o;
}
