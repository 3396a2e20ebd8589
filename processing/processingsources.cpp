/*
 * Turns layer parameters of an algorithm into values a run can use without the layers: raster
 * names with their files, and snapshots of vector layers. The two list functions let QGIS resolve
 * the parameter, check the layers in the order given and throw at the first unfit one, so a caller
 * gets a complete list or an exception. Rasters, listed or single, go through one GDAL check,
 * where an empty string means refused.
 */
#include "processingsources.h"

#include <QCoreApplication>

#include <qgsexception.h>
#include <qgsprocessingparameters.h>
#include <qgsrasterlayer.h>
#include <qgsvectorlayer.h>

namespace
{
  // Free functions have no QObject::tr(), so the translation context is named here; changing it
  // would lose translations filed under it.
  QString tr( const char *text )
  {
    return QCoreApplication::translate( "ArboluxProcessing", text );
  }

  //! The file of a raster layer read through GDAL; empty for other providers.
  QString gdalFile( const QgsMapLayer *layer )
  {
    // A null layer is accepted, since qobject_cast gives null for it; rasterFile() relies on this
    // when its parameter resolves to nothing.
    const auto *raster = qobject_cast<const QgsRasterLayer *>( layer );
    if ( !raster || !raster->isValid() || raster->providerType() != QLatin1String( "gdal" ) )
      return QString();
    return raster->source();
  }
} // namespace

QList<RasterSource> rasterSources( const QgsProcessingParameterDefinition *definition, const QVariantMap &parameters, QgsProcessingContext &context )
{
  QList<RasterSource> sources;
  const QList<QgsMapLayer *> layers = QgsProcessingParameters::parameterAsLayerList( definition, parameters.value( definition->name() ), context );
  for ( const QgsMapLayer *layer : layers )
  {
    const QString file = gdalFile( layer );
    if ( file.isEmpty() )
      throw QgsProcessingException(
        tr( "The layer %1 is not a raster read through GDAL; Arbolux classifies raster files (GeoTIFF and the other formats GDAL reads)." )
          .arg( layer->name() ) );
    sources << RasterSource { layer->name(), file };
  }
  // Unfit layers have thrown by now, so an empty list means that the parameter resolved to no
  // layers.
  if ( sources.isEmpty() )
    throw QgsProcessingException( tr( "No raster to classify: choose at least one raster layer for \"%1\"." ).arg( definition->description() ) );
  return sources;
}

QList<VectorSource> vectorSources( const QgsProcessingParameterDefinition *definition, const QVariantMap &parameters, QgsProcessingContext &context,
                                   bool optional, LayerUse use )
{
  QList<VectorSource> sources;
  const QList<QgsMapLayer *> layers = QgsProcessingParameters::parameterAsLayerList( definition, parameters.value( definition->name() ), context );
  for ( QgsMapLayer *layer : layers )
  {
    auto *vector = qobject_cast<QgsVectorLayer *>( layer );
    const QString name = layer ? layer->name() : QString();
    // isSpatial() turns away attribute-only tables, which are valid vector layers but have no
    // positions.
    if ( !vector || !vector->isValid() || !vector->isSpatial() )
      throw QgsProcessingException( use == LayerUse::ClassField
                                      ? tr( "The layer %1 is not a vector layer with geometry, so it cannot mark where its classes are." ).arg( name )
                                      : tr( "The layer %1 is not a vector layer with geometry, so it cannot mark presence or absence." ).arg( name ) );
    sources << VectorSource::fromLayer( vector );
  }
  // With optional set, an empty list is a normal result that the caller has to handle.
  if ( sources.isEmpty() && !optional )
    throw QgsProcessingException( tr( "Presense or absence layer(s) are not specified: choose at least one layer for \"%1\", or train from layers with a "
                                      "class field instead." )
                                    .arg( definition->description() ) );
  return sources;
}

QString rasterFile( const QgsProcessingParameterDefinition *definition, const QVariantMap &parameters, QgsProcessingContext &context )
{
  const QgsRasterLayer *layer = QgsProcessingParameters::parameterAsRasterLayer( definition, parameters.value( definition->name() ), context );
  const QString file = gdalFile( layer );
  // The empty string covers both failures; the layer pointer tells an unfit layer from an absent
  // one.
  if ( file.isEmpty() )
    throw QgsProcessingException( layer ? tr( "The layer %1 is not a raster read through GDAL." ).arg( layer->name() )
                                        : tr( "No raster layer was given for \"%1\"." ).arg( definition->description() ) );
  return file;
}
