/*
 * Renders one accuracy report in three forms: a JSON document, a multi-line text and a one-line
 * summary. Each form asks the legend whether the run is presence and absence or has classes from a
 * field, and picks the matching helpers, so a new figure usually has to be added on both branches.
 * The flags crossValidated, validated and hasTrainingFit decide which matrices are read at all.
 * The report is only read here, and the area-adjusted estimate is computed anew at each call of
 * areaAdjusted() rather than stored.
 */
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
  //! The most characters of a class name in the rows of a matrix printed as text.
  constexpr int SHORT_NAME = 12;

  // JSON has no NaN or infinity, so an undefined score becomes null, which a reader can tell from
  // a true 0.
  QJsonValue number( double value )
  {
    return std::isfinite( value ) ? QJsonValue( value ) : QJsonValue( QJsonValue::Null );
  }

  // JSON numbers are doubles here, which hold whole numbers exactly up to 2^53, about 9 * 10^15.
  QJsonValue count( long long value )
  {
    return QJsonValue( static_cast<double>( value ) );
  }

  // Anything but 1 is named "absence", so call it for the codes 0 and 1 of a presence and absence
  // legend only.
  QString className( int classValue )
  {
    return classValue == 1 ? QStringLiteral( "presence" ) : QStringLiteral( "absence" );
  }

  // The scores of one class, as metrics() nests them under "presence" and "absence".
  QJsonObject classScores( const ConfusionMatrix &m, int classValue )
  {
    QJsonObject scores;
    scores[QStringLiteral( "precision" )] = number( m.precision( classValue ) );
    scores[QStringLiteral( "recall" )] = number( m.recall( classValue ) );
    scores[QStringLiteral( "f1" )] = number( m.f1( classValue ) );
    scores[QStringLiteral( "samples" )] = count( m.referenceCount( classValue ) );
    return scores;
  }

  // The scores of a presence and absence matrix. The matrix is written as [[absence as absence,
  // absence as presence], [presence as absence, presence as presence]], the reference class
  // choosing the row.
  QJsonObject metrics( const ConfusionMatrix &m )
  {
    QJsonObject result;
    result[QStringLiteral( "samples" )] = count( m.total() );
    QJsonArray rows;
    for ( int r = 0; r < 2; ++r )
      rows.append( QJsonArray { count( m.count( r, 0 ) ), count( m.count( r, 1 ) ) } );
    result[QStringLiteral( "confusion_matrix" )] = rows;
    result[QStringLiteral( "overall_accuracy" )] = number( m.overallAccuracy() );
    result[QStringLiteral( "kappa" )] = number( m.kappa() );
    result[QStringLiteral( "presence" )] = classScores( m, 1 );
    result[QStringLiteral( "absence" )] = classScores( m, 0 );
    return result;
  }

  //! The scores of a matrix of K classes, in the order of its legend.
  QJsonObject classMetrics( const ConfusionMatrix &m )
  {
    QJsonObject result;
    result[QStringLiteral( "samples" )] = count( m.total() );
    result[QStringLiteral( "outside_legend" )] = count( m.outsideLegend() );
    const ClassLegend &legend = m.legend();
    QJsonArray codes;
    QJsonArray rows;
    QJsonArray perClass;
    // "codes", the rows and columns of "confusion_matrix" and "per_class" are all filled in legend
    // order, so position i means the same class in each. A reader needs "codes" to name the rows.
    for ( int r = 0; r < legend.count(); ++r )
    {
      const int code = legend.code( r );
      codes.append( code );
      QJsonArray row;
      // countAt() takes legend positions while recall(), precision() and f1() below take the class
      // code; the two differ as soon as the codes are not 0, 1, 2 and so on.
      for ( int p = 0; p < legend.count(); ++p )
        row.append( count( m.countAt( r, p ) ) );
      rows.append( row );
      QJsonObject scores;
      scores[QStringLiteral( "code" )] = code;
      scores[QStringLiteral( "producers_accuracy" )] = number( m.recall( code ) );
      scores[QStringLiteral( "users_accuracy" )] = number( m.precision( code ) );
      scores[QStringLiteral( "f1" )] = number( m.f1( code ) );
      scores[QStringLiteral( "samples" )] = count( m.referenceCount( code ) );
      perClass.append( scores );
    }
    result[QStringLiteral( "codes" )] = codes;
    result[QStringLiteral( "confusion_matrix" )] = rows;
    result[QStringLiteral( "per_class" )] = perClass;
    result[QStringLiteral( "overall_accuracy" )] = number( m.overallAccuracy() );
    result[QStringLiteral( "kappa" )] = number( m.kappa() );
    result[QStringLiteral( "macro_f1" )] = number( m.macroF1() );
    return result;
  }

  // One object per source layer. The class is written for presence and absence runs only, since
  // className() knows no other classes.
  QJsonArray sources( const QList<AccuracyReport::Source> &list, bool withClass )
  {
    QJsonArray array;
    for ( const AccuracyReport::Source &source : list )
    {
      QJsonObject o;
      o[QStringLiteral( "layer" )] = source.layer;
      if ( withClass )
        o[QStringLiteral( "class" )] = className( source.classValue );
      o[QStringLiteral( "samples" )] = count( source.samples );
      o[QStringLiteral( "features" )] = count( source.features );
      array.append( o );
    }
    return array;
  }

  // Three decimals for reading, and a word for an undefined score so that the sentence around it
  // stays complete.
  QString figure( double value )
  {
    return std::isfinite( value ) ? QString::number( value, 'f', 3 ) : EngineText::tr( "undefined" );
  }

  //! "overall accuracy 0.987, kappa 0.972; presence ...; absence ...", then the matrix.
  QStringList scoreLines( const ConfusionMatrix &m )
  {
    QStringList lines;
    lines << EngineText::tr( "  overall accuracy %1, kappa %2" ).arg( figure( m.overallAccuracy() ), figure( m.kappa() ) );
    // Presence comes first in the sentences, as in textOrder(), while the matrix below keeps
    // absence first.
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

  /**
   * A row's label in a matrix printed as text: the code, right-aligned to \a codeWidth, and the
   * name shortened when it is not the code.
   */
  QString rowLabel( const ClassLegend &legend, int index, int codeWidth )
  {
    const QString code = QString::number( legend.code( index ) );
    const QString name = legend.name( index );
    const QString label = code.rightJustified( codeWidth );
    // A class without a name of its own has its code as name, and printing both would repeat it.
    // The trim removes a space left at the cut: "Broadleaved wood" is cut to "Broadleaved " and
    // becomes "Broadleaved".
    return name == code ? label : label + QLatin1Char( ' ' ) + name.left( SHORT_NAME ).trimmed();
  }

  //! The K x K matrix as aligned rows: codes as column heads, "code name" as row heads.
  QStringList matrixLines( const ConfusionMatrix &m )
  {
    const ClassLegend &legend = m.legend();
    // The last code sets the width, which suits a legend in ascending order: with 112 as the last
    // code, 7 is set as "  7". rightJustified() does not cut a longer code, it only loses the
    // alignment.
    const int codeWidth = legend.isEmpty() ? 1 : static_cast<int>( QString::number( legend.code( legend.count() - 1 ) ).size() );
    int labelWidth = 0;
    // Cells start at the code width because the codes are also the column heads. If the largest
    // count is 1250, every cell becomes 4 wide.
    int cellWidth = codeWidth;
    // A first pass measures labels and counts; the rows can only be aligned once the widest of
    // each is known.
    for ( int r = 0; r < legend.count(); ++r )
    {
      labelWidth = std::max( labelWidth, static_cast<int>( rowLabel( legend, r, codeWidth ).size() ) );
      for ( int p = 0; p < legend.count(); ++p )
        cellWidth = std::max( cellWidth, static_cast<int>( QString::number( m.countAt( r, p ) ).size() ) );
    }
    QStringList lines;
    // The blank start of the head line has the same width as the indent and label of the rows
    // below, so the codes stand over their columns.
    QString head = QStringLiteral( "    " ) + QString( labelWidth, QLatin1Char( ' ' ) );
    for ( int p = 0; p < legend.count(); ++p )
      head += QStringLiteral( "  " ) + QString::number( legend.code( p ) ).rightJustified( cellWidth );
    lines << head;
    for ( int r = 0; r < legend.count(); ++r )
    {
      QString line = QStringLiteral( "    " ) + rowLabel( legend, r, codeWidth ).leftJustified( labelWidth );
      for ( int p = 0; p < legend.count(); ++p )
        line += QStringLiteral( "  " ) + QString::number( m.countAt( r, p ) ).rightJustified( cellWidth );
      lines << line;
    }
    return lines;
  }

  //! The figures of a matrix of K classes: overall, per class, and the matrix itself.
  QStringList classScoreLines( const AccuracyReport &report, const ConfusionMatrix &m )
  {
    QStringList lines;
    lines << EngineText::tr( "  overall accuracy %1, kappa %2, macro-F1 %3" ).arg( figure( m.overallAccuracy() ), figure( m.kappa() ), figure( m.macroF1() ) );
    for ( const ClassLegend::Entry &entry : m.legend().entries() )
    {
      lines << EngineText::tr( "  %1: producer's accuracy %2, user's accuracy %3, F1 %4 (%5 samples)" )
                 .arg( report.classLabel( entry.code ), figure( m.recall( entry.code ) ), figure( m.precision( entry.code ) ), figure( m.f1( entry.code ) ) )
                 .arg( m.referenceCount( entry.code ) );
    }
    lines << EngineText::tr( "  confusion matrix (rows reference, columns predicted):" );
    lines << matrixLines( m );
    // Samples whose class is not in the legend have no row to go in, so they are mentioned here to
    // explain a total smaller than the samples read.
    if ( m.outsideLegend() > 0 )
      lines << EngineText::tr( "  %1 samples of a class the map does not have are left out of these figures" ).arg( m.outsideLegend() );
    return lines;
  }

  // The layers that gave samples of one class, such as "plots: 120 from 8 features; stands: 40
  // from 3 features"; empty when none did.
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


  // Says how samples were kept together when the folds were made. Grouping by feature is the rule,
  // and only classes that were grouped by blocks are named.
  QString groupingText( const AccuracyReport &report )
  {
    QStringList byBlocks;
    for ( const int c : report.textOrder() )
    {
      // A class without samples (of a class-field legend) has nothing to group.
      if ( report.grouping[c].byBlocks && ( report.legend.isPresenceAbsence() || report.grouping[c].samples > 0 ) )
        byBlocks << EngineText::tr( "%1 (%2 features)" ).arg( report.classLabel( c ) ).arg( report.grouping[c].features );
    }
    if ( byBlocks.isEmpty() )
      return EngineText::tr( "grouped by training feature" );
    // The block size replaces both %2 marks, so 64 gives "64 x 64 pixel blocks".
    return EngineText::tr( "grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds" )
      .arg( byBlocks.join( EngineText::tr( " and " ) ) )
      .arg( report.blockSize );
  }

  QJsonObject modelJson( const AccuracyReport &report )
  {
    QJsonObject model;
    model[QStringLiteral( "algorithm" )] = report.algorithm;
    model[QStringLiteral( "parameters" )] = QJsonObject::fromVariantMap( report.parameters );
    model[QStringLiteral( "trees" )] = report.trees;
    model[QStringLiteral( "oob_error" )] = number( report.oobError );
    // No importance gives null rather than an empty array.
    if ( report.importance.empty() )
    {
      model[QStringLiteral( "variable_importance" )] = QJsonValue( QJsonValue::Null );
      return model;
    }
    QJsonArray bands;
    for ( size_t b = 0; b < report.importance.size(); ++b )
    {
      QJsonObject band;
      // A band beyond the list of names is called by its number counted from 1, so index 3 becomes
      // "4". text() does the same, which keeps the two outputs in step.
      band[QStringLiteral( "band" )] =
        b < static_cast<size_t>( report.bandNames.size() ) ? report.bandNames.at( static_cast<int>( b ) ) : QString::number( b + 1 );
      band[QStringLiteral( "importance" )] = number( report.importance[b] );
      bands.append( band );
    }
    model[QStringLiteral( "variable_importance" )] = bands;
    return model;
  }

  //! The samples part of a presence and absence run.
  QJsonObject presenceAbsenceSamples( const AccuracyReport &report )
  {
    QJsonObject samples;
    QJsonObject training;
    training[QStringLiteral( "presence" )] = count( report.trainingPresence );
    training[QStringLiteral( "absence" )] = count( report.trainingAbsence );
    training[QStringLiteral( "sources" )] = sources( report.trainingSources, true );
    QJsonObject conflict;
    conflict[QStringLiteral( "pixels" )] = count( report.conflictPixels );
    QJsonArray pairs;
    // Each pair names the two layers that disagree and on how many pixels; the total above is
    // taken from the report, not summed from the pairs.
    for ( const AccuracyReport::Conflict &c : report.conflicts )
    {
      QJsonObject pair;
      pair[QStringLiteral( "presence_layer" )] = c.presenceLayer;
      pair[QStringLiteral( "absence_layer" )] = c.absenceLayer;
      pair[QStringLiteral( "pixels" )] = count( c.pixels );
      pairs.append( pair );
    }
    conflict[QStringLiteral( "layers" )] = pairs;
    training[QStringLiteral( "presence_and_absence" )] = conflict;
    samples[QStringLiteral( "training" )] = training;
    // Without validation layers the value is null, so it can't be mistaken for layers that gave 0
    // samples.
    if ( report.validationSources.isEmpty() )
    {
      samples[QStringLiteral( "validation" )] = QJsonValue( QJsonValue::Null );
    }
    else
    {
      QJsonObject v;
      v[QStringLiteral( "presence" )] = count( report.validationPresence );
      v[QStringLiteral( "absence" )] = count( report.validationAbsence );
      v[QStringLiteral( "sources" )] = sources( report.validationSources, true );
      v[QStringLiteral( "also_in_training" )] = count( report.validationOnTraining );
      samples[QStringLiteral( "validation" )] = v;
    }
    return samples;
  }

  //! The samples part of a class-field run.
  QJsonObject classSamples( const AccuracyReport &report )
  {
    QJsonObject samples;
    QJsonObject training;
    // The start value 0LL makes the sum a long long; a plain 0 would add up in int and could
    // overflow on large rasters.
    training[QStringLiteral( "total" )] = count( std::accumulate( report.trainingClassSamples.begin(), report.trainingClassSamples.end(), 0LL ) );
    training[QStringLiteral( "sources" )] = sources( report.trainingSources, false );
    training[QStringLiteral( "empty_class_features" )] = count( report.emptyClassFeatures );
    QJsonObject conflict;
    conflict[QStringLiteral( "pixels" )] = count( report.conflictPixels );
    QJsonArray pairs;
    // With more than two classes a conflict needs both codes as well as both layers, unlike the
    // pairs of a presence and absence run.
    for ( const AccuracyReport::ClassConflict &c : report.classConflicts )
    {
      QJsonObject pair;
      pair[QStringLiteral( "class" )] = c.classValue;
      pair[QStringLiteral( "layer" )] = c.layer;
      pair[QStringLiteral( "other_class" )] = c.otherClass;
      pair[QStringLiteral( "other_layer" )] = c.otherLayer;
      pair[QStringLiteral( "pixels" )] = count( c.pixels );
      pairs.append( pair );
    }
    conflict[QStringLiteral( "pairs" )] = pairs;
    training[QStringLiteral( "conflicting_classes" )] = conflict;
    samples[QStringLiteral( "training" )] = training;
    if ( report.validationSources.isEmpty() )
    {
      samples[QStringLiteral( "validation" )] = QJsonValue( QJsonValue::Null );
    }
    else
    {
      QJsonObject v;
      v[QStringLiteral( "total" )] = count( std::accumulate( report.validationClassSamples.begin(), report.validationClassSamples.end(), 0LL ) );
      v[QStringLiteral( "sources" )] = sources( report.validationSources, false );
      v[QStringLiteral( "also_in_training" )] = count( report.validationOnTraining );
      v[QStringLiteral( "empty_class_features" )] = count( report.emptyValidationClassFeatures );
      samples[QStringLiteral( "validation" )] = v;
    }
    return samples;
  }

  //! The legend's classes with their samples.
  QJsonArray classList( const AccuracyReport &report )
  {
    QJsonArray classes;
    for ( const ClassLegend::Entry &entry : report.legend.entries() )
    {
      QJsonObject c;
      c[QStringLiteral( "code" )] = entry.code;
      c[QStringLiteral( "name" )] = entry.name;
      // value() gives 0 for a code that has no entry, so a legend class without training samples
      // is still listed.
      c[QStringLiteral( "training_samples" )] = count( report.trainingClassSamples.value( entry.code ) );
      // Null means there were no validation layers; 0 means there were, but none of their samples
      // had this class.
      c[QStringLiteral( "validation_samples" )] =
        report.validationSources.isEmpty() ? QJsonValue( QJsonValue::Null ) : count( report.validationClassSamples.value( entry.code ) );
      classes.append( c );
    }
    return classes;
  }

  QJsonValue crossValidationJson( const AccuracyReport &report )
  {
    if ( !report.crossValidated )
      return QJsonValue( QJsonValue::Null );
    const bool presenceAbsence = report.legend.isPresenceAbsence();
    // The fields added below go into the same object as the scores, so their keys must not repeat
    // one set by metrics() or classMetrics().
    QJsonObject cv = presenceAbsence ? metrics( report.crossValidation ) : classMetrics( report.crossValidation );
    cv[QStringLiteral( "folds" )] = report.folds;
    QJsonObject grouped;
    QJsonArray perClass;
    for ( const int c : report.textOrder() )
    {
      QJsonObject g;
      g[QStringLiteral( "by" )] = report.grouping[c].byBlocks ? QStringLiteral( "blocks" ) : QStringLiteral( "features" );
      g[QStringLiteral( "features" )] = report.grouping[c].features;
      g[QStringLiteral( "groups" )] = report.grouping[c].groups;
      // Presence and absence are written as an object keyed by class name. Other legends give an
      // array whose items carry their code, because the names of such classes come from the data.
      if ( presenceAbsence )
      {
        grouped[className( c )] = g;
        continue;
      }
      g[QStringLiteral( "code" )] = c;
      perClass.append( g );
    }
    cv[QStringLiteral( "grouping" )] = presenceAbsence ? QJsonValue( grouped ) : QJsonValue( perClass );
    cv[QStringLiteral( "block_size" )] = report.blockSize;
    QJsonArray perFold;
    // Folds keep their order, and one with an undefined accuracy stays in the array as null, so
    // that position i is still fold i.
    for ( const double a : report.foldAccuracy )
      perFold.append( number( a ) );
    cv[QStringLiteral( "fold_accuracy" )] = perFold;
    // A cap of 0 or less means the folds were trained without a limit, and is written as null.
    cv[QStringLiteral( "fold_training_cap" )] = report.foldTrainingCap > 0 ? count( report.foldTrainingCap ) : QJsonValue( QJsonValue::Null );
    return cv;
  }

  //! The line of what the training layers gave.
  QString trainingSamplesText( const AccuracyReport &report )
  {
    const ClassLegend &legend = report.legend;
    if ( legend.isPresenceAbsence() )
      return EngineText::tr( "Training samples: %1 presence (%2), %3 absence (%4)" )
        .arg( report.trainingPresence )
        .arg( sourceList( report.trainingSources, 1 ) )
        .arg( report.trainingAbsence )
        .arg( sourceList( report.trainingSources, 0 ) );
    // Samples are listed per class and layers separately, because in a class-field run the sources
    // are not split by class.
    QStringList perClass;
    for ( const ClassLegend::Entry &entry : legend.entries() )
      perClass << QStringLiteral( "%1: %2" ).arg( report.classLabel( entry.code ) ).arg( report.trainingClassSamples.value( entry.code ) );
    QStringList layers;
    for ( const AccuracyReport::Source &source : report.trainingSources )
      layers << EngineText::tr( "%1: %2 from %3 features" ).arg( source.layer ).arg( source.samples ).arg( source.features );
    QString line = EngineText::tr( "Training samples: %1; layers %2" ).arg( perClass.join( QStringLiteral( ", " ) ), layers.join( QStringLiteral( ", " ) ) );
    // Features with an empty class are mentioned only when there were some, to explain samples a
    // user may miss.
    if ( report.emptyClassFeatures > 0 )
      line += EngineText::tr( "; %1 features with an empty class left out" ).arg( report.emptyClassFeatures );
    return line;
  }
} // namespace

// The label used by the text and the CSV tables. A named class keeps its code, as in "Oak (3)", so
// two classes of the same name can be told apart; a class whose name is its code gives just "7".
QString AccuracyReport::classLabel( int code ) const
{
  if ( legend.isPresenceAbsence() )
    return className( code );
  const QString name = legend.nameOf( code );
  return name == QString::number( code ) ? name : QStringLiteral( "%1 (%2)" ).arg( name ).arg( code );
}

QJsonObject AccuracyReport::toJson() const
{
  // QJsonObject sorts its keys, so the order of the assignments below does not affect the file.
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
  root[QStringLiteral( "model" )] = modelJson( *this );

  const bool presenceAbsence = legend.isPresenceAbsence();
  // Checks the flag before touching the matrix, so an assessment that was not made gives null
  // instead of the scores of an empty matrix.
  const auto scores = [presenceAbsence]( bool made, const ConfusionMatrix &m ) {
    if ( !made )
      return QJsonValue( QJsonValue::Null );
    return QJsonValue( presenceAbsence ? metrics( m ) : classMetrics( m ) );
  };
  // Only class-field runs get "classes"; a reader can use its presence to tell the two layouts
  // apart.
  if ( !presenceAbsence )
    root[QStringLiteral( "classes" )] = classList( *this );
  root[QStringLiteral( "samples" )] = presenceAbsence ? presenceAbsenceSamples( *this ) : classSamples( *this );
  root[QStringLiteral( "cross_validation" )] = crossValidationJson( *this );
  QJsonValue validationScores = scores( validated, validation );
  if ( validated )
  {
    // Stratified by the map's classes; null for a run without a map.
    const AreaAdjustedAccuracy adjusted = areaAdjusted();
    // toObject() returns a copy, so the changed object has to be assigned back, or "area_adjusted"
    // would be lost.
    QJsonObject v = validationScores.toObject();
    v[QStringLiteral( "area_adjusted" )] = adjusted.valid ? QJsonValue( adjusted.toJson() ) : QJsonValue( QJsonValue::Null );
    validationScores = v;
  }
  root[QStringLiteral( "validation" )] = validationScores;
  root[QStringLiteral( "training_fit" )] = scores( hasTrainingFit, trainingFit );
  root[QStringLiteral( "warnings" )] = QJsonArray::fromStringList( warnings );
  root[QStringLiteral( "notices" )] = QJsonArray::fromStringList( notices );
  return root;
}

// Needs both a validation and the map's pixel counts per class. When either is missing it returns
// a result with a reason and no estimate, so callers must check valid before using the figures.
AreaAdjustedAccuracy AccuracyReport::areaAdjusted() const
{
  if ( !validated || mapPixels.isEmpty() )
  {
    AreaAdjustedAccuracy none;
    none.reason = EngineText::tr( "the map was not validated" );
    return none;
  }
  return AreaAdjustedAccuracy::estimate( validation, mapPixels, pixelHectares );
}

// Puts the parts in a fixed order: cross-validation, validation, training fit, samples, model,
// forest, then warnings and notes. An assessment that was not made leaves no line.
QString AccuracyReport::text() const
{
  const bool presenceAbsence = legend.isPresenceAbsence();
  // Returns a list, so appending its result to lines adds each line on its own.
  const auto scores = [&]( const ConfusionMatrix &m ) { return presenceAbsence ? scoreLines( m ) : classScoreLines( *this, m ); };
  QStringList lines;
  if ( crossValidated )
  {
    // The last mark takes the clause on the training cap, or nothing when there is no cap, so the
    // colon follows in both cases.
    lines << EngineText::tr( "Cross-validation, %1 folds %2%3:" )
               .arg( folds )
               .arg( groupingText( *this ) )
               .arg( foldTrainingCap > 0 ? EngineText::tr( "; each fold's model trained on an even subset of %1 of its samples" ).arg( foldTrainingCap )
                                         : QString() );
    lines << scores( crossValidation );
  }
  if ( validated )
  {
    if ( presenceAbsence )
      lines << EngineText::tr( "Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):" )
                 .arg( validationPresence )
                 .arg( validationAbsence )
                 .arg( validationOnTraining );
    else
      lines << EngineText::tr( "Validation layers, %1 samples (%2 of them also training pixels):" )
                 .arg( std::accumulate( validationClassSamples.begin(), validationClassSamples.end(), 0LL ) )
                 .arg( validationOnTraining );
    lines << scores( validation );
  }
  // The training fit gets a single line without per-class scores or matrix, as it tells how well
  // the model repeats its own samples and not how good the map is.
  if ( hasTrainingFit && presenceAbsence )
    lines << EngineText::tr( "Training fit: overall accuracy %1, kappa %2" ).arg( figure( trainingFit.overallAccuracy() ), figure( trainingFit.kappa() ) );
  else if ( hasTrainingFit )
    lines << EngineText::tr( "Training fit: overall accuracy %1, kappa %2, macro-F1 %3" )
               .arg( figure( trainingFit.overallAccuracy() ), figure( trainingFit.kappa() ), figure( trainingFit.macroF1() ) );
  lines << trainingSamplesText( *this );

  QStringList params;
  // The parameters are a sorted map, so they appear by name and two runs can be compared line by
  // line.
  for ( auto it = parameters.constBegin(); it != parameters.constEnd(); ++it )
    params << QStringLiteral( "%1 %2" ).arg( it.key(), it.value().toString() );
  // Every algorithm other than "rtrees" is printed as a decision tree; a new one needs a case
  // here.
  const QString modelName = algorithm == QLatin1String( "rtrees" ) ? EngineText::tr( "random forest" ) : EngineText::tr( "decision tree" );
  lines << EngineText::tr( "Model: %1 (%2); bands: %3" ).arg( modelName, params.join( QStringLiteral( ", " ) ), bandNames.join( QStringLiteral( ", " ) ) );
  // Either figure alone is enough for this line; the missing one reads "undefined" or "none".
  if ( std::isfinite( oobError ) || !importance.empty() )
  {
    std::vector<size_t> order( importance.size() );
    std::iota( order.begin(), order.end(), 0 );
    // Sorts band indices instead of the values, so each importance keeps its band name. With 0.2,
    // 0.5 and 0.3 the order is bands 2, 3, 1; equal values stay in band order.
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

// The parts that exist are joined with "; ", and the result is empty when there is no assessment
// and no warning.
QString AccuracyReport::summary() const
{
  const bool presenceAbsence = legend.isPresenceAbsence();
  const auto macroF1 = [presenceAbsence]( const ConfusionMatrix &m ) {
    return presenceAbsence ? QString() : EngineText::tr( ", macro-F1 %1" ).arg( figure( m.macroF1() ) );
  };
  QStringList parts;
  if ( crossValidated )
    parts << EngineText::tr( "cross-validated accuracy %1, kappa %2" ).arg( figure( crossValidation.overallAccuracy() ), figure( crossValidation.kappa() ) ) +
               macroF1( crossValidation );
  if ( validated )
    parts << EngineText::tr( "validation accuracy %1, kappa %2" ).arg( figure( validation.overallAccuracy() ), figure( validation.kappa() ) ) +
               macroF1( validation );
  // The training accuracy is given only when no other estimate exists, and says so, because it is
  // usually too optimistic.
  if ( parts.isEmpty() && hasTrainingFit )
    parts << EngineText::tr( "training accuracy %1 (no independent estimate)" ).arg( figure( trainingFit.overallAccuracy() ) );
  // Only the number of warnings fits in one line; their words are in text() and in the JSON.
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
  // The document is built in full before writing, so the number of bytes written can be compared
  // with its size.
  const QByteArray bytes = QJsonDocument( toJson() ).toJson( QJsonDocument::Indented );
  // A short write or a failed flush both count as failure. The old content is already gone by
  // then, because the file was truncated on opening.
  if ( file.write( bytes ) != bytes.size() || !file.flush() )
  {
    if ( error )
      *error = file.errorString();
    return false;
  }
  file.close();
  return true;
}

// The order in which classes are told to the user: presence before absence, else the legend's own
// order. Its codes are also the keys into grouping, which needs an entry for each of them after a
// cross-validation.
QList<int> AccuracyReport::textOrder() const
{
  if ( legend.isPresenceAbsence() )
    return { 1, 0 };
  QList<int> codes;
  for ( const ClassLegend::Entry &entry : legend.entries() )
    codes << entry.code;
  return codes;
}
