/*
 * Builds a fixed dialog from compile-time version strings, library version queries and the path
 * from readmePath(), all formatted into one rich-text label beside an icon. The label opens the
 * README link itself and the Close button rejects the dialog, so no further slots are needed.
 * Widgets and layouts end up owned by the dialog and go with it.
 */
#include "aboutdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <gdal.h>
#include <opencv2/core/version.hpp>

#include <qgis.h>

#include "arboluxversion.h"

AboutDialog::AboutDialog( QWidget *parent )
  : QDialog( parent )
{
  setObjectName( QStringLiteral( "AboutDialog" ) );
  setWindowTitle( tr( "About Arbolux" ) );

  auto *icon = new QLabel( this );
  icon->setObjectName( QStringLiteral( "iconLabel" ) );
  icon->setPixmap( QIcon( QStringLiteral( ":/classifier/icons/classifier.png" ) ).pixmap( 48, 48 ) );
  icon->setAlignment( Qt::AlignTop | Qt::AlignHCenter );

  const QString readme = readmePath();
  // The five texts are substituted in one pass, so a percent sign and digit inside an inserted
  // text, for instance in the README path, is not taken for another placeholder.
  const QString html =
    QStringLiteral( "<h3>%1</h3><p>%2</p><p>%3</p><p>%4</p><p>%5</p>" )
      .arg( tr( "Arbolux %1" ).arg( QStringLiteral( ARBOLUX_VERSION ) ),
            tr( "Arbolux classifies raster imagery into where a class is present and where it is absent. You choose one or more "
                "rasters, vector layers whose points, lines or polygons mark where the class is present and where it is absent, "
                "and an output GeoTIFF. Arbolux samples every band under those features, trains an OpenCV decision tree or "
                "random forest on the samples and writes a one-band 8-bit GeoTIFF on the input's grid: 1 where it predicts the "
                "class, 0 elsewhere. It can keep the training points, median-filter the result and add it to the map. The same "
                "classification runs without QGIS as the command arbolux-classify." ),
            tr( "Licence: GNU General Public License, version 2 or later." ),
            tr( "Built with QGIS %1, Qt %2, GDAL %3 and OpenCV %4." )
              .arg( Qgis::version(), QStringLiteral( QT_VERSION_STR ), QString::fromLatin1( GDALVersionInfo( "RELEASE_NAME" ) ), QStringLiteral( CV_VERSION ) ),
            tr( "Read me: %1" ).arg( QStringLiteral( "<a href=\"%1\">%2</a>" ).arg( QUrl::fromLocalFile( readme ).toString(), readme.toHtmlEscaped() ) ) );

  auto *textLabel = new QLabel( html, this );
  textLabel->setObjectName( QStringLiteral( "textLabel" ) );
  textLabel->setTextFormat( Qt::RichText );
  textLabel->setWordWrap( true );
  // The label hands a clicked link to the desktop's handler instead of emitting linkActivated().
  textLabel->setOpenExternalLinks( true );
  textLabel->setTextInteractionFlags( Qt::TextBrowserInteraction );
  // A word-wrapped label can shrink to a narrow, tall column; the minimum keeps the paragraph
  // readable.
  textLabel->setMinimumWidth( 420 );

  auto *buttonBox = new QDialogButtonBox( QDialogButtonBox::Close, Qt::Horizontal, this );
  buttonBox->setObjectName( QStringLiteral( "buttonBox" ) );
  // Close has the reject role, so pressing it emits rejected() and not accepted().
  connect( buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject );

  auto *top = new QHBoxLayout;
  top->addWidget( icon );
  // The stretch factor gives any extra width to the text, while the icon keeps its size.
  top->addWidget( textLabel, 1 );
  auto *layout = new QVBoxLayout( this );
  layout->addLayout( top );
  layout->addWidget( buttonBox );
}

QString AboutDialog::readmePath()
{
  const QString installed = QStringLiteral( ARBOLUX_README_INSTALLED );
  const QString source = QStringLiteral( ARBOLUX_README_SOURCE );
  // The source copy is used only if it exists and the installed one does not. With both present
  // the installed one wins; with neither, its path is still returned, so callers cannot assume
  // that the file exists.
  if ( !QFileInfo::exists( installed ) && QFileInfo::exists( source ) )
    return source;
  return installed;
}
