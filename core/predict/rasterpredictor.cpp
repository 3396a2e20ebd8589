#include "rasterpredictor.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

#include <QObject>

#include <cpl_error.h>

#include <opencv2/core.hpp>

#include "blockqueue.h"
#include "directreader.h"
#include "enginetext.h"
#include "flattreemodel.h"
#include "gdalerror.h"
#include "nodatavalues.h"
#include "predictionbyte.h"
#include "probabilitymodel.h"
#include "runfeedback.h"
#include "threadgroup.h"

namespace
{
  //! Most reading threads: past a few, reading is not faster but takes cores from the prediction.
  constexpr int MOST_READERS = 4;

  //! Blocks under way besides those being read: one being predicted, one waiting, one being written.
  constexpr int BLOCKS_BESIDE_READS = 3;

  //! Pixels evaluated at once, on the stack of the thread that predicts them.
  constexpr int CHUNK = 2048;

  //! What the blocks under way may hold in all; smaller blocks for many bands or float values.
  constexpr size_t BLOCK_MEMORY = size_t( 32 ) << 20;

  //! The stages every block passes, in order.
  enum Stage
  {
    Read = 0,
    Predict = 1,
    Write = 2,
    Stages = 3,
  };

  //! A few rows of input, band values pixel by pixel (as floats, or as read for 8-bit rasters), and their output bytes.
  struct RowBlock
  {
      int firstRow = 0;
      int rows = 0;
      std::vector<float> values;
      std::vector<unsigned char> raw;
      std::vector<unsigned char> bytes;
      std::vector<unsigned char> percent; //!< the probability, when asked for: its bands' percentages pixel by pixel
  };

  //! Returns the number of cores this process may run on.
  int usableCores()
  {
    cpu_set_t set;
    CPU_ZERO( &set );
    if ( sched_getaffinity( 0, sizeof( set ), &set ) == 0 )
      return std::max( 1, CPU_COUNT( &set ) );
    return std::max( 1U, std::thread::hardware_concurrency() );
  }

  //! The state the threads of one prediction share.
  class PredictionRun
  {
    public:
      PredictionRun( GDALDataset *input, GDALDataset *output, const FlatTreeModel &model, const ClassLegend &legend, const NoDataValues &noData,
                     RunFeedback *feedback, const RasterWindow &window, int blockPixels, int readers, GDALDataset *probabilityOutput,
                     const ProbabilityModel *probability )
        : mInput( input )
        , mOutput( output )
        , mProbabilityOutput( probability ? probabilityOutput : nullptr )
        , mProbability( probabilityOutput ? probability : nullptr )
        , mModel( model )
        , mLegend( legend )
        , mNoData( noData )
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
          if ( input->GetRasterBand( b )->GetRasterDataType() != GDT_Byte )
            mByteInput = false;
        }
        openReaders( readers );
        const int requestedRows = std::max( 1, std::min( mHeight, blockPixels / std::max( 1, mWidth ) ) );
        const size_t pixelBytes = static_cast<size_t>( mBands ) * ( mByteInput ? 1 : sizeof( float ) ) + 1 + percentBands();
        const size_t budgetRows = BLOCK_MEMORY / ( static_cast<size_t>( ringSize() ) * pixelBytes * static_cast<size_t>( std::max( 1, mWidth ) ) );
        mBlockRows = static_cast<int>( std::max<size_t>( 1, std::min<size_t>( static_cast<size_t>( requestedRows ), budgetRows ) ) );
        mBlockCount = ( mHeight + mBlockRows - 1 ) / mBlockRows;
        mUseNoData = mNoData.isActive() && mNoData.bandCount() == mBands;
      }

      long long noDataPixels() const { return mNoDataCount.load(); }

      StepResult run()
      {
        const size_t pixels = static_cast<size_t>( mBlockRows ) * static_cast<size_t>( mWidth );
        for ( int i = 0; i < ringSize(); ++i )
        {
          auto block = std::make_unique<RowBlock>();
          if ( mByteInput )
            block->raw.resize( pixels * static_cast<size_t>( mBands ) );
          else
            block->values.resize( pixels * static_cast<size_t>( mBands ) );
          block->bytes.resize( pixels );
          if ( mProbability )
            block->percent.resize( pixels * percentBands() );
          mBlocks.push_back( std::move( block ) );
        }
        const int lastRows = mHeight - ( mBlockCount - 1 ) * mBlockRows;
        mQueue = std::make_unique<BlockQueue>( mBlockCount, ringSize(), partsOf( mBlockRows ), partsOf( lastRows ) );

        ThreadGroup threads;
        // However run() is left, the queue wakes every thread first, so that the group can join them.
        struct AbortOnExit
        {
            PredictionRun &run;
            ~AbortOnExit() { run.mQueue->abort(); }
        } abortOnExit { *this };

        // One thread per core, this one included, each taking whatever task comes next; never
        // more threads than there are parts of blocks to predict.
        const long long parts = static_cast<long long>( mBlockCount - 1 ) * partsOf( mBlockRows ) + partsOf( lastRows );
        const int workers =
          static_cast<int>( std::max<long long>( 1, std::min<long long>( std::min( usableCores(), std::max( 1, cv::getNumThreads() ) ), parts ) ) );
        // With threads to spare, the calling thread writes and the next ones read, so that a
        // write never waits for a read of the same thread.
        const int firstReader = workers > 1 ? 1 : 0;
        const int readers = std::min( static_cast<int>( mReaders.size() ), workers - firstReader );
        for ( int w = 1; w < workers; ++w )
        {
          GDALDataset *reader = w >= firstReader && w < firstReader + readers ? mReaders[static_cast<size_t>( w - firstReader )] : nullptr;
          threads.start( [this, w, reader] { work( w, reader ); }, [this] { mQueue->abort(); } );
        }
        work( 0, firstReader == 0 ? mReaders.front() : nullptr );
        threads.join();
        reportRows();

        if ( mCancelled )
          return StepResult::cancelled();
        const std::lock_guard<std::mutex> lock( mErrorMutex );
        if ( !mError.isEmpty() )
          return StepResult::failure( mError );
        return StepResult();
      }

    private:
      //! Pixels of a part of a block: what a thread predicts at once.
      static constexpr int PART = 4 * CHUNK;

      //! One thread's evaluation buffers for a chunk of pixels.
      struct Scratch
      {
          float results[CHUNK];
          int votes[CHUNK];
          bool noData[CHUNK];
          std::vector<int> classVotes;
          FlatTreeModel::Outputs outputs;
      };

      bool isCancelled() const { return mFeedback && mFeedback->isCancelled(); }

      int ringSize() const { return static_cast<int>( mReaders.size() ) + BLOCKS_BESIDE_READS; }

      //! Returns the parts of a block of \a rows rows.
      int partsOf( int rows ) const { return std::max( 1, static_cast<int>( ( static_cast<long long>( rows ) * mWidth + PART - 1 ) / PART ) ); }

      //! The probability's percentages per pixel; 0 without it.
      size_t percentBands() const { return mProbability ? static_cast<size_t>( mProbability->bandCount() ) : 0; }

      /**
       * Reading handles on the input's file, each its own (read past the block cache where GDAL
       * can); the input itself, the one handle, when it cannot be opened again.
       */
      void openReaders( int readers )
      {
        const int wanted = std::max( 1, std::min( readers > 0 ? readers : std::min( MOST_READERS, usableCores() ), mHeight ) );
        for ( int r = 0; r < wanted; ++r )
        {
          GDALDatasetUniquePtr reader = openDirectReader( mInput );
          if ( !reader )
            break;
          mReaders.push_back( reader.get() );
          mOwnedReaders.push_back( std::move( reader ) );
        }
        if ( mReaders.empty() )
          mReaders.push_back( mInput );
      }

      /**
       * Takes tasks from the queue until the pass is over, as thread \a worker (0: the calling
       * thread, the one that writes and reports the progress, as the feedback wants it on that
       * thread), reading through \a reader, a handle of its own, unless that is null. Reads and
       * writes stay on these few threads: GDAL's buffers go to the memory pool of the thread
       * that made them, which would otherwise grow on every core.
       */
      void work( int worker, GDALDataset *reader )
      {
        const bool caller = worker == 0;
        const bool mayRead = reader != nullptr;
        // On the stack: a thread that only predicts allocates nothing (no memory pool of its own).
        Scratch scratch;
        const MapRule rule( mLegend, mModel.treeCount() );
        scratch.classVotes.resize( CHUNK * ( mProbability && !mProbability->legend().isPresenceAbsence() ? static_cast<size_t>( mModel.classCount() ) : 0 ) );
        rule.ask( scratch.outputs, scratch.results, scratch.votes );
        if ( mProbability )
        {
          scratch.outputs.values = scratch.results;
          mProbability->ask( scratch.outputs, scratch.votes, scratch.classVotes.data() );
        }
        GDALRasterBand *band = mOutput->GetRasterBand( 1 );
        int reported = -1;
        for ( ;; )
        {
          const BlockQueue::Task task = mQueue->next( mayRead, caller );
          if ( task.kind == BlockQueue::Task::Stop )
            break;
          // Blocks read or predicted ahead are not written once the run is cancelled.
          if ( isCancelled() )
          {
            mCancelled = true;
            mQueue->abort();
            break;
          }
          RowBlock &block = *mBlocks[static_cast<size_t>( task.buffer )];
          bool done = true;
          if ( task.kind == BlockQueue::Task::Read )
            done = readBlock( task.block, reader, block );
          else if ( task.kind == BlockQueue::Task::Predict )
            done = predictPart( block, task.part, rule, scratch );
          else
            done = writeBlocks( band, block );
          if ( !done )
            break;
          mQueue->finish( task );
          if ( caller && reported != mRowsWritten.load() )
          {
            reported = mRowsWritten.load();
            reportRows();
          }
        }
      }

      //! Reads block \a index into \a block through \a dataset; false when that fails.
      bool readBlock( int index, GDALDataset *dataset, RowBlock &block )
      {
        const int valueSize = mByteInput ? 1 : static_cast<int>( sizeof( float ) );
        const int pixelSpace = mBands * valueSize;
        const int row = index * mBlockRows;
        block.firstRow = row;
        block.rows = std::min( mBlockRows, mHeight - row );
        CPLErrorReset();
        void *buffer = mByteInput ? static_cast<void *>( block.raw.data() ) : static_cast<void *>( block.values.data() );
        const CPLErr err =
          dataset->RasterIO( GF_Read, mXOffset, mYOffset + row, mWidth, block.rows, buffer, mWidth, block.rows, mByteInput ? GDT_Byte : GDT_Float32, mBands,
                             nullptr, pixelSpace, static_cast<GSpacing>( pixelSpace ) * mWidth, valueSize, nullptr );
        if ( err != CE_None )
        {
          fail( EngineText::tr( "Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.\nError: %3" )
                  .arg( mYOffset + row )
                  .arg( mYOffset + row + block.rows - 1 )
                  .arg( lastGdalError() ) );
          return false;
        }
        return true;
      }

      //! Writes \a block's map (and probability) to the outputs; false, the run failed, when that fails.
      bool writeBlocks( GDALRasterBand *band, RowBlock &block )
      {
        if ( !writeBlock( band, block, block.bytes ) || ( mProbability && !writeProbability( block ) ) )
        {
          fail( EngineText::tr( "Writing the output raster failed at row %1. Check the free space of its folder.\nError: %2" )
                  .arg( block.firstRow )
                  .arg( lastGdalError() ) );
          return false;
        }
        mRowsWritten += block.rows;
        return true;
      }

      //! Writes \a bytes, the rows of \a block, to \a band; false when that fails.
      bool writeBlock( GDALRasterBand *band, const RowBlock &block, std::vector<unsigned char> &bytes )
      {
        CPLErrorReset();
        CPLErr err = band->RasterIO( GF_Write, 0, block.firstRow, mWidth, block.rows, bytes.data(), mWidth, block.rows, GDT_Byte, 0, 0, nullptr );
        // Written blocks go to the file at once rather than wait in the block cache, which would
        // otherwise fill up with them; the file gets the same bytes in the same order.
        if ( err == CE_None )
        {
          band->FlushCache( false );
          if ( CPLGetLastErrorType() >= CE_Failure )
            err = CE_Failure;
        }
        return err == CE_None;
      }

      //! Writes the probability of \a block's rows, every band at once; false when that fails.
      bool writeProbability( RowBlock &block )
      {
        const int bands = static_cast<int>( percentBands() );
        if ( bands == 1 )
          return writeBlock( mProbabilityOutput->GetRasterBand( 1 ), block, block.percent );
        CPLErrorReset();
        CPLErr err = mProbabilityOutput->RasterIO( GF_Write, 0, block.firstRow, mWidth, block.rows, block.percent.data(), mWidth, block.rows, GDT_Byte, bands,
                                                   nullptr, bands, static_cast<GSpacing>( bands ) * mWidth, 1, nullptr );
        if ( err == CE_None )
        {
          mProbabilityOutput->FlushCache( false );
          if ( CPLGetLastErrorType() >= CE_Failure )
            err = CE_Failure;
        }
        return err == CE_None;
      }

      /**
       * Predicts part \a part of \a block's pixels, a chunk at a time: one evaluation gives each
       * chunk's map values (\a rule) and, when asked, their probability, which takes the map's
       * values. Pixels without data are predicted as zeros and then get the no-data values.
       * Returns false, the run failed, when a categorical split meets a value that is not a
       * whole number.
       */
      bool predictPart( RowBlock &block, int part, const MapRule &rule, Scratch &scratch )
      {
        const int pixels = block.rows * mWidth;
        const int end = std::min( pixels, ( part + 1 ) * PART );
        const size_t bands = static_cast<size_t>( mBands );
        const size_t percentBands = this->percentBands();
        const FlatTreeModel::Outputs &outputs = scratch.outputs;
        for ( int first = part * PART; first < end; first += CHUNK )
        {
          const int count = std::min( CHUNK, end - first );
          const size_t offset = static_cast<size_t>( first ) * bands;
          // Pixels without data get the map's no-data value; their values must not reach the
          // model (NaN is no whole number for a categorical split), so they are predicted as zeros.
          const int noDataHere = mUseNoData ? markNoData( block, first, count, scratch.noData ) : 0;
          if ( mByteInput )
            mModel.predictBytes( block.raw.data() + offset, static_cast<size_t>( count ), bands, outputs );
          else if ( !mModel.predict( block.values.data() + offset, static_cast<size_t>( count ), bands, outputs ) )
          {
            fail( EngineText::tr( "The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. "
                                  "Uncheck \"Output values are discrete class labels\" and run again." ) );
            return false;
          }
          unsigned char *bytes = block.bytes.data() + first;
          for ( int i = 0; i < count; ++i )
            bytes[i] = rule.value( outputs, static_cast<size_t>( i ) );
          unsigned char *percent = mProbability ? block.percent.data() + static_cast<size_t>( first ) * percentBands : nullptr;
          if ( percent && mByteInput )
            mProbability->percentages( block.raw.data() + offset, static_cast<size_t>( count ), bands, outputs, bytes, percent );
          else if ( percent )
            mProbability->percentages( block.values.data() + offset, static_cast<size_t>( count ), bands, outputs, bytes, percent );
          // The map and its probability have no value where the input has no data.
          for ( int i = 0; i < count && noDataHere > 0; ++i )
          {
            if ( !scratch.noData[i] )
              continue;
            bytes[i] = NoDataValues::mapValue();
            if ( percent )
              std::fill_n( percent + static_cast<size_t>( i ) * percentBands, percentBands, ProbabilityModel::NO_VALUE );
          }
        }
        return true;
      }

      //! Marks in \a noData the pixels of \a block from \a first on without data, zeroing their float values; returns how many.
      int markNoData( RowBlock &block, int first, int count, bool *noData )
      {
        const size_t bands = static_cast<size_t>( mBands );
        int marked = 0;
        for ( int i = 0; i < count; ++i )
        {
          const size_t offset = ( static_cast<size_t>( first ) + static_cast<size_t>( i ) ) * bands;
          noData[i] = mByteInput ? mNoData.isNoData( block.raw.data() + offset ) : mNoData.isNoData( block.values.data() + offset );
          if ( noData[i] )
          {
            ++marked;
            if ( !mByteInput )
              std::fill_n( block.values.data() + offset, bands, 0.0f );
          }
        }
        mNoDataCount += marked;
        return marked;
      }

      void reportRows()
      {
        if ( mFeedback && mHeight > 0 )
          mFeedback->setStepProgress( static_cast<double>( mRowsWritten.load() ) / mHeight );
      }

      void fail( const QString &message )
      {
        {
          const std::lock_guard<std::mutex> lock( mErrorMutex );
          if ( mError.isEmpty() )
            mError = message;
        }
        mQueue->abort();
      }

      GDALDataset *mInput;
      GDALDataset *mOutput;
      GDALDataset *mProbabilityOutput;
      const ProbabilityModel *mProbability;
      const FlatTreeModel &mModel;
      const ClassLegend &mLegend;
      const NoDataValues &mNoData;
      RunFeedback *mFeedback;
      int mXOffset;
      int mYOffset;
      int mWidth;
      int mHeight;
      int mBands;
      int mBlockRows = 1;
      int mBlockCount = 0;
      bool mByteInput = false;
      bool mUseNoData = false;

      std::vector<GDALDataset *> mReaders;
      std::vector<GDALDatasetUniquePtr> mOwnedReaders;
      std::vector<std::unique_ptr<RowBlock>> mBlocks;
      std::unique_ptr<BlockQueue> mQueue;
      std::atomic<int> mRowsWritten { 0 };
      std::atomic<bool> mCancelled { false };
      std::atomic<long long> mNoDataCount { 0 };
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
  const RasterWindow window = mWindow.isEmpty() ? RasterWindow::whole( mInput->GetRasterXSize(), mInput->GetRasterYSize() ) : mWindow;
  PredictionRun run( mInput, mOutput, mModel, mLegend, mNoData, mFeedback, window, mBlockPixels, mReaders, mProbabilityOutput, mProbability );
  const StepResult result = run.run();
  mNoDataPixels = run.noDataPixels();
  return result;
}
