// How soon a cancel ends the training of a run's model: a forest of the run's defaults (50 trees
// of depth 5, unless given) trained on many samples of 6 bands and 2 or more classes, cancelled
// from another thread at moments spread over its training; the latency is the time from the
// cancel to the training's return. The fast trainer asks the cancel before each tree and at every
// node it grows.
//
//   bench_cancel [samples, default 2000000] [trees, default 50] [classes, default 2] [cancels, default 8]
//
// Prints the training's time uncancelled, then one line per cancel ("cancel at S: latency S"),
// then "RESULT cancel samples=N trees=T classes=K train=S latency_median=S latency_max=S".

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>

#include "classifieralgorithm.h"
#include "treemodel.h"

namespace
{
  using Clock = std::chrono::steady_clock;

  double seconds( Clock::time_point since )
  {
    return std::chrono::duration<double>( Clock::now() - since ).count();
  }

  //! Samples of \a classes classes whose 6 band values overlap: class k is centred on 40 + k * 160 / classes.
  void makeSamples( int count, int classes, cv::Mat &samples, cv::Mat &responses )
  {
    cv::RNG rng( 99 );
    samples.create( count, 6, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int i = 0; i < count; ++i )
    {
      const int k = rng.uniform( 0, classes );
      for ( int b = 0; b < 6; ++b )
      {
        const double v = 40 + 160.0 * k / classes + ( b % 2 ? -1 : 1 ) * 5 * b + rng.gaussian( 30 );
        samples.at<float>( i, b ) = static_cast<float>( std::round( std::max( 0.0, std::min( 255.0, v ) ) ) );
      }
      responses.at<float>( i ) = static_cast<float>( k );
    }
  }
} // namespace

int main( int argc, char *argv[] )
{
  const int count = argc > 1 ? std::max( 1000, atoi( argv[1] ) ) : 2000000;
  const int trees = argc > 2 ? std::max( 1, atoi( argv[2] ) ) : 50;
  const int classes = argc > 3 ? std::max( 2, atoi( argv[3] ) ) : 2;
  const int cancels = argc > 4 ? std::max( 1, atoi( argv[4] ) ) : 8;
  cv::Mat samples;
  cv::Mat responses;
  makeSamples( count, classes, samples, responses );
  ModelParameters parameters;
  parameters.forestTrees = trees;

  auto start = Clock::now();
  const cv::Ptr<cv::ml::DTrees> whole = trainModel( samples, responses, ClassifierAlgorithm::RandomForest, true, parameters );
  const double train = seconds( start );
  std::printf( "training uncancelled: %.3f s (%zu trees)\n", train, whole ? whole->getRoots().size() : size_t( 0 ) );

  std::vector<double> latencies;
  for ( int c = 0; c < cancels; ++c )
  {
    // Spread over the training, from its first moments (the samples' ranking) to near its end.
    const double at = c == 0 ? 0.05 : train * c / ( cancels + 1 );
    std::atomic<bool> cancelled { false };
    std::atomic<long long> cancelledAt { 0 };
    start = Clock::now();
    std::thread canceller( [&] {
      std::this_thread::sleep_until( start + std::chrono::duration<double>( at ) );
      cancelledAt = std::chrono::duration_cast<std::chrono::nanoseconds>( Clock::now().time_since_epoch() ).count();
      cancelled = true;
    } );
    const cv::Ptr<cv::ml::DTrees> model =
      trainModel( samples, responses, ClassifierAlgorithm::RandomForest, true, parameters, [&cancelled] { return cancelled.load(); } );
    const long long returned = std::chrono::duration_cast<std::chrono::nanoseconds>( Clock::now().time_since_epoch() ).count();
    canceller.join();
    const double latency = ( returned - cancelledAt.load() ) / 1e9;
    std::printf( "cancel at %.3f s: %s, latency %.4f s\n", at, model ? "trained (the cancel came after the end)" : "cancelled", model ? 0.0 : latency );
    if ( !model )
      latencies.push_back( latency );
    std::fflush( stdout );
  }
  std::sort( latencies.begin(), latencies.end() );
  std::printf( "RESULT cancel samples=%d trees=%d classes=%d train=%.3f latency_median=%.4f latency_max=%.4f\n", count, trees, classes, train,
               latencies.empty() ? 0.0 : latencies[latencies.size() / 2], latencies.empty() ? 0.0 : latencies.back() );
  return 0;
}
