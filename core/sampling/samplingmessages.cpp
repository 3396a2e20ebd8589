/*
 * Words what the user is told about a sampling run, from the layers' and the raster's CRSs before
 * it and from the tallies it leaves behind. Two functions need only the layers and the grid: one
 * warns where coordinates are taken as they stand, the other names the first layer that cannot be
 * brought into the raster's CRS. The reasons for an empty result and the closing notices read the
 * LayerTally and SamplingStats that sampling filled, so they mean something only after it. An
 * empty string or list means there is nothing to tell. No state is kept between calls; the one
 * output besides the returned text is the offRaster flag.
 */
#include "samplingmessages.h"

#include <qgscoordinatereferencesystem.h>
#include <qgscoordinatetransform.h>
#include <qgsexception.h>
#include <qgsrectangle.h>

#include "enginetext.h"
#include "layercrs.h"
#include "rasterfileinfo.h"
#include "trainingsampler.h"
#include "vectorsource.h"

namespace
{
  // An empty projection gives an invalid CRS, so callers test isValid() before they compare,
  // transform or name it.
  QgsCoordinateReferenceSystem rasterCrs( const RasterFileInfo &raster )
  {
    const QString wkt = raster.projection();
    return wkt.isEmpty() ? QgsCoordinateReferenceSystem() : QgsCoordinateReferenceSystem::fromWkt( wkt );
  }

  //! What ties \a crs to no other: an engineering CRS, or one of another celestial body; empty for neither.
  QString isolation( const QgsCoordinateReferenceSystem &crs )
  {
    if ( LayerCrs::isEngineering( crs ) )
      return EngineText::tr( "%1 is an engineering (local) CRS, whose coordinates are tied to no place on the Earth." ).arg( crs.userFriendlyIdentifier() );
    // Stays empty when the lookup below throws, and an empty name passes the test after it: a CRS
    // whose body cannot be told is not reported as belonging to another one.
    QString body;
    try
    {
      body = crs.celestialBodyName();
    }
    catch ( QgsNotSupportedException & )
    {}
    if ( !body.isEmpty() && body.compare( QLatin1String( "Earth" ), Qt::CaseInsensitive ) != 0 )
      return EngineText::tr( "%1 is a CRS of %2, not of the Earth." ).arg( crs.userFriendlyIdentifier(), body );
    return QString();
  }

  //! True for a raster placed by ground control points alone, which the sampler does not use.
  bool placedByGcps( const RasterFileInfo &raster )
  {
    // Both halves count: a raster with a geotransform is placed by it even if it also holds
    // control points, and one with neither is merely without a position, which has its own
    // wording.
    return !raster.hasGeoTransform() && raster.gcpCount() > 0;
  }

  QString gcpText( const RasterFileInfo &raster, const QString &rasterName )
  {
    return EngineText::tr( "The raster %1 is placed by %2 ground control points only, which Arbolux does not use: its columns and rows are taken "
                           "as its coordinates, so that layers in a CRS do not overlap it. Warp it onto a grid first (for example with gdalwarp)." )
      .arg( rasterName )
      .arg( raster.gcpCount() );
  }

  //! The raster's extent in its own CRS: the box of its four corners.
  QgsRectangle rasterExtent( const RasterFileInfo &raster )
  {
    QgsRectangle box;
    // Starts inverted, so that the first corner combined becomes the whole box and no starting
    // point such as 0, 0 is drawn into it.
    box.setMinimal();
    // All four corners are needed because a geotransform may rotate the grid. With x = col - row
    // and y = col + row on 10 x 10 pixels, the corners 0,0 and 10,10 both have x = 0, and only the
    // other two show that x runs from -10 to 10.
    for ( const double col : { 0.0, raster.width() } )
    {
      for ( const double row : { 0.0, raster.height() } )
      {
        double x = 0;
        double y = 0;
        raster.pixelToMap( col, row, &x, &y );
        box.combineExtentWith( x, y );
      }
    }
    return box;
  }

  // Twelve significant digits keep projected coordinates readable without an exponent:
  // 4321987.654321 becomes 4321987.65432, where the default of six would give 4.32199e+06.
  QString extentText( const QgsRectangle &box )
  {
    return EngineText::tr( "x %1 to %2, y %3 to %4" )
      .arg( QString::number( box.xMinimum(), 'g', 12 ), QString::number( box.xMaximum(), 'g', 12 ), QString::number( box.yMinimum(), 'g', 12 ),
            QString::number( box.yMaximum(), 'g', 12 ) );
  }

  //! Why one layer that was sampled gave nothing; sets \a offRaster when it lies off the raster.
  QString layerReason( const VectorSource &layer, const LayerTally &tally, const RasterFileInfo &raster, const QString &rasterName, bool *offRaster )
  {
    // The tests follow the order in which sampling can fail, and the first that holds is the
    // reason given. A layer that was never sampled also has zero features, so testing that count
    // first would wrongly call it empty.
    if ( !tally.sampled )
      return EngineText::tr( "The layer %1 could not be read, or holds no points, lines or polygons." ).arg( tally.name );
    if ( tally.untransformable )
      return EngineText::tr( "The CRS of the layer %1 cannot be transformed into the raster's." ).arg( tally.name );
    if ( tally.features == 0 )
      return EngineText::tr( "The layer %1 has no features." ).arg( tally.name );
    // Features is above zero here, thanks to the test before; with none, 0 >= 0 would blame the
    // transformation.
    if ( tally.transformErrors >= tally.features )
      return EngineText::tr( "None of the %1 features of the layer %2 could be transformed into the raster's CRS (%3)." )
        .arg( tally.features )
        .arg( tally.name, rasterCrs( raster ).userFriendlyIdentifier() );
    // The extent grows only with features that reach sampling with a geometry, so a null one means
    // that none did.
    if ( tally.extent.isNull() )
      return EngineText::tr( "The features of the layer %1 hold no geometry to sample." ).arg( tally.name );
    const QgsRectangle rasterBox = rasterExtent( raster );
    // Both boxes are in the raster's CRS, since the sampler adds a geometry to the tally's extent
    // after reprojecting it. The flag is only ever raised here, so one flag can serve a whole list
    // of layers, and the caller must clear it beforehand.
    if ( !tally.extent.intersects( rasterBox ) )
    {
      *offRaster = true;
      const QgsCoordinateReferenceSystem crs = rasterCrs( raster );
      QString text = EngineText::tr( "The layer %1 (%2) lies outside the raster %3 (%4), both in %5." )
                       .arg( tally.name, extentText( tally.extent ), rasterName, extentText( rasterBox ),
                             crs.isValid() ? crs.userFriendlyIdentifier() : EngineText::tr( "the raster's grid units" ) );
      if ( !layer.undefinedCrs.isEmpty() )
        text += QLatin1Char( ' ' ) +
                EngineText::tr( "Its file calls its CRS undefined (%1), so its coordinates were taken to be in the raster's." ).arg( layer.undefinedCrs );
      return text;
    }
    return EngineText::tr( "The features of the layer %1 lie within the extent of the raster %2 but take none of its pixels (a polygon takes the "
                           "pixels whose centres lie inside it, a point the pixel it falls in)." )
      .arg( tally.name, rasterName );
  }

  //! "the raster R, band B" for band \a band (from 1) of the stack of \a rasters.
  QString bandText( int band, const QList<RasterSource> &rasters, const QString &rasterName )
  {
    if ( rasters.size() > 1 )
    {
      // The number in the stack of the current raster's first band. With rasters of 3 and 4 bands,
      // band 5 fails 5 < 1 + 3, first becomes 4, then 5 < 4 + 4 holds and the text names band 5 -
      // 4 + 1 = 2 of the second raster.
      int first = 1;
      for ( const RasterSource &source : rasters )
      {
        const RasterFileInfo info( source.path );
        // Without this raster's band count, the position of every later band is unknown, so the
        // text falls back to the stack's name and the band's number in the stack.
        if ( !info.isValid() )
          break;
        if ( band < first + info.bandCount() )
          return EngineText::tr( "The raster %1, band %2," ).arg( source.path ).arg( band - first + 1 );
        first += info.bandCount();
      }
    }
    return EngineText::tr( "The raster %1, band %2," ).arg( rasterName ).arg( band );
  }
} // namespace

QStringList SamplingMessages::georeferenceWarnings( const QList<VectorSource> &layers, const RasterFileInfo &raster, const QString &rasterName )
{
  const QgsCoordinateReferenceSystem crs = rasterCrs( raster );
  QStringList warnings;
  bool layerHasCrs = false;
  for ( const VectorSource &layer : layers )
  {
    // Must come before the continue below: the warning after the loop is for a raster without a
    // CRS, just the case in which the rest of the body is skipped.
    layerHasCrs = layerHasCrs || layer.crs.isValid();
    if ( !crs.isValid() )
      continue;
    // Tested before the plain lack of a CRS, so that a layer gets one warning, the more exact of
    // the two.
    if ( !layer.undefinedCrs.isEmpty() )
      warnings << EngineText::tr( "The layer %1 declares an undefined CRS (%2): its coordinates are taken to be in the raster's CRS (%3)." )
                    .arg( layer.name, layer.undefinedCrs, crs.userFriendlyIdentifier() );
    else if ( !layer.crs.isValid() )
      warnings << EngineText::tr( "The layer %1 has no CRS: its coordinates are taken to be in the raster's CRS (%2)." )
                    .arg( layer.name, crs.userFriendlyIdentifier() );
  }
  // One warning for the raster in place of one per layer. When no layer has a CRS either, nothing
  // is said, as there is no mismatch to point out.
  if ( !crs.isValid() && layerHasCrs )
    warnings << ( placedByGcps( raster )
                    ? gcpText( raster, rasterName )
                    : EngineText::tr( "The raster %1 has no CRS: the layers' coordinates are taken to be in its grid's units, without reprojection." )
                        .arg( rasterName ) );
  return warnings;
}

QString SamplingMessages::untransformableLayers( const QList<VectorSource> &layers, const RasterFileInfo &raster, const QString &rasterName,
                                                 const QgsCoordinateTransformContext &context )
{
  const QgsCoordinateReferenceSystem crs = rasterCrs( raster );
  // Holds the reason as text, empty for a usable CRS. The loop compares it with each layer's own
  // text, and equal texts stand for the same CRS on both sides.
  const QString rasterUnusable = LayerCrs::unusableRasterCrs( raster.projection() );
  for ( const VectorSource &layer : layers )
  {
    // The same CRS on both sides, which neither QGIS nor PROJ reads, needs no transformation.
    if ( !layer.unusableCrs.isEmpty() && layer.unusableCrs != rasterUnusable )
      return EngineText::tr( "The layer %1 declares a CRS that cannot be used: %2 Give the layer the raster's CRS, or one that can be transformed into "
                             "it." )
        .arg( layer.name, layer.unusableCrs );
    if ( !rasterUnusable.isEmpty() && layer.crs.isValid() )
      return EngineText::tr( "The raster %1 declares a CRS that cannot be used: %2 The layer %3 is in %4, so its coordinates cannot be placed on the "
                             "raster. Give the raster and the layers the same CRS." )
        .arg( rasterName, rasterUnusable, layer.name, layer.crs.userFriendlyIdentifier() );
    // The order saves work and guards the last test: a transformation is built only for two valid
    // CRSs that differ. A layer or raster without a CRS passes, as its coordinates are taken as
    // they are.
    if ( !crs.isValid() || !layer.crs.isValid() || LayerCrs::isSame( layer.crs, crs ) || QgsCoordinateTransform( layer.crs, crs, context ).isValid() )
      continue;
    // The layer's CRS is asked first, then the raster's, as either may be the one that stands
    // apart; the general sentence is left for two that are both tied to the Earth.
    QString why = isolation( layer.crs );
    if ( why.isEmpty() )
      why = isolation( crs );
    if ( why.isEmpty() )
      why = EngineText::tr( "PROJ knows no transformation between them." );
    return EngineText::tr( "The layer %1 is in %2, which cannot be transformed into the CRS of the raster %3 (%4): %5 Give the layer and the raster "
                           "the same CRS, or reproject the layer into the raster's." )
      .arg( layer.name, layer.crs.userFriendlyIdentifier(), rasterName, crs.userFriendlyIdentifier(), why );
  }
  return QString();
}

QString SamplingMessages::rasterReason( const RasterFileInfo &raster, const QString &rasterName )
{
  return placedByGcps( raster ) ? gcpText( raster, rasterName ) : QString();
}

QString SamplingMessages::noSampleReasons( const QList<VectorSource> &layers, const QList<LayerTally> &tallies, const RasterFileInfo &raster,
                                           const QString &rasterName, bool *offRaster )
{
  QStringList reasons;
  // Tallies and layers pair up by index, so both lists must be in the same order. The loop runs
  // over the tallies, and value() yields a default layer instead of failing should the other list
  // be shorter.
  for ( int i = 0; i < tallies.size(); ++i )
    reasons << layerReason( layers.value( i ), tallies.at( i ), raster, rasterName, offRaster );
  return reasons.join( QLatin1Char( ' ' ) );
}

QStringList SamplingMessages::afterSampling( const SamplingStats &stats, const QList<RasterSource> &rasters, const QString &rasterName )
{
  QStringList notices;
  for ( const LayerTally &tally : stats.layers )
  {
    if ( tally.nonFiniteVertices > 0 )
      notices << EngineText::tr( "The layer %1 has %2 vertices whose coordinates are not finite numbers (NaN or infinite): they were left out, and its "
                                 "lines and rings drawn through the vertices left." )
                   .arg( tally.name )
                   .arg( tally.nonFiniteVertices );
  }
  // The smallest value is shown next to what a float makes of it: 16777217 is printed in full by
  // 15 digits, but the cast gives 16777216, the nearest even neighbour. The third placeholder
  // stands twice in the text and is filled in both places by one argument.
  for ( const auto &[band, inexact] : stats.inexact )
    notices << EngineText::tr( "%1 holds values that the 32-bit floats a model is trained on cannot hold to the unit: %2 of the samples, from %3 to %4, "
                               "were rounded (%3 is read as %5: beyond 16777216, 2^24, neighbouring whole numbers fall together, and the map cannot "
                               "tell them apart). Rescale the band so that its values stay within 16777216 of zero, for example by subtracting an "
                               "offset or dividing it." )
                 .arg( bandText( band, rasters, rasterName ) )
                 .arg( inexact.samples )
                 .arg( QString::number( inexact.min, 'g', 15 ), QString::number( inexact.max, 'g', 15 ),
                       QString::number( static_cast<double>( static_cast<float>( inexact.min ) ), 'g', 15 ) );
  return notices;
}
