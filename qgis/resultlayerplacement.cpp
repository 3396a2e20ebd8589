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
  , mGroupName( QFileInfo( outputPath ).baseName() )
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

  // The layers are listed top to bottom, groups unfolded: the first of the run's rasters is the
  // one drawn over the others, and the results go just above it, in its group.
  QgsLayerTreeGroup *parent = root;
  int index = 0;
  const QList<QgsLayerTreeLayer *> layers = root->findLayers();
  for ( QgsLayerTreeLayer *node : layers )
  {
    auto *nodeParent = qobject_cast<QgsLayerTreeGroup *>( node->parent() );
    if ( nodeParent && mRasterLayerIds.contains( node->layerId() ) )
    {
      parent = nodeParent;
      index = nodeParent->children().indexOf( node );
      break;
    }
  }
  mGroup = group.get();
  parent->insertChildNode( index, group.release() );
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
