#ifndef VECTORSOURCE_H
#define VECTORSOURCE_H

#include <memory>

#include <QString>
#include <QStringList>

#include <qgscoordinatereferencesystem.h>
#include <qgsfeaturerequest.h>
#include <qgsfields.h>
#include <qgswkbtypes.h>

class OgrFeatureSource;
class QgsVectorLayer;

/**
 * A training or validation layer as plain values, prepared on the thread that owns the layer: its
 * name, CRS, geometry family, fields and feature count, the files behind it (which a run must
 * never write), and a feature source to read its features from on any thread, independent of the
 * layer once made. The fields let a class field be checked, and the fields listed, without
 * reading a feature.
 */
struct VectorSource
{
    QString name;
    QgsCoordinateReferenceSystem crs; //!< invalid when the layer has none, or one its file calls undefined
    QString undefinedCrs;             //!< the name of the undefined CRS the file declares (a GeoPackage's "Undefined geographic SRS"); empty when none
    QString unusableCrs;              //!< why the CRS the file declares cannot be used, when QGIS cannot read it (then crs is invalid); empty otherwise
    QgsWkbTypes::GeometryType geometryType = QgsWkbTypes::NullGeometry;
    QgsFields fields;                                   //!< the fields its features hold, as its feature source gives them
    long long featureCount = -1;                        //!< -1 when the provider cannot tell
    QStringList files;                                  //!< files the layer reads: a shapefile with its side files, a GeoPackage, ...
    std::shared_ptr<QgsAbstractFeatureSource> features; //!< null for a layer that could not be read

    /**
     * Takes a snapshot of \a layer (its provider's features and any edits not yet saved). Must be
     * called on the layer's thread; a null or invalid layer gives a source without features. A
     * layer of QGIS's OGR provider that QGIS gives no CRS (one of geometry collections) takes the
     * CRS OGR reads; a CRS the file calls undefined is none, and one that QGIS cannot read is
     * none with unusableCrs saying why.
     */
    static VectorSource fromLayer( QgsVectorLayer *layer );

    /**
     * Wraps \a source, a layer read through OGR directly, named \a name and opened from \a uri
     * ("PATH" or "PATH|layername=NAME"): what a front that opens files itself passes on, with
     * the same files protected as for a layer of that URI. A null source gives a source without
     * features. A CRS the file calls undefined is none, and one that QGIS cannot read is none with
     * unusableCrs saying why.
     */
    static VectorSource fromOgr( const std::shared_ptr<OgrFeatureSource> &source, const QString &name, const QString &uri );
};

#endif // VECTORSOURCE_H
