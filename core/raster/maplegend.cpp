/*
 * Carries class codes, names and colours between a ClassLegend, a GDAL band and a raster on disk.
 * The overloads that take a path open the dataset and hand band 1 to the overloads that take a
 * band, where the real work is done. A class code is the index into both the colour table and the
 * category names, so writing and reading must keep to that same index.
 */
#include "maplegend.h"

#include <algorithm>

#include <QVector>

#include <cpl_error.h>
#include <cpl_string.h>

#include "classlegend.h"
#include "enginetext.h"
#include "gdalerror.h"
#include "nodatavalues.h"

namespace
{
  constexpr int VALUES = 256;
} // namespace

QList<MapClass> mapClasses( const ClassLegend &legend )
{
  QList<MapClass> classes;
  for ( const ClassLegend::Entry &entry : legend.entries() )
    classes << MapClass { entry.code, entry.name.isEmpty() ? QString::number( entry.code ) : entry.name, ClassLegend::colourOf( entry.code ) };
  return classes;
}

bool writeMapClasses( GDALRasterBand *band, const QList<MapClass> &classes, QString *error )
{
  GDALColorTable colours;
  const GDALColorEntry none { 0, 0, 0, 0 };
  // Setting entry 255 makes the table 256 long, and values that no class claims stay transparent
  // black.
  for ( int value = 0; value < VALUES; ++value )
    colours.SetColorEntry( value, &none );
  int highest = -1;
  for ( const MapClass &mapClass : classes )
  {
    // The no-data value is refused as a class, since it would otherwise get an opaque colour. So
    // highest never passes 254.
    if ( mapClass.code < 0 || mapClass.code >= VALUES || mapClass.code == NoDataValues::mapValue() )
      continue;
    // 0x1E90FF splits into 30, 144 and 255.
    const GDALColorEntry colour { static_cast<short>( mapClass.colour >> 16 & 0xff ), static_cast<short>( mapClass.colour >> 8 & 0xff ),
                                  static_cast<short>( mapClass.colour & 0xff ), 255 };
    colours.SetColorEntry( mapClass.code, &colour );
    highest = std::max( highest, mapClass.code );
  }
  // Codes 1 and 3 give four names, with 0 and 2 empty; no accepted class gives an empty list.
  QVector<QByteArray> names( highest + 1 );
  for ( const MapClass &mapClass : classes )
  {
    // When a code comes twice, the later class wins, as it does for the colour.
    if ( mapClass.code >= 0 && mapClass.code <= highest )
      names[mapClass.code] = mapClass.name.toUtf8();
  }
  CPLStringList list;
  for ( const QByteArray &name : std::as_const( names ) )
    list.AddString( name.constData() );

  CPLErrorReset();
  if ( band->SetColorTable( &colours ) != CE_None || band->SetCategoryNames( list.List() ) != CE_None ||
       band->SetNoDataValue( NoDataValues::mapValue() ) != CE_None )
  {
    *error = lastGdalError();
    return false;
  }
  return true;
}

StepResult writeMapClasses( const QString &path, const QList<MapClass> &classes, const QString &name )
{
  CPLErrorReset();
  GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE | GDAL_OF_VERBOSE_ERROR ) );
  QString error;
  if ( !dataset || dataset->GetRasterCount() < 1 )
    error = dataset ? EngineText::tr( "it has no band" ) : lastGdalError();
  else if ( writeMapClasses( dataset->GetRasterBand( 1 ), classes, &error ) )
  {
    // Closing writes the colour table into the file and the names beside it.
    CPLErrorReset();
    dataset.reset();
    // Closing through reset() returns no status, so the error state cleared just before it is what
    // tells of a failure.
    if ( CPLGetLastErrorType() >= CE_Failure )
      error = lastGdalError();
  }
  if ( !error.isEmpty() )
    return StepResult::failure( EngineText::tr( "Cannot write the classes' colours and names on %1: %2" ).arg( name, error ) );
  return StepResult();
}

QList<MapClass> readMapClasses( GDALRasterBand *band )
{
  QList<MapClass> classes;
  const GDALColorTable *colours = band ? band->GetColorTable() : nullptr;
  if ( !colours )
    return classes;
  int hasNoData = 0;
  const double noData = band->GetNoDataValue( &hasNoData );
  // The list belongs to the band and must not be freed; a null list counts as 0 names.
  char **names = band->GetCategoryNames();
  const int nameCount = CSLCount( names );
  for ( int value = 0; value < VALUES; ++value )
  {
    if ( hasNoData && noData == value )
      continue;
    const QString name = value < nameCount ? QString::fromUtf8( names[value] ) : QString();
    const GDALColorEntry *colour = colours->GetColorEntry( value );
    // Once there are names, alpha no longer counts: names at 1 and 3 alone give just those two
    // classes.
    const bool shown = nameCount > 0 ? !name.isEmpty() : colour && colour->c4 != 0;
    if ( !shown )
      continue;
    const unsigned int rgb = colour ? static_cast<unsigned int>( colour->c1 << 16 | colour->c2 << 8 | colour->c3 ) : 0;
    classes << MapClass { value, name.isEmpty() ? QString::number( value ) : name, rgb };
  }
  return classes;
}

QList<MapClass> readMapClasses( const QString &path )
{
  // Destruction runs in reverse order, so the dataset closes while errors are still quiet, and the
  // caller's error state comes back last.
  const CPLErrorStateBackuper errorState;
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  const GDALDatasetUniquePtr dataset( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  if ( !dataset || dataset->GetRasterCount() < 1 )
    return QList<MapClass>();
  return readMapClasses( dataset->GetRasterBand( 1 ) );
}
