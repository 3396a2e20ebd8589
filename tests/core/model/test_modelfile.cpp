// Model files: written so that OpenCV's own loaders read them, read back by Arbolux with the
// same predictions, and every file that is not a complete Arbolux model refused with its reason.

#include <cstring>

#include <QCryptographicHash>
#include <QFile>

#include <opencv2/ml.hpp>

#include "modelfile.h"
#include "testutils.h"
#include "treemodel.h"

namespace
{
  // Labels a row 1 when the sum of its three values, plus noise of up to 30 either way, exceeds
  // 150, the middle of the range the sum can take, so both classes turn up. The noise blurs the
  // border between them, which gives the trees more to split on than one clean rule.
  void makeSamples( int count, cv::Mat &samples, cv::Mat &responses )
  {
    // The fixed seed makes equal counts give equal data, so a failing test can be repeated.
    cv::RNG rng( 7 );
    samples.create( count, 3, CV_32F );
    responses.create( count, 1, CV_32F );
    for ( int r = 0; r < count; ++r )
    {
      float sum = 0;
      for ( int b = 0; b < 3; ++b )
      {
        samples.at<float>( r, b ) = rng.uniform( 0.f, 100.f );
        sum += samples.at<float>( r, b );
      }
      // The comparison is done before the conditional: values 40, 50 and 55 sum to 145, so noise
      // of 10 gives 155 and the label 1, while noise of 0 gives the label 0.
      responses.at<float>( r ) = sum + rng.uniform( -30.f, 30.f ) > 150 ? 1.f : 0.f;
    }
  }

  // A file that cannot be opened reads as an empty array, so the callers look for text that must
  // be in it.
  QByteArray readFile( const QString &path )
  {
    QFile file( path );
    return file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray();
  }

  // Replaces what the path held. A failed write returns -1, which no size equals, and empty
  // content still succeeds because 0 bytes of 0 were written. The file closes on return, so its
  // bytes are out before a caller loads it.
  bool writeFile( const QString &path, const QByteArray &content )
  {
    QFile file( path );
    return file.open( QIODevice::WriteOnly | QIODevice::Truncate ) && file.write( content ) == content.size();
  }

  //! \a content followed by the check line Arbolux writes for it.
  QByteArray withCheckLine( const QByteArray &content )
  {
    // The hash covers the content up to and including its last line break, and the '#' makes the
    // line a YAML comment that OpenCV's parser skips. Tests that edit the content call this again,
    // so that the refusal comes from what the edit broke and not from the hash.
    return content + "# Arbolux model, SHA-256 of the lines above: " + QCryptographicHash::hash( content, QCryptographicHash::Sha256 ).toHex() + '\n';
  }

  //! The file without its check line.
  QByteArray withoutCheckLine( const QByteArray &file )
  {
    // The search starts one character before the closing line break and so finds the break that
    // ends the line above, which is kept. For "a\nb\n", of size 4, it starts at index 2, finds
    // index 1 and returns "a\n".
    return file.left( file.lastIndexOf( '\n', file.size() - 2 ) + 1 );
  }
} // namespace

// The test tables keep the enum in a typed column, which needs it known as a meta type. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestModelFile : public QObject
{
    Q_OBJECT

  private slots:
    // QTest finds a test's table by its name plus "_data" and runs the test once for each row, so
    // the two must be renamed together.
    void savedModelLoadsBack_data();
    void savedModelLoadsBack();
    void saveToBadPathFails();
    void refuses_data();
    void refuses();
    void classesTravelWithTheModel_data();
    void classesTravelWithTheModel();
    void classesThatDoNotFitRefused_data();
    void classesThatDoNotFitRefused();

  private:
    // One folder serves all tests and rows of this object and is deleted with it. Files of the
    // same name overwrite each other, so tests that need two files at once give them different
    // names.
    QTemporaryDir mDir;
};

void TestModelFile::savedModelLoadsBack_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "discrete" );
  QTest::newRow( "tree" ) << ClassifierAlgorithm::DecisionTree << true;
  // The same 0 and 1 responses, trained with discrete false, so that a tree of this kind makes the
  // round trip too.
  QTest::newRow( "regression tree" ) << ClassifierAlgorithm::DecisionTree << false;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << true;
}

// Saves a trained model, then reads the file in two independent ways, with OpenCV and with
// ModelFile::load(), and holds both results against the model still in memory.
void TestModelFile::savedModelLoadsBack()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, discrete );

  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 400, samples, responses );
  ModelParameters parameters;
  // A known number of trees, which the count of roots is compared with after loading.
  parameters.forestTrees = 12;
  const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, responses, algorithm, discrete, parameters );
  const QString path = mDir.filePath( QStringLiteral( "m" ) + ModelFile::suffix( algorithm ) );
  QString error;
  QVERIFY2( ModelFile::save( *model, algorithm, path, &error ), qPrintable( error ) );

  const QByteArray text = readFile( path );
  // OpenCV recognises a YAML file by this header, so it has to be the very first text.
  QVERIFY( text.startsWith( "%YAML" ) );
  const bool forest = algorithm == ClassifierAlgorithm::RandomForest;
  // The line break before the name shows that the node starts a line, which makes it a top-level
  // node and not a nested one.
  QVERIFY( text.contains( forest ? "\nopencv_ml_rtrees:" : "\nMyTree:" ) );
  QVERIFY( text.contains( "\n# Arbolux model, SHA-256 of the lines above: " ) );

  // OpenCV's own loaders read the file: the tree by its node name, the forest as its first node.
  const cv::Ptr<cv::ml::DTrees> byOpenCv =
    forest ? cv::Ptr<cv::ml::DTrees>( cv::ml::RTrees::load( path.toStdString() ) ) : cv::ml::DTrees::load( path.toStdString(), "MyTree" );
  QVERIFY( byOpenCv && byOpenCv->isTrained() );
  // Starts as the wrong algorithm on purpose: the comparison below passes only if load() sets it.
  ClassifierAlgorithm kind = forest ? ClassifierAlgorithm::DecisionTree : ClassifierAlgorithm::RandomForest;
  const cv::Ptr<cv::ml::DTrees> loaded = ModelFile::load( path, &kind, &error );
  QVERIFY2( loaded, qPrintable( error ) );
  QCOMPARE( kind, algorithm );
  // There is one root for each tree, so a lost or doubled tree shows here even if the predictions
  // happened to agree.
  QCOMPARE( loaded->getRoots().size(), model->getRoots().size() );
  if ( forest )
    QCOMPARE( static_cast<int>( loaded->getRoots().size() ), 12 );

  cv::Mat test( 1000, 3, CV_32F );
  // The values run past the 0 to 100 of the training samples on both sides, so the outermost
  // branches are taken as well.
  cv::randu( test, -20, 120 );
  cv::Mat expected;
  model->predict( test, expected );
  for ( const cv::Ptr<cv::ml::DTrees> &m : { byOpenCv, loaded } )
  {
    cv::Mat actual;
    m->predict( test, actual );
    // The results must match bit for bit, 1000 floats or 4000 bytes, and not just nearly: a
    // threshold rounded on its way through the text could send a sample down another branch.
    QCOMPARE( std::memcmp( expected.ptr(), actual.ptr(), expected.total() * expected.elemSize() ), 0 );
  }
  double minValue = 0;
  double maxValue = 0;
  cv::minMaxLoc( expected, &minValue, &maxValue );
  // A model that gave one value everywhere would make the comparisons above pass without showing
  // much, so the predictions have to differ among themselves.
  QVERIFY( minValue < maxValue );
}

void TestModelFile::saveToBadPathFails()
{
  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 100, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
  QString error;
  // The temporary folder exists but "missing/folder" in it does not, so save() has to fail,
  // without making the folders, and name the file in its error.
  QVERIFY( !ModelFile::save( *tree, ClassifierAlgorithm::DecisionTree, mDir.filePath( QStringLiteral( "missing/folder/t_tree.yaml" ) ), &error ) );
  QVERIFY( error.contains( QStringLiteral( "t_tree.yaml" ) ) );
}

// The kind tells refuses() how to make the bad file, and the reason is a part of the message
// expected for it. From "fewer trees than it says" on, the files carry a fresh, matching check
// line, so only reading the content can refuse them.
void TestModelFile::refuses_data()
{
  QTest::addColumn<QString>( "kind" );
  QTest::addColumn<QString>( "reason" );

  QTest::newRow( "missing" ) << "missing"
                             << "it does not exist.";
  QTest::newRow( "a folder" ) << "folder"
                              << "it is not a file.";
  QTest::newRow( "empty" ) << "empty"
                           << "it is not a tree or forest file written by Arbolux.";
  QTest::newRow( "a raster" ) << "raster"
                              << "it is not a tree or forest file written by Arbolux.";
  // This file has a matching check line too, but its top node is neither of the two names Arbolux
  // writes.
  QTest::newRow( "another OpenCV file" ) << "other yaml"
                                         << "it is not a tree or forest file written by Arbolux.";
  QTest::newRow( "truncated, half" ) << "half"
                                     << "is missing: the file is truncated";
  QTest::newRow( "truncated, in the last node" ) << "most"
                                                 << "is missing: the file is truncated";
  // Nothing of the model is lost here, only the check line, and that alone must be enough to
  // refuse the file.
  QTest::newRow( "truncated, at a line's end" ) << "line"
                                                << "is missing: the file is truncated";
  // The last 10 bytes are the line break and 9 digits of the hash. The start of the check line is
  // still there, so the file counts as changed and not as truncated.
  QTest::newRow( "check line cut short" ) << "check cut"
                                          << "it was changed or damaged after Arbolux wrote it";
  QTest::newRow( "a value changed" ) << "changed"
                                     << "it was changed or damaged after Arbolux wrote it";
  QTest::newRow( "fewer trees than it says" ) << "trees"
                                              << "it does not hold a model as Arbolux writes it (\"trees\" does not list the 6 trees of \"ntrees\")";
  QTest::newRow( "no tree inside" ) << "empty tree"
                                    << "it does not hold a model as Arbolux writes it (\"is_classifier\" is missing)";
  // The file stops after the first root's split, with "ntrees" set to 1 to agree with it, so what
  // gives it away is that the root's two children never come.
  QTest::newRow( "node list cut, new check line" ) << "cut nodes"
                                                   << "ends before every split has its two children (the list is cut short)";
  // The samples have two classes, so the indexes 0 and 1 are the valid ones.
  QTest::newRow( "class index beyond the labels" ) << "class index"
                                                   << ": \"norm_class_idx\" is not a whole number from 0 to 1";
  QTest::newRow( "split on a band the model lacks" ) << "band"
                                                     << ": \"var\" is not a whole number from 0 to 2";
  // The expected text stops at the bracket, so the test does not depend on the wording that
  // follows it.
  QTest::newRow( "not YAML inside" ) << "garbage"
                                     << "it cannot be read (";
}

// Each row trains and saves a sound forest, makes the bad file from it or from scratch, and loads
// both. That the sound one still loads shows that the damage caused the refusal.
void TestModelFile::refuses()
{
  QFETCH( QString, kind );
  QFETCH( QString, reason );

  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 300, samples, responses );
  ModelParameters parameters;
  // The edits below search for "ntrees: 5" and one expected message speaks of 6 trees, so this
  // number and those texts must change together.
  parameters.forestTrees = 5;
  const cv::Ptr<cv::ml::DTrees> forest = trainModel( samples, responses, ClassifierAlgorithm::RandomForest, true, parameters );
  const QString good = mDir.filePath( QStringLiteral( "good_forest.yaml" ) );
  QVERIFY( ModelFile::save( *forest, ClassifierAlgorithm::RandomForest, good ) );
  const QByteArray complete = readFile( good );
  const QByteArray content = withoutCheckLine( complete );

  // replace() works in place, so it is given a copy: the comparisons below still need the kind
  // with its spaces. "class index" becomes bad_class_index.yaml.
  QString path = mDir.filePath( QStringLiteral( "bad_" ) + QString( kind ).replace( ' ', '_' ) + QStringLiteral( ".yaml" ) );
  if ( kind == QLatin1String( "missing" ) )
    path = mDir.filePath( QStringLiteral( "nothing.yaml" ) );
  else if ( kind == QLatin1String( "folder" ) )
    QVERIFY( QDir( mDir.path() ).mkpath( path ) );
  else if ( kind == QLatin1String( "empty" ) )
    QVERIFY( writeFile( path, QByteArray() ) );
  else if ( kind == QLatin1String( "raster" ) )
  {
    // The raster is stored under the .yaml name, so its content and not its suffix has to give it
    // away.
    const double gt[6] = { 0, 1, 0, 0, 0, -1 };
    QVERIFY( testutils::writeRaster( path, 4, 4, 1, gt, QString(), []( int, int, int ) { return 1.0; } ) );
  }
  else if ( kind == QLatin1String( "other yaml" ) )
    QVERIFY( writeFile( path, withCheckLine( "%YAML:1.0\n---\nopencv_ml_svm:\n   format: 3\n" ) ) );
  else if ( kind == QLatin1String( "half" ) )
    QVERIFY( writeFile( path, complete.left( complete.size() / 2 ) ) );
  else if ( kind == QLatin1String( "most" ) )
    // Cut in the last node's split: OpenCV alone would read this as a complete forest.
    QVERIFY( writeFile( path, content.left( content.lastIndexOf( "le:" ) + 6 ) ) );
  else if ( kind == QLatin1String( "line" ) )
    QVERIFY( writeFile( path, content ) );
  else if ( kind == QLatin1String( "check cut" ) )
    QVERIFY( writeFile( path, complete.left( complete.size() - 10 ) ) );
  else if ( kind == QLatin1String( "changed" ) )
  {
    QByteArray changed = complete;
    const int at = changed.indexOf( "le:" ) + 3;
    // One digit is exchanged for another, so 48.5 would become 18.5: the length stays the same and
    // the number still parses, which leaves the hash as the way to notice it.
    changed[at] = changed[at] == '1' ? '2' : '1';
    QVERIFY( writeFile( path, changed ) );
  }
  else if ( kind == QLatin1String( "trees" ) )
  {
    QByteArray fewer = content;
    fewer.replace( "ntrees: 5\n", "ntrees: 6\n" );
    // If the saved text no longer held "ntrees: 5", the replacement would do nothing and the row
    // would test an intact file. This check reports that directly.
    QVERIFY( fewer != content );
    QVERIFY( writeFile( path, withCheckLine( fewer ) ) );
  }
  else if ( kind == QLatin1String( "cut nodes" ) )
    // The first tree's list ends at its root's split; the trees after it are dropped too.
    QVERIFY( writeFile( path, withCheckLine( content.left( content.indexOf( "le:" ) ).replace( "ntrees: 5", "ntrees: 1" ) + "le:1. }\n" ) ) );
  else if ( kind == QLatin1String( "class index" ) )
  {
    QByteArray edited = content;
    // The text searched for is 16 characters long, so this overwrites the digit right after it, in
    // the last node that has one.
    edited.replace( edited.lastIndexOf( "norm_class_idx: " ) + 16, 1, "7" );
    QVERIFY( writeFile( path, withCheckLine( edited ) ) );
  }
  else if ( kind == QLatin1String( "band" ) )
  {
    QByteArray edited = content;
    // Skips the 4 characters of "var:" and turns the first split's band into 3, the first number
    // past the model's bands 0 to 2.
    edited.replace( edited.indexOf( "var:" ) + 4, 1, "3" );
    QVERIFY( writeFile( path, withCheckLine( edited ) ) );
  }
  else if ( kind == QLatin1String( "empty tree" ) )
    QVERIFY( writeFile( path, withCheckLine( "%YAML:1.0\n---\nMyTree:\n   format: 3\n" ) ) );
  else if ( kind == QLatin1String( "garbage" ) )
    QVERIFY( writeFile( path, withCheckLine( "%YAML:1.0\n---\nMyTree: [ { : ] ]\n" ) ) );

  // Starts as the tree, so the last comparison of this test shows that load() set it to the
  // forest.
  ClassifierAlgorithm algorithm = ClassifierAlgorithm::DecisionTree;
  QString error;
  const cv::Ptr<cv::ml::DTrees> model = ModelFile::load( path, &algorithm, &error );
  QVERIFY( !model );
  QVERIFY2( error.startsWith( QStringLiteral( "The model file %1 cannot be used: " ).arg( QDir::toNativeSeparators( path ) ) ), qPrintable( error ) );
  QVERIFY2( error.contains( reason ), qPrintable( error ) );

  // The complete file it was made from loads.
  QVERIFY( ModelFile::load( good, &algorithm, &error ) );
  QCOMPARE( algorithm, ClassifierAlgorithm::RandomForest );
}

void TestModelFile::classesTravelWithTheModel_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::newRow( "tree" ) << ClassifierAlgorithm::DecisionTree;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest;
}

// Saves a model with a legend of its own classes and reads both back, then saves the same model
// without one to show that the classes' node is purely an addition to the file.
void TestModelFile::classesTravelWithTheModel()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 400, samples, responses );
  // Codes 3 and 200 (the classes the samples' 0 and 1 become), names YAML would otherwise read as
  // other things, and a class the model never saw.
  for ( int r = 0; r < responses.rows; ++r )
    responses.at<float>( r ) = responses.at<float>( r ) > 0 ? 200.f : 3.f;
  ModelParameters parameters;
  parameters.forestTrees = 7;
  const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, responses, algorithm, true, parameters );
  // The legend may hold more classes than the model: 17 lies between the trained codes and must
  // survive. "123" has to come back as text and not as a number, and the other names bring quotes,
  // brackets, a colon, an umlaut and a line break.
  const ClassLegend legend = ClassLegend::ofClasses(
    { { 3, QStringLiteral( "[Wälder] \"dense\": 1" ) }, { 17, QStringLiteral( "123" ) }, { 200, QStringLiteral( "{urban}\nand roads" ) } } );
  const QString path = mDir.filePath( QStringLiteral( "classes" ) + ModelFile::suffix( algorithm ) );
  QString error;
  QVERIFY2( ModelFile::save( *model, algorithm, path, &error, legend ), qPrintable( error ) );
  const QByteArray text = readFile( path );
  QVERIFY( text.contains( "\narbolux_classes:\n" ) );

  // Arbolux reads the classes back, with the whole model or alone.
  ClassLegend loadedLegend;
  ClassifierAlgorithm kind = ClassifierAlgorithm::DecisionTree;
  const cv::Ptr<cv::ml::DTrees> loaded = ModelFile::load( path, &kind, &error, &loadedLegend );
  QVERIFY2( loaded, qPrintable( error ) );
  QCOMPARE( kind, algorithm );
  QCOMPARE( loadedLegend, legend );
  QVERIFY( !loadedLegend.isPresenceAbsence() );
  QCOMPARE( ModelFile::readLegend( path ), legend );

  // OpenCV's own loaders still read the model, and predict as the model saved does.
  const cv::Ptr<cv::ml::DTrees> byOpenCv = algorithm == ClassifierAlgorithm::RandomForest
                                             ? cv::Ptr<cv::ml::DTrees>( cv::ml::RTrees::load( path.toStdString() ) )
                                             : cv::ml::DTrees::load( path.toStdString(), "MyTree" );
  QVERIFY( byOpenCv && byOpenCv->isTrained() );
  cv::Mat expected;
  // The model was trained on the codes themselves, so it predicts 3 and 200 and not 0 and 1.
  model->predict( samples, expected );
  for ( const cv::Ptr<cv::ml::DTrees> &m : { byOpenCv, loaded } )
  {
    cv::Mat actual;
    m->predict( samples, actual );
    QCOMPARE( std::memcmp( expected.ptr(), actual.ptr(), expected.total() * expected.elemSize() ), 0 );
  }

  // A file of presence and absence, as every earlier run wrote it, has no classes node and loads
  // as presence and absence; the same when the presence and absence legend is given.
  const QString old = mDir.filePath( QStringLiteral( "old" ) + ModelFile::suffix( algorithm ) );
  const QString twoClass = mDir.filePath( QStringLiteral( "two" ) + ModelFile::suffix( algorithm ) );
  QVERIFY( ModelFile::save( *model, algorithm, old ) );
  // The error argument comes before the legend, so a null pointer fills its place. The model still
  // predicts 3 and 200: it is the legend that decides whether the node is written.
  QVERIFY( ModelFile::save( *model, algorithm, twoClass, nullptr, ClassLegend::presenceAbsence() ) );
  // The files are compared whole, check lines included.
  QCOMPARE( readFile( old ), readFile( twoClass ) );
  QVERIFY( !readFile( old ).contains( "arbolux_classes" ) );
  // Holds the three classes before the call, so the check after it passes only if load() replaces
  // them when the file has no classes node.
  loadedLegend = legend;
  QVERIFY( ModelFile::load( old, &kind, &error, &loadedLegend ) );
  QVERIFY( loadedLegend.isPresenceAbsence() );
  QVERIFY( ModelFile::readLegend( old ).isPresenceAbsence() );
  // readLegend() has no error to hand back: for a file that does not exist it answers presence and
  // absence.
  QVERIFY( ModelFile::readLegend( mDir.filePath( QStringLiteral( "no such file.yaml" ) ) ).isPresenceAbsence() );
  // The file with classes is the old one and the classes' node, before the check line.
  QVERIFY( withoutCheckLine( text ).startsWith( withoutCheckLine( readFile( old ) ) ) );
}

void TestModelFile::classesThatDoNotFitRefused_data()
{
  // Each node is added to a sound tree file whose classes are 0 and 1, so the flaw in the node is
  // the only cause for a refusal.
  QTest::addColumn<QByteArray>( "node" );
  // The code 0 has its name, but the model also predicts 1, which the node does not list.
  QTest::newRow( "a label without its code" ) << QByteArray( "arbolux_classes:\n   codes: [ 0 ]\n   names:\n      - a\n" );
  QTest::newRow( "fewer names than codes" ) << QByteArray( "arbolux_classes:\n   codes: [ 0, 1 ]\n   names:\n      - a\n" );
  QTest::newRow( "codes not ascending" ) << QByteArray( "arbolux_classes:\n   codes: [ 1, 0 ]\n   names:\n      - a\n      - b\n" );
  // The codes ascend, cover the model's classes and each have a name, so only the 255 is wrong.
  // The code 200 is accepted in classesTravelWithTheModel().
  QTest::newRow( "code out of range" ) << QByteArray( "arbolux_classes:\n   codes: [ 0, 1, 255 ]\n   names:\n      - a\n      - b\n      - c\n" );
  QTest::newRow( "no codes" ) << QByteArray( "arbolux_classes:\n   names:\n      - a\n" );
}

void TestModelFile::classesThatDoNotFitRefused()
{
  QFETCH( QByteArray, node );
  cv::Mat samples;
  cv::Mat responses;
  makeSamples( 200, samples, responses );
  const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
  const QString good = mDir.filePath( QStringLiteral( "fit_tree.yaml" ) );
  QVERIFY( ModelFile::save( *tree, ClassifierAlgorithm::DecisionTree, good ) );
  const QString path = mDir.filePath( QStringLiteral( "misfit_tree.yaml" ) );
  // The node goes in before the check line is computed anew. Added after the old one, it would be
  // refused as a changed file before its classes were looked at.
  QVERIFY( writeFile( path, withCheckLine( withoutCheckLine( readFile( good ) ) + node ) ) );
  QString error;
  ClassLegend legend;
  // The algorithm is not wanted here, and load() takes a null pointer for it.
  QVERIFY( !ModelFile::load( path, nullptr, &error, &legend ) );
  QVERIFY2( error.contains( QStringLiteral( "its classes (the node \"arbolux_classes\") do not go with its model." ) ), qPrintable( error ) );
  // A class of the model for every code, and a name for each: the same node fits.
  QVERIFY(
    writeFile( path, withCheckLine( withoutCheckLine( readFile( good ) ) + "arbolux_classes:\n   codes: [ 0, 1 ]\n   names:\n      - a\n      - b\n" ) ) );
  QVERIFY2( ModelFile::load( path, nullptr, &error, &legend ), qPrintable( error ) );
  QCOMPARE( legend.count(), 2 );
  // Codes 0 and 1 alone do not make a legend one of presence and absence: with the names "a" and
  // "b" it stays a legend of classes.
  QVERIFY( !legend.isPresenceAbsence() );
}

ARBOLUX_TEST_MAIN( TestModelFile )
#include "test_modelfile.moc"
