#ifndef OUTPUTTRANSACTIONJOURNAL_H
#define OUTPUTTRANSACTIONJOURNAL_H

#include <QList>
#include <QString>

/**
 * The record an OutputTransaction keeps beside the files while its commit renames them, so that
 * a commit cut short (a kill, a crash, a power cut) is finished or undone as a whole, by this run
 * or by the next one on the same files.
 *
 * The commit moves every final file that exists aside first, then renames every new file in, and
 * then renames the journal from its "prepared" name to its "committed" name: that one rename is
 * the moment the new set replaces the old one. Until it, restore() puts the old set back; after
 * it, finish() removes the old set. Both only look at which files exist, so each can be cut short
 * itself and simply run again.
 *
 * The journal is a text file of lines: "arbolux-journal 1", "pid PID", one line per file
 * "move FLAGS FINAL TEMPORARY ASIDE" (FLAGS: "N" when a new file is renamed in, "O" when an old one
 * is moved aside, "-" for neither; paths absolute, their bytes percent-encoded), and "end COUNT".
 * A journal without its "end" line was cut short while it was written, before any rename: it
 * stands for nothing.
 */
class OutputTransactionJournal
{
  public:
    //! One final file of a commit and the names it goes through.
    struct Move
    {
        QString finalPath;     //!< the file the user knows
        QString temporaryPath; //!< the new file, written under a temporary name
        QString asidePath;     //!< where the earlier file waits until the commit is decided
        bool hasNew = false;   //!< the temporary holds a new file, renamed to the final name
        bool hadOld = false;   //!< the final name held a file, moved aside
    };

    //! Refers to the journal at \a preparedPath, whose committed name is committedPath( preparedPath ).
    explicit OutputTransactionJournal( const QString &preparedPath );

    //! Returns the journal's name once its commit is decided: \a preparedPath with ".committed" for ".journal".
    static QString committedPath( const QString &preparedPath );

    /**
     * Writes the journal of \a moves under its prepared name and flushes it, and its folder, to
     * the disk. Returns false, with the reason in \a error, when it cannot be written; nothing
     * is then left under its name.
     */
    bool write( const QList<Move> &moves, QString *error );

    /**
     * Reads the journal at its prepared or its committed name. Returns false when it is at
     * neither or is incomplete (cut short while written); \a committed tells which name it has.
     */
    bool read( QList<Move> *moves, bool *committed ) const;

    //! Decides the commit: renames the journal to its committed name and flushes the folder. Returns false, with the reason in \a error, when it cannot.
    bool markCommitted( QString *error );

    /**
     * Puts the earlier set back: every file moved aside returns to its final name, every new file
     * with no earlier one goes, and the temporaries go. Returns false, with the files it could not
     * put back in \a error, when a rename fails; the journal then stays for the next run.
     * Otherwise the journal is removed.
     */
    bool restore( const QList<Move> &moves, QString *error );

    //! Completes a decided commit: the earlier files moved aside and the temporaries left go, then the journal.
    void finish( const QList<Move> &moves );

    //! Removes the journal under either name.
    void remove();

    //! Flushes the folder \a folder's entries (renames, new names) to the disk; failures are ignored.
    static void syncFolder( const QString &folder );

  private:
    QString mPrepared;
    QString mCommitted;
};

#endif // OUTPUTTRANSACTIONJOURNAL_H
