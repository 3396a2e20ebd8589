#ifndef OGRFEATURESOURCE_H
#define OGRFEATURESOURCE_H

#include <memory>
#include <mutex>

#include <QString>

#include <gdal_priv.h>

#include <qgscoordinatereferencesystem.h>
#include <qgsfeaturerequest.h>
#include <qgsfields.h>
#include <qgswkbtypes.h>

class OGRLayer;

/**
 * One layer of a vector file read through OGR directly, opened read-only: the features (ids,
 * geometries, and attributes when asked) that QGIS's OGR provider gives for the same layer,
 * without a QGIS layer and its provider (which open the file for update and set up a renderer
 * and a style), for a front that opens files itself. The dataset is opened once and kept for the
 * source's life; an iterator opened while another one is under way opens the file again. Text
 * attributes are GDAL's UTF-8 (QGIS's provider may decode a shapefile's by the system's locale).
 *
 * Only layers of one stated geometry type are opened: for a layer whose type OGR does not know
 * (GEOMETRY, geometry collections) QGIS's provider guesses it from the first features, and the
 * caller should let QGIS open such a layer.
 */
class OgrFeatureSource : public QgsAbstractFeatureSource
{
  public:
    /**
     * Opens layer \a layerName (by name) or else \a layerIndex (0 for the first) of the vector
     * file at \a path. Returns null, with the reason in \a error, when the file or the layer
     * cannot be opened; returns null with \a error empty for a layer of no single geometry type
     * or of none.
     */
    static std::shared_ptr<OgrFeatureSource> open( const QString &path, const QString &layerName, int layerIndex, QString *error );

    /**
     * Opens \a uri, "PATH" (its first layer) or "PATH|layername=NAME", where PATH is a file.
     * Returns null for any other URI (a layer id, a subset, a GDAL virtual path, a folder), for a
     * layer of no single geometry type and for a file or layer that cannot be opened: QGIS's
     * provider then opens it, with its own rules and reasons.
     */
    static std::shared_ptr<OgrFeatureSource> openUri( const QString &uri );

    /**
     * Returns why the vector file at \a path cannot be read although it exists, when a file it
     * needs beside it is missing (a shapefile's index, .shx); empty otherwise.
     */
    static QString missingCompanion( const QString &path );

    ~OgrFeatureSource() override;

    //! Returns the layer's name in the file.
    QString layerName() const { return mLayerName; }

    //! Returns the layer's CRS as QGIS's provider reads it; invalid when the layer has none.
    QgsCoordinateReferenceSystem crs() const { return mCrs; }

    //! Returns the geometry type as QGIS's provider reports it (shapefile lines and polygons as multi-part types).
    QgsWkbTypes::Type wkbType() const { return mWkbType; }

    //! Returns the number of features.
    long long featureCount() const { return mFeatureCount; }

    //! Returns the layer's fields, a named FID column first as in QGIS.
    QgsFields fields() const { return mFields; }

    QgsFeatureIterator getFeatures( const QgsFeatureRequest &request = QgsFeatureRequest() ) override;

  private:
    OgrFeatureSource() = default;

    //! Opens the layer of this source in a dataset of its own; null when that fails.
    GDALDatasetUniquePtr reopen( OGRLayer **layer ) const;

    QString mPath;
    QString mLayerName;
    int mLayerIndex = 0;
    QgsCoordinateReferenceSystem mCrs;
    QgsWkbTypes::Type mWkbType = QgsWkbTypes::Unknown;
    long long mFeatureCount = -1;
    QgsFields mFields;    //!< as QGIS's provider gives them
    QgsFields mOgrFields; //!< the layer's own, without a named FID column
    bool mFirstFieldIsFid = false;

    GDALDatasetUniquePtr mDataset;
    OGRLayer *mLayer = nullptr;
    std::mutex mMutex;
    bool mLayerInUse = false;

    friend class OgrFeatureIterator;
};

#endif // OGRFEATURESOURCE_H
