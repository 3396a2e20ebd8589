/*
 * Walks the parsed node of a saved tree or forest and returns the first thing in it that breaks
 * the expected layout, or an empty string when nothing does. A checker made for one call goes from
 * the outside in: the model's entries and training parameters, then its variables and category
 * tables, then each node list with its nodes and splits. The order matters, because the earlier
 * steps fill the counts, types, offsets and labels that the later ones use as bounds and indices.
 * Every step returns a bool, so a failure ends the walk through the short-circuiting conditions.
 */
#include "modelfilecheck.h"

#include <cmath>
#include <limits>
#include <vector>

#include <QObject>
#include <QStringList>

namespace
{
  // The two values an entry of "var_type" may have. variables() also passes them as the lowest and
  // highest value it accepts, so ORDERED has to stay the smaller of the two.
  constexpr int ORDERED = 0;
  constexpr int CATEGORICAL = 1;
  //! Class labels are map values (class codes or 0 and 1).
  constexpr int MAX_LABEL = 255;

  // Integers count as numbers too, since a real value may be stored without a fraction. Infinity
  // and NaN do not: a NaN would make every later comparison with it false.
  bool isNumber( const cv::FileNode &node )
  {
    return ( node.isInt() || node.isReal() ) && std::isfinite( static_cast<double>( node ) );
  }

  /**
   * The checks of one model node; the first problem found is kept in mProblem and every check
   * after it returns false at once.
   */
  class Checker
  {
    public:
      explicit Checker( bool forest )
        : mForest( forest )
      {}

      QString problem() const { return mProblem; }

      bool model( const cv::FileNode &model );

    private:
      //! Keeps \a problem, of the part of the model mWhere names when set, as the first; false.
      bool fail( const QString &problem )
      {
        // Only the first problem is stored, so a caller may call fail() again with a broader
        // message after a helper has failed: the helper's more exact one is kept. The return value
        // is always false, which lets callers write "return fail( ... )" or "condition || fail(
        // ... )".
        if ( mProblem.isEmpty() )
          mProblem = mWhere.isEmpty() ? problem : QObject::tr( "%1: %2" ).arg( mWhere, problem );
        return false;
      }

      bool onlyKeys( const cv::FileNode &map, const QStringList &allowed, const QString &where );
      bool wholeNumber( const cv::FileNode &node, const QString &name, long long minimum, long long maximum, int *value = nullptr );
      bool number( const cv::FileNode &node, const QString &name );
      bool wholeNumbers( const cv::FileNode &node, const QString &name, size_t count, long long minimum, long long maximum, std::vector<int> &values );
      bool numbers( const cv::FileNode &node, const QString &name, size_t count );
      bool variables( const cv::FileNode &model );
      bool categories( const cv::FileNode &model );
      bool tree( const cv::FileNode &nodes, const QString &where );
      bool node( const cv::FileNode &node );
      bool split( const cv::FileNode &split );

      // Chooses the set of top-level entries model() allows and whether it reads one node list or
      // a list of trees.
      bool mForest;
      QString mProblem;
      QString mWhere; //!< the node being checked ("node 3 of tree 2"); empty for the model's own entries
      bool mClassifier = false;
      // The number of bands, without the response. It is set by variables() and bounds the
      // variable of every split.
      int mVarCount = 0;
      // The type of each band in order, followed by that of the response, so it is one longer than
      // mVarCount.
      std::vector<int> mVarTypes;
      std::vector<int> mCatOffsets; //!< per band, its first category and the one after its last
      // A classifier's class labels, strictly ascending; empty for a regression. The
      // "norm_class_idx" of a node is an index into it.
      std::vector<int> mLabels;
  };

  // The node has to be a map already, as its keys are asked for directly; callers test isMap()
  // first. This only rejects entries that are not in the list: one that is absent is noticed by
  // the check that reads its value.
  bool Checker::onlyKeys( const cv::FileNode &map, const QStringList &allowed, const QString &where )
  {
    for ( const cv::String &key : map.keys() )
    {
      if ( !allowed.contains( QString::fromStdString( key ) ) )
        return fail( QObject::tr( "%1 holds the unknown entry \"%2\"" ).arg( where, QString::fromStdString( key ) ) );
    }
    return true;
  }

  // Both bounds are inclusive, and equal bounds demand one exact value. A real such as 3.0 is
  // refused, because the stored type has to be an integer. The bounds are long long so that sizes
  // and the limits of int can be passed as they are; value is written only on success.
  bool Checker::wholeNumber( const cv::FileNode &node, const QString &name, long long minimum, long long maximum, int *value )
  {
    if ( node.empty() )
      return fail( QObject::tr( "\"%1\" is missing" ).arg( name ) );
    if ( !node.isInt() || static_cast<int>( node ) < minimum || static_cast<int>( node ) > maximum )
      return fail( QObject::tr( "\"%1\" is not a whole number from %2 to %3" ).arg( name ).arg( minimum ).arg( maximum ) );
    if ( value )
      *value = static_cast<int>( node );
    return true;
  }

  bool Checker::number( const cv::FileNode &node, const QString &name )
  {
    if ( node.empty() )
      return fail( QObject::tr( "\"%1\" is missing" ).arg( name ) );
    return isNumber( node ) || fail( QObject::tr( "\"%1\" is not a finite number" ).arg( name ) );
  }

  // The list must have exactly count items, so after a success callers index values up to count
  // without testing its size again. After a failure it may hold only the items before the bad one.
  bool Checker::wholeNumbers( const cv::FileNode &node, const QString &name, size_t count, long long minimum, long long maximum, std::vector<int> &values )
  {
    values.clear();
    if ( !node.isSeq() || node.size() != count )
      return fail( QObject::tr( "\"%1\" does not list %2 values" ).arg( name ).arg( count ) );
    for ( const cv::FileNode &item : node )
    {
      if ( !item.isInt() || static_cast<int>( item ) < minimum || static_cast<int>( item ) > maximum )
        return fail( QObject::tr( "\"%1\" holds a value that is not a whole number from %2 to %3" ).arg( name ).arg( minimum ).arg( maximum ) );
      values.push_back( static_cast<int>( item ) );
    }
    return true;
  }

  bool Checker::numbers( const cv::FileNode &node, const QString &name, size_t count )
  {
    if ( !node.isSeq() || node.size() != count )
      return fail( QObject::tr( "\"%1\" does not list %2 values" ).arg( name ).arg( count ) );
    for ( const cv::FileNode &item : node )
    {
      if ( !isNumber( item ) )
        return fail( QObject::tr( "\"%1\" holds a value that is not a finite number" ).arg( name ) );
    }
    return true;
  }

  bool Checker::model( const cv::FileNode &model )
  {
    if ( !model.isMap() )
      return fail( QObject::tr( "the model is not a map of entries" ) );
    QStringList keys { "format",         "is_classifier", "var_all",  "var_count", "ord_var_count", "cat_var_count", "training_params",
                       "global_var_idx", "var_idx",       "var_type", "cat_ofs",   "cat_map",       "class_labels",  "missing_subst" };
    // The entries of the other kind are unknown here: a single tree with "ntrees" is refused, and
    // so is a forest with "nodes" at its top level.
    keys << ( mForest ? QStringList { "oob_error", "var_importance", "ntrees", "trees" } : QStringList { "nodes" } );
    if ( !onlyKeys( model, keys, QObject::tr( "the model" ) ) || !wholeNumber( model["format"], QStringLiteral( "format" ), 3, 3 ) )
      return false;
    const cv::FileNode params = model["training_params"];
    if ( !params.empty() )
    {
      if ( !params.isMap() )
        return fail( QObject::tr( "\"%1\" is not a map of entries" ).arg( QLatin1String( "training_params" ) ) );
      // Surrogate splits and cross-validation pruning are not implemented by OpenCV 4's trees.
      if ( !onlyKeys( params,
                      { "use_surrogates", "max_categories", "regression_accuracy", "max_depth", "min_sample_count", "cross_validation_folds", "nactive_vars" },
                      QStringLiteral( "\"training_params\"" ) ) ||
           ( !params["use_surrogates"].empty() && !wholeNumber( params["use_surrogates"], QStringLiteral( "use_surrogates" ), 0, 0 ) ) ||
           ( !params["cross_validation_folds"].empty() && !wholeNumber( params["cross_validation_folds"], QStringLiteral( "cross_validation_folds" ), 0, 1 ) ) )
        return false;
      // These limits are optional, and when present they only have to be non-negative integers.
      for ( const char *name : { "max_categories", "max_depth", "min_sample_count", "nactive_vars" } )
      {
        if ( !params[name].empty() && !wholeNumber( params[name], QString::fromLatin1( name ), 0, std::numeric_limits<int>::max() ) )
          return false;
      }
      if ( !params["regression_accuracy"].empty() && !number( params["regression_accuracy"], QStringLiteral( "regression_accuracy" ) ) )
        return false;
    }
    // Has to come before the node lists: tree() reaches split() and node(), which index the types,
    // offsets and labels filled here.
    if ( !variables( model ) || !categories( model ) )
      return false;
    // One substitute per variable, the response included, whereas "var_importance" below has one
    // value per band only.
    if ( !model["missing_subst"].empty() && !numbers( model["missing_subst"], QStringLiteral( "missing_subst" ), mVarTypes.size() ) )
      return false;
    if ( !mForest )
      return tree( model["nodes"], QObject::tr( "the tree" ) );

    if ( !number( model["oob_error"], QStringLiteral( "oob_error" ) ) )
      return false;
    if ( !model["var_importance"].empty() && !numbers( model["var_importance"], QStringLiteral( "var_importance" ), static_cast<size_t>( mVarCount ) ) )
      return false;
    int trees = 0;
    if ( !wholeNumber( model["ntrees"], QStringLiteral( "ntrees" ), 1, ModelFileCheck::MAX_TREES, &trees ) )
      return false;
    const cv::FileNode list = model["trees"];
    // The list has to agree with the count stated beside it, so a forest that lost whole trees is
    // noticed even when each remaining tree is well formed.
    if ( !list.isSeq() || list.size() != static_cast<size_t>( trees ) )
      return fail( QObject::tr( "\"trees\" does not list the %1 trees of \"ntrees\"" ).arg( trees ) );
    int t = 0;
    for ( const cv::FileNode &item : list )
    {
      const QString where = QObject::tr( "tree %1" ).arg( ++t );
      if ( !item.isMap() )
        return fail( QObject::tr( "%1 is not a map of entries" ).arg( where ) );
      if ( !onlyKeys( item, { "nodes" }, where ) || !tree( item["nodes"], where ) )
        return false;
    }
    return true;
  }

  //! The kind, the bands and the response, their types and indices, and a classifier's labels.
  bool Checker::variables( const cv::FileNode &model )
  {
    int classifier = 0;
    int varAll = 0;
    // The order of the conditions matters: mVarCount is read by the second and used as the bound
    // of the third. "var_all" counts the response as well, so 4 bands need a "var_all" of 5 and
    // five entries in "var_type".
    if ( !wholeNumber( model["is_classifier"], QStringLiteral( "is_classifier" ), 0, 1, &classifier ) ||
         !wholeNumber( model["var_count"], QStringLiteral( "var_count" ), 1, ModelFileCheck::MAX_VARIABLES, &mVarCount ) ||
         !wholeNumber( model["var_all"], QStringLiteral( "var_all" ), mVarCount + 1, mVarCount + 1, &varAll ) )
      return false;
    mClassifier = classifier == 1;
    if ( !wholeNumbers( model["var_type"], QStringLiteral( "var_type" ), static_cast<size_t>( varAll ), ORDERED, CATEGORICAL, mVarTypes ) )
      return false;
    // The last entry is the response: a class is categorical, a regression's value is ordered.
    if ( mVarTypes.back() != ( mClassifier ? CATEGORICAL : ORDERED ) )
      return fail( QObject::tr( "the response's type in \"var_type\" does not go with \"is_classifier\"" ) );
    // The response is counted along with the bands. A classifier on 4 ordered bands has
    // categorical = 1, so "cat_var_count" must be 1 and "ord_var_count" 5 - 1 = 4.
    int categorical = 0;
    for ( const int type : mVarTypes )
      categorical += type == CATEGORICAL ? 1 : 0;
    if ( !model["ord_var_count"].empty() &&
         !wholeNumber( model["ord_var_count"], QStringLiteral( "ord_var_count" ), varAll - categorical, varAll - categorical ) )
      return false;
    if ( !model["cat_var_count"].empty() && !wholeNumber( model["cat_var_count"], QStringLiteral( "cat_var_count" ), categorical, categorical ) )
      return false;
    // Every band, in order: a split's variable is then its band.
    std::vector<int> indices;
    if ( !wholeNumber( model["global_var_idx"], QStringLiteral( "global_var_idx" ), 1, 1 ) ||
         !wholeNumbers( model["var_idx"], QStringLiteral( "var_idx" ), static_cast<size_t>( mVarCount ), 0, mVarCount - 1, indices ) )
      return false;
    for ( int v = 0; v < mVarCount; ++v )
    {
      if ( indices[static_cast<size_t>( v )] != v )
        return fail( QObject::tr( "\"var_idx\" does not list the bands in order" ) );
    }
    const cv::FileNode labels = model["class_labels"];
    if ( !mClassifier )
      return labels.empty() || fail( QObject::tr( "a regression has \"class_labels\"" ) );
    if ( labels.empty() || !labels.isSeq() || labels.size() < 1 || labels.size() > MAX_LABEL + 1 )
      return fail( QObject::tr( "\"class_labels\" does not list the classifier's classes" ) );
    // The list's own size is passed as the count, so this call tests the values; the length was
    // limited just above to 256, the number of distinct labels from 0 to 255.
    if ( !wholeNumbers( labels, QStringLiteral( "class_labels" ), labels.size(), 0, MAX_LABEL, mLabels ) )
      return false;
    // Strictly ascending also means no duplicates, so each class index stands for a different
    // label.
    for ( size_t i = 1; i < mLabels.size(); ++i )
    {
      if ( mLabels[i] <= mLabels[i - 1] )
        return fail( QObject::tr( "\"class_labels\" do not ascend" ) );
    }
    return true;
  }

  //! The category tables of the categorical bands: each band's range of "cat_map", ascending.
  bool Checker::categories( const cv::FileNode &model )
  {
    const cv::FileNode offsets = model["cat_ofs"];
    const cv::FileNode map = model["cat_map"];
    // Looks at the bands alone. The response of a classifier is categorical too, but it has no
    // range in "cat_ofs" and must not make the tables compulsory.
    bool anyCategorical = false;
    for ( int v = 0; v < mVarCount; ++v )
      anyCategorical = anyCategorical || mVarTypes[static_cast<size_t>( v )] == CATEGORICAL;
    // Without a categorical band both tables may be absent. mCatOffsets then stays empty, which
    // split() can rely on because it reads the offsets only for a categorical band.
    if ( offsets.empty() )
      return ( !anyCategorical && map.empty() ) || fail( QObject::tr( "\"cat_ofs\" is missing" ) );
    std::vector<int> categoryValues;
    // A "cat_map" that is not a list is passed with a count of 0 and fails inside wholeNumbers().
    // The values themselves may be any int, as they are raw band values and not indices.
    if ( !map.empty() && !wholeNumbers( map, QStringLiteral( "cat_map" ), map.isSeq() ? map.size() : 0, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max(), categoryValues ) )
      return false;
    const int mapSize = static_cast<int>( categoryValues.size() );
    // Two offsets per band, none beyond the end of "cat_map", so the loop below cannot read past
    // categoryValues.
    if ( !wholeNumbers( offsets, QStringLiteral( "cat_ofs" ), 2 * static_cast<size_t>( mVarCount ), 0, mapSize, mCatOffsets ) )
      return false;
    for ( int v = 0; v < mVarCount; ++v )
    {
      const int first = mCatOffsets[2 * static_cast<size_t>( v )];
      const int end = mCatOffsets[2 * static_cast<size_t>( v ) + 1];
      const bool categorical = mVarTypes[static_cast<size_t>( v )] == CATEGORICAL;
      // A categorical band needs at least one category and an ordered one needs an empty range.
      // With two bands, the second categorical with 3 categories, the offsets 0, 0, 0, 3 pass:
      // band 1 has 0 to 0, band 2 has 0 to 3.
      if ( categorical ? first >= end : first != end )
        return fail( QObject::tr( "\"cat_ofs\" gives band %1 categories that do not go with its type" ).arg( v + 1 ) );
      // Starts at the second category, so values are compared within one band only and the next
      // band's range may begin with a lower value.
      for ( int c = first + 1; c < end; ++c )
      {
        if ( categoryValues[static_cast<size_t>( c )] <= categoryValues[static_cast<size_t>( c ) - 1] )
          return fail( QObject::tr( "the categories of band %1 in \"cat_map\" do not ascend" ).arg( v + 1 ) );
      }
    }
    return true;
  }

  /**
   * A node list as OpenCV's reader builds a tree from it: depth first, a split's two children
   * after it, the first child's nodes before the second.
   */
  bool Checker::tree( const cv::FileNode &nodes, const QString &where )
  {
    if ( nodes.empty() || !nodes.isSeq() || nodes.size() == 0 )
      return fail( QObject::tr( "%1 has no node list" ).arg( where ) );
    struct Open
    {
        int depth;
        int children;
    };
    // Used as a stack: its last entry is the split that the next node in the list belongs to.
    std::vector<Open> open; // the splits whose children are not all there yet
    int n = 0;
    for ( const cv::FileNode &item : nodes )
    {
      mWhere = QObject::tr( "node %1 of %2" ).arg( ++n ).arg( where );
      if ( n > 1 && open.empty() )
        return fail( QObject::tr( "it comes after the tree's last leaf" ) );
      // The depth follows from the position: 0 for the root, otherwise one more than the parent's.
      // It is taken before the parent may be popped on the next line. For a root split with two
      // leaves the depths are 0, 1, 1; the third node completes the root and empties the stack, so
      // a fourth node would be refused.
      const int expected = open.empty() ? 0 : open.back().depth + 1;
      // The parent leaves the stack as soon as its second child arrives, before that child is
      // pushed if it splits itself. The nodes after the child's own subtree then go to the nearest
      // ancestor still waiting for one.
      if ( !open.empty() && ++open.back().children == 2 )
        open.pop_back();
      if ( !node( item ) )
        return false;
      if ( static_cast<int>( item["depth"] ) != expected )
        return fail( QObject::tr( "its depth is %1 where its place in the list gives %2" ).arg( static_cast<int>( item["depth"] ) ).arg( expected ) );
      if ( !item["splits"].empty() )
      {
        // A node at the greatest depth may be a leaf but may not split, as its children would lie
        // one level beyond it.
        if ( expected >= ModelFileCheck::MAX_DEPTH )
          return fail( QObject::tr( "it splits deeper than %1 levels" ).arg( ModelFileCheck::MAX_DEPTH ) );
        open.push_back( { expected, 0 } );
      }
    }
    // The remaining messages are about the tree as a whole, or about the next tree of a forest,
    // and must not be prefixed with the last node.
    mWhere.clear();
    if ( !open.empty() )
      return fail( QObject::tr( "%1 ends before every split has its two children (the list is cut short)" ).arg( where ) );
    return true;
  }

  bool Checker::node( const cv::FileNode &node )
  {
    if ( !node.isMap() )
      return fail( QObject::tr( "it is not a map of entries" ) );
    if ( !onlyKeys( node, { "depth", "value", "norm_class_idx", "splits" }, QObject::tr( "it" ) ) ||
         !wholeNumber( node["depth"], QStringLiteral( "depth" ), 0, ModelFileCheck::MAX_DEPTH ) || !number( node["value"], QStringLiteral( "value" ) ) )
      return false;
    if ( mClassifier )
    {
      int classIdx = 0;
      // With the labels 2, 5 and 9 the index may be 0 to 2, and a node with index 1 must have the
      // value 5.
      if ( !wholeNumber( node["norm_class_idx"], QStringLiteral( "norm_class_idx" ), 0, static_cast<long long>( mLabels.size() ) - 1, &classIdx ) )
        return false;
      // A classifier's value is the label of its class: what its prediction and its map say.
      if ( static_cast<double>( node["value"] ) != mLabels[static_cast<size_t>( classIdx )] )
        return fail( QObject::tr( "its value is not the label of its class" ) );
    }
    const cv::FileNode splits = node["splits"];
    // A node without splits is a leaf, and its value has been checked already. Nodes that split
    // need a value and a class as well.
    if ( splits.empty() )
      return true;
    // One split a node: OpenCV's writer adds the others only for surrogate splits.
    if ( !splits.isSeq() || splits.size() != 1 )
      return fail( QObject::tr( "it does not hold one split" ) );
    return split( splits[0] );
  }

  bool Checker::split( const cv::FileNode &split )
  {
    int var = 0;
    // When the entry is a map but "var" or "quality" is wrong, the helper has already recorded the
    // exact problem and the message below is not used.
    if ( !split.isMap() || !wholeNumber( split["var"], QStringLiteral( "var" ), 0, mVarCount - 1, &var ) ||
         !number( split["quality"], QStringLiteral( "quality" ) ) )
      return fail( QObject::tr( "its split is not a map of entries" ) );
    const bool categorical = mVarTypes[static_cast<size_t>( var )] == CATEGORICAL;
    // The first name of each pair is the direct form of the condition, the second its inverse.
    // Since only the pair of the band's type is allowed, a threshold on a categorical band is
    // refused as an unknown entry.
    const QStringList sides = categorical ? QStringList { "in", "not_in" } : QStringList { "le", "gt" };
    if ( !onlyKeys( split, QStringList { "var", "quality" } + sides, QObject::tr( "its split" ) ) )
      return false;
    const cv::FileNode first = split[sides[0].toStdString()];
    const cv::FileNode second = split[sides[1].toStdString()];
    // Equal means that both are absent or both are present; exactly one of them has to be there.
    if ( first.empty() == second.empty() )
      return fail( QObject::tr( "its split does not hold one of \"%1\" and \"%2\"" ).arg( sides[0], sides[1] ) );
    const cv::FileNode side = first.empty() ? second : first;
    const QString name = first.empty() ? sides[1] : sides[0];
    if ( !categorical )
      return number( side, name );
    // The categories are indices into the band's table: OpenCV sets their bits without a bound.
    const int count = mCatOffsets[2 * static_cast<size_t>( var ) + 1] - mCatOffsets[2 * static_cast<size_t>( var )];
    // A single category may be stored as a plain integer instead of a list.
    if ( side.isInt() )
      return wholeNumber( side, name, 0, count - 1 );
    if ( !side.isSeq() || side.size() > static_cast<size_t>( count ) )
      return fail( QObject::tr( "\"%1\" does not list categories of band %2" ).arg( name ).arg( var + 1 ) );
    std::vector<int> values;
    return wholeNumbers( side, name, side.size(), 0, count - 1, values );
  }
} // namespace

QString ModelFileCheck::check( const cv::FileNode &model, bool forest )
{
  // Made anew for each call, so no counts, labels or problem carry over from a model checked
  // before.
  Checker checker( forest );
  if ( checker.model( model ) )
    return QString();
  return checker.problem();
}
