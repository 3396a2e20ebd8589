#ifndef ACCURACYASSESSMENT_H
#define ACCURACYASSESSMENT_H

#include <vector>

#include <QMap>
#include <QStringList>

#include <opencv2/ml.hpp>

#include "stepresult.h"

struct AccuracyReport;
class CrossValidation;
class FlatTreeModel;
class FoldAssignment;
class TrainingSamples;
struct RunRequest;

/**
 * Fills a run's AccuracyReport step by step as the run goes: what the training and validation
 * layers gave (with the warnings about them), the model, the cross-validation, and the scores of
 * the run's own model on its training samples and on the validation samples. Warnings and notices
 * go into the report; the run shows them to the user as well.
 *
 * The report's legend, set before, tells the kind of run: presence and absence layers, or layers
 * with a class field whose samples' class values are the legend's codes.
 */
class AccuracyAssessment
{
  public:
    //! Starts the report of a run of \a request into \a report; both must outlive this.
    AccuracyAssessment( const RunRequest &request, AccuracyReport &report );

    /**
     * Records what \a training holds, per layer and per class, and warns of a class with fewer
     * than 10 samples and of pixels sampled for two classes. Returns a failure, naming the layers,
     * when more than half of a class's samples lie on pixels sampled for another class too (the
     * layers contradict each other there: the model could not learn that class), or when the run
     * asks for more validation folds than there are samples.
     */
    StepResult describeTraining( const TrainingSamples &training );

    /**
     * Records what \a validation holds and how many of its samples lie on training pixels of
     * \a training. Warns, naming the layers, of validation samples on pixels the validation
     * layers give two classes, and of samples of classes the legend lacks: both are left out of
     * the scores. Tells the user at once (urgentNotices()) of a class with fewer than 10 scored
     * validation samples, whose scores say little. Returns false, with a notice in the report,
     * when validation layers were given but gave no sample inside the raster, or samples of one
     * class only once those left out are set apart: the map is not scored on them then.
     */
    bool describeValidation( const TrainingSamples &validation, const TrainingSamples &training );

    //! Records the trained \a model: its tree count and, for a forest, the out-of-bag error and variable importance.
    void describeModel( const cv::ml::DTrees &model );

    //! Records the pooled scores of \a crossValidation, which has finished.
    void addCrossValidation( const CrossValidation &crossValidation );

    //! Records that the folds of \a assignment could not hold out every class, so no estimate was made.
    void skipCrossValidation( const FoldAssignment &assignment );

    /**
     * Returns what the user must be told of at once beyond the report's warnings: the notices of
     * validation layers that could not be used, and the warning of validation scores resting on
     * few samples of a class (the report holds the counts, not this warning); the other notices
     * are read in the report.
     */
    QStringList urgentNotices() const { return mUrgent; }

    /**
     * Scores the run's \a model on its \a training samples and, when \a validation is not null, on
     * the validation samples (but those describeValidation() left out), then warns when a
     * validation score is much below the training score.
     * Returns false when the model cannot classify a sample (the report keeps what it has).
     */
    bool score( const FlatTreeModel &model, const TrainingSamples &training, const TrainingSamples *validation );

  private:
    StepResult describePresenceAbsence( const TrainingSamples &training );
    StepResult describeClasses( const TrainingSamples &training );
    QMap<int, long long> leaveOutContradictions( const TrainingSamples &validation );
    bool checkPresenceAbsenceValidation( const QMap<int, long long> &scored );
    bool checkClassValidation( const QMap<int, long long> &scored );
    void warnOfFewValidationSamples( const QMap<int, long long> &scored );
    void warnOfOverfitting();

    const RunRequest &mRequest;
    AccuracyReport &mReport;
    QStringList mUrgent;
    //! The validation samples scored when some are left out (mLeavesOut); all of them otherwise.
    std::vector<long long> mScoredValidation;
    bool mLeavesOut = false;
};

#endif // ACCURACYASSESSMENT_H
