#ifndef POLYGONSCAN_H
#define POLYGONSCAN_H

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

/**
 * The scanline kernel of the polygon sampler: which pixel centres of a window lie inside rings
 * given in pixel space, row by row, as runs of columns.
 */
namespace PolygonScan
{
  /**
   * Pixel-space distance below which a pixel centre counts as near a polygon edge. Such
   * candidates are decided by the geometry engine; all others by scanline parity, which then
   * agrees with the engine because no rounding error comes anywhere near this distance (the
   * sampler keeps every ring within a bounded window of the raster for that).
   */
  constexpr double NEAR_EDGE = 1e-6;

  //! Rows scanned between two calls of the scan's stop check.
  constexpr int ROWS_PER_CHECK = 256;

  //! An edge of a polygon's ring in pixel space.
  struct Edge
  {
      double x0, y0, x1, y1;
      double yMin() const { return std::min( y0, y1 ); }
      double yMax() const { return std::max( y0, y1 ); }
  };

  //! A run of candidate columns on one row; \a test marks candidates near an edge.
  struct Run
  {
      int row;
      int col0;
      int col1;
      bool test;
  };

  /**
   * Columns whose centre (i + 0.5) lies in [a, b], clamped to [lo, hi] in floating point before
   * the cast, so that an edge billions of pixels away (or at infinity) gives a valid range; empty
   * (col0 > col1) when none does or when a or b is NaN.
   */
  inline void centreColumns( double a, double b, int lo, int hi, int &col0, int &col1 )
  {
    if ( !( a <= b ) || lo > hi )
    {
      col0 = 1;
      col1 = 0;
      return;
    }
    const double first = std::ceil( a - 0.5 );
    const double last = std::floor( b - 0.5 );
    col0 = static_cast<int>( std::clamp<double>( first, lo, static_cast<double>( hi ) + 1 ) );
    col1 = static_cast<int>( std::clamp<double>( last, static_cast<double>( lo ) - 1, hi ) );
  }

  /**
   * Intersects the rings in \a edges (pixel space, finite) with the centre line of every row of
   * [row0, row1] and hands the runs of columns in [col0, col1] whose centres are inside by
   * even-odd parity (test false) or near an edge (test true), row by row, to \a addRun. Every
   * ROWS_PER_CHECK rows \a keepGoing() is asked whether to go on; returns false when it said no.
   * This is the sampler's hot loop: it runs once per row of every polygon.
   */
  template <typename RunSink, typename StopCheck>
  bool scanRows( std::vector<Edge> edges, int row0, int row1, int col0, int col1, RunSink &&addRun, StopCheck &&keepGoing )
  {
    std::sort( edges.begin(), edges.end(), []( const Edge &a, const Edge &b ) { return a.yMin() < b.yMin(); } );

    std::vector<const Edge *> active;
    std::vector<double> crossings;
    std::vector<std::pair<int, int>> nearRuns;
    std::vector<std::pair<int, int>> merged;
    size_t next = 0;

    for ( int row = row0; row <= row1; ++row )
    {
      if ( ( row - row0 ) % ROWS_PER_CHECK == ROWS_PER_CHECK - 1 && !keepGoing() )
        return false;
      const double yc = row + 0.5;
      const double bandLow = yc - NEAR_EDGE;
      const double bandHigh = yc + NEAR_EDGE;

      while ( next < edges.size() && edges[next].yMin() <= bandHigh )
        active.push_back( &edges[next++] );
      active.erase( std::remove_if( active.begin(), active.end(), [bandLow]( const Edge *e ) { return e->yMax() < bandLow; } ), active.end() );
      if ( active.empty() )
      {
        if ( next == edges.size() )
          break;
        continue;
      }

      crossings.clear();
      nearRuns.clear();
      for ( const Edge *e : active )
      {
        // Half-open rule: a vertex on the centre line is counted once, so parity stays right.
        if ( ( e->y0 <= yc ) != ( e->y1 <= yc ) )
          crossings.push_back( e->x0 + ( yc - e->y0 ) * ( e->x1 - e->x0 ) / ( e->y1 - e->y0 ) );

        // The part of the edge inside the band around the centre line.
        double xa = e->x0;
        double xb = e->x1;
        if ( e->y1 != e->y0 )
        {
          const double ta = std::clamp( ( bandLow - e->y0 ) / ( e->y1 - e->y0 ), 0.0, 1.0 );
          const double tb = std::clamp( ( bandHigh - e->y0 ) / ( e->y1 - e->y0 ), 0.0, 1.0 );
          xa = e->x0 + ta * ( e->x1 - e->x0 );
          xb = e->x0 + tb * ( e->x1 - e->x0 );
        }
        int c0 = 0;
        int c1 = 0;
        centreColumns( std::min( xa, xb ) - NEAR_EDGE, std::max( xa, xb ) + NEAR_EDGE, col0, col1, c0, c1 );
        if ( c0 <= c1 )
          nearRuns.emplace_back( c0, c1 );
      }

      std::sort( nearRuns.begin(), nearRuns.end() );
      merged.clear();
      for ( const auto &r : nearRuns )
      {
        if ( !merged.empty() && r.first <= merged.back().second + 1 )
          merged.back().second = std::max( merged.back().second, r.second );
        else
          merged.push_back( r );
      }
      for ( const auto &r : merged )
        addRun( Run { row, r.first, r.second, true } );

      // Inside intervals minus the near-edge runs.
      std::sort( crossings.begin(), crossings.end() );
      size_t m = 0;
      for ( size_t k = 0; k + 1 < crossings.size(); k += 2 )
      {
        int c0 = 0;
        int c1 = 0;
        centreColumns( crossings[k], crossings[k + 1], col0, col1, c0, c1 );
        while ( m < merged.size() && merged[m].second < c0 )
          ++m;
        size_t n = m;
        while ( c0 <= c1 )
        {
          if ( n < merged.size() && merged[n].first <= c1 )
          {
            if ( merged[n].first > c0 )
              addRun( Run { row, c0, merged[n].first - 1, false } );
            c0 = std::max( c0, merged[n].second + 1 );
            ++n;
          }
          else
          {
            addRun( Run { row, c0, c1, false } );
            break;
          }
        }
      }
    }
    return true;
  }
} // namespace PolygonScan

#endif // POLYGONSCAN_H
