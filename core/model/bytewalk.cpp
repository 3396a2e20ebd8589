#include "bytewalk.h"

#include <algorithm>
#include <map>
#include <utility>

#include "flatnodes.h"
#include "treeaggregate.h"

bool ByteWalk::build( const FlatNodes &nodes )
{
  mNodes.clear();
  mDirs.clear();
  mDepths.clear();
  std::vector<Node> walkNodes;
  std::vector<int> depths;
  if ( !buildTables( nodes, walkNodes ) || !treeDepths( nodes, depths ) )
  {
    mDirs.clear();
    return false;
  }
  mNodes = std::move( walkNodes );
  mDepths = std::move( depths );
  return true;
}

//! Fills \a walkNodes and the direction tables; false when a node sends a byte to neither child.
bool ByteWalk::buildTables( const FlatNodes &nodes, std::vector<Node> &walkNodes )
{
  // Ordered splits differ only in their threshold, so at most 257 distinct tables serve them all;
  // categorical splits often share their bit sets too. Sharing keeps the tables in cache.
  std::map<std::vector<unsigned char>, int> offsets;
  std::vector<unsigned char> dirs( 256 );
  auto tableFor = [this, &offsets, &dirs]() {
    const auto found = offsets.find( dirs );
    if ( found != offsets.end() )
      return found->second;
    const int offset = static_cast<int>( mDirs.size() );
    mDirs.insert( mDirs.end(), dirs.begin(), dirs.end() );
    offsets.emplace( dirs, offset );
    return offset;
  };

  const std::vector<FlatNodes::Node> &flat = nodes.nodes();
  walkNodes.assign( flat.size(), Node() );
  for ( size_t i = 0; i < flat.size(); ++i )
  {
    const FlatNodes::Node &node = flat[i];
    Node &dst = walkNodes[i];
    if ( node.var < 0 )
    {
      std::fill( dirs.begin(), dirs.end(), 0 );
      dst.table = tableFor();
      dst.var = 0;
      dst.child[0] = dst.child[1] = static_cast<int>( i );
      continue;
    }
    dst.var = node.var;
    dst.child[0] = node.yes;
    dst.child[1] = node.no;
    for ( int v = 0; v < 256; ++v )
    {
      const float value = static_cast<float>( v );
      int next = -1;
      if ( node.subset < 0 )
      {
        next = value <= node.threshold ? node.yes : node.no;
      }
      else
      {
        bool ok = true;
        next = nodes.categoryNext( node, value, &ok );
        if ( !ok )
          return false;
      }
      if ( next == node.yes )
        dirs[static_cast<size_t>( v )] = 0;
      else if ( next == node.no )
        dirs[static_cast<size_t>( v )] = 1;
      else
        return false;
    }
    dst.table = tableFor();
  }
  return true;
}

/**
 * Fills \a depths with each tree's depth. A walk longer than the node count means the children
 * form a cycle: false then, and the generic walk is left to meet it as OpenCV would.
 */
bool ByteWalk::treeDepths( const FlatNodes &nodes, std::vector<int> &depths )
{
  const std::vector<FlatNodes::Node> &flat = nodes.nodes();
  const int limit = static_cast<int>( flat.size() );
  std::vector<std::pair<int, int>> stack;
  for ( const int root : nodes.roots() )
  {
    int deepest = 0;
    stack.assign( 1, { root, 0 } );
    while ( !stack.empty() )
    {
      const auto [n, depth] = stack.back();
      stack.pop_back();
      if ( depth > limit )
        return false;
      const FlatNodes::Node &node = flat[static_cast<size_t>( n )];
      if ( node.var < 0 )
      {
        deepest = std::max( deepest, depth );
        continue;
      }
      stack.emplace_back( node.yes, depth + 1 );
      if ( node.no != node.yes )
        stack.emplace_back( node.no, depth + 1 );
    }
    depths.push_back( deepest );
  }
  return true;
}

//! Walks the \a n samples of \a group through the tree of \a root and \a depth, writing each one's leaf to \a leaves.
void ByteWalk::walk( const unsigned char *group, std::size_t n, std::size_t stride, int root, int depth, int *leaves ) const
{
  const Node *nodes = mNodes.data();
  const unsigned char *dirs = mDirs.data();
  // Eight walks at a time held in registers: their look-ups overlap, and no step waits on a store.
  constexpr std::size_t LANES = 8;
  std::size_t p = 0;
  for ( ; p + LANES <= n; p += LANES )
  {
    const unsigned char *lanes = group + p * stride;
    int at[LANES];
#pragma GCC unroll 8
    for ( std::size_t l = 0; l < LANES; ++l )
      at[l] = root;
    for ( int step = depth; step > 0; --step )
    {
#pragma GCC unroll 8
      for ( std::size_t l = 0; l < LANES; ++l )
      {
        const Node &node = nodes[at[l]];
        at[l] = node.child[dirs[node.table + lanes[l * stride + static_cast<size_t>( node.var )]]];
      }
    }
#pragma GCC unroll 8
    for ( std::size_t l = 0; l < LANES; ++l )
      leaves[p + l] = at[l];
  }
  for ( ; p < n; ++p )
  {
    const unsigned char *sample = group + p * stride;
    int at = root;
    for ( int step = depth; step > 0; --step )
    {
      const Node &node = nodes[at];
      at = node.child[dirs[node.table + sample[node.var]]];
    }
    leaves[p] = at;
  }
}

void ByteWalk::predict( const FlatNodes &nodes, const TreeAggregate &aggregate, const unsigned char *samples, std::size_t count, std::size_t stride,
                        const FlatTreeOutputs &outputs ) const
{
  // A group of samples goes through each tree together: the samples are independent, so the
  // processor overlaps their look-ups, and the tree's tables stay in cache for the whole group.
  constexpr std::size_t GROUP = 64;
  int leaves[GROUP];
  double sums[GROUP];
  int presence[GROUP];
  const std::vector<int> &roots = nodes.roots();
  const int *leafClasses = nodes.leafClasses().data();
  const double *leafValues = nodes.leafValues().data();
  const unsigned char *leafVotes = nodes.leafVotes().data();
  const bool classifier = nodes.isClassifier();
  const int classes = static_cast<int>( nodes.classLabels().size() );
  const bool voting = classifier && roots.size() > 1;
  std::vector<int> votes( voting ? GROUP * static_cast<size_t>( classes ) : 0 );
  const double trees = static_cast<double>( roots.size() );

  for ( std::size_t first = 0; first < count; first += GROUP )
  {
    const std::size_t n = std::min( GROUP, count - first );
    const unsigned char *group = samples + first * stride;
    std::fill( sums, sums + n, 0.0 );
    std::fill( presence, presence + n, 0 );
    std::fill( votes.begin(), votes.end(), 0 );
    for ( size_t t = 0; t < roots.size(); ++t )
    {
      walk( group, n, stride, roots[t], mDepths[t], leaves );
      if ( voting )
      {
        for ( std::size_t p = 0; p < n; ++p )
          ++votes[p * static_cast<size_t>( classes ) + static_cast<size_t>( leafClasses[static_cast<size_t>( leaves[p] )] )];
      }
      else if ( !classifier )
      {
        for ( std::size_t p = 0; p < n; ++p )
          sums[p] += leafValues[static_cast<size_t>( leaves[p] )];
      }
      if ( outputs.votes )
      {
        for ( std::size_t p = 0; p < n; ++p )
          presence[p] += leafVotes[static_cast<size_t>( leaves[p] )];
      }
    }

    // The same values TreeAggregate::prediction() gives (ties to the first class), without a call per sample in the common cases.
    if ( float *out = outputs.values ? outputs.values + first : nullptr )
    {
      if ( voting )
      {
        for ( std::size_t p = 0; p < n; ++p )
          out[p] = aggregate.prediction( 0, votes.data() + p * static_cast<size_t>( classes ), 0 );
      }
      else if ( classifier )
      {
        for ( std::size_t p = 0; p < n; ++p )
          out[p] = static_cast<float>( aggregate.label( static_cast<size_t>( leafClasses[static_cast<size_t>( leaves[p] )] ) ) );
      }
      else if ( aggregate.exactMean() )
      {
        for ( std::size_t p = 0; p < n; ++p )
          out[p] = static_cast<float>( sums[p] / trees );
      }
      else
      {
        const float scale = aggregate.scale();
        for ( std::size_t p = 0; p < n; ++p )
          out[p] = static_cast<float>( sums[p] ) * scale;
      }
    }
    if ( outputs.means )
    {
      for ( std::size_t p = 0; p < n; ++p )
      {
        const int lastClass = classifier && !voting ? leafClasses[static_cast<size_t>( leaves[p] )] : 0;
        outputs.means[first + p] = aggregate.mean( sums[p], voting ? votes.data() + p * static_cast<size_t>( classes ) : nullptr, lastClass );
      }
    }
    if ( outputs.votes )
      std::copy( presence, presence + n, outputs.votes + first );
    if ( outputs.classVotes && classifier )
    {
      const size_t k = static_cast<size_t>( classes );
      int *out = outputs.classVotes + first * k;
      if ( voting )
        std::copy( votes.begin(), votes.begin() + static_cast<std::ptrdiff_t>( n * k ), out );
      else
      {
        // A single tree: its one vote, for its leaf's class.
        std::fill( out, out + n * k, 0 );
        for ( std::size_t p = 0; p < n; ++p )
          out[p * k + static_cast<size_t>( leafClasses[static_cast<size_t>( leaves[p] )] )] = 1;
      }
    }
  }
}
