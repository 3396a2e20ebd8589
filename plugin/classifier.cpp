#include "classifier.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QIcon>

#include <qgisinterface.h>
#include <qgsapplication.h>
#include <qgsprocessingregistry.h>

#include "aboutdialog.h"
#include "arboluxprovider.h"
#include "classifierdialog.h"

Classifier::Classifier( QgisInterface *iface )
  : QObject( nullptr )
  , QgisPlugin()
  , mIface( iface )
{}

void Classifier::initGui()
{
  mMainAction = new QAction( QIcon( QStringLiteral( ":/classifier/icons/classifier.png" ) ), tr( "Arbolux" ), this );
  mMainAction->setWhatsThis( tr( "Raster classification using decision tree" ) );
  connect( mMainAction, &QAction::triggered, this, &Classifier::showMainDialog );

  mAboutAction = new QAction( QIcon( QStringLiteral( ":/classifier/icons/about.png" ) ), tr( "About" ), this );
  mAboutAction->setWhatsThis( tr( "About Arbolux" ) );
  connect( mAboutAction, &QAction::triggered, this, &Classifier::showAboutDialog );

  // The registry takes the provider; a second initGui without unload keeps the first one.
  if ( !mProvider )
  {
    auto *provider = new ArboluxProvider();
    if ( QgsApplication::processingRegistry()->addProvider( provider ) )
      mProvider = provider;
  }

  if ( !mIface )
    return;
  mIface->addToolBarIcon( mMainAction );
  mIface->addPluginToMenu( tr( "Arbolux" ), mMainAction );
  mIface->addPluginToMenu( tr( "Arbolux" ), mAboutAction );
}

void Classifier::unload()
{
  // The registry deletes the provider with its algorithms.
  if ( mProvider )
    QgsApplication::processingRegistry()->removeProvider( std::exchange( mProvider, nullptr ) );

  if ( mIface )
  {
    mIface->removePluginMenu( QStringLiteral( "Arbolux" ), mMainAction );
    mIface->removePluginMenu( QStringLiteral( "Arbolux" ), mAboutAction );
    mIface->removeToolBarIcon( mMainAction );
  }

  // The actions are children of this object; taking them over here destroys them now, and the
  // pointers are cleared so that a later unload or initGui starts clean.
  std::unique_ptr<QAction> mainAction( std::exchange( mMainAction, nullptr ) );
  std::unique_ptr<QAction> aboutAction( std::exchange( mAboutAction, nullptr ) );
}

void Classifier::showMainDialog()
{
  ClassifierDialog dialog( nullptr, mIface );
  dialog.exec();
}

void Classifier::showAboutDialog()
{
  AboutDialog dialog( mIface ? mIface->mainWindow() : nullptr );
  dialog.exec();
}

void Classifier::help()
{}
