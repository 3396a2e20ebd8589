// Tests of the layer selector: its form, the rows it lists from the project, and the caller's
// list that follows the selection.

#include <memory>

#include <QPushButton>
#include <QTimer>

#include <qgsrasterlayer.h>
#include <qgsvectorfilewriter.h>

#include "layerselectordialog.h"
#include "testutils.h"

namespace
{
  // Reads one column of the top-level rows from top to bottom, so a single comparison checks the
  // number, order and text of the rows. Child rows would not be seen, and an empty tree gives an
  // empty list.
  QStringList rowTexts( const QTreeWidget *tree, int column )
  {
    QStringList texts;
    for ( int i = 0; i < tree->topLevelItemCount(); ++i )
      texts << tree->topLevelItem( i )->text( column );
    return texts;
  }

  //! Presses \a button of the selector that the next exec() opens.
  void pressOnNextModal( QDialogButtonBox::StandardButton button )
  {
    // exec() blocks, so the click has to be queued before it. A zero timer fires only once an
    // event loop runs, here the one exec() starts, and by then the dialog is the active modal
    // widget. The button is captured by value because this function has returned by that time.
    QTimer::singleShot( 0, [button] {
      auto *selector = qobject_cast<LayerSelectorDialog *>( QApplication::activeModalWidget() );
      QVERIFY( selector );
      selector->buttonBox->button( button )->click();
    } );
  }
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each data row. Tests that need layers add them before they build the dialog, whose
// rows are already there after construction.
class TestLayerSelectorDialog : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void form();
    void geometryColumn_data();
    void geometryColumn();
    void shapefilePolygonIsPolygon();
    void listsVectorLayersInKeyOrder();
    void emptyProjectAcceptKeepsList();
    void deselectLeavesTheRest();
    void duplicateNamesListedTwice();
    void closeKeepsSelectedNames();
    void withoutListNothingBreaks();

  private:
    void addLayer( const QString &uri, const QString &name );
};

void TestLayerSelectorDialog::init()
{
  // QgsProject::instance() is shared by the whole process, so layers left in it would turn up as
  // extra rows in the next dialog.
  QgsProject::instance()->clear();
}

void TestLayerSelectorDialog::cleanup()
{
  // Runs even when a test has stopped at a failed check, and deletes the layers the project owns.
  QgsProject::instance()->clear();
}

void TestLayerSelectorDialog::addLayer( const QString &uri, const QString &name )
{
  auto layer = testutils::memoryLayer( uri, name, {} );
  QVERIFY( layer->isValid() );
  // addMapLayer() takes ownership, hence the release(), and returns null when it refuses the
  // layer.
  QVERIFY( QgsProject::instance()->addMapLayer( layer.release(), true ) );
}

void TestLayerSelectorDialog::form()
{
  LayerSelectorDialog dialog;
  QCOMPARE( dialog.objectName(), QStringLiteral( "LayerSelectorDialogBase" ) );
  QCOMPARE( dialog.windowTitle(), QStringLiteral( "Select layers" ) );
  QCOMPARE( dialog.size(), QSize( 258, 277 ) );
  QCOMPARE( dialog.layout(), dialog.verticalLayout );
  QCOMPARE( dialog.verticalLayout->count(), 2 );
  QCOMPARE( dialog.verticalLayout->itemAt( 0 )->widget(), dialog.treeLayers );
  QCOMPARE( dialog.verticalLayout->itemAt( 1 )->widget(), dialog.buttonBox );
  QCOMPARE( dialog.treeLayers->columnCount(), 2 );
  QCOMPARE( dialog.treeLayers->headerItem()->text( 0 ), QStringLiteral( "Name" ) );
  QCOMPARE( dialog.treeLayers->headerItem()->text( 1 ), QStringLiteral( "Geometry" ) );
  QCOMPARE( dialog.treeLayers->editTriggers(), QAbstractItemView::NoEditTriggers );
  QVERIFY( dialog.treeLayers->alternatingRowColors() );
  // Several rows can be selected together, which is how the caller's list comes to hold more than
  // one name.
  QCOMPARE( dialog.treeLayers->selectionMode(), QAbstractItemView::ExtendedSelection );
  QVERIFY( !dialog.treeLayers->rootIsDecorated() );
  QVERIFY( !dialog.treeLayers->itemsExpandable() );
  QVERIFY( dialog.treeLayers->allColumnsShowFocus() );
  QCOMPARE( dialog.buttonBox->orientation(), Qt::Horizontal );
  QCOMPARE( dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Close );
  QCOMPARE( dialog.treeLayers->topLevelItemCount(), 0 );
}

// Pairs a memory provider URI with the word expected in the second column. Multi and Z variants
// share the word of their plain type: "MultiPoint" and "PointZ" both give "Point".
void TestLayerSelectorDialog::geometryColumn_data()
{
  QTest::addColumn<QString>( "uri" );
  QTest::addColumn<QString>( "word" );

  QTest::newRow( "point" ) << "Point"
                           << "Point";
  QTest::newRow( "point z" ) << "PointZ"
                             << "Point";
  QTest::newRow( "multipoint" ) << "MultiPoint"
                                << "Point";
  QTest::newRow( "line" ) << "LineString"
                          << "Line";
  QTest::newRow( "multiline" ) << "MultiLineString"
                               << "Line";
  QTest::newRow( "polygon" ) << "Polygon"
                             << "Polygon";
  QTest::newRow( "multipolygon" ) << "MultiPolygon"
                                  << "Polygon";
  // A table without geometry is still a vector layer, so it gets a row, with an empty geometry
  // cell.
  QTest::newRow( "no geometry" ) << "None"
                                 << "";
}

void TestLayerSelectorDialog::geometryColumn()
{
  QFETCH( QString, uri );
  QFETCH( QString, word );
  addLayer( uri, QStringLiteral( "layer" ) );
  QStringList names;
  LayerSelectorDialog dialog;
  // The dialog goes on writing through this pointer as the selection changes, so names is declared
  // before dialog and outlives it.
  dialog.setLayersList( &names );
  QCOMPARE( rowTexts( dialog.treeLayers, 0 ), QStringList( { "layer" } ) );
  QCOMPARE( rowTexts( dialog.treeLayers, 1 ), QStringList( { word } ) );
  // Every row can be chosen, whatever its geometry.
  dialog.treeLayers->topLevelItem( 0 )->setSelected( true );
  // The name is in the list straight after setSelected(), without exec() or a button press.
  QCOMPARE( names, QStringList( { "layer" } ) );
}

// A shapefile has one type for polygons of one or many parts, so the layer comes back as
// MultiPolygon although a plain Polygon was written. The column must still say "Polygon".
void TestLayerSelectorDialog::shapefilePolygonIsPolygon()
{
  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  auto source = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "src" ),
                                        { QStringLiteral( "POLYGON((0 0, 10 0, 10 10, 0 10, 0 0))" ) } );
  const QString path = dir.filePath( QStringLiteral( "areas.shp" ) );
  QgsVectorFileWriter::SaveVectorOptions options;
  options.driverName = QStringLiteral( "ESRI Shapefile" );
  options.fileEncoding = QStringLiteral( "System" );
  QString error;
  QCOMPARE( QgsVectorFileWriter::writeAsVectorFormatV3( source.get(), path, QgsProject::instance()->transformContext(), options, &error ),
            QgsVectorFileWriter::NoError );

  auto layer = std::make_unique<QgsVectorLayer>( path, QStringLiteral( "areas" ), QStringLiteral( "ogr" ) );
  QVERIFY( layer->isValid() );
  // Makes sure the type did change on the way through the file; otherwise the test would only
  // repeat the "polygon" row of geometryColumn().
  QCOMPARE( layer->wkbType(), QgsWkbTypes::MultiPolygon );
  QVERIFY( QgsProject::instance()->addMapLayer( layer.release(), true ) );

  LayerSelectorDialog dialog;
  QCOMPARE( rowTexts( dialog.treeLayers, 1 ), QStringList( { "Polygon" } ) );
}

// Layer ids begin with the layer name and mapLayers() is sorted by id. The layers are added as c,
// a, b and must be listed as a, b, c.
void TestLayerSelectorDialog::listsVectorLayersInKeyOrder()
{
  addLayer( QStringLiteral( "Polygon" ), QStringLiteral( "c" ) );
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "a" ) );
  addLayer( QStringLiteral( "LineString" ), QStringLiteral( "b" ) );
  QTemporaryDir dir;
  const QString rasterPath = dir.filePath( QStringLiteral( "r.tif" ) );
  // North-up grid with its top left corner at (0, 3) and cells of size 1, so 3 x 3 cells cover 0
  // to 3 on both axes.
  const double gt[6] = { 0, 1, 0, 3, 0, -1 };
  QVERIFY( testutils::writeRaster( rasterPath, 3, 3, 1, gt, testutils::wktForEpsg( 32633 ), []( int, int, int ) { return 1.0; } ) );
  // This name sorts between "a" and "b", so a raster let into the list would push "b" and "c" down
  // a row.
  auto raster = std::make_unique<QgsRasterLayer>( rasterPath, QStringLiteral( "aa_raster" ), QStringLiteral( "gdal" ) );
  QVERIFY( raster->isValid() );
  QVERIFY( QgsProject::instance()->addMapLayer( raster.release(), true ) );

  LayerSelectorDialog dialog;
  QCOMPARE( rowTexts( dialog.treeLayers, 0 ), QStringList( { "a", "b", "c" } ) );
  QCOMPARE( rowTexts( dialog.treeLayers, 1 ), QStringList( { "Point", "Line", "Polygon" } ) );
  QVERIFY( dialog.treeLayers->selectedItems().isEmpty() );
}

void TestLayerSelectorDialog::emptyProjectAcceptKeepsList()
{
  // Starts with a name that no layer has, so any rewrite of the list from the empty selection
  // would show.
  QStringList names = { "kept" };
  LayerSelectorDialog dialog;
  dialog.setLayersList( &names );
  QCOMPARE( dialog.treeLayers->topLevelItemCount(), 0 );
  pressOnNextModal( QDialogButtonBox::Ok );
  QCOMPARE( dialog.exec(), int( QDialog::Accepted ) );
  QCOMPARE( names, QStringList( { "kept" } ) );
}

void TestLayerSelectorDialog::deselectLeavesTheRest()
{
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "a" ) );
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "b" ) );
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "c" ) );
  QStringList names;
  LayerSelectorDialog dialog;
  dialog.setLayersList( &names );
  for ( int i = 0; i < 3; ++i )
    dialog.treeLayers->topLevelItem( i )->setSelected( true );
  QCOMPARE( names.size(), 3 );
  // Row 1 is "b". Deselecting it takes out that name alone, and the others keep their order.
  dialog.treeLayers->topLevelItem( 1 )->setSelected( false );
  QCOMPARE( names, QStringList( { "a", "c" } ) );
  pressOnNextModal( QDialogButtonBox::Ok );
  QCOMPARE( dialog.exec(), int( QDialog::Accepted ) );
  // Accepting neither adds the selected names a second time nor brings "b" back.
  QCOMPARE( names, QStringList( { "a", "c" } ) );
}

void TestLayerSelectorDialog::duplicateNamesListedTwice()
{
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "same" ) );
  addLayer( QStringLiteral( "Polygon" ), QStringLiteral( "same" ) );
  QStringList names;
  LayerSelectorDialog dialog;
  dialog.setLayersList( &names );
  QCOMPARE( rowTexts( dialog.treeLayers, 0 ), QStringList( { "same", "same" } ) );
  dialog.treeLayers->selectAll();
  QCOMPARE( names, QStringList( { "same", "same" } ) );

  // The ids tell the two apart, in the order of the names.
  const QStringList ids = QgsProject::instance()->mapLayers().keys();
  QStringList selected = dialog.selectedLayerIds();
  // The order of the selected ids is not what is tested here. The keys of the project's map come
  // sorted, so sorting this side makes the two comparable.
  selected.sort();
  QCOMPARE( selected, ids );
  dialog.treeLayers->clearSelection();
  dialog.treeLayers->topLevelItem( 1 )->setSelected( true );
  QCOMPARE( dialog.selectedLayerIds(), QStringList( { ids.at( 1 ) } ) );
  const auto *second = qobject_cast<QgsVectorLayer *>( QgsProject::instance()->mapLayer( ids.at( 1 ) ) );
  // Both ids start with "same" and differ in a generated part, so either layer may come second.
  // The expected word is therefore read from the layer itself.
  QCOMPARE( dialog.treeLayers->topLevelItem( 1 )->text( 1 ), second->geometryType() == QgsWkbTypes::PolygonGeometry ? "Polygon" : "Point" );
}

void TestLayerSelectorDialog::closeKeepsSelectedNames()
{
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "a" ) );
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "b" ) );
  QStringList names;
  LayerSelectorDialog dialog;
  dialog.setLayersList( &names );
  dialog.treeLayers->topLevelItem( 1 )->setSelected( true );
  pressOnNextModal( QDialogButtonBox::Close );
  // Close has the reject role, yet the list keeps "b", because it followed the selection and is
  // not undone on rejection.
  QCOMPARE( dialog.exec(), int( QDialog::Rejected ) );
  QCOMPARE( names, QStringList( { "b" } ) );
}

void TestLayerSelectorDialog::withoutListNothingBreaks()
{
  addLayer( QStringLiteral( "Point" ), QStringLiteral( "a" ) );
  QStringList names = { "old" };
  LayerSelectorDialog dialog;
  // Selects "a" while no list is set, so the change has nowhere to be written.
  dialog.treeLayers->topLevelItem( 0 )->setSelected( true );
  // Setting a list does not copy the present selection into it: names stays "old" although "a" is
  // selected.
  dialog.setLayersList( &names );
  dialog.setLayersList( nullptr );
  // After the null pointer this change must no longer reach names.
  dialog.treeLayers->clearSelection();
  QCOMPARE( names, QStringList( { "old" } ) );
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file.
ARBOLUX_GUI_TEST_MAIN( TestLayerSelectorDialog )
#include "test_layerselectordialog.moc"
