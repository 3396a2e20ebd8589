/*
 * Classifies a window of a raster with a tree model in a pipeline of three threads. A reader
 * thread fills blocks of rows from the input, the thread that called run() turns them into bytes
 * with the cores sharing each block, and a writer thread stores them in band 1 of the output. A
 * fixed set of blocks circulates through mFree, mReady and mPredicted and back to mFree, so the
 * reader has to wait for the writer once all are in use. A stage that fails or sees a cancel
 * aborts all three queues, which ends the others; run() then joins the threads and reports the
 * outcome.
 */
#include "rasterpredictor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include <QObject>

#include <cpl_error.h>

#include <opencv2/core.hpp>

#include "blockqueue.h"
#include "flattreemodel.h"
#include "gdalerror.h"
#include "runfeedback.h"
#include "threadgroup.h"

namespace
{
  constexpr int BLOCKS_IN_FLIGHT = 4;

  //! The low byte of the prediction truncated toward zero; 0 for a value that is not finite.
  inline unsigned char toByte( float value )
  {
    // In-range values skip the slower path below. A NaN fails both comparisons and goes on to the
    // finite test.
    if ( value >= 0.f && value < 256.f )
      return static_cast<unsigned char>( static_cast<int>( value ) );
    if ( !std::isfinite( value ) )
      return 0;
    // Casting a float that is out of the target's range is undefined, so the value is reduced
    // modulo 256 first: 300.7 becomes 300, then 44, and -1.5 becomes -1, then 255 once 256 is
    // added.
    double low = std::fmod( std::trunc( static_cast<double>( value ) ), 256.0 );
    if ( low < 0 )
      low += 256.0;
    return static_cast<unsigned char>( low );
  }

  //! A few rows of input, band values pixel by pixel (as floats, or as read for 8-bit rasters), and their output bytes.
  struct RowBlock
  {
      int firstRow = 0;
      int rows = 0;
      // Sized when mByteInput is false, while raw is sized when it is true; the other of the two
      // stays empty.
      std::vector<float> values;
      std::vector<unsigned char> raw;
      std::vector<unsigned char> bytes;
  };

  //! The state the three threads of one prediction share.
  class PredictionRun
  {
    public:
      PredictionRun( GDALDataset *input, GDALDataset *output, const FlatTreeModel &model, RunFeedback *feedback, const RasterWindow &window, int blockPixels )
        : mInput( input )
        , mOutput( output )
        , mModel( model )
        , mFeedback( feedback )
        , mXOffset( window.xOffset )
        , mYOffset( window.yOffset )
        , mWidth( window.width )
        , mHeight( window.height )
        , mBands( input->GetRasterCount() )
      {
        // 8-bit imagery is read as it is stored and walked through the model's byte tables: no
        // conversion to floats, a sixth of the memory traffic, and no whole-number check needed.
        mByteInput = true;
        for ( int b = 1; b <= mBands; ++b )
        {
          // One band of another type sends the whole raster down the float path, because a single
          // RasterIO() call reads all bands into one buffer of one type.
          if ( input->GetRasterBand( b )->GetRasterDataType() != GDT_Byte )
            mByteInput = false;
        }
        // At least one row, however wide the window is. As an example, 1000000 block pixels and a
        // width of 3000 give 333 rows.
        mBlockRows = std::max( 1, std::min( mHeight, blockPixels / std::max( 1, mWidth ) ) );
      }

      StepResult run()
      {
        const size_t pixels = static_cast<size_t>( mBlockRows ) * static_cast<size_t>( mWidth );
        // All buffers are allocated before a thread starts. The queues pass raw pointers, and
        // mBlocks keeps the ownership until the run object is destroyed.
        for ( int i = 0; i < BLOCKS_IN_FLIGHT; ++i )
        {
          auto block = std::make_unique<RowBlock>();
          if ( mByteInput )
            block->raw.resize( pixels * static_cast<size_t>( mBands ) );
          else
            block->values.resize( pixels * static_cast<size_t>( mBands ) );
          block->bytes.resize( pixels );
          mFree.push( block.get() );
          mBlocks.push_back( std::move( block ) );
        }

        // Has to be declared before abortOnExit: locals are destroyed in reverse order, so the
        // abort comes before the group's destructor.
        ThreadGroup threads;
        // However run() is left, the queues wake every thread first, so that the group can join them.
        struct AbortOnExit
        {
            PredictionRun &run;
            ~AbortOnExit() { run.abortQueues(); }
        } abortOnExit { *this };

        const auto onException = [this] { abortQueues(); };
        threads.start( [this] { readBlocks(); }, onException );
        threads.start( [this] { writeBlocks(); }, onException );

        RowBlock *block = nullptr;
        while ( mReady.pop( block ) )
        {
          if ( isCanceled() )
          {
            mCanceled = true;
            abortQueues();
            break;
          }
          if ( !predictBlock( *block ) )
          {
            fail( QObject::tr( "The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. "
                               "Uncheck \"Output values are discrete class labels\" and run again." ) );
            break;
          }
          mPredicted.push( block );
          reportRows();
        }
        // Tells the writer that no more blocks follow; without it the join would wait for a thread
        // that is itself waiting in pop(). After the join mRowsWritten is final, so the last
        // report covers all rows written.
        mPredicted.close();
        threads.join();
        reportRows();

        // A cancel takes precedence over an error message recorded in the same run.
        if ( mCanceled )
          return StepResult::canceled();
        const std::lock_guard<std::mutex> lock( mErrorMutex );
        if ( !mError.isEmpty() )
          return StepResult::failure( mError );
        return StepResult();
      }

      void abortQueues()
      {
        mFree.abort();
        mReady.abort();
        mPredicted.abort();
      }

    private:
      bool isCanceled() const { return mFeedback && mFeedback->isCanceled(); }

      void readBlocks()
      {
        const int valueSize = mByteInput ? 1 : static_cast<int>( sizeof( float ) );
        // Band values lie pixel by pixel, as the model reads them. With 3 float bands the next
        // band is 4 bytes on, the next pixel 12 bytes, and the next row 12 times the width.
        const int pixelSpace = mBands * valueSize;
        for ( int row = 0; row < mHeight; row += mBlockRows )
        {
          RowBlock *block = nullptr;
          if ( !mFree.pop( block ) )
            break;
          if ( isCanceled() )
          {
            mCanceled = true;
            abortQueues();
            break;
          }
          // Counted from the top of the window: the reader adds mYOffset and the writer does not,
          // so the window's first row becomes row 0 of the output.
          block->firstRow = row;
          // The last block may be shorter: 1000 rows in blocks of 333 end with a block of 1 row.
          block->rows = std::min( mBlockRows, mHeight - row );
          // GDAL keeps its last error per thread; clearing it here makes sure that the message
          // below belongs to this read.
          CPLErrorReset();
          void *buffer = mByteInput ? static_cast<void *>( block->raw.data() ) : static_cast<void *>( block->values.data() );
          const CPLErr err =
            mInput->RasterIO( GF_Read, mXOffset, mYOffset + row, mWidth, block->rows, buffer, mWidth, block->rows, mByteInput ? GDT_Byte : GDT_Float32, mBands,
                              nullptr, pixelSpace, static_cast<GSpacing>( pixelSpace ) * mWidth, valueSize, nullptr );
          if ( err != CE_None )
          {
            fail( QObject::tr( "Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.\nError: %3" )
                    .arg( mYOffset + row )
                    .arg( mYOffset + row + block->rows - 1 )
                    .arg( lastGdalError() ) );
            break;
          }
          mReady.push( block );
        }
        mReady.close();
      }

      void writeBlocks()
      {
        GDALRasterBand *band = mOutput->GetRasterBand( 1 );
        RowBlock *block = nullptr;
        while ( mPredicted.pop( block ) )
        {
          CPLErrorReset();
          const CPLErr err =
            band->RasterIO( GF_Write, 0, block->firstRow, mWidth, block->rows, block->bytes.data(), mWidth, block->rows, GDT_Byte, 0, 0, nullptr );
          if ( err != CE_None )
          {
            fail( QObject::tr( "Writing the output raster failed at row %1. Check the free space of its folder.\nError: %2" )
                    .arg( block->firstRow )
                    .arg( lastGdalError() ) );
            break;
          }
          // Counted before the push, because the reader may refill the block as soon as it is back
          // in mFree.
          mRowsWritten += block->rows;
          mFree.push( block );
        }
      }

      // Splits the block into chunks that the cores share; 5000 pixels give chunks of 2048, 2048
      // and 904. Returns false when the model refuses a chunk of float values. The output bytes
      // are then incomplete, and run() does not pass the block on to the writer.
      bool predictBlock( RowBlock &block )
      {
        const int pixels = block.rows * mWidth;
        constexpr int CHUNK = 2048;
        const int chunks = ( pixels + CHUNK - 1 ) / CHUNK;
        std::atomic<bool> ok { true };
        cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
          float results[CHUNK];
          // Reading ok here makes the other workers stop at their next chunk after one has failed.
          for ( int c = range.start; c < range.end && ok; ++c )
          {
            const int first = c * CHUNK;
            const int count = std::min( CHUNK, pixels - first );
            if ( mByteInput )
            {
              mModel.predictBytes( block.raw.data() + static_cast<size_t>( first ) * static_cast<size_t>( mBands ), static_cast<size_t>( count ),
                                   static_cast<size_t>( mBands ), results );
            }
            else if ( !mModel.predict( block.values.data() + static_cast<size_t>( first ) * static_cast<size_t>( mBands ), static_cast<size_t>( count ),
                                       static_cast<size_t>( mBands ), results ) )
            {
              ok = false;
              return;
            }
            unsigned char *bytes = block.bytes.data() + first;
            for ( int i = 0; i < count; ++i )
              bytes[i] = toByte( results[i] );
          }
        } );
        return ok;
      }

      void reportRows()
      {
        if ( mFeedback && mHeight > 0 )
          mFeedback->setStepProgress( static_cast<double>( mRowsWritten.load() ) / mHeight );
      }

      // Keeps the first message, so that a failure that follows from the abort cannot hide the
      // cause. The lock is released before the queues are aborted.
      void fail( const QString &message )
      {
        {
          const std::lock_guard<std::mutex> lock( mErrorMutex );
          if ( mError.isEmpty() )
            mError = message;
        }
        abortQueues();
      }

      GDALDataset *mInput;
      GDALDataset *mOutput;
      const FlatTreeModel &mModel;
      RunFeedback *mFeedback;
      int mXOffset;
      int mYOffset;
      int mWidth;
      int mHeight;
      int mBands;
      int mBlockRows = 1;
      bool mByteInput = false;

      std::vector<std::unique_ptr<RowBlock>> mBlocks;
      BlockQueue<RowBlock *> mFree;
      BlockQueue<RowBlock *> mReady;
      BlockQueue<RowBlock *> mPredicted;
      std::atomic<int> mRowsWritten { 0 };
      std::atomic<bool> mCanceled { false };
      std::mutex mErrorMutex;
      QString mError;
  };
} // namespace

RasterPredictor::RasterPredictor( GDALDataset *input, GDALDataset *output, const FlatTreeModel &model, RunFeedback *feedback )
  : mInput( input )
  , mOutput( output )
  , mModel( model )
  , mFeedback( feedback )
{}

StepResult RasterPredictor::run()
{
  // An empty window stands for the whole raster. The PredictionRun is new for each call, so
  // queues, counters and error start fresh.
  const RasterWindow window = mWindow.isEmpty() ? RasterWindow::whole( mInput->GetRasterXSize(), mInput->GetRasterYSize() ) : mWindow;
  PredictionRun run( mInput, mOutput, mModel, mFeedback, window, mBlockPixels );
  return run.run();
}
