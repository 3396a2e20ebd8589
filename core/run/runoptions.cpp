/*
 * Lists the options and recognises model parameters by position alone, so RunOption must keep the
 * row order of both tables.
 */
#include "runoptions.h"

QList<RunOption> RunOptions::options()
{
  QList<RunOption> all;
  // Counted from the rows, so a trailing enumerator without one is left out.
  const int count = static_cast<int>( std::size( ModelParameters::SPECS ) + std::size( SPECS ) );
  for ( int i = 0; i < count; ++i )
    all << static_cast<RunOption>( i );
  return all;
}

std::optional<ModelParameters::Parameter> RunOptions::parameter( RunOption option )
{
  const int index = static_cast<int>( option );
  if ( index < static_cast<int>( std::size( ModelParameters::SPECS ) ) )
    return static_cast<ModelParameters::Parameter>( index );
  return std::nullopt;
}
