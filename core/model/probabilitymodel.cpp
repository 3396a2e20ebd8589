#include "probabilitymodel.h"

#include <cfloat>
#include <cmath>

#include "flattreemodel.h"
#include "trainingsamples.h"

namespace
{
  constexpr std::size_t CHUNK = 2048;

  unsigned char percentOf( long long part, long long whole )
  {
    return whole > 0 ? static_cast<unsigned char>( std::lround( 100.0 * static_cast<double>( part ) / static_cast<double>( whole ) ) ) : 0;
  }
} // namespace

bool ProbabilityModel::build( const cv::ml::DTrees &model, const FlatTreeModel &flat, const TrainingSamples &training, QString *error )
{
  *this = ProbabilityModel();
  mTrees = flat.treeCount();
  if ( dynamic_cast<const cv::ml::RTrees *>( &model ) )
  {
    mForest = true;
    return true;
  }

  const std::vector<cv::ml::DTrees::Node> &nodes = model.getNodes();
  const std::vector<cv::ml::DTrees::Split> &splits = model.getSplits();
  const std::vector<int> &roots = model.getRoots();
  if ( flat.hasCategoricalSplits() )
  {
    if ( error )
      *error = QStringLiteral( "The tree splits on a band that is not ordered." );
    return false;
  }
  if ( roots.size() != 1 || nodes.empty() )
  {
    if ( error )
      *error = QStringLiteral( "The model holds no single tree." );
    return false;
  }
  // The tree's nodes from its root on, renumbered in the order they are reached.
  std::vector<int> order { roots[0] };
  std::vector<int> index( nodes.size(), -1 );
  index[static_cast<size_t>( roots[0] )] = 0;
  mNodes.resize( 1 );
  for ( size_t k = 0; k < order.size(); ++k )
  {
    const cv::ml::DTrees::Node &node = nodes[static_cast<size_t>( order[k] )];
    if ( node.split < 0 )
      continue;
    const cv::ml::DTrees::Split &split = splits[static_cast<size_t>( node.split )];
    if ( split.varIdx < 0 || split.varIdx >= flat.varCount() )
    {
      if ( error )
        *error = QStringLiteral( "A split tests an unknown band." );
      *this = ProbabilityModel();
      return false;
    }
    int children[2] = { -1, -1 };
    for ( int side = 0; side < 2; ++side )
    {
      const int child = side == 0 ? node.left : node.right;
      if ( index[static_cast<size_t>( child )] < 0 )
      {
        index[static_cast<size_t>( child )] = static_cast<int>( mNodes.size() );
        mNodes.emplace_back();
        order.push_back( child );
      }
      children[side] = index[static_cast<size_t>( child )];
    }
    Node &flatNode = mNodes[k];
    flatNode.var = split.varIdx;
    flatNode.threshold = split.c;
    // OpenCV: left when value <= c, the other way round for an inverted split.
    flatNode.yes = split.inversed ? children[1] : children[0];
    flatNode.no = split.inversed ? children[0] : children[1];
    flatNode.missing = node.defaultDir < 0 ? children[0] : children[1];
  }

  // The presence share of the training samples in each leaf.
  std::vector<long long> presence( mNodes.size(), 0 );
  std::vector<long long> total( mNodes.size(), 0 );
  for ( long long i = 0; i < training.count(); ++i )
  {
    const int leaf = leafOf( training.values( i ) );
    ++total[static_cast<size_t>( leaf )];
    presence[static_cast<size_t>( leaf )] += training.classValue( i ) == 1 ? 1 : 0;
  }
  for ( size_t n = 0; n < mNodes.size(); ++n )
  {
    if ( mNodes[n].var < 0 )
      mNodes[n].percent = percentOf( presence[n], total[n] );
  }
  return true;
}

template <typename Value> int ProbabilityModel::leafOf( const Value *sample ) const
{
  int n = 0;
  while ( mNodes[static_cast<size_t>( n )].var >= 0 )
  {
    const Node &node = mNodes[static_cast<size_t>( n )];
    const float value = static_cast<float>( sample[node.var] );
    n = value == FLT_MAX ? node.missing : ( value <= node.threshold ? node.yes : node.no );
  }
  return n;
}

void ProbabilityModel::fromVotes( const int *votes, const float *results, std::size_t count, unsigned char *percent ) const
{
  for ( std::size_t i = 0; i < count; ++i )
    percent[i] = std::isfinite( results[i] ) ? percentOf( votes[i], mTrees ) : NO_VALUE;
}

bool ProbabilityModel::predict( const FlatTreeModel &flat, const float *samples, std::size_t count, std::size_t stride, float *results, unsigned char *percent,
                                int *votes ) const
{
  if ( mForest )
  {
    int chunkVotes[CHUNK];
    for ( std::size_t first = 0; first < count; first += CHUNK )
    {
      const std::size_t n = std::min( CHUNK, count - first );
      FlatTreeModel::Outputs outputs;
      outputs.values = results + first;
      outputs.votes = votes ? votes + first : chunkVotes;
      if ( !flat.predict( samples + first * stride, n, stride, outputs ) )
        return false;
      fromVotes( outputs.votes, results + first, n, percent + first );
    }
    return true;
  }
  if ( !flat.predict( samples, count, stride, results ) )
    return false;
  for ( std::size_t i = 0; i < count; ++i )
    percent[i] = std::isfinite( results[i] ) ? mNodes[static_cast<size_t>( leafOf( samples + i * stride ) )].percent : NO_VALUE;
  return true;
}

void ProbabilityModel::predictBytes( const FlatTreeModel &flat, const unsigned char *samples, std::size_t count, std::size_t stride, float *results,
                                     unsigned char *percent, int *votes ) const
{
  if ( mForest )
  {
    int chunkVotes[CHUNK];
    for ( std::size_t first = 0; first < count; first += CHUNK )
    {
      const std::size_t n = std::min( CHUNK, count - first );
      FlatTreeModel::Outputs outputs;
      outputs.values = results + first;
      outputs.votes = votes ? votes + first : chunkVotes;
      flat.predictBytes( samples + first * stride, n, stride, outputs );
      fromVotes( outputs.votes, results + first, n, percent + first );
    }
    return;
  }
  flat.predictBytes( samples, count, stride, results );
  for ( std::size_t i = 0; i < count; ++i )
    percent[i] = mNodes[static_cast<size_t>( leafOf( samples + i * stride ) )].percent;
}
