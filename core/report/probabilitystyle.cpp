/*
 * Builds a QGIS layer style as XML in memory and writes it to a file. The style draws band 1 in a
 * colour ramp from white at 0 to red at 100, with the range fixed in the text, so no raster is
 * read. The writer emits elements in call order, so attributes must directly follow their start
 * element and each start needs its matching end.
 */
#include "probabilitystyle.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

#include <qgis.h>

#include "enginetext.h"

QByteArray ProbabilityStyle::qml()
{
  QByteArray text;
  QXmlStreamWriter xml( &text );
  xml.setAutoFormatting( true );
  xml.setAutoFormattingIndent( 2 );
  xml.writeDTD( QStringLiteral( "<!DOCTYPE qgis PUBLIC 'http://mrcc.com/qgis.dtd' 'SYSTEM'>" ) );
  xml.writeStartElement( QStringLiteral( "qgis" ) );
  xml.writeAttribute( QStringLiteral( "version" ), Qgis::version() );
  // Limits the style to symbology, so that loading it leaves a layer's other settings alone.
  xml.writeAttribute( QStringLiteral( "styleCategories" ), QStringLiteral( "Symbology" ) );
  xml.writeStartElement( QStringLiteral( "pipe" ) );
  xml.writeStartElement( QStringLiteral( "rasterrenderer" ) );
  xml.writeAttribute( QStringLiteral( "type" ), QStringLiteral( "singlebandpseudocolor" ) );
  xml.writeAttribute( QStringLiteral( "band" ), QStringLiteral( "1" ) );
  xml.writeAttribute( QStringLiteral( "opacity" ), QStringLiteral( "1" ) );
  xml.writeAttribute( QStringLiteral( "alphaBand" ), QStringLiteral( "-1" ) );
  xml.writeAttribute( QStringLiteral( "classificationMin" ), QStringLiteral( "0" ) );
  xml.writeAttribute( QStringLiteral( "classificationMax" ), QStringLiteral( "100" ) );
  xml.writeAttribute( QStringLiteral( "nodataColor" ), QString() );
  xml.writeStartElement( QStringLiteral( "minMaxOrigin" ) );
  // With no limits origin, QGIS keeps the 0 to 100 given here instead of deriving a range from the
  // raster's statistics.
  xml.writeTextElement( QStringLiteral( "limits" ), QStringLiteral( "None" ) );
  xml.writeTextElement( QStringLiteral( "extent" ), QStringLiteral( "WholeRaster" ) );
  xml.writeTextElement( QStringLiteral( "statAccuracy" ), QStringLiteral( "Estimated" ) );
  xml.writeEndElement();
  xml.writeStartElement( QStringLiteral( "rastershader" ) );
  xml.writeStartElement( QStringLiteral( "colorrampshader" ) );
  // QGIS blends linearly between the two items below, so 50 is drawn halfway between white and
  // red.
  xml.writeAttribute( QStringLiteral( "colorRampType" ), QStringLiteral( "INTERPOLATED" ) );
  xml.writeAttribute( QStringLiteral( "classificationMode" ), QStringLiteral( "1" ) );
  xml.writeAttribute( QStringLiteral( "clip" ), QStringLiteral( "0" ) );
  xml.writeAttribute( QStringLiteral( "minimumValue" ), QStringLiteral( "0" ) );
  xml.writeAttribute( QStringLiteral( "maximumValue" ), QStringLiteral( "100" ) );
  for ( const auto &[value, colour] : { std::pair<const char *, const char *> { "0", "#ffffff" }, { "100", "#ff0000" } } )
  {
    // An empty element takes the attributes written next and closes itself, so the loop needs no
    // end call.
    xml.writeEmptyElement( QStringLiteral( "item" ) );
    xml.writeAttribute( QStringLiteral( "value" ), QLatin1String( value ) );
    xml.writeAttribute( QStringLiteral( "color" ), QLatin1String( colour ) );
    xml.writeAttribute( QStringLiteral( "alpha" ), QStringLiteral( "255" ) );
    xml.writeAttribute( QStringLiteral( "label" ), QStringLiteral( "%1 %" ).arg( QLatin1String( value ) ) );
  }
  // The five ends close, in turn, colorrampshader, rastershader, rasterrenderer, pipe and qgis;
  // minMaxOrigin was closed above.
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return text;
}

// The file is opened at the path, while the name appears only in the failure message.
StepResult ProbabilityStyle::write( const QString &path, const QString &name )
{
  QFile file( path );
  const QByteArray text = qml();
  // The flush is part of the test because QFile buffers its writes: a full disk may show only when
  // the buffer goes out, and close() returns no result.
  if ( !file.open( QIODevice::WriteOnly | QIODevice::Truncate ) || file.write( text ) != text.size() || !file.flush() )
    return StepResult::failure( EngineText::tr( "Cannot write the style file %1: %2" ).arg( QDir::toNativeSeparators( name ), file.errorString() ) );
  file.close();
  return StepResult();
}
