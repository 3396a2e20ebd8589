/*
 * Picks the probability or the map style for a loaded raster; the cast passes over null and
 * non-raster layers.
 */
#include "resultstyleprocessor.h"

#include <qgsrasterlayer.h>

#include "rasterstyle.h"

void ResultStyleProcessor::postProcessLayer( QgsMapLayer *layer, QgsProcessingContext &, QgsProcessingFeedback * )
{
  if ( auto *raster = qobject_cast<QgsRasterLayer *>( layer ) )
  {
    if ( mStyle == ResultStyle::Probability )
      applyProbabilityStyle( raster );
    else
      applyMapStyle( raster );
  }
}
