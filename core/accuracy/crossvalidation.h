#ifndef CROSSVALIDATION_H
#define CROSSVALIDATION_H

#include <atomic>
#include <functional>
#include <vector>

#include <QString>

#include <opencv2/ml.hpp>

#include "confusionmatrix.h"
#include "foldassignment.h"
#include "threadgroup.h"

class FlatTreeModel;
class RunFeedback;
class TrainingSamples;

/**
 * Scores \a model on the samples of \a samples listed in \a subset (all of them when null), as the
 * map would classify them, into \a matrix, whose legend tells the map's rule (see
 * predictionbyte.h): for presence and absence a forest's votes, a tree's predictionByte(), 1 is
 * presence and anything else absence; for another legend the class the classifier predicts,
 * classPredictionByte(). Spreads the samples over all cores. Returns false when the model cannot
 * evaluate a sample (a categorical split meeting a value that is not a whole number); the matrix
 * is incomplete then.
 */
bool scoreSamples( const FlatTreeModel &model, const TrainingSamples &samples, const std::vector<long long> *subset, ConfusionMatrix &matrix );

/**
 * k-fold cross-validation of a run's model on its training samples, folds grouped by training
 * feature (see FoldAssignment). Each fold's model is trained by the trainer the run gives, on the
 * samples outside the fold, and scored on the fold; the matrices are pooled, so every training
 * sample is scored once by a model that did not see its feature.
 *
 * The folds are trained on threads of their own, started by start(), so that they can run beside
 * the training of the run's own model; wait() joins them.
 */
class CrossValidation
{
  public:
    /**
     * Trains a model on the samples \a subset lists; \a fold tells which fold it is for (to seed
     * it). Called on the cross-validation's threads, several at once.
     */
    using Trainer = std::function<cv::Ptr<cv::ml::DTrees>( const std::vector<long long> &subset, int fold )>;

    /**
     * Prepares the cross-validation of \a samples (which must outlive it) of the classes of
     * \a legend in \a folds folds, scored by the map's rule of that legend. \a feedback (may be
     * null) is asked for a cancel before each fold.
     */
    CrossValidation( const TrainingSamples &samples, int folds, Trainer trainer, RunFeedback *feedback,
                     const ClassLegend &legend = ClassLegend::presenceAbsence() );

    //! Joins the threads when wait() was not called.
    ~CrossValidation();

    CrossValidation( const CrossValidation & ) = delete;
    CrossValidation &operator=( const CrossValidation & ) = delete;

    //! Returns how the samples went into folds.
    const FoldAssignment &assignment() const { return mAssignment; }

    /**
     * Makes each fold's model train on at most \a samples of the fold's training part, taken
     * evenly through it (in sample order, so every feature keeps its share); 0 for all. This keeps
     * the estimate's time and memory bounded on large training sets, where a model trained on an
     * even subset is as good as one trained on all. Call before start().
     */
    void setMaxTrainingSamples( long long samples ) { mMaxTraining = samples; }

    //! Returns the most samples a fold's model trains on; 0 for all.
    long long maxTrainingSamples() const { return mMaxTraining; }

    //! Returns true when some fold's model trained on a subset of its training part.
    bool subsampled() const { return mSubsampled; }

    //! Starts training and scoring the folds on at most \a threads threads (at least one).
    void start( int threads );

    /**
     * Waits for every fold. Returns false when the run was cancelled or a fold's model could not
     * score its samples (see error()). Throws what a fold's training threw, once every thread has
     * ended.
     */
    bool wait();

    //! Returns why wait() returned false without a cancel; empty otherwise.
    QString error() const { return mError; }

    //! Returns the scores of every fold pooled.
    ConfusionMatrix pooled() const;

    //! Returns the scores of fold \a fold alone.
    const ConfusionMatrix &foldScores( int fold ) const { return mFoldScores[static_cast<size_t>( fold )]; }

  private:
    void runFolds();
    void runFold( int fold );

    const TrainingSamples &mSamples;
    ClassLegend mLegend;
    FoldAssignment mAssignment;
    Trainer mTrainer;
    RunFeedback *mFeedback = nullptr;
    std::vector<ConfusionMatrix> mFoldScores;
    std::vector<char> mFoldFailed;
    std::atomic<int> mNextFold { 0 };
    long long mMaxTraining = 0;
    std::atomic<bool> mSubsampled { false };
    QString mError;
    ThreadGroup mThreads;
};

#endif // CROSSVALIDATION_H
