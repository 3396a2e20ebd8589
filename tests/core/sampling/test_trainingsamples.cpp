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

  //! Classes 1..3 of \a sizes[c - 1] samples each, in features of 10, interleaved; band value = the sample's number.
  TrainingSamples makeClasses( const std::vector<int> &sizes )
  {
    TrainingSamples samples( 1 );
    std::vector<int> left = sizes;
    int n = 0;
    for ( int f = 0; std::any_of( left.begin(), left.end(), []( int l ) { return l > 0; } ); ++f )
    {
      const size_t c = static_cast<size_t>( f ) % sizes.size();
      samples.beginFeature( 0, f, static_cast<int>( c ) + 1 );
      for ( int i = 0; i < 10 && left[c] > 0; ++i, --left[c], ++n )
      {
        const float value = static_cast<float>( n );
        samples.append( n, f, &value );
      }
    }
    return samples;
  }

  //! The band values kept, in order.
  std::vector<float> valuesOf( const TrainingSamples &samples )
  {
    std::vector<float> values;
    for ( long long i = 0; i < samples.count(); ++i )
      values.push_back( samples.values( i )[0] );
    return values;
  }
} // namespace

class TestTrainingSamples : public QObject
{
    Q_OBJECT

  private slots:
    void fewSamplesKeptAsTheyAre();
    void largeClassThinnedToAnEvenSubset();
    void sameSeedSameSubset();
    void balancedToTheSmallestClass();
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

void TestTrainingSamples::balancedToTheSmallestClass()
{
  TrainingSamples samples = makeClasses( { 400, 90, 1500 } );
  QCOMPARE( samples.classCounts(), ( std::map<int, long long> { { 1, 400 }, { 2, 90 }, { 3, 1500 } } ) );
  const std::vector<float> all = valuesOf( samples );

  // Every class keeps as many as the smallest; the smallest keeps all of its own.
  QCOMPARE( samples.keepBalanced( 0, 11 ), ( std::map<int, long long> { { 1, 400 }, { 3, 1500 } } ) );
  QCOMPARE( samples.classCounts(), ( std::map<int, long long> { { 1, 90 }, { 2, 90 }, { 3, 90 } } ) );
  // A subset of each, in order, each sample with its class; drawn from all over the larger class.
  const std::vector<float> kept = valuesOf( samples );
  QVERIFY( std::is_sorted( kept.begin(), kept.end() ) );
  QVERIFY( std::includes( all.begin(), all.end(), kept.begin(), kept.end() ) );
  long long lateForest = 0;
  for ( long long i = 0; i < samples.count(); ++i )
    lateForest += samples.classValue( i ) == 3 && samples.values( i )[0] > 1000 ? 1 : 0;
  QVERIFY2( lateForest > 30, qPrintable( QString::number( lateForest ) ) );

  // The most per class caps the smallest class too.
  TrainingSamples capped = makeClasses( { 400, 90, 1500 } );
  capped.keepBalanced( 50, 11 );
  QCOMPARE( capped.classCounts(), ( std::map<int, long long> { { 1, 50 }, { 2, 50 }, { 3, 50 } } ) );

  // The seed decides the subset: the same seed the same samples, another seed others.
  auto drawn = []( unsigned long long seed ) {
    TrainingSamples s = makeClasses( { 400, 90, 1500 } );
    s.keepBalanced( 0, seed );
    return valuesOf( s );
  };
  QCOMPARE( drawn( 11 ), kept );
  QVERIFY( drawn( 12 ) != kept );

  // Balanced classes, and a set of one class, are left as they are.
  TrainingSamples even = makeClasses( { 60, 60 } );
  QVERIFY( even.keepBalanced( 0, 1 ).empty() );
  QCOMPARE( even.count(), 120LL );
  TrainingSamples single = makeClasses( { 70 } );
  QVERIFY( single.keepBalanced( 100, 1 ).empty() );
  QCOMPARE( single.count(), 70LL );
  TrainingSamples none( 1 );
  QVERIFY( none.keepBalanced( 0, 1 ).empty() );
}

ARBOLUX_TEST_MAIN( TestTrainingSamples )
#include "test_trainingsamples.moc"
