#ifndef LAYERSELECTORDIALOG_H
#define LAYERSELECTORDIALOG_H

#include <QDialog>
#include <QStringList>

#include <qgswkbtypes.h>

#include "ui_layerselectordialog.h"

/**
 * A small modal dialog for choosing several vector layers at once.
 *
 * It lists every vector layer of the project with its name and a word for its geometry, and
 * keeps a string list owned by the caller equal to the names of the selected rows.
 */
class LayerSelectorDialog : public QDialog, public Ui::LayerSelectorDialogBase
{
    Q_OBJECT

  public:
    //! Builds the dialog with \a parent and lists the project's vector layers; nothing is selected.
    explicit LayerSelectorDialog( QWidget *parent = nullptr );

    /**
     * Hands over the caller's list, which the dialog rewrites on every change of selection.
     * The caller keeps it alive while the dialog exists; null stops the updates.
     */
    void setLayersList( QStringList *layers );

    /**
     * Returns the word shown for a geometry type: "Point", "Line" or "Polygon" by geometry
     * family (single and multi-part alike); empty for no geometry or an unknown type.
     */
    static QString geometryWord( QgsWkbTypes::Type type );

  public slots:
    //! Rewrites the caller's list with the names of the selected rows, in selection order.
    void updateSelectedLayers();

    //! Accepts the dialog.
    void on_buttonBox_accepted();

    //! Rejects the dialog.
    void on_buttonBox_rejected();

  private:
    void populateLayers();

    QStringList *mSelectedLayers = nullptr;
};

#endif // LAYERSELECTORDIALOG_H
