// Tests of the queue that hands out the reading, predicting and writing of blocks to whichever
// thread asks: with several threads at once every block is read, each of its parts predicted and
// the block written exactly once, in that order, writes in row order and one at a time, a buffer
// used again only once its block is written, reads only by the threads that may read and writes
// only by those that may write; abort() ends the pass for every thread.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "blockqueue.h"
#include "testutils.h"

namespace
{
  using Task = BlockQueue::Task;

  //! What the threads of one pass saw, checked as they go (under one lock) and at the end.
  class PassLog
  {
    public:
      PassLog( int blocks, int buffers, int parts, int lastParts )
        : mBuffers( buffers )
        , mParts( parts )
        , mLastParts( lastParts )
        , mRead( static_cast<size_t>( blocks ), 0 )
        , mPredicted( static_cast<size_t>( blocks ), 0 )
        , mHolder( static_cast<size_t>( buffers ), -1 )
      {}

      //! Records the start of \a task; returns what is wrong with it, empty when nothing.
      QString start( const Task &task, bool mayRead, bool mayWrite )
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        const size_t block = static_cast<size_t>( task.block );
        const size_t buffer = static_cast<size_t>( task.buffer );
        if ( task.buffer != task.block % mBuffers )
          return QStringLiteral( "block %1 in buffer %2" ).arg( task.block ).arg( task.buffer );
        switch ( task.kind )
        {
          case Task::Read:
            if ( !mayRead )
              return QStringLiteral( "a read by a thread that may not read" );
            if ( mRead[block] != 0 || mHolder[buffer] != -1 )
              return QStringLiteral( "block %1 read twice or into a buffer in use" ).arg( task.block );
            mHolder[buffer] = task.block;
            break;
          case Task::Predict:
            if ( mRead[block] != 1 || mHolder[buffer] != task.block )
              return QStringLiteral( "block %1 predicted before it was read" ).arg( task.block );
            if ( task.part < 0 || task.part >= partsOf( task.block ) )
              return QStringLiteral( "part %1 of block %2" ).arg( task.part ).arg( task.block );
            break;
          case Task::Write:
            if ( !mayWrite )
              return QStringLiteral( "a write by a thread that may not write" );
            if ( mWriting )
              return QStringLiteral( "two writes at once" );
            if ( task.block != mWritten || mPredicted[block] != partsOf( task.block ) )
              return QStringLiteral( "block %1 written out of order or before all its parts" ).arg( task.block );
            mWriting = true;
            break;
          case Task::Stop:
            break;
        }
        return QString();
      }

      //! Records the end of \a task.
      void finish( const Task &task )
      {
        const std::lock_guard<std::mutex> lock( mMutex );
        const size_t block = static_cast<size_t>( task.block );
        if ( task.kind == Task::Read )
          mRead[block] = 1;
        else if ( task.kind == Task::Predict )
          ++mPredicted[block];
        else if ( task.kind == Task::Write )
        {
          mWriting = false;
          mHolder[static_cast<size_t>( task.buffer )] = -1;
          ++mWritten;
        }
      }

      int written() const { return mWritten; }

      int partsPredicted() const
      {
        int parts = 0;
        for ( int p : mPredicted )
          parts += p;
        return parts;
      }

    private:
      int partsOf( int block ) const { return block == static_cast<int>( mRead.size() ) - 1 ? mLastParts : mParts; }

      std::mutex mMutex;
      int mBuffers;
      int mParts;
      int mLastParts;
      std::vector<int> mRead;
      std::vector<int> mPredicted;
      std::vector<int> mHolder; //!< per buffer: the block in it, -1 when free
      int mWritten = 0;
      bool mWriting = false;
  };
} // namespace

class TestBlockQueue : public QObject
{
    Q_OBJECT

  private slots:
    void everyTaskOnceInItsOrder_data();
    void everyTaskOnceInItsOrder();
    void abortEndsEveryThread();
};

void TestBlockQueue::everyTaskOnceInItsOrder_data()
{
  QTest::addColumn<int>( "blocks" );
  QTest::addColumn<int>( "buffers" );
  QTest::addColumn<int>( "parts" );
  QTest::addColumn<int>( "lastParts" );
  QTest::addColumn<int>( "threads" );
  QTest::addColumn<int>( "readers" );
  QTest::addColumn<int>( "writers" );
  QTest::newRow( "one thread does everything" ) << 40 << 4 << 3 << 1 << 1 << 1 << 1;
  QTest::newRow( "two threads, both read, one writes" ) << 200 << 5 << 8 << 3 << 2 << 2 << 1;
  QTest::newRow( "many threads, four of them read, one writes" ) << 300 << 7 << 32 << 5 << 12 << 4 << 1;
  QTest::newRow( "many threads, every one writes" ) << 300 << 7 << 32 << 5 << 12 << 4 << 12;
  QTest::newRow( "fewer blocks than buffers" ) << 2 << 7 << 4 << 4 << 6 << 4 << 1;
  QTest::newRow( "one block of one part" ) << 1 << 4 << 1 << 1 << 8 << 3 << 1;
  QTest::newRow( "one buffer" ) << 50 << 1 << 2 << 2 << 3 << 1 << 1;
}

void TestBlockQueue::everyTaskOnceInItsOrder()
{
  QFETCH( int, blocks );
  QFETCH( int, buffers );
  QFETCH( int, parts );
  QFETCH( int, lastParts );
  QFETCH( int, threads );
  QFETCH( int, readers );
  QFETCH( int, writers );
  BlockQueue queue( blocks, buffers, parts, lastParts );
  QCOMPARE( queue.buffers(), buffers );
  PassLog log( blocks, buffers, parts, lastParts );
  std::mutex errorMutex;
  QString error;
  std::vector<std::thread> pool;
  for ( int t = 0; t < threads; ++t )
  {
    pool.emplace_back( [&, t] {
      const bool mayRead = t < readers;
      const bool mayWrite = t < writers;
      for ( ;; )
      {
        const Task task = queue.next( mayRead, mayWrite );
        if ( task.kind == Task::Stop )
          return;
        const QString wrong = log.start( task, mayRead, mayWrite );
        if ( !wrong.isEmpty() )
        {
          const std::lock_guard<std::mutex> lock( errorMutex );
          if ( error.isEmpty() )
            error = wrong;
          queue.abort();
          return;
        }
        // Now and then a thread is slow, as one descheduled by a loaded machine.
        if ( ( task.block + task.part + t ) % 17 == 0 )
          std::this_thread::yield();
        log.finish( task );
        queue.finish( task );
      }
    } );
  }
  for ( std::thread &thread : pool )
    thread.join();
  QVERIFY2( error.isEmpty(), qPrintable( error ) );
  QCOMPARE( log.written(), blocks );
  QCOMPARE( log.partsPredicted(), ( blocks - 1 ) * parts + lastParts );
  // Once the pass is over, every call says so.
  QCOMPARE( queue.next( true, true ).kind, Task::Stop );
}

void TestBlockQueue::abortEndsEveryThread()
{
  // Three threads wait for a block that is never read (the one that may read stops early); an
  // abort wakes them all.
  BlockQueue queue( 10, 3, 2, 2 );
  const Task first = queue.next( true, true );
  QCOMPARE( first.kind, Task::Read );
  QCOMPARE( first.block, 0 );
  std::atomic<int> stopped { 0 };
  std::vector<std::thread> pool;
  for ( int t = 0; t < 3; ++t )
  {
    pool.emplace_back( [&] {
      if ( queue.next( false, true ).kind == Task::Stop )
        ++stopped;
    } );
  }
  queue.abort();
  for ( std::thread &thread : pool )
    thread.join();
  QCOMPARE( stopped.load(), 3 );
  // A task finished after the abort changes nothing: the pass stays over.
  queue.finish( first );
  QCOMPARE( queue.next( true, true ).kind, Task::Stop );
}

ARBOLUX_TEST_MAIN( TestBlockQueue )
#include "test_blockqueue.moc"
