#ifndef OUTPUTLOCK_H
#define OUTPUTLOCK_H

#include <QLockFile>
#include <QString>

#include "stepresult.h"

/**
 * The lock one run holds on its output's base name for its whole duration: a QLockFile named
 * after the base name beside the output ("NAME.arbolux-lock"), so that two runs on the same
 * output (two terminals, two QGIS windows, a batch script started twice) never write the same
 * files at once. Every file a run writes shares that base name, so one lock covers them all.
 *
 * A lock left by a process that is gone (killed, crashed, or on a machine since restarted) is
 * taken over; one held by a live process is not waited for, and never broken because it is old.
 * The lock is released, and its file removed, when the object is destroyed.
 */
class OutputLock
{
  public:
    //! Prepares the lock file \a lockPath; nothing is locked until acquire().
    explicit OutputLock( const QString &lockPath );
    OutputLock( const OutputLock & ) = delete;
    OutputLock &operator=( const OutputLock & ) = delete;

    //! Returns the lock file of the run that writes \a outputPath: its folder, base name and ".arbolux-lock".
    static QString lockPathFor( const QString &outputPath );

    /**
     * Takes the lock at once or not at all. Returns a failure naming the other run's process
     * (its id, program and host) when a live run holds it, and one saying why when the lock file
     * cannot be created (a missing or read-only folder).
     */
    StepResult acquire();

    //! Returns true when the last acquire() failed because another run holds the lock.
    bool isHeldElsewhere() const { return !mLock.isLocked() && mLock.error() == QLockFile::LockFailedError; }

    //! Returns true while this object holds the lock.
    bool isLocked() const { return mLock.isLocked(); }

  private:
    QString mPath;
    QLockFile mLock;
};

#endif // OUTPUTLOCK_H
