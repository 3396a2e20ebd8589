// The dialog's size on the screen. The form scrolls, with the two bars and the buttons fixed below
// it, so that OK, Close, Cancel and the bars stay in reach on a small screen with every group open;
// the dialog opens as tall as its form, but no taller than the screen it opens on.

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

#include "classifierdialog.h"

namespace
{
  //! Rows of the raster and layer lists: a few, more for a project with more layers, and they scroll past that.
  constexpr int MIN_LIST_ROWS = 3;
  constexpr int MAX_LIST_ROWS = 6;

  /**
   * The window manager's frame is not known before the first show; Qt's own placement of a dialog
   * allows 40 pixels for a title bar.
   */
  constexpr int FRAME_HEIGHT = 40;
  constexpr int FRAME_WIDTH = 10;
} // namespace

void ClassifierDialog::setUpScrollingForm()
{
  scrollAreaWidgetContents->installEventFilter( this );
  for ( QListWidget *list : { rastersList, lstTrainingLayers, lstValidationLayers } )
    list->setSizePolicy( list->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed );
}

bool ClassifierDialog::eventFilter( QObject *watched, QEvent *event )
{
  // An opened group or a longer layer name may widen the form.
  if ( watched == scrollAreaWidgetContents && event->type() == QEvent::LayoutRequest )
    updateFormWidth();
  return QDialog::eventFilter( watched, event );
}

void ClassifierDialog::updateFormWidth()
{
  // Room for the vertical scroll bar is kept, so that its showing never hides a widget's edge.
  // The width only grows: measured before the first show, while the collapsed groups still count
  // their contents, it is the width of the form with every group open, so that opening one later
  // never pushes the dialog off the screen.
  const int width = scrollAreaWidgetContents->minimumSizeHint().width() + scrollArea->verticalScrollBar()->sizeHint().width() + 2 * scrollArea->frameWidth();
  if ( width > scrollArea->minimumWidth() )
    scrollArea->setMinimumWidth( width );
}

void ClassifierDialog::updateListHeights()
{
  for ( QListWidget *list : { rastersList, lstTrainingLayers, lstValidationLayers } )
  {
    const int rows = std::clamp( list->count(), MIN_LIST_ROWS, MAX_LIST_ROWS );
    const int rowHeight = list->count() > 0 ? list->sizeHintForRow( 0 ) : list->fontMetrics().height() + 4;
    list->setFixedHeight( rows * rowHeight + 2 * list->frameWidth() );
  }
}

void ClassifierDialog::fitToScreen()
{
  // A dialog without a parent opens on the screen under the mouse, as QDialog places it.
  QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::screenAt( QCursor::pos() );
  if ( !screen )
    screen = this->screen();
  if ( !screen )
    return;
  const QRect available = screen->availableGeometry();

  layout()->activate();
  // The form at its full height, plus what surrounds the scroll area: margins, bars, buttons.
  const int around = sizeHint().height() - scrollArea->sizeHint().height();
  const int wantedHeight = around + scrollAreaWidgetContents->sizeHint().height() + 2 * scrollArea->frameWidth();
  const int wantedWidth = std::max( { width(), sizeHint().width(), minimumSizeHint().width() } );
  const QSize fitted( std::min( wantedWidth, available.width() - FRAME_WIDTH ), std::min( wantedHeight, available.height() - FRAME_HEIGHT ) );
  resize( fitted.expandedTo( minimumSizeHint() ) );
}

void ClassifierDialog::showEvent( QShowEvent *event )
{
  // Before QDialog centres the dialog, so that it centres the size that fits.
  if ( !mFitted && !event->spontaneous() )
  {
    mFitted = true;
    updateListHeights();
    fitToScreen();
  }
  QDialog::showEvent( event );
}

void ClassifierDialog::setInputsEnabled( bool enabled )
{
  // The whole form: each control keeps the enabled state it had of its own once the form is back.
  scrollAreaWidgetContents->setEnabled( enabled );
}
