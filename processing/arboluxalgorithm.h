#ifndef ARBOLUXALGORITHM_H
#define ARBOLUXALGORITHM_H

#include <qgsprocessingalgorithm.h>
#include <qgsprocessingparameters.h>

#include "classificationrun.h"
#include "resultlayer.h"
#include "runrequest.h"

/**
 * What Arbolux's Processing algorithms share: the plug-in's icon, the kernel size's parameter and
 * its check of an odd size, and the split of the work between the thread that owns the layers and the one that runs.
 *
 * readParameters() runs in prepareAlgorithm(), on the layers' thread, and turns the input
 * parameters into plain values; run() runs in processAlgorithm(), possibly in Processing's own
 * thread, and resolves the output there (Processing keeps only the layers to load that the context
 * of processAlgorithm() registers, and a temporary output gets a new name at every resolution). A
 * reason readParameters() raises is raised again by processAlgorithm(), so that it reaches
 * processing.run() in Python (a reason raised while preparing reaches it only as a general
 * "There were errors executing the algorithm.").
 */
class ArboluxAlgorithm : public QgsProcessingAlgorithm
{
  public:
    QIcon icon() const override;

    //! Returns the installed README's section on the Processing toolbox (the source tree's when not installed).
    QString helpUrl() const override;

    //! Adds to Processing's checks: the kernel size must be odd where it is used.
    bool checkParameterValues( const QVariantMap &parameters, QgsProcessingContext &context, QString *message = nullptr ) const override;

  protected:
    bool prepareAlgorithm( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) final;
    QVariantMap processAlgorithm( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) final;

    //! Reads the input parameters into plain values; raises a QgsProcessingException with the reason.
    virtual void readParameters( const QVariantMap &parameters, QgsProcessingContext &context ) = 0;

    /**
     * Resolves the output and does the work on the values read; raises a QgsProcessingException
     * on failure or cancel.
     */
    virtual QVariantMap run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) = 0;

    /**
     * Returns the GeoTIFF the raster destination \a name resolves to (".tif" added when missing);
     * raises a QgsProcessingException when there is none.
     */
    QString outputRaster( const QVariantMap &parameters, const QString &name, QgsProcessingContext &context ) const;

    //! Returns the kernel size the parameters ask for, or 0 when none is used.
    virtual int kernelSize( const QVariantMap &parameters, QgsProcessingContext &context ) const = 0;

    /**
     * Raises a QgsProcessingException unless \a size is a kernel size the table of options takes
     * (odd, within its range).
     */
    static void checkKernelSize( int size );

    /**
     * Returns the integer parameter \a name of a kernel size, labelled \a label and its range
     * ("Kernel size (odd, 1 to 11)"), with the default and range of the table of options.
     */
    static QgsProcessingParameterNumber *kernelSizeParameter( const QString &name, const QString &label );

    //! Adds \a definition, with \a help as its help (its tooltip in the algorithm's dialog).
    void addHelpedParameter( QgsProcessingParameterDefinition *definition, const QString &help );

    //! Gives \a path the dialog's result style if Processing loads it into the project.
    static void styleWhenLoaded( QgsProcessingContext &context, const QString &path );

    /**
     * Loads the companion file \a path with \a style after the run, as the output \a output, named
     * by that output's description (QGIS names it by its file instead when the user prefers file
     * names and the file is not temporary, as it does the main output).
     */
    void loadCompanion( QgsProcessingContext &context, const QString &path, const QString &output, ResultStyle style ) const;

    /**
     * Runs \a request with \a feedback's progress and cancel (\a feedback may be null). Raises a
     * QgsProcessingException with the reason when the run fails or is cancelled; nothing is
     * written then.
     */
    static RunOutcome runRequest( const RunRequest &request, QgsProcessingFeedback *feedback );

    /**
     * Styles the outcome's result if Processing loads it into the project, and then loads its
     * generalised companion beside it with the same style (as output \a smoothedOutput).
     */
    void showOutcome( QgsProcessingContext &context, const RunOutcome &outcome, const QString &smoothedOutput ) const;

    //! Returns \a path as an output value: null when empty (no such file was written).
    static QVariant fileOutput( const QString &path );

    /**
     * Returns the QGIS style written beside the map of classes of \a outcome (NAME.qml) as an
     * output value; null for a presence and absence map, which has none.
     */
    static QVariant styleOutput( const RunOutcome &outcome );

  private:
    QString mInputError;
};

#endif // ARBOLUXALGORITHM_H
