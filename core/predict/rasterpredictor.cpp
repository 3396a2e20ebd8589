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

#include "blockring.h"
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
        std::vector<RowBlock *> buffers;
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
          buffers.push_back( block.get() );
          mBlocks.push_back( std::move( block ) );
        }
        mRing = std::make_unique<BlockRing<RowBlock>>( buffers, Stages );

        ThreadGroup threads;
        // However run() is left, the ring wakes every thread first, so that the group can join them.
        struct AbortOnExit
        {
            PredictionRun &run;
            ~AbortOnExit() { run.mRing->abort(); }
        } abortOnExit { *this };

        const auto onException = [this] { mRing->abort(); };
        for ( size_t r = 0; r < mReaders.size(); ++r )
          threads.start( [this, r] { readBlocks( static_cast<int>( r ) ); }, onException );
        threads.start( [this] { writeBlocks(); }, onException );

        for ( int index = 0; index < mBlockCount; ++index )
        {
          RowBlock *block = mRing->enter( index, Predict );
          if ( !block )
            break;
          if ( isCancelled() )
          {
            mCancelled = true;
            mRing->abort();
            break;
          }
          if ( !predictBlock( *block ) )
          {
            fail( EngineText::tr( "The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. "
                                  "Uncheck \"Output values are discrete class labels\" and run again." ) );
            break;
          }
          mRing->leave( index );
          reportRows();
        }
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
      bool isCancelled() const { return mFeedback && mFeedback->isCancelled(); }

      int ringSize() const { return static_cast<int>( mReaders.size() ) + BLOCKS_BESIDE_READS; }

      //! The probability's percentages per pixel; 0 without it.
      size_t percentBands() const { return mProbability ? static_cast<size_t>( mProbability->bandCount() ) : 0; }

      /**
       * Reading threads, each with a handle of its own on the input's file (read past the block
       * cache where GDAL can); the input itself, read by one thread, when it cannot be opened again.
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

      //! Reads every block whose number is \a reader modulo the number of readers.
      void readBlocks( int reader )
      {
        GDALDataset *dataset = mReaders[static_cast<size_t>( reader )];
        const int step = static_cast<int>( mReaders.size() );
        const int valueSize = mByteInput ? 1 : static_cast<int>( sizeof( float ) );
        const int pixelSpace = mBands * valueSize;
        for ( int index = reader; index < mBlockCount; index += step )
        {
          RowBlock *block = mRing->enter( index, Read );
          if ( !block )
            break;
          if ( isCancelled() )
          {
            mCancelled = true;
            mRing->abort();
            break;
          }
          const int row = index * mBlockRows;
          block->firstRow = row;
          block->rows = std::min( mBlockRows, mHeight - row );
          CPLErrorReset();
          void *buffer = mByteInput ? static_cast<void *>( block->raw.data() ) : static_cast<void *>( block->values.data() );
          const CPLErr err =
            dataset->RasterIO( GF_Read, mXOffset, mYOffset + row, mWidth, block->rows, buffer, mWidth, block->rows, mByteInput ? GDT_Byte : GDT_Float32, mBands,
                               nullptr, pixelSpace, static_cast<GSpacing>( pixelSpace ) * mWidth, valueSize, nullptr );
          if ( err != CE_None )
          {
            fail( EngineText::tr( "Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.\nError: %3" )
                    .arg( mYOffset + row )
                    .arg( mYOffset + row + block->rows - 1 )
                    .arg( lastGdalError() ) );
            break;
          }
          mRing->leave( index );
        }
      }

      void writeBlocks()
      {
        GDALRasterBand *band = mOutput->GetRasterBand( 1 );
        for ( int index = 0; index < mBlockCount; ++index )
        {
          RowBlock *block = mRing->enter( index, Write );
          if ( !block )
            break;
          // Blocks predicted ahead are not written once the run is cancelled.
          if ( isCancelled() )
          {
            mCancelled = true;
            mRing->abort();
            break;
          }
          if ( !writeBlock( band, *block, block->bytes ) || ( mProbability && !writeProbability( *block ) ) )
          {
            fail( EngineText::tr( "Writing the output raster failed at row %1. Check the free space of its folder.\nError: %2" )
                    .arg( block->firstRow )
                    .arg( lastGdalError() ) );
            break;
          }
          mRowsWritten += block->rows;
          mRing->leave( index );
        }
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
       * Predicts \a block's pixels, spread over all cores in chunks: one evaluation gives each
       * chunk's map values (MapRule) and, when asked, their probability, which takes the map's
       * values. Pixels without data are predicted as zeros and then get the no-data values.
       */
      bool predictBlock( RowBlock &block )
      {
        const int pixels = block.rows * mWidth;
        constexpr int CHUNK = 2048;
        const int chunks = ( pixels + CHUNK - 1 ) / CHUNK;
        std::atomic<bool> ok { true };
        const size_t bands = static_cast<size_t>( mBands );
        const MapRule rule( mLegend, mModel.treeCount() );
        const size_t percentBands = mProbability ? static_cast<size_t>( mProbability->bandCount() ) : 0;
        const size_t classVoteCount = mProbability && !mProbability->legend().isPresenceAbsence() ? static_cast<size_t>( mModel.classCount() ) : 0;
        cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
          float results[CHUNK];
          int votes[CHUNK];
          bool noData[CHUNK];
          std::vector<int> classVotes( CHUNK * classVoteCount );
          FlatTreeModel::Outputs outputs;
          rule.ask( outputs, results, votes );
          if ( mProbability )
          {
            outputs.values = results;
            mProbability->ask( outputs, votes, classVotes.data() );
          }
          for ( int c = range.start; c < range.end && ok; ++c )
          {
            const int first = c * CHUNK;
            const int count = std::min( CHUNK, pixels - first );
            const size_t offset = static_cast<size_t>( first ) * bands;
            // Pixels without data get the map's no-data value; their values must not reach the
            // model (NaN is no whole number for a categorical split), so they are predicted as zeros.
            const int noDataHere = mUseNoData ? markNoData( block, first, count, noData ) : 0;
            if ( mByteInput )
              mModel.predictBytes( block.raw.data() + offset, static_cast<size_t>( count ), bands, outputs );
            else if ( !mModel.predict( block.values.data() + offset, static_cast<size_t>( count ), bands, outputs ) )
            {
              ok = false;
              return;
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
              if ( !noData[i] )
                continue;
              bytes[i] = NoDataValues::mapValue();
              if ( percent )
                std::fill_n( percent + static_cast<size_t>( i ) * percentBands, percentBands, ProbabilityModel::NO_VALUE );
            }
          }
        } );
        return ok;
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
        mRing->abort();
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
      std::unique_ptr<BlockRing<RowBlock>> mRing;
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
