/*
 * Serves the features of one OGR layer through QGIS's feature source interface. Opening a source
 * settles the layer, its geometry type, CRS, count and fields once; iterators then read these
 * without changing them. An OGR layer has a single read cursor and spatial filter, so the source
 * lends its layer to one iterator at a time, under a mutex, and an iterator that comes while it is
 * lent opens a dataset of its own. Each fetched feature is checked against the rectangle in the
 * layer's CRS, given its attributes and transformed last. Closing an iterator hands the layer
 * back.
 */
#include "ogrfeaturesource.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTextCodec>

#include <cpl_error.h>
#include <ogrsf_frmts.h>

#include <qgscoordinatetransform.h>
#include <qgsexception.h>
#include <qgsfeatureiterator.h>
#include <qgsgeometry.h>
#include <qgsogrutils.h>
#include <qgsproviderregistry.h>

#include "enginetext.h"
#include "gdalerror.h"

/**
 * Features of an OgrFeatureSource, in the layer's order, as QGIS's OGR iterator gives them: the
 * OGR feature id, the geometry (a single part promoted to a multi-part one in a multi-part
 * layer), and the attributes unless the request asks for none. Filters by id, by rectangle
 * (bounding boxes; exact intersection when asked) and by expression (the base class's) apply.
 */
class OgrFeatureIterator : public QgsAbstractFeatureIteratorFromSource<OgrFeatureSource>
{
  public:
    // Takes the source's layer or opens another, brings the request's rectangle into the layer's
    // CRS, collects the ids and starts reading. The source is not owned and must outlive the
    // iterator, which uses its mutex again on closing.
    OgrFeatureIterator( OgrFeatureSource *source, const QgsFeatureRequest &request )
      : QgsAbstractFeatureIteratorFromSource<OgrFeatureSource>( source, false, request )
    {
      {
        // The lock covers only the hand-over, not the reading or the slower reopening: once the
        // flag is set, no other iterator takes this layer.
        const std::lock_guard<std::mutex> lock( mSource->mMutex );
        if ( !mSource->mLayerInUse && mSource->mLayer )
        {
          mSource->mLayerInUse = true;
          mLayer = mSource->mLayer;
          mBorrowed = true;
        }
      }
      if ( !mLayer )
        mOwnDataset = mSource->reopen( &mLayer );
      if ( !mLayer )
      {
        mValid = false;
        close();
        return;
      }

      // Without a differing destination CRS the transform stays invalid, and rectangle and
      // geometries pass through unchanged.
      if ( mRequest.destinationCrs().isValid() && mRequest.destinationCrs() != mSource->mCrs )
        mTransform = QgsCoordinateTransform( mSource->mCrs, mRequest.destinationCrs(), mRequest.transformContext() );
      try
      {
        mFilterRect = filterRectToSourceCrs( mTransform );
      }
      catch ( QgsCsException & )
      {
        // The rectangle lies where the layer's CRS has no coordinates: no feature can match.
        close();
        return;
      }
      if ( mRequest.filterType() == QgsFeatureRequest::FilterFid )
        mFids = { mRequest.filterFid() };
      else if ( mRequest.filterType() == QgsFeatureRequest::FilterFids )
      {
        // In id order, as QGIS's provider gives them.
        mFids = QList<QgsFeatureId>( mRequest.filterFids().begin(), mRequest.filterFids().end() );
        std::sort( mFids.begin(), mFids.end() );
      }
      // Chooses between looking up ids one by one and reading the layer in sequence; an empty id
      // list therefore yields nothing rather than the whole layer.
      mByFids = mRequest.filterType() == QgsFeatureRequest::FilterFid || mRequest.filterType() == QgsFeatureRequest::FilterFids;
      rewind();
    }

    ~OgrFeatureIterator() override { close(); }

    // Starts again from the first feature or id. It fails once the iterator is closed, which also
    // happens when fetching reaches the end, because the layer may by then serve another iterator.
    bool rewind() override
    {
      if ( mClosed || !mLayer )
        return false;
      mNextFid = 0;
      // The filter is state of the layer itself, so it is set or cleared explicitly each time
      // instead of relying on what an earlier reader left.
      if ( !mFilterRect.isNull() )
        mLayer->SetSpatialFilterRect( mFilterRect.xMinimum(), mFilterRect.yMinimum(), mFilterRect.xMaximum(), mFilterRect.yMaximum() );
      else
        mLayer->SetSpatialFilter( nullptr );
      mLayer->ResetReading();
      return true;
    }

    // Releases the layer and tells the base class. Later calls return false and do nothing, so the
    // destructor may call it after the end of reading or a failed start.
    bool close() override
    {
      if ( mClosed )
        return false;
      // Must come before the layer is given back, since another thread may take it as soon as the
      // flag drops.
      if ( mLayer )
        mLayer->SetSpatialFilter( nullptr );
      if ( mBorrowed )
      {
        const std::lock_guard<std::mutex> lock( mSource->mMutex );
        mSource->mLayerInUse = false;
        mBorrowed = false;
      }
      // The pointer may lead into the iterator's own dataset, so it is cleared before that dataset
      // is destroyed.
      mLayer = nullptr;
      mOwnDataset.reset();
      iteratorClosed();
      mClosed = true;
      return true;
    }

  protected:
    // Loops until a feature passes the rectangle test. At the end it closes at once, so that a
    // borrowed layer is free for the next iterator without waiting for this one's destruction.
    bool fetchFeature( QgsFeature &feature ) override
    {
      feature.setValid( false );
      if ( mClosed || !mLayer )
        return false;
      for ( ;; )
      {
        OGRFeatureUniquePtr ogr;
        if ( mByFids )
        {
          if ( mNextFid >= mFids.size() )
            break;
          ogr.reset( mLayer->GetFeature( mFids.at( mNextFid++ ) ) );
          // An id the layer does not have is skipped, not taken for the end: of ids 3, 5 and 9
          // with 5 deleted, 3 and 9 are returned.
          if ( !ogr )
            continue;
        }
        else
        {
          ogr.reset( mLayer->GetNextFeature() );
          if ( !ogr )
            break;
        }
        if ( !read( OGRFeature::ToHandle( ogr.get() ), feature ) )
          continue;
        return true;
      }
      close();
      return false;
    }

    // Filtered by the layer's GetFeature() already.
    bool nextFeatureFilterFids( QgsFeature &feature ) override { return fetchFeature( feature ); }

  private:
    //! Fills \a feature from \a ogr; false when it falls outside the request's rectangle.
    bool read( OGRFeatureH ogr, QgsFeature &feature )
    {
      feature = QgsFeature( mSource->mFields, OGR_F_GetFID( ogr ) );
      // A rectangle needs the geometry for its test even when the caller wants none; it is then
      // dropped further down.
      const bool geometryWanted = !( mRequest.flags() & QgsFeatureRequest::NoGeometry ) || !mFilterRect.isNull();
      if ( geometryWanted )
      {
        QgsOgrUtils::readOgrFeatureGeometry( ogr, feature );
        if ( feature.hasGeometry() && QgsWkbTypes::isMultiType( mSource->mWkbType ) && !feature.geometry().isMultipart() )
        {
          QgsGeometry geometry = feature.geometry();
          geometry.convertToMultiType();
          feature.setGeometry( geometry );
        }
        // The rectangle is in the layer's CRS, so this test has to precede the transformation to
        // the destination CRS.
        if ( !mFilterRect.isNull() && ( mRequest.flags() & QgsFeatureRequest::ExactIntersect ) &&
             ( !feature.hasGeometry() || !feature.geometry().intersects( mFilterRect ) ) )
          return false;
        if ( mRequest.flags() & QgsFeatureRequest::NoGeometry )
          feature.clearGeometry();
      }
      // An expression may refer to fields outside the requested subset. A non-empty subset still
      // loads all attributes, which keeps their indexes equal to those of the source's fields.
      const bool attributesWanted = !( mRequest.flags() & QgsFeatureRequest::SubsetOfAttributes ) || !mRequest.subsetOfAttributes().isEmpty() ||
                                    mRequest.filterType() == QgsFeatureRequest::FilterExpression;
      if ( attributesWanted )
      {
        QgsFeature values( mSource->mOgrFields );
        QgsOgrUtils::readOgrFeatureAttributes( ogr, mSource->mOgrFields, values, QTextCodec::codecForName( "UTF-8" ) );
        QgsAttributes attributes = values.attributes();
        // Keeps values aligned with the field list: feature 7 with values (a, b) becomes (7, a,
        // b).
        if ( mSource->mFirstFieldIsFid )
          attributes.prepend( feature.id() );
        feature.setAttributes( attributes );
      }
      feature.setValid( true );
      geometryToDestinationCrs( feature, mTransform );
      return true;
    }

    // Points into the source's dataset when borrowed, otherwise into the iterator's own; null once
    // closed.
    OGRLayer *mLayer = nullptr;
    bool mBorrowed = false;
    GDALDatasetUniquePtr mOwnDataset;
    QgsCoordinateTransform mTransform;
    // In the layer's CRS; null means no spatial limit.
    QgsRectangle mFilterRect;
    bool mByFids = false;
    QList<QgsFeatureId> mFids;
    int mNextFid = 0;
};

// Fills the source step by step and returns it only when complete; any early return destroys it
// with its dataset. The error pointer is written on each failure and must not be null, while
// success leaves its text alone.
std::shared_ptr<OgrFeatureSource> OgrFeatureSource::open( const QString &path, const QString &layerName, int layerIndex, QString *error )
{
  std::shared_ptr<OgrFeatureSource> source( new OgrFeatureSource() );
  source->mPath = path;
  // Clears any older GDAL error, so that it is not reported as the reason for this failure.
  CPLErrorReset();
  source->mDataset.reset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY ) );
  if ( !source->mDataset )
  {
    const QString missing = missingCompanion( path );
    *error = missing.isEmpty() ? EngineText::tr( "Cannot open %1 as a vector layer.\nError: %2" ).arg( path, lastGdalError() ) : missing;
    return nullptr;
  }
  OGRLayer *layer = layerName.isEmpty() ? source->mDataset->GetLayer( layerIndex ) : source->mDataset->GetLayerByName( layerName.toUtf8().constData() );
  if ( !layer )
  {
    *error = layerName.isEmpty() ? EngineText::tr( "%1 has no layer %2." ).arg( path ).arg( layerIndex )
                                 : EngineText::tr( "%1 has no layer named %2." ).arg( path, layerName );
    return nullptr;
  }
  // Finds the index even for a layer asked for by name, because reopening goes by index.
  for ( int i = 0; i < source->mDataset->GetLayerCount(); ++i )
  {
    if ( source->mDataset->GetLayer( i ) == layer )
      source->mLayerIndex = i;
  }
  source->mLayerName = QString::fromUtf8( layer->GetName() );

  const OGRwkbGeometryType ogrType = layer->GetGeomType();
  const OGRwkbGeometryType flat = wkbFlatten( ogrType );
  // Flattening drops Z and M first, so one test covers all dimensions of a type.
  if ( flat == wkbUnknown || flat == wkbGeometryCollection || flat == wkbNone )
  {
    error->clear();
    return nullptr;
  }
  source->mWkbType = QgsOgrUtils::ogrGeometryTypeToQgsWkbType( ogrType );
  const QgsWkbTypes::Type single = QgsWkbTypes::flatType( source->mWkbType );
  // Shapefiles do not distinguish single from multi-part lines and polygons. The promotion keeps Z
  // and M: LineStringZ becomes MultiLineStringZ, and the iterator converts single geometries to
  // match.
  if ( EQUAL( source->mDataset->GetDriver()->GetDescription(), "ESRI Shapefile" ) && ( single == QgsWkbTypes::LineString || single == QgsWkbTypes::Polygon ) )
    source->mWkbType = QgsWkbTypes::multiType( source->mWkbType );
  if ( OGRSpatialReference *srs = layer->GetSpatialRef() )
    source->mCrs = QgsOgrUtils::OGRSpatialReferenceToCrs( OGRSpatialReference::ToHandle( srs ) );
  // TRUE makes OGR count by scanning when the format has no ready number, which can take time on a
  // large layer.
  source->mFeatureCount = layer->GetFeatureCount( TRUE );

  OGRFeatureDefn *definition = layer->GetLayerDefn();
  // The field reader takes a feature, not a definition; an empty one serves, even for a layer
  // without features.
  OGRFeatureUniquePtr empty( OGRFeature::CreateFeature( definition ) );
  source->mOgrFields = QgsOgrUtils::readOgrFields( OGRFeature::ToHandle( empty.get() ), QTextCodec::codecForName( "UTF-8" ) );
  // As QGIS's provider does: a named FID column (GeoPackage's "fid") is the first field.
  const QString fidColumn = QString::fromUtf8( layer->GetFIDColumn() );
  // A FID column already listed among the ordinary fields is not added a second time.
  source->mFirstFieldIsFid = !fidColumn.isEmpty() && source->mOgrFields.indexFromName( fidColumn ) < 0;
  if ( source->mFirstFieldIsFid )
    source->mFields.append( QgsField( fidColumn, QVariant::LongLong, QStringLiteral( "Integer64" ) ) );
  for ( const QgsField &field : source->mOgrFields )
    source->mFields.append( field );
  source->mLayer = layer;
  return source;
}

// Accepts only URI parts it knows, so that a part it would ignore, such as a subset, cannot
// silently change which features are read.
std::shared_ptr<OgrFeatureSource> OgrFeatureSource::openUri( const QString &uri )
{
  const QVariantMap parts = QgsProviderRegistry::instance()->decodeUri( QStringLiteral( "ogr" ), uri );
  for ( auto it = parts.constBegin(); it != parts.constEnd(); ++it )
  {
    // A layer id key is tolerated only when it carries no value.
    const bool known =
      it.key() == QLatin1String( "path" ) || it.key() == QLatin1String( "layerName" ) || ( it.key() == QLatin1String( "layerId" ) && it.value().isNull() );
    if ( !known )
      return nullptr;
  }
  const QString path = parts.value( QStringLiteral( "path" ) ).toString();
  if ( !QFileInfo( path ).isFile() )
    return nullptr;
  // The caller gets no reason from here and can fall back to QGIS's provider, so GDAL's messages
  // are kept quiet.
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  QString error;
  return open( path, parts.value( QStringLiteral( "layerName" ) ).toString(), 0, &error );
}

QString OgrFeatureSource::missingCompanion( const QString &path )
{
  const QFileInfo file( path );
  if ( !file.isFile() || file.suffix().compare( QLatin1String( "shp" ), Qt::CaseInsensitive ) != 0 )
    return QString();
  const QDir folder = file.dir();
  const QString base = file.completeBaseName();
  // Both spellings are tried because file names may be case-sensitive.
  for ( const QString &suffix : { QStringLiteral( "shx" ), QStringLiteral( "SHX" ) } )
  {
    if ( folder.exists( base + QLatin1Char( '.' ) + suffix ) )
      return QString();
  }
  return EngineText::tr( "The shapefile %1 cannot be read: its index file %2 is missing. A shapefile is several files of one name; copy the .shx "
                         "beside the .shp (or rebuild it, for example with ogr2ogr and the GDAL option SHAPE_RESTORE_SHX=YES)." )
    .arg( QDir::toNativeSeparators( path ), QDir::toNativeSeparators( folder.filePath( base + QStringLiteral( ".shx" ) ) ) );
}

OgrFeatureSource::~OgrFeatureSource() = default;

// Uses only the path and index, which stay fixed after opening, so no lock is needed. The returned
// dataset owns the layer and must be kept as long as the layer is used.
GDALDatasetUniquePtr OgrFeatureSource::reopen( OGRLayer **layer ) const
{
  *layer = nullptr;
  GDALDatasetUniquePtr dataset( GDALDataset::Open( mPath.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY ) );
  if ( dataset )
    *layer = dataset->GetLayer( mLayerIndex );
  if ( !*layer )
    dataset.reset();
  return dataset;
}

QgsFeatureIterator OgrFeatureSource::getFeatures( const QgsFeatureRequest &request )
{
  return QgsFeatureIterator( new OgrFeatureIterator( this, request ) );
}
