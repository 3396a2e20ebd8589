#include "accuracycsv.h"

#include <cmath>

#include <QFile>

#include "accuracyreport.h"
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
    quoted.replace( QLatin1Char( '"' ), QStringLiteral( "\"\"" ) );
    return QLatin1Char( '"' ) + quoted + QLatin1Char( '"' );
  }

  QString row( const QStringList &fields )
  {
    QStringList quoted;
    for ( const QString &f : fields )
      quoted << field( f );
    return quoted.join( QLatin1Char( ',' ) );
  }

  //! A figure with enough digits for any later sum; empty when undefined.
  QString figure( double value )
  {
    return std::isfinite( value ) ? QString::number( value, 'g', 10 ) : QString();
  }

  //! One assessment of the report: its key (as in the JSON) and words, and its matrix.
  struct Assessment
  {
      QString key;
      QString words;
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
} // namespace

QStringList AccuracyCsv::confusionLines( const AccuracyReport &report )
{
  const QList<Assessment> made = assessments( report );
  if ( made.isEmpty() )
    return {};
  const Assessment &best = made.first();
  const ClassLegend &legend = best.matrix->legend();
  QStringList lines;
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
    for ( int p = 0; p < legend.count(); ++p )
      cells << QString::number( best.matrix->countAt( r, p ) );
    lines << row( cells );
  }
  return lines;
}

QStringList AccuracyCsv::accuracyLines( const AccuracyReport &report )
{
  QStringList lines;
  lines << row( { QStringLiteral( "estimate" ), QStringLiteral( "class" ), QStringLiteral( "code" ), QStringLiteral( "samples" ),
                  QStringLiteral( "producers_accuracy" ), QStringLiteral( "users_accuracy" ), QStringLiteral( "f1" ), QStringLiteral( "overall_accuracy" ),
                  QStringLiteral( "kappa" ) } );
  for ( const Assessment &a : assessments( report ) )
  {
    const ConfusionMatrix &m = *a.matrix;
    for ( const ClassLegend::Entry &entry : m.legend().entries() )
    {
      const int code = entry.code;
      lines << row( { a.key, report.classLabel( code ), QString::number( code ), QString::number( m.referenceCount( code ) ), figure( m.recall( code ) ),
                      figure( m.precision( code ) ), figure( m.f1( code ) ), QString(), QString() } );
    }
    // The row of all classes: its F1 is the macro-F1.
    lines << row( { a.key, QStringLiteral( "all" ), QString(), QString::number( m.total() ), QString(), QString(), figure( m.macroF1() ),
                    figure( m.overallAccuracy() ), figure( m.kappa() ) } );
  }
  return lines;
}

bool AccuracyCsv::write( const QString &path, const QStringList &lines, QString *error )
{
  QFile file( path );
  if ( !file.open( QIODevice::WriteOnly | QIODevice::Truncate ) )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  QByteArray bytes;
  for ( const QString &line : lines )
    bytes += line.toUtf8() + QByteArrayLiteral( "\r\n" );
  if ( file.write( bytes ) != bytes.size() || !file.flush() )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  file.close();
  return true;
}
