/*
 * Builds QGIS renderers for result rasters and installs them on a layer. applyMapStyle() chooses
 * between two styles: a file for which readMapClasses() finds classes gets one paletted entry per
 * class, any other gets the absence and presence colours. The probability style stands apart and
 * is chosen by the caller. Each function leaves a null layer, or one without a data provider, as
 * it is. The old renderer's opacity is read before setRenderer(), because that call replaces the
 * old renderer.
 */
#include "rasterstyle.h"

#include <memory>

#include <QColor>
#include <QCoreApplication>
#include <QList>

#include <qgscolorramplegendnodesettings.h>
#include <qgscolorrampshader.h>
#include <qgspalettedrasterrenderer.h>
#include <qgsrasterdataprovider.h>
#include <qgsrasterlayer.h>
#include <qgsrastershader.h>
#include <qgsrastertransparency.h>
#include <qgssinglebandpseudocolorrenderer.h>

#include "maplegend.h"
#include "nodatavalues.h"

void applyRasterStyle( QgsRasterLayer *layer )
{
  if ( !layer || !layer->dataProvider() )
    return;

  auto rampShader = std::make_unique<QgsColorRampShader>();
  const QList<QgsColorRampShader::ColorRampItem> items {
    QgsColorRampShader::ColorRampItem( 0.0, QColor( Qt::white ), QCoreApplication::translate( "RasterStyle", "absence" ) ),
    QgsColorRampShader::ColorRampItem( 1.0, QColor( Qt::red ), QCoreApplication::translate( "RasterStyle", "presence" ) ),
  };
  rampShader->setColorRampItemList( items );
  // The result holds two classes: the legend lists them by name instead of a ramp from 0 to 1.
  auto legend = std::make_unique<QgsColorRampLegendNodeSettings>();
  legend->setUseContinuousLegend( false );
  // The legend settings, ramp shader, raster shader, transparency and renderer each pass to the
  // object they are set on, hence the release() calls: keeping a unique_ptr on one of them would
  // delete it twice.
  rampShader->setLegendSettings( legend.release() );
  // A new shader spans 0..255; span the ramp's own values.
  rampShader->setMinimumValue( 0.0 );
  rampShader->setMaximumValue( 1.0 );

  auto shader = std::make_unique<QgsRasterShader>( 0.0, 1.0 );
  shader->setRasterShaderFunction( rampShader.release() );

  auto renderer = std::make_unique<QgsSingleBandPseudoColorRenderer>( layer->dataProvider(), 1, shader.release() );
  renderer->setClassificationMin( 0.0 );
  renderer->setClassificationMax( 1.0 );

  // Absence, and the pixels without data (NoDataValues::mapValue()), are not drawn.
  auto transparency = std::make_unique<QgsRasterTransparency>();
  // This call replaces the whole list with a single entry for 0, so the no-data entry is added to
  // a copy afterwards and the list set again. An entry's minimum and maximum are the same number,
  // so it matches exactly one pixel value.
  transparency->initializeTransparentPixelList( 0.0 );
  QList<QgsRasterTransparency::TransparentSingleValuePixel> transparent = transparency->transparentSingleValuePixelList();
  transparent << QgsRasterTransparency::TransparentSingleValuePixel { NoDataValues::mapValue(), NoDataValues::mapValue(), 100.0 };
  transparency->setTransparentSingleValuePixelList( transparent );
  renderer->setRasterTransparency( transparency.release() );

  // The opacity lives on the renderer in QGIS 3; carry it over so that only the colouring changes.
  if ( const QgsRasterRenderer *previous = layer->renderer() )
    renderer->setOpacity( previous->opacity() );

  layer->setRenderer( renderer.release() );
}

void applyProbabilityStyle( QgsRasterLayer *layer )
{
  if ( !layer || !layer->dataProvider() )
    return;

  auto rampShader = std::make_unique<QgsColorRampShader>( 0.0, 100.0 );
  // Interpolated blends between the two items: a pixel of 25 is drawn a quarter of the way from
  // white to red.
  rampShader->setColorRampType( QgsColorRampShader::Interpolated );
  const QList<QgsColorRampShader::ColorRampItem> items {
    QgsColorRampShader::ColorRampItem( 0.0, QColor( Qt::white ), QStringLiteral( "0 %" ) ),
    QgsColorRampShader::ColorRampItem( 100.0, QColor( Qt::red ), QStringLiteral( "100 %" ) ),
  };
  rampShader->setColorRampItemList( items );
  auto legend = std::make_unique<QgsColorRampLegendNodeSettings>();
  legend->setUseContinuousLegend( true );
  rampShader->setLegendSettings( legend.release() );

  auto shader = std::make_unique<QgsRasterShader>( 0.0, 100.0 );
  shader->setRasterShaderFunction( rampShader.release() );

  auto renderer = std::make_unique<QgsSingleBandPseudoColorRenderer>( layer->dataProvider(), 1, shader.release() );
  renderer->setClassificationMin( 0.0 );
  renderer->setClassificationMax( 100.0 );
  if ( const QgsRasterRenderer *previous = layer->renderer() )
    renderer->setOpacity( previous->opacity() );
  layer->setRenderer( renderer.release() );
}

void applyClassStyle( QgsRasterLayer *layer, const QList<MapClass> &classes )
{
  if ( !layer || !layer->dataProvider() )
    return;
  QgsPalettedRasterRenderer::ClassData data;
  // Or-ing with 0xff000000 sets the alpha byte, so a colour stored without one is still opaque:
  // 0x1f78b4 becomes 0xff1f78b4. With alpha 0 the class would be invisible.
  for ( const MapClass &mapClass : classes )
    data << QgsPalettedRasterRenderer::Class( mapClass.code, QColor( static_cast<QRgb>( mapClass.colour | 0xff000000u ) ), mapClass.name );
  auto renderer = std::make_unique<QgsPalettedRasterRenderer>( layer->dataProvider(), 1, data );
  if ( const QgsRasterRenderer *previous = layer->renderer() )
    renderer->setOpacity( previous->opacity() );
  layer->setRenderer( renderer.release() );
}

void applyMapStyle( QgsRasterLayer *layer )
{
  if ( !layer || !layer->dataProvider() )
    return;
  const QList<MapClass> classes = readMapClasses( layer->source() );
  if ( classes.isEmpty() )
    applyRasterStyle( layer );
  else
    applyClassStyle( layer, classes );
}
