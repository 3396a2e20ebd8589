#include "rasterstyle.h"
#include "testutils.h"

#include <qgscolorramplegendnodesettings.h>
#include <qgscolorrampshader.h>
#include <qgslayertreelayer.h>
#include <qgslayertreemodellegendnode.h>
#include <qgsrasterblock.h>
#include <qgsrasterlayer.h>
#include <qgsrastershader.h>
#include <qgsrastertransparency.h>
#include <qgssinglebandpseudocolorrenderer.h>

namespace
{
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  // Column 0 holds 0, column 1 holds 1, in every row.
  std::unique_ptr<QgsRasterLayer> resultLayer( const QString &path, const QString &name )
  {
    if ( !testutils::writeRaster( path, 2, 3, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), []( int, int col, int ) { return col == 1 ? 1.0 : 0.0; } ) )
      return nullptr;
    return std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( true ) );
  }

  const QgsColorRampShader *rampOf( QgsRasterLayer *layer )
  {
    auto renderer = dynamic_cast<QgsSingleBandPseudoColorRenderer *>( layer->renderer() );
    if ( !renderer || !renderer->shader() )
      return nullptr;
    return dynamic_cast<const QgsColorRampShader *>( renderer->shader()->rasterShaderFunction() );
  }
} // namespace

class TestRasterStyle : public QObject
{
    Q_OBJECT

  private slots:
    void rendererAndRamp();
    void zeroTransparentOneRed();
    void restOfLayerKept();
    void layersStyledSeparately();
    void nullLayerIgnored();

  private:
    QTemporaryDir mDir;
};

void TestRasterStyle::rendererAndRamp()
{
  auto layer = resultLayer( mDir.filePath( QStringLiteral( "ramp.tif" ) ), QStringLiteral( "ramp" ) );
  QVERIFY( layer && layer->isValid() );
  QVERIFY( layer->renderer()->type() != QLatin1String( "singlebandpseudocolor" ) );

  applyRasterStyle( layer.get() );

  QCOMPARE( layer->renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );
  auto renderer = dynamic_cast<QgsSingleBandPseudoColorRenderer *>( layer->renderer() );
  QVERIFY( renderer );
  QCOMPARE( renderer->band(), 1 );
  QCOMPARE( renderer->input(), layer->dataProvider() );

  const QgsColorRampShader *ramp = rampOf( layer.get() );
  QVERIFY( ramp );
  const QList<QgsColorRampShader::ColorRampItem> items = ramp->colorRampItemList();
  QCOMPARE( items.size(), 2 );
  QCOMPARE( items.at( 0 ).value, 0.0 );
  QCOMPARE( items.at( 0 ).color, QColor( Qt::white ) );
  QCOMPARE( items.at( 0 ).label, QStringLiteral( "absence" ) );
  QCOMPARE( items.at( 1 ).value, 1.0 );
  QCOMPARE( items.at( 1 ).color, QColor( Qt::red ) );
  QCOMPARE( items.at( 1 ).label, QStringLiteral( "presence" ) );
  // The ramp's interpolation is left as a new ramp has it.
  QCOMPARE( ramp->colorRampType(), QgsColorRampShader().colorRampType() );
  // The shading spans the ramp's values.
  QCOMPARE( ramp->minimumValue(), 0.0 );
  QCOMPARE( ramp->maximumValue(), 1.0 );
  QCOMPARE( renderer->classificationMin(), 0.0 );
  QCOMPARE( renderer->classificationMax(), 1.0 );
  // The legend names the two classes, each with its colour, instead of a ramp labelled 0 and 1.
  QVERIFY( ramp->legendSettings() );
  QVERIFY( !ramp->legendSettings()->useContinuousLegend() );
  QList<QPair<QString, QColor>> legend;
  ramp->legendSymbologyItems( legend );
  QCOMPARE( legend.size(), 2 );
  QCOMPARE( legend.first(), qMakePair( QStringLiteral( "absence" ), QColor( Qt::white ) ) );
  QCOMPARE( legend.last(), qMakePair( QStringLiteral( "presence" ), QColor( Qt::red ) ) );
  auto node = std::make_unique<QgsLayerTreeLayer>( layer.get() );
  QStringList legendTexts;
  const QList<QgsLayerTreeModelLegendNode *> nodes = renderer->createLegendNodes( node.get() );
  for ( QgsLayerTreeModelLegendNode *legendNode : nodes )
  {
    const std::unique_ptr<QgsLayerTreeModelLegendNode> owned( legendNode );
    legendTexts << owned->data( Qt::DisplayRole ).toString();
  }
  QCOMPARE( legendTexts.mid( legendTexts.size() - 2 ), QStringList( { "absence", "presence" } ) );
}

void TestRasterStyle::zeroTransparentOneRed()
{
  auto layer = resultLayer( mDir.filePath( QStringLiteral( "draw.tif" ) ), QStringLiteral( "draw" ) );
  QVERIFY( layer && layer->isValid() );
  applyRasterStyle( layer.get() );

  const QgsRasterTransparency *transparency = layer->renderer()->rasterTransparency();
  QVERIFY( transparency );
  QCOMPARE( transparency->alphaValue( 0.0 ), 0 );
  QCOMPARE( transparency->alphaValue( 1.0 ), 255 );
  // Pixels without data hold 255.
  QCOMPARE( transparency->alphaValue( 255.0 ), 0 );

  int r = -1, g = -1, b = -1, a = -1;
  QVERIFY( rampOf( layer.get() )->shade( 1.0, &r, &g, &b, &a ) );
  QCOMPARE( QColor( r, g, b, a ), QColor( Qt::red ) );

  // Drawn through the renderer: column 0 (value 0) is not drawn, column 1 (value 1) is red.
  std::unique_ptr<QgsRasterBlock> block( layer->renderer()->block( 1, layer->extent(), 2, 3 ) );
  QVERIFY( block && block->isValid() );
  for ( int row = 0; row < 3; ++row )
  {
    QCOMPARE( qAlpha( block->color( row, 0 ) ), 0 );
    QCOMPARE( QColor::fromRgba( block->color( row, 1 ) ), QColor( Qt::red ) );
  }
}

void TestRasterStyle::restOfLayerKept()
{
  auto layer = resultLayer( mDir.filePath( QStringLiteral( "kept.tif" ) ), QStringLiteral( "kept" ) );
  QVERIFY( layer && layer->isValid() );
  layer->renderer()->setOpacity( 0.4 );
  const QString source = layer->source();
  const QgsRectangle extent = layer->extent();
  const QgsCoordinateReferenceSystem crs = layer->crs();

  applyRasterStyle( layer.get() );

  QCOMPARE( layer->renderer()->opacity(), 0.4 );
  QCOMPARE( layer->name(), QStringLiteral( "kept" ) );
  QCOMPARE( layer->source(), source );
  QCOMPARE( layer->extent(), extent );
  QCOMPARE( layer->crs(), crs );
}

void TestRasterStyle::layersStyledSeparately()
{
  auto classified = resultLayer( mDir.filePath( QStringLiteral( "area.tif" ) ), QStringLiteral( "area" ) );
  auto smoothed = resultLayer( mDir.filePath( QStringLiteral( "area_smooth.tif" ) ), QStringLiteral( "area_smooth" ) );
  QVERIFY( classified && classified->isValid() );
  QVERIFY( smoothed && smoothed->isValid() );

  applyRasterStyle( classified.get() );
  applyRasterStyle( smoothed.get() );

  QVERIFY( classified->renderer() != smoothed->renderer() );
  QCOMPARE( classified->renderer()->input(), classified->dataProvider() );
  QCOMPARE( smoothed->renderer()->input(), smoothed->dataProvider() );
  QVERIFY( classified->renderer()->rasterTransparency() != smoothed->renderer()->rasterTransparency() );
  QCOMPARE( smoothed->renderer()->rasterTransparency()->alphaValue( 0.0 ), 0 );

  const QgsColorRampShader *a = rampOf( classified.get() );
  const QgsColorRampShader *b = rampOf( smoothed.get() );
  QVERIFY( a && b );
  QVERIFY( a != b );
  const QList<QgsColorRampShader::ColorRampItem> itemsA = a->colorRampItemList();
  const QList<QgsColorRampShader::ColorRampItem> itemsB = b->colorRampItemList();
  QCOMPARE( itemsB.size(), itemsA.size() );
  for ( int i = 0; i < itemsA.size(); ++i )
  {
    QCOMPARE( itemsB.at( i ).value, itemsA.at( i ).value );
    QCOMPARE( itemsB.at( i ).color, itemsA.at( i ).color );
    QCOMPARE( itemsB.at( i ).label, itemsA.at( i ).label );
  }

  // Styling one again leaves the other alone.
  QgsRasterRenderer *smoothedRenderer = smoothed->renderer();
  applyRasterStyle( classified.get() );
  QCOMPARE( smoothed->renderer(), smoothedRenderer );
}

void TestRasterStyle::nullLayerIgnored()
{
  applyRasterStyle( nullptr );
  QVERIFY( true );
}

ARBOLUX_TEST_MAIN( TestRasterStyle )
#include "test_rasterstyle.moc"
