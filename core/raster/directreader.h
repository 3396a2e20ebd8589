#ifndef DIRECTREADER_H
#define DIRECTREADER_H

#include <gdal_priv.h>

/**
 * Opens the file behind \a dataset once more, read-only, for reads of its own: another thread
 * can read through it while \a dataset is in use, and an uncompressed GeoTIFF is read past GDAL's
 * block cache (GTIFF_DIRECT_IO), which copies just the pixels asked for instead of decoding whole
 * blocks into the cache. Returns null when there is no such file (a dataset in memory, one opened
 * for update, whose pixels may not be on disk yet), or when the new handle does not show the
 * same size, bands and band types.
 */
GDALDatasetUniquePtr openDirectReader( GDALDataset *dataset );

#endif // DIRECTREADER_H
