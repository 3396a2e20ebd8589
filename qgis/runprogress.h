#ifndef RUNPROGRESS_H
#define RUNPROGRESS_H

#include <QString>

class RunFeedback;

/**
 * How far a run was at one moment, as plain values: taken on the reporting thread and handed to
 * another thread, so that a front shows every step label the run went through, however short.
 */
struct RunProgress
{
    QString stepLabel;       //!< the step under way ("Classification"); empty between steps
    double stepFraction = 0; //!< how far that step is, 0 to 1
    double runFraction = 0;  //!< how far the whole run is, 0 to 1
    bool finished = false;   //!< the run is done and succeeded

    //! Returns the progress \a feedback shows now.
    static RunProgress of( const RunFeedback &feedback );
};

#endif // RUNPROGRESS_H
