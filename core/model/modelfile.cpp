#include "modelfile.h"

#include <cmath>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include "modelfilecheck.h"

namespace
{
  // The last line of every model file: a YAML comment, so OpenCV and other readers skip it, that
  // holds the hash of everything above it. A file cut short or changed since it was written is
  // told apart from a complete one by it.
  const QByteArray CHECK_LINE_START = "# Arbolux model, SHA-256 of the lines above: ";

  QByteArray checkLine( const QByteArray &content )
  {
    return CHECK_LINE_START + QCryptographicHash::hash( content, QCryptographicHash::Sha256 ).toHex() + '\n';
  }

  QString native( const QString &path )
  {
    return QDir::toNativeSeparators( path );
  }

  //! Writes the classes of \a legend as the node "arbolux_classes": "codes" and "names", in code order.
  void writeClasses( cv::FileStorage &fs, const ClassLegend &legend )
  {
    fs << ModelFile::classesNodeName().toStdString() << "{";
    fs << "codes"
       << "[:";
    for ( const ClassLegend::Entry &entry : legend.entries() )
      fs << entry.code;
    fs << "]";
    // Written as plain values: a name that starts with a bracket would open a structure through <<.
    fs << "names"
       << "[";
    for ( const ClassLegend::Entry &entry : legend.entries() )
      fs.write( cv::String(), entry.name.toStdString() );
    fs << "]"
       << "}";
  }

  /**
   * Reads the classes of \a node, an "arbolux_classes" node, into \a legend. False when it does
   * not hold as many names as codes, every code once, ascending, from 0 to ClassLegend::MAX_CODE.
   */
  bool readClasses( const cv::FileNode &node, ClassLegend *legend )
  {
    const cv::FileNode codes = node["codes"];
    const cv::FileNode names = node["names"];
    if ( !codes.isSeq() || !names.isSeq() || codes.size() != names.size() || codes.size() == 0 )
      return false;
    QList<ClassLegend::Entry> entries;
    for ( size_t i = 0; i < codes.size(); ++i )
    {
      const cv::FileNode code = codes[static_cast<int>( i )];
      const cv::FileNode name = names[static_cast<int>( i )];
      if ( !code.isInt() || !name.isString() )
        return false;
      const int value = static_cast<int>( code );
      if ( value < 0 || value > ClassLegend::MAX_CODE || ( !entries.isEmpty() && value <= entries.last().code ) )
        return false;
      entries << ClassLegend::Entry { value, QString::fromStdString( static_cast<std::string>( name ) ) };
    }
    *legend = ClassLegend::ofClasses( entries );
    return true;
  }

  //! Where the classes' node starts in \a content, a model file's text; -1 when it has none.
  int classesStart( const QByteArray &content )
  {
    const QByteArray key = '\n' + ModelFile::classesNodeName().toUtf8() + ':';
    const int at = content.lastIndexOf( key );
    return at < 0 ? -1 : at + 1;
  }
} // namespace

QString ModelFile::classesNodeName()
{
  return QStringLiteral( "arbolux_classes" );
}

QString ModelFile::suffix( ClassifierAlgorithm algorithm )
{
  return algorithm == ClassifierAlgorithm::RandomForest ? QStringLiteral( "_forest.yaml" ) : QStringLiteral( "_tree.yaml" );
}

QString ModelFile::nodeName( ClassifierAlgorithm algorithm )
{
  return algorithm == ClassifierAlgorithm::RandomForest ? QStringLiteral( "opencv_ml_rtrees" ) : QStringLiteral( "MyTree" );
}

bool ModelFile::save( const cv::ml::DTrees &model, ClassifierAlgorithm algorithm, const QString &path, QString *error, const ClassLegend &legend )
{
  QByteArray content;
  try
  {
    cv::FileStorage fs( ".yaml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
    fs << nodeName( algorithm ).toStdString() << "{";
    model.write( fs );
    fs << "}";
    // After the model, so that OpenCV's loaders, which read the first top-level node, find the model.
    if ( !legend.isPresenceAbsence() && !legend.isEmpty() )
      writeClasses( fs, legend );
    content = QByteArray::fromStdString( fs.releaseAndGetString() );
  }
  catch ( const cv::Exception &e )
  {
    if ( error )
      *error = QString::fromStdString( e.what() ).trimmed();
    return false;
  }
  if ( !content.endsWith( '\n' ) )
    content += '\n';
  content += checkLine( content );

  QFile file( path );
  if ( !file.open( QIODevice::WriteOnly | QIODevice::Truncate ) )
  {
    if ( error )
      *error = QObject::tr( "Cannot open %1 for writing: %2" ).arg( native( path ), file.errorString() );
    return false;
  }
  if ( file.write( content ) != content.size() || !file.flush() )
  {
    if ( error )
      *error = QObject::tr( "Writing %1 failed: %2" ).arg( native( path ), file.errorString() );
    return false;
  }
  file.close();
  if ( file.error() != QFileDevice::NoError )
  {
    if ( error )
      *error = QObject::tr( "Writing %1 failed: %2" ).arg( native( path ), file.errorString() );
    return false;
  }
  return true;
}

cv::Ptr<cv::ml::DTrees> ModelFile::load( const QString &path, ClassifierAlgorithm *algorithm, QString *error, ClassLegend *legend )
{
  const auto fail = [error, &path]( const QString &reason ) {
    if ( error )
      *error = QObject::tr( "The model file %1 cannot be used: %2" ).arg( native( path ), reason );
    return cv::Ptr<cv::ml::DTrees>();
  };
  const QString notArbolux = QObject::tr( "it is not a tree or forest file written by Arbolux." );

  const QFileInfo info( path );
  if ( !info.exists() )
    return fail( QObject::tr( "it does not exist." ) );
  if ( !info.isFile() )
    return fail( QObject::tr( "it is not a file." ) );
  QFile file( path );
  if ( !file.open( QIODevice::ReadOnly ) )
    return fail( file.errorString() );
  // Models are small; the first bytes tell a raster or a shapefile from one before it is read whole.
  if ( !file.peek( 5 ).startsWith( "%YAML" ) )
    return fail( notArbolux );
  const QByteArray all = file.readAll();
  if ( file.error() != QFileDevice::NoError )
    return fail( file.errorString() );

  const int lineStart = all.lastIndexOf( '\n', all.size() - 2 ) + 1;
  const QByteArray content = all.left( lineStart );
  const QByteArray last = all.mid( lineStart );
  if ( !last.startsWith( CHECK_LINE_START ) )
    return fail( QObject::tr( "its last line, which Arbolux writes to tell a complete file, is missing: the file is truncated, or it was not written by this "
                              "version of Arbolux. Train the model again." ) );
  if ( last != checkLine( content ) )
    return fail( QObject::tr( "it was changed or damaged after Arbolux wrote it (its check line does not match its content). Train the model again." ) );

  cv::Ptr<cv::ml::DTrees> model;
  ClassifierAlgorithm kind = ClassifierAlgorithm::DecisionTree;
  ClassLegend classes = ClassLegend::presenceAbsence();
  const QString badClasses = QObject::tr( "its classes (the node \"%1\") do not go with its model." ).arg( classesNodeName() );
  try
  {
    const cv::FileStorage fs( content.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
    cv::FileNode node;
    for ( const ClassifierAlgorithm candidate : { ClassifierAlgorithm::DecisionTree, ClassifierAlgorithm::RandomForest } )
    {
      node = fs[nodeName( candidate ).toStdString()];
      if ( !node.empty() )
      {
        kind = candidate;
        break;
      }
    }
    if ( node.empty() )
      return fail( notArbolux );
    // OpenCV's reader trusts the node list and the tables it reads: they are checked first.
    const QString problem = ModelFileCheck::check( node, kind == ClassifierAlgorithm::RandomForest );
    if ( !problem.isEmpty() )
      return fail(
        QObject::tr( "it does not hold a model as Arbolux writes it (%1): it was changed after Arbolux wrote it. Train the model again." ).arg( problem ) );
    const cv::FileNode classesNode = fs[classesNodeName().toStdString()];
    if ( !classesNode.empty() && !readClasses( classesNode, &classes ) )
      return fail( badClasses );
    if ( kind == ClassifierAlgorithm::RandomForest )
      model = cv::ml::RTrees::create();
    else
      model = cv::ml::DTrees::create();
    model->read( node );
  }
  // OpenCV's readers check what they read with assertions; some throw the standard library's
  // errors on nonsense.
  catch ( const std::exception &e )
  {
    return fail( QObject::tr( "it cannot be read (%1)." ).arg( QString::fromStdString( e.what() ).trimmed() ) );
  }
  if ( !model || !model->isTrained() || model->getRoots().empty() )
    return fail( QObject::tr( "it holds no trained model." ) );
  if ( !classes.isPresenceAbsence() )
  {
    // Every class the model can predict is one of the map's.
    if ( !model->isClassifier() )
      return fail( badClasses );
    for ( const cv::ml::DTrees::Node &leaf : model->getNodes() )
    {
      if ( leaf.split < 0 && ( leaf.value != std::trunc( leaf.value ) || classes.indexOf( static_cast<int>( leaf.value ) ) < 0 ) )
        return fail( badClasses );
    }
  }
  if ( algorithm )
    *algorithm = kind;
  if ( legend )
    *legend = classes;
  return model;
}

ClassLegend ModelFile::readLegend( const QString &path )
{
  QFile file( path );
  if ( !file.open( QIODevice::ReadOnly ) || !file.peek( 5 ).startsWith( "%YAML" ) )
    return ClassLegend::presenceAbsence();
  const QByteArray all = file.readAll();
  const int start = classesStart( all );
  if ( start < 0 )
    return ClassLegend::presenceAbsence();
  // The node alone, as a document of its own: the model above it is not parsed.
  const QByteArray node = "%YAML:1.0\n---\n" + all.mid( start );
  ClassLegend legend = ClassLegend::presenceAbsence();
  try
  {
    const cv::FileStorage fs( node.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
    ClassLegend classes;
    if ( readClasses( fs[classesNodeName().toStdString()], &classes ) )
      legend = classes;
  }
  catch ( const std::exception & )
  {}
  return legend;
}
