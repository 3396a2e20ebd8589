#ifndef RESULTSTYLEPROCESSOR_H
#define RESULTSTYLEPROCESSOR_H

#include <qgsprocessingcontext.h>

#include "resultlayer.h"

/**
 * Gives a classified raster that Processing loads into the project the style of the dialog's
 * results: a map of classes its classes' colours and names (see applyMapStyle()), another 1 red
 * for presence, 0 transparent (see applyRasterStyle()). Other layers are left as they are.
 */
class ResultStyleProcessor : public QgsProcessingLayerPostProcessorInterface
{
  public:
    //! Styles the layers it is given after \a style.
    explicit ResultStyleProcessor( ResultStyle style = ResultStyle::Classes )
      : mStyle( style )
    {}

    void postProcessLayer( QgsMapLayer *layer, QgsProcessingContext &context, QgsProcessingFeedback *feedback ) override;

  private:
    ResultStyle mStyle = ResultStyle::Classes;
};

#endif // RESULTSTYLEPROCESSOR_H
