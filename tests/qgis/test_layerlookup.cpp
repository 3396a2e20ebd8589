// Tests of the layer lookups: by name (first in key order), by id (the very layer) and by file.

#include <memory>

#include <qgsconfig.h>
#include <qgsproviderregistry.h>
#include <qgsrasterlayer.h>

#include "layerlookup.h"
#include "testutils.h"

// Fills projects with small raster and vector layers and checks which of them each lookup returns.
// The add helpers put a layer into the shared project instance and hand back its id, or an empty
// string on failure, and the tests compare those ids with what the lookups find. Since the
// instance outlives each test, it is emptied before and after every one.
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
    void onlyTheGivenProject();

  private:
    QString addRaster( const QString &path, const QString &name );
    QString addVector( const QString &name );

    QTemporaryDir mDir;
};

// Has to happen before a test creates its "wms" layer, which would not be valid without that
// provider.
void TestLayerLookup::initTestCase()
{
  // Run from the build folder, QGIS finds only its built-in providers; the installed ones give
  // a raster provider other than "gdal".
  QgsProviderRegistry::instance()->setLibraryDirectory( QDir( QStringLiteral( CMAKE_INSTALL_PREFIX "/" QGIS_PLUGIN_SUBDIR ) ) );
}

void TestLayerLookup::init()
{
  // Clearing deletes the project's layers, so a name such as "same" or "out" cannot match a layer
  // from an earlier test.
  QgsProject::instance()->clear();
}

void TestLayerLookup::cleanup()
{
  // After the last test this also lets go of the layers before the temporary folder with their
  // files is removed.
  QgsProject::instance()->clear();
}

QString TestLayerLookup::addRaster( const QString &path, const QString &name )
{
  const double gt[6] = { 0, 1, 0, 2, 0, -1 };
  // An existing file is left alone, so a second call with another spelling of the path adds a
  // second layer on the same file.
  if ( !QFile::exists( path ) && !testutils::writeRaster( path, 2, 2, 1, gt, testutils::wktForEpsg( 32633 ), []( int, int, int ) { return 1.0; } ) )
    return QString();
  auto layer = std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ) );
  // Taken while the pointer is still held: release() hands the layer to the project and leaves the
  // unique_ptr null.
  const QString id = layer->id();
  // Validity is tested first, so an invalid layer is never released and is deleted here by its
  // unique_ptr.
  return layer->isValid() && QgsProject::instance()->addMapLayer( layer.release(), true ) ? id : QString();
}

QString TestLayerLookup::addVector( const QString &name )
{
  // No features are needed, as the lookups are tested on name, id and kind.
  auto layer = testutils::memoryLayer( QStringLiteral( "Point" ), name, {} );
  const QString id = layer->id();
  return QgsProject::instance()->addMapLayer( layer.release(), true ) ? id : QString();
}

// Two vector and two raster layers share one name, so a lookup by name has to skip the other kind
// as well as choose between two of its own.
void TestLayerLookup::sameNamesByNameAndById()
{
  const QStringList vectors = { addVector( QStringLiteral( "same" ) ), addVector( QStringLiteral( "same" ) ) };
  const QStringList rasters = { addRaster( mDir.filePath( QStringLiteral( "a.tif" ) ), QStringLiteral( "same" ) ),
                                addRaster( mDir.filePath( QStringLiteral( "b.tif" ) ), QStringLiteral( "same" ) ) };
  // An empty id means that adding failed; stopping here keeps the checks below from dereferencing
  // a null layer.
  QVERIFY( !vectors.contains( QString() ) && !rasters.contains( QString() ) );

  // By name: the first of that kind in key order, whichever was added first.
  QCOMPARE( vectorLayerByName( QgsProject::instance(), QStringLiteral( "same" ) )->id(), std::min( vectors[0], vectors[1] ) );
  QCOMPARE( rasterLayerByName( QgsProject::instance(), QStringLiteral( "same" ) )->id(), std::min( rasters[0], rasters[1] ) );
  // By id: each layer itself.
  for ( const QString &id : vectors )
    QCOMPARE( vectorLayerById( QgsProject::instance(), id )->id(), id );
  for ( const QString &id : rasters )
    QCOMPARE( rasterLayerById( QgsProject::instance(), id )->id(), id );
  // Unknown names, unknown ids and the empty id all give null.
  QVERIFY( !vectorLayerByName( QgsProject::instance(), QStringLiteral( "other" ) ) );
  QVERIFY( !vectorLayerById( QgsProject::instance(), QStringLiteral( "gone" ) ) );
  QVERIFY( !rasterLayerById( QgsProject::instance(), QString() ) );
}

void TestLayerLookup::byIdChecksTheKind()
{
  const QString vector = addVector( QStringLiteral( "v" ) );
  const QString raster = addRaster( mDir.filePath( QStringLiteral( "kind.tif" ) ), QStringLiteral( "r" ) );
  // Each id exists in the project but belongs to the other kind, so finding the key is not enough.
  QVERIFY( !vectorLayerById( QgsProject::instance(), raster ) );
  QVERIFY( !rasterLayerById( QgsProject::instance(), vector ) );

  // A raster layer of another provider is not a GDAL raster.
  auto tiles = std::make_unique<QgsRasterLayer>( QStringLiteral( "type=xyz&url=file:///nowhere/%7Bz%7D/%7Bx%7D/%7By%7D.png&zmin=0&zmax=1" ),
                                                 QStringLiteral( "tiles" ), QStringLiteral( "wms" ) );
  const QString tilesId = tiles->id();
  // The layer must be valid and in the project, so that the null below is due to its provider and
  // nothing else. Validity needs no tile to be read, and the address leads nowhere.
  QVERIFY( tiles->isValid() );
  QVERIFY( QgsProject::instance()->addMapLayer( tiles.release(), true ) );
  QVERIFY( !rasterLayerById( QgsProject::instance(), tilesId ) );
}

void TestLayerLookup::rasterLayersOnFile()
{
  QVERIFY( QDir().mkpath( mDir.filePath( QStringLiteral( "sub" ) ) ) );
  const QString path = mDir.filePath( QStringLiteral( "sub/out.tif" ) );
  const QString plain = addRaster( path, QStringLiteral( "out" ) );
  // The same file through another spelling and under another name.
  const QString spelled = addRaster( mDir.filePath( QStringLiteral( "sub/../sub/./out.tif" ) ), QStringLiteral( "renamed" ) );
  // Has the name of the first layer but a file of its own, so a match by name instead of by file
  // would bring it into the result.
  const QString other = addRaster( mDir.filePath( QStringLiteral( "sub/out2.tif" ) ), QStringLiteral( "out" ) );
  QVERIFY( !plain.isEmpty() && !spelled.isEmpty() && !other.isEmpty() );
  // The lookup gets the link's path, which no layer was opened with; a match has to come from
  // resolving the link to sub/out.tif.
  QFile::link( path, mDir.filePath( QStringLiteral( "link.tif" ) ) );

  QStringList found;
  // The leading :: is needed because the test method of the same name hides the free function.
  for ( QgsRasterLayer *layer : ::rasterLayersOnFile( QgsProject::instance(), mDir.filePath( QStringLiteral( "link.tif" ) ) ) )
    found << layer->id();
  QStringList expected = { plain, spelled };
  // Sorting by id makes the comparison cover the order too: the layers must come back in key
  // order, not in the order they were added.
  expected.sort();
  QCOMPARE( found, expected );
  QVERIFY( ::rasterLayersOnFile( QgsProject::instance(), mDir.filePath( QStringLiteral( "sub/none.tif" ) ) ).isEmpty() );
  // An empty path must not match any layer.
  QVERIFY( ::rasterLayersOnFile( QgsProject::instance(), QString() ).isEmpty() );
}

void TestLayerLookup::onlyTheGivenProject()
{
  const QString path = mDir.filePath( QStringLiteral( "own.tif" ) );
  // The same file is opened in both projects under different names, so a lookup by file that
  // strayed into the other project would show up as a wrong id or a second hit.
  const QString inInstance = addRaster( path, QStringLiteral( "shared" ) );
  QVERIFY( !inInstance.isEmpty() );

  // A project of its own beside the desktop's: each lookup sees the layers of the one it is given.
  QgsProject own;
  auto raster = std::make_unique<QgsRasterLayer>( path, QStringLiteral( "mine" ), QStringLiteral( "gdal" ) );
  auto vector = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "mine" ), {} );
  const QString rasterId = raster->id();
  const QString vectorId = vector->id();
  // The operands run from left to right, so validity is checked before ownership passes to the
  // local project, which deletes its layers when the test ends.
  QVERIFY( raster->isValid() && own.addMapLayer( raster.release(), true ) && own.addMapLayer( vector.release(), true ) );

  QCOMPARE( rasterLayerById( &own, rasterId )->id(), rasterId );
  QCOMPARE( vectorLayerById( &own, vectorId )->id(), vectorId );
  QCOMPARE( rasterLayerByName( &own, QStringLiteral( "mine" ) )->id(), rasterId );
  QCOMPARE( vectorLayerByName( &own, QStringLiteral( "mine" ) )->id(), vectorId );
  // The lookups must miss in both directions: the instance's id is unknown to the local project,
  // and the local id and name are unknown to the instance.
  QVERIFY( !rasterLayerById( &own, inInstance ) );
  QVERIFY( !rasterLayerById( QgsProject::instance(), rasterId ) );
  QVERIFY( !vectorLayerByName( QgsProject::instance(), QStringLiteral( "mine" ) ) );
  // Exactly one, although the instance also has a layer on this path.
  QCOMPARE( ::rasterLayersOnFile( &own, path ).size(), 1 );
  QCOMPARE( ::rasterLayersOnFile( &own, path ).first()->id(), rasterId );
  QCOMPARE( ::rasterLayersOnFile( QgsProject::instance(), path ).first()->id(), inInstance );
}

ARBOLUX_TEST_MAIN( TestLayerLookup )
#include "test_layerlookup.moc"
