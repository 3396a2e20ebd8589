// Times the training of the run's models on samples like those of the generated bench scene
// (bench_classify's band formula at random pixels, class from its class field): the decision
// tree with the run's parameters, with the labels discrete (the default) and as a regression,
// and the random forest; each the median of a few trainings, also the flat copy the prediction
// walks and the saved model file.
//
//   bench_training [samples, default 100000] [bands, default 6] [runs, default 3]
//
// Prints one line per model: "RESULT NAME train=S build=S save=S samples=N bands=B trees=T".

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include "classifieralgorithm.h"
#include "flattreemodel.h"
#include "modelfile.h"
#include "treemodel.h"

namespace
{
  using Clock = std::chrono::steady_clock;

  double seconds( Clock::time_point since )
  {
    return std::chrono::duration<double>( Clock::now() - since ).count();
  }

  double median( std::vector<double> values )
  {
    std::sort( values.begin(), values.end() );
    return values.empty() ? 0 : values[values.size() / 2];
  }

  //! The bench scene's class field: presence where it is positive.
  double classField( int x, int y )
  {
    return std::sin( x / 230.0 ) + std::cos( y / 170.0 ) + 0.3 * std::sin( ( x + y ) / 90.0 );
  }

  /**
   * Samples at random pixels of an 8000 x 8000 scene where the class field is clearly positive
   * or negative (as the bench's training squares are placed), band values as the scene has them.
   */
  void makeSamples( int count, int bands, cv::Mat &samples, cv::Mat &responses )
  {
    cv::RNG rng( 4242 );
    samples.create( count, bands, CV_32F );
    responses.create( count, 1, CV_32F );
    int i = 0;
    while ( i < count )
    {
      const int x = rng.uniform( 0, 8000 );
      const int y = rng.uniform( 0, 8000 );
      const double f = classField( x, y );
      if ( std::abs( f ) < 0.4 )
        continue;
      for ( int b = 0; b < bands; ++b )
      {
        const double v = 128 + 40 * f * ( b % 2 ? -1 : 1 ) + 30 * std::sin( x / ( 50.0 + 20 * b ) ) + rng.gaussian( 12 );
        samples.at<float>( i, b ) = static_cast<float>( static_cast<unsigned char>( std::max( 0.0, std::min( 255.0, v ) ) ) );
      }
      responses.at<float>( i ) = f > 0 ? 1.f : 0.f;
      ++i;
    }
  }
} // namespace

int main( int argc, char *argv[] )
{
  const int count = argc > 1 ? std::max( 100, atoi( argv[1] ) ) : 100000;
  const int bands = argc > 2 ? std::max( 1, atoi( argv[2] ) ) : 6;
  const int runs = argc > 3 ? std::max( 1, atoi( argv[3] ) ) : 3;
  cv::Mat samples;
  cv::Mat responses;
  makeSamples( count, bands, samples, responses );
  QTemporaryDir folder;

  struct Model
  {
      const char *name;
      ClassifierAlgorithm algorithm;
      bool discrete;
  };
  for ( const Model &model : { Model { "tree", ClassifierAlgorithm::DecisionTree, true }, Model { "tree-regression", ClassifierAlgorithm::DecisionTree, false },
                               Model { "forest", ClassifierAlgorithm::RandomForest, false } } )
  {
    std::vector<double> train;
    std::vector<double> build;
    std::vector<double> save;
    int trees = 0;
    for ( int run = 0; run < runs; ++run )
    {
      auto start = Clock::now();
      const cv::Ptr<cv::ml::DTrees> trained = trainModel( samples, responses, model.algorithm, model.discrete );
      train.push_back( seconds( start ) );

      start = Clock::now();
      FlatTreeModel flat;
      if ( !flat.build( *trained ) )
      {
        std::fprintf( stderr, "%s: the trained model cannot be copied\n", model.name );
        return 1;
      }
      build.push_back( seconds( start ) );
      trees = flat.treeCount();

      start = Clock::now();
      if ( !ModelFile::save( *trained, model.algorithm, folder.filePath( QStringLiteral( "model.yaml" ) ) ) )
      {
        std::fprintf( stderr, "%s: the model cannot be saved\n", model.name );
        return 1;
      }
      save.push_back( seconds( start ) );
    }
    std::printf( "RESULT %s train=%.4f build=%.4f save=%.4f samples=%d bands=%d trees=%d\n", model.name, median( train ), median( build ), median( save ),
                 count, bands, trees );
    std::fflush( stdout );
  }
  return 0;
}
