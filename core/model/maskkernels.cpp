#include "maskkernels.h"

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
} // namespace MaskKernels
