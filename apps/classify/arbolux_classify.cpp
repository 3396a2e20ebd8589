// arbolux-classify: classifies rasters from presence and absence layers without any widget,
// through the same run as the QGIS dialog, so the files it writes are the dialog's. The options
// are parsed by parseCommandLine() and run by runCommandLine(); this is the process around them.

#include <csignal>
#include <cstdio>

#include <QFile>

#include <cpl_error.h>
#include <gdal_priv.h>

#include <opencv2/core/version.hpp>

#include <qgsapplication.h>
#include <qgsconfig.h>
#include <qgsproviderregistry.h>

#include "arboluxtranslator.h"
#include "arboluxversion.h"
#include "commandline.h"
#include "commandlinerun.h"
#include "headlessplatform.h"
#include "runfeedback.h"
#include "workdirectory.h"

namespace
{
  constexpr int EXIT_RUN_FAILED = 1;
  constexpr int EXIT_USAGE = 2;

  bool sVerbose = false;

  // The run's feedback, for the signal handler; the signal that cancelled it.
  RunFeedback *sFeedback = nullptr;
  volatile std::sig_atomic_t sSignal = 0;

  //! The signals that cancel a run: Ctrl+C, a termination request, the terminal or SSH session closed.
  constexpr int CANCELLING_SIGNALS[] = { SIGINT, SIGTERM, SIGHUP };

  /**
   * Ctrl+C, a termination request or a closed terminal cancels the run, which then removes what
   * it wrote. A second one ends the process at once (what it leaves under temporary names, the
   * next run removes).
   */
  extern "C" void cancelOnSignal( int signal )
  {
    sSignal = signal;
    if ( sFeedback )
      sFeedback->cancel();
    std::signal( signal, SIG_DFL );
  }

  //! Keeps the run's diagnostic lines (and Qt's chatter) off the terminal unless --verbose is given.
  void messageHandler( QtMsgType type, const QMessageLogContext &, const QString &message )
  {
    if ( !sVerbose && ( type == QtDebugMsg || type == QtInfoMsg || message.startsWith( QLatin1String( "QStandardPaths:" ) ) ) )
      return;
    std::fprintf( stderr, "%s\n", message.toLocal8Bit().constData() );
  }
} // namespace

int main( int argc, char *argv[] )
{
  qInstallMessageHandler( messageHandler );
  // A reader that went away ("| head -1") or a file size limit ("ulimit -f") makes the write
  // fail, which the run reports and rolls back, instead of killing the process before it can.
  std::signal( SIGPIPE, SIG_IGN );
  std::signal( SIGXFSZ, SIG_IGN );
  // Runs on servers and in batch jobs and shows no window: without a display, or with one that
  // cannot be reached, any other platform would abort the application.
  useOffscreenPlatform();
  // What this process keeps in the temporary folder (the stacked rasters, QGIS's and Qt's own
  // folders) goes into a folder of its own, removed at exit; after a kill, the next run removes it.
  WorkDirectory::removeLeftovers();
  const WorkDirectory processTemp;
  if ( processTemp.isValid() )
    qputenv( "TMPDIR", QFile::encodeName( processTemp.path() ) );
  QgsApplication app( argc, argv, false );
  QCoreApplication::setApplicationName( QStringLiteral( "arbolux-classify" ) );
  // Messages in the language of the C library's locale (LC_ALL, LC_MESSAGES, LANG), Qt's own
  // (the options' parser) included.
  const QString language = ArboluxTranslator::messagesLanguage();
  ArboluxTranslator::install( language, ArboluxTranslator::programFolders( QCoreApplication::applicationDirPath() ) );
  ArboluxTranslator::installQt( language );

  const ParsedCommandLine parsed = parseCommandLine( QCoreApplication::arguments() );
  if ( !parsed.ok() )
  {
    printCommandLineError( parsed.usageError );
    return EXIT_USAGE;
  }
  if ( parsed.command.version )
  {
    std::printf( "arbolux-classify (Arbolux) %s\nBuilt with QGIS %d.%d.%d, GDAL %s, OpenCV %s.\n"
                 "Copyright (C) 2026-2027 the Arbolux contributors. License GPL-2.0-or-later.\n",
                 ARBOLUX_VERSION, _QGIS_VERSION_INT / 10000, _QGIS_VERSION_INT / 100 % 100, _QGIS_VERSION_INT % 100, GDAL_RELEASE_NAME, CV_VERSION );
    return 0;
  }
  if ( parsed.command.help )
  {
    std::fputs( commandLineHelp().toLocal8Bit().constData(), stdout );
    return 0;
  }
  sVerbose = parsed.command.verbose;

  // From here on Ctrl+C, a termination request or a closed terminal cancels the run (also one not
  // started yet).
  RunFeedback feedback;
  sFeedback = &feedback;
  for ( const int number : CANCELLING_SIGNALS )
    std::signal( number, cancelOnSignal );

  // Only what a run needs of QGIS: the provider registry with its built-in providers (OGR for the
  // layers QGIS opens, memory for the training points). initQgis() would also load every provider
  // plug-in and set up the authentication database, styles and network access, which costs most of
  // the start-up and writes a profile into the user's home.
  QgsProviderRegistry::instance();
  GDALAllRegister();
  // GDAL's reasons are part of the run's own messages; unless asked, don't print them twice.
  if ( !sVerbose )
    CPLSetErrorHandler( CPLQuietErrorHandler );

  const StepResult result = runCommandLine( parsed.command, feedback );
  int rc = 0;
  if ( !result.ok() )
  {
    printCommandLineError( result.message() );
    rc = result.isCancelled() && sSignal ? 128 + sSignal : EXIT_RUN_FAILED;
  }

  for ( const int number : CANCELLING_SIGNALS )
    std::signal( number, SIG_DFL );
  sFeedback = nullptr;
  QgsApplication::exitQgis();
  return rc;
}
