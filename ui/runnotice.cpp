/*
 * Builds the closing message of a run and delivers it to the log panel and the message bar. A
 * notice starts as a success or as an end without a result, may then take advice, which changes
 * its level, and is published last, since publishing reads the fields as they stand. The filled
 * fields decide which buttons the bar entry gets; the log entry is written even without a bar.
 */
#include "runnotice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <qgsmessagebar.h>
#include <qgsmessagebaritem.h>
#include <qgsmessagelog.h>

#include "companionpath.h"

namespace
{
  const QString TAG = QStringLiteral( "Arbolux" );

  // RunNotice is no QObject and has no tr() of its own, so this one looks texts up under the
  // context "RunNotice".
  QString tr( const char *text )
  {
    return QCoreApplication::translate( "RunNotice", text );
  }
} // namespace

RunNotice RunNotice::forSuccess( const QString &outputPath, double seconds )
{
  RunNotice notice;
  notice.level = Qgis::MessageLevel::Success;
  const QFileInfo file( outputPath );
  // One decimal is kept: 12.34 seconds read as "12.3 s".
  notice.text = tr( "classified %1 in %2 s" ).arg( file.fileName(), QString::number( seconds, 'f', 1 ) );
  notice.folder = file.absolutePath();
  // A run that applies a saved model writes no report, and removes the page an earlier run left.
  const QString page = companionPath( outputPath, QStringLiteral( "_report.html" ) );
  if ( QFileInfo( page ).isFile() )
    notice.reportPage = page;
  return notice;
}

RunNotice RunNotice::forEnd( const QString &message, bool cancelled )
{
  // Folder, report and page stay empty, so publish() gives this notice an entry without buttons.
  RunNotice notice;
  notice.level = cancelled ? Qgis::MessageLevel::Info : Qgis::MessageLevel::Critical;
  notice.text = message;
  return notice;
}

void RunNotice::addAdvice( const QStringList &advice )
{
  // Without this return, an empty list would turn a success into a warning.
  if ( advice.isEmpty() )
    return;
  details << advice;
  level = Qgis::MessageLevel::Warning;
}

QString RunNotice::fullText() const
{
  return details.isEmpty() ? text : text + QLatin1Char( '\n' ) + details.join( QLatin1Char( '\n' ) );
}

QgsMessageBarItem *RunNotice::publish( QgsMessageBar *bar ) const
{
  // The log gets the whole report, while the bar entry shows only the text and details and leaves
  // the report to a button.
  logArboluxMessage( report.isEmpty() ? fullText() : fullText() + QLatin1Char( '\n' ) + report, level );
  if ( !bar )
    return nullptr;

  QgsMessageBarItem *item = nullptr;
  if ( folder.isEmpty() && report.isEmpty() && reportPage.isEmpty() )
  {
    // The final 0 sets no timeout, so the entry does not close by itself.
    item = new QgsMessageBarItem( TAG, fullText(), level, 0 );
  }
  else
  {
    auto *buttons = new QWidget;
    auto *layout = new QHBoxLayout( buttons );
    layout->setContentsMargins( 0, 0, 0, 0 );
    if ( !report.isEmpty() )
    {
      auto *detailsButton = new QPushButton( tr( "Details" ), buttons );
      detailsButton->setObjectName( QStringLiteral( "btnReportDetails" ) );
      detailsButton->setToolTip( tr( "Shows the accuracy report of the run" ) );
      // The click may come after this notice is gone, so the lambda holds its own copy.
      const QString reportText = report;
      QObject::connect( detailsButton, &QPushButton::clicked, detailsButton, [detailsButton, reportText] {
        // Parented to the window rather than the button, so that closing the bar entry leaves an
        // open report in place; show() does not block, and the box deletes itself when closed.
        auto *box = new QMessageBox( QMessageBox::Information, tr( "Arbolux accuracy report" ), reportText, QMessageBox::Close, detailsButton->window() );
        box->setObjectName( QStringLiteral( "arboluxReportDetails" ) );
        box->setAttribute( Qt::WA_DeleteOnClose );
        box->setTextInteractionFlags( Qt::TextSelectableByMouse );
        box->show();
      } );
      layout->addWidget( detailsButton );
    }
    if ( !reportPage.isEmpty() )
    {
      auto *pageButton = new QPushButton( tr( "Open report" ), buttons );
      pageButton->setObjectName( QStringLiteral( "btnOpenReport" ) );
      pageButton->setToolTip( QDir::toNativeSeparators( reportPage ) );
      const QUrl page = QUrl::fromLocalFile( reportPage );
      QObject::connect( pageButton, &QPushButton::clicked, pageButton, [page] { QDesktopServices::openUrl( page ); } );
      layout->addWidget( pageButton );
    }
    if ( !folder.isEmpty() )
    {
      auto *button = new QPushButton( tr( "Open folder" ), buttons );
      button->setObjectName( QStringLiteral( "btnOpenFolder" ) );
      button->setToolTip( QDir::toNativeSeparators( folder ) );
      const QUrl url = QUrl::fromLocalFile( folder );
      QObject::connect( button, &QPushButton::clicked, button, [url] { QDesktopServices::openUrl( url ); } );
      layout->addWidget( button );
    }
    item = new QgsMessageBarItem( TAG, fullText(), buttons, level, 0 );
  }
  item->setObjectName( QStringLiteral( "arboluxRunNotice" ) );
  // The bar owns the item from here on; the returned pointer only lets the caller take the entry
  // down later.
  bar->pushItem( item );
  return item;
}

void logArboluxMessage( const QString &message, Qgis::MessageLevel level )
{
  // Problems make the log panel's button call for attention; other notices are only recorded.
  const bool notify = level == Qgis::MessageLevel::Warning || level == Qgis::MessageLevel::Critical;
  QgsMessageLog::logMessage( message, TAG, level, notify );
}
