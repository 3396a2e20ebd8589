// Area-adjusted accuracy and area estimates from samples stratified by the map's classes, against
// the worked example of Olofsson et al. (2014, table 8), figured by hand below, and the cases in
// which no estimate can be made.

#include <cmath>

#include "areaadjustedaccuracy.h"
#include "confusionmatrix.h"
#include "testutils.h"

namespace
{
  const double NaN = std::nan( "" );

  //! Deforestation 1, forest gain 2, stable forest 3, stable non-forest 4.
  ClassLegend forestChange()
  {
    return ClassLegend::ofClasses( { { 1, QStringLiteral( "deforestation" ) },
                                     { 2, QStringLiteral( "forest gain" ) },
                                     { 3, QStringLiteral( "stable forest" ) },
                                     { 4, QStringLiteral( "stable non-forest" ) } } );
  }

  // The example's samples, rows the map class, columns the reference class.
  const int SAMPLES[4][4] = { { 66, 0, 1, 2 }, { 0, 55, 0, 1 }, { 5, 8, 153, 9 }, { 4, 12, 11, 313 } };

  /**
   * The example's matrix (rows reference, columns predicted, as the run's matrices are), without
   * the samples the map gives class \a leftOut (0: none left out).
   */
  ConfusionMatrix example( int leftOut = 0 )
  {
    ConfusionMatrix m( forestChange() );
    for ( int map = 0; map < 4; ++map )
    {
      for ( int reference = 0; reference < 4; ++reference )
      {
        if ( map + 1 != leftOut )
          m.add( reference + 1, map + 1, SAMPLES[map][reference] );
      }
    }
    return m;
  }

  //! The example's mapped pixels, 30 m each (0.09 ha), 10 million in all.
  QMap<int, long long> examplePixels()
  {
    return { { 1, 200000 }, { 2, 150000 }, { 3, 3200000 }, { 4, 6450000 } };
  }

  bool near( double actual, double expected, double tolerance )
  {
    return std::isnan( expected ) ? std::isnan( actual ) : std::abs( actual - expected ) <= tolerance;
  }
} // namespace

using PixelCounts = QMap<int, long long>;
Q_DECLARE_METATYPE( PixelCounts )

class TestAreaAdjustedAccuracy : public QObject
{
    Q_OBJECT

  private slots:
    void workedExample_data();
    void workedExample();
    void proportionsOfTheExample();
    void noEstimate_data();
    void noEstimate();
    void unknownPixelArea();
};

void TestAreaAdjustedAccuracy::workedExample_data()
{
  QTest::addColumn<int>( "code" );
  QTest::addColumn<double>( "users" );
  QTest::addColumn<double>( "usersCi" );
  QTest::addColumn<double>( "producers" );
  QTest::addColumn<double>( "producersCi" );
  QTest::addColumn<double>( "proportion" );
  QTest::addColumn<double>( "proportionCi" );

  // By hand, with W = (0.02, 0.015, 0.32, 0.645) and the strata's samples n = (69, 56, 175, 340):
  // user's U_i = n_ii / n_i, its interval 1.96 sqrt(U (1 - U) / (n_i - 1));
  // the class's area share p_j = sum_i W_i n_ij / n_i, its interval
  //   1.96 sqrt(sum_i W_i^2 (n_ij / n_i)(1 - n_ij / n_i) / (n_i - 1));
  // producer's P_j = W_j U_j / p_j, its interval 1.96 sqrt(V) with
  //   V = (N_j^2 (1 - P_j)^2 U_j (1 - U_j) / (n_j - 1) + P_j^2 sum_{i != j} N_i^2 (n_ij / n_i)(1 - n_ij / n_i) / (n_i - 1)) / (sum_i N_i n_ij / n_i)^2.
  // Deforestation: U = 66/69 = 0.95652, p = 0.02 * 66/69 + 0.32 * 5/175 + 0.645 * 4/340 = 0.035862,
  // P = 0.019130 / 0.035862 = 0.53345.
  QTest::newRow( "deforestation" ) << 1 << 66.0 / 69 << 0.048471 << 0.533453 << 0.161779 << 0.035862 << 0.010886;
  // Forest gain: U = 55/56, p = 0.015 * 55/56 + 0.32 * 8/175 + 0.645 * 12/340 = 0.052125.
  QTest::newRow( "forest gain" ) << 2 << 55.0 / 56 << 0.035000 << 0.282629 << 0.087583 << 0.052125 << 0.016107;
  // Stable forest: U = 153/175, p = 0.02 * 1/69 + 0.32 * 153/175 + 0.645 * 11/340 = 0.300929.
  QTest::newRow( "stable forest" ) << 3 << 153.0 / 175 << 0.049261 << 0.929693 << 0.037754 << 0.300929 << 0.019910;
  // Stable non-forest: U = 313/340, p = 0.02 * 2/69 + 0.015 * 1/56 + 0.32 * 9/175 + 0.645 * 313/340 = 0.611084.
  QTest::newRow( "stable non-forest" ) << 4 << 313.0 / 340 << 0.028783 << 0.971682 << 0.016790 << 0.611084 << 0.021351;
}

void TestAreaAdjustedAccuracy::workedExample()
{
  QFETCH( int, code );
  QFETCH( double, users );
  QFETCH( double, usersCi );
  QFETCH( double, producers );
  QFETCH( double, producersCi );
  QFETCH( double, proportion );
  QFETCH( double, proportionCi );

  const AreaAdjustedAccuracy a = AreaAdjustedAccuracy::estimate( example(), examplePixels(), 0.09 );
  QVERIFY2( a.valid, qPrintable( a.reason ) );
  QCOMPARE( a.mapPixels, 10000000LL );
  // O = sum_i W_i U_i = 0.02 * 66/69 + 0.015 * 55/56 + 0.32 * 153/175 + 0.645 * 313/340 = 0.907413;
  // its interval 1.96 sqrt(sum_i W_i^2 U_i (1 - U_i) / (n_i - 1)) = 0.024379.
  QVERIFY2( near( a.overallAccuracy, 0.907413, 1e-6 ), qPrintable( QString::number( a.overallAccuracy, 'g', 10 ) ) );
  QVERIFY2( near( a.overallAccuracyCi, 0.024379, 1e-6 ), qPrintable( QString::number( a.overallAccuracyCi, 'g', 10 ) ) );

  QCOMPARE( a.classes.size(), 4 );
  const AreaAdjustedAccuracy::ClassEstimate &c = a.classes.at( code - 1 );
  QCOMPARE( c.code, code );
  QCOMPARE( c.mapPixels, examplePixels().value( code ) );
  QVERIFY( near( c.weight, examplePixels().value( code ) / 1e7, 1e-12 ) );
  QVERIFY2( near( c.usersAccuracy, users, 1e-12 ), qPrintable( QString::number( c.usersAccuracy, 'g', 10 ) ) );
  QVERIFY2( near( c.usersAccuracyCi, usersCi, 1e-6 ), qPrintable( QString::number( c.usersAccuracyCi, 'g', 10 ) ) );
  QVERIFY2( near( c.producersAccuracy, producers, 1e-6 ), qPrintable( QString::number( c.producersAccuracy, 'g', 10 ) ) );
  QVERIFY2( near( c.producersAccuracyCi, producersCi, 1e-6 ), qPrintable( QString::number( c.producersAccuracyCi, 'g', 10 ) ) );
  QVERIFY2( near( c.areaProportion, proportion, 1e-6 ), qPrintable( QString::number( c.areaProportion, 'g', 10 ) ) );
  QVERIFY2( near( c.areaProportionCi, proportionCi, 1e-6 ), qPrintable( QString::number( c.areaProportionCi, 'g', 10 ) ) );
  // The area is the share of the 900 000 ha mapped: deforestation 32 275 ha +- 9 797 ha.
  QVERIFY( near( c.areaHectares, c.areaProportion * 900000, 1e-6 ) );
  QVERIFY( near( c.areaHectaresCi, c.areaProportionCi * 900000, 1e-6 ) );
  if ( code == 1 )
    QVERIFY2( near( c.areaHectares, 32275.37, 0.01 ) && near( c.areaHectaresCi, 9797.21, 0.01 ), qPrintable( QString::number( c.areaHectares ) ) );
}

void TestAreaAdjustedAccuracy::proportionsOfTheExample()
{
  const AreaAdjustedAccuracy a = AreaAdjustedAccuracy::estimate( example(), examplePixels(), 0.09 );
  QVERIFY( a.valid );
  QCOMPARE( a.proportions.size(), size_t( 16 ) );
  double sum = 0;
  for ( const double p : a.proportions )
    sum += p;
  QVERIFY( near( sum, 1, 1e-12 ) );
  // Rows reference, columns map: reference deforestation mapped as stable forest is W_3 n_31 / n_3.
  QVERIFY( near( a.proportions[0 * 4 + 2], 0.32 * 5 / 175, 1e-12 ) );
  // Reference stable forest mapped as stable non-forest: 0.645 * 11/340.
  QVERIFY( near( a.proportions[2 * 4 + 3], 0.645 * 11 / 340, 1e-12 ) );
  // Each column sums to the map class's weight, each row to the class's estimated area share.
  for ( int i = 0; i < 4; ++i )
  {
    double column = 0;
    double row = 0;
    for ( int r = 0; r < 4; ++r )
    {
      column += a.proportions[static_cast<size_t>( r * 4 + i )];
      row += a.proportions[static_cast<size_t>( i * 4 + r )];
    }
    QVERIFY( near( column, a.classes.at( i ).weight, 1e-12 ) );
    QVERIFY( near( row, a.classes.at( i ).areaProportion, 1e-12 ) );
  }
}

void TestAreaAdjustedAccuracy::noEstimate_data()
{
  QTest::addColumn<PixelCounts>( "pixels" );
  QTest::addColumn<int>( "leftOut" );
  QTest::addColumn<QString>( "reason" );

  QTest::newRow( "no pixel of the map's classes" ) << PixelCounts { { 255, 40 } } << 0 << "the map has no pixel of its classes";
  // Forest gain mapped but never predicted for a sample: its stratum has no sample.
  QTest::newRow( "a mapped class without samples" ) << PixelCounts { { 1, 10 }, { 2, 10 }, { 3, 10 }, { 4, 10 } } << 2
                                                    << "no validation sample lies on the map's class forest gain, which covers 10 pixels";
}

void TestAreaAdjustedAccuracy::noEstimate()
{
  QFETCH( PixelCounts, pixels );
  QFETCH( int, leftOut );
  QFETCH( QString, reason );

  const AreaAdjustedAccuracy a = AreaAdjustedAccuracy::estimate( example( leftOut ), pixels, 0.09 );
  QVERIFY( !a.valid );
  QCOMPARE( a.reason, reason );
  QVERIFY( a.classes.isEmpty() );
}

void TestAreaAdjustedAccuracy::unknownPixelArea()
{
  // A class not on the map has no stratum; its samples elsewhere still give it an area share.
  QMap<int, long long> pixels = examplePixels();
  pixels.remove( 2 );
  const AreaAdjustedAccuracy a = AreaAdjustedAccuracy::estimate( example( 2 ), pixels, NaN );
  QVERIFY2( a.valid, qPrintable( a.reason ) );
  const AreaAdjustedAccuracy::ClassEstimate &gain = a.classes.at( 1 );
  QCOMPARE( gain.weight, 0.0 );
  QVERIFY( std::isnan( gain.usersAccuracy ) );
  QCOMPARE( gain.producersAccuracy, 0.0 );
  QVERIFY( gain.areaProportion > 0 );
  for ( const AreaAdjustedAccuracy::ClassEstimate &c : a.classes )
    QVERIFY( std::isnan( c.areaHectares ) && std::isnan( c.areaHectaresCi ) );
  QVERIFY( std::isfinite( a.overallAccuracy ) );
}

ARBOLUX_TEST_MAIN( TestAreaAdjustedAccuracy )
#include "test_areaadjustedaccuracy.moc"
