/*
 * Turns band 1 of a raster into a small PNG held in memory. The band is read straight into a
 * reduced byte buffer, each byte is looked up in a 256-entry colour table built from the classes,
 * and the coloured pixels are encoded. Each failure returns an empty array and fills the error
 * text if the caller gave a place for it.
 */
#include "mapthumbnail.h"

#include <algorithm>
#include <array>
#include <vector>

#include <gdal_priv.h>
#include <opencv2/imgcodecs.hpp>

#include "gdalerror.h"

namespace
{
  constexpr unsigned int NO_CLASS = 0xdddddd;

  //! Each byte value's colour as 0xRRGGBB.
  std::array<unsigned int, 256> palette( const QList<MapClass> &classes )
  {
    std::array<unsigned int, 256> colours;
    colours.fill( NO_CLASS );
    if ( classes.isEmpty() )
    {
      // White to red over 0..100 %, as the probability's style.
      for ( int v = 0; v <= 100; ++v )
      {
        // Green and blue fall together while red stays full: 50 gives 255 - 127 = 128, so
        // 0xff8080. Values above 100 keep the grey.
        const unsigned int fade = static_cast<unsigned int>( 255 - v * 255 / 100 );
        colours[static_cast<size_t>( v )] = 0xff0000u | fade << 8 | fade;
      }
      return colours;
    }
    for ( const MapClass &c : classes )
    {
      // 255 is left out so that it stays grey even if a class claims it; of two classes with one
      // code, the later wins.
      if ( c.code >= 0 && c.code < 255 )
        colours[static_cast<size_t>( c.code )] = c.colour;
    }
    return colours;
  }
} // namespace

QByteArray MapThumbnail::png( const QString &path, const QList<MapClass> &classes, int longestSide, QString *error )
{
  const GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  if ( !ds || ds->GetRasterCount() < 1 )
  {
    if ( error )
      *error = lastGdalError();
    return QByteArray();
  }
  const int width = ds->GetRasterXSize();
  const int height = ds->GetRasterYSize();
  // Capped at 1, so a small map is not enlarged. The sides are truncated but kept at 1 or more:
  // 1024 x 2 pixels with a longest side of 256 become 256 x 1, not 256 x 0.
  const double scale = std::min( 1.0, static_cast<double>( longestSide ) / std::max( width, height ) );
  const int w = std::max( 1, static_cast<int>( width * scale ) );
  const int h = std::max( 1, static_cast<int>( height * scale ) );
  std::vector<GByte> values( static_cast<size_t>( w ) * static_cast<size_t>( h ) );
  GDALRasterIOExtraArg extra;
  INIT_RASTERIO_EXTRA_ARG( extra );
  // Values may be class codes, so blending neighbours would make up codes that are not in the map.
  extra.eResampleAlg = GRIORA_NearestNeighbour;
  if ( ds->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, width, height, values.data(), w, h, GDT_Byte, 0, 0, &extra ) != CE_None )
  {
    if ( error )
      *error = lastGdalError();
    return QByteArray();
  }
  const std::array<unsigned int, 256> colours = palette( classes );
  cv::Mat image( h, w, CV_8UC3 );
  for ( int y = 0; y < h; ++y )
  {
    for ( int x = 0; x < w; ++x )
    {
      const unsigned int c = colours[values[static_cast<size_t>( y ) * static_cast<size_t>( w ) + static_cast<size_t>( x )]];
      // OpenCV stores pixels as blue, green, red, hence the lowest byte first: 0xff8000 becomes
      // (0x00, 0x80, 0xff).
      image.at<cv::Vec3b>( y, x ) = cv::Vec3b( c & 0xff, c >> 8 & 0xff, c >> 16 & 0xff );
    }
  }
  std::vector<uchar> encoded;
  if ( !cv::imencode( ".png", image, encoded ) )
  {
    if ( error )
      *error = QStringLiteral( "PNG encoding failed" );
    return QByteArray();
  }
  return QByteArray( reinterpret_cast<const char *>( encoded.data() ), static_cast<int>( encoded.size() ) );
}
