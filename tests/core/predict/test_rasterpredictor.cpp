// Tests of the block-by-block prediction: every block in its place whatever the number of reading
// handles and of threads, a read failure in one of them, cancel within a block, and what reading
// and writing throw on any thread reaching the caller as what it is.

#include <limits>
#include <stdexcept>

#include <QFile>

#include <opencv2/ml.hpp>

#include "flattreemodel.h"
#include "nodatavalues.h"
#include "rasterfileinfo.h"
#include "rasterpredictor.h"
#include "runerror.h"
#include "runfeedback.h"
#include "testutils.h"
#include "treemodel.h"

namespace
{
  // An unrotated grid with its origin at (0, 0) and pixels of size 1, rows running downwards, for
  // test rasters whose position on the ground plays no part.
  const double GT[6] = { 0, 1, 0, 0, 0, -1 };

  //! A tree that says 1 for band value 10 and 0 for 200; a classification tree with every variable categorical when \a discrete.
  FlatTreeModel tenIsPresence( bool discrete = false )
  {
    // Twenty samples per class and only two band values, so one split anywhere between 10 and 200
    // separates the classes without error.
    cv::Mat samples( 40, 1, CV_32F );
    cv::Mat responses( 40, 1, CV_32F );
    for ( int i = 0; i < 40; ++i )
    {
      samples.at<float>( i ) = i < 20 ? 10.f : 200.f;
      responses.at<float>( i ) = i < 20 ? 1.f : 0.f;
    }
    // The OpenCV tree goes out of scope when this function returns; the tests work with the flat
    // model alone.
    const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, discrete );
    FlatTreeModel model;
    model.build( *tree );
    return model;
  }

  //! One band of \a width x \a height bytes whose reads (or writes) throw \a what.
  class ThrowingBand : public GDALRasterBand
  {
    public:
      // Fills in the protected members a GDAL driver would set. The text is kept as a bare
      // pointer, so it has to outlive the band; the tests pass string literals.
      ThrowingBand( GDALDataset *dataset, int width, int height, const char *what )
        : mWhat( what )
      {
        poDS = dataset;
        nBand = 1;
        eDataType = GDT_Byte;
        nRasterXSize = width;
        nRasterYSize = height;
        // One block is one full row.
        nBlockXSize = width;
        nBlockYSize = 1;
      }

    protected:
      // Both block functions throw as well as IRasterIO(), so an access that goes through GDAL's
      // block cache ends the same way as a direct one.
      CPLErr IReadBlock( int, int, void * ) override { throw std::runtime_error( mWhat ); }
      CPLErr IWriteBlock( int, int, void * ) override { throw std::runtime_error( mWhat ); }
      CPLErr IRasterIO( GDALRWFlag, int, int, int, int, void *, int, int, GDALDataType, GSpacing, GSpacing, GDALRasterIOExtraArg * ) override;

    private:
      const char *mWhat;
  };

  // A one-band dataset that fails by exception instead of an error code. Access through the
  // dataset throws a fixed text, access through its band throws the text given to the constructor,
  // so the message that arrives tells which way was taken.
  class ThrowingDataset : public GDALDataset
  {
    public:
      ThrowingDataset( int width, int height, const char *what, GDALAccess access = GA_ReadOnly )
      {
        nRasterXSize = width;
        nRasterYSize = height;
        eAccess = access;
        // SetBand() hands the dataset's size and access mode on to the band, so they are set
        // before it. The dataset owns the band from here on and deletes it.
        SetBand( 1, new ThrowingBand( this, width, height, what ) );
      }

      // LeaveReadWrite() is protected in GDALDataset, so the band needs this public way to it. A
      // read-only dataset has no lock to give back, and the call then does nothing.
      void unlockForThrow()
      {
        if ( eAccess == GA_Update )
          LeaveReadWrite();
      }

    protected:
      CPLErr IRasterIO( GDALRWFlag, int, int, int, int, void *, int, int, GDALDataType, int, int *, GSpacing, GSpacing, GSpacing,
                        GDALRasterIOExtraArg * ) override
      {
        throw std::runtime_error( "the disk controller is on fire" );
      }
  };

  // Defined outside its class because the cast needs the complete ThrowingDataset, which is itself
  // declared after the band it creates.
  CPLErr ThrowingBand::IRasterIO( GDALRWFlag, int, int, int, int, void *, int, int, GDALDataType, GSpacing, GSpacing, GDALRasterIOExtraArg * )
  {
    // GDAL holds a dataset open for update locked while it writes; what leaves by an exception
    // gives the lock back first, as GDAL's own return would.
    static_cast<ThrowingDataset *>( poDS )->unlockForThrow();
    throw std::runtime_error( mWhat );
  }

  /**
   * A forest of 50 one-split trees on one band: tree k says presence for values above k + 0.5, so
   * a value v from 0 to 50 has exactly v trees voting presence.
   */
  cv::Ptr<cv::ml::RTrees> countingForest()
  {
    // The forest is spelled out in the YAML form OpenCV reads its models from, so each threshold
    // is exact and not the outcome of training. The ntrees entry has to agree with the 50 rounds
    // of the loop below.
    QByteArray yaml = "%YAML:1.0\n---\nforest:\n   format: 3\n   is_classifier: 1\n   var_all: 2\n   var_count: 1\n   ord_var_count: 1\n"
                      "   cat_var_count: 1\n   training_params:\n      use_surrogates: 0\n      max_categories: 10\n      regression_accuracy: 0.\n"
                      "      max_depth: 1\n      min_sample_count: 10\n      cross_validation_folds: 0\n      nactive_vars: 0\n"
                      "   global_var_idx: 1\n   var_idx: [ 0 ]\n   var_type: [ 0, 1 ]\n   cat_ofs: [ 0, 0 ]\n   class_labels: [ 0, 1 ]\n"
                      "   missing_subst: [ 0., 0. ]\n   oob_error: 0.\n   ntrees: 50\n   trees:\n";
    for ( int k = 0; k < 50; ++k )
    {
      // Three nodes per tree, parent before children: the root, then the leaf for values up to the
      // threshold (class 0), then the leaf for those above it (class 1). For v = 30 the trees k =
      // 0 to 29, with thresholds 0.5 to 29.5, say presence: 30 votes.
      yaml += "      -\n         nodes:\n            -\n               depth: 0\n               value: 0.\n               norm_class_idx: 0\n"
              "               splits:\n                  - { var:0, quality:1., le:" +
              QByteArray::number( k + 0.5 ) +
              " }\n            -\n               depth: 1\n               value: 0.\n               norm_class_idx: 0\n"
              "            -\n               depth: 1\n               value: 1.\n               norm_class_idx: 1\n";
    }
    // With MEMORY the string is parsed as the content itself; without it OpenCV would take it for
    // a file name.
    const cv::FileStorage fs( yaml.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY );
    cv::Ptr<cv::ml::RTrees> forest = cv::ml::RTrees::create();
    forest->read( fs["forest"] );
    return forest;
  }

  GDALDatasetUniquePtr memRaster( int width, int height, double value, GDALDataType type = GDT_Byte )
  {
    GDALDriver *mem = GetGDALDriverManager()->GetDriverByName( "MEM" );
    GDALDatasetUniquePtr ds( mem->Create( "", width, height, 1, type, nullptr ) );
    ds->GetRasterBand( 1 )->Fill( value );
    return ds;
  }

  //! Band values of the multi-band test raster: every combination of the tree's splits occurs.
  double pattern( int band, int col, int row )
  {
    // The modulo keeps the whole part within a byte. At column 0, row 0 the bands give 29, 58.25
    // and 87; the quarter in band 2 exists only in a raster of a floating-point type.
    return ( col * 7 + row * 13 + band * 29 ) % 256 + ( band == 2 ? 0.25 : 0.0 );
  }

  //! A tree on three bands, trained on the pattern's values: several splits, both classes.
  FlatTreeModel threeBandTree()
  {
    // The samples walk the pattern row by row at 37 columns, the width of the rasters predicted
    // with this tree: sample 599 is column 7 of row 16.
    cv::Mat samples( 600, 3, CV_32F );
    cv::Mat responses( 600, 1, CV_32F );
    for ( int i = 0; i < 600; ++i )
    {
      for ( int b = 0; b < 3; ++b )
        samples.at<float>( i, b ) = static_cast<float>( pattern( b + 1, i % 37, i / 37 ) );
      // Presence when exactly one of the two conditions holds, so no single split can separate the
      // classes and bands 1 and 3 are both needed. Row 0, column 0 has 29 and 87: neither holds,
      // 0. Column 14 has 127 and 185: only the first holds, 1.
      responses.at<float>( i ) = ( samples.at<float>( i, 0 ) > 120 ) != ( samples.at<float>( i, 2 ) < 60 ) ? 1.f : 0.f;
    }
    const cv::Ptr<cv::ml::DTrees> tree = trainModel( samples, responses, ClassifierAlgorithm::DecisionTree, true );
    FlatTreeModel model;
    model.build( *tree );
    return model;
  }

  //! Writes \a value into row \a row of band 1 of \a ds.
  bool fillRow( GDALDataset *ds, int row, double value )
  {
    // The buffer is double whatever the band's type, and GDAL converts on writing; this lets the
    // same call put NaN into a float band.
    std::vector<double> values( static_cast<size_t>( ds->GetRasterXSize() ), value );
    return ds->GetRasterBand( 1 )->RasterIO( GF_Write, 0, row, ds->GetRasterXSize(), 1, values.data(), ds->GetRasterXSize(), 1, GDT_Float64, 0, 0, nullptr ) ==
           CE_None;
  }

  //! The first value of each row of band 1 of \a ds.
  std::vector<int> firstColumn( GDALDataset *ds )
  {
    std::vector<int> column;
    for ( int y = 0; y < ds->GetRasterYSize(); ++y )
    {
      std::vector<unsigned char> row( static_cast<size_t>( ds->GetRasterXSize() ) );
      const bool read =
        ds->GetRasterBand( 1 )->RasterIO( GF_Read, 0, y, ds->GetRasterXSize(), 1, row.data(), ds->GetRasterXSize(), 1, GDT_Byte, 0, 0, nullptr ) == CE_None;
      // No byte is -1, so a failed read shows up as a mismatch in the caller's comparison.
      column.push_back( read ? row[0] : -1 );
    }
    return column;
  }

  // Counts the rows whose first pixel is 1 and does not look at the rest of a row; -1 when a row
  // cannot be read, which no expected count equals.
  int rowsOfOnes( GDALDataset *ds )
  {
    const int width = ds->GetRasterXSize();
    std::vector<unsigned char> row( static_cast<size_t>( width ) );
    int rows = 0;
    for ( int y = 0; y < ds->GetRasterYSize(); ++y )
    {
      if ( ds->GetRasterBand( 1 )->RasterIO( GF_Read, 0, y, width, 1, row.data(), width, 1, GDT_Byte, 0, 0, nullptr ) != CE_None )
        return -1;
      rows += row[0] == 1 ? 1 : 0;
    }
    return rows;
  }
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot of the same name, which then runs once per row.
class TestRasterPredictor : public QObject
{
    Q_OBJECT

  private slots:
    void predictsEveryBlock();
    void forestPresenceWhereHalfTheTreesSayIt_data();
    void forestPresenceWhereHalfTheTreesSayIt();
    void everyReaderCountGivesTheSameMap_data();
    void everyReaderCountGivesTheSameMap();
    void readFailureInOneOfSeveralReaders();
    void cancelEndsWithinOneBlock();
    void threadExceptionReachesTheCaller_data();
    void threadExceptionReachesTheCaller();
    void pixelsWithoutDataAre255_data();
    void pixelsWithoutDataAre255();
};

// The height is no multiple of the block: 350 pixels are 7 rows of 50, and 100 rows make 14 such
// blocks with 2 rows left over. A last short block that was dropped would leave only 98 rows of
// ones.
void TestRasterPredictor::predictsEveryBlock()
{
  const FlatTreeModel model = tenIsPresence();
  GDALDatasetUniquePtr input = memRaster( 50, 100, 10 );
  GDALDatasetUniquePtr output = memRaster( 50, 100, 0 );
  RunFeedback feedback;
  RasterPredictor predictor( input.get(), output.get(), model, &feedback );
  predictor.setBlockPixels( 50 * 7 );
  const StepResult result = predictor.run();
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( rowsOfOnes( output.get() ), 100 );
  QCOMPARE( feedback.stepFraction(), 1.0 );
}

void TestRasterPredictor::everyReaderCountGivesTheSameMap_data()
{
  QTest::addColumn<int>( "type" );
  QTest::addColumn<int>( "readers" );
  QTest::addColumn<int>( "blockRows" );
  QTest::addColumn<int>( "threads" ); // OpenCV's thread count, which bounds the prediction's threads; 0: as it is
  QTest::newRow( "bytes, one reader" ) << int( GDT_Byte ) << 1 << 2 << 0;
  QTest::newRow( "bytes, three readers" ) << int( GDT_Byte ) << 3 << 2 << 0;
  // Blocks of 40 rows cut the 61 rows into two, so with four readers at least two find nothing to
  // read.
  QTest::newRow( "bytes, more readers than blocks" ) << int( GDT_Byte ) << 4 << 40 << 0;
  QTest::newRow( "floats, three readers" ) << int( GDT_Float32 ) << 3 << 3 << 0;
  // A reader count of 0 leaves the choice to the predictor.
  QTest::newRow( "16-bit, the default readers" ) << int( GDT_UInt16 ) << 0 << 1 << 0;
  QTest::newRow( "bytes, one thread does it all" ) << int( GDT_Byte ) << 3 << 2 << 1;
  QTest::newRow( "bytes, two threads, one reads" ) << int( GDT_Byte ) << 1 << 1 << 2;
  QTest::newRow( "floats, two threads, both read" ) << int( GDT_Float32 ) << 2 << 2 << 2;
  QTest::newRow( "bytes, more threads than readers" ) << int( GDT_Byte ) << 2 << 1 << 8;
}

// Compares the predictor's map with one built pixel by pixel from the same model, so that neither
// the number of readers, the block height nor the thread count may change a single byte.
void TestRasterPredictor::everyReaderCountGivesTheSameMap()
{
  QFETCH( int, type );
  QFETCH( int, readers );
  QFETCH( int, blockRows );
  QFETCH( int, threads );
  const int width = 37;
  const int height = 61;
  QTemporaryDir dir;
  const QString path = dir.filePath( QStringLiteral( "three.tif" ) );
  // The input is a file, which further handles can open by its path; the MEM rasters of the other
  // tests are created without a name.
  QVERIFY( testutils::writeRaster( path, width, height, 3, GT, QString(), pattern, static_cast<GDALDataType>( type ) ) );
  GDALDatasetUniquePtr input( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( input );
  const FlatTreeModel model = threeBandTree();

  // Each pixel predicted on its own, from the values GDAL gives for it.
  std::vector<unsigned char> expected( static_cast<size_t>( width ) * height );
  int ones = 0;
  for ( int y = 0; y < height; ++y )
  {
    for ( int x = 0; x < width; ++x )
    {
      float values[3];
      // With no band list GDAL reads the first three bands in order, and spacings of 0 pack them:
      // values[0] to values[2] are bands 1 to 3 of this one pixel, the sample layout the model was
      // trained on.
      QCOMPARE( input->RasterIO( GF_Read, x, y, 1, 1, values, 1, 1, GDT_Float32, 3, nullptr, 0, 0, 0, nullptr ), CE_None );
      float result = 0;
      QVERIFY( model.predict( values, 1, 3, &result ) );
      expected[static_cast<size_t>( y ) * width + x] = static_cast<unsigned char>( result );
      ones += result == 1.f ? 1 : 0;
    }
  }
  // Of the 2257 pixels each class must have more than 100; with a nearly uniform map, blocks
  // written to the wrong place could go unnoticed.
  QVERIFY( ones > 100 && ones < width * height - 100 );

  // 77 is no class value, so a pixel the predictor leaves out differs from the expected map.
  GDALDatasetUniquePtr output = memRaster( width, height, 77 );
  RunFeedback feedback;
  RasterPredictor predictor( input.get(), output.get(), model, &feedback );
  predictor.setBlockPixels( width * blockRows );
  predictor.setReaders( readers );
  // OpenCV's thread count holds for the whole process. It is put back directly after the run,
  // before any check that could leave the function early and pass the changed count on to the next
  // row.
  const int openCvThreads = cv::getNumThreads();
  if ( threads > 0 )
    cv::setNumThreads( threads );
  const StepResult result = predictor.run();
  cv::setNumThreads( openCvThreads );
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  QCOMPARE( feedback.stepFraction(), 1.0 );
  std::vector<unsigned char> written( expected.size() );
  QCOMPARE( output->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, width, height, written.data(), width, height, GDT_Byte, 0, 0, nullptr ), CE_None );
  QVERIFY( written == expected );
}

// The failure has to come out as an ordinary failed result, not as a cancel and not as a hang,
// although the other readers still have blocks they can read.
void TestRasterPredictor::readFailureInOneOfSeveralReaders()
{
  const int width = 37;
  const int height = 200;
  QTemporaryDir dir;
  const QString path = dir.filePath( QStringLiteral( "cut.tif" ) );
  QVERIFY( testutils::writeRaster( path, width, height, 3, GT, QString(), pattern ) );
  // The header and the first rows survive; a block further down cannot be read.
  QFile file( path );
  QVERIFY( file.resize( file.size() / 2 ) );
  GDALDatasetUniquePtr input( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  QVERIFY( input );
  GDALDatasetUniquePtr output = memRaster( width, height, 0 );
  const FlatTreeModel model = threeBandTree();
  RasterPredictor predictor( input.get(), output.get(), model, nullptr );
  predictor.setBlockPixels( width * 5 );
  predictor.setReaders( 3 );
  // GDAL keeps its error handlers per thread; this one silences the calling thread until the end
  // of the function.
  const CPLErrorHandlerPusher quiet( CPLQuietErrorHandler );
  const StepResult result = predictor.run();
  QVERIFY( !result.ok() && !result.isCancelled() );
  // Only the start of the message is fixed, since the rows it goes on to name depend on where the
  // cut falls and on which reader gets there first.
  QVERIFY2( result.message().startsWith( QStringLiteral( "Reading rows " ) ), qPrintable( result.message() ) );
}

void TestRasterPredictor::forestPresenceWhereHalfTheTreesSayIt_data()
{
  QTest::addColumn<int>( "type" );
  QTest::newRow( "8-bit raster" ) << static_cast<int>( GDT_Byte );
  QTest::newRow( "float raster" ) << static_cast<int>( GDT_Float32 );
}

// Pins the rule at a tie. The forest is built so that the pixel value is the number of presence
// votes, which makes every count from 0 to 50 occur in one row.
void TestRasterPredictor::forestPresenceWhereHalfTheTreesSayIt()
{
  QFETCH( int, type );

  const cv::Ptr<cv::ml::RTrees> forest = countingForest();
  // Checks the hand-written forest itself first: a model OpenCV read only in part would make the
  // results below meaningless.
  QCOMPARE( static_cast<int>( forest->getRoots().size() ), 50 );
  cv::Mat votes;
  forest->getVotes( cv::Mat( 1, 1, CV_32F, cv::Scalar( 30 ) ), votes, 0 );
  // Row 0 of the votes holds the class labels and row 1 the counts for the first sample, so (1, 1)
  // is the number of votes for class 1.
  QCOMPARE( votes.at<int>( 1, 1 ), 30 );
  FlatTreeModel model;
  QVERIFY( model.build( *forest ) );

  // Column v holds the value v, voted presence by v of the 50 trees.
  GDALDriver *mem = GetGDALDriverManager()->GetDriverByName( "MEM" );
  GDALDatasetUniquePtr input( mem->Create( "", 51, 4, 1, static_cast<GDALDataType>( type ), nullptr ) );
  std::vector<float> row( 51 );
  for ( int v = 0; v <= 50; ++v )
    row[static_cast<size_t>( v )] = static_cast<float>( v );
  for ( int y = 0; y < 4; ++y )
    QCOMPARE( input->GetRasterBand( 1 )->RasterIO( GF_Write, 0, y, 51, 1, row.data(), 51, 1, GDT_Float32, 0, 0, nullptr ), CE_None );

  GDALDatasetUniquePtr output = memRaster( 51, 4, 7 );
  RasterPredictor predictor( input.get(), output.get(), model, nullptr );
  const StepResult result = predictor.run();
  QVERIFY2( result.ok(), qPrintable( result.message() ) );
  std::vector<unsigned char> bytes( 51 * 4 );
  QCOMPARE( output->GetRasterBand( 1 )->RasterIO( GF_Read, 0, 0, 51, 4, bytes.data(), 51, 4, GDT_Byte, 0, 0, nullptr ), CE_None );
  std::vector<float> values( 51 );
  // The model called directly is the contrast to the predictor: for v = 25 it gives 0 where the
  // raster gets 1, and for every other v the two agree.
  QVERIFY( model.predict( row.data(), 51, 1, values.data() ) );
  for ( int y = 0; y < 4; ++y )
  {
    for ( int v = 0; v <= 50; ++v )
    {
      // At least half of the trees: 25 of 50 is presence, where OpenCV's majority, a tie, says absence.
      QCOMPARE( static_cast<int>( bytes[static_cast<size_t>( y * 51 + v )] ), v >= 25 ? 1 : 0 );
      QCOMPARE( values[static_cast<size_t>( v )], v > 25 ? 1.f : 0.f );
    }
  }
  QCOMPARE( static_cast<int>( bytes[30] ), 1 );
}

// Cancels from within the first progress report above zero and bounds how many rows may still be
// written: a cancel at row 10 allows 30 rows at most.
void TestRasterPredictor::cancelEndsWithinOneBlock()
{
  const FlatTreeModel model = tenIsPresence();
  const int blockRows = 10;
  GDALDatasetUniquePtr input = memRaster( 50, 1000, 10 );
  GDALDatasetUniquePtr output = memRaster( 50, 1000, 0 );
  RunFeedback feedback;
  int rowsAtCancel = -1;
  // Connected without a receiver object, the lambda runs directly in the thread that reports, so
  // the cancel is requested before the report returns.
  QObject::connect( &feedback, &RunFeedback::progressChanged, [&] {
    if ( feedback.stepFraction() > 0 && rowsAtCancel < 0 )
    {
      // The cast cuts off decimals, so half a row is added to round: a fraction that comes out
      // just under 0.29 still counts as 290 rows.
      rowsAtCancel = static_cast<int>( feedback.stepFraction() * 1000 + 0.5 );
      feedback.cancel();
    }
  } );
  RasterPredictor predictor( input.get(), output.get(), model, &feedback );
  predictor.setBlockPixels( 50 * blockRows );
  const StepResult result = predictor.run();
  QVERIFY( result.isCancelled() );
  QVERIFY( rowsAtCancel > 0 );
  // After the cancel at most the block being predicted and the one being written still go out.
  const int written = rowsOfOnes( output.get() );
  QVERIFY2( written <= rowsAtCancel + 2 * blockRows, qPrintable( QStringLiteral( "%1 rows written, %2 at the cancel" ).arg( written ).arg( rowsAtCancel ) ) );
  // Needed beside the bound above, which a late first report, at row 980 or beyond, would meet
  // even with the whole raster written.
  QVERIFY( written < 1000 );
}

void TestRasterPredictor::threadExceptionReachesTheCaller_data()
{
  QTest::addColumn<bool>( "reader" );
  QTest::addColumn<QString>( "expected" );
  QTest::newRow( "reading thread" ) << true << "The classification failed: the disk controller is on fire";
  QTest::newRow( "writing thread" ) << false << "The classification failed: no such block";
}

// Puts the failing dataset on the input or the output side and a working MEM raster on the other.
// Here run() has to throw; a failed StepResult would leave the error empty and fail the test.
void TestRasterPredictor::threadExceptionReachesTheCaller()
{
  QFETCH( bool, reader );
  QFETCH( QString, expected );
  const FlatTreeModel model = tenIsPresence();
  GDALDatasetUniquePtr good = memRaster( 50, 100, reader ? 0 : 10 );
  // A dataset open for update is written through its band, one read-only read through itself.
  ThrowingDataset failing( 50, 100, "no such block", reader ? GA_ReadOnly : GA_Update );
  RasterPredictor predictor( reader ? static_cast<GDALDataset *>( &failing ) : good.get(), reader ? good.get() : static_cast<GDALDataset *>( &failing ), model,
                             nullptr );
  std::exception_ptr error;
  try
  {
    predictor.run();
  }
  catch ( ... )
  {
    // Held as an exception_ptr, the exception keeps its type whatever was thrown, and the
    // description below can still tell one kind from another.
    error = std::current_exception();
  }
  QVERIFY( error );
  // What it is, not "not enough memory".
  QCOMPARE( describeRunException( error ), expected );
}

void TestRasterPredictor::pixelsWithoutDataAre255_data()
{
  QTest::addColumn<int>( "type" );
  QTest::addColumn<bool>( "discrete" );
  // An invalid QVariant stands for a band without a no-data value, so that 0 remains usable as a
  // real one.
  QTest::addColumn<QVariant>( "noData" ); // the band's no-data value, or none

  QTest::newRow( "floats, NaN and a no-data value, categorical tree" ) << int( GDT_Float32 ) << true << QVariant( -1.0 );
  QTest::newRow( "floats, NaN only, regression tree" ) << int( GDT_Float32 ) << false << QVariant();
  QTest::newRow( "bytes with a no-data value" ) << int( GDT_Byte ) << true << QVariant( 0.0 );
  QTest::newRow( "bytes without one" ) << int( GDT_Byte ) << false << QVariant();
}

void TestRasterPredictor::pixelsWithoutDataAre255()
{
  QFETCH( int, type );
  QFETCH( bool, discrete );
  QFETCH( QVariant, noData );

  const bool floats = type == GDT_Float32;
  GDALDatasetUniquePtr input = memRaster( 50, 12, 10, GDALDataType( type ) );
  GDALDatasetUniquePtr output = memRaster( 50, 12, 7 );
  if ( noData.isValid() )
    input->GetRasterBand( 1 )->SetNoDataValue( noData.toDouble() );
  // Rows: 0-3 value 10, 4-5 the no-data value, 6-7 NaN (floats only), 8-11 value 200.
  for ( int row = 4; row < 12; ++row )
  {
    // A row whose case does not apply gets 200 instead, which the tree maps to 0. Bytes without a
    // no-data value thus hold 200 in all of rows 4 to 11.
    const double value = row < 6 ? ( noData.isValid() ? noData.toDouble() : 200 ) : row < 8 && floats ? std::numeric_limits<double>::quiet_NaN() : 200;
    QVERIFY( fillRow( input.get(), row, value ) );
  }

  const FlatTreeModel model = tenIsPresence( discrete );
  RasterPredictor predictor( input.get(), output.get(), model, nullptr );
  // The no-data values are taken from the dataset, so this comes after SetNoDataValue() and before
  // the run. NaN is not among the values set here, yet it has to be recognised in float rasters.
  predictor.setNoData( NoDataValues::fromDataset( input.get() ) );
  // Blocks of 5 rows: pixels without data in a block of their own and in blocks with data.
  predictor.setBlockPixels( 50 * 5 );
  const StepResult result = predictor.run();
  QVERIFY2( result.ok(), qPrintable( result.message() ) );

  const int noDataRow = noData.isValid() ? 255 : 0;
  const int nanRow = floats ? 255 : 0;
  QCOMPARE( firstColumn( output.get() ), ( std::vector<int> { 1, 1, 1, 1, noDataRow, noDataRow, nanRow, nanRow, 0, 0, 0, 0 } ) );
  // Each row has 50 pixels: 200 for floats with both kinds, 100 where only one kind occurs, 0 for
  // bytes without a no-data value.
  QCOMPARE( predictor.noDataPixels(), 50LL * ( ( noData.isValid() ? 2 : 0 ) + ( floats ? 2 : 0 ) ) );
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it is
// included after it.
ARBOLUX_TEST_MAIN( TestRasterPredictor )
#include "test_rasterpredictor.moc"
