#include "runstage.h"

#include <QObject>

QString runStageActivity( RunStage stage )
{
  switch ( stage )
  {
    case RunStage::None:
      return QObject::tr( "starting" );
    case RunStage::Stacking:
      return QObject::tr( "stacking the rasters" );
    case RunStage::Sampling:
      return QObject::tr( "collecting the training data" );
    case RunStage::Training:
      return QObject::tr( "training the model" );
    case RunStage::Prediction:
      return QObject::tr( "classifying the raster" );
    case RunStage::Smoothing:
      return QObject::tr( "generalising the result" );
    case RunStage::Saving:
      return QObject::tr( "saving the files" );
  }
  return QString();
}
