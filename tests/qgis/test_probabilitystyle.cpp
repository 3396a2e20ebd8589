// The probability map's "_probability.qml": QGIS gives a layer of the map that style by default,
// the white to red ramp the plug-in gives the layer it adds, and draws the map with it.

#include <QtTest/QtTest>

#include <gdal_priv.h>

#include <qgscolorrampshader.h>
#include <qgsrasterblock.h>
#include <qgsrasterlayer.h>
#include <qgsrastershader.h>
#include <qgssinglebandpseudocolorrenderer.h>

#include "mapstyle.h"
#include "probabilitystyle.h"
#include "rasterstyle.h"
#include "testutils.h"

namespace
{
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  //! The ramp's items of a layer drawn in pseudo-colour: (value, colour) pairs.
  QList<QPair<double, QColor>> rampOf( const QgsRasterRenderer *renderer )
  {
    QList<QPair<double, QColor>> items;
    const auto *pseudo = dynamic_cast<const QgsSingleBandPseudoColorRenderer *>( renderer );
    if ( !pseudo || !pseudo->shader() )
      return items;
    const auto *ramp = dynamic_cast<const QgsColorRampShader *>( pseudo->shader()->rasterShaderFunction() );
    if ( !ramp )
      return items;
    for ( const QgsColorRampShader::ColorRampItem &item : ramp->colorRampItemList() )
      items << qMakePair( item.value, item.color );
    return items;
  }
} // namespace

class TestProbabilityStyle : public QObject
{
    Q_OBJECT

  private slots:
    void styleFileIsDefaultStyle();

  private:
    QTemporaryDir mDir;
};

void TestProbabilityStyle::styleFileIsDefaultStyle()
{
  // Columns of 0 %, 50 %, 100 % and no data (255).
  const QString path = mDir.filePath( QStringLiteral( "map_probability.tif" ) );
  const double values[4] = { 0, 50, 100, 255 };
  QVERIFY( testutils::writeRaster( path, 4, 2, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), [&values]( int, int col, int ) { return values[col]; } ) );
  {
    const GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
    QVERIFY( ds );
    QCOMPARE( ds->GetRasterBand( 1 )->SetNoDataValue( 255 ), CE_None );
  }
  QCOMPARE( mapStylePath( path ), mDir.filePath( QStringLiteral( "map_probability.qml" ) ) );
  QVERIFY( ProbabilityStyle::write( mapStylePath( path ), path ).ok() );

  QgsRasterLayer layer( path, QStringLiteral( "probability" ), QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( true ) );
  QVERIFY( layer.isValid() );
  QCOMPARE( layer.renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );
  const QList<QPair<double, QColor>> expected { { 0.0, QColor( Qt::white ) }, { 100.0, QColor( Qt::red ) } };
  QCOMPARE( rampOf( layer.renderer() ), expected );

  // The same ramp as the layer the plug-in adds is given.
  QgsRasterLayer added( path, QStringLiteral( "added" ), QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( false ) );
  applyProbabilityStyle( &added );
  QCOMPARE( rampOf( added.renderer() ), expected );

  // Drawn: white at 0, a half red at 50, red at 100, nothing where there is no data.
  std::unique_ptr<QgsRasterBlock> block( layer.renderer()->block( 1, layer.extent(), 4, 2 ) );
  QVERIFY( block && block->isValid() );
  QCOMPARE( QColor( block->color( 0, 0 ) ), QColor( Qt::white ) );
  QCOMPARE( QColor( block->color( 0, 2 ) ), QColor( Qt::red ) );
  const QColor half( block->color( 0, 1 ) );
  QCOMPARE( half.red(), 255 );
  QVERIFY2( std::abs( half.green() - 128 ) <= 2 && half.green() == half.blue(), qPrintable( half.name() ) );
  QCOMPARE( qAlpha( block->color( 0, 3 ) ), 0 );
}

ARBOLUX_TEST_MAIN( TestProbabilityStyle )
#include "test_probabilitystyle.moc"
