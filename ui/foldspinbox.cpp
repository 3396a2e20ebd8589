#include "foldspinbox.h"

#include "runplan.h"

FoldSpinBox::FoldSpinBox( QWidget *parent )
  : QSpinBox( parent )
{
  setRange( 0, maxValidationFolds() );
  setSpecialValueText( tr( "off" ) );
  // Arrows and typed text never give 1 (see stepBy and validate); this catches setValue( 1 ).
  connect( this, qOverload<int>( &QSpinBox::valueChanged ), this, [this]( int value ) {
    if ( value == 1 )
      setValue( 2 );
  } );
}

void FoldSpinBox::stepBy( int steps )
{
  int target = value() + steps * singleStep();
  // Up from "off" goes to the fewest folds there can be; down from them, to "off".
  if ( target == 1 )
    target = value() < 1 ? 2 : 0;
  setValue( target );
  selectAll();
}

QValidator::State FoldSpinBox::validate( QString &input, int &pos ) const
{
  const QValidator::State state = QSpinBox::validate( input, pos );
  // "1" may still become "10" and more; it is never a value of its own.
  if ( state == QValidator::Acceptable && valueFromText( input ) == 1 )
    return QValidator::Intermediate;
  return state;
}

void FoldSpinBox::fixup( QString &input ) const
{
  QSpinBox::fixup( input );
  if ( input.trimmed() == QLatin1String( "1" ) )
    input = textFromValue( 2 );
}
