#ifndef CONFUSIONMATRIX_H
#define CONFUSIONMATRIX_H

/**
 * The counts of a two-class map scored on reference samples: rows are the reference class,
 * columns the predicted one, class 0 absence and class 1 presence. Gives the figures an analyst
 * publishes with a map: overall accuracy, Cohen's kappa, and each class's precision, recall and F1.
 *
 * A figure whose denominator is zero (no sample, a class never predicted) is NaN, so that a
 * report can tell "undefined" from 0.
 */
class ConfusionMatrix
{
  public:
    //! Counts one sample of class \a reference that the map gave class \a predicted (0 or 1; other values count as absence).
    void add( int reference, int predicted, long long count = 1 );

    //! Adds every count of \a other.
    void merge( const ConfusionMatrix &other );

    //! Returns the samples of reference class \a reference predicted as \a predicted.
    long long count( int reference, int predicted ) const { return mCounts[index( reference )][index( predicted )]; }

    //! Returns the number of samples scored.
    long long total() const;

    //! Returns the number of samples whose reference class is \a classValue.
    long long referenceCount( int classValue ) const;

    //! Returns the number of samples predicted as \a classValue.
    long long predictedCount( int classValue ) const;

    //! Returns the share of samples predicted right.
    double overallAccuracy() const;

    //! Returns Cohen's kappa: the agreement beyond what chance gives with the same class shares.
    double kappa() const;

    //! Returns the share of the samples predicted as \a classValue that are of that class.
    double precision( int classValue ) const;

    //! Returns the share of the samples of class \a classValue predicted as that class.
    double recall( int classValue ) const;

    //! Returns the harmonic mean of precision and recall of \a classValue.
    double f1( int classValue ) const;

  private:
    static int index( int classValue ) { return classValue == 1 ? 1 : 0; }

    long long mCounts[2][2] = { { 0, 0 }, { 0, 0 } };
};

#endif // CONFUSIONMATRIX_H
