#ifndef ARBOLUX_TESTUTILS_H
#define ARBOLUX_TESTUTILS_H

// Shared fixtures: a real QgsApplication, small rasters written by GDAL, memory layers.

#include <algorithm>
#include <functional>
#include <memory>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <qgsapplication.h>
#include <qgsfeature.h>
#include <qgsgeometry.h>
#include <qgsproject.h>
#include <qgsvectordataprovider.h>
#include <qgsvectorlayer.h>

#include "headlessplatform.h"
#include "runfeedback.h"
#include "runrequest.h"

//! Runs a Qt Test object inside a real QgsApplication with its providers loaded, after \a choosePlatform.
#define ARBOLUX_TEST_MAIN_WITH( TestObject, choosePlatform )                                                                                                   \
  int main( int argc, char *argv[] )                                                                                                                           \
  {                                                                                                                                                            \
    choosePlatform();                                                                                                                                          \
    QgsApplication app( argc, argv, true );                                                                                                                    \
    QgsApplication::initQgis();                                                                                                                                \
    GDALAllRegister();                                                                                                                                         \
    int rc = 0;                                                                                                                                                \
    {                                                                                                                                                          \
      TestObject tc;                                                                                                                                           \
      rc = QTest::qExec( &tc, argc, argv );                                                                                                                    \
    }                                                                                                                                                          \
    QgsProject::instance()->clear();                                                                                                                           \
    QgsApplication::exitQgis();                                                                                                                                \
    return rc;                                                                                                                                                 \
  }

/**
 * Runs a widget-free test: the platform is chosen as the command line chooses it, so the test
 * runs with or without a display and needs no QT_QPA_PLATFORM from its environment.
 */
#define ARBOLUX_TEST_MAIN( TestObject ) ARBOLUX_TEST_MAIN_WITH( TestObject, chooseHeadlessPlatform )

namespace testutils
{
  //! Dialog tests draw offscreen, so that no window opens on a developer's screen.
  inline void chooseOffscreenPlatform()
  {
    if ( qEnvironmentVariableIsEmpty( "QT_QPA_PLATFORM" ) )
      qputenv( "QT_QPA_PLATFORM", "offscreen" );
  }
} // namespace testutils

//! Runs a dialog test on the offscreen platform.
#define ARBOLUX_GUI_TEST_MAIN( TestObject ) ARBOLUX_TEST_MAIN_WITH( TestObject, testutils::chooseOffscreenPlatform )

namespace testutils
{
  /**
   * A run's feedback that records what a user would see: the step labels in the order they
   * appeared, the stages, the warnings, and how many reports there were. onReport, when set,
   * runs at every report (to cancel at a chosen moment, say).
   */
  class RecordingFeedback : public RunFeedback
  {
    public:
      RecordingFeedback()
      {
        QObject::connect( this, &RunFeedback::progressChanged, [this] {
          ++reports;
          const QString label = stepLabel();
          if ( !label.isEmpty() && ( labels.isEmpty() || labels.last() != label ) )
            labels << label;
          if ( stages.isEmpty() || stages.last() != stage() )
            stages << stage();
          maxStepReports = std::max( maxStepReports, ++reportsInStep[label] );
          if ( onReport )
            onReport( *this );
        } );
        QObject::connect( this, &RunFeedback::warningPushed,
                          [this]( const QString &title, const QString &message ) { notices << qMakePair( title, message ); } );
        QObject::connect( this, &RunFeedback::infoPushed, [this]( const QString &message ) { notices << qMakePair( QString(), message ); } );
      }

      int reports = 0;
      QStringList labels;
      QList<RunStage> stages;
      QList<QPair<QString, QString>> notices;
      QMap<QString, int> reportsInStep;
      int maxStepReports = 0;
      std::function<void( RecordingFeedback & )> onReport;
  };

  //! The WKT of an EPSG code.
  inline QString wktForEpsg( int epsg )
  {
    OGRSpatialReference srs;
    srs.importFromEPSG( epsg );
    char *wkt = nullptr;
    srs.exportToWkt( &wkt );
    const QString result = QString::fromUtf8( wkt );
    CPLFree( wkt );
    return result;
  }

  using PixelValue = std::function<double( int band, int col, int row )>;

  /**
   * Writes a GeoTIFF of \a width x \a height pixels and \a bands bands, each pixel given by
   * \a value (band is 1-based). Returns false when it cannot be created.
   */
  inline bool writeRaster( const QString &path, int width, int height, int bands, const double *geoTransform, const QString &wkt, const PixelValue &value,
                           GDALDataType type = GDT_Byte )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    if ( !driver )
      return false;
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), width, height, bands, type, nullptr ) );
    if ( !ds )
      return false;
    if ( geoTransform )
      ds->SetGeoTransform( const_cast<double *>( geoTransform ) );
    if ( !wkt.isEmpty() )
      ds->SetProjection( wkt.toUtf8().constData() );
    std::vector<double> row( static_cast<size_t>( width ) );
    for ( int b = 1; b <= bands; ++b )
    {
      for ( int y = 0; y < height; ++y )
      {
        for ( int x = 0; x < width; ++x )
          row[static_cast<size_t>( x )] = value( b, x, y );
        if ( ds->GetRasterBand( b )->RasterIO( GF_Write, 0, y, width, 1, row.data(), width, 1, GDT_Float64, 0, 0 ) != CE_None )
          return false;
      }
    }
    return true;
  }

  //! Reads band \a band of a raster as doubles, row after row; empty when it cannot be read.
  inline std::vector<double> readBand( const QString &path, int band = 1 )
  {
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    if ( !ds || band > ds->GetRasterCount() )
      return {};
    const int w = ds->GetRasterXSize();
    const int h = ds->GetRasterYSize();
    std::vector<double> values( static_cast<size_t>( w ) * static_cast<size_t>( h ) );
    if ( ds->GetRasterBand( band )->RasterIO( GF_Read, 0, 0, w, h, values.data(), w, h, GDT_Float64, 0, 0 ) != CE_None )
      return {};
    return values;
  }

  /**
   * Creates a memory layer of geometry \a uri ("Point", "Polygon?crs=EPSG:32633", ...) holding
   * one feature per WKT string.
   */
  inline std::unique_ptr<QgsVectorLayer> memoryLayer( const QString &uri, const QString &name, const QStringList &wkts )
  {
    auto layer = std::make_unique<QgsVectorLayer>( uri, name, QStringLiteral( "memory" ) );
    QgsFeatureList features;
    for ( const QString &wkt : wkts )
    {
      QgsFeature f;
      f.setGeometry( QgsGeometry::fromWkt( wkt ) );
      features << f;
    }
    layer->dataProvider()->addFeatures( features );
    layer->updateExtents();
    return layer;
  }

  //! A request to classify \a rasters (named after their files) from \a presence and \a absence into \a output, with the defaults.
  inline RunRequest runRequest( const QStringList &rasters, QgsVectorLayer *presence, QgsVectorLayer *absence, const QString &output )
  {
    RunRequest r;
    for ( const QString &path : rasters )
      r.rasters << RasterSource { QFileInfo( path ).baseName(), path };
    r.presenceLayers << VectorSource::fromLayer( presence );
    r.absenceLayers << VectorSource::fromLayer( absence );
    r.outputPath = output;
    r.transformContext = QgsProject::instance()->transformContext();
    return r;
  }
  /**
   * Returns the file names written with the report of a run whose output's base name is \a base:
   * "_report.json" and its companions, in the plan's order.
   */
  inline QStringList reportFiles( const QString &base )
  {
    return { base + QStringLiteral( "_report.json" ), base + QStringLiteral( "_confusion.csv" ), base + QStringLiteral( "_accuracy.csv" ),
             base + QStringLiteral( "_report.html" ) };
  }

  //! Returns reportFiles() added to \a names, sorted as a folder's listing is.
  inline QStringList withReportFiles( QStringList names, const QString &base )
  {
    names.removeAll( base + QStringLiteral( "_report.json" ) );
    names << reportFiles( base );
    names.sort();
    return names;
  }

} // namespace testutils

#endif // ARBOLUX_TESTUTILS_H
