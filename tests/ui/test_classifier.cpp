// Tests of the plug-in module as the QGIS loader sees it: the exported entry points, the
// compiled-in icons, and Classifier's calls on a recording host interface.

#include <algorithm>
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QImage>
#include <QLibrary>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <qgisplugin.h>
#include <qgsapplication.h>
#include <qgsprocessingalgorithm.h>
#include <qgsprocessingprovider.h>
#include <qgsprocessingregistry.h>
#include <qgssettings.h>

#include "aboutdialog.h"
#include "interfacedouble.h"
#include "testutils.h"

namespace
{
  using ClassFactory = QgisPlugin *( QgisInterface * );
  using TextEntry = const QString *();
  using TypeEntry = int();
  using UnloadEntry = void( QgisPlugin * );
  using ProviderEntry = bool();

  //! Records the menu and tool-bar calls Classifier makes and keeps the resulting entries.
  class RecordingInterface : public InterfaceDouble
  {
    public:
      // The text is copied into the log when the call comes, so an entry can still be compared
      // after its action is deleted. The return value is the index of the new icon: 0 for the
      // first.
      int addToolBarIcon( QAction *action ) override
      {
        calls << QStringLiteral( "addToolBarIcon %1" ).arg( action->text() );
        toolBar << action;
        return toolBar.size() - 1;
      }

      void removeToolBarIcon( QAction *action ) override
      {
        // A null action is logged with an empty text; the two add calls read the text directly and
        // so need a real action.
        calls << QStringLiteral( "removeToolBarIcon %1" ).arg( action ? action->text() : QString() );
        toolBar.removeAll( action );
      }

      void addPluginToMenu( const QString &name, QAction *action ) override
      {
        calls << QStringLiteral( "addPluginToMenu %1 %2" ).arg( name, action->text() );
        menus[name] << action;
      }

      void removePluginMenu( const QString &name, QAction *action ) override
      {
        calls << QStringLiteral( "removePluginMenu %1 %2" ).arg( name, action ? action->text() : QString() );
        // The operator[] creates an empty list for a name it does not know, so the emptiness check
        // that follows also keeps such a key from staying behind. That lets the tests read
        // menus.isEmpty() as "no menu left".
        menus[name].removeAll( action );
        if ( menus[name].isEmpty() )
          menus.remove( name );
      }

      // Calls in the order they came, across the four methods; a test clears the list before the
      // step it wants to look at.
      QStringList calls;
      // Plain pointers that are not owned here: the plug-in has to take an action out before it
      // deletes it.
      QList<QAction *> toolBar;
      QMap<QString, QList<QAction *>> menus;
  };
} // namespace

// Qt Test runs the slots in the order declared. They share one loaded library and the process-wide
// Processing registry, so a provider left by one case is still there in the next.
class TestClassifier : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void metadata_data();
    void metadata();
    void icons_data();
    void icons();
    void initGuiAndUnload();
    void mainEntryOpensDialog();
    void exportedUnload();
    void exportsOnlyLoaderEntryPoints();
    void processingEntryRegistersOneProvider();

  private:
    // Gives null when the library exports no such symbol. The cast checks nothing, so T must match
    // the exported function's real signature.
    template <typename T> T *entry( const char *name ) { return reinterpret_cast<T *>( mLibrary.resolve( name ) ); }

    QLibrary mLibrary;
};

void TestClassifier::initTestCase()
{
  // The texts below are English: say so as QGIS does (its language setting), for the plug-in
  // installs its translation on loading and would otherwise follow the machine's locale.
  QgsSettings().setValue( QStringLiteral( "locale/userLocale" ), QStringLiteral( "en_US" ) );
  // Without the variable the build folder is taken to be the parent of the program's own: a
  // program in /b/tests loads /b/tests/../qgis-plugins/libarbolux.so.
  QString buildDir = qEnvironmentVariable( "ARBOLUX_BUILD_DIR" );
  if ( buildDir.isEmpty() )
    buildDir = QCoreApplication::applicationDirPath() + QStringLiteral( "/.." );
  mLibrary.setFileName( buildDir + QStringLiteral( "/qgis-plugins/libarbolux.so" ) );
  // When initTestCase() fails, Qt Test runs none of the cases, so they can rely on a loaded
  // library.
  QVERIFY2( mLibrary.load(), qPrintable( mLibrary.errorString() + QStringLiteral( " (build the arbolux target first)" ) ) );
}

void TestClassifier::metadata_data()
{
  QTest::addColumn<QString>( "function" );
  QTest::addColumn<QString>( "value" );

  QTest::newRow( "name" ) << "name"
                          << "Arbolux";
  QTest::newRow( "description" ) << "description"
                                 << "Raster classification using decision tree";
  QTest::newRow( "category" ) << "category"
                              << "Plugins";
  QTest::newRow( "version" ) << "version"
                             << "Version 0.4.0";
  QTest::newRow( "icon" ) << "icon"
                          << ":/classifier/icons/classifier.png";
}

void TestClassifier::metadata()
{
  QFETCH( QString, function );
  QFETCH( QString, value );
  // The temporary byte array lives until the end of this statement, long enough for resolve() to
  // read the name.
  TextEntry *text = entry<TextEntry>( function.toLatin1().constData() );
  QVERIFY( text );
  const QString *first = text();
  QVERIFY( first );
  QCOMPARE( *first, value );
  // A library-wide constant: every call gives the same object.
  QCOMPARE( text(), first );

  TypeEntry *type = entry<TypeEntry>( "type" );
  QVERIFY( type );
  // The exported type() says UI, whereas the plug-in object's own type() gives the base's
  // MapLayer; initGuiAndUnload() checks that other side.
  QCOMPARE( type(), int( QgisPlugin::UI ) );
}

void TestClassifier::icons_data()
{
  QTest::addColumn<QString>( "path" );
  QTest::addColumn<int>( "size" );
  QTest::newRow( "plug-in icon" ) << ":/classifier/icons/classifier.png" << 22;
  QTest::newRow( "about icon" ) << ":/classifier/icons/about.png" << 32;
}

void TestClassifier::icons()
{
  QFETCH( QString, path );
  QFETCH( int, size );
  const QImage image( path );
  QVERIFY( !image.isNull() );
  QCOMPARE( image.size(), QSize( size, size ) );
  QVERIFY( image.hasAlphaChannel() );
}

void TestClassifier::initGuiAndUnload()
{
  ClassFactory *factory = entry<ClassFactory>( "classFactory" );
  UnloadEntry *unload = entry<UnloadEntry>( "unload" );
  QVERIFY( factory && unload );

  RecordingInterface iface;
  QgisPlugin *plugin = factory( &iface );
  QVERIFY( plugin );
  // The factory returns the QgisPlugin side of the object; the dynamic cast crosses over to its
  // QObject side and gives null if the class had none.
  QObject *object = dynamic_cast<QObject *>( plugin );
  QVERIFY( object );
  QCOMPARE( object->metaObject()->className(), "Classifier" );
  // The two bases may lie at different addresses in the object, so the meta-object cast has to
  // return the adjusted QgisPlugin pointer, not merely a non-null one.
  QCOMPARE( object->qt_metacast( "QgisPlugin" ), static_cast<void *>( plugin ) );
  QVERIFY( object->qt_metacast( "Classifier" ) );
  QVERIFY( !object->parent() );
  // The base keeps no metadata of its own; the loader reads the exported functions.
  QVERIFY( plugin->name().isEmpty() );
  QCOMPARE( plugin->type(), QgisPlugin::MapLayer );
  QVERIFY( object->findChildren<QAction *>().isEmpty() );
  QVERIFY( iface.calls.isEmpty() );

  // Two rounds on one object: unload() must leave nothing that makes a second initGui() add an
  // entry twice or find its provider missing.
  for ( int round = 0; round < 2; ++round )
  {
    iface.calls.clear();
    plugin->initGui();
    QCOMPARE( iface.calls, QStringList( { "addToolBarIcon Arbolux", "addPluginToMenu Arbolux Arbolux", "addPluginToMenu Arbolux About" } ) );
    QCOMPARE( iface.toolBar.size(), 1 );
    QCOMPARE( iface.menus.keys(), QStringList( { "Arbolux" } ) );
    // A copy of the list, so the pointers can still be read after the menu is emptied; past
    // unload() they may not be dereferenced.
    const QList<QAction *> entries = iface.menus.value( QStringLiteral( "Arbolux" ) );
    QCOMPARE( entries.size(), 2 );
    QCOMPARE( entries[0], iface.toolBar[0] );
    QCOMPARE( entries[0]->whatsThis(), QStringLiteral( "Raster classification using decision tree" ) );
    QCOMPARE( entries[1]->whatsThis(), QStringLiteral( "About Arbolux" ) );
    QVERIFY( !entries[0]->icon().isNull() );
    QVERIFY( !entries[1]->icon().isNull() );
    QCOMPARE( entries[0]->parent(), object );
    QCOMPARE( entries[1]->parent(), object );

    // The Processing provider "Arbolux" with its algorithms is registered while the plug-in is loaded.
    QgsProcessingProvider *provider = QgsApplication::processingRegistry()->providerById( QStringLiteral( "arbolux" ) );
    QVERIFY( provider );
    QCOMPARE( provider->name(), QStringLiteral( "Arbolux" ) );
    QVERIFY( !provider->icon().isNull() );
    QStringList algorithms;
    for ( const QgsProcessingAlgorithm *algorithm : provider->algorithms() )
      algorithms << algorithm->id() + QStringLiteral( " " ) + algorithm->displayName();
    algorithms.sort();
    QCOMPARE( algorithms, QStringList( { "arbolux:applymodel Apply saved model", "arbolux:classify Classify raster from presence and absence layers",
                                         "arbolux:generalise Generalise classification" } ) );
    // The registry hands over a new instance that the caller owns. The unique_ptr deletes it and
    // at the same time turns it into the truth value checked.
    QVERIFY( std::unique_ptr<QgsProcessingAlgorithm>( QgsApplication::processingRegistry()->createAlgorithmById( QStringLiteral( "arbolux:classify" ) ) ) );

    // About shows the About box modally; Close ends it.
    QString aboutTitle;
    QString aboutText;
    // Queued before trigger(), which blocks while the box is open: the timer fires in the box's
    // own event loop. The captured locals are still alive because trigger() has not returned.
    QTimer::singleShot( 0, [&] {
      QDialog *about = qobject_cast<QDialog *>( QApplication::activeModalWidget() );
      QVERIFY( about );
      aboutTitle = about->windowTitle();
      if ( QLabel *text = about->findChild<QLabel *>( QStringLiteral( "textLabel" ) ) )
        aboutText = text->text();
      QDialogButtonBox *buttons = about->findChild<QDialogButtonBox *>( QStringLiteral( "buttonBox" ) );
      QVERIFY( buttons );
      QCOMPARE( buttons->buttons().size(), 1 );
      buttons->button( QDialogButtonBox::Close )->click();
    } );
    entries[1]->trigger();
    QVERIFY( !QApplication::activeModalWidget() );
    QCOMPARE( aboutTitle, QStringLiteral( "About Arbolux" ) );
    // Takes the last word of the exported text, so "Version 0.4.0" gives "0.4.0" and the box must
    // say "Arbolux 0.4.0". A new version number needs no change here, just in metadata_data().
    const QString version = entry<TextEntry>( "version" )()->section( ' ', -1 );
    QVERIFY2( aboutText.contains( QStringLiteral( "Arbolux %1" ).arg( version ) ), qPrintable( aboutText ) );
    QVERIFY( aboutText.contains( QLatin1String( "Licence" ) ) );
    QVERIFY2( aboutText.contains( QLatin1String( "Licence: GNU General Public License, version 2 or later." ) ), qPrintable( aboutText ) );
    QVERIFY( aboutText.contains( QLatin1String( "decision tree" ) ) );
    QVERIFY( aboutText.contains( AboutDialog::readmePath() ) );
    QVERIFY( aboutText.contains( QUrl::fromLocalFile( AboutDialog::readmePath() ).toString() ) );

    // These turn null when the actions are deleted, which the plain pointers in entries cannot
    // show.
    QPointer<QAction> mainAction( entries[0] );
    QPointer<QAction> aboutAction( entries[1] );
    iface.calls.clear();
    plugin->unload();
    // The texts in these entries prove that the actions were still alive when the host was told to
    // drop them; they are deleted after that.
    QCOMPARE( iface.calls, QStringList( { "removePluginMenu Arbolux Arbolux", "removePluginMenu Arbolux About", "removeToolBarIcon Arbolux" } ) );
    QVERIFY( iface.toolBar.isEmpty() );
    QVERIFY( iface.menus.isEmpty() );
    QVERIFY( !mainAction );
    QVERIFY( !aboutAction );
    QVERIFY( object->findChildren<QAction *>().isEmpty() );
    QVERIFY( !QgsApplication::processingRegistry()->providerById( QStringLiteral( "arbolux" ) ) );
  }

  // Deletes the plug-in while the interface it was given still exists.
  unload( plugin );
}

void TestClassifier::mainEntryOpensDialog()
{
  ClassFactory *factory = entry<ClassFactory>( "classFactory" );
  UnloadEntry *unload = entry<UnloadEntry>( "unload" );
  QVERIFY( factory && unload );
  QgsProject::instance()->clear();
  auto layer = testutils::memoryLayer( QStringLiteral( "Point" ), QStringLiteral( "points" ), {} );
  // The project takes the layer over, hence release(). The box count checked below depends on this
  // being its single vector layer.
  QVERIFY( QgsProject::instance()->addMapLayer( layer.release(), true ) );

  RecordingInterface iface;
  QgisPlugin *plugin = factory( &iface );
  plugin->initGui();

  // The second opening shows that the first left nothing behind that stops the action from
  // building a new dialog.
  for ( int opening = 0; opening < 2; ++opening )
  {
    QString title;
    QString name;
    int comboCount = 0;
    QTimer::singleShot( 0, [&] {
      QDialog *dialog = qobject_cast<QDialog *>( QApplication::activeModalWidget() );
      QVERIFY( dialog );
      title = dialog->windowTitle();
      name = dialog->objectName();
      if ( QComboBox *combo = dialog->findChild<QComboBox *>( QStringLiteral( "cmbPresenceLayer" ) ) )
        comboCount = combo->count();
      dialog->reject();
    } );
    iface.toolBar.at( 0 )->trigger();
    QCOMPARE( title, QStringLiteral( "Arbolux" ) );
    QCOMPARE( name, QStringLiteral( "ClassifierDialogBase" ) );
    // The one point layer plus the entry "[multiple layers]".
    QCOMPARE( comboCount, 2 );
    // The dialog is gone once exec() has returned.
    QVERIFY( !QApplication::activeModalWidget() );
    const QWidgetList windows = QApplication::topLevelWidgets();
    // A dialog that was merely hidden would no longer be modal but would still be a top-level
    // widget, so this search finds one that was not deleted.
    QVERIFY( std::none_of( windows.cbegin(), windows.cend(), []( const QWidget *w ) { return w->objectName() == QLatin1String( "ClassifierDialogBase" ); } ) );
  }

  plugin->unload();
  unload( plugin );
  QgsProject::instance()->clear();
}

void TestClassifier::exportedUnload()
{
  ClassFactory *factory = entry<ClassFactory>( "classFactory" );
  UnloadEntry *unload = entry<UnloadEntry>( "unload" );
  QVERIFY( factory && unload );

  // The entry point has to accept null and do nothing that needs an object.
  unload( nullptr );

  RecordingInterface iface;
  QgisPlugin *plugin = factory( &iface );
  QPointer<QObject> object( dynamic_cast<QObject *>( plugin ) );
  QVERIFY( object );
  // No unload() follows on purpose: the exported function has to cope with a plug-in whose actions
  // still exist.
  plugin->initGui();
  QPointer<QAction> action( iface.toolBar.value( 0 ) );
  QVERIFY( action );
  // Deleting the object takes its remaining actions with it.
  unload( plugin );
  QVERIFY( !object );
  QVERIFY( !action );
}

void TestClassifier::exportsOnlyLoaderEntryPoints()
{
  QProcess nm;
  nm.start( QStringLiteral( "nm" ), { QStringLiteral( "-D" ), QStringLiteral( "--defined-only" ), mLibrary.fileName() } );
  QVERIFY2( nm.waitForFinished( 30000 ), "nm did not run" );
  QCOMPARE( nm.exitStatus(), QProcess::NormalExit );
  QCOMPARE( nm.exitCode(), 0 );
  QStringList symbols;
  // A line of nm reads "address type name", so the last word is the symbol: "0000000000001a40 T
  // version" gives "version".
  const QStringList lines = QString::fromLocal8Bit( nm.readAllStandardOutput() ).split( '\n', Qt::SkipEmptyParts );
  for ( const QString &line : lines )
    symbols << line.split( ' ', Qt::SkipEmptyParts ).last();
  symbols.sort();
  // The loader's entry points, and the one the Python plug-in for qgis_process calls.
  QCOMPARE( symbols,
            QStringList( { "arboluxAddProcessingProvider", "category", "classFactory", "description", "icon", "name", "type", "unload", "version" } ) );
}

void TestClassifier::processingEntryRegistersOneProvider()
{
  // What the Python plug-in for qgis_process calls: the provider once, never beside another "arbolux".
  ProviderEntry *add = entry<ProviderEntry>( "arboluxAddProcessingProvider" );
  QVERIFY( add );
  QgsProcessingRegistry *registry = QgsApplication::processingRegistry();
  // An earlier case may leave the plug-in's provider registered (the exported unload keeps it).
  registry->removeProvider( QStringLiteral( "arbolux" ) );
  // True means that the call added a provider; with one of that id already there it returns false
  // and leaves it alone.
  QVERIFY( add() );
  QgsProcessingProvider *provider = registry->providerById( QStringLiteral( "arbolux" ) );
  QVERIFY( provider );
  QCOMPARE( provider->algorithms().size(), 3 );
  QVERIFY( std::unique_ptr<QgsProcessingAlgorithm>( registry->createAlgorithmById( QStringLiteral( "arbolux:classify" ) ) ) );
  QVERIFY( !add() );
  // The same pointer, not just the same id: the first provider was not replaced by a new one.
  QCOMPARE( registry->providerById( QStringLiteral( "arbolux" ) ), provider );

  // With the plug-in's own provider registered (the desktop), it adds none either.
  QVERIFY( registry->removeProvider( QStringLiteral( "arbolux" ) ) );
  // A null host: initGui() and unload() have to get along without an interface and still register
  // and remove the provider.
  QgisPlugin *plugin = entry<ClassFactory>( "classFactory" )( nullptr );
  QVERIFY( plugin );
  plugin->initGui();
  // Looked up again because the earlier pointer belonged to the provider that was removed.
  provider = registry->providerById( QStringLiteral( "arbolux" ) );
  QVERIFY( provider );
  QVERIFY( !add() );
  QCOMPARE( registry->providerById( QStringLiteral( "arbolux" ) ), provider );
  plugin->unload();
  QVERIFY( !registry->providerById( QStringLiteral( "arbolux" ) ) );
  entry<UnloadEntry>( "unload" )( plugin );
}

ARBOLUX_GUI_TEST_MAIN( TestClassifier )
#include "test_classifier.moc"
