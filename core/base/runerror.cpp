/*
 * Turns a stored exception into a translated sentence by rethrowing it and letting the catch
 * clauses pick the text. The clauses for OpenCV and memory errors stand before the one for
 * std::exception, their base class, which would otherwise take them first.
 */
#include "runerror.h"

#include <new>

#include <QObject>

#include <opencv2/core.hpp>

#include "enginetext.h"

QString describeRunException( std::exception_ptr error )
{
  try
  {
    // A null pointer throws nothing and so reaches the unknown-error text below.
    if ( error )
      std::rethrow_exception( error );
  }
  catch ( const cv::Exception &e )
  {
    return EngineText::tr( "OpenCV could not train or apply the model: %1" ).arg( QString::fromStdString( e.what() ).trimmed() );
  }
  catch ( const std::bad_alloc & )
  {
    return EngineText::tr( "There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster." );
  }
  catch ( const std::exception &e )
  {
    return EngineText::tr( "The classification failed: %1" ).arg( QString::fromLocal8Bit( e.what() ) );
  }
  catch ( ... )
  {}
  return EngineText::tr( "The classification failed with an unknown error." );
}
