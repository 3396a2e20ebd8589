#ifndef APPLYMODELALGORITHM_H
#define APPLYMODELALGORITHM_H

#include "classifyalgorithm.h"

/**
 * "Apply saved model" (arbolux:applymodel): classifies rasters with a tree or
 * forest file an earlier run saved, without training, as arbolux-classify --model does. The
 * same model on the same raster gives the map of the run that trained it. The rasters (stacked
 * when several) must have the bands the model was trained on; a model that cannot be applied is
 * refused with the reason before anything is written.
 */
class ApplyModelAlgorithm : public ClassifyAlgorithm
{
  public:
    QString name() const override;
    QString displayName() const override;
    QStringList tags() const override;
    QString shortHelpString() const override;
    ApplyModelAlgorithm *createInstance() const override;
    void initAlgorithm( const QVariantMap &configuration = QVariantMap() ) override;

  protected:
    void readParameters( const QVariantMap &parameters, QgsProcessingContext &context ) override;
};

#endif // APPLYMODELALGORITHM_H
