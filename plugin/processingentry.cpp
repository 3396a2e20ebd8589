// The one entry point beside the loader's: the Python plug-in that brings Arbolux into qgis_process
// (which loads Processing providers from Python plug-ins only) calls it through ctypes.


#include <qgis.h>
#include <qgsapplication.h>
#include <qgsprocessingregistry.h>

#include "arboluxprovider.h"

/**
 * Registers the Processing provider "arbolux" with QgsApplication::processingRegistry(), which
 * then owns it. Returns false, adding nothing, when a provider "arbolux" is registered already
 * (the desktop's, which the plug-in registers) or the registry refuses it.
 */
QGISEXTERN bool arboluxAddProcessingProvider()
{
  QgsProcessingRegistry *registry = QgsApplication::processingRegistry();
  if ( !registry || registry->providerById( QStringLiteral( "arbolux" ) ) )
    return false;
  return registry->addProvider( new ArboluxProvider() );
}
