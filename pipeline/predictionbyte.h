#ifndef PREDICTIONBYTE_H
#define PREDICTIONBYTE_H

#include <cmath>

/**
 * Returns the map value of a model's prediction: truncated toward zero, its low eight bits, 0 for
 * a value that is not finite. The accuracy figures score this value, so they score the map.
 */
inline unsigned char predictionByte( float value )
{
  if ( value >= 0.f && value < 256.f )
    return static_cast<unsigned char>( static_cast<int>( value ) );
  if ( !std::isfinite( value ) )
    return 0;
  double low = std::fmod( std::trunc( static_cast<double>( value ) ), 256.0 );
  if ( low < 0 )
    low += 256.0;
  return static_cast<unsigned char>( low );
}

#endif // PREDICTIONBYTE_H
