#ifndef RASTERSTYLE_H
#define RASTERSTYLE_H

class QgsRasterLayer;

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

#endif // RASTERSTYLE_H
