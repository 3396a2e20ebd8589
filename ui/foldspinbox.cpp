#include "foldspinbox.h"

#include "runoptions.h"

namespace
{
  //! The fewest folds there can be; values between 0 and it are none.
  int fewestFolds()
  {
    return static_cast<int>( RunOptions::rowOf( RunOption::Folds ).minimum );
  }
} // namespace

FoldSpinBox::FoldSpinBox( QWidget *parent )
  : QSpinBox( parent )
{
  setRange( 0, maxValidationFolds() );
  setSpecialValueText( tr( "off" ) );
  // Arrows and typed text never give 1 (see stepBy and validate); this catches setValue( 1 ).
  connect( this, qOverload<int>( &QSpinBox::valueChanged ), this, [this]( int value ) {
    if ( value > 0 && value < fewestFolds() )
      setValue( fewestFolds() );
  } );
}

void FoldSpinBox::stepBy( int steps )
{
  int target = value() + steps * singleStep();
  // Up from "off" goes to the fewest folds there can be; down from them, to "off".
  if ( target > 0 && target < fewestFolds() )
    target = value() < fewestFolds() ? fewestFolds() : 0;
  setValue( target );
  selectAll();
}

QValidator::State FoldSpinBox::validate( QString &input, int &pos ) const
{
  const QValidator::State state = QSpinBox::validate( input, pos );
  // "1" may still become "10" and more; it is never a value of its own.
  const int typed = valueFromText( input );
  if ( state == QValidator::Acceptable && typed > 0 && typed < fewestFolds() )
    return QValidator::Intermediate;
  return state;
}

void FoldSpinBox::fixup( QString &input ) const
{
  QSpinBox::fixup( input );
  bool ok = false;
  const int typed = input.trimmed().toInt( &ok );
  if ( ok && typed > 0 && typed < fewestFolds() )
    input = textFromValue( fewestFolds() );
}
