#include "maskkernels.h"

#include <algorithm>

#if defined( __x86_64__ ) || defined( __i386__ )
#include <immintrin.h>
#endif

namespace MaskKernels
{
  namespace
  {
    /**
     * The AND of a group (see AndGroupFunction). \a V is the vector type, \a BANDS the variable
     * count (0: any, rows.bandCount), \a COUNTED the rows counted. A hot kernel, whole for the
     * compiler to unroll: every variable's row pointer and every count stay in registers.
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
  } // namespace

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

  bool hasAvx2()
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

  /**
   * Eight independent chains, a few instructions per tree and sample. Pairing the chains into
   * vectors would cost more than it saves.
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

  /**
   * Eight independent chains of integer adds, one per sample, word by word: a word of a tree of
   * several words or of the padding holds no bit and adds the table's 0, so the loop has no branch.
   */
  void addLeafCodes( const std::uint32_t *acc, const std::uint64_t *codes, int words, std::uint64_t *sums )
  {
    std::uint64_t s[MASK_GROUP] = {};
    for ( int w = 0; w < words; ++w )
    {
      const std::uint32_t *a = acc + static_cast<size_t>( w / MASK_UNIT ) * MASK_GROUP * MASK_UNIT + w % MASK_UNIT;
      const std::uint64_t *c = codes + static_cast<size_t>( w ) * CODES_PER_WORD;
#pragma GCC unroll 8
      for ( std::size_t p = 0; p < MASK_GROUP; ++p )
      {
        const std::uint32_t x = a[p * MASK_UNIT];
        s[p] += c[x ? __builtin_ctz( x ) : 32];
      }
    }
    std::copy( s, s + MASK_GROUP, sums );
  }
  static_assert( CODES_PER_WORD == 33, "a code per bit and one for a word of none" );

#if defined( __x86_64__ ) || defined( __i386__ )
  //! Returns the bytes of the eight 32-bit lanes of \a v added into the first lane.
  __attribute__( ( target( "avx2" ) ) ) static inline __m128i fold( __m256i v )
  {
    __m128i x = _mm_add_epi8( _mm256_castsi256_si128( v ), _mm256_extracti128_si256( v, 1 ) );
    x = _mm_add_epi8( x, _mm_srli_si128( x, 8 ) );
    return _mm_add_epi8( x, _mm_srli_si128( x, 4 ) );
  }

  /**
   * A hot kernel, whole so that a sample's counters stay in registers, with \a PLANES planes
   * unrolled. Each word has one bit (or none), so the planes its bit is in spell its class; a one
   * shifted to that class's nibble of the word's lane counts it, eight classes in a 32-bit lane.
   * Nibbles hold 15 words of a lane, so every 15 units they are added to bytes, one per class and
   * lane; the eight lanes' sum of a byte is at most 8 x MAX_PLANE_UNITS.
   */
  template <int PLANES>
  __attribute__( ( target( "avx2" ), always_inline ) ) inline void countPlanes( const std::uint32_t *acc, const std::uint32_t *planes, int rowWords, int units,
                                                                                std::size_t n, int *counts )
  {
    const __m256i ones = _mm256_set1_epi32( 1 );
    const __m256i lowNibbles = _mm256_set1_epi32( 0x0F0F0F0F );
    const __m256i zero = _mm256_setzero_si256();
    __m256i shifts[PLANES];
    for ( int j = 0; j < PLANES; ++j )
      shifts[j] = _mm256_set1_epi32( 4 << j );
    for ( std::size_t p = 0; p < n; ++p )
    {
      const std::uint32_t *a = acc + p * MASK_UNIT;
      __m256i evenBytes = zero;
      __m256i oddBytes = zero;
      for ( int first = 0; first < units; first += 15 )
      {
        const int last = std::min( units, first + 15 );
        __m256i nibbles = zero;
        for ( int u = first; u < last; ++u )
        {
          const __m256i x = _mm256_load_si256( reinterpret_cast<const __m256i *>( a + static_cast<size_t>( u ) * MASK_GROUP * MASK_UNIT ) );
          __m256i shift = zero;
#pragma GCC unroll 3
          for ( int j = 0; j < PLANES; ++j )
          {
            const __m256i plane = _mm256_load_si256( reinterpret_cast<const __m256i *>( planes + j * rowWords + u * MASK_UNIT ) );
            const __m256i none = _mm256_cmpeq_epi32( _mm256_and_si256( x, plane ), zero );
            shift = _mm256_or_si256( shift, _mm256_andnot_si256( none, shifts[j] ) );
          }
          nibbles = _mm256_add_epi32( nibbles, _mm256_sllv_epi32( ones, shift ) );
        }
        evenBytes = _mm256_add_epi8( evenBytes, _mm256_and_si256( nibbles, lowNibbles ) );
        oddBytes = _mm256_add_epi8( oddBytes, _mm256_and_si256( _mm256_srli_epi32( nibbles, 4 ), lowNibbles ) );
      }
      // Class 2b's count is byte b of each lane of evenBytes, class 2b + 1's of oddBytes: the lanes
      // are folded onto the first, then the bytes interleaved, classes 0 to 7 in order.
      const __m128i classes = _mm_unpacklo_epi8( fold( evenBytes ), fold( oddBytes ) );
      int *out = counts + p * MAX_PLANE_CLASSES;
      _mm_storeu_si128( reinterpret_cast<__m128i *>( out ), _mm_cvtepu8_epi32( classes ) );
      _mm_storeu_si128( reinterpret_cast<__m128i *>( out + 4 ), _mm_cvtepu8_epi32( _mm_srli_si128( classes, 4 ) ) );
    }
  }

  __attribute__( ( target( "avx2" ) ) ) void countClassPlanes( const std::uint32_t *acc, const std::uint32_t *planes, int planeCount, int rowWords, int units,
                                                               std::size_t n, int *counts )
  {
    if ( planeCount == 3 )
      countPlanes<3>( acc, planes, rowWords, units, n, counts );
    else
      countPlanes<2>( acc, planes, rowWords, units, n, counts );
  }
#else
  void countClassPlanes( const std::uint32_t *, const std::uint32_t *, int, int, int, std::size_t, int * )
  {}
#endif
} // namespace MaskKernels
