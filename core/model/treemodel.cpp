#include "treemodel.h"

#include "trainingsamples.h"
#include "treetrainer.h"

namespace
{
  //! The bands ordered; the response categorical for a classifier, ordered otherwise.
  cv::Mat variableTypes( int bands, bool classifier )
  {
    cv::Mat types( bands + 1, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_ORDERED ) );
    if ( classifier )
      types.at<uchar>( bands ) = cv::ml::VAR_CATEGORICAL;
    return types;
  }
} // namespace

cv::Ptr<cv::ml::DTrees> trainModel( const cv::Mat &samples, const cv::Mat &responses, ClassifierAlgorithm algorithm, bool discreteLabels,
                                    const ModelParameters &parameters, const TrainingCancel &cancelled )
{
  const bool forest = algorithm == ClassifierAlgorithm::RandomForest;
  cv::Ptr<cv::ml::DTrees> model;
  if ( forest )
  {
    cv::Ptr<cv::ml::RTrees> rtrees = cv::ml::RTrees::create();
    rtrees->setMaxDepth( parameters.forestMaxDepth );
    rtrees->setMinSampleCount( parameters.forestMinSamples );
    rtrees->setActiveVarCount( parameters.forestSplitVars );
    // OpenCV's default also stops once the out-of-bag error falls below 0.1, which on easy
    // scenes happens after the first tree: the forest grows all its trees instead.
    rtrees->setTermCriteria( cv::TermCriteria( cv::TermCriteria::MAX_ITER, parameters.forestTrees, 0 ) );
    // Also what gives the out-of-bag error; both are kept with the forest.
    rtrees->setCalculateVarImportance( true );
    model = rtrees;
  }
  else
  {
    model = cv::ml::DTrees::create();
    model->setMaxDepth( parameters.treeMaxDepth );
    model->setMinSampleCount( parameters.treeMinSamples );
    model->setRegressionAccuracy( 0 );
    model->setMaxCategories( 10 );
    // OpenCV 4 implements neither cross-validation pruning nor surrogate splits: more than one
    // fold throws (the default of 10 crashes in train), and surrogates throw in training.
    model->setCVFolds( 0 );
    model->setUseSurrogates( false );
    model->setUse1SERule( false );
    model->setTruncatePrunedTree( false );
    model->setPriors( cv::Mat() );
  }

  const cv::Mat types = variableTypes( samples.cols, forest || discreteLabels );
  const cv::Ptr<cv::ml::TrainData> data =
    cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), types );
  cv::theRNG() = cv::RNG( static_cast<uint64_t>( parameters.seed ) );
  // The same model as OpenCV's own training gives, in a fraction of the time; OpenCV trains what
  // the faster training does not do.
  if ( !trainTrees( *model, data, cancelled ) )
    model->train( data );
  if ( cancelled && cancelled() )
    return nullptr;
  return model;
}

cv::Ptr<cv::ml::DTrees> trainModel( const TrainingSamples &samples, const std::vector<long long> &subset, ClassifierAlgorithm algorithm, bool discreteLabels,
                                    const ModelParameters &parameters, const TrainingCancel &cancelled )
{
  if ( subset.empty() )
    return trainModel( samples.valueMatrix(), samples.responseMatrix(), algorithm, discreteLabels, parameters, cancelled );

  const int bands = samples.bandCount();
  cv::Mat values( static_cast<int>( subset.size() ), bands, CV_32F );
  cv::Mat responses( static_cast<int>( subset.size() ), 1, CV_32F );
  for ( size_t i = 0; i < subset.size(); ++i )
  {
    const long long s = subset[i];
    CV_Assert( s >= 0 && s < samples.count() );
    std::copy( samples.values( s ), samples.values( s ) + bands, values.ptr<float>( static_cast<int>( i ) ) );
    responses.at<float>( static_cast<int>( i ) ) = static_cast<float>( samples.classValue( s ) );
  }
  return trainModel( values, responses, algorithm, discreteLabels, parameters, cancelled );
}
