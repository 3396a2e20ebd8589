#ifndef BLOCKRING_H
#define BLOCKRING_H

#include <condition_variable>
#include <mutex>
#include <vector>

/**
 * A few buffers that carry numbered blocks through a fixed sequence of stages (read, predict,
 * write, ...), each stage taking the blocks in their order while several threads may share one
 * stage. Block k lives in buffer k % size(); it may enter stage s once it has left stage s - 1,
 * and its first stage once block k - size() has left the last one. So the memory stays that of
 * the buffers, whatever the number of blocks, and a stage that is slower than the others sets
 * the pace without the others running ahead.
 *
 * abort() wakes every waiter for good, so that a failure or a cancel stops all threads at once.
 */
template <typename Block> class BlockRing
{
  public:
    //! Makes a ring of \a buffers (not owned) for blocks that pass through \a stages stages.
    BlockRing( std::vector<Block *> buffers, int stages )
      : mBuffers( std::move( buffers ) )
      , mStages( stages )
      , mDone( mBuffers.size(), 0 )
    {}

    //! Returns the number of buffers: how many blocks can be under way at once.
    int size() const { return static_cast<int>( mBuffers.size() ); }

    /**
     * Waits until block \a index may enter stage \a stage (0 for the first) and returns its
     * buffer; returns null once the ring is aborted.
     */
    Block *enter( long long index, int stage )
    {
      const size_t buffer = static_cast<size_t>( index % size() );
      const long long turn = ( index / size() ) * mStages + stage;
      std::unique_lock<std::mutex> lock( mMutex );
      mChanged.wait( lock, [&] { return mAborted || mDone[buffer] == turn; } );
      return mAborted ? nullptr : mBuffers[buffer];
    }

    //! Says that block \a index has left the stage it entered last.
    void leave( long long index )
    {
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        ++mDone[static_cast<size_t>( index % size() )];
      }
      mChanged.notify_all();
    }

    //! Wakes every waiter; enter() returns null from now on.
    void abort()
    {
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        mAborted = true;
      }
      mChanged.notify_all();
    }

  private:
    std::vector<Block *> mBuffers;
    int mStages;
    std::vector<long long> mDone; //!< per buffer: the stages its blocks have left so far
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mAborted = false;
};

#endif // BLOCKRING_H
