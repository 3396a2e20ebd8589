/*
 * Compares a lower-cased copy, so "A.TIF" is recognised yet returned unchanged.
 */
#include "outputname.h"

QString outputFileName( const QString &name )
{
  const QString lower = name.toLower();
  if ( lower.endsWith( QLatin1String( ".tif" ) ) || lower.endsWith( QLatin1String( ".tiff" ) ) )
    return name;
  return name + QStringLiteral( ".tif" );
}
