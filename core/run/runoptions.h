#ifndef RUNOPTIONS_H
#define RUNOPTIONS_H

#include <iterator>
#include <optional>

#include <QList>

#include "modelparameters.h"
#include "trainingsamples.h"

//! Every option of a run a user sets: the model parameters, then the run's own.
enum class RunOption
{
  TreeMaxDepth,
  TreeMinSamples,
  ForestTrees,
  ForestMaxDepth,
  ForestMinSamples,
  ForestSplitVars,
  Seed,
  KernelSize,
  Folds,
  MaxSamplesPerClass,
  NoDataValue,
  WindowXOffset,
  WindowYOffset,
  WindowWidth,
  WindowHeight,
};

/**
 * The table of a run's options: one row (OptionSpec) per option, with its name, default, range
 * and description. The model parameters' rows are ModelParameters::SPECS; the run's own follow.
 *
 * The dialog's boxes, Processing's parameters and the command line's help take their ranges and
 * defaults from here, and checkRunRequest() refuses a value outside them. Limits that need the
 * raster (a window inside it, no more variables per split than bands) are checked by the run.
 */
struct RunOptions
{
    // The run's own rows, in the order of RunOption after the model parameters.
    static constexpr OptionSpec SPECS[] = {
      // Odd: the median filter has a centre pixel. The engine's filter takes up to 255 (smoothRaster()).
      { "kernelSize", 3, nullptr, 1, 11, OptionSpec::Rule::Odd, QT_TRANSLATE_NOOP( "RunOptions", "generalisation: kernel size of the median filter" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the kernel size" ), nullptr, nullptr, nullptr },
      // One fold holds nothing out.
      { "validationFolds", 5, nullptr, 2, 100, OptionSpec::Rule::ZeroOrRange, QT_TRANSLATE_NOOP( "RunOptions", "accuracy estimate: cross-validation folds" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the number of validation folds" ), QT_TRANSLATE_NOOP( "RunOptions", "no accuracy estimate" ), nullptr, nullptr },
      { "maxSamplesPerClass", DEFAULT_MAX_SAMPLES_PER_CLASS, nullptr, 0, OptionSpec::NO_MAXIMUM, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "training: most samples per class (more are thinned to an even random subset)" ),
        QT_TRANSLATE_NOOP( "RunOptions", "the most samples per class" ), QT_TRANSLATE_NOOP( "RunOptions", "no limit" ), nullptr, nullptr },
      // As QString::toDouble() reads it; NaN pixels hold no data whatever the value.
      { "noDataValue", 0, QT_TRANSLATE_NOOP( "RunOptions", "none" ), 0, 0, OptionSpec::Rule::Number,
        QT_TRANSLATE_NOOP( "RunOptions", "no-data value of input bands that have none" ), QT_TRANSLATE_NOOP( "RunOptions", "the no-data value" ), nullptr,
        nullptr, nullptr },
      // A window of four zeros (RasterWindow()) is the whole raster; any other must be a window.
      { "windowXOffset", 0, QT_TRANSLATE_NOOP( "RunOptions", "none: the whole raster" ), 0, OptionSpec::NO_MAXIMUM, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "window: column of its top-left pixel" ), QT_TRANSLATE_NOOP( "RunOptions", "the window's column" ), nullptr, nullptr,
        QT_TRANSLATE_NOOP( "RunOptions", "inside the raster" ) },
      { "windowYOffset", 0, QT_TRANSLATE_NOOP( "RunOptions", "none: the whole raster" ), 0, OptionSpec::NO_MAXIMUM, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "window: row of its top-left pixel" ), QT_TRANSLATE_NOOP( "RunOptions", "the window's row" ), nullptr, nullptr,
        QT_TRANSLATE_NOOP( "RunOptions", "inside the raster" ) },
      { "windowWidth", 0, QT_TRANSLATE_NOOP( "RunOptions", "none: the whole raster" ), 1, OptionSpec::NO_MAXIMUM, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "window: width in pixels" ), QT_TRANSLATE_NOOP( "RunOptions", "the window's width" ), nullptr, nullptr,
        QT_TRANSLATE_NOOP( "RunOptions", "inside the raster" ) },
      { "windowHeight", 0, QT_TRANSLATE_NOOP( "RunOptions", "none: the whole raster" ), 1, OptionSpec::NO_MAXIMUM, OptionSpec::Rule::Range,
        QT_TRANSLATE_NOOP( "RunOptions", "window: height in pixels" ), QT_TRANSLATE_NOOP( "RunOptions", "the window's height" ), nullptr, nullptr,
        QT_TRANSLATE_NOOP( "RunOptions", "inside the raster" ) },
    };

    //! Returns the row of \a option.
    static constexpr const OptionSpec &rowOf( RunOption option )
    {
      const int index = static_cast<int>( option );
      constexpr int parameters = static_cast<int>( std::size( ModelParameters::SPECS ) );
      return index < parameters ? ModelParameters::SPECS[index] : SPECS[index - parameters];
    }

    //! Returns the default of \a option as the int a RunRequest field holds.
    static constexpr int intDefault( RunOption option ) { return static_cast<int>( rowOf( option ).defaultValue ); }

    //! Returns every option, in the order of RunOption.
    static QList<RunOption> options();

    //! Returns the option of a model parameter.
    static RunOption option( ModelParameters::Parameter parameter ) { return static_cast<RunOption>( static_cast<int>( parameter ) ); }

    //! Returns the model parameter \a option is, or none for an option of the run's own.
    static std::optional<ModelParameters::Parameter> parameter( RunOption option );
};

//! Returns the largest number of validation folds a run takes.
constexpr int maxValidationFolds()
{
  return static_cast<int>( RunOptions::rowOf( RunOption::Folds ).maximum );
}

#endif // RUNOPTIONS_H
