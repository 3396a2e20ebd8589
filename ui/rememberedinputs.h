#ifndef REMEMBEREDINPUTS_H
#define REMEMBEREDINPUTS_H

#include <QString>
#include <QStringList>

class QgsProject;

/**
 * The inputs the classification dialog showed at its last run or closing: the kind of training
 * layers, the presence and absence layers or the layers with a class field and their field, the
 * rasters and the output. They are kept in memory for the project while QGIS runs, not in the
 * settings, because layer ids mean nothing in another project; clearing the project (a new
 * project, another one opened) forgets them.
 */
struct RememberedInputs
{
    bool multiPresence = false;     //!< the presence side was in several-layer mode
    QStringList presenceLayerIds;   //!< the presence layer, or the layers of several-layer mode
    bool multiAbsence = false;      //!< the absence side was in several-layer mode
    QStringList absenceLayerIds;    //!< the absence layer, or the layers of several-layer mode
    QStringList rasterLayerIds;     //!< the selected rasters, in selection order
    QString output;                 //!< the output field's text
    bool classFieldMode = false;    //!< the run was to train from layers with a class field
    QStringList trainingLayerIds;   //!< the training layers checked in the class-field mode
    QString classField;             //!< their class field
    QStringList validationLayerIds; //!< the validation layers with a class field checked
    QString validationClassField;   //!< their class field

    //! Returns true when nothing was remembered.
    bool isEmpty() const;

    //! Returns what was remembered for \a project; empty when nothing was or it was cleared since.
    static RememberedInputs of( QgsProject *project );

    //! Remembers \a inputs for \a project until it is cleared or destroyed.
    static void remember( QgsProject *project, const RememberedInputs &inputs );
};

#endif // REMEMBEREDINPUTS_H
