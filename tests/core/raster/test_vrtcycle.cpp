// VRTs that refer to themselves, directly or through other VRTs, found before GDAL fails at the
// first read; chains of VRTs that end in pixels are not.

#include <QFile>
#include <QTemporaryDir>

#include "testutils.h"
#include "vrtcycle.h"

// Checks findVrtCycle() on small VRT files written into a temporary folder. cycles_data() first
// writes one real raster and six VRTs that name each other through writeVrt(), then gives per row
// a path to start from and the names expected in the chain. cycles() turns those names into full
// paths and compares them with the text returned. The files stay in mDir across the rows, so they
// are written just once.
class TestVrtCycle : public QObject
{
    Q_OBJECT

  private slots:
    void cycles_data();
    void cycles();

  private:
    //! Writes NAME.vrt, a 2 x 2 VRT whose band reads each of \a sources (relative names, or absolute ones when \a absolute).
    void writeVrt( const QString &name, const QStringList &sources, bool absolute = false );

    QTemporaryDir mDir;
};

void TestVrtCycle::writeVrt( const QString &name, const QStringList &sources, bool absolute )
{
  // The XML is only text: a source need not exist yet, so a.vrt can name b.vrt before that file is
  // written.
  QString xml = QStringLiteral( "<VRTDataset rasterXSize=\"2\" rasterYSize=\"2\">\n  <VRTRasterBand dataType=\"Byte\" band=\"1\">\n" );
  for ( const QString &source : sources )
    xml += QStringLiteral( "    <ComplexSource><SourceFilename relativeToVRT=\"%1\">%2</SourceFilename><SourceBand>1</SourceBand></ComplexSource>\n" )
             .arg( absolute ? 0 : 1 )
             .arg( absolute ? mDir.filePath( source ) : source );
  xml += QStringLiteral( "  </VRTRasterBand>\n</VRTDataset>\n" );
  QFile file( mDir.filePath( name + QStringLiteral( ".vrt" ) ) );
  QVERIFY( file.open( QIODevice::WriteOnly ) );
  file.write( xml.toUtf8() );
}

void TestVrtCycle::cycles_data()
{
  QTest::addColumn<QString>( "path" );
  QTest::addColumn<QStringList>( "chain" ); // the names in the chain found; empty for none
  QVERIFY( mDir.isValid() );
  const double gt[6] = { 0, 1, 0, 2, 0, -1 };
  QVERIFY( testutils::writeRaster( mDir.filePath( QStringLiteral( "pixels.tif" ) ), 2, 2, 1, gt, QString(), []( int, int, int ) { return 1; } ) );
  writeVrt( QStringLiteral( "self" ), { QStringLiteral( "self.vrt" ) } );
  // The cycle is the second source, so a search that stops at the first one, which ends in pixels,
  // misses it.
  writeVrt( QStringLiteral( "a" ), { QStringLiteral( "pixels.tif" ), QStringLiteral( "b.vrt" ) } );
  writeVrt( QStringLiteral( "b" ), { QStringLiteral( "a.vrt" ) }, true );
  writeVrt( QStringLiteral( "top" ), { QStringLiteral( "a.vrt" ) } );
  writeVrt( QStringLiteral( "chain" ), { QStringLiteral( "plain.vrt" ), QStringLiteral( "plain.vrt" ) } );
  writeVrt( QStringLiteral( "plain" ), { QStringLiteral( "pixels.tif" ), QStringLiteral( "missing.vrt" ) } );
  QTest::newRow( "its own source" ) << "self.vrt" << QStringList { "self.vrt", "self.vrt" };
  QTest::newRow( "through another VRT, by absolute path" ) << "a.vrt" << QStringList { "a.vrt", "b.vrt", "a.vrt" };
  // The expected chain starts where the cycle does: top.vrt leads to it but is not part of it.
  QTest::newRow( "a VRT over a cycle" ) << "top.vrt" << QStringList { "a.vrt", "b.vrt", "a.vrt" };
  QTest::newRow( "one VRT twice, ending in pixels" ) << "chain.vrt" << QStringList();
  QTest::newRow( "a missing source" ) << "plain.vrt" << QStringList();
  QTest::newRow( "no VRT" ) << "pixels.tif" << QStringList();
  QTest::newRow( "no file" ) << "none.vrt" << QStringList();
}

void TestVrtCycle::cycles()
{
  QFETCH( QString, path );
  QFETCH( QStringList, chain );
  QStringList expected;
  // canonicalFilePath() resolves links, as in a temporary folder reached through one, and gives an
  // empty string for a file that does not exist.
  for ( const QString &name : chain )
    expected << QFileInfo( mDir.filePath( name ) ).canonicalFilePath();
  QCOMPARE( findVrtCycle( mDir.filePath( path ) ), expected.join( QStringLiteral( " -> " ) ) );
}

ARBOLUX_TEST_MAIN( TestVrtCycle )
#include "test_vrtcycle.moc"
