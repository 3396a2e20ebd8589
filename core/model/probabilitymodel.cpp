#include "probabilitymodel.h"

#include <algorithm>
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

  /**
   * The percentage of presence \a part of \a whole on a pixel the map shows as presence when
   * \a presence is true: the nearest whole percent, but 50 or more exactly where the map says
   * presence. A share from 49.5 % up to just under half (99 of 200 votes) would round to 50 on
   * a pixel of absence; it reads 49. No count of trees under 101 has a share there.
   */
  unsigned char presencePercent( long long part, long long whole, bool presence )
  {
    const unsigned char percent = percentOf( part, whole );
    return presence ? std::max<unsigned char>( percent, 50 ) : std::min<unsigned char>( percent, 49 );
  }
} // namespace

bool ProbabilityModel::build( const cv::ml::DTrees &model, const FlatTreeModel &flat, const TrainingSamples &training, QString *error )
{
  return build( model, flat, training, ClassLegend::presenceAbsence(), error );
}

bool ProbabilityModel::build( const cv::ml::DTrees &model, const FlatTreeModel &flat, const TrainingSamples &training, const ClassLegend &legend,
                              QString *error )
{
  *this = ProbabilityModel();
  mTrees = flat.treeCount();
  if ( !legend.isPresenceAbsence() && !legend.isEmpty() )
  {
    if ( !flat.isClassifier() )
    {
      if ( error )
        *error = QStringLiteral( "The model of classes is not a classifier." );
      return false;
    }
    mPresenceAbsence = false;
    mLegend = legend;
    mBands = legend.count();
    mClasses = flat.classCount();
    for ( const int label : flat.classLabels() )
      mBandOfClass.push_back( legend.indexOf( label ) );
  }
  if ( dynamic_cast<const cv::ml::RTrees *>( &model ) )
  {
    mForest = true;
    return true;
  }
  if ( !copyTree( model, flat, error ) )
  {
    *this = ProbabilityModel();
    return false;
  }
  mClassifier = flat.isClassifier();
  countLeaves( training );
  return true;
}

//! Copies the single tree of \a model into mNodes, renumbered from its root in the order its nodes are reached.
bool ProbabilityModel::copyTree( const cv::ml::DTrees &model, const FlatTreeModel &flat, QString *error )
{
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
  std::vector<int> order { roots[0] };
  std::vector<int> index( nodes.size(), -1 );
  index[static_cast<size_t>( roots[0] )] = 0;
  mNodes.resize( 1 );
  for ( size_t k = 0; k < order.size(); ++k )
  {
    const cv::ml::DTrees::Node &node = nodes[static_cast<size_t>( order[k] )];
    mNodes[k].classIdx = node.classIdx;
    mNodes[k].presence = node.value == 1;
    if ( node.split < 0 )
      continue;
    const cv::ml::DTrees::Split &split = splits[static_cast<size_t>( node.split )];
    if ( split.varIdx < 0 || split.varIdx >= flat.varCount() )
    {
      if ( error )
        *error = QStringLiteral( "A split tests an unknown band." );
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
  return true;
}

//! Each leaf's share of presence, or of every class, among the \a training samples that reach it.
void ProbabilityModel::countLeaves( const TrainingSamples &training )
{
  const size_t bands = static_cast<size_t>( mBands );
  std::vector<long long> counts( mNodes.size() * bands, 0 );
  std::vector<long long> total( mNodes.size(), 0 );
  for ( long long i = 0; i < training.count(); ++i )
  {
    const size_t leaf = static_cast<size_t>( leafOf( training.values( i ) ) );
    ++total[leaf];
    if ( mPresenceAbsence )
      counts[leaf] += training.classValue( i ) == 1 ? 1 : 0;
    else if ( const int band = mLegend.indexOf( training.classValue( i ) ); band >= 0 )
      ++counts[leaf * bands + static_cast<size_t>( band )];
  }
  if ( !mPresenceAbsence )
    mLeafPercents.assign( mNodes.size() * bands, 0 );
  for ( size_t n = 0; n < mNodes.size(); ++n )
  {
    if ( mNodes[n].var >= 0 )
      continue;
    if ( mPresenceAbsence )
    {
      // A classifier's leaf shows its class on the map; a regression leaf's map value is the
      // whole part of its mean, presence only where every sample is, so its share stays as it is.
      mNodes[n].percent = mClassifier ? presencePercent( counts[n], total[n], mNodes[n].presence ) : percentOf( counts[n], total[n] );
      continue;
    }
    // The leaf's class, the tree's prediction there, is the map's.
    const int classIdx = mNodes[n].classIdx;
    const int favoured = classIdx >= 0 && classIdx < mClasses ? mBandOfClass[static_cast<size_t>( classIdx )] : -1;
    roundShares( counts.data() + n * bands, mBands, total[n], favoured, mLeafPercents.data() + n * bands );
  }
}

void ProbabilityModel::roundShares( const long long *counts, int bands, long long total, int favoured, unsigned char *percent )
{
  if ( total <= 0 )
  {
    std::fill( percent, percent + bands, 0 );
    if ( favoured >= 0 && favoured < bands )
      percent[favoured] = 100;
    return;
  }
  // Whole parts and remainders in units of 1 / total percent, exact in integers.
  long long remainders[ClassLegend::MAX_CODE + 1];
  int left = 100;
  for ( int b = 0; b < bands; ++b )
  {
    const long long scaled = 100 * counts[b];
    percent[b] = static_cast<unsigned char>( scaled / total );
    remainders[b] = scaled % total;
    left -= percent[b];
  }
  // Fewer than one unit per band is left; each goes to the largest remainder not served yet.
  for ( ; left > 0; --left )
  {
    int best = -1;
    for ( int b = 0; b < bands; ++b )
    {
      if ( remainders[b] < 0 || remainders[b] == 0 )
        continue;
      if ( best < 0 || remainders[b] > remainders[best] || ( remainders[b] == remainders[best] && b == favoured ) )
        best = b;
    }
    if ( best < 0 )
      break;
    ++percent[best];
    remainders[best] = -1;
  }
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

void ProbabilityModel::ask( FlatTreeOutputs &outputs, int *votes, int *classVotes ) const
{
  if ( !mForest )
    return;
  if ( mPresenceAbsence )
    outputs.votes = votes;
  else
    outputs.classVotes = classVotes;
}

//! The band of the class sample \a i shows on the map (\a map, or without it the class its prediction names); -1 for none.
int ProbabilityModel::favouredBand( const FlatTreeOutputs &outputs, const unsigned char *map, std::size_t i ) const
{
  if ( map )
    return map[i] == NO_VALUE ? -1 : mLegend.indexOf( map[i] );
  const float label = outputs.values[i];
  return std::isfinite( label ) && label == std::trunc( label ) && std::abs( label ) <= 255.f ? mLegend.indexOf( static_cast<int>( label ) ) : -1;
}

template <typename Value>
void ProbabilityModel::fill( const Value *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs, const unsigned char *map,
                             unsigned char *percent ) const
{
  if ( mPresenceAbsence )
  {
    for ( std::size_t i = 0; i < count; ++i )
    {
      if ( !std::isfinite( outputs.values[i] ) )
        percent[i] = NO_VALUE;
      else
        // The map shows presence where at least half of the trees vote for it.
        percent[i] = mForest ? presencePercent( outputs.votes[i], mTrees, 2LL * outputs.votes[i] >= mTrees )
                             : mNodes[static_cast<size_t>( leafOf( samples + i * stride ) )].percent;
    }
    return;
  }
  const size_t bands = static_cast<size_t>( mBands );
  long long counts[ClassLegend::MAX_CODE + 1];
  for ( std::size_t i = 0; i < count; ++i )
  {
    unsigned char *out = percent + i * bands;
    const int favoured = favouredBand( outputs, map, i );
    if ( favoured < 0 )
    {
      std::fill( out, out + bands, NO_VALUE );
      continue;
    }
    if ( !mForest )
    {
      const unsigned char *leaf = mLeafPercents.data() + static_cast<size_t>( leafOf( samples + i * stride ) ) * bands;
      std::copy( leaf, leaf + bands, out );
      continue;
    }
    std::fill( counts, counts + bands, 0 );
    const int *votes = outputs.classVotes + i * static_cast<size_t>( mClasses );
    for ( int k = 0; k < mClasses; ++k )
    {
      if ( mBandOfClass[static_cast<size_t>( k )] >= 0 )
        counts[mBandOfClass[static_cast<size_t>( k )]] += votes[k];
    }
    roundShares( counts, mBands, mTrees, favoured, out );
  }
}

void ProbabilityModel::percentages( const float *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs, const unsigned char *map,
                                    unsigned char *percent ) const
{
  fill( samples, count, stride, outputs, map, percent );
}

void ProbabilityModel::percentages( const unsigned char *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs,
                                    const unsigned char *map, unsigned char *percent ) const
{
  fill( samples, count, stride, outputs, map, percent );
}

bool ProbabilityModel::predict( const FlatTreeModel &flat, const float *samples, std::size_t count, std::size_t stride, float *results, unsigned char *percent,
                                int *votes ) const
{
  int chunkVotes[CHUNK];
  std::vector<int> classVotes( mPresenceAbsence ? 0 : CHUNK * static_cast<size_t>( mClasses ) );
  for ( std::size_t first = 0; first < count; first += CHUNK )
  {
    const std::size_t n = std::min( CHUNK, count - first );
    FlatTreeOutputs outputs;
    outputs.values = results + first;
    ask( outputs, votes ? votes + first : chunkVotes, classVotes.data() );
    if ( !flat.predict( samples + first * stride, n, stride, outputs ) )
      return false;
    percentages( samples + first * stride, n, stride, outputs, nullptr, percent + first * static_cast<size_t>( mBands ) );
  }
  return true;
}

void ProbabilityModel::predictBytes( const FlatTreeModel &flat, const unsigned char *samples, std::size_t count, std::size_t stride, float *results,
                                     unsigned char *percent, int *votes ) const
{
  int chunkVotes[CHUNK];
  std::vector<int> classVotes( mPresenceAbsence ? 0 : CHUNK * static_cast<size_t>( mClasses ) );
  for ( std::size_t first = 0; first < count; first += CHUNK )
  {
    const std::size_t n = std::min( CHUNK, count - first );
    FlatTreeOutputs outputs;
    outputs.values = results + first;
    ask( outputs, votes ? votes + first : chunkVotes, classVotes.data() );
    flat.predictBytes( samples + first * stride, n, stride, outputs );
    percentages( samples + first * stride, n, stride, outputs, nullptr, percent + first * static_cast<size_t>( mBands ) );
  }
}
