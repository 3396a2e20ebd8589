/*
 * Turns an accuracy report into the lines of two CSV tables and writes such lines to a file. Both
 * tables start from assessments(), whose order matters: the confusion table takes the first entry
 * alone, the accuracy table goes through them all and then appends the area-adjusted rows. row()
 * does the quoting and joining, so callers hand it plain text. Lines stay without line ends until
 * write() adds them.
 */
#include "accuracycsv.h"

#include <cmath>

#include <QFile>

#include "accuracyreport.h"
#include "areaadjustedaccuracy.h"
#include "enginetext.h"

namespace
{
  //! One field: quoted when it holds a comma, a quote or a line end, its quotes doubled.
  QString field( const QString &text )
  {
    if ( !text.contains( QLatin1Char( ',' ) ) && !text.contains( QLatin1Char( '"' ) ) && !text.contains( QLatin1Char( '\n' ) ) &&
         !text.contains( QLatin1Char( '\r' ) ) )
      return text;
    QString quoted = text;
    // Double the inner quotes before the outer pair is added, or the outer pair would be doubled
    // too: 5" stem becomes "5"" stem".
    quoted.replace( QLatin1Char( '"' ), QStringLiteral( "\"\"" ) );
    return QLatin1Char( '"' ) + quoted + QLatin1Char( '"' );
  }

  //! The accuracy table's columns; a shorter row is padded with empty fields.
  constexpr int ACCURACY_COLUMNS = 17;

  // Quotes and joins the fields. With columns at 0 nothing is padded, and a row longer than
  // columns is kept whole.
  QString row( const QStringList &fields, int columns = 0 )
  {
    QStringList quoted;
    for ( const QString &f : fields )
      quoted << field( f );
    // A class row of 9 fields gets 8 empty ones here to reach the 17 of the header.
    while ( quoted.size() < columns )
      quoted << QString();
    return quoted.join( QLatin1Char( ',' ) );
  }

  //! A figure with enough digits for any later sum; empty when undefined.
  QString figure( double value )
  {
    // QString::number() ignores the user's locale, so the decimal mark is a point and never
    // clashes with the comma between fields.
    return std::isfinite( value ) ? QString::number( value, 'g', 10 ) : QString();
  }

  //! One assessment of the report: its key (as in the JSON) and words, and its matrix.
  struct Assessment
  {
      QString key;
      QString words;
      // Points into the report and is not owned, so the report must outlive the assessment.
      const ConfusionMatrix *matrix;
  };

  //! The assessments made, the one to publish first.
  QList<Assessment> assessments( const AccuracyReport &report )
  {
    QList<Assessment> made;
    if ( report.validated )
      made << Assessment { QStringLiteral( "validation" ), EngineText::tr( "validation layers" ), &report.validation };
    if ( report.crossValidated )
      made << Assessment { QStringLiteral( "cross_validation" ), EngineText::tr( "cross-validation" ), &report.crossValidation };
    if ( report.hasTrainingFit )
      made << Assessment { QStringLiteral( "training_fit" ), EngineText::tr( "the model on its own training samples" ), &report.trainingFit };
    return made;
  }

  //! The rows of the validation's area-adjusted estimate, "validation_area_adjusted"; none when not made.
  QStringList areaAdjustedLines( const AccuracyReport &report )
  {
    const AreaAdjustedAccuracy a = report.areaAdjusted();
    if ( !a.valid )
      return {};
    const QString key = QStringLiteral( "validation_area_adjusted" );
    QStringList lines;
    for ( const AreaAdjustedAccuracy::ClassEstimate &c : a.classes )
    {
      // These 17 fields follow the header in accuracyLines() by position, so no padding is asked
      // for. F1, overall accuracy and kappa stay empty here. Proportions become percent: 0.25 is
      // written as 25.
      lines << row( { key, report.classLabel( c.code ), QString::number( c.code ), QString::number( report.validation.referenceCount( c.code ) ),
                      figure( c.producersAccuracy ), figure( c.usersAccuracy ), QString(), QString(), QString(), figure( c.producersAccuracyCi ),
                      figure( c.usersAccuracyCi ), QString(), QString::number( c.mapPixels ), figure( c.areaHectares ), figure( c.areaHectaresCi ),
                      figure( 100 * c.areaProportion ), figure( 100 * c.areaProportionCi ) } );
    }
    const double hectares = static_cast<double>( a.mapPixels ) * a.pixelHectares;
    // The whole map's area is its pixel count times the pixel size, not an estimate from samples,
    // so its interval fields stay empty and its share is 100 percent.
    lines << row( { key, QStringLiteral( "all" ), QString(), QString::number( report.validation.total() ), QString(), QString(), QString(),
                    figure( a.overallAccuracy ), QString(), QString(), QString(), figure( a.overallAccuracyCi ), QString::number( a.mapPixels ),
                    figure( hectares ), QString(), QStringLiteral( "100" ), QString() } );
    return lines;
  }
} // namespace

QStringList AccuracyCsv::confusionLines( const AccuracyReport &report )
{
  const QList<Assessment> made = assessments( report );
  if ( made.isEmpty() )
    return {};
  const Assessment &best = made.first();
  const ClassLegend &legend = best.matrix->legend();
  QStringList lines;
  // The sentence holds a comma, so row() quotes it and it stays one cell.
  lines << row( { EngineText::tr( "Confusion matrix of %1 (%2 samples): rows are the reference class, columns the predicted class" )
                    .arg( best.words )
                    .arg( best.matrix->total() ) } );
  QStringList head { EngineText::tr( "reference \\ predicted" ) };
  for ( const ClassLegend::Entry &entry : legend.entries() )
    head << report.classLabel( entry.code );
  lines << row( head );
  for ( int r = 0; r < legend.count(); ++r )
  {
    QStringList cells { report.classLabel( legend.code( r ) ) };
    // countAt() takes positions in the legend, not class codes; the labels need the code, hence
    // legend.code( r ) above.
    for ( int p = 0; p < legend.count(); ++p )
      cells << QString::number( best.matrix->countAt( r, p ) );
    lines << row( cells );
  }
  return lines;
}

QStringList AccuracyCsv::accuracyLines( const AccuracyReport &report )
{
  QStringList lines;
  // A column added here must also be added to ACCURACY_COLUMNS and, at the same position, to the
  // rows of areaAdjustedLines().
  lines << row( { QStringLiteral( "estimate" ), QStringLiteral( "class" ), QStringLiteral( "code" ), QStringLiteral( "samples" ),
                  QStringLiteral( "producers_accuracy" ), QStringLiteral( "users_accuracy" ), QStringLiteral( "f1" ), QStringLiteral( "overall_accuracy" ),
                  QStringLiteral( "kappa" ), QStringLiteral( "producers_accuracy_ci95" ), QStringLiteral( "users_accuracy_ci95" ),
                  QStringLiteral( "overall_accuracy_ci95" ), QStringLiteral( "map_pixels" ), QStringLiteral( "area_ha" ), QStringLiteral( "area_ha_ci95" ),
                  QStringLiteral( "area_percent" ), QStringLiteral( "area_percent_ci95" ) } );
  for ( const Assessment &a : assessments( report ) )
  {
    const ConfusionMatrix &m = *a.matrix;
    for ( const ClassLegend::Entry &entry : m.legend().entries() )
    {
      const int code = entry.code;
      // Producer's accuracy is the recall and user's accuracy the precision. The two empty fields
      // are overall accuracy and kappa, which belong to the row of all classes.
      lines << row( { a.key, report.classLabel( code ), QString::number( code ), QString::number( m.referenceCount( code ) ), figure( m.recall( code ) ),
                      figure( m.precision( code ) ), figure( m.f1( code ) ), QString(), QString() },
                    ACCURACY_COLUMNS );
    }
    // The row of all classes: its F1 is the macro-F1.
    lines << row( { a.key, QStringLiteral( "all" ), QString(), QString::number( m.total() ), QString(), QString(), figure( m.macroF1() ),
                    figure( m.overallAccuracy() ), figure( m.kappa() ) },
                  ACCURACY_COLUMNS );
  }
  lines << areaAdjustedLines( report );
  return lines;
}

bool AccuracyCsv::write( const QString &path, const QStringList &lines, QString *error )
{
  QFile file( path );
  // Opened without QIODevice::Text, which on Windows would turn the "\n" of each CRLF into another
  // CRLF.
  if ( !file.open( QIODevice::WriteOnly | QIODevice::Truncate ) )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  QByteArray bytes;
  for ( const QString &line : lines )
    bytes += line.toUtf8() + QByteArrayLiteral( "\r\n" );
  // flush() is checked as well because QFile buffers: a full disk may show up only when the buffer
  // is written out.
  if ( file.write( bytes ) != bytes.size() || !file.flush() )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  file.close();
  return true;
}
