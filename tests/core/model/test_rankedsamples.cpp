// The ranking every tree of a training grows from: each record's ranks stand for its values in
// their order, missing values for their substitute, the outcome code for the class or response,
// in the narrowest rank type, padded to whole 8-byte words.

#include <cfloat>
#include <cstring>
#include <vector>

#include <opencv2/ml.hpp>

#include "rankedsamples.h"
#include "testutils.h"

namespace
{
  // The kinds of band values a test row can ask for. Each leads to a different way of ranking or a
  // different rank width.
  enum class Values
  {
    Bytes,        //!< counted: whole numbers in [0, 65535]
    SignedFloats, //!< sorted
    SignedZeros,  //!< -0 and 0, one value
    MissingMarks, //!< FLT_MAX among whole numbers
    ManyDistinct, //!< more distinct values than 16 bits hold
  };

  float valueOf( Values kind, cv::RNG &rng, int i )
  {
    // The generator is shared between calls, so the values depend on the order in which they are
    // drawn. Only ManyDistinct uses i instead: 0.5, 1.5 and so on, a new value for each sample.
    switch ( kind )
    {
      case Values::Bytes:
        return static_cast<float>( rng.uniform( 0, 256 ) );
      case Values::SignedFloats:
        return static_cast<float>( rng.gaussian( 50 ) );
      case Values::SignedZeros:
        return rng.uniform( 0, 3 ) == 0 ? -0.f : static_cast<float>( rng.uniform( 0, 4 ) );
      case Values::MissingMarks:
        return rng.uniform( 0, 6 ) == 0 ? FLT_MAX : static_cast<float>( rng.uniform( 0, 40 ) );
      case Values::ManyDistinct:
        return static_cast<float>( i ) + 0.5f;
    }
    return 0;
  }

  template <typename Rank>
  void checkRecords( const RankedSamples &ranked, const cv::Mat &samples, const cv::Mat &responses, bool classifier, const QString &where )
  {
    // The stride counts ranks, not bytes. Six variables and the outcome code take 7 one-byte ranks
    // and are padded to 8; nine variables take 10 and are padded to 16.
    const size_t stride = ranked.recordStride<Rank>();
    const int vars = ranked.varCount();
    // Whole 8-byte words, with less than a word of padding.
    const size_t used = ( static_cast<size_t>( vars ) + 1 ) * sizeof( Rank );
    // The size is compared with used before the subtraction, which would wrap around in unsigned
    // arithmetic if the record were too short.
    QVERIFY2( stride * sizeof( Rank ) % 8 == 0 && stride * sizeof( Rank ) >= used && stride * sizeof( Rank ) - used < 8, qPrintable( where ) );
    for ( int v = 0; v < vars; ++v )
    {
      // Strictly ascending values mean that equal values share one rank and that comparing two
      // ranks gives the same order as comparing their values.
      const std::vector<float> &distinct = ranked.distinct( v );
      for ( size_t k = 1; k < distinct.size(); ++k )
        QVERIFY2( distinct[k - 1] < distinct[k], qPrintable( where ) );
    }
    const Rank *records = ranked.records<Rank>();
    for ( int s = 0; s < ranked.count(); ++s )
    {
      const Rank *record = records + static_cast<size_t>( s ) * stride;
      for ( int v = 0; v < vars; ++v )
      {
        const float value = samples.at<float>( s, v );
        const float expected = value == FLT_MAX ? ranked.missingSubstitute( v ) : value;
        // The rank is an index into the distinct values, so its range is checked before it is
        // used.
        QVERIFY2( record[v] < ranked.distinct( v ).size(), qPrintable( where ) );
        QVERIFY2( ranked.distinct( v )[record[v]] == expected, qPrintable( where + QStringLiteral( ": sample %1, variable %2" ).arg( s ).arg( v ) ) );
      }
      const float response = responses.at<float>( s );
      // A class is stored as its index among the labels, a response as the whole number plus an
      // offset that keeps negative responses out of the unsigned rank.
      const int64_t code = classifier ? ranked.label( s ) : static_cast<int64_t>( response ) + RankedSamples::RESPONSE_OFFSET;
      QCOMPARE( static_cast<int64_t>( record[vars] ), code );
      // The labels are 3, 5 and 7, so an index mistaken for a label would show here.
      if ( classifier )
        QCOMPARE( ranked.classLabels()[static_cast<size_t>( ranked.label( s ) )], static_cast<int>( response ) );
      for ( size_t pad = static_cast<size_t>( vars ) + 1; pad < stride; ++pad )
        QCOMPARE( static_cast<int>( record[pad] ), 0 );
    }
  }
} // namespace

Q_DECLARE_METATYPE( Values )

class TestRankedSamples : public QObject
{
    Q_OBJECT

  private slots:
    void recordsStandForValues_data();
    void recordsStandForValues();
};

void TestRankedSamples::recordsStandForValues_data()
{
  QTest::addColumn<Values>( "values" );
  QTest::addColumn<int>( "count" );
  QTest::addColumn<int>( "vars" );
  QTest::addColumn<bool>( "classifier" );
  QTest::addColumn<int>( "rankBytes" );

  // The whole record uses one rank type, so the widest need decides. 256 byte values fit ranks
  // 0..255 in one byte; in the regression row the responses need two bytes although the bands need
  // one; 70000 distinct values pass the 65536 that two bytes can number.
  QTest::newRow( "8-bit, classes" ) << Values::Bytes << 2000 << 6 << true << 1;
  QTest::newRow( "8-bit, one band" ) << Values::Bytes << 500 << 1 << true << 1;
  QTest::newRow( "8-bit, regression" ) << Values::Bytes << 2000 << 3 << false << 2;
  QTest::newRow( "signed floats" ) << Values::SignedFloats << 3000 << 4 << true << 2;
  QTest::newRow( "signed zeros" ) << Values::SignedZeros << 400 << 2 << true << 1;
  QTest::newRow( "missing marks" ) << Values::MissingMarks << 800 << 9 << true << 1;
  QTest::newRow( "more than 2^16 distinct values" ) << Values::ManyDistinct << 70000 << 1 << true << 4;
}

void TestRankedSamples::recordsStandForValues()
{
  QFETCH( Values, values );
  QFETCH( int, count );
  QFETCH( int, vars );
  QFETCH( bool, classifier );
  QFETCH( int, rankBytes );

  cv::RNG rng( 12345 );
  cv::Mat samples( count, vars, CV_32F );
  cv::Mat responses( count, 1, CV_32F );
  for ( int i = 0; i < count; ++i )
  {
    for ( int v = 0; v < vars; ++v )
      samples.at<float>( i, v ) = valueOf( values, rng, i );
    // The upper bound of uniform is exclusive: labels are 3, 5 or 7, and responses run from -16384
    // to 16384.
    responses.at<float>( i ) = classifier ? static_cast<float>( 3 + 2 * rng.uniform( 0, 3 ) ) : static_cast<float>( rng.uniform( -16384, 16385 ) );
  }
  // One entry per band and a last one for the response. Marking that one categorical is what makes
  // the data a classification, as float responses count as ordered by default.
  cv::Mat types( vars + 1, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_ORDERED ) );
  if ( classifier )
    types.at<uchar>( vars ) = cv::ml::VAR_CATEGORICAL;
  const cv::Ptr<cv::ml::TrainData> data =
    cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), types );

  RankedSamples ranked;
  QVERIFY( ranked.read( data ) );
  QCOMPARE( ranked.count(), count );
  QCOMPARE( ranked.varCount(), vars );
  QCOMPARE( ranked.isClassifier(), classifier );
  QCOMPARE( ranked.rankBytes(), rankBytes );
  // -0 and 0 compare equal, so count finds either; two entries would mean that one value had
  // received two ranks.
  if ( values == Values::SignedZeros )
  {
    for ( int v = 0; v < vars; ++v )
      QCOMPARE( std::count( ranked.distinct( v ).begin(), ranked.distinct( v ).end(), 0.f ), std::ptrdiff_t( 1 ) );
  }
  const QString where = QTest::currentDataTag();
  // The records may only be read with the rank type they were built with, which rankBytes tells.
  if ( rankBytes == 1 )
    checkRecords<uint8_t>( ranked, samples, responses, classifier, where );
  else if ( rankBytes == 2 )
    checkRecords<uint16_t>( ranked, samples, responses, classifier, where );
  else
    checkRecords<uint32_t>( ranked, samples, responses, classifier, where );
}

ARBOLUX_TEST_MAIN( TestRankedSamples )

#include "test_rankedsamples.moc"
