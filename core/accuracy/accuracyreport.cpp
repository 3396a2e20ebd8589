#include "accuracyreport.h"

#include <algorithm>
#include <numeric>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>

#include "arboluxversion.h"
#include "enginetext.h"

namespace
{
  QJsonValue number( double value )
  {
    return std::isfinite( value ) ? QJsonValue( value ) : QJsonValue( QJsonValue::Null );
  }

  QString className( int classValue )
  {
    return classValue == 1 ? QStringLiteral( "presence" ) : QStringLiteral( "absence" );
  }

  QJsonObject classScores( const ConfusionMatrix &m, int classValue )
  {
    QJsonObject scores;
    scores[QStringLiteral( "precision" )] = number( m.precision( classValue ) );
    scores[QStringLiteral( "recall" )] = number( m.recall( classValue ) );
    scores[QStringLiteral( "f1" )] = number( m.f1( classValue ) );
    scores[QStringLiteral( "samples" )] = static_cast<double>( m.referenceCount( classValue ) );
    return scores;
  }

  QJsonObject metrics( const ConfusionMatrix &m )
  {
    QJsonObject result;
    result[QStringLiteral( "samples" )] = static_cast<double>( m.total() );
    QJsonArray rows;
    for ( int r = 0; r < 2; ++r )
      rows.append( QJsonArray { static_cast<double>( m.count( r, 0 ) ), static_cast<double>( m.count( r, 1 ) ) } );
    result[QStringLiteral( "confusion_matrix" )] = rows;
    result[QStringLiteral( "overall_accuracy" )] = number( m.overallAccuracy() );
    result[QStringLiteral( "kappa" )] = number( m.kappa() );
    result[QStringLiteral( "presence" )] = classScores( m, 1 );
    result[QStringLiteral( "absence" )] = classScores( m, 0 );
    return result;
  }

  QJsonArray sources( const QList<AccuracyReport::Source> &list )
  {
    QJsonArray array;
    for ( const AccuracyReport::Source &source : list )
    {
      QJsonObject o;
      o[QStringLiteral( "layer" )] = source.layer;
      o[QStringLiteral( "class" )] = className( source.classValue );
      o[QStringLiteral( "samples" )] = static_cast<double>( source.samples );
      o[QStringLiteral( "features" )] = static_cast<double>( source.features );
      array.append( o );
    }
    return array;
  }

  QString figure( double value )
  {
    return std::isfinite( value ) ? QString::number( value, 'f', 3 ) : EngineText::tr( "undefined" );
  }

  //! "overall accuracy 0.987, kappa 0.972; presence ...; absence ...", then the matrix.
  QStringList scoreLines( const ConfusionMatrix &m )
  {
    QStringList lines;
    lines << EngineText::tr( "  overall accuracy %1, kappa %2" ).arg( figure( m.overallAccuracy() ), figure( m.kappa() ) );
    for ( const int c : { 1, 0 } )
    {
      lines << EngineText::tr( "  %1: precision %2, recall %3, F1 %4" )
                 .arg( className( c ), figure( m.precision( c ) ), figure( m.recall( c ) ), figure( m.f1( c ) ) );
    }
    const QString absence = QString::number( m.count( 0, 0 ) ) + QStringLiteral( " / " ) + QString::number( m.count( 0, 1 ) );
    const QString presence = QString::number( m.count( 1, 0 ) ) + QStringLiteral( " / " ) + QString::number( m.count( 1, 1 ) );
    lines << EngineText::tr( "  confusion matrix (rows reference, columns predicted absence / presence): absence %1; presence %2" ).arg( absence, presence );
    return lines;
  }

  QString sourceList( const QList<AccuracyReport::Source> &list, int classValue )
  {
    QStringList parts;
    for ( const AccuracyReport::Source &source : list )
    {
      if ( source.classValue == classValue )
        parts << EngineText::tr( "%1: %2 from %3 features" ).arg( source.layer ).arg( source.samples ).arg( source.features );
    }
    return parts.join( QStringLiteral( "; " ) );
  }

  QString groupingText( const AccuracyReport &report )
  {
    QStringList byBlocks;
    for ( const int c : { 1, 0 } )
    {
      if ( report.grouping[c].byBlocks )
        byBlocks << EngineText::tr( "%1 (%2 features)" ).arg( className( c ) ).arg( report.grouping[c].features );
    }
    if ( byBlocks.isEmpty() )
      return EngineText::tr( "grouped by training feature" );
    return EngineText::tr( "grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds" )
      .arg( byBlocks.join( EngineText::tr( " and " ) ) )
      .arg( report.blockSize );
  }
} // namespace

QJsonObject AccuracyReport::toJson() const
{
  QJsonObject root;
  root[QStringLiteral( "arbolux_version" )] = QStringLiteral( ARBOLUX_VERSION );
  // A run that only trains writes no map.
  root[QStringLiteral( "output" )] = output.isEmpty() ? QJsonValue( QJsonValue::Null ) : QJsonValue( output );
  root[QStringLiteral( "probability" )] = probability.isEmpty() ? QJsonValue( QJsonValue::Null ) : QJsonValue( probability );

  QJsonObject raster;
  raster[QStringLiteral( "width" )] = width;
  raster[QStringLiteral( "height" )] = height;
  raster[QStringLiteral( "bands" )] = QJsonArray::fromStringList( bandNames );
  root[QStringLiteral( "raster" )] = raster;

  QJsonObject model;
  model[QStringLiteral( "algorithm" )] = algorithm;
  model[QStringLiteral( "parameters" )] = QJsonObject::fromVariantMap( parameters );
  model[QStringLiteral( "trees" )] = trees;
  model[QStringLiteral( "oob_error" )] = number( oobError );
  if ( importance.empty() )
  {
    model[QStringLiteral( "variable_importance" )] = QJsonValue( QJsonValue::Null );
  }
  else
  {
    QJsonArray bands;
    for ( size_t b = 0; b < importance.size(); ++b )
    {
      QJsonObject band;
      band[QStringLiteral( "band" )] = b < static_cast<size_t>( bandNames.size() ) ? bandNames.at( static_cast<int>( b ) ) : QString::number( b + 1 );
      band[QStringLiteral( "importance" )] = number( importance[b] );
      bands.append( band );
    }
    model[QStringLiteral( "variable_importance" )] = bands;
  }
  root[QStringLiteral( "model" )] = model;

  QJsonObject samples;
  QJsonObject training;
  training[QStringLiteral( "presence" )] = static_cast<double>( trainingPresence );
  training[QStringLiteral( "absence" )] = static_cast<double>( trainingAbsence );
  training[QStringLiteral( "sources" )] = sources( trainingSources );
  QJsonObject conflict;
  conflict[QStringLiteral( "pixels" )] = static_cast<double>( conflictPixels );
  QJsonArray pairs;
  for ( const Conflict &c : conflicts )
  {
    QJsonObject pair;
    pair[QStringLiteral( "presence_layer" )] = c.presenceLayer;
    pair[QStringLiteral( "absence_layer" )] = c.absenceLayer;
    pair[QStringLiteral( "pixels" )] = static_cast<double>( c.pixels );
    pairs.append( pair );
  }
  conflict[QStringLiteral( "layers" )] = pairs;
  training[QStringLiteral( "presence_and_absence" )] = conflict;
  samples[QStringLiteral( "training" )] = training;
  if ( validationSources.isEmpty() )
  {
    samples[QStringLiteral( "validation" )] = QJsonValue( QJsonValue::Null );
  }
  else
  {
    QJsonObject v;
    v[QStringLiteral( "presence" )] = static_cast<double>( validationPresence );
    v[QStringLiteral( "absence" )] = static_cast<double>( validationAbsence );
    v[QStringLiteral( "sources" )] = sources( validationSources );
    v[QStringLiteral( "also_in_training" )] = static_cast<double>( validationOnTraining );
    samples[QStringLiteral( "validation" )] = v;
  }
  root[QStringLiteral( "samples" )] = samples;

  if ( crossValidated )
  {
    QJsonObject cv = metrics( crossValidation );
    cv[QStringLiteral( "folds" )] = folds;
    QJsonObject grouped;
    for ( const int c : { 1, 0 } )
    {
      QJsonObject g;
      g[QStringLiteral( "by" )] = grouping[c].byBlocks ? QStringLiteral( "blocks" ) : QStringLiteral( "features" );
      g[QStringLiteral( "features" )] = grouping[c].features;
      g[QStringLiteral( "groups" )] = grouping[c].groups;
      grouped[className( c )] = g;
    }
    cv[QStringLiteral( "grouping" )] = grouped;
    cv[QStringLiteral( "block_size" )] = blockSize;
    QJsonArray perFold;
    for ( const double a : foldAccuracy )
      perFold.append( number( a ) );
    cv[QStringLiteral( "fold_accuracy" )] = perFold;
    cv[QStringLiteral( "fold_training_cap" )] = foldTrainingCap > 0 ? QJsonValue( static_cast<double>( foldTrainingCap ) ) : QJsonValue( QJsonValue::Null );
    root[QStringLiteral( "cross_validation" )] = cv;
  }
  else
  {
    root[QStringLiteral( "cross_validation" )] = QJsonValue( QJsonValue::Null );
  }
  root[QStringLiteral( "validation" )] = validated ? QJsonValue( metrics( validation ) ) : QJsonValue( QJsonValue::Null );
  root[QStringLiteral( "training_fit" )] = hasTrainingFit ? QJsonValue( metrics( trainingFit ) ) : QJsonValue( QJsonValue::Null );
  root[QStringLiteral( "warnings" )] = QJsonArray::fromStringList( warnings );
  root[QStringLiteral( "notices" )] = QJsonArray::fromStringList( notices );
  return root;
}

QString AccuracyReport::text() const
{
  QStringList lines;
  if ( crossValidated )
  {
    lines << EngineText::tr( "Cross-validation, %1 folds %2%3:" )
               .arg( folds )
               .arg( groupingText( *this ) )
               .arg( foldTrainingCap > 0 ? EngineText::tr( "; each fold's model trained on an even subset of %1 of its samples" ).arg( foldTrainingCap )
                                         : QString() );
    lines << scoreLines( crossValidation );
  }
  if ( validated )
  {
    lines << EngineText::tr( "Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):" )
               .arg( validationPresence )
               .arg( validationAbsence )
               .arg( validationOnTraining );
    lines << scoreLines( validation );
  }
  if ( hasTrainingFit )
    lines << EngineText::tr( "Training fit: overall accuracy %1, kappa %2" ).arg( figure( trainingFit.overallAccuracy() ), figure( trainingFit.kappa() ) );
  lines << EngineText::tr( "Training samples: %1 presence (%2), %3 absence (%4)" )
             .arg( trainingPresence )
             .arg( sourceList( trainingSources, 1 ) )
             .arg( trainingAbsence )
             .arg( sourceList( trainingSources, 0 ) );

  QStringList params;
  for ( auto it = parameters.constBegin(); it != parameters.constEnd(); ++it )
    params << QStringLiteral( "%1 %2" ).arg( it.key(), it.value().toString() );
  const QString modelName = algorithm == QLatin1String( "rtrees" ) ? EngineText::tr( "random forest" ) : EngineText::tr( "decision tree" );
  lines << EngineText::tr( "Model: %1 (%2); bands: %3" ).arg( modelName, params.join( QStringLiteral( ", " ) ), bandNames.join( QStringLiteral( ", " ) ) );
  if ( std::isfinite( oobError ) || !importance.empty() )
  {
    std::vector<size_t> order( importance.size() );
    std::iota( order.begin(), order.end(), 0 );
    std::stable_sort( order.begin(), order.end(), [this]( size_t a, size_t b ) { return importance[a] > importance[b]; } );
    QStringList ranked;
    for ( const size_t b : order )
    {
      const QString name = b < static_cast<size_t>( bandNames.size() ) ? bandNames.at( static_cast<int>( b ) ) : QString::number( b + 1 );
      ranked << QStringLiteral( "%1 %2" ).arg( name, figure( importance[b] ) );
    }
    lines << EngineText::tr( "Forest: %1 trees, out-of-bag error %2; variable importance: %3" )
               .arg( trees )
               .arg( figure( oobError ), ranked.isEmpty() ? EngineText::tr( "none" ) : ranked.join( QStringLiteral( ", " ) ) );
  }
  for ( const QString &warning : warnings )
    lines << EngineText::tr( "Warning: %1" ).arg( warning );
  for ( const QString &notice : notices )
    lines << EngineText::tr( "Note: %1" ).arg( notice );
  return lines.join( QLatin1Char( '\n' ) );
}

QString AccuracyReport::summary() const
{
  QStringList parts;
  if ( crossValidated )
    parts << EngineText::tr( "cross-validated accuracy %1, kappa %2" ).arg( figure( crossValidation.overallAccuracy() ), figure( crossValidation.kappa() ) );
  if ( validated )
    parts << EngineText::tr( "validation accuracy %1, kappa %2" ).arg( figure( validation.overallAccuracy() ), figure( validation.kappa() ) );
  if ( parts.isEmpty() && hasTrainingFit )
    parts << EngineText::tr( "training accuracy %1 (no independent estimate)" ).arg( figure( trainingFit.overallAccuracy() ) );
  if ( !warnings.isEmpty() )
    parts << ( warnings.size() == 1 ? EngineText::tr( "1 warning" ) : EngineText::tr( "%1 warnings" ).arg( warnings.size() ) );
  return parts.join( QStringLiteral( "; " ) );
}

bool AccuracyReport::writeJson( const QString &path, QString *error ) const
{
  QFile file( path );
  if ( !file.open( QIODevice::WriteOnly | QIODevice::Truncate ) )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  const QByteArray bytes = QJsonDocument( toJson() ).toJson( QJsonDocument::Indented );
  if ( file.write( bytes ) != bytes.size() || !file.flush() )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  file.close();
  return true;
}
