// Tests of the option rows (OptionSpec) and the model parameters' part of the table of options.

#include <QtTest/QtTest>

#include "modelparameters.h"

namespace
{
  using Rule = OptionSpec::Rule;

  // One row of each rule, made here so that the rules are tested apart from the table's values.
  constexpr OptionSpec sRange { "depth", 8, nullptr, 1, 25, Rule::Range, "depth", "the depth", nullptr, nullptr, nullptr };
  // The hint is added as a sentence of its own after the range in a refusal.
  constexpr OptionSpec sHinted { "split", 0, nullptr, 0, 9, Rule::Range, "split", "the split", nullptr, "0 tries all.", nullptr };
  // Both bounds are odd, so both are accepted themselves.
  constexpr OptionSpec sOdd { "size", 3, nullptr, 1, 11, Rule::Odd, "size", "the size", nullptr, nullptr, nullptr };
  // Leaves a gap: 0 and 2 to 100 are accepted, but 1 is not. The word "none" is what the messages
  // say 0 means.
  constexpr OptionSpec sZeroOr { "folds", 5, nullptr, 2, 100, Rule::ZeroOrRange, "folds", "the folds", "none", nullptr, nullptr };
  // With NO_MAXIMUM the messages give only the lower bound, followed by "or more".
  constexpr OptionSpec sAtLeast { "most", 10, nullptr, 0, OptionSpec::NO_MAXIMUM, Rule::Range, "most", "the most", "no limit", nullptr, nullptr };
  // The two zeros do not act as bounds under this rule: the value -7 is accepted.
  constexpr OptionSpec sNumber { "value", 0, "none", 0, 0, Rule::Number, "value", "the value", nullptr, nullptr, nullptr };

  // Turns the name in a test row into the option it stands for. The rows live as long as the
  // program, so the pointer stays valid. An unknown name gives a null pointer, which rules()
  // checks before using it.
  const OptionSpec *row( const QString &name )
  {
    // A row added above must be listed here too, or its name is not found.
    for ( const OptionSpec *optionRow : { &sRange, &sHinted, &sOdd, &sZeroOr, &sAtLeast, &sNumber } )
    {
      if ( name == QLatin1String( optionRow->name ) )
        return optionRow;
    }
    return nullptr;
  }
} // namespace

class TestModelParameters : public QObject
{
    Q_OBJECT

  private slots:
    void rules_data();
    void rules();
    void requirements();
    void rowsOfTheModelParameters();
    void checkNamesTheFirstParameterOutOfRange();
};

// The expected refusal is the whole message, compared word for word, and an empty one means that
// the value is accepted. The rows sit on the bounds and right beside them, where a wrong
// comparison would show.
void TestModelParameters::rules_data()
{
  QTest::addColumn<QString>( "optionRow" );
  QTest::addColumn<qlonglong>( "value" );
  QTest::addColumn<QString>( "refusal" ); // empty: accepted

  QTest::newRow( "range: lowest" ) << "depth" << 1LL << "";
  QTest::newRow( "range: highest" ) << "depth" << 25LL << "";
  QTest::newRow( "range: below" ) << "depth" << 0LL << "The value 0 for the depth is out of range: use 1 to 25.";
  QTest::newRow( "range: above" ) << "depth" << 26LL << "The value 26 for the depth is out of range: use 1 to 25.";
  QTest::newRow( "range with a hint" ) << "split" << 10LL << "The value 10 for the split is out of range: use 0 to 9. 0 tries all.";
  QTest::newRow( "odd: lowest" ) << "size" << 1LL << "";
  QTest::newRow( "odd: highest" ) << "size" << 11LL << "";
  // 4 lies within 1 to 11 and fails only for being even. 13 and -1 below are odd and fail only for
  // their size, yet all three get the same sentence.
  QTest::newRow( "odd: even" ) << "size" << 4LL << "The size must be an odd number from 1 to 11.";
  QTest::newRow( "odd: odd above" ) << "size" << 13LL << "The size must be an odd number from 1 to 11.";
  QTest::newRow( "odd: odd below" ) << "size" << -1LL << "The size must be an odd number from 1 to 11.";
  QTest::newRow( "zero or range: zero" ) << "folds" << 0LL << "";
  QTest::newRow( "zero or range: lowest" ) << "folds" << 2LL << "";
  QTest::newRow( "zero or range: between" ) << "folds" << 1LL << "The folds must be 0 (none) or from 2 to 100; 1 was given.";
  QTest::newRow( "zero or range: above" ) << "folds" << 101LL << "The folds must be 0 (none) or from 2 to 100; 101 was given.";
  QTest::newRow( "zero or range: negative" ) << "folds" << -2LL << "The folds must be 0 (none) or from 2 to 100; -2 was given.";
  QTest::newRow( "at least: the least" ) << "most" << 0LL << "";
  // The largest 64-bit value must pass, so no narrower type may cut it down on the way.
  QTest::newRow( "at least: the largest" ) << "most" << std::numeric_limits<qlonglong>::max() << "";
  QTest::newRow( "at least: below" ) << "most" << -1LL << "The most must be a whole number of 0 (no limit) or more.";
  QTest::newRow( "number: anything" ) << "value" << -7LL << "";
}

// Asks the same question in three ways, through accepts(), refusal() and check(), which must
// agree: an accepted value has an empty refusal and an ok result, and a refused one carries the
// same text in both.
void TestModelParameters::rules()
{
  QFETCH( QString, optionRow );
  QFETCH( qlonglong, value );
  QFETCH( QString, refusal );

  const OptionSpec *option = row( optionRow );
  QVERIFY( option );
  QCOMPARE( option->accepts( value ), refusal.isEmpty() );
  QCOMPARE( option->refusal( value ), refusal );
  const StepResult checked = option->check( value );
  QCOMPARE( checked.ok(), refusal.isEmpty() );
  QCOMPARE( checked.message(), refusal );
}

// A requirement states the rule without a given value. For a range its wording differs from the
// refusal, which names the value; for the odd rule the two sentences are the same.
void TestModelParameters::requirements()
{
  QCOMPARE( sRange.requirement(), QStringLiteral( "The depth must be a whole number from 1 to 25." ) );
  QCOMPARE( sOdd.requirement(), QStringLiteral( "The size must be an odd number from 1 to 11." ) );
  QCOMPARE( sZeroOr.requirement(), QStringLiteral( "The folds must be 0 (none) or from 2 to 100." ) );
  QCOMPARE( sAtLeast.requirement(), QStringLiteral( "The most must be a whole number of 0 (no limit) or more." ) );
  QCOMPARE( sNumber.requirement(), QStringLiteral( "The value must be a number." ) );
}

void TestModelParameters::rowsOfTheModelParameters()
{
  const ModelParameters defaults;
  QStringList names;
  // Ties the list of parameters to the table: a row added to one but not to the other fails here.
  QCOMPARE( ModelParameters::parameters().size(), static_cast<int>( std::size( ModelParameters::SPECS ) ) );
  for ( const ModelParameters::Parameter parameter : ModelParameters::parameters() )
  {
    const OptionSpec &optionRow = ModelParameters::rowOf( parameter );
    const QString name = QLatin1String( optionRow.name );
    names << name;
    // The struct's defaults are the table's, and each lies in its own range.
    QCOMPARE( defaults.value( parameter ), optionRow.defaultValue );
    QVERIFY2( optionRow.accepts( optionRow.defaultValue ), qPrintable( name ) );
    // The checks of the bounds below rely on this rule, under which the minimum and the maximum
    // are both accepted.
    QCOMPARE( optionRow.rule, Rule::Range );
    QCOMPARE( ModelParameters::range( parameter ).minimum, optionRow.minimum );
    QCOMPARE( ModelParameters::range( parameter ).maximum, optionRow.maximum );
    QCOMPARE( ModelParameters::description( parameter ), optionRow.description() );
    // Every value in range passes, the ones just outside fail.
    QVERIFY( ModelParameters::checkValue( parameter, static_cast<int>( optionRow.minimum ) ).ok() );
    QVERIFY( ModelParameters::checkValue( parameter, static_cast<int>( optionRow.maximum ) ).ok() );
    QVERIFY( !ModelParameters::checkValue( parameter, static_cast<int>( optionRow.minimum ) - 1 ).ok() );
    // Where the maximum is the largest int there is no value above it to try, and adding 1 would
    // overflow.
    if ( optionRow.maximum < std::numeric_limits<int>::max() )
      QVERIFY( !ModelParameters::checkValue( parameter, static_cast<int>( optionRow.maximum ) + 1 ).ok() );
  }
  names.removeDuplicates();
  // Removing duplicates must remove nothing: two options of the same name could not be told apart.
  QCOMPARE( names.size(), ModelParameters::parameters().size() );
  // The depth OpenCV grows at most, and the settings key the seed always had.
  QCOMPARE( ModelParameters::range( ModelParameters::Parameter::TreeMaxDepth ).maximum, 25 );
  QCOMPARE( QLatin1String( ModelParameters::rowOf( ModelParameters::Parameter::Seed ).name ), QLatin1String( "randomSeed" ) );
}

// Puts several parameters out of range and expects a message about one of them, the first in the
// order of the checks and not the first one set.
void TestModelParameters::checkNamesTheFirstParameterOutOfRange()
{
  ModelParameters parameters;
  QVERIFY( parameters.check().ok() );
  parameters.forestSplitVars = 1001;
  // Out of range as well, but the message below speaks only of the variables per split, which are
  // checked before the seed.
  parameters.seed = -1;
  QCOMPARE(
    parameters.check().message(),
    QStringLiteral( "The value 1001 for the random forest's variables per split is out of range: use 0 to 1000. 0 tries the square root of the band count." ) );
  // The two earlier values are still wrong, yet the message changes to the number of trees, so
  // that one is checked before them.
  parameters.forestTrees = 0;
  QCOMPARE( parameters.check().message(), QStringLiteral( "The value 0 for the random forest's number of trees is out of range: use 1 to 1000." ) );
  QVERIFY( parameters != ModelParameters() );
}

// Runs the tests without a GUI application, so they need no display.
QTEST_GUILESS_MAIN( TestModelParameters )
#include "test_modelparameters.moc"
