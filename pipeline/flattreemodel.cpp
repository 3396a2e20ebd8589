/*
 * Copies a trained OpenCV tree model into index-linked arrays and evaluates samples on them.
 * build() checks the node, child and split indices it copies, then buildByteWalk() adds direction
 * tables for 8-bit input where the model permits. predict() sends each sample through evaluate();
 * predictBytes() sends groups through walkBytes(), or converts samples for evaluate() when the
 * tables are not in use. Both kinds of input must give equal results, so a change to the split
 * rules or to finish() has to be mirrored in the byte path. Prediction keeps its scratch data in
 * locals, so threads can share a built model while none rebuilds or reconfigures it.
 */
#include "flattreemodel.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <utility>

#include <opencv2/core.hpp>

namespace
{
  // The tables that DTrees::predict uses but the public interface does not expose (variable
  // types, category maps, class labels, missing-value substitutes) are read back from the
  // model's own persistence, which writes exactly the tables a loaded model predicts with.
  struct ModelTables
  {
      bool classifier = false;
      int varCount = 0;
      // Entry i names the model variable found at sample position i; when empty, variable i simply
      // sits at position i.
      std::vector<int> varIdx;
      std::vector<int> varType;
      // Two entries per variable, the begin and end of its categories in catMap: variable 3 uses
      // entries 6 and 7.
      std::vector<int> catOfs;
      std::vector<int> catMap;
      std::vector<int> classLabels;
      std::vector<float> missingSubst;
  };

  // Serialises the model to YAML in memory and parses that text again. A key that is absent leaves
  // its vector empty or its number 0, which is why build() tests the tables before relying on
  // them.
  ModelTables readTables( const cv::ml::DTrees &model )
  {
    cv::FileStorage out( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
    // model.write() emits bare keys, so the braces supply the map that holds them and the name
    // "model" gives the reader a node to start from.
    out << "model"
        << "{";
    model.write( out );
    out << "}";
    const std::string text = out.releaseAndGetString();

    cv::FileStorage in( text, cv::FileStorage::READ | cv::FileStorage::MEMORY );
    const cv::FileNode node = in["model"];
    ModelTables tables;
    tables.classifier = static_cast<int>( node["is_classifier"] ) != 0;
    tables.varCount = static_cast<int>( node["var_count"] );
    node["var_idx"] >> tables.varIdx;
    node["var_type"] >> tables.varType;
    node["cat_ofs"] >> tables.catOfs;
    node["cat_map"] >> tables.catMap;
    node["class_labels"] >> tables.classLabels;
    node["missing_subst"] >> tables.missingSubst;
    return tables;
  }
} // namespace

bool FlatTreeModel::build( const cv::ml::DTrees &model, QString *error )
{
  // The reset below replaces all members, including this setting, so it is carried over;
  // setExactMean() therefore works before as well as after build().
  const bool exactMean = mExactMean;
  *this = FlatTreeModel();
  mExactMean = exactMean;
  // Failures can occur when some arrays are already filled. Clearing the object again leaves
  // isEmpty() true, and returning false lets each check end with a single return statement.
  auto fail = [this, error, exactMean]( const QString &message ) {
    *this = FlatTreeModel();
    mExactMean = exactMean;
    if ( error )
      *error = message;
    return false;
  };

  const std::vector<int> &roots = model.getRoots();
  const std::vector<cv::ml::DTrees::Node> &nodes = model.getNodes();
  const std::vector<cv::ml::DTrees::Split> &splits = model.getSplits();
  if ( roots.empty() || nodes.empty() )
    return fail( QStringLiteral( "The model holds no tree." ) );

  const ModelTables tables = readTables( model );
  const int varAll = static_cast<int>( tables.varType.size() );
  // The type table may be longer than varCount but not shorter, because the identity mapping below
  // writes varCount entries into an array of varAll.
  if ( tables.varCount <= 0 || varAll < tables.varCount )
    return fail( QStringLiteral( "The model's variable table cannot be read." ) );

  // Position in the sample of each of the model's variables, as DTrees maps them.
  std::vector<int> samplePos( static_cast<size_t>( varAll ), -1 );
  if ( tables.varIdx.empty() )
  {
    for ( int i = 0; i < tables.varCount; ++i )
      samplePos[static_cast<size_t>( i )] = i;
  }
  else
  {
    // With varIdx = {0, 2}, variable 0 maps to position 0 and variable 2 to position 1. Variable 1
    // keeps -1, and a split that tests it is refused further down.
    for ( size_t i = 0; i < tables.varIdx.size(); ++i )
    {
      const int vi = tables.varIdx[i];
      if ( vi < 0 || vi >= varAll )
        return fail( QStringLiteral( "The model's variable index is out of range." ) );
      samplePos[static_cast<size_t>( vi )] = static_cast<int>( i );
    }
  }

  mSubsets = model.getSubsets();
  mCatMap = tables.catMap;
  mClassLabels = tables.classLabels;
  mVarCount = tables.varCount;
  mClassifier = tables.classifier;
  mScale = mClassifier ? 1.f : 1.f / static_cast<int>( roots.size() );
  if ( mClassifier && mClassLabels.empty() )
    return fail( QStringLiteral( "The classifier has no class labels." ) );

  // A direct value -> category table per categorical variable whose categories span a modest
  // range (8- and 16-bit imagery), so that prediction needs no search.
  std::vector<int> tableOffsets( static_cast<size_t>( varAll ), -1 );
  std::vector<int> tableLows( static_cast<size_t>( varAll ), 0 );
  std::vector<int> tableSizes( static_cast<size_t>( varAll ), 0 );
  for ( int vi = 0; vi < varAll && 2 * vi + 1 < static_cast<int>( tables.catOfs.size() ); ++vi )
  {
    const int a = tables.catOfs[static_cast<size_t>( 2 * vi )];
    const int b = tables.catOfs[static_cast<size_t>( 2 * vi + 1 )];
    if ( tables.varType[static_cast<size_t>( vi )] == cv::ml::VAR_ORDERED || a < 0 || b <= a || b > static_cast<int>( mCatMap.size() ) )
      continue;
    // Categories ascend within a variable's range, as the binary search in categoryNext() also
    // requires, so the first and last are the extremes. They are held in 64 bits because the
    // difference of two ints can exceed an int.
    const long long low = mCatMap[static_cast<size_t>( a )];
    const long long high = mCatMap[static_cast<size_t>( b - 1 )];
    if ( high < low || high - low >= 65536 )
      continue;
    tableOffsets[static_cast<size_t>( vi )] = static_cast<int>( mCatIndex.size() );
    tableLows[static_cast<size_t>( vi )] = static_cast<int>( low );
    tableSizes[static_cast<size_t>( vi )] = static_cast<int>( high - low + 1 );
    const size_t offset = mCatIndex.size();
    // Gaps stay -1 to mark values unseen in training. Categories 10, 12 and 15 give six entries
    // for 10 to 15: 0, -1, 1, -1, -1, 2.
    mCatIndex.resize( offset + static_cast<size_t>( high - low + 1 ), -1 );
    for ( int k = a; k < b; ++k )
      mCatIndex[offset + static_cast<size_t>( mCatMap[static_cast<size_t>( k )] - low )] = k - a;
  }

  mNodes.resize( nodes.size() );
  for ( size_t i = 0; i < nodes.size(); ++i )
  {
    const cv::ml::DTrees::Node &src = nodes[i];
    Node &dst = mNodes[i];
    dst.value = src.value;
    dst.classIdx = src.classIdx;
    // The class index of a leaf later indexes the labels and vote counters unchecked, so it must
    // be valid here. Inner nodes are exempt because prediction reads the class of leaves only.
    if ( mClassifier && ( src.classIdx < 0 || src.classIdx >= static_cast<int>( mClassLabels.size() ) ) && src.split < 0 )
      return fail( QStringLiteral( "A leaf's class index is out of range." ) );
    if ( src.split < 0 )
      continue;
    if ( src.split >= static_cast<int>( splits.size() ) )
      return fail( QStringLiteral( "A split index is out of range." ) );
    const cv::ml::DTrees::Split &split = splits[static_cast<size_t>( src.split )];
    const int vi = split.varIdx;
    if ( vi < 0 || vi >= varAll || samplePos[static_cast<size_t>( vi )] < 0 || samplePos[static_cast<size_t>( vi )] >= mVarCount )
      return fail( QStringLiteral( "A split tests an unknown variable." ) );
    const int count = static_cast<int>( nodes.size() );
    if ( src.left < 0 || src.left >= count || src.right < 0 || src.right >= count )
      return fail( QStringLiteral( "A child index is out of range." ) );

    dst.var = samplePos[static_cast<size_t>( vi )];
    // Inversion is settled once here: an inversed split with left 3 and right 4 gets yes = 4 and
    // no = 3. The default direction names a child rather than an outcome of the rule, so fallback
    // uses left and right unswapped.
    dst.yes = split.inversed ? src.right : src.left;
    dst.no = split.inversed ? src.left : src.right;
    dst.fallback = src.defaultDir < 0 ? src.left : src.right;
    if ( tables.varType[static_cast<size_t>( vi )] == cv::ml::VAR_ORDERED )
    {
      dst.threshold = split.c;
    }
    else
    {
      if ( mCatMap.empty() || 2 * vi + 1 >= static_cast<int>( tables.catOfs.size() ) || split.subsetOfs < 0 ||
           split.subsetOfs >= static_cast<int>( mSubsets.size() ) )
        return fail( QStringLiteral( "A categorical split has no category table." ) );
      dst.subset = split.subsetOfs;
      dst.catBegin = tables.catOfs[static_cast<size_t>( 2 * vi )];
      dst.catEnd = tables.catOfs[static_cast<size_t>( 2 * vi + 1 )];
      dst.tableOffset = tableOffsets[static_cast<size_t>( vi )];
      dst.tableLow = tableLows[static_cast<size_t>( vi )];
      dst.tableSize = tableSizes[static_cast<size_t>( vi )];
      if ( dst.catBegin < 0 || dst.catEnd < dst.catBegin || dst.catEnd > static_cast<int>( mCatMap.size() ) )
        return fail( QStringLiteral( "A categorical split's category range is out of range." ) );
      // The bit set takes one int per 32 categories, at least one: 33 categories need (33 + 31) /
      // 32 = 2 words. This bounds every word categoryNext() can read for the split.
      const int categories = dst.catEnd - dst.catBegin;
      if ( split.subsetOfs + ( std::max( categories, 1 ) + 31 ) / 32 > static_cast<int>( mSubsets.size() ) )
        return fail( QStringLiteral( "A categorical split's bit set is out of range." ) );
    }

    // A missing value takes the default direction, without inversion, unless the model has
    // substitutes; then the substitute is tested like any value.
    if ( tables.missingSubst.empty() )
    {
      dst.missing = dst.fallback;
    }
    else
    {
      const float subst = tables.missingSubst[static_cast<size_t>( vi )];
      if ( dst.subset < 0 )
      {
        dst.missing = subst <= dst.threshold ? dst.yes : dst.no;
      }
      else
      {
        bool ok = true;
        // categoryNext() reads the subset, category range, table and child fields of dst, so all
        // of them must be set before this call.
        dst.missing = categoryNext( dst, subst, &ok );
        if ( !ok )
          dst.missing = -2;
      }
    }
  }

  for ( int root : roots )
  {
    if ( root < 0 || root >= static_cast<int>( mNodes.size() ) )
      return fail( QStringLiteral( "A root index is out of range." ) );
  }
  mRoots = roots;
  mLeafValues.resize( mNodes.size() );
  mLeafClasses.resize( mNodes.size() );
  for ( size_t i = 0; i < mNodes.size(); ++i )
  {
    mLeafValues[i] = mNodes[i].value;
    mLeafClasses[i] = mNodes[i].classIdx;
  }
  // Comes last because it reads the nodes, roots and category tables. If it gives up, build()
  // still succeeds and predictBytes() stays with the Floats method.
  buildByteWalk();
  return true;
}

// Nodes and depths are collected in locals and published together at the end. Any early return
// thus leaves mByteNodes empty, which is how setByteMethod() recognises that the walk is
// unavailable.
void FlatTreeModel::buildByteWalk()
{
  mByteNodes.clear();
  mByteDirs.clear();
  mDepths.clear();

  // Ordered splits differ only in their threshold, so at most 257 distinct tables serve them all;
  // categorical splits often share their bit sets too. Sharing keeps the tables in cache.
  std::map<std::vector<unsigned char>, int> offsets;
  std::vector<unsigned char> dirs( 256 );
  // Returns where the table equal to dirs starts in mByteDirs, appending it if it is new. Offsets
  // are stored instead of pointers because a later insert may move the vector's memory.
  auto tableFor = [this, &offsets, &dirs]() {
    const auto found = offsets.find( dirs );
    if ( found != offsets.end() )
      return found->second;
    const int offset = static_cast<int>( mByteDirs.size() );
    mByteDirs.insert( mByteDirs.end(), dirs.begin(), dirs.end() );
    offsets.emplace( dirs, offset );
    return offset;
  };

  std::vector<ByteNode> nodes( mNodes.size() );
  for ( size_t i = 0; i < mNodes.size(); ++i )
  {
    const Node &node = mNodes[i];
    ByteNode &dst = nodes[i];
    if ( node.var < 0 )
    {
      std::fill( dirs.begin(), dirs.end(), 0 );
      dst.table = tableFor();
      // The walk reads a sample byte even while it waits at a leaf, so the position must be a
      // valid one; both children are the leaf, so the byte's value has no effect.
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
        next = categoryNext( node, value, &ok );
        if ( !ok )
          return;
      }
      // The fallback is also one of the two children, so an unseen category gets a 0 or 1 as well.
      // For a threshold of 127.5, entries 0 to 127 become 0 and entries 128 to 255 become 1.
      if ( next == node.yes )
        dirs[static_cast<size_t>( v )] = 0;
      else if ( next == node.no )
        dirs[static_cast<size_t>( v )] = 1;
      else
        return;
    }
    dst.table = tableFor();
  }

  // A walk longer than the node count means the children form a cycle; the generic walk is
  // left to meet it as OpenCV would.
  const int limit = static_cast<int>( mNodes.size() );
  std::vector<int> depths;
  std::vector<std::pair<int, int>> stack;
  for ( const int root : mRoots )
  {
    int deepest = 0;
    stack.assign( 1, { root, 0 } );
    while ( !stack.empty() )
    {
      const auto [n, depth] = stack.back();
      stack.pop_back();
      if ( depth > limit )
        return;
      const Node &node = mNodes[static_cast<size_t>( n )];
      if ( node.var < 0 )
      {
        // The deepest leaf sets the step count for the whole tree. If one leaf lies at depth 1 and
        // another at depth 2, each sample takes 2 steps, and one that reaches the first leaf stays
        // there for the second step.
        deepest = std::max( deepest, depth );
        continue;
      }
      stack.emplace_back( node.yes, depth + 1 );
      // A node reached by both branches is pushed once; otherwise a chain of such nodes would
      // double the pending walks at each level.
      if ( node.no != node.yes )
        stack.emplace_back( node.no, depth + 1 );
    }
    depths.push_back( deepest );
  }

  mByteNodes = std::move( nodes );
  mDepths = std::move( depths );
  mByteMethod = ByteMethod::Walk;
}

// Finds the category's position u among the variable's categories and tests bit u of the split's
// set, in word u >> 5 at bit u & 31. With categories 10, 12 and 15, value 15 gives u = 2, so word
// 0 is tested with mask 4. A fraction such as 2.5 differs from its rounded value and is refused.
// Only failure writes *ok, so callers set it to true first.
int FlatTreeModel::categoryNext( const Node &node, float value, bool *ok ) const
{
  const int ival = cvRound( value );
  if ( ival != value )
  {
    *ok = false;
    return -1;
  }
  unsigned u = 0;
  if ( node.tableOffset >= 0 )
  {
    const long long index = static_cast<long long>( ival ) - node.tableLow;
    if ( index < 0 || index >= node.tableSize )
      return node.fallback;
    const int category = mCatIndex[static_cast<size_t>( node.tableOffset + index )];
    if ( category < 0 )
      return node.fallback;
    u = static_cast<unsigned>( category );
    const int word = mSubsets[static_cast<size_t>( node.subset ) + ( u >> 5 )];
    return ( word & ( 1 << ( u & 31 ) ) ) != 0 ? node.yes : node.no;
  }

  int a = node.catBegin;
  int b = node.catEnd;
  int c = a;
  while ( a < b )
  {
    // A match breaks out while a < b still holds, with c at the match; an exhausted range ends
    // with a >= b. The test after the loop depends on that difference.
    c = ( a + b ) >> 1;
    if ( ival < mCatMap[static_cast<size_t>( c )] )
      b = c;
    else if ( ival > mCatMap[static_cast<size_t>( c )] )
      a = c + 1;
    else
      break;
  }
  // The search ends without a match only for a category unseen in training.
  if ( a >= b )
    return node.fallback;
  u = static_cast<unsigned>( c - node.catBegin );
  const int word = mSubsets[static_cast<size_t>( node.subset ) + ( u >> 5 )];
  return ( word & ( 1 << ( u & 31 ) ) ) != 0 ? node.yes : node.no;
}

// Follows each tree to its leaf and lets finish() combine the leaves. votes must hold one counter
// per class label; it is cleared here for a classifier, so a caller can reuse it across samples.
// When false is returned, *result has not been written.
bool FlatTreeModel::evaluate( const float *sample, float *result, std::vector<int> &votes ) const
{
  double sum = 0;
  int lastClass = -1;
  if ( mClassifier )
    std::fill( votes.begin(), votes.end(), 0 );

  for ( const int root : mRoots )
  {
    int n = root;
    for ( ;; )
    {
      const Node &node = mNodes[static_cast<size_t>( n )];
      if ( node.var < 0 )
        break;
      const float value = sample[node.var];
      // Tested before the split kinds, since an ordered split would otherwise compare FLT_MAX as
      // an ordinary large number. A negative target means the substitute value had no valid
      // category.
      if ( value == FLT_MAX )
      {
        n = node.missing;
        if ( n < 0 )
          return false;
      }
      else if ( node.subset < 0 )
      {
        n = value <= node.threshold ? node.yes : node.no;
      }
      else
      {
        bool ok = true;
        n = categoryNext( node, value, &ok );
        if ( !ok )
          return false;
      }
    }
    const Node &leaf = mNodes[static_cast<size_t>( n )];
    if ( mClassifier )
    {
      lastClass = leaf.classIdx;
      ++votes[static_cast<size_t>( lastClass )];
    }
    else
    {
      sum += leaf.value;
    }
  }

  *result = finish( sum, votes.data(), lastClass );
  return true;
}

// A lone classification tree answers with lastClass and its votes are not read. With several trees
// the strict comparison gives a tie to the lower class index: votes 3, 5, 5 choose index 1.
float FlatTreeModel::finish( double sum, const int *votes, int lastClass ) const
{
  if ( mClassifier )
  {
    int best = lastClass;
    if ( mRoots.size() > 1 )
    {
      best = 0;
      for ( int i = 1; i < static_cast<int>( mClassLabels.size() ); ++i )
      {
        if ( votes[best] < votes[i] )
          best = i;
      }
    }
    sum = mClassLabels[static_cast<size_t>( best )];
  }
  if ( mExactMean && !mClassifier )
    return static_cast<float>( sum / static_cast<double>( mRoots.size() ) );
  return static_cast<float>( sum ) * mScale;
}

// One vote buffer serves the whole call, and being local it keeps concurrent calls apart. The
// first sample that fails ends the loop, so the results before it are valid and the later ones
// untouched.
bool FlatTreeModel::predict( const float *samples, std::size_t count, std::size_t stride, float *results ) const
{
  std::vector<int> votes( mClassLabels.size() );
  for ( std::size_t i = 0; i < count; ++i )
  {
    if ( !evaluate( samples + i * stride, results + i, votes ) )
      return false;
  }
  return true;
}

bool FlatTreeModel::setByteMethod( ByteMethod method )
{
  if ( method == ByteMethod::Walk && mByteNodes.empty() )
    return false;
  mByteMethod = method;
  return true;
}

// Stores in leaves[p] the index of the node where sample p ends in the given tree. It needs the
// tables of buildByteWalk() and room for n entries in leaves. The step count is fixed per tree, so
// no branch depends on the data.
void FlatTreeModel::walkBytes( const unsigned char *group, std::size_t n, std::size_t stride, std::size_t tree, int *leaves ) const
{
  const ByteNode *nodes = mByteNodes.data();
  const unsigned char *dirs = mByteDirs.data();
  const int root = mRoots[tree];
  const int depth = mDepths[tree];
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
        const ByteNode &node = nodes[at[l]];
        // The table offset plus the byte's value selects a 0 or 1, which in turn selects the
        // child, so ordered and categorical splits take the same path.
        at[l] = node.child[dirs[node.table + lanes[l * stride + static_cast<size_t>( node.var )]]];
      }
    }
#pragma GCC unroll 8
    for ( std::size_t l = 0; l < LANES; ++l )
      leaves[p + l] = at[l];
  }
  // Handles the samples that do not fill eight lanes: for n = 13 the loop above covers 0 to 7 and
  // this one 8 to 12.
  for ( ; p < n; ++p )
  {
    const unsigned char *sample = group + p * stride;
    int at = root;
    for ( int step = depth; step > 0; --step )
    {
      const ByteNode &node = nodes[at];
      at = node.child[dirs[node.table + sample[node.var]]];
    }
    leaves[p] = at;
  }
}

void FlatTreeModel::predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, float *results ) const
{
  if ( mByteMethod == ByteMethod::Floats )
  {
    std::vector<float> sample( static_cast<size_t>( mVarCount ) );
    std::vector<int> votes( mClassLabels.size() );
    for ( std::size_t i = 0; i < count; ++i )
    {
      const unsigned char *bytes = samples + i * stride;
      for ( int v = 0; v < mVarCount; ++v )
        sample[static_cast<size_t>( v )] = bytes[v];
      // The result flag can be ignored: evaluate() fails only for FLT_MAX or a fractional
      // category, and a converted byte is neither.
      evaluate( sample.data(), results + i, votes );
    }
    return;
  }

  // A group of samples goes through each tree together: the samples are independent, so the
  // processor overlaps their look-ups, and the tree's tables stay in cache for the whole group.
  constexpr std::size_t GROUP = 64;
  int leaves[GROUP];
  double sums[GROUP];
  const int classes = static_cast<int>( mClassLabels.size() );
  const bool voting = mClassifier && mRoots.size() > 1;
  // Each sample in the group has its own row of counters: with 3 classes, class 1 of sample 2 is
  // at 2 * 3 + 1 = 7.
  std::vector<int> votes( voting ? GROUP * static_cast<size_t>( classes ) : 0 );
  const double trees = static_cast<double>( mRoots.size() );

  for ( std::size_t first = 0; first < count; first += GROUP )
  {
    // The last group may be short: 150 samples are handled as 64, 64 and 22.
    const std::size_t n = std::min( GROUP, count - first );
    const unsigned char *group = samples + first * stride;
    float *out = results + first;
    std::fill( sums, sums + n, 0.0 );
    std::fill( votes.begin(), votes.end(), 0 );
    for ( size_t t = 0; t < mRoots.size(); ++t )
    {
      walkBytes( group, n, stride, t, leaves );
      if ( voting )
      {
        for ( std::size_t p = 0; p < n; ++p )
          ++votes[p * static_cast<size_t>( classes ) + static_cast<size_t>( mLeafClasses[static_cast<size_t>( leaves[p] )] )];
      }
      else if ( !mClassifier )
      {
        // Sums are kept in double and added in tree order, as in evaluate(), so both paths round
        // alike.
        for ( std::size_t p = 0; p < n; ++p )
          sums[p] += mLeafValues[static_cast<size_t>( leaves[p] )];
      }
    }
    // The same values finish() gives, without a call per sample in the common cases.
    if ( voting )
    {
      for ( std::size_t p = 0; p < n; ++p )
        out[p] = finish( 0, votes.data() + p * static_cast<size_t>( classes ), 0 );
    }
    else if ( mClassifier )
    {
      // Only one tree was walked in this case, so leaves still holds its result after the loop
      // over the trees.
      for ( std::size_t p = 0; p < n; ++p )
        out[p] = static_cast<float>( mClassLabels[static_cast<size_t>( mLeafClasses[static_cast<size_t>( leaves[p] )] )] );
    }
    else if ( mExactMean )
    {
      for ( std::size_t p = 0; p < n; ++p )
        out[p] = static_cast<float>( sums[p] / trees );
    }
    else
    {
      for ( std::size_t p = 0; p < n; ++p )
        out[p] = static_cast<float>( sums[p] ) * mScale;
    }
  }
}
