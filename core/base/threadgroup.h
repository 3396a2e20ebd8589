#ifndef THREADGROUP_H
#define THREADGROUP_H

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/**
 * Threads that belong to one piece of work. An exception thrown in a thread is kept, as
 * std::exception_ptr, for the thread that waits; every thread is joined on every path, also
 * when starting a later one fails or the owner leaves by an exception.
 */
class ThreadGroup
{
  public:
    ThreadGroup() = default;
    ThreadGroup( const ThreadGroup & ) = delete;
    ThreadGroup &operator=( const ThreadGroup & ) = delete;

    //! Joins every thread still running; exceptions kept from them are dropped.
    ~ThreadGroup() { joinAll(); }

    /**
     * Starts \a work on a thread of its own; \a onException runs on that thread when \a work
     * throws (for example to wake the other threads). Throws std::system_error, with the
     * threads started before still running and owned by the group, when no thread can be made.
     */
    void start( std::function<void()> work, std::function<void()> onException = {} )
    {
      mThreads.emplace_back( [this, work = std::move( work ), onException = std::move( onException )] {
        try
        {
          work();
        }
        catch ( ... )
        {
          {
            const std::lock_guard<std::mutex> lock( mMutex );
            if ( !mError )
              mError = std::current_exception();
          }
          if ( onException )
            onException();
        }
      } );
    }

    //! Joins every thread, then rethrows the first exception one of them threw.
    void join()
    {
      joinAll();
      std::exception_ptr error;
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        std::swap( error, mError );
      }
      if ( error )
        std::rethrow_exception( error );
    }

    //! Returns true once a thread has thrown.
    bool failed() const
    {
      const std::lock_guard<std::mutex> lock( mMutex );
      return static_cast<bool>( mError );
    }

  private:
    void joinAll()
    {
      for ( std::thread &thread : mThreads )
      {
        if ( thread.joinable() )
          thread.join();
      }
      mThreads.clear();
    }

    std::vector<std::thread> mThreads;
    mutable std::mutex mMutex;
    std::exception_ptr mError;
};

#endif // THREADGROUP_H
