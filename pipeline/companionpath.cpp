/*
 * Derives companion file names from the path text alone, so no file need exist beforehand.
 */
#include "companionpath.h"

#include <QDir>
#include <QFileInfo>

QString companionPath( const QString &outputPath, const QString &suffix )
{
  const QFileInfo info( outputPath );
  return info.absoluteDir().absolutePath() + QStringLiteral( "/" ) + info.baseName() + suffix;
}
