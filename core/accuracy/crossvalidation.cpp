/*
 * Estimates a model's accuracy by training on the samples outside a fold and counting how the
 * result classifies those inside it. start() launches threads that draw fold numbers from the
 * shared counter mNextFold; a fold writes only its own slots of mFoldScores and mFoldFailed, so
 * these need no lock. wait() joins the threads, so read error() and pooled() after it. Scoring
 * goes through scoreSamples(), which splits the samples into chunks classified in parallel.
 */
#include "crossvalidation.h"

#include <algorithm>
#include <atomic>

#include <QObject>

#include <opencv2/core.hpp>

#include "enginetext.h"
#include "flattreemodel.h"
#include "predictionbyte.h"
#include "runfeedback.h"
#include "trainingsamples.h"

bool scoreSamples( const FlatTreeModel &model, const TrainingSamples &samples, const std::vector<long long> *subset, ConfusionMatrix &matrix )
{
  const long long count = subset ? static_cast<long long>( subset->size() ) : samples.count();
  const int bands = samples.bandCount();
  constexpr long long CHUNK = 4096;
  // Rounds up: 10000 samples give 3 chunks, the last of 1808. No samples give no chunk, and the
  // function returns true with the matrix unchanged.
  const int chunks = static_cast<int>( ( count + CHUNK - 1 ) / CHUNK );
  // A matrix per chunk lets the parallel bodies count without a lock; they are merged once all
  // have ended.
  std::vector<ConfusionMatrix> parts( static_cast<size_t>( chunks ), ConfusionMatrix( matrix.legend() ) );
  const bool presenceAbsence = matrix.legend().isPresenceAbsence();
  std::atomic<bool> ok { true };
  cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
    std::vector<float> values( static_cast<size_t>( CHUNK * bands ) );
    std::vector<float> results( static_cast<size_t>( CHUNK ) );
    std::vector<int> votes( static_cast<size_t>( CHUNK ) );
    // The map's own values: a presence and absence forest's trees vote, a tree's prediction is
    // truncated; a class map takes the classifier's class.
    const MapRule rule( matrix.legend(), model.treeCount() );
    FlatTreeModel::Outputs outputs;
    rule.ask( outputs, results.data(), votes.data() );
    for ( int c = range.start; c < range.end && ok; ++c )
    {
      const long long first = c * CHUNK;
      const long long n = std::min( CHUNK, count - first );
      for ( long long k = 0; k < n; ++k )
      {
        const long long i = subset ? ( *subset )[static_cast<size_t>( first + k )] : first + k;
        std::copy_n( samples.values( i ), bands, values.data() + k * bands );
      }
      // A failure ends this range at once; the other ranges see ok turn false before their next
      // chunk.
      if ( !model.predict( values.data(), static_cast<size_t>( n ), static_cast<size_t>( bands ), outputs ) )
      {
        ok = false;
        return;
      }
      ConfusionMatrix &part = parts[static_cast<size_t>( c )];
      for ( long long k = 0; k < n; ++k )
      {
        const long long i = subset ? ( *subset )[static_cast<size_t>( first + k )] : first + k;
        const unsigned char value = rule.value( outputs, static_cast<size_t>( k ) );
        part.add( samples.classValue( i ), presenceAbsence ? ( value == 1 ? 1 : 0 ) : value );
      }
    }
  } );
  for ( const ConfusionMatrix &part : parts )
    matrix.merge( part );
  return ok;
}

// mAssignment is declared before mFoldScores and mFoldFailed, so it is built first and foldCount()
// is valid for their sizes.
CrossValidation::CrossValidation( const TrainingSamples &samples, int folds, Trainer trainer, RunFeedback *feedback, const ClassLegend &legend )
  : mSamples( samples )
  , mLegend( legend )
  , mAssignment( samples, legend, folds )
  , mTrainer( std::move( trainer ) )
  , mFeedback( feedback )
  , mFoldScores( static_cast<size_t>( mAssignment.foldCount() ), ConfusionMatrix( legend ) )
  , mFoldFailed( static_cast<size_t>( mAssignment.foldCount() ), 0 )
{}

CrossValidation::~CrossValidation()
{
  // Threads still running stop at their next fold; their exceptions are dropped.
  mNextFold = mAssignment.foldCount();
}

void CrossValidation::start( int threads )
{
  // More threads than folds would find no work: 8 threads for 5 folds become 5, and 0 becomes 1.
  const int count = std::max( 1, std::min( threads, mAssignment.foldCount() ) );
  for ( int t = 0; t < count; ++t )
    mThreads.start( [this] { runFolds(); }, [this] { mNextFold = mAssignment.foldCount(); } );
}

bool CrossValidation::wait()
{
  // The join comes first because the threads write mFoldFailed. A cancel is then tested before
  // failures, so a cancelled run leaves mError empty.
  mThreads.join();
  if ( mFeedback && mFeedback->isCancelled() )
    return false;
  for ( size_t f = 0; f < mFoldFailed.size(); ++f )
  {
    if ( mFoldFailed[f] )
    {
      mError = EngineText::tr( "The model of validation fold %1 could not classify its samples." ).arg( f + 1 );
      return false;
    }
  }
  return true;
}

ConfusionMatrix CrossValidation::pooled() const
{
  ConfusionMatrix all( mLegend );
  for ( const ConfusionMatrix &fold : mFoldScores )
    all.merge( fold );
  return all;
}

void CrossValidation::runFolds()
{
  // The atomic increment hands a fold to one thread only. With 5 folds the threads draw 0 to 4,
  // and a draw of 5 or more ends the loop.
  for ( int fold = mNextFold++; fold < mAssignment.foldCount(); fold = mNextFold++ )
  {
    if ( mFeedback && mFeedback->isCancelled() )
      return;
    runFold( fold );
  }
}

void CrossValidation::runFold( int fold )
{
  const std::vector<long long> heldOut = mAssignment.heldOut( fold );
  // A fold can be empty when there are fewer groups than folds; its matrix stays empty and it does
  // not count as failed.
  if ( heldOut.empty() )
    return;
  std::vector<long long> training = mAssignment.trainingPart( fold );
  if ( mMaxTraining > 0 && static_cast<long long>( training.size() ) > mMaxTraining )
  {
    // The step is above 1, so no sample is taken twice and the last index stays in range: 10
    // samples cut to 4 give step 2.5 and indexes 0, 2, 5 and 7.
    const double step = static_cast<double>( training.size() ) / static_cast<double>( mMaxTraining );
    std::vector<long long> even( static_cast<size_t>( mMaxTraining ) );
    for ( long long j = 0; j < mMaxTraining; ++j )
      even[static_cast<size_t>( j )] = training[static_cast<size_t>( static_cast<double>( j ) * step )];
    training.swap( even );
    mSubsampled = true;
  }
  ConfusionMatrix &scores = mFoldScores[static_cast<size_t>( fold )];

  // A fold whose training part holds one class only (the others of a single group) can only
  // ever predict that one; no library model is needed, or possible, for that.
  const int first = training.empty() ? ( mLegend.isEmpty() ? 0 : mLegend.code( 0 ) ) : mSamples.classValue( training.front() );
  // Also true for an empty training part, where first is the legend's lowest code, or 0 without
  // classes.
  const bool oneClass = std::all_of( training.begin(), training.end(), [&]( long long i ) { return mSamples.classValue( i ) == first; } );
  if ( oneClass )
  {
    for ( const long long i : heldOut )
      scores.add( mSamples.classValue( i ), first );
    return;
  }

  const cv::Ptr<cv::ml::DTrees> model = mTrainer( training, fold );
  FlatTreeModel flat;
  flat.setExactMean( true );
  // The tests run in this order because build() needs a model, and scoring needs as many variables
  // as the samples have bands.
  if ( !model || !flat.build( *model ) || flat.varCount() != mSamples.bandCount() || !scoreSamples( flat, mSamples, &heldOut, scores ) )
    mFoldFailed[static_cast<size_t>( fold )] = 1;
}
