/*
 * Turns the rows of the option table into translated sentences and into success or failure, and
 * reaches the parameter fields through their enumerators. A value passes from
 * ModelParameters::check() through checkValue() to the OptionSpec row of its parameter, where
 * accepts() decides and refusal() words the failure. Validation and comparison both loop over
 * parameters() and read the fields through value(), so a parameter takes part in them only when it
 * is in that list and in the switches.
 */
#include "modelparameters.h"

#include <QCoreApplication>

namespace
{
  // The context must stay the one the rows are marked with, or the lookup finds no translation and
  // returns the source text. A null text gives an empty string.
  QString translated( const char *text )
  {
    return text ? QCoreApplication::translate( "RunOptions", text ) : QString();
  }

  QString capitalized( const QString &text )
  {
    // The emptiness test comes first because at( 0 ) needs a character to read.
    return text.isEmpty() ? text : text.at( 0 ).toUpper() + text.mid( 1 );
  }

  //! " (no limit)" after a 0 that stands for something; empty when it stands for nothing.
  QString zeroPhrase( const char *zeroText )
  {
    return zeroText ? QStringLiteral( " (%1)" ).arg( translated( zeroText ) ) : QString();
  }
} // namespace

QString OptionSpec::label() const
{
  return translated( labelText );
}

QString OptionSpec::description() const
{
  return translated( descriptionText );
}

QString OptionSpec::requirement() const
{
  const QString option = capitalized( description() );
  const QString zero = zeroPhrase( zeroText );
  switch ( rule )
  {
    case Rule::Range:
      // The phrase for 0 follows the minimum directly, so it reads correctly only in a row whose
      // minimum is 0: "0 (no limit) or more".
      if ( maximum == NO_MAXIMUM )
        return QCoreApplication::translate( "RunOptions", "%1 must be a whole number of %2%3 or more." ).arg( option ).arg( minimum ).arg( zero );
      return QCoreApplication::translate( "RunOptions", "%1 must be a whole number from %2 to %3." ).arg( option ).arg( minimum ).arg( maximum );
    case Rule::Odd:
      return QCoreApplication::translate( "RunOptions", "%1 must be an odd number from %2 to %3." ).arg( option ).arg( minimum ).arg( maximum );
    case Rule::ZeroOrRange:
      // Passing both strings in one arg() call fills %1 and %2 in a single pass, so a percent sign
      // inside either text is not taken for a place marker.
      return QCoreApplication::translate( "RunOptions", "%1 must be 0%2 or from %3 to %4." ).arg( option, zero ).arg( minimum ).arg( maximum );
    case Rule::Number:
      return QCoreApplication::translate( "RunOptions", "%1 must be a number." ).arg( option );
  }
  return QString();
}

QString OptionSpec::refusal( long long value ) const
{
  // Every rule below may rely on the value being refused, and an accepted one gives an empty text.
  if ( accepts( value ) )
    return QString();
  switch ( rule )
  {
    case Rule::Range:
      // An option without a maximum has no upper end to print, so the general requirement stands
      // in for the "use %3 to %4" form.
      if ( maximum == NO_MAXIMUM )
        return requirement();
      // For example, 1001 for ForestSplitVars gives "... is out of range: use 0 to 1000." followed
      // by the row's hint about 0.
      if ( hintText )
        return QCoreApplication::translate( "RunOptions", "The value %1 for %2 is out of range: use %3 to %4. %5" )
          .arg( value )
          .arg( description() )
          .arg( minimum )
          .arg( maximum )
          .arg( translated( hintText ) );
      return QCoreApplication::translate( "RunOptions", "The value %1 for %2 is out of range: use %3 to %4." )
        .arg( value )
        .arg( description() )
        .arg( minimum )
        .arg( maximum );
    case Rule::Odd:
      return requirement();
    case Rule::ZeroOrRange:
      return QCoreApplication::translate( "RunOptions", "%1 must be 0%2 or from %3 to %4; %5 was given." )
        .arg( capitalized( description() ), zeroPhrase( zeroText ) )
        .arg( minimum )
        .arg( maximum )
        .arg( value );
    // Not reached, since accepts() takes every value under this rule; the case keeps the switch
    // complete.
    case Rule::Number:
      break;
  }
  return QString();
}

StepResult OptionSpec::check( long long value ) const
{
  return accepts( value ) ? StepResult() : StepResult::failure( refusal( value ) );
}

QList<ModelParameters::Parameter> ModelParameters::parameters()
{
  // The order decides which failure check() reports when several values are out of range.
  return { Parameter::TreeMaxDepth,     Parameter::TreeMinSamples,  Parameter::ForestTrees, Parameter::ForestMaxDepth,
           Parameter::ForestMinSamples, Parameter::ForestSplitVars, Parameter::Seed };
}

ModelParameters::Range ModelParameters::range( Parameter parameter )
{
  const OptionSpec &row = rowOf( parameter );
  // The casts keep the values because no row here exceeds the largest int, which is the seed's
  // maximum; a row with NO_MAXIMUM would not fit.
  return { static_cast<int>( row.minimum ), static_cast<int>( row.maximum ) };
}

int ModelParameters::value( Parameter parameter ) const
{
  switch ( parameter )
  {
    case Parameter::TreeMaxDepth:
      return treeMaxDepth;
    case Parameter::TreeMinSamples:
      return treeMinSamples;
    case Parameter::ForestTrees:
      return forestTrees;
    case Parameter::ForestMaxDepth:
      return forestMaxDepth;
    case Parameter::ForestMinSamples:
      return forestMinSamples;
    case Parameter::ForestSplitVars:
      return forestSplitVars;
    case Parameter::Seed:
      return seed;
  }
  return 0;
}

void ModelParameters::setValue( Parameter parameter, int value )
{
  // An enumerator without a case would leave all fields unchanged, and value() would return 0 for
  // it.
  switch ( parameter )
  {
    case Parameter::TreeMaxDepth:
      treeMaxDepth = value;
      break;
    case Parameter::TreeMinSamples:
      treeMinSamples = value;
      break;
    case Parameter::ForestTrees:
      forestTrees = value;
      break;
    case Parameter::ForestMaxDepth:
      forestMaxDepth = value;
      break;
    case Parameter::ForestMinSamples:
      forestMinSamples = value;
      break;
    case Parameter::ForestSplitVars:
      forestSplitVars = value;
      break;
    case Parameter::Seed:
      seed = value;
      break;
  }
}

QString ModelParameters::description( Parameter parameter )
{
  return rowOf( parameter ).description();
}

StepResult ModelParameters::checkValue( Parameter parameter, int value )
{
  return rowOf( parameter ).check( value );
}

StepResult ModelParameters::check() const
{
  for ( const Parameter parameter : parameters() )
  {
    const StepResult result = checkValue( parameter, value( parameter ) );
    // Stops at the first refusal, so later parameters stay unexamined.
    if ( !result.ok() )
      return result;
  }
  return StepResult();
}

bool ModelParameters::operator==( const ModelParameters &other ) const
{
  for ( const Parameter parameter : parameters() )
  {
    if ( value( parameter ) != other.value( parameter ) )
      return false;
  }
  return true;
}
