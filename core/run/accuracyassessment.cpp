/*
 * Fills an AccuracyReport with what is known of a run's samples, model and scores, and tells
 * whether the run can go on. describeTraining can refuse the run; describeValidation decides
 * whether the validation samples can be scored and leaves its choice in mLeavesOut and
 * mScoredValidation, which score reads, so it has to run before score on the same samples.
 * addCrossValidation and score may come in either order, as both look for over-fitting with what
 * the report holds by then. Messages go to the report as warnings or notices, and those to be told
 * at once go to mUrgent. The report's legend must be set beforehand.
 */
#include "accuracyassessment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include <QObject>

#include "accuracyreport.h"
#include "classconflicts.h"
#include "crossvalidation.h"
#include "enginetext.h"
#include "flattreemodel.h"
#include "runrequest.h"
#include "samplecensus.h"
#include "trainingsamples.h"

namespace
{
  //! Fewer samples of a class than this and a model of it cannot be trusted.
  constexpr long long FEW_SAMPLES = 10;

  // The same constant the report page marks estimates with, so the page and the warnings made here
  // agree on what counts as over-fitting.
  constexpr double OVERFIT_GAP = AccuracyReport::OVERFIT_GAP;

  // Resolves an index that counts through two lists as if they were one: with 2 presence layers
  // and 1 absence layer, index 2 becomes 0 in second. Callers with a single list pass an empty
  // second one. An index outside both gives a generic text instead of reading past the end.
  QString layerName( const QList<VectorSource> &first, const QList<VectorSource> &second, int index )
  {
    if ( index >= 0 && index < first.size() )
      return first.at( index ).name;
    index -= static_cast<int>( first.size() );
    if ( index >= 0 && index < second.size() )
      return second.at( index ).name;
    return EngineText::tr( "layer %1" ).arg( index + 1 );
  }

  // Makes one entry per layer count of the census. The lists must be passed in the order in which
  // the samples' layer indexes run, presence first, or counts would appear under another layer's
  // name.
  QList<AccuracyReport::Source> sourcesOf( const TrainingSamples &samples, const QList<VectorSource> &presence, const QList<VectorSource> &absence )
  {
    QList<AccuracyReport::Source> sources;
    for ( const SampleCensus::LayerCount &count : SampleCensus::layerCounts( samples ) )
      sources << AccuracyReport::Source { layerName( presence, absence, count.layerIndex ), count.classValue, count.samples, count.features };
    return sources;
  }

  //! The samples of each class code of \a samples.
  QMap<int, long long> classCounts( const TrainingSamples &samples )
  {
    // A class without samples gets no entry, so readers ask with value(), which gives 0 for a
    // missing code.
    QMap<int, long long> counts;
    for ( long long i = 0; i < samples.count(); ++i )
      ++counts[samples.classValue( i )];
    return counts;
  }

  // Packs row and column into one number to sort and compare by: row 2, column 5 gives 2 *
  // 4294967296 + 5 = 8589934597. The column passes through an unsigned 32-bit type first, since a
  // negative value widened directly would fill the row's half with ones.
  std::uint64_t pixelKey( const TrainingSamples &samples, long long i )
  {
    return ( static_cast<std::uint64_t>( static_cast<std::uint32_t>( samples.row( i ) ) ) << 32 ) | static_cast<std::uint32_t>( samples.column( i ) );
  }

  //! Marks each sample of \a samples that lies on a pixel holding samples of two classes or more.
  std::vector<bool> onMixedPixels( const TrainingSamples &samples )
  {
    // Sorts sample numbers by pixel and leaves the samples alone. That brings the samples of a
    // pixel next to one another, so that one pass finds the shared pixels.
    std::vector<long long> order( static_cast<size_t>( samples.count() ) );
    std::iota( order.begin(), order.end(), 0LL );
    std::sort( order.begin(), order.end(), [&samples]( long long a, long long b ) { return pixelKey( samples, a ) < pixelKey( samples, b ); } );
    std::vector<bool> mixed( order.size(), false );
    for ( size_t first = 0; first < order.size(); )
    {
      // Each turn handles one run of equal keys. Comparing with the class of the run's first
      // sample is enough: if none differs, the run is of one class. If samples 0 and 2 lie on one
      // pixel with classes 1 and 2, and sample 1 on another, then 0 and 2 form a run and are
      // marked, while 1 is not.
      const std::uint64_t pixel = pixelKey( samples, order[first] );
      const int classValue = samples.classValue( order[first] );
      size_t end = first + 1;
      bool differs = false;
      for ( ; end < order.size() && pixelKey( samples, order[end] ) == pixel; ++end )
        differs = differs || samples.classValue( order[end] ) != classValue;
      // With differs in the loop's condition, a run of one class marks nothing. Marks are set by
      // sample number, not by sorted position, because callers look them up by sample.
      for ( size_t k = first; differs && k < end; ++k )
        mixed[static_cast<size_t>( order[k] )] = true;
      // end is at least first + 1, so the loop moves on even for a pixel with a single sample.
      first = end;
    }
    return mixed;
  }

  //! One pair of classes and layers whose samples share pixels, told as the report tells it.
  struct PairText
  {
      // The two codes stay beside the finished text so that joined() can pick the pairs that
      // concern one class.
      int classValue = 0;
      int otherClass = 0;
      QString text;
  };

  //! The pixels shared by presence and absence samples, per pair of layers ("presence A and absence B: N"); recorded in \a recorded when given.
  QList<PairText> presenceAbsencePairs( const SampleCensus::Conflicts &conflicts, const QList<VectorSource> &presence, const QList<VectorSource> &absence,
                                        QList<AccuracyReport::Conflict> *recorded )
  {
    QList<PairText> pairs;
    for ( const SampleCensus::LayerConflict &pair : conflicts.pairs )
    {
      // The names are resolved once, so the recorded conflict and the message cannot disagree.
      const AccuracyReport::Conflict conflict { layerName( presence, absence, pair.presenceLayer ), layerName( presence, absence, pair.absenceLayer ),
                                                pair.pixels };
      if ( recorded )
        *recorded << conflict;
      // The codes are fixed here: 1 is presence and 0 is absence, as in the rest of the
      // presence/absence code.
      pairs << PairText { 1, 0,
                          EngineText::tr( "presence %1 and absence %2: %3" ).arg( conflict.presenceLayer, conflict.absenceLayer ).arg( conflict.pixels ) };
    }
    return pairs;
  }

  //! The pixels shared by samples of two classes, per pair of classes and layers ("A in L and B in M: N"); recorded in \a recorded when given.
  QList<PairText> classPairs( const AccuracyReport &report, const ClassConflicts &conflicts, const QList<VectorSource> &layers,
                              QList<AccuracyReport::ClassConflict> *recorded )
  {
    QList<PairText> pairs;
    for ( const ClassConflicts::Pair &pair : conflicts.pairs )
    {
      const AccuracyReport::ClassConflict conflict { pair.classValue, layerName( layers, {}, pair.layer ), pair.otherClass,
                                                     layerName( layers, {}, pair.otherLayer ), pair.pixels };
      // Null when the caller wants the texts alone, as leaveOutContradictions does; the conflict
      // lists in the report are filled from the training samples.
      if ( recorded )
        *recorded << conflict;
      pairs << PairText { conflict.classValue, conflict.otherClass,
                          EngineText::tr( "%1 in %2 and %3 in %4: %5" )
                            .arg( report.classLabel( conflict.classValue ), conflict.layer, report.classLabel( conflict.otherClass ), conflict.otherLayer )
                            .arg( conflict.pixels ) };
    }
    return pairs;
  }

  // A negative classValue takes all pairs; 0 could not serve for that, as it is the code of
  // absence. With pairs (1, 2), (2, 3) and (1, 3), class 2 keeps the first two.
  QString joined( const QList<PairText> &pairs, int classValue = -1 )
  {
    QStringList texts;
    for ( const PairText &pair : pairs )
    {
      if ( classValue < 0 || pair.classValue == classValue || pair.otherClass == classValue )
        texts << pair.text;
    }
    return texts.join( QStringLiteral( "; " ) );
  }


  /**
   * Refuses a run whose training layers contradict each other: more than half of a class's
   * samples lie on pixels sampled for another class too, so a model could not learn that class.
   * Training on them would give a map that looks made and means nothing.
   */
  StepResult refuseContradictedClass( const AccuracyReport &report, const TrainingSamples &training, const QList<PairText> &pairs )
  {
    // The callers come here only after finding a shared pixel, which spares consistent layers this
    // sort. The counts per class in the report must already be filled, as the test below measures
    // against them.
    const std::vector<bool> mixed = onMixedPixels( training );
    QMap<int, long long> contradicted;
    for ( long long i = 0; i < training.count(); ++i )
    {
      if ( mixed[static_cast<size_t>( i )] )
        ++contradicted[training.classValue( i )];
    }
    // The first class over the limit in this order is the one the message names; later ones are
    // not looked at.
    for ( const int code : report.textOrder() )
    {
      const long long samples = report.trainingClassSamples.value( code );
      const long long onOthers = contradicted.value( code );
      // Exactly half is still accepted: 5 of 10 gives 10 <= 10 and passes, 6 of 10 gives 12 and is
      // refused. Doubling keeps the test in whole numbers, and a class without samples passes as 0
      // <= 0.
      if ( onOthers * 2 <= samples )
        continue;
      if ( report.legend.isPresenceAbsence() )
      {
        // 1 - code gives the other class, as the codes are 0 and 1. The pairs need no filter,
        // since each of them involves both classes.
        return StepResult::failure( EngineText::tr( "%1 of the %2 %3 samples lie on pixels that are %4 samples too (%5): the layers contradict each other "
                                                    "there, so no model can learn %3 from them. Check that the presence and absence layers mark "
                                                    "different places." )
                                      .arg( onOthers )
                                      .arg( samples )
                                      .arg( report.classLabel( code ), report.classLabel( 1 - code ), joined( pairs ) ) );
      }
      // Lists just the pairs this class takes part in, so the message points at its own overlaps
      // and not at those between other classes.
      return StepResult::failure( EngineText::tr( "%1 of the %2 samples of class %3 lie on pixels that are samples of another class too (%4): the layers "
                                                  "contradict each other there, so no model can learn that class from them. Check where these "
                                                  "features overlap." )
                                    .arg( onOthers )
                                    .arg( samples )
                                    .arg( report.classLabel( code ), joined( pairs, code ) ) );
    }
    return StepResult();
  }
} // namespace

AccuracyAssessment::AccuracyAssessment( const RunRequest &request, AccuracyReport &report )
  : mRequest( request )
  , mReport( report )
{
  // Starts as the number asked for; addCrossValidation replaces it with the number of folds in the
  // assignment.
  mReport.folds = request.folds;
}

// Records the training samples and returns a failure when the run should stop, for contradicting
// layers or for more folds than samples. Call it once per report, as conflicts and warnings are
// appended without clearing earlier ones.
StepResult AccuracyAssessment::describeTraining( const TrainingSamples &training )
{
  // Has to come first: the contradiction test in both branches reads these counts, and so do the
  // small-class warnings of describeClasses.
  mReport.trainingClassSamples = classCounts( training );
  const StepResult described = mReport.legend.isPresenceAbsence() ? describePresenceAbsence( training ) : describeClasses( training );
  if ( !described.ok() )
    return described;

  // Checked last, so contradicting layers are reported before a fold count. 10 folds with 7
  // samples fail and the message suggests at most 7; 0 folds pass whatever the number of samples.
  if ( mRequest.folds > training.count() )
  {
    return StepResult::failure( EngineText::tr( "The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: "
                                                "each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate." )
                                  .arg( mRequest.folds )
                                  .arg( training.count() ) );
  }
  return StepResult();
}

// Handles runs whose codes are 1 and 0. A refusal returns early and leaves the totals, sources and
// conflicts in the report, but no warnings.
StepResult AccuracyAssessment::describePresenceAbsence( const TrainingSamples &training )
{
  mReport.trainingPresence = training.countOf( 1 );
  // Found by subtraction, so a sample whose class is not 1 counts as absence.
  mReport.trainingAbsence = training.count() - mReport.trainingPresence;
  mReport.trainingSources = sourcesOf( training, mRequest.presenceLayers, mRequest.absenceLayers );

  const SampleCensus::Conflicts conflicts = SampleCensus::conflicts( training );
  mReport.conflictPixels = conflicts.pixels;
  if ( conflicts.pixels > 0 )
  {
    // Records the pairs in the report even if the next call refuses the run. The warning waits for
    // that test because it says the model is trained, which a refused run does not reach.
    const QList<PairText> pairs = presenceAbsencePairs( conflicts, mRequest.presenceLayers, mRequest.absenceLayers, &mReport.conflicts );
    const StepResult refused = refuseContradictedClass( mReport, training, pairs );
    if ( !refused.ok() )
      return refused;
    mReport.warnings << EngineText::tr( "%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. "
                                        "Check where these layers overlap." )
                          .arg( conflicts.pixels )
                          .arg( joined( pairs ) );
  }
  for ( const int c : { 1, 0 } )
  {
    const long long n = c == 1 ? mReport.trainingPresence : mReport.trainingAbsence;
    const QString name = c == 1 ? EngineText::tr( "presence" ) : EngineText::tr( "absence" );
    // 9 samples give a warning and 10 do not. A class with none is warned of too, and does not
    // stop the run here.
    if ( n < FEW_SAMPLES )
    {
      mReport.warnings << EngineText::tr( "Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. "
                                          "Add %2 features." )
                            .arg( n )
                            .arg( name )
                            .arg( FEW_SAMPLES );
    }
  }
  return StepResult();
}

// Takes the same steps as describePresenceAbsence for a legend of classes: record the conflicts,
// test for refusal, and then warn.
StepResult AccuracyAssessment::describeClasses( const TrainingSamples &training )
{
  const QList<VectorSource> &layers = mRequest.trainingLayers;
  mReport.trainingSources = sourcesOf( training, layers, {} );

  const ClassConflicts conflicts = ClassConflicts::of( training );
  mReport.conflictPixels = conflicts.pixels;
  if ( conflicts.pixels > 0 )
  {
    const QList<PairText> pairs = classPairs( mReport, conflicts, layers, &mReport.classConflicts );
    const StepResult refused = refuseContradictedClass( mReport, training, pairs );
    if ( !refused.ok() )
      return refused;
    mReport.warnings << EngineText::tr( "%1 pixels hold samples of more than one class (%2), so the model is trained on contradicting labels there. "
                                        "Check where these features overlap." )
                          .arg( conflicts.pixels )
                          .arg( joined( pairs ) );
  }
  // Walks the legend and not the counts, so a class of the legend without samples is looked up as
  // 0 and warned of.
  for ( const ClassLegend::Entry &entry : mReport.legend.entries() )
  {
    const long long n = mReport.trainingClassSamples.value( entry.code );
    if ( n < FEW_SAMPLES )
    {
      mReport.warnings << EngineText::tr( "Only %1 samples of class %2 were collected (fewer than %3): the model and its accuracy figures are unreliable. "
                                          "Add features of that class." )
                            .arg( n )
                            .arg( mReport.classLabel( entry.code ) )
                            .arg( FEW_SAMPLES );
    }
  }
  return StepResult();
}

// Records the validation samples and returns whether they can be scored. False without a message
// means that no validation layers were requested; in the other cases a notice gives the reason and
// is copied to mUrgent.
bool AccuracyAssessment::describeValidation( const TrainingSamples &validation, const TrainingSamples &training )
{
  const bool presenceAbsence = mReport.legend.isPresenceAbsence();
  // One of the two presence/absence lists is enough to go on. If the other class then has no
  // sample, checkPresenceAbsenceValidation turns the validation down with a notice.
  if ( presenceAbsence ? mRequest.validationPresenceLayers.isEmpty() && mRequest.validationAbsenceLayers.isEmpty() : mRequest.validationLayers.isEmpty() )
    return false;
  // Counted before contradictions are taken out, so the report shows what the layers gave; scored,
  // further down, holds what remains.
  mReport.validationClassSamples = classCounts( validation );
  if ( presenceAbsence )
  {
    mReport.validationPresence = validation.countOf( 1 );
    mReport.validationAbsence = validation.count() - mReport.validationPresence;
    mReport.validationSources = sourcesOf( validation, mRequest.validationPresenceLayers, mRequest.validationAbsenceLayers );
  }
  else
  {
    mReport.validationSources = sourcesOf( validation, mRequest.validationLayers, {} );
  }
  mReport.validationOnTraining = SampleCensus::samplesOnPixelsOf( validation, training );

  if ( validation.count() == 0 )
  {
    mReport.notices << EngineText::tr( "The validation layers gave no sample inside the raster, so the report has no validation part. "
                                       "Check that they overlap the raster and hold features." );
    // Copies the notice just appended, so this line has to stay directly behind it.
    mUrgent << mReport.notices.last();
    return false;
  }
  const QMap<int, long long> scored = leaveOutContradictions( validation );
  // The flag is needed in this test because mScoredValidation is also empty when there was no
  // contradiction, and then the whole set is to be scored.
  if ( mLeavesOut && mScoredValidation.empty() )
  {
    mReport.notices << EngineText::tr( "Each of the %1 validation samples lies on a pixel that the validation layers give two classes, so the map cannot "
                                       "be scored on them and the report has no validation part. Give validation layers that mark each class in "
                                       "places of its own." )
                         .arg( validation.count() );
    mUrgent << mReport.notices.last();
    return false;
  }
  if ( !( presenceAbsence ? checkPresenceAbsenceValidation( scored ) : checkClassValidation( scored ) ) )
    return false;
  // Takes the counts left after the contradictions are removed, since the scores rest on those.
  warnOfFewValidationSamples( scored );
  // Set against the full number of samples, because validationOnTraining was counted over the
  // whole validation set, including samples left out as contradictory.
  if ( mReport.validationOnTraining > 0 )
  {
    mReport.warnings << EngineText::tr( "%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. "
                                        "Use validation features apart from the training features." )
                          .arg( mReport.validationOnTraining )
                          .arg( validation.count() );
  }
  return true;
}

// Sets mLeavesOut and mScoredValidation and returns the counts per class that remain for scoring.
// Without a contradiction the flag stays false, the list stays empty and the counts are the full
// ones. If 6 of 100 samples lie on 3 shared pixels, the list holds 94 numbers and the warning
// speaks of 6 of the 100.
QMap<int, long long> AccuracyAssessment::leaveOutContradictions( const TrainingSamples &validation )
{
  // Cleared first, so that the selection of an earlier call cannot be applied to other samples.
  mLeavesOut = false;
  mScoredValidation.clear();
  QList<PairText> pairs;
  long long pixels = 0;
  if ( mReport.legend.isPresenceAbsence() )
  {
    const SampleCensus::Conflicts conflicts = SampleCensus::conflicts( validation );
    pixels = conflicts.pixels;
    pairs = presenceAbsencePairs( conflicts, mRequest.validationPresenceLayers, mRequest.validationAbsenceLayers, nullptr );
  }
  else
  {
    const ClassConflicts conflicts = ClassConflicts::of( validation );
    pixels = conflicts.pixels;
    pairs = classPairs( mReport, conflicts, mRequest.validationLayers, nullptr );
  }
  if ( pixels == 0 )
    return mReport.validationClassSamples;

  // A pixel the validation layers give two classes is scored wrong whatever the map holds there.
  const std::vector<bool> mixed = onMixedPixels( validation );
  QMap<int, long long> scored;
  for ( long long i = 0; i < validation.count(); ++i )
  {
    if ( mixed[static_cast<size_t>( i )] )
      continue;
    // These are sample numbers, not copies, and mean something only together with this same
    // validation set.
    mScoredValidation.push_back( i );
    ++scored[validation.classValue( i )];
  }
  mLeavesOut = true;
  mReport.warnings << EngineText::tr( "%1 of the %2 validation samples lie on %3 pixels that the validation layers give two classes (%4): they are left "
                                      "out of the validation scores. Check where these layers overlap." )
                        .arg( validation.count() - static_cast<long long>( mScoredValidation.size() ) )
                        .arg( validation.count() )
                        .arg( pixels )
                        .arg( joined( pairs ) );
  return scored;
}

// Both classes need a sample. describeValidation has already turned away an empty set and an empty
// selection, so when one class has none it is the other that has some, and presence alone can
// choose the wording.
bool AccuracyAssessment::checkPresenceAbsenceValidation( const QMap<int, long long> &scored )
{
  const long long presenceSamples = scored.value( 1 );
  const long long absenceSamples = scored.value( 0 );
  if ( presenceSamples > 0 && absenceSamples > 0 )
    return true;
  const bool presence = presenceSamples > 0;
  mReport.notices << EngineText::tr( "The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them "
                                     "and the report has no validation part. Give presence and absence validation layers that overlap the raster." )
                       .arg( presence ? EngineText::tr( "presence" ) : EngineText::tr( "absence" ) )
                       .arg( presenceSamples + absenceSamples )
                       .arg( presence ? EngineText::tr( "absence" ) : EngineText::tr( "presence" ) );
  mUrgent << mReport.notices.last();
  return false;
}

// Two or more classes known to the legend are needed. With legend codes 1 and 2, counts of 40 for
// 1, 12 for 2 and 5 for 9 pass with a warning about 5 samples; 40 for 1 and 5 for 9 fail, as one
// known class is left.
bool AccuracyAssessment::checkClassValidation( const QMap<int, long long> &counts )
{
  QList<int> scored;
  QStringList outside;
  long long outsideSamples = 0;
  for ( auto it = counts.constBegin(); it != counts.constEnd(); ++it )
  {
    if ( mReport.legend.indexOf( it.key() ) >= 0 )
    {
      scored << it.key();
      continue;
    }
    outside << QString::number( it.key() );
    outsideSamples += it.value();
  }
  if ( scored.size() == 1 )
  {
    mReport.notices << EngineText::tr(
                         "The validation layers gave samples of one class only (%1: %2 samples) inside the raster, so the map cannot be scored "
                         "on them and the report has no validation part. Give validation features of two classes or more that overlap the raster." )
                         .arg( mReport.classLabel( scored.first() ) )
                         .arg( counts.value( scored.first() ) );
  }
  else if ( scored.isEmpty() )
  {
    mReport.notices << EngineText::tr( "The validation layers gave no sample of the map's classes inside the raster (only of the classes %1), so the report "
                                       "has no validation part. Give validation features of the classes the model is trained on." )
                         .arg( outside.join( QStringLiteral( ", " ) ) );
  }
  // For fewer than two classes one of the branches above has just appended its notice, so last()
  // is that notice.
  if ( scored.size() < 2 )
  {
    mUrgent << mReport.notices.last();
    return false;
  }
  // Told only when scoring goes ahead, since the text speaks of scores that the paths returning
  // false do not make.
  if ( outsideSamples > 0 )
  {
    mReport.warnings << EngineText::tr( "%1 validation samples are of classes the map does not have (%2): they are left out of the validation scores. "
                                        "Give the training layers features of these classes, or leave them out of the validation layers." )
                          .arg( outsideSamples )
                          .arg( outside.join( QStringLiteral( ", " ) ) );
  }
  return true;
}

// Runs through the report's classes and not through scored, so a class without validation samples
// is listed with 0. With 4 samples of one class and 30 of the other, the message names the first
// with its 4.
void AccuracyAssessment::warnOfFewValidationSamples( const QMap<int, long long> &scored )
{
  QStringList few;
  for ( const int code : mReport.textOrder() )
  {
    if ( scored.value( code ) < FEW_SAMPLES )
      few << QStringLiteral( "%1: %2" ).arg( mReport.classLabel( code ) ).arg( scored.value( code ) );
  }
  if ( few.isEmpty() )
    return;
  // Told at once, beside the scores it qualifies; the report keeps the counts it rests on.
  mUrgent << EngineText::tr( "The validation scores rest on few samples (%1; fewer than %2 of a class), so they say little about how accurate the map "
                             "is, however high they are. Add validation features of these classes." )
               .arg( few.join( QStringLiteral( ", " ) ) )
               .arg( FEW_SAMPLES );
}

// Takes the tree count from the roots, one per tree. A single decision tree is not an RTrees, so
// the cast gives null and the out-of-bag error and importance are left as they were.
void AccuracyAssessment::describeModel( const cv::ml::DTrees &model )
{
  mReport.trees = static_cast<int>( model.getRoots().size() );
  const auto *forest = dynamic_cast<const cv::ml::RTrees *>( &model );
  if ( !forest )
    return;
  mReport.oobError = forest->getOOBError();
  const cv::Mat importance = forest->getVarImportance();
  // OpenCV returns an empty matrix when the forest was trained without calculating importance.
  if ( importance.empty() )
    return;
  cv::Mat values;
  // Brings the values into one row of doubles, whether they came as a row or a column, so that
  // cols is their number and at(b) can read them.
  importance.reshape( 1, 1 ).convertTo( values, CV_64F );
  // The values are scaled to shares that add up to 1: 2, 1 and 1 become 0.5, 0.25 and 0.25. A sum
  // of 0 leaves them as they are, which avoids the division.
  const double sum = cv::sum( values )[0];
  mReport.importance.clear();
  for ( int b = 0; b < values.cols; ++b )
    mReport.importance.push_back( sum > 0 ? values.at<double>( b ) / sum : values.at<double>( b ) );
}

void AccuracyAssessment::addCrossValidation( const CrossValidation &crossValidation )
{
  const FoldAssignment &assignment = crossValidation.assignment();
  mReport.crossValidated = true;
  mReport.folds = assignment.foldCount();
  mReport.blockSize = assignment.blockSize();
  for ( const ClassLegend::Entry &entry : mReport.legend.entries() )
    mReport.grouping[entry.code] = assignment.grouping( entry.code );
  // 0 stands for folds that were not subsampled, so the cap is stored just when it took effect.
  mReport.foldTrainingCap = crossValidation.subsampled() ? crossValidation.maxTrainingSamples() : 0;
  mReport.crossValidation = crossValidation.pooled();
  mReport.foldAccuracy.clear();
  for ( int f = 0; f < assignment.foldCount(); ++f )
    mReport.foldAccuracy.push_back( crossValidation.foldScores( f ).overallAccuracy() );
  // Does nothing until score has stored the training fit. score makes the same check, so the
  // comparison is made whichever of the two runs last.
  warnOfOverfitting();
}

// Explains in one notice why no cross-validation was made, naming the first class whose samples
// form fewer than two groups. Holding out a class's single group would leave nothing of that class
// to train on.
void AccuracyAssessment::skipCrossValidation( const FoldAssignment &assignment )
{
  if ( mReport.legend.isPresenceAbsence() )
  {
    for ( const int c : { 1, 0 } )
    {
      const FoldAssignment::ClassGrouping &grouping = assignment.grouping( c );
      if ( grouping.groups >= 2 )
        continue;
      const QString name = c == 1 ? EngineText::tr( "presence" ) : EngineText::tr( "absence" );
      mReport.notices << EngineText::tr( "No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold "
                                         "can hold them out and still train on %1. Add %1 features, or give validation layers." )
                           .arg( name )
                           .arg( assignment.blockSize() );
      return;
    }
    // Both classes have two groups or more here, so there is no cause to name and no notice is
    // added.
    return;
  }
  for ( const ClassLegend::Entry &entry : mReport.legend.entries() )
  {
    const FoldAssignment::ClassGrouping &grouping = assignment.grouping( entry.code );
    // A class without samples is passed over, because the notice speaks of where the class's
    // samples lie.
    if ( grouping.samples == 0 || grouping.groups >= 2 )
      continue;
    mReport.notices << EngineText::tr( "No accuracy estimate by cross-validation: all samples of class %1 lie in one feature and one %2 x %2 pixel block, so "
                                       "no fold can hold them out and still train on that class. Add features of that class, or give validation layers." )
                         .arg( mReport.classLabel( entry.code ) )
                         .arg( assignment.blockSize() );
    return;
  }
  // Reached when no class with samples falls short of two groups, which leaves the lack of a
  // second class as the cause to tell.
  mReport.notices << EngineText::tr( "No accuracy estimate by cross-validation: the training samples are of one class only." );
}

// Scores the model on its training samples and, when validation is not null, on those too. False
// means the training samples could not be scored. Give validation only after describeValidation
// returned true for the same set, as mScoredValidation holds its sample numbers.
bool AccuracyAssessment::score( const FlatTreeModel &model, const TrainingSamples &training, const TrainingSamples *validation )
{
  mReport.trainingFit = ConfusionMatrix( mReport.legend );
  if ( !scoreSamples( model, training, nullptr, mReport.trainingFit ) )
    return false;
  // Set once the scoring has succeeded, because warnOfOverfitting and the report page read the
  // matrix as soon as this flag is set.
  mReport.hasTrainingFit = true;
  if ( validation )
  {
    mReport.validation = ConfusionMatrix( mReport.legend );
    // A null selection stands for the whole set. Without the flag, an empty list would be passed
    // whenever nothing was left out.
    if ( !scoreSamples( model, *validation, mLeavesOut ? &mScoredValidation : nullptr, mReport.validation ) )
    {
      mReport.notices << EngineText::tr( "The validation samples hold band values that are not whole numbers, which the model cannot classify "
                                         "with discrete class labels; the report has no validation part." );
      mUrgent << mReport.notices.last();
      // The training fit stands on its own, so the run goes on; validated is not set on this path,
      // and the notice explains why.
      return true;
    }
    mReport.validated = true;
  }
  warnOfOverfitting();
  return true;
}

// Compares the training fit with whichever estimates the report holds, and adds nothing while the
// fit is missing.
void AccuracyAssessment::warnOfOverfitting()
{
  if ( !mReport.hasTrainingFit )
    return;
  const double fit = mReport.trainingFit.overallAccuracy();
  // An accuracy of 0.700 against a fit of 0.980 leaves a gap of 0.280 and gives a warning if that
  // exceeds OVERFIT_GAP; a gap equal to the limit gives none. The matrix is read before made is
  // tested, but its value is used only when made is true.
  const auto check = [&]( bool made, const ConfusionMatrix &scores, const QString &what ) {
    const double accuracy = scores.overallAccuracy();
    if ( !made || !std::isfinite( accuracy ) || !std::isfinite( fit ) || fit - accuracy <= OVERFIT_GAP )
      return;
    const QString warning =
      EngineText::tr( "The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted "
                      "to its training features, and the map is likely less accurate than its fit suggests. Add training features "
                      "that cover the variety of the scene, or lower the maximum depth." )
        .arg( what )
        .arg( accuracy, 0, 'f', 3 )
        .arg( fit, 0, 'f', 3 );
    // Both addCrossValidation and score lead here, so the same estimate can be checked twice;
    // comparing the full text keeps one copy of its warning.
    if ( !mReport.warnings.contains( warning ) )
      mReport.warnings << warning;
  };
  check( mReport.crossValidated, mReport.crossValidation, EngineText::tr( "cross-validated" ) );
  check( mReport.validated, mReport.validation, EngineText::tr( "validation layers'" ) );
}
