#include "resultlayer.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <qgsdataprovider.h>
#include <qgsmaplayerstyle.h>
#include <qgsproject.h>
#include <qgsrasterlayer.h>

#include "layerlookup.h"
#include "maplegend.h"
#include "rasterstyle.h"
#include "resultlayerplacement.h"

namespace
{
  struct HeldLayer
  {
      QgsRasterLayer *layer = nullptr;
      QString source;
      QgsMapLayerStyle style;
  };

  QgsDataProvider::ProviderOptions providerOptions( const QgsProject *project )
  {
    QgsDataProvider::ProviderOptions options;
    options.transformContext = project->transformContext();
    return options;
  }

  ResultLayerAction reloadInPlace( const QgsProject *project, const QList<QgsRasterLayer *> &layers, const QString &path )
  {
    // The file was replaced under the open layers. Closing a layer's dataset makes GDAL write the
    // statistics QGIS computed for the former content into NAME.tif.aux.xml, where they would
    // then describe the new file. So every layer lets go of the file first, the side file is
    // dropped, and only then do the layers open the file again. A map of classes came with a side
    // file of its own, its classes' names: that one is put back.
    const QString sideFile = QFileInfo( path ).absoluteFilePath() + QStringLiteral( ".aux.xml" );
    QByteArray names;
    if ( !readMapClasses( path ).isEmpty() )
    {
      QFile side( sideFile );
      if ( side.open( QIODevice::ReadOnly ) )
        names = side.readAll();
    }
    QList<HeldLayer> held;
    for ( QgsRasterLayer *layer : layers )
    {
      HeldLayer entry { layer, layer->source(), QgsMapLayerStyle() };
      entry.style.readFromLayer( layer );
      held << entry;
      layer->setDataSource( QString(), layer->name(), layer->providerType(), providerOptions( project ), QgsDataProvider::ReadFlags() );
    }
    QFile::remove( sideFile );
    if ( !names.isEmpty() )
    {
      QFile side( sideFile );
      if ( side.open( QIODevice::WriteOnly ) )
        side.write( names );
    }

    ResultLayerAction action = ResultLayerAction::Reloaded;
    for ( HeldLayer &entry : held )
    {
      entry.layer->setDataSource( entry.source, entry.layer->name(), QStringLiteral( "gdal" ), providerOptions( project ), QgsDataProvider::ReadFlags() );
      if ( !entry.layer->isValid() )
      {
        action = ResultLayerAction::Failed;
        continue;
      }
      entry.style.writeToLayer( entry.layer );
      entry.layer->triggerRepaint();
    }
    return action;
  }
} // namespace

ResultLayerAction showResultLayer( QgsProject *project, const QString &path, bool addIfMissing, ResultStyle style )
{
  const QList<QgsRasterLayer *> existing = rasterLayersOnFile( project, path );
  if ( !existing.isEmpty() )
    return reloadInPlace( project, existing, path );
  if ( !addIfMissing )
    return ResultLayerAction::NotAdded;

  auto layer = std::make_unique<QgsRasterLayer>( path, QFileInfo( path ).completeBaseName(), QStringLiteral( "gdal" ) );
  if ( !layer->isValid() )
    return ResultLayerAction::Failed;
  if ( style == ResultStyle::Probability )
    applyProbabilityStyle( layer.get() );
  else
    applyMapStyle( layer.get() );
  addResultLayer( project, layer.release() );
  return ResultLayerAction::Added;
}
