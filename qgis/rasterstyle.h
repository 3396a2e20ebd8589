#ifndef RASTERSTYLE_H
#define RASTERSTYLE_H

#include <QList>

class QgsRasterLayer;
struct MapClass;

/**
 * Styles a result layer: band 1 in single-band pseudo-colour through a two-item ramp,
 * 0 white labelled "absence" and 1 red labelled "presence", with pixel values 0 and 255 (no
 * data) transparent;
 * the legend lists the two labelled classes. Nothing else of the layer changes.
 */
void applyRasterStyle( QgsRasterLayer *layer );

/**
 * Styles a presence-probability layer: band 1 in single-band pseudo-colour through a continuous
 * ramp from 0 white to 100 red (percent), shown as a continuous legend; its no-data value (255)
 * stays transparent. Nothing else of the layer changes.
 */
void applyProbabilityStyle( QgsRasterLayer *layer );

/**
 * Styles a layer of a map of classes: band 1 through a paletted renderer of one class per entry of
 * \a classes, in their order, its colour opaque and its name in the legend; values without a class
 * (the no-data value 255) are not drawn. The same style as the map's ".qml" (mapStyle()). Nothing
 * else of the layer changes.
 */
void applyClassStyle( QgsRasterLayer *layer, const QList<MapClass> &classes );

/**
 * Styles a result map after what its file says: a map of classes (readMapClasses() of the layer's
 * file: a colour table) with applyClassStyle() and the file's classes, any other with
 * applyRasterStyle().
 */
void applyMapStyle( QgsRasterLayer *layer );

#endif // RASTERSTYLE_H
