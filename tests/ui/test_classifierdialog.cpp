// Tests of the classification dialog: its form, the lists it fills from the project, its
// settings store, its slots, the checks before a run, its progress bars, runs on their own
// thread with their cancel and close, and what QGIS's message bar and log panel are told.

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <unistd.h>

#include <qgsapplication.h>
#include <qgscollapsiblegroupbox.h>
#include <qgsfieldcombobox.h>
#include <qgsvectorfilewriter.h>
#include <qgsconfig.h>
#include <qgslayertree.h>
#include <qgsmessagebar.h>
#include <qgsmessagebaritem.h>
#include <qgsmessagelog.h>
#include <qgsproviderregistry.h>

#include <qgsrasterdataprovider.h>
#include <qgsrasterlayer.h>
#include <qgsrasterrenderer.h>

#include "classifierdialog.h"
#include "interfacedouble.h"
#include "layerselectordialog.h"
#include "runfeedback.h"
#include "runprogress.h"
#include "testutils.h"

namespace
{
  // One call of a dialog's warning handler. closeDuringRun() uses the same pair for the questions
  // it is asked.
  struct Warning
  {
      QString title;
      QString text;
  };

  // Opens the store the dialog itself uses. QSettings objects on one location in one process see
  // each other's changes at once, so a value set here is there for the next dialog without a sync,
  // and what a dialog stores can be read straight back.
  QSettings store()
  {
    return QSettings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  }

  // Includes the entry "[multiple layers]" of the training boxes and the empty first entry of the
  // validation boxes, so the expected lists have to name them too.
  QStringList comboItems( const QComboBox *combo )
  {
    QStringList items;
    for ( int i = 0; i < combo->count(); ++i )
      items << combo->itemText( i );
    return items;
  }

  //! The widgets and nested layouts of a layout, in the order they were added.
  QStringList layoutItemNames( QLayout *layout )
  {
    QStringList names;
    for ( int i = 0; i < layout->count(); ++i )
    {
      // An item is a widget, a nested layout or a spacer. A spacer is not a QObject and has no
      // name, hence the fixed text "<spacer>"; nested layouts are named but not entered, so each
      // of them needs a check of its own.
      QLayoutItem *item = layout->itemAt( i );
      if ( item->widget() )
        names << item->widget()->objectName();
      else if ( item->layout() )
        names << item->layout()->objectName();
      else if ( item->spacerItem() )
        names << QStringLiteral( "<spacer>" );
    }
    return names;
  }

  // A negative margin skips the margin check, which the nested layouts use. Beyond the spacing it
  // makes sure that no item has an alignment or a stretch of its own. A failed check leaves just
  // this helper: the case is marked as failed but its caller goes on.
  void checkLayout( QLayout *layout, int spacing, int margin )
  {
    QVERIFY( layout );
    QCOMPARE( layout->spacing(), spacing );
    if ( margin >= 0 )
      QCOMPARE( layout->contentsMargins(), QMargins( margin, margin, margin, margin ) );
    for ( int i = 0; i < layout->count(); ++i )
    {
      QCOMPARE( layout->itemAt( i )->alignment(), Qt::Alignment() );
      if ( auto *box = qobject_cast<QBoxLayout *>( layout ) )
        QCOMPARE( box->stretch( i ), 0 );
    }
  }

  /**
   * Runs \a trigger (pressing OK, say) and, when it starts a run, waits until the run has ended
   * and its results are shown. Returns the number of runs started.
   */
  int runToEnd( ClassifierDialog *dialog, const std::function<void()> &trigger )
  {
    // Both spies have to exist before the trigger runs, because the run may start, and could even
    // end, inside it; a spy made later would miss those signals.
    QSignalSpy started( dialog, &ClassifierDialog::runStarted );
    QSignalSpy finished( dialog, &ClassifierDialog::runFinished );
    trigger();
    // Waits when a run has started and has not ended yet. A press refused by the checks starts
    // nothing and returns at once with 0. The wait runs the event loop, which the dialog needs to
    // receive the signals of the run's thread.
    if ( !started.isEmpty() && finished.isEmpty() && !finished.wait( 120000 ) )
      qWarning( "the run did not end within two minutes" );
    return started.size();
  }

  //! Presses OK and waits until the run it starts, if any, has ended.
  int pressOk( ClassifierDialog *dialog )
  {
    // A click on a disabled button does nothing, so a dialog whose OK is off also gives 0 here.
    // The cases read 1 as "the checks passed" and 0 as "refused"; whether the run went well is
    // seen from the warnings.
    return runToEnd( dialog, [dialog] { dialog->buttonBox->button( QDialogButtonBox::Ok )->click(); } );
  }

  //! A host whose message bar is a real one, so that the dialog's entries can be looked at.
  class MessageBarInterface : public InterfaceDouble
  {
    public:
      // The bar is a member, so the interface has to outlive the dialog that posts to it; the
      // cases declare it before the dialog for that reason.
      QgsMessageBar *messageBar() override { return &bar; }
      QgsMapLayer *activeLayer() override { return active; }
      QgsMessageBar bar;
      // What the host reports as the current layer. Null means that none is active;
      // preselectsRaster() sets it before it builds the dialog.
      QgsMapLayer *active = nullptr;
  };

  //! The left and the right half of the halves raster (addHalvesRaster), inside its border pixels.
  const QString LEFT_HALF = QStringLiteral( "POLYGON((500010 3999990, 500090 3999990, 500090 3999910, 500010 3999910, 500010 3999990))" );
  // With the origin at x 500000 and pixels of 10 m, 500110 to 500190 are the columns 11 to 18, and
  // y 3999990 to 3999910 the rows 1 to 8: 64 pixels. The left half covers the columns 1 to 8 in
  // the same rows, so the two share no pixel and lie on different brightness.
  const QString RIGHT_HALF = QStringLiteral( "POLYGON((500110 3999990, 500190 3999990, 500190 3999910, 500110 3999910, 500110 3999990))" );

  //! Where \a widget lies on the screen.
  QRect globalRect( const QWidget *widget )
  {
    // Screen coordinates make rectangles of widgets at different depths comparable, such as a
    // combo box inside the scroll area and the dialog around it.
    return QRect( widget->mapToGlobal( QPoint( 0, 0 ) ), widget->size() );
  }

  //! The names of a layer tree group's children, groups in brackets, and whether each is switched on.
  QStringList treeRows( const QgsLayerTreeGroup *group )
  {
    QStringList rows;
    // Looks at direct children, in the order drawn from top to bottom. The mark comes from the
    // node's own check box, so a layer switched on inside a group that is off has no "(off)". A
    // group named "grouped" gives "[grouped]", an unchecked layer "grouped_probability (off)".
    for ( const QgsLayerTreeNode *node : group->children() )
    {
      const QString name = node->nodeType() == QgsLayerTreeNode::NodeGroup ? QStringLiteral( "[%1]" ).arg( node->name() ) : node->name();
      rows << ( node->itemVisibilityChecked() ? name : name + QStringLiteral( " (off)" ) );
    }
    return rows;
  }

  //! Records what reaches QGIS's log panel under "Arbolux".
  struct LogRecorder
  {
      LogRecorder()
      {
        // The signal is overloaded, so qOverload picks the form with text, tag and level. The
        // lambda holds this object's address: the connection must not outlive it, and a copy of
        // the recorder would not receive anything.
        connection =
          QObject::connect( QgsApplication::messageLog(), qOverload<const QString &, const QString &, Qgis::MessageLevel>( &QgsMessageLog::messageReceived ),
                            [this]( const QString &message, const QString &tag, Qgis::MessageLevel level ) {
                              if ( tag == QLatin1String( "Arbolux" ) )
                                messages << qMakePair( message, level );
                            } );
      }
      // The message log belongs to the application and lives on after the recorder, so without the
      // disconnect a later message would be written into a destroyed list.
      ~LogRecorder() { QObject::disconnect( connection ); }
      QMetaObject::Connection connection;
      QList<QPair<QString, Qgis::MessageLevel>> messages;
  };

  //! Receives the URLs QDesktopServices is asked to open.
  class UrlRecorder : public QObject
  {
      Q_OBJECT
    public:
      // The handler is set for the whole process and is called by the method's name, so open() has
      // to stay a slot with that name. While the recorder lives, file URLs land in its list and no
      // file manager or browser is started.
      UrlRecorder() { QDesktopServices::setUrlHandler( QStringLiteral( "file" ), this, "open" ); }
      // Takes the handler away again before the object is gone; otherwise the next file URL would
      // be sent to it.
      ~UrlRecorder() override { QDesktopServices::unsetUrlHandler( QStringLiteral( "file" ) ); }
      QList<QUrl> urls;
    public slots:
      void open( const QUrl &url ) { urls << url; }
  };

  //! Runs \a action on the modal dialog that the next exec() opens.
  void onNextModal( const std::function<void( QWidget * )> &action )
  {
    // Has to be called before the click that opens the dialog, since exec() blocks. The zero timer
    // then fires in the dialog's own event loop. The action itself is copied, but what it captures
    // by reference must live until exec() returns; the action must also close the dialog, or the
    // caller waits on.
    QTimer::singleShot( 0, [action] {
      QWidget *modal = QApplication::activeModalWidget();
      QVERIFY( modal );
      action( modal );
    } );
  }
} // namespace

// The cases share one temporary folder, one project and one settings store. init() and cleanup()
// empty the last two around each case and each data row, but the folder keeps its files, so a case
// that checks for a file's absence needs names or a sub-folder of its own.
class TestClassifierDialog : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formTree();
    void formTexts();
    void formStates();

    void noVectorLayer();
    void oneVectorLayer();
    void threeVectorLayersReversed();
    void presets_data();
    void presets();
    void rasterListSkipsOtherProviders();
    void sameNamesKeepIds();

    void validateLayer_data();
    void validateLayer();
    void pickSequenceKeepsClassesApart();

    void selectOutputFile_data();
    void selectOutputFile();
    void selectOutputFileCancelled();
    void typedOutputFile_data();
    void typedOutputFile();

    void validateKernelSize_data();
    void validateKernelSize();

    void restoredOptions_data();
    void restoredOptions();

    void toggles();
    void modelParametersGroup();
    void modelChoiceEnablesItsControls_data();
    void modelChoiceEnablesItsControls();
    void modelParametersStoredAndRestored();
    void validationControls();
    void validationFoldsRestored_data();
    void validationFoldsRestored();
    void validationReachesRunAndSettings();
    void savedModelRun();
    void updateInputRasters();

    void checksPresenceBeforeRasters();
    void checksRastersAndOutput();
    void rejectedRunKeepsSettings();
    void passingRunStoresSettings();
    void defaultWarningBox();

    void selectLayersModes_data();
    void selectLayersModes();
    void selectLayersCancel();
    void selectLayersAcceptNone();
    void layersFromSelectorPassTheCheck();

    void progressBars();
    void cancelButtonDuringRun();
    void closeDuringRun_data();
    void closeDuringRun();
    void closeWithoutRunAsksNothing();
    void messageBarAndLog();
    void everyControlHasATooltip();

    void runUsesPickedLayersAndTypedFile();
    void rerunReloadsResultLayers();

    void fitsTheScreen();
    void inputsDisabledDuringRun();
    void adviceGoesToTheMessageBar();
    void inputsComeBack();
    void multipleLayersComeBack();
    void preselectsRaster_data();
    void preselectsRaster();
    void resultLayersGrouped_data();
    void resultLayersGrouped();
    void unwritableFolder();

    void classFieldMode();
    void classFieldsOffered_data();
    void classFieldsOffered();
    void validationClassFieldFollowsTraining();
    void classFieldChecks_data();
    void classFieldChecks();
    void classFieldRun();
    void classFieldInputsComeBack();

  private:
    void addVectorLayer( const QString &name, const QString &uri = QStringLiteral( "Point" ) );
    QString addGdalRaster( const QString &name );
    QString addHalvesRaster( const QString &name, bool swapped = false );
    QString addPolygonLayer( const QString &name, const QString &wkt );
    QString addClassLayer( const QString &name, const QString &fields, const QList<QVariantList> &features = {} );
    QString addStripesRaster( const QString &name );
    //! A one-band raster \a width x 10 pixels of 10 m from (500000, 4000000), added to the project; its id.
    QString addOneBandRaster( const QString &name, int width, const testutils::PixelValue &value );
    std::unique_ptr<ClassifierDialog> newDialog( QList<Warning> *warnings = nullptr );
    std::unique_ptr<ClassifierDialog> slowRunDialog( const QString &folder, QList<Warning> *warnings );

    // Made in initTestCase() and removed with its files when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestClassifierDialog::initTestCase()
{
  mDir = std::make_unique<QTemporaryDir>();
  QVERIFY( mDir->isValid() );
  // Run from the build folder, QGIS finds only its built-in providers; the installed ones give
  // a raster provider other than "gdal".
  QgsProviderRegistry::instance()->setLibraryDirectory( QDir( QStringLiteral( CMAKE_INSTALL_PREFIX "/" QGIS_PLUGIN_SUBDIR ) ) );
  // rasterListSkipsOtherProviders() needs a second raster provider. Checking it here gives a clear
  // failure for a wrong install path before any case runs.
  QVERIFY( QgsProviderRegistry::instance()->providerList().contains( QStringLiteral( "wms" ) ) );
}

void TestClassifierDialog::init()
{
  // Options come back from the store and the inputs from the project, so a leftover of either
  // would change what the next dialog shows. The same clearing in cleanup() keeps the last case
  // from leaving its values in the store.
  store().clear();
  QgsProject::instance()->clear();
}

void TestClassifierDialog::cleanup()
{
  QgsProject::instance()->clear();
  store().clear();
}

// The uri is a memory provider's source: a geometry type, which may be followed by parameters such
// as "?crs=EPSG:32633". The layer has no features, so a run that trains on it starts but ends with
// a warning.
void TestClassifierDialog::addVectorLayer( const QString &name, const QString &uri )
{
  auto layer = testutils::memoryLayer( uri, name, {} );
  QVERIFY( layer->isValid() );
  QVERIFY( QgsProject::instance()->addMapLayer( layer.release(), true ) );
}

// Returns the file's path, unlike addOneBandRaster(), which returns the layer's id; an empty
// string tells the caller that something failed. The raster has two bands of 4 x 3 pixels, enough
// for the lists and checks that need no meaningful classes.
QString TestClassifierDialog::addGdalRaster( const QString &name )
{
  const QString path = mDir->filePath( name + QStringLiteral( ".tif" ) );
  // A north-up grid: the top left corner at (500000, 4000000), pixels 10 wide and -10 high, so
  // rows run southwards. Column 3 starts at x 500030, row 2 at y 3999980.
  const double gt[6] = { 500000, 10, 0, 4000000, 0, -10 };
  if ( !testutils::writeRaster( path, 4, 3, 2, gt, testutils::wktForEpsg( 32633 ), []( int b, int c, int r ) { return b * 10 + c + r; } ) )
    return QString();
  auto layer = std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( true ) );
  if ( !layer->isValid() || !QgsProject::instance()->addMapLayer( layer.release(), true ) )
    return QString();
  return path;
}

// The comparison with swapped turns the condition round: column 3 gives true != false, so 20
// (dark), and with swapped true != true, so 200 (bright). Two rasters whose halves are exchanged
// let a case tell whether a result follows the pixels or the polygons.
QString TestClassifierDialog::addHalvesRaster( const QString &name, bool swapped )
{
  // 20 x 10 pixels of 10 m: the left half dark, the right half bright (or the other way round).
  return addOneBandRaster( name, 20, [swapped]( int, int col, int ) { return ( col < 10 ) != swapped ? 20.0 : 200.0; } );
}

QString TestClassifierDialog::addOneBandRaster( const QString &name, int width, const testutils::PixelValue &value )
{
  const QString path = mDir->filePath( name + QStringLiteral( ".tif" ) );
  const double gt[6] = { 500000, 10, 0, 4000000, 0, -10 };
  if ( !testutils::writeRaster( path, width, 10, 1, gt, testutils::wktForEpsg( 32633 ), value ) )
    return QString();
  auto layer = std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ) );
  // Read before release(), after which the smart pointer is empty and the project owns the layer.
  // The id and not the name is what the cases look for, since names may repeat.
  const QString id = layer->id();
  if ( !layer->isValid() || !QgsProject::instance()->addMapLayer( layer.release(), true ) )
    return QString();
  return id;
}

QString TestClassifierDialog::addPolygonLayer( const QString &name, const QString &wkt )
{
  // The coordinate system is that of the test rasters, so polygon coordinates translate straight
  // into their pixels.
  auto layer = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), name, { wkt } );
  const QString id = layer->id();
  if ( !layer->isValid() || !QgsProject::instance()->addMapLayer( layer.release(), true ) )
    return QString();
  return id;
}

// The fields come as a list such as "name:string,code:integer". It is split at commas, so a type
// with a comma in its brackets cannot be written. A row of features holds the WKT geometry first
// and then the attribute values in the order of the fields. An empty return value means failure.
QString TestClassifierDialog::addClassLayer( const QString &name, const QString &fields, const QList<QVariantList> &features )
{
  // "gpkg:" first: the layer is written to a GeoPackage, whose feature id QGIS shows as a field.
  const bool geoPackage = fields.startsWith( QLatin1String( "gpkg:" ) );
  QString uri = QStringLiteral( "Polygon?crs=EPSG:32633" );
  // "gpkg:code:integer,name:string" loses its prefix and gives the two specs "code:integer" and
  // "name:string", which end up in the uri as "&field=code:integer&field=name:string".
  const QStringList specs = QString( fields ).remove( QStringLiteral( "gpkg:" ) ).split( ',', Qt::SkipEmptyParts );
  for ( const QString &optionRow : specs )
    uri += QStringLiteral( "&field=" ) + optionRow;
  auto layer = std::make_unique<QgsVectorLayer>( uri, name, QStringLiteral( "memory" ) );
  QgsFeatureList list;
  for ( const QVariantList &values : features )
  {
    QgsFeature feature( layer->fields() );
    feature.setGeometry( QgsGeometry::fromWkt( values.value( 0 ).toString() ) );
    // Starts at 1 because value 0 is the geometry, so value 1 goes to attribute 0. A row shorter
    // than the field list leaves the remaining attributes unset.
    for ( int i = 1; i < values.size(); ++i )
      feature.setAttribute( i - 1, values.at( i ) );
    list << feature;
  }
  if ( !layer->isValid() || !layer->dataProvider()->addFeatures( list ) )
    return QString();
  // The memory layer is written to a file and replaced by a layer that reads it. That adds the
  // feature id to the fields, which a memory layer does not have, and lets classFieldsOffered()
  // check that it is not offered as a class field.
  if ( geoPackage )
  {
    const QString path = mDir->filePath( name + QStringLiteral( ".gpkg" ) );
    QgsVectorFileWriter::SaveVectorOptions options;
    options.driverName = QStringLiteral( "GPKG" );
    QString error;
    if ( QgsVectorFileWriter::writeAsVectorFormatV3( layer.get(), path, QgsProject::instance()->transformContext(), options, &error ) !=
         QgsVectorFileWriter::NoError )
      return QString();
    layer = std::make_unique<QgsVectorLayer>( path, name, QStringLiteral( "ogr" ) );
  }
  // Taken after the possible exchange, so it is the id of the layer that really goes into the
  // project.
  const QString id = layer->id();
  if ( !layer->isValid() || !QgsProject::instance()->addMapLayer( layer.release(), true ) )
    return QString();
  return id;
}

QString TestClassifierDialog::addStripesRaster( const QString &name )
{
  // 30 x 10 pixels of 10 m in three stripes of 10 columns: dark, middle, bright.
  return addOneBandRaster( name, 30, []( int, int col, int ) { return 20.0 + 100.0 * ( col / 10 ); } );
}

// Builds a dialog that cannot stop a case with a warning box, since its warnings go to the
// handler. With a list they are collected, and that list must live as long as the dialog; without
// one a warning makes the case fail. The layer lists are filled on construction, so layers have to
// be in the project before this call.
std::unique_ptr<ClassifierDialog> TestClassifierDialog::newDialog( QList<Warning> *warnings )
{
  auto dialog = std::make_unique<ClassifierDialog>();
  dialog->setWarningHandler( [warnings]( const QString &title, const QString &text ) {
    if ( warnings )
      warnings->append( { title, text } );
    else
      QFAIL( qPrintable( QStringLiteral( "unexpected warning: %1" ).arg( text ) ) );
  } );
  return dialog;
}

void TestClassifierDialog::formTree()
{
  ClassifierDialog dialog;
  QCOMPARE( dialog.objectName(), QStringLiteral( "ClassifierDialogBase" ) );
  // The size the dialog has with an empty project before it is shown; fitsTheScreen() looks at the
  // one it opens with when the lists are filled.
  QCOMPARE( dialog.size(), QSize( 377, 641 ) );

  QCOMPARE( dialog.layout(), dialog.verticalLayout_3 );
  // The arguments are the spacing and the margin on all four sides: 11 around the dialog and
  // inside the settings group, 0 for the scrolled contents, which already lie inside the dialog's
  // margin, and -1 for nested layouts, whose margins are not checked.
  checkLayout( dialog.verticalLayout_3, 6, 11 );
  // The form scrolls; the bars and the buttons stay below it, always in reach.
  QCOMPARE( layoutItemNames( dialog.verticalLayout_3 ), QStringList( { "scrollArea", "stepProgress", "totalProgress", "buttonBox" } ) );
  QVERIFY( dialog.scrollArea->widgetResizable() );
  QCOMPARE( dialog.scrollArea->widget(), dialog.scrollAreaWidgetContents );
  QCOMPARE( dialog.scrollAreaWidgetContents->layout(), dialog.verticalLayout_4 );
  checkLayout( dialog.verticalLayout_4, 6, 0 );
  QCOMPARE( layoutItemNames( dialog.verticalLayout_4 ),
            QStringList( { "horizontalLayout_7", "label", "horizontalLayout_4", "label_2", "horizontalLayout_5", "wdgClassFieldLayers", "label_3",
                           "rastersList", "label_4", "horizontalLayout", "addToCanvasCheckBox", "savePointLayersCheckBox", "probabilityCheckBox", "groupBox",
                           "grpModelParameters", "grpValidation", "<spacer>" } ) );
  checkLayout( dialog.horizontalLayout_7, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_7 ), QStringList( { "rbPresenceAbsenceLayers", "rbClassFieldLayers" } ) );
  checkLayout( dialog.verticalLayout_5, 6, 0 );
  QCOMPARE( layoutItemNames( dialog.verticalLayout_5 ), QStringList( { "lblTrainingLayers", "lstTrainingLayers", "horizontalLayout_8" } ) );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_8 ), QStringList( { "lblClassField", "cmbClassField" } ) );
  // The layout's order says nothing about ownership. These need the common parent because
  // switching between the two kinds of training layers shows or hides that one widget with what it
  // holds.
  for ( QWidget *w : std::initializer_list<QWidget *> { dialog.lblTrainingLayers, dialog.lstTrainingLayers, dialog.lblClassField, dialog.cmbClassField } )
    QCOMPARE( w->parentWidget(), dialog.wdgClassFieldLayers );
  checkLayout( dialog.horizontalLayout_4, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_4 ), QStringList( { "cmbPresenceLayer", "btnMultiPresence" } ) );
  checkLayout( dialog.horizontalLayout_5, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_5 ), QStringList( { "cmbAbsenceLayer", "btnMultiAbsence" } ) );
  checkLayout( dialog.horizontalLayout, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout ), QStringList( { "leOutputRaster", "btnOutputFile" } ) );

  QCOMPARE( dialog.groupBox->layout(), dialog.verticalLayout_2 );
  checkLayout( dialog.verticalLayout_2, 6, 11 );
  QCOMPARE( layoutItemNames( dialog.verticalLayout_2 ),
            QStringList( { "verticalLayout", "rbRandomTrees", "rbSavedModel", "horizontalLayout_6", "horizontalLayout_3" } ) );
  checkLayout( dialog.horizontalLayout_6, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_6 ), QStringList( { "<spacer>", "leModelFile", "btnModelFile" } ) );
  checkLayout( dialog.verticalLayout, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.verticalLayout ), QStringList( { "rbDecisionTree", "horizontalLayout_2" } ) );
  checkLayout( dialog.horizontalLayout_2, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_2 ), QStringList( { "<spacer>", "discreteLabelsCheckBox" } ) );
  // The spacer's name does not come out of layoutItemNames(), so the pointer shows that the item
  // in the layout is the form's horizontalSpacer. It indents the box under its radio button.
  QCOMPARE( dialog.horizontalLayout_2->itemAt( 0 )->spacerItem(), dialog.horizontalSpacer );
  QCOMPARE( dialog.horizontalSpacer->sizeHint(), QSize( 40, 20 ) );
  QCOMPARE( dialog.horizontalSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum );
  QCOMPARE( dialog.horizontalSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum );
  checkLayout( dialog.horizontalLayout_3, 6, -1 );
  QCOMPARE( layoutItemNames( dialog.horizontalLayout_3 ), QStringList( { "generalizeCheckBox", "spnKernelSize" } ) );

  // Widgets in nested layouts belong to the widget that carries the outermost layout, so the
  // settings all have the group box as their parent. That is also what makes the radio buttons in
  // the group exclude one another.
  const QList<QWidget *> inGroup = { dialog.rbDecisionTree, dialog.discreteLabelsCheckBox, dialog.rbRandomTrees,      dialog.rbSavedModel,
                                     dialog.leModelFile,    dialog.btnModelFile,           dialog.generalizeCheckBox, dialog.spnKernelSize };
  for ( QWidget *w : inGroup )
    QCOMPARE( w->parentWidget(), dialog.groupBox );
  const QList<QWidget *> inForm = { dialog.label,
                                    dialog.cmbPresenceLayer,
                                    dialog.btnMultiPresence,
                                    dialog.label_2,
                                    dialog.cmbAbsenceLayer,
                                    dialog.btnMultiAbsence,
                                    dialog.label_3,
                                    dialog.rastersList,
                                    dialog.label_4,
                                    dialog.leOutputRaster,
                                    dialog.btnOutputFile,
                                    dialog.addToCanvasCheckBox,
                                    dialog.savePointLayersCheckBox,
                                    dialog.groupBox,
                                    dialog.grpModelParameters,
                                    dialog.grpValidation,
                                    dialog.rbPresenceAbsenceLayers,
                                    dialog.rbClassFieldLayers,
                                    dialog.wdgClassFieldLayers };
  // These must hang below the scrolled contents: a widget that was a child of the dialog itself
  // would not move with the form.
  for ( QWidget *w : inForm )
    QCOMPARE( w->parentWidget(), dialog.scrollAreaWidgetContents );
  // The opposite case: as children of the dialog they stay in place while the form scrolls.
  for ( QWidget *w : std::initializer_list<QWidget *> { dialog.scrollArea, dialog.stepProgress, dialog.totalProgress, dialog.buttonBox } )
    QCOMPARE( w->parentWidget(), &dialog );
}

void TestClassifierDialog::formTexts()
{
  ClassifierDialog dialog;
  // The texts are compared letter for letter, so a change of a label in the form needs the same
  // change here.
  QCOMPARE( dialog.windowTitle(), QStringLiteral( "Arbolux" ) );
  QCOMPARE( dialog.label->text(), QStringLiteral( "Feature presence layer" ) );
  QCOMPARE( dialog.btnMultiPresence->text(), QStringLiteral( "+" ) );
  QCOMPARE( dialog.label_2->text(), QStringLiteral( "Feature absence layer" ) );
  QCOMPARE( dialog.btnMultiAbsence->text(), QStringLiteral( "+" ) );
  QCOMPARE( dialog.label_3->text(), QStringLiteral( "Raster(s) to classify" ) );
  QCOMPARE( dialog.label_4->text(), QStringLiteral( "Output raster" ) );
  QCOMPARE( dialog.btnOutputFile->text(), QStringLiteral( "Browse" ) );
  QCOMPARE( dialog.addToCanvasCheckBox->text(), QStringLiteral( "Add result to map canvas" ) );
  QCOMPARE( dialog.savePointLayersCheckBox->text(), QStringLiteral( "Save point layers to disk" ) );
  QCOMPARE( dialog.groupBox->title(), QStringLiteral( "Settings" ) );
  QCOMPARE( dialog.rbDecisionTree->text(), QStringLiteral( "Use decision tree" ) );
  QCOMPARE( dialog.discreteLabelsCheckBox->text(), QStringLiteral( "Output values are discrete class labels" ) );
  QCOMPARE( dialog.rbRandomTrees->text(), QStringLiteral( "Use random forest" ) );
  QCOMPARE( dialog.generalizeCheckBox->text(), QStringLiteral( "Generalize resut using kernel size" ) );
  // The project is empty, so the boxes hold just their fixed last entry.
  QCOMPARE( comboItems( dialog.cmbPresenceLayer ), QStringList( { "[multiple layers]" } ) );
  QCOMPARE( comboItems( dialog.cmbAbsenceLayer ), QStringList( { "[multiple layers]" } ) );
  QCOMPARE( dialog.rbPresenceAbsenceLayers->text(), QStringLiteral( "Presence and absence layers" ) );
  QCOMPARE( dialog.rbClassFieldLayers->text(), QStringLiteral( "Layers with a class field" ) );
  QCOMPARE( dialog.lblTrainingLayers->text(), QStringLiteral( "Training layers" ) );
  QCOMPARE( dialog.lblClassField->text(), QStringLiteral( "Class field" ) );
  QCOMPARE( dialog.lblValidationLayers->text(), QStringLiteral( "Validation layers" ) );
  QCOMPARE( dialog.lblValidationClassField->text(), QStringLiteral( "Validation class field" ) );
  QCOMPARE( dialog.chkBalanceClasses->text(), QStringLiteral( "Balance classes" ) );
}

void TestClassifierDialog::formStates()
{
  ClassifierDialog dialog;
  QVERIFY( dialog.btnMultiPresence->isCheckable() );
  QVERIFY( !dialog.btnMultiPresence->isChecked() );
  QVERIFY( dialog.btnMultiAbsence->isCheckable() );
  QVERIFY( !dialog.btnMultiAbsence->isChecked() );
  QCOMPARE( dialog.rastersList->count(), 0 );
  QCOMPARE( dialog.rastersList->editTriggers(), QAbstractItemView::NoEditTriggers );
  QVERIFY( dialog.rastersList->alternatingRowColors() );
  QCOMPARE( dialog.rastersList->selectionMode(), QAbstractItemView::ExtendedSelection );
  QCOMPARE( dialog.label_4->frameShape(), QFrame::NoFrame );
  QVERIFY( dialog.leOutputRaster->text().isEmpty() );
  QVERIFY( !dialog.leOutputRaster->isReadOnly() );
  QVERIFY( !dialog.addToCanvasCheckBox->isChecked() );
  QVERIFY( !dialog.savePointLayersCheckBox->isChecked() );
  QVERIFY( dialog.rbDecisionTree->isChecked() );
  QVERIFY( !dialog.rbRandomTrees->isChecked() );
  QVERIFY( dialog.discreteLabelsCheckBox->isChecked() );
  QVERIFY( !dialog.generalizeCheckBox->isChecked() );
  QCOMPARE( dialog.spnKernelSize->minimum(), 1 );
  QCOMPARE( dialog.spnKernelSize->maximum(), 11 );
  QCOMPARE( dialog.spnKernelSize->singleStep(), 2 );
  QCOMPARE( dialog.spnKernelSize->value(), 3 );
  QList<int> steps;
  // Seven readings from 1 with steps of 2: 1, 3, 5, 7, 9, 11, and 11 again because the step past
  // the maximum stops there. Starting at the odd minimum is what keeps the arrows on odd sizes.
  dialog.spnKernelSize->setValue( 1 );
  for ( int i = 0; i < 7; ++i )
  {
    steps << dialog.spnKernelSize->value();
    dialog.spnKernelSize->stepUp();
  }
  QCOMPARE( steps, QList<int>( { 1, 3, 5, 7, 9, 11, 11 } ) );
  const QList<QProgressBar *> bars = { dialog.stepProgress, dialog.totalProgress };
  for ( QProgressBar *bar : bars )
  {
    QCOMPARE( bar->value(), 0 );
    QCOMPARE( bar->minimum(), 0 );
    QCOMPARE( bar->maximum(), 100 );
  }
  QCOMPARE( dialog.buttonBox->orientation(), Qt::Horizontal );
  // The Cancel button of a run is not one of the box's standard buttons, so it does not show up in
  // this comparison.
  QCOMPARE( dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Close );

  // OK is enabled from the start, whatever the output field holds: a press says what is missing.
  QPushButton *ok = dialog.buttonBox->button( QDialogButtonBox::Ok );
  QVERIFY( ok->isEnabled() );
  dialog.leOutputRaster->setText( QStringLiteral( "out.tif" ) );
  QVERIFY( ok->isEnabled() );
  dialog.leOutputRaster->setText( QStringLiteral( "   " ) );
  QVERIFY( ok->isEnabled() );
  dialog.leOutputRaster->setText( QStringLiteral( "out.tif" ) );

  // OK starts a run (refused here by its first check) and leaves the dialog open; Close rejects it.
  QList<Warning> warnings;
  // Without this handler the refused run would open a modal message box, and click() would not
  // return.
  dialog.setWarningHandler( [&warnings]( const QString &title, const QString &text ) { warnings.append( { title, text } ); } );
  dialog.show();
  ok->click();
  // The project is empty, so the press is refused for its missing training layers although an
  // output file is given. One warning and a visible dialog show that OK is not wired to accept().
  QCOMPARE( warnings.size(), 1 );
  QVERIFY( dialog.isVisible() );
  dialog.buttonBox->button( QDialogButtonBox::Close )->click();
  QVERIFY( !dialog.isVisible() );
  QCOMPARE( dialog.result(), int( QDialog::Rejected ) );
}

void TestClassifierDialog::noVectorLayer()
{
  ClassifierDialog dialog;
  for ( QComboBox *combo : { dialog.cmbPresenceLayer, dialog.cmbAbsenceLayer } )
  {
    QCOMPARE( comboItems( combo ), QStringList( { "[multiple layers]" } ) );
    QCOMPARE( combo->currentIndex(), -1 );
  }
}

void TestClassifierDialog::oneVectorLayer()
{
  addVectorLayer( QStringLiteral( "only" ) );
  ClassifierDialog dialog;
  for ( QComboBox *combo : { dialog.cmbPresenceLayer, dialog.cmbAbsenceLayer } )
  {
    QCOMPARE( comboItems( combo ), QStringList( { "only", "[multiple layers]" } ) );
    // One layer cannot serve as both presence and absence, so neither box gets it until the user
    // picks.
    QCOMPARE( combo->currentIndex(), -1 );
  }
}

void TestClassifierDialog::threeVectorLayersReversed()
{
  addVectorLayer( QStringLiteral( "y" ), QStringLiteral( "Polygon" ) );
  addVectorLayer( QStringLiteral( "x" ) );
  addVectorLayer( QStringLiteral( "z" ), QStringLiteral( "LineString" ) );
  QVERIFY( !addGdalRaster( QStringLiteral( "r" ) ).isEmpty() );
  ClassifierDialog dialog;
  for ( QComboBox *combo : { dialog.cmbPresenceLayer, dialog.cmbAbsenceLayer } )
    QCOMPARE( comboItems( combo ), QStringList( { "z", "y", "x", "[multiple layers]" } ) );
  // The polygon layer first, then the first other layer in the boxes' order.
  QCOMPARE( dialog.cmbPresenceLayer->currentText(), QStringLiteral( "y" ) );
  QCOMPARE( dialog.cmbAbsenceLayer->currentText(), QStringLiteral( "z" ) );
  QCOMPARE( dialog.rastersList->count(), 1 );
}

void TestClassifierDialog::presets_data()
{
  QTest::addColumn<QStringList>( "layers" ); // name:geometry, in any order
  QTest::addColumn<QString>( "presence" );
  QTest::addColumn<QString>( "absence" );

  // The sample project: points and a line beside the two polygon layers.
  QTest::newRow( "sample project" ) << QStringList( { "water_points:Point", "water:Polygon", "land_line:LineString", "land:Polygon" } ) << "water"
                                    << "land";
  QTest::newRow( "multi-polygons count" ) << QStringList( { "a:Point", "b:MultiPolygon", "c:Point", "d:MultiPolygon" } ) << "d"
                                          << "b";
  QTest::newRow( "one polygon layer" ) << QStringList( { "a:Point", "b:Point", "c:Polygon" } ) << "c"
                                       << "b";
  QTest::newRow( "no polygon layer" ) << QStringList( { "a:Point", "b:LineString" } ) << "b"
                                      << "a";
  QTest::newRow( "one layer" ) << QStringList( { "a:Polygon" } ) << ""
                               << "";
}

void TestClassifierDialog::presets()
{
  QFETCH( QStringList, layers );
  QFETCH( QString, presence );
  QFETCH( QString, absence );
  for ( const QString &layer : std::as_const( layers ) )
    addVectorLayer( layer.section( ':', 0, 0 ), layer.section( ':', 1, 1 ) );
  ClassifierDialog dialog;
  // An unset box has an empty current text, which is how the row with one layer is compared.
  QCOMPARE( dialog.cmbPresenceLayer->currentText(), presence );
  QCOMPARE( dialog.cmbAbsenceLayer->currentText(), absence );
  // Names alone would not show a box pair on one entry when two layers share a name; the indexes
  // do.
  if ( !presence.isEmpty() )
    QVERIFY( dialog.cmbPresenceLayer->currentIndex() != dialog.cmbAbsenceLayer->currentIndex() );
}

void TestClassifierDialog::rasterListSkipsOtherProviders()
{
  QVERIFY( !addGdalRaster( QStringLiteral( "b_raster" ) ).isEmpty() );
  QVERIFY( !addGdalRaster( QStringLiteral( "a_raster" ) ).isEmpty() );

  // An XYZ tile layer of the "wms" provider on local files: a raster layer that loads without
  // network access and is not a GDAL one.
  const QString tiles = QUrl::fromLocalFile( mDir->path() ).toString() + QStringLiteral( "/tiles/%7Bz%7D/%7Bx%7D/%7By%7D.png" );
  auto tileLayer =
    std::make_unique<QgsRasterLayer>( QStringLiteral( "type=xyz&url=%1&zmin=0&zmax=2" ).arg( tiles ), QStringLiteral( "aa_tiles" ), QStringLiteral( "wms" ) );
  QVERIFY( tileLayer->isValid() );
  QCOMPARE( tileLayer->providerType(), QStringLiteral( "wms" ) );
  QVERIFY( QgsProject::instance()->addMapLayer( tileLayer.release(), true ) );
  addVectorLayer( QStringLiteral( "points" ) );
  // Two GDAL rasters, the tile layer and the points: this makes sure that the tile layer is in the
  // project, so its absence from the list below comes from the dialog's choice.
  QCOMPARE( QgsProject::instance()->count(), 4 );

  ClassifierDialog dialog;
  QStringList rasters;
  for ( int i = 0; i < dialog.rastersList->count(); ++i )
    rasters << dialog.rastersList->item( i )->text();
  // Sorted, although b_raster was added first. The name aa_tiles would come between the two, so a
  // list that took it in could not pass.
  QCOMPARE( rasters, QStringList( { "a_raster", "b_raster" } ) );
  QCOMPARE( comboItems( dialog.cmbPresenceLayer ), QStringList( { "points", "[multiple layers]" } ) );
}

void TestClassifierDialog::sameNamesKeepIds()
{
  const QString first = addPolygonLayer( QStringLiteral( "same" ), QStringLiteral( "POLYGON((0 0, 1 0, 1 1, 0 0))" ) );
  const QString second = addPolygonLayer( QStringLiteral( "same" ), QStringLiteral( "POLYGON((0 0, 1 0, 1 1, 0 0))" ) );
  const QString rasterA = addHalvesRaster( QStringLiteral( "r" ) );
  const QString rasterB = addHalvesRaster( QStringLiteral( "r" ) );
  QVERIFY( !first.isEmpty() && !second.isEmpty() && !rasterA.isEmpty() && !rasterB.isEmpty() );

  ClassifierDialog dialog;
  for ( QComboBox *combo : { dialog.cmbPresenceLayer, dialog.cmbAbsenceLayer } )
  {
    QCOMPARE( comboItems( combo ), QStringList( { "same", "same", "[multiple layers]" } ) );
    // Compared as sets because two ids with the same name part differ just in a generated part, so
    // which of them comes first is not known.
    QCOMPARE( QSet<QString>( { combo->itemData( 0 ).toString(), combo->itemData( 1 ).toString() } ), QSet<QString>( { first, second } ) );
    // The entry for several layers has no id, which is how it differs from an entry of a layer.
    QVERIFY( !combo->itemData( 2 ).isValid() );
  }
  QVERIFY( dialog.cmbPresenceLayer->currentData() != dialog.cmbAbsenceLayer->currentData() );

  QCOMPARE( dialog.rastersList->count(), 2 );
  dialog.rastersList->item( 1 )->setSelected( true );
  // Names and ids are two views of one selection. Here the name says nothing, so the id is
  // compared with the one stored in the row that was selected.
  QCOMPARE( dialog.inputRasters(), QStringList( { "r" } ) );
  QCOMPARE( dialog.inputRasterIds(), QStringList( { dialog.rastersList->item( 1 )->data( Qt::UserRole ).toString() } ) );
  QVERIFY( QSet<QString>( { rasterA, rasterB } ).contains( dialog.inputRasterIds().value( 0 ) ) );

  // The selector's rows keep the ids too: the second row is the second layer in key order.
  onNextModal( []( QWidget *modal ) {
    auto *selector = qobject_cast<LayerSelectorDialog *>( modal );
    QVERIFY( selector );
    selector->treeLayers->topLevelItem( 1 )->setSelected( true );
    selector->buttonBox->button( QDialogButtonBox::Ok )->click();
  } );
  dialog.show();
  dialog.btnMultiAbsence->click();
  // The selector lists its rows in ascending order of id, unlike the boxes, so its second row is
  // the greater of the two ids.
  const QString secondInKeyOrder = std::max( first, second );
  QCOMPARE( dialog.absenceLayers(), QStringList( { "same" } ) );
  QCOMPARE( dialog.absenceLayerIds(), QStringList( { secondInKeyOrder } ) );
  // A second click on the pressed button ends the mode with several layers and has to empty the
  // list of ids along with that of names.
  dialog.btnMultiAbsence->click();
  QVERIFY( dialog.absenceLayerIds().isEmpty() );
}

void TestClassifierDialog::validateLayer_data()
{
  QTest::addColumn<int>( "layers" );
  QTest::addColumn<int>( "presence" );
  QTest::addColumn<int>( "absence" );
  QTest::addColumn<bool>( "fromPresence" );
  QTest::addColumn<int>( "pick" );
  QTest::addColumn<int>( "expectedPresence" );
  QTest::addColumn<int>( "expectedAbsence" );

  // The picked box always keeps the pick; a clash makes the other box take the picked box's
  // former layer; "[multiple layers]" (the last item) sends the box back to its layer.
  QTest::newRow( "presence free pick" ) << 3 << 0 << 1 << true << 2 << 2 << 1;
  QTest::newRow( "absence free pick" ) << 3 << 0 << 1 << false << 2 << 0 << 2;
  QTest::newRow( "presence takes absence's layer" ) << 3 << 0 << 1 << true << 1 << 1 << 0;
  QTest::newRow( "presence takes the last layer" ) << 3 << 0 << 2 << true << 2 << 2 << 0;
  QTest::newRow( "absence takes presence's layer" ) << 3 << 0 << 2 << false << 0 << 2 << 0;
  QTest::newRow( "absence takes the last layer" ) << 3 << 2 << 0 << false << 2 << 0 << 2;
  QTest::newRow( "same pick again" ) << 3 << 0 << 1 << true << 0 << 0 << 1;
  QTest::newRow( "presence multiple goes back" ) << 3 << 0 << 1 << true << 3 << 0 << 1;
  QTest::newRow( "absence multiple goes back" ) << 3 << 0 << 1 << false << 3 << 0 << 1;
  QTest::newRow( "multiple from no layer" ) << 3 << -1 << 1 << true << 3 << -1 << 1;
  // The picked box had no layer before, so the other box has none to take over and ends at -1.
  QTest::newRow( "one layer taken from absence" ) << 1 << -1 << 0 << true << 0 << 0 << -1;
  QTest::newRow( "no layer multiple" ) << 0 << -1 << -1 << true << 0 << -1 << -1;
}

void TestClassifierDialog::validateLayer()
{
  QFETCH( int, layers );
  QFETCH( int, presence );
  QFETCH( int, absence );
  QFETCH( bool, fromPresence );
  QFETCH( int, pick );
  QFETCH( int, expectedPresence );
  QFETCH( int, expectedAbsence );

  for ( int i = 0; i < layers; ++i )
    addVectorLayer( QStringLiteral( "layer%1" ).arg( i ) );
  ClassifierDialog dialog;
  QCOMPARE( dialog.cmbPresenceLayer->count(), layers + 1 );
  // The start has to be set before the pick, since the rule for a clash works with the layer the
  // picked box showed before.
  dialog.cmbPresenceLayer->setCurrentIndex( presence );
  dialog.cmbAbsenceLayer->setCurrentIndex( absence );

  // What a user's pick does: the box changes its current item, then emits activated().
  QComboBox *sender = fromPresence ? dialog.cmbPresenceLayer : dialog.cmbAbsenceLayer;
  sender->setCurrentIndex( pick );
  // setCurrentIndex() does not emit activated(), the signal of a user's choice, so it is sent by
  // hand to reach the dialog's slot.
  emit sender->activated( pick );

  QCOMPARE( dialog.cmbPresenceLayer->currentIndex(), expectedPresence );
  QCOMPARE( dialog.cmbAbsenceLayer->currentIndex(), expectedAbsence );
}

void TestClassifierDialog::pickSequenceKeepsClassesApart()
{
  // The sample project's layers; the boxes list water_points, water, land_line, land.
  addVectorLayer( QStringLiteral( "water_points" ) );
  addVectorLayer( QStringLiteral( "water" ), QStringLiteral( "Polygon" ) );
  addVectorLayer( QStringLiteral( "land_line" ), QStringLiteral( "LineString" ) );
  addVectorLayer( QStringLiteral( "land" ), QStringLiteral( "Polygon" ) );
  ClassifierDialog dialog;
  // Makes one pick as a user would and returns what both boxes show afterwards, so a comparison
  // covers the side effect on the other box.
  auto pick = [&]( QComboBox *combo, const QString &text ) {
    const int index = combo->findText( text );
    combo->setCurrentIndex( index );
    emit combo->activated( index );
    return qMakePair( dialog.cmbPresenceLayer->currentText(), dialog.cmbAbsenceLayer->currentText() );
  };
  using Pair = QPair<QString, QString>;
  QCOMPARE( qMakePair( dialog.cmbPresenceLayer->currentText(), dialog.cmbAbsenceLayer->currentText() ), Pair( "water", "land" ) );
  QCOMPARE( pick( dialog.cmbPresenceLayer, QStringLiteral( "land" ) ), Pair( "land", "water" ) );
  // The absence box got "water" from the swap one line up, not from a pick. For presence to
  // receive "water" now, the dialog must have noted that swap as the box's former layer.
  QCOMPARE( pick( dialog.cmbAbsenceLayer, QStringLiteral( "land" ) ), Pair( "water", "land" ) );
  QCOMPARE( pick( dialog.cmbAbsenceLayer, QStringLiteral( "land_line" ) ), Pair( "water", "land_line" ) );
  QCOMPARE( pick( dialog.cmbPresenceLayer, QStringLiteral( "water_points" ) ), Pair( "water_points", "land_line" ) );
  QCOMPARE( pick( dialog.cmbPresenceLayer, QStringLiteral( "land_line" ) ), Pair( "land_line", "water_points" ) );
  // Choosing the entry for several layers in the box itself opens nothing and returns to
  // "water_points", again a layer that came by a swap.
  QCOMPARE( pick( dialog.cmbAbsenceLayer, QStringLiteral( "[multiple layers]" ) ), Pair( "land_line", "water_points" ) );
}

void TestClassifierDialog::selectOutputFile_data()
{
  QTest::addColumn<QString>( "answer" );
  QTest::addColumn<QString>( "expected" );

  // The ending is added unless the name already ends in .tif or .tiff in whatever case. The middle
  // of a name does not count: "d.tif.bak" becomes "d.tif.bak.tif". An ending of another format is
  // kept and extended, so "e.img" becomes "e.img.tif".
  QTest::newRow( "no extension" ) << "result"
                                  << "result.tif";
  QTest::newRow( "upper TIFF" ) << "a.TIFF"
                                << "a.TIFF";
  QTest::newRow( "lower tiff" ) << "b.tiff"
                                << "b.tiff";
  QTest::newRow( "mixed Tif" ) << "c.Tif"
                               << "c.Tif";
  QTest::newRow( "tif inside" ) << "d.tif.bak"
                                << "d.tif.bak.tif";
  QTest::newRow( "other extension" ) << "e.img"
                                     << "e.img.tif";
}

void TestClassifierDialog::selectOutputFile()
{
  QFETCH( QString, answer );
  QFETCH( QString, expected );

  const QString outDir = mDir->filePath( QStringLiteral( "out" ) );
  QVERIFY( QDir().mkpath( outDir ) );

  auto dialog = newDialog();
  // Switched off by hand, so the check at the end can tell that choosing a file switches it on.
  dialog->buttonBox->button( QDialogButtonBox::Ok )->setEnabled( false );
  int asked = 0;
  dialog->setSaveFileNameAsker( [&]( QWidget *parent, const QString &caption, const QString &directory, const QString &filter ) {
    ++asked;
    // QCOMPARE leaves its function with a plain return when it fails, which a lambda returning a
    // QString does not allow. The inner lambda returns nothing, so the checks can stand there.
    [&] {
      QCOMPARE( parent, dialog.get() );
      QCOMPARE( caption, QStringLiteral( "Select output file" ) );
      // With an empty store the first choice starts in "."; the second has to start in the folder
      // the first one stored.
      QCOMPARE( directory, asked == 1 ? QStringLiteral( "." ) : outDir );
      QCOMPARE( filter, QStringLiteral( "GeoTiff (*.tif *.tiff *.TIF *.TIFF)" ) );
    }();
    return outDir + '/' + answer;
  } );

  dialog->btnOutputFile->click();
  QCOMPARE( asked, 1 );
  QCOMPARE( dialog->outputFileName(), outDir + '/' + expected );
  QCOMPARE( dialog->leOutputRaster->text(), outDir + '/' + expected );
  QCOMPARE( store().value( QStringLiteral( "lastUsedDir" ) ).toString(), outDir );
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Ok )->isEnabled() );

  // The next choice starts in the stored directory.
  dialog->btnOutputFile->click();
  QCOMPARE( asked, 2 );
}

void TestClassifierDialog::selectOutputFileCancelled()
{
  store().setValue( QStringLiteral( "lastUsedDir" ), mDir->path() );
  auto dialog = newDialog();
  QString askedDir;
  dialog->setSaveFileNameAsker( [&]( QWidget *, const QString &, const QString &directory, const QString & ) {
    askedDir = directory;
    // An empty name is what the file dialog gives when it is cancelled.
    return QString();
  } );
  dialog->leOutputRaster->setText( QStringLiteral( "typed.tif" ) );
  dialog->btnOutputFile->click();
  QCOMPARE( askedDir, mDir->path() );
  // A bare name is completed with the last folder used, while the field still shows it as typed.
  // That rewriting comes when the field is left, see typedOutputFile().
  QCOMPARE( dialog->outputFileName(), mDir->filePath( QStringLiteral( "typed.tif" ) ) );
  QCOMPARE( dialog->leOutputRaster->text(), QStringLiteral( "typed.tif" ) );
  QCOMPARE( store().value( QStringLiteral( "lastUsedDir" ) ).toString(), mDir->path() );
  // The one key is the one set above: asking and cancelling stored nothing new.
  QCOMPARE( store().allKeys(), QStringList( { "lastUsedDir" } ) );
}

void TestClassifierDialog::typedOutputFile_data()
{
  QTest::addColumn<QString>( "typed" );
  QTest::addColumn<QString>( "expected" ); // "~" stands for the last folder used

  // Blanks around the name are dropped, a missing ending is added, and a relative path is placed
  // under the last folder: "  sub/c.tif " gives ~/sub/c.tif. An absolute path is kept as it is,
  // even though its folder does not exist. Blanks alone mean no file.
  QTest::newRow( "name only" ) << "b"
                               << "~/b.tif";
  QTest::newRow( "name with tif" ) << "b.tif"
                                   << "~/b.tif";
  QTest::newRow( "upper TIFF kept" ) << "B.TIFF"
                                     << "~/B.TIFF";
  QTest::newRow( "sub-folder, blanks around" ) << "  sub/c.tif "
                                               << "~/sub/c.tif";
  QTest::newRow( "up a folder" ) << "../d"
                                 << "~/../d.tif";
  QTest::newRow( "absolute" ) << "/elsewhere/e.tif"
                              << "/elsewhere/e.tif";
  QTest::newRow( "blank" ) << "   "
                           << "";
}

void TestClassifierDialog::typedOutputFile()
{
  QFETCH( QString, typed );
  QFETCH( QString, expected );
  const QString lastDir = mDir->filePath( QStringLiteral( "last" ) );
  QVERIFY( QDir().mkpath( lastDir ) );
  store().setValue( QStringLiteral( "lastUsedDir" ), lastDir );
  // mid( 1 ) drops the "~" and cleanPath() resolves the dots, so "~/../d.tif" becomes d.tif in the
  // folder above "last".
  if ( expected.startsWith( '~' ) )
    expected = QDir::cleanPath( lastDir + expected.mid( 1 ) );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->show();
  // Browsed to a.tif first, then typed over as a user would.
  dialog->setSaveFileNameAsker( [&]( QWidget *, const QString &, const QString &, const QString & ) { return lastDir + QStringLiteral( "/a.tif" ); } );
  dialog->btnOutputFile->click();
  QCOMPARE( dialog->outputFileName(), lastDir + QStringLiteral( "/a.tif" ) );
  dialog->leOutputRaster->setFocus();
  dialog->leOutputRaster->selectAll();
  // Deletes the marked text as a key press does, so the dialog sees an edit by the user and not a
  // change from code.
  QTest::keyClick( dialog->leOutputRaster, Qt::Key_Delete );
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Ok )->isEnabled() );
  // The browsed file must not live on behind an emptied field: what is typed decides, not the last
  // choice in the file dialog.
  QVERIFY( dialog->outputFileName().isEmpty() );
  QTest::keyClicks( dialog->leOutputRaster, typed );

  QCOMPARE( dialog->outputFileName(), expected );
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Ok )->isEnabled() );

  // Leaving the field shows the file the run will write; its folder becomes the last one used.
  QApplication::setActiveWindow( dialog.get() );
  QVERIFY( QTest::qWaitForWindowActive( dialog.get() ) );
  dialog->btnOutputFile->setFocus();
  if ( expected.isEmpty() )
  {
    // Blanks name no file, so there is nothing to complete: the field keeps its blanks and the
    // last folder stays as it was.
    QCOMPARE( dialog->leOutputRaster->text(), typed );
    QCOMPARE( store().value( QStringLiteral( "lastUsedDir" ) ).toString(), lastDir );
    return;
  }
  QCOMPARE( dialog->leOutputRaster->text(), expected );
  QCOMPARE( dialog->outputFileName(), expected );
  // The folder of the completed path, so "../d" moves the last folder one up and
  // "/elsewhere/e.tif" sets a folder that does not have to exist.
  QCOMPARE( store().value( QStringLiteral( "lastUsedDir" ) ).toString(), QFileInfo( expected ).absolutePath() );
  QVERIFY( warnings.isEmpty() );
}

void TestClassifierDialog::validateKernelSize_data()
{
  QTest::addColumn<QString>( "typed" );
  QTest::addColumn<int>( "expected" );

  // An even size goes up to the next odd one, since a window needs a middle pixel: 4 gives 5 and
  // 10 gives 11, the maximum. Odd sizes are left alone.
  QTest::newRow( "4 gives 5" ) << "4" << 5;
  QTest::newRow( "10 gives 11" ) << "10" << 11;
  QTest::newRow( "2 gives 3" ) << "2" << 3;
  QTest::newRow( "11 stays" ) << "11" << 11;
  QTest::newRow( "7 stays" ) << "7" << 7;
  QTest::newRow( "1 stays" ) << "1" << 1;
}

void TestClassifierDialog::validateKernelSize()
{
  QFETCH( QString, typed );
  QFETCH( int, expected );

  // The size box is enabled just with generalising on, and a disabled box takes neither focus nor
  // keys.
  store().setValue( QStringLiteral( "doGeneralization" ), true );
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->show();
  QVERIFY( dialog->spnKernelSize->isEnabled() );
  dialog->spnKernelSize->setFocus();
  dialog->spnKernelSize->selectAll();
  QTest::keyClicks( dialog->spnKernelSize, typed );
  // While it is being typed the even number stays visible; it is corrected when the editing ends.
  QCOMPARE( dialog->spnKernelSize->text(), typed );
  // Return ends the editing (and also presses the default OK, whose run is refused here).
  QTest::keyClick( dialog->spnKernelSize, Qt::Key_Return );
  QCOMPARE( dialog->spnKernelSize->value(), expected );
}

void TestClassifierDialog::restoredOptions_data()
{
  QTest::addColumn<QVariantMap>( "stored" );
  QTest::addColumn<bool>( "addToCanvas" );
  QTest::addColumn<bool>( "savePoints" );
  QTest::addColumn<bool>( "generalize" );
  QTest::addColumn<int>( "kernelSize" );
  QTest::addColumn<bool>( "decisionTree" );
  QTest::addColumn<bool>( "discrete" );

  // A size out of range is brought into 1 to 11 and an even one is raised, so 12 and 13 both give
  // 11, 0 gives 1 and 4 gives 5. An algorithm other than "dtree" selects the forest, as the row
  // with "svm" shows; with nothing stored the tree is chosen.
  QTest::newRow( "defaults" ) << QVariantMap() << false << false << false << 3 << true << true;
  QTest::newRow( "all on, forest" ) << QVariantMap( { { "addToCanvas", true },
                                                      { "saveTempLayers", true },
                                                      { "doGeneralization", true },
                                                      { "kernelSize", 7 },
                                                      { "classificationAlg", "rtrees" },
                                                      { "discreteClasses", true } } )
                                    << true << true << true << 7 << false << true;
  QTest::newRow( "unknown algorithm, not discrete" ) << QVariantMap( { { "classificationAlg", "svm" }, { "discreteClasses", false } } ) << false << false
                                                     << false << 3 << false << false;
  QTest::newRow( "tree, not discrete" ) << QVariantMap( { { "classificationAlg", "dtree" }, { "discreteClasses", false }, { "kernelSize", 9 } } ) << false
                                        << false << false << 9 << true << false;
  QTest::newRow( "even kernel 4" ) << QVariantMap( { { "kernelSize", 4 }, { "doGeneralization", true } } ) << false << false << true << 5 << true << true;
  QTest::newRow( "even kernel 10" ) << QVariantMap( { { "kernelSize", 10 } } ) << false << false << false << 11 << true << true;
  QTest::newRow( "even kernel 12 clamped" ) << QVariantMap( { { "kernelSize", 12 } } ) << false << false << false << 11 << true << true;
  QTest::newRow( "kernel 0" ) << QVariantMap( { { "kernelSize", 0 } } ) << false << false << false << 1 << true << true;
  QTest::newRow( "kernel 13 clamped" ) << QVariantMap( { { "kernelSize", 13 } } ) << false << false << false << 11 << true << true;
}

void TestClassifierDialog::restoredOptions()
{
  QFETCH( QVariantMap, stored );
  QFETCH( bool, addToCanvas );
  QFETCH( bool, savePoints );
  QFETCH( bool, generalize );
  QFETCH( int, kernelSize );
  QFETCH( bool, decisionTree );
  QFETCH( bool, discrete );

  {
    // Filled before the dialog is built, because the options are read in its constructor.
    QSettings settings = store();
    for ( auto it = stored.constBegin(); it != stored.constEnd(); ++it )
      settings.setValue( it.key(), it.value() );
  }

  ClassifierDialog dialog;
  QCOMPARE( dialog.addToCanvasCheckBox->isChecked(), addToCanvas );
  QCOMPARE( dialog.savePointLayersCheckBox->isChecked(), savePoints );
  QCOMPARE( dialog.generalizeCheckBox->isChecked(), generalize );
  QCOMPARE( dialog.spnKernelSize->isEnabled(), generalize );
  QCOMPARE( dialog.spnKernelSize->value(), kernelSize );
  QCOMPARE( dialog.rbDecisionTree->isChecked(), decisionTree );
  QCOMPARE( dialog.rbRandomTrees->isChecked(), !decisionTree );
  // The check mark is restored from the store whatever the algorithm, but the box can be used just
  // with the decision tree.
  QCOMPARE( dialog.discreteLabelsCheckBox->isEnabled(), decisionTree );
  QCOMPARE( dialog.discreteLabelsCheckBox->isChecked(), discrete );
  // Opening the dialog writes nothing.
  QCOMPARE( store().allKeys().size(), stored.size() );
}

void TestClassifierDialog::modelParametersGroup()
{
  ClassifierDialog dialog;
  dialog.show();
  // A collapsed QGIS group below the algorithm group, holding one box per parameter.
  auto *group = qobject_cast<QgsCollapsibleGroupBox *>( dialog.grpModelParameters );
  QVERIFY( group );
  QCOMPARE( group->title(), QStringLiteral( "Model parameters" ) );
  QVERIFY( group->isCollapsed() );
  // The group is not to remember its state between dialogs; it starts collapsed however the user
  // left it.
  QVERIFY( !group->saveCollapsedState() );
  // In the same order as ModelParameters::parameters(), because the loop below pairs the two by
  // index. A new parameter needs its label at the matching place.
  const QStringList labels { "Tree: maximum depth",   "Tree: minimum samples per node",   "Forest: number of trees",
                             "Forest: maximum depth", "Forest: minimum samples per node", "Forest: bands tried per split",
                             "Forest: random seed" };
  const ModelParameters defaults;
  const QList<ModelParameters::Parameter> parameters = ModelParameters::parameters();
  QCOMPARE( parameters.size(), labels.size() );
  for ( int i = 0; i < parameters.size(); ++i )
  {
    QSpinBox *spin = dialog.parameterSpinBox( parameters[i] );
    QVERIFY( spin );
    QCOMPARE( spin->parentWidget(), dialog.grpModelParameters );
    // The limits of the boxes are compared with the ones the parameters themselves declare, so the
    // numbers are not repeated here and a changed range is followed.
    const ModelParameters::Range range = ModelParameters::range( parameters[i] );
    QCOMPARE( spin->minimum(), range.minimum );
    QCOMPARE( spin->maximum(), range.maximum );
    QCOMPARE( spin->value(), defaults.value( parameters[i] ) );
    auto *label = qobject_cast<QLabel *>( dialog.formLayout->labelForField( spin ) );
    QVERIFY( label );
    QCOMPARE( label->text(), labels[i] );
  }
  QCOMPARE( dialog.modelParameters(), defaults );
  QCOMPARE( dialog.spnForestSplitVars->text(), QStringLiteral( "square root of the band count" ) );
  QCOMPARE( dialog.rbSavedModel->text(), QStringLiteral( "Use saved model" ) );
  QCOMPARE( dialog.btnModelFile->text(), QStringLiteral( "Browse" ) );
  QVERIFY( !dialog.rbSavedModel->isChecked() );

  // Opening the group shows the boxes; the values typed are what a run gets.
  group->setCollapsed( false );
  // isVisible() is true just when the parents are visible too, which is why the dialog is shown at
  // the start and the group opened first.
  QVERIFY( dialog.spnForestTrees->isVisible() );
  dialog.spnForestTrees->setValue( 120 );
  dialog.spnSeed->setValue( 42 );
  QCOMPARE( dialog.modelParameters().forestTrees, 120 );
  QCOMPARE( dialog.modelParameters().seed, 42 );
}

void TestClassifierDialog::modelChoiceEnablesItsControls_data()
{
  QTest::addColumn<QString>( "choice" );
  QTest::newRow( "decision tree" ) << "tree";
  QTest::newRow( "random forest" ) << "forest";
  QTest::newRow( "saved model" ) << "saved";
}

void TestClassifierDialog::modelChoiceEnablesItsControls()
{
  QFETCH( QString, choice );

  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  ClassifierDialog dialog;
  QRadioButton *radio = choice == QLatin1String( "tree" )     ? dialog.rbDecisionTree
                        : choice == QLatin1String( "forest" ) ? dialog.rbRandomTrees
                                                              : dialog.rbSavedModel;
  // From each other choice.
  for ( QRadioButton *from : { dialog.rbSavedModel, dialog.rbRandomTrees, dialog.rbDecisionTree } )
  {
    from->setChecked( true );
    radio->setChecked( true );
    const bool tree = choice == QLatin1String( "tree" );
    const bool forest = choice == QLatin1String( "forest" );
    const bool saved = choice == QLatin1String( "saved" );
    QCOMPARE( dialog.discreteLabelsCheckBox->isEnabled(), tree );
    // The two parameter sets follow the algorithm: depth and samples of the tree for a tree, the
    // five boxes from the number of trees to the random seed for a forest, and none of them for a
    // saved model.
    for ( QSpinBox *spin : { dialog.spnTreeMaxDepth, dialog.spnTreeMinSamples } )
      QCOMPARE( spin->isEnabled(), tree );
    for ( QSpinBox *spin : { dialog.spnForestTrees, dialog.spnForestMaxDepth, dialog.spnForestMinSamples, dialog.spnForestSplitVars, dialog.spnSeed } )
      QCOMPARE( spin->isEnabled(), forest );
    QCOMPARE( dialog.leModelFile->isEnabled(), saved );
    QCOMPARE( dialog.btnModelFile->isEnabled(), saved );
    // A saved model needs no training layers, saves no training points and is not scored.
    for ( QWidget *w : std::initializer_list<QWidget *> { dialog.cmbPresenceLayer, dialog.cmbAbsenceLayer, dialog.btnMultiPresence, dialog.btnMultiAbsence,
                                                          dialog.savePointLayersCheckBox, dialog.spnValidationFolds, dialog.cmbValidationPresenceLayer,
                                                          dialog.cmbValidationAbsenceLayer, dialog.rbPresenceAbsenceLayers, dialog.rbClassFieldLayers,
                                                          dialog.lstTrainingLayers, dialog.cmbClassField, dialog.lstValidationLayers,
                                                          dialog.cmbValidationClassField, dialog.chkBalanceClasses } )
      QCOMPARE( w->isEnabled(), !saved );
  }
}

void TestClassifierDialog::modelParametersStoredAndRestored()
{
  {
    // Values stored out of range, by hand or by another version, come back clamped.
    QSettings settings = store();
    // Two of these lie outside their ranges: 0 samples comes back as 1 and 5000 trees as 1000. The
    // others are valid and must come back unchanged.
    settings.setValue( QStringLiteral( "treeMaxDepth" ), 3 );
    settings.setValue( QStringLiteral( "treeMinSamples" ), 0 );
    settings.setValue( QStringLiteral( "forestTrees" ), 5000 );
    settings.setValue( QStringLiteral( "forestMaxDepth" ), 12 );
    settings.setValue( QStringLiteral( "forestMinSamples" ), 4 );
    settings.setValue( QStringLiteral( "forestSplitVars" ), 2 );
    settings.setValue( QStringLiteral( "randomSeed" ), 77 );
    settings.setValue( QStringLiteral( "useSavedModel" ), true );
    settings.setValue( QStringLiteral( "savedModel" ), QStringLiteral( "/data/m_forest.yaml" ) );
    // The saved model and the algorithm are stored under keys of their own, so the dialog can show
    // the saved model and still know the algorithm to return to.
    settings.setValue( QStringLiteral( "classificationAlg" ), QStringLiteral( "rtrees" ) );
  }
  ModelParameters expected;
  expected.treeMaxDepth = 3;
  expected.treeMinSamples = 1;
  expected.forestTrees = 1000;
  expected.forestMaxDepth = 12;
  expected.forestMinSamples = 4;
  expected.forestSplitVars = 2;
  expected.seed = 77;
  {
    ClassifierDialog dialog;
    QCOMPARE( dialog.modelParameters(), expected );
    QVERIFY( dialog.rbSavedModel->isChecked() );
    QCOMPARE( dialog.leModelFile->text(), QStringLiteral( "/data/m_forest.yaml" ) );
    QVERIFY( !dialog.spnForestTrees->isEnabled() );
  }

  // A run that passes its checks stores them; a saved-model run leaves the algorithm stored.
  // "Use saved model" and its file are stored only by a run that succeeds: this one is refused.
  store().setValue( QStringLiteral( "useSavedModel" ), false );
  QVERIFY( !addGdalRaster( QStringLiteral( "r" ) ).isEmpty() );
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  // The dialog was opened with the saved model switched off in the store, so the choice made here
  // exists just in the form.
  dialog->rbSavedModel->setChecked( true );
  dialog->spnTreeMaxDepth->setValue( 6 );
  dialog->spnSeed->setValue( 9 );
  dialog->leModelFile->setText( mDir->filePath( QStringLiteral( "nothing_tree.yaml" ) ) );
  dialog->rastersList->item( 0 )->setSelected( true );
  dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "stored.tif" ) ) );
  // One run starts, as the checks ask for a model's name and not for its file. The run itself then
  // finds the file missing.
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QSettings settings = store();
  QCOMPARE( settings.value( QStringLiteral( "treeMaxDepth" ) ).toInt(), 6 );
  // The dialog showed 1000 instead of the stored 5000, and a run stores what is shown, so the
  // corrected value replaces the old one.
  QCOMPARE( settings.value( QStringLiteral( "forestTrees" ) ).toInt(), 1000 );
  QCOMPARE( settings.value( QStringLiteral( "randomSeed" ) ).toInt(), 9 );
  QCOMPARE( settings.value( QStringLiteral( "useSavedModel" ) ).toBool(), false );
  // Still the file from the start of this case, not nothing_tree.yaml: a run that fails must not
  // leave its model for the next opening.
  QCOMPARE( settings.value( QStringLiteral( "savedModel" ) ).toString(), QStringLiteral( "/data/m_forest.yaml" ) );
  QCOMPARE( settings.value( QStringLiteral( "classificationAlg" ) ).toString(), QStringLiteral( "rtrees" ) );
  // That model file does not exist: the run says so.
  QCOMPARE( warnings.size(), 1 );
  QVERIFY2( warnings.at( 0 ).text.contains( QStringLiteral( "nothing_tree.yaml cannot be used: it does not exist." ) ), qPrintable( warnings.at( 0 ).text ) );
}

void TestClassifierDialog::validationControls()
{
  addVectorLayer( QStringLiteral( "x" ) );
  addVectorLayer( QStringLiteral( "y" ) );
  addVectorLayer( QStringLiteral( "y" ) );
  ClassifierDialog dialog;
  // Return in a box presses OK, the default button, which is always enabled: the run it starts is
  // refused for want of a raster and an output, and that warning is all that happens.
  QStringList warnings;
  dialog.setWarningHandler( [&warnings]( const QString &, const QString &text ) { warnings << text; } );
  dialog.show();

  // The folds are the last of the model parameters.
  QSpinBox *folds = dialog.spnValidationFolds;
  QCOMPARE( folds->parentWidget(), dialog.grpModelParameters );
  auto *label = qobject_cast<QLabel *>( dialog.formLayout->labelForField( folds ) );
  QVERIFY( label );
  QCOMPARE( label->text(), QStringLiteral( "Accuracy: validation folds" ) );
  QCOMPARE( folds->minimum(), 0 );
  QCOMPARE( folds->maximum(), 100 );
  QCOMPARE( folds->value(), 5 );
  QCOMPARE( folds->specialValueText(), QStringLiteral( "off" ) );

  // One fold holds nothing out: the arrows skip it both ways, a typed 1 is not taken.
  QList<int> steps;
  // The first loop notes 0, 2, 3 and leaves the box at 4; the second notes 4, 3, 2, 0 and its last
  // step down stays at 0. The value 1 comes up in neither direction.
  folds->setValue( 0 );
  for ( int i = 0; i < 3; ++i )
  {
    steps << folds->value();
    folds->stepUp();
  }
  for ( int i = 0; i < 4; ++i )
  {
    steps << folds->value();
    folds->stepDown();
  }
  QCOMPARE( steps, QList<int>( { 0, 2, 3, 4, 3, 2, 0 } ) );
  QCOMPARE( folds->text(), QStringLiteral( "off" ) );
  // A value set from code goes up to 2 as a typed one does, so code cannot set a single fold
  // either.
  folds->setValue( 1 );
  QCOMPARE( folds->value(), 2 );
  // Types over the marked text and ends with Return. That also presses OK, so each call adds a
  // warning of the refused run; this is why the handler above collects them.
  const auto typed = [folds]( const QString &text ) {
    folds->setFocus();
    folds->selectAll();
    QTest::keyClicks( folds, text );
    QTest::keyClick( folds, Qt::Key_Return );
    return folds->value();
  };
  QCOMPARE( typed( QStringLiteral( "7" ) ), 7 );
  // One Return, one warning. It is the one about rasters and the output, so the training layers
  // shown by default have passed their check.
  QCOMPARE( warnings.size(), 1 );
  QVERIFY2( warnings.at( 0 ).startsWith( QLatin1String( "There are no input raster(s) selected" ) ), qPrintable( warnings.at( 0 ) ) );
  QCOMPARE( typed( QStringLiteral( "1" ) ), 2 );
  QCOMPARE( typed( QStringLiteral( "12" ) ), 12 );
  QCOMPARE( typed( QStringLiteral( "0" ) ), 0 );

  // A collapsed QGIS group below the model parameters, with two boxes empty by default.
  auto *group = qobject_cast<QgsCollapsibleGroupBox *>( dialog.grpValidation );
  QVERIFY( group );
  QCOMPARE( group->title(), QStringLiteral( "Validation" ) );
  QVERIFY( group->isCollapsed() );
  QVERIFY( !group->saveCollapsedState() );
  const QList<QPair<QComboBox *, QString>> boxes = { { dialog.cmbValidationPresenceLayer, QStringLiteral( "Presence validation layer" ) },
                                                     { dialog.cmbValidationAbsenceLayer, QStringLiteral( "Absence validation layer" ) } };
  QStringList ids;
  for ( QgsMapLayer *layer : QgsProject::instance()->mapLayers() )
    ids.prepend( layer->id() );
  for ( const auto &box : boxes )
  {
    QComboBox *combo = box.first;
    QCOMPARE( combo->parentWidget(), dialog.grpValidation );
    auto *boxLabel = qobject_cast<QLabel *>( dialog.formLayout_2->labelForField( combo ) );
    QVERIFY( boxLabel );
    QCOMPARE( boxLabel->text(), box.second );
    // The empty entry, then the layers in the training boxes' order, each with its id.
    QCOMPARE( comboItems( combo ), QStringList( { "", "y", "y", "x" } ) );
    QCOMPARE( combo->currentIndex(), 0 );
    for ( int i = 0; i < ids.size(); ++i )
    {
      // The empty entry moves the layers down by one, so layer i is item i + 1 here and item i in
      // the training box.
      QCOMPARE( combo->itemData( i + 1 ).toString(), ids.at( i ) );
      QCOMPARE( combo->itemData( i + 1 ).toString(), dialog.cmbPresenceLayer->itemData( i ).toString() );
    }
  }
  QVERIFY( dialog.validationPresenceLayerId().isEmpty() );
  QVERIFY( dialog.validationAbsenceLayerId().isEmpty() );
  group->setCollapsed( false );
  QVERIFY( dialog.cmbValidationAbsenceLayer->isVisible() );
  dialog.cmbValidationPresenceLayer->setCurrentIndex( 2 );
  dialog.cmbValidationAbsenceLayer->setCurrentIndex( 1 );
  // Item 2 is the second layer, ids[1], and item 1 the first, ids[0]; the empty item 0 gives an
  // empty id.
  QCOMPARE( dialog.validationPresenceLayerId(), ids.at( 1 ) );
  QCOMPARE( dialog.validationAbsenceLayerId(), ids.at( 0 ) );
}

void TestClassifierDialog::validationFoldsRestored_data()
{
  QTest::addColumn<QVariant>( "stored" );
  QTest::addColumn<int>( "shown" );
  QTest::newRow( "none stored" ) << QVariant() << 5;
  QTest::newRow( "3" ) << QVariant( 3 ) << 3;
  QTest::newRow( "off" ) << QVariant( 0 ) << 0;
  // The value goes through the same rules as a typed one: 1 becomes 2, 500 stops at 100 and -4 at
  // 0. A text that is no number reads as 0, which means "off" and not the default of 5.
  QTest::newRow( "1 stored by hand" ) << QVariant( 1 ) << 2;
  QTest::newRow( "too many" ) << QVariant( 500 ) << 100;
  QTest::newRow( "negative" ) << QVariant( -4 ) << 0;
  QTest::newRow( "not a number" ) << QVariant( QStringLiteral( "many" ) ) << 0;
}

void TestClassifierDialog::validationFoldsRestored()
{
  QFETCH( QVariant, stored );
  QFETCH( int, shown );
  // An invalid QVariant stands for "no such key", so nothing is written and the default shows.
  if ( stored.isValid() )
    store().setValue( QStringLiteral( "validationFolds" ), stored );
  ClassifierDialog dialog;
  QCOMPARE( dialog.spnValidationFolds->value(), shown );
}

void TestClassifierDialog::validationReachesRunAndSettings()
{
  // 20 x 10 pixels of 10 m, dark left half, bright right half; three training features per
  // class, and validation layers of one name: two presence candidates of 4 and 9 pixels and an
  // absence one of 8 pixels.
  const auto rect = []( int col0, int row0, int col1, int row1 ) {
    // Turns a range of pixels, both ends included, into a polygon; the + 1 brings in the last
    // column and row. rect( 1, 1, 3, 2 ) runs from x 500010 to 500040 and y 3999990 to 3999970: 3
    // x 2 = 6 pixels.
    return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" )
      .arg( 500000 + 10 * col0 )
      .arg( 4000000 - 10 * row0 )
      .arg( 500000 + 10 * ( col1 + 1 ) )
      .arg( 4000000 - 10 * ( row1 + 1 ) );
  };
  const auto addLayer = []( const QString &name, const QStringList &wkts ) {
    auto layer = testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), name, wkts );
    const QString id = layer->id();
    return layer->isValid() && QgsProject::instance()->addMapLayer( layer.release(), true ) ? id : QString();
  };
  const QString presenceId = addLayer( QStringLiteral( "water" ), { rect( 1, 1, 3, 2 ), rect( 1, 4, 3, 5 ), rect( 1, 7, 3, 8 ) } );
  const QString absenceId = addLayer( QStringLiteral( "land" ), { rect( 11, 1, 13, 2 ), rect( 11, 4, 13, 5 ), rect( 11, 7, 13, 8 ) } );
  // The sizes are chosen so that the report tells which layer was used: 2 x 2 = 4 pixels here, 3 x
  // 3 = 9 for the larger one and 2 x 4 = 8 for the absence side. All three carry one name.
  const QString smallId = addLayer( QStringLiteral( "check" ), { rect( 6, 1, 7, 2 ) } );
  const QString largeId = addLayer( QStringLiteral( "check" ), { rect( 6, 4, 8, 6 ) } );
  const QString landCheckId = addLayer( QStringLiteral( "check" ), { rect( 16, 1, 17, 4 ) } );
  QVERIFY( !addHalvesRaster( QStringLiteral( "r" ) ).isEmpty() );
  QVERIFY( !presenceId.isEmpty() && !absenceId.isEmpty() && !smallId.isEmpty() && !largeId.isEmpty() && !landCheckId.isEmpty() );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->addToCanvasCheckBox->setChecked( false );
  dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( presenceId ) );
  dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( absenceId ) );
  dialog->rastersList->item( 0 )->setSelected( true );
  const QString output = mDir->filePath( QStringLiteral( "validated.tif" ) );
  dialog->leOutputRaster->setText( output );
  // Read anew on each call, since a later run writes the same file again. A file that cannot be
  // opened gives an empty object, whose values then fail the comparisons with real counts.
  const auto report = [&]() {
    QFile file( mDir->filePath( QStringLiteral( "validated_report.json" ) ) );
    if ( !file.open( QIODevice::ReadOnly ) )
      return QJsonObject();
    return QJsonDocument::fromJson( file.readAll() ).object();
  };
  const auto pick = []( QComboBox *combo, const QString &id ) {
    combo->setCurrentIndex( combo->findData( id ) );
    // Above 0 means that the layer was found and that it is not the empty entry.
    QVERIFY( combo->currentIndex() > 0 );
  };

  // The larger of the two presence layers named "check", and 3 folds.
  pick( dialog->cmbValidationPresenceLayer, largeId );
  pick( dialog->cmbValidationAbsenceLayer, landCheckId );
  dialog->spnValidationFolds->setValue( 3 );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QCOMPARE( store().value( QStringLiteral( "validationFolds" ) ).toInt(), 3 );
  QJsonObject json = report();
  const QJsonObject validationSamples = json.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "validation" ) ).toObject();
  QCOMPARE( validationSamples.value( QStringLiteral( "presence" ) ).toInt(), 9 );
  QCOMPARE( validationSamples.value( QStringLiteral( "absence" ) ).toInt(), 8 );
  // The validation polygons use columns 6 to 8 and 16 to 17, the training ones 1 to 3 and 11 to
  // 13, so no pixel counts in both.
  QCOMPARE( validationSamples.value( QStringLiteral( "also_in_training" ) ).toInt(), 0 );
  // The two halves have the values 20 and 200 with nothing between, so a model trained on them
  // gets the validation pixels right.
  QCOMPARE( json.value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "overall_accuracy" ) ).toDouble(), 1.0 );
  QCOMPARE( json.value( QStringLiteral( "cross_validation" ) ).toObject().value( QStringLiteral( "folds" ) ).toInt(), 3 );

  // The other one; no estimate; the choice and the count come back in the next dialog.
  pick( dialog->cmbValidationPresenceLayer, smallId );
  dialog->spnValidationFolds->setValue( 0 );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QCOMPARE( store().value( QStringLiteral( "validationFolds" ) ).toInt(), 0 );
  json = report();
  // Four pixels: the run used the smaller of the two layers with one name, so the choice went by
  // id.
  QCOMPARE(
    json.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "presence" ) ).toInt(), 4 );
  // With 0 folds the report keeps the key but holds null, as it does below for the validation part
  // when no layer is chosen.
  QVERIFY( json.value( QStringLiteral( "cross_validation" ) ).isNull() );
  QCOMPARE( newDialog()->spnValidationFolds->value(), 0 );

  // Empty boxes: no validation part.
  dialog->cmbValidationPresenceLayer->setCurrentIndex( 0 );
  dialog->cmbValidationAbsenceLayer->setCurrentIndex( 0 );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QVERIFY( report().value( QStringLiteral( "validation" ) ).isNull() );
  QVERIFY( report().value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "validation" ) ).isNull() );

  // One layer on both sides: refused before the run, nothing stored.
  pick( dialog->cmbValidationPresenceLayer, landCheckId );
  pick( dialog->cmbValidationAbsenceLayer, landCheckId );
  dialog->spnValidationFolds->setValue( 4 );
  // The 4 folds set just above must not reach the store, which still holds the 0 of the last run
  // that passed its checks.
  QCOMPARE( pressOk( dialog.get() ), 0 );
  QCOMPARE( warnings.size(), 1 );
  QVERIFY2( warnings.at( 0 ).text.startsWith( QStringLiteral( "The layer check is chosen as both the presence and the absence validation layer" ) ),
            qPrintable( warnings.at( 0 ).text ) );
  QCOMPARE( store().value( QStringLiteral( "validationFolds" ) ).toInt(), 0 );
  warnings.clear();

  // A validation layer removed from the project after it was picked.
  pick( dialog->cmbValidationPresenceLayer, largeId );
  // The box goes on showing the layer after it has left the project, so the check has to look the
  // id up when OK is pressed.
  QgsProject::instance()->removeMapLayer( largeId );
  QCOMPARE( pressOk( dialog.get() ), 0 );
  QCOMPARE( warnings.size(), 1 );
  QCOMPARE( warnings.at( 0 ).text, QStringLiteral( "The validation layer check is no longer in the project. Please choose the validation layers again." ) );
}

void TestClassifierDialog::savedModelRun()
{
  const QString leftId =
    addPolygonLayer( QStringLiteral( "left" ), QStringLiteral( "POLYGON((500010 3999990, 500090 3999990, 500090 3999910, 500010 3999910, 500010 3999990))" ) );
  const QString rightId =
    addPolygonLayer( QStringLiteral( "right" ), QStringLiteral( "POLYGON((500110 3999990, 500190 3999990, 500190 3999910, 500110 3999910, 500110 3999990))" ) );
  const QString plainId = addHalvesRaster( QStringLiteral( "plain" ) );
  const QString swappedId = addHalvesRaster( QStringLiteral( "swapped" ), true );
  QVERIFY( !leftId.isEmpty() && !rightId.isEmpty() && !plainId.isEmpty() && !swappedId.isEmpty() );
  // Selects by id and clears first, so exactly the raster wanted is left even though both are
  // listed.
  const auto selectRaster = []( ClassifierDialog *dialog, const QString &id ) {
    dialog->rastersList->clearSelection();
    for ( int i = 0; i < dialog->rastersList->count(); ++i )
      dialog->rastersList->item( i )->setSelected( dialog->rastersList->item( i )->data( Qt::UserRole ) == id );
  };

  // A forest trained on the plain raster, left is presence.
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->addToCanvasCheckBox->setChecked( false );
  dialog->rbRandomTrees->setChecked( true );
  dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( leftId ) );
  dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( rightId ) );
  selectRaster( dialog.get(), plainId );
  dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "trained.tif" ) ) );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  const QString model = mDir->filePath( QStringLiteral( "trained_forest.yaml" ) );
  QVERIFY( QFile::exists( model ) );

  // Applied through the file chooser: no layer needed, the same map on the same raster, the
  // classes of the raster (not of the layers) on the other.
  dialog->rbSavedModel->setChecked( true );
  // No presence layer is chosen now. For a model to be trained this would be refused; a saved one
  // has to run without it.
  dialog->cmbPresenceLayer->setCurrentIndex( -1 );
  QString asked;
  dialog->setOpenFileNameAsker( [&]( QWidget *, const QString &caption, const QString &, const QString &filter ) {
    asked = caption + QStringLiteral( " | " ) + filter;
    return model;
  } );
  dialog->btnModelFile->click();
  QVERIFY2( asked.startsWith( QStringLiteral( "Select saved model | Arbolux models (*_tree.yaml *_forest.yaml)" ) ), qPrintable( asked ) );
  // The field shows the path with the separators of the system, and the same form is stored later.
  QCOMPARE( dialog->leModelFile->text(), QDir::toNativeSeparators( model ) );
  dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "applied.tif" ) ) );
  // Choosing a model is not enough to store it; that waits for the successful run below.
  QCOMPARE( store().value( QStringLiteral( "useSavedModel" ) ).toBool(), false );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  // The run that applied it succeeded: the choice and the file are stored for the next opening.
  QCOMPARE( store().value( QStringLiteral( "useSavedModel" ) ).toBool(), true );
  QCOMPARE( store().value( QStringLiteral( "savedModel" ) ).toString(), QDir::toNativeSeparators( model ) );
  QFile trained( mDir->filePath( QStringLiteral( "trained.tif" ) ) );
  QFile applied( mDir->filePath( QStringLiteral( "applied.tif" ) ) );
  QVERIFY( trained.open( QIODevice::ReadOnly ) && applied.open( QIODevice::ReadOnly ) );
  // Byte for byte the same file: applying the model to the raster it was trained on repeats the
  // trained map.
  QCOMPARE( applied.readAll(), trained.readAll() );
  // A run that applies a model writes none of its own.
  QVERIFY( !QFile::exists( mDir->filePath( QStringLiteral( "applied_forest.yaml" ) ) ) );

  selectRaster( dialog.get(), swappedId );
  dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "swapped_out.tif" ) ) );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  const std::vector<double> values = testutils::readBand( mDir->filePath( QStringLiteral( "swapped_out.tif" ) ) );
  QCOMPARE( values.size(), size_t( 200 ) );
  // The model learned that dark pixels are presence. In the swapped raster the dark half is on the
  // right, so the columns 0 to 9 give 0 and 10 to 19 give 1, although the presence polygon lies on
  // the left. The first row stands for the rest.
  for ( int col = 0; col < 20; ++col )
    QCOMPARE( values[size_t( col )], col < 10 ? 0.0 : 1.0 );

  // No model chosen: refused before any run starts.
  dialog->leModelFile->clear();
  QCOMPARE( pressOk( dialog.get() ), 0 );
  QCOMPARE( warnings.size(), 1 );
  QVERIFY2( warnings.at( 0 ).text.startsWith( QStringLiteral( "No saved model is chosen." ) ), qPrintable( warnings.at( 0 ).text ) );
}

void TestClassifierDialog::toggles()
{
  ClassifierDialog dialog;
  QVERIFY( dialog.discreteLabelsCheckBox->isEnabled() );
  dialog.rbRandomTrees->setChecked( true );
  QVERIFY( !dialog.discreteLabelsCheckBox->isEnabled() );
  // Switching to the forest disables the box but keeps its mark, so going back to the tree finds
  // the user's choice again.
  QVERIFY( dialog.discreteLabelsCheckBox->isChecked() );
  dialog.rbDecisionTree->setChecked( true );
  QVERIFY( dialog.discreteLabelsCheckBox->isEnabled() );

  QVERIFY( !dialog.spnKernelSize->isEnabled() );
  dialog.generalizeCheckBox->setChecked( true );
  QVERIFY( dialog.spnKernelSize->isEnabled() );
  // The half-checked state counts as off: the size box is enabled for a full check mark alone.
  dialog.generalizeCheckBox->setCheckState( Qt::PartiallyChecked );
  QVERIFY( !dialog.spnKernelSize->isEnabled() );
  dialog.generalizeCheckBox->setChecked( false );
  QVERIFY( !dialog.spnKernelSize->isEnabled() );

  // Called by name through the meta-object, so updateStepProgress() has to stay a slot without
  // arguments. Two calls from 0 give 2, one step per call.
  QMetaObject::invokeMethod( &dialog, "updateStepProgress" );
  QMetaObject::invokeMethod( &dialog, "updateStepProgress" );
  QCOMPARE( dialog.stepProgress->value(), 2 );
}

void TestClassifierDialog::updateInputRasters()
{
  QVERIFY( !addGdalRaster( QStringLiteral( "r1" ) ).isEmpty() );
  QVERIFY( !addGdalRaster( QStringLiteral( "r2" ) ).isEmpty() );
  QVERIFY( !addGdalRaster( QStringLiteral( "r3" ) ).isEmpty() );
  ClassifierDialog dialog;
  QCOMPARE( dialog.rastersList->count(), 3 );
  QVERIFY( dialog.inputRasters().isEmpty() );
  dialog.rastersList->item( 2 )->setSelected( true );
  dialog.rastersList->item( 0 )->setSelected( true );
  // The names come in the order of selecting, not of the list: r3 was marked first. For a run this
  // order matters, as it is the order in which the rasters are given.
  QCOMPARE( dialog.inputRasters(), QStringList( { "r3", "r1" } ) );
  dialog.rastersList->item( 2 )->setSelected( false );
  // Taking one out keeps the rest, and selecting it again would put it at the end.
  QCOMPARE( dialog.inputRasters(), QStringList( { "r1" } ) );
}

void TestClassifierDialog::checksPresenceBeforeRasters()
{
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  // Nothing is given here, neither layers nor raster nor output. The one warning about the layers
  // shows that this check comes first and that the run stops at the first failure.
  QMetaObject::invokeMethod( dialog.get(), "doClassification" );
  QCOMPARE( warnings.size(), 1 );
  QCOMPARE( warnings[0].title, QStringLiteral( "Arbolux" ) );
  QCOMPARE( warnings[0].text, QStringLiteral( "Presense or absence layer(s) are not specified.\nPlease check them and try again." ) );

  // Presence given, absence missing: the same warning.
  addVectorLayer( QStringLiteral( "one" ) );
  warnings.clear();
  // Built again, because the boxes are filled when the dialog is made and the layer was added
  // after the first one.
  dialog = newDialog( &warnings );
  dialog->cmbPresenceLayer->setCurrentIndex( 0 );
  dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "out.tif" ) ) );
  dialog->buttonBox->button( QDialogButtonBox::Ok )->click();
  QCOMPARE( warnings.size(), 1 );
  QCOMPARE( warnings[0].text, QStringLiteral( "Presense or absence layer(s) are not specified.\nPlease check them and try again." ) );
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Ok )->isEnabled() );
}

void TestClassifierDialog::checksRastersAndOutput()
{
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  QVERIFY( !addGdalRaster( QStringLiteral( "r" ) ).isEmpty() );
  const QString second =
    QStringLiteral( "There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again." );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->show();
  // OK is enabled without an output file or a raster; a press is refused by the run's check with
  // the warning that says what is missing. The project's only raster comes preselected.
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Ok )->isEnabled() );
  QCOMPARE( dialog->inputRasters(), QStringList( { "r" } ) );
  // Undoes the preselection of the project's single raster; without this the press would fail for
  // the missing output file alone.
  dialog->rastersList->clearSelection();
  dialog->buttonBox->button( QDialogButtonBox::Ok )->click();
  QCOMPARE( warnings.size(), 1 );
  QCOMPARE( warnings[0].title, QStringLiteral( "Arbolux" ) );
  QCOMPARE( warnings[0].text, second );
  QVERIFY( dialog->isVisible() );

  // A raster but only blanks for the output file.
  dialog->rastersList->item( 0 )->setSelected( true );
  // Blanks count as no file, so the same warning comes back with a raster selected.
  dialog->leOutputRaster->setText( QStringLiteral( "  " ) );
  QMetaObject::invokeMethod( dialog.get(), "doClassification" );
  QCOMPARE( warnings.size(), 2 );
  QCOMPARE( warnings[1].text, second );

  // An output file but no raster.
  dialog->rastersList->item( 0 )->setSelected( false );
  dialog->setSaveFileNameAsker(
    [this]( QWidget *, const QString &, const QString &, const QString & ) { return mDir->filePath( QStringLiteral( "out.tif" ) ); } );
  dialog->btnOutputFile->click();
  dialog->buttonBox->button( QDialogButtonBox::Ok )->click();
  QCOMPARE( warnings.size(), 3 );
  QCOMPARE( warnings[2].text, second );
  // Three refused presses later the store has no kernel size, one of the options a passing run
  // writes.
  QVERIFY( !store().contains( QStringLiteral( "kernelSize" ) ) );
}

void TestClassifierDialog::rejectedRunKeepsSettings()
{
  // The form below is set to a different value for each of these, so a run that stored too early
  // would change at least one of them.
  const QVariantMap previous = { { "discreteClasses", false },  { "addToCanvas", true }, { "saveTempLayers", true },
                                 { "doGeneralization", false }, { "kernelSize", 9 },     { "classificationAlg", "rtrees" } };
  {
    QSettings settings = store();
    for ( auto it = previous.constBegin(); it != previous.constEnd(); ++it )
      settings.setValue( it.key(), it.value() );
  }
  QVERIFY( !addGdalRaster( QStringLiteral( "r" ) ).isEmpty() );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->rbDecisionTree->setChecked( true );
  dialog->discreteLabelsCheckBox->setChecked( true );
  dialog->addToCanvasCheckBox->setChecked( false );
  dialog->savePointLayersCheckBox->setChecked( false );
  dialog->generalizeCheckBox->setChecked( true );
  dialog->spnKernelSize->setValue( 5 );
  dialog->rastersList->item( 0 )->setSelected( true );
  dialog->setSaveFileNameAsker(
    [this]( QWidget *, const QString &, const QString &, const QString & ) { return mDir->filePath( QStringLiteral( "out.tif" ) ); } );
  dialog->btnOutputFile->click();
  // A raster and an output are given, but the project has no vector layer: the refusal comes from
  // the training layers alone.
  dialog->buttonBox->button( QDialogButtonBox::Ok )->click();
  QCOMPARE( warnings.size(), 1 );

  QSettings settings = store();
  for ( auto it = previous.constBegin(); it != previous.constEnd(); ++it )
    QCOMPARE( settings.value( it.key() ), it.value() );
}

void TestClassifierDialog::passingRunStoresSettings()
{
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  QVERIFY( !addGdalRaster( QStringLiteral( "r" ) ).isEmpty() );

  // The layers hold no feature, so the run itself ends with its own warning; what counts here
  // is what was stored before it began.
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->rbRandomTrees->setChecked( true );
  dialog->discreteLabelsCheckBox->setChecked( false );
  dialog->addToCanvasCheckBox->setChecked( true );
  dialog->savePointLayersCheckBox->setChecked( true );
  dialog->generalizeCheckBox->setChecked( true );
  dialog->spnKernelSize->setValue( 7 );
  dialog->rastersList->item( 0 )->setSelected( true );
  // The name has no ending and is completed to out.tif by the dialog.
  dialog->setSaveFileNameAsker( [this]( QWidget *, const QString &, const QString &, const QString & ) { return mDir->filePath( QStringLiteral( "out" ) ); } );
  dialog->btnOutputFile->click();
  // The 1 says that the checks passed and a run began, which is the moment the options are stored,
  // whatever becomes of the run.
  QCOMPARE( pressOk( dialog.get() ), 1 );

  {
    QSettings settings = store();
    QCOMPARE( settings.value( QStringLiteral( "discreteClasses" ) ).toBool(), false );
    QCOMPARE( settings.value( QStringLiteral( "addToCanvas" ) ).toBool(), true );
    QCOMPARE( settings.value( QStringLiteral( "saveTempLayers" ) ).toBool(), true );
    QCOMPARE( settings.value( QStringLiteral( "doGeneralization" ) ).toBool(), true );
    QCOMPARE( settings.value( QStringLiteral( "kernelSize" ) ).toInt(), 7 );
    QCOMPARE( settings.value( QStringLiteral( "classificationAlg" ) ).toString(), QStringLiteral( "rtrees" ) );
  }
  // After a failed run the dialog has to be ready for another try.
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Ok )->isEnabled() );
  QVERIFY( !dialog->isRunning() );

  // The stored choice comes back in the next dialog; a tree run stores "dtree".
  auto next = newDialog( &warnings );
  QVERIFY( next->rbRandomTrees->isChecked() );
  next->rbDecisionTree->setChecked( true );
  next->rastersList->item( 0 )->setSelected( true );
  next->setSaveFileNameAsker( [this]( QWidget *, const QString &, const QString &, const QString & ) { return mDir->filePath( QStringLiteral( "out" ) ); } );
  next->btnOutputFile->click();
  QMetaObject::invokeMethod( next.get(), "doClassification" );
  // Read straight after the call without waiting for the run to end, since storing comes before
  // the run begins.
  QCOMPARE( store().value( QStringLiteral( "classificationAlg" ) ).toString(), QStringLiteral( "dtree" ) );
  QVERIFY( ClassifierDialog().rbDecisionTree->isChecked() );
}

void TestClassifierDialog::defaultWarningBox()
{
  ClassifierDialog dialog;
  dialog.show();
  QString title;
  QString text;
  QWidget *parent = nullptr;
  QList<QAbstractButton *> buttons;
  // No handler is set here, so the dialog shows its real message box. The values are copied out
  // because the box is gone when the call below returns, and they are compared there.
  onNextModal( [&]( QWidget *modal ) {
    auto *box = qobject_cast<QMessageBox *>( modal );
    QVERIFY( box );
    title = box->windowTitle();
    text = box->text();
    parent = box->parentWidget();
    buttons = box->buttons();
    QCOMPARE( box->icon(), QMessageBox::Warning );
    QCOMPARE( box->standardButtons(), QMessageBox::StandardButtons( QMessageBox::Ok ) );
    box->button( QMessageBox::Ok )->click();
  } );
  QMetaObject::invokeMethod( &dialog, "doClassification" );
  QCOMPARE( title, QStringLiteral( "Arbolux" ) );
  QCOMPARE( text, QStringLiteral( "Presense or absence layer(s) are not specified.\nPlease check them and try again." ) );
  // The box belongs to the dialog, so it is modal over it and not over some other window.
  QCOMPARE( parent, &dialog );
  QCOMPARE( buttons.size(), 1 );
}

void TestClassifierDialog::selectLayersModes_data()
{
  QTest::addColumn<bool>( "presenceSide" );
  QTest::newRow( "presence" ) << true;
  QTest::newRow( "absence" ) << false;
}

void TestClassifierDialog::selectLayersModes()
{
  QFETCH( bool, presenceSide );
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ), QStringLiteral( "Polygon" ) );
  addVectorLayer( QStringLiteral( "c" ) );

  ClassifierDialog dialog;
  dialog.show();
  // The data row picks the side, and the rest of the case is written for "this side" and "the
  // other", so both buttons go through the same checks.
  QToolButton *button = presenceSide ? dialog.btnMultiPresence : dialog.btnMultiAbsence;
  QComboBox *combo = presenceSide ? dialog.cmbPresenceLayer : dialog.cmbAbsenceLayer;
  QComboBox *otherCombo = presenceSide ? dialog.cmbAbsenceLayer : dialog.cmbPresenceLayer;
  auto sideList = [&] { return presenceSide ? dialog.presenceLayers() : dialog.absenceLayers(); };
  auto otherList = [&] { return presenceSide ? dialog.absenceLayers() : dialog.presenceLayers(); };
  // Noted before the click: choosing several layers for one side must leave the other side's
  // single layer alone.
  const int otherIndex = otherCombo->currentIndex();

  bool seen = false;
  onNextModal( [&]( QWidget *modal ) {
    auto *selector = qobject_cast<LayerSelectorDialog *>( modal );
    QVERIFY( selector );
    QCOMPARE( selector->parentWidget(), &dialog );
    QCOMPARE( selector->treeLayers->topLevelItemCount(), 3 );
    // The rows are sorted by name, so 0 and 2 are a and c.
    selector->treeLayers->topLevelItem( 0 )->setSelected( true );
    selector->treeLayers->topLevelItem( 2 )->setSelected( true );
    // The side's list follows the selection while the selector is open.
    QCOMPARE( sideList(), QStringList( { "a", "c" } ) );
    seen = true;
    selector->buttonBox->button( QDialogButtonBox::Ok )->click();
  } );
  button->click();
  // Makes sure that the selector opened at all; otherwise the checks inside the lambda would have
  // been passed over in silence.
  QVERIFY( seen );
  QVERIFY( button->isChecked() );
  QVERIFY( !combo->isEnabled() );
  // The box is switched off but shows its last entry, so the user sees that the side is given by a
  // list.
  QCOMPARE( combo->currentIndex(), combo->count() - 1 );
  QCOMPARE( combo->currentText(), QStringLiteral( "[multiple layers]" ) );
  QCOMPARE( sideList(), QStringList( { "a", "c" } ) );
  QVERIFY( otherList().isEmpty() );
  QCOMPARE( otherCombo->currentIndex(), otherIndex );
  QVERIFY( otherCombo->isEnabled() );

  // Clicking the pressed button returns to single-layer mode without opening anything.
  button->click();
  QVERIFY( !button->isChecked() );
  QVERIFY( combo->isEnabled() );
  // Back in single mode no layer is chosen. The former one does not return, unlike after a
  // cancelled selector in selectLayersCancel().
  QCOMPARE( combo->currentIndex(), -1 );
  QVERIFY( sideList().isEmpty() );
}

void TestClassifierDialog::selectLayersCancel()
{
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  ClassifierDialog dialog;
  dialog.show();
  // The polygon rule does not matter here; what counts is that the same index is back after the
  // cancel.
  const int before = dialog.cmbPresenceLayer->currentIndex();
  onNextModal( [&]( QWidget *modal ) {
    auto *selector = qobject_cast<LayerSelectorDialog *>( modal );
    QVERIFY( selector );
    selector->treeLayers->topLevelItem( 1 )->setSelected( true );
    // The list is filled while the selector is still open, so Close has to undo this and not
    // merely refrain from setting it.
    QCOMPARE( dialog.presenceLayers(), QStringList( { "b" } ) );
    selector->buttonBox->button( QDialogButtonBox::Close )->click();
  } );
  dialog.btnMultiPresence->click();
  QVERIFY( !dialog.btnMultiPresence->isChecked() );
  QVERIFY( dialog.presenceLayers().isEmpty() );
  QVERIFY( dialog.cmbPresenceLayer->isEnabled() );
  QCOMPARE( dialog.cmbPresenceLayer->currentIndex(), before );
}

void TestClassifierDialog::selectLayersAcceptNone()
{
  addVectorLayer( QStringLiteral( "a" ) );
  ClassifierDialog dialog;
  dialog.show();
  onNextModal( [&]( QWidget *modal ) {
    auto *selector = qobject_cast<LayerSelectorDialog *>( modal );
    QVERIFY( selector );
    // Selected and deselected again: nothing is chosen when OK is pressed.
    selector->treeLayers->topLevelItem( 0 )->setSelected( true );
    // An accepted but empty selection is treated as a cancel: the button comes up again and the
    // box stays usable, so the side cannot end up with an empty list in that mode.
    selector->treeLayers->topLevelItem( 0 )->setSelected( false );
    selector->buttonBox->button( QDialogButtonBox::Ok )->click();
  } );
  dialog.btnMultiAbsence->click();
  QVERIFY( !dialog.btnMultiAbsence->isChecked() );
  QVERIFY( dialog.absenceLayers().isEmpty() );
  QVERIFY( dialog.cmbAbsenceLayer->isEnabled() );
}

void TestClassifierDialog::layersFromSelectorPassTheCheck()
{
  addVectorLayer( QStringLiteral( "only" ) );
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->show();
  QCOMPARE( dialog->cmbPresenceLayer->currentIndex(), -1 );
  QCOMPARE( dialog->cmbAbsenceLayer->currentIndex(), -1 );
  // Both sides get the same single layer, which the boxes would not allow; given through the
  // selector it passes this check.
  for ( QToolButton *button : { dialog->btnMultiPresence, dialog->btnMultiAbsence } )
  {
    onNextModal( []( QWidget *modal ) {
      auto *selector = qobject_cast<LayerSelectorDialog *>( modal );
      QVERIFY( selector );
      selector->treeLayers->selectAll();
      selector->buttonBox->button( QDialogButtonBox::Ok )->click();
    } );
    button->click();
  }
  QCOMPARE( dialog->presenceLayers(), QStringList( { "only" } ) );
  QCOMPARE( dialog->absenceLayers(), QStringList( { "only" } ) );

  // Both sides are given through their lists, so the run stops at the raster check instead.
  QMetaObject::invokeMethod( dialog.get(), "doClassification" );
  QCOMPARE( warnings.size(), 1 );
  // The project has no raster, so the warning about rasters is proof that the check of the
  // training layers was passed.
  QVERIFY( warnings[0].text.startsWith( QLatin1String( "There are no input raster(s) selected" ) ) );
}

void TestClassifierDialog::progressBars()
{
  auto dialog = newDialog( nullptr );
  RunFeedback feedback;

  feedback.beginStage( RunStage::Stacking, 0, 0.4 );
  feedback.startStep( QStringLiteral( "Preparing r" ), 0, 0.5 );
  feedback.setStepProgress( 0.5 );
  // The stage takes the first 0.4 of the run, the step the first half of the stage, and the step
  // is half done: 0.4 x 0.5 x 0.5 = 0.1, shown as 10%. The step bar shows the step's own 50%.
  dialog->showProgress( RunProgress::of( feedback ) );
  QCOMPARE( dialog->stepProgress->format(), QStringLiteral( "Preparing r: %p%" ) );
  QCOMPARE( dialog->stepProgress->text(), QStringLiteral( "Preparing r: 50%" ) );
  QCOMPARE( dialog->totalProgress->format(), QStringLiteral( "%p%" ) );
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "10%" ) );

  // Between steps the step bar is empty and unlabelled.
  feedback.endStep();
  dialog->showProgress( RunProgress::of( feedback ) );
  QCOMPARE( dialog->stepProgress->format(), QStringLiteral( "%p%" ) );
  QCOMPARE( dialog->stepProgress->value(), 0 );
  // The finished step counts in full: 0.4 x 0.5 = 0.2.
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "20%" ) );

  // The labels come from the run and are put in front of the percentage; the three here start
  // without a range of their own.
  for ( const QString &label : { QStringLiteral( "Merge bands" ), QStringLiteral( "Collect train data" ), QStringLiteral( "Classification" ) } )
  {
    feedback.startStep( label );
    feedback.setStepProgress( 0.25 );
    dialog->showProgress( RunProgress::of( feedback ) );
    QCOMPARE( dialog->stepProgress->text(), label + QStringLiteral( ": 25%" ) );
  }

  feedback.finish();
  dialog->showProgress( RunProgress::of( feedback ) );
  // The finished run changes the text of the total bar, while the step bar goes back to a bare
  // percentage.
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "Done: 100%" ) );
  QCOMPARE( dialog->stepProgress->format(), QStringLiteral( "%p%" ) );
}

// Builds a shown dialog that is ready for OK and whose run hangs in the merge of two rasters. Null
// means that a file, a layer or the folder could not be made, so callers have to check the pointer
// before they use it.
std::unique_ptr<ClassifierDialog> TestClassifierDialog::slowRunDialog( const QString &folder, QList<Warning> *warnings )
{
  // Two rasters are stacked by the merge utility of the settings; this one takes a minute, so
  // the run is certainly under way when the test acts, and a cancel must kill it.
  const QString utility = mDir->filePath( QStringLiteral( "slow_merge.sh" ) );
  QFile script( utility );
  // The script stays in the shared folder, so the later cases and data rows find it and do not
  // write it again.
  if ( !script.exists() )
  {
    if ( !script.open( QIODevice::WriteOnly ) )
      return nullptr;
    // exec replaces the shell by sleep, so the process the run started is the one that waits;
    // ending it leaves no sleep running behind.
    script.write( "#!/bin/sh\nexec sleep 60\n" );
    script.close();
    script.setPermissions( script.permissions() | QFileDevice::ExeOwner );
  }
  store().setValue( QStringLiteral( "gdalMergeUtility" ), utility );

  const QString leftId =
    addPolygonLayer( QStringLiteral( "left" ), QStringLiteral( "POLYGON((500010 3999990, 500090 3999990, 500090 3999910, 500010 3999910, 500010 3999990))" ) );
  const QString rightId =
    addPolygonLayer( QStringLiteral( "right" ), QStringLiteral( "POLYGON((500110 3999990, 500190 3999990, 500190 3999910, 500110 3999910, 500110 3999990))" ) );
  if ( addHalvesRaster( QStringLiteral( "r1" ) ).isEmpty() || addHalvesRaster( QStringLiteral( "r2" ), true ).isEmpty() || !QDir().mkpath( folder ) )
    return nullptr;

  auto dialog = newDialog( warnings );
  dialog->show();
  dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( leftId ) );
  dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( rightId ) );
  // Both rasters are needed, since stacking is what calls the merge utility.
  dialog->rastersList->selectAll();
  // Asks for the map on the canvas, a smoothed map and the training points, so a cancelled run has
  // much it might leave behind and the later successful one has to write all of it.
  dialog->addToCanvasCheckBox->setChecked( true );
  dialog->generalizeCheckBox->setChecked( true );
  dialog->savePointLayersCheckBox->setChecked( true );
  dialog->leOutputRaster->setText( folder + QStringLiteral( "/c.tif" ) );
  return dialog;
}

void TestClassifierDialog::cancelButtonDuringRun()
{
  const QString folder = mDir->filePath( QStringLiteral( "cancel-button" ) );
  QList<Warning> warnings;
  auto dialog = slowRunDialog( folder, &warnings );
  QVERIFY( dialog );
  LogRecorder log;
  // The cancel button is looked up by its object name, as it is not one of the form's standard
  // buttons; it exists from the start but is hidden.
  QPushButton *ok = dialog->buttonBox->button( QDialogButtonBox::Ok );
  auto *cancel = dialog->findChild<QPushButton *>( QStringLiteral( "btnCancelRun" ) );
  QVERIFY( cancel );
  QCOMPARE( cancel->text(), QStringLiteral( "Cancel" ) );
  QVERIFY( !cancel->isVisible() );

  // A double-click on OK starts one run; OK stays disabled and the Cancel button shows.
  QSignalSpy started( dialog.get(), &ClassifierDialog::runStarted );
  QSignalSpy finished( dialog.get(), &ClassifierDialog::runFinished );
  // What a double-click sends: press, release, double-click, release.
  QTest::mouseClick( ok, Qt::LeftButton );
  QTest::mouseDClick( ok, Qt::LeftButton );
  QTest::mouseRelease( ok, Qt::LeftButton );
  QCOMPARE( started.size(), 1 );
  QVERIFY( dialog->isRunning() );
  QVERIFY( !ok->isEnabled() );
  // One button goes off and the other appears in the same step, so there is no moment in a run
  // without a way to stop it.
  QVERIFY( cancel->isVisible() && cancel->isEnabled() );
  // OK pressed again from code, or a press queued before it was disabled, starts nothing either.
  QMetaObject::invokeMethod( dialog.get(), "doClassification" );
  ok->click();
  QCOMPARE( started.size(), 1 );

  // The run goes on while this thread is free: the bars follow it into the slow merge.
  QTRY_COMPARE_WITH_TIMEOUT( dialog->stepProgress->format(), QStringLiteral( "Merge bands: %p%" ), 30000 );
  QVERIFY( finished.isEmpty() );
  cancel->click();
  // Both bars say so at once, before the run has reached its next check.
  QCOMPARE( dialog->stepProgress->text(), QStringLiteral( "Cancelling…" ) );
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "Cancelling…" ) );
  // The script sleeps for 60 seconds and the wait is 20, so it can succeed just when the cancel
  // ends the child process and does not wait for it.
  QVERIFY( finished.wait( 20000 ) );

  QVERIFY( dialog->isVisible() );
  QVERIFY( !dialog->isRunning() );
  QVERIFY( ok->isEnabled() );
  QVERIFY( !cancel->isVisible() );
  // A cancel is the user's wish and no failure, so no warning may appear; the log gets an entry at
  // the level of information instead.
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QCOMPARE( dialog->stepProgress->text(), QStringLiteral( "Cancelled" ) );
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "Cancelled" ) );
  // Hidden entries are included, so temporary and lock files would be noticed as well.
  QCOMPARE( QDir( folder ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), QStringList() );
  QVERIFY( QgsProject::instance()->mapLayersByName( QStringLiteral( "c" ) ).isEmpty() );
  QCOMPARE( log.messages.size(), 1 );
  QCOMPARE( log.messages[0].first, QStringLiteral( "The classification was cancelled while stacking the rasters. No file was written." ) );
  QCOMPARE( log.messages[0].second, Qgis::MessageLevel::Info );

  // The next run, with the usual merge utility, succeeds in the same dialog.
  store().remove( QStringLiteral( "gdalMergeUtility" ) );
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "Done: 100%" ) );
  // One file for each thing asked for: the map, its smoothed version, the model and the training
  // points.
  for ( const char *name : { "c.tif", "c_smooth.tif", "c_tree.yaml", "c_train_points.shp" } )
    QVERIFY2( QFile::exists( folder + '/' + name ), name );
  QCOMPARE( QgsProject::instance()->mapLayersByName( QStringLiteral( "c" ) ).size(), 1 );
}

void TestClassifierDialog::closeDuringRun_data()
{
  QTest::addColumn<QString>( "how" );
  QTest::newRow( "Close button" ) << QStringLiteral( "button" );
  QTest::newRow( "Escape" ) << QStringLiteral( "escape" );
  QTest::newRow( "window's close button" ) << QStringLiteral( "window" );
}

void TestClassifierDialog::closeDuringRun()
{
  QFETCH( QString, how );
  const QString folder = mDir->filePath( QStringLiteral( "close-" ) + how );
  QList<Warning> warnings;
  auto dialog = slowRunDialog( folder, &warnings );
  QVERIFY( dialog );
  // A result of an earlier run, which a cancelled run must leave as it was.
  const QByteArray earlier( "an earlier result" );
  {
    QFile file( folder + QStringLiteral( "/c.tif" ) );
    QVERIFY( file.open( QIODevice::WriteOnly ) );
    file.write( earlier );
  }
  QList<Warning> questions;
  // Read by the handler through a reference, so changing it later turns the answer from "No" to
  // "Yes" without a new handler.
  bool answer = false;
  dialog->setQuestionHandler( [&]( const QString &title, const QString &text ) {
    questions.append( { title, text } );
    return answer;
  } );
  // Three ways to leave the dialog that take different paths in Qt: the button box, the Escape key
  // and the window's close event. The question has to come up on each of them.
  const auto close = [&] {
    if ( how == QLatin1String( "button" ) )
      dialog->buttonBox->button( QDialogButtonBox::Close )->click();
    else if ( how == QLatin1String( "escape" ) )
      QTest::keyClick( dialog.get(), Qt::Key_Escape );
    else
      dialog->close();
  };

  QSignalSpy finished( dialog.get(), &ClassifierDialog::runFinished );
  dialog->buttonBox->button( QDialogButtonBox::Ok )->click();
  QVERIFY( dialog->isRunning() );
  QTRY_COMPARE_WITH_TIMEOUT( dialog->stepProgress->format(), QStringLiteral( "Merge bands: %p%" ), 30000 );

  // "No": the run goes on and the dialog stays.
  close();
  QCOMPARE( questions.size(), 1 );
  QCOMPARE( questions[0].title, QStringLiteral( "Arbolux" ) );
  QVERIFY( questions[0].text.startsWith( QLatin1String( "A classification is under way. Cancel it and close the dialog?" ) ) );
  QVERIFY( dialog->isVisible() );
  QVERIFY( dialog->isRunning() );
  // Gives a wrongly cancelled run the time to end, so that the empty spy after it means something.
  QTest::qWait( 300 );
  QVERIFY( finished.isEmpty() );

  // "Yes": the run is cancelled and rolls back, then the dialog closes; nothing is added.
  answer = true;
  close();
  QCOMPARE( questions.size(), 2 );
  // With "Yes" the dialog does not close at once. It waits until the run has rolled back and
  // ended, hence the wait before the visibility is checked.
  QVERIFY( finished.wait( 20000 ) );
  QVERIFY( !dialog->isVisible() );
  QCOMPARE( dialog->result(), int( QDialog::Rejected ) );
  QVERIFY( !dialog->isRunning() );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  // The old c.tif and nothing else: no temporary file, no model, no points.
  QCOMPARE( QDir( folder ).entryList( QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden ), QStringList( { "c.tif" } ) );
  QFile file( folder + QStringLiteral( "/c.tif" ) );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  QCOMPARE( file.readAll(), earlier );
  QVERIFY( QgsProject::instance()->mapLayersByName( QStringLiteral( "c" ) ).isEmpty() );
  // The dialog object still exists after closing, so its bar can be read: the end of the run was
  // handled in the normal way.
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "Cancelled" ) );
}

void TestClassifierDialog::closeWithoutRunAsksNothing()
{
  ClassifierDialog dialog;
  int questions = 0;
  // Would answer "Yes" if it were asked, so the dialog closes in either case and the counter alone
  // shows whether a question came.
  dialog.setQuestionHandler( [&]( const QString &, const QString & ) { return ++questions > 0; } );
  dialog.show();
  QTest::keyClick( &dialog, Qt::Key_Escape );
  QVERIFY( !dialog.isVisible() );
  QCOMPARE( questions, 0 );
}

void TestClassifierDialog::messageBarAndLog()
{
  const QString leftId =
    addPolygonLayer( QStringLiteral( "left" ), QStringLiteral( "POLYGON((500010 3999990, 500090 3999990, 500090 3999910, 500010 3999910, 500010 3999990))" ) );
  const QString rightId =
    addPolygonLayer( QStringLiteral( "right" ), QStringLiteral( "POLYGON((500110 3999990, 500190 3999990, 500190 3999910, 500110 3999910, 500110 3999990))" ) );
  // In the project from the start, but used just for the failing run further down: with no
  // features it gives no absence sample.
  addVectorLayer( QStringLiteral( "empty" ), QStringLiteral( "Polygon?crs=EPSG:32633" ) );
  QVERIFY( !addHalvesRaster( QStringLiteral( "r" ) ).isEmpty() );
  const QString folder = mDir->filePath( QStringLiteral( "notices" ) );
  QVERIFY( QDir().mkpath( folder ) );

  // The interface and the recorders are declared before the dialog and so are destroyed after it.
  MessageBarInterface iface;
  UrlRecorder urls;
  LogRecorder log;
  QList<Warning> warnings;
  ClassifierDialog dialog( nullptr, &iface );
  dialog.setWarningHandler( [&warnings]( const QString &title, const QString &text ) { warnings.append( { title, text } ); } );
  dialog.cmbPresenceLayer->setCurrentIndex( dialog.cmbPresenceLayer->findData( leftId ) );
  dialog.cmbAbsenceLayer->setCurrentIndex( dialog.cmbAbsenceLayer->findData( rightId ) );
  dialog.rastersList->item( 0 )->setSelected( true );
  dialog.addToCanvasCheckBox->setChecked( false );
  // A name with a second dot, to show that just the last ending is taken off: the report is
  // notice.final_report.html and not notice_report.html.
  dialog.leOutputRaster->setText( folder + QStringLiteral( "/notice.final.tif" ) );

  // Success: one entry that stays, names the file and the time, and opens the folder.
  QCOMPARE( pressOk( &dialog ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QList<QgsMessageBarItem *> items = iface.bar.items();
  QCOMPARE( items.size(), 1 );
  // Its second line is the accuracy summary; "Details" shows the whole report.
  const QRegularExpression success( QStringLiteral( "^classified notice\\.final\\.tif in \\d+\\.\\d s\nAccuracy: .+$" ) );
  QCOMPARE( items[0]->title(), QStringLiteral( "Arbolux" ) );
  QVERIFY2( success.match( items[0]->text() ).hasMatch(), qPrintable( items[0]->text() ) );
  auto *details = items[0]->findChild<QPushButton *>( QStringLiteral( "btnReportDetails" ) );
  QVERIFY( details );
  details->click();
  // The click returns while the box is open, so it is not run modally; it is then found by name
  // below the window the button is in.
  auto *report = details->window()->findChild<QMessageBox *>( QStringLiteral( "arboluxReportDetails" ) );
  QVERIFY( report );
  const QString reportText = report->text();
  QVERIFY2( reportText.contains( QStringLiteral( "Training samples: " ) ), qPrintable( reportText ) );
  report->close();
  QCOMPARE( items[0]->level(), Qgis::MessageLevel::Success );
  // A duration of 0 means that the entry has no timeout and stays until it is closed.
  QCOMPARE( items[0]->duration(), 0 );
  auto *open = items[0]->findChild<QPushButton *>( QStringLiteral( "btnOpenFolder" ) );
  QVERIFY( open );
  open->click();
  // The recorder stands in for the file manager, and the address is that of the folder and not of
  // the file.
  QCOMPARE( urls.urls, QList<QUrl>( { QUrl::fromLocalFile( folder ) } ) );
  // "Open report" opens the run's page in the browser.
  auto *openReport = items[0]->findChild<QPushButton *>( QStringLiteral( "btnOpenReport" ) );
  QVERIFY( openReport );
  openReport->click();
  QCOMPARE( urls.urls.last(), QUrl::fromLocalFile( folder + QStringLiteral( "/notice.final_report.html" ) ) );
  // Makes sure that the address leads to a page the run really wrote.
  QVERIFY( QFileInfo( urls.urls.last().toLocalFile() ).isFile() );
  // The log keeps the entry and the whole report.
  QCOMPARE( log.messages.size(), 1 );
  // The text of the entry, a line break and the same report that the details box shows, so the log
  // holds it even after the entry is closed.
  QCOMPARE( log.messages[0].first, items[0]->text() + QStringLiteral( "\n" ) + reportText );
  QCOMPARE( log.messages[0].second, Qgis::MessageLevel::Success );

  // Failure: the warning box, the bars say "Failed", the log has the warning; no new entry.
  dialog.cmbAbsenceLayer->setCurrentIndex( dialog.cmbAbsenceLayer->findText( QStringLiteral( "empty" ) ) );
  QCOMPARE( pressOk( &dialog ), 1 );
  QCOMPARE( warnings.size(), 1 );
  QVERIFY( warnings[0].text.contains( QLatin1String( "absence" ) ) );
  QCOMPARE( dialog.stepProgress->text(), QStringLiteral( "Failed" ) );
  QCOMPARE( dialog.totalProgress->text(), QStringLiteral( "Failed" ) );
  // Still the entry of the successful run: a failure speaks through the warning box and the log.
  QCOMPARE( iface.bar.items().size(), 1 );
  QCOMPARE( log.messages.size(), 2 );
  QCOMPARE( log.messages[1].first, warnings[0].text );
  QCOMPARE( log.messages[1].second, Qgis::MessageLevel::Warning );

  // A warning refused before a run goes to the log too.
  dialog.leOutputRaster->clear();
  QMetaObject::invokeMethod( &dialog, "doClassification" );
  QCOMPARE( warnings.size(), 2 );
  QCOMPARE( log.messages.size(), 3 );
  // Written to the log with the same text as in the box, although no run began.
  QCOMPARE( log.messages[2].first, warnings[1].text );
}

void TestClassifierDialog::everyControlHasATooltip()
{
  ClassifierDialog dialog;
  // A control added to the form should be added here as well; the loop does not find new ones by
  // itself.
  const QList<QWidget *> controls = { dialog.cmbPresenceLayer,
                                      dialog.btnMultiPresence,
                                      dialog.cmbAbsenceLayer,
                                      dialog.btnMultiAbsence,
                                      dialog.rastersList,
                                      dialog.leOutputRaster,
                                      dialog.btnOutputFile,
                                      dialog.addToCanvasCheckBox,
                                      dialog.savePointLayersCheckBox,
                                      dialog.rbDecisionTree,
                                      dialog.discreteLabelsCheckBox,
                                      dialog.rbRandomTrees,
                                      dialog.generalizeCheckBox,
                                      dialog.spnKernelSize,
                                      dialog.spnValidationFolds,
                                      dialog.grpValidation,
                                      dialog.cmbValidationPresenceLayer,
                                      dialog.cmbValidationAbsenceLayer,
                                      dialog.rbPresenceAbsenceLayers,
                                      dialog.rbClassFieldLayers,
                                      dialog.lstTrainingLayers,
                                      dialog.cmbClassField,
                                      dialog.lstValidationLayers,
                                      dialog.cmbValidationClassField,
                                      dialog.chkBalanceClasses,
                                      dialog.stepProgress,
                                      dialog.totalProgress,
                                      dialog.buttonBox->button( QDialogButtonBox::Ok ),
                                      dialog.buttonBox->button( QDialogButtonBox::Close ) };
  QSet<QString> tips;
  for ( QWidget *control : controls )
  {
    // Longer than 20 characters, so a tip that merely repeats a short label does not pass.
    QVERIFY2( control->toolTip().size() > 20, qPrintable( control->objectName() ) );
    tips << control->toolTip();
  }
  // A set drops repeated texts, so equal sizes mean that no two controls share a tip.
  QCOMPARE( tips.size(), controls.size() );
  // The controls that write files name them.
  QVERIFY( dialog.leOutputRaster->toolTip().contains( QLatin1String( "GeoTIFF" ) ) );
  QVERIFY( dialog.savePointLayersCheckBox->toolTip().contains( QLatin1String( "_train_points.shp" ) ) );
  QVERIFY( dialog.rbDecisionTree->toolTip().contains( QLatin1String( "_tree.yaml" ) ) );
  QVERIFY( dialog.generalizeCheckBox->toolTip().contains( QLatin1String( "_smooth.tif" ) ) );
  for ( QWidget *control : std::initializer_list<QWidget *> { dialog.spnValidationFolds, dialog.cmbValidationPresenceLayer, dialog.cmbValidationAbsenceLayer,
                                                              dialog.lstValidationLayers } )
    QVERIFY2( control->toolTip().contains( QLatin1String( "NAME_report.json" ) ), qPrintable( control->objectName() ) );
  QVERIFY( !LayerSelectorDialog().treeLayers->toolTip().isEmpty() );
}

void TestClassifierDialog::runUsesPickedLayersAndTypedFile()
{
  // Two presence-like layers and two rasters of the same names: the run must use the ones
  // picked, whatever their order in the project.
  const QString left = QStringLiteral( "POLYGON((500010 3999990, 500090 3999990, 500090 3999910, 500010 3999910, 500010 3999990))" );
  const QString right = QStringLiteral( "POLYGON((500110 3999990, 500190 3999990, 500190 3999910, 500110 3999910, 500110 3999990))" );
  const QString leftId = addPolygonLayer( QStringLiteral( "same" ), left );
  const QString rightId = addPolygonLayer( QStringLiteral( "same" ), right );
  const QString plainId = addHalvesRaster( QStringLiteral( "r" ) );
  const QString swappedId = addHalvesRaster( QStringLiteral( "r" ), true );
  QVERIFY( !leftId.isEmpty() && !rightId.isEmpty() && !plainId.isEmpty() && !swappedId.isEmpty() );

  const QString folder = mDir->filePath( QStringLiteral( "typed" ) );
  QVERIFY( QDir().mkpath( folder ) );
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->show();
  dialog->generalizeCheckBox->setChecked( false );
  dialog->addToCanvasCheckBox->setChecked( false );

  // Four runs, both choices of the presence side on both rasters. Since the layers have the same
  // name, a run that looked them up by name would mix up the sides in one of the two passes.
  for ( const bool presenceLeft : { true, false } )
  {
    dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( presenceLeft ? leftId : rightId ) );
    dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( presenceLeft ? rightId : leftId ) );
    for ( const QString &rasterId : { plainId, swappedId } )
    {
      dialog->rastersList->clearSelection();
      for ( int i = 0; i < dialog->rastersList->count(); ++i )
        dialog->rastersList->item( i )->setSelected( dialog->rastersList->item( i )->data( Qt::UserRole ) == rasterId );

      // Browse to a.tif, then type another name over it.
      const QString name = QStringLiteral( "%1_%2" ).arg( presenceLeft ? "left" : "right", rasterId == plainId ? "plain" : "swapped" );
      dialog->setSaveFileNameAsker( [&]( QWidget *, const QString &, const QString &, const QString & ) { return folder + QStringLiteral( "/a.tif" ); } );
      dialog->btnOutputFile->click();
      dialog->leOutputRaster->selectAll();
      // Typing over the marked text replaces the browsed a.tif; the name has no folder and no
      // ending, so the dialog adds both.
      QTest::keyClicks( dialog->leOutputRaster, name );
      QCOMPARE( pressOk( dialog.get() ), 1 );
      QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );

      const QString written = folder + '/' + name + QStringLiteral( ".tif" );
      // The field is completed by the press on OK too, not just when the focus leaves it.
      QCOMPARE( dialog->leOutputRaster->text(), written );
      // The browsed name must leave no trace once another has been typed.
      QVERIFY( !QFile::exists( folder + QStringLiteral( "/a.tif" ) ) );
      // The picked presence half is 1 and the other half 0, on either raster.
      const std::vector<double> values = testutils::readBand( written );
      QCOMPARE( values.size(), size_t( 200 ) );
      for ( int row = 0; row < 10; ++row )
      {
        // Presence is 1 and absence 0: with the left half as presence, column 3 gives true ==
        // true, so 1, and column 15 false == true, so 0. With the sides exchanged both turn round.
        for ( int col = 0; col < 20; ++col )
          QCOMPARE( values[size_t( row * 20 + col )], ( col < 10 ) == presenceLeft ? 1.0 : 0.0 );
      }
    }
  }
}

void TestClassifierDialog::rerunReloadsResultLayers()
{
  const QString leftId =
    addPolygonLayer( QStringLiteral( "left" ), QStringLiteral( "POLYGON((500010 3999990, 500090 3999990, 500090 3999910, 500010 3999910, 500010 3999990))" ) );
  const QString rightId =
    addPolygonLayer( QStringLiteral( "right" ), QStringLiteral( "POLYGON((500110 3999990, 500190 3999990, 500190 3999910, 500110 3999910, 500110 3999990))" ) );
  QVERIFY( !addHalvesRaster( QStringLiteral( "r" ) ).isEmpty() );
  const QString output = mDir->filePath( QStringLiteral( "rerun.tif" ) );
  const QString smoothed = mDir->filePath( QStringLiteral( "rerun_smooth.tif" ) );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->rastersList->item( 0 )->setSelected( true );
  dialog->generalizeCheckBox->setChecked( true );
  // With a kernel of one pixel there are no neighbours to outvote it, so the smoothed map can be
  // expected to show the same value at the sampled point.
  dialog->spnKernelSize->setValue( 1 );
  dialog->leOutputRaster->setText( output );
  // One full run with the given sides. The output name stays the same, so the second and third
  // call write over the files that the layers are showing.
  auto run = [&]( const QString &presence, const QString &absence, bool addToCanvas ) {
    dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( presence ) );
    dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( absence ) );
    dialog->addToCanvasCheckBox->setChecked( addToCanvas );
    QCOMPARE( pressOk( dialog.get() ), 1 );
  };
  auto layersOn = []( const QString &path ) {
    QList<QgsRasterLayer *> found;
    for ( QgsMapLayer *layer : QgsProject::instance()->mapLayers() )
    {
      // Compares file information and not text, so a path written in another way still counts as
      // the same file.
      if ( layer->type() == QgsMapLayerType::RasterLayer && QFileInfo( layer->source() ) == QFileInfo( path ) )
        found << qobject_cast<QgsRasterLayer *>( layer );
    }
    return found;
  };
  // The point is the middle of the pixel in column 1 and row 1, (500000 + 15, 4000000 - 15),
  // inside the left polygon. It is read through the layer's own data provider, so stale data would
  // show up here.
  auto leftValue = []( QgsRasterLayer *layer ) { return layer->dataProvider()->sample( QgsPointXY( 500015, 3999985 ), 1 ); };

  run( leftId, rightId, true );
  QVERIFY( warnings.isEmpty() );
  const QList<QgsRasterLayer *> first = layersOn( output );
  const QList<QgsRasterLayer *> firstSmooth = layersOn( smoothed );
  QCOMPARE( first.size(), 1 );
  QCOMPARE( firstSmooth.size(), 1 );
  QCOMPARE( leftValue( first[0] ), 1.0 );
  // Stands for a change of style by the user; a layer that was removed and added again, or given
  // its default style, would be back at 1.
  first[0]->renderer()->setOpacity( 0.5 );
  const QString id = first[0]->id();

  // The classes swap: the same layers now show the new content and keep the user's style.
  run( rightId, leftId, true );
  QVERIFY( warnings.isEmpty() );
  // The lists hold pointers, so equal lists mean the very same layer objects and no additional
  // ones.
  QCOMPARE( layersOn( output ), first );
  QCOMPARE( layersOn( smoothed ), firstSmooth );
  QCOMPARE( first[0]->id(), id );
  QVERIFY( first[0]->isValid() );
  QCOMPARE( leftValue( first[0] ), 0.0 );
  QCOMPARE( leftValue( firstSmooth[0] ), 0.0 );
  QCOMPARE( first[0]->renderer()->opacity(), 0.5 );
  QCOMPARE( first[0]->renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );

  // With "Add result to map canvas" off the layers that show the files are still reloaded.
  run( leftId, rightId, false );
  QVERIFY( warnings.isEmpty() );
  QCOMPARE( layersOn( output ), first );
  QCOMPARE( leftValue( first[0] ), 1.0 );
  QCOMPARE( leftValue( firstSmooth[0] ), 1.0 );
}

void TestClassifierDialog::fitsTheScreen()
{
  // Ten rasters and two training layers, on the offscreen screen of 800 x 600 pixels.
  for ( int i = 0; i < 10; ++i )
    QVERIFY( !addGdalRaster( QStringLiteral( "r%1" ).arg( i ) ).isEmpty() );
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  auto dialog = newDialog( nullptr );
  const QRect screen = dialog->screen()->availableGeometry();
  dialog->show();
  QVERIFY( QTest::qWaitForWindowExposed( dialog.get() ) );

  // The list shows six of its ten rows and scrolls; the dialog opens within the screen.
  const int row = dialog->rastersList->sizeHintForRow( 0 );
  // Six rows plus the frame above and below; without the frame the sixth row would be cut off.
  QCOMPARE( dialog->rastersList->height(), 6 * row + 2 * dialog->rastersList->frameWidth() );
  QVERIFY2( screen.contains( dialog->frameGeometry() ), qPrintable( QStringLiteral( "%1 x %2" ).arg( dialog->width() ).arg( dialog->height() ) ) );

  // Every group open: the form scrolls, while the bars and the buttons stay in sight.
  dialog->grpModelParameters->setCollapsed( false );
  dialog->grpValidation->setCollapsed( false );
  // Lets the event loop run, so that the opened groups are laid out before positions are read.
  QTest::qWait( 50 );
  QVERIFY2( screen.contains( dialog->frameGeometry() ),
            qPrintable( QStringLiteral( "%1 x %2 at %3, %4" ).arg( dialog->width() ).arg( dialog->height() ).arg( dialog->x() ).arg( dialog->y() ) ) );
  // The widgets outside the scroll area. They have to stay inside the dialog however tall the form
  // gets.
  const QList<QWidget *> fixed = { dialog->stepProgress, dialog->totalProgress, dialog->buttonBox->button( QDialogButtonBox::Ok ),
                                   dialog->buttonBox->button( QDialogButtonBox::Close ) };
  for ( QWidget *widget : fixed )
  {
    QVERIFY2( widget->isVisible(), qPrintable( widget->objectName() ) );
    QVERIFY2( globalRect( dialog.get() ).contains( globalRect( widget ) ), qPrintable( widget->objectName() ) );
  }
  QVERIFY( dialog->scrollArea->verticalScrollBar()->isVisible() );
  // Never sideways: the form is as wide as its widiest widget.
  QVERIFY( !dialog->scrollArea->horizontalScrollBar()->isVisible() );
  QVERIFY( dialog->scrollAreaWidgetContents->width() >= dialog->scrollAreaWidgetContents->minimumSizeHint().width() );
  // Scrolling brings the last box into the form's view (an opened group scrolls itself into view).
  const QRect viewport = globalRect( dialog->scrollArea->viewport() );
  QVERIFY( viewport.contains( globalRect( dialog->cmbValidationAbsenceLayer ) ) );
  dialog->scrollArea->verticalScrollBar()->setValue( 0 );
  // At the top of the form the first box is in view and the last is not, which proves that the
  // scrolling did something; the rectangle of the view itself does not move.
  QVERIFY( viewport.contains( globalRect( dialog->cmbPresenceLayer ) ) );
  QVERIFY( !viewport.contains( globalRect( dialog->cmbValidationAbsenceLayer ) ) );
  dialog->scrollArea->ensureWidgetVisible( dialog->cmbValidationAbsenceLayer );
  QVERIFY( viewport.contains( globalRect( dialog->cmbValidationAbsenceLayer ) ) );
}

void TestClassifierDialog::inputsDisabledDuringRun()
{
  const QString folder = mDir->filePath( QStringLiteral( "inputs-disabled" ) );
  QList<Warning> warnings;
  auto dialog = slowRunDialog( folder, &warnings );
  QVERIFY( dialog );
  const QRect screen = dialog->screen()->availableGeometry();
  const QStringList rasters = dialog->inputRasterIds();
  QCOMPARE( rasters.size(), 2 );
  QSignalSpy finished( dialog.get(), &ClassifierDialog::runFinished );
  dialog->buttonBox->button( QDialogButtonBox::Ok )->click();
  QVERIFY( dialog->isRunning() );

  // What the run reads cannot change under it: a click on the raster list deselects nothing.
  const QList<QWidget *> inputs = { dialog->cmbPresenceLayer, dialog->btnMultiPresence,   dialog->cmbAbsenceLayer,           dialog->rastersList,
                                    dialog->leOutputRaster,   dialog->btnOutputFile,      dialog->addToCanvasCheckBox,       dialog->rbRandomTrees,
                                    dialog->spnKernelSize,    dialog->grpModelParameters, dialog->cmbValidationPresenceLayer };
  for ( QWidget *widget : inputs )
    QVERIFY2( !widget->isEnabled(), qPrintable( widget->objectName() ) );
  QListWidgetItem *first = dialog->rastersList->item( 0 );
  // In an extended selection a plain click keeps just the clicked row, so with both rasters
  // selected a working list would drop to one id.
  QTest::mouseClick( dialog->rastersList->viewport(), Qt::LeftButton, Qt::NoModifier, dialog->rastersList->visualItemRect( first ).center() );
  QCOMPARE( dialog->inputRasterIds(), rasters );

  // Cancel and Close stay live, in the dialog and on the screen.
  auto *cancel = dialog->findChild<QPushButton *>( QStringLiteral( "btnCancelRun" ) );
  QVERIFY( cancel && cancel->isVisible() && cancel->isEnabled() );
  QVERIFY( screen.contains( globalRect( cancel ) ) && globalRect( dialog.get() ).contains( globalRect( cancel ) ) );
  QVERIFY( dialog->buttonBox->button( QDialogButtonBox::Close )->isEnabled() );
  cancel->click();
  QVERIFY( finished.wait( 20000 ) );

  // Back as they were, each with the state of its own: the forest's parameters stay off for a tree.
  for ( QWidget *widget : inputs )
    QVERIFY2( widget->isEnabled(), qPrintable( widget->objectName() ) );
  // Enabling the inputs again must not switch on what belongs to another algorithm: a tree is
  // chosen, so the boxes for the forest and the model file stay off.
  QVERIFY( !dialog->spnForestTrees->isEnabled() );
  QVERIFY( !dialog->leModelFile->isEnabled() );
  QCOMPARE( dialog->inputRasterIds(), rasters );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
}

void TestClassifierDialog::adviceGoesToTheMessageBar()
{
  // Four presence pixels, two of which are also under an absence feature: a run that works and
  // has advice on its samples.
  const QString fewId =
    addPolygonLayer( QStringLiteral( "few" ), QStringLiteral( "POLYGON((500010 3999990, 500030 3999990, 500030 3999970, 500010 3999970, 500010 3999990))" ) );
  auto overlapping =
    testutils::memoryLayer( QStringLiteral( "Polygon?crs=EPSG:32633" ), QStringLiteral( "overlapping" ),
                            { RIGHT_HALF, QStringLiteral( "POLYGON((500020 3999990, 500030 3999990, 500030 3999970, 500020 3999970, 500020 3999990))" ) } );
  const QString overlappingId = overlapping->id();
  QVERIFY( QgsProject::instance()->addMapLayer( overlapping.release(), true ) );
  const QString leftId = addPolygonLayer( QStringLiteral( "left" ), LEFT_HALF );
  const QString rightId = addPolygonLayer( QStringLiteral( "right" ), RIGHT_HALF );
  QVERIFY( !addHalvesRaster( QStringLiteral( "r" ) ).isEmpty() );
  const QString folder = mDir->filePath( QStringLiteral( "advice" ) );
  QVERIFY( QDir().mkpath( folder ) );

  MessageBarInterface iface;
  LogRecorder log;
  QList<Warning> warnings;
  ClassifierDialog dialog( nullptr, &iface );
  dialog.setWarningHandler( [&warnings]( const QString &title, const QString &text ) { warnings.append( { title, text } ); } );
  dialog.cmbPresenceLayer->setCurrentIndex( dialog.cmbPresenceLayer->findData( fewId ) );
  dialog.cmbAbsenceLayer->setCurrentIndex( dialog.cmbAbsenceLayer->findData( overlappingId ) );
  QCOMPARE( dialog.inputRasters(), QStringList( { "r" } ) );
  dialog.addToCanvasCheckBox->setChecked( false );
  dialog.leOutputRaster->setText( folder + QStringLiteral( "/advice.tif" ) );

  // No box: the advice is in the run's one entry, a warning, after the file and the accuracy.
  QCOMPARE( pressOk( &dialog ), 1 );
  // The run succeeds, so its advice must not open a box that has to be clicked away.
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  QCOMPARE( dialog.totalProgress->text(), QStringLiteral( "Done: 100%" ) );
  QList<QgsMessageBarItem *> items = iface.bar.items();
  QCOMPARE( items.size(), 1 );
  // The advice raises the level of the entry from success to warning, although the run is done.
  QCOMPARE( items[0]->level(), Qgis::MessageLevel::Warning );
  const QStringList lines = items[0]->text().split( '\n' );
  QVERIFY2( lines.value( 0 ).startsWith( QLatin1String( "classified advice.tif in " ) ), qPrintable( items[0]->text() ) );
  QVERIFY2( lines.value( 1 ).startsWith( QLatin1String( "Accuracy: " ) ), qPrintable( items[0]->text() ) );

  // The report's warnings, each once and in the report's order.
  QFile reportFile( folder + QStringLiteral( "/advice_report.json" ) );
  QVERIFY( reportFile.open( QIODevice::ReadOnly ) );
  QStringList reportWarnings;
  for ( const QJsonValue &value : QJsonDocument::fromJson( reportFile.readAll() ).object().value( QStringLiteral( "warnings" ) ).toArray() )
    reportWarnings << value.toString();
  // One warning for the few presence samples and one for the shared pixels; filter() counts each
  // of them to rule out repeats.
  QVERIFY2( reportWarnings.size() >= 2, qPrintable( reportWarnings.join( '\n' ) ) );
  QVERIFY2( reportWarnings.filter( QStringLiteral( "presence samples were collected" ) ).size() == 1, qPrintable( reportWarnings.join( '\n' ) ) );
  QVERIFY2( reportWarnings.filter( QStringLiteral( "hold both presence and absence samples" ) ).size() == 1, qPrintable( reportWarnings.join( '\n' ) ) );
  const int firstAdvice = lines.indexOf( reportWarnings.first() );
  QVERIFY2( firstAdvice >= 2, qPrintable( items[0]->text() ) );
  QCOMPARE( lines.mid( firstAdvice, reportWarnings.size() ), reportWarnings );
  // The log panel keeps the entry and the report, at the warning level.
  QCOMPARE( log.messages.size(), 1 );
  QVERIFY( log.messages[0].first.startsWith( items[0]->text() + QStringLiteral( "\n" ) ) );
  QCOMPARE( log.messages[0].second, Qgis::MessageLevel::Warning );

  // The next run's entry takes this one's place: one entry per dialog, a success again.
  dialog.cmbPresenceLayer->setCurrentIndex( dialog.cmbPresenceLayer->findData( leftId ) );
  dialog.cmbAbsenceLayer->setCurrentIndex( dialog.cmbAbsenceLayer->findData( rightId ) );
  dialog.leOutputRaster->setText( folder + QStringLiteral( "/clean.tif" ) );
  QCOMPARE( pressOk( &dialog ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  items = iface.bar.items();
  // Two runs and one entry: the dialog takes its old entry out before it posts a new one.
  QCOMPARE( items.size(), 1 );
  QCOMPARE( items[0]->level(), Qgis::MessageLevel::Success );
  QVERIFY2( items[0]->text().startsWith( QLatin1String( "classified clean.tif in " ) ), qPrintable( items[0]->text() ) );
  // One the user closed is not looked for.
  iface.bar.popWidget( items[0] );
  QCOMPARE( pressOk( &dialog ), 1 );
  QCOMPARE( iface.bar.items().size(), 1 );
}

void TestClassifierDialog::inputsComeBack()
{
  const QString leftId = addPolygonLayer( QStringLiteral( "left" ), LEFT_HALF );
  const QString rightId = addPolygonLayer( QStringLiteral( "right" ), RIGHT_HALF );
  const QString otherId =
    addPolygonLayer( QStringLiteral( "other" ), QStringLiteral( "POLYGON((500110 3999950, 500190 3999950, 500190 3999910, 500110 3999910, 500110 3999950))" ) );
  const QString r1 = addHalvesRaster( QStringLiteral( "r1" ) );
  const QString r2 = addHalvesRaster( QStringLiteral( "r2" ) );
  QVERIFY( !leftId.isEmpty() && !rightId.isEmpty() && !otherId.isEmpty() && !r1.isEmpty() && !r2.isEmpty() );
  // Selects in the order of the given ids and not of the list, because that order is part of what
  // has to come back.
  const auto select = []( ClassifierDialog *dialog, const QStringList &ids ) {
    dialog->rastersList->clearSelection();
    for ( const QString &id : ids )
    {
      for ( int i = 0; i < dialog->rastersList->count(); ++i )
      {
        if ( dialog->rastersList->item( i )->data( Qt::UserRole ) == id )
          dialog->rastersList->item( i )->setSelected( true );
      }
    }
  };
  const auto shown = []( const ClassifierDialog *dialog ) {
    return QStringList( { dialog->cmbPresenceLayer->currentData().toString(), dialog->cmbAbsenceLayer->currentData().toString() } );
  };
  // The folder "back" is not created: the name is remembered as text, and nothing is written by
  // closing.
  const QString closed = mDir->filePath( QStringLiteral( "back/closed.tif" ) );
  const QString ran = mDir->filePath( QStringLiteral( "ran.tif" ) );
  QList<Warning> warnings;

  // Closed with Close: what it showed comes back in the next dialog, the rasters in their order.
  {
    auto dialog = newDialog( &warnings );
    QVERIFY( dialog->outputFileName().isEmpty() );
    // Two rasters and none active, so nothing is preselected and the selection found later can
    // come just from memory.
    QVERIFY( dialog->inputRasterIds().isEmpty() );
    dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( rightId ) );
    dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( otherId ) );
    // r2 before r1, the reverse of their names, so a dialog that restored the rows in list order
    // would be found out.
    select( dialog.get(), { r2, r1 } );
    QCOMPARE( dialog->inputRasterIds(), QStringList( { r2, r1 } ) );
    dialog->leOutputRaster->setText( closed );
    dialog->show();
    dialog->buttonBox->button( QDialogButtonBox::Close )->click();
  }
  {
    auto dialog = newDialog( &warnings );
    QCOMPARE( shown( dialog.get() ), QStringList( { rightId, otherId } ) );
    // Each block destroys its dialog before the next one is built, so the values cannot come from
    // an object that is still alive.
    QCOMPARE( dialog->inputRasterIds(), QStringList( { r2, r1 } ) );
    QCOMPARE( dialog->outputFileName(), closed );
    QCOMPARE( dialog->leOutputRaster->text(), closed );

    // A run remembers what it ran with, even when its dialog is not closed.
    dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( leftId ) );
    dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( rightId ) );
    select( dialog.get(), { r1 } );
    dialog->addToCanvasCheckBox->setChecked( false );
    dialog->leOutputRaster->setText( ran );
    // This dialog goes out of scope without being closed, so what the next one shows must have
    // been noted when the run began or ended.
    QCOMPARE( pressOk( dialog.get() ), 1 );
    QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  }
  {
    auto dialog = newDialog( &warnings );
    QCOMPARE( shown( dialog.get() ), QStringList( { leftId, rightId } ) );
    QCOMPARE( dialog->inputRasterIds(), QStringList( { r1 } ) );
    QCOMPARE( dialog->outputFileName(), ran );
  }

  // Layers gone from the project are not brought back; the others are, never one on both sides.
  QgsProject::instance()->removeMapLayer( leftId );
  QgsProject::instance()->removeMapLayer( r1 );
  {
    auto dialog = newDialog( &warnings );
    QCOMPARE( dialog->cmbAbsenceLayer->currentData().toString(), rightId );
    QVERIFY( dialog->cmbPresenceLayer->currentIndex() >= 0 );
    // The remembered presence layer is gone, so the box falls back to a preset, which has to avoid
    // the layer the absence box got back.
    QVERIFY( dialog->cmbPresenceLayer->currentData().toString() != rightId );
    // The raster remembered is gone: the project's only raster is preselected instead.
    QCOMPARE( dialog->inputRasterIds(), QStringList( { r2 } ) );
    // The output file is a name and not a layer, so it is remembered whatever is removed.
    QCOMPARE( dialog->outputFileName(), ran );
  }

  // A project cleared (a new one, another opened) forgets them.
  QgsProject::instance()->clear();
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  auto dialog = newDialog( &warnings );
  QVERIFY( dialog->outputFileName().isEmpty() );
  QVERIFY( dialog->leOutputRaster->text().isEmpty() );
  // With the memory gone the ordinary preset applies: no polygons, so the first box gets the first
  // entry, which is b in the reversed order.
  QCOMPARE( dialog->cmbPresenceLayer->currentText(), QStringLiteral( "b" ) );
  QVERIFY( warnings.isEmpty() );
}

void TestClassifierDialog::multipleLayersComeBack()
{
  const QString leftId = addPolygonLayer( QStringLiteral( "left" ), LEFT_HALF );
  const QString rightId = addPolygonLayer( QStringLiteral( "right" ), RIGHT_HALF );
  const QString otherId =
    addPolygonLayer( QStringLiteral( "other" ), QStringLiteral( "POLYGON((500010 3999950, 500090 3999950, 500090 3999910, 500010 3999910, 500010 3999950))" ) );
  QStringList chosen;
  {
    ClassifierDialog dialog;
    dialog.show();
    onNextModal( [&]( QWidget *modal ) {
      auto *selector = qobject_cast<LayerSelectorDialog *>( modal );
      QVERIFY( selector );
      for ( int i = 0; i < selector->treeLayers->topLevelItemCount(); ++i )
      {
        QTreeWidgetItem *row = selector->treeLayers->topLevelItem( i );
        // Chooses every row but "right", which the other side gets as its single layer.
        row->setSelected( row->text( 0 ) != QLatin1String( "right" ) );
      }
      selector->buttonBox->button( QDialogButtonBox::Ok )->click();
    } );
    dialog.btnMultiPresence->click();
    dialog.cmbAbsenceLayer->setCurrentIndex( dialog.cmbAbsenceLayer->findData( rightId ) );
    chosen = dialog.presenceLayerIds();
    // The order of the two depends on generated ids as well as names, so the first look compares
    // sets; the exact order is kept in chosen and compared with the next dialog.
    QCOMPARE( QSet<QString>( chosen.begin(), chosen.end() ), QSet<QString>( { leftId, otherId } ) );
    dialog.close();
  }
  {
    ClassifierDialog dialog;
    QVERIFY( dialog.btnMultiPresence->isChecked() );
    QCOMPARE( dialog.presenceLayerIds(), chosen );
    QCOMPARE( dialog.presenceLayers().size(), 2 );
    // The whole mode has to come back and not just the list: the button pressed, the box switched
    // off and its last entry shown, while the other side returns with a single layer.
    QVERIFY( !dialog.cmbPresenceLayer->isEnabled() );
    QCOMPARE( dialog.cmbPresenceLayer->currentText(), QStringLiteral( "[multiple layers]" ) );
    QVERIFY( !dialog.btnMultiAbsence->isChecked() );
    QCOMPARE( dialog.cmbAbsenceLayer->currentData().toString(), rightId );
  }

  // One of them gone: the other is still chosen.
  QgsProject::instance()->removeMapLayer( otherId );
  ClassifierDialog dialog;
  // With one layer left the side stays in its mode for several layers instead of falling back to
  // the box.
  QVERIFY( dialog.btnMultiPresence->isChecked() );
  QCOMPARE( dialog.presenceLayerIds(), QStringList( { leftId } ) );
  QCOMPARE( dialog.presenceLayers(), QStringList( { "left" } ) );
}

void TestClassifierDialog::preselectsRaster_data()
{
  QTest::addColumn<int>( "rasters" );
  QTest::addColumn<QString>( "active" ); // a raster's name, "vector" for a vector layer, empty for none
  QTest::addColumn<QString>( "expected" );

  // An active raster is selected, and so is a raster that is the project's only one. With two and
  // no active raster, or with a vector layer active, nothing is chosen, since a guess might be
  // wrong.
  QTest::newRow( "the only raster" ) << 1 << ""
                                     << "r0";
  QTest::newRow( "the only raster, a vector layer active" ) << 1 << "vector"
                                                            << "r0";
  QTest::newRow( "two rasters, none active" ) << 2 << ""
                                              << "";
  QTest::newRow( "the active raster" ) << 3 << "r1"
                                       << "r1";
  QTest::newRow( "two rasters, a vector layer active" ) << 2 << "vector"
                                                        << "";
}

void TestClassifierDialog::preselectsRaster()
{
  QFETCH( int, rasters );
  QFETCH( QString, active );
  QFETCH( QString, expected );
  for ( int i = 0; i < rasters; ++i )
    QVERIFY( !addGdalRaster( QStringLiteral( "r%1" ).arg( i ) ).isEmpty() );
  addVectorLayer( QStringLiteral( "vector" ) );
  MessageBarInterface iface;
  if ( !active.isEmpty() )
    iface.active = QgsProject::instance()->mapLayersByName( active ).value( 0 );
  ClassifierDialog dialog( nullptr, &iface );
  QCOMPARE( dialog.inputRasters(), expected.isEmpty() ? QStringList() : QStringList( { expected } ) );
}

void TestClassifierDialog::resultLayersGrouped_data()
{
  QTest::addColumn<QString>( "layout" );
  QTest::addColumn<QStringList>( "rootRows" );
  QTest::addColumn<QString>( "groupParent" ); // the group that holds the results' group; empty for the root

  // Rows of the tree's top level from top to bottom, as they should be after a run. The results
  // stay below the training layers: with another image in between, their group lies above that
  // image too. A raster under no training layer gets the group directly above it, and one inside a
  // group gets it inside that group.
  QTest::newRow( "training layers over the raster" ) << "flat" << QStringList( { "right", "left", "[grouped]", "r" } ) << "";
  QTest::newRow( "another image between" ) << "between" << QStringList( { "right", "left", "[grouped]", "other", "r" } ) << "";
  QTest::newRow( "training layers under the raster" ) << "under" << QStringList( { "[grouped]", "r", "right", "left" } ) << "";
  QTest::newRow( "the raster in a group" ) << "imagery" << QStringList( { "right", "left", "[imagery]" } ) << "imagery";
  QTest::newRow( "a group of an earlier run" ) << "earlier" << QStringList( { "[grouped]", "right", "left", "r" } ) << "";
}

void TestClassifierDialog::resultLayersGrouped()
{
  QFETCH( QString, layout );
  QFETCH( QStringList, rootRows );
  QFETCH( QString, groupParent );
  const QString leftId = addPolygonLayer( QStringLiteral( "left" ), LEFT_HALF );
  const QString rightId = addPolygonLayer( QStringLiteral( "right" ), RIGHT_HALF );
  const QString rasterId = addHalvesRaster( QStringLiteral( "r" ) );
  QVERIFY( !leftId.isEmpty() && !rightId.isEmpty() && !rasterId.isEmpty() );

  // As a user lays them out: mostly the training layers drawn over the image.
  QgsLayerTreeGroup *root = QgsProject::instance()->layerTreeRoot();
  // The copy is added before the original is taken out, so the layer has a node in the tree at
  // every moment; QGIS removes a layer from the project when its last node goes.
  const auto moveToBottom = [root]( const QString &id, QgsLayerTreeGroup *to ) {
    QgsLayerTreeLayer *node = root->findLayer( id );
    to->addChildNode( node->clone() );
    qobject_cast<QgsLayerTreeGroup *>( node->parent() )->removeChildNode( node );
  };
  if ( layout == QLatin1String( "between" ) )
    moveToBottom( addHalvesRaster( QStringLiteral( "other" ), true ), root );
  // New layers go to the top of the tree, so the three start as r, right, left. Moving r down
  // gives right, left, r, the usual picture with the training layers over the image.
  moveToBottom( rasterId, layout == QLatin1String( "imagery" ) ? root->addGroup( QStringLiteral( "imagery" ) ) : root );
  if ( layout == QLatin1String( "under" ) )
  {
    moveToBottom( rightId, root );
    moveToBottom( leftId, root );
  }
  // An empty group with the name the results will ask for, at the top of the tree. It has to be
  // used where it lies and not moved down to the raster.
  if ( layout == QLatin1String( "earlier" ) )
    root->insertGroup( 0, QStringLiteral( "grouped" ) );
  // The state before the run is the expected one without the results' group, except in the layout
  // where that group is already there.
  QStringList before = rootRows;
  before.removeAll( QStringLiteral( "[grouped]" ) );
  if ( layout == QLatin1String( "earlier" ) )
    before.prepend( QStringLiteral( "[grouped]" ) );
  QCOMPARE( treeRows( root ), before );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( leftId ) );
  dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( rightId ) );
  dialog->rastersList->clearSelection();
  for ( int i = 0; i < dialog->rastersList->count(); ++i )
    dialog->rastersList->item( i )->setSelected( dialog->rastersList->item( i )->data( Qt::UserRole ) == rasterId );
  QCOMPARE( dialog->inputRasterIds(), QStringList( { rasterId } ) );
  dialog->addToCanvasCheckBox->setChecked( true );
  dialog->generalizeCheckBox->setChecked( true );
  dialog->probabilityCheckBox->setChecked( true );
  // A folder per layout, so that no row finds the files of another one.
  const QString folder = mDir->filePath( QStringLiteral( "grouped-" ) + layout );
  QVERIFY( QDir().mkpath( folder ) );
  dialog->leOutputRaster->setText( folder + QStringLiteral( "/grouped.tif" ) );

  // The results go into one group named after the output, just above the raster and below the
  // training layers; the probability, whose opaque values would hide both, comes switched off.
  // A second run reloads them where they are and adds nothing.
  for ( int run = 0; run < 2; ++run )
  {
    QCOMPARE( pressOk( dialog.get() ), 1 );
    QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
    // On the second pass this shows that the first pass's group and layers are found again and
    // neither doubled nor moved.
    QCOMPARE( treeRows( root ), rootRows );
    QgsLayerTreeGroup *parent = groupParent.isEmpty() ? root : root->findGroup( groupParent );
    QVERIFY( parent );
    if ( !groupParent.isEmpty() )
      QCOMPARE( treeRows( parent ), QStringList( { "[grouped]", "r" } ) );
    // Counted through the whole tree: the results' group, and the imagery group in that one
    // layout.
    QCOMPARE( root->findGroups( true ).size(), groupParent.isEmpty() ? 1 : 2 );
    QgsLayerTreeGroup *group = root->findGroup( QStringLiteral( "grouped" ) );
    QVERIFY( group );
    QCOMPARE( treeRows( group ), QStringList( { "grouped", "grouped_smooth", "grouped_probability (off)" } ) );
    // Two training layers, the raster and three results are 6; the additional image makes 7. The
    // count is the same after the second run.
    QCOMPARE( QgsProject::instance()->count(), layout == QLatin1String( "between" ) ? 7 : 6 );
  }
}

void TestClassifierDialog::unwritableFolder()
{
  // The mode bits do not stop root, but sysfs takes no new file even from root.
  const bool root = ::geteuid() == 0;
  const QString folder = root ? QStringLiteral( "/sys" ) : mDir->filePath( QStringLiteral( "read-only" ) );
  if ( !root )
  {
    QVERIFY( QDir().mkpath( folder ) );
    QVERIFY( QFile::setPermissions( folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner ) );
  }
  // Tries it out instead of trusting the mode bits. Where the file can be made after all, for
  // instance with special rights, the case is skipped and the file removed.
  QFile probe( folder + QStringLiteral( "/probe" ) );
  if ( probe.open( QIODevice::WriteOnly ) )
  {
    probe.remove();
    QSKIP( "no folder here refuses a new file" );
  }

  const QString leftId = addPolygonLayer( QStringLiteral( "left" ), LEFT_HALF );
  const QString rightId = addPolygonLayer( QStringLiteral( "right" ), RIGHT_HALF );
  QVERIFY( !addHalvesRaster( QStringLiteral( "r" ) ).isEmpty() );
  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->cmbPresenceLayer->setCurrentIndex( dialog->cmbPresenceLayer->findData( leftId ) );
  dialog->cmbAbsenceLayer->setCurrentIndex( dialog->cmbAbsenceLayer->findData( rightId ) );
  dialog->leOutputRaster->setText( folder + QStringLiteral( "/out.tif" ) );
  // A run starts: the folder is not part of the checks before it, so the message comes from the
  // run itself.
  QCOMPARE( pressOk( dialog.get() ), 1 );
  // The rights are given back before the first comparison, because a failed one would leave the
  // function at once.
  if ( !root )
    QFile::setPermissions( folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner );

  // The folder is named with the system's reason, not the lock file the run tried first.
  QCOMPARE( warnings.size(), 1 );
  const QString text = warnings.at( 0 ).text;
  // The folder is escaped since a path can hold dots and other signs with a meaning in a pattern.
  // After the colon there must be some text from the system, whose wording is left open.
  const QRegularExpression expected( QStringLiteral( "The folder %1 is not writable: \\S.+\\.$" ).arg( QRegularExpression::escape( folder ) ) );
  QVERIFY2( expected.match( text ).hasMatch(), qPrintable( text ) );
  QVERIFY2( !text.contains( QLatin1String( "lock" ) ), qPrintable( text ) );
  QCOMPARE( dialog->totalProgress->text(), QStringLiteral( "Failed" ) );
}

namespace
{
  //! A rectangle of pixels (columns \a col0..\a col1, rows \a row0..\a row1) of the test rasters' grid.
  QString pixelRect( int col0, int row0, int col1, int row1 )
  {
    // Both ends are included, hence the + 1 on the last column and row. pixelRect( 1, 1, 3, 3 )
    // runs from x 500010 to 500040 and y 3999990 to 3999960: 9 pixels.
    return QStringLiteral( "POLYGON((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))" )
      .arg( 500000 + 10 * col0 )
      .arg( 4000000 - 10 * row0 )
      .arg( 500000 + 10 * ( col1 + 1 ) )
      .arg( 4000000 - 10 * ( row1 + 1 ) );
  }

  //! Checks the item of layer \a id in \a list.
  void checkLayer( QListWidget *list, const QString &id, bool checked = true )
  {
    // Setting the state sends the list's change signal, as a click on the box would, so the dialog
    // updates the fields it offers. An id that is not in the list changes nothing.
    for ( int i = 0; i < list->count(); ++i )
    {
      if ( list->item( i )->data( Qt::UserRole ).toString() == id )
        list->item( i )->setCheckState( checked ? Qt::Checked : Qt::Unchecked );
    }
  }

  QStringList fieldNames( const QgsFieldComboBox *box )
  {
    // The names of the fields the box has been given, in its order; they are there even while the
    // box is hidden or disabled.
    return box->fields().names();
  }
} // namespace

void TestClassifierDialog::classFieldMode()
{
  addVectorLayer( QStringLiteral( "a" ) );
  addVectorLayer( QStringLiteral( "b" ) );
  ClassifierDialog dialog;
  // The visibility checks below need a dialog that is shown, since children of a hidden window do
  // not count as visible.
  dialog.show();
  const QList<QWidget *> presenceAbsence = { dialog.label,   dialog.cmbPresenceLayer, dialog.btnMultiPresence,
                                             dialog.label_2, dialog.cmbAbsenceLayer,  dialog.btnMultiAbsence };
  const QList<QWidget *> validationPresenceAbsence = { dialog.lblValidationPresence, dialog.cmbValidationPresenceLayer, dialog.lblValidationAbsence,
                                                       dialog.cmbValidationAbsenceLayer };
  const QList<QWidget *> validationClasses = { dialog.lblValidationLayers, dialog.lstValidationLayers, dialog.lblValidationClassField,
                                               dialog.cmbValidationClassField };
  auto *validation = qobject_cast<QgsCollapsibleGroupBox *>( dialog.grpValidation );
  QVERIFY( validation );
  // Checks the whole form for one of the two modes. While the Validation group is collapsed its
  // children are hidden in both, so the comparison stops before them.
  const auto shows = [&]( bool classes ) {
    QCOMPARE( dialog.isClassFieldMode(), classes );
    QCOMPARE( dialog.rbPresenceAbsenceLayers->isChecked(), !classes );
    for ( QWidget *w : presenceAbsence )
      QCOMPARE( w->isVisible(), !classes );
    QCOMPARE( dialog.wdgClassFieldLayers->isVisible(), classes );
    QCOMPARE( dialog.lstTrainingLayers->isVisible(), classes );
    QCOMPARE( dialog.cmbClassField->isVisible(), classes );
    if ( validation->isCollapsed() )
      return;
    for ( QWidget *w : validationPresenceAbsence )
      QCOMPARE( w->isVisible(), !classes );
    for ( QWidget *w : validationClasses )
      QCOMPARE( w->isVisible(), classes );
  };

  // Presence and absence layers by default: today's widgets, the lists of the other mode hidden.
  shows( false );
  validation->setCollapsed( false );
  shows( false );
  QCOMPARE( dialog.lstTrainingLayers->count(), 2 );
  QCOMPARE( dialog.lstValidationLayers->count(), 2 );
  for ( int i = 0; i < 2; ++i )
  {
    // The check lists and the training box show the same layers in the same order with the same
    // ids, and nothing is checked at first.
    QCOMPARE( dialog.lstTrainingLayers->item( i )->text(), dialog.cmbPresenceLayer->itemText( i ) );
    QCOMPARE( dialog.lstTrainingLayers->item( i )->data( Qt::UserRole ), dialog.cmbPresenceLayer->itemData( i ) );
    QCOMPARE( dialog.lstTrainingLayers->item( i )->checkState(), Qt::Unchecked );
    QCOMPARE( dialog.lstValidationLayers->item( i )->checkState(), Qt::Unchecked );
  }

  // A class field trains a classifier: the regression tree's box is off, still showing its state.
  dialog.rbClassFieldLayers->setChecked( true );
  shows( true );
  QVERIFY( dialog.rbDecisionTree->isChecked() );
  QVERIFY( !dialog.discreteLabelsCheckBox->isEnabled() );
  QVERIFY( dialog.discreteLabelsCheckBox->isChecked() );
  // Going to the forest and back runs the code that enables the box for a tree. In class field
  // mode it has to stay off even so.
  dialog.rbRandomTrees->setChecked( true );
  dialog.rbDecisionTree->setChecked( true );
  QVERIFY( !dialog.discreteLabelsCheckBox->isEnabled() );

  // The Validation group closed and opened again, and the mode switched while it is closed.
  validation->setCollapsed( true );
  validation->setCollapsed( false );
  shows( true );
  validation->setCollapsed( true );
  dialog.rbPresenceAbsenceLayers->setChecked( true );
  validation->setCollapsed( false );
  shows( false );
  QVERIFY( dialog.discreteLabelsCheckBox->isEnabled() );
  validation->setCollapsed( true );
  dialog.rbClassFieldLayers->setChecked( true );
  validation->setCollapsed( false );
  shows( true );
}

void TestClassifierDialog::classFieldsOffered_data()
{
  // Each layer's fields as the memory provider takes them; every layer is checked, in this order.
  QTest::addColumn<QStringList>( "layers" );
  QTest::addColumn<QStringList>( "offered" );
  // A field is offered if all checked layers have it with the same kind of value, either whole
  // numbers or text. In the fourth row "code" is a number in one layer and a text in the other and
  // drops out, so "name" is left. Names are compared without regard to case, and numbers of
  // different width count as the same kind.
  QTest::newRow( "none checked" ) << QStringList() << QStringList();
  QTest::newRow( "whole numbers and text" ) << QStringList { "code:integer,name:string(20),area:double,day:date,done:boolean" }
                                            << QStringList { "code", "name" };
  QTest::newRow( "the fields both layers have" ) << QStringList { "code:integer,name:string,area:double", "name:string,other:integer" }
                                                 << QStringList { "name" };
  QTest::newRow( "numbers in one, text in the other" ) << QStringList { "code:integer,name:string", "code:string,name:string" } << QStringList { "name" };
  QTest::newRow( "names differing in case" ) << QStringList { "Cover:string", "COVER:string" } << QStringList { "Cover" };
  QTest::newRow( "whole numbers of two widths" ) << QStringList { "code:integer", "code:int8" } << QStringList { "code" };
  QTest::newRow( "nothing in common" ) << QStringList { "a:integer", "b:string" } << QStringList();
  QTest::newRow( "a GeoPackage's feature id" ) << QStringList { "gpkg:code:integer,name:string" } << QStringList { "code", "name" };
  // "code" is in two of the three layers and "cover" in all of them, so the third layer decides.
  QTest::newRow( "three layers" ) << QStringList { "cover:string,code:integer", "code:integer,cover:string", "cover:string" } << QStringList { "cover" };
}

void TestClassifierDialog::classFieldsOffered()
{
  QFETCH( QStringList, layers );
  QFETCH( QStringList, offered );
  QStringList ids;
  // One feature with a geometry and no attribute values: the fields offered depend on the layers'
  // definitions and not on what is stored in them.
  for ( int i = 0; i < layers.size(); ++i )
    ids << addClassLayer( QStringLiteral( "layer%1" ).arg( i ), layers.at( i ), { { pixelRect( 1, 1, 3, 3 ) } } );
  // addClassLayer() returns an empty string when it fails, so one search covers all the layers.
  QVERIFY( !ids.contains( QString() ) );
  // A layer without the fields that stays unchecked. If it were counted, nothing could be offered
  // in any row.
  addVectorLayer( QStringLiteral( "unchecked" ) );

  ClassifierDialog dialog;
  dialog.rbClassFieldLayers->setChecked( true );
  // The training layers in their list's order, the validation layers the other way round: the
  // fields offered are the same.
  for ( const QString &id : std::as_const( ids ) )
    checkLayer( dialog.lstTrainingLayers, id );
  for ( auto it = ids.crbegin(); it != ids.crend(); ++it )
    checkLayer( dialog.lstValidationLayers, *it );
  QCOMPARE( fieldNames( dialog.cmbClassField ).size(), offered.size() );
  // The spelling may be that of either layer, so "Cover" and "COVER" are both accepted, while the
  // equal sizes above rule out that both are listed.
  for ( const QString &name : offered )
    QVERIFY2( fieldNames( dialog.cmbClassField ).contains( name, Qt::CaseInsensitive ), qPrintable( fieldNames( dialog.cmbClassField ).join( ',' ) ) );
  QCOMPARE( fieldNames( dialog.cmbValidationClassField ).size(), offered.size() );
  for ( const QString &name : offered )
    QVERIFY( fieldNames( dialog.cmbValidationClassField ).contains( name, Qt::CaseInsensitive ) );
  // The first offered field is chosen; none when none is offered.
  QCOMPARE( dialog.classField().isEmpty(), offered.isEmpty() );
  if ( !offered.isEmpty() )
    QCOMPARE( dialog.classField(), fieldNames( dialog.cmbClassField ).first() );
  QCOMPARE( dialog.trainingLayerIds().size(), ids.size() );

  // Unchecking every layer offers nothing.
  for ( const QString &id : std::as_const( ids ) )
    checkLayer( dialog.lstTrainingLayers, id, false );
  // An empty choice of layers has no common fields, and the field chosen before must not linger.
  QVERIFY( fieldNames( dialog.cmbClassField ).isEmpty() );
  QVERIFY( dialog.classField().isEmpty() );
}

void TestClassifierDialog::validationClassFieldFollowsTraining()
{
  const QString training = addClassLayer( QStringLiteral( "training" ), QStringLiteral( "cover:string,code:integer" ) );
  const QString same = addClassLayer( QStringLiteral( "same" ), QStringLiteral( "code:integer,cover:string" ) );
  const QString other = addClassLayer( QStringLiteral( "other" ), QStringLiteral( "truth:string" ) );
  ClassifierDialog dialog;
  dialog.rbClassFieldLayers->setChecked( true );
  checkLayer( dialog.lstTrainingLayers, training );
  // The first field the layer has, as nothing was picked yet.
  QCOMPARE( dialog.classField(), QStringLiteral( "cover" ) );

  // By default the training layers' field; it follows a change of that field.
  checkLayer( dialog.lstValidationLayers, same );
  QCOMPARE( dialog.validationClassField(), QStringLiteral( "cover" ) );
  dialog.cmbClassField->setField( QStringLiteral( "code" ) );
  // The validation field was not picked by hand so far, so it moves along with the training field,
  // which the layer "same" has too.
  QCOMPARE( dialog.validationClassField(), QStringLiteral( "code" ) );
  // A field picked for the validation layers stays while the training layers change.
  dialog.cmbValidationClassField->setField( QStringLiteral( "cover" ) );
  // Adding a training layer computes the fields again. "code" is in both layers and stays, and the
  // validation field "cover", now a choice of the user, is not pulled back to it.
  checkLayer( dialog.lstTrainingLayers, same );
  QCOMPARE( dialog.classField(), QStringLiteral( "code" ) );
  QCOMPARE( dialog.validationClassField(), QStringLiteral( "cover" ) );

  // Validation layers of another field; then two that share none.
  checkLayer( dialog.lstValidationLayers, same, false );
  checkLayer( dialog.lstValidationLayers, other );
  // The layers checked now have no "cover", so the choice cannot be kept and their one field takes
  // its place.
  QCOMPARE( dialog.validationClassField(), QStringLiteral( "truth" ) );
  checkLayer( dialog.lstValidationLayers, same );
  // "truth" is in one of them and "cover" and "code" in the other, so no field is left, although
  // both layers remain checked.
  QVERIFY( dialog.validationClassField().isEmpty() );
  QCOMPARE( dialog.validationLayerIds().size(), 2 );
}

void TestClassifierDialog::classFieldChecks_data()
{
  QTest::addColumn<QString>( "training" );
  QTest::addColumn<QString>( "validation" );
  QTest::addColumn<QString>( "warning" );
  // An empty entry means that no layer of that kind is checked. Validation layers are optional, so
  // it causes a warning for the training side alone. The last row passes the checks of this mode
  // and is stopped by the one after them.
  QTest::newRow( "no training layer checked" )
    << QString() << QString()
    << "No training layer is checked. Check the layers whose features hold their class in a field under \"Layers with a class field\", or choose "
       "presence and absence layers.";
  QTest::newRow( "no class field" ) << "area:double" << QString()
                                    << "The checked training layers share no field of whole numbers or text to hold their class. Check layers that "
                                       "have the same class field, or add that field to them.";
  QTest::newRow( "no validation class field" )
    << "cover:string"
    << "area:double"
    << "The checked validation layers share no field of whole numbers or text to hold their class. Check validation layers that have the same class "
       "field, or uncheck them.";
  QTest::newRow( "all there: the raster and the output are checked next" )
    << "cover:string"
    << "cover:string"
    << "There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.";
}

void TestClassifierDialog::classFieldChecks()
{
  QFETCH( QString, training );
  QFETCH( QString, validation );
  QFETCH( QString, warning );
  // The layer is added in each row, also where it stays unchecked, so that the warning is about
  // the check mark and not about an empty project.
  const QString trainingId = addClassLayer( QStringLiteral( "training" ), training.isEmpty() ? QStringLiteral( "cover:string" ) : training );
  const QString validationId = addClassLayer( QStringLiteral( "validation" ), validation.isEmpty() ? QStringLiteral( "cover:string" ) : validation );
  QVERIFY( !addGdalRaster( QStringLiteral( "r" ) ).isEmpty() );

  QList<Warning> warnings;
  auto dialog = newDialog( &warnings );
  dialog->rbClassFieldLayers->setChecked( true );
  if ( !training.isEmpty() )
    checkLayer( dialog->lstTrainingLayers, trainingId );
  if ( !validation.isEmpty() )
    checkLayer( dialog->lstValidationLayers, validationId );
  // The presence and absence boxes show two layers: they do not count in this mode.
  QVERIFY( dialog->cmbPresenceLayer->currentIndex() >= 0 && dialog->cmbAbsenceLayer->currentIndex() >= 0 );
  // In the refused rows a raster is preselected and an output given, so the warning can come just
  // from the class field checks. In the last row both are missing and the general check has to
  // answer.
  if ( !warning.startsWith( QLatin1String( "There are no input" ) ) )
    dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "refused.tif" ) ) );
  else
    dialog->rastersList->clearSelection();
  QCOMPARE( pressOk( dialog.get() ), 0 );
  QCOMPARE( warnings.size(), 1 );
  QCOMPARE( warnings.at( 0 ).title, QStringLiteral( "Arbolux" ) );
  QCOMPARE( warnings.at( 0 ).text, warning );
  // Refused before anything is stored.
  QVERIFY( !store().contains( QStringLiteral( "balanceClasses" ) ) );
  QVERIFY( !store().contains( QStringLiteral( "kernelSize" ) ) );

  // A saved model trains nothing: no training layer is needed.
  warnings.clear();
  dialog->rbSavedModel->setChecked( true );
  dialog->leModelFile->setText( mDir->filePath( QStringLiteral( "missing_tree.yaml" ) ) );
  dialog->rastersList->item( 0 )->setSelected( true );
  dialog->leOutputRaster->setText( mDir->filePath( QStringLiteral( "applied.tif" ) ) );
  // The unchecked or unsuitable layers of the row are still there and no longer matter. The run
  // starts and then stops at the model file, which does not exist.
  QCOMPARE( pressOk( dialog.get() ), 1 );
  QCOMPARE( warnings.size(), 1 );
  QVERIFY2( warnings.at( 0 ).text.contains( QLatin1String( "missing_tree.yaml cannot be used" ) ), qPrintable( warnings.at( 0 ).text ) );
}

void TestClassifierDialog::classFieldRun()
{
  // Three stripes; the training polygons name their stripe's class and give it a code (48 pixels
  // of water and of forest, 36 of town), the validation polygons name it in a field of their own.
  const QString trainingId = addClassLayer( QStringLiteral( "cover" ), QStringLiteral( "name:string,code:integer" ),
                                            { { pixelRect( 1, 1, 8, 3 ), "water", 10 },
                                              { pixelRect( 1, 6, 8, 8 ), "water", 10 },
                                              { pixelRect( 11, 1, 18, 3 ), "forest", 20 },
                                              { pixelRect( 11, 6, 18, 8 ), "forest", 20 },
                                              { pixelRect( 21, 1, 28, 3 ), "town", 30 },
                                              { pixelRect( 21, 6, 24, 8 ), "town", 30 } } );
  const QString validationId =
    addClassLayer( QStringLiteral( "truth" ), QStringLiteral( "label:string" ),
                   { { pixelRect( 4, 4, 5, 5 ), "water" }, { pixelRect( 14, 4, 15, 5 ), "forest" }, { pixelRect( 24, 4, 25, 5 ), "town" } } );
  QVERIFY( !trainingId.isEmpty() && !validationId.isEmpty() && !addStripesRaster( QStringLiteral( "stripes" ) ).isEmpty() );

  MessageBarInterface iface;
  QList<Warning> warnings;
  ClassifierDialog dialog( nullptr, &iface );
  dialog.setWarningHandler( [&warnings]( const QString &title, const QString &text ) { warnings.append( { title, text } ); } );
  dialog.rbClassFieldLayers->setChecked( true );
  checkLayer( dialog.lstTrainingLayers, trainingId );
  QCOMPARE( dialog.classField(), QStringLiteral( "name" ) );
  checkLayer( dialog.lstValidationLayers, validationId );
  // The validation layer has no field "name", so its own first field is taken; the classes are
  // matched by their values and not by the field's name.
  QCOMPARE( dialog.validationClassField(), QStringLiteral( "label" ) );
  dialog.chkBalanceClasses->setChecked( true );
  dialog.addToCanvasCheckBox->setChecked( true );
  dialog.generalizeCheckBox->setChecked( true );
  dialog.probabilityCheckBox->setChecked( true );
  const QString output = mDir->filePath( QStringLiteral( "landcover.tif" ) );
  dialog.leOutputRaster->setText( output );
  QCOMPARE( dialog.inputRasters(), QStringList( { "stripes" } ) );
  QCOMPARE( pressOk( &dialog ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );

  // The names get the codes 1..3 in sorted order: forest, town, water.
  const std::vector<double> values = testutils::readBand( output );
  QCOMPARE( values.size(), size_t( 300 ) );
  for ( int row = 0; row < 10; ++row )
  {
    // From left to right the stripes are water, forest and town. With the codes 1 forest, 2 town
    // and 3 water this gives 3, 1, 2, and col / 10 picks the stripe: column 14 gives 1, which is
    // forest.
    for ( int col = 0; col < 30; ++col )
      QCOMPARE( values[size_t( row * 30 + col )], double( QList<int> { 3, 1, 2 }.at( col / 10 ) ) );
  }
  QFile reportFile( mDir->filePath( QStringLiteral( "landcover_report.json" ) ) );
  QVERIFY( reportFile.open( QIODevice::ReadOnly ) );
  const QJsonObject report = QJsonDocument::fromJson( reportFile.readAll() ).object();
  QStringList names;
  for ( const QJsonValue &entry : report.value( QStringLiteral( "classes" ) ).toArray() )
    names << entry.toObject().value( QStringLiteral( "name" ) ).toString();
  QCOMPARE( names, QStringList( { "forest", "town", "water" } ) );
  // Three polygons of 2 x 2 pixels, so 12.
  QCOMPARE(
    report.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "total" ) ).toInt(), 12 );
  QCOMPARE( report.value( QStringLiteral( "validation" ) ).toObject().value( QStringLiteral( "overall_accuracy" ) ).toDouble(), 1.0 );
  const auto trainingTotal = []( const QJsonObject &json ) {
    return json.value( QStringLiteral( "samples" ) ).toObject().value( QStringLiteral( "training" ) ).toObject().value( QStringLiteral( "total" ) ).toInt();
  };
  // Balancing brings each class down to the smallest, the 36 pixels of town: 108 instead of the
  // 132 collected.
  QCOMPARE( trainingTotal( report ), 3 * 36 );

  // The balance setting is stored and its notice is in the run's entry.
  QCOMPARE( store().value( QStringLiteral( "balanceClasses" ) ).toBool(), true );
  QCOMPARE( iface.bar.items().size(), 1 );
  QVERIFY2( iface.bar.items().at( 0 )->text().contains( QLatin1String( "The classes are balanced" ) ), qPrintable( iface.bar.items().at( 0 )->text() ) );

  // The map and its generalisation added to the project show the classes by name in their
  // legends; the probability has a band per class.
  for ( const QString &name : { QStringLiteral( "landcover" ), QStringLiteral( "landcover_smooth" ) } )
  {
    const QList<QgsMapLayer *> added = QgsProject::instance()->mapLayersByName( name );
    QCOMPARE( added.size(), 1 );
    auto *map = qobject_cast<QgsRasterLayer *>( added.at( 0 ) );
    QVERIFY( map && map->renderer() );
    // A class map needs a colour and a name per code, not a ramp of values; the legend shows the
    // names although the file holds numbers.
    QCOMPARE( map->renderer()->type(), QStringLiteral( "paletted" ) );
    QStringList legend;
    for ( const auto &item : map->renderer()->legendSymbologyItems() )
      legend << item.first;
    QCOMPARE( legend, QStringList( { "forest", "town", "water" } ) );
  }
  const QList<QgsMapLayer *> probability = QgsProject::instance()->mapLayersByName( QStringLiteral( "landcover_probability" ) );
  QCOMPARE( probability.size(), 1 );
  // One band for each of the three classes.
  QCOMPARE( qobject_cast<QgsRasterLayer *>( probability.at( 0 ) )->bandCount(), 3 );

  // The integer field: its codes kept as they are, named by their codes; no validation, no balance.
  dialog.cmbClassField->setField( QStringLiteral( "code" ) );
  // With the validation layer unchecked the run has no validation part, so the missing name field
  // in it does not matter for the integer codes.
  checkLayer( dialog.lstValidationLayers, validationId, false );
  dialog.chkBalanceClasses->setChecked( false );
  dialog.addToCanvasCheckBox->setChecked( false );
  dialog.generalizeCheckBox->setChecked( false );
  dialog.probabilityCheckBox->setChecked( false );
  const QString codes = mDir->filePath( QStringLiteral( "codes.tif" ) );
  dialog.leOutputRaster->setText( codes );
  QCOMPARE( pressOk( &dialog ), 1 );
  QVERIFY2( warnings.isEmpty(), qPrintable( warnings.value( 0 ).text ) );
  const std::vector<double> coded = testutils::readBand( codes );
  QCOMPARE( coded.size(), size_t( 300 ) );
  // Takes row 5, between the training polygons: 10 x ( col / 10 + 1 ) gives 10, 20 and 30, the
  // codes of the field itself and not 1 to 3.
  for ( int col = 0; col < 30; ++col )
    QCOMPARE( coded[size_t( 5 * 30 + col )], 10.0 * ( col / 10 + 1 ) );
  QVERIFY( !iface.bar.items().at( 0 )->text().contains( QLatin1String( "The classes are balanced" ) ) );
  QFile codesReport( mDir->filePath( QStringLiteral( "codes_report.json" ) ) );
  QVERIFY( codesReport.open( QIODevice::ReadOnly ) );
  const QJsonObject codesJson = QJsonDocument::fromJson( codesReport.readAll() ).object();
  // The full counts again, 132, as nothing is balanced.
  QCOMPARE( trainingTotal( codesJson ), 48 + 48 + 36 );
  QVERIFY( codesJson.value( QStringLiteral( "validation" ) ).isNull() );
  QCOMPARE( store().value( QStringLiteral( "balanceClasses" ) ).toBool(), false );
  QVERIFY( !newDialog()->chkBalanceClasses->isChecked() );
  // Set by hand because the last run stored false; together with the line above this covers both
  // values on opening.
  store().setValue( QStringLiteral( "balanceClasses" ), true );
  QVERIFY( newDialog()->chkBalanceClasses->isChecked() );

  // A checked layer removed from the project after it was checked: refused before the run.
  const QList<QPair<QString, QString>> gone = {
    { validationId, QStringLiteral( "A validation layer is no longer in the project. Please check the validation layers again." ) },
    { trainingId, QStringLiteral( "A training layer is no longer in the project. Please check the training layers again." ) } };
  // Checked again after the run without validation, so that its removal has something to do with
  // this run.
  checkLayer( dialog.lstValidationLayers, validationId );
  // The validation layer goes first, while the training layer is still there. In the second pass
  // both are gone and the message is about the training layer, so that check comes first.
  for ( const auto &layer : gone )
  {
    QgsProject::instance()->removeMapLayer( layer.first );
    QCOMPARE( pressOk( &dialog ), 0 );
    QCOMPARE( warnings.size(), 1 );
    // takeFirst() also empties the list, so the next pass again expects exactly one warning.
    QCOMPARE( warnings.takeFirst().text, layer.second );
  }
}

void TestClassifierDialog::classFieldInputsComeBack()
{
  const QString first = addClassLayer( QStringLiteral( "first" ), QStringLiteral( "cover:string,code:integer" ) );
  const QString second = addClassLayer( QStringLiteral( "second" ), QStringLiteral( "cover:string,code:integer" ) );
  const QString check = addClassLayer( QStringLiteral( "check" ), QStringLiteral( "truth:string,code:integer" ) );
  {
    ClassifierDialog dialog;
    dialog.show();
    dialog.rbClassFieldLayers->setChecked( true );
    checkLayer( dialog.lstTrainingLayers, first );
    checkLayer( dialog.lstTrainingLayers, second );
    // "code" is the second field, so finding it again proves that the choice was remembered and
    // not just the default taken.
    dialog.cmbClassField->setField( QStringLiteral( "code" ) );
    checkLayer( dialog.lstValidationLayers, check );
    // Not the field the box would take by itself, since "code" exists in this layer as well and is
    // the training field.
    dialog.cmbValidationClassField->setField( QStringLiteral( "truth" ) );
    dialog.buttonBox->button( QDialogButtonBox::Close )->click();
  }
  {
    ClassifierDialog dialog;
    QVERIFY( dialog.isClassFieldMode() );
    const QStringList checked = dialog.trainingLayerIds();
    // Compared as a set; what matters is which layers are checked.
    QCOMPARE( QSet<QString>( checked.begin(), checked.end() ), QSet<QString>( { first, second } ) );
    QCOMPARE( dialog.classField(), QStringLiteral( "code" ) );
    QCOMPARE( dialog.validationLayerIds(), QStringList( { check } ) );
    QCOMPARE( dialog.validationClassField(), QStringLiteral( "truth" ) );
  }

  // A layer gone: the others are still checked, the field still offered.
  QgsProject::instance()->removeMapLayer( second );
  {
    ClassifierDialog dialog;
    QVERIFY( dialog.isClassFieldMode() );
    QCOMPARE( dialog.trainingLayerIds(), QStringList( { first } ) );
    QCOMPARE( dialog.classField(), QStringLiteral( "code" ) );
    // Back to presence and absence: that comes back too.
    dialog.rbPresenceAbsenceLayers->setChecked( true );
    dialog.show();
    dialog.buttonBox->button( QDialogButtonBox::Close )->click();
  }
  {
    ClassifierDialog dialog;
    QVERIFY( !dialog.isClassFieldMode() );
    // The training layer is still checked in the hidden list, ready for a return to the class
    // field mode.
    QCOMPARE( dialog.trainingLayerIds(), QStringList( { first } ) );
  }

  // A project cleared forgets them.
  QgsProject::instance()->clear();
  // A new layer with the old name and a field of the old name. It has another id, so a mark on it
  // could just come from matching by name.
  addClassLayer( QStringLiteral( "first" ), QStringLiteral( "cover:string" ) );
  ClassifierDialog dialog;
  QVERIFY( !dialog.isClassFieldMode() );
  QVERIFY( dialog.trainingLayerIds().isEmpty() );
}

ARBOLUX_GUI_TEST_MAIN( TestClassifierDialog )
#include "test_classifierdialog.moc"
