#ifndef RUNSTAGE_H
#define RUNSTAGE_H

#include <QString>

//! The stages of a classification run, in the order a run goes through them.
enum class RunStage
{
  None,       //!< before the first stage
  Stacking,   //!< several rasters stacked into one
  Sampling,   //!< band values collected under the presence and absence layers
  Training,   //!< the model trained and saved
  Prediction, //!< every pixel classified
  Smoothing,  //!< the result generalised
  Saving,     //!< the files put in place
};

/**
 * Returns what the run does during \a stage, for messages such as "cancelled while ...":
 * "stacking the rasters", "collecting the training data", ...
 */
QString runStageActivity( RunStage stage );

#endif // RUNSTAGE_H
