/*
 * Sets Qt's platform through the environment, which Qt reads while the application is built.
 */
#include "headlessplatform.h"

#include <QByteArray>
#include <QtGlobal>

void chooseHeadlessPlatform()
{
  // A variable set to an empty string counts as unset here.
  if ( qEnvironmentVariableIsEmpty( "DISPLAY" ) && qEnvironmentVariableIsEmpty( "WAYLAND_DISPLAY" ) && qEnvironmentVariableIsEmpty( "QT_QPA_PLATFORM" ) )
    qputenv( "QT_QPA_PLATFORM", QByteArrayLiteral( "offscreen" ) );
}

void useOffscreenPlatform()
{
  qputenv( "QT_QPA_PLATFORM", QByteArrayLiteral( "offscreen" ) );
}
