#include "rastersmoother.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <cerrno>
#include <system_error>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "bytegeotiff.h"
#include "enginetext.h"
#include "companionpath.h"
#include "diskfull.h"
#include "gdalerror.h"
#include "majorityfilter.h"
#include "runfeedback.h"
#include "threadgroup.h"

namespace
{
  // Each strip's input is about this many bytes; the rows follow from the width.
  constexpr int STRIP_BYTES = 1 << 20;
  // Strips at least this many times the window's reach high keep the re-read context rows cheap.
  constexpr int MIN_ROWS_PER_REACH = 16;
  constexpr int MIN_STRIP_ROWS = 64;
  // At most this many strips are held and filtered at once, each on a thread of its own.
  // OpenCV's median filter runs on one thread for kernels above 5; strips give it more.
  constexpr int MAX_STRIPS_IN_FLIGHT = 4;
  // The majority filter is one thread's work per strip and, for small kernels, slower per pixel
  // than OpenCV's vectorised median: more strips at once bring it near the median's time, for a
  // few more MB.
  constexpr int MAX_MAJORITY_STRIPS_IN_FLIGHT = 8;
  // Far beyond the dialog's 11; it keeps the border and strip sizes well inside int.
  constexpr int MAX_KERNEL_SIZE = 255;

  //! One band of rows: its core rows and the context rows around them that the window reaches.
  struct Strip
  {
      int first = 0;
      int count = 0;
      int contextFirst = 0;
      cv::Mat source;
      cv::Mat result;
      QString error;
  };

  /**
   * The median filter of a map with a no-data value: pixels without data stay so, and every other
   * pixel takes the median of the pixels with data in its window (the lower of the two middle
   * values when their count is even), so that no-data pixels neither spread nor pull the values
   * beside them. Where the window holds no no-data pixel this is exactly cv::medianBlur's result
   * (an odd count, borders replicated the same way).
   */
  void medianWithNoData( const cv::Mat &source, cv::Mat &result, int kernelSize, int noData )
  {
    int histogram[256] = {};
    for ( int r = 0; r < source.rows; ++r )
    {
      const unsigned char *row = source.ptr<unsigned char>( r );
      for ( int c = 0; c < source.cols; ++c )
        ++histogram[row[c]];
    }
    const cv::Size window( kernelSize, kernelSize );
    const cv::Point centre( -1, -1 );
    // Window counts reach kernelSize squared, at most 65025: 16 bits hold them.
    cv::Mat withData = ( source != noData ) / 255;
    cv::Mat dataCount;
    cv::boxFilter( withData, dataCount, CV_16U, window, centre, false, cv::BORDER_REPLICATE );

    result.create( source.size(), CV_8UC1 );
    result.setTo( cv::Scalar( noData ) );
    cv::Mat done = source == noData;
    cv::Mat below = cv::Mat::zeros( source.size(), CV_16U );
    cv::Mat count;
    for ( int value = 0; value < 256; ++value )
    {
      if ( value == noData || histogram[value] == 0 )
        continue;
      cv::boxFilter( ( source == value ) / 255, count, CV_16U, window, centre, false, cv::BORDER_REPLICATE );
      for ( int r = 0; r < source.rows; ++r )
      {
        unsigned short *cumulative = below.ptr<unsigned short>( r );
        const unsigned short *here = count.ptr<unsigned short>( r );
        const unsigned short *total = dataCount.ptr<unsigned short>( r );
        unsigned char *isDone = done.ptr<unsigned char>( r );
        unsigned char *out = result.ptr<unsigned char>( r );
        for ( int c = 0; c < source.cols; ++c )
        {
          cumulative[c] = static_cast<unsigned short>( cumulative[c] + here[c] );
          if ( !isDone[c] && 2 * static_cast<int>( cumulative[c] ) >= total[c] )
          {
            out[c] = static_cast<unsigned char>( value );
            isDone[c] = 255;
          }
        }
      }
    }
  }

  //! Filters one strip; an exception becomes the strip's error, as it must not leave a thread.
  void filterStrip( Strip &strip, int kernelSize, int noData, SmoothingMethod method )
  {
    try
    {
      if ( method == SmoothingMethod::Majority )
        majorityFilter( strip.source, strip.result, kernelSize, noData );
      else if ( noData >= 0 )
        medianWithNoData( strip.source, strip.result, kernelSize, noData );
      else
        cv::medianBlur( strip.source, strip.result, kernelSize );
    }
    catch ( const cv::Exception &e )
    {
      strip.error = QString::fromStdString( e.what() );
    }
    catch ( const std::bad_alloc & )
    {
      strip.error = EngineText::tr( "not enough memory" );
    }
  }

} // namespace

QString smoothedPath( const QString &classifiedPath )
{
  return companionPath( classifiedPath, QStringLiteral( "_smooth.tif" ) );
}

namespace
{
  //! Where the strips of one smoothing lie: the window, the columns read around it, the strips' height.
  struct StripLayout
  {
      RasterWindow window;  //!< the part of the classified raster smoothed
      RasterWindow columns; //!< the window's columns with the filter's reach on both sides, inside the raster
      int margin = 0;       //!< how far the filter reaches beyond a pixel
      int rows = 0;         //!< core rows per strip
      int inputHeight = 0;  //!< the classified raster's height
  };

  /**
   * Opens the classified raster of \a files into \a input and checks it against \a grid; an empty
   * \a window becomes all of it, which must then have the size of \a grid.
   */
  StepResult openClassified( const SmoothingFiles &files, const QString &name, const RasterFileInfo &grid, RasterWindow *window, GDALDatasetUniquePtr *input )
  {
    CPLErrorReset();
    input->reset( GDALDataset::Open( files.input.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR ) );
    if ( !*input )
      return StepResult::failure( EngineText::tr( "Cannot read the classified raster %1: %2" ).arg( name, lastGdalError() ) );
    if ( ( *input )->GetRasterCount() < 1 )
      return StepResult::failure( EngineText::tr( "The classified raster %1 has no band." ).arg( name ) );

    const int inputWidth = ( *input )->GetRasterXSize();
    const int inputHeight = ( *input )->GetRasterYSize();
    if ( window->isEmpty() )
    {
      if ( !grid.isValid() || inputWidth != static_cast<int>( grid.width() ) || inputHeight != static_cast<int>( grid.height() ) )
        return StepResult::failure( EngineText::tr( "The classified raster %1 is %2 x %3 pixels, but the grid it should have is %4 x %5 pixels." )
                                      .arg( name )
                                      .arg( inputWidth )
                                      .arg( inputHeight )
                                      .arg( static_cast<int>( grid.width() ) )
                                      .arg( static_cast<int>( grid.height() ) ) );
      *window = RasterWindow::whole( inputWidth, inputHeight );
    }
    else if ( !window->fitsIn( inputWidth, inputHeight ) || !grid.isValid() || window->width != static_cast<int>( grid.width() ) ||
              window->height != static_cast<int>( grid.height() ) )
    {
      return StepResult::failure( EngineText::tr( "The window %1 does not fit the classified raster %2 (%3 x %4 pixels) or its grid (%5 x %6 pixels)." )
                                    .arg( window->toString(), name )
                                    .arg( inputWidth )
                                    .arg( inputHeight )
                                    .arg( static_cast<int>( grid.width() ) )
                                    .arg( static_cast<int>( grid.height() ) ) );
    }
    return StepResult();
  }

  /**
   * Gives the smoothed band what the classified band says of its values: a no-data value (returned,
   * -1 when it has none), which its pixels without data keep; a class map's colours and names.
   */
  int describeSmoothed( GDALRasterBand *inBand, GDALRasterBand *outBand )
  {
    int hasNoData = 0;
    const double noDataValue = inBand->GetNoDataValue( &hasNoData );
    const int noData = hasNoData && noDataValue >= 0 && noDataValue <= 255 && noDataValue == std::floor( noDataValue ) ? static_cast<int>( noDataValue ) : -1;
    if ( noData >= 0 )
      outBand->SetNoDataValue( noData );
    if ( GDALColorTable *colours = inBand->GetColorTable() )
      outBand->SetColorTable( colours );
    if ( char **names = inBand->GetCategoryNames() )
      outBand->SetCategoryNames( names );
    return noData;
  }

  /**
   * Reads the strips of the batch from core row \a batchFirst into \a strips, as many as fit;
   * \a used tells how many. Returns the failure's message, empty on success.
   */
  QString readBatch( GDALRasterBand *inBand, const StripLayout &layout, int batchFirst, std::vector<Strip> &strips, int *used, const QString &name )
  {
    const RasterWindow &window = layout.window;
    const int sourceWidth = layout.columns.width;
    for ( *used = 0; *used < static_cast<int>( strips.size() ) && batchFirst + *used * layout.rows < window.height; ++*used )
    {
      Strip &s = strips[static_cast<size_t>( *used )];
      s.first = batchFirst + *used * layout.rows;
      s.count = std::min( layout.rows, window.height - s.first );
      // At the raster's top and bottom the strip simply ends; the filters then replicate the
      // first or last row exactly as they do for the whole image.
      s.contextFirst = std::max( 0, window.yOffset + s.first - layout.margin );
      const int contextEnd = std::min( layout.inputHeight, window.yOffset + s.first + s.count + layout.margin );
      s.source.create( contextEnd - s.contextFirst, sourceWidth, CV_8UC1 );
      s.result.create( s.source.rows, sourceWidth, CV_8UC1 );
      if ( inBand->RasterIO( GF_Read, layout.columns.xOffset, s.contextFirst, sourceWidth, s.source.rows, s.source.data, sourceWidth, s.source.rows, GDT_Byte,
                             0, 0, nullptr ) != CE_None )
        return EngineText::tr( "Cannot read the classified raster %1: %2" ).arg( name, lastGdalError() );
      // GDAL's block cache would otherwise keep every row read and written, up to its own limit.
      inBand->FlushCache();
    }
    return QString();
  }

  //! Filters the first \a used strips, each on a thread of its own but the first.
  void filterBatch( std::vector<Strip> &strips, int used, int k, int noData, SmoothingMethod method )
  {
    // Threads made per batch hand their malloc arenas on to the next batch's threads, so the
    // memory held stays that of the strips in flight. A strip that gets no thread of its own
    // (the system has none to give) is filtered here.
    ThreadGroup workers;
    std::vector<int> here { 0 };
    for ( int i = 1; i < used; ++i )
    {
      Strip &strip = strips[static_cast<size_t>( i )];
      try
      {
        workers.start( [&strip, k, noData, method] { filterStrip( strip, k, noData, method ); } );
      }
      catch ( const std::system_error & )
      {
        here.push_back( i );
      }
    }
    for ( const int i : here )
      filterStrip( strips[static_cast<size_t>( i )], k, noData, method );
    workers.join();
  }

  //! Why the smoothed raster \a outName (written at \a outPath) could not be written: a full disk when \a error (errno) or the disk says so, else GDAL's reason.
  QString writeFailure( const QString &outName, const QString &outPath, int error )
  {
    const QString full = diskFullReason( outPath, error );
    return EngineText::tr( "Cannot write the smoothed raster %1: %2" ).arg( outName, full.isEmpty() ? lastGdalError() : full + QLatin1Char( '.' ) );
  }

  //! Writes the window's part of the first \a used strips into \a outPath; returns the failure's message, empty on success.
  QString writeBatch( GDALRasterBand *outBand, const StripLayout &layout, std::vector<Strip> &strips, int used, const QString &name, const QString &outName,
                      const QString &outPath )
  {
    const RasterWindow &window = layout.window;
    for ( int i = 0; i < used; ++i )
    {
      Strip &s = strips[static_cast<size_t>( i )];
      const uchar *first = s.result.ptr( window.yOffset + s.first - s.contextFirst ) + ( window.xOffset - layout.columns.xOffset );
      if ( !s.error.isEmpty() )
        return EngineText::tr( "Cannot smooth the classified raster %1: %2" ).arg( name, s.error );
      errno = 0;
      if ( outBand->RasterIO( GF_Write, 0, s.first, window.width, s.count, const_cast<uchar *>( first ), window.width, s.count, GDT_Byte, 1,
                              static_cast<GSpacing>( s.result.step ), nullptr ) != CE_None ||
           outBand->FlushCache() != CE_None )
        return writeFailure( outName, outPath, errno );
    }
    return QString();
  }

  /**
   * Smooths \a window of \a input (an empty window: all of it, which must then have the size of
   * \a grid) into a new raster of the window's size on \a grid.
   */
  StepResult smoothWindow( const SmoothingFiles &files, const RasterFileInfo &grid, RasterWindow window, int kernelSize, RunFeedback *feedback, int stripRows,
                           SmoothingMethod method )
  {
    const QString classifiedPath = files.inputName.isEmpty() ? files.input : files.inputName;
    const QString outPath = files.outputName.isEmpty() ? files.output : files.outputName;
    if ( kernelSize < 1 || kernelSize > MAX_KERNEL_SIZE )
      return StepResult::failure(
        EngineText::tr( "The kernel size %1 cannot be used; choose an odd size from 1 to %2." ).arg( kernelSize ).arg( MAX_KERNEL_SIZE ) );
    // The filters take odd sizes only; an even one (e.g. from an old setting) is widened.
    const int k = kernelSize % 2 == 0 ? kernelSize + 1 : kernelSize;

    GDALDatasetUniquePtr input;
    const StepResult opened = openClassified( files, classifiedPath, grid, &window, &input );
    if ( !opened.ok() )
      return opened;
    QString createError;
    GDALDatasetUniquePtr output = createByteGeoTiff( files.output, grid, &createError );
    if ( !output )
      return StepResult::failure( EngineText::tr( "Cannot create the smoothed raster %1: %2" ).arg( outPath, createError ) );
    GDALRasterBand *inBand = input->GetRasterBand( 1 );
    GDALRasterBand *outBand = output->GetRasterBand( 1 );
    const int noData = describeSmoothed( inBand, outBand );

    // Columns of context: at the raster's left and right edges the strip simply ends, and the
    // filters replicate the edge column as they do for the whole image.
    StripLayout layout;
    layout.window = window;
    layout.margin = ( k - 1 ) / 2;
    layout.inputHeight = input->GetRasterYSize();
    layout.columns = window.grown( layout.margin, input->GetRasterXSize(), layout.inputHeight );
    layout.rows =
      stripRows > 0 ? stripRows : std::max( { STRIP_BYTES / std::max( layout.columns.width, 1 ), MIN_ROWS_PER_REACH * 2 * layout.margin, MIN_STRIP_ROWS } );
    const int inFlight = std::clamp( cv::getNumThreads(), 1, method == SmoothingMethod::Majority ? MAX_MAJORITY_STRIPS_IN_FLIGHT : MAX_STRIPS_IN_FLIGHT );
    std::vector<Strip> strips( static_cast<size_t>( inFlight ) );

    QString failure;
    try
    {
      for ( int batchFirst = 0; batchFirst < window.height && failure.isEmpty(); batchFirst += layout.rows * inFlight )
      {
        int used = 0;
        failure = readBatch( inBand, layout, batchFirst, strips, &used, classifiedPath );
        if ( !failure.isEmpty() )
          break;
        filterBatch( strips, used, k, noData, method );
        failure = writeBatch( outBand, layout, strips, used, classifiedPath, outPath, files.output );
        if ( feedback )
        {
          feedback->setStepProgress( static_cast<double>( std::min( window.height, batchFirst + layout.rows * inFlight ) ) / window.height );
          if ( feedback->isCancelled() && failure.isEmpty() )
            return StepResult::cancelled();
        }
      }
    }
    catch ( const cv::Exception &e )
    {
      failure = EngineText::tr( "Cannot smooth the classified raster %1: %2" ).arg( classifiedPath, QString::fromStdString( e.what() ) );
    }
    catch ( const std::bad_alloc & )
    {
      failure = EngineText::tr( "Cannot smooth the classified raster %1: not enough memory." ).arg( classifiedPath );
    }
    catch ( const std::system_error &e )
    {
      failure = EngineText::tr( "Cannot smooth the classified raster %1: %2" ).arg( classifiedPath, QString::fromLocal8Bit( e.what() ) );
    }

    CPLErrorReset();
    errno = 0;
    output.reset();
    const int closeError = errno;
    if ( failure.isEmpty() && CPLGetLastErrorType() >= CE_Failure )
      failure = writeFailure( outPath, files.output, closeError );
    if ( !failure.isEmpty() )
      return StepResult::failure( failure );
    return StepResult();
  }
} // namespace

StepResult smoothRaster( const SmoothingFiles &files, const RasterFileInfo &info, int kernelSize, RunFeedback *feedback, int stripRows, SmoothingMethod method )
{
  return smoothWindow( files, info, RasterWindow(), kernelSize, feedback, stripRows, method );
}

StepResult smoothRasterWindow( const SmoothingFiles &files, const RasterFileInfo &windowGrid, const RasterWindow &window, int kernelSize, RunFeedback *feedback,
                               int stripRows, SmoothingMethod method )
{
  if ( window.isEmpty() )
    return StepResult::failure( EngineText::tr( "The window %1 holds no pixel." ).arg( window.toString() ) );
  return smoothWindow( files, windowGrid, window, kernelSize, feedback, stripRows, method );
}
