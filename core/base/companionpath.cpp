/*
 * Derives the paths of files that sit beside an output or a shapefile from its path alone, without
 * checking that they exist.
 */
#include "companionpath.h"

#include <QDir>
#include <QFileInfo>

QString companionPath( const QString &outputPath, const QString &suffix )
{
  const QFileInfo info( outputPath );
  return info.absoluteDir().absolutePath() + QStringLiteral( "/" ) + info.completeBaseName() + suffix;
}

QStringList shapefileParts( const QString &shpPath )
{
  // Cuts the four characters of ".shp", so the path must end in that extension.
  const QString stem = shpPath.left( shpPath.size() - 4 );
  QStringList parts;
  for ( const char *extension : { ".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".sbn", ".sbx", ".qpj", ".shp.xml" } )
    parts << stem + QLatin1String( extension );
  return parts;
}
