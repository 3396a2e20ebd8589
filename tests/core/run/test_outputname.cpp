// Tests of typed output paths made absolute; the ".tif" rule itself is tried through the dialog's file chooser.

#include "outputname.h"
#include "testutils.h"

class TestOutputName : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test finds the rows through this slot's name, which is the test's name plus "_data";
    // renaming one of the pair without the other leaves the test without its rows.
    void outputFilePath_data();
    void outputFilePath();
};

void TestOutputName::outputFilePath_data()
{
  QTest::addColumn<QString>( "typed" );
  QTest::addColumn<QString>( "baseDir" );
  QTest::addColumn<QString>( "expected" ); // "@" stands for the working folder

  // A name without a suffix gains ".tif", while the next row shows that a typed ".tiff" is kept.
  QTest::newRow( "name against the folder" ) << "b"
                                             << "/data/out"
                                             << "/data/out/b.tif";
  QTest::newRow( "relative sub-folder" ) << "x/./y.tiff"
                                         << "/data/out"
                                         << "/data/out/x/y.tiff";
  QTest::newRow( "parent folder" ) << "../c.tif"
                                   << "/data/out"
                                   << "/data/c.tif";
  QTest::newRow( "absolute ignores the folder" ) << "/elsewhere//d"
                                                 << "/data/out"
                                                 << "/elsewhere/d.tif";
  QTest::newRow( "blanks trimmed" ) << "  e.tif\t"
                                    << "/data"
                                    << "/data/e.tif";
  // The working folder is known only at run time, so the row holds "@", which the test replaces
  // before comparing.
  QTest::newRow( "relative folder against the working folder" ) << "f"
                                                                << "."
                                                                << "@/f.tif";
  // The blanks are trimmed to nothing, and nothing typed must give an empty path, not
  // "/data/.tif".
  QTest::newRow( "blank" ) << "  "
                           << "/data"
                           << "";
  QTest::newRow( "empty" ) << ""
                           << "/data"
                           << "";
}

void TestOutputName::outputFilePath()
{
  QFETCH( QString, typed );
  QFETCH( QString, baseDir );
  QFETCH( QString, expected );
  expected.replace( '@', QDir::currentPath() );
  // The leading "::" picks the tested function; inside the class the bare name means this slot,
  // which takes no arguments.
  QCOMPARE( ::outputFilePath( typed, baseDir ), expected );
}

ARBOLUX_TEST_MAIN( TestOutputName )
#include "test_outputname.moc"
