#ifndef RESULTLAYER_H
#define RESULTLAYER_H

#include <QString>

class QgsProject;

//! What showResultLayer() did with a result file.
enum class ResultLayerAction
{
  Reloaded, //!< the layers already on the file now read its new content
  Added,    //!< a new styled layer on the file was added to the project
  NotAdded, //!< no layer is on the file and none was to be added
  Failed,   //!< a layer could not be opened on the file
};

//! How a result layer added by showResultLayer() is styled.
enum class ResultStyle
{
  Classes,     //!< applyMapStyle(): the map's classes when its file has them, otherwise absence and presence
  Probability, //!< applyProbabilityStyle(): a white-to-red ramp of percentages
};

/**
 * Shows the raster file \a path, just rewritten by a run, in \a project (never null; the
 * desktop's is QgsProject::instance()). Every "gdal" raster layer of the project already on that
 * file is reloaded in place: it keeps its id, its name, its style and its place in the layer tree,
 * and the statistics QGIS cached beside the file for its former content are dropped. When no
 * layer reads the file and \a addIfMissing is true, a new layer named after the file's name up to
 * its last dot is styled after \a style and added to the project. Returns Failed when the file
 * cannot be opened as a raster layer (no layer is added then).
 */
ResultLayerAction showResultLayer( QgsProject *project, const QString &path, bool addIfMissing, ResultStyle style = ResultStyle::Classes );

#endif // RESULTLAYER_H
