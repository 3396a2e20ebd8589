// The entry points the QGIS plug-in loader looks up by name.

#include <memory>
#include <new>

#include <QObject>
#include <QString>

#include <qgis.h>

#include "arboluxversion.h"
#include "classifier.h"
#include "plugintranslation.h"

namespace
{
  // The translation goes in first, while the library is loaded, so that the texts below, which
  // QGIS's plug-in manager reads, are translated too.
  const QString sTranslation = installPluginTranslation();

  // Translated once, while the library is loaded.
  const QString sName = QObject::tr( "Arbolux" );
  const QString sDescription = QObject::tr( "Raster classification using decision tree" );
  const QString sCategory = QObject::tr( "Plugins" );
  const QString sVersion = QObject::tr( "Version %1" ).arg( QStringLiteral( ARBOLUX_VERSION ) );
  const QString sIcon = QStringLiteral( ":/classifier/icons/classifier.png" );
} // namespace

QGISEXTERN QgisPlugin *classFactory( QgisInterface *iface )
{
  return new ( std::nothrow ) Classifier( iface );
}

QGISEXTERN const QString *name()
{
  return &sName;
}

QGISEXTERN const QString *description()
{
  return &sDescription;
}

QGISEXTERN const QString *category()
{
  return &sCategory;
}

QGISEXTERN const QString *version()
{
  return &sVersion;
}

QGISEXTERN const QString *icon()
{
  return &sIcon;
}

QGISEXTERN int type()
{
  return QgisPlugin::UI;
}

QGISEXTERN void unload( QgisPlugin *plugin )
{
  // Takes the object over and destroys it through the virtual destructor; null is ignored.
  std::unique_ptr<QgisPlugin> owned( plugin );
}
