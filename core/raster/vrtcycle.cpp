#include "vrtcycle.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cpl_conv.h>
#include <cpl_string.h>
#include <cpl_error.h>
#include <cpl_minixml.h>

namespace
{
  //! Deeper chains of VRTs are not followed: GDAL itself gives up well before.
  constexpr int MAX_DEPTH = 32;

  struct XmlTree
  {
      explicit XmlTree( CPLXMLNode *root )
        : node( root )
      {}
      ~XmlTree() { CPLDestroyXMLNode( node ); }
      XmlTree( const XmlTree & ) = delete;
      XmlTree &operator=( const XmlTree & ) = delete;
      CPLXMLNode *node;
  };

  //! The text of element \a node.
  QString textOf( const CPLXMLNode *node )
  {
    for ( const CPLXMLNode *child = node->psChild; child; child = child->psNext )
    {
      if ( child->eType == CXT_Text )
        return QString::fromUtf8( child->pszValue ).trimmed();
    }
    return QString();
  }

  //! Appends to \a sources the files that the SourceFilename elements under \a node name, resolved against \a folder.
  void collectSources( const CPLXMLNode *node, const QString &folder, QStringList &sources )
  {
    for ( const CPLXMLNode *child = node->psChild; child; child = child->psNext )
    {
      if ( child->eType != CXT_Element )
        continue;
      if ( EQUAL( child->pszValue, "SourceFilename" ) )
      {
        const QString name = textOf( child );
        const bool relative = CPLTestBool( CPLGetXMLValue( child, "relativeToVRT", "0" ) );
        if ( !name.isEmpty() )
          sources << QFileInfo( relative ? QDir( folder ).filePath( name ) : name ).absoluteFilePath();
      }
      collectSources( child, folder, sources );
    }
  }

  //! Follows the sources of the VRT at \a path; \a chain holds the files that led to it, canonical.
  QString follow( const QString &path, QStringList &chain )
  {
    // Only VRT files are parsed: a source of pixels may be large, and refers to nothing.
    const QString canonical = QFileInfo( path ).canonicalFilePath();
    if ( canonical.isEmpty() || QFileInfo( canonical ).suffix().compare( QLatin1String( "vrt" ), Qt::CaseInsensitive ) != 0 )
      return QString();
    if ( chain.contains( canonical ) )
    {
      chain << canonical;
      return chain.mid( chain.indexOf( canonical ) ).join( QStringLiteral( " -> " ) );
    }
    if ( chain.size() >= MAX_DEPTH )
      return QString();
    const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
    const XmlTree tree( CPLParseXMLFile( canonical.toUtf8().constData() ) );
    const CPLXMLNode *root = tree.node ? CPLSearchXMLNode( tree.node, "=VRTDataset" ) : nullptr;
    if ( !root )
      return QString();
    QStringList sources;
    collectSources( root, QFileInfo( canonical ).absolutePath(), sources );
    sources.removeDuplicates();
    chain << canonical;
    for ( const QString &source : std::as_const( sources ) )
    {
      const QString cycle = follow( source, chain );
      if ( !cycle.isEmpty() )
        return cycle;
    }
    chain.removeLast();
    return QString();
  }
} // namespace

QString findVrtCycle( const QString &path )
{
  QStringList chain;
  return follow( path, chain );
}
