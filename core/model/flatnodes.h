#ifndef FLATNODES_H
#define FLATNODES_H

#include <cstddef>
#include <vector>

#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/ml.hpp>

/**
 * The trees of a trained OpenCV model (cv::ml::DTrees, cv::ml::RTrees) as flat nodes, the
 * source every evaluator of FlatTreeModel is built from. Nodes keep OpenCV's indices: tree t
 * starts at node roots()[t], and a split's children are indices into nodes(). A split's var is
 * the position in a sample of the value it tests (OpenCV's variable index already mapped), its
 * yes and no children have the split's inversion applied, and its missing child is where
 * OpenCV's predict sends a missing value (FLT_MAX), -2 where OpenCV would throw. The leaf tables
 * (leafValues(), leafClasses(), leafVotes()) hold one entry per node, meaningful for leaves.
 *
 * Categorical values are mapped to their category as OpenCV maps them: through a direct table
 * where the variable's categories span fewer than 65536 values, else by a search of OpenCV's
 * category map; a category unseen in training takes the split's default direction.
 */
class FlatNodes
{
  public:
    //! A split, or a leaf (var -1).
    struct Node
    {
        int var = -1;        //!< sample position the split tests; -1 for a leaf
        float threshold = 0; //!< ordered split: go to yes when value <= threshold
        int subset = -1;     //!< categorical split: offset of the category bit set; -1 for ordered
        int catBegin = 0;    //!< categorical split: range of the variable's categories in the category map
        int catEnd = 0;
        int tableOffset = -1; //!< categorical split: start of the variable's value -> category table; -1 for none
        int tableLow = 0;     //!< value of the table's first entry
        int tableSize = 0;
        int yes = -1;      //!< next node when the rule holds (inversion already applied)
        int no = -1;       //!< next node when it does not
        int missing = -1;  //!< next node for a missing value (FLT_MAX); -2 when OpenCV would throw
        int fallback = -1; //!< next node for a category unseen in training: the default direction
        double value = 0;  //!< leaf value
        int classIdx = 0;  //!< leaf class index
    };

    /**
     * Copies the trees of \a model. Returns false, with the reason in \a error when given, when
     * the model holds no tree or its tables cannot be read; the object is then to be discarded.
     */
    bool build( const cv::ml::DTrees &model, QString *error );

    //! Makes leafVotes() say which leaves' own prediction is at least \a threshold.
    void setVoteThreshold( double threshold );

    //! Returns the nodes of every tree.
    const std::vector<Node> &nodes() const { return mNodes; }
    //! Returns the index of each tree's root node.
    const std::vector<int> &roots() const { return mRoots; }
    //! Returns the number of values of a sample.
    int varCount() const { return mVarCount; }
    //! Returns true for a classifier.
    bool isClassifier() const { return mClassifier; }
    //! Returns a classifier's class labels, by class index.
    const std::vector<int> &classLabels() const { return mClassLabels; }
    //! Returns per node: the leaf value.
    const std::vector<double> &leafValues() const { return mLeafValues; }
    //! Returns per node: the leaf class index.
    const std::vector<int> &leafClasses() const { return mLeafClasses; }
    //! Returns per node: 1 when the leaf's own prediction is a vote.
    const std::vector<unsigned char> &leafVotes() const { return mLeafVotes; }
    //! Returns a leaf's own prediction: its class label for a classifier, else its value.
    double leafPrediction( const Node &leaf ) const
    {
      return mClassifier ? static_cast<double>( mClassLabels[static_cast<size_t>( leaf.classIdx )] ) : leaf.value;
    }

    //! Returns true when a split tests a categorical variable.
    bool hasCategoricalSplits() const;

    /**
     * Returns the child that categorical split \a node sends \a value to. Sets \a ok to false and
     * returns -1 when \a value is not a whole number (OpenCV's predict throws then).
     */
    int categoryNext( const Node &node, float value, bool *ok ) const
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

  private:
    struct Source;
    void buildCategoryIndex( Source &source );
    QString copyNode( const Source &source, std::size_t i );
    QString copyCategoricalSplit( const Source &source, int vi, int subsetOfs, Node &dst ) const;
    void setMissing( const Source &source, int vi, Node &dst ) const;

    std::vector<Node> mNodes;
    std::vector<int> mRoots;
    std::vector<int> mSubsets;
    std::vector<int> mCatMap;
    std::vector<int> mCatIndex; //!< the direct value -> category tables, one after the other; -1 for no category
    std::vector<int> mClassLabels;
    std::vector<double> mLeafValues;
    std::vector<int> mLeafClasses;
    std::vector<unsigned char> mLeafVotes;
    int mVarCount = 0;
    bool mClassifier = false;
};

#endif // FLATNODES_H
