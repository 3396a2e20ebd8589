#ifndef PROBABILITYSTYLE_H
#define PROBABILITYSTYLE_H

#include <QByteArray>
#include <QString>

#include "stepresult.h"

/**
 * The QGIS style of a probability map ("_probability.qml" beside "_probability.tif", the style
 * QGIS gives a layer of it by default): band 1 as a continuous ramp from white at 0 % to red at
 * 100 %, the look the plug-in gives the layer it adds; the map's no-data value stays transparent.
 */
namespace ProbabilityStyle
{
  //! Returns the style's QML.
  QByteArray qml();

  //! Writes the style to \a path; fails, naming the file the user knows as \a name, when it cannot be written.
  StepResult write( const QString &path, const QString &name );
} // namespace ProbabilityStyle

#endif // PROBABILITYSTYLE_H
