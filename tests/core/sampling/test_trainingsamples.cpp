// The training samples' arrays, and the subset a class with too many samples keeps.

#include <set>

#include "testutils.h"
#include "trainingsamples.h"

namespace
{
  //! \a features features per class, each of \a perFeature samples; band value = the sample's number, 1 and 0 alternating by feature.
  TrainingSamples make( int features, int perFeature )
  {
    TrainingSamples samples( 2 );
    int n = 0;
    for ( int f = 0; f < features; ++f )
    {
      samples.beginFeature( 0, f, f % 2 );
      for ( int i = 0; i < perFeature; ++i, ++n )
      {
        const float values[2] = { static_cast<float>( n ), static_cast<float>( -n ) };
        if ( f % 5 == 0 )
          samples.appendAt( n, f, n + 0.25, f + 0.75, values );
        else
          samples.append( n, f, values );
      }
    }
    return samples;
  }
} // namespace

class TestTrainingSamples : public QObject
{
    Q_OBJECT

  private slots:
    void fewSamplesKeptAsTheyAre();
    void largeClassThinnedToAnEvenSubset();
    void sameSeedSameSubset();
};

void TestTrainingSamples::fewSamplesKeptAsTheyAre()
{
  TrainingSamples samples = make( 10, 30 );
  QVERIFY( samples.keepAtMost( 150, 1 ).empty() );
  QVERIFY( samples.keepAtMost( 0, 1 ).empty() );
  QCOMPARE( samples.count(), 300LL );
  QCOMPARE( samples.values( 299 )[0], 299.f );
}

void TestTrainingSamples::largeClassThinnedToAnEvenSubset()
{
  // 400 features of 50 samples: 10000 per class; class 1 (odd features) and class 0 thinned to 1000.
  TrainingSamples samples = make( 400, 50 );
  const std::map<int, long long> thinned = samples.keepAtMost( 1000, 42 );
  QCOMPARE( thinned, ( std::map<int, long long> { { 0, 10000 }, { 1, 10000 } } ) );
  QCOMPARE( samples.count(), 2000LL );
  QCOMPARE( samples.countOf( 1 ), 1000LL );
  QCOMPARE( samples.countOf( 0 ), 1000LL );
  QCOMPARE( samples.valueMatrix().rows, 2000 );

  long long below = 0;
  double meanIndex = 0;
  float previous = -1;
  std::set<int> features;
  for ( long long i = 0; i < samples.count(); ++i )
  {
    const float *values = samples.values( i );
    // Each sample keeps its values, pixel, feature and class, and the order stays.
    QVERIFY( values[0] > previous );
    previous = values[0];
    const int n = static_cast<int>( values[0] );
    QCOMPARE( values[1], -values[0] );
    QCOMPARE( samples.column( i ), n );
    const int feature = n / 50;
    QCOMPARE( samples.row( i ), feature );
    QCOMPARE( samples.featureId( i ), QgsFeatureId( feature ) );
    QCOMPARE( samples.classValue( i ), feature % 2 );
    double x = 0;
    double y = 0;
    QCOMPARE( samples.ownPosition( i, &x, &y ), feature % 5 == 0 );
    if ( feature % 5 == 0 )
      QCOMPARE( x, n + 0.25 );
    features.insert( feature );
    below += n < 10000 ? 1 : 0;
    meanIndex += n;
  }
  // Drawn from all over, not the first of each class: half from each half, the mean in the middle.
  QVERIFY2( below > 900 && below < 1100, qPrintable( QString::number( below ) ) );
  meanIndex /= static_cast<double>( samples.count() );
  QVERIFY2( std::abs( meanIndex - 10000 ) < 500, qPrintable( QString::number( meanIndex ) ) );
  QVERIFY( features.size() > 350 );
}

void TestTrainingSamples::sameSeedSameSubset()
{
  auto kept = []( unsigned long long seed ) {
    TrainingSamples samples = make( 40, 50 );
    samples.keepAtMost( 100, seed );
    std::vector<float> values;
    for ( long long i = 0; i < samples.count(); ++i )
      values.push_back( samples.values( i )[0] );
    return values;
  };
  QCOMPARE( kept( 7 ), kept( 7 ) );
  QVERIFY( kept( 7 ) != kept( 8 ) );
}

ARBOLUX_TEST_MAIN( TestTrainingSamples )
#include "test_trainingsamples.moc"
