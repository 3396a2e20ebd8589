#ifndef BLOCKQUEUE_H
#define BLOCKQUEUE_H

#include <condition_variable>
#include <deque>
#include <mutex>

/**
 * Hands items from one thread to the next: push() adds, pop() waits for the next one. close()
 * says no more will come; abort() drops what is queued and wakes every waiter, so that a failure
 * or a cancel stops all threads at once.
 */
template <typename Item> class BlockQueue
{
  public:
    //! Adds \a item; ignored once the queue is aborted.
    void push( Item item )
    {
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        if ( mAborted )
          return;
        mItems.push_back( item );
      }
      mCondition.notify_one();
    }

    //! Waits for the next item; returns false once the queue is closed and empty, or aborted.
    bool pop( Item &item )
    {
      std::unique_lock<std::mutex> lock( mMutex );
      mCondition.wait( lock, [this] { return mAborted || mClosed || !mItems.empty(); } );
      if ( mAborted || mItems.empty() )
        return false;
      item = mItems.front();
      mItems.pop_front();
      return true;
    }

    //! Says that no more items come; waiters return once the queue is empty.
    void close()
    {
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        mClosed = true;
      }
      mCondition.notify_all();
    }

    //! Drops every queued item and wakes every waiter.
    void abort()
    {
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        mAborted = true;
        mItems.clear();
      }
      mCondition.notify_all();
    }

  private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    std::deque<Item> mItems;
    bool mClosed = false;
    bool mAborted = false;
};

#endif // BLOCKQUEUE_H
