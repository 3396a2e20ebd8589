#ifndef RASTERSTYLE_H
#define RASTERSTYLE_H

class QgsRasterLayer;

/**
 * Styles a result layer: band 1 in single-band pseudo-colour through a two-item ramp,
 * 0 white and 1 red, with pixel value 0 transparent. Nothing else of the layer changes.
 */
void applyRasterStyle( QgsRasterLayer *layer );

#endif // RASTERSTYLE_H
