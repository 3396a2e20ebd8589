/*
 * Counts training samples per layer and finds pixels that several samples share. Row and column
 * are packed into one integer key, so pixels can be sorted and compared cheaply. Conflicts come
 * from sorting the keys and walking runs of equal ones; overlap between two sets comes from binary
 * search. Keys hold no raster identity, so compared samples must lie on the same grid.
 */
#include "samplecensus.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "trainingsamples.h"

namespace
{
  // Row fills the high 32 bits and column the low: row 2, column 5 gives 2 * 2^32 + 5 =
  // 8589934597. The unsigned casts stop a negative column from spreading its sign into the row.
  std::uint64_t pixelKey( const TrainingSamples &samples, long long i )
  {
    return ( static_cast<std::uint64_t>( static_cast<std::uint32_t>( samples.row( i ) ) ) << 32 ) | static_cast<std::uint32_t>( samples.column( i ) );
  }
} // namespace

std::vector<SampleCensus::LayerCount> SampleCensus::layerCounts( const TrainingSamples &samples )
{
  std::map<int, LayerCount> counts;
  std::set<std::pair<int, long long>> features;
  for ( long long i = 0; i < samples.count(); ++i )
  {
    const int layer = samples.layerIndex( i );
    LayerCount &count = counts[layer];
    count.layerIndex = layer;
    count.classValue = samples.classValue( i );
    ++count.samples;
    // Feature ids may repeat across layers, so the layer is part of the key; a feature counts at
    // its first sample only.
    if ( features.emplace( layer, static_cast<long long>( samples.featureId( i ) ) ).second )
      ++count.features;
  }
  std::vector<LayerCount> result;
  for ( const auto &entry : counts )
    result.push_back( entry.second );
  return result;
}

SampleCensus::Conflicts SampleCensus::conflicts( const TrainingSamples &samples )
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
    entries.push_back( { pixelKey( samples, i ), samples.classValue( i ), samples.layerIndex( i ) } );
  std::sort( entries.begin(), entries.end(), []( const Entry &a, const Entry &b ) { return a.pixel < b.pixel; } );

  Conflicts result;
  std::map<std::pair<int, int>, long long> pairs;
  for ( size_t first = 0; first < entries.size(); )
  {
    size_t end = first + 1;
    bool mixed = false;
    for ( ; end < entries.size() && entries[end].pixel == entries[first].pixel; ++end )
      mixed = mixed || entries[end].classValue != entries[first].classValue;
    if ( mixed )
    {
      // Sets make a layer count once per pixel, however many samples it has there.
      std::set<int> presence;
      std::set<int> absence;
      for ( size_t k = first; k < end; ++k )
        ( entries[k].classValue == 1 ? presence : absence ).insert( entries[k].layer );
      ++result.pixels;
      for ( const int p : presence )
      {
        // Presence layers 1 and 2 against absence layer 3 add one to (1, 3) and (2, 3) but only
        // one conflicting pixel, so pair counts can sum to more than the pixel count.
        for ( const int a : absence )
          ++pairs[{ p, a }];
      }
    }
    first = end;
  }
  for ( const auto &pair : pairs )
    result.pairs.push_back( { pair.first.first, pair.first.second, pair.second } );
  return result;
}

long long SampleCensus::samplesOnPixelsOf( const TrainingSamples &samples, const TrainingSamples &other )
{
  std::vector<std::uint64_t> pixels;
  pixels.reserve( static_cast<size_t>( other.count() ) );
  for ( long long i = 0; i < other.count(); ++i )
    pixels.push_back( pixelKey( other, i ) );
  std::sort( pixels.begin(), pixels.end() );
  long long shared = 0;
  for ( long long i = 0; i < samples.count(); ++i )
  {
    // Counts samples, not distinct pixels: two samples on one shared pixel add two, while repeats
    // in the other set change nothing.
    if ( std::binary_search( pixels.begin(), pixels.end(), pixelKey( samples, i ) ) )
      ++shared;
  }
  return shared;
}
