/*
 * Turns training samples into a point layer in memory and saves that layer as a shapefile. The
 * writer builds its layer through createTrainLayer(), so both have the same fields, order and
 * positions. The grid supplies the CRS and the pixel centres, and must be the one the samples'
 * columns and rows refer to.
 */
#include "trainingpoints.h"

#include <qgscoordinatereferencesystem.h>
#include <qgsfeature.h>
#include <qgsfields.h>
#include <qgsgeometry.h>
#include <qgspoint.h>
#include <qgsvectordataprovider.h>
#include <qgsvectorfilewriter.h>
#include <qgsvectorlayer.h>

#include "rasterfileinfo.h"
#include "trainingsamples.h"

std::unique_ptr<QgsVectorLayer> createTrainLayer( const TrainingSamples &samples, const RasterFileInfo &grid )
{
  auto layer = std::make_unique<QgsVectorLayer>( QStringLiteral( "Point" ), QStringLiteral( "train_points" ), QStringLiteral( "memory" ),
                                                 QgsVectorLayer::LayerOptions( true ) );
  if ( !grid.projection().isEmpty() )
  {
    const QgsCoordinateReferenceSystem crs = QgsCoordinateReferenceSystem::fromWkt( grid.projection() );
    if ( crs.isValid() )
      layer->setCrs( crs );
  }

  const int bands = samples.bandCount();
  QList<QgsField> fieldList;
  for ( int b = 1; b <= bands; ++b )
    fieldList << QgsField( QStringLiteral( "Band_%1" ).arg( b ), QVariant::Double, QString(), 0, 0, QString() );
  // Class comes after the bands, and the attributes of each feature below are appended in this
  // same order, as they are matched by position.
  fieldList << QgsField( QStringLiteral( "Class" ), QVariant::Int, QString(), 0, 0, QString() );
  layer->dataProvider()->addAttributes( fieldList );
  // The layer does not see fields added through its provider until this call, and the copy taken
  // below would lack them.
  layer->updateFields();
  if ( samples.count() == 0 )
    return layer;

  // Handed over in batches: the provider copies what it is given, so a list of every sample at
  // once would be held twice.
  constexpr int BATCH = 10000;
  const QgsFields fields = layer->fields();
  QgsFeatureList features;
  features.reserve( BATCH );
  for ( long long i = 0; i < samples.count(); ++i )
  {
    double x = 0;
    double y = 0;
    // Half a pixel moves from the corner to the centre: column 3, row 7 is placed at 3.5, 7.5.
    if ( !samples.ownPosition( i, &x, &y ) )
      grid.pixelToMap( samples.column( i ) + 0.5, samples.row( i ) + 0.5, &x, &y );
    const float *values = samples.values( i );
    QgsAttributes attributes;
    attributes.reserve( bands + 1 );
    for ( int b = 0; b < bands; ++b )
      attributes.append( QVariant( static_cast<double>( values[b] ) ) );
    attributes.append( QVariant( samples.classValue( i ) ) );

    QgsFeature feature( 0 );
    feature.setFields( fields, false );
    feature.setAttributes( attributes );
    feature.setGeometry( QgsGeometry( new QgsPoint( x, y ) ) );
    features.append( feature );
    // The second test sends the last, partial batch: 25000 samples go as 10000, 10000 and 5000.
    if ( features.size() == BATCH || i + 1 == samples.count() )
    {
      layer->dataProvider()->addFeatures( features );
      features.clear();
    }
  }
  // Features added through the provider bypass the layer, so its extent is refreshed here.
  layer->updateExtents();
  return layer;
}

bool writeTrainingPoints( const TrainingSamples &samples, const RasterFileInfo &grid, const QString &shpPath, const QgsCoordinateTransformContext &context,
                          QString *error )
{
  const std::unique_ptr<QgsVectorLayer> layer = createTrainLayer( samples, grid );
  QgsVectorFileWriter::SaveVectorOptions options;
  options.driverName = QStringLiteral( "ESRI Shapefile" );
  options.fileEncoding = QStringLiteral( "System" );
  options.onlySelectedFeatures = false;
  QString message;
  const QgsVectorFileWriter::WriterError result = QgsVectorFileWriter::writeAsVectorFormatV3( layer.get(), shpPath, context, options, &message );
  // The message is stored only on failure, so a caller should go by the result and not by the
  // text.
  if ( result != QgsVectorFileWriter::NoError )
  {
    *error = message;
    return false;
  }
  return true;
}
