#ifndef SPLITSEARCH_H
#define SPLITSEARCH_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class RankedSamples;

/**
 * Finds the best split of one node, as OpenCV's DTreesImpl finds it (findSplitOrdClass and
 * findSplitOrdReg), from counts of the node's samples per rank instead of sorting its values.
 *
 * A node is given as its \a n records, side by side from \a records, each of
 * RankedSamples::recordStride<Rank>() ranks laid out as RankedSamples describes, with \a stats, the
 * counts of all its samples (one cell of RankedSamples::cellWidth() values). Every split tried
 * sends left the samples up to some rank of one variable; the variables are tried in the order
 * \a active lists them, the boundaries of each in ascending order, and a later candidate wins only
 * with a strictly greater quality (OpenCV's quality, rounded to float between variables), so ties
 * go to the first, as in OpenCV. A boundary counts only where the mid-value of its two values
 * lies strictly between them (the split's threshold). The records are only read; the split found
 * is the search's own, valid until its next find().
 */
class SplitSearch
{
  public:
    //! A node's best split.
    struct Split
    {
        int var = -1;              //!< the variable; -1 when no split has a positive quality
        float threshold = 0;       //!< the split's value: left when at most this
        float quality = 0;         //!< OpenCV's quality of the split
        int lastLeftRank = -1;     //!< the last rank of var that goes left
        std::vector<int64_t> left; //!< the counts of the samples that go left
    };

    //! Searches nodes of \a samples' records; \a samples must outlive the search.
    explicit SplitSearch( const RankedSamples &samples );

    /**
     * Returns the best split of the node of \a n records from \a records whose counts are
     * \a stats, over the variables \a active; var -1 when none has a boundary whose split has a
     * positive quality. \a Rank is the records' rank type: uint8_t, uint16_t or uint32_t.
     */
    template <typename Rank> const Split &find( const Rank *records, int n, const std::vector<int> &active, const std::vector<int64_t> &stats );

  private:
    //! The best split of one variable: its quality, and the last rank that goes left.
    struct VarSplit
    {
        double quality = 0;
        int lastLeftRank = -1;
        float threshold = 0;
    };

    template <typename Rank> void countTables( const Rank *records, int n, const std::vector<int> &active );
    void presentRanks( int var, size_t tableAt );
    template <typename Rank> void countBySorting( const Rank *records, int n, int var );
    VarSplit scan( int var, const std::vector<int64_t> &stats, int n );

    const RankedSamples &mSamples;
    Split mBest;
    //! Per variable tried: where its counts over all ranks start in mTable, or SIZE_MAX when it has none there.
    std::vector<size_t> mTableAt;
    std::vector<std::pair<size_t, int>> mTables;
    std::vector<int64_t> mTable;
    //! The variable being scanned: its ranks present in the node, ascending, and a cell of counts for each.
    std::vector<int> mRanks;
    std::vector<int64_t> mCells;
    std::vector<uint64_t> mKeys;
    std::vector<int64_t> mLeft;
    std::vector<int64_t> mSums;
};

#endif // SPLITSEARCH_H
