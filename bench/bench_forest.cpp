// Times FlatTreeModel's per-pixel evaluation alone, without reading or writing: the run's default
// tree and 50-tree forest of depth 5 (and the same forest as a regression forest) trained on
// pixels of a generated 6-band scene like bench_classify's, on Byte and on Float32 values, on one
// thread and on all cores (in chunks of 2048 pixels, as the run predicts).
//
//   bench_forest [megapixels, default 64] [runs, default 5] [method ...] [model=TEXT] [input=Byte|Float32] [threads=1|all]
//
// Each figure is the median of the runs; the fastest and slowest are printed beside it, since the
// machine may be shared. Methods: "default" (what build() chooses) and the ones a model can be made
// to use for comparison: "walk" (the walk of each tree, as before the leaf masks), "floats" (8-bit
// samples converted and walked as floats), "masks", "masks-sse2" (the masks without AVX2), and
// "outputs" (the default method giving the ensemble mean and the votes beside the prediction). The checksum (FNV-1a of the output bytes as the
// run writes them) must be the same for every method of one model and input. The model=, input=
// and threads= arguments keep only the figures whose model name contains TEXT, or of that input or
// thread count.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/ml.hpp>

#include "flattreemodel.h"
#include "modelparameters.h"
#include "treemodel.h"

namespace
{
  const int BANDS = 6;
  const int CHUNK = 2048;
  const int POOL_SIDE = 2048; // the pixels evaluated, again and again: 4 Mpx, 24 MiB as bytes

  using Clock = std::chrono::steady_clock;

  // The bench scene's values: presence where the class field is positive.
  double classField( int x, int y )
  {
    return std::sin( x / 230.0 ) + std::cos( y / 170.0 ) + 0.3 * std::sin( ( x + y ) / 90.0 );
  }

  void pixel( cv::RNG &rng, int x, int y, unsigned char *out )
  {
    const double f = classField( x, y );
    for ( int b = 0; b < BANDS; ++b )
    {
      const double v = 128 + 40 * f * ( b % 2 ? -1 : 1 ) + 30 * std::sin( x / ( 50.0 + 20 * b ) ) + rng.gaussian( 12 );
      out[b] = static_cast<unsigned char>( std::max( 0.0, std::min( 255.0, v ) ) );
    }
  }

  //! 40 squares of 30 x 30 pixels per class where the field is clearly positive or negative, as
  //! the bench scene's training layers; responses 1 and 0.
  void trainingSet( cv::Mat &samples, cv::Mat &responses )
  {
    cv::RNG rng( 777 );
    int presence = 0;
    int absence = 0;
    std::vector<float> values;
    std::vector<float> labels;
    while ( presence < 40 || absence < 40 )
    {
      const int c = rng.uniform( 0, 8000 - 30 );
      const int r = rng.uniform( 0, 8000 - 30 );
      const double f = classField( c + 15, r + 15 );
      if ( std::abs( f ) < 0.4 || ( f > 0 ? presence : absence ) >= 40 )
        continue;
      ( f > 0 ? presence : absence )++;
      for ( int y = r; y < r + 30; ++y )
      {
        for ( int x = c; x < c + 30; ++x )
        {
          unsigned char bytes[BANDS];
          pixel( rng, x, y, bytes );
          values.insert( values.end(), bytes, bytes + BANDS );
          labels.push_back( f > 0 ? 1.f : 0.f );
        }
      }
    }
    samples = cv::Mat( static_cast<int>( labels.size() ), BANDS, CV_32F, values.data() ).clone();
    responses = cv::Mat( static_cast<int>( labels.size() ), 1, CV_32F, labels.data() ).clone();
  }

  //! 40 squares of 30 x 30 pixels for each of \a classes equal ranges of the class field's values
  //! from -2 to 2, near each range's middle, code k + 1 for range k: make_squares.py's squares of many classes.
  void classesSet( int classes, cv::Mat &samples, cv::Mat &responses )
  {
    cv::RNG rng( 778 );
    std::vector<int> drawn( static_cast<size_t>( classes ), 0 );
    std::vector<float> values;
    std::vector<float> labels;
    int done = 0;
    while ( done < classes )
    {
      const int c = rng.uniform( 0, 8000 - 30 );
      const int r = rng.uniform( 0, 8000 - 30 );
      const double f = classField( c + 15, r + 15 );
      const double width = 4.0 / classes;
      const int k = static_cast<int>( std::floor( ( f + 2.0 ) / width ) );
      if ( k < 0 || k >= classes || std::abs( f - ( -2.0 + ( k + 0.5 ) * width ) ) >= 0.3 * width || drawn[static_cast<size_t>( k )] >= 40 )
        continue;
      if ( ++drawn[static_cast<size_t>( k )] == 40 )
        ++done;
      for ( int y = r; y < r + 30; ++y )
      {
        for ( int x = c; x < c + 30; ++x )
        {
          unsigned char bytes[BANDS];
          pixel( rng, x, y, bytes );
          values.insert( values.end(), bytes, bytes + BANDS );
          labels.push_back( static_cast<float>( k + 1 ) );
        }
      }
    }
    samples = cv::Mat( static_cast<int>( labels.size() ), BANDS, CV_32F, values.data() ).clone();
    responses = cv::Mat( static_cast<int>( labels.size() ), 1, CV_32F, labels.data() ).clone();
  }

  struct Model
  {
      std::string name;
      cv::Ptr<cv::ml::DTrees> model;
  };

  std::vector<Model> trainModels()
  {
    cv::Mat samples;
    cv::Mat responses;
    trainingSet( samples, responses );
    // The run's own models with their defaults: the decision tree with class labels, and the
    // classification forest of 50 trees of depth 5 grown without the early stop.
    std::vector<Model> models;
    models.push_back( { "tree (depth 8, classification)", trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true ) } );
    models.push_back( { "forest 50 x depth 5, classification", trainModel( samples, responses, ClassifierAlgorithm::RandomForest, true ) } );
    // The same forest as a regression forest (leaf values summed), the other kind FlatTreeModel evaluates.
    cv::Ptr<cv::ml::RTrees> regression = cv::ml::RTrees::create();
    regression->setTermCriteria( cv::TermCriteria( cv::TermCriteria::MAX_ITER, ModelParameters().forestTrees, 0 ) );
    cv::theRNG() = cv::RNG( 0 );
    regression->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses ) );
    models.push_back( { "forest 50 x depth 5, regression", regression } );
    // A map of many classes: 8 classes, 100 trees, as bench/classes_speed.py's run.
    cv::Mat classSamples;
    cv::Mat classResponses;
    classesSet( 8, classSamples, classResponses );
    ModelParameters many;
    many.forestTrees = 100;
    models.push_back( { "forest 100 x depth 5, 8 classes", trainModel( classSamples, classResponses, ClassifierAlgorithm::RandomForest, true, many ) } );
    return models;
  }

  //! Reduces a prediction to the byte the run writes (the in-range case is all these models give).
  inline unsigned char toByte( float value )
  {
    return value >= 0.f && value < 256.f ? static_cast<unsigned char>( static_cast<int>( value ) ) : 0;
  }

  struct Timing
  {
      double median = 0;
      double fastest = 0;
      double slowest = 0;
      std::uint32_t checksum = 0;
  };

  template <typename Predict> Timing timeRuns( long long pixels, int runs, bool parallel, Predict predict )
  {
    const long long chunks = ( pixels + CHUNK - 1 ) / CHUNK;
    const long long poolChunks = static_cast<long long>( POOL_SIDE ) * POOL_SIDE / CHUNK;
    std::vector<unsigned char> outBytes( static_cast<size_t>( poolChunks ) * CHUNK );
    auto work = [&]( const cv::Range &range ) {
      float results[CHUNK];
      for ( long long c = range.start; c < range.end; ++c )
      {
        const long long slot = c % poolChunks;
        predict( static_cast<size_t>( slot ) * CHUNK, CHUNK, results );
        unsigned char *bytes = outBytes.data() + slot * CHUNK;
        for ( int i = 0; i < CHUNK; ++i )
          bytes[i] = toByte( results[i] );
      }
    };
    std::vector<double> times;
    for ( int run = 0; run < runs; ++run )
    {
      const auto start = Clock::now();
      if ( parallel )
        cv::parallel_for_( cv::Range( 0, static_cast<int>( chunks ) ), work );
      else
        work( cv::Range( 0, static_cast<int>( chunks ) ) );
      times.push_back( std::chrono::duration<double>( Clock::now() - start ).count() );
    }
    std::sort( times.begin(), times.end() );
    Timing timing;
    timing.median = times[times.size() / 2];
    timing.fastest = times.front();
    timing.slowest = times.back();
    std::uint32_t hash = 2166136261u;
    for ( const unsigned char b : outBytes )
      hash = ( hash ^ b ) * 16777619u;
    timing.checksum = hash;
    return timing;
  }

  bool applyMethod( FlatTreeModel &flat, const std::string &method, bool bytes )
  {
    if ( method == "default" || method == "outputs" )
      return true;
    if ( method == "masks-sse2" && !flat.setWideVectors( false ) )
      return false;
    if ( bytes )
    {
      if ( method == "walk" )
        return flat.setByteMethod( FlatTreeModel::ByteMethod::Walk );
      if ( method == "floats" )
        return flat.setByteMethod( FlatTreeModel::ByteMethod::Floats );
      if ( method == "masks" || method == "masks-sse2" )
        return flat.setByteMethod( FlatTreeModel::ByteMethod::Masks );
      return false;
    }
    if ( method == "walk" )
      return flat.setFloatMethod( FlatTreeModel::FloatMethod::Walk );
    if ( method == "masks" || method == "masks-sse2" )
      return flat.setFloatMethod( FlatTreeModel::FloatMethod::Masks );
    return false;
  }
} // namespace

int main( int argc, char *argv[] )
{
  const double megapixels = argc > 1 ? std::atof( argv[1] ) : 64;
  const int runs = argc > 2 ? std::max( 1, std::atoi( argv[2] ) ) : 5;
  std::vector<std::string> methods;
  std::string onlyModel;
  std::string onlyInput;
  std::string onlyThreads;
  for ( int i = 3; i < argc; ++i )
  {
    const std::string arg = argv[i];
    if ( arg.rfind( "model=", 0 ) == 0 )
      onlyModel = arg.substr( 6 );
    else if ( arg.rfind( "input=", 0 ) == 0 )
      onlyInput = arg.substr( 6 );
    else if ( arg.rfind( "threads=", 0 ) == 0 )
      onlyThreads = arg.substr( 8 );
    else
      methods.push_back( arg );
  }
  if ( methods.empty() )
    methods.emplace_back( "default" );
  const long long pixels = static_cast<long long>( megapixels * 1e6 );

  const std::vector<Model> models = trainModels();

  // The pool: a 2048 x 2048 window of the scene, as bytes and as floats.
  const size_t poolPixels = static_cast<size_t>( POOL_SIDE ) * POOL_SIDE;
  std::vector<unsigned char> poolBytes( poolPixels * BANDS );
  {
    cv::RNG rng( 12345 );
    for ( int y = 0; y < POOL_SIDE; ++y )
    {
      for ( int x = 0; x < POOL_SIDE; ++x )
        pixel( rng, x + 3000, y + 3000, poolBytes.data() + ( static_cast<size_t>( y ) * POOL_SIDE + x ) * BANDS );
    }
  }
  const std::vector<float> poolFloats( poolBytes.begin(), poolBytes.end() );

  const int cores = cv::getNumThreads();
  std::printf( "%.1f Mpx per figure, median of %d runs (fastest-slowest in brackets), %d bands, chunks of %d pixels, %d threads for \"all\"\n", pixels / 1e6,
               runs, BANDS, CHUNK, cores );
  std::printf( "%-38s %-7s %-10s %-7s %9s %9s %12s %15s %10s\n", "model", "input", "method", "threads", "wall s", "Mpx/s", "core ns/px", "core ns/px/tree",
               "checksum" );
  for ( const Model &m : models )
  {
    if ( m.name.find( onlyModel ) == std::string::npos )
      continue;
    FlatTreeModel flat;
    flat.setExactMean( true );
    const auto buildStart = Clock::now();
    if ( !flat.build( *m.model ) )
    {
      std::fprintf( stderr, "%s: build failed\n", m.name.c_str() );
      return 1;
    }
    std::printf( "%s: %d trees, %zu nodes, FlatTreeModel::build %.1f ms\n", m.name.c_str(), flat.treeCount(), m.model->getNodes().size(),
                 std::chrono::duration<double>( Clock::now() - buildStart ).count() * 1e3 );
    const int trees = flat.treeCount();
    for ( const bool bytes : { true, false } )
    {
      if ( !onlyInput.empty() && onlyInput != ( bytes ? "Byte" : "Float32" ) )
        continue;
      for ( const std::string &method : methods )
      {
        FlatTreeModel chosen = flat;
        if ( !applyMethod( chosen, method, bytes ) )
          continue;
        for ( const bool parallel : { false, true } )
        {
          if ( !onlyThreads.empty() && onlyThreads != ( parallel ? "all" : "1" ) )
            continue;
          // The mean and the votes go to buffers of each call's own, as a run's presence map would.
          const bool allOutputs = method == "outputs";
          const Timing t = timeRuns( pixels, runs, parallel, [&]( size_t first, size_t count, float *results ) {
            float means[CHUNK];
            int votes[CHUNK];
            FlatTreeModel::Outputs outputs;
            outputs.values = results;
            outputs.means = allOutputs ? means : nullptr;
            outputs.votes = allOutputs ? votes : nullptr;
            if ( bytes )
              chosen.predictBytes( poolBytes.data() + first * BANDS, count, BANDS, outputs );
            else
              chosen.predict( poolFloats.data() + first * BANDS, count, BANDS, outputs );
            if ( allOutputs && votes[count / 2] > trees )
              results[0] = means[0];
          } );
          const double threads = parallel ? cores : 1;
          // Per pixel per tree in core time, so that one thread and all cores compare.
          const double perTree = t.median * threads * 1e9 / ( static_cast<double>( pixels ) * trees );
          char range[64];
          std::snprintf( range, sizeof( range ), "%.3f-%.3f", t.fastest, t.slowest );
          std::printf( "%-38s %-7s %-10s %-7s %9.3f %9.1f %12.2f %15.3f   %08x  [%s]\n", m.name.c_str(), bytes ? "Byte" : "Float32", method.c_str(),
                       parallel ? "all" : "1", t.median, pixels / 1e6 / t.median, t.median * threads * 1e9 / static_cast<double>( pixels ), perTree, t.checksum,
                       range );
          std::fflush( stdout );
        }
      }
    }
  }
  return 0;
}
