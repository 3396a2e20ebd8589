/*
 * Keeps one record of dialog inputs per project in a static hash keyed by the project's pointer.
 * The record is dropped as soon as the project signals that it was cleared or destroyed, so no key
 * outlives its project.
 */
#include "rememberedinputs.h"

#include <QHash>

#include <qgsproject.h>

namespace
{
  struct Entry
  {
      RememberedInputs inputs;
      QMetaObject::Connection cleared;
      QMetaObject::Connection destroyed;
  };

  //! What is remembered for each project; the desktop's thread only.
  QHash<QgsProject *, Entry> &store()
  {
    static QHash<QgsProject *, Entry> sStore;
    return sStore;
  }

  void forget( QgsProject *project )
  {
    // Taken out by value, so the connection handles are still at hand once the entry has left the
    // hash.
    const Entry entry = store().take( project );
    QObject::disconnect( entry.cleared );
    QObject::disconnect( entry.destroyed );
  }
} // namespace

bool RememberedInputs::isEmpty() const
{
  return !classFieldMode && presenceLayerIds.isEmpty() && absenceLayerIds.isEmpty() && rasterLayerIds.isEmpty() && output.isEmpty() &&
         trainingLayerIds.isEmpty() && classField.isEmpty() && validationLayerIds.isEmpty() && validationClassField.isEmpty();
}

RememberedInputs RememberedInputs::of( QgsProject *project )
{
  return store().value( project ).inputs;
}

void RememberedInputs::remember( QgsProject *project, const RememberedInputs &inputs )
{
  auto it = store().find( project );
  if ( it == store().end() )
  {
    // Connected only for a new entry: remembering again replaces the inputs without adding a
    // second pair of connections.
    Entry entry;
    entry.cleared = QObject::connect( project, &QgsProject::cleared, [project] { forget( project ); } );
    entry.destroyed = QObject::connect( project, &QObject::destroyed, [project] { forget( project ); } );
    it = store().insert( project, entry );
  }
  it->inputs = inputs;
}
