/*
 * Makes a typed path absolute and gives it a TIFF extension.
 */
#include "outputname.h"

#include <QDir>

QString outputFileName( const QString &name )
{
  // Only the test uses this copy, so "MAP.TIF" keeps its case.
  const QString lower = name.toLower();
  if ( lower.endsWith( QLatin1String( ".tif" ) ) || lower.endsWith( QLatin1String( ".tiff" ) ) )
    return name;
  return name + QStringLiteral( ".tif" );
}

QString outputFilePath( const QString &typed, const QString &baseDir )
{
  const QString path = typed.trimmed();
  if ( path.isEmpty() )
    return QString();
  const QString absolute = QDir( QDir( baseDir ).absolutePath() ).absoluteFilePath( QDir::fromNativeSeparators( path ) );
  // Cleaning first drops a trailing slash, so "maps/" ends as "maps.tif", not "maps/.tif".
  return outputFileName( QDir::cleanPath( absolute ) );
}
