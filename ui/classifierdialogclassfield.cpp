// The dialog's class-field mode: instead of a presence and an absence layer, the run trains from
// layers whose features each hold their class in a field, and is scored on validation layers of
// the same kind. The field boxes offer only the fields every checked layer has, of a kind the run
// can read as classes (whole numbers or text), so that a pick the run would refuse is not offered.

#include <QSet>

#include <qgsproject.h>
#include <qgsvectorlayer.h>

#include "classifierdialog.h"
#include "layerlookup.h"
#include "rememberedinputs.h"
#include "runrequest.h"

namespace
{
  //! What a field can hold as classes; the run refuses a field of numbers in one layer and of text in another.
  enum class ClassKind
  {
    None,
    Codes,
    Names
  };

  ClassKind kindOf( const QgsField &field )
  {
    switch ( field.type() )
    {
      case QVariant::Int:
      case QVariant::UInt:
      case QVariant::LongLong:
      case QVariant::ULongLong:
        return ClassKind::Codes;
      case QVariant::String:
        return ClassKind::Names;
      default:
        return ClassKind::None;
    }
  }

  //! The field \a name of \a layer as the run finds it: the exact name, else one differing only in case; -1 for none.
  int fieldIndex( const QgsVectorLayer *layer, const QString &name )
  {
    const QgsFields fields = layer->fields();
    const int exact = fields.indexFromName( name );
    if ( exact >= 0 )
      return exact;
    for ( int i = 0; i < fields.count(); ++i )
    {
      if ( fields.at( i ).name().compare( name, Qt::CaseInsensitive ) == 0 )
        return i;
    }
    return -1;
  }

  /**
   * The fields of the first layer that every layer has with the same kind of classes. A layer's
   * primary key (a GeoPackage's fid) numbers its features, one class per feature: never offered.
   */
  QgsFields sharedClassFields( const QList<QgsVectorLayer *> &layers )
  {
    QgsFields shared;
    if ( layers.isEmpty() )
      return shared;
    const QgsVectorLayer *first = layers.first();
    const QgsAttributeList keys = first->primaryKeyAttributes();
    const QgsFields fields = first->fields();
    for ( int i = 0; i < fields.count(); ++i )
    {
      const ClassKind kind = kindOf( fields.at( i ) );
      bool everywhere = kind != ClassKind::None && !keys.contains( i );
      for ( int l = 1; l < layers.size() && everywhere; ++l )
      {
        const int index = fieldIndex( layers.at( l ), fields.at( i ).name() );
        everywhere = index >= 0 && kindOf( layers.at( l )->fields().at( index ) ) == kind && !layers.at( l )->primaryKeyAttributes().contains( index );
      }
      if ( everywhere )
        shared.append( fields.at( i ) );
    }
    return shared;
  }

  QStringList checkedIds( const QListWidget *list )
  {
    QStringList ids;
    for ( int i = 0; i < list->count(); ++i )
    {
      if ( list->item( i )->checkState() == Qt::Checked )
        ids << list->item( i )->data( Qt::UserRole ).toString();
    }
    return ids;
  }

  QList<QgsVectorLayer *> checkedLayers( const QListWidget *list )
  {
    QList<QgsVectorLayer *> layers;
    for ( const QString &id : checkedIds( list ) )
    {
      if ( QgsVectorLayer *layer = vectorLayerById( QgsProject::instance(), id ) )
        layers << layer;
    }
    return layers;
  }

  void checkIds( QListWidget *list, const QStringList &ids )
  {
    for ( int i = 0; i < list->count(); ++i )
    {
      QListWidgetItem *item = list->item( i );
      item->setCheckState( ids.contains( item->data( Qt::UserRole ).toString() ) ? Qt::Checked : Qt::Unchecked );
    }
  }

  /**
   * Offers \a fields in \a box, keeping its choice when still offered; otherwise \a fallback when
   * offered, else the first field. The box says nothing of the fields it shows meanwhile.
   */
  void offerFields( QgsFieldComboBox *box, const QgsFields &fields, const QString &fallback = QString() )
  {
    const QSignalBlocker blocker( box );
    const QString current = box->currentField();
    box->setFields( fields );
    if ( fields.indexFromName( current ) >= 0 )
      box->setField( current );
    else if ( !fallback.isEmpty() && fields.indexFromName( fallback ) >= 0 )
      box->setField( fallback );
    else
      box->setField( fields.isEmpty() ? QString() : fields.at( 0 ).name() );
  }

  //! Resolves layer ids to snapshots of the project's layers; false when one is gone.
  bool snapshots( const QStringList &ids, QList<VectorSource> *sources )
  {
    for ( const QString &id : ids )
    {
      QgsVectorLayer *layer = vectorLayerById( QgsProject::instance(), id );
      if ( !layer )
        return false;
      *sources << VectorSource::fromLayer( layer );
    }
    return true;
  }
} // namespace

bool ClassifierDialog::isClassFieldMode() const
{
  return rbClassFieldLayers->isChecked();
}

QStringList ClassifierDialog::trainingLayerIds() const
{
  return checkedIds( lstTrainingLayers );
}

QString ClassifierDialog::classField() const
{
  return cmbClassField->currentField();
}

QStringList ClassifierDialog::validationLayerIds() const
{
  return checkedIds( lstValidationLayers );
}

QString ClassifierDialog::validationClassField() const
{
  return cmbValidationClassField->currentField();
}

void ClassifierDialog::addClassFieldLayer( const QgsMapLayer *layer )
{
  // In the layer boxes' order: the project's layers last to first.
  for ( QListWidget *list : { lstTrainingLayers, lstValidationLayers } )
  {
    auto *item = new QListWidgetItem( layer->name() );
    item->setData( Qt::UserRole, layer->id() );
    item->setFlags( Qt::ItemIsUserCheckable | Qt::ItemIsEnabled );
    item->setCheckState( Qt::Unchecked );
    list->insertItem( 0, item );
  }
}

void ClassifierDialog::updateTrainingMode()
{
  showModeWidgets();
  showValidationModeWidgets();
  // A run from a class field trains a classifier: the regression tree is for presence and absence.
  toggleDiscreteLabelsCheckBoxState( rbDecisionTree->isChecked() );
}

void ClassifierDialog::showModeWidgets()
{
  const bool classes = isClassFieldMode();
  for ( QWidget *w : std::initializer_list<QWidget *> { label, cmbPresenceLayer, btnMultiPresence, label_2, cmbAbsenceLayer, btnMultiAbsence } )
    w->setVisible( !classes );
  wdgClassFieldLayers->setVisible( classes );
}

void ClassifierDialog::showValidationModeWidgets()
{
  // A collapsed group hides its rows and shows them all again when it opens: the rows of the
  // other mode are hidden once it is open.
  auto *group = qobject_cast<QgsCollapsibleGroupBox *>( grpValidation );
  if ( group && group->isCollapsed() && group->isVisible() )
    return;
  const bool classes = isClassFieldMode();
  for ( QWidget *w : std::initializer_list<QWidget *> { lblValidationPresence, cmbValidationPresenceLayer, lblValidationAbsence, cmbValidationAbsenceLayer } )
    w->setVisible( !classes );
  for ( QWidget *w : std::initializer_list<QWidget *> { lblValidationLayers, lstValidationLayers, lblValidationClassField, cmbValidationClassField } )
    w->setVisible( classes );
}

void ClassifierDialog::updateClassFields()
{
  const QString before = classField();
  offerFields( cmbClassField, sharedClassFields( checkedLayers( lstTrainingLayers ) ) );
  updateValidationClassFields();
  if ( classField() != before )
    followClassField( classField() );
}

void ClassifierDialog::followClassField( const QString &field )
{
  // The validation layers' field follows the training one, until the user picks another.
  if ( cmbValidationClassField->fields().indexFromName( field ) >= 0 )
    cmbValidationClassField->setField( field );
}

void ClassifierDialog::updateValidationClassFields()
{
  // The validation layers' field is by default the training layers' one.
  offerFields( cmbValidationClassField, sharedClassFields( checkedLayers( lstValidationLayers ) ), classField() );
}

QString ClassifierDialog::classFieldInputsMissing() const
{
  if ( trainingLayerIds().isEmpty() )
    return tr( "No training layer is checked. Check the layers whose features hold their class in a field under \"Layers with a class field\", or "
               "choose presence and absence layers." );
  if ( classField().isEmpty() )
    return tr( "The checked training layers share no field of whole numbers or text to hold their class. Check layers that have the same class "
               "field, or add that field to them." );
  if ( !validationLayerIds().isEmpty() && validationClassField().isEmpty() )
    return tr( "The checked validation layers share no field of whole numbers or text to hold their class. Check validation layers that have the "
               "same class field, or uncheck them." );
  return QString();
}

bool ClassifierDialog::fillClassFieldRequest( RunRequest &request )
{
  // Snapshots of the layers now, on the desktop's thread; the run reads them on its own.
  if ( !snapshots( trainingLayerIds(), &request.trainingLayers ) )
  {
    showWarning( tr( "Arbolux" ), tr( "A training layer is no longer in the project. Please check the training layers again." ) );
    return false;
  }
  request.classField = classField();
  if ( !snapshots( validationLayerIds(), &request.validationLayers ) )
  {
    showWarning( tr( "Arbolux" ), tr( "A validation layer is no longer in the project. Please check the validation layers again." ) );
    return false;
  }
  if ( !request.validationLayers.isEmpty() )
    request.validationClassField = validationClassField();
  return true;
}

void ClassifierDialog::rememberClassFieldInputs( RememberedInputs &inputs ) const
{
  inputs.classFieldMode = isClassFieldMode();
  inputs.trainingLayerIds = trainingLayerIds();
  inputs.classField = classField();
  inputs.validationLayerIds = validationLayerIds();
  inputs.validationClassField = validationClassField();
}

void ClassifierDialog::restoreClassFieldInputs( const RememberedInputs &inputs )
{
  // Layers gone from the project are not in the lists; checking each one updates the field boxes.
  checkIds( lstTrainingLayers, inputs.trainingLayerIds );
  checkIds( lstValidationLayers, inputs.validationLayerIds );
  if ( cmbClassField->fields().indexFromName( inputs.classField ) >= 0 )
    cmbClassField->setField( inputs.classField );
  if ( cmbValidationClassField->fields().indexFromName( inputs.validationClassField ) >= 0 )
    cmbValidationClassField->setField( inputs.validationClassField );
  if ( inputs.classFieldMode )
    rbClassFieldLayers->setChecked( true );
}
