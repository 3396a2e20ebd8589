/*
 * Grows decision trees and classification forests from counts per ranked value and puts them into
 * an OpenCV model. trainTrees() has prepare() check that model and data ask for nothing
 * unsupported and rank the values; train() then grows the trees, and load() passes them to the
 * model as YAML text through its own read(). prepare() must have returned true before train()
 * runs, since it fills the ranks, the labels or responses, and the limits that growing reads.
 * Forests draw from cv::theRNG(), so the number and order of the draws decide which trees come
 * out.
 */
#include "treetrainer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace
{
  //! OpenCV's mark of a missing value, which its training replaces by the variable's substitute.
  const float MISSING = FLT_MAX;

  //! Out-of-bag samples per task when they are spread over the cores.
  constexpr int OOB_CHUNK = 4096;

  //! One node of a grown tree; a tree's nodes are in OpenCV's order, each node before its left subtree, then its right.
  struct GrownNode
  {
      // Filled for inner nodes as well as leaves. For a classifier it is the label of the node's
      // most frequent class, with classIdx as that class's index; for a regression it is the mean
      // response.
      double value = 0;
      int classIdx = 0;
      int var = -1; //!< the split's variable; -1 for a leaf
      float threshold = 0;
      float quality = 0;
      // Indices into the same GrownTree rather than pointers, so they stay valid when the vector
      // reallocates while it grows.
      int left = -1;
      int right = -1;
  };

  using GrownTree = std::vector<GrownNode>;

  //! The best split of one variable at one node: OpenCV's quality, and the last rank that goes left.
  struct VarSplit
  {
      double quality = 0;
      // Stays -1 when no boundary gave a quality above 0, which growNode() takes as no split on
      // this variable.
      int lastLeftRank = -1;
      float threshold = 0;
  };

  /**
   * The training of one model: the samples ranked per variable once, then trees grown from
   * counts per rank, each step taken as OpenCV's DTreesImpl and its forest take it.
   */
  class Trainer
  {
    public:
      //! Reads the model's parameters and the data; false when they ask for what this does not do.
      bool prepare( cv::ml::DTrees &model, const cv::Ptr<cv::ml::TrainData> &data )
      {
        // Boosted trees train otherwise.
        if ( dynamic_cast<cv::ml::Boost *>( &model ) )
          return false;
        // Null for a single tree. The rest of the class tests this pointer to tell a forest from a
        // tree.
        mForest = dynamic_cast<cv::ml::RTrees *>( &model );
        // The growing code has no pruning folds, surrogate splits or priors, so a model that asks
        // for one of them is refused instead of being trained in another way.
        if ( model.getCVFolds() > 0 || model.getUseSurrogates() || !model.getPriors().empty() )
          return false;
        // Variable and sample indices are used directly as columns and rows of the matrix below,
        // so the data must hold samples as rows and select no subset of either.
        if ( data->getLayout() != cv::ml::ROW_SAMPLE || !data->getVarIdx().empty() || !data->getTrainSampleIdx().empty() )
          return false;
        mSamples = data->getSamples();
        mCount = mSamples.rows;
        mVars = mSamples.cols;
        if ( mSamples.type() != CV_32F || mCount < 1 || mVars < 1 || mCount > ( 1 << 24 ) || data->getNAllVars() != mVars )
          return false;
        // Holds one entry per variable and a last one for the response. Just the variables have to
        // be ordered; the response's type decides between classification and regression further
        // down.
        data->getVarType().copyTo( mVarType );
        if ( static_cast<int>( mVarType.size() ) != mVars + 1 )
          return false;
        for ( int v = 0; v < mVars; ++v )
        {
          if ( mVarType[static_cast<size_t>( v )] != cv::ml::VAR_ORDERED )
            return false;
        }
        const cv::Mat weights = data->getSampleWeights();
        // Splits are computed from whole counts of samples, so a weight other than 1 could not be
        // represented.
        if ( !weights.empty() && cv::countNonZero( weights != 1 ) > 0 )
          return false;

        mClassifier = data->getResponseType() == cv::ml::VAR_CATEGORICAL;
        if ( mForest && !mClassifier )
          return false;
        // The category tables are not used for growing; load() writes them back so that the model
        // keeps them. The substitutes are needed for each variable, because valueOf() looks them
        // up by variable index.
        data->getDefaultSubstValues().copyTo( mMissingSubst );
        data->getCatOfs().copyTo( mCatOfs );
        data->getCatMap().copyTo( mCatMap );
        if ( static_cast<int>( mMissingSubst.size() ) < mVars )
          return false;
        if ( mClassifier )
        {
          data->getNormCatResponses().copyTo( mLabels );
          data->getClassLabels().copyTo( mClassLabels );
          // With the largest accepted count, 16777216 samples, the square is 2^48, so up to 31
          // classes pass the limit below and 32 reach 2^53 and are refused.
          mClasses = static_cast<int>( mClassLabels.size() );
          // Sums of squared class counts must stay whole numbers that a double holds.
          if ( mClasses < 1 || static_cast<int>( mLabels.size() ) != mCount || double( mCount ) * mCount * mClasses >= 9007199254740992.0 )
            return false;
        }
        else
        {
          std::vector<float> responses;
          data->getResponses().copyTo( responses );
          if ( static_cast<int>( responses.size() ) != mCount )
            return false;
          mResponses.resize( responses.size() );
          for ( size_t i = 0; i < responses.size(); ++i )
          {
            const float r = responses[i];
            // Written as a negated comparison so that a NaN is refused too. With at most 2^24
            // samples and responses up to 2^14, a sum of squares stays within 2^52, which both
            // int64_t and double hold exactly.
            if ( !( std::abs( r ) <= 16384.f ) || std::trunc( r ) != r )
              return false;
            mResponses[i] = static_cast<int>( r );
          }
        }

        mMaxDepth = model.getMaxDepth();
        mMinSampleCount = model.getMinSampleCount();
        mRegressionAccuracy = model.getRegressionAccuracy();
        // Comes last because it is the costly part and needs mSamples, the sizes and the
        // substitutes to be set.
        return rankValues();
      }

      //! Trains and loads the result into \a model.
      void train( cv::ml::DTrees &model )
      {
        std::vector<GrownTree> trees;
        double oobError = 0;
        std::vector<float> importance;
        if ( mForest )
        {
          trainForest( trees, oobError, importance );
        }
        else
        {
          // A single tree takes each sample exactly once and tries all variables in ascending
          // order, so no random numbers are drawn on this path.
          std::vector<int> all( static_cast<size_t>( mCount ) );
          for ( int i = 0; i < mCount; ++i )
            all[static_cast<size_t>( i )] = i;
          mAllVars.resize( static_cast<size_t>( mVars ) );
          for ( int v = 0; v < mVars; ++v )
            mAllVars[static_cast<size_t>( v )] = v;
          trees.push_back( growTree( all, false ) );
        }
        load( model, trees, oobError, importance );
      }

    private:
      // Used for ranking, so a missing value is ranked as its variable's substitute. classOf()
      // makes the same replacement when it walks a tree; the two must agree, or a sample could
      // reach another leaf than the one it was counted in.
      float valueOf( int sample, int var ) const
      {
        const float value = mSamples.ptr<float>( sample )[var];
        return value == MISSING ? mMissingSubst[static_cast<size_t>( var )] : value;
      }

      /**
       * Ranks every variable's values: its distinct values in ascending order and, per sample, the
       * position of its value among them. Values of 8- and 16-bit imagery are counted, others sorted.
       * False for a NaN, which OpenCV's sorting would leave in no defined order.
       */
      bool rankValues()
      {
        mDistinct.assign( static_cast<size_t>( mVars ), {} );
        // Laid out variable after variable, mCount ranks each, so that bestSplit() reads one
        // contiguous stretch per variable.
        mRanks.assign( static_cast<size_t>( mVars ) * static_cast<size_t>( mCount ), 0 );
        std::vector<float> column( static_cast<size_t>( mCount ) );
        std::vector<int> slot;
        std::vector<std::pair<float, int>> sorted;
        for ( int v = 0; v < mVars; ++v )
        {
          // Stays true while all values of this variable are whole numbers from 0 to 65535, which
          // can index a table directly. One other value sends the whole variable to the sort.
          bool small = true;
          for ( int i = 0; i < mCount; ++i )
          {
            const float value = valueOf( i, v );
            if ( std::isnan( value ) )
              return false;
            column[static_cast<size_t>( i )] = value;
            small = small && value >= 0.f && value <= 65535.f && std::trunc( value ) == value;
          }
          std::vector<float> &distinct = mDistinct[static_cast<size_t>( v )];
          uint32_t *ranks = mRanks.data() + static_cast<size_t>( v ) * static_cast<size_t>( mCount );
          if ( small )
          {
            // -0 and 0 are one value, as they are for OpenCV's comparisons; the first one met stands for both.
            slot.assign( 65536, -1 );
            std::vector<float> first( 65536, 0.f );
            for ( int i = 0; i < mCount; ++i )
            {
              // First pass: marks which values occur. The 0 stored in slot is just a mark here and
              // is replaced by the rank in the next loop.
              const int key = static_cast<int>( column[static_cast<size_t>( i )] );
              if ( slot[static_cast<size_t>( key )] < 0 )
              {
                slot[static_cast<size_t>( key )] = 0;
                first[static_cast<size_t>( key )] = column[static_cast<size_t>( i )];
              }
            }
            // Walking the keys upwards gives ascending ranks without a sort. The values 7, 3, 7,
            // 12 give the distinct list 3, 7, 12 and the ranks 1, 0, 1, 2.
            for ( int key = 0; key < 65536; ++key )
            {
              if ( slot[static_cast<size_t>( key )] >= 0 )
              {
                slot[static_cast<size_t>( key )] = static_cast<int>( distinct.size() );
                distinct.push_back( first[static_cast<size_t>( key )] );
              }
            }
            for ( int i = 0; i < mCount; ++i )
              ranks[i] = static_cast<uint32_t>( slot[static_cast<size_t>( static_cast<int>( column[static_cast<size_t>( i )] ) )] );
          }
          else
          {
            sorted.resize( static_cast<size_t>( mCount ) );
            for ( int i = 0; i < mCount; ++i )
              sorted[static_cast<size_t>( i )] = { column[static_cast<size_t>( i )], i };
            // Equal values may come out in either order, which does no harm because they share a
            // rank. A NaN has been refused above, as it would break the strict ordering that
            // std::sort requires.
            std::sort( sorted.begin(), sorted.end(), []( const std::pair<float, int> &a, const std::pair<float, int> &b ) { return a.first < b.first; } );
            for ( const auto &entry : sorted )
            {
              // A new rank starts when the value rises, so equal neighbours keep the index of the
              // last entry of distinct.
              if ( distinct.empty() || distinct.back() < entry.first )
                distinct.push_back( entry.first );
              ranks[entry.second] = static_cast<uint32_t>( distinct.size() - 1 );
            }
          }
        }
        return true;
      }

      const uint32_t *ranksOf( int var ) const { return mRanks.data() + static_cast<size_t>( var ) * static_cast<size_t>( mCount ); }

      //! The variables a node tries: all in order for a tree, a fresh random choice for a forest (OpenCV's getActiveVars).
      const std::vector<int> &activeVars()
      {
        if ( !mForest )
          return mAllVars;
        cv::RNG &rng = cv::theRNG();
        const int nvars = static_cast<int>( mAllVars.size() );
        // Two draws per variable, each pair swapping two positions. mAllVars is not put back in
        // order, so each node shuffles what the previous one left; changing the number or order of
        // the draws changes all trees that follow.
        for ( int i = 0; i < nvars; ++i )
        {
          const int i1 = rng.uniform( 0, nvars );
          const int i2 = rng.uniform( 0, nvars );
          std::swap( mAllVars[static_cast<size_t>( i1 )], mAllVars[static_cast<size_t>( i2 )] );
        }
        // The first entries of the shuffled list are the node's choice. The caller gets a
        // reference to this buffer, which the next call overwrites, so it has to finish its loop
        // before it grows child nodes.
        for ( size_t i = 0; i < mActiveVars.size(); ++i )
          mActiveVars[i] = mAllVars[i];
        return mActiveVars;
      }

      /**
       * The best split of variable \a var among \a samples (OpenCV's findSplitOrdClass and
       * findSplitOrdReg): at each boundary between two distinct values whose mid-value lies
       * strictly between them, the quality of the split there; the first best one wins.
       */
      VarSplit bestSplit( int var, const int *samples, int n )
      {
        const uint32_t *ranks = ranksOf( var );
        const std::vector<float> &distinct = mDistinct[static_cast<size_t>( var )];
        const int values = static_cast<int>( distinct.size() );
        const int width = mClassifier ? mClasses : 2;

        // Counts per rank: per class for a classifier; samples and their responses' sum otherwise.
        // Through a table over all ranks when the node has about as many samples, else by sorting.
        mRanksSeen.clear();
        // A variable with 256 distinct values uses the table from 96 samples on, since 2 * 96 + 64
        // is 256; with 95 samples it sorts. This keeps small nodes from clearing and scanning a
        // table much larger than themselves.
        const bool table = values <= 2 * n + 64;
        if ( table )
        {
          mCounts.assign( static_cast<size_t>( values ) * static_cast<size_t>( width ), 0 );
          for ( int i = 0; i < n; ++i )
          {
            const int s = samples[i];
            // Each rank owns width consecutive cells: one count per class, or the number of
            // samples followed by the sum of their responses. A sample drawn several times for a
            // forest is listed several times and so counted several times.
            int64_t *cell = mCounts.data() + static_cast<size_t>( ranks[s] ) * static_cast<size_t>( width );
            if ( mClassifier )
              ++cell[mLabels[static_cast<size_t>( s )]];
            else
            {
              ++cell[0];
              cell[1] += mResponses[static_cast<size_t>( s )];
            }
          }
          for ( int r = 0; r < values; ++r )
          {
            const int64_t *cell = mCounts.data() + static_cast<size_t>( r ) * static_cast<size_t>( width );
            bool any = false;
            if ( mClassifier )
            {
              for ( int k = 0; k < width && !any; ++k )
                any = cell[k] != 0;
            }
            else
            {
              // Tests the number of samples, not the sum, because responses can add up to 0.
              any = cell[0] != 0;
            }
            if ( any )
              mRanksSeen.push_back( r );
          }
        }
        else
        {
          mKeys.resize( static_cast<size_t>( n ) );
          // The rank in the upper 32 bits and the sample in the lower 32 let a plain integer sort
          // bring the samples of one rank together, in ascending order of rank.
          for ( int i = 0; i < n; ++i )
            mKeys[static_cast<size_t>( i )] = ( static_cast<uint64_t>( ranks[samples[i]] ) << 32 ) | static_cast<uint32_t>( samples[i] );
          std::sort( mKeys.begin(), mKeys.end() );
          mCounts.clear();
          for ( size_t i = 0; i < mKeys.size(); )
          {
            const uint32_t r = static_cast<uint32_t>( mKeys[i] >> 32 );
            mRanksSeen.push_back( static_cast<int>( r ) );
            const size_t at = mCounts.size();
            // In this path the cells are packed: the j-th rank seen has the j-th cell, with no
            // room for ranks that do not occur in the node.
            mCounts.resize( at + static_cast<size_t>( width ), 0 );
            for ( ; i < mKeys.size() && static_cast<uint32_t>( mKeys[i] >> 32 ) == r; ++i )
            {
              const int s = static_cast<int>( mKeys[i] & 0xffffffffu );
              if ( mClassifier )
                ++mCounts[at + static_cast<size_t>( mLabels[static_cast<size_t>( s )] )];
              else
              {
                ++mCounts[at];
                mCounts[at + 1] += mResponses[static_cast<size_t>( s )];
              }
            }
          }
        }

        VarSplit best;
        const size_t seen = mRanksSeen.size();
        // With a single distinct value in the node there is no boundary to split at, and the
        // default result says so.
        if ( seen < 2 )
          return best;
        // Hides the two layouts from the loops below: the table is indexed by rank, the packed
        // cells by position in mRanksSeen.
        auto cellOf = [&]( size_t j ) { return mCounts.data() + ( table ? static_cast<size_t>( mRanksSeen[j] ) : j ) * static_cast<size_t>( width ); };

        if ( mClassifier )
        {
          mLeft.assign( static_cast<size_t>( mClasses ), 0 );
          mRight.assign( static_cast<size_t>( mClasses ), 0 );
          // All samples start on the right; the next loop moves them to the left one rank at a
          // time.
          for ( size_t j = 0; j < seen; ++j )
          {
            const int64_t *cell = cellOf( j );
            for ( int k = 0; k < mClasses; ++k )
              mRight[static_cast<size_t>( k )] += cell[k];
          }
          int64_t left = 0;
          // Stops before the last rank, so both sides keep at least one sample and the division by
          // L * R cannot be by zero.
          for ( size_t j = 0; j + 1 < seen; ++j )
          {
            const int64_t *cell = cellOf( j );
            for ( int k = 0; k < mClasses; ++k )
            {
              mLeft[static_cast<size_t>( k )] += cell[k];
              mRight[static_cast<size_t>( k )] -= cell[k];
              left += cell[k];
            }
            const float curr = distinct[static_cast<size_t>( mRanksSeen[j] )];
            const float next = distinct[static_cast<size_t>( mRanksSeen[j + 1] )];
            // The midpoint of two neighbouring floats can round to one of them, and a sum that
            // overflows is infinite. Neither would separate the values, so such a boundary is
            // skipped, though its counts have already moved to the left. For 3 and 7 the midpoint
            // is 5.
            const float between = ( next + curr ) * 0.5f;
            if ( !( between > curr && between < next ) )
              continue;
            // OpenCV's running sums, all whole numbers: the left and right weights and the sums
            // of their squared class weights.
            double lsum2 = 0;
            double rsum2 = 0;
            for ( int k = 0; k < mClasses; ++k )
            {
              const double l = static_cast<double>( mLeft[static_cast<size_t>( k )] );
              const double r = static_cast<double>( mRight[static_cast<size_t>( k )] );
              lsum2 += l * l;
              rsum2 += r * r;
            }
            const double L = static_cast<double>( left );
            const double R = static_cast<double>( n - left );
            // Equals lsum2 / L + rsum2 / R. With class counts 4, 0 on the left and 1, 5 on the
            // right, that is (16 * 6 + 26 * 4) / (4 * 6), about 8.33; a perfect split of ten
            // samples into 5, 0 and 0, 5 gives 10.
            const double val = ( lsum2 * R + rsum2 * L ) / ( L * R );
            // The strict comparison keeps the lowest boundary among equally good ones, so the
            // result does not depend on the order of the samples.
            if ( best.quality < val )
            {
              best.quality = val;
              best.lastLeftRank = mRanksSeen[j];
              best.threshold = ( curr + next ) * 0.5f;
            }
          }
        }
        else
        {
          // The sum over all ranks is taken once; the right side's sum is then the total minus the
          // left side's.
          int64_t total = 0;
          for ( size_t j = 0; j < seen; ++j )
            total += cellOf( j )[1];
          int64_t left = 0;
          int64_t lsumWhole = 0;
          for ( size_t j = 0; j + 1 < seen; ++j )
          {
            const int64_t *cell = cellOf( j );
            left += cell[0];
            lsumWhole += cell[1];
            const float curr = distinct[static_cast<size_t>( mRanksSeen[j] )];
            const float next = distinct[static_cast<size_t>( mRanksSeen[j + 1] )];
            const float between = ( next + curr ) * 0.5f;
            if ( !( between > curr && between < next ) )
              continue;
            const double lsum = static_cast<double>( lsumWhole );
            const double rsum = static_cast<double>( total - lsumWhole );
            const double L = static_cast<double>( left );
            const double R = static_cast<double>( n - left );
            // Equals lsum^2 / L + rsum^2 / R, which is largest when the two means differ most for
            // their sizes. Responses 0, 0 on the left and 1, 1, 1 on the right give (0 * 3 + 9 *
            // 2) / (2 * 3) = 3.
            const double val = ( lsum * lsum * R + rsum * rsum * L ) / ( L * R );
            if ( best.quality < val )
            {
              best.quality = val;
              best.lastLeftRank = mRanksSeen[j];
              best.threshold = ( curr + next ) * 0.5f;
            }
          }
        }
        return best;
      }

      //! OpenCV's calcValue and can-split rules for the node of \a samples; fills \a node's value.
      bool valueAndSplittable( GrownNode &node, const int *samples, int n, int depth )
      {
        // A node needs more samples than the minimum: with a minimum of 10, a node of 10 is a leaf
        // and one of 11 may split. The root has depth 0, so with a maximum depth of 8 the nodes at
        // depth 8 are leaves.
        bool canSplit = !( n <= mMinSampleCount || depth >= mMaxDepth );
        if ( mClassifier )
        {
          mNodeCounts.assign( static_cast<size_t>( mClasses ), 0 );
          for ( int i = 0; i < n; ++i )
            ++mNodeCounts[static_cast<size_t>( mLabels[static_cast<size_t>( samples[i] )] )];
          // Starting below 0 makes the first class a candidate even with a count of 0, so maxClass
          // is a valid index. On a tie the class with the lower index wins.
          double maxValue = -1;
          int maxClass = -1;
          int present = 0;
          for ( int k = 0; k < mClasses; ++k )
          {
            const double value = static_cast<double>( mNodeCounts[static_cast<size_t>( k )] );
            present += mNodeCounts[static_cast<size_t>( k )] > 0 ? 1 : 0;
            if ( maxValue < value )
            {
              maxValue = value;
              maxClass = k;
            }
          }
          node.classIdx = maxClass;
          node.value = mClassLabels[static_cast<size_t>( maxClass )];
          // One class only: nothing to split.
          if ( present <= 1 )
            canSplit = false;
        }
        else
        {
          int64_t sum = 0;
          int64_t sum2 = 0;
          for ( int i = 0; i < n; ++i )
          {
            const int64_t t = mResponses[static_cast<size_t>( samples[i] )];
            sum += t;
            sum2 += t * t;
          }
          const double dsum = static_cast<double>( sum );
          const double dsum2 = static_cast<double>( sum2 );
          const double sumw = static_cast<double>( n );
          // The variance of the responses, from whole sums. Responses 0, 1, 1, 1 give 3 - 0.75 * 3
          // = 0.75, divided by 4 is 0.1875, and the node's value is 0.75.
          double risk = dsum2 - ( dsum / sumw ) * dsum;
          risk /= sumw;
          node.value = dsum / sumw;
          // The comparison is strict, so an accuracy of 0 does not stop a node whose responses are
          // all equal.
          if ( canSplit && std::sqrt( risk ) < mRegressionAccuracy )
            canSplit = false;
        }
        return canSplit;
      }

      //! Grows the node of samples[0 .. n) and its subtrees into \a tree (OpenCV's addNodeAndTrySplit).
      int growNode( GrownTree &tree, int *samples, int n, int depth )
      {
        // The place is reserved before the children are grown, which puts each node ahead of its
        // left subtree and that ahead of the right one. writeTree() depends on this order.
        const int index = static_cast<int>( tree.size() );
        tree.emplace_back();
        GrownNode node;
        if ( valueAndSplittable( node, samples, n, depth ) )
        {
          float bestQuality = 0;
          VarSplit best;
          int bestVar = -1;
          for ( int var : activeVars() )
          {
            const VarSplit split = bestSplit( var, samples, n );
            // Qualities are compared as floats, the type in which the node stores them. Two splits
            // that differ only beyond float precision count as equal, and then the variable tried
            // first wins.
            const float quality = split.lastLeftRank >= 0 ? static_cast<float>( split.quality ) : 0.f;
            if ( quality > bestQuality )
            {
              bestQuality = quality;
              best = split;
              bestVar = var;
            }
          }
          if ( bestVar >= 0 )
          {
            node.var = bestVar;
            node.threshold = best.threshold;
            node.quality = bestQuality;
          }
          // Stored before the recursion, which appends to the same vector; the child indices are
          // added afterwards.
          tree[static_cast<size_t>( index )] = node;
          if ( bestVar >= 0 )
          {
            // Left: the values up to the threshold, that is up to the split's last rank on the left.
            const uint32_t *ranks = ranksOf( bestVar );
            const uint32_t last = static_cast<uint32_t>( best.lastLeftRank );
            // Reorders the node's samples in place, so both children work on adjacent parts of the
            // same array without a copy. Comparing ranks selects the same samples as comparing
            // values with the threshold, because the threshold lies strictly between the last
            // value on the left and the next one in the node.
            int *middle = std::partition( samples, samples + n, [&]( int s ) { return ranks[s] <= last; } );
            const int leftCount = static_cast<int>( middle - samples );
            const int left = growNode( tree, samples, leftCount, depth + 1 );
            const int right = growNode( tree, middle, n - leftCount, depth + 1 );
            // The node is looked up by index again, since growing the children may have
            // reallocated the vector and left a reference dangling.
            tree[static_cast<size_t>( index )].left = left;
            tree[static_cast<size_t>( index )].right = right;
          }
          return index;
        }
        tree[static_cast<size_t>( index )] = node;
        return index;
      }

      GrownTree growTree( std::vector<int> &samples, bool )
      {
        GrownTree tree;
        // Starts at depth 0 with all samples given. The caller's vector comes back in another
        // order, because the nodes partition it in place.
        growNode( tree, samples.data(), static_cast<int>( samples.size() ), 0 );
        return tree;
      }

      //! The leaf's class index for sample \a values (OpenCV's predictTrees on one tree, raw output).
      int classOf( const GrownTree &tree, const float *values ) const
      {
        // Starts at the root and goes down until a node without a split variable. The values are
        // raw ones, so a missing value is replaced on the way.
        int n = 0;
        while ( tree[static_cast<size_t>( n )].var >= 0 )
        {
          const GrownNode &node = tree[static_cast<size_t>( n )];
          float value = values[node.var];
          if ( value == MISSING )
            value = mMissingSubst[static_cast<size_t>( node.var )];
          n = value <= node.threshold ? node.left : node.right;
        }
        return tree[static_cast<size_t>( n )].classIdx;
      }

      //! OpenCV's RTrees training: bootstrap, tree, out-of-bag error and variable importance, tree after tree.
      void trainForest( std::vector<GrownTree> &trees, double &oobError, std::vector<float> &importance )
      {
        cv::RNG &rng = cv::theRNG();
        const cv::TermCriteria criteria = mForest->getTermCriteria();
        // Without a count criterion the number of trees is capped at 10000, and the error
        // criterion may end the loop earlier.
        const int ntrees = ( criteria.type & cv::TermCriteria::COUNT ) != 0 ? criteria.maxCount : 10000;
        const double eps = ( criteria.type & cv::TermCriteria::EPS ) != 0 && criteria.epsilon > 0 ? criteria.epsilon : 0.;
        const bool varImportance = mForest->getCalculateVarImportance();
        // Both the error criterion and the importance need out-of-bag predictions; when neither is
        // wanted, they are skipped and all ntrees trees are grown.
        const bool calcOobError = eps > 0 || varImportance;
        const int n = mCount;
        const int active = mForest->getActiveVarCount();
        // A count that is not positive means the rounded square root of the number of variables:
        // 10 variables give 3. The next line keeps the result between 1 and mVars, so copying from
        // mAllVars stays in range.
        int m = active > 0 ? active : cvRound( std::sqrt( static_cast<double>( mVars ) ) );
        m = std::min( std::max( m, 1 ), mVars );
        mAllVars.resize( static_cast<size_t>( mVars ) );
        for ( int v = 0; v < mVars; ++v )
          mAllVars[static_cast<size_t>( v )] = v;
        mActiveVars.assign( static_cast<size_t>( m ), 0 );

        std::vector<int> sidx( static_cast<size_t>( n ) );
        std::vector<unsigned char> oobMask( static_cast<size_t>( n ) );
        std::vector<int> oobIdx;
        std::vector<int> oobPerm;
        // One row of class votes per sample, kept across trees, so that each error estimate covers
        // all trees grown so far.
        std::vector<int> oobVotes( static_cast<size_t>( n ) * static_cast<size_t>( mClasses ), 0 );
        if ( varImportance )
          importance.assign( static_cast<size_t>( mVars ), 0.f );
        oobError = 0;

        for ( int t = 0; t < ntrees; ++t )
        {
          std::fill( oobMask.begin(), oobMask.end(), 1 );
          // Draws n samples with replacement. A sample drawn at least once is cleared in the mask;
          // the rest are out of bag for this tree and can test it.
          for ( int i = 0; i < n; ++i )
          {
            const int j = rng.uniform( 0, n );
            sidx[static_cast<size_t>( i )] = j;
            oobMask[static_cast<size_t>( j )] = 0;
          }
          std::vector<int> grow = sidx;
          trees.push_back( growTree( grow, true ) );
          const GrownTree &tree = trees.back();
          if ( !calcOobError )
            continue;

          oobIdx.clear();
          for ( int i = 0; i < n; ++i )
          {
            if ( oobMask[static_cast<size_t>( i )] )
              oobIdx.push_back( i );
          }
          const int nOob = static_cast<int>( oobIdx.size() );
          // A small data set can have each sample drawn. The tree then adds no votes, and oobError
          // keeps the value of the tree before.
          if ( nOob == 0 )
            continue;
          // The out-of-bag samples' votes, spread over the cores: each sample's votes are its own,
          // and the counts summed are whole numbers, so the order of the sums does not matter.
          const int chunks = ( nOob + OOB_CHUNK - 1 ) / OOB_CHUNK;
          // One slot per chunk, so the workers do not write to a shared total. 10000 out-of-bag
          // samples make 3 chunks of 4096, 4096 and 1808.
          std::vector<int64_t> wrong( static_cast<size_t>( chunks ), 0 );
          cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
            for ( int c = range.start; c < range.end; ++c )
            {
              int64_t errors = 0;
              for ( int i = c * OOB_CHUNK; i < std::min( nOob, ( c + 1 ) * OOB_CHUNK ); ++i )
              {
                const int j = oobIdx[static_cast<size_t>( i )];
                // A sample occurs once in oobIdx, so no two workers touch the same row of votes
                // and no lock is needed.
                int *votes = &oobVotes[static_cast<size_t>( j ) * static_cast<size_t>( mClasses )];
                votes[classOf( tree, mSamples.ptr<float>( j ) )]++;
                int bestClass = 0;
                for ( int k = 1; k < mClasses; ++k )
                {
                  if ( votes[bestClass] < votes[k] )
                    bestClass = k;
                }
                errors += bestClass != mLabels[static_cast<size_t>( j )] ? 1 : 0;
              }
              wrong[static_cast<size_t>( c )] = errors;
            }
          } );
          int64_t errors = 0;
          for ( int64_t e : wrong )
            errors += e;
          const double correct = static_cast<double>( nOob - errors );
          // The share of this tree's out-of-bag samples that the votes so far put in the wrong
          // class. It replaces the previous value rather than being averaged with it.
          oobError = static_cast<double>( errors ) / nOob;

          if ( varImportance && nOob > 1 )
          {
            oobPerm.assign( oobIdx.begin(), oobIdx.end() );
            // One shuffle per tree serves all variables. It runs on this thread, outside the
            // parallel loop, so the random sequence does not depend on the number of cores.
            for ( int i = nOob - 1; i > 0; --i )
            {
              const int r = rng.uniform( 0, nOob );
              std::swap( oobPerm[static_cast<size_t>( i )], oobPerm[static_cast<size_t>( r )] );
            }
            // Each variable's permuted predictions, per chunk of samples, on any core.
            std::vector<int64_t> right( static_cast<size_t>( chunks ) * static_cast<size_t>( mVars ), 0 );
            cv::parallel_for_( cv::Range( 0, chunks * mVars ), [&]( const cv::Range &range ) {
              std::vector<float> sample( static_cast<size_t>( mVars ) );
              for ( int task = range.start; task < range.end; ++task )
              {
                // Tasks are numbered variable by variable: with 3 chunks, task 7 is chunk 1 of
                // variable 2. The sums below use the same numbering.
                const int vi = task / chunks;
                const int c = task % chunks;
                int64_t count = 0;
                for ( int i = c * OOB_CHUNK; i < std::min( nOob, ( c + 1 ) * OOB_CHUNK ); ++i )
                {
                  const int j = oobIdx[static_cast<size_t>( i )];
                  const float *row = mSamples.ptr<float>( j );
                  std::copy( row, row + mVars, sample.begin() );
                  // Just this variable's value comes from another out-of-bag sample; the rest of
                  // the row stays. If the tree relies on the variable, fewer predictions remain
                  // right.
                  sample[static_cast<size_t>( vi )] = mSamples.ptr<float>( oobPerm[static_cast<size_t>( i )] )[vi];
                  count += classOf( tree, sample.data() ) == mLabels[static_cast<size_t>( j )] ? 1 : 0;
                }
                right[static_cast<size_t>( task )] = count;
              }
            } );
            for ( int vi = 0; vi < mVars; ++vi )
            {
              int64_t count = 0;
              for ( int c = 0; c < chunks; ++c )
                count += right[static_cast<size_t>( vi ) * static_cast<size_t>( chunks ) + static_cast<size_t>( c )];
              // Adds the drop from the correct votes counted above to the correct predictions
              // after the shuffle: 90 against 72 adds 18. The difference can be negative.
              importance[static_cast<size_t>( vi )] += static_cast<float>( correct - static_cast<double>( count ) );
            }
          }
          // The comparison is strict, so with eps at 0, when just the importance is wanted, the
          // loop is not ended here.
          if ( calcOobError && oobError < eps )
            break;
        }

        if ( varImportance )
        {
          // Negative sums are raised to 0 first, so that the scaling below turns the values into
          // shares that add up to 1.
          for ( float &value : importance )
            value = std::max( value, 0.f );
          cv::normalize( importance, importance, 1., 0, cv::NORM_L1 );
        }
      }

      //! Writes one tree's nodes as OpenCV's writeTree does, in the order read() expects.
      void writeTree( cv::FileStorage &fs, const GrownTree &tree ) const
      {
        fs << "nodes"
           << "[";
        // The nodes are in depth-first order already; their depths follow from the structure.
        std::vector<int> depth( tree.size(), 0 );
        // One pass is enough: a parent comes before its children, so its depth is known by the
        // time theirs are set.
        for ( size_t i = 0; i < tree.size(); ++i )
        {
          const GrownNode &node = tree[i];
          if ( node.var >= 0 )
          {
            depth[static_cast<size_t>( node.left )] = depth[i] + 1;
            depth[static_cast<size_t>( node.right )] = depth[i] + 1;
          }
          fs << "{"
             << "depth" << depth[i] << "value" << node.value;
          if ( mClassifier )
            fs << "norm_class_idx" << node.classIdx;
          // The left and right indices are not written. The node order, together with the presence
          // of a split, is what lets the reader rebuild the links, so a node written out of order
          // would give another tree.
          if ( node.var >= 0 )
          {
            fs << "splits"
               << "["
               << "{:"
               << "var" << node.var << "quality" << node.quality << "le" << node.threshold << "}"
               << "]";
          }
          fs << "}";
        }
        fs << "]";
      }

      //! Loads the trees into \a model through its own reader, then gives it back its training parameters.
      void load( cv::ml::DTrees &model, const std::vector<GrownTree> &trees, double oobError, const std::vector<float> &importance ) const
      {
        // Read before model.read() replaces them. The depth, sample and accuracy limits used in
        // growing were taken by prepare().
        const int maxCategories = model.getMaxCategories();
        const float regressionAccuracy = model.getRegressionAccuracy();
        const bool use1SERule = model.getUse1SERule();
        const bool truncate = model.getTruncatePrunedTree();

        cv::FileStorage fs( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
        fs << "model"
           << "{";
        fs << "format" << 3;
        fs << "is_classifier" << ( mClassifier ? 1 : 0 );
        // Counts the response as well, while var_count does not: 4 bands give 5 and 4.
        fs << "var_all" << static_cast<int>( mVarType.size() );
        fs << "var_count" << static_cast<int>( mVarType.size() ) - 1;
        fs << "training_params"
           << "{";
        fs << "use_surrogates" << 0;
        fs << "max_categories" << maxCategories;
        fs << "regression_accuracy" << regressionAccuracy;
        fs << "max_depth" << mMaxDepth;
        fs << "min_sample_count" << mMinSampleCount;
        fs << "cross_validation_folds" << 0;
        // The forest is the model itself, so its setting is written here, before read() replaces
        // the model's state.
        if ( mForest )
          fs << "nactive_vars" << mForest->getActiveVarCount();
        fs << "}";
        // Lists the variables in their own order, so that the split variables written with the
        // nodes need no renumbering.
        std::vector<int> varIdx( static_cast<size_t>( mVars ) );
        for ( int v = 0; v < mVars; ++v )
          varIdx[static_cast<size_t>( v )] = v;
        fs << "global_var_idx" << 1;
        fs << "var_idx" << varIdx;
        fs << "var_type" << mVarType;
        if ( !mCatOfs.empty() )
          fs << "cat_ofs" << mCatOfs;
        if ( !mCatMap.empty() )
          fs << "cat_map" << mCatMap;
        if ( !mClassLabels.empty() )
          fs << "class_labels" << mClassLabels;
        if ( !mMissingSubst.empty() )
          fs << "missing_subst" << mMissingSubst;
        if ( mForest )
        {
          fs << "oob_error" << oobError;
          if ( !importance.empty() )
            fs << "var_importance" << importance;
          fs << "ntrees" << static_cast<int>( trees.size() ) << "trees"
             << "[";
          for ( const GrownTree &tree : trees )
          {
            fs << "{";
            writeTree( fs, tree );
            fs << "}";
          }
          fs << "]";
        }
        else
        {
          // Without a forest, train() has put exactly one tree in the list.
          writeTree( fs, trees.front() );
        }
        fs << "}";
        // Ends the in-memory storage and returns its text; the map opened at the start has to be
        // closed before this.
        const std::string text = fs.releaseAndGetString();

        cv::FileStorage in( text, cv::FileStorage::READ | cv::FileStorage::MEMORY );
        model.read( in["model"] );
        // read() takes the tree parameters from the file, with the library's defaults for those
        // a file does not hold; the model keeps those it was given.
        model.setMaxCategories( maxCategories );
        model.setRegressionAccuracy( regressionAccuracy );
        model.setUse1SERule( use1SERule );
        model.setTruncatePrunedTree( truncate );
        model.setMaxDepth( mMaxDepth );
        model.setMinSampleCount( mMinSampleCount );
        model.setCVFolds( 0 );
        model.setUseSurrogates( false );
      }

      // Points to the caller's model and is not owned, so a Trainer must not outlive that model.
      cv::ml::RTrees *mForest = nullptr;
      cv::Mat mSamples;
      int mCount = 0;
      int mVars = 0;
      bool mClassifier = false;
      int mClasses = 0;
      int mMaxDepth = 0;
      int mMinSampleCount = 0;
      float mRegressionAccuracy = 0;
      std::vector<unsigned char> mVarType;
      std::vector<cv::Vec2i> mCatOfs;
      std::vector<int> mCatMap;
      std::vector<int> mClassLabels;
      std::vector<float> mMissingSubst;
      // Class indices into mClassLabels, one per sample; filled for a classifier, while mResponses
      // is filled for a regression.
      std::vector<int> mLabels;
      std::vector<int> mResponses;
      // Per variable, its distinct values in ascending order; the position of a value is its rank.
      // Both stay unchanged after prepare().
      std::vector<std::vector<float>> mDistinct;
      std::vector<uint32_t> mRanks;
      std::vector<int> mAllVars;
      std::vector<int> mActiveVars;

      // Buffers of bestSplit() and valueAndSplittable(), kept between nodes.
      std::vector<int64_t> mCounts;
      // The ranks present in the node, ascending, which is the order in which the split boundaries
      // are tried.
      std::vector<int> mRanksSeen;
      std::vector<uint64_t> mKeys;
      std::vector<int64_t> mLeft;
      std::vector<int64_t> mRight;
      std::vector<int64_t> mNodeCounts;
  };
} // namespace

bool trainTrees( cv::ml::DTrees &model, const cv::Ptr<cv::ml::TrainData> &data )
{
  if ( !data )
    return false;
  Trainer trainer;
  // prepare() just reads from the model, so after a false here it is as the caller passed it and
  // can be trained in another way.
  if ( !trainer.prepare( model, data ) )
    return false;
  trainer.train( model );
  return true;
}
