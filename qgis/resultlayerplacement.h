#ifndef RESULTLAYERPLACEMENT_H
#define RESULTLAYERPLACEMENT_H

#include <QPointer>
#include <QString>
#include <QStringList>

class QgsLayerTreeGroup;
class QgsLayerTreeLayer;
class QgsMapLayer;
class QgsProject;

/**
 * Where the layers a run adds go in a project's layer tree: into one group named after the run's
 * output (the base name its companion files share), under the training layers and over the image
 * they were made from. The group goes right under the lowest vector layer drawn over the topmost
 * of the run's rasters, in that raster's group, so that the training layers and the user's other
 * drawings stay in sight and no other image in between covers the results; without such a vector
 * layer, just over the raster. The results stay together, out of the way of the user's layers.
 *
 * While the object lives, addResultLayer() on its project places layers there. The group is made
 * with the first layer that comes (a run whose layers are all reloaded in place adds none); a
 * group of that name already in the tree, from an earlier run, is used again wherever the user put
 * it. A layer on one of the hidden files starts switched off. Placements do not nest: a newer one
 * on the same project takes over until it is destroyed.
 */
class ResultLayerPlacement
{
  public:
    /**
     * Places the results of the run that wrote \a outputPath from the raster layers \a rasterLayerIds
     * in \a project (never null); the layers on \a hiddenPaths start switched off. When none of the
     * rasters is in the layer tree, the group goes on top of it.
     */
    ResultLayerPlacement( QgsProject *project, const QString &outputPath, const QStringList &rasterLayerIds, const QStringList &hiddenPaths = QStringList() );
    ~ResultLayerPlacement();

    ResultLayerPlacement( const ResultLayerPlacement & ) = delete;
    ResultLayerPlacement &operator=( const ResultLayerPlacement & ) = delete;

    //! Returns the name of the group: the output's name up to its last dot.
    QString groupName() const { return mGroupName; }

    //! Returns the group the layers went into; null until a layer was placed or once it is deleted.
    QgsLayerTreeGroup *group() const;

    //! Returns the placement in force on \a project; null when there is none.
    static ResultLayerPlacement *active( const QgsProject *project );

    //! Adds \a layer, already in the project's registry, to the group, switched off when its file is hidden.
    void place( QgsMapLayer *layer );

  private:
    //! Finds the group and the index the results' group is inserted at.
    void whereToInsert( QgsLayerTreeGroup **parent, int *index ) const;

    //! Switches the layer of \a node off when its file is one of the hidden ones.
    void show( QgsLayerTreeLayer *node ) const;

    QgsProject *mProject = nullptr;
    QString mGroupName;
    QStringList mRasterLayerIds;
    QStringList mHiddenPaths;
    QPointer<QgsLayerTreeGroup> mGroup;
    ResultLayerPlacement *mPrevious = nullptr;
};

/**
 * Adds the result layer \a layer to \a project, which takes it over. Under a ResultLayerPlacement of
 * that project the layer goes into the placement's group; otherwise on top of the layer tree, as
 * QgsProject::addMapLayer() puts it. A layer the project refuses (an invalid one) is deleted.
 */
void addResultLayer( QgsProject *project, QgsMapLayer *layer );

#endif // RESULTLAYERPLACEMENT_H
