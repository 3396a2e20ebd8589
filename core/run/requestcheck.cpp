#include "requestcheck.h"

#include "runrequest.h"

std::optional<long long> requestValue( const RunRequest &request, RunOption option )
{
  if ( const std::optional<ModelParameters::Parameter> parameter = RunOptions::parameter( option ) )
    return request.parameters.value( *parameter );
  const bool window = request.window != RasterWindow();
  switch ( option )
  {
    case RunOption::KernelSize:
      return request.smooth ? std::optional<long long>( request.kernelSize ) : std::nullopt;
    case RunOption::Folds:
      return request.folds;
    case RunOption::MaxSamplesPerClass:
      return request.maxSamplesPerClass;
    case RunOption::WindowXOffset:
      return window ? std::optional<long long>( request.window.xOffset ) : std::nullopt;
    case RunOption::WindowYOffset:
      return window ? std::optional<long long>( request.window.yOffset ) : std::nullopt;
    case RunOption::WindowWidth:
      return window ? std::optional<long long>( request.window.width ) : std::nullopt;
    case RunOption::WindowHeight:
      return window ? std::optional<long long>( request.window.height ) : std::nullopt;
    default:
      break;
  }
  return std::nullopt;
}

StepResult checkRunRequest( const RunRequest &request, RunOption *refused )
{
  for ( const RunOption option : RunOptions::options() )
  {
    const std::optional<long long> value = requestValue( request, option );
    if ( !value )
      continue;
    const StepResult checked = RunOptions::spec( option ).check( *value );
    if ( !checked.ok() )
    {
      if ( refused )
        *refused = option;
      return checked;
    }
  }
  return StepResult();
}
