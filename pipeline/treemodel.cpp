/*
 * Trains a decision tree or a random forest with OpenCV and saves a trained tree to a file.
 * Training lets OpenCV's exceptions through to the caller, while saveTree() turns them into false
 * and a message.
 */
#include "treemodel.h"

#include <QFileInfo>

cv::Ptr<cv::ml::DTrees> trainTreeModel( const cv::Mat &samples, const cv::Mat &responses, ClassifierAlgorithm algorithm, bool discreteLabels )
{
  if ( algorithm == ClassifierAlgorithm::RandomForest )
  {
    cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
    forest->train( cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses ) );
    return forest;
  }

  cv::Ptr<cv::ml::DTrees> tree = cv::ml::DTrees::create();
  tree->setMaxDepth( 8 );
  tree->setMinSampleCount( 10 );
  tree->setRegressionAccuracy( 0 );
  tree->setMaxCategories( 10 );
  // OpenCV 4 implements neither cross-validation pruning nor surrogate splits: more than one fold
  // throws (the default of 10 crashes in train), and surrogates throw in training.
  tree->setCVFolds( 0 );
  tree->setUseSurrogates( false );
  tree->setUse1SERule( false );
  tree->setTruncatePrunedTree( false );
  tree->setPriors( cv::Mat() );

  cv::Ptr<cv::ml::TrainData> data;
  if ( discreteLabels )
  {
    // One type per column and a last one for the response, so 4 bands need 5 entries. The
    // categorical response makes OpenCV build a classification tree.
    const cv::Mat varTypes( samples.cols + 1, 1, CV_8U, cv::Scalar::all( cv::ml::VAR_CATEGORICAL ) );
    data = cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses, cv::noArray(), cv::noArray(), cv::noArray(), varTypes );
  }
  else
  {
    data = cv::ml::TrainData::create( samples, cv::ml::ROW_SAMPLE, responses );
  }
  tree->train( data );
  return tree;
}

bool saveTree( const cv::ml::DTrees &tree, const QString &path, QString *error )
{
  try
  {
    cv::FileStorage fs( path.toUtf8().constData(), cv::FileStorage::WRITE );
    if ( !fs.isOpened() )
    {
      if ( error )
        *error = QStringLiteral( "Cannot open %1 for writing." ).arg( path );
      return false;
    }
    fs << "MyTree"
       << "{";
    tree.write( fs );
    fs << "}";
    // Closes the file, so that the check below sees its final size.
    fs.release();
  }
  catch ( const cv::Exception &e )
  {
    if ( error )
      *error = QString::fromStdString( e.what() );
    return false;
  }
  // Catches a write that failed without an exception and left no file or an empty one.
  if ( !QFileInfo( path ).isFile() || QFileInfo( path ).size() == 0 )
  {
    if ( error )
      *error = QStringLiteral( "Writing %1 failed." ).arg( path );
    return false;
  }
  return true;
}
