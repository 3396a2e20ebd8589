// The same layer given twice where its samples would contradict or double: refused by the request's
// layer check, naming the layer, before any raster is read; layers that only look alike are not.

#include <ogrsf_frmts.h>

#include "classificationrun.h"
#include "ogrfeaturesource.h"
#include "repeatedlayers.h"
#include "requestcheck.h"
#include "runfeedback.h"
#include "testutils.h"

namespace
{
  //! Writes a GeoPackage at \a path with the polygon layers "lake" and "shore" and a text field "cover".
  bool writeGeoPackage( const QString &path )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GPKG" );
    // Zero sizes, no bands and GDT_Unknown are how GDAL is asked for a dataset that holds vector
    // layers alone. The unique pointer closes the dataset on each way out, so the package is
    // complete on disk before init() opens layers from it.
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    if ( !ds )
      return false;
    OGRSpatialReference srs;
    srs.importFromEPSG( 32633 );
    // The two layers get the same field, the same features and the same reference system. They
    // differ by layer name alone, so telling lake from shore takes more than the file's path.
    for ( const char *name : { "lake", "shore" } )
    {
      OGRLayer *layer = ds->CreateLayer( name, &srs, wkbPolygon, nullptr );
      OGRFieldDefn cover( "cover", OFTString );
      if ( !layer || layer->CreateField( &cover ) != OGRERR_NONE )
        return false;
      // Both features cover the same square and differ in "cover" only. The subset strings in
      // init() rely on this: each picks exactly one of the two.
      for ( const char *value : { "water", "reed" } )
      {
        OGRFeature feature( layer->GetLayerDefn() );
        feature.SetField( "cover", value );
        OGRGeometry *geometry = nullptr;
        OGRGeometryFactory::createFromWkt( "POLYGON((1 1, 5 1, 5 5, 1 5, 1 1))", nullptr, &geometry );
        // The feature takes ownership of the geometry here, so nothing below has to free it.
        feature.SetGeometryDirectly( geometry );
        if ( layer->CreateFeature( &feature ) != OGRERR_NONE )
          return false;
      }
    }
    return true;
  }

  // The name is given apart from the URI, so a source opened through another path can still be
  // called "lake". The cases on the linked file need that.
  VectorSource ogrLayer( const QString &uri, const QString &name )
  {
    return VectorSource::fromOgr( OgrFeatureSource::openUri( uri ), name, uri );
  }
} // namespace

// Qt Test calls init() before each test function and before each data row, so no row sees files or
// layers left by another. cases() puts lists of layers straight to checkRepeatedLayers(), while
// refusedBeforeAnyRasterIsRead() sends one such repeat through a whole run.
class TestRepeatedLayers : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cases_data();
    void cases();
    void refusedBeforeAnyRasterIsRead();

  private:
    // Declared before the layers and so destroyed after them: the layers that read the package are
    // gone before its folder is removed.
    std::unique_ptr<QTemporaryDir> mDir;
    QString mPackage;
    std::unique_ptr<QgsVectorLayer> mPond;
    std::unique_ptr<QgsVectorLayer> mOtherPond;
    std::unique_ptr<QgsVectorLayer> mLakeReed;
    std::unique_ptr<QgsVectorLayer> mLakeWater;
};

// The order matters: the package has to exist before it can be linked to and before the two subset
// layers open it. A failed QVERIFY leaves init() at once, and Qt Test then does not run the test
// function on half a fixture.
void TestRepeatedLayers::init()
{
  mDir = std::make_unique<QTemporaryDir>();
  mPackage = mDir->filePath( QStringLiteral( "layers.gpkg" ) );
  QVERIFY( writeGeoPackage( mPackage ) );
  // The link gives the same file a second path. Comparing path strings would miss that both lead
  // to one lake, which is what the rows with "linked lake" try.
  QVERIFY( QFile::link( mPackage, mDir->filePath( QStringLiteral( "linked.gpkg" ) ) ) );
  const QString square = QStringLiteral( "POLYGON((1 1, 5 1, 5 5, 1 5, 1 1))" );
  mPond = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "pond" ), { square } );
  // Another memory layer of the same name and features: another layer all the same.
  mOtherPond = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "pond" ), { square } );
  // One file's layer under two subset strings: two layers of different features.
  const QString lake = mPackage + QStringLiteral( "|layername=lake" );
  // The path, layer name and shown name are equal for both layers; the subset string is the sole
  // difference. This one holds the "reed" feature, the next the "water" feature, so they share no
  // sample.
  mLakeReed = std::make_unique<QgsVectorLayer>( lake + QStringLiteral( "|subset=cover = 'reed'" ), QStringLiteral( "lake" ), QStringLiteral( "ogr" ) );
  mLakeWater = std::make_unique<QgsVectorLayer>( lake + QStringLiteral( "|subset=cover = 'water'" ), QStringLiteral( "lake" ), QStringLiteral( "ogr" ) );
  // A layer that fails to open reports it through isValid() alone. Without this check the row that
  // expects two subsets to be taken could pass on layers that hold nothing.
  QVERIFY( mLakeReed->isValid() && mLakeWater->isValid() );
}

void TestRepeatedLayers::cases_data()
{
  // Each list is "presence", "absence", "validation presence", "validation absence", "training"
  // or "validation"; each layer "pond" (a memory layer, a new snapshot each time), "same pond" (the
  // first pond's snapshot again), "other pond", "lake" and "shore" (read through OGR from one
  // GeoPackage), "linked lake" (the lake through a link to it), "reed lake" and "water lake" (one
  // layer of the file under two subset strings, read through QGIS).
  QTest::addColumn<QStringList>( "first" );  // list: layers
  // cases() joins both columns into one list, so the word before the colon decides where a layer
  // goes, not the column it stands in.
  QTest::addColumn<QStringList>( "second" ); // list: layers, or empty
  QTest::addColumn<bool>( "savedModel" );
  QTest::addColumn<QString>( "refusal" ); // empty: the request is taken

  // The text may be just the start of the message, since cases() compares with startsWith(). Some
  // rows hold the full wording with its advice, others stop after the words that name the layer
  // and its two roles.
  const auto refusal = []( const char *text ) { return QString::fromUtf8( text ); };
  // Each "pond" takes its own snapshot of mPond, so the check has to recognise the layer behind
  // two separate sources.
  QTest::newRow( "a memory layer as presence and absence" )
    << QStringList { "presence: pond" } << QStringList { "absence: pond" } << false
    << refusal( "The layer pond is given both as a presence and as an absence layer, so each of its samples would be trained as both classes. Give "
                "it on one side only." );
  QTest::newRow( "one snapshot on both sides" ) << QStringList { "presence: same pond" } << QStringList { "absence: same pond" } << false
                                                << refusal( "The layer pond is given both as a presence and as an absence layer" );
  // The repeated layer stands second, behind shore, and the refusal must still name lake: looking
  // at the first entry of each list would not be enough.
  QTest::newRow( "a file through a link and through its path" ) << QStringList { "presence: shore, lake" } << QStringList { "absence: linked lake" } << false
                                                                << refusal( "The layer lake is given both as a presence and as an absence layer" );
  // The two lakes are not neighbours, as shore stands between them, so comparing an entry with the
  // next one would not find the repeat.
  QTest::newRow( "twice as presence" ) << QStringList { "presence: lake, shore, linked lake" } << QStringList { "absence: pond" } << false
                                       << refusal(
                                            "The layer lake is given twice as a presence layer, so each of its samples would count twice. Give it once." );
  QTest::newRow( "twice as absence" ) << QStringList { "presence: lake" } << QStringList { "absence: pond, same pond" } << false
                                      << refusal( "The layer pond is given twice as an absence layer" );
  QTest::newRow( "as presence and absence validation" )
    << QStringList { "validation presence: shore" } << QStringList { "validation absence: pond, shore" } << false
    << refusal( "The layer shore is given both as a presence and as an absence validation layer, so the map would be scored on the same samples as "
                "both classes. Give it on one side only." );
  QTest::newRow( "twice as presence validation" ) << QStringList { "validation presence: pond, pond" } << QStringList {} << false
                                                  << refusal( "The layer pond is given twice as a presence validation layer" );
  QTest::newRow( "twice as a training layer" )
    << QStringList { "training: lake, shore, lake" } << QStringList {} << false
    << refusal( "The layer lake is given twice as a training layer, so each of its samples would count twice. Give it once." );
  QTest::newRow( "twice as a validation layer" ) << QStringList { "training: lake" } << QStringList { "validation: pond, pond" } << false
                                                 << refusal( "The layer pond is given twice as a validation layer" );
  // Each list is free of repeats and the shared layer is last in both, so the refusal can come
  // only from comparing the two lists with each other.
  QTest::newRow( "as training and validation" )
    << QStringList { "training: lake, pond" } << QStringList { "validation: shore, pond" } << false
    << refusal( "The layer pond is given both as a training and as a validation layer, so the map would be scored on the samples it was trained on. "
                "Give validation layers apart from the training layers." );

  QTest::newRow( "two layers of one file" ) << QStringList { "presence: lake" } << QStringList { "absence: shore" } << false << QString();
  QTest::newRow( "two memory layers alike" ) << QStringList { "presence: pond" } << QStringList { "absence: other pond" } << false << QString();
  QTest::newRow( "one layer under two subsets" ) << QStringList { "presence: reed lake" } << QStringList { "absence: water lake" } << false << QString();
  // This is taken although the training and validation row above is refused: the rule against
  // scoring on the samples trained on is not applied to presence and absence lists.
  QTest::newRow( "a presence layer also validates" ) << QStringList { "presence: pond" } << QStringList { "validation presence: pond" } << false << QString();
  // The same lists as in the first row, which is refused. The saved model's path is the one
  // difference, so it alone switches the check off.
  QTest::newRow( "a saved model uses no layer" ) << QStringList { "presence: pond" } << QStringList { "absence: pond" } << true << QString();
}

void TestRepeatedLayers::cases()
{
  QFETCH( QStringList, first );
  QFETCH( QStringList, second );
  QFETCH( bool, savedModel );
  QFETCH( QString, refusal );

  // Taken once, outside the map, so that each use of "same pond" hands out this one snapshot
  // instead of making another.
  const VectorSource samePond = VectorSource::fromLayer( mPond.get() );
  const QString lake = mPackage + QStringLiteral( "|layername=lake" );
  // The map holds functions and not sources, so a name used twice in a row builds two separate
  // sources. Storing finished sources would turn every repeat into the "same pond" case.
  const QMap<QString, std::function<VectorSource()>> layers {
    { QStringLiteral( "pond" ), [this] { return VectorSource::fromLayer( mPond.get() ); } },
    { QStringLiteral( "same pond" ), [samePond] { return samePond; } },
    { QStringLiteral( "other pond" ), [this] { return VectorSource::fromLayer( mOtherPond.get() ); } },
    { QStringLiteral( "lake" ), [lake] { return ogrLayer( lake, QStringLiteral( "lake" ) ); } },
    { QStringLiteral( "shore" ), [this] { return ogrLayer( mPackage + QStringLiteral( "|layername=shore" ), QStringLiteral( "shore" ) ); } },
    { QStringLiteral( "linked lake" ),
      [this] { return ogrLayer( mDir->filePath( QStringLiteral( "linked.gpkg|layername=lake" ) ), QStringLiteral( "lake" ) ); } },
    { QStringLiteral( "reed lake" ), [this] { return VectorSource::fromLayer( mLakeReed.get() ); } },
    { QStringLiteral( "water lake" ), [this] { return VectorSource::fromLayer( mLakeWater.get() ); } },
  };

  RunRequest request;
  // The rows with training layers need a field name, because checkRunLayers() applies its own
  // rules first and would otherwise refuse them for the missing name, not for the repeat.
  request.classField = QStringLiteral( "cover" );
  if ( savedModel )
    request.modelPath = mDir->filePath( QStringLiteral( "saved_tree.yaml" ) );
  // The values point into the request above, so appending through the map fills the request
  // itself.
  const QMap<QString, QList<VectorSource> *> lists { { QStringLiteral( "presence" ), &request.presenceLayers },
                                                     { QStringLiteral( "absence" ), &request.absenceLayers },
                                                     { QStringLiteral( "validation presence" ), &request.validationPresenceLayers },
                                                     { QStringLiteral( "validation absence" ), &request.validationAbsenceLayers },
                                                     { QStringLiteral( "training" ), &request.trainingLayers },
                                                     { QStringLiteral( "validation" ), &request.validationLayers } };
  // For example "presence: lake, shore, linked lake" is split at the colon into the list
  // "presence" and three layer names, which are appended to presenceLayers in that order.
  for ( const QString &entry : first + second )
  {
    const QStringList parts = entry.split( QStringLiteral( ": " ) );
    // A mistyped list name would give a null pointer from the map, and the append below would
    // follow it. The next check does the same for layer names, whose missing entry would be an
    // empty function.
    QVERIFY2( lists.contains( parts[0] ), qPrintable( parts[0] ) );
    for ( const QString &name : parts[1].split( QStringLiteral( ", " ) ) )
    {
      QVERIFY2( layers.contains( name ), qPrintable( name ) );
      *lists[parts[0]] << layers[name]();
    }
  }

  const StepResult checked = checkRepeatedLayers( request );
  if ( refusal.isEmpty() )
  {
    QVERIFY2( checked.ok(), qPrintable( checked.message() ) );
    return;
  }
  QVERIFY( !checked.ok() );
  // The message is printed on failure because a wrong layer name or a different rule would
  // otherwise show up as a bare false.
  QVERIFY2( checked.message().startsWith( refusal ), qPrintable( checked.message() ) );
  // The request's layer check says the same, after its own rules.
  QCOMPARE( checkRunLayers( request ).message(), checked.message() );
}

void TestRepeatedLayers::refusedBeforeAnyRasterIsRead()
{
  // The raster does not exist: the refusal comes before anything tries to read it.
  RunRequest request;
  request.rasters << RasterSource { QStringLiteral( "scene" ), mDir->filePath( QStringLiteral( "missing.tif" ) ) };
  request.outputPath = mDir->filePath( QStringLiteral( "out.tif" ) );
  request.presenceLayers << VectorSource::fromLayer( mPond.get() );
  request.absenceLayers << VectorSource::fromLayer( mPond.get() );
  // Listed after init() has written the package and its link, so the comparison at the end shows
  // whether the refused run left anything new in the folder, such as the output.
  const QStringList before = QDir( mDir->path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot );
  RunFeedback feedback;
  const RunOutcome outcome = runClassification( request, feedback );
  QVERIFY( !outcome.result.ok() );
  // The wording shows which check spoke first: a run that had tried the raster before the layers
  // would complain about missing.tif instead.
  QVERIFY2( outcome.result.message().startsWith( QStringLiteral( "The layer pond is given both as a presence and as an absence layer" ) ),
            qPrintable( outcome.result.message() ) );
  QCOMPARE( QDir( mDir->path() ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot ), before );
}

// The class is defined in this source file and not in a header, so the moc output has to be
// included here, after the full definition.
ARBOLUX_TEST_MAIN( TestRepeatedLayers )
#include "test_repeatedlayers.moc"
