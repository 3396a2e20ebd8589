/*
 * Gathers each band's no-data value as a float and as a byte, so that both forms of isNoData() can
 * test pixels, with a fallback for bands that have none.
 */
#include "nodatavalues.h"

#include <cmath>

#include <QSettings>

const char *const NO_DATA_KEY = "noDataValue";

std::optional<double> NoDataValues::fromSettings()
{
  const QSettings settings( QStringLiteral( "Ostrevia" ), QStringLiteral( "Arbolux" ) );
  bool ok = false;
  // Empty text does not parse as a number, so an absent key ends as none too.
  const double value = settings.value( QLatin1String( NO_DATA_KEY ) ).toString().trimmed().toDouble( &ok );
  return ok ? std::optional<double>( value ) : std::nullopt;
}

NoDataValues NoDataValues::fromDataset( GDALDataset *dataset, std::optional<double> fallback )
{
  NoDataValues noData;
  if ( !dataset )
    return noData;
  for ( int b = 1; b <= dataset->GetRasterCount(); ++b )
  {
    GDALRasterBand *band = dataset->GetRasterBand( b );
    int has = 0;
    double value = band->GetNoDataValue( &has );
    if ( !has && fallback )
    {
      has = 1;
      value = *fallback;
    }
    // NaN equals nothing, so it is not stored for comparison; the float test catches NaN itself.
    const bool isNaN = has && std::isnan( value );
    noData.mHas.push_back( has && !isNaN );
    noData.mValues.push_back( has && !isNaN ? static_cast<float>( value ) : 0.0f );
    // 255 is kept as a byte; -9999 and 0.5 give -1.
    noData.mBytes.push_back( has && !isNaN && value >= 0 && value <= 255 && value == std::floor( value ) ? static_cast<int>( value ) : -1 );
    noData.mHasValues = noData.mHasValues || has;
    if ( GDALDataTypeIsFloating( band->GetRasterDataType() ) )
      noData.mMayHoldNaN = true;
  }
  return noData;
}
