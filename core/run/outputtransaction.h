#ifndef OUTPUTTRANSACTION_H
#define OUTPUTTRANSACTION_H

#include <QList>
#include <QString>
#include <QStringList>

#include "stepresult.h"

/**
 * Writes the files of one run as a whole or not at all. Each file is written under a temporary
 * name in its own folder (so on the same file system) and renamed into place only by commit(),
 * once the whole run has succeeded. A failed, cancelled or abandoned run (the destructor rolls
 * back) leaves every previous file as it was and nothing under a final name. A final name that
 * is a symbolic link is replaced as a link, never written through.
 *
 * Temporary names start with prefix() followed by the process id, a random part and the final
 * file name; removeLeftovers() removes those a killed run left behind.
 */
class OutputTransaction
{
  public:
    OutputTransaction();
    OutputTransaction( const OutputTransaction & ) = delete;
    OutputTransaction &operator=( const OutputTransaction & ) = delete;

    //! Rolls back unless commit() succeeded.
    ~OutputTransaction();

    //! Returns the start of every temporary file name, "arbolux-partial-".
    static QString prefix();

    /**
     * Returns the temporary path to write instead of \a finalPath, in the same folder. Returns an
     * empty string, with the reason in \a error, when that folder does not exist or \a finalPath
     * is a folder. On commit the final file becomes what was written to the temporary path; a
     * staged file whose temporary was never written is removed (a part a writer no longer makes,
     * such as an old shapefile's ".cpg").
     */
    QString stage( const QString &finalPath, QString *error );

    /**
     * Has commit() remove \a finalPath, a file the run makes stale (say, a model of the other kind
     * at the same base name). Returns false, with the reason in \a error, as stage() does.
     */
    bool removeOnCommit( const QString &finalPath, QString *error ) { return !stage( finalPath, error ).isEmpty(); }

    /**
     * Drops what was staged for \a finalPath: its temporary goes, and commit() leaves the final
     * file as it was (for a companion that could not be written and that the run goes on without).
     */
    void discard( const QString &finalPath );

    //! Returns true when \a finalPath is staged and not discarded.
    bool isStaged( const QString &finalPath ) const;

    /**
     * Puts every staged file in place, in the order staged. Returns a failure naming the file when
     * a rename fails; the files renamed before it stay in place.
     */
    StepResult commit();

    //! Removes every temporary file of this transaction; the final files stay as they were.
    void rollback();

    //! Returns the final files commit() put in place or removed, in order.
    QStringList committed() const { return mCommitted; }

    /**
     * Removes the temporary files that runs which were killed before they could roll back left
     * beside \a finalPaths. Temporaries of processes still running are left alone.
     */
    static void removeLeftovers( const QStringList &finalPaths );

  private:
    void removeTemporaries();

    struct Entry
    {
        QString finalPath;
        QString tempPath;
    };

    QString mTag; //!< prefix(), process id and random part, ending in "-"
    QList<Entry> mEntries;
    QStringList mCommitted;
    bool mDone = false;
};

#endif // OUTPUTTRANSACTION_H
