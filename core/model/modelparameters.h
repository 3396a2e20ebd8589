#ifndef MODELPARAMETERS_H
#define MODELPARAMETERS_H

#include <limits>

#include <QList>
#include <QString>
#include <QtGlobal>

#include "stepresult.h"

/**
 * One option of a run, declared once: its name, its default, the values it takes and what it
 * does. The fronts take their boxes' ranges, their defaults and their help from these rows, and a
 * run refuses a value outside them before it reads anything (checkRunRequest() in the run).
 *
 * The texts are marked for translation in the context "RunOptions"; label(), description() and
 * the messages return them translated.
 */
struct OptionSpec
{
    //! What a value must be besides lying from minimum to maximum.
    enum class Rule
    {
      Range,       //!< a whole number from minimum to maximum
      Odd,         //!< an odd whole number from minimum to maximum
      ZeroOrRange, //!< 0 (off), or a whole number from minimum to maximum
      Number,      //!< any number, NaN and the infinities included; minimum and maximum unused
    };

    //! The maximum of an option bounded from below only.
    static constexpr long long NO_MAXIMUM = std::numeric_limits<long long>::max();

    const char *name;       //!< its name, and its settings key where the dialog keeps it ("treeMaxDepth")
    long long defaultValue; //!< its value when none is given, unless defaultText says otherwise
    //! what stands when the option is not given, where that is no value of its range ("none"), or nullptr
    const char *defaultText;
    long long minimum;
    long long maximum; //!< NO_MAXIMUM when only the minimum bounds it
    Rule rule;
    const char *labelText; //!< its line in a table of options ("tree: maximum depth")
    //! what a message calls it, in lower case ("the decision tree's maximum depth")
    const char *descriptionText;
    const char *zeroText;  //!< what 0 stands for ("no limit"), or nullptr when 0 is a plain value or not taken
    const char *hintText;  //!< a sentence added to the refusal of a value out of range, or nullptr
    const char *limitText; //!< a further limit checked once the raster is known ("at most the band count"), or nullptr

    //! Returns true when \a value is one the option takes (always for Rule::Number).
    constexpr bool accepts( long long value ) const
    {
      switch ( rule )
      {
        case Rule::Range:
          return value >= minimum && value <= maximum;
        case Rule::Odd:
          return value >= minimum && value <= maximum && value % 2 != 0;
        case Rule::ZeroOrRange:
          return value == 0 || ( value >= minimum && value <= maximum );
        case Rule::Number:
          return true;
      }
      return false;
    }

    //! Returns the translated label.
    QString label() const;

    //! Returns the translated description.
    QString description() const;

    /**
     * Returns the sentence saying what a value must be, without a value: "The kernel size must be
     * an odd number from 1 to 11.", "The most samples per class must be a whole number of 0 (no
     * limit) or more."
     */
    QString requirement() const;

    /**
     * Returns the message refusing \a value: one sentence per rule, naming the option and its
     * range ("The value 26 for the decision tree's maximum depth is out of range: use 1 to 25.",
     * "The kernel size must be an odd number from 1 to 11."); an empty text when accepts( \a value ).
     */
    QString refusal( long long value ) const;

    //! Returns success when accepts( \a value ), otherwise the failure carrying refusal( \a value ).
    StepResult check( long long value ) const;
};

/**
 * The parameters a user can set for the models a run trains: the decision tree's depth and node
 * size, the random forest's tree count, depth, node size and variables per split, and the seed
 * of the forest's random generator. Their defaults and ranges are the rows of the table rowOf() reads, the model
 * part of the table of a run's options.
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

    // The rows, in the order of Parameter. OpenCV's trees grow at most 25 levels deep, whatever depth is asked for.
    static constexpr OptionSpec SPECS[] = {
      { "treeMaxDepth", 8, nullptr, 1, 25, OptionSpec::Rule::Range, QT_TRANSLATE_NOOP( "RunOptions", "tree: maximum depth" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the decision tree's maximum depth" ), nullptr, nullptr, nullptr },
      { "treeMinSamples", 10, nullptr, 1, 1000000, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "tree: minimum samples per node (fewer are not split)" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the decision tree's minimum samples per node" ), nullptr, nullptr, nullptr },
      { "forestTrees", 50, nullptr, 1, 1000, OptionSpec::Rule::Range, QT_TRANSLATE_NOOP( "RunOptions", "forest: number of trees" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the random forest's number of trees" ), nullptr, nullptr, nullptr },
      { "forestMaxDepth", 5, nullptr, 1, 25, OptionSpec::Rule::Range, QT_TRANSLATE_NOOP( "RunOptions", "forest: maximum depth" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the random forest's maximum depth" ), nullptr, nullptr, nullptr },
      { "forestMinSamples", 10, nullptr, 1, 1000000, OptionSpec::Rule::Range, QT_TRANSLATE_NOOP( "RunOptions", "forest: minimum samples per node" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the random forest's minimum samples per node" ), nullptr, nullptr, nullptr },
      { "forestSplitVars", 0, nullptr, 0, 1000, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "forest: bands tried per split (0: square root of the band count)" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the random forest's variables per split" ), nullptr,
        QT_TRANSLATE_NOOP( "RunOptions", "0 tries the square root of the band count." ), QT_TRANSLATE_NOOP( "RunOptions", "at most the band count" ) },
      { "randomSeed", 0, nullptr, 0, std::numeric_limits<int>::max(), OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "forest: seed of the random draws" ), QT_TRANSLATE_NOOP( "RunOptions", "the random forest's seed" ), nullptr, nullptr,
        nullptr },
    };

    //! Returns the row of \a parameter: its name, default, range and description.
    static constexpr const OptionSpec &rowOf( Parameter parameter ) { return SPECS[static_cast<int>( parameter )]; }

    int treeMaxDepth = defaultOf( Parameter::TreeMaxDepth );         //!< decision tree: maximum depth
    int treeMinSamples = defaultOf( Parameter::TreeMinSamples );     //!< decision tree: a node with fewer samples is not split
    int forestTrees = defaultOf( Parameter::ForestTrees );           //!< random forest: the number of trees it grows (no early stop)
    int forestMaxDepth = defaultOf( Parameter::ForestMaxDepth );     //!< random forest: maximum depth of each tree
    int forestMinSamples = defaultOf( Parameter::ForestMinSamples ); //!< random forest: a node with fewer samples is not split
    //! random forest: variables tried per split; 0 for the square root of the band count
    int forestSplitVars = defaultOf( Parameter::ForestSplitVars );
    int seed = defaultOf( Parameter::Seed ); //!< seed of the forest's random generator: the same seed, the same forest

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

  private:
    static constexpr int defaultOf( Parameter parameter ) { return static_cast<int>( rowOf( parameter ).defaultValue ); }
};

#endif // MODELPARAMETERS_H
