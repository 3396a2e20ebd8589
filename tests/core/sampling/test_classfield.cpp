// The class field of a run's layers read into the map's classes: codes kept, names numbered in
// code point order, empty classes counted, and each field that cannot give classes refused with
// the layer, the field and the value; through QGIS layers and through the OGR reader alike.

#include <ogrsf_frmts.h>

#include "classfield.h"
#include "ogrfeaturesource.h"
#include "testutils.h"
#include "vectorsource.h"

namespace
{
  //! A layer of points made in memory: its name, its fields ("cover:string", ...), and one feature per value of its first field.
  struct LayerSpec
  {
      // Becomes the layer's name, which the refusal messages quote.
      QString name;
      // Comma-separated pairs of name and memory provider type; empty for a layer without fields.
      QString fields;
      // One feature per value, in this order. Any further fields stay unset.
      QVariantList values;
  };
} // namespace

using LayerSpecs = QList<LayerSpec>;
using Entries = QList<ClassLegend::Entry>;
// Test data of these types needs the declarations at global scope and before their first use,
// which is why the unnamed namespace is closed here and opened again below.
Q_DECLARE_METATYPE( LayerSpecs )
Q_DECLARE_METATYPE( Entries )

namespace
{
  //! The layers of \a specs, kept alive in \a owned, as a run's request takes them.
  QList<VectorSource> sources( const LayerSpecs &specs, std::vector<std::unique_ptr<QgsVectorLayer>> &owned )
  {
    QList<VectorSource> result;
    for ( const LayerSpec &optionRow : specs )
    {
      // For the fields "id:integer,cover:string" the address grows to
      // Point?crs=EPSG:32633&field=id:integer&field=cover:string.
      QString uri = QStringLiteral( "Point?crs=EPSG:32633" );
      // Skipping empty parts makes an empty text give no field at all, instead of one field
      // without a name.
      for ( const QString &field : optionRow.fields.split( QLatin1Char( ',' ), Qt::SkipEmptyParts ) )
        uri += QStringLiteral( "&field=" ) + field;
      auto layer = std::make_unique<QgsVectorLayer>( uri, optionRow.name, QStringLiteral( "memory" ) );
      QgsFeatureList features;
      int i = 0;
      for ( const QVariant &value : optionRow.values )
      {
        // Built from the layer's fields so that the feature has a slot for each attribute. In a
        // layer without fields there is no slot 0, and the values only set the number of features.
        QgsFeature feature( layer->fields() );
        // Places the points one unit apart along x. The expected classes depend on the attributes
        // alone.
        feature.setGeometry( QgsGeometry::fromPointXY( QgsPointXY( i++, 0 ) ) );
        feature.setAttribute( 0, value );
        features << feature;
      }
      // Written straight to the provider, which needs no edit session on the layer.
      layer->dataProvider()->addFeatures( features );
      result << VectorSource::fromLayer( layer.get() );
      // Moving the pointer does not move the layer, so the address given to fromLayer above stays
      // valid for as long as the caller keeps the owned vector.
      owned.push_back( std::move( layer ) );
    }
    return result;
  }

  QVariantList texts( const QStringList &values )
  {
    QVariantList result;
    for ( const QString &value : values )
      result << value;
    return result;
  }

  // A null that still has the type text, unlike QVariant(), which has no type. codesOfValues
  // checks that both count as empty.
  const QVariant NULL_VALUE = QVariant( QVariant::String );
} // namespace

// The tests share no state: each one builds its layers anew and keeps them in a local vector until
// its scans are done.
class TestClassField : public QObject
{
    Q_OBJECT

  private slots:
    void classes_data();
    void classes();
    void refusals_data();
    void refusals();
    void codesOfValues();
    void validationTakesTheTrainingClasses();
    void readThroughOgr();
};

// The legend column lists entries as code and name in the order of their codes. The counts are
// written with LL because Qt Test wants each value to have exactly its column's type, here long
// long.
void TestClassField::classes_data()
{
  QTest::addColumn<LayerSpecs>( "layers" );
  QTest::addColumn<QString>( "field" );
  QTest::addColumn<Entries>( "legend" );
  QTest::addColumn<long long>( "empty" );

  // The repeated 3 gives one class, the NULL is counted as empty, and 0 is a class like any other.
  // The entries come sorted by code, not in the order read, and the text of the code serves as the
  // name.
  QTest::newRow( "integer codes kept" ) << LayerSpecs { { "survey", "code:integer", { 3, 1, 3, QVariant( QVariant::Int ), 0 } } } << "code"
                                        << Entries { { 0, "0" }, { 1, "1" }, { 3, "3" } } << 1LL;
  // Both ends of the allowed range, the higher one read first.
  QTest::newRow( "codes 0 and 254" ) << LayerSpecs { { "survey", "code:integer", { 254, 0 } } } << "code" << Entries { { 0, "0" }, { 254, "254" } } << 0LL;
  // A field of real numbers is accepted as long as each value is whole; the 7.0 becomes code 7
  // with the name "7", without decimals.
  QTest::newRow( "whole real numbers" ) << LayerSpecs { { "survey", "code:double", { 7.0, 2.0, 7.0 } } } << "code" << Entries { { 2, "2" }, { 7, "7" } } << 0LL;
  // The two integer types count as the same kind of value, so the layers may differ in them.
  QTest::newRow( "integers and 64-bit integers" ) << LayerSpecs { { "a", "code:integer", { 4 } }, { "b", "code:long", { 9 } } } << "code"
                                                  << Entries { { 4, "4" }, { 9, "9" } } << 0LL;
  // Code point order: upper case before lower case, accented letters after z; spaces trimmed;
  // NULL, empty and blank text are empty classes.
  QTest::newRow( "names by code points" )
    << LayerSpecs { { "land", "cover:string", { "sea", "Forest", "built-up", QString::fromUtf8( "Ébène" ), " sea ", "", "   ", NULL_VALUE } } } << "cover"
    << Entries { { 1, "Forest" }, { 2, "built-up" }, { 3, "sea" }, { 4, QString::fromUtf8( "Ébène" ) } } << 3LL;
  // Names are numbered over all layers together, not layer by layer: lake, park and sea become 1,
  // 2 and 3, and the sea of both layers shares code 3. The single NULL of the second layer is the
  // one empty feature.
  QTest::newRow( "names of two layers together" ) << LayerSpecs { { "water", "cover:string", { "sea", "lake" } },
                                                                  { "land", "cover:string", { "park", "sea", NULL_VALUE } } }
                                                  << "cover" << Entries { { 1, "lake" }, { 2, "park" }, { 3, "sea" } } << 1LL;
  // Names are compared exactly. The capital P comes before the small p in code point order, so
  // Park gets 1.
  QTest::newRow( "names that differ in case are two classes" )
    << LayerSpecs { { "land", "cover:string", { "Park", "park" } } } << "cover" << Entries { { 1, "Park" }, { 2, "park" } } << 0LL;
  // The layer spells the field COVER and the request asks for cover; the scan must find it and
  // still report the name as it was asked for.
  QTest::newRow( "field found whatever its case" ) << LayerSpecs { { "land", "COVER:string", { "park", "sea" } } } << "cover"
                                                   << Entries { { 1, "park" }, { 2, "sea" } } << 0LL;
}

// Scans each row's layers as training data, compares the legend and the count of empty features,
// then looks every expected class up again: by name when the field holds names, by number when it
// holds codes.
void TestClassField::classes()
{
  QFETCH( LayerSpecs, layers );
  QFETCH( QString, field );
  QFETCH( Entries, legend );
  QFETCH( long long, empty );

  std::vector<std::unique_ptr<QgsVectorLayer>> owned;
  const ClassField scanned = ClassField::scanTraining( sources( layers, owned ), field );
  QVERIFY2( scanned.result().ok(), qPrintable( scanned.result().message() ) );
  QCOMPARE( scanned.legend().entries(), legend );
  // Even a legend of just two classes must not be taken for that of a presence and absence map.
  QVERIFY( !scanned.legend().isPresenceAbsence() );
  QCOMPARE( scanned.emptyFeatures(), empty );
  QCOMPARE( scanned.name(), field );
  // Every class found maps back to its code.
  for ( const ClassLegend::Entry &entry : legend )
    QCOMPARE( scanned.codeOf( scanned.kind() == ClassField::Kind::Names ? QVariant( entry.name ) : QVariant( entry.code ) ), entry.code );
}

// The expected messages are compared in full, so a change of wording in the scan has to be made
// here as well. Each row has a single fault, so it is clear which check answers.
void TestClassField::refusals_data()
{
  QTest::addColumn<LayerSpecs>( "training" );
  QTest::addColumn<LayerSpecs>( "validation" ); // empty: the training layers are refused
  QTest::addColumn<QString>( "field" );
  QTest::addColumn<QString>( "message" );

  // Two good classes each. These layers serve as the sound part of a row whose fault lies in
  // another layer or in the validation.
  const LayerSpecs land { { "land", "cover:string", { "forest", "sea" } } };
  const LayerSpecs codes { { "survey", "code:integer", { 1, 2 } } };

  // The values go to id, the first field. The message lists the fields in the layer's order, to
  // choose from.
  QTest::newRow( "no such field" ) << LayerSpecs { { "land", "id:integer,cover:string", { 1, 2 } } } << LayerSpecs() << "class"
                                   << "The layer land has no field class. Its fields are: id, cover. Choose the field that holds each feature's class.";
  // The two empty values only give the layer two features; the point is that the message changes
  // when there are no fields to list.
  QTest::newRow( "no field at all" ) << LayerSpecs { { "bare", "", { QVariant(), QVariant() } } } << LayerSpecs() << "cover"
                                     << "The layer bare has no field cover, nor any other field: choose a layer whose features hold their class in a field.";
  QTest::newRow( "dates" ) << LayerSpecs { { "visits", "when:date", { QDate( 2024, 5, 1 ) } } } << LayerSpecs() << "when"
                           << "The field when of the layer visits holds values of the type date: a class field holds whole numbers (the class codes, 0 "
                              "to 254) or text (the class names).";
  // The bad value stands between two whole ones, so the scan has to look at more than the first
  // value, and the message names the one at fault.
  QTest::newRow( "fractional number" ) << LayerSpecs { { "survey", "code:double", { 1.0, 2.5, 3.0 } } } << LayerSpecs() << "code"
                                       << "The field code of the layer survey holds the value 2.5, which is not a whole number: a class field of numbers holds "
                                          "the class codes, whole numbers from 0 to 254.";
  // 255 would fit a byte, but the map uses it for pixels without data, so the range ends one
  // lower.
  QTest::newRow( "code 255" ) << LayerSpecs { { "survey", "code:integer", { 1, 255 } } } << LayerSpecs() << "code"
                              << "The field code of the layer survey holds the class code 255, outside 0 to 254 (255 is the map's no-data value). Number "
                                 "the classes from 0 to 254, or name them with text.";
  QTest::newRow( "negative code" ) << LayerSpecs { { "survey", "code:integer", { -1, 1 } } } << LayerSpecs() << "code"
                                   << "The field code of the layer survey holds the class code -1, outside 0 to 254 (255 is the map's no-data value). "
                                      "Number the classes from 0 to 254, or name them with text.";
  QStringList many;
  // Makes 255 names, c000 to c254. The zeros in front keep code point order equal to numeric
  // order, so c254 is last both as read and as sorted.
  for ( int i = 0; i <= 254; ++i )
    many << QStringLiteral( "c%1" ).arg( i, 3, 10, QLatin1Char( '0' ) );
  // Names are numbered from 1, so 254 of them use the codes 1 to 254 and one more would need 255,
  // the no-data value.
  QTest::newRow( "255 names" ) << LayerSpecs { { "many", "cover:string", texts( many ) } } << LayerSpecs() << "cover"
                               << "The field cover holds more than 254 classes (the class \"c254\" of the layer many is one too many): a map holds at most "
                                  "254. Merge some classes.";
  // Each of these 255 codes is in range on its own; only their number is too high. They run
  // downwards, so the class that the message calls one too many is 0, the last one read, and not
  // the highest.
  QVariantList allCodes;
  for ( int i = 254; i >= 0; --i )
    allCodes << i;
  QTest::newRow( "255 codes" ) << LayerSpecs { { "codes", "code:integer", allCodes } } << LayerSpecs() << "code"
                               << "The field code holds more than 254 classes (the class 0 of the layer codes is one too many): a map holds at most 254. "
                                  "Merge some classes.";
  // The layer of text comes first in the list, yet the message names the layer of numbers first:
  // its order is fixed by the kind of value, not by the layers.
  QTest::newRow( "text in one layer, numbers in another" ) << LayerSpecs { land.first(), { "survey", "cover:integer", { 1 } } } << LayerSpecs() << "cover"
                                                           << "The field cover holds numbers in the layer survey and text in the layer land: a class "
                                                              "field holds the same kind of values in every layer, whole numbers or text.";
  // A layer that adds no class is refused even though land alone would do. NULL and blanks both
  // count as empty, which makes the 2 features of the message.
  QTest::newRow( "a layer of empty classes" ) << LayerSpecs { land.first(), { "blank", "cover:string", { NULL_VALUE, "  " } } } << LayerSpecs() << "cover"
                                              << "The layer blank has no feature with a class: the field cover is empty in all its 2 features. Fill in the "
                                                 "classes, or leave out the layer.";
  // Told apart from a layer whose features all have empty classes, since here there is nothing to
  // fill in.
  QTest::newRow( "a layer without features" ) << LayerSpecs { land.first(), { "none", "cover:string", {} } } << LayerSpecs() << "cover"
                                              << "The layer none holds no feature, so it gives no class. Leave it out, or choose a layer with features.";
  // "sea" and "sea " are the same class once trimmed and the NULL is none, so a single class is
  // left of three features.
  QTest::newRow( "one class" ) << LayerSpecs { { "water", "cover:string", { "sea", NULL_VALUE, "sea " } } } << LayerSpecs() << "cover"
                               << "The field cover holds one class only in the training layers (sea): a map needs at least two. Add features of other "
                                  "classes.";
  // Here the training scan succeeds and the validation scan refuses. The sea is known from
  // training, so only lake is reported.
  QTest::newRow( "validation name the training has not got" ) << land << LayerSpecs { { "check", "cover:string", { "sea", "lake" } } } << "cover"
                                                              << "The validation layer check holds the class \"lake\" in the field cover, which no "
                                                                 "training layer holds: the model cannot predict it. Leave out those features, or train "
                                                                 "on that class too.";
  // The same refusal for codes: the message gives the code 9 without the quotation marks that a
  // name gets.
  QTest::newRow( "validation code the training has not got" ) << codes << LayerSpecs { { "check", "code:integer", { 2, 9 } } } << "code"
                                                              << "The validation layer check holds the class 9 in the field code, which no training "
                                                                 "layer holds: the model cannot predict it. Leave out those features, or train on that "
                                                                 "class too.";
  // Each scan is fine by itself; the fault appears only when the validation field is compared with
  // the training field.
  QTest::newRow( "validation of numbers, training of text" ) << land << LayerSpecs { { "check", "cover:integer", { 1 } } } << "cover"
                                                             << "The class field cover holds numbers in the validation layer check and text in the "
                                                                "training layers: give the validation layers a class field of the same kind.";
  // A missing field gives the same message in both scans, so it says "the layer" and not "the
  // validation layer".
  QTest::newRow( "validation without the field" ) << land << LayerSpecs { { "check", "kind:string", { "sea" } } } << "cover"
                                                  << "The layer check has no field cover. Its fields are: kind. Choose the field that holds each "
                                                     "feature's class.";
  QTest::newRow( "validation of empty classes" ) << land << LayerSpecs { { "check", "cover:string", { "" } } } << "cover"
                                                 << "The layer check has no feature with a class: the field cover is empty in all its 1 features. Fill in "
                                                    "the classes, or leave out the layer.";
}

// Without validation layers the training scan itself must fail. Otherwise it must succeed, and its
// result goes into the validation scan, which must then fail.
void TestClassField::refusals()
{
  QFETCH( LayerSpecs, training );
  QFETCH( LayerSpecs, validation );
  QFETCH( QString, field );
  QFETCH( QString, message );

  // Both calls of sources() add to this vector, so the training layers are still alive while the
  // validation is scanned.
  std::vector<std::unique_ptr<QgsVectorLayer>> owned;
  const ClassField trained = ClassField::scanTraining( sources( training, owned ), field );
  if ( validation.isEmpty() )
  {
    QCOMPARE( trained.result().message(), message );
    QVERIFY( !trained.result().ok() );
    // A failed scan must not leave the classes it had read so far in its legend.
    QVERIFY( trained.legend().isEmpty() );
    return;
  }
  QVERIFY2( trained.result().ok(), qPrintable( trained.result().message() ) );
  const ClassField validated = ClassField::scanValidation( sources( validation, owned ), field, trained );
  QCOMPARE( validated.result().message(), message );
  QVERIFY( !validated.result().ok() );
}

// Tests codeOf on its own: a value is looked up by the same rules as the scan reads it, and -1
// means no class.
void TestClassField::codesOfValues()
{
  std::vector<std::unique_ptr<QgsVectorLayer>> owned;
  const ClassField names = ClassField::scanTraining( sources( { { "land", "cover:string", { "sea", "forest" } } }, owned ), "cover" );
  QCOMPARE( names.kind(), ClassField::Kind::Names );
  // forest comes before sea in code point order, so it is 1 although the layer holds sea first.
  QCOMPARE( names.codeOf( QStringLiteral( "forest" ) ), 1 );
  // Spaces around a name are dropped in the lookup as well as in the scan; otherwise this sea
  // would find no class.
  QCOMPARE( names.codeOf( QStringLiteral( "  sea" ) ), 2 );
  QCOMPARE( names.codeOf( QStringLiteral( "lake" ) ), -1 );
  // The case has to match, since names that differ in case are separate classes.
  QCOMPARE( names.codeOf( QStringLiteral( "Sea" ) ), -1 );
  // The four forms of an empty class: a null of type text, a variant without a type, a null
  // string, and text of blanks including a tab.
  for ( const QVariant &empty : { NULL_VALUE, QVariant(), QVariant( QString() ), QVariant( QStringLiteral( " \t" ) ) } )
  {
    QVERIFY( ClassField::isEmptyClass( empty ) );
    QCOMPARE( names.codeOf( empty ), -1 );
  }
  // The number 0 is a valid class code and must not be mistaken for an empty value.
  QVERIFY( !ClassField::isEmptyClass( QVariant( 0 ) ) );

  const ClassField codes = ClassField::scanTraining( sources( { { "survey", "code:integer", { 0, 12 } } }, owned ), "code" );
  QCOMPARE( codes.kind(), ClassField::Kind::Codes );
  QCOMPARE( codes.codeOf( 0 ), 0 );
  // A number counts by its value and not its type: 12.0 and the 64-bit 12 below both find code 12,
  // while 12.5 further down finds none.
  QCOMPARE( codes.codeOf( 12.0 ), 12 );
  QCOMPARE( codes.codeOf( QVariant( 12LL ) ), 12 );
  // Codes the field does not hold, or could not hold, are no class.
  for ( const QVariant &other : { QVariant( 5 ), QVariant( 12.5 ), QVariant( 300 ), QVariant( -1 ), QVariant( QVariant::Int ) } )
    QCOMPARE( codes.codeOf( other ), -1 );
}

// The validation must use the training's codes and not number its own names, or the classes
// predicted by the model and those of the validation would not match.
void TestClassField::validationTakesTheTrainingClasses()
{
  std::vector<std::unique_ptr<QgsVectorLayer>> owned;
  // The two layers give lake 1, park 2 and sea 3, and the NULL is counted as empty.
  const ClassField trained = ClassField::scanTraining(
    sources( { { "water", "cover:string", { "sea", "lake" } }, { "land", "cover:string", { "park", NULL_VALUE } } }, owned ), "cover" );
  QVERIFY( trained.result().ok() );
  QCOMPARE( trained.emptyFeatures(), 1LL );
  // A validation field of another name, holding some of the training's classes only.
  const ClassField validated =
    ClassField::scanValidation( sources( { { "check", "landcover:string", { "sea", "", NULL_VALUE, "sea", "park" } } }, owned ), "landcover", trained );
  QVERIFY2( validated.result().ok(), qPrintable( validated.result().message() ) );
  // The whole legend is taken over, lake included. Numbered by themselves, the validation's names
  // would give park 1 and sea 2 instead of 2 and 3.
  QCOMPARE( validated.legend(), trained.legend() );
  // The empty text and the NULL are counted for the validation alone; the training's one empty
  // feature is not added.
  QCOMPARE( validated.emptyFeatures(), 2LL );
  QCOMPARE( validated.name(), QStringLiteral( "landcover" ) );
  QCOMPARE( validated.codeOf( QStringLiteral( "park" ) ), trained.codeOf( QStringLiteral( "park" ) ) );
  // The validation layer holds no lake, yet its code is known, because the codes come from the
  // training.
  QCOMPARE( validated.codeOf( QStringLiteral( "lake" ) ), 1 );
}

// Writes the same five points in both formats, then reads each file back through OgrFeatureSource.
// The files are written in a first loop and read in a second, so that each dataset is closed
// before it is opened for reading.
void TestClassField::readThroughOgr()
{
  // A GeoPackage and a shapefile as OGR writes them, read by the OGR reader the command line
  // uses: the same classes, NULLs and blanks counted empty, as through a QGIS layer.
  QTemporaryDir dir;
  QVERIFY( dir.isValid() );
  OGRSpatialReference srs;
  srs.importFromEPSG( 32633 );
  const QList<QPair<QString, QString>> files { { "GPKG", dir.filePath( "classes.gpkg" ) }, { "ESRI Shapefile", dir.filePath( "classes.shp" ) } };
  for ( const auto &[driverName, path] : files )
  {
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName( driverName.toUtf8().constData() );
    // A vector dataset is created with no size, no bands and no pixel type. The smart pointer
    // closes it at the end of each pass, which writes the data out to the file.
    GDALDatasetUniquePtr dataset( driver->Create( path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr ) );
    QVERIFY( dataset );
    OGRLayer *layer = dataset->CreateLayer( "classes", &srs, wkbPoint, nullptr );
    OGRFieldDefn id( "id", OFTInteger );
    OGRFieldDefn cover( "cover", OFTString );
    QVERIFY( layer->CreateField( &id ) == OGRERR_NONE && layer->CreateField( &cover ) == OGRERR_NONE );
    // Two features of the class sea, one NULL, one forest and one of blanks: two classes and two
    // empty features are expected from each file.
    const QList<const char *> values { "sea", nullptr, "forest", "  ", "sea" };
    for ( int i = 0; i < values.size(); ++i )
    {
      OGRFeatureUniquePtr feature( OGRFeature::CreateFeature( layer->GetLayerDefn() ) );
      feature->SetField( "id", i );
      // For the null pointer the field is left unset, so the feature carries no text, unlike the
      // blanks, which are written as they are.
      if ( values.at( i ) )
        feature->SetField( "cover", values.at( i ) );
      OGRPoint point( i, 0 );
      // SetGeometry copies the point, so the local variable may go out of scope afterwards.
      feature->SetGeometry( &point );
      QVERIFY( layer->CreateFeature( feature.get() ) == OGRERR_NONE );
    }
  }
  for ( const auto &[driverName, path] : files )
  {
    const std::shared_ptr<OgrFeatureSource> ogr = OgrFeatureSource::openUri( path );
    QVERIFY2( ogr, qPrintable( path ) );
    const VectorSource source = VectorSource::fromOgr( ogr, QStringLiteral( "classes" ), path );
    // Checked before the scan, so that a field lost in writing or opening shows up here and not as
    // a refusal by the scan.
    QVERIFY( source.fields.lookupField( QStringLiteral( "cover" ) ) >= 0 );
    const ClassField scanned = ClassField::scanTraining( { source }, QStringLiteral( "cover" ) );
    QVERIFY2( scanned.result().ok(), qPrintable( scanned.result().message() ) );
    // Names are numbered as for a QGIS layer: forest 1 and sea 2, although sea was written first.
    QCOMPARE( scanned.legend().entries(), ( Entries { { 1, "forest" }, { 2, "sea" } } ) );
    QCOMPARE( scanned.emptyFeatures(), 2LL );
    // Its fields listed when the one asked for is not there.
    QVERIFY2( ClassField::scanTraining( { source }, QStringLiteral( "kind" ) ).result().message().contains( QStringLiteral( "id, cover" ) ),
              qPrintable( driverName ) );
  }
}

ARBOLUX_TEST_MAIN( TestClassField )
#include "test_classfield.moc"
