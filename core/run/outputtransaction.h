#ifndef OUTPUTTRANSACTION_H
#define OUTPUTTRANSACTION_H

#include <QList>
#include <QString>
#include <QStringList>

#include "outputtransactionjournal.h"
#include "stepresult.h"

/**
 * Writes the files of one run as a whole or not at all. Each file is written under a temporary
 * name in its own folder (so on the same file system) and renamed into place only by commit(),
 * once the whole run has succeeded. A failed, cancelled or abandoned run (the destructor rolls
 * back) leaves every previous file as it was and nothing under a final name. A final name that
 * is a symbolic link is replaced as a link, never written through.
 *
 * The commit is all or nothing even when it is cut short: it moves the earlier files aside,
 * renames the new ones in and then decides, in one rename of its journal (see
 * OutputTransactionJournal); a rename that fails puts the earlier files back. A run killed in the
 * middle leaves the journal, and removeLeftovers(), which the next run on those files calls,
 * finishes or undoes that commit before anything else, so the files are always one run's set.
 *
 * Temporary names start with prefix() followed by the process id, a random part of 8 hex digits
 * and "-" and the final file name; a file moved aside has ".old-" instead of that "-", and the
 * journal is named prefix(), process id, random part and ".journal" (".committed" once decided).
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
     * Puts every staged file in place at once, with the side files a writer made beside its
     * temporary (GDAL's ".aux.xml"); an earlier ".aux.xml" beside a replaced or removed file goes
     * with it. Returns a failure naming the file and the reason when a final name is a folder or
     * not a regular file, or a rename fails: every final file is then as it was before (when one
     * cannot even be put back, the message says where it is kept and the next run restores it).
     */
    StepResult commit();

    //! Removes every temporary file of this transaction; the final files stay as they were.
    void rollback();

    //! Returns the final files commit() put in place or removed, in order.
    QStringList committed() const { return mCommitted; }

    /**
     * Cleans up after runs that were killed on \a finalPaths: first finishes or undoes a commit
     * that one cut short (its journal beside them names one of \a finalPaths), so that the files
     * are one run's set again, then removes the temporary files such runs left. The files of
     * processes still running are left alone. Call it while holding the files' lock.
     */
    static void removeLeftovers( const QStringList &finalPaths );

    /**
     * Returns the length in bytes of the longest name the transaction gives a file while it
     * writes and commits the final file named \a fileName (the name the earlier file is moved
     * aside to), so that a plan can refuse a name the file system cannot hold.
     */
    static int longestWorkingName( const QString &fileName );

  private:
    void removeTemporaries();

    //! Returns the files the commit moves: every entry and the side files beside it; a failure when a final name cannot take a file.
    StepResult planMoves( QList<OutputTransactionJournal::Move> *moves ) const;

    //! Renames the moves aside and in, then decides the commit in \a journal; undoes them all on a failure.
    StepResult renameAll( const QList<OutputTransactionJournal::Move> &moves, OutputTransactionJournal &journal );

    struct Entry
    {
        QString finalPath;
        QString tempPath;
    };

    QString mStem; //!< prefix(), process id and random part
    QString mTag;  //!< mStem and "-", the start of every temporary name
    QList<Entry> mEntries;
    QStringList mCommitted;
    bool mDone = false;
};

#endif // OUTPUTTRANSACTION_H
