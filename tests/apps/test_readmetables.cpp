// The README's tables of options are the table of options (RunOptions) printed as Markdown: a
// range, default or option changed in one place and not the other fails here. On a difference
// the test prints the tables as they should read, to paste into README.md.

#include <QFile>
#include <QtTest/QtTest>

#include <QJsonArray>

#include "accuracyreport.h"
#include "commandline.h"
#include "runoptions.h"

// Lets lists of RunOption pass through the QVariant that addColumn() and QFETCH use; the macro has
// to stand outside a namespace.
Q_DECLARE_METATYPE( RunOption )

namespace
{
  // Words the allowed values by rule, then appends the limit text if there is one. An odd option
  // from 1 to 99 gives "odd, 1–99".
  QString rangeCell( const OptionSpec &optionRow )
  {
    const QString zero = optionRow.zeroText ? QStringLiteral( " (%1)" ).arg( QCoreApplication::translate( "RunOptions", optionRow.zeroText ) ) : QString();
    // The dash is an en dash; a hyphen in the README would make the exact comparison fail.
    const QString span = QStringLiteral( "%1–%2" ).arg( optionRow.minimum ).arg( optionRow.maximum );
    QString range;
    switch ( optionRow.rule )
    {
      case OptionSpec::Rule::Range:
        // With minimum 0, zero text "auto" and no maximum the cell reads "0 (auto) or more"; with
        // a maximum it is the plain span.
        range = optionRow.maximum == OptionSpec::NO_MAXIMUM ? QStringLiteral( "%1%2 or more" ).arg( optionRow.minimum ).arg( zero ) : span;
        break;
      case OptionSpec::Rule::Odd:
        range = QStringLiteral( "odd, " ) + span;
        break;
      case OptionSpec::Rule::ZeroOrRange:
        // Both texts go into one arg() call, so a percent sign in the first is not taken for a
        // place marker.
        range = QStringLiteral( "0%1, or %2" ).arg( zero, span );
        break;
      case OptionSpec::Rule::Number:
        range = QStringLiteral( "any number, NaN and infinities included" );
        break;
    }
    if ( optionRow.limitText )
      range += QStringLiteral( ", " ) + QCoreApplication::translate( "RunOptions", optionRow.limitText );
    return range;
  }

  //! The Markdown table of \a options, with the README's header.
  QString markdown( const QString &first, const QList<RunOption> &options )
  {
    QString table = QStringLiteral( "| %1 | name | default | range | command line |\n|---|---|---:|---|---|\n" ).arg( first );
    for ( const RunOption option : options )
    {
      const OptionSpec &optionRow = RunOptions::rowOf( option );
      const QString value =
        optionRow.defaultText ? QCoreApplication::translate( "RunOptions", optionRow.defaultText ) : QString::number( optionRow.defaultValue );
      table += QStringLiteral( "| %1 | `%2` | %3 | %4 | %5 |\n" )
                 .arg( optionRow.label(), QLatin1String( optionRow.name ), value, rangeCell( optionRow ), commandLineUsage( option ) );
    }
    return table;
  }

  //! The table of README.md whose header line starts with \a header, up to its last row.
  QString readmeTable( const QString &readme, const QString &header )
  {
    QString table;
    bool inside = false;
    // The file is read without text translation, so a README with CRLF line ends would keep the
    // carriage returns here and differ from the expected table.
    for ( const QString &line : readme.split( QLatin1Char( '\n' ) ) )
    {
      if ( !inside && !line.startsWith( header ) )
        continue;
      // The first line that is not a table row ends the table, so later tables in the README are
      // not picked up.
      if ( inside && !line.startsWith( QLatin1Char( '|' ) ) )
        break;
      inside = true;
      table += line + QLatin1Char( '\n' );
    }
    // Empty if no line starts with the header; tables() then fails in its comparison,
    // areaAdjustedKeys() in its check for an empty row.
    return table;
  }
} // namespace

class TestReadmeTables : public QObject
{
    Q_OBJECT

  private slots:
    void tables_data();
    void tables();
    void areaAdjustedKeys();
};

void TestReadmeTables::tables_data()
{
  QTest::addColumn<QString>( "first" );
  QTest::addColumn<QList<RunOption>>( "options" );

  QList<RunOption> parameters;
  QList<RunOption> own;
  // Appending in the order of options() fixes the row order, so the README has to list its rows in
  // that order too.
  for ( const RunOption option : RunOptions::options() )
    ( RunOptions::parameter( option ) ? parameters : own ) << option;
  QTest::newRow( "model parameters" ) << "parameter" << parameters;
  QTest::newRow( "run options" ) << "option" << own;
}

void TestReadmeTables::tables()
{
  QFETCH( QString, first );
  QFETCH( QList<RunOption>, options );

  QFile file( QStringLiteral( ARBOLUX_README ) );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  const QString readme = QString::fromUtf8( file.readAll() );
  const QString expected = markdown( first, options );
  const QString found = readmeTable( readme, QStringLiteral( "| %1 | name |" ).arg( first ) );
  // Printed before QCOMPARE, which leaves the function on a difference. noquote() keeps quotes and
  // escapes out of the text to paste.
  if ( found != expected )
    qInfo().noquote() << QStringLiteral( "README.md should hold this table:\n" ) + expected;
  QCOMPARE( found, expected );
}

void TestReadmeTables::areaAdjustedKeys()
{
  // Every key of the area-adjusted part of a report is named in its row of the report's keys.
  AccuracyReport report;
  report.validated = true;
  // Both mapped classes need samples, or no estimate is made: 9 samples are predicted absence and
  // 3 presence, for map shares of 0.9 and 0.1.
  report.validation.add( 0, 0, 8 );
  report.validation.add( 1, 1, 3 );
  report.validation.add( 1, 0, 1 );
  report.mapPixels = { { 0, 90 }, { 1, 10 } };
  report.pixelHectares = 0.09;
  const QJsonObject adjusted = report.toJson().value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "area_adjusted" ) ).toObject();
  QStringList keys = adjusted.keys();
  // A missing part would turn into an empty object and leave no keys to look for, so this stops
  // the test from passing on nothing.
  QVERIFY( keys.contains( QStringLiteral( "per_class" ) ) );
  keys << adjusted.value( QStringLiteral( "per_class" ) ).toArray().at( 0 ).toObject().keys();

  QFile file( QStringLiteral( ARBOLUX_README ) );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  const QString row =
    readmeTable( QString::fromUtf8( file.readAll() ), QStringLiteral( "| `validation.area_adjusted` |" ) ).section( QLatin1Char( '\n' ), 0, 0 );
  QVERIFY( !row.isEmpty() );
  // The backquotes make the whole key match; a key that is merely part of a longer name in the row
  // does not count.
  for ( const QString &key : std::as_const( keys ) )
    QVERIFY2( row.contains( QStringLiteral( "`%1`" ).arg( key ) ), qPrintable( key ) );
}

QTEST_GUILESS_MAIN( TestReadmeTables )
#include "test_readmetables.moc"
