#ifndef MODELPARAMETERS_H
#define MODELPARAMETERS_H

#include <QList>
#include <QString>

#include "stepresult.h"

/**
 * The parameters a user can set for the models a run trains, with their defaults: the decision
 * tree's depth and node size, the random forest's tree count, depth, node size and variables per
 * split, and the seed of the forest's random generator.
 *
 * Every front (dialog, command line, Processing) takes its ranges from range(), and check()
 * refuses a value outside them before a run reads anything.
 */
struct ModelParameters
{
    //! One of the parameters, for ranges and messages.
    enum class Parameter
    {
      TreeMaxDepth,
      TreeMinSamples,
      ForestTrees,
      ForestMaxDepth,
      ForestMinSamples,
      ForestSplitVars,
      Seed,
    };

    //! The smallest and the largest value a parameter takes.
    struct Range
    {
        int minimum;
        int maximum;
    };

    int treeMaxDepth = 8;      //!< decision tree: maximum depth
    int treeMinSamples = 10;   //!< decision tree: a node with fewer samples is not split
    int forestTrees = 50;      //!< random forest: the number of trees it grows (no early stop)
    int forestMaxDepth = 5;    //!< random forest: maximum depth of each tree
    int forestMinSamples = 10; //!< random forest: a node with fewer samples is not split
    int forestSplitVars = 0;   //!< random forest: variables tried per split; 0 for the square root of the band count
    int seed = 0;              //!< seed of the forest's random generator: the same seed, the same forest

    //! Returns every parameter, in the order above.
    static QList<Parameter> parameters();

    //! Returns the values \a parameter may take.
    static Range range( Parameter parameter );

    //! Returns the value of \a parameter.
    int value( Parameter parameter ) const;

    //! Sets \a parameter to \a value, unchecked.
    void setValue( Parameter parameter, int value );

    /**
     * Returns what \a parameter is called in messages: "the decision tree's maximum depth", "the
     * random forest's number of trees", ...
     */
    static QString description( Parameter parameter );

    /**
     * Returns success when every parameter is within its range; otherwise a failure naming the
     * first one outside, its value and its range.
     */
    StepResult check() const;

    /**
     * Returns the failure check() gives for \a value of \a parameter, or success when it is
     * within range.
     */
    static StepResult checkValue( Parameter parameter, int value );

    bool operator==( const ModelParameters &other ) const;
    bool operator!=( const ModelParameters &other ) const { return !( *this == other ); }
};

#endif // MODELPARAMETERS_H
