/*
 * Trains a classifier on sampled presence and absence layers and writes its predictions as a
 * one-band byte raster. runClassification does the work in a fixed order: check the targets, open
 * the input, sample both classes into one layer, copy that into OpenCV matrices, train, flatten
 * the model and predict. Predictor moves four reusable row blocks round three queues, from the
 * reader to the calling thread to the writer and back. Files written on the way are listed in
 * CreatedFiles, which classifyRaster owns, so that it can delete them after a failure or an
 * exception.
 */
#include "rasterclassifier.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cpl_error.h>
#include <gdal_priv.h>

#include <opencv2/core.hpp>

#include <qgsfeatureiterator.h>
#include <qgsfeaturerequest.h>
#include <qgsvectordataprovider.h>
#include <qgsvectorfilewriter.h>
#include <qgsvectorlayer.h>

#include "companionpath.h"
#include "flattreemodel.h"
#include "progresssink.h"
#include "trainingsampler.h"
#include "treemodel.h"

namespace
{
  const QStringList SHAPEFILE_PARTS { QStringLiteral( ".shp" ), QStringLiteral( ".shx" ), QStringLiteral( ".dbf" ), QStringLiteral( ".prj" ),
                                      QStringLiteral( ".cpg" ) };

  // Needs a CPLErrorReset before the GDAL call it reports on, or it could return the text of an
  // earlier error. GDAL keeps the last error per thread, so this has to run on the thread where
  // the call failed.
  QString lastGdalError()
  {
    const QString message = QString::fromUtf8( CPLGetLastErrorMsg() );
    return message.isEmpty() ? QObject::tr( "no reason given" ) : message;
  }

  //! The path a file is known by: the canonical one when it exists, else the clean absolute one.
  QString comparablePath( const QString &path )
  {
    // Links and relative parts are resolved, so two spellings of one existing file give the same
    // string and can be compared directly. A file that is not there yet has an empty canonical
    // path, hence the fallback.
    const QFileInfo info( path );
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath( info.absoluteFilePath() ) : canonical;
  }

  //! The shapefile and the side files the writer creates beside it.
  QStringList shapefileParts( const QString &shpPath )
  {
    // Cuts exactly four characters, so the path has to end in ".shp": a_train_points.shp gives the
    // stem a_train_points and five names built on it.
    const QString stem = shpPath.left( shpPath.size() - 4 );
    QStringList parts;
    for ( const QString &ext : SHAPEFILE_PARTS )
      parts << stem + ext;
    return parts;
  }

  //! Files this call has written; removed when the run fails, so no partial result is left.
  class CreatedFiles
  {
    public:
      void add( const QString &path ) { mPaths << path; }
      void removeAll()
      {
        for ( const QString &path : std::as_const( mPaths ) )
        {
          // A path may be recorded before its file exists, as the tree's is, so absent files are
          // skipped.
          if ( QFileInfo( path ).isFile() )
            QFile::remove( path );
        }
        mPaths.clear();
      }

    private:
      QStringList mPaths;
  };

  //! The low byte of the prediction truncated toward zero; 0 for a value that is not finite.
  inline unsigned char toByte( float value )
  {
    // The common case needs no modulo: 1.0 gives 1 and 0.99999994 gives 0. NaN fails both
    // comparisons and goes on to the next test.
    if ( value >= 0.f && value < 256.f )
      return static_cast<unsigned char>( static_cast<int>( value ) );
    if ( !std::isfinite( value ) )
      return 0;
    // A float can lie far outside the range of int, where a direct cast is undefined, so the
    // reduction is done in double. 300.7 becomes 300 and then 44.
    double low = std::fmod( std::trunc( static_cast<double>( value ) ), 256.0 );
    // fmod keeps the sign of its first argument: -1.5 is truncated to -1, stays -1 and becomes 255
    // here.
    if ( low < 0 )
      low += 256.0;
    return static_cast<unsigned char>( low );
  }

  //! A few rows of input, band values pixel by pixel (as floats, or as read for 8-bit rasters), and their output bytes.
  struct RowBlock
  {
      int firstRow = 0;
      int rows = 0;
      // One of values and raw is sized for a run, depending on the input's band types; the other
      // stays empty. The buffers keep their size throughout, so a shorter last block fills only
      // their front.
      std::vector<float> values;
      std::vector<unsigned char> raw;
      std::vector<unsigned char> bytes;
  };

  //! Hands blocks from one thread to the next.
  class BlockQueue
  {
    public:
      // The pointer is only lent, as Predictor::mBlocks owns the block. After an abort the block
      // is dropped, because no thread will take it any more.
      void push( RowBlock *block )
      {
        {
          std::lock_guard<std::mutex> lock( mMutex );
          if ( mAborted )
            return;
          mBlocks.push_back( block );
        }
        // Each queue has a single thread that pops from it, so waking one is enough.
        mCondition.notify_one();
      }

      //! Returns the next block; null once the queue is closed and empty, or aborted.
      RowBlock *pop()
      {
        std::unique_lock<std::mutex> lock( mMutex );
        // The condition is tested before sleeping and after each wake-up, so an earlier push or
        // close is not missed and a spurious wake-up does no harm.
        mCondition.wait( lock, [this] { return mAborted || mClosed || !mBlocks.empty(); } );
        // A closed queue is drained first: with two blocks left, two pops return them and the
        // third returns null. An aborted queue ends at once.
        if ( mAborted || mBlocks.empty() )
          return nullptr;
        RowBlock *block = mBlocks.front();
        mBlocks.pop_front();
        return block;
      }

      // For the producer, after its last push. Blocks already queued can still be popped.
      void close()
      {
        {
          std::lock_guard<std::mutex> lock( mMutex );
          mClosed = true;
        }
        mCondition.notify_all();
      }

      // Discards what is queued; a block that a thread already holds is not affected. The state is
      // permanent: later pushes are ignored and later pops return null.
      void abort()
      {
        {
          std::lock_guard<std::mutex> lock( mMutex );
          mAborted = true;
          mBlocks.clear();
        }
        mCondition.notify_all();
      }

    private:
      std::mutex mMutex;
      std::condition_variable mCondition;
      std::deque<RowBlock *> mBlocks;
      bool mClosed = false;
      bool mAborted = false;
  };

  /**
   * Predicts the output raster block by block: one thread reads rows ahead, the calling thread
   * spreads each block over all cores, another thread writes finished rows behind. The few
   * blocks in flight bound the memory, whatever the raster's height. Progress calls stay on the
   * calling thread: one advanceStep per row written.
   */
  class Predictor
  {
    public:
      Predictor( GDALDataset *input, GDALDataset *output, const FlatTreeModel &model, int width, int height, int bands, ProgressSink &sink )
        : mInput( input )
        , mOutput( output )
        , mModel( model )
        , mWidth( width )
        , mHeight( height )
        , mBands( bands )
        , mSink( sink )
      {
        // 8-bit imagery is read as it is stored and walked through the model's byte tables: no
        // conversion to floats, a sixth of the memory traffic, and no whole-number check needed.
        mByteInput = true;
        // One band of another type switches the whole run to floats, since a single read fetches
        // all bands in one type.
        for ( int b = 1; b <= bands; ++b )
        {
          if ( input->GetRasterBand( b )->GetRasterDataType() != GDT_Byte )
            mByteInput = false;
        }
      }

      ~Predictor() { stop(); }

      // Starts the two threads and then acts as the middle stage until mReady runs dry. It can be
      // used once per Predictor, since closed or aborted queues do not reopen.
      StepResult run()
      {
        // About 256k pixels per block: enough work to share among cores at little cost per block, and still a few MiB in flight.
        const int blockRows = std::max( 1, std::min( mHeight, 262144 / std::max( 1, mWidth ) ) );
        // A width of 1000 gives 262 rows per block, unless the raster has fewer; a width above
        // 262144 still gives one row because of the outer max.
        const size_t pixels = static_cast<size_t>( blockRows ) * static_cast<size_t>( mWidth );
        for ( int i = 0; i < 4; ++i )
        {
          // All four blocks start in mFree. The reader waits there when none has come back, which
          // keeps it from running ahead of the writer.
          auto block = std::make_unique<RowBlock>();
          if ( mByteInput )
            block->raw.resize( pixels * static_cast<size_t>( mBands ) );
          else
            block->values.resize( pixels * static_cast<size_t>( mBands ) );
          block->bytes.resize( pixels );
          mFree.push( block.get() );
          mBlocks.push_back( std::move( block ) );
        }

        mReader = std::thread( [this, blockRows] { guarded( [this, blockRows] { readBlocks( blockRows ); } ); } );
        mWriter = std::thread( [this] { guarded( [this] { writeBlocks(); } ); } );

        // Ends when the reader has closed mReady and it is drained, or when fail has aborted it
        // from any of the threads.
        while ( RowBlock *block = mReady.pop() )
        {
          if ( !predictBlock( *block ) )
          {
            fail( QObject::tr( "The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. "
                               "Uncheck \"Output values are discrete class labels\" and run again." ) );
            break;
          }
          // The block belongs to the writer from here on, so this thread must not touch it again
          // until it comes back through mReady.
          mPredicted.push( block );
          reportRows();
        }
        // Lets the writer finish the queued blocks and then get null from pop. Without it the join
        // below would wait forever after a successful run.
        mPredicted.close();
        if ( mWriter.joinable() )
          mWriter.join();
        if ( mReader.joinable() )
          mReader.join();
        // Reports the rows written after the last pass of the loop; both threads have ended, so
        // the count is final.
        reportRows();

        std::lock_guard<std::mutex> lock( mErrorMutex );
        if ( !mError.isEmpty() )
          return StepResult::failure( mError );
        return StepResult();
      }

    private:
      //! Runs a thread's work; an exception there ends the run instead of the process.
      template <typename Work> void guarded( Work work )
      {
        try
        {
          work();
        }
        catch ( ... )
        {
          fail( QStringLiteral( "There is not enough memory for this classification. Use a smaller raster." ) );
        }
      }

      void readBlocks( int blockRows )
      {
        const int valueSize = mByteInput ? 1 : static_cast<int>( sizeof( float ) );
        // The spacings put a pixel's band values side by side, the layout handed to the model.
        // Three float bands give 12 bytes between pixels and 4 between bands; three byte bands
        // give 3 and 1.
        const int pixelSpace = mBands * valueSize;
        for ( int row = 0; row < mHeight; row += blockRows )
        {
          RowBlock *block = mFree.pop();
          if ( !block )
            break;
          block->firstRow = row;
          // With 1000 rows and blocks of 262, the last block starts at row 786 and holds 214 rows.
          block->rows = std::min( blockRows, mHeight - row );
          CPLErrorReset();
          void *buffer = mByteInput ? static_cast<void *>( block->raw.data() ) : static_cast<void *>( block->values.data() );
          // The cast widens the line spacing before the multiplication, so a wide raster with many
          // bands does not overflow int. A null band list selects bands 1 to mBands in order.
          const CPLErr err = mInput->RasterIO( GF_Read, 0, row, mWidth, block->rows, buffer, mWidth, block->rows, mByteInput ? GDT_Byte : GDT_Float32, mBands,
                                               nullptr, pixelSpace, static_cast<GSpacing>( pixelSpace ) * mWidth, valueSize, nullptr );
          if ( err != CE_None )
          {
            fail( QObject::tr( "Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.\nError: %3" )
                    .arg( row )
                    .arg( row + block->rows - 1 )
                    .arg( lastGdalError() ) );
            break;
          }
          mReady.push( block );
        }
        // Reached after the last row and after each break, so the calling thread is not left
        // waiting in mReady.pop. An exception skips this line, but guarded then calls fail, which
        // aborts the queue.
        mReady.close();
      }

      // Each stage has one thread and the queues are first in, first out, so rows reach the output
      // from top to bottom.
      void writeBlocks()
      {
        GDALRasterBand *band = mOutput->GetRasterBand( 1 );
        while ( RowBlock *block = mPredicted.pop() )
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
          // The rows are counted before the block goes back: once it is in mFree, the reader may
          // already be giving it another row count.
          mRowsWritten += block->rows;
          mFree.push( block );
        }
      }

      // Fills block.bytes from the block's band values. Returns false as soon as the model refuses
      // a chunk of float values; the byte path has no such check and does not fail this way.
      bool predictBlock( RowBlock &block )
      {
        const int pixels = block.rows * mWidth;
        constexpr int CHUNK = 2048;
        // Rounds up, so 5000 pixels make 3 chunks, the last one with 904 pixels.
        const int chunks = ( pixels + CHUNK - 1 ) / CHUNK;
        std::atomic<bool> ok { true };
        // Each chunk writes its own range of block.bytes, so the workers need no lock there. The
        // flag is the one thing they all write, hence the atomic.
        cv::parallel_for_( cv::Range( 0, chunks ), [&]( const cv::Range &range ) {
          // These 2048 floats take 8 KiB of the worker's stack and save an allocation per chunk.
          float results[CHUNK];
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
              // Other workers see this before their next chunk and stop. The block's bytes are
              // then incomplete, so the caller must not pass it to the writer.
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

      // Catches up with the writer's count on the calling thread. With 524 rows written and 262
      // reported, it advances the bar 262 times.
      void reportRows()
      {
        const int written = mRowsWritten.load();
        for ( ; mRowsReported < written; ++mRowsReported )
          mSink.advanceStep();
      }

      // May run on any of the three threads. The first message is kept, since later errors can be
      // mere consequences of it. Aborting all three queues wakes whichever thread is waiting, so
      // each one leaves its loop.
      void fail( const QString &message )
      {
        {
          std::lock_guard<std::mutex> lock( mErrorMutex );
          if ( mError.isEmpty() )
            mError = message;
        }
        mFree.abort();
        mReady.abort();
        mPredicted.abort();
      }

      // Needed when run is left by an exception, for example one from OpenCV in predictBlock:
      // destroying a std::thread that is still joinable terminates the process. The aborts come
      // before the joins, or a thread waiting in pop would never return. After a completed run
      // both threads are already joined and nothing happens here.
      void stop()
      {
        if ( mReader.joinable() || mWriter.joinable() )
        {
          mFree.abort();
          mReady.abort();
          mPredicted.abort();
        }
        if ( mReader.joinable() )
          mReader.join();
        if ( mWriter.joinable() )
          mWriter.join();
      }

      GDALDataset *mInput;
      GDALDataset *mOutput;
      const FlatTreeModel &mModel;
      int mWidth;
      int mHeight;
      int mBands;
      ProgressSink &mSink;
      bool mByteInput = false;

      // Owns the blocks to which the queues hold plain pointers. A block is in one queue or in the
      // hands of one stage at a time, so its contents need no lock of their own.
      std::vector<std::unique_ptr<RowBlock>> mBlocks;
      BlockQueue mFree;
      BlockQueue mReady;
      BlockQueue mPredicted;
      std::thread mReader;
      std::thread mWriter;
      // Raised by the writer and read by the calling thread; mRowsReported belongs to the calling
      // thread alone and needs no atomic.
      std::atomic<int> mRowsWritten { 0 };
      int mRowsReported = 0;
      std::mutex mErrorMutex;
      QString mError;
  };

  /**
   * Exports the training points; a failure is a notice and the run goes on. Returns the path
   * written, empty after a failure (whose leftovers are removed).
   */
  QString exportPoints( QgsVectorLayer *trainLayer, const QString &path, const QgsCoordinateTransformContext &context, ProgressSink &sink,
                        CreatedFiles &created )
  {
    const QStringList parts = shapefileParts( path );
    QStringList existing;
    // Noted before writing, because afterwards an older part could not be told from a new one.
    for ( const QString &part : parts )
    {
      if ( QFileInfo::exists( part ) )
        existing << part;
    }

    QgsVectorFileWriter::SaveVectorOptions saveOptions;
    saveOptions.driverName = QStringLiteral( "ESRI Shapefile" );
    saveOptions.fileEncoding = QStringLiteral( "System" );
    saveOptions.onlySelectedFeatures = false;
    QString message;
    const QgsVectorFileWriter::WriterError error = QgsVectorFileWriter::writeAsVectorFormatV3( trainLayer, path, context, saveOptions, &message );

    if ( error != QgsVectorFileWriter::NoError )
    {
      // Leave nothing half-written; files that were there before are not ours to remove.
      for ( const QString &part : parts )
      {
        if ( !existing.contains( part ) && QFileInfo( part ).isFile() )
          QFile::remove( part );
      }
      sink.notice( QStringLiteral( "Save error" ), QObject::tr( "Export to vector file failed.\nError: %1" ).arg( message ) );
      return QString();
    }
    for ( const QString &part : parts )
    {
      // Parts that are not on disk are left out; the others are recorded for removal if a later
      // step fails.
      if ( QFileInfo( part ).isFile() )
        created.add( part );
    }
    return path;
  }

  // Runs before any file is opened or created. It compares each file the run may write, all five
  // shapefile parts included, with the protected paths. An empty treePath or pointsPath means that
  // file is not wanted.
  StepResult refuseProtected( const ClassifyOptions &options, const QString &treePath, const QString &pointsPath )
  {
    QStringList targets { options.outputPath };
    if ( !treePath.isEmpty() )
      targets << treePath;
    if ( !pointsPath.isEmpty() )
      targets << shapefileParts( pointsPath );

    QStringList guarded = options.protectedPaths;
    // The input counts as protected even when the caller did not list it.
    if ( !options.inputPath.isEmpty() )
      guarded.prepend( options.inputPath );

    for ( const QString &target : std::as_const( targets ) )
    {
      const QString written = comparablePath( target );
      for ( const QString &input : std::as_const( guarded ) )
      {
        if ( !input.isEmpty() && comparablePath( input ) == written )
        {
          return StepResult::failure(
            QObject::tr( "The run would overwrite %1, which is an input raster. Choose another output file name." ).arg( QDir::toNativeSeparators( target ) ) );
        }
      }
    }
    return StepResult();
  }

  // A failure may be returned with files still listed in created; removing them is left to the
  // caller. The datasets are local, so they are closed by then.
  StepResult runClassification( const RasterFileInfo &info, const ClassifyOptions &options, ProgressSink &sink, ClassifySummary *summary,
                                CreatedFiles &created )
  {
    const bool isTree = options.algorithm == ClassifierAlgorithm::DecisionTree;
    const QString treePath = isTree ? companionPath( options.outputPath, QStringLiteral( "_tree.yaml" ) ) : QString();
    const QString pointsPath = options.savePoints ? companionPath( options.outputPath, QStringLiteral( "_train_points.shp" ) ) : QString();

    if ( options.outputPath.isEmpty() )
      return StepResult::failure( QObject::tr( "No output file is chosen. Choose the output GeoTIFF and run again." ) );
    const StepResult refused = refuseProtected( options, treePath, pointsPath );
    if ( !refused.ok() )
      return refused;

    // 1. Input.
    CPLErrorReset();
    GDALDatasetUniquePtr input( GDALDataset::Open( options.inputPath.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !input )
    {
      return StepResult::failure( QObject::tr( "The input raster %1 cannot be opened. Check that the file exists and is a raster GDAL can read.\nError: %2" )
                                    .arg( options.inputPath, lastGdalError() ) );
    }
    qDebug() << "input raster opened";
    const int bands = input->GetRasterCount();
    const int width = input->GetRasterXSize();
    const int height = input->GetRasterYSize();
    qDebug() << "Band count" << bands;
    // The output's georeferencing comes from info and the pixels from the file just opened, so
    // both have to describe the same raster.
    if ( bands < 1 || bands != info.bandCount() || width != static_cast<int>( info.width() ) || height != static_cast<int>( info.height() ) )
    {
      return StepResult::failure(
        QObject::tr(
          "The input raster %1 has %2 bands of %3 x %4 pixels, not what was read before (%5 bands of %6 x %7). Select the raster again and run again." )
          .arg( options.inputPath )
          .arg( bands )
          .arg( width )
          .arg( height )
          .arg( info.bandCount() )
          .arg( info.width() )
          .arg( info.height() ) );
    }
    sink.advanceTotal();

    // 2.-4. Samples.
    TrainingSampler sampler( info, input.get(), &sink, options.transformContext );
    std::unique_ptr<QgsVectorLayer> trainLayer = sampler.createTrainLayer();
    sampler.collectTrainData( trainLayer.get(), options.presenceLayers, 1 );
    // Both classes go into one layer, so presence has to be counted before absence is added: 120
    // features here and 300 afterwards mean 180 absence samples.
    const long long presence = trainLayer->featureCount();
    sampler.collectTrainData( trainLayer.get(), options.absenceLayers, 0 );
    const long long features = trainLayer->featureCount();
    const long long absence = features - presence;
    qDebug() << "Feature count" << features;

    const QString overlapHint = QObject::tr( "Check that the layers overlap the raster and hold features." );
    if ( features <= 0 )
      return StepResult::failure( QObject::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( overlapHint ) );
    if ( presence <= 0 )
      return StepResult::failure(
        QObject::tr( "No training samples were collected for presence. The presence layers may not overlap the raster. %1" ).arg( overlapHint ) );
    if ( absence <= 0 )
      return StepResult::failure(
        QObject::tr( "No training samples were collected for absence. The absence layers may not overlap the raster. %1" ).arg( overlapHint ) );
    // OpenCV counts matrix rows in int, and the number is cast to int for that below.
    if ( features > std::numeric_limits<int>::max() )
      return StepResult::failure( QObject::tr( "There are too many training samples (%1). Use smaller presence and absence layers." ).arg( features ) );

    // 5. Training points.
    QString pointsWritten;
    if ( options.savePoints )
      pointsWritten = exportPoints( trainLayer.get(), pointsPath, options.transformContext, sink, created );

    // 6. Output.
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    if ( !driver )
      return StepResult::failure( QObject::tr( "GDAL's GTiff driver is not available. Check the GDAL installation." ) );
    CPLErrorReset();
    GDALDatasetUniquePtr output( driver->Create( options.outputPath.toUtf8().constData(), width, height, 1, GDT_Byte, nullptr ) );
    if ( !output )
    {
      return StepResult::failure( QObject::tr( "The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.\nError: %2" )
                                    .arg( options.outputPath, lastGdalError() ) );
    }
    // Recorded only after Create has succeeded, so a refused path is not deleted along with the
    // run's own files.
    created.add( options.outputPath );
    double geoTransform[6];
    info.getGeoTransform( geoTransform );
    output->SetGeoTransform( geoTransform );
    output->SetProjection( info.projection().toUtf8().constData() );
    qDebug() << "output raster created";

    // 7. Training set.
    const int rows = static_cast<int>( features );
    cv::Mat samples( rows, bands, CV_32F, cv::Scalar( 0 ) );
    cv::Mat responses( rows, 1, CV_32F, cv::Scalar( 0 ) );
    sink.startStep( QStringLiteral( "Collect train data: %p%" ),
                    static_cast<int>( std::min<long long>( trainLayer->dataProvider()->featureCount(), std::numeric_limits<int>::max() ) ) );
    sink.advanceTotal();
    {
      QgsFeatureIterator it = trainLayer->dataProvider()->getFeatures( QgsFeatureRequest() );
      QgsFeature feature;
      int r = 0;
      // The bound on r keeps the writes inside the matrices should the provider deliver more
      // features than were counted.
      while ( r < rows && it.nextFeature( feature ) )
      {
        const QgsAttributes attributes = feature.attributes();
        float *sample = samples.ptr<float>( r );
        // The first attributes are the band values and the next one is the class: with three
        // bands, 0 to 2 go to samples and 3 goes to responses. A missing attribute counts as 0.
        for ( int j = 0; j < bands; ++j )
          sample[j] = j < attributes.size() ? static_cast<float>( attributes.at( j ).toDouble() ) : 0.f;
        responses.at<float>( r ) = bands < attributes.size() ? static_cast<float>( attributes.at( bands ).toDouble() ) : 0.f;
        ++r;
        sink.advanceStep();
        sink.keepAlive();
      }
    }
    sink.resetStep();
    sink.advanceTotal();
    // The matrices hold their own copies, so the layer can be freed before training.
    trainLayer.reset();

    // The option has no effect on a random forest.
    const bool discrete = isTree && options.discreteLabels;
    if ( discrete )
    {
      for ( int r = 0; r < rows; ++r )
      {
        const float *sample = samples.ptr<float>( r );
        for ( int j = 0; j < bands; ++j )
        {
          // 3.0 equals its rounded value and passes; 3.4 rounds to 3 and is refused. This covers
          // the sampled pixels only; fractions elsewhere in the raster come to light during
          // prediction.
          if ( cvRound( sample[j] ) != sample[j] )
          {
            return StepResult::failure(
              QObject::tr( "The training samples hold band values that are not whole numbers, which cannot be used as discrete class labels. "
                           "Uncheck \"Output values are discrete class labels\" and run again." ) );
          }
        }
      }
    }

    // 8. Training.
    cv::Ptr<cv::ml::DTrees> model = trainTreeModel( samples, responses, options.algorithm, discrete );
    samples.release();
    responses.release();
    // The forest's mean is taken as sum / n: OpenCV 4's float 1/n turns a unanimous 1.0 of 41 or
    // 47 trees into 0.99999994, which truncates to 0.
    FlatTreeModel flat;
    flat.setExactMean( true );
    QString buildError;
    // Predictor steps through the pixels by the raster's band count, so a model with another
    // number of variables would not match that layout.
    if ( !flat.build( *model, &buildError ) || flat.varCount() != bands )
      return StepResult::failure( QObject::tr( "The trained model cannot be used for prediction (%1). Try the other algorithm." ).arg( buildError ) );

    QString treeWritten;
    if ( isTree )
    {
      QString saveError;
      // Recorded before the save, so that an exception thrown while saving still leads to the
      // file's removal.
      created.add( treePath );
      if ( saveTree( *model, treePath, &saveError ) )
      {
        treeWritten = treePath;
      }
      else
      {
        // A failed save costs the tree file but not the run; treeWritten stays empty, so the
        // summary names no tree.
        if ( QFileInfo( treePath ).isFile() )
          QFile::remove( treePath );
        sink.notice( QStringLiteral( "Arbolux" ),
                     QObject::tr( "The tree could not be saved to %1; the classification goes on.\nError: %2" ).arg( treePath, saveError ) );
      }
    }
    model.release();

    // 9.-10. Prediction.
    sink.startStep( QStringLiteral( "Classification: %p%" ), height );
    sink.advanceTotal();
    {
      // The enclosing braces end the predictor, and with it both threads, before the datasets they
      // use are closed.
      Predictor predictor( input.get(), output.get(), flat, width, height, bands, sink );
      const StepResult predicted = predictor.run();
      if ( !predicted.ok() )
      {
        sink.resetStep();
        return predicted;
      }
    }
    sink.advanceTotal();
    sink.resetStep();

    // 11. Closing the output completes the file; a failure there is a failed run.
    CPLErrorReset();
    // Resetting the pointer returns no status, so the error state cleared just before is read
    // instead. Warnings rank below CE_Failure and do not fail the run.
    output.reset();
    if ( CPLGetLastErrorType() >= CE_Failure )
      return StepResult::failure(
        QObject::tr( "Completing the output raster %1 failed. Check the free space of its folder.\nError: %2" ).arg( options.outputPath, lastGdalError() ) );
    input.reset();

    // Filled only on success and only when asked for; after a failure the caller's structure is
    // unchanged.
    if ( summary )
    {
      summary->presenceSamples = presence;
      summary->absenceSamples = absence;
      summary->outsideRaster = sampler.stats().outsideRaster;
      summary->treePath = treeWritten;
      summary->pointsPath = pointsWritten;
    }
    return StepResult();
  }
} // namespace

StepResult classifyRaster( const RasterFileInfo &info, const ClassifyOptions &options, ProgressSink &sink, ClassifySummary *summary )
{
  // Declared outside the try block, so the list survives an exception from the run.
  CreatedFiles created;
  StepResult result;
  try
  {
    // cv::Exception and std::bad_alloc both derive from std::exception, so the general handler has
    // to stay last. Exceptions in Predictor's own threads do not arrive here; guarded turns them
    // into a failed result.
    result = runClassification( info, options, sink, summary, created );
  }
  catch ( const cv::Exception &e )
  {
    result = StepResult::failure( QObject::tr( "OpenCV could not train or apply the model: %1" ).arg( QString::fromStdString( e.what() ).trimmed() ) );
  }
  catch ( const std::bad_alloc & )
  {
    result =
      StepResult::failure( QObject::tr( "There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster." ) );
  }
  catch ( const std::exception &e )
  {
    result = StepResult::failure( QObject::tr( "The classification failed: %1" ).arg( QString::fromLocal8Bit( e.what() ) ) );
  }
  // The run has returned or unwound by now, so the output dataset is closed. This matters on
  // Windows, where a file that is still open often cannot be deleted.
  if ( !result.ok() )
    created.removeAll();
  return result;
}
