#include "companionpath.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "enginetext.h"

QString companionPath( const QString &outputPath, const QString &suffix )
{
  const QFileInfo info( outputPath );
  return info.absoluteDir().absolutePath() + QStringLiteral( "/" ) + info.baseName() + suffix;
}

QStringList shapefileParts( const QString &shpPath )
{
  const QString stem = shpPath.left( shpPath.size() - 4 );
  QStringList parts;
  for ( const char *extension : { ".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".sbn", ".sbx", ".qpj", ".shp.xml" } )
    parts << stem + QLatin1String( extension );
  return parts;
}

QString sharedBaseNameNotice( const QString &outputPath, const QStringList &touched )
{
  const QFileInfo output( outputPath );
  const QString base = output.baseName();
  const QDir folder = output.absoluteDir();
  QSet<QString> touchedNames;
  for ( const QString &file : touched )
    touchedNames << QFileInfo( file ).fileName();
  QStringList others;
  QStringList companions;
  for ( const QString &name : folder.entryList( QDir::Files | QDir::Hidden | QDir::System, QDir::Name ) )
  {
    const QString lower = name.toLower();
    if ( name != output.fileName() && name.startsWith( base + QLatin1Char( '.' ) ) && ( lower.endsWith( QLatin1String( ".tif" ) ) || lower.endsWith( QLatin1String( ".tiff" ) ) ) )
      others << name;
    else if ( name.startsWith( base + QLatin1Char( '_' ) ) && ( touched.isEmpty() || touchedNames.contains( name ) ) )
      companions << name;
  }
  if ( others.isEmpty() || companions.isEmpty() )
    return QString();
  return EngineText::tr( "%1 and %2 in the same folder share the base name \"%3\" (the name up to the first dot), after which the files beside a map are "
                         "named: this run may replace or remove %4, which may be %2's. Give one of the maps a name with no dot before its extension to keep "
                         "their files apart." )
    .arg( output.fileName(), others.join( QStringLiteral( ", " ) ), base, companions.join( QStringLiteral( ", " ) ) );
}
