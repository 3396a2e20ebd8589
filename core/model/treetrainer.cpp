#include "treetrainer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace
{
  //! OpenCV's mark of a missing value, which its training replaces by the variable's substitute.
  const float MISSING = FLT_MAX;

  //! Out-of-bag samples per task when they are spread over the cores.
  constexpr int OOB_CHUNK = 4096;

  //! Added to a regression response for its code in a record: responses lie in [-2^14, 2^14].
  constexpr int64_t RESPONSE_OFFSET = 16384;

  //! One node of a grown tree; a tree's nodes are in OpenCV's order, each node before its left subtree, then its right.
  struct GrownNode
  {
      double value = 0;
      int classIdx = 0;
      int var = -1; //!< the split's variable; -1 for a leaf
      float threshold = 0;
      float quality = 0;
      int left = -1;
      int right = -1;
  };

  using GrownTree = std::vector<GrownNode>;

  //! The best split of one variable at one node: OpenCV's quality, and the last rank that goes left.
  struct VarSplit
  {
      double quality = 0;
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
        mForest = dynamic_cast<cv::ml::RTrees *>( &model );
        if ( model.getCVFolds() > 0 || model.getUseSurrogates() || !model.getPriors().empty() )
          return false;
        if ( data->getLayout() != cv::ml::ROW_SAMPLE || !data->getVarIdx().empty() || !data->getTrainSampleIdx().empty() )
          return false;
        mSamples = data->getSamples();
        mCount = mSamples.rows;
        mVars = mSamples.cols;
        mRows = mSamples.ptr<float>();
        mRowStep = mSamples.step1();
        if ( mSamples.type() != CV_32F || mCount < 1 || mVars < 1 || mCount > ( 1 << 24 ) || data->getNAllVars() != mVars )
          return false;
        data->getVarType().copyTo( mVarType );
        if ( static_cast<int>( mVarType.size() ) != mVars + 1 )
          return false;
        for ( int v = 0; v < mVars; ++v )
        {
          if ( mVarType[static_cast<size_t>( v )] != cv::ml::VAR_ORDERED )
            return false;
        }
        const cv::Mat weights = data->getSampleWeights();
        if ( !weights.empty() && cv::countNonZero( weights != 1 ) > 0 )
          return false;

        mClassifier = data->getResponseType() == cv::ml::VAR_CATEGORICAL;
        if ( mForest && !mClassifier )
          return false;
        data->getDefaultSubstValues().copyTo( mMissingSubst );
        data->getCatOfs().copyTo( mCatOfs );
        data->getCatMap().copyTo( mCatMap );
        if ( static_cast<int>( mMissingSubst.size() ) < mVars )
          return false;
        if ( mClassifier )
        {
          data->getNormCatResponses().copyTo( mLabels );
          data->getClassLabels().copyTo( mClassLabels );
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
            if ( !( std::abs( r ) <= 16384.f ) || std::trunc( r ) != r )
              return false;
            mResponses[i] = static_cast<int>( r );
          }
        }

        mMaxDepth = model.getMaxDepth();
        mMinSampleCount = model.getMinSampleCount();
        mRegressionAccuracy = model.getRegressionAccuracy();
        if ( !rankValues() )
          return false;
        chooseRankType();
        return true;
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
          std::vector<int> all( static_cast<size_t>( mCount ) );
          for ( int i = 0; i < mCount; ++i )
            all[static_cast<size_t>( i )] = i;
          mAllVars.resize( static_cast<size_t>( mVars ) );
          for ( int v = 0; v < mVars; ++v )
            mAllVars[static_cast<size_t>( v )] = v;
          trees.push_back( growTree( all ) );
        }
        load( model, trees, oobError, importance );
      }

    private:
      float valueOf( int sample, int var ) const
      {
        const float value = rowOf( sample )[var];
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
        mRanks.assign( static_cast<size_t>( mVars ) * static_cast<size_t>( mCount ), 0 );
        std::vector<float> column( static_cast<size_t>( mCount ) );
        std::vector<int> slot;
        std::vector<std::pair<float, int>> sorted;
        for ( int v = 0; v < mVars; ++v )
        {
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
              const int key = static_cast<int>( column[static_cast<size_t>( i )] );
              if ( slot[static_cast<size_t>( key )] < 0 )
              {
                slot[static_cast<size_t>( key )] = 0;
                first[static_cast<size_t>( key )] = column[static_cast<size_t>( i )];
              }
            }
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
            std::sort( sorted.begin(), sorted.end(), []( const std::pair<float, int> &a, const std::pair<float, int> &b ) { return a.first < b.first; } );
            for ( const auto &entry : sorted )
            {
              if ( distinct.empty() || distinct.back() < entry.first )
                distinct.push_back( entry.first );
              ranks[entry.second] = static_cast<uint32_t>( distinct.size() - 1 );
            }
          }
        }
        return true;
      }

      //! The variables a node tries: all in order for a tree, a fresh random choice for a forest (OpenCV's getActiveVars).
      const std::vector<int> &activeVars()
      {
        if ( !mForest )
          return mAllVars;
        cv::RNG &rng = cv::theRNG();
        const int nvars = static_cast<int>( mAllVars.size() );
        for ( int i = 0; i < nvars; ++i )
        {
          const int i1 = rng.uniform( 0, nvars );
          const int i2 = rng.uniform( 0, nvars );
          std::swap( mAllVars[static_cast<size_t>( i1 )], mAllVars[static_cast<size_t>( i2 )] );
        }
        for ( size_t i = 0; i < mActiveVars.size(); ++i )
          mActiveVars[i] = mAllVars[i];
        return mActiveVars;
      }

      //! Values per cell of a node's counts: the class counts, or the count, sum and sum of squares of the responses.
      int cellWidth() const { return mClassifier ? mClasses : 3; }

      //! The code a record holds for its sample's class or response.
      int64_t outcomeCode( int sample ) const
      {
        return mClassifier ? mLabels[static_cast<size_t>( sample )] : mResponses[static_cast<size_t>( sample )] + RESPONSE_OFFSET;
      }

      //! Adds one sample of outcome \a code to the counts \a cell.
      void count( int64_t *cell, int64_t code ) const
      {
        if ( mClassifier )
        {
          ++cell[code];
        }
        else
        {
          const int64_t t = code - RESPONSE_OFFSET;
          ++cell[0];
          cell[1] += t;
          cell[2] += t * t;
        }
      }

      /**
       * Grows a tree on the samples \a samples lists (with repeats for a bootstrap sample), with
       * ranks of the type \a Rank: each sample becomes a record of its ranks and its outcome, and
       * a node's records lie side by side, so that a node is read once for the counts of all the
       * variables it tries and once to part it between its children.
       */
      template <typename Rank> GrownTree growTree( const std::vector<int> &samples )
      {
        const size_t stride = recordStride<Rank>();
        const Rank *base = reinterpret_cast<const Rank *>( mBase.data() );
        const size_t words = stride * sizeof( Rank ) / 8;
        // Kept from tree to tree: a forest's trees need the same room.
        mTreeRecords.resize( samples.size() * stride * sizeof( Rank ) );
        Rank *records = reinterpret_cast<Rank *>( mTreeRecords.data() );
        std::vector<int64_t> stats( static_cast<size_t>( cellWidth() ), 0 );
        for ( size_t i = 0; i < samples.size(); ++i )
        {
          Rank *record = records + i * stride;
          copyRecord( record, base + static_cast<size_t>( samples[i] ) * stride, words );
          count( stats.data(), record[mVars] );
        }
        GrownTree tree;
        growNode<Rank>( tree, records, static_cast<int>( samples.size() ), 0, stats );
        return tree;
      }

      //! Ranks of type \a Rank in a record: one per variable, then the outcome code, padded to whole 8-byte words.
      template <typename Rank> size_t recordStride() const
      {
        const size_t bytes = ( static_cast<size_t>( mVars ) + 1 ) * sizeof( Rank );
        return ( ( bytes + 7 ) / 8 * 8 ) / sizeof( Rank );
      }

      //! Copies a record of \a words 8-byte words.
      static void copyRecord( void *to, const void *from, size_t words )
      {
        auto *t = static_cast<unsigned char *>( to );
        const auto *f = static_cast<const unsigned char *>( from );
        if ( words == 1 )
        {
          std::memcpy( t, f, 8 );
          return;
        }
        for ( size_t w = 0; w < words; ++w )
          std::memcpy( t + 8 * w, f + 8 * w, 8 );
      }

      //! Every sample's record: its ranks, then its outcome code, in ranks of type \a Rank.
      template <typename Rank> void buildRecords()
      {
        const size_t stride = recordStride<Rank>();
        mBase.assign( static_cast<size_t>( mCount ) * stride * sizeof( Rank ), 0 );
        Rank *base = reinterpret_cast<Rank *>( mBase.data() );
        for ( int s = 0; s < mCount; ++s )
        {
          Rank *record = base + static_cast<size_t>( s ) * stride;
          for ( int v = 0; v < mVars; ++v )
            record[v] = static_cast<Rank>( mRanks[static_cast<size_t>( v ) * static_cast<size_t>( mCount ) + static_cast<size_t>( s )] );
          record[mVars] = static_cast<Rank>( outcomeCode( s ) );
        }
        std::vector<uint32_t>().swap( mRanks );
      }

      GrownTree growTree( const std::vector<int> &samples )
      {
        if ( mRankType == 1 )
          return growTree<uint8_t>( samples );
        if ( mRankType == 2 )
          return growTree<uint16_t>( samples );
        return growTree<uint32_t>( samples );
      }

      //! Chooses the narrowest rank type that holds every rank and every outcome code, and makes the records.
      void chooseRankType()
      {
        int64_t largest = mClassifier ? mClasses - 1 : 2 * RESPONSE_OFFSET;
        for ( const std::vector<float> &distinct : mDistinct )
          largest = std::max<int64_t>( largest, static_cast<int64_t>( distinct.size() ) - 1 );
        mRankType = largest <= 0xff ? 1 : largest <= 0xffff ? 2 : 4;
        if ( mRankType == 1 )
          buildRecords<uint8_t>();
        else if ( mRankType == 2 )
          buildRecords<uint16_t>();
        else
          buildRecords<uint32_t>();
      }

      //! OpenCV's calcValue and can-split rules for a node of \a n samples with counts \a stats; fills \a node's value.
      bool valueAndSplittable( GrownNode &node, const std::vector<int64_t> &stats, int n, int depth ) const
      {
        bool canSplit = !( n <= mMinSampleCount || depth >= mMaxDepth );
        if ( mClassifier )
        {
          double maxValue = -1;
          int maxClass = -1;
          int present = 0;
          for ( int k = 0; k < mClasses; ++k )
          {
            const double value = static_cast<double>( stats[static_cast<size_t>( k )] );
            present += stats[static_cast<size_t>( k )] > 0 ? 1 : 0;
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
          const double sum = static_cast<double>( stats[1] );
          const double sum2 = static_cast<double>( stats[2] );
          const double sumw = static_cast<double>( n );
          double risk = sum2 - ( sum / sumw ) * sum;
          risk /= sumw;
          node.value = sum / sumw;
          if ( canSplit && std::sqrt( risk ) < mRegressionAccuracy )
            canSplit = false;
        }
        return canSplit;
      }

      /**
       * The best split of variable \a var from its counts per rank, \a cells (one cell of
       * cellWidth() values for each rank in \a ranks, ascending), OpenCV's findSplitOrdClass and
       * findSplitOrdReg: at each boundary between two distinct values whose mid-value lies
       * strictly between them, the quality of the split there; the first best one wins. The
       * counts of its left side go to \a left.
       */
      VarSplit scan( int var, const int64_t *cells, const std::vector<int> &ranks, const std::vector<int64_t> &stats, int n, std::vector<int64_t> &left ) const
      {
        VarSplit best;
        const size_t seen = ranks.size();
        if ( seen < 2 )
          return best;
        const std::vector<float> &distinct = mDistinct[static_cast<size_t>( var )];
        const size_t width = static_cast<size_t>( cellWidth() );
        std::vector<int64_t> sums( width, 0 );
        for ( size_t j = 0; j + 1 < seen; ++j )
        {
          const int64_t *cell = cells + j * width;
          for ( size_t k = 0; k < width; ++k )
            sums[k] += cell[k];
          const float curr = distinct[static_cast<size_t>( ranks[j] )];
          const float next = distinct[static_cast<size_t>( ranks[j + 1] )];
          const float between = ( next + curr ) * 0.5f;
          if ( !( between > curr && between < next ) )
            continue;
          double val = 0;
          if ( mClassifier )
          {
            // OpenCV's running sums, all whole numbers: the left and right weights and the sums
            // of their squared class weights.
            int64_t leftCount = 0;
            double lsum2 = 0;
            double rsum2 = 0;
            for ( size_t k = 0; k < width; ++k )
            {
              const double l = static_cast<double>( sums[k] );
              const double r = static_cast<double>( stats[k] - sums[k] );
              leftCount += sums[k];
              lsum2 += l * l;
              rsum2 += r * r;
            }
            const double L = static_cast<double>( leftCount );
            const double R = static_cast<double>( n - leftCount );
            val = ( lsum2 * R + rsum2 * L ) / ( L * R );
          }
          else
          {
            const double lsum = static_cast<double>( sums[1] );
            const double rsum = static_cast<double>( stats[1] - sums[1] );
            const double L = static_cast<double>( sums[0] );
            const double R = static_cast<double>( n - sums[0] );
            val = ( lsum * lsum * R + rsum * rsum * L ) / ( L * R );
          }
          if ( best.quality < val )
          {
            best.quality = val;
            best.lastLeftRank = ranks[j];
            best.threshold = ( curr + next ) * 0.5f;
            left = sums;
          }
        }
        return best;
      }

      //! Grows the node of the \a n records at \a records, with counts \a stats, and its subtrees (OpenCV's addNodeAndTrySplit).
      template <typename Rank> int growNode( GrownTree &tree, Rank *records, int n, int depth, const std::vector<int64_t> &stats )
      {
        const int index = static_cast<int>( tree.size() );
        tree.emplace_back();
        GrownNode node;
        if ( !valueAndSplittable( node, stats, n, depth ) )
        {
          tree[static_cast<size_t>( index )] = node;
          return index;
        }

        const std::vector<int> &active = activeVars();
        const size_t stride = recordStride<Rank>();
        const size_t width = static_cast<size_t>( cellWidth() );
        // Counts per rank of every variable tried, in one pass over the node: in a table over all
        // ranks where the node has about as many samples as the variable has values, else for
        // the ranks present, found by sorting.
        const size_t tried = active.size();
        std::vector<size_t> tableAt( tried, SIZE_MAX );
        std::vector<std::pair<size_t, int>> tables;
        size_t tableCells = 0;
        for ( size_t a = 0; a < tried; ++a )
        {
          const size_t values = mDistinct[static_cast<size_t>( active[a] )].size();
          if ( values <= 2 * static_cast<size_t>( n ) + 64 )
          {
            tableAt[a] = tableCells;
            tables.emplace_back( tableCells, active[a] );
            tableCells += values * width;
          }
        }
        std::vector<int64_t> table( tableCells, 0 );
        for ( const auto &t : tables )
        {
          int64_t *cells = table.data() + t.first;
          const Rank *record = records;
          const Rank *end = records + static_cast<size_t>( n ) * stride;
          if ( mClassifier )
          {
            for ( ; record < end; record += stride )
              ++cells[static_cast<size_t>( record[t.second] ) * width + record[mVars]];
          }
          else
          {
            for ( ; record < end; record += stride )
              count( cells + static_cast<size_t>( record[t.second] ) * width, record[mVars] );
          }
        }

        float bestQuality = 0;
        VarSplit best;
        int bestVar = -1;
        std::vector<int64_t> bestLeft;
        std::vector<int64_t> left;
        std::vector<int> ranks;
        std::vector<int64_t> cells;
        std::vector<uint64_t> keys;
        for ( size_t a = 0; a < tried; ++a )
        {
          const int var = active[a];
          ranks.clear();
          cells.clear();
          if ( tableAt[a] != SIZE_MAX )
          {
            const size_t values = mDistinct[static_cast<size_t>( var )].size();
            for ( size_t r = 0; r < values; ++r )
            {
              const int64_t *cell = table.data() + tableAt[a] + r * width;
              bool any = false;
              for ( size_t k = 0; k < width && !any; ++k )
                any = cell[k] != 0;
              // A regression cell's count is never 0 when its sums are not.
              if ( any )
              {
                ranks.push_back( static_cast<int>( r ) );
                cells.insert( cells.end(), cell, cell + width );
              }
            }
          }
          else
          {
            keys.resize( static_cast<size_t>( n ) );
            for ( int i = 0; i < n; ++i )
            {
              const Rank *record = records + static_cast<size_t>( i ) * stride;
              keys[static_cast<size_t>( i )] = ( static_cast<uint64_t>( record[var] ) << 32 ) | static_cast<uint32_t>( record[mVars] );
            }
            std::sort( keys.begin(), keys.end() );
            for ( size_t i = 0; i < keys.size(); ++i )
            {
              const int r = static_cast<int>( keys[i] >> 32 );
              if ( ranks.empty() || ranks.back() != r )
              {
                ranks.push_back( r );
                cells.resize( cells.size() + width, 0 );
              }
              count( cells.data() + cells.size() - width, static_cast<int64_t>( keys[i] & 0xffffffffu ) );
            }
          }
          const VarSplit split = scan( var, cells.data(), ranks, stats, n, left );
          const float quality = split.lastLeftRank >= 0 ? static_cast<float>( split.quality ) : 0.f;
          if ( quality > bestQuality )
          {
            bestQuality = quality;
            best = split;
            bestVar = var;
            bestLeft = left;
          }
        }
        if ( bestVar < 0 )
        {
          tree[static_cast<size_t>( index )] = node;
          return index;
        }
        node.var = bestVar;
        node.threshold = best.threshold;
        node.quality = bestQuality;
        tree[static_cast<size_t>( index )] = node;

        // Left: the values up to the threshold, that is up to the split's last rank on the left.
        // The left records move to the front in order, the right ones through a buffer behind them.
        const Rank last = static_cast<Rank>( best.lastLeftRank );
        const size_t words = stride * sizeof( Rank ) / 8;
        mRightRecords.resize( static_cast<size_t>( n ) * stride * sizeof( Rank ) );
        unsigned char *right = mRightRecords.data();
        Rank *out = records;
        int i = 0;
        for ( int k = 0; k < n; ++k )
        {
          const Rank *record = records + static_cast<size_t>( k ) * stride;
          if ( record[bestVar] <= last )
          {
            if ( out != record )
              copyRecord( out, record, words );
            out += stride;
            ++i;
          }
          else
          {
            copyRecord( right, record, words );
            right += 8 * words;
          }
        }
        std::memcpy( out, mRightRecords.data(), static_cast<size_t>( right - mRightRecords.data() ) );
        std::vector<int64_t> rightStats( stats.size() );
        for ( size_t k = 0; k < stats.size(); ++k )
          rightStats[k] = stats[k] - bestLeft[k];
        const int leftChild = growNode<Rank>( tree, records, i, depth + 1, bestLeft );
        const int rightChild = growNode<Rank>( tree, records + static_cast<size_t>( i ) * stride, n - i, depth + 1, rightStats );
        tree[static_cast<size_t>( index )].left = leftChild;
        tree[static_cast<size_t>( index )].right = rightChild;
        return index;
      }

      //! The leaf's class index for sample \a values (OpenCV's predictTrees on one tree, raw output).
      int classOf( const GrownTree &tree, const float *values ) const
      {
        const GrownNode *nodes = tree.data();
        int n = 0;
        while ( nodes[n].var >= 0 )
        {
          const GrownNode &node = nodes[n];
          float value = values[node.var];
          if ( value == MISSING )
            value = mMissingSubst[static_cast<size_t>( node.var )];
          n = value <= node.threshold ? node.left : node.right;
        }
        return nodes[n].classIdx;
      }

      //! The values of sample \a sample.
      const float *rowOf( int sample ) const { return mRows + static_cast<size_t>( sample ) * mRowStep; }

      //! OpenCV's RTrees training: bootstrap, tree, out-of-bag error and variable importance, tree after tree.
      void trainForest( std::vector<GrownTree> &trees, double &oobError, std::vector<float> &importance )
      {
        cv::RNG &rng = cv::theRNG();
        const cv::TermCriteria criteria = mForest->getTermCriteria();
        const int ntrees = ( criteria.type & cv::TermCriteria::COUNT ) != 0 ? criteria.maxCount : 10000;
        const double eps = ( criteria.type & cv::TermCriteria::EPS ) != 0 && criteria.epsilon > 0 ? criteria.epsilon : 0.;
        const bool varImportance = mForest->getCalculateVarImportance();
        const bool calcOobError = eps > 0 || varImportance;
        const int n = mCount;
        const int active = mForest->getActiveVarCount();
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
        std::vector<int> oobVotes( static_cast<size_t>( n ) * static_cast<size_t>( mClasses ), 0 );
        if ( varImportance )
          importance.assign( static_cast<size_t>( mVars ), 0.f );
        oobError = 0;

        for ( int t = 0; t < ntrees; ++t )
        {
          std::fill( oobMask.begin(), oobMask.end(), 1 );
          for ( int i = 0; i < n; ++i )
          {
            const int j = rng.uniform( 0, n );
            sidx[static_cast<size_t>( i )] = j;
            oobMask[static_cast<size_t>( j )] = 0;
          }
          trees.push_back( growTree( sidx ) );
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
          if ( nOob == 0 )
            continue;
          // The out-of-bag samples' votes, spread over the cores: each sample's votes are its own,
          // and the counts summed are whole numbers, so the order of the sums does not matter.
          const int chunks = ( nOob + OOB_CHUNK - 1 ) / OOB_CHUNK;
          std::vector<int64_t> wrong( static_cast<size_t>( chunks ), 0 );
          cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
            for ( int c = range.start; c < range.end; ++c )
            {
              int64_t errors = 0;
              for ( int i = c * OOB_CHUNK; i < std::min( nOob, ( c + 1 ) * OOB_CHUNK ); ++i )
              {
                const int j = oobIdx[static_cast<size_t>( i )];
                int *votes = &oobVotes[static_cast<size_t>( j ) * static_cast<size_t>( mClasses )];
                votes[classOf( tree, rowOf( j ) )]++;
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
          oobError = static_cast<double>( errors ) / nOob;

          if ( varImportance && nOob > 1 )
          {
            oobPerm.assign( oobIdx.begin(), oobIdx.end() );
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
                const int vi = task / chunks;
                const int c = task % chunks;
                int64_t count = 0;
                for ( int i = c * OOB_CHUNK; i < std::min( nOob, ( c + 1 ) * OOB_CHUNK ); ++i )
                {
                  const int j = oobIdx[static_cast<size_t>( i )];
                  const float *row = rowOf( j );
                  std::copy( row, row + mVars, sample.begin() );
                  sample[static_cast<size_t>( vi )] = rowOf( oobPerm[static_cast<size_t>( i )] )[vi];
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
              importance[static_cast<size_t>( vi )] += static_cast<float>( correct - static_cast<double>( count ) );
            }
          }
          if ( calcOobError && oobError < eps )
            break;
        }

        if ( varImportance )
        {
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
        const int maxCategories = model.getMaxCategories();
        const float regressionAccuracy = model.getRegressionAccuracy();
        const bool use1SERule = model.getUse1SERule();
        const bool truncate = model.getTruncatePrunedTree();

        cv::FileStorage fs( ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
        fs << "model"
           << "{";
        fs << "format" << 3;
        fs << "is_classifier" << ( mClassifier ? 1 : 0 );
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
        if ( mForest )
          fs << "nactive_vars" << mForest->getActiveVarCount();
        fs << "}";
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
          writeTree( fs, trees.front() );
        }
        fs << "}";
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

      cv::ml::RTrees *mForest = nullptr;
      cv::Mat mSamples;
      const float *mRows = nullptr;
      size_t mRowStep = 0;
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
      std::vector<int> mLabels;
      std::vector<int> mResponses;
      std::vector<std::vector<float>> mDistinct;
      std::vector<uint32_t> mRanks;
      std::vector<int> mAllVars;
      std::vector<int> mActiveVars;

      int mRankType = 4;                        //!< bytes of a rank in the records: 1, 2 or 4
      std::vector<unsigned char> mRightRecords; //!< a node's right records while it is parted
      std::vector<unsigned char> mTreeRecords;  //!< the records of the tree being grown
      std::vector<uint8_t> mBase;               //!< every sample's record, in ranks of mRankType bytes
  };
} // namespace

bool trainTrees( cv::ml::DTrees &model, const cv::Ptr<cv::ml::TrainData> &data )
{
  if ( !data )
    return false;
  Trainer trainer;
  if ( !trainer.prepare( model, data ) )
    return false;
  trainer.train( model );
  return true;
}
