#ifndef CLASSIFYALGORITHM_H
#define CLASSIFYALGORITHM_H

#include "arboluxalgorithm.h"
#include "classificationrun.h"
#include "runrequest.h"

/**
 * "Classify raster from presence and absence layers" (arbolux:classify): the dialog's run as a
 * Processing algorithm. Every option of the dialog, the model parameters among them, is a
 * parameter; the files are those the dialog and arbolux-classify write for the same inputs.
 * Companion files go beside the output under the dialog's names and are reported as outputs.
 *
 * A run that fails or is cancelled writes nothing and raises a QgsProcessingException with the
 * reason (processing.run raises it in Python).
 */
class ClassifyAlgorithm : public ArboluxAlgorithm
{
  public:
    QString name() const override;
    QString displayName() const override;
    QStringList tags() const override;
    QString shortHelpString() const override;
    ClassifyAlgorithm *createInstance() const override;
    void initAlgorithm( const QVariantMap &configuration = QVariantMap() ) override;

  protected:
    void readParameters( const QVariantMap &parameters, QgsProcessingContext &context ) override;
    QVariantMap run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) override;
    int kernelSize( const QVariantMap &parameters, QgsProcessingContext &context ) const override;
    QVariantMap postProcessAlgorithm( QgsProcessingContext &context, QgsProcessingFeedback *feedback ) override;

    RunRequest mRequest;

  private:
    RunOutcome mOutcome;
};

#endif // CLASSIFYALGORITHM_H
