#ifndef RUNNOTICE_H
#define RUNNOTICE_H

#include <QString>
#include <QStringList>

#include <qgis.h>

class QgsMessageBar;
class QgsMessageBarItem;

/**
 * What the user is told about a run once it has ended, in QGIS's message bar (as "Arbolux: "
 * followed by the text) and in the log panel under "Arbolux". A successful run's entry names the
 * file and the time and carries a button that opens the output's folder; further lines (the
 * accuracy summary of a report, then the run's advice) follow the text, and a "Details" button
 * shows the whole report; "Open report" opens the run's "_report.html" in the browser. A run that
 * worked but has advice is told at the warning level.
 */
struct RunNotice
{
    Qgis::MessageLevel level = Qgis::MessageLevel::Info;
    QString text;        //!< what happened, without the "Arbolux: " in front
    QStringList details; //!< further lines, such as an accuracy summary; may be empty
    QString folder;      //!< the folder the entry's button opens; empty for no button
    QString report;      //!< the run's accuracy report; when not empty, the entry's "Details" button shows it and the log keeps it

    QString reportPage; //!< the run's "_report.html"; when not empty, the entry's "Open report" button opens it

    //! Returns the notice of a run that wrote \a outputPath in \a seconds, with its report page when the run wrote one beside it.
    static RunNotice forSuccess( const QString &outputPath, double seconds );

    //! Returns the notice of a run that ended with \a message, cancelled or failed.
    static RunNotice forEnd( const QString &message, bool cancelled );

    /**
     * Adds \a advice, what the run says to look at (few samples, contradicting labels, ...), after
     * the details, in its order; any advice makes the notice a warning.
     */
    void addAdvice( const QStringList &advice );

    //! Returns the text with its details, one per line.
    QString fullText() const;

    /**
     * Writes the notice to the log panel under "Arbolux" and, when \a bar is not null, pushes it
     * there; it stays until the user closes it (the dialog may still cover the main window).
     * Returns the bar's entry, or null without a bar.
     */
    QgsMessageBarItem *publish( QgsMessageBar *bar ) const;
};

//! Writes \a message to QGIS's log panel under the tag "Arbolux".
void logArboluxMessage( const QString &message, Qgis::MessageLevel level );

#endif // RUNNOTICE_H
