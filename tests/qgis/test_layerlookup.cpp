// Tests of the layer lookups: by name (first in key order), by id (the very layer) and by file.

#include <memory>

#include <qgsconfig.h>
#include <qgsproviderregistry.h>
#include <qgsrasterlayer.h>

#include "layerlookup.h"
#include "testutils.h"

class TestLayerLookup : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameNamesByNameAndById();
    void byIdChecksTheKind();
    void rasterLayersOnFile();

  private:
    QString addRaster( const QString &path, const QString &name );
    QString addVector( const QString &name );

    QTemporaryDir mDir;
};

void TestLayerLookup::initTestCase()
{
  // Run from the build folder, QGIS finds only its built-in providers; the installed ones give
  // a raster provider other than "gdal".
  QgsProviderRegistry::instance()->setLibraryDirectory( QDir( QStringLiteral( CMAKE_INSTALL_PREFIX "/" QGIS_PLUGIN_SUBDIR ) ) );
}

void TestLayerLookup::init()
{
  QgsProject::instance()->clear();
}

void TestLayerLookup::cleanup()
{
  QgsProject::instance()->clear();
}

QString TestLayerLookup::addRaster( const QString &path, const QString &name )
{
  const double gt[6] = { 0, 1, 0, 2, 0, -1 };
  if ( !QFile::exists( path ) && !testutils::writeRaster( path, 2, 2, 1, gt, testutils::wktForEpsg( 32633 ), []( int, int, int ) { return 1.0; } ) )
    return QString();
  auto layer = std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ) );
  const QString id = layer->id();
  return layer->isValid() && QgsProject::instance()->addMapLayer( layer.release(), true ) ? id : QString();
}

QString TestLayerLookup::addVector( const QString &name )
{
  auto layer = testutils::memoryLayer( QStringLiteral( "Point" ), name, {} );
  const QString id = layer->id();
  return QgsProject::instance()->addMapLayer( layer.release(), true ) ? id : QString();
}

void TestLayerLookup::sameNamesByNameAndById()
{
  const QStringList vectors = { addVector( QStringLiteral( "same" ) ), addVector( QStringLiteral( "same" ) ) };
  const QStringList rasters = { addRaster( mDir.filePath( QStringLiteral( "a.tif" ) ), QStringLiteral( "same" ) ),
                                addRaster( mDir.filePath( QStringLiteral( "b.tif" ) ), QStringLiteral( "same" ) ) };
  QVERIFY( !vectors.contains( QString() ) && !rasters.contains( QString() ) );

  // By name: the first of that kind in key order, whichever was added first.
  QCOMPARE( vectorLayerByName( QStringLiteral( "same" ) )->id(), std::min( vectors[0], vectors[1] ) );
  QCOMPARE( rasterLayerByName( QStringLiteral( "same" ) )->id(), std::min( rasters[0], rasters[1] ) );
  // By id: each layer itself.
  for ( const QString &id : vectors )
    QCOMPARE( vectorLayerById( id )->id(), id );
  for ( const QString &id : rasters )
    QCOMPARE( rasterLayerById( id )->id(), id );
  QVERIFY( !vectorLayerByName( QStringLiteral( "other" ) ) );
  QVERIFY( !vectorLayerById( QStringLiteral( "gone" ) ) );
  QVERIFY( !rasterLayerById( QString() ) );
}

void TestLayerLookup::byIdChecksTheKind()
{
  const QString vector = addVector( QStringLiteral( "v" ) );
  const QString raster = addRaster( mDir.filePath( QStringLiteral( "kind.tif" ) ), QStringLiteral( "r" ) );
  QVERIFY( !vectorLayerById( raster ) );
  QVERIFY( !rasterLayerById( vector ) );

  // A raster layer of another provider is not a GDAL raster.
  auto tiles = std::make_unique<QgsRasterLayer>( QStringLiteral( "type=xyz&url=file:///nowhere/%7Bz%7D/%7Bx%7D/%7By%7D.png&zmin=0&zmax=1" ),
                                                 QStringLiteral( "tiles" ), QStringLiteral( "wms" ) );
  const QString tilesId = tiles->id();
  QVERIFY( tiles->isValid() );
  QVERIFY( QgsProject::instance()->addMapLayer( tiles.release(), true ) );
  QVERIFY( !rasterLayerById( tilesId ) );
}

void TestLayerLookup::rasterLayersOnFile()
{
  QVERIFY( QDir().mkpath( mDir.filePath( QStringLiteral( "sub" ) ) ) );
  const QString path = mDir.filePath( QStringLiteral( "sub/out.tif" ) );
  const QString plain = addRaster( path, QStringLiteral( "out" ) );
  // The same file through another spelling and under another name.
  const QString spelled = addRaster( mDir.filePath( QStringLiteral( "sub/../sub/./out.tif" ) ), QStringLiteral( "renamed" ) );
  const QString other = addRaster( mDir.filePath( QStringLiteral( "sub/out2.tif" ) ), QStringLiteral( "out" ) );
  QVERIFY( !plain.isEmpty() && !spelled.isEmpty() && !other.isEmpty() );
  QFile::link( path, mDir.filePath( QStringLiteral( "link.tif" ) ) );

  QStringList found;
  for ( QgsRasterLayer *layer : ::rasterLayersOnFile( mDir.filePath( QStringLiteral( "link.tif" ) ) ) )
    found << layer->id();
  QStringList expected = { plain, spelled };
  expected.sort();
  QCOMPARE( found, expected );
  QVERIFY( ::rasterLayersOnFile( mDir.filePath( QStringLiteral( "sub/none.tif" ) ) ).isEmpty() );
  QVERIFY( ::rasterLayersOnFile( QString() ).isEmpty() );
}

ARBOLUX_TEST_MAIN( TestLayerLookup )
#include "test_layerlookup.moc"
