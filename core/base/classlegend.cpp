/*
 * Builds the list of a map's classes and answers lookups by code. Both factories leave the entries
 * in ascending order of code without repeats, and only presenceAbsence() sets the flag that tells
 * its legend from another with the same two classes. colourOf() uses no legend: it computes a
 * colour from the code alone.
 */
#include "classlegend.h"

#include <algorithm>
#include <cmath>

ClassLegend ClassLegend::presenceAbsence()
{
  ClassLegend legend;
  legend.mEntries = { { 0, QStringLiteral( "absence" ) }, { 1, QStringLiteral( "presence" ) } };
  legend.mPresenceAbsence = true;
  return legend;
}

ClassLegend ClassLegend::ofClasses( const QList<Entry> &entries )
{
  ClassLegend legend;
  for ( const Entry &entry : entries )
  {
    // Checking against the entries kept so far means the first of two entries with the same code
    // wins, and its name stays.
    if ( entry.code < 0 || entry.code > MAX_CODE || legend.indexOf( entry.code ) >= 0 )
      continue;
    legend.mEntries << entry;
  }
  std::sort( legend.mEntries.begin(), legend.mEntries.end(), []( const Entry &a, const Entry &b ) { return a.code < b.code; } );
  return legend;
}

int ClassLegend::indexOf( int code ) const
{
  for ( int i = 0; i < mEntries.size(); ++i )
  {
    if ( mEntries.at( i ).code == code )
      return i;
  }
  return -1;
}

QString ClassLegend::nameOf( int code ) const
{
  const int index = indexOf( code );
  return index < 0 ? QString::number( code ) : mEntries.at( index ).name;
}

unsigned int ClassLegend::colourOf( int code )
{
  // A qualitative palette for the first codes (land-cover maps rarely have more), then colours
  // spread around the hue circle by the golden angle, so that neighbouring codes differ.
  static const unsigned int PALETTE[] = { 0x1f78b4, 0x33a02c, 0xe31a1c, 0xff7f00, 0x6a3d9a, 0xb15928, 0xa6cee3, 0xb2df8a,
                                          0xfb9a99, 0xfdbf6f, 0xcab2d6, 0xffff99, 0x8dd3c7, 0xbebada, 0x80b1d3, 0xfccde5 };
  constexpr int PALETTE_SIZE = sizeof( PALETTE ) / sizeof( PALETTE[0] );
  if ( code >= 0 && code < PALETTE_SIZE )
    return PALETTE[code];
  // Hue in sextants of the circle, 0 up to 6. Code 17 gives 2337.63 degrees, which is 177.63 after
  // whole turns and 2.96 here, so case 2 applies.
  const double hue = std::fmod( code * 137.50776, 360.0 ) / 60.0;
  const double saturation = 0.65;
  const double value = code % 2 ? 0.75 : 0.9;
  const double chroma = value * saturation;
  const double x = chroma * ( 1 - std::fabs( std::fmod( hue, 2.0 ) - 1 ) );
  double r = 0, g = 0, b = 0;
  switch ( static_cast<int>( hue ) )
  {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  // Lifts all channels equally so that the largest reaches value. Code 17 ends as red 67, green
  // 191, blue 186, or 0x43bfba.
  const double m = value - chroma;
  auto channel = [m]( double c ) { return static_cast<unsigned int>( std::lround( ( c + m ) * 255 ) ); };
  return channel( r ) << 16 | channel( g ) << 8 | channel( b );
}
