#ifndef MAPTHUMBNAIL_H
#define MAPTHUMBNAIL_H

#include <QByteArray>
#include <QList>
#include <QString>

#include "maplegend.h"

/**
 * A small picture of a Byte map for the report: read at a reduced size (nearest pixel, at most
 * \a longestSide pixels along its longer side) and encoded as PNG. A map of classes gives each of
 * \a classes its colour; a probability map (classes empty) runs from white at 0 to red at 100.
 * The map's no-data value, 255, and values of no class are light grey.
 */
namespace MapThumbnail
{
  /**
   * Returns the PNG of the map at \a path; an empty array, with the reason in \a error, when the
   * map cannot be read or the picture cannot be encoded.
   */
  QByteArray png( const QString &path, const QList<MapClass> &classes, int longestSide, QString *error );
} // namespace MapThumbnail

#endif // MAPTHUMBNAIL_H
