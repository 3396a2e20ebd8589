/*
 * Picks the language QGIS runs in and has the matching translation installed, searching relative
 * to the folder of the loaded library.
 */
#include "plugintranslation.h"

#include <dlfcn.h>

#include <QFileInfo>

#include <qgsapplication.h>
#include <qgssettings.h>

#include "arboluxtranslator.h"

namespace
{
  //! The folder of the library this code is in (QGIS's plug-in folder once installed).
  QString libraryFolder()
  {
    // Its address lies inside this library, so dladdr() reports the library's file and not the
    // host program's.
    static const char marker = 0;
    Dl_info info;
    if ( dladdr( &marker, &info ) == 0 || !info.dli_fname )
      return QString();
    return QFileInfo( QString::fromLocal8Bit( info.dli_fname ) ).canonicalPath();
  }
} // namespace

QString qgisLanguage()
{
  if ( const QgsApplication *app = qobject_cast<QgsApplication *>( QCoreApplication::instance() ) )
  {
    if ( !app->translation().isEmpty() )
      return app->translation();
  }
  // Reached when there is no QgsApplication yet or it holds no translation.
  const QString user = QgsSettings().value( QStringLiteral( "locale/userLocale" ) ).toString();
  return user.isEmpty() ? QgsApplication::locale() : user;
}

QString installPluginTranslation()
{
  // An unknown folder ends the search before a language is even asked for.
  const QString folder = libraryFolder();
  if ( folder.isEmpty() )
    return QString();
  return ArboluxTranslator::install( qgisLanguage(), ArboluxTranslator::pluginFolders( folder ) );
}
