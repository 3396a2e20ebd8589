#ifndef CLASSIFIER_H
#define CLASSIFIER_H

#include <QObject>

#include <qgisplugin.h>

class ArboluxProvider;
class QAction;
class QgisInterface;

/**
 * The plug-in object the QGIS host drives: one tool-bar button and a sub-menu "Arbolux" in the
 * Plugins menu, whose main entry opens the classification dialog, and the Processing provider
 * "Arbolux" with the same classification as algorithms.
 */
class Classifier : public QObject, public QgisPlugin
{
    Q_OBJECT

  public:
    /**
     * Creates the plug-in for the host interface \a iface (not owned). No action exists until
     * initGui() is called.
     */
    explicit Classifier( QgisInterface *iface );

  public slots:
    /**
     * Creates the two actions and adds them to the host's tool bar and Plugins menu, and registers
     * the Processing provider "Arbolux" with QgsApplication::processingRegistry().
     */
    void initGui() override;

    //! Opens a fresh classification dialog modally and destroys it when it closes.
    void showMainDialog();

    //! Shows the About box modally over the host's main window.
    void showAboutDialog();

    //! Removes the menu entries, the tool-bar button and the Processing provider, and deletes the actions.
    void unload() override;

    //! Does nothing; nothing is connected to it.
    void help();

  private:
    QgisInterface *mIface = nullptr;
    QAction *mMainAction = nullptr;
    QAction *mAboutAction = nullptr;
    ArboluxProvider *mProvider = nullptr; //!< owned by the processing registry while registered
};

#endif // CLASSIFIER_H
