#ifndef WORKDIRECTORY_H
#define WORKDIRECTORY_H

#include <memory>

#include <QLockFile>
#include <QString>

/**
 * A private folder of one run (or of one process) in the system's temporary folder
 * (QDir::tempPath(), TMPDIR on Unix): "arbolux-work-RANDOM", held by the lock
 * "arbolux-work-RANDOM.lock" beside it for as long as the object lives, and removed with
 * everything in it when the object is destroyed, however the run ends.
 *
 * A run that is killed cannot remove its folder; its lock is then free, and removeLeftovers()
 * (which every run calls) removes such folders. Folders of live runs, in this process or any
 * other, are left alone.
 */
class WorkDirectory
{
  public:
    //! Creates the folder in \a parent (the system's temporary folder when empty); see isValid() and errorString().
    explicit WorkDirectory( const QString &parent = QString() );
    ~WorkDirectory();
    WorkDirectory( const WorkDirectory & ) = delete;
    WorkDirectory &operator=( const WorkDirectory & ) = delete;

    //! Returns true when the folder exists and is this run's.
    bool isValid() const { return !mPath.isEmpty(); }

    //! Returns the folder's absolute path; empty when it could not be made.
    QString path() const { return mPath; }

    /**
     * Returns why the folder could not be made, naming the temporary folder and what to do
     * (a TMPDIR that names a missing folder, or one that cannot be written).
     */
    QString errorString() const { return mError; }

    //! Returns the start of every work folder's name, "arbolux-work-".
    static QString prefix();

    //! Removes the work folders (and their locks) of runs that are gone from \a parent (the system's temporary folder when empty).
    static void removeLeftovers( const QString &parent = QString() );

  private:
    QString mPath;
    QString mError;
    std::unique_ptr<QLockFile> mLock;
};

#endif // WORKDIRECTORY_H
