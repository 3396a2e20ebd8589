#ifndef SMOOTHALGORITHM_H
#define SMOOTHALGORITHM_H

#include "arboluxalgorithm.h"

/**
 * "Generalise classification" (arbolux:generalise): the k x k filter a run applies for
 * "_smooth.tif", on any classified raster, so that generalising a dialog's result here gives the
 * dialog's "_smooth.tif" byte for byte: the median of a presence and absence map, the majority
 * filter of a map of classes (one with a colour table, see readMapClasses()), which keeps its
 * colours and names and gets its ".qml" style beside it. The output is written under a temporary
 * name and put in place once complete; a failure or a cancel leaves an earlier file as it was.
 */
class SmoothAlgorithm : public ArboluxAlgorithm
{
  public:
    QString name() const override;
    QString displayName() const override;
    QStringList tags() const override;
    QString shortHelpString() const override;
    SmoothAlgorithm *createInstance() const override;
    void initAlgorithm( const QVariantMap &configuration = QVariantMap() ) override;

  protected:
    void readParameters( const QVariantMap &parameters, QgsProcessingContext &context ) override;
    QVariantMap run( const QVariantMap &parameters, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) override;
    int kernelSize( const QVariantMap &parameters, QgsProcessingContext &context ) const override;
    QVariantMap postProcessAlgorithm( QgsProcessingContext &context, QgsProcessingFeedback *feedback ) override;

  private:
    QString mInput;
    QString mOutput;
    int mKernelSize = 3;
};

#endif // SMOOTHALGORITHM_H
