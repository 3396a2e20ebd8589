#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

/**
 * The About box of the plug-in: its name and version from the build, a paragraph on what it
 * does, its licence, the libraries it runs on and where its README is installed. Its children
 * carry the object names "textLabel" (the rich text, whose link opens the README) and
 * "buttonBox" (a single Close button).
 */
class AboutDialog : public QDialog
{
    Q_OBJECT

  public:
    //! Builds the box with \a parent (none for a top-level window); Close ends it.
    explicit AboutDialog( QWidget *parent = nullptr );

    /**
     * Returns the README to point to: the installed one, or the source tree's when this build
     * is run without being installed and the installed one is missing.
     */
    static QString readmePath();
};

#endif // ABOUTDIALOG_H
