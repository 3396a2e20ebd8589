/*
 * Offers the three algorithms to Processing under one provider and limits its raster outputs to
 * GeoTIFF.
 */
#include "arboluxprovider.h"

#include <QIcon>

#include "applymodelalgorithm.h"
#include "arboluxversion.h"
#include "classifyalgorithm.h"
#include "smoothalgorithm.h"

ArboluxProvider::ArboluxProvider( QObject *parent )
  : QgsProcessingProvider( parent )
{}

QString ArboluxProvider::id() const
{
  // Prefixes algorithm names, as in arbolux:classify, and is the id looked up before a second
  // registration; both depend on this text.
  return QStringLiteral( "arbolux" );
}

QString ArboluxProvider::name() const
{
  return QStringLiteral( "Arbolux" );
}

QString ArboluxProvider::longName() const
{
  return tr( "Arbolux %1: raster classification with a decision tree or a random forest" ).arg( versionInfo() );
}

QString ArboluxProvider::versionInfo() const
{
  return QStringLiteral( ARBOLUX_VERSION );
}

QIcon ArboluxProvider::icon() const
{
  return QIcon( QStringLiteral( ":/classifier/icons/classifier.png" ) );
}

QStringList ArboluxProvider::supportedOutputRasterLayerExtensions() const
{
  return { QStringLiteral( "tif" ) };
}

QString ArboluxProvider::defaultRasterFileExtension() const
{
  // Has to be one of the extensions listed by supportedOutputRasterLayerExtensions().
  return QStringLiteral( "tif" );
}

void ArboluxProvider::loadAlgorithms()
{
  // The provider owns the added objects; Processing calls this again on a refresh, so new ones are
  // made here.
  addAlgorithm( new ClassifyAlgorithm() );
  addAlgorithm( new ApplyModelAlgorithm() );
  addAlgorithm( new SmoothAlgorithm() );
}
