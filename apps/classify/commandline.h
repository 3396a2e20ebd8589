#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>
#include <QStringList>

#include "runoptions.h"
#include "runrequest.h"

/**
 * What arbolux-classify's arguments ask for: the run's request with every value, the layers to
 * open into it, and the flags of the command line alone.
 */
struct CommandLine
{
    //! The run: rasters, output, algorithm, parameters and options; its layers are opened by openInputs()
    RunRequest request;
    QStringList presence;           //!< --presence: layer URIs, "PATH" or "PATH|layername=NAME"
    QStringList absence;            //!< --absence
    QStringList validationPresence; //!< --validate-presence
    QStringList validationAbsence;  //!< --validate-absence
    QStringList training;           //!< --training: layers with a class field (--class-field)
    QStringList validation;         //!< --validate: validation layers with a class field
    bool quiet = false;             //!< --quiet: no progress and no summary
    bool verbose = false;           //!< --verbose: the run's diagnostic lines and GDAL's messages too
    bool help = false;              //!< --help: print commandLineHelp() and run nothing
    bool version = false;           //!< --version or -v: print the version and run nothing
};

//! The arguments parsed, or the usage error they make.
struct ParsedCommandLine
{
    CommandLine command;
    QString usageError; //!< empty when the arguments can run

    //! Returns true when the arguments make no usage error.
    bool ok() const { return usageError.isEmpty(); }
};

/**
 * Parses \a arguments (the program's name first) into a CommandLine, reading nothing but the
 * settings that give defaults (noDataValue, maxSamplesPerClass). A usage error, which exits 2,
 * is any argument the command line cannot take: an unknown option, a missing --raster, --output
 * or layer, options that exclude each other or would be ignored (--training with --presence or
 * --absence, --no-discrete or presence and absence validation layers; --validate without
 * --training; a class field without its layers), a number that is no number, and a value
 * outside its range (checkRunRequest() on the request parsed). With --help or --version nothing
 * else is checked.
 */
ParsedCommandLine parseCommandLine( const QStringList &arguments );

//! Returns the text of --help: every option, with the ranges and defaults of the table of options.
QString commandLineHelp();

/**
 * Returns how the command line sets \a option, as a README's table shows it ("`--max-depth N`",
 * "`--max-depth N` with `--algorithm rtrees`"); empty for an option it does not set.
 */
QString commandLineUsage( RunOption option );

#endif // COMMANDLINE_H
