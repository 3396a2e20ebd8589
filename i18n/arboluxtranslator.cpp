#include "arboluxtranslator.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{
  //! "pt-BR", "pt_BR.UTF-8", "de_DE@euro" -> "pt_BR", "pt_BR", "de_DE".
  QString normalised( const QString &language )
  {
    QString code = language.trimmed();
    code = code.left( code.indexOf( QLatin1Char( '.' ) ) );
    code = code.left( code.indexOf( QLatin1Char( '@' ) ) );
    code.replace( QLatin1Char( '-' ), QLatin1Char( '_' ) );
    return code;
  }

  //! True for the languages whose texts are the English of the code: English, "C" and "POSIX".
  bool isEnglish( const QString &code )
  {
    const QString base = code.section( QLatin1Char( '_' ), 0, 0 ).toLower();
    return base.isEmpty() || base == QLatin1String( "c" ) || base == QLatin1String( "posix" ) || base == QLatin1String( "en" );
  }

  //! The translator this process installed; replaced by a later install().
  std::unique_ptr<QTranslator> &installed()
  {
    static std::unique_ptr<QTranslator> translator;
    return translator;
  }

  //! Qt's own translator this process installed; replaced by a later installQt().
  std::unique_ptr<QTranslator> &installedQt()
  {
    static std::unique_ptr<QTranslator> translator;
    return translator;
  }

  QStringList foldersFrom( const QString &binaryFolder, const char *installedRelative )
  {
    const QDir here( binaryFolder );
    // The build tree keeps the programs in build/apps and the plug-in in build/qgis-plugins.
    return { QDir::cleanPath( here.filePath( QString::fromUtf8( installedRelative ) ) ), QDir::cleanPath( here.filePath( QStringLiteral( "../i18n" ) ) ) };
  }
} // namespace

QString ArboluxTranslator::fileFor( const QString &language, const QString &folder )
{
  const QString code = normalised( language );
  if ( isEnglish( code ) )
    return QString();
  const QString base = code.section( QLatin1Char( '_' ), 0, 0 ).toLower();
  const QDir dir( folder );
  for ( const QString &name : { QStringLiteral( "arbolux_%1.qm" ).arg( code ), QStringLiteral( "arbolux_%1.qm" ).arg( base ) } )
  {
    if ( QFileInfo( dir.filePath( name ) ).isFile() )
      return dir.filePath( name );
  }
  // "pt" alone takes the one Portuguese there is, "pt_BR".
  const QStringList regional = dir.entryList( { QStringLiteral( "arbolux_%1_*.qm" ).arg( base ) }, QDir::Files, QDir::Name );
  return regional.isEmpty() ? QString() : dir.filePath( regional.first() );
}

QString ArboluxTranslator::install( const QString &language, const QStringList &folders )
{
  for ( const QString &folder : folders )
  {
    const QString file = fileFor( language, folder );
    if ( file.isEmpty() )
      continue;
    auto translator = std::make_unique<QTranslator>();
    if ( !translator->load( file ) )
      continue;
    // The old one leaves the application when it is destroyed.
    installed() = std::move( translator );
    QCoreApplication::installTranslator( installed().get() );
    return file;
  }
  return QString();
}

QString ArboluxTranslator::installQt( const QString &language )
{
  const QString code = normalised( language );
  if ( isEnglish( code ) )
    return QString();
  // load() tries qtbase_pt_BR.qm, then qtbase_pt.qm.
  auto translator = std::make_unique<QTranslator>();
  if ( !translator->load( QStringLiteral( "qtbase_" ) + code, QLibraryInfo::location( QLibraryInfo::TranslationsPath ) ) )
    return QString();
  installedQt() = std::move( translator );
  QCoreApplication::installTranslator( installedQt().get() );
  return installedQt()->filePath();
}

QString ArboluxTranslator::messagesLanguage()
{
  for ( const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" } )
  {
    const QString value = qEnvironmentVariable( variable );
    if ( !value.isEmpty() )
      return value;
  }
  return QString();
}

QStringList ArboluxTranslator::programFolders( const QString &programFolder )
{
  return foldersFrom( programFolder, ARBOLUX_TRANSLATIONS_FROM_PROGRAMS );
}

QStringList ArboluxTranslator::pluginFolders( const QString &libraryFolder )
{
  return foldersFrom( libraryFolder, ARBOLUX_TRANSLATIONS_FROM_PLUGINS );
}
