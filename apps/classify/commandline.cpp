/*
 * Turns the argument list of arbolux-classify into a run request that has passed its checks, or
 * into one usage error text. The arguments first have the values of --window joined and are split
 * by QCommandLineParser; then come the checks of options against each other, the reading of
 * numbers into the request, the copying of paths and flags, and last checkRunRequest(). The first
 * step that fails ends the work, and later steps rely on what earlier ones refused. The Options
 * struct holds the parser with its option objects, and the help and the usage texts are built from
 * the same struct. The ranges and numeric defaults in these texts come from the RunOptions table.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "nodatavalues.h"
#include "outputname.h"
#include "requestcheck.h"

namespace
{
  //! The translation context ("CommandLine") of the options' help and the usage errors, one lupdate sees.
  struct CommandLineText
  {
      // Gives the struct a static tr() without making it a QObject, so the free functions here and
      // the member initialisers of Options can translate. The context name is the key under which
      // translations are looked up: with another name the existing ones are no longer found.
      Q_DECLARE_TR_FUNCTIONS( CommandLine )
  };

  using Parameter = ModelParameters::Parameter;

  //! "1..25" for the help text; "0 or 2..100", "odd, 1..11", "0 or more".
  QString rangeText( RunOption option )
  {
    // The text is built in two steps: first the plain range from the row's minimum and maximum,
    // then the wording of its rule around it. A row without a maximum holds the marker NO_MAXIMUM,
    // which must not be printed as a number, hence "or more".
    const OptionSpec &row = RunOptions::rowOf( option );
    const QString range = row.maximum == OptionSpec::NO_MAXIMUM ? CommandLineText::tr( "%1 or more" ).arg( row.minimum )
                                                                : QStringLiteral( "%1..%2" ).arg( row.minimum ).arg( row.maximum );
    switch ( row.rule )
    {
      case OptionSpec::Rule::Odd:
        return CommandLineText::tr( "odd, %1" ).arg( range );
      // The row's minimum is the least value apart from 0: with minimum 2 and maximum 100 the
      // range is "2..100" and the text "0 or 2..100".
      case OptionSpec::Rule::ZeroOrRange:
        return CommandLineText::tr( "0 or %1" ).arg( range );
      // Both rules need no words beyond the range. They are listed instead of covered by a
      // default, so that a compiler that checks switches can point out a rule added later.
      case OptionSpec::Rule::Range:
      case OptionSpec::Rule::Number:
        break;
    }
    return range;
  }

  // The table's default, printed in the help and also given to the parser as the value of --folds
  // when that option is absent.
  long long defaultOf( RunOption option )
  {
    return RunOptions::rowOf( option ).defaultValue;
  }

  //! The options of arbolux-classify, in the order --help lists them.
  struct Options
  {
      // Must stay the first member: members are initialised in the order of their declaration, and
      // the next two call the parser in their initialisers.
      QCommandLineParser parser;
      // addHelpOption() and addVersionOption() register their option at once and return it, which
      // is why these two are missing from the list given to addOptions() in the constructor.
      QCommandLineOption help = parser.addHelpOption();
      QCommandLineOption version = parser.addVersionOption();
      // The value name (here PATH) is what makes an option take a value; those declared without
      // one, such as --balance, are plain switches. For a repeated option values() returns every
      // value in the order given, while value() returns the last.
      QCommandLineOption raster { QStringLiteral( "raster" ), CommandLineText::tr( "Raster to classify; repeat it to stack the bands of several rasters." ),
                                  QStringLiteral( "PATH" ) };
      QCommandLineOption presence { QStringLiteral( "presence" ),
                                    CommandLineText::tr( "Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable." ),
                                    QStringLiteral( "PATH" ) };
      QCommandLineOption absence { QStringLiteral( "absence" ),
                                   CommandLineText::tr( "Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable." ),
                                   QStringLiteral( "PATH" ) };
      QCommandLineOption training {
        QStringLiteral( "training" ),
        CommandLineText::tr( "Vector layer whose features (points, lines or polygons) hold their class in --class-field: a file, or "
                             "PATH|layername=NAME; repeatable. The map then holds all their classes instead of presence and absence." ),
        QStringLiteral( "PATH" ) };
      QCommandLineOption classField {
        QStringLiteral( "class-field" ),
        CommandLineText::tr( "The field of the --training layers holding each feature's class: whole numbers 0..254, kept as the map's "
                             "codes, or text names, numbered 1..K in the order of their Unicode code points. Features whose class is "
                             "empty are left out and counted in the report." ),
        QStringLiteral( "NAME" ) };
      QCommandLineOption output { QStringLiteral( "output" ), CommandLineText::tr( "Output GeoTIFF (\".tif\" is appended when missing)." ),
                                  QStringLiteral( "PATH" ) };
      // The last argument is the default that value() returns when the option is absent. isSet()
      // stays false then, so the default does not count as an option given when --model refuses
      // the training options.
      QCommandLineOption algorithm { QStringLiteral( "algorithm" ), CommandLineText::tr( "dtree (decision tree, the default) or rtrees (random forest)." ),
                                     QStringLiteral( "NAME" ), QStringLiteral( "dtree" ) };
      // Only states the default: it is looked at when options are checked against each other, and
      // the request's discreteLabels depends on --no-discrete alone.
      QCommandLineOption discrete { QStringLiteral( "discrete" ),
                                    CommandLineText::tr( "Decision tree: output values are discrete class labels (the default)." ) };
      QCommandLineOption noDiscrete { QStringLiteral( "no-discrete" ),
                                      CommandLineText::tr( "Decision tree: treat band values and output as continuous (regression)." ) };
      // The model parameters: the depth and node size of the algorithm chosen, the forest's own three.
      QCommandLineOption maxDepth {
        QStringLiteral( "max-depth" ),
        CommandLineText::tr( "Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest)." )
          .arg( rangeText( RunOption::TreeMaxDepth ) )
          .arg( defaultOf( RunOption::TreeMaxDepth ) )
          .arg( defaultOf( RunOption::ForestMaxDepth ) ),
        QStringLiteral( "N" ) };
      // Serves both algorithms, as --max-depth does: --algorithm decides whether the value goes to
      // the tree's or to the forest's parameter, so the help names both defaults.
      QCommandLineOption minSamples { QStringLiteral( "min-samples" ),
                                      CommandLineText::tr( "A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest)." )
                                        .arg( rangeText( RunOption::TreeMinSamples ) )
                                        .arg( defaultOf( RunOption::TreeMinSamples ) )
                                        .arg( defaultOf( RunOption::ForestMinSamples ) ),
                                      QStringLiteral( "N" ) };
      // No default is handed to the parser here: an option that is not given is skipped by
      // readValues(), and the parameter keeps the value the request was created with.
      QCommandLineOption trees { QStringLiteral( "trees" ),
                                 CommandLineText::tr( "Random forest: the number of trees it grows (%1; default %2)." )
                                   .arg( rangeText( RunOption::ForestTrees ) )
                                   .arg( defaultOf( RunOption::ForestTrees ) ),
                                 QStringLiteral( "N" ) };
      QCommandLineOption splitVars {
        QStringLiteral( "split-vars" ),
        CommandLineText::tr( "Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of "
                             "the band count)." )
          .arg( rangeText( RunOption::ForestSplitVars ) )
          .arg( defaultOf( RunOption::ForestSplitVars ) ),
        QStringLiteral( "N" ) };
      QCommandLineOption seed { QStringLiteral( "seed" ),
                                CommandLineText::tr( "Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2)." )
                                  .arg( rangeText( RunOption::Seed ) )
                                  .arg( defaultOf( RunOption::Seed ) ),
                                QStringLiteral( "N" ) };
      QCommandLineOption model { QStringLiteral( "model" ),
                                 CommandLineText::tr( "Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of "
                                                      "training a model: --presence and --absence are not needed. The raster must have the bands, in "
                                                      "the same order, of the one the model was trained on." ),
                                 QStringLiteral( "FILE" ) };
      // One option sets two fields of the request: its presence turns the smoothing on, and its
      // value is the kernel size.
      QCommandLineOption smooth { QStringLiteral( "smooth" ),
                                  CommandLineText::tr( "Also write \"_smooth.tif\", the result generalised with a K x K median filter (K %1)." )
                                    .arg( rangeText( RunOption::KernelSize ) ),
                                  QStringLiteral( "K" ) };
      QCommandLineOption window {
        QStringLiteral( "window" ),
        CommandLineText::tr( "Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. "
                             "The output is georeferenced to the window; windows put together give the whole raster's files." ),
        QStringLiteral( "XOFF YOFF XSIZE YSIZE" ) };
      QCommandLineOption savePoints { QStringLiteral( "save-points" ), CommandLineText::tr( "Save the training points as \"_train_points.shp\"." ) };
      QCommandLineOption folds {
        QStringLiteral( "folds" ),
        CommandLineText::tr( "Estimate the accuracy by K-fold cross-validation grouped by training feature (%1; default %2; 0 for no estimate)." )
          .arg( rangeText( RunOption::Folds ) )
          .arg( defaultOf( RunOption::Folds ) ),
        QStringLiteral( "K" ), QString::number( defaultOf( RunOption::Folds ) ) };
      QCommandLineOption validatePresence { QStringLiteral( "validate-presence" ),
                                            CommandLineText::tr( "Vector layer of presence the map is scored on, never trained on; repeatable." ),
                                            QStringLiteral( "PATH" ) };
      QCommandLineOption validateAbsence { QStringLiteral( "validate-absence" ),
                                           CommandLineText::tr( "Vector layer of absence the map is scored on, never trained on; repeatable." ),
                                           QStringLiteral( "PATH" ) };
      QCommandLineOption validate {
        QStringLiteral( "validate" ),
        CommandLineText::tr( "Vector layer with a class field the map of a --training run is scored on, never trained on; repeatable." ),
        QStringLiteral( "PATH" ) };
      QCommandLineOption validateClassField { QStringLiteral( "validate-class-field" ),
                                              CommandLineText::tr( "The class field of the --validate layers (default: the --class-field)." ),
                                              QStringLiteral( "NAME" ) };
      QCommandLineOption balance {
        QStringLiteral( "balance" ),
        CommandLineText::tr( "Train on an equal number of samples of every class: as many as the smallest class has (at most "
                             "--max-samples), an even random subset of the larger classes drawn with the run's seed (--seed, or its default)." ) };
      QCommandLineOption probability {
        QStringLiteral( "probability" ),
        CommandLineText::tr( "Also write \"_probability.tif\": per pixel the percentage of the forest's trees voting presence, or of presence "
                             "among the training samples in the tree's leaf (0-100; 255 where the map has no value)." ) };
      QCommandLineOption trainOnly {
        QStringLiteral( "train-only" ),
        CommandLineText::tr( "Only train the model and save it at the output's name (NAME_tree.yaml or NAME_forest.yaml, with "
                             "NAME_report.json), without classifying the raster; --model then applies it, for example to every tile of a "
                             "large mosaic." ) };
      QCommandLineOption noData {
        QStringLiteral( "nodata" ),
        CommandLineText::tr( "No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); \"none\" "
                             "ignores the %1 setting." )
          .arg( QLatin1String( RunOptions::rowOf( RunOption::NoDataValue ).name ) ),
        QStringLiteral( "V" ) };
      // The default is only told in the help text: without the option the value comes from
      // maxSamplesPerClassSetting().
      QCommandLineOption maxSamples {
        QStringLiteral( "max-samples" ),
        CommandLineText::tr( "Most training samples per class (default %1, or the %2 setting); a class with more is trained on an even "
                             "random subset, the same on every run. 0: no limit." )
          .arg( defaultOf( RunOption::MaxSamplesPerClass ) )
          .arg( QLatin1String( RunOptions::rowOf( RunOption::MaxSamplesPerClass ).name ) ),
        QStringLiteral( "N" ) };
      QCommandLineOption quiet { QStringLiteral( "quiet" ), CommandLineText::tr( "Print no progress and no summary." ) };
      QCommandLineOption verbose { QStringLiteral( "verbose" ), CommandLineText::tr( "Also print the run's diagnostic lines." ) };

      // Runs after all the option members are built, so they can be registered together. The
      // parser finds an option by its name, so the members serve as keys for isSet() and value()
      // afterwards.
      Options()
      {
        parser.setApplicationDescription(
          CommandLineText::tr( "Classifies rasters with a decision tree or a random forest trained on presence and absence layers, "
                               "or on layers whose features hold their class in a field, and writes a one-band 8-bit GeoTIFF of the "
                               "predictions." ) );
        // An option declared above but left out of this list is unknown to the parser, which then
        // refuses it on the command line.
        parser.addOptions( { raster,
                             presence,
                             absence,
                             output,
                             algorithm,
                             discrete,
                             noDiscrete,
                             maxDepth,
                             minSamples,
                             trees,
                             splitVars,
                             seed,
                             model,
                             smooth,
                             window,
                             savePoints,
                             folds,
                             training,
                             classField,
                             validatePresence,
                             validateAbsence,
                             validate,
                             validateClassField,
                             balance,
                             probability,
                             trainOnly,
                             noData,
                             maxSamples,
                             quiet,
                             verbose } );
      }

      //! The option that sets \a parameter.
      const QCommandLineOption &parameterOption( Parameter parameter ) const
      {
        // The tree's and the forest's depth share one option, and so do their node sizes. The way
        // back from the option to the parameter is therefore not unique: readValues() has to
        // choose the parameter by the algorithm.
        switch ( parameter )
        {
          case Parameter::TreeMaxDepth:
          case Parameter::ForestMaxDepth:
            return maxDepth;
          case Parameter::TreeMinSamples:
          case Parameter::ForestMinSamples:
            return minSamples;
          case Parameter::ForestTrees:
            return trees;
          case Parameter::ForestSplitVars:
            return splitVars;
          // The seed leaves the switch for the return below it, which gives the function a result
          // on every path without a default that would hide a missing parameter from the compiler.
          case Parameter::Seed:
            break;
        }
        return seed;
      }

      //! The option that sets \a option; nullptr for one the command line does not set.
      const QCommandLineOption *optionOf( RunOption option ) const
      {
        // The model parameters are sorted out first, through the table's own mapping; the switch
        // handles only what is no model parameter. The pointer returned points to a member of this
        // object and is valid only as long as the object lives.
        if ( const std::optional<Parameter> parameter = RunOptions::parameter( option ) )
          return &parameterOption( *parameter );
        switch ( option )
        {
          case RunOption::KernelSize:
            return &smooth;
          case RunOption::Folds:
            return &folds;
          case RunOption::MaxSamplesPerClass:
            return &maxSamples;
          case RunOption::NoDataValue:
            return &noData;
          // One option sets all four rows, so whichever value of the window is refused, the caller
          // gets --window.
          case RunOption::WindowXOffset:
          case RunOption::WindowYOffset:
          case RunOption::WindowWidth:
          case RunOption::WindowHeight:
            return &window;
          default:
            break;
        }
        return nullptr;
      }
  };

  // Takes the first name of the option, which for those registered in the constructor's list is
  // their only, long one: "max-depth" becomes "--max-depth".
  QString optionName( const QCommandLineOption &option )
  {
    return QStringLiteral( "--" ) + option.names().first();
  }

  /**
   * Joins the four values after each "--window" into one "--window=XOFF YOFF XSIZE YSIZE", so that
   * the parser takes them as the option's value; a "--window" with fewer values is left as it is.
   */
  QStringList joinWindowValues( const QStringList &arguments )
  {
    QStringList joined;
    for ( int i = 0; i < arguments.size(); ++i )
    {
      // The condition makes sure that four arguments follow. For the program name and "--window 0
      // 0 512 512" the list has 6 entries and i is 1: 1 + 4 < 6 holds, and "--window=0 0 512 512"
      // is added. The four are taken unread, since parseWindow() judges them later; a negative
      // number among them thus stays part of the value instead of being read as an option. A value
      // already written with "=" does not match here and passes through unchanged.
      if ( arguments[i] == QLatin1String( "--window" ) && i + 4 < arguments.size() )
      {
        joined << QStringLiteral( "--window=" ) + arguments.mid( i + 1, 4 ).join( QLatin1Char( ' ' ) );
        // Skips the four values; the loop's own step then moves on to the argument after them.
        i += 4;
      }
      else
      {
        joined << arguments[i];
      }
    }
    return joined;
  }

  //! The usage line of --window, with the least each of its values takes.
  QString windowUsage()
  {
    // Reads one row for both offsets and one for both sizes, so the text holds only while the X
    // and Y rows have the same minimum.
    return CommandLineText::tr( "--window takes four whole numbers: XOFF YOFF (%1 or more) XSIZE YSIZE (%2 or more)." )
      .arg( RunOptions::rowOf( RunOption::WindowXOffset ).minimum )
      .arg( RunOptions::rowOf( RunOption::WindowWidth ).minimum );
  }

  /**
   * Reads "XOFF YOFF XSIZE YSIZE" into \a window; false when they are not four whole numbers or one
   * is outside its row of the table. Four zeros are a window too, which the request cannot tell
   * from no window: checked here.
   */
  bool parseWindow( const QString &text, RasterWindow *window )
  {
    // Empty parts are skipped, so a quoted value with several spaces between its numbers is read
    // like the joined one.
    const QStringList parts = text.split( QLatin1Char( ' ' ), Qt::SkipEmptyParts );
    if ( parts.size() != 4 )
      return false;
    int values[4];
    // The rows stand in the order of the values in the text, so that each number is tested against
    // the row of its own meaning.
    const RunOption rows[4] = { RunOption::WindowXOffset, RunOption::WindowYOffset, RunOption::WindowWidth, RunOption::WindowHeight };
    // All four values are read and tested before the window is written, so on false the caller's
    // window is unchanged. A fraction such as "12.5" or a number too large for an int fails in
    // toInt().
    for ( int i = 0; i < 4; ++i )
    {
      bool ok = false;
      values[i] = parts[i].toInt( &ok );
      if ( !ok || !RunOptions::rowOf( rows[i] ).accepts( values[i] ) )
        return false;
    }
    *window = { values[0], values[1], values[2], values[3] };
    return true;
  }

  /**
   * The checks of the layers with a class field and their options: the two kinds of training and
   * validation layers do not mix, and a class field goes with its layers. Returns the usage
   * error, or an empty text.
   */
  QString classFieldError( const Options &o, const QCommandLineParser &parser )
  {
    const bool training = parser.isSet( o.training );
    // The two branches are the two kinds of run. With --training, the presence and absence options
    // and regression are refused; without it, the options that only make sense with a class field
    // are.
    if ( training )
    {
      for ( const QCommandLineOption *option : { &o.presence, &o.absence } )
      {
        if ( parser.isSet( *option ) )
          return CommandLineText::tr( "--training takes layers with a class field and %1 presence or absence layers: a run is trained from one kind. Leave out "
                                      "%1, or --training." )
            .arg( optionName( *option ) );
      }
      // Only asks whether the option is there; a name that is blank is caught further down, for
      // both field options at once.
      if ( !parser.isSet( o.classField ) )
        return CommandLineText::tr( "--training needs --class-field NAME, the field that holds each feature's class." );
      if ( parser.isSet( o.noDiscrete ) )
        return CommandLineText::tr( "--no-discrete trains a regression tree, and a run from --training layers trains a classifier of their classes: leave out "
                                    "--no-discrete." );
      for ( const QCommandLineOption *option : { &o.validatePresence, &o.validateAbsence } )
      {
        if ( parser.isSet( *option ) )
          return CommandLineText::tr( "%1 scores a presence and absence run: score a run from --training layers with --validate PATH." )
            .arg( optionName( *option ) );
      }
    }
    else
    {
      if ( parser.isSet( o.classField ) )
        return CommandLineText::tr( "--class-field names the class field of the --training layers: add --training PATH, or leave out --class-field." );
      if ( parser.isSet( o.validate ) )
        return CommandLineText::tr(
          "--validate takes layers with a class field, which score a run from --training layers: score a presence and absence run with "
          "--validate-presence and --validate-absence." );
    }
    // Applies to both kinds of run. Without --training a --validate has already been refused
    // above, so there a --validate-class-field always ends here.
    if ( parser.isSet( o.validateClassField ) && !parser.isSet( o.validate ) )
      return CommandLineText::tr(
        "--validate-class-field names the class field of the --validate layers: add --validate PATH, or leave out --validate-class-field." );
    for ( const QCommandLineOption *option : { &o.classField, &o.validateClassField } )
    {
      // A name of spaces only counts as set, but parseCommandLine() trims it, and the request
      // would then hold the same empty text as when no field is given.
      if ( parser.isSet( *option ) && parser.value( *option ).trimmed().isEmpty() )
        return CommandLineText::tr( "%1 takes the name of a field." ).arg( optionName( *option ) );
    }
    return QString();
  }

  /**
   * The checks of the options given together, before any value: what the command line cannot
   * take. Returns the usage error, or an empty text.
   */
  QString combinationError( const Options &o, const QCommandLineParser &parser )
  {
    // The order of the checks decides which error is reported when there are several, since each
    // one returns at once: what every run needs comes first.
    if ( parser.values( o.raster ).isEmpty() )
      return CommandLineText::tr( "No raster given: use --raster PATH." );
    if ( !parser.isSet( o.output ) )
      return CommandLineText::tr( "No output file given: use --output PATH." );
    // Tested on the text as typed, before outputFileName() gets it. For "maps/" the message
    // proposes "maps/result.tif", for ".." it proposes "../result.tif".
    const QString output = parser.value( o.output );
    if ( output.endsWith( QLatin1Char( '/' ) ) || QFileInfo( output ).fileName() == QLatin1String( "." ) ||
         QFileInfo( output ).fileName() == QLatin1String( ".." ) )
      return CommandLineText::tr( "--output %1 names a folder: give the output file's name, such as %2." )
        .arg( output, QDir( output ).filePath( QStringLiteral( "result.tif" ) ) );
    // Also refuses --model together with --train-only, so the branch for --model below never sees
    // the two together.
    for ( const QCommandLineOption *option : { &o.model, &o.smooth, &o.window, &o.probability } )
    {
      if ( parser.isSet( o.trainOnly ) && parser.isSet( *option ) )
        return CommandLineText::tr( "--train-only writes no classified raster: leave out %1." ).arg( optionName( *option ) );
    }
    if ( parser.isSet( o.model ) )
    {
      // "--model=" counts as set but has an empty value, and an empty modelPath is also what the
      // request gets when no model is given.
      if ( parser.value( o.model ).isEmpty() )
        return CommandLineText::tr( "--model takes the path of a tree or forest file." );
      // What only training uses would be ignored: it is refused instead.
      for ( const QCommandLineOption *option : { &o.presence,        &o.absence,    &o.training,           &o.classField, &o.algorithm,
                                                 &o.discrete,        &o.noDiscrete, &o.savePoints,         &o.folds,      &o.validatePresence,
                                                 &o.validateAbsence, &o.validate,   &o.validateClassField, &o.balance,    &o.maxDepth,
                                                 &o.minSamples,      &o.trees,      &o.splitVars,          &o.seed,       &o.maxSamples } )
      {
        // isSet() is true only for options really on the command line, so --algorithm and --folds
        // do not trip this check through the default values they carry.
        if ( parser.isSet( *option ) )
          return CommandLineText::tr( "%1 is for training a model, and --model applies a saved one: leave out %1." ).arg( optionName( *option ) );
      }
    }
    else if ( !parser.isSet( o.training ) && ( parser.values( o.presence ).isEmpty() || parser.values( o.absence ).isEmpty() ) )
    {
      // A run from --training layers skips this branch: it needs neither list, and
      // classFieldError() refuses them if they are given.
      return CommandLineText::tr( "Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH." );
    }
    // After a --model this finds nothing, because the loop above has already refused each option
    // it looks at.
    const QString classes = classFieldError( o, parser );
    if ( !classes.isEmpty() )
      return classes;
    // The comparison is exact, so "RTREES" is refused. readValues() relies on this check: it takes
    // every name other than "rtrees" for the decision tree.
    const QString algorithm = parser.value( o.algorithm );
    if ( algorithm != QLatin1String( "dtree" ) && algorithm != QLatin1String( "rtrees" ) )
      return CommandLineText::tr( "Unknown algorithm \"%1\": use dtree or rtrees." ).arg( algorithm );
    if ( parser.isSet( o.discrete ) && parser.isSet( o.noDiscrete ) )
      return CommandLineText::tr( "--discrete and --no-discrete exclude each other." );
    return QString();
  }

  /**
   * Reads the values of the options given into \a command's request: a number that is no number is
   * a usage error, returned; ranges are the gate's (checkRunRequest()).
   */
  QString readValues( const Options &o, const QCommandLineParser &parser, CommandLine &command )
  {
    // The request is filled while the values are read, so after an error it is only partly set;
    // the caller must drop it when a text is returned.
    RunRequest &request = command.request;
    const bool forest = parser.value( o.algorithm ) == QLatin1String( "rtrees" );
    request.algorithm = forest ? ClassifierAlgorithm::RandomForest : ClassifierAlgorithm::DecisionTree;
    // Depth and node size are chosen by the algorithm, the other three are the forest's. With
    // "--algorithm rtrees --max-depth 8" ForestMaxDepth becomes 8 and TreeMaxDepth keeps its
    // default.
    const QList<Parameter> parameters { forest ? Parameter::ForestMaxDepth : Parameter::TreeMaxDepth,
                                        forest ? Parameter::ForestMinSamples : Parameter::TreeMinSamples, Parameter::ForestTrees, Parameter::ForestSplitVars,
                                        Parameter::Seed };
    for ( const Parameter parameter : parameters )
    {
      const QCommandLineOption &option = o.parameterOption( parameter );
      if ( !parser.isSet( option ) )
        continue;
      // The forest's own parameters stay in the list for a tree too, so that "--trees 50" without
      // "--algorithm rtrees" is an error rather than being ignored without a word.
      const bool forestOnly = parameter == Parameter::ForestTrees || parameter == Parameter::ForestSplitVars || parameter == Parameter::Seed;
      if ( forestOnly && !forest )
        return CommandLineText::tr( "%1 is a parameter of the random forest: add --algorithm rtrees, or leave out %1." ).arg( optionName( option ) );
      bool ok = false;
      // toInt() wants the whole text to be a number that fits an int: "1.5", "12abc" and an empty
      // value all fail. Whether the number is in range is left to checkRunRequest().
      const int value = parser.value( option ).toInt( &ok );
      if ( !ok )
        return CommandLineText::tr( "%1 takes a whole number, not \"%2\"." ).arg( optionName( option ), parser.value( option ) );
      request.parameters.setValue( parameter, value );
    }
    if ( parser.isSet( o.smooth ) )
    {
      bool ok = false;
      // The conversion writes 0 into the request when it fails; the error returned next keeps that
      // 0 from being used.
      request.kernelSize = parser.value( o.smooth ).toInt( &ok );
      if ( !ok )
        return RunOptions::rowOf( RunOption::KernelSize ).requirement();
      request.smooth = true;
    }
    // Comes before the check for stray arguments on purpose of the message: with "--window 0 0
    // 512" at the end of the line nothing is joined, the parser takes "0" as the value and leaves
    // "0" and "512" over. The usage of --window explains that better than an unexpected argument.
    if ( parser.isSet( o.window ) && !parseWindow( parser.value( o.window ), &request.window ) )
      return windowUsage();
    if ( parser.isSet( o.window ) && parser.values( o.raster ).size() > 1 )
      return CommandLineText::tr( "--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate)." );
    // Catches values without an option, such as the second file in "--raster a.tif b.tif": an
    // option takes one value each time, so b.tif would otherwise be left out of the stack
    // unnoticed.
    if ( !parser.positionalArguments().isEmpty() )
      return CommandLineText::tr( "Unexpected argument \"%1\"." ).arg( parser.positionalArguments().first() );
    bool foldsOk = false;
    // Needs no isSet(): without the option value() returns the table's default as text, which
    // converts like a typed number.
    request.folds = parser.value( o.folds ).toInt( &foldsOk );
    if ( !foldsOk )
      return RunOptions::rowOf( RunOption::Folds ).requirement();
    // The setting is the starting value and the option replaces it, so the setting is in force
    // only when --nodata is absent.
    request.noDataValue = NoDataValues::fromSettings();
    if ( parser.isSet( o.noData ) )
    {
      const QString value = parser.value( o.noData ).trimmed();
      bool ok = false;
      const double number = value.toDouble( &ok );
      if ( !ok && value != QLatin1String( "none" ) )
        return CommandLineText::tr( "The no-data value \"%1\" is not a number: use --nodata V with a number, or --nodata none." ).arg( value );
      // Only "none" gets here without being a number. It clears the value, so a no-data value from
      // the settings is dropped too, whereas "--nodata 0" sets a real value of 0.
      request.noDataValue = ok ? std::optional<double>( number ) : std::nullopt;
    }
    request.maxSamplesPerClass = maxSamplesPerClassSetting();
    if ( parser.isSet( o.maxSamples ) )
    {
      bool ok = false;
      // Read as a long long, so a limit above the range of an int is still taken as a number. As
      // with --nodata, the option replaces the setting read before.
      request.maxSamplesPerClass = parser.value( o.maxSamples ).toLongLong( &ok );
      if ( !ok )
        return RunOptions::rowOf( RunOption::MaxSamplesPerClass ).requirement();
    }
    return QString();
  }
} // namespace

// The result counts only when its usageError is empty, so callers ask ok() first. A help or
// version request returns with nothing else of the command filled in.
ParsedCommandLine parseCommandLine( const QStringList &arguments )
{
  ParsedCommandLine parsed;
  // The help texts are translated while this object is built, so the translators must be installed
  // before the call, as main() does.
  Options o;
  QCommandLineParser &parser = o.parser;
  // Parsed by hand rather than with process(), which exits without cleaning up after QGIS.
  if ( !parser.parse( joinWindowValues( arguments ) ) )
  {
    // The parser's own message, for example for an unknown option or a missing value. It comes
    // before help is looked at, so --help beside an unknown option gives the error.
    parsed.usageError = parser.errorText();
    return parsed;
  }
  CommandLine &command = parsed.command;
  command.help = parser.isSet( o.help );
  command.version = parser.isSet( o.version );
  // Returns before the checks, so that "--help" alone is not refused for its missing --raster and
  // --output.
  if ( command.help || command.version )
    return parsed;
  command.quiet = parser.isSet( o.quiet );
  command.verbose = parser.isSet( o.verbose );

  // The combinations go first because readValues() takes the name of the algorithm as already
  // checked. It runs only when they raised no error, so the first message is not overwritten.
  parsed.usageError = combinationError( o, parser );
  if ( parsed.usageError.isEmpty() )
    parsed.usageError = readValues( o, parser, command );
  if ( !parsed.ok() )
    return parsed;

  RunRequest &request = command.request;
  // Keeps the order of the command line. Only the last suffix is cut from the name:
  // "tiles/n45.e007.tif" is called "n45.e007".
  for ( const QString &path : parser.values( o.raster ) )
    request.rasters << RasterSource { QFileInfo( path ).completeBaseName(), path };
  // The layers stay in the command as the texts typed, with any "|layername=NAME" part; the
  // request itself gets only the names of the class fields.
  command.presence = parser.values( o.presence );
  command.absence = parser.values( o.absence );
  command.validationPresence = parser.values( o.validatePresence );
  command.validationAbsence = parser.values( o.validateAbsence );
  command.training = parser.values( o.training );
  command.validation = parser.values( o.validate );
  // Trimmed just as in classFieldError(), so the name tested there is the name used. Both field
  // names are empty when their option is absent.
  request.classField = parser.value( o.classField ).trimmed();
  request.validationClassField = parser.value( o.validateClassField ).trimmed();
  request.balance = parser.isSet( o.balance );
  request.outputPath = outputFileName( parser.value( o.output ) );
  request.discreteLabels = !parser.isSet( o.noDiscrete );
  // Empty without --model.
  request.modelPath = parser.value( o.model );
  request.savePoints = parser.isSet( o.savePoints );
  request.probability = parser.isSet( o.probability );
  request.trainOnly = parser.isSet( o.trainOnly );

  // A value out of range is a usage error too: the run's own gate, before anything is read.
  RunOption refused = RunOption::KernelSize;
  // Tests the request as a whole, so it must come after every field is set. On failure it returns
  // the message and names the row concerned in refused, whose starting value carries no meaning.
  const StepResult checked = checkRunRequest( request, &refused );
  if ( !checked.ok() )
  {
    // The option gives the message its form: a refused window gets the full usage line of
    // --window, a model parameter gets its option in front ("--max-depth: ..."), and the rest,
    // rows without an option included, get the message alone.
    const QCommandLineOption *option = o.optionOf( refused );
    if ( option == &o.window )
      parsed.usageError = windowUsage();
    else if ( RunOptions::parameter( refused ) && option )
      parsed.usageError = QStringLiteral( "%1: %2" ).arg( optionName( *option ), checked.message() );
    else
      parsed.usageError = checked.message();
  }
  return parsed;
}

QString commandLineHelp()
{
  // Builds a fresh set of options for the text; the temporary lives until helpText() has returned
  // its string.
  return Options().parser.helpText();
}

// Names the option for a row as it would be typed, in backquotes: Folds gives "`--folds K`", and
// any of the four window rows gives "`--window XOFF YOFF XSIZE YSIZE`". The text is empty for a
// row the command line does not set.
QString commandLineUsage( RunOption option )
{
  // Kept in a variable because the pointer from optionOf() points into it.
  const Options o;
  const QCommandLineOption *set = o.optionOf( option );
  if ( !set )
    return QString();
  QString usage = QStringLiteral( "`%1 %2`" ).arg( optionName( *set ), set->valueName() );
  // These two rows share their option with the tree, and without the addition the option would set
  // the tree's value.
  if ( option == RunOption::ForestMaxDepth || option == RunOption::ForestMinSamples )
    usage += CommandLineText::tr( " with `--algorithm rtrees`" );
  return usage;
}
