#include "leafmasks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "flatnodes.h"
#include "maskkernels.h"
#include "treeaggregate.h"

using namespace MaskKernels;

namespace
{
  //! The mask tables are not built beyond this size: the walk is then the cheaper way.
  constexpr std::size_t MAX_MASK_BYTES = std::size_t( 16 ) << 20;

  //! Thresholds counted without a search by LeafMasks::floatBin().
  constexpr int FLOAT_BIN_WINDOW = 2;

  //! Samples of a block, whose rows are found variable by variable before they are ANDed.
  constexpr std::size_t BLOCK = 256;

  //! The 64-bit sums of one sample's class votes at most (LeafMasks::setLeafCodes()).
  constexpr int MAX_CODE_SUMS = 8;

  //! The tables of leaf codes are not built beyond this size: they should stay in the caches.
  constexpr std::size_t MAX_CODE_BYTES = std::size_t( 1 ) << 20;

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

/**
 * Every leaf's path, as the conditions it sets on each variable (the node and the child taken),
 * and the slots of the leaves, tree after tree.
 */
struct LeafMasks::LeafPaths
{
    struct Condition
    {
        int node;
        int child;
        int slot;
    };

    std::vector<std::vector<Condition>> conditions; //!< per variable
    std::vector<int> slotNodes;                     //!< per slot: the leaf's node, -1 for none
    std::vector<int> firstWord;                     //!< per tree
    std::vector<int> wordCount;                     //!< per tree
    int rowWords = 0;
    std::vector<int> tested;         //!< the variables a split tests
    std::vector<std::uint32_t> full; //!< a row of every slot that holds a leaf

    //! Collects the paths of \a nodes' leaves; false when a node is reached twice in one tree (shared or in a cycle).
    bool collect( const FlatNodes &nodes )
    {
      const std::vector<FlatNodes::Node> &flat = nodes.nodes();
      conditions.assign( static_cast<size_t>( nodes.varCount() ), {} );
      std::vector<int> visitedBy( flat.size(), -1 );
      struct Step
      {
          int node;
          int parent;
          int depth;
      };
      std::vector<Step> stack;
      std::vector<std::pair<int, int>> path;
      int words = 0;
      for ( size_t t = 0; t < nodes.roots().size(); ++t )
      {
        int leaves = 0;
        stack.assign( 1, { nodes.roots()[t], -1, 0 } );
        while ( !stack.empty() )
        {
          const Step step = stack.back();
          stack.pop_back();
          if ( visitedBy[static_cast<size_t>( step.node )] == static_cast<int>( t ) )
            return false;
          visitedBy[static_cast<size_t>( step.node )] = static_cast<int>( t );
          path.resize( static_cast<size_t>( step.depth ) );
          if ( step.depth > 0 )
            path.back() = { step.parent, step.node };
          const FlatNodes::Node &node = flat[static_cast<size_t>( step.node )];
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
            conditions[static_cast<size_t>( flat[static_cast<size_t>( from )].var )].push_back( { from, to, slot } );
        }
        firstWord.push_back( words );
        wordCount.push_back( ( leaves + 31 ) / 32 );
        words += wordCount.back();
      }
      rowWords = ( words + ROW_ALIGN - 1 ) / ROW_ALIGN * ROW_ALIGN;
      slotNodes.resize( static_cast<size_t>( rowWords ) * 32, -1 );
      for ( int var = 0; var < nodes.varCount(); ++var )
      {
        if ( !conditions[static_cast<size_t>( var )].empty() )
          tested.push_back( var );
      }
      full.assign( static_cast<size_t>( rowWords ), 0 );
      for ( size_t slot = 0; slot < slotNodes.size(); ++slot )
      {
        if ( slotNodes[slot] >= 0 )
          full[slot >> 5] |= 1u << ( slot & 31 );
      }
      return true;
    }

    /**
     * Makes \a row the row of variable \a var for a value that its splits send the way \a next
     * says (the next node, -1 when the value cannot be evaluated this way): the leaves whose
     * conditions on it all hold. False when \a next says -1 for a split.
     */
    template <typename Next> bool makeRow( const std::vector<FlatNodes::Node> &nodes, int var, Next next, std::vector<std::uint32_t> &row ) const
    {
      row = full;
      for ( const Condition &c : conditions[static_cast<size_t>( var )] )
      {
        const int to = next( nodes[static_cast<size_t>( c.node )] );
        if ( to < 0 )
          return false;
        if ( to != c.child )
          row[static_cast<size_t>( c.slot ) >> 5] &= ~( 1u << ( c.slot & 31 ) );
      }
      return true;
    }
};

void LeafMasks::build( const FlatNodes &nodes )
{
  *this = LeafMasks();
  LeafPaths paths;
  if ( !paths.collect( nodes ) )
    return;
  setSlots( nodes, paths );
  const bool ordered = std::none_of( nodes.nodes().begin(), nodes.nodes().end(),
                                     []( const FlatNodes::Node &node ) { return node.var >= 0 && ( node.subset >= 0 || std::isnan( node.threshold ) ); } );
  if ( ordered )
    buildFloatRows( nodes, paths );
  else
    buildByteRows( nodes, paths );
}

//! The row layout and what each slot's leaf says.
void LeafMasks::setSlots( const FlatNodes &nodes, const LeafPaths &paths )
{
  const int rowWords = paths.rowWords;
  mMaskWords = rowWords;
  mOneWordTrees = true;
  for ( size_t t = 0; t < paths.firstWord.size(); ++t )
  {
    if ( paths.wordCount[t] != 1 || paths.firstWord[t] != static_cast<int>( t ) )
      mOneWordTrees = false;
  }
  mTreeFirstWord = paths.firstWord;
  mTreeWordCount = paths.wordCount;
  mFullMask.assign( paths.full.begin(), paths.full.end() );
  const std::vector<int> &slotNodes = paths.slotNodes;
  mSlotValues.assign( slotNodes.size(), 0 );
  mSlotPredictions.assign( slotNodes.size(), 0 );
  const size_t classes = nodes.isClassifier() ? nodes.classLabels().size() : 0;
  mClassMasks.assign( classes * static_cast<size_t>( rowWords ), 0 );
  for ( size_t slot = 0; slot < slotNodes.size(); ++slot )
  {
    if ( slotNodes[slot] < 0 )
      continue;
    const FlatNodes::Node &leaf = nodes.nodes()[static_cast<size_t>( slotNodes[slot] )];
    mSlotValues[slot] = leaf.value;
    mSlotPredictions[slot] = nodes.leafPrediction( leaf );
    if ( nodes.isClassifier() )
      mClassMasks[static_cast<size_t>( leaf.classIdx ) * static_cast<size_t>( rowWords ) + ( slot >> 5 )] |= 1u << ( slot & 31 );
  }
  mByteBands = paths.tested;
  setLeafCodes( nodes, paths );
}

/**
 * Counting the votes of many classes row by row would read each sample's results once per class;
 * one code per leaf, added in a single pass, counts them all, each class in its own field.
 */
void LeafMasks::setLeafCodes( const FlatNodes &nodes, const LeafPaths &paths )
{
  mLeafCodes.clear();
  mClassPlanes.clear();
  mPlaneCount = 0;
  mCodeBits = 0;
  mClassesPerSum = 0;
  mCodeSums = 0;
  const size_t classes = nodes.isClassifier() ? nodes.classLabels().size() : 0;
  if ( classes < 3 )
    return;
  const size_t trees = paths.firstWord.size();
  int bits = 1;
  while ( bits < 32 && ( std::uint64_t( 1 ) << bits ) <= trees )
    ++bits;
  const int perSum = 64 / bits;
  const int sums = static_cast<int>( ( classes + static_cast<size_t>( perSum ) - 1 ) / static_cast<size_t>( perSum ) );
  const size_t tableSize = static_cast<size_t>( paths.rowWords ) * CODES_PER_WORD;
  if ( sums > MAX_CODE_SUMS || static_cast<size_t>( sums ) * tableSize * sizeof( std::uint64_t ) > MAX_CODE_BYTES )
    return;
  mLeafCodes.assign( static_cast<size_t>( sums ) * tableSize, 0 );
  for ( size_t slot = 0; slot < paths.slotNodes.size(); ++slot )
  {
    if ( paths.slotNodes[slot] < 0 )
      continue;
    const size_t k = static_cast<size_t>( nodes.nodes()[static_cast<size_t>( paths.slotNodes[slot] )].classIdx );
    const size_t sum = k / static_cast<size_t>( perSum );
    const int field = static_cast<int>( k % static_cast<size_t>( perSum ) );
    mLeafCodes[sum * tableSize + ( slot >> 5 ) * CODES_PER_WORD + ( slot & 31 )] = std::uint64_t( 1 ) << ( field * bits );
  }
  mCodeBits = bits;
  mClassesPerSum = perSum;
  mCodeSums = sums;
  if ( classes > static_cast<size_t>( MAX_PLANE_CLASSES ) )
    return;
  const int planes = classes > 4 ? 3 : 2;
  mClassPlanes.assign( static_cast<size_t>( planes ) * static_cast<size_t>( paths.rowWords ), 0 );
  for ( size_t slot = 0; slot < paths.slotNodes.size(); ++slot )
  {
    if ( paths.slotNodes[slot] < 0 )
      continue;
    const int k = nodes.nodes()[static_cast<size_t>( paths.slotNodes[slot] )].classIdx;
    for ( int j = 0; j < planes; ++j )
    {
      if ( ( k >> j ) & 1 )
        mClassPlanes[static_cast<size_t>( j ) * static_cast<size_t>( paths.rowWords ) + ( slot >> 5 )] |= 1u << ( slot & 31 );
    }
  }
  mPlaneCount = planes;
}

//! Rows for categorical splits, for 8-bit values only: one row per distinct row of each variable's 256 values.
void LeafMasks::buildByteRows( const FlatNodes &nodes, const LeafPaths &paths )
{
  const std::size_t rowBytes = static_cast<std::size_t>( paths.rowWords ) * sizeof( std::uint32_t );
  if ( paths.tested.size() * 256 * rowBytes > MAX_MASK_BYTES )
    return;
  std::vector<std::uint32_t> row;
  RowWords masks;
  std::vector<std::uint32_t> byteOffsets;
  std::map<std::vector<std::uint32_t>, std::uint32_t> known;
  for ( const int var : paths.tested )
  {
    for ( int v = 0; v < 256; ++v )
    {
      const float value = static_cast<float>( v );
      const bool ok = paths.makeRow(
        nodes.nodes(), var,
        [&nodes, value]( const FlatNodes::Node &node ) {
          if ( node.subset < 0 )
            return value <= node.threshold ? node.yes : node.no;
          bool whole = true;
          const int next = nodes.categoryNext( node, value, &whole );
          return whole && ( next == node.yes || next == node.no ) ? next : -1;
        },
        row );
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
}

/**
 * Rows for ordered splits: a variable's distinct thresholds cut its values into ranges that every
 * split sends one way, plus the missing value (FLT_MAX). Float and 8-bit values share the rows.
 */
void LeafMasks::buildFloatRows( const FlatNodes &nodes, const LeafPaths &paths )
{
  const int rowWords = paths.rowWords;
  std::vector<FloatBand> bands;
  std::vector<float> thresholds;
  std::size_t rowCount = 0;
  for ( const int var : paths.tested )
  {
    FloatBand band;
    band.var = var;
    // Framed by -inf and by FLOAT_BIN_WINDOW times +inf, so that floatBin() reads past neither end.
    thresholds.push_back( -std::numeric_limits<float>::infinity() );
    band.firstThreshold = static_cast<int>( thresholds.size() );
    for ( const LeafPaths::Condition &c : paths.conditions[static_cast<size_t>( var )] )
      thresholds.push_back( nodes.nodes()[static_cast<size_t>( c.node )].threshold );
    std::sort( thresholds.begin() + band.firstThreshold, thresholds.end() );
    thresholds.erase( std::unique( thresholds.begin() + band.firstThreshold, thresholds.end() ), thresholds.end() );
    band.thresholds = static_cast<int>( thresholds.size() ) - band.firstThreshold;
    thresholds.insert( thresholds.end(), FLOAT_BIN_WINDOW, std::numeric_limits<float>::infinity() );
    rowCount += static_cast<size_t>( band.thresholds ) + 2;
    bands.push_back( band );
  }
  if ( rowCount * static_cast<std::size_t>( rowWords ) * sizeof( std::uint32_t ) > MAX_MASK_BYTES )
    return;
  std::vector<std::uint32_t> row;
  RowWords masks;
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
      paths.makeRow(
        nodes.nodes(), band.var, [value]( const FlatNodes::Node &node ) { return value <= node.threshold ? node.yes : node.no; }, row );
      masks.insert( masks.end(), row.begin(), row.end() );
    }
    if ( paths.makeRow(
           nodes.nodes(), band.var, []( const FlatNodes::Node &node ) { return node.missing == node.yes || node.missing == node.no ? node.missing : -1; },
           row ) )
    {
      band.missingOffset = static_cast<int>( masks.size() );
      masks.insert( masks.end(), row.begin(), row.end() );
    }
    for ( int v = 0; v < 256; ++v )
      byteOffsets.push_back( static_cast<std::uint32_t>( band.rowOffset + binOf( first, band.thresholds, static_cast<float>( v ) ) * rowWords ) );
  }
  buildBuckets( bands, thresholds );
  mFloatBands = std::move( bands );
  mThresholds = std::move( thresholds );
  mMasks = std::move( masks );
  mByteRowOffsets = std::move( byteOffsets );
  mByteMasksReady = true;
  mFloatMasksReady = true;
}

//! Fills the buckets of \a bands, whose thresholds are in \a thresholds, into mBucketStarts.
void LeafMasks::buildBuckets( std::vector<FloatBand> &bands, const std::vector<float> &thresholds )
{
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
  mBucketStarts = std::move( bucketStarts );
}

inline int LeafMasks::bucketOf( const FloatBand &band, float value )
{
  // NaN and -inf land in the first bucket, +inf in the last.
  return static_cast<int>( std::min( std::max( 0.f, ( value - band.low ) * band.scale ), static_cast<float>( band.buckets - 1 ) ) );
}

inline int LeafMasks::floatBin( const FloatBand &band, float value ) const
{
  const float *thresholds = mThresholds.data() + band.firstThreshold;
  const int start = mBucketStarts[static_cast<size_t>( band.firstBucket + bucketOf( band, value ) )];
  // Past the bucket's own thresholds the next ones are above the value and count nothing.
  static_assert( FLOAT_BIN_WINDOW == 2, "the window is counted in two comparisons" );
  if ( start >= 0 && !std::isnan( value ) )
    return start + ( thresholds[start] < value ? 1 : 0 ) + ( thresholds[start + 1] < value ? 1 : 0 );
  return binOf( thresholds, band.thresholds, value );
}

void LeafMasks::setVoteThreshold( double threshold )
{
  mVoteMask.assign( static_cast<size_t>( mMaskWords ), 0 );
  for ( size_t slot = 0; slot < mSlotPredictions.size(); ++slot )
  {
    if ( ( mFullMask[slot >> 5] & ( 1u << ( slot & 31 ) ) ) != 0 && mSlotPredictions[slot] >= threshold )
      mVoteMask[slot >> 5] |= 1u << ( slot & 31 );
  }
}

/**
 * The rows counted for each sample of an evaluation: the votes of all classes but the last (each
 * tree votes for one class, so the last has the votes the others lack), then the trees voting.
 * They are counted while the rows are ANDed when they fit in the rows counted there; otherwise
 * afterwards. Classes that would not fit are counted by their leaves' codes instead, all at once.
 */
struct LeafMasks::Counting
{
    std::vector<const std::uint32_t *> rows;
    bool whileAnding = false;
    bool byCodes = false; //!< the classes counted by their leaves' codes, not by rows
    RowWords masks;       //!< the rows, one after the other, when counted while ANDing

    Counting( const LeafMasks &leafMasks, bool countClasses, std::size_t classCount, bool votes )
    {
      const size_t rowWords = static_cast<size_t>( leafMasks.mMaskWords );
      byCodes = countClasses && leafMasks.mCodeSums > 0 && classCount - 1 + ( votes ? 1 : 0 ) > static_cast<size_t>( MAX_COUNTED );
      if ( countClasses && !byCodes )
      {
        for ( size_t k = 0; k + 1 < classCount; ++k )
          rows.push_back( leafMasks.mClassMasks.data() + k * rowWords );
      }
      if ( votes )
        rows.push_back( leafMasks.mVoteMask.data() );
      whileAnding = rows.size() <= static_cast<size_t>( MAX_COUNTED );
      if ( whileAnding )
      {
        for ( const std::uint32_t *row : rows )
          masks.insert( masks.end(), row, row + rowWords );
      }
    }
};

//! Adds each tree's leaf value for the \a n samples of a group's results \a acc to \a sums, in tree order.
void LeafMasks::sumGroup( const std::uint32_t *acc, std::size_t n, std::size_t trees, double *sums ) const
{
  if ( mOneWordTrees )
  {
    sumLeaves( acc, mSlotValues.data(), trees, sums );
    return;
  }
  for ( size_t t = 0; t < trees; ++t )
  {
    const int firstWord = mTreeFirstWord[t];
    const int wordCount = mTreeWordCount[t];
    for ( std::size_t p = 0; p < n; ++p )
    {
      int w = firstWord;
      while ( w + 1 < firstWord + wordCount && groupWord( acc, p, w ) == 0 )
        ++w;
      sums[p] += mSlotValues[static_cast<size_t>( w ) * 32 + static_cast<size_t>( __builtin_ctz( groupWord( acc, p, w ) ) )];
    }
  }
}

/**
 * Writes the votes of each of the \a classes classes of the \a n samples of a group's results
 * \a acc to votes + p * \a classes for sample p: by the class planes where \a byPlanes, else by the
 * leaves' codes.
 */
void LeafMasks::countGroupClasses( const std::uint32_t *acc, std::size_t n, bool byPlanes, std::size_t classes, std::size_t trees, int *votes ) const
{
  const int words = mMaskWords;
  const int units = words / MASK_UNIT;
  if ( byPlanes )
  {
    int planeCounts[MASK_GROUP * MAX_PLANE_CLASSES];
    countClassPlanes( acc, mClassPlanes.data(), mPlaneCount, words, units, n, planeCounts );
    for ( std::size_t p = 0; p < n; ++p )
    {
      int *out = votes + p * classes;
      std::copy( planeCounts + p * MAX_PLANE_CLASSES, planeCounts + p * MAX_PLANE_CLASSES + classes, out );
      // Every tree's one bit is in one word: the other words, counted for class 0, are not votes.
      out[0] -= units * MASK_UNIT - static_cast<int>( trees );
    }
    return;
  }
  std::uint64_t codeSums[MAX_CODE_SUMS][MASK_GROUP];
  for ( int s = 0; s < mCodeSums; ++s )
    addLeafCodes( acc, mLeafCodes.data() + static_cast<size_t>( s ) * static_cast<size_t>( words ) * CODES_PER_WORD, words, codeSums[s] );
  const std::uint64_t field = ( std::uint64_t( 1 ) << mCodeBits ) - 1;
  const size_t perSum = static_cast<size_t>( mClassesPerSum );
  for ( std::size_t p = 0; p < n; ++p )
  {
    for ( size_t k = 0; k < classes; ++k )
      votes[p * classes + k] = static_cast<int>( ( codeSums[k / perSum][p] >> ( static_cast<int>( k % perSum ) * mCodeBits ) ) & field );
  }
}

/**
 * Evaluates \a count samples whose rows \a rows finds. The rows of a block of samples are found
 * variable by variable first: each variable's search then runs over many samples with its tables
 * at hand, and the searches overlap. Then a group's rows are ANDed, and each tree's leaf is read
 * for the whole group, so that the group's sums in tree order are independent chains that overlap.
 */
template <typename Rows>
void LeafMasks::evaluate( std::size_t count, Rows rows, const TreeAggregate &aggregate, const FlatTreeOutputs &outputs, bool wide,
                          std::vector<std::size_t> *walked ) const
{
  constexpr std::size_t GROUP = MASK_GROUP;
  const int words = mMaskWords;
  const int units = words / MASK_UNIT;
  const size_t trees = aggregate.treeCount();
  const bool classifier = aggregate.isClassifier();
  const size_t classes = classifier ? aggregate.classCount() : 0;
  const bool needSums = !classifier && ( outputs.values || outputs.means );
  const bool needClasses = classifier && ( outputs.values || outputs.means || outputs.classVotes );
  RowWords acc( GROUP * static_cast<size_t>( words ) );
  std::vector<int> classVotes( std::max<size_t>( classes, 1 ) );
  std::vector<int> groupVotes( GROUP * classes );
  const Counting counting( *this, needClasses, classes, outputs.votes != nullptr );
  const bool byPlanes = counting.byCodes && wide && mPlaneCount > 0 && units <= MAX_PLANE_UNITS;
  int counts[GROUP * MAX_COUNTED] = {};
  const size_t bands = rows.bands();
  const size_t bandCount = std::max<size_t>( bands, 1 );
  std::vector<std::uint32_t> offsets( BLOCK * bandCount, 0 );
  bool walk[BLOCK] = {};
  const AndGroupFunction andRows = andGroupFunction( wide );
  const GroupRows groupRows = { bands > 0 ? rows.masks() : mFullMask.data(),
                                nullptr,
                                BLOCK,
                                bandCount,
                                mFullMask.data(),
                                counting.masks.data(),
                                counting.whileAnding ? static_cast<int>( counting.rows.size() ) : 0,
                                words };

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
      if ( needSums )
        sumGroup( acc.data(), n, trees, sums );
      if ( needClasses && counting.byCodes )
        countGroupClasses( acc.data(), n, byPlanes, classes, trees, groupVotes.data() );

      for ( std::size_t p = 0; p < n; ++p )
      {
        const std::size_t i = first + p;
        auto countOf = [&]( size_t r ) {
          return counting.whileAnding ? counts[p * MAX_COUNTED + r] : countSharedInGroup( acc.data(), p, counting.rows[r], units );
        };
        int *votes = classVotes.data();
        int best = 0;
        if ( needClasses && counting.byCodes )
          votes = groupVotes.data() + p * classes;
        else if ( needClasses )
        {
          int counted = 0;
          for ( size_t k = 0; k + 1 < classes; ++k )
          {
            votes[k] = countOf( k );
            counted += votes[k];
          }
          votes[classes - 1] = static_cast<int>( trees ) - counted;
        }
        if ( needClasses )
        {
          best = TreeAggregate::majority( votes, classes );
          if ( outputs.classVotes )
            std::copy( votes, votes + classes, outputs.classVotes + i * classes );
        }
        // The values TreeAggregate::prediction() gives, without its call.
        if ( outputs.values )
          outputs.values[i] = classifier ? static_cast<float>( aggregate.label( static_cast<size_t>( best ) ) ) : aggregate.regression( sums[p] );
        if ( outputs.means )
          outputs.means[i] = aggregate.mean( sums[p], votes, best );
        if ( outputs.votes )
          outputs.votes[i] = countOf( counting.rows.size() - 1 );
      }
    }
  }
}

void LeafMasks::predictFloats( const TreeAggregate &aggregate, const float *samples, std::size_t count, std::size_t stride, const FlatTreeOutputs &outputs,
                               bool wide, std::vector<std::size_t> &walked ) const
{
  struct Rows
  {
      const LeafMasks &owner;
      const float *samples;
      std::size_t stride;
      size_t bands() const { return owner.mFloatBands.size(); }
      const std::uint32_t *masks() const { return owner.mMasks.data(); }
      //! Word offsets of the rows of samples first to first + n - 1, variable by variable.
      void operator()( std::size_t first, std::size_t n, std::uint32_t *offsets, std::size_t offsetStride, bool *walk ) const
      {
        const std::uint32_t words = static_cast<std::uint32_t>( owner.mMaskWords );
        std::fill( walk, walk + n, false );
        for ( size_t b = 0; b < owner.mFloatBands.size(); ++b )
        {
          const FloatBand band = owner.mFloatBands[b];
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
            out[p] = rowOffset + static_cast<std::uint32_t>( owner.floatBin( band, value ) ) * words;
          }
        }
      }
  };
  evaluate( count, Rows { *this, samples, stride }, aggregate, outputs, wide, &walked );
}

void LeafMasks::predictBytes( const TreeAggregate &aggregate, const unsigned char *samples, std::size_t count, std::size_t stride,
                              const FlatTreeOutputs &outputs, bool wide ) const
{
  struct Rows
  {
      const LeafMasks &owner;
      const unsigned char *samples;
      std::size_t stride;
      size_t bands() const { return owner.mByteBands.size(); }
      const std::uint32_t *masks() const { return owner.mMasks.data(); }
      void operator()( std::size_t first, std::size_t n, std::uint32_t *offsets, std::size_t offsetStride, bool *walk ) const
      {
        for ( size_t b = 0; b < owner.mByteBands.size(); ++b )
        {
          const unsigned char *values = samples + first * stride + static_cast<size_t>( owner.mByteBands[b] );
          const std::uint32_t *table = owner.mByteRowOffsets.data() + b * 256;
          std::uint32_t *out = offsets + b * offsetStride;
          for ( std::size_t p = 0; p < n; ++p )
            out[p] = table[values[p * stride]];
        }
        std::fill( walk, walk + n, false );
      }
  };
  evaluate( count, Rows { *this, samples, stride }, aggregate, outputs, wide, nullptr );
}
