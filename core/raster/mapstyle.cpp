/*
 * Builds a QGIS layer style as XML text in memory and saves it to disk. mapStyle() passes one
 * stream writer through the helpers, which append to it in document order, so each helper must
 * close every element it opens and leave the writer at the level where it found it. The classes
 * shape only the palette entries; the rest is fixed text and the QGIS version. writeMapStyle()
 * builds the whole text before it truncates the target file.
 */
#include "mapstyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <qgis.h>

#include "enginetext.h"
#include "maplegend.h"

namespace
{
  //! Writes an element of \a name with the attributes \a attributes, in their order, and no content.
  void emptyElement( QXmlStreamWriter &xml, const QString &name, const QList<QPair<QString, QString>> &attributes )
  {
    // The writer keeps this tag open until something other than an attribute is written, so the
    // attributes that follow still land in it.
    xml.writeEmptyElement( name );
    for ( const auto &attribute : attributes )
      xml.writeAttribute( attribute.first, attribute.second );
  }

  //! The layer's settings other than its renderer, as QGIS writes them for a new raster layer.
  void writeLayerDefaults( QXmlStreamWriter &xml )
  {
    // Expects the qgis element to be open and leaves it open.
    xml.writeStartElement( QStringLiteral( "flags" ) );
    xml.writeTextElement( QStringLiteral( "Identifiable" ), QStringLiteral( "1" ) );
    xml.writeTextElement( QStringLiteral( "Removable" ), QStringLiteral( "1" ) );
    xml.writeTextElement( QStringLiteral( "Searchable" ), QStringLiteral( "1" ) );
    xml.writeTextElement( QStringLiteral( "Private" ), QStringLiteral( "0" ) );
    xml.writeEndElement();
    xml.writeStartElement( QStringLiteral( "temporal" ) );
    xml.writeAttribute( QStringLiteral( "mode" ), QStringLiteral( "0" ) );
    xml.writeAttribute( QStringLiteral( "fetchMode" ), QStringLiteral( "0" ) );
    xml.writeAttribute( QStringLiteral( "enabled" ), QStringLiteral( "0" ) );
    xml.writeStartElement( QStringLiteral( "fixedRange" ) );
    // Null strings give elements without text: the range is empty, in keeping with enabled being
    // 0.
    xml.writeTextElement( QStringLiteral( "start" ), QString() );
    xml.writeTextElement( QStringLiteral( "end" ), QString() );
    // Closes fixedRange; the next call closes temporal.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement( QStringLiteral( "customproperties" ) );
    // The outer Option is a map and the inner one a single entry of it, so both must be closed
    // before customproperties is.
    xml.writeStartElement( QStringLiteral( "Option" ) );
    xml.writeAttribute( QStringLiteral( "type" ), QStringLiteral( "Map" ) );
    emptyElement( xml, QStringLiteral( "Option" ),
                  { { QStringLiteral( "name" ), QStringLiteral( "identify/format" ) },
                    { QStringLiteral( "type" ), QStringLiteral( "QString" ) },
                    { QStringLiteral( "value" ), QStringLiteral( "Value" ) } } );
    xml.writeEndElement();
    xml.writeEndElement();
  }

  //! The paletted renderer of band 1: one entry per class.
  void writeRenderer( QXmlStreamWriter &xml, const QList<MapClass> &classes )
  {
    xml.writeStartElement( QStringLiteral( "rasterrenderer" ) );
    xml.writeAttribute( QStringLiteral( "opacity" ), QStringLiteral( "1" ) );
    xml.writeAttribute( QStringLiteral( "band" ), QStringLiteral( "1" ) );
    // An empty colour and an alpha band of -1 mean that neither is set.
    xml.writeAttribute( QStringLiteral( "nodataColor" ), QString() );
    xml.writeAttribute( QStringLiteral( "alphaBand" ), QStringLiteral( "-1" ) );
    xml.writeAttribute( QStringLiteral( "type" ), QStringLiteral( "paletted" ) );
    // A paletted renderer looks colours up by exact value, so no stretch is computed: with the
    // limits at None, the cut and deviation figures below have no effect.
    xml.writeStartElement( QStringLiteral( "minMaxOrigin" ) );
    xml.writeTextElement( QStringLiteral( "limits" ), QStringLiteral( "None" ) );
    xml.writeTextElement( QStringLiteral( "extent" ), QStringLiteral( "WholeRaster" ) );
    xml.writeTextElement( QStringLiteral( "statAccuracy" ), QStringLiteral( "Estimated" ) );
    xml.writeTextElement( QStringLiteral( "cumulativeCutLower" ), QStringLiteral( "0.02" ) );
    xml.writeTextElement( QStringLiteral( "cumulativeCutUpper" ), QStringLiteral( "0.98" ) );
    xml.writeTextElement( QStringLiteral( "stdDevFactor" ), QStringLiteral( "2" ) );
    xml.writeEndElement();
    xml.writeStartElement( QStringLiteral( "colorPalette" ) );
    // Entries keep the order of the list, and an empty list gives an empty palette. The mask keeps
    // 24 bits and the padding gives six digits, so 0x00FF7F becomes "#00ff7f" and not "#ff7f". The
    // writer escapes characters such as "&" and "<" in names.
    for ( const MapClass &mapClass : classes )
      emptyElement( xml, QStringLiteral( "paletteEntry" ),
                    { { QStringLiteral( "color" ), QStringLiteral( "#%1" ).arg( mapClass.colour & 0xffffff, 6, 16, QLatin1Char( '0' ) ) },
                      { QStringLiteral( "alpha" ), QStringLiteral( "255" ) },
                      { QStringLiteral( "label" ), mapClass.name },
                      { QStringLiteral( "value" ), QString::number( mapClass.code ) } } );
    xml.writeEndElement();
    xml.writeEndElement();
  }
} // namespace

QString mapStylePath( const QString &rasterPath )
{
  // QGIS's own rule for a layer's default style (QgsMapLayer::styleURI()).
  const QFileInfo raster( rasterPath );
  // Only the last suffix is cut: "map.v2.tif" gives "map.v2.qml". A relative path is resolved
  // against the current directory.
  return raster.absolutePath() + QStringLiteral( "/" ) + raster.completeBaseName() + QStringLiteral( ".qml" );
}

QByteArray mapStyle( const QList<MapClass> &classes )
{
  // The writer keeps a pointer to this array, so the array is declared first and outlives it.
  QByteArray text;
  QXmlStreamWriter xml( &text );
  xml.setAutoFormatting( true );
  xml.setAutoFormattingIndent( 2 );
  // The declaration is written verbatim, and without a writeStartDocument() call the text begins
  // with it rather than with an XML header.
  xml.writeDTD( QStringLiteral( "<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>" ) );
  xml.writeStartElement( QStringLiteral( "qgis" ) );
  xml.writeAttribute( QStringLiteral( "version" ), Qgis::version() );
  xml.writeAttribute( QStringLiteral( "styleCategories" ), QStringLiteral( "AllStyleCategories" ) );
  // With this flag at 0 the two scale limits below do not hide the layer.
  xml.writeAttribute( QStringLiteral( "hasScaleBasedVisibilityFlag" ), QStringLiteral( "0" ) );
  xml.writeAttribute( QStringLiteral( "maxScale" ), QStringLiteral( "0" ) );
  xml.writeAttribute( QStringLiteral( "minScale" ), QStringLiteral( "1e+08" ) );
  writeLayerDefaults( xml );

  xml.writeStartElement( QStringLiteral( "pipe" ) );
  xml.writeStartElement( QStringLiteral( "provider" ) );
  // Class codes cannot be averaged: halfway between 1 and 3 lies 2, which is another class.
  // Nearest neighbour is therefore named for both zoom directions.
  emptyElement( xml, QStringLiteral( "resampling" ),
                { { QStringLiteral( "zoomedInResamplingMethod" ), QStringLiteral( "nearestNeighbour" ) },
                  { QStringLiteral( "zoomedOutResamplingMethod" ), QStringLiteral( "nearestNeighbour" ) },
                  { QStringLiteral( "enabled" ), QStringLiteral( "false" ) },
                  { QStringLiteral( "maxOversampling" ), QStringLiteral( "2" ) } } );
  xml.writeEndElement();
  writeRenderer( xml, classes );
  // Gamma 1 with contrast and brightness 0 changes nothing, so the map shows the palette's own
  // colours.
  emptyElement( xml, QStringLiteral( "brightnesscontrast" ),
                { { QStringLiteral( "gamma" ), QStringLiteral( "1" ) },
                  { QStringLiteral( "contrast" ), QStringLiteral( "0" ) },
                  { QStringLiteral( "brightness" ), QStringLiteral( "0" ) } } );
  // Also neutral: the colorize red, green, blue and strength values do nothing while colorizeOn is
  // 0.
  emptyElement( xml, QStringLiteral( "huesaturation" ),
                { { QStringLiteral( "grayscaleMode" ), QStringLiteral( "0" ) },
                  { QStringLiteral( "colorizeGreen" ), QStringLiteral( "128" ) },
                  { QStringLiteral( "colorizeStrength" ), QStringLiteral( "100" ) },
                  { QStringLiteral( "saturation" ), QStringLiteral( "0" ) },
                  { QStringLiteral( "colorizeOn" ), QStringLiteral( "0" ) },
                  { QStringLiteral( "colorizeRed" ), QStringLiteral( "255" ) },
                  { QStringLiteral( "colorizeBlue" ), QStringLiteral( "128" ) },
                  { QStringLiteral( "invertColors" ), QStringLiteral( "0" ) } } );
  emptyElement( xml, QStringLiteral( "rasterresampler" ), { { QStringLiteral( "maxOversampling" ), QStringLiteral( "2" ) } } );
  xml.writeTextElement( QStringLiteral( "resamplingStage" ), QStringLiteral( "resamplingFilter" ) );
  // Closes pipe; the blend mode belongs to the layer, directly under qgis.
  xml.writeEndElement();
  xml.writeTextElement( QStringLiteral( "blendMode" ), QStringLiteral( "0" ) );
  xml.writeEndElement();
  xml.writeEndDocument();
  return text;
}

StepResult writeMapStyle( const QString &path, const QList<MapClass> &classes, const QString &name )
{
  QFile file( path );
  const QByteArray text = mapStyle( classes );
  // The conditions run in order and stop at the first failure. The byte count is compared because
  // a write may be partial, and the flush brings errors held back by Qt's buffer to light here.
  if ( !file.open( QIODevice::WriteOnly | QIODevice::Truncate ) || file.write( text ) != text.size() || !file.flush() )
    return StepResult::failure( EngineText::tr( "Cannot write the style file %1: %2" ).arg( QDir::toNativeSeparators( name ), file.errorString() ) );
  file.close();
  // close() returns nothing, so a failure while closing shows only in error().
  if ( file.error() != QFileDevice::NoError )
    return StepResult::failure( EngineText::tr( "Cannot write the style file %1: %2" ).arg( QDir::toNativeSeparators( name ), file.errorString() ) );
  return StepResult();
}
