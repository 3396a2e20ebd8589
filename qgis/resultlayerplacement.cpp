#include "resultlayerplacement.h"

#include <memory>

#include <QFileInfo>
#include <QHash>

#include <qgslayertree.h>
#include <qgslayertreegroup.h>
#include <qgslayertreelayer.h>
#include <qgsmaplayer.h>
#include <qgsproject.h>

namespace
{
  //! The placement in force on each project; the desktop's thread only.
  QHash<const QgsProject *, ResultLayerPlacement *> &placements()
  {
    static QHash<const QgsProject *, ResultLayerPlacement *> sPlacements;
    return sPlacements;
  }

  bool sameFile( const QString &a, const QString &b )
  {
    return QFileInfo( a ) == QFileInfo( b );
  }
} // namespace

ResultLayerPlacement::ResultLayerPlacement( QgsProject *project, const QString &outputPath, const QStringList &rasterLayerIds, const QStringList &hiddenPaths )
  : mProject( project )
  , mGroupName( QFileInfo( outputPath ).completeBaseName() )
  , mRasterLayerIds( rasterLayerIds )
  , mHiddenPaths( hiddenPaths )
  , mPrevious( placements().value( project ) )
{
  mHiddenPaths.removeAll( QString() );
  placements().insert( project, this );
}

ResultLayerPlacement::~ResultLayerPlacement()
{
  if ( mPrevious )
    placements().insert( mProject, mPrevious );
  else
    placements().remove( mProject );
}

QgsLayerTreeGroup *ResultLayerPlacement::group() const
{
  return mGroup;
}

ResultLayerPlacement *ResultLayerPlacement::active( const QgsProject *project )
{
  return placements().value( project );
}

void ResultLayerPlacement::place( QgsMapLayer *layer )
{
  QgsLayerTreeGroup *root = mProject->layerTreeRoot();
  if ( !mGroup )
    mGroup = root->findGroup( mGroupName );
  if ( mGroup )
  {
    show( mGroup->addLayer( layer ) );
    return;
  }

  // A new group goes in with its first layer, so that the layer panel shows it open.
  auto group = std::make_unique<QgsLayerTreeGroup>( mGroupName );
  show( group->addLayer( layer ) );

  QgsLayerTreeGroup *parent = root;
  int index = 0;
  whereToInsert( &parent, &index );
  mGroup = group.get();
  parent->insertChildNode( index, group.release() );
}

void ResultLayerPlacement::whereToInsert( QgsLayerTreeGroup **parent, int *index ) const
{
  // The layers are listed top to bottom, groups unfolded: the first of the run's rasters is the
  // one drawn over the others.
  const QList<QgsLayerTreeLayer *> layers = mProject->layerTreeRoot()->findLayers();
  int rasterAt = -1;
  for ( int i = 0; i < layers.size() && rasterAt < 0; ++i )
  {
    if ( mRasterLayerIds.contains( layers.at( i )->layerId() ) )
      rasterAt = i;
  }
  if ( rasterAt < 0 )
    return;
  QgsLayerTreeLayer *raster = layers.at( rasterAt );
  auto *rasterParent = qobject_cast<QgsLayerTreeGroup *>( raster->parent() );
  if ( !rasterParent )
    return;

  // Right under the lowest vector layer drawn over the raster in the raster's group (the training
  // layers and the user's other drawings stay in sight over the results, and no other image
  // between covers them); without one, just over the raster.
  QgsLayerTreeLayer *over = nullptr;
  for ( int i = 0; i < rasterAt; ++i )
  {
    const QgsMapLayer *layer = layers.at( i )->layer();
    if ( layer && layer->type() == QgsMapLayerType::VectorLayer && layers.at( i )->parent() == rasterParent )
      over = layers.at( i );
  }
  *parent = rasterParent;
  *index = over ? rasterParent->children().indexOf( over ) + 1 : rasterParent->children().indexOf( raster );
}

void ResultLayerPlacement::show( QgsLayerTreeLayer *node ) const
{
  if ( !node )
    return;
  for ( const QString &hidden : mHiddenPaths )
  {
    if ( sameFile( node->layer()->source(), hidden ) )
      node->setItemVisibilityChecked( false );
  }
}

void addResultLayer( QgsProject *project, QgsMapLayer *layer )
{
  std::unique_ptr<QgsMapLayer> owned( layer );
  ResultLayerPlacement *placement = ResultLayerPlacement::active( project );
  if ( !project->addMapLayer( owned.get(), !placement ) )
    return;
  owned.release();
  if ( placement )
    placement->place( layer );
}
