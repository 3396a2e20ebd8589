/*
 * Sends each sample from the root of every tree to a leaf and gathers the leaves into one tally,
 * which the aggregate turns into outputs. The predict functions differ in how they pick and
 * convert samples; all of them share evaluate(), which clears the tally and votes they reuse from
 * sample to sample.
 */
#include "nodewalk.h"

#include <algorithm>
#include <cfloat>

// The raw pointers are taken once, so the node, root and vote arrays must not be reallocated while
// this object is in use.
NodeWalk::NodeWalk( const FlatNodes &nodes, const TreeAggregate &aggregate )
  : mFlat( nodes )
  , mAggregate( aggregate )
  , mNodes( nodes.nodes().data() )
  , mRoots( nodes.roots().data() )
  , mTrees( nodes.roots().size() )
  , mLeafVotes( nodes.leafVotes().data() )
  , mClassifier( nodes.isClassifier() )
{}

//! Walks every tree for \a sample; counts the trees voting only with \a VOTES.
template <bool VOTES> bool NodeWalk::evaluate( const float *sample, TreeAggregate::Tally &tally, std::vector<int> &votes ) const
{
  tally = TreeAggregate::Tally();
  if ( mClassifier )
    std::fill( votes.begin(), votes.end(), 0 );

  for ( std::size_t t = 0; t < mTrees; ++t )
  {
    int n = mRoots[t];
    for ( ;; )
    {
      const FlatNodes::Node &node = mNodes[static_cast<size_t>( n )];
      // A negative variable marks a leaf.
      if ( node.var < 0 )
        break;
      const float value = sample[node.var];
      // Tested before the threshold, since FLT_MAX would otherwise compare as an ordinary large
      // value and usually go to the no side.
      if ( value == FLT_MAX )
      {
        n = node.missing;
        if ( n < 0 )
          return false;
      }
      else if ( node.subset < 0 )
      {
        // A value equal to the threshold goes to yes; NaN compares false and goes to no.
        n = value <= node.threshold ? node.yes : node.no;
      }
      else
      {
        bool ok = true;
        n = mFlat.categoryNext( node, value, &ok );
        if ( !ok )
          return false;
      }
    }
    const FlatNodes::Node &leaf = mNodes[static_cast<size_t>( n )];
    // VOTES is fixed at compile time, so the walk without votes does not read the leaf votes at
    // all.
    if ( VOTES )
      tally.presence += mLeafVotes[static_cast<size_t>( n )];
    if ( mClassifier )
    {
      // Overwritten by each tree, so it ends as the last tree's class; with a single tree that is
      // the tree's own answer.
      tally.lastClass = leaf.classIdx;
      ++votes[static_cast<size_t>( tally.lastClass )];
    }
    else
    {
      tally.sum += leaf.value;
    }
  }
  return true;
}

bool NodeWalk::predict( const float *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs ) const
{
  std::vector<int> votes( mFlat.classLabels().size() );
  TreeAggregate::Tally tally;
  // When at most the values are wanted, the presence count is skipped and the prediction is
  // written directly.
  if ( !outputs.means && !outputs.votes && !outputs.classVotes )
  {
    for ( std::size_t i = 0; i < count; ++i )
    {
      if ( !evaluate<false>( samples + i * stride, tally, votes ) )
        return false;
      if ( outputs.values )
        outputs.values[i] = mAggregate.prediction( tally.sum, votes.data(), tally.lastClass );
    }
    return true;
  }
  for ( std::size_t i = 0; i < count; ++i )
  {
    if ( !evaluate<true>( samples + i * stride, tally, votes ) )
      return false;
    mAggregate.store( tally, votes.data(), outputs, i );
  }
  return true;
}

bool NodeWalk::predictAt( const float *samples, std::size_t stride, const std::vector<std::size_t> &indices, const FlatTreeOutputs &outputs ) const
{
  std::vector<int> votes( mFlat.classLabels().size() );
  TreeAggregate::Tally tally;
  for ( const std::size_t i : indices )
  {
    if ( !evaluate<true>( samples + i * stride, tally, votes ) )
      return false;
    // The output index is the sample's own, not its position in the list: indices { 7, 2 } fill
    // entries 7 and 2 and leave the others untouched.
    mAggregate.store( tally, votes.data(), outputs, i );
  }
  return true;
}

void NodeWalk::predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs ) const
{
  const int vars = mFlat.varCount();
  std::vector<float> sample( static_cast<size_t>( vars ) );
  std::vector<int> votes( mFlat.classLabels().size() );
  TreeAggregate::Tally tally;
  for ( std::size_t i = 0; i < count; ++i )
  {
    const unsigned char *bytes = samples + i * stride;
    // Only the first varCount() bytes of each stride are read; one float buffer serves all
    // samples.
    for ( int v = 0; v < vars; ++v )
      sample[static_cast<size_t>( v )] = bytes[v];
    // Every byte is a whole number and no byte is the missing mark, so this cannot fail.
    evaluate<true>( sample.data(), tally, votes );
    mAggregate.store( tally, votes.data(), outputs, i );
  }
}
