#ifndef LAYERSELECTORDIALOG_H
#define LAYERSELECTORDIALOG_H

#include <QDialog>
#include <QStringList>

#include "ui_layerselectordialog.h"

/**
 * A small modal dialog that lists every vector layer of the project with its name and geometry
 * family and keeps a caller's string list equal to the names of the selected rows. Each row keeps
 * its layer's id, so that layers of the same name stay apart.
 */
class LayerSelectorDialog : public QDialog, public Ui::LayerSelectorDialogBase
{
    Q_OBJECT

  public:
    /**
     * Builds the form with \a parent and lists the project's vector layers in key order; no row
     * is selected.
     */
    explicit LayerSelectorDialog( QWidget *parent = nullptr );

    /**
     * Hands over the caller's list \a layers (not owned; it must outlive the dialog). From then
     * on every change of the selection rewrites it. Null detaches the dialog from any list.
     */
    void setLayersList( QStringList *layers );

    /**
     * Returns the layer ids of the selected rows, in the order of the names the caller's list
     * holds; two layers of the same name are told apart by their ids.
     */
    QStringList selectedLayerIds() const;

  public slots:
    //! Rewrites the caller's list with the names of the selected rows; does nothing without one.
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
