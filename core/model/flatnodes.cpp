/*
 * Flattens an OpenCV tree model into one array of nodes that keep the model's indices, with sample
 * positions, children and the target of a missing value worked out in advance. build() reads the
 * model's tables through readTables(), maps variables to sample positions, makes the category
 * tables and then has copyNode() check and copy each node. The category tables must come before
 * the nodes, which store their offsets and may look up a substitute in them. setVoteThreshold()
 * works on the finished nodes, so it belongs after build().
 */
#include "flatnodes.h"

#include <algorithm>
#include <string>

namespace
{
  // The tables that DTrees::predict uses but the public interface does not expose (variable
  // types, category maps, class labels, missing-value substitutes) are read back from the
  // model's own persistence, which writes exactly the tables a loaded model predicts with.
  struct ModelTables
  {
      bool classifier = false;
      int varCount = 0;
      std::vector<int> varIdx;
      std::vector<int> varType;
      // Each variable's range in catMap: it begins at entry 2 * vi and ends before entry 2 * vi +
      // 1.
      std::vector<int> catOfs;
      std::vector<int> catMap;
      std::vector<int> classLabels;
      std::vector<float> missingSubst;
  };

  ModelTables readTables( const cv::ml::DTrees &model )
  {
    // The model's write() emits only keys and values, so the map around them is opened and closed
    // here.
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
    // A key that the model did not write leaves its vector empty, and that has a meaning later:
    // without var_idx the mapping is the identity, without missing_subst a missing value takes the
    // default direction.
    node["var_idx"] >> tables.varIdx;
    node["var_type"] >> tables.varType;
    node["cat_ofs"] >> tables.catOfs;
    node["cat_map"] >> tables.catMap;
    node["class_labels"] >> tables.classLabels;
    node["missing_subst"] >> tables.missingSubst;
    return tables;
  }
} // namespace

//! What build() reads from the model, per OpenCV variable where it is a table.
struct FlatNodes::Source
{
    // References into the model, which must therefore stay unchanged until build() returns.
    const std::vector<cv::ml::DTrees::Node> &nodes;
    const std::vector<cv::ml::DTrees::Split> &splits;
    ModelTables tables;
    int varAll = 0;
    std::vector<int> samplePos; //!< position in the sample of each variable, as DTrees maps them; -1 for none
    // Where each variable's table starts in mCatIndex, or -1 when it has none; tableLows holds the
    // category value of its first entry.
    std::vector<int> tableOffsets;
    std::vector<int> tableLows;
    std::vector<int> tableSizes;
};

bool FlatNodes::build( const cv::ml::DTrees &model, QString *error )
{
  auto fail = [error]( const QString &message ) {
    if ( error )
      *error = message;
    return false;
  };
  const std::vector<int> &roots = model.getRoots();
  Source source { model.getNodes(), model.getSplits(), {}, 0, {}, {}, {}, {} };
  if ( roots.empty() || source.nodes.empty() )
    return fail( QStringLiteral( "The model holds no tree." ) );

  source.tables = readTables( model );
  const ModelTables &tables = source.tables;
  source.varAll = static_cast<int>( tables.varType.size() );
  // The type table also covers the response, so it may be longer than the variable count but not
  // shorter.
  if ( tables.varCount <= 0 || source.varAll < tables.varCount )
    return fail( QStringLiteral( "The model's variable table cannot be read." ) );

  source.samplePos.assign( static_cast<size_t>( source.varAll ), -1 );
  if ( tables.varIdx.empty() )
  {
    for ( int i = 0; i < tables.varCount; ++i )
      source.samplePos[static_cast<size_t>( i )] = i;
  }
  else
  {
    // Inverts var_idx, which lists the variable at each sample position. With var_idx 2, 0,
    // variable 2 is read at position 0 and variable 0 at position 1, while variable 1 keeps -1 and
    // a split on it is refused.
    for ( size_t i = 0; i < tables.varIdx.size(); ++i )
    {
      const int vi = tables.varIdx[i];
      if ( vi < 0 || vi >= source.varAll )
        return fail( QStringLiteral( "The model's variable index is out of range." ) );
      source.samplePos[static_cast<size_t>( vi )] = static_cast<int>( i );
    }
  }

  mSubsets = model.getSubsets();
  mCatMap = tables.catMap;
  mClassLabels = tables.classLabels;
  mVarCount = tables.varCount;
  mClassifier = tables.classifier;
  if ( mClassifier && mClassLabels.empty() )
    return fail( QStringLiteral( "The classifier has no class labels." ) );
  buildCategoryIndex( source );

  mNodes.resize( source.nodes.size() );
  for ( size_t i = 0; i < source.nodes.size(); ++i )
  {
    const QString message = copyNode( source, i );
    if ( !message.isEmpty() )
      return fail( message );
  }
  for ( int root : roots )
  {
    if ( root < 0 || root >= static_cast<int>( mNodes.size() ) )
      return fail( QStringLiteral( "A root index is out of range." ) );
  }
  mRoots = roots;
  // Both arrays have an entry for every node, inner ones included, so the node index on which a
  // walk ends serves directly as the index here.
  mLeafValues.resize( mNodes.size() );
  mLeafClasses.resize( mNodes.size() );
  for ( size_t i = 0; i < mNodes.size(); ++i )
  {
    mLeafValues[i] = mNodes[i].value;
    mLeafClasses[i] = mNodes[i].classIdx;
  }
  return true;
}

/**
 * Makes a direct value -> category table for each categorical variable whose categories span a
 * modest range (8- and 16-bit imagery), so that prediction needs no search.
 */
void FlatNodes::buildCategoryIndex( Source &source )
{
  const ModelTables &tables = source.tables;
  const size_t varAll = static_cast<size_t>( source.varAll );
  source.tableOffsets.assign( varAll, -1 );
  source.tableLows.assign( varAll, 0 );
  source.tableSizes.assign( varAll, 0 );
  for ( int vi = 0; vi < source.varAll && 2 * vi + 1 < static_cast<int>( tables.catOfs.size() ); ++vi )
  {
    const int a = tables.catOfs[static_cast<size_t>( 2 * vi )];
    const int b = tables.catOfs[static_cast<size_t>( 2 * vi + 1 )];
    if ( tables.varType[static_cast<size_t>( vi )] == cv::ml::VAR_ORDERED || a < 0 || b <= a || b > static_cast<int>( mCatMap.size() ) )
      continue;
    // Taken as long long because the difference of two int categories can overflow an int.
    const long long low = mCatMap[static_cast<size_t>( a )];
    const long long high = mCatMap[static_cast<size_t>( b - 1 )];
    if ( high < low || high - low >= 65536 )
      continue;
    source.tableOffsets[static_cast<size_t>( vi )] = static_cast<int>( mCatIndex.size() );
    source.tableLows[static_cast<size_t>( vi )] = static_cast<int>( low );
    source.tableSizes[static_cast<size_t>( vi )] = static_cast<int>( high - low + 1 );
    const size_t offset = mCatIndex.size();
    // Gaps between categories stay -1. Categories 3, 5 and 9 give seven entries from low 3: 0, -1,
    // 1, -1, -1, -1, 2.
    mCatIndex.resize( offset + static_cast<size_t>( high - low + 1 ), -1 );
    for ( int k = a; k < b; ++k )
      mCatIndex[offset + static_cast<size_t>( mCatMap[static_cast<size_t>( k )] - low )] = k - a;
  }
}

//! Copies node \a i of the model; returns why it cannot, or an empty text.
QString FlatNodes::copyNode( const Source &source, std::size_t i )
{
  const cv::ml::DTrees::Node &src = source.nodes[i];
  Node &dst = mNodes[i];
  dst.value = src.value;
  dst.classIdx = src.classIdx;
  // Checked for leaves only, since a walk takes its class from the leaf it ends on.
  if ( mClassifier && ( src.classIdx < 0 || src.classIdx >= static_cast<int>( mClassLabels.size() ) ) && src.split < 0 )
    return QStringLiteral( "A leaf's class index is out of range." );
  // A leaf is done here with var left unset; the other methods know a leaf by a negative var.
  if ( src.split < 0 )
    return QString();
  if ( src.split >= static_cast<int>( source.splits.size() ) )
    return QStringLiteral( "A split index is out of range." );
  const cv::ml::DTrees::Split &split = source.splits[static_cast<size_t>( src.split )];
  const int vi = split.varIdx;
  if ( vi < 0 || vi >= source.varAll || source.samplePos[static_cast<size_t>( vi )] < 0 || source.samplePos[static_cast<size_t>( vi )] >= mVarCount )
    return QStringLiteral( "A split tests an unknown variable." );
  const int count = static_cast<int>( source.nodes.size() );
  if ( src.left < 0 || src.left >= count || src.right < 0 || src.right >= count )
    return QStringLiteral( "A child index is out of range." );

  dst.var = source.samplePos[static_cast<size_t>( vi )];
  // An inversed split sends a value that passes its test to the right. Swapping the children here
  // spares the walk that question.
  dst.yes = split.inversed ? src.right : src.left;
  dst.no = split.inversed ? src.left : src.right;
  // The default direction names a side and not a test result, so the children are taken unswapped;
  // zero counts as right.
  dst.fallback = src.defaultDir < 0 ? src.left : src.right;
  if ( source.tables.varType[static_cast<size_t>( vi )] == cv::ml::VAR_ORDERED )
  {
    dst.threshold = split.c;
  }
  else
  {
    const QString message = copyCategoricalSplit( source, vi, split.subsetOfs, dst );
    if ( !message.isEmpty() )
      return message;
  }
  // Comes last, because testing a substitute needs the threshold or category tables already in
  // dst.
  setMissing( source, vi, dst );
  return QString();
}

//! Fills the category tables of \a dst, a split of categorical variable \a vi; returns why it cannot, or an empty text.
QString FlatNodes::copyCategoricalSplit( const Source &source, int vi, int subsetOfs, Node &dst ) const
{
  const std::vector<int> &catOfs = source.tables.catOfs;
  if ( mCatMap.empty() || 2 * vi + 1 >= static_cast<int>( catOfs.size() ) || subsetOfs < 0 || subsetOfs >= static_cast<int>( mSubsets.size() ) )
    return QStringLiteral( "A categorical split has no category table." );
  dst.subset = subsetOfs;
  dst.catBegin = catOfs[static_cast<size_t>( 2 * vi )];
  dst.catEnd = catOfs[static_cast<size_t>( 2 * vi + 1 )];
  dst.tableOffset = source.tableOffsets[static_cast<size_t>( vi )];
  dst.tableLow = source.tableLows[static_cast<size_t>( vi )];
  dst.tableSize = source.tableSizes[static_cast<size_t>( vi )];
  if ( dst.catBegin < 0 || dst.catEnd < dst.catBegin || dst.catEnd > static_cast<int>( mCatMap.size() ) )
    return QStringLiteral( "A categorical split's category range is out of range." );
  const int categories = dst.catEnd - dst.catBegin;
  // The set has one bit per category in words of 32 bits: 33 categories take two words, and an
  // empty range still counts as one.
  if ( subsetOfs + ( std::max( categories, 1 ) + 31 ) / 32 > static_cast<int>( mSubsets.size() ) )
    return QStringLiteral( "A categorical split's bit set is out of range." );
  return QString();
}

/**
 * A missing value takes the default direction, without inversion, unless the model has
 * substitutes; then the substitute is tested like any value.
 */
void FlatNodes::setMissing( const Source &source, int vi, Node &dst ) const
{
  const std::vector<float> &missingSubst = source.tables.missingSubst;
  if ( missingSubst.empty() )
  {
    dst.missing = dst.fallback;
    return;
  }
  // Substitutes are indexed by the model's variable number, not by the position in the sample.
  const float subst = missingSubst[static_cast<size_t>( vi )];
  if ( dst.subset < 0 )
  {
    dst.missing = subst <= dst.threshold ? dst.yes : dst.no;
    return;
  }
  bool ok = true;
  dst.missing = categoryNext( dst, subst, &ok );
  // The substitute has no usable category. The build still goes on, with a mark that cannot be
  // mistaken for a node index.
  if ( !ok )
    dst.missing = -2;
}

// Stores each leaf's vote as 0 or 1, so that ByteWalk::predict() counts votes by adding them up. A
// prediction equal to the threshold votes 1, inner nodes hold 0, and a new call replaces all
// earlier votes.
void FlatNodes::setVoteThreshold( double threshold )
{
  mLeafVotes.assign( mNodes.size(), 0 );
  for ( size_t i = 0; i < mNodes.size(); ++i )
  {
    if ( mNodes[i].var < 0 )
      mLeafVotes[i] = leafPrediction( mNodes[i] ) >= threshold ? 1 : 0;
  }
}

bool FlatNodes::hasCategoricalSplits() const
{
  // The subset index tells the kinds of split apart: copyCategoricalSplit() sets it to 0 or more,
  // while an ordered split leaves it negative.
  return std::any_of( mNodes.begin(), mNodes.end(), []( const Node &node ) { return node.var >= 0 && node.subset >= 0; } );
}
