#include "modelparameters.h"

#include <limits>

#include <QObject>

QList<ModelParameters::Parameter> ModelParameters::parameters()
{
  return { Parameter::TreeMaxDepth,     Parameter::TreeMinSamples,  Parameter::ForestTrees, Parameter::ForestMaxDepth,
           Parameter::ForestMinSamples, Parameter::ForestSplitVars, Parameter::Seed };
}

ModelParameters::Range ModelParameters::range( Parameter parameter )
{
  switch ( parameter )
  {
    // OpenCV's trees grow at most 25 levels deep, whatever depth is asked for.
    case Parameter::TreeMaxDepth:
    case Parameter::ForestMaxDepth:
      return { 1, 25 };
    case Parameter::TreeMinSamples:
    case Parameter::ForestMinSamples:
      return { 1, 1000000 };
    case Parameter::ForestTrees:
      return { 1, 1000 };
    case Parameter::ForestSplitVars:
      return { 0, 1000 };
    case Parameter::Seed:
      return { 0, std::numeric_limits<int>::max() };
  }
  return { 0, 0 };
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
  switch ( parameter )
  {
    case Parameter::TreeMaxDepth:
      return QObject::tr( "the decision tree's maximum depth" );
    case Parameter::TreeMinSamples:
      return QObject::tr( "the decision tree's minimum samples per node" );
    case Parameter::ForestTrees:
      return QObject::tr( "the random forest's number of trees" );
    case Parameter::ForestMaxDepth:
      return QObject::tr( "the random forest's maximum depth" );
    case Parameter::ForestMinSamples:
      return QObject::tr( "the random forest's minimum samples per node" );
    case Parameter::ForestSplitVars:
      return QObject::tr( "the random forest's variables per split" );
    case Parameter::Seed:
      return QObject::tr( "the random forest's seed" );
  }
  return QString();
}

StepResult ModelParameters::checkValue( Parameter parameter, int value )
{
  const Range r = range( parameter );
  if ( value >= r.minimum && value <= r.maximum )
    return StepResult();
  QString message =
    QObject::tr( "The value %1 for %2 is out of range: use %3 to %4." ).arg( value ).arg( description( parameter ) ).arg( r.minimum ).arg( r.maximum );
  if ( parameter == Parameter::ForestSplitVars )
    message += QStringLiteral( " " ) + QObject::tr( "0 tries the square root of the band count." );
  return StepResult::failure( message );
}

StepResult ModelParameters::check() const
{
  for ( const Parameter parameter : parameters() )
  {
    const StepResult result = checkValue( parameter, value( parameter ) );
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
