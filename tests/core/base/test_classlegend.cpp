// The legend of a run's map: its classes in code order, each once, and one stable colour per code.

#include <set>

#include "classlegend.h"
#include "testutils.h"

using Entries = QList<ClassLegend::Entry>;
Q_DECLARE_METATYPE( Entries )

class TestClassLegend : public QObject
{
    Q_OBJECT

  private slots:
    void presenceAbsenceIsItsOwnKind();
    void classesInCodeOrderEachOnce_data();
    void classesInCodeOrderEachOnce();
    void lookups();
    void coloursStableAndDistinct();
};

void TestClassLegend::presenceAbsenceIsItsOwnKind()
{
  const ClassLegend twoClasses = ClassLegend::presenceAbsence();
  QVERIFY( twoClasses.isPresenceAbsence() );
  QCOMPARE( twoClasses.entries(), ( Entries { { 0, "absence" }, { 1, "presence" } } ) );

  // The same two classes from a class field are a class-field run, not a presence and absence one.
  const ClassLegend fromField = ClassLegend::ofClasses( { { 1, "presence" }, { 0, "absence" } } );
  QCOMPARE( fromField.entries(), twoClasses.entries() );
  QVERIFY( !fromField.isPresenceAbsence() );
  QVERIFY( fromField != twoClasses );
  QVERIFY( fromField == ClassLegend::ofClasses( fromField.entries() ) );

  const ClassLegend none;
  QVERIFY( none.isEmpty() );
  QVERIFY( !none.isPresenceAbsence() );
  QCOMPARE( none.count(), 0 );
}

void TestClassLegend::classesInCodeOrderEachOnce_data()
{
  QTest::addColumn<Entries>( "given" );
  QTest::addColumn<Entries>( "legend" );

  QTest::newRow( "ascending" ) << Entries { { 1, "built-up" }, { 2, "forest" } } << Entries { { 1, "built-up" }, { 2, "forest" } };
  QTest::newRow( "sorted by code, not by name" ) << Entries { { 7, "a" }, { 0, "z" }, { 3, "m" } } << Entries { { 0, "z" }, { 3, "m" }, { 7, "a" } };
  QTest::newRow( "a repeated code keeps its first name" )
    << Entries { { 2, "forest" }, { 1, "sea" }, { 2, "wood" } } << Entries { { 1, "sea" }, { 2, "forest" } };
  QTest::newRow( "codes 0 and 254 kept, -1 and 255 dropped" )
    << Entries { { 255, "no data" }, { 254, "last" }, { -1, "below" }, { 0, "first" } } << Entries { { 0, "first" }, { 254, "last" } };
  QTest::newRow( "nothing" ) << Entries {} << Entries {};
}

void TestClassLegend::classesInCodeOrderEachOnce()
{
  QFETCH( Entries, given );
  QFETCH( Entries, legend );

  const ClassLegend made = ClassLegend::ofClasses( given );
  QCOMPARE( made.entries(), legend );
  QCOMPARE( made.count(), legend.size() );
  for ( int i = 0; i < legend.size(); ++i )
  {
    QCOMPARE( made.code( i ), legend.at( i ).code );
    QCOMPARE( made.name( i ), legend.at( i ).name );
    QCOMPARE( made.indexOf( legend.at( i ).code ), i );
  }
}

void TestClassLegend::lookups()
{
  const ClassLegend legend = ClassLegend::ofClasses( { { 5, "sea" }, { 1, "built-up" }, { 3, "mixed" } } );
  QCOMPARE( legend.indexOf( 1 ), 0 );
  QCOMPARE( legend.indexOf( 5 ), 2 );
  QCOMPARE( legend.indexOf( 2 ), -1 );
  QCOMPARE( legend.nameOf( 3 ), QStringLiteral( "mixed" ) );
  // A code the legend has not got is named by its number.
  QCOMPARE( legend.nameOf( 4 ), QStringLiteral( "4" ) );
}

void TestClassLegend::coloursStableAndDistinct()
{
  // The colour of a code is the same for every legend and every front: maps of one field look
  // alike. Pinned, in the palette and past it, so that an edit that would recolour maps made
  // earlier shows.
  QCOMPARE( ClassLegend::colourOf( 0 ), 0x1f78b4u );
  QCOMPARE( ClassLegend::colourOf( 1 ), 0x33a02cu );
  QCOMPARE( ClassLegend::colourOf( 15 ), 0xfccde5u );
  QCOMPARE( ClassLegend::colourOf( 40 ), 0x81e650u );
  QCOMPARE( ClassLegend::colourOf( 201 ), 0x9443bfu );

  std::set<unsigned int> firstColours;
  std::set<unsigned int> allColours;
  for ( int code = 0; code <= ClassLegend::MAX_CODE; ++code )
  {
    const unsigned int colour = ClassLegend::colourOf( code );
    QVERIFY2( colour <= 0xffffffu, qPrintable( QString::number( code ) ) );
    if ( code < 16 )
      firstColours.insert( colour );
    allColours.insert( colour );
  }
  // The palette's 16, then every code of a map, tell their classes apart.
  QCOMPARE( firstColours.size(), size_t( 16 ) );
  QCOMPARE( allColours.size(), size_t( ClassLegend::MAX_CODE + 1 ) );
}

ARBOLUX_TEST_MAIN( TestClassLegend )
#include "test_classlegend.moc"
