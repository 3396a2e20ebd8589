/*
 * Finds out which classes a field of the vector layers holds, and gives each value its code on the
 * map. A training scan reads every layer through a Scanner, stops at the first layer or value that
 * cannot serve, and makes a legend from the distinct codes or names. A validation scan takes the
 * same path but collects no classes: it checks each value against the training field, so the
 * training scan must have succeeded first. Afterwards codeOf() looks single values up, trimming
 * names and limiting codes as the scan did, so that a scanned value is found again.
 */
#include "classfield.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QSet>

#include <qgsfeature.h>
#include <qgsfeatureiterator.h>
#include <qgsfeaturerequest.h>
#include <qgsfields.h>

#include "enginetext.h"
#include "vectorsource.h"

namespace
{
  using Kind = ClassField::Kind;

  //! A field of \a type holds codes when its values are numbers, names when they are text.
  Kind kindOf( QVariant::Type type )
  {
    // Double is accepted because whole numbers may be stored that way; takeValue() then refuses
    // the fractions value by value. Types not listed, such as dates and booleans, give Kind::None,
    // which checkField() turns into a failure.
    switch ( type )
    {
      case QVariant::Int:
      case QVariant::UInt:
      case QVariant::LongLong:
      case QVariant::ULongLong:
      case QVariant::Double:
        return Kind::Codes;
      case QVariant::String:
        return Kind::Names;
      default:
        break;
    }
    return Kind::None;
  }

  // Kind::None would read as "numbers" here; checkField() calls this only once both kinds are
  // known to be something else.
  QString kindText( Kind kind )
  {
    return kind == Kind::Names ? EngineText::tr( "text" ) : EngineText::tr( "numbers" );
  }

  //! Unicode code point order, which neither the locale nor UTF-16's surrogates change.
  bool beforeByCodePoints( const QString &a, const QString &b )
  {
    // Comparing QStrings directly would go by UTF-16 units: U+10400 starts with the surrogate
    // 0xD801 and would sort before U+FF21, although its code point is higher. The order matters
    // because makeLegend() numbers the names by it.
    const QVector<uint> left = a.toUcs4();
    const QVector<uint> right = b.toUcs4();
    return std::lexicographical_compare( left.begin(), left.end(), right.begin(), right.end() );
  }

  //! What the scan of one set of layers has found so far.
  struct Scanner
  {
      Scanner( const QString &fieldName, const ClassField *trainingField )
        : field( fieldName )
        , training( trainingField )
      {}

      // A reference to the caller's string, so a Scanner must not outlive it; scan() keeps its
      // Scanner within the call.
      const QString &field;
      const ClassField *training = nullptr; //!< null for the training layers themselves
      // Stays None until the first layer passes checkField(), then holds for the whole scan.
      Kind kind = Kind::None;
      QString kindLayer; //!< the first layer, whose field's type the others must have
      // Ordered, so the legend gets its codes ascending; the names below have no order until
      // makeLegend() sorts them.
      std::set<int> codes;
      QSet<QString> names;
      long long empty = 0;

      StepResult scanLayer( const VectorSource &layer );

    private:
      //! Checks that \a layer has the field, of a type like the others'; its index in \a index.
      StepResult checkField( const VectorSource &layer, int *index );

      //! Takes the class of one feature of \a layer holding \a value; fails on a value that is no class.
      StepResult takeValue( const VectorSource &layer, const QVariant &value );
  };

  StepResult Scanner::checkField( const VectorSource &layer, int *index )
  {
    *index = layer.fields.lookupField( field );
    if ( *index < 0 )
    {
      QStringList fieldNames;
      for ( const QgsField &f : layer.fields )
        fieldNames << f.name();
      if ( fieldNames.isEmpty() )
        return StepResult::failure( EngineText::tr( "The layer %1 has no field %2, nor any other field: choose a layer whose features hold their class in "
                                                    "a field." )
                                      .arg( layer.name, field ) );
      return StepResult::failure( EngineText::tr( "The layer %1 has no field %2. Its fields are: %3. Choose the field that holds each feature's class." )
                                    .arg( layer.name, field, fieldNames.join( QStringLiteral( ", " ) ) ) );
    }
    // lookupField() also matches a name in another case or a field's alias, so the messages from
    // here on give the layer's own spelling.
    const QgsField &found = layer.fields.at( *index );
    const Kind layerKind = kindOf( found.type() );
    if ( layerKind == Kind::None )
      return StepResult::failure( EngineText::tr( "The field %1 of the layer %2 holds values of the type %3: a class field holds whole numbers (the class "
                                                  "codes, 0 to 254) or text (the class names)." )
                                    .arg( found.name(), layer.name, found.typeName() ) );
    // Validation layers are held to the training field's kind, training layers to the first
    // layer's. While the first training layer is being checked the expected kind is None, and
    // either kind passes.
    const Kind expected = training ? training->kind() : kind;
    if ( expected != Kind::None && layerKind != expected )
    {
      if ( training )
        return StepResult::failure( EngineText::tr( "The class field %1 holds %2 in the validation layer %3 and %4 in the training layers: give the "
                                                    "validation layers a class field of the same kind." )
                                      .arg( found.name(), kindText( layerKind ), layer.name, kindText( expected ) ) );
      return StepResult::failure( EngineText::tr( "The field %1 holds %2 in the layer %3 and %4 in the layer %5: a class field holds the same kind of "
                                                  "values in every layer, whole numbers or text." )
                                    .arg( found.name(), kindText( layerKind ), layer.name, kindText( expected ), kindLayer ) );
    }
    // Set in a validation scan too, because takeValue() picks its branch by this kind and not by
    // the training field's.
    if ( kind == Kind::None )
    {
      kind = layerKind;
      kindLayer = layer.name;
    }
    return StepResult();
  }

  StepResult Scanner::takeValue( const VectorSource &layer, const QVariant &value )
  {
    if ( kind == Kind::Codes )
    {
      bool ok = false;
      const double number = value.toDouble( &ok );
      // 3.0 passes and 3.5 fails. Infinity equals its own floor, so it takes the isfinite() test
      // to refuse it as not whole.
      if ( !ok || !std::isfinite( number ) || number != std::floor( number ) )
        return StepResult::failure( EngineText::tr( "The field %1 of the layer %2 holds the value %3, which is not a whole number: a class field of "
                                                    "numbers holds the class codes, whole numbers from 0 to 254." )
                                      .arg( field, layer.name, value.toString() ) );
      // The range has to be checked before the cast below, since converting a double that does not
      // fit an int is undefined.
      if ( number < 0 || number > ClassLegend::MAX_CODE )
        return StepResult::failure( EngineText::tr( "The field %1 of the layer %2 holds the class code %3, outside 0 to 254 (255 is the map's no-data "
                                                    "value). Number the classes from 0 to 254, or name them with text." )
                                      .arg( field, layer.name, value.toString() ) );
      const int code = static_cast<int>( number );
      if ( training && training->legend().indexOf( code ) < 0 )
        return StepResult::failure( EngineText::tr( "The validation layer %1 holds the class %2 in the field %3, which no training layer holds: the "
                                                    "model cannot predict it. Leave out those features, or train on that class too." )
                                      .arg( layer.name, QString::number( code ), field ) );
      // The second member of insert()'s result is true only for a code not met before, so the
      // limit is tested just when a class is added. It counts classes, not codes: a field using
      // every code from 0 to 254 has 255 classes and fails at the last new one.
      if ( !training && codes.insert( code ).second && codes.size() > ClassLegend::MAX_CODE )
        return StepResult::failure( EngineText::tr( "The field %1 holds more than %2 classes (the class %3 of the layer %4 is one too many): a map holds "
                                                    "at most %2. Merge some classes." )
                                      .arg( field )
                                      .arg( ClassLegend::MAX_CODE )
                                      .arg( code )
                                      .arg( layer.name ) );
      return StepResult();
    }
    // Spaces around a name do not make another class, but case does: "Oak " and "Oak" are one,
    // "oak" is a second. The name cannot be blank here, as scanLayer() has already skipped empty
    // values.
    const QString name = value.toString().trimmed();
    if ( training && training->codeOf( name ) < 0 )
      return StepResult::failure( EngineText::tr( "The validation layer %1 holds the class \"%2\" in the field %3, which no training layer holds: the "
                                                  "model cannot predict it. Leave out those features, or train on that class too." )
                                    .arg( layer.name, name, field ) );
    if ( !training && !names.contains( name ) )
    {
      names.insert( name );
      // Names are numbered from 1, so 254 of them use the codes 1 to 254 and one more would need
      // 255, the map's no-data value.
      if ( names.size() > ClassLegend::MAX_CODE )
        return StepResult::failure( EngineText::tr( "The field %1 holds more than %2 classes (the class \"%3\" of the layer %4 is one too many): a map "
                                                    "holds at most %2. Merge some classes." )
                                      .arg( field )
                                      .arg( ClassLegend::MAX_CODE )
                                      .arg( name, layer.name ) );
    }
    return StepResult();
  }

  StepResult Scanner::scanLayer( const VectorSource &layer )
  {
    int index = -1;
    const StepResult checked = checkField( layer, &index );
    if ( !checked.ok() )
      return checked;
    // Two counts tell a layer without features from one whose features all lack a class; each gets
    // its own message.
    long long features = 0;
    long long withClass = 0;
    // A layer without a feature source leaves both counts at 0 and fails below as one that holds
    // no feature.
    if ( layer.features )
    {
      QgsFeatureRequest request;
      // Only the class is needed, so geometry and other attributes are not fetched. The subset
      // does not renumber the attributes: the layer's own index still finds the value below.
      request.setFlags( QgsFeatureRequest::NoGeometry ).setSubsetOfAttributes( QgsAttributeList { index } );
      QgsFeatureIterator it = layer.features->getFeatures( request );
      QgsFeature feature;
      while ( it.nextFeature( feature ) )
      {
        ++features;
        const QVariant value = feature.attribute( index );
        // A feature without a class is counted and left out, not an error, as long as another
        // feature of the same layer has one.
        if ( ClassField::isEmptyClass( value ) )
        {
          ++empty;
          continue;
        }
        const StepResult taken = takeValue( layer, value );
        if ( !taken.ok() )
          return taken;
        ++withClass;
      }
    }
    if ( features == 0 )
      return StepResult::failure(
        EngineText::tr( "The layer %1 holds no feature, so it gives no class. Leave it out, or choose a layer with features." ).arg( layer.name ) );
    if ( withClass == 0 )
      return StepResult::failure( EngineText::tr( "The layer %1 has no feature with a class: the field %2 is empty in all its %3 features. Fill in "
                                                  "the classes, or leave out the layer." )
                                    .arg( layer.name, field )
                                    .arg( features ) );
    return StepResult();
  }
} // namespace

ClassField ClassField::scanTraining( const QList<VectorSource> &layers, const QString &field )
{
  return scan( layers, field, nullptr );
}

ClassField ClassField::scanValidation( const QList<VectorSource> &layers, const QString &field, const ClassField &training )
{
  return scan( layers, field, &training );
}

ClassField ClassField::scan( const QList<VectorSource> &layers, const QString &field, const ClassField *training )
{
  ClassField result;
  result.mName = field;
  Scanner scanner( field, training );
  for ( const VectorSource &layer : layers )
  {
    result.mResult = scanner.scanLayer( layer );
    // The early return leaves the kind, the count of empty features and the legend unfilled, so
    // callers have to look at the result first.
    if ( !result.mResult.ok() )
      return result;
  }
  // The kind has to be in place before makeLegend(), which chooses between codes and names by it.
  result.mKind = scanner.kind;
  result.mEmptyFeatures = scanner.empty;
  // Validation keeps the training legend whole, even for classes its own layers lack, so that a
  // class has the same code in both.
  if ( training )
  {
    result.mLegend = training->mLegend;
    result.mCodeOfName = training->mCodeOfName;
    return result;
  }
  result.mResult = result.makeLegend( QList<int>( scanner.codes.begin(), scanner.codes.end() ), scanner.names.values() );
  return result;
}

// Takes the names by value because it sorts them in place.
StepResult ClassField::makeLegend( const QList<int> &codes, QStringList names )
{
  QList<ClassLegend::Entry> entries;
  if ( mKind == Kind::Codes )
  {
    for ( const int code : codes )
      entries << ClassLegend::Entry { code, QString::number( code ) };
  }
  else
  {
    // A QSet's order can change from run to run, so without sorting the same layers could give
    // other codes. "Water", "Crop" and "Forest" become Crop 1, Forest 2 and Water 3; code 0 stays
    // unused. A new name may shift the others: with "Bare" added, Crop becomes 2.
    std::sort( names.begin(), names.end(), beforeByCodePoints );
    for ( int i = 0; i < names.size(); ++i )
    {
      entries << ClassLegend::Entry { i + 1, names.at( i ) };
      mCodeOfName.insert( names.at( i ), i + 1 );
    }
  }
  // No entries at all can come only from an empty list of layers, since scanLayer() refuses a
  // layer without a class; that case does not fail here.
  if ( entries.size() == 1 )
    return StepResult::failure( EngineText::tr( "The field %1 holds one class only in the training layers (%2): a map needs at least two. Add "
                                                "features of other classes." )
                                  .arg( mName, entries.first().name ) );
  mLegend = ClassLegend::ofClasses( entries );
  return StepResult();
}

int ClassField::codeOf( const QVariant &value ) const
{
  // Comes first because a null number can convert to 0, which is a valid class code.
  if ( isEmptyClass( value ) )
    return -1;
  if ( mKind == Kind::Names )
    return mCodeOfName.value( value.toString().trimmed(), -1 );
  bool ok = false;
  const double number = value.toDouble( &ok );
  // Infinity needs no test of its own here, as the range refuses it, and NaN fails the comparison
  // with its floor.
  if ( !ok || number != std::floor( number ) || number < 0 || number > ClassLegend::MAX_CODE )
    return -1;
  const int code = static_cast<int>( number );
  // A code within the range still has to be in the legend: with classes 1, 2 and 5, the value 5.0
  // gives 5 and 3.0 gives -1.
  return mLegend.indexOf( code ) >= 0 ? code : -1;
}

bool ClassField::isEmptyClass( const QVariant &value )
{
  if ( value.isNull() || !value.isValid() )
    return true;
  // Only text can be blank without being null, so the number 0 counts as a class and a name of
  // spaces does not.
  return value.type() == QVariant::String && value.toString().trimmed().isEmpty();
}
