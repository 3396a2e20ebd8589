/*
 * Maps each run stage to a translated lower-case phrase that can be set into a longer sentence.
 */
#include "runstage.h"

#include <QObject>

#include "enginetext.h"

QString runStageActivity( RunStage stage )
{
  switch ( stage )
  {
    case RunStage::None:
      return EngineText::tr( "starting" );
    case RunStage::Stacking:
      return EngineText::tr( "stacking the rasters" );
    case RunStage::Sampling:
      return EngineText::tr( "collecting the training data" );
    case RunStage::Training:
      return EngineText::tr( "training the model" );
    case RunStage::Prediction:
      return EngineText::tr( "classifying the raster" );
    case RunStage::Smoothing:
      return EngineText::tr( "generalising the result" );
    case RunStage::Saving:
      return EngineText::tr( "saving the files" );
  }
  // With no default in the switch, compilers can warn of a stage that has no phrase; a value
  // outside the enumeration gets an empty string.
  return QString();
}
