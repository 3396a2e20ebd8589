/*
 * Checks the path from a class legend to what a map carries: the legend becomes a list of classes,
 * which is written into a GeoTIFF as colours, names and no-data value, read back, and also written
 * as a QGIS style. The tests that need a legend take it from landCover(), and those that need a
 * raster on disk call writeMap() first. They share one temporary folder but create files under
 * different names, so no test depends on what another left behind.
 */
#include "classlegend.h"
#include "maplegend.h"
#include "mapstyle.h"
#include "testutils.h"

#include <QDomDocument>
#include <QFile>

#include <cpl_string.h>

namespace
{
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  //! Writes a 4 x 3 Byte GeoTIFF of the values 0 .. 11.
  bool writeMap( const QString &path )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( "GTiff" );
    // The unique pointer closes the dataset on return, which flushes the pixels to disk so that a
    // test can reopen the path at once.
    GDALDatasetUniquePtr ds( driver->Create( path.toUtf8().constData(), 4, 3, 1, GDT_Byte, nullptr ) );
    if ( !ds )
      return false;
    ds->SetGeoTransform( const_cast<double *>( GEO_TRANSFORM ) );
    unsigned char values[12];
    for ( int i = 0; i < 12; ++i )
      values[i] = static_cast<unsigned char>( i );
    return ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, 0, 4, 3, values, 4, 3, GDT_Byte, 0, 0, nullptr ) == CE_None;
  }

  // The codes are given out of order so that sorting shows, one class has no name, and 254 is the
  // highest code beside the no-data value 255. The accent, ampersand, angle brackets and quotes
  // put UTF-8 and XML escaping to the test.
  ClassLegend landCover()
  {
    return ClassLegend::ofClasses(
      { { 7, QStringLiteral( "forêt & <bois>" ) }, { 1, QStringLiteral( "water" ) }, { 3, QString() }, { 254, QStringLiteral( "urban \"dense\"" ) } } );
  }
} // namespace

class TestMapLegend : public QObject
{
    Q_OBJECT

  private slots:
    void classesOfLegend();
    void legendReadBackWithGdal();
    void mapsWithoutColoursHaveNoClasses();
    void coloursWithoutNames();
    void stylePath_data();
    void stylePath();
    void styleText();
    void unwritableStyleFails();

  private:
    QTemporaryDir mDir;
};

void TestMapLegend::classesOfLegend()
{
  const QList<MapClass> classes = mapClasses( landCover() );
  // The legend's order 7, 1, 3, 254 becomes 1, 3, 7, 254, so the positions checked below are those
  // of ascending codes.
  QCOMPARE( classes.size(), 4 );
  // The parentheses around the MapClass keep the preprocessor from taking the commas inside its
  // braces for further macro arguments.
  QCOMPARE( classes.at( 0 ), ( MapClass { 1, QStringLiteral( "water" ), ClassLegend::colourOf( 1 ) } ) );
  // A class without a name is shown by its code.
  QCOMPARE( classes.at( 1 ), ( MapClass { 3, QStringLiteral( "3" ), ClassLegend::colourOf( 3 ) } ) );
  QCOMPARE( classes.at( 3 ).code, 254 );
}

void TestMapLegend::legendReadBackWithGdal()
{
  const QString path = mDir.filePath( QStringLiteral( "classes.tif" ) );
  QVERIFY( writeMap( path ) );
  const QList<MapClass> classes = mapClasses( landCover() );
  const StepResult written = writeMapClasses( path, classes, QStringLiteral( "classes.tif" ) );
  QVERIFY2( written.ok(), qPrintable( written.message() ) );

  GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( ds );
  GDALRasterBand *band = ds->GetRasterBand( 1 );
  int hasNoData = 0;
  // writeMap() sets no no-data value, so this one comes from writeMapClasses(). The flag is
  // checked too, as GDAL also returns a number for a band that has none.
  QCOMPARE( band->GetNoDataValue( &hasNoData ), 255.0 );
  QVERIFY( hasNoData );
  const GDALColorTable *colours = band->GetColorTable();
  QVERIFY( colours );
  QCOMPARE( colours->GetColorEntryCount(), 256 );
  for ( int value = 0; value < 256; ++value )
  {
    const GDALColorEntry *entry = colours->GetColorEntry( value );
    const bool isClass = landCover().indexOf( value ) >= 0;
    const unsigned int colour = ClassLegend::colourOf( value );
    // Colours are packed as 0xRRGGBB: 0x008000 splits into 0, 128 and 0. Values without a class
    // must be black, and their alpha is not compared.
    QVERIFY2( isClass ? entry->c1 == static_cast<short>( colour >> 16 ) && entry->c2 == static_cast<short>( colour >> 8 & 0xff ) &&
                          entry->c3 == static_cast<short>( colour & 0xff ) && entry->c4 == 255
                      : entry->c1 == 0 && entry->c2 == 0 && entry->c3 == 0,
              qPrintable( QStringLiteral( "value %1" ).arg( value ) ) );
  }
  // The names by pixel value, empty between the classes, up to the highest class.
  const CPLStringList names( band->GetCategoryNames(), false );
  // The list is indexed by pixel value, so a highest code of 254 needs 255 entries, 0 to 254. It
  // still belongs to the band, hence the false above, and ds must stay open while it is read.
  QCOMPARE( names.size(), 255 );
  QCOMPARE( QString::fromUtf8( names[1] ), QStringLiteral( "water" ) );
  QCOMPARE( QString::fromUtf8( names[3] ), QStringLiteral( "3" ) );
  QCOMPARE( QString::fromUtf8( names[7] ), QStringLiteral( "forêt & <bois>" ) );
  QCOMPARE( QString::fromUtf8( names[254] ), QStringLiteral( "urban \"dense\"" ) );
  QCOMPARE( QString::fromUtf8( names[0] ), QString() );
  QCOMPARE( QString::fromUtf8( names[100] ), QString() );
  // GDAL keeps the names of a GeoTIFF beside it.
  QVERIFY( QFile::exists( path + QStringLiteral( ".aux.xml" ) ) );
  // The pixels are untouched.
  unsigned char values[12] = {};
  QCOMPARE( band->RasterIO( GF_Read, 0, 0, 4, 3, values, 4, 3, GDT_Byte, 0, 0, nullptr ), CE_None );
  for ( int i = 0; i < 12; ++i )
    QCOMPARE( static_cast<int>( values[i] ), i );

  // Of the 256 palette entries only the four with a name come back, so here the names decide what
  // is a class. The unnamed class returns as "3", the text written for it.
  QCOMPARE( readMapClasses( path ), classes );
}

void TestMapLegend::mapsWithoutColoursHaveNoClasses()
{
  // A presence and absence map has no colour table; names GDAL finds beside it (left there by an
  // earlier map of classes) do not make it one.
  const QString path = mDir.filePath( QStringLiteral( "presence.tif" ) );
  QVERIFY( writeMap( path ) );
  QVERIFY( readMapClasses( path ).isEmpty() );
  {
    // The block closes the dataset before the checks below, because GDAL writes the names to the
    // side file on closing.
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    const char *names[] = { "absence", "presence", nullptr };
    QCOMPARE( ds->GetRasterBand( 1 )->SetCategoryNames( const_cast<char **>( names ) ), CE_None );
  }
  QVERIFY( QFile::exists( path + QStringLiteral( ".aux.xml" ) ) );
  QVERIFY( readMapClasses( path ).isEmpty() );
  // A raster that can't be opened gives an empty list as well, so an empty result alone does not
  // tell the two cases apart.
  QVERIFY( readMapClasses( mDir.filePath( QStringLiteral( "missing.tif" ) ) ).isEmpty() );
}

void TestMapLegend::coloursWithoutNames()
{
  // A paletted map another program wrote, without names: its classes are its colours that show,
  // but its no-data value, each named by its code.
  GDALColorTable colours;
  const GDALColorEntry red { 255, 0, 0, 255 };
  // Alpha 0 makes this entry invisible, which is what leaves value 1 out of the expected classes.
  const GDALColorEntry hidden { 0, 0, 255, 0 };
  const GDALColorEntry green { 0, 128, 0, 255 };
  colours.SetColorEntry( 0, &red );
  colours.SetColorEntry( 1, &hidden );
  colours.SetColorEntry( 2, &green );
  // Value 3 has a visible colour, so only its being the no-data value can exclude it.
  colours.SetColorEntry( 3, &red );
  // A dataset in memory keeps the alpha of the entries, which the GeoTIFF further down does not.
  GDALDatasetUniquePtr memory( GetGDALDriverManager()->GetDriverByName( "MEM" )->Create( "", 4, 3, 1, GDT_Byte, nullptr ) );
  GDALRasterBand *band = memory->GetRasterBand( 1 );
  QCOMPARE( band->SetColorTable( &colours ), CE_None );
  QCOMPARE( band->SetNoDataValue( 3 ), CE_None );
  const QList<MapClass> expected { { 0, QStringLiteral( "0" ), 0xff0000 }, { 2, QStringLiteral( "2" ), 0x008000 } };
  QCOMPARE( readMapClasses( band ), expected );

  // A GeoTIFF's palette has no transparency and 256 entries: every one of them is a class.
  const QString path = mDir.filePath( QStringLiteral( "paletted.tif" ) );
  QVERIFY( writeMap( path ) );
  {
    GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    QCOMPARE( ds->GetRasterBand( 1 )->SetColorTable( &colours ), CE_None );
    QCOMPARE( ds->GetRasterBand( 1 )->SetNoDataValue( 3 ), CE_None );
  }
  const QList<MapClass> paletted = readMapClasses( path );
  // 256 entries less the no-data value 3 leave 255 classes.
  QCOMPARE( paletted.size(), 255 );
  QCOMPARE( paletted.at( 0 ), expected.at( 0 ) );
  // The entry hidden in memory is a class here, since its alpha was lost in the file.
  QCOMPARE( paletted.at( 1 ), ( MapClass { 1, QStringLiteral( "1" ), 0x0000ff } ) );
  QCOMPARE( paletted.at( 2 ), expected.at( 1 ) );
  // Code 3 is skipped as no-data, so position 3 holds code 4.
  QCOMPARE( paletted.at( 3 ).code, 4 );
}

void TestMapLegend::stylePath_data()
{
  QTest::addColumn<QString>( "raster" );
  QTest::addColumn<QString>( "style" );

  // As QGIS looks for a layer's default style: the name up to its last dot.
  QTest::newRow( "map" ) << "/data/out/map.tif"
                         << "/data/out/map.qml";
  QTest::newRow( "smoothed" ) << "/data/out/map_smooth.tif"
                              << "/data/out/map_smooth.qml";
  QTest::newRow( "dots in the name" ) << "/data/out/area.v2.tif"
                                      << "/data/out/area.v2.qml";
  QTest::newRow( "no suffix" ) << "/data/out/area"
                               << "/data/out/area.qml";
  // A relative path is expected back as an absolute one, so the expected value is built from the
  // current folder at run time.
  QTest::newRow( "relative" ) << "out/map.tiff" << QDir::currentPath() + "/out/map.qml";
}

void TestMapLegend::stylePath()
{
  QFETCH( QString, raster );
  QFETCH( QString, style );
  QCOMPARE( mapStylePath( raster ), style );
}

void TestMapLegend::styleText()
{
  const QList<MapClass> classes = mapClasses( landCover() );
  const QByteArray text = mapStyle( classes );
  // The same classes must give the same bytes each time.
  QCOMPARE( mapStyle( classes ), text );

  QDomDocument document;
  QString error;
  QVERIFY2( document.setContent( text, &error ), qPrintable( error ) );
  QCOMPARE( document.doctype().name(), QStringLiteral( "qgis" ) );
  const QDomElement root = document.documentElement();
  QCOMPARE( root.tagName(), QStringLiteral( "qgis" ) );
  QCOMPARE( root.attribute( QStringLiteral( "version" ) ), Qgis::version() );
  // A missing element yields a null element with empty attributes, so a wrong structure shows up
  // as a failed comparison below.
  const QDomElement renderer = root.firstChildElement( QStringLiteral( "pipe" ) ).firstChildElement( QStringLiteral( "rasterrenderer" ) );
  QCOMPARE( renderer.attribute( QStringLiteral( "type" ) ), QStringLiteral( "paletted" ) );
  QCOMPARE( renderer.attribute( QStringLiteral( "band" ) ), QStringLiteral( "1" ) );
  const QDomNodeList entries = renderer.firstChildElement( QStringLiteral( "colorPalette" ) ).elementsByTagName( QStringLiteral( "paletteEntry" ) );
  // Equal sizes keep classes.at( i ) within range in the loop.
  QCOMPARE( entries.size(), classes.size() );
  for ( int i = 0; i < entries.size(); ++i )
  {
    const QDomElement entry = entries.at( i ).toElement();
    QCOMPARE( entry.attribute( QStringLiteral( "value" ) ).toInt(), classes.at( i ).code );
    // The parser has already undone the escaping, so the label must equal the raw name, markup
    // characters included.
    QCOMPARE( entry.attribute( QStringLiteral( "label" ) ), classes.at( i ).name );
    // Padding to six hex digits matters for colours with little red: 0x008000 must read #008000,
    // not #8000.
    QCOMPARE( entry.attribute( QStringLiteral( "color" ) ), QStringLiteral( "#%1" ).arg( classes.at( i ).colour, 6, 16, QLatin1Char( '0' ) ) );
    QCOMPARE( entry.attribute( QStringLiteral( "alpha" ) ), QStringLiteral( "255" ) );
  }

  const QString path = mDir.filePath( QStringLiteral( "style.qml" ) );
  QVERIFY( writeMapStyle( path, classes, path ).ok() );
  QFile file( path );
  QVERIFY( file.open( QIODevice::ReadOnly ) );
  QCOMPARE( file.readAll(), text );
}

void TestMapLegend::unwritableStyleFails()
{
  // The parent folder does not exist, so the file can't be created there.
  const QString path = mDir.filePath( QStringLiteral( "no-such-folder/style.qml" ) );
  const StepResult result = writeMapStyle( path, mapClasses( landCover() ), QStringLiteral( "map.qml" ) );
  QVERIFY( !result.ok() );
  // The path ends in style.qml, so map.qml can only come from the name passed as third argument.
  QVERIFY2( result.message().contains( QStringLiteral( "map.qml" ) ), qPrintable( result.message() ) );
  // Classes are added to an existing raster, and a path without one is an error instead of a new
  // file.
  const StepResult map = writeMapClasses( mDir.filePath( QStringLiteral( "missing.tif" ) ), mapClasses( landCover() ), QStringLiteral( "missing.tif" ) );
  QVERIFY( !map.ok() );
  QVERIFY2( map.message().contains( QStringLiteral( "missing.tif" ) ), qPrintable( map.message() ) );
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
ARBOLUX_TEST_MAIN( TestMapLegend )
#include "test_maplegend.moc"
