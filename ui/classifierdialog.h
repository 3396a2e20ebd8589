#ifndef CLASSIFIERDIALOG_H
#define CLASSIFIERDIALOG_H

#include <functional>
#include <memory>

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qgis.h>

#include "modelparameters.h"
#include "rasterfileinfo.h"
#include "ui_classifierdialog.h"

class BackgroundRun;
class QgisInterface;
class QgsMessageBar;
class QgsMapLayer;
class QgsMessageBarItem;
class QgsRasterLayer;
class QPushButton;
struct RememberedInputs;
struct RunRequest;
struct RunNotice;
struct RunProgress;

/**
 * The window in which the user sets up a classification and starts runs.
 *
 * On construction it builds its form, restores the last options from the settings store
 * (organisation "Ostrevia", application "Arbolux"), lists the project's vector layers in the
 * presence and absence combo boxes and its GDAL raster layers in the raster list, and connects
 * its controls; the inputs of its last run or closing in the same project come back, and a raster
 * the user works on (the active layer, or the project's only raster) is preselected. A choice at
 * the top trains from presence and absence layers or, instead, from layers with a class field:
 * checked in a list, with a field box of the whole-number and text fields they all have. The form
 * scrolls, with the bars and the buttons below it, and the dialog opens within the screen. The
 * algorithm group chooses a decision tree, a random forest, or a saved model that
 * classifies without training; the collapsed "Model parameters" group below it holds the
 * parameters of the models a run trains and the number of cross-validation folds; the collapsed
 * "Validation" group picks the layers the map is scored on. OK starts a run on a thread of its own
 * and leaves the dialog open; QGIS stays live meanwhile. During a run the inputs and OK are
 * disabled and a "Cancel" button cancels it; Close, Escape and the window's close button ask
 * whether to cancel it, and the dialog closes once the run has rolled back. Its two bars show the
 * run's feedback: the step under way and the whole run. When a run ends its layers are added, in a
 * group named after the output, or reloaded, and one entry of QGIS's message bar (replaced by the
 * next run's) and the log panel tell the outcome with the run's advice; a refusal or a failure is
 * a warning box.
 */
class ClassifierDialog : public QDialog, public Ui::ClassifierDialogBase
{
    Q_OBJECT
    Q_PROPERTY( bool running READ isRunning )

  public:
    /**
     * Asks for the output file, given the parent, caption, start directory and filter. Returns
     * the chosen path, or an empty string when the user cancels.
     */
    using SaveFileNameAsker = std::function<QString( QWidget *parent, const QString &caption, const QString &directory, const QString &filter )>;

    /**
     * Asks for an existing file, given the parent, caption, start directory and filter. Returns
     * the chosen path, or an empty string when the user cancels.
     */
    using OpenFileNameAsker = std::function<QString( QWidget *parent, const QString &caption, const QString &directory, const QString &filter )>;

    //! Shows a warning with a title and a text and returns once the user has seen it.
    using WarningHandler = std::function<void( const QString &title, const QString &text )>;

    //! Asks the user a yes-or-no question with a title and a text; returns true for yes.
    using QuestionHandler = std::function<bool( const QString &title, const QString &text )>;

    /**
     * Builds the dialog with \a parent (none for a top-level window) for the host interface
     * \a iface (stored only; may be null).
     */
    explicit ClassifierDialog( QWidget *parent = nullptr, QgisInterface *iface = nullptr );

    /**
     * Replaces the way the output file is asked for (QFileDialog::getSaveFileName by default).
     * An empty function restores the default.
     */
    void setSaveFileNameAsker( const SaveFileNameAsker &asker );

    /**
     * Replaces the way the saved model file is asked for (QFileDialog::getOpenFileName by
     * default). An empty function restores the default.
     */
    void setOpenFileNameAsker( const OpenFileNameAsker &asker );

    /**
     * Replaces the way warnings are shown (QMessageBox::warning with this dialog as parent and a
     * single OK button by default). An empty function restores the default.
     */
    void setWarningHandler( const WarningHandler &handler );

    /**
     * Replaces the way the user is asked whether to cancel a run on closing (QMessageBox::question
     * with Yes and No, No the default, by default). An empty function restores the default.
     */
    void setQuestionHandler( const QuestionHandler &handler );

    /**
     * Shows a warning titled \a title with \a text through the warning handler, and writes it to
     * QGIS's log panel under "Arbolux".
     */
    void showWarning( const QString &title, const QString &text );

    //! Returns the names of the presence layers chosen in several-layer mode; empty otherwise.
    QStringList presenceLayers() const { return mPresenceLayers; }

    //! Returns the layer ids behind presenceLayers(), in the same order.
    QStringList presenceLayerIds() const { return mPresenceLayerIds; }

    //! Returns the names of the absence layers chosen in several-layer mode; empty otherwise.
    QStringList absenceLayers() const { return mAbsenceLayers; }

    //! Returns the layer ids behind absenceLayers(), in the same order.
    QStringList absenceLayerIds() const { return mAbsenceLayerIds; }

    //! Returns true when the run trains from layers with a class field instead of presence and absence layers.
    bool isClassFieldMode() const;

    //! Returns the ids of the training layers checked in the class-field mode's list, in the list's order.
    QStringList trainingLayerIds() const;

    //! Returns the class field the field box shows; empty when the checked layers share none.
    QString classField() const;

    //! Returns the ids of the validation layers with a class field checked, in the list's order.
    QStringList validationLayerIds() const;

    //! Returns the validation layers' class field the field box shows; empty when they share none.
    QString validationClassField() const;

    //! Returns the names of the selected raster layers, in the list's selection order.
    QStringList inputRasters() const { return mInputRasters; }

    //! Returns the layer ids behind inputRasters(), in the same order.
    QStringList inputRasterIds() const { return mInputRasterIds; }

    /**
     * Returns the output GeoTIFF path the run would write: the path leOutputRaster shows, made
     * absolute against the last folder used and with ".tif" added when missing; empty while the
     * field is blank.
     */
    QString outputFileName() const { return mOutputFileName; }

    //! Returns the model parameters the "Model parameters" group shows.
    ModelParameters modelParameters() const;

    //! Returns the spin box of \a parameter in the "Model parameters" group.
    QSpinBox *parameterSpinBox( ModelParameters::Parameter parameter ) const;

    //! Returns the id of the layer the presence validation box shows; empty for none.
    QString validationPresenceLayerId() const;

    //! Returns the id of the layer the absence validation box shows; empty for none.
    QString validationAbsenceLayerId() const;

    //! Returns true while a classification run is under way.
    bool isRunning() const { return mRunning; }

    /**
     * Shows \a progress on the bars: stepProgress with the step's label ("Classification: %p%",
     * "%p%" between steps), totalProgress with the whole run ("%p%", "Done: %p%" once finished).
     */
    void showProgress( const RunProgress &progress );

    /**
     * Closes the dialog. During a run it first asks whether to cancel the run: yes cancels it and
     * the dialog closes once the run has rolled back (nothing written, no layer added); no leaves
     * the run going and the dialog open.
     */
    void reject() override;

    //! Remembers the inputs for the next opening in this project, then ends the dialog with \a result.
    void done( int result ) override;

    //! Cancels a run under way and waits for it to roll back.
    ~ClassifierDialog() override;

  signals:
    //! A run passed its checks and started.
    void runStarted();

    //! A run ended (succeeded, failed or was cancelled) and its results are shown.
    void runFinished();

  private slots:
    void selectLayers();
    void selectOutputFile();
    void doClassification();
    void updateInputRasters();
    void updateStepProgress();
    void toggleDiscreteLabelsCheckBoxState( bool checked );
    void toggleKernelSizeSpinState( int state );
    void validateLayer( int index );
    void validateKernelSize();
    void on_buttonBox_rejected();
    void updateOutputFileName( const QString &text );
    void showOutputFileName();
    void cancelRun();
    void finishRun();
    void selectModelFile();
    void updateModelChoice();
    void updateTrainingMode();
    void updateClassFields();
    void updateValidationClassFields();
    void followClassField( const QString &field );

  protected:
    //! On the first show, gives the dialog a size that fits the screen it opens on.
    void showEvent( QShowEvent *event ) override;

    //! Keeps the scrolling form as wide as its widgets, so that it never scrolls sideways.
    bool eventFilter( QObject *watched, QEvent *event ) override;

  private:
    //! The item a layer combo box showed before its latest change, and the one it shows now.
    struct ComboHistory
    {
        int previous = -1;
        int current = -1;
    };

    void populateDialog();
    void presetLayers();
    void enableOkButton();

    // The form in its scroll area, the raster list a few rows high (classifierdialoglayout.cpp).
    void setUpScrollingForm();
    void updateFormWidth();
    void updateListHeights();
    void fitToScreen();

    // The inputs kept for the project between openings (classifierdialoginputs.cpp).
    RememberedInputs currentInputs() const;
    void restoreInputs();
    void restoreSide( bool presence, bool multiple, const QStringList &layerIds );
    void preselectRaster();

    // The class-field mode (classifierdialogclassfield.cpp): its layer lists, the fields the
    // checked layers share, its checks and its part of the request.
    void addClassFieldLayer( const QgsMapLayer *layer );
    void showModeWidgets();
    void showValidationModeWidgets();
    QString classFieldInputsMissing() const;
    bool fillClassFieldRequest( RunRequest &request );
    void rememberClassFieldInputs( RememberedInputs &inputs ) const;
    void restoreClassFieldInputs( const RememberedInputs &inputs );

    // The inputs cannot change while a run reads them.
    void setInputsEnabled( bool enabled );

    // Starts one classification once the checks have passed and the options are stored; false
    // when it could not start (a warning was shown).
    bool runClassification();

    // Shows the end of the run on the bars: "Failed" or "Cancelled" instead of a percentage.
    void showEndOnBars( const QString &text );

    // Adds or reloads the result layers of a successful run; false when one cannot be opened.
    bool showResults();

    // QGIS's message bar, or null without a host window.
    QgsMessageBar *messageBar() const;

    // Shows the notice of a run in place of the previous run's entry.
    void publishNotice( const RunNotice &notice );

    // The notice of a run that succeeded: file, time, accuracy and the run's advice.
    RunNotice successNotice() const;

    // Stores "Use saved model" and its file as the run that just succeeded had them.
    void storeSavedModelChoice() const;

    // Gives a result layer its shading and transparency before it is added to the project.
    void applyRasterStyle( QgsRasterLayer *layer );

    QgisInterface *mIface = nullptr;
    QStringList mPresenceLayers;
    QStringList mAbsenceLayers;
    QStringList mInputRasters;
    QString mOutputFileName;
    QStringList mPresenceLayerIds;
    QStringList mAbsenceLayerIds;
    QStringList mInputRasterIds;
    ComboHistory mPresenceHistory;
    ComboHistory mAbsenceHistory;
    SaveFileNameAsker mSaveFileNameAsker;
    OpenFileNameAsker mOpenFileNameAsker;
    WarningHandler mWarningHandler;
    QuestionHandler mQuestionHandler;
    bool mRunning = false;
    bool mCancelling = false;        //!< Cancel was pressed: the bars say so until the run ends
    bool mCloseAfterRun = false;     //!< the user chose to cancel and close: close once the run ends
    bool mRunAddsToCanvas = false;   //!< "Add result to map canvas" as it was when the run started
    bool mRunUsesSavedModel = false; //!< "Use saved model" as it was when the run started
    QString mRunModelFile;           //!< the saved model the run applies
    QStringList mRunRasterIds;       //!< the rasters the run classifies
    //! What the run said to look at, in its order, with the level it was told at.
    QList<QPair<QString, Qgis::MessageLevel>> mAdvice;
    QPointer<QgsMessageBarItem> mNotice; //!< this dialog's entry in QGIS's message bar
    bool mFitted = false;                //!< the dialog was given its opening size
    QPushButton *mCancelButton = nullptr;
    std::unique_ptr<BackgroundRun> mRun; //!< the run under way, or the one that just ended
    RasterFileInfo mRasterInfo;
};

#endif // CLASSIFIERDIALOG_H
