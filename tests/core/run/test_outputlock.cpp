// The lock on an output's base name, and the private work folder of a run: held by live runs,
// taken over from dead ones.

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "outputlock.h"
#include "testutils.h"
#include "workdirectory.h"

namespace
{
  //! A child process that holds what \a hold takes until told to let go (or ends without letting go).
  class Holder
  {
    public:
      /**
       * Forks; the child runs \a hold, then, when \a letGo is given, waits for release() and runs
       * it; without it the child ends at once without cleaning up, as a killed process would.
       */
      Holder( const std::function<void()> &hold, const std::function<void()> &letGo = {} )
      {
        if ( ::pipe( mReady ) != 0 || ::pipe( mGo ) != 0 )
          return;
        mPid = ::fork();
        if ( mPid == 0 )
        {
          hold();
          char byte = 1;
          ( void ) !::write( mReady[1], &byte, 1 );
          if ( letGo )
          {
            ( void ) !::read( mGo[0], &byte, 1 );
            letGo();
          }
          _exit( 0 );
        }
        char byte = 0;
        ( void ) !::read( mReady[0], &byte, 1 );
      }
      ~Holder() { release(); }

      pid_t pid() const { return mPid; }

      //! Lets the child go and waits until it has ended.
      void release()
      {
        if ( mPid <= 0 )
          return;
        char byte = 1;
        ( void ) !::write( mGo[1], &byte, 1 );
        ::waitpid( mPid, nullptr, 0 );
        mPid = 0;
        for ( int fd : { mReady[0], mReady[1], mGo[0], mGo[1] } )
          ::close( fd );
      }

    private:
      pid_t mPid = -1;
      int mReady[2] = { -1, -1 };
      int mGo[2] = { -1, -1 };
  };

  //! Sets the modification time of \a path \a seconds into the past.
  bool age( const QString &path, int seconds )
  {
    timeval times[2];
    gettimeofday( &times[0], nullptr );
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimes( QFile::encodeName( path ).constData(), times ) == 0;
  }

  QStringList workEntries()
  {
    return QDir( QDir::tempPath() ).entryList( { WorkDirectory::prefix() + QStringLiteral( "*" ) }, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden );
  }
} // namespace

class TestOutputLock : public QObject
{
    Q_OBJECT

  private slots:
    void lockFileNamedAfterTheBaseName();
    void liveHolderRefusesAtOnceEvenWhenOld();
    void sameProcessRefuses();
    void deadHolderIsTakenOver();
    void missingFolder();
    void workFolderRemovedWithItsRun();
    void workFoldersOfDeadRunsRemoved();
    void temporaryFolderMissing();

  private:
    QTemporaryDir mDir;
};

void TestOutputLock::lockFileNamedAfterTheBaseName()
{
  // Outputs whose files beside them have the same names share the lock; others do not.
  QCOMPARE( OutputLock::lockPathFor( QStringLiteral( "/data/out/my.result.tif" ) ), QStringLiteral( "/data/out/my.result.arbolux-lock" ) );
  QCOMPARE( OutputLock::lockPathFor( QStringLiteral( "/data/out/my.result.tiff" ) ), QStringLiteral( "/data/out/my.result.arbolux-lock" ) );
  QCOMPARE( OutputLock::lockPathFor( QStringLiteral( "/data/out/my.tif" ) ), QStringLiteral( "/data/out/my.arbolux-lock" ) );
}

void TestOutputLock::liveHolderRefusesAtOnceEvenWhenOld()
{
  const QString path = mDir.filePath( QStringLiteral( "live.arbolux-lock" ) );
  OutputLock *held = nullptr;
  Holder holder(
    [&held, path] {
      held = new OutputLock( path );
      held->acquire();
    },
    [&held] { delete held; } );
  QVERIFY( holder.pid() > 0 );
  QVERIFY( QFileInfo::exists( path ) );

  QElapsedTimer timer;
  timer.start();
  OutputLock second( path );
  StepResult result = second.acquire();
  QVERIFY( !result.ok() );
  QVERIFY( second.isHeldElsewhere() );
  QVERIFY2( result.message().contains( QStringLiteral( "process %1," ).arg( holder.pid() ) ), qPrintable( result.message() ) );
  QVERIFY2( result.message().contains( QStringLiteral( "test_outputlock" ) ), qPrintable( result.message() ) );
  // Refused at once, not after waiting for the other run.
  QVERIFY( timer.elapsed() < 5000 );

  // A run may hold its lock for hours: an old lock of a live process is still held.
  QVERIFY( age( path, 7200 ) );
  QVERIFY( !second.acquire().ok() );

  holder.release();
  QVERIFY( !QFileInfo::exists( path ) );
  QVERIFY( second.acquire().ok() );
}

void TestOutputLock::sameProcessRefuses()
{
  // Two runs of one QGIS session on the same output.
  const QString path = mDir.filePath( QStringLiteral( "same.arbolux-lock" ) );
  {
    OutputLock first( path );
    QVERIFY( first.acquire().ok() );
    OutputLock second( path );
    const StepResult result = second.acquire();
    QVERIFY( !result.ok() );
    QVERIFY2( result.message().contains( QString::number( QCoreApplication::applicationPid() ) ), qPrintable( result.message() ) );
  }
  QVERIFY( !QFileInfo::exists( path ) );
}

void TestOutputLock::deadHolderIsTakenOver()
{
  const QString path = mDir.filePath( QStringLiteral( "dead.arbolux-lock" ) );
  {
    Holder holder( [path] {
      static OutputLock lock( path );
      lock.acquire();
    } );
  }
  // The dead process's lock file is still there, and it is taken over.
  QVERIFY( QFileInfo::exists( path ) );
  OutputLock lock( path );
  QVERIFY2( lock.acquire().ok(), "a lock of a process that is gone is taken over" );
}

void TestOutputLock::missingFolder()
{
  OutputLock lock( mDir.filePath( QStringLiteral( "none/r.arbolux-lock" ) ) );
  const StepResult result = lock.acquire();
  QVERIFY( !result.ok() );
  QVERIFY( !lock.isHeldElsewhere() );
  QVERIFY2( result.message().contains( QStringLiteral( "does not exist" ) ), qPrintable( result.message() ) );
}

void TestOutputLock::workFolderRemovedWithItsRun()
{
  QString path;
  {
    const WorkDirectory dir;
    QVERIFY2( dir.isValid(), qPrintable( dir.errorString() ) );
    path = dir.path();
    QVERIFY( QFileInfo( path ).isDir() );
    QCOMPARE( QFileInfo( path ).absolutePath(), QFileInfo( QDir::tempPath() ).absoluteFilePath() );
    QVERIFY( QFileInfo::exists( path + QStringLiteral( ".lock" ) ) );
    QFile file( path + QStringLiteral( "/raster_01.tif" ) );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    // A live run's folder survives the clean-up of other runs.
    WorkDirectory::removeLeftovers();
    QVERIFY( QFileInfo( path ).isDir() );
  }
  QVERIFY( !QFileInfo::exists( path ) );
  QCOMPARE( workEntries(), QStringList() );
}

void TestOutputLock::workFoldersOfDeadRunsRemoved()
{
  const WorkDirectory live;
  QVERIFY( live.isValid() );
  {
    // Two killed runs: one with its folder and a band file in it, one killed before its folder existed.
    Holder killed( [] {
      static WorkDirectory dir;
      QFile file( dir.path() + QStringLiteral( "/output.img" ) );
      file.open( QIODevice::WriteOnly );
    } );
    Holder early( [] {
      static QLockFile lock( QDir::temp().filePath( WorkDirectory::prefix() + QStringLiteral( "early.lock" ) ) );
      lock.tryLock( 0 );
    } );
  }
  QCOMPARE( workEntries().size(), 5 );
  WorkDirectory::removeLeftovers();
  const QString liveName = QFileInfo( live.path() ).fileName();
  QCOMPARE( workEntries(), QStringList( { liveName, liveName + QStringLiteral( ".lock" ) } ) );
}

void TestOutputLock::temporaryFolderMissing()
{
  // A batch job whose TMPDIR names a folder that is gone.
  const QByteArray previous = qgetenv( "TMPDIR" );
  const QString missing = mDir.filePath( QStringLiteral( "gone" ) );
  qputenv( "TMPDIR", QFile::encodeName( missing ) );
  const WorkDirectory dir;
  qputenv( "TMPDIR", previous );
  QVERIFY( !dir.isValid() );
  QVERIFY2( dir.errorString().contains( QStringLiteral( "\"%1\" (TMPDIR) is not a folder" ).arg( missing ) ), qPrintable( dir.errorString() ) );
  QVERIFY( !QFileInfo::exists( missing ) );
  QVERIFY( !QFileInfo::exists( QStringLiteral( "/" ) + WorkDirectory::prefix() ) );
}

ARBOLUX_TEST_MAIN( TestOutputLock )
#include "test_outputlock.moc"
