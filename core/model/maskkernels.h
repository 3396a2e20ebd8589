#ifndef MASKKERNELS_H
#define MASKKERNELS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

/**
 * The vector kernels of LeafMasks' evaluation. A row is a whole number of ROW_ALIGN 32-bit words
 * (32 bytes) in a RowWords, whose storage starts on a cache line, so that no vector of a row
 * straddles one; each tree owns some of its words, one bit per leaf. A group
 * of MASK_GROUP samples is evaluated together: the AND of each sample's rows (its results) is
 * written interleaved, in units of MASK_UNIT words, unit u of sample p at
 * ( u * MASK_GROUP + p ) * MASK_UNIT words from the start, so that the same word of every
 * sample of the group lies in one 256-byte stretch, each at a fixed distance from the first. The
 * results of a valid group hold exactly one bit per tree, the leaf the tree's walk reaches.
 */
namespace MaskKernels
{
  //! Four words of a row, ANDed and compared in one SSE2 instruction.
  using Words = std::uint32_t __attribute__( ( vector_size( 16 ) ) );
  //! Eight words, for processors with AVX2.
  using Words8 = std::uint32_t __attribute__( ( vector_size( 32 ) ) );
  using Counts = std::int32_t __attribute__( ( vector_size( 16 ) ) );
  constexpr int WORDS_PER_VECTOR = 4;
  //! Rows are padded to this many words, so that eight-word vectors serve them too.
  constexpr int ROW_ALIGN = 8;
  //! Samples evaluated together.
  constexpr std::size_t MASK_GROUP = 8;
  //! Words of a unit of a group's interleaved results.
  constexpr int MASK_UNIT = ROW_ALIGN;
  //! Rows whose shared words with each sample's results the AND of a group counts as it goes.
  constexpr int MAX_COUNTED = 2;

  //! The boundary every RowWords' storage starts on: a cache line.
  constexpr std::size_t ROW_STORAGE_ALIGN = 64;

  /**
   * Allocates on ROW_STORAGE_ALIGN boundaries. Rows are whole multiples of ROW_ALIGN words, so
   * every row then starts on an eight-word boundary: a vector load never splits a cache line,
   * and the loads fold into the instructions that use them. With the 16-byte alignment of plain
   * allocations the speed of the ANDs rode on where the allocator happened to place the rows.
   */
  template <typename T> struct RowAllocator
  {
      using value_type = T;
      RowAllocator() = default;
      template <typename U> RowAllocator( const RowAllocator<U> & ) {}
      T *allocate( std::size_t n ) { return static_cast<T *>( ::operator new( n * sizeof( T ), std::align_val_t( ROW_STORAGE_ALIGN ) ) ); }
      void deallocate( T *p, std::size_t ) { ::operator delete( p, std::align_val_t( ROW_STORAGE_ALIGN ) ); }
      template <typename U> bool operator==( const RowAllocator<U> & ) const { return true; }
      template <typename U> bool operator!=( const RowAllocator<U> & ) const { return false; }
  };

  //! Words of rows, one row after the other.
  using RowWords = std::vector<std::uint32_t, RowAllocator<std::uint32_t>>;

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
   * there. For each sample and each of the rows.counted rows rows.countMasks, writes to
   * counts[p * MAX_COUNTED + r] the number of words its results share with that row: with one
   * leaf bit per tree in the results and no tree sharing a word, the number of trees whose leaf is
   * in the row.
   */
  using AndGroupFunction = void ( * )( const GroupRows &rows, std::size_t n, std::uint32_t *acc, int units, int *counts );

  //! Returns the AND of a group: with eight-word vectors where \a wide (the processor must have AVX2), else four-word ones.
  AndGroupFunction andGroupFunction( bool wide );

  //! Returns true when the processor has AVX2.
  bool hasAvx2();

  /**
   * Adds, for each of the MASK_GROUP samples of a group's interleaved results \a acc and in tree
   * order, the value of the leaf of each of \a trees trees that own one word each, tree t word t,
   * its leaf values at values[32 * t + bit]; writes the MASK_GROUP sums to \a sums.
   */
  void sumLeaves( const std::uint32_t *acc, const double *values, std::size_t trees, double *sums );

  //! Entries per word of a table of leaf codes (addLeafCodes()): one per bit, then one for a word of no bit.
  constexpr int CODES_PER_WORD = 33;

  /**
   * Adds, for each of the MASK_GROUP samples of a group's interleaved results \a acc, the codes of
   * the leaves set in its \a words words: for word w with lowest bit b, codes[CODES_PER_WORD * w + b],
   * and codes[CODES_PER_WORD * w + 32] (which a table gives as 0) for a word of none. Writes the
   * MASK_GROUP sums to \a sums. With a code that is a one in a class's field of the sum, the sums
   * hold every class's votes at once.
   */
  void addLeafCodes( const std::uint32_t *acc, const std::uint64_t *codes, int words, std::uint64_t *sums );

  //! Classes at most that countClassPlanes() counts.
  constexpr int MAX_PLANE_CLASSES = 8;
  //! Units of a group's results at most that countClassPlanes() counts: its byte counters hold one word of each of eight lanes per unit.
  constexpr int MAX_PLANE_UNITS = 31;

  /**
   * Counts, for each of the \a n samples of a group's interleaved results \a acc of \a units
   * units (at most MAX_PLANE_UNITS), the words whose bit falls in each of the 2^\a planeCount (2 or 3)
   * classes (at most MAX_PLANE_CLASSES): row j of \a planes (\a rowWords words each) holds the
   * slots whose class index has bit j. A word of no bit counts for class 0. Writes sample p's
   * counts to counts[p * MAX_PLANE_CLASSES + k]. Needs AVX2.
   */
  void countClassPlanes( const std::uint32_t *acc, const std::uint32_t *planes, int planeCount, int rowWords, int units, std::size_t n, int *counts );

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
} // namespace MaskKernels

#endif // MASKKERNELS_H
