/*
 * Finds pixels sampled as more than one class by sorting the samples by pixel and scanning each
 * run of equal pixels. A mixed run adds one to the pixel total and one to each combination of
 * classes and layers it holds.
 */
#include "classconflicts.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "trainingsamples.h"

ClassConflicts ClassConflicts::of( const TrainingSamples &samples )
{
  struct Entry
  {
      std::uint64_t pixel;
      int classValue;
      int layer;
  };
  std::vector<Entry> entries;
  entries.reserve( static_cast<size_t>( samples.count() ) );
  for ( long long i = 0; i < samples.count(); ++i )
  {
    // Row and column share one 64-bit key. The cast to 32 bits first stops a negative column from
    // spreading its sign over the row's half.
    const std::uint64_t pixel =
      ( static_cast<std::uint64_t>( static_cast<std::uint32_t>( samples.row( i ) ) ) << 32 ) | static_cast<std::uint32_t>( samples.column( i ) );
    entries.push_back( { pixel, samples.classValue( i ), samples.layerIndex( i ) } );
  }
  std::sort( entries.begin(), entries.end(), []( const Entry &a, const Entry &b ) { return a.pixel < b.pixel; } );

  ClassConflicts result;
  std::map<std::tuple<int, int, int, int>, long long> pairs;
  for ( size_t first = 0; first < entries.size(); )
  {
    size_t end = first + 1;
    bool mixed = false;
    // Comparing with the first entry is enough: if all equal it, the pixel has one class.
    for ( ; end < entries.size() && entries[end].pixel == entries[first].pixel; ++end )
      mixed = mixed || entries[end].classValue != entries[first].classValue;
    if ( mixed )
    {
      // Each pair of classes and layers counts a pixel once, however many samples it has there.
      std::set<std::pair<int, int>> held;
      for ( size_t k = first; k < end; ++k )
        held.emplace( entries[k].classValue, entries[k].layer );
      ++result.pixels;
      for ( const auto &a : held )
      {
        for ( const auto &b : held )
        {
          // The strict comparison puts the lower code first, counts each pair once and skips
          // layers that agree. Holding (1, layer 0), (1, layer 2) and (3, layer 0) yields two
          // pairs but one pixel, so pair counts can add up to more than the pixel total.
          if ( a.first < b.first )
            ++pairs[{ a.first, a.second, b.first, b.second }];
        }
      }
    }
    first = end;
  }
  for ( const auto &pair : pairs )
    result.pairs.push_back( { std::get<0>( pair.first ), std::get<1>( pair.first ), std::get<2>( pair.first ), std::get<3>( pair.first ), pair.second } );
  return result;
}
