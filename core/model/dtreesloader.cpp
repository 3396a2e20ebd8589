/*
 * Installs grown trees in an OpenCV model by way of a YAML text in memory: load() has write()
 * compose the whole model, writeTree() adds each tree's nodes, and the model's own read() parses
 * the result. The parameters in the text come from the model, the variable and class tables from
 * the ranked samples, so these must be the samples the trees were grown on. Key names and nesting
 * have to match what read() looks up.
 */
#include "dtreesloader.h"

#include "rankedsamples.h"

DTreesLoader::DTreesLoader( const RankedSamples &samples )
  : mSamples( samples )
{}

void DTreesLoader::load( cv::ml::DTrees &model, const std::vector<GrownTree> &trees, double oobError, const std::vector<float> &importance ) const
{
  // Fetched before read() overwrites them. The 1SE rule and the truncation flag are not in the
  // text at all, so the copies here are the only way to keep them.
  const int maxCategories = model.getMaxCategories();
  const float regressionAccuracy = model.getRegressionAccuracy();
  const bool use1SERule = model.getUse1SERule();
  const bool truncate = model.getTruncatePrunedTree();
  const int maxDepth = model.getMaxDepth();
  const int minSampleCount = model.getMinSampleCount();
  const std::string text = write( model, trees, oobError, importance );

  cv::FileStorage in( text, cv::FileStorage::READ | cv::FileStorage::MEMORY );
  model.read( in["model"] );
  model.setMaxCategories( maxCategories );
  model.setRegressionAccuracy( regressionAccuracy );
  model.setUse1SERule( use1SERule );
  model.setTruncatePrunedTree( truncate );
  model.setMaxDepth( maxDepth );
  model.setMinSampleCount( minSampleCount );
  // These two are not restored but set to the zeros that write() puts in the text, whatever the
  // model held before.
  model.setCVFolds( 0 );
  model.setUseSurrogates( false );
}

//! The model file of \a trees with \a model's parameters, as OpenCV writes it.
std::string DTreesLoader::write( const cv::ml::DTrees &model, const std::vector<GrownTree> &trees, double oobError, const std::vector<float> &importance ) const
{
  const auto *forest = dynamic_cast<const cv::ml::RTrees *>( &model );
  const std::vector<unsigned char> &varType = mSamples.varTypes();
  cv::FileStorage fs( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
  fs << "model"
     << "{";
  fs << "format" << 3;
  fs << "is_classifier" << ( mSamples.isClassifier() ? 1 : 0 );
  fs << "var_all" << static_cast<int>( varType.size() );
  // The type table has one entry more than there are input variables, for the response: four bands
  // give var_all 5 and var_count 4.
  fs << "var_count" << static_cast<int>( varType.size() ) - 1;
  fs << "training_params"
     << "{";
  fs << "use_surrogates" << 0;
  fs << "max_categories" << model.getMaxCategories();
  fs << "regression_accuracy" << model.getRegressionAccuracy();
  fs << "max_depth" << model.getMaxDepth();
  fs << "min_sample_count" << model.getMinSampleCount();
  fs << "cross_validation_folds" << 0;
  if ( forest )
    fs << "nactive_vars" << forest->getActiveVarCount();
  fs << "}";
  // The identity mapping: variable v is read at position v of a sample.
  std::vector<int> varIdx( static_cast<size_t>( mSamples.varCount() ) );
  for ( int v = 0; v < mSamples.varCount(); ++v )
    varIdx[static_cast<size_t>( v )] = v;
  fs << "global_var_idx" << 1;
  fs << "var_idx" << varIdx;
  fs << "var_type" << varType;
  if ( !mSamples.categoryOffsets().empty() )
    fs << "cat_ofs" << mSamples.categoryOffsets();
  if ( !mSamples.categoryMap().empty() )
    fs << "cat_map" << mSamples.categoryMap();
  if ( !mSamples.classLabels().empty() )
    fs << "class_labels" << mSamples.classLabels();
  if ( !mSamples.missingSubstitutes().empty() )
    fs << "missing_subst" << mSamples.missingSubstitutes();
  if ( forest )
  {
    fs << "oob_error" << oobError;
    if ( !importance.empty() )
      fs << "var_importance" << importance;
    fs << "ntrees" << static_cast<int>( trees.size() ) << "trees"
       << "[";
    for ( const GrownTree &tree : trees )
    {
      fs << "{";
      writeTree( fs, tree );
      fs << "}";
    }
    fs << "]";
  }
  else
  {
    // A single tree's nodes go straight into the model's map, without the list a forest has. The
    // vector must not be empty here, and trees after the first are ignored.
    writeTree( fs, trees.front() );
  }
  fs << "}";
  return fs.releaseAndGetString();
}

//! Writes one tree's nodes as OpenCV's writeTree does, in the order read() expects.
void DTreesLoader::writeTree( cv::FileStorage &fs, const GrownTree &tree ) const
{
  fs << "nodes"
     << "[";
  // The nodes are in depth-first order already; their depths follow from the structure.
  std::vector<int> depth( tree.size(), 0 );
  // A parent comes before its children, so depth[i] is final when node i is reached. A root with
  // children 1 and 2 gives the depths 0, 1, 1.
  for ( size_t i = 0; i < tree.size(); ++i )
  {
    const GrownNode &node = tree[i];
    if ( node.var >= 0 )
    {
      depth[static_cast<size_t>( node.left )] = depth[i] + 1;
      depth[static_cast<size_t>( node.right )] = depth[i] + 1;
    }
    // No child index is written: the reader links nodes by their order and by which of them have
    // splits, so another order would build another tree.
    fs << "{"
       << "depth" << depth[i] << "value" << node.value;
    if ( mSamples.isClassifier() )
      fs << "norm_class_idx" << node.classIdx;
    if ( node.var >= 0 )
    {
      fs << "splits"
         << "["
         << "{:"
         << "var" << node.var << "quality" << node.quality << "le" << node.threshold << "}"
         << "]";
    }
    fs << "}";
  }
  fs << "]";
}
