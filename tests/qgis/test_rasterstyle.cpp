/*
 * Checks how maps get their style by writing tiny GeoTIFFs, opening them as real layers, styling
 * them and reading the renderer back. Two styles are covered: a two-entry ramp for presence and
 * absence, and a paletted renderer for maps of classes, with applyMapStyle() choosing between them
 * by what the file carries. The helpers write a raster first, then its classes if wanted, and open
 * the layer last, because a layer takes up its default style while it loads. Results are checked
 * as settings, as legend entries and as drawn pixels. The slots share one temporary folder but
 * each uses file names of its own, so none relies on another having run.
 */
#include "classlegend.h"
#include "maplegend.h"
#include "mapstyle.h"
#include "rasterstyle.h"
#include "testutils.h"

#include <QFile>

#include <qgscolorramplegendnodesettings.h>
#include <qgscolorrampshader.h>
#include <qgslayertreelayer.h>
#include <qgslayertreemodellegendnode.h>
#include <qgspalettedrasterrenderer.h>
#include <qgsrasterblock.h>
#include <qgsrasterlayer.h>
#include <qgsrastershader.h>
#include <qgsrastertransparency.h>
#include <qgssinglebandpseudocolorrenderer.h>

namespace
{
  // North-up grid with 10-unit pixels and its top left corner at (500000, 5200000). The row step
  // is negative, so a raster 2 wide and 3 high spans x 500000 to 500020 and y 5199970 to 5200000.
  const double GEO_TRANSFORM[6] = { 500000, 10, 0, 5200000, 0, -10 };

  // Column 0 holds 0, column 1 holds 1, in every row.
  std::unique_ptr<QgsRasterLayer> resultLayer( const QString &path, const QString &name )
  {
    // writeRaster() closes its dataset on return, so the pixels are on disk before the layer below
    // opens the file. A failed write gives a null pointer, which callers test before isValid().
    if ( !testutils::writeRaster( path, 2, 3, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), []( int, int col, int ) { return col == 1 ? 1.0 : 0.0; } ) )
      return nullptr;
    // The true option loads the default style, so the layer starts with a renderer that the tests
    // can see being replaced.
    return std::make_unique<QgsRasterLayer>( path, name, QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( true ) );
  }

  // The codes have gaps, so a class's position cannot pass for its value. The second name holds an
  // accent, an ampersand and angle brackets, which must survive being written to XML and read
  // back.
  ClassLegend landCover()
  {
    return ClassLegend::ofClasses( { { 2, QStringLiteral( "water" ) }, { 5, QStringLiteral( "forêt & <bois>" ) }, { 40, QStringLiteral( "fields" ) } } );
  }

  //! A 4 x 1 map of classes: water, forest, no data, fields; with the legend's colours and names unless \a bare.
  std::unique_ptr<QgsRasterLayer> classLayer( const QString &path, bool bare = false )
  {
    const double values[] = { 2, 5, 255, 40 };
    if ( !testutils::writeRaster( path, 4, 1, 1, GEO_TRANSFORM, testutils::wktForEpsg( 32633 ), [&values]( int, int col, int ) { return values[col]; } ) )
      return nullptr;
    // The classes go to the file before the layer is opened below, so the layer sees them from the
    // start.
    if ( !bare && !writeMapClasses( path, mapClasses( landCover() ), path ).ok() )
      return nullptr;
    return std::make_unique<QgsRasterLayer>( path, QFileInfo( path ).baseName(), QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( true ) );
  }

  //! The classes of a paletted renderer as (value, colour, label).
  QList<MapClass> palettedClasses( const QgsRasterRenderer *renderer )
  {
    // Any other renderer, or a null one, gives an empty list, so a comparison with the expected
    // classes fails instead of crashing.
    QList<MapClass> classes;
    if ( const auto *paletted = dynamic_cast<const QgsPalettedRasterRenderer *>( renderer ) )
    {
      // Colours are packed as 0xRRGGBB to compare with MapClass: opaque red is 0xffff0000 as QRgb
      // and becomes 0xff0000 once the alpha byte is masked off. A colour that is not opaque
      // becomes 0xffffffff, which no masked colour can equal, so lost opacity shows up as a
      // mismatch.
      for ( const QgsPalettedRasterRenderer::Class &c : paletted->classes() )
        classes << MapClass { static_cast<int>( c.value ), c.label,
                              c.color.alpha() == 255 ? static_cast<unsigned int>( c.color.rgb() & 0xffffff ) : 0xffffffffu };
    }
    return classes;
  }

  // Returns the layer's colour ramp, or null when the renderer is of another type or has no
  // shader. The renderer owns the ramp, so the pointer must not be used once the layer has been
  // given another renderer.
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
    void classesPaletted();
    void mapStyleAfterFile();
    void styleFileIsDefaultStyle();

  private:
    // Removed together with the test object, after the slots have released their layers.
    QTemporaryDir mDir;
};

void TestRasterStyle::rendererAndRamp()
{
  auto layer = resultLayer( mDir.filePath( QStringLiteral( "ramp.tif" ) ), QStringLiteral( "ramp" ) );
  QVERIFY( layer && layer->isValid() );
  // Shows that the type checked after styling comes from applyRasterStyle() and was not there by
  // default.
  QVERIFY( layer->renderer()->type() != QLatin1String( "singlebandpseudocolor" ) );

  applyRasterStyle( layer.get() );

  QCOMPARE( layer->renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );
  auto renderer = dynamic_cast<QgsSingleBandPseudoColorRenderer *>( layer->renderer() );
  QVERIFY( renderer );
  QCOMPARE( renderer->band(), 1 );
  // A renderer reads its pixels from its input, so the new one has to be connected to this layer's
  // own provider.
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
    // The caller owns the nodes that createLegendNodes() returns, so each is deleted at the end of
    // its turn.
    const std::unique_ptr<QgsLayerTreeModelLegendNode> owned( legendNode );
    legendTexts << owned->data( Qt::DisplayRole ).toString();
  }
  // Only the last two texts count, since QGIS can put other nodes, such as the band's name, ahead
  // of the classes.
  QCOMPARE( legendTexts.mid( legendTexts.size() - 2 ), QStringList( { "absence", "presence" } ) );
}

void TestRasterStyle::zeroTransparentOneRed()
{
  auto layer = resultLayer( mDir.filePath( QStringLiteral( "draw.tif" ) ), QStringLiteral( "draw" ) );
  QVERIFY( layer && layer->isValid() );
  applyRasterStyle( layer.get() );

  const QgsRasterTransparency *transparency = layer->renderer()->rasterTransparency();
  QVERIFY( transparency );
  // Alpha runs from 0, not drawn, to 255, opaque. The ramp itself gives 0 the colour white, so it
  // is this transparency that hides absence.
  QCOMPARE( transparency->alphaValue( 0.0 ), 0 );
  QCOMPARE( transparency->alphaValue( 1.0 ), 255 );
  // Pixels without data hold 255.
  QCOMPARE( transparency->alphaValue( 255.0 ), 0 );

  int r = -1, g = -1, b = -1, a = -1;
  QVERIFY( rampOf( layer.get() )->shade( 1.0, &r, &g, &b, &a ) );
  QCOMPARE( QColor( r, g, b, a ), QColor( Qt::red ) );

  // Drawn through the renderer: column 0 (value 0) is not drawn, column 1 (value 1) is red.
  std::unique_ptr<QgsRasterBlock> block( layer->renderer()->block( 1, layer->extent(), 2, 3 ) );
  // The block has 2 columns and 3 rows over the full extent, so each of its pixels matches one
  // pixel of the file.
  QVERIFY( block && block->isValid() );
  for ( int row = 0; row < 3; ++row )
  {
    QCOMPARE( qAlpha( block->color( row, 0 ) ), 0 );
    // fromRgba() keeps the alpha, so this also requires the red to be fully opaque.
    QCOMPARE( QColor::fromRgba( block->color( row, 1 ) ), QColor( Qt::red ) );
  }
}

void TestRasterStyle::restOfLayerKept()
{
  auto layer = resultLayer( mDir.filePath( QStringLiteral( "kept.tif" ) ), QStringLiteral( "kept" ) );
  QVERIFY( layer && layer->isValid() );
  // Set on the renderer that styling is about to replace, so the value survives only if it is
  // carried over to the new one.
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

  // Each layer deletes its own renderer, so a shared one would have two owners.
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
  // The sizes are compared first, and a failed QCOMPARE leaves the slot, so the index is valid in
  // both lists.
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
  // Returning from the call is the whole check.
  applyRasterStyle( nullptr );
  QVERIFY( true );
}

void TestRasterStyle::classesPaletted()
{
  auto layer = classLayer( mDir.filePath( QStringLiteral( "classes.tif" ) ) );
  QVERIFY( layer && layer->isValid() );
  layer->renderer()->setOpacity( 0.6 );
  applyClassStyle( layer.get(), mapClasses( landCover() ) );

  QCOMPARE( layer->renderer()->type(), QStringLiteral( "paletted" ) );
  QCOMPARE( layer->renderer()->opacity(), 0.6 );
  QCOMPARE( layer->renderer()->input(), layer->dataProvider() );
  QCOMPARE( palettedClasses( layer->renderer() ), mapClasses( landCover() ) );
  // The cast is used without a null check because the type was compared above.
  QCOMPARE( dynamic_cast<QgsPalettedRasterRenderer *>( layer->renderer() )->band(), 1 );

  // The legend names the classes with their colours.
  QList<QPair<QString, QColor>> legend = layer->renderer()->legendSymbologyItems();
  QCOMPARE( legend.size(), 3 );
  QCOMPARE( legend.at( 1 ), qMakePair( QStringLiteral( "forêt & <bois>" ), QColor( ClassLegend::colourOf( 5 ) ) ) );

  // Drawn: each class in its colour, no data not at all.
  layer->renderer()->setOpacity( 1.0 );
  std::unique_ptr<QgsRasterBlock> block( layer->renderer()->block( 1, layer->extent(), 4, 1 ) );
  QVERIFY( block && block->isValid() );
  QCOMPARE( QColor::fromRgba( block->color( 0, 0 ) ), QColor( ClassLegend::colourOf( 2 ) ) );
  QCOMPARE( QColor::fromRgba( block->color( 0, 1 ) ), QColor( ClassLegend::colourOf( 5 ) ) );
  // The third pixel holds 255, which has no class in landCover().
  QCOMPARE( qAlpha( block->color( 0, 2 ) ), 0 );
  QCOMPARE( QColor::fromRgba( block->color( 0, 3 ) ), QColor( ClassLegend::colourOf( 40 ) ) );
}

void TestRasterStyle::mapStyleAfterFile()
{
  // A map of classes is styled with its file's classes.
  auto classes = classLayer( mDir.filePath( QStringLiteral( "after.tif" ) ) );
  QVERIFY( classes && classes->isValid() );
  // No classes are passed in, so they have to come from the file behind the layer.
  applyMapStyle( classes.get() );
  QCOMPARE( palettedClasses( classes->renderer() ), mapClasses( landCover() ) );

  // A map without colours (presence and absence, or any other) as today.
  for ( auto &layer : { resultLayer( mDir.filePath( QStringLiteral( "after_pa.tif" ) ), QStringLiteral( "pa" ) ),
                        classLayer( mDir.filePath( QStringLiteral( "after_bare.tif" ) ), true ) } )
  {
    // The bare map holds 2, 5, 255 and 40 yet gets the two-entry ramp as well: the choice follows
    // the classes stored with the file, not its pixel values.
    QVERIFY( layer && layer->isValid() );
    applyMapStyle( layer.get() );
    QCOMPARE( layer->renderer()->type(), QStringLiteral( "singlebandpseudocolor" ) );
    QCOMPARE( rampOf( layer.get() )->colorRampItemList().size(), 2 );
    QCOMPARE( rampOf( layer.get() )->colorRampItemList().last().label, QStringLiteral( "presence" ) );
  }
  applyMapStyle( nullptr );
}

void TestRasterStyle::styleFileIsDefaultStyle()
{
  // The map's ".qml" beside it is the style QGIS gives a layer on it, the one applyClassStyle() gives.
  const QString path = mDir.filePath( QStringLiteral( "styled.tif" ) );
  auto bare = classLayer( path );
  QVERIFY( bare && bare->isValid() );
  // Written before the next layer is built, because the default style is looked up only when a
  // layer loads.
  QVERIFY( writeMapStyle( mapStylePath( path ), mapClasses( landCover() ), path ).ok() );
  bare.reset();

  QgsRasterLayer layer( path, QStringLiteral( "styled" ), QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( true ) );
  QVERIFY( layer.isValid() );
  QCOMPARE( layer.renderer()->type(), QStringLiteral( "paletted" ) );
  QCOMPARE( palettedClasses( layer.renderer() ), mapClasses( landCover() ) );
  QCOMPARE( layer.renderer()->opacity(), 1.0 );

  // What QGIS writes for that layer again is what it writes for the style applyClassStyle() gives.
  QgsRasterLayer applied( path, QStringLiteral( "applied" ), QStringLiteral( "gdal" ), QgsRasterLayer::LayerOptions( false ) );
  // This layer was opened without its default style, so the ".qml" cannot be what makes the two
  // exports agree.
  applyClassStyle( &applied, mapClasses( landCover() ) );
  QString error;
  QDomDocument fromFile;
  QDomDocument fromCode;
  layer.exportNamedStyle( fromFile, error );
  applied.exportNamedStyle( fromCode, error );
  // Only the "pipe" element is compared, as it holds the renderer, while the rest of the document
  // describes other settings of the layer.
  const auto pipeOf = []( const QDomDocument &document ) {
    QString text;
    QTextStream stream( &text );
    document.documentElement().firstChildElement( QStringLiteral( "pipe" ) ).save( stream, 0 );
    return text;
  };
  // A missing element gives empty text on both sides, which would compare as equal.
  QVERIFY( !pipeOf( fromFile ).isEmpty() );
  QCOMPARE( pipeOf( fromFile ), pipeOf( fromCode ) );
}

// The platform is chosen before the application is created, and the test object is destroyed
// before QGIS shuts down.
ARBOLUX_TEST_MAIN( TestRasterStyle )
#include "test_rasterstyle.moc"
