#ifndef CONFUSIONMATRIX_H
#define CONFUSIONMATRIX_H

#include <array>
#include <vector>

#include "classlegend.h"

/**
 * The counts of a map scored on reference samples: rows are the reference class, columns the
 * predicted one, both in the order of the legend's classes (ascending code). Gives the figures an
 * analyst publishes with a map: overall accuracy, Cohen's kappa, each class's precision (user's
 * accuracy), recall (producer's accuracy) and F1, and the macro-F1.
 *
 * A matrix of the presence and absence legend (the default) counts any value other than 1 as
 * absence (0). With any other legend, a sample whose reference or predicted code is not one of
 * the legend's classes is counted apart (outsideLegend()) and in no figure: the map predicts
 * legend codes only, so such a sample is a reference class the map does not have, or no data.
 *
 * A figure whose denominator is zero (no sample, a class never predicted) is NaN, so that a
 * report can tell "undefined" from 0.
 */
class ConfusionMatrix
{
  public:
    //! Creates an empty matrix of the presence and absence legend.
    ConfusionMatrix();

    //! Creates an empty matrix of the classes of \a legend.
    explicit ConfusionMatrix( const ClassLegend &legend );

    //! Returns the legend whose classes are the rows and columns.
    const ClassLegend &legend() const { return mLegend; }

    //! Returns the number of classes: rows and columns.
    int classCount() const { return mClasses; }

    /**
     * Counts \a count samples of reference class \a reference that the map gave class
     * \a predicted (codes). A code outside the legend counts as absence with the presence and
     * absence legend, and in outsideLegend() with another.
     */
    void add( int reference, int predicted, long long count = 1 );

    /**
     * Adds every count of \a other. Returns false, adding nothing, when \a other has another
     * legend.
     */
    bool merge( const ConfusionMatrix &other );

    //! Returns the samples of reference class \a reference predicted as \a predicted (codes); 0 for a code outside the legend.
    long long count( int reference, int predicted ) const;

    //! Returns the count of row \a referenceIndex and column \a predictedIndex (legend indices).
    long long countAt( int referenceIndex, int predictedIndex ) const { return mCounts[static_cast<size_t>( referenceIndex * mClasses + predictedIndex )]; }

    //! Returns the number of samples scored (those outside the legend excluded).
    long long total() const;

    //! Returns the samples left out of the matrix because their reference or predicted code is not a class of the legend.
    long long outsideLegend() const { return mOutside; }

    //! Returns the number of samples whose reference class is \a classValue.
    long long referenceCount( int classValue ) const;

    //! Returns the number of samples predicted as \a classValue.
    long long predictedCount( int classValue ) const;

    //! Returns the share of samples predicted right.
    double overallAccuracy() const;

    //! Returns Cohen's kappa: the agreement beyond what chance gives with the same class shares.
    double kappa() const;

    //! Returns the share of the samples predicted as \a classValue that are of that class: the user's accuracy.
    double precision( int classValue ) const;

    //! Returns the share of the samples of class \a classValue predicted as that class: the producer's accuracy.
    double recall( int classValue ) const;

    //! Returns the harmonic mean of precision and recall of \a classValue.
    double f1( int classValue ) const;

    /**
     * Returns the mean of the F1 of the classes that have reference samples (a class the
     * reference lacks has no recall, and its F1 would only say whether the map predicts it); NaN
     * without samples.
     */
    double macroF1() const;

  private:
    //! Returns the row or column of code \a code; -1 outside the legend.
    int indexOf( int code ) const;
    long long rowSum( int index ) const;
    long long columnSum( int index ) const;

    ClassLegend mLegend;
    int mClasses = 0;
    std::array<short, 256> mIndexOfCode; //!< legend index per code 0..255; -1 for no class
    std::vector<long long> mCounts;      //!< mClasses x mClasses, row after row
    long long mOutside = 0;
};

#endif // CONFUSIONMATRIX_H
