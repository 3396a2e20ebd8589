// Tests of showing a rewritten result file in the project: layers already on the file are
// reloaded in place with their style, a new styled layer is added only when asked for.

#include <memory>

#include <QFileInfo>

#include <qgslayertree.h>
#include <qgsrasterdataprovider.h>
#include <qgsrasterlayer.h>
#include <qgsrasterrenderer.h>

#include "classlegend.h"
#include "maplegend.h"
#include "rasterstyle.h"
#include "resultlayer.h"
#include "testutils.h"

namespace
{
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  bool writeResult( const QString &path, int width, double value )
  {
    return testutils::writeRaster( path, width, 3, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), [value]( int, int, int ) { return value; } );
  }

  /**
   * Writes a map of classes of \a legend at \a path as a run does: under another name, described,
   * then renamed into place with its side file.
   */
  bool writeClassMap( const QString &path, const ClassLegend &legend )
  {
    const QString temp = path + QStringLiteral( ".new.tif" );
    const int code = legend.code( 0 );
    if ( !testutils::writeRaster( temp, 3, 3, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), [code]( int, int, int ) { return code; } ) ||
         !writeMapClasses( temp, mapClasses( legend ), temp ).ok() )
      return false;
    QFile::remove( path + QStringLiteral( ".aux.xml" ) );
    return std::rename( QFile::encodeName( temp ).constData(), QFile::encodeName( path ).constData() ) == 0 &&
           std::rename( QFile::encodeName( temp + QStringLiteral( ".aux.xml" ) ).constData(),
                        QFile::encodeName( path + QStringLiteral( ".aux.xml" ) ).constData() ) == 0;
  }

  double valueAtOrigin( QgsRasterLayer *layer )
  {
    return layer->dataProvider()->sample( QgsPointXY( 500005, 5199995 ), 1 );
  }

  //! The maximum GDAL reports for band 1 without computing anything (from the file's side file).
  double storedMaximum( const QString &path )
  {
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
    double minimum = 0, maximum = -1, mean = 0, deviation = 0;
    if ( !ds || ds->GetRasterBand( 1 )->GetStatistics( FALSE, FALSE, &minimum, &maximum, &mean, &deviation ) != CE_None )
      return -1;
    return maximum;
  }
} // namespace

class TestResultLayer : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void addedWhenAskedFor();
    void reloadedInPlace();
    void everyLayerOnTheFileReloaded();
    void unreadableFileFails();
    void onlyTheGivenProject();
    void classMapAddedWithItsClasses();
    void classMapReloadedWithItsNewNames();

  private:
    QgsRasterLayer *addLayer( const QString &path, const QString &name );

    QTemporaryDir mDir;
};

void TestResultLayer::init()
{
  QgsProject::instance()->clear();
}

void TestResultLayer::cleanup()
{
  QgsProject::instance()->clear();
}

QgsRasterLayer *TestResultLayer::addLayer( const QString &path, const QString &name )
{
  auto layer = std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ) );
  if ( !layer->isValid() )
    return nullptr;
  return qobject_cast<QgsRasterLayer *>( QgsProject::instance()->addMapLayer( layer.release(), true ) );
}

void TestResultLayer::addedWhenAskedFor()
{
  const QString path = mDir.filePath( QStringLiteral( "area.final.tif" ) );
  QVERIFY( writeResult( path, 2, 1 ) );

  QCOMPARE( showResultLayer( QgsProject::instance(), path, false ), ResultLayerAction::NotAdded );
  QCOMPARE( QgsProject::instance()->count(), 0 );

  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Added );
  QCOMPARE( QgsProject::instance()->count(), 1 );
  auto *layer = qobject_cast<QgsRasterLayer *>( QgsProject::instance()->mapLayers().first() );
  QVERIFY( layer && layer->isValid() );
  // Named as the files beside it are: up to the last dot.
  QCOMPARE( layer->name(), QStringLiteral( "area.final" ) );
  QCOMPARE( layer->renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );
  QVERIFY( QgsProject::instance()->layerTreeRoot()->findLayer( layer->id() ) );

  // A second showing of the same file adds nothing.
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Reloaded );
  QCOMPARE( QgsProject::instance()->count(), 1 );
}

void TestResultLayer::reloadedInPlace()
{
  const QString path = mDir.filePath( QStringLiteral( "rerun.tif" ) );
  QVERIFY( writeResult( path, 2, 1 ) );
  QgsRasterLayer *layer = addLayer( path, QStringLiteral( "my result" ) );
  QVERIFY( layer );
  applyRasterStyle( layer );
  layer->renderer()->setOpacity( 0.25 );
  const QString id = layer->id();
  // QGIS computes statistics of the first content, which GDAL keeps for the open file.
  QCOMPARE( layer->dataProvider()->bandStatistics( 1 ).maximumValue, 1.0 );

  // The run writes the file anew: wider, and all 0.
  QVERIFY( writeResult( path, 5, 0 ) );
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Reloaded );

  QCOMPARE( QgsProject::instance()->count(), 1 );
  QCOMPARE( QgsProject::instance()->mapLayer( id ), layer );
  QVERIFY( layer->isValid() );
  QCOMPARE( layer->name(), QStringLiteral( "my result" ) );
  QCOMPARE( layer->width(), 5 );
  QCOMPARE( valueAtOrigin( layer ), 0.0 );
  QCOMPARE( layer->renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );
  QCOMPARE( layer->renderer()->opacity(), 0.25 );
  QCOMPARE( layer->renderer()->input(), layer->dataProvider() );
  // No statistics of the former content are left beside the file for GDAL to report.
  QgsProject::instance()->clear();
  QVERIFY( storedMaximum( path ) != 1.0 );
}

void TestResultLayer::everyLayerOnTheFileReloaded()
{
  QVERIFY( QDir().mkpath( mDir.filePath( QStringLiteral( "two" ) ) ) );
  const QString path = mDir.filePath( QStringLiteral( "two/out.tif" ) );
  const QString other = mDir.filePath( QStringLiteral( "two/other.tif" ) );
  QVERIFY( writeResult( path, 2, 1 ) );
  QVERIFY( writeResult( other, 2, 1 ) );
  QgsRasterLayer *first = addLayer( path, QStringLiteral( "out" ) );
  QgsRasterLayer *second = addLayer( mDir.filePath( QStringLiteral( "two/../two/out.tif" ) ), QStringLiteral( "copy" ) );
  QgsRasterLayer *untouched = addLayer( other, QStringLiteral( "other" ) );
  QVERIFY( first && second && untouched );
  QgsRasterRenderer *untouchedRenderer = untouched->renderer();

  QVERIFY( writeResult( path, 3, 0 ) );
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Reloaded );
  QCOMPARE( QgsProject::instance()->count(), 3 );
  for ( QgsRasterLayer *layer : { first, second } )
  {
    QVERIFY( layer->isValid() );
    QCOMPARE( layer->width(), 3 );
    QCOMPARE( valueAtOrigin( layer ), 0.0 );
  }
  QCOMPARE( untouched->renderer(), untouchedRenderer );
  QCOMPARE( valueAtOrigin( untouched ), 1.0 );
}

void TestResultLayer::unreadableFileFails()
{
  const QString path = mDir.filePath( QStringLiteral( "broken.tif" ) );
  {
    QFile file( path );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    file.write( "not a raster" );
  }
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Failed );
  QCOMPARE( QgsProject::instance()->count(), 0 );

  // A layer on a file that is no longer a raster fails to reload and says so.
  const QString replaced = mDir.filePath( QStringLiteral( "replaced.tif" ) );
  QVERIFY( writeResult( replaced, 2, 1 ) );
  QVERIFY( addLayer( replaced, QStringLiteral( "replaced" ) ) );
  QVERIFY( QFile::remove( replaced ) );
  QVERIFY( QFile::copy( path, replaced ) );
  QCOMPARE( showResultLayer( QgsProject::instance(), replaced, true ), ResultLayerAction::Failed );
  QCOMPARE( QgsProject::instance()->count(), 1 );
}

void TestResultLayer::onlyTheGivenProject()
{
  const QString path = mDir.filePath( QStringLiteral( "own.tif" ) );
  QVERIFY( writeResult( path, 2, 1 ) );
  QgsRasterLayer *desktop = addLayer( path, QStringLiteral( "desktop" ) );
  QVERIFY( desktop );

  // The desktop's layer on the file is not the other project's: that one gets a layer of its own.
  QgsProject own;
  QCOMPARE( showResultLayer( &own, path, true ), ResultLayerAction::Added );
  QCOMPARE( own.count(), 1 );
  QCOMPARE( QgsProject::instance()->count(), 1 );
  QCOMPARE( own.mapLayers().first()->name(), QStringLiteral( "own" ) );

  // A rewrite reloads the layers of the project given, and only those.
  QVERIFY( writeResult( path, 4, 0 ) );
  QCOMPARE( showResultLayer( &own, path, true ), ResultLayerAction::Reloaded );
  QCOMPARE( own.count(), 1 );
  auto *mine = qobject_cast<QgsRasterLayer *>( own.mapLayers().first() );
  QVERIFY( mine && mine->isValid() );
  QCOMPARE( mine->width(), 4 );
  QCOMPARE( desktop->width(), 2 );
}

void TestResultLayer::classMapAddedWithItsClasses()
{
  const QString path = mDir.filePath( QStringLiteral( "cover.tif" ) );
  const ClassLegend legend = ClassLegend::ofClasses( { { 3, QStringLiteral( "water" ) }, { 9, QStringLiteral( "forest" ) } } );
  QVERIFY( writeClassMap( path, legend ) );
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Added );
  auto *layer = qobject_cast<QgsRasterLayer *>( QgsProject::instance()->mapLayers().first() );
  QVERIFY( layer && layer->isValid() );
  QCOMPARE( layer->renderer()->type(), QStringLiteral( "paletted" ) );
  const QList<QPair<QString, QColor>> items = layer->renderer()->legendSymbologyItems();
  QCOMPARE( items.size(), 2 );
  QCOMPARE( items.at( 0 ), qMakePair( QStringLiteral( "water" ), QColor( ClassLegend::colourOf( 3 ) ) ) );
  QCOMPARE( items.at( 1 ), qMakePair( QStringLiteral( "forest" ), QColor( ClassLegend::colourOf( 9 ) ) ) );
}

void TestResultLayer::classMapReloadedWithItsNewNames()
{
  // A map of classes shown in the project, whose statistics QGIS has computed, is replaced by a
  // run with other classes: the names beside the new file are the new map's, not the former
  // layer's. Replaced by a presence and absence map, the former names go.
  const QString path = mDir.filePath( QStringLiteral( "again.tif" ) );
  QVERIFY( writeClassMap( path, ClassLegend::ofClasses( { { 3, QStringLiteral( "water" ) }, { 9, QStringLiteral( "forest" ) } } ) ) );
  QgsRasterLayer *layer = addLayer( path, QStringLiteral( "again" ) );
  QVERIFY( layer );
  QCOMPARE( layer->dataProvider()->bandStatistics( 1 ).maximumValue, 3.0 );

  const ClassLegend second = ClassLegend::ofClasses( { { 4, QStringLiteral( "urban" ) }, { 7, QStringLiteral( "fields" ) } } );
  QVERIFY( writeClassMap( path, second ) );
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Reloaded );
  QVERIFY( layer->isValid() );
  QCOMPARE( valueAtOrigin( layer ), 4.0 );
  QCOMPARE( readMapClasses( path ), mapClasses( second ) );
  QgsProject::instance()->clear();
  QCOMPARE( readMapClasses( path ), mapClasses( second ) );

  layer = addLayer( path, QStringLiteral( "again" ) );
  QVERIFY( layer );
  QCOMPARE( layer->dataProvider()->bandStatistics( 1 ).maximumValue, 4.0 );
  QVERIFY( QFile::remove( path ) );
  QVERIFY( writeResult( path, 2, 1 ) );
  QCOMPARE( showResultLayer( QgsProject::instance(), path, true ), ResultLayerAction::Reloaded );
  QgsProject::instance()->clear();
  GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  QVERIFY( !ds->GetRasterBand( 1 )->GetCategoryNames() );
  QVERIFY( readMapClasses( path ).isEmpty() );
}

ARBOLUX_TEST_MAIN( TestResultLayer )
#include "test_resultlayer.moc"
