/*
 * Builds a pseudo-colour renderer for band 1 from the inside out, ramp into shader into renderer,
 * and installs it on the layer once it is complete.
 */
#include "rasterstyle.h"

#include <memory>

#include <QColor>
#include <QList>

#include <qgscolorrampshader.h>
#include <qgsrasterdataprovider.h>
#include <qgsrasterlayer.h>
#include <qgsrastershader.h>
#include <qgsrastertransparency.h>
#include <qgssinglebandpseudocolorrenderer.h>

void applyRasterStyle( QgsRasterLayer *layer )
{
  if ( !layer || !layer->dataProvider() )
    return;

  auto rampShader = std::make_unique<QgsColorRampShader>();
  const QList<QgsColorRampShader::ColorRampItem> items {
    QgsColorRampShader::ColorRampItem( 0.0, QColor( Qt::white ), QString() ),
    QgsColorRampShader::ColorRampItem( 1.0, QColor( Qt::red ), QString() ),
  };
  rampShader->setColorRampItemList( items );

  auto shader = std::make_unique<QgsRasterShader>();
  // Each release() hands the object to its new owner; the unique_ptr covers the time before that.
  shader->setRasterShaderFunction( rampShader.release() );

  auto renderer = std::make_unique<QgsSingleBandPseudoColorRenderer>( layer->dataProvider(), 1, shader.release() );

  auto transparency = std::make_unique<QgsRasterTransparency>();
  transparency->initializeTransparentPixelList( 0.0 );
  renderer->setRasterTransparency( transparency.release() );

  // The opacity lives on the renderer in QGIS 3; carry it over so that only the colouring changes.
  if ( const QgsRasterRenderer *previous = layer->renderer() )
    renderer->setOpacity( previous->opacity() );

  // The layer deletes its old renderer here, so the opacity had to be read before this call.
  layer->setRenderer( renderer.release() );
}
