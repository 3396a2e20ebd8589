#ifndef RESULTSTYLEPROCESSOR_H
#define RESULTSTYLEPROCESSOR_H

#include <qgsprocessingcontext.h>

/**
 * Gives a classified raster that Processing loads into the project the style of the dialog's
 * results: 1 red for presence, 0 transparent (see applyRasterStyle()). Other layers are left as
 * they are.
 */
class ResultStyleProcessor : public QgsProcessingLayerPostProcessorInterface
{
  public:
    void postProcessLayer( QgsMapLayer *layer, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) override;
};

#endif // RESULTSTYLEPROCESSOR_H
