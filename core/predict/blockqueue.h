#ifndef BLOCKQUEUE_H
#define BLOCKQUEUE_H

#include <condition_variable>
#include <mutex>
#include <vector>

/**
 * The work of a pass over numbered blocks, each read, then predicted in parts, then written, in
 * a few buffers (block k in buffer k % buffers), handed out to whichever thread asks next. Every
 * thread may take any task, so that a few threads (one per core) keep reading, predicting and
 * writing at once and no block waits for the slowest thread of the one before it:
 *
 * - the next block in row order is written as soon as all its parts are predicted, by a
 *   thread that may write, one at a time (a written block frees its buffer);
 * - otherwise, for a thread that may read (one with a reading handle of its own), the next
 *   block is read when a buffer is free: blocks are read in order, several at once by as many
 *   threads, and reading first keeps the blocks coming while the other threads predict;
 * - otherwise the next part of the oldest block read is predicted.
 *
 * abort() ends the pass for every thread at once: next() returns a Stop task from then on.
 */
class BlockQueue
{
  public:
    //! What a thread is asked to do.
    struct Task
    {
        enum Kind
        {
          Stop,    //!< the pass is over (done or aborted): the thread leaves
          Read,    //!< reads block \a block into buffer \a buffer
          Predict, //!< predicts part \a part of block \a block in buffer \a buffer
          Write,   //!< writes block \a block from buffer \a buffer
        };
        Kind kind = Stop;
        int block = 0;
        int buffer = 0;
        int part = 0;
    };

    /**
     * Makes the pass over \a blocks blocks in \a buffers buffers, each block of \a parts parts
     * but the last of \a lastParts.
     */
    BlockQueue( int blocks, int buffers, int parts, int lastParts )
      : mBlocks( blocks )
      , mParts( parts )
      , mLastParts( lastParts )
      , mState( static_cast<size_t>( buffers ), Free )
      , mPartsDone( static_cast<size_t>( buffers ), 0 )
    {}

    //! Returns the number of buffers.
    int buffers() const { return static_cast<int>( mState.size() ); }

    /**
     * Waits for a task and returns it; a Read task only when \a mayRead, a Write task only when
     * \a mayWrite (reads and writes stay on a few threads, whose memory pools GDAL's buffers go
     * to); a Stop task once every block is written or the pass is aborted.
     */
    Task next( bool mayRead, bool mayWrite )
    {
      std::unique_lock<std::mutex> lock( mMutex );
      for ( ;; )
      {
        if ( mAborted || mWritten == mBlocks )
          return Task();
        Task task;
        if ( mayWrite && !mWriting && mState[bufferOf( mWritten )] == Predicted )
        {
          mWriting = true;
          return make( Task::Write, mWritten );
        }
        if ( mayRead && canRead() )
          return read();
        if ( mPredictBlock < mNextRead && mState[bufferOf( mPredictBlock )] == Read )
        {
          task = make( Task::Predict, mPredictBlock );
          task.part = mPredictPart;
          if ( ++mPredictPart == partsOf( mPredictBlock ) )
          {
            ++mPredictBlock;
            mPredictPart = 0;
          }
          return task;
        }
        mChanged.wait( lock );
      }
    }

    //! Says that \a task, which next() gave, is done.
    void finish( const Task &task )
    {
      bool wake = true;
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        const size_t buffer = static_cast<size_t>( task.buffer );
        switch ( task.kind )
        {
          case Task::Read:
            mState[buffer] = Read;
            break;
          case Task::Predict:
            // Only the last part of a block makes new work: its write.
            wake = ++mPartsDone[buffer] == partsOf( task.block );
            if ( wake )
            {
              mPartsDone[buffer] = 0;
              mState[buffer] = Predicted;
            }
            break;
          case Task::Write:
            mState[buffer] = Free;
            mWriting = false;
            ++mWritten;
            break;
          case Task::Stop:
            wake = false;
            break;
        }
      }
      if ( wake )
        mChanged.notify_all();
    }

    //! Ends the pass: every waiting thread wakes, and next() returns Stop from now on.
    void abort()
    {
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        mAborted = true;
      }
      mChanged.notify_all();
    }

  private:
    //! What the block in a buffer has been through.
    enum State
    {
      Free,
      Reading,
      Read,
      Predicted,
    };

    //! True when the next block may be read: its buffer is free.
    bool canRead() const { return mNextRead < mBlocks && mNextRead < mWritten + buffers(); }

    //! Hands out the reading of the next block.
    Task read()
    {
      const Task task = make( Task::Read, mNextRead++ );
      mState[static_cast<size_t>( task.buffer )] = Reading;
      return task;
    }

    size_t bufferOf( int block ) const { return static_cast<size_t>( block ) % mState.size(); }

    int partsOf( int block ) const { return block == mBlocks - 1 ? mLastParts : mParts; }

    Task make( Task::Kind kind, int block ) const
    {
      Task task;
      task.kind = kind;
      task.block = block;
      task.buffer = static_cast<int>( bufferOf( block ) );
      return task;
    }

    const int mBlocks;
    const int mParts;
    const int mLastParts;
    std::vector<State> mState;   //!< per buffer
    std::vector<int> mPartsDone; //!< per buffer: the parts of its block predicted so far
    int mNextRead = 0;
    int mPredictBlock = 0;
    int mPredictPart = 0;
    int mWritten = 0; //!< blocks written, so also the next one to write
    bool mWriting = false;
    bool mAborted = false;
    std::mutex mMutex;
    std::condition_variable mChanged;
};

#endif // BLOCKQUEUE_H
