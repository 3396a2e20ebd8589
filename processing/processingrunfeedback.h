#ifndef PROCESSINGRUNFEEDBACK_H
#define PROCESSINGRUNFEEDBACK_H

#include <QMutex>

#include "runfeedback.h"

class QgsProcessingFeedback;

/**
 * A run's feedback that speaks to a Processing algorithm's QgsProcessingFeedback: the run's
 * progress becomes the algorithm's progress, each step's label its progress text, warnings its
 * warnings, and a cancel of the algorithm (from the toolbox, a batch, a model or Python) cancels
 * the run. Made on the algorithm's thread; the cancel may come from any thread.
 */
class ProcessingRunFeedback : public RunFeedback
{
    Q_OBJECT

  public:
    //! Forwards to \a feedback (may be null: then it only records, like a plain RunFeedback).
    explicit ProcessingRunFeedback( QgsProcessingFeedback *feedback );

  private:
    QgsProcessingFeedback *mFeedback = nullptr;
    QMutex mLabelMutex; //!< reports may come from the run's reading or writing threads
    QString mShownLabel;
};

#endif // PROCESSINGRUNFEEDBACK_H
