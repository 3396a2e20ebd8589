// Model files edited by hand and given a new check line: a few hundred seeded mutations of a
// tree's and a forest's file (lines dropped, duplicated or swapped, the file cut, numbers swapped
// or made huge, splits over categories the band does not have), each loaded as a saved model is
// applied, and evaluated when it loads. Each is refused with its reason or works; none crashes
// or hangs (the sanitizer build runs this too).

#include <random>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <opencv2/ml.hpp>

#include "classificationrun.h"
#include "flattreemodel.h"
#include "modelfile.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runopening.h"
#include "runplan.h"
#include "testutils.h"
#include "treemodel.h"

namespace
{
  constexpr int VARS = 3;

  QByteArray withCheckLine( const QByteArray &content )
  {
    return content + "# Arbolux model, SHA-256 of the lines above: " + QCryptographicHash::hash( content, QCryptographicHash::Sha256 ).toHex() + '\n';
  }

  QByteArray readFile( const QString &path )
  {
    QFile file( path );
    return file.open( QIODevice::ReadOnly ) ? file.readAll() : QByteArray();
  }

  //! A model of \a algorithm on noisy samples of three bands, saved with \a legend; its file's text without the check line.
  QByteArray modelText( ClassifierAlgorithm algorithm, const ClassLegend &legend, const QString &path )
  {
    cv::RNG rng( 11 );
    cv::Mat samples( 300, VARS, CV_32F );
    cv::Mat responses( 300, 1, CV_32F );
    for ( int r = 0; r < samples.rows; ++r )
    {
      float sum = 0;
      for ( int b = 0; b < VARS; ++b )
        sum += samples.at<float>( r, b ) = rng.uniform( 0.f, 100.f );
      const float label = sum + rng.uniform( -40.f, 40.f ) > 150 ? 1.f : 0.f;
      responses.at<float>( r ) = legend.isPresenceAbsence() ? label : static_cast<float>( legend.entries().at( static_cast<int>( label ) ).code );
    }
    ModelParameters parameters;
    parameters.forestTrees = 4;
    const cv::Ptr<cv::ml::DTrees> model = trainModel( samples, responses, algorithm, true, parameters );
    if ( !model || !ModelFile::save( *model, algorithm, path, nullptr, legend ) )
      return QByteArray();
    const QByteArray file = readFile( path );
    return file.left( file.lastIndexOf( '\n', file.size() - 2 ) + 1 );
  }

  //! Edits of a model file's lines, drawn from a seeded generator.
  class Mutator
  {
    public:
      explicit Mutator( unsigned seed )
        : mRandom( seed )
      {}

      QByteArray mutate( const QByteArray &text )
      {
        QList<QByteArray> lines = text.split( '\n' );
        const int edits = 1 + pick( 3 );
        for ( int e = 0; e < edits && lines.size() > 3; ++e )
          edit( lines );
        QByteArray result = lines.join( '\n' );
        if ( !result.endsWith( '\n' ) )
          result += '\n';
        return result;
      }

    private:
      int pick( int n ) { return std::uniform_int_distribution<int>( 0, n - 1 )( mRandom ); }

      //! A line after the header ("%YAML:1.0", "---" and the model's node).
      int line( const QList<QByteArray> &lines ) { return 3 + pick( lines.size() - 3 ); }

      void edit( QList<QByteArray> &lines )
      {
        static const QList<QByteArray> huge = { "1000000", "-1", "2147483647", "-2147483648", "99999999999", "1e+300", ".nan", "-.inf", "0", "3" };
        static const QRegularExpression numberPattern( QStringLiteral( "-?[0-9]+(\\.[0-9]*)?(e[-+][0-9]+)?" ) );
        switch ( pick( 8 ) )
        {
          case 0: // a line dropped
            lines.removeAt( line( lines ) );
            break;
          case 1: // the file cut inside its node list
            lines = lines.mid( 0, line( lines ) );
            break;
          case 2: // a line twice
          {
            const int at = line( lines );
            lines.insert( at, lines.at( at ) );
            break;
          }
          case 3: // two lines swapped
            lines.swapItemsAt( line( lines ), line( lines ) );
            break;
          case 4: // a number made huge, negative or not a number
          case 5:
          {
            const int at = line( lines );
            const QString text = QString::fromUtf8( lines.at( at ) );
            const QList<QRegularExpressionMatch> matches = [&] {
              QList<QRegularExpressionMatch> all;
              for ( auto it = numberPattern.globalMatch( text ); it.hasNext(); )
                all << it.next();
              return all;
            }();
            if ( matches.isEmpty() )
              break;
            const QRegularExpressionMatch &m = matches.at( pick( matches.size() ) );
            lines[at] = text.left( m.capturedStart() ).toUtf8() + huge.at( pick( huge.size() ) ) + text.mid( m.capturedEnd() ).toUtf8();
            break;
          }
          case 6: // the numbers of two lines swapped
          {
            const int a = line( lines );
            const int b = line( lines );
            const QRegularExpressionMatch ma = numberPattern.match( QString::fromUtf8( lines.at( a ) ) );
            const QRegularExpressionMatch mb = numberPattern.match( QString::fromUtf8( lines.at( b ) ) );
            if ( !ma.hasMatch() || !mb.hasMatch() )
              break;
            const QString ta = QString::fromUtf8( lines.at( a ) );
            const QString tb = QString::fromUtf8( lines.at( b ) );
            lines[a] = ( ta.left( ma.capturedStart() ) + mb.captured() + ta.mid( ma.capturedEnd() ) ).toUtf8();
            lines[b] = ( tb.left( mb.capturedStart() ) + ma.captured() + tb.mid( mb.capturedEnd() ) ).toUtf8();
            break;
          }
          case 7: // a band made categorical, or a split over categories it does not have
          {
            for ( QByteArray &l : lines )
            {
              if ( l.contains( "var_type:" ) && pick( 2 ) == 0 )
                l.replace( "[ 0,", "[ 1," );
            }
            const int at = line( lines );
            if ( lines.at( at ).contains( "le:" ) )
            {
              static const QList<QByteArray> categories = { "in:[ 1000000 ] }", "not_in:[ 0, 5, 2147483647 ] }", "in:-3 }", "in:[ 0 ] }" };
              lines[at] = lines.at( at ).left( lines.at( at ).indexOf( "le:" ) ) + categories.at( pick( categories.size() ) );
            }
            break;
          }
        }
      }

      std::mt19937 mRandom;
  };

  /**
   * Loads \a path as a saved model is applied by the command line's --model and "Apply saved
   * model" (loadSavedModel(): the file, the flat copy, a forest's probability) and evaluates a
   * few samples with it. Returns the refusal's reason, or an empty string when it works.
   */
  QString apply( const QString &path )
  {
    RunRequest request;
    request.modelPath = path;
    request.probability = true;
    const RunPlan plan;
    OutputTransaction transaction;
    RunFeedback feedback;
    RunOutcome outcome;
    RunContext run( request, plan, transaction, feedback, outcome );
    const StepResult loaded = loadSavedModel( run );
    if ( !loaded.ok() )
      return loaded.message().isEmpty() ? QStringLiteral( "refused without a reason" ) : loaded.message();
    const int vars = run.model.varCount();
    std::vector<float> values( static_cast<size_t>( vars ) * 64 );
    std::vector<unsigned char> bytes( values.size() );
    for ( size_t i = 0; i < values.size(); ++i )
    {
      bytes[i] = static_cast<unsigned char>( i * 37 % 256 );
      values[i] = static_cast<float>( bytes[i] ) - 20.f;
    }
    std::vector<float> results( 64 );
    FlatTreeModel::Outputs outputs;
    outputs.values = results.data();
    if ( !run.model.predict( values.data(), 64, static_cast<size_t>( vars ), outputs ) )
      return QStringLiteral( "not evaluated" );
    run.model.predictBytes( bytes.data(), 64, static_cast<size_t>( vars ), outputs );
    if ( run.withProbability )
    {
      std::vector<unsigned char> percent( 64 * static_cast<size_t>( run.probability.bandCount() ) );
      run.probability.predict( run.model, values.data(), 64, static_cast<size_t>( vars ), results.data(), percent.data() );
    }
    return QString();
  }
} // namespace

Q_DECLARE_METATYPE( ClassifierAlgorithm )

class TestModelFuzz : public QObject
{
    Q_OBJECT

  private slots:
    void mutatedFilesRefusedOrLoaded_data();
    void mutatedFilesRefusedOrLoaded();
};

void TestModelFuzz::mutatedFilesRefusedOrLoaded_data()
{
  QTest::addColumn<ClassifierAlgorithm>( "algorithm" );
  QTest::addColumn<bool>( "classes" );
  QTest::addColumn<unsigned>( "seed" );
  QTest::newRow( "tree" ) << ClassifierAlgorithm::DecisionTree << false << 1u;
  QTest::newRow( "forest" ) << ClassifierAlgorithm::RandomForest << false << 2u;
  QTest::newRow( "forest of classes" ) << ClassifierAlgorithm::RandomForest << true << 3u;
}

void TestModelFuzz::mutatedFilesRefusedOrLoaded()
{
  QFETCH( ClassifierAlgorithm, algorithm );
  QFETCH( bool, classes );
  QFETCH( unsigned, seed );
  QTemporaryDir dir;
  const ClassLegend legend =
    classes ? ClassLegend::ofClasses( { { 4, QStringLiteral( "low" ) }, { 9, QStringLiteral( "high" ) } } ) : ClassLegend::presenceAbsence();
  const QByteArray original = modelText( algorithm, legend, dir.filePath( QStringLiteral( "good" ) + ModelFile::suffix( algorithm ) ) );
  QVERIFY( original.contains( "nodes:" ) );
  const QString path = dir.filePath( QStringLiteral( "mutant" ) + ModelFile::suffix( algorithm ) );
  QFile good( path );
  QVERIFY( good.open( QIODevice::WriteOnly ) && good.write( withCheckLine( original ) ) > 0 );
  good.close();
  QVERIFY2( apply( path ).isEmpty(), qPrintable( apply( path ) ) );

  Mutator mutator( seed );
  int refused = 0;
  int loaded = 0;
  const QString refusal = QStringLiteral( "The model file %1 cannot be used: " ).arg( QDir::toNativeSeparators( path ) );
  for ( int i = 0; i < 150; ++i )
  {
    const QByteArray mutant = mutator.mutate( original );
    if ( mutant == original )
      continue;
    QFile file( path );
    QVERIFY( file.open( QIODevice::WriteOnly | QIODevice::Truncate ) );
    QVERIFY( file.write( withCheckLine( mutant ) ) > 0 );
    file.close();
    const QString reason = apply( path );
    if ( reason.isEmpty() )
    {
      ++loaded;
      continue;
    }
    ++refused;
    // A refusal says which file and why, on one message.
    QVERIFY2( reason.startsWith( refusal ) && reason.size() > refusal.size() + 10, qPrintable( QStringLiteral( "mutant %1: %2" ).arg( i ).arg( reason ) ) );
  }
  // Most edits break the model; some (a split's quality, a swapped value) leave one that works.
  QVERIFY2( refused > 75 && loaded > 0, qPrintable( QStringLiteral( "%1 refused, %2 loaded" ).arg( refused ).arg( loaded ) ) );
}

ARBOLUX_TEST_MAIN( TestModelFuzz )
#include "test_modelfuzz.moc"
