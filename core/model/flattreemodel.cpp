#include "flattreemodel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

#include <opencv2/core.hpp>

namespace
{
  bool cpuHasAvx2()
  {
#if defined( __x86_64__ ) || defined( __i386__ )
    static const bool has = [] {
      __builtin_cpu_init();
      return __builtin_cpu_supports( "avx2" ) != 0;
    }();
    return has;
#else
    return false;
#endif
  }

  // The tables that DTrees::predict uses but the public interface does not expose (variable
  // types, category maps, class labels, missing-value substitutes) are read back from the
  // model's own persistence, which writes exactly the tables a loaded model predicts with.
  struct ModelTables
  {
      bool classifier = false;
      int varCount = 0;
      std::vector<int> varIdx;
      std::vector<int> varType;
      std::vector<int> catOfs;
      std::vector<int> catMap;
      std::vector<int> classLabels;
      std::vector<float> missingSubst;
  };

  ModelTables readTables( const cv::ml::DTrees &model )
  {
    cv::FileStorage out( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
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
  const bool exactMean = mExactMean;
  const double voteThreshold = mVoteThreshold;
  *this = FlatTreeModel();
  mExactMean = exactMean;
  mVoteThreshold = voteThreshold;
  auto fail = [this, error, exactMean, voteThreshold]( const QString &message ) {
    *this = FlatTreeModel();
    mExactMean = exactMean;
    mVoteThreshold = voteThreshold;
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
    const long long low = mCatMap[static_cast<size_t>( a )];
    const long long high = mCatMap[static_cast<size_t>( b - 1 )];
    if ( high < low || high - low >= 65536 )
      continue;
    tableOffsets[static_cast<size_t>( vi )] = static_cast<int>( mCatIndex.size() );
    tableLows[static_cast<size_t>( vi )] = static_cast<int>( low );
    tableSizes[static_cast<size_t>( vi )] = static_cast<int>( high - low + 1 );
    const size_t offset = mCatIndex.size();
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
  buildByteWalk();
  buildMasks();
  buildVoteMasks();
  // A single tree's walk is a handful of steps, cheaper than the masks' fixed cost per sample.
  if ( mByteMasksReady && mRoots.size() > 1 )
    mByteMethod = ByteMethod::Masks;
  if ( mFloatMasksReady && mRoots.size() > 1 )
    mFloatMethod = FloatMethod::Masks;
  mWideVectors = cpuHasAvx2();
  return true;
}

void FlatTreeModel::buildByteWalk()
{
  mByteNodes.clear();
  mByteDirs.clear();
  mDepths.clear();

  // Ordered splits differ only in their threshold, so at most 257 distinct tables serve them all;
  // categorical splits often share their bit sets too. Sharing keeps the tables in cache.
  std::map<std::vector<unsigned char>, int> offsets;
  std::vector<unsigned char> dirs( 256 );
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
        deepest = std::max( deepest, depth );
        continue;
      }
      stack.emplace_back( node.yes, depth + 1 );
      if ( node.no != node.yes )
        stack.emplace_back( node.no, depth + 1 );
    }
    depths.push_back( deepest );
  }

  mByteNodes = std::move( nodes );
  mDepths = std::move( depths );
  mByteMethod = ByteMethod::Walk;
}

namespace
{
  //! Four words of a leaf mask row, ANDed and compared in one SSE2 instruction.
  using Words = std::uint32_t __attribute__( ( vector_size( 16 ) ) );
  //! Eight words, for processors with AVX2.
  using Words8 = std::uint32_t __attribute__( ( vector_size( 32 ) ) );
  using Counts = std::int32_t __attribute__( ( vector_size( 16 ) ) );
  constexpr int WORDS_PER_VECTOR = 4;
  //! Rows are padded to this many words, so that eight-word vectors serve them too.
  constexpr int ROW_ALIGN = 8;
  //! The mask tables are not built beyond this size: the walk is then the cheaper way.
  constexpr std::size_t MAX_MASK_BYTES = std::size_t( 16 ) << 20;

  // Every row starts on a four-word boundary (rows are whole multiples of ROW_ALIGN words, in
  // memory from operator new), so that loads fold into the instructions that use them.
  static_assert( __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= sizeof( Words ), "rows must be aligned to vectors" );

  template <typename V> inline void loadInto( V &v, const std::uint32_t *p )
  {
    std::memcpy( &v, __builtin_assume_aligned( p, sizeof( Words ) ), sizeof( V ) );
  }

  template <typename V> inline void andInto( V &v, const std::uint32_t *p )
  {
    V w;
    loadInto( w, p );
    v &= w;
  }

  template <typename V> inline void storeFrom( std::uint32_t *p, const V &v )
  {
    std::memcpy( __builtin_assume_aligned( p, sizeof( Words ) ), &v, sizeof( V ) );
  }

  //! Thresholds counted without a search by FlatTreeModel::floatBin().
  constexpr int FLOAT_BIN_WINDOW = 2;

  //! Returns the index of the first of the \a count \a thresholds at or above \a x; \a count for NaN.
  inline int binOf( const float *thresholds, int count, float x )
  {
    const float *base = thresholds;
    int n = count;
    while ( n > 1 )
    {
      const int half = n >> 1;
      base = !( x <= base[half] ) ? base + half : base;
      n -= half;
    }
    return static_cast<int>( base - thresholds ) + ( n > 0 && !( x <= *base ) ? 1 : 0 );
  }
} // namespace

void FlatTreeModel::buildMasks()
{
  mMaskWords = 0;
  mOneWordTrees = false;
  mTreeFirstWord.clear();
  mTreeWordCount.clear();
  mSlotValues.clear();
  mSlotPredictions.clear();
  mClassMasks.clear();
  mVoteMask.clear();
  mByteBands.clear();
  mByteRowOffsets.clear();
  mFloatBands.clear();
  mThresholds.clear();
  mBucketStarts.clear();
  mMasks.clear();
  mFullMask.clear();
  mByteMasksReady = false;
  mFloatMasksReady = false;

  // Every leaf's path, as the conditions it sets on each variable: the node and the child taken.
  struct Condition
  {
      int node;
      int child;
      int slot;
  };
  std::vector<std::vector<Condition>> conditions( static_cast<size_t>( mVarCount ) );
  std::vector<int> slotNodes;
  std::vector<int> visitedBy( mNodes.size(), -1 );
  std::vector<int> firstWord;
  std::vector<int> wordCount;
  struct Step
  {
      int node;
      int parent;
      int depth;
  };
  std::vector<Step> stack;
  std::vector<std::pair<int, int>> path;
  int words = 0;
  for ( size_t t = 0; t < mRoots.size(); ++t )
  {
    int leaves = 0;
    stack.assign( 1, { mRoots[t], -1, 0 } );
    while ( !stack.empty() )
    {
      const Step step = stack.back();
      stack.pop_back();
      // A node reached twice in one tree (shared or in a cycle) has no single path: left to the walk.
      if ( visitedBy[static_cast<size_t>( step.node )] == static_cast<int>( t ) )
        return;
      visitedBy[static_cast<size_t>( step.node )] = static_cast<int>( t );
      path.resize( static_cast<size_t>( step.depth ) );
      if ( step.depth > 0 )
        path.back() = { step.parent, step.node };
      const Node &node = mNodes[static_cast<size_t>( step.node )];
      if ( node.var >= 0 )
      {
        stack.push_back( { node.no, step.node, step.depth + 1 } );
        stack.push_back( { node.yes, step.node, step.depth + 1 } );
        continue;
      }
      const int slot = words * 32 + leaves;
      ++leaves;
      if ( static_cast<size_t>( slot ) >= slotNodes.size() )
        slotNodes.resize( static_cast<size_t>( slot ) + 1, -1 );
      slotNodes[static_cast<size_t>( slot )] = step.node;
      for ( const auto &[from, to] : path )
        conditions[static_cast<size_t>( mNodes[static_cast<size_t>( from )].var )].push_back( { from, to, slot } );
    }
    firstWord.push_back( words );
    wordCount.push_back( ( leaves + 31 ) / 32 );
    words += wordCount.back();
  }
  const int rowWords = ( words + ROW_ALIGN - 1 ) / ROW_ALIGN * ROW_ALIGN;
  slotNodes.resize( static_cast<size_t>( rowWords ) * 32, -1 );

  std::vector<int> tested;
  for ( int var = 0; var < mVarCount; ++var )
  {
    if ( !conditions[static_cast<size_t>( var )].empty() )
      tested.push_back( var );
  }
  const std::size_t rowBytes = static_cast<std::size_t>( rowWords ) * sizeof( std::uint32_t );

  std::vector<std::uint32_t> full( static_cast<size_t>( rowWords ), 0 );
  for ( size_t slot = 0; slot < slotNodes.size(); ++slot )
  {
    if ( slotNodes[slot] >= 0 )
      full[slot >> 5] |= 1u << ( slot & 31 );
  }

  // The row of a variable whose splits send a value the way \a next says (the next node, -1 when
  // the value cannot be evaluated this way): the leaves whose conditions on it all hold.
  std::vector<std::uint32_t> row( static_cast<size_t>( rowWords ) );
  auto makeRow = [&]( int var, auto next ) {
    row = full;
    for ( const Condition &c : conditions[static_cast<size_t>( var )] )
    {
      const int to = next( mNodes[static_cast<size_t>( c.node )] );
      if ( to < 0 )
        return false;
      if ( to != c.child )
        row[static_cast<size_t>( c.slot ) >> 5] &= ~( 1u << ( c.slot & 31 ) );
    }
    return true;
  };

  mMaskWords = rowWords;
  mOneWordTrees = true;
  for ( size_t t = 0; t < firstWord.size(); ++t )
  {
    if ( wordCount[t] != 1 || firstWord[t] != static_cast<int>( t ) )
      mOneWordTrees = false;
  }
  mTreeFirstWord = std::move( firstWord );
  mTreeWordCount = std::move( wordCount );
  mFullMask = full;
  mSlotValues.assign( slotNodes.size(), 0 );
  mSlotPredictions.assign( slotNodes.size(), 0 );
  const size_t classes = mClassifier ? mClassLabels.size() : 0;
  mClassMasks.assign( classes * static_cast<size_t>( rowWords ), 0 );
  for ( size_t slot = 0; slot < slotNodes.size(); ++slot )
  {
    if ( slotNodes[slot] < 0 )
      continue;
    const Node &leaf = mNodes[static_cast<size_t>( slotNodes[slot] )];
    mSlotValues[slot] = leaf.value;
    mSlotPredictions[slot] = mClassifier ? mClassLabels[static_cast<size_t>( leaf.classIdx )] : leaf.value;
    if ( mClassifier )
      mClassMasks[static_cast<size_t>( leaf.classIdx ) * static_cast<size_t>( rowWords ) + ( slot >> 5 )] |= 1u << ( slot & 31 );
  }
  mByteBands = tested;

  bool ordered = true;
  for ( const Node &node : mNodes )
  {
    if ( node.var >= 0 && ( node.subset >= 0 || std::isnan( node.threshold ) ) )
      ordered = false;
  }
  if ( !ordered )
  {
    // Categorical splits, for 8-bit values only: one row per distinct row of each variable's 256 values.
    if ( tested.size() * 256 * rowBytes > MAX_MASK_BYTES )
      return;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> byteOffsets;
    std::map<std::vector<std::uint32_t>, std::uint32_t> known;
    for ( const int var : tested )
    {
      for ( int v = 0; v < 256; ++v )
      {
        const float value = static_cast<float>( v );
        const bool ok = makeRow( var, [this, value]( const Node &node ) {
          if ( node.subset < 0 )
            return value <= node.threshold ? node.yes : node.no;
          bool whole = true;
          const int next = categoryNext( node, value, &whole );
          return whole && ( next == node.yes || next == node.no ) ? next : -1;
        } );
        if ( !ok )
          return;
        const auto found = known.find( row );
        if ( found != known.end() )
        {
          byteOffsets.push_back( found->second );
          continue;
        }
        const auto offset = static_cast<std::uint32_t>( masks.size() );
        masks.insert( masks.end(), row.begin(), row.end() );
        known.emplace( row, offset );
        byteOffsets.push_back( offset );
      }
    }
    mByteRowOffsets = std::move( byteOffsets );
    mMasks = std::move( masks );
    mByteMasksReady = true;
    return;
  }

  // Ordered splits: a variable's distinct thresholds cut its values into ranges that every split
  // sends one way, plus the missing value (FLT_MAX). Float and 8-bit values share the rows.
  std::vector<FloatBand> bands;
  std::vector<float> thresholds;
  std::size_t rowCount = 0;
  for ( const int var : tested )
  {
    FloatBand band;
    band.var = var;
    // Framed by -inf and by FLOAT_BIN_WINDOW times +inf, so that floatBin() reads past neither end.
    thresholds.push_back( -std::numeric_limits<float>::infinity() );
    band.firstThreshold = static_cast<int>( thresholds.size() );
    for ( const Condition &c : conditions[static_cast<size_t>( var )] )
      thresholds.push_back( mNodes[static_cast<size_t>( c.node )].threshold );
    std::sort( thresholds.begin() + band.firstThreshold, thresholds.end() );
    thresholds.erase( std::unique( thresholds.begin() + band.firstThreshold, thresholds.end() ), thresholds.end() );
    band.thresholds = static_cast<int>( thresholds.size() ) - band.firstThreshold;
    thresholds.insert( thresholds.end(), FLOAT_BIN_WINDOW, std::numeric_limits<float>::infinity() );
    rowCount += static_cast<size_t>( band.thresholds ) + 2;
    bands.push_back( band );
  }
  if ( rowCount * rowBytes > MAX_MASK_BYTES )
    return;
  std::vector<std::uint32_t> masks;
  masks.reserve( rowCount * static_cast<size_t>( rowWords ) );
  std::vector<std::uint32_t> byteOffsets;
  for ( FloatBand &band : bands )
  {
    band.rowOffset = static_cast<int>( masks.size() );
    // Each range is represented by its upper threshold; NaN stands for the values above them all.
    const float *first = thresholds.data() + band.firstThreshold;
    for ( int k = 0; k <= band.thresholds; ++k )
    {
      const float value = k < band.thresholds ? first[k] : std::numeric_limits<float>::quiet_NaN();
      makeRow( band.var, [value]( const Node &node ) { return value <= node.threshold ? node.yes : node.no; } );
      masks.insert( masks.end(), row.begin(), row.end() );
    }
    if ( makeRow( band.var, []( const Node &node ) { return node.missing == node.yes || node.missing == node.no ? node.missing : -1; } ) )
    {
      band.missingOffset = static_cast<int>( masks.size() );
      masks.insert( masks.end(), row.begin(), row.end() );
    }
    for ( int v = 0; v < 256; ++v )
      byteOffsets.push_back( static_cast<std::uint32_t>( band.rowOffset + binOf( first, band.thresholds, static_cast<float>( v ) ) * rowWords ) );
  }

  std::vector<int> bucketStarts;
  for ( FloatBand &band : bands )
  {
    const float *first = thresholds.data() + band.firstThreshold;
    const int count = band.thresholds;
    int buckets = 1;
    while ( buckets < 4 * count && buckets < 8192 )
      buckets *= 2;
    const float scale = static_cast<float>( buckets / ( static_cast<double>( first[count - 1] ) - first[0] ) );
    band.low = first[0];
    band.scale = std::isfinite( scale ) && scale > 0 ? scale : 0.f;
    band.buckets = band.scale > 0 ? buckets : 1;
    band.firstBucket = static_cast<int>( bucketStarts.size() );
    // The bucket of a value never decreases with the value, so a threshold in a lower bucket is
    // below every value of a bucket and one in a higher bucket above it: only a bucket's own
    // thresholds need comparing. Buckets with more than FLOAT_BIN_WINDOW of them are marked for
    // the whole search.
    int j = 0;
    for ( int i = 0; i < band.buckets; ++i )
    {
      const int start = j;
      while ( j < count && bucketOf( band, first[j] ) <= i )
        ++j;
      bucketStarts.push_back( j - start <= FLOAT_BIN_WINDOW ? start : -1 );
    }
  }
  mFloatBands = std::move( bands );
  mBucketStarts = std::move( bucketStarts );
  mThresholds = std::move( thresholds );
  mMasks = std::move( masks );
  mByteRowOffsets = std::move( byteOffsets );
  mByteMasksReady = true;
  mFloatMasksReady = true;
}

inline int FlatTreeModel::bucketOf( const FloatBand &band, float value )
{
  // NaN and -inf land in the first bucket, +inf in the last.
  return static_cast<int>( std::min( std::max( 0.f, ( value - band.low ) * band.scale ), static_cast<float>( band.buckets - 1 ) ) );
}

inline int FlatTreeModel::floatBin( const FloatBand &band, float value ) const
{
  const float *thresholds = mThresholds.data() + band.firstThreshold;
  const int start = mBucketStarts[static_cast<size_t>( band.firstBucket + bucketOf( band, value ) )];
  // Past the bucket's own thresholds the next ones are above the value and count nothing.
  static_assert( FLOAT_BIN_WINDOW == 2, "the window is counted in two comparisons" );
  if ( start >= 0 && !std::isnan( value ) )
    return start + ( thresholds[start] < value ? 1 : 0 ) + ( thresholds[start + 1] < value ? 1 : 0 );
  return binOf( thresholds, band.thresholds, value );
}

void FlatTreeModel::buildVoteMasks()
{
  auto prediction = [this]( const Node &leaf ) { return mClassifier ? static_cast<double>( mClassLabels[static_cast<size_t>( leaf.classIdx )] ) : leaf.value; };
  mLeafVotes.assign( mNodes.size(), 0 );
  for ( size_t i = 0; i < mNodes.size(); ++i )
  {
    if ( mNodes[i].var < 0 )
      mLeafVotes[i] = prediction( mNodes[i] ) >= mVoteThreshold ? 1 : 0;
  }
  mVoteMask.assign( static_cast<size_t>( mMaskWords ), 0 );
  for ( size_t slot = 0; slot < mSlotPredictions.size(); ++slot )
  {
    if ( ( mFullMask[slot >> 5] & ( 1u << ( slot & 31 ) ) ) != 0 && mSlotPredictions[slot] >= mVoteThreshold )
      mVoteMask[slot >> 5] |= 1u << ( slot & 31 );
  }
}

void FlatTreeModel::setVoteThreshold( double threshold )
{
  mVoteThreshold = threshold;
  buildVoteMasks();
}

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

template <bool VOTES> bool FlatTreeModel::evaluate( const float *sample, Tally &tally, std::vector<int> &votes ) const
{
  tally = Tally();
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
    if ( VOTES )
      tally.presence += mLeafVotes[static_cast<size_t>( n )];
    if ( mClassifier )
    {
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

float FlatTreeModel::meanOf( double sum, const int *votes, int lastClass ) const
{
  const double trees = static_cast<double>( mRoots.size() );
  if ( !mClassifier )
    return static_cast<float>( sum / trees );
  if ( mRoots.size() == 1 )
    return static_cast<float>( mClassLabels[static_cast<size_t>( lastClass )] );
  double labels = 0;
  for ( size_t k = 0; k < mClassLabels.size(); ++k )
    labels += static_cast<double>( votes[k] ) * mClassLabels[k];
  return static_cast<float>( labels / trees );
}

void FlatTreeModel::store( const Tally &tally, const int *votes, const Outputs &outputs, std::size_t i ) const
{
  if ( outputs.values )
    outputs.values[i] = finish( tally.sum, votes, tally.lastClass );
  if ( outputs.means )
    outputs.means[i] = meanOf( tally.sum, votes, tally.lastClass );
  if ( outputs.votes )
    outputs.votes[i] = tally.presence;
}

namespace
{
  //! Samples evaluated together by the leaf masks.
  constexpr std::size_t MASK_GROUP = 8;
  /**
   * A group's results are interleaved in units of this many words: unit u of sample p is at
   * ( u * MASK_GROUP + p ) * MASK_UNIT words, so that one word of every sample of the group lies
   * in one 256-byte stretch, each at a fixed distance from the first.
   */
  constexpr int MASK_UNIT = ROW_ALIGN;

  //! Rows whose shared words with each sample's results andGroup() counts as it goes.
  constexpr int MAX_COUNTED = 2;

  /**
   * The rows a group of samples is evaluated with: the row of variable b of sample p starts at
   * masks + offsets[b * stride + p]; \a counted rows (of \a rowWords words each, from
   * countMasks on) are compared with each sample's results.
   */
  struct GroupRows
  {
      const std::uint32_t *masks;
      const std::uint32_t *offsets;
      std::size_t stride;
      std::size_t bandCount;
      const std::uint32_t *full;
      const std::uint32_t *countMasks;
      int counted;
      int rowWords;
  };

  /**
   * Writes, for the \a n samples of a group, the AND of each one's rows of \a units units to
   * \a acc; samples n and up get rows.full, a valid row, so that every tree still has its one leaf
   * there. For each sample and each of the COUNTED rows rows.countMasks, writes to
   * counts[p * MAX_COUNTED + r] the number of words its results share with that row: with one
   * leaf bit per tree in the results and no tree sharing a word, the number of trees whose leaf is
   * in the row. \a V is the vector type, \a BANDS the variable count (0: any, rows.bandCount).
   */
  template <typename V, int BANDS, int COUNTED>
  __attribute__( ( always_inline ) ) inline void andGroup( const GroupRows &rows, std::size_t n, std::uint32_t *acc, int units, int *counts )
  {
    using Flags = decltype( V() != V() );
    constexpr int PER = static_cast<int>( sizeof( V ) / sizeof( std::uint32_t ) );
    const V zero = {};
    for ( std::size_t p = 0; p < MASK_GROUP; ++p )
    {
      std::uint32_t *out = acc + p * MASK_UNIT;
      if ( p >= n )
      {
        for ( int u = 0; u < units; ++u )
          std::memcpy( out + static_cast<size_t>( u ) * MASK_GROUP * MASK_UNIT, rows.full + u * MASK_UNIT, MASK_UNIT * sizeof( std::uint32_t ) );
        continue;
      }
      const std::uint32_t *first = rows.masks + rows.offsets[p];
      const std::uint32_t *bands[BANDS > 1 ? BANDS : 1];
      if ( BANDS > 1 )
      {
#pragma GCC unroll 8
        for ( int b = 1; b < BANDS; ++b )
          bands[b] = rows.masks + rows.offsets[static_cast<size_t>( b ) * rows.stride + p];
      }
      Flags shared[COUNTED > 0 ? COUNTED : 1] = {};
      for ( int u = 0; u < units; ++u )
      {
#pragma GCC unroll 2
        for ( int h = 0; h < MASK_UNIT; h += PER )
        {
          const int w = u * MASK_UNIT + h;
          V x;
          loadInto( x, first + w );
          if ( BANDS > 0 )
          {
#pragma GCC unroll 8
            for ( int b = 1; b < BANDS; ++b )
              andInto( x, bands[b] + w );
          }
          else
          {
            for ( size_t b = 1; b < rows.bandCount; ++b )
              andInto( x, rows.masks + rows.offsets[b * rows.stride + p] + w );
          }
          storeFrom( out + static_cast<size_t>( u ) * MASK_GROUP * MASK_UNIT + h, x );
#pragma GCC unroll 2
          for ( int r = 0; r < COUNTED; ++r )
          {
            V m = x;
            andInto( m, rows.countMasks + r * rows.rowWords + w );
            shared[r] += m != zero;
          }
        }
      }
      for ( int r = 0; r < COUNTED; ++r )
      {
        int total = 0;
        for ( int l = 0; l < PER; ++l )
          total -= shared[r][l];
        counts[p * MAX_COUNTED + static_cast<size_t>( r )] = total;
      }
    }
  }

  template <typename V, int COUNTED>
  __attribute__( ( always_inline ) ) inline void andGroupBands( const GroupRows &rows, std::size_t n, std::uint32_t *acc, int units, int *counts )
  {
    switch ( rows.bandCount )
    {
      case 1:
        return andGroup<V, 1, COUNTED>( rows, n, acc, units, counts );
      case 2:
        return andGroup<V, 2, COUNTED>( rows, n, acc, units, counts );
      case 3:
        return andGroup<V, 3, COUNTED>( rows, n, acc, units, counts );
      case 4:
        return andGroup<V, 4, COUNTED>( rows, n, acc, units, counts );
      case 5:
        return andGroup<V, 5, COUNTED>( rows, n, acc, units, counts );
      case 6:
        return andGroup<V, 6, COUNTED>( rows, n, acc, units, counts );
      case 7:
        return andGroup<V, 7, COUNTED>( rows, n, acc, units, counts );
      case 8:
        return andGroup<V, 8, COUNTED>( rows, n, acc, units, counts );
      default:
        return andGroup<V, 0, COUNTED>( rows, n, acc, units, counts );
    }
  }

  template <typename V>
  __attribute__( ( always_inline ) ) inline void andGroupAny( const GroupRows &rows, std::size_t n, std::uint32_t *acc, int units, int *counts )
  {
    static_assert( MAX_COUNTED == 2, "one case per count" );
    switch ( rows.counted )
    {
      case 0:
        return andGroupBands<V, 0>( rows, n, acc, units, counts );
      case 1:
        return andGroupBands<V, 1>( rows, n, acc, units, counts );
      default:
        return andGroupBands<V, 2>( rows, n, acc, units, counts );
    }
  }

  using AndGroupFunction = void ( * )( const GroupRows &, std::size_t, std::uint32_t *, int, int * );

  void andGroupSse2( const GroupRows &rows, std::size_t n, std::uint32_t *acc, int units, int *counts )
  {
    andGroupAny<Words>( rows, n, acc, units, counts );
  }

#if defined( __x86_64__ ) || defined( __i386__ )
  // The same ANDs eight words at a time, where the processor has AVX2: the results are the same bits.
  __attribute__( ( target( "avx2" ) ) ) void andGroupAvx2( const GroupRows &rows, std::size_t n, std::uint32_t *acc, int units, int *counts )
  {
    andGroupAny<Words8>( rows, n, acc, units, counts );
  }
#endif

  AndGroupFunction andGroupFunction( bool wide )
  {
#if defined( __x86_64__ ) || defined( __i386__ )
    if ( wide )
      return andGroupAvx2;
#else
    ( void ) wide;
#endif
    return andGroupSse2;
  }

  //! Returns the word \a w of sample \a p in a group's interleaved results.
  inline std::uint32_t groupWord( const std::uint32_t *acc, std::size_t p, int w )
  {
    return acc[( static_cast<size_t>( w / MASK_UNIT ) * MASK_GROUP + p ) * MASK_UNIT + static_cast<size_t>( w % MASK_UNIT )];
  }

  /**
   * Returns the number of words of sample \a p's results in a group that share a bit with the row
   * \a mask: with one leaf bit per tree in the results and no tree sharing a word, that is the
   * number of trees whose leaf is in the mask.
   */
  inline int countSharedInGroup( const std::uint32_t *acc, std::size_t p, const std::uint32_t *mask, int units )
  {
    Counts count = {};
    const Words zero = {};
    const std::uint32_t *a = acc + p * MASK_UNIT;
    for ( int u = 0; u < units; ++u )
    {
      const std::uint32_t *at = a + static_cast<size_t>( u ) * MASK_GROUP * MASK_UNIT;
      const std::uint32_t *m = mask + u * MASK_UNIT;
      Words x;
      Words y;
      loadInto( x, at );
      loadInto( y, at + WORDS_PER_VECTOR );
      andInto( x, m );
      andInto( y, m + WORDS_PER_VECTOR );
      count += x != zero;
      count += y != zero;
    }
    return -( count[0] + count[1] + count[2] + count[3] );
  }

  /**
   * Adds, for each of the MASK_GROUP samples of a group's interleaved results and in tree order,
   * the value of the leaf of each of \a trees one-word trees: eight independent chains, a few
   * instructions per tree and sample. Pairing the chains into vectors would cost more than it saves.
   */
  __attribute__( ( optimize( "no-tree-slp-vectorize" ) ) ) void sumLeaves( const std::uint32_t *acc, const double *values, std::size_t trees, double *sums )
  {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    auto add = [&]( const std::uint32_t *a, const double *v ) {
      s0 += v[static_cast<unsigned>( __builtin_ctz( a[0 * MASK_UNIT] ) )];
      s1 += v[static_cast<unsigned>( __builtin_ctz( a[1 * MASK_UNIT] ) )];
      s2 += v[static_cast<unsigned>( __builtin_ctz( a[2 * MASK_UNIT] ) )];
      s3 += v[static_cast<unsigned>( __builtin_ctz( a[3 * MASK_UNIT] ) )];
      s4 += v[static_cast<unsigned>( __builtin_ctz( a[4 * MASK_UNIT] ) )];
      s5 += v[static_cast<unsigned>( __builtin_ctz( a[5 * MASK_UNIT] ) )];
      s6 += v[static_cast<unsigned>( __builtin_ctz( a[6 * MASK_UNIT] ) )];
      s7 += v[static_cast<unsigned>( __builtin_ctz( a[7 * MASK_UNIT] ) )];
    };
    // MASK_UNIT trees share a unit of each sample: tree t of sample p is word ( t / 8 * 8 + p ) * 8 + t % 8.
    std::size_t t = 0;
    for ( ; t + MASK_UNIT <= trees; t += MASK_UNIT, acc += MASK_GROUP * MASK_UNIT, values += 32 * MASK_UNIT )
    {
#pragma GCC unroll 1
      for ( int lane = 0; lane < MASK_UNIT; ++lane )
        add( acc + lane, values + 32 * lane );
    }
    for ( std::size_t lane = 0; t < trees; ++t, ++lane )
      add( acc + lane, values + 32 * lane );
    sums[0] = s0;
    sums[1] = s1;
    sums[2] = s2;
    sums[3] = s3;
    sums[4] = s4;
    sums[5] = s5;
    sums[6] = s6;
    sums[7] = s7;
  }
  static_assert( MASK_GROUP == 8, "sumLeaves() keeps eight chains" );
} // namespace

template <typename Rows> void FlatTreeModel::evaluateMasks( std::size_t count, Rows rows, const Outputs &outputs, std::vector<std::size_t> *walked ) const
{
  // A group of samples: their rows are ANDed first, then each tree's leaf is read for the whole
  // group, so that the group's sums in tree order are independent chains that overlap.
  constexpr std::size_t GROUP = MASK_GROUP;
  const int words = mMaskWords;
  const int units = words / MASK_UNIT;
  const size_t rowWords = static_cast<size_t>( words );
  const size_t trees = mRoots.size();
  const size_t classes = mClassifier ? mClassLabels.size() : 0;
  const bool needSums = !mClassifier && ( outputs.values || outputs.means );
  const bool needClasses = mClassifier && ( outputs.values || outputs.means );
  std::vector<std::uint32_t> acc( GROUP * rowWords );
  std::vector<int> classVotes( std::max<size_t>( classes, 1 ) );
  // The votes of all classes but the last (each tree votes for one class, so the last has the
  // votes the others lack) and the trees voting are counted while the rows are ANDed, when they
  // fit in the rows counted there; otherwise afterwards.
  std::vector<const std::uint32_t *> countedRows;
  if ( needClasses )
  {
    for ( size_t k = 0; k + 1 < classes; ++k )
      countedRows.push_back( mClassMasks.data() + k * rowWords );
  }
  if ( outputs.votes )
    countedRows.push_back( mVoteMask.data() );
  const bool countWhileAnding = countedRows.size() <= static_cast<size_t>( MAX_COUNTED );
  std::vector<std::uint32_t> countMasks;
  if ( countWhileAnding )
  {
    for ( const std::uint32_t *row : countedRows )
      countMasks.insert( countMasks.end(), row, row + rowWords );
  }
  int counts[GROUP * MAX_COUNTED] = {};
  // The rows of a block of samples are found variable by variable first: each variable's search
  // then runs over many samples with its tables at hand, and the searches overlap.
  constexpr std::size_t BLOCK = 256;
  const size_t bands = rows.bands();
  const size_t bandCount = std::max<size_t>( bands, 1 );
  std::vector<std::uint32_t> offsets( BLOCK * bandCount, 0 );
  bool walk[BLOCK] = {};
  const AndGroupFunction andRows = andGroupFunction( mWideVectors );
  const GroupRows groupRows = { bands > 0 ? rows.masks() : mFullMask.data(),
                                nullptr,
                                BLOCK,
                                bandCount,
                                mFullMask.data(),
                                countMasks.data(),
                                countWhileAnding ? static_cast<int>( countedRows.size() ) : 0,
                                words };
  const double treeCount = static_cast<double>( trees );

  for ( std::size_t block = 0; block < count; block += BLOCK )
  {
    const std::size_t inBlock = std::min( BLOCK, count - block );
    if ( bands > 0 )
      rows( block, inBlock, offsets.data(), BLOCK, walk );
    for ( std::size_t inGroup = 0; inGroup < inBlock; inGroup += GROUP )
    {
      const std::size_t first = block + inGroup;
      const std::size_t n = std::min( GROUP, inBlock - inGroup );
      GroupRows group = groupRows;
      group.offsets = offsets.data() + inGroup;
      andRows( group, n, acc.data(), units, counts );
      for ( std::size_t p = 0; p < n && walked; ++p )
      {
        if ( walk[inGroup + p] )
          walked->push_back( first + p );
      }

      double sums[GROUP] = {};
      if ( needSums && mOneWordTrees )
      {
        sumLeaves( acc.data(), mSlotValues.data(), trees, sums );
      }
      else if ( needSums )
      {
        for ( size_t t = 0; t < trees; ++t )
        {
          const int firstWord = mTreeFirstWord[t];
          const int wordCount = mTreeWordCount[t];
          for ( std::size_t p = 0; p < n; ++p )
          {
            int w = firstWord;
            while ( w + 1 < firstWord + wordCount && groupWord( acc.data(), p, w ) == 0 )
              ++w;
            sums[p] += mSlotValues[static_cast<size_t>( w ) * 32 + static_cast<size_t>( __builtin_ctz( groupWord( acc.data(), p, w ) ) )];
          }
        }
      }

      for ( std::size_t p = 0; p < n; ++p )
      {
        const std::size_t i = first + p;
        auto countOf = [&]( size_t r ) { return countWhileAnding ? counts[p * MAX_COUNTED + r] : countSharedInGroup( acc.data(), p, countedRows[r], units ); };
        int *votes = classVotes.data();
        int best = 0;
        if ( needClasses )
        {
          int counted = 0;
          for ( size_t k = 0; k + 1 < classes; ++k )
          {
            votes[k] = countOf( k );
            counted += votes[k];
          }
          votes[classes - 1] = static_cast<int>( trees ) - counted;
          // The first of the classes with the most votes, as OpenCV picks it.
          for ( size_t k = 1; k < classes; ++k )
          {
            if ( votes[k] > votes[best] )
              best = static_cast<int>( k );
          }
        }
        // The values finish() gives, without its call.
        if ( outputs.values )
        {
          if ( mClassifier )
            outputs.values[i] = static_cast<float>( mClassLabels[static_cast<size_t>( best )] );
          else
            outputs.values[i] = mExactMean ? static_cast<float>( sums[p] / treeCount ) : static_cast<float>( sums[p] ) * mScale;
        }
        if ( outputs.means )
          outputs.means[i] = meanOf( sums[p], votes, best );
        if ( outputs.votes )
          outputs.votes[i] = countOf( countedRows.size() - 1 );
      }
    }
  }
}

bool FlatTreeModel::predict( const float *samples, std::size_t count, std::size_t stride, float *results ) const
{
  Outputs outputs;
  outputs.values = results;
  return predict( samples, count, stride, outputs );
}

bool FlatTreeModel::predict( const float *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const
{
  std::vector<int> votes( mClassLabels.size() );
  Tally tally;
  if ( mFloatMethod == FloatMethod::Masks )
  {
    struct Rows
    {
        const FlatTreeModel &model;
        const float *samples;
        std::size_t stride;
        size_t bands() const { return model.mFloatBands.size(); }
        const std::uint32_t *masks() const { return model.mMasks.data(); }
        //! Word offsets of the rows of samples first to first + n - 1, variable by variable.
        void operator()( std::size_t first, std::size_t n, std::uint32_t *offsets, std::size_t offsetStride, bool *walk ) const
        {
          const std::uint32_t words = static_cast<std::uint32_t>( model.mMaskWords );
          std::fill( walk, walk + n, false );
          for ( size_t b = 0; b < model.mFloatBands.size(); ++b )
          {
            const FloatBand band = model.mFloatBands[b];
            const float *values = samples + first * stride + static_cast<size_t>( band.var );
            std::uint32_t *out = offsets + b * offsetStride;
            const std::uint32_t rowOffset = static_cast<std::uint32_t>( band.rowOffset );
            for ( std::size_t p = 0; p < n; ++p )
            {
              const float value = values[p * stride];
              if ( value == FLT_MAX )
              {
                walk[p] = walk[p] || band.missingOffset < 0;
                out[p] = static_cast<std::uint32_t>( band.missingOffset >= 0 ? band.missingOffset : band.rowOffset );
                continue;
              }
              out[p] = rowOffset + static_cast<std::uint32_t>( model.floatBin( band, value ) ) * words;
            }
          }
        }
    };
    // Samples with a missing value where a split cannot take one go the walk's way, which fails as OpenCV does.
    std::vector<std::size_t> walked;
    evaluateMasks( count, Rows { *this, samples, stride }, outputs, &walked );
    for ( const std::size_t i : walked )
    {
      if ( !evaluate<true>( samples + i * stride, tally, votes ) )
        return false;
      store( tally, votes.data(), outputs, i );
    }
    return true;
  }

  if ( !outputs.means && !outputs.votes )
  {
    for ( std::size_t i = 0; i < count; ++i )
    {
      if ( !evaluate<false>( samples + i * stride, tally, votes ) )
        return false;
      if ( outputs.values )
        outputs.values[i] = finish( tally.sum, votes.data(), tally.lastClass );
    }
    return true;
  }
  for ( std::size_t i = 0; i < count; ++i )
  {
    if ( !evaluate<true>( samples + i * stride, tally, votes ) )
      return false;
    store( tally, votes.data(), outputs, i );
  }
  return true;
}

bool FlatTreeModel::setByteMethod( ByteMethod method )
{
  if ( ( method == ByteMethod::Walk && mByteNodes.empty() ) || ( method == ByteMethod::Masks && !mByteMasksReady ) )
    return false;
  mByteMethod = method;
  return true;
}

bool FlatTreeModel::setWideVectors( bool wide )
{
  if ( wide && !cpuHasAvx2() )
    return false;
  mWideVectors = wide;
  return true;
}

bool FlatTreeModel::setFloatMethod( FloatMethod method )
{
  if ( method == FloatMethod::Masks && !mFloatMasksReady )
    return false;
  mFloatMethod = method;
  return true;
}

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
      const ByteNode &node = nodes[at];
      at = node.child[dirs[node.table + sample[node.var]]];
    }
    leaves[p] = at;
  }
}

void FlatTreeModel::predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, float *results ) const
{
  Outputs outputs;
  outputs.values = results;
  predictBytes( samples, count, stride, outputs );
}

void FlatTreeModel::predictBytes( const unsigned char *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const
{
  if ( mByteMethod == ByteMethod::Floats )
  {
    std::vector<float> sample( static_cast<size_t>( mVarCount ) );
    std::vector<int> votes( mClassLabels.size() );
    Tally tally;
    for ( std::size_t i = 0; i < count; ++i )
    {
      const unsigned char *bytes = samples + i * stride;
      for ( int v = 0; v < mVarCount; ++v )
        sample[static_cast<size_t>( v )] = bytes[v];
      evaluate<true>( sample.data(), tally, votes );
      store( tally, votes.data(), outputs, i );
    }
    return;
  }

  if ( mByteMethod == ByteMethod::Masks )
  {
    struct Rows
    {
        const FlatTreeModel &model;
        const unsigned char *samples;
        std::size_t stride;
        size_t bands() const { return model.mByteBands.size(); }
        const std::uint32_t *masks() const { return model.mMasks.data(); }
        void operator()( std::size_t first, std::size_t n, std::uint32_t *offsets, std::size_t offsetStride, bool *walk ) const
        {
          for ( size_t b = 0; b < model.mByteBands.size(); ++b )
          {
            const unsigned char *values = samples + first * stride + static_cast<size_t>( model.mByteBands[b] );
            const std::uint32_t *table = model.mByteRowOffsets.data() + b * 256;
            std::uint32_t *out = offsets + b * offsetStride;
            for ( std::size_t p = 0; p < n; ++p )
              out[p] = table[values[p * stride]];
          }
          std::fill( walk, walk + n, false );
        }
    };
    evaluateMasks( count, Rows { *this, samples, stride }, outputs, nullptr );
    return;
  }

  walkBytesOutputs( samples, count, stride, outputs );
}

void FlatTreeModel::walkBytesOutputs( const unsigned char *samples, std::size_t count, std::size_t stride, const Outputs &outputs ) const
{
  // A group of samples goes through each tree together: the samples are independent, so the
  // processor overlaps their look-ups, and the tree's tables stay in cache for the whole group.
  constexpr std::size_t GROUP = 64;
  int leaves[GROUP];
  double sums[GROUP];
  int presence[GROUP];
  const int classes = static_cast<int>( mClassLabels.size() );
  const bool voting = mClassifier && mRoots.size() > 1;
  std::vector<int> votes( voting ? GROUP * static_cast<size_t>( classes ) : 0 );
  const double trees = static_cast<double>( mRoots.size() );

  for ( std::size_t first = 0; first < count; first += GROUP )
  {
    const std::size_t n = std::min( GROUP, count - first );
    const unsigned char *group = samples + first * stride;
    std::fill( sums, sums + n, 0.0 );
    std::fill( presence, presence + n, 0 );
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
        for ( std::size_t p = 0; p < n; ++p )
          sums[p] += mLeafValues[static_cast<size_t>( leaves[p] )];
      }
      if ( outputs.votes )
      {
        for ( std::size_t p = 0; p < n; ++p )
          presence[p] += mLeafVotes[static_cast<size_t>( leaves[p] )];
      }
    }

    // The same values finish() gives, without a call per sample in the common cases.
    if ( float *out = outputs.values ? outputs.values + first : nullptr )
    {
      if ( voting )
      {
        for ( std::size_t p = 0; p < n; ++p )
          out[p] = finish( 0, votes.data() + p * static_cast<size_t>( classes ), 0 );
      }
      else if ( mClassifier )
      {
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
    if ( outputs.means )
    {
      for ( std::size_t p = 0; p < n; ++p )
      {
        const int lastClass = mClassifier && !voting ? mLeafClasses[static_cast<size_t>( leaves[p] )] : 0;
        outputs.means[first + p] = meanOf( sums[p], voting ? votes.data() + p * static_cast<size_t>( classes ) : nullptr, lastClass );
      }
    }
    if ( outputs.votes )
      std::copy( presence, presence + n, outputs.votes + first );
  }
}

bool FlatTreeModel::hasCategoricalSplits() const
{
  return std::any_of( mNodes.begin(), mNodes.end(), []( const Node &node ) { return node.var >= 0 && node.subset >= 0; } );
}
