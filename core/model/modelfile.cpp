#include "modelfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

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
} // namespace

QString ModelFile::suffix( ClassifierAlgorithm algorithm )
{
  return algorithm == ClassifierAlgorithm::RandomForest ? QStringLiteral( "_forest.yaml" ) : QStringLiteral( "_tree.yaml" );
}

QString ModelFile::nodeName( ClassifierAlgorithm algorithm )
{
  return algorithm == ClassifierAlgorithm::RandomForest ? QStringLiteral( "opencv_ml_rtrees" ) : QStringLiteral( "MyTree" );
}

bool ModelFile::save( const cv::ml::DTrees &model, ClassifierAlgorithm algorithm, const QString &path, QString *error )
{
  QByteArray content;
  try
  {
    cv::FileStorage fs( ".yaml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML );
    fs << nodeName( algorithm ).toStdString() << "{";
    model.write( fs );
    fs << "}";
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

cv::Ptr<cv::ml::DTrees> ModelFile::load( const QString &path, ClassifierAlgorithm *algorithm, QString *error )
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
  if ( algorithm )
    *algorithm = kind;
  return model;
}
