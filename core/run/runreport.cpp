/*
 * Fills the run's accuracy report and stages the files made from it: a JSON report, two CSV tables
 * and an HTML page. startRunReport() records the legend, grid, band names and model parameters,
 * and countRunMap() adds the pixel counts per class read from the staged map. writeRunReport()
 * writes what the report holds by then, so it belongs last. The functions share the report in
 * run.outcome and the run's transaction. A file that cannot be written is discarded from the
 * transaction and turned into a warning, so a failed report does not fail the run.
 */
#include "runreport.h"

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include "accuracyassessment.h"
#include "accuracycsv.h"
#include "mapthumbnail.h"
#include "reportpage.h"
#include "classificationrun.h"
#include "enginetext.h"
#include "outputtransaction.h"
#include "runcontext.h"
#include "runfeedback.h"
#include "runplan.h"
#include "runrequest.h"

namespace
{
  //! The model's parameters under their report keys.
  QVariantMap modelParameters( const RunRequest &request )
  {
    const ModelParameters &p = request.parameters;
    QVariantMap parameters;
    // Both algorithms use the keys max_depth and min_samples but fill them from different fields,
    // so a reader of the report needs the algorithm to interpret them.
    if ( request.algorithm == ClassifierAlgorithm::DecisionTree )
    {
      parameters[QStringLiteral( "max_depth" )] = p.treeMaxDepth;
      parameters[QStringLiteral( "min_samples" )] = p.treeMinSamples;
      parameters[QStringLiteral( "discrete_labels" )] = request.discreteLabels;
    }
    else
    {
      parameters[QStringLiteral( "trees" )] = p.forestTrees;
      parameters[QStringLiteral( "max_depth" )] = p.forestMaxDepth;
      parameters[QStringLiteral( "min_samples" )] = p.forestMinSamples;
      parameters[QStringLiteral( "split_vars" )] = p.forestSplitVars;
      parameters[QStringLiteral( "seed" )] = p.seed;
    }
    return parameters;
  }

  /**
   * One name per band of the classified raster: "RASTER band N", with the band's description
   * where it has one. The bands of stacked rasters follow one another in the rasters' order.
   */
  QStringList bandNames( const RunRequest &request, const QString &inputPath, int bandCount )
  {
    QStringList names;
    for ( const RasterSource &raster : request.rasters )
    {
      // A single raster is opened through inputPath, while its bands are still named after
      // raster.name; stacked rasters are opened from their own paths.
      const QString path = request.rasters.size() == 1 ? inputPath : raster.path;
      const GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
      if ( !ds )
        break;
      // GDAL counts bands from 1, and N starts again for each raster: rasters of 3 and 2 bands
      // give bands 1 to 3, then 1 and 2, five names in all.
      for ( int b = 1; b <= ds->GetRasterCount(); ++b )
      {
        QString name = EngineText::tr( "%1 band %2" ).arg( raster.name ).arg( b );
        const QString description = QString::fromUtf8( ds->GetRasterBand( b )->GetDescription() ).trimmed();
        if ( !description.isEmpty() )
          name += QStringLiteral( " (%1)" ).arg( description );
        names << name;
      }
    }
    // A name belongs to a band by its position alone, so a list of the wrong length, as after a
    // raster that did not open, is dropped whole for plain numbers.
    if ( names.size() != bandCount )
    {
      names.clear();
      for ( int b = 1; b <= bandCount; ++b )
        names << EngineText::tr( "band %1" ).arg( b );
    }
    return names;
  }

  //! A pixel's area in hectares on the grid of \a ds; NaN when its coordinates are not in a linear unit.
  double pixelHectares( GDALDataset &ds )
  {
    double gt[6];
    const OGRSpatialReference *srs = ds.GetSpatialRef();
    if ( ds.GetGeoTransform( gt ) != CE_None || !srs || !srs->IsProjected() )
      return std::numeric_limits<double>::quiet_NaN();
    const double metres = srs->GetLinearUnits();
    // The determinant gives the pixel's area on rotated grids too; the absolute value is needed
    // because gt[5] is negative on a north-up grid. Pixels of 10 m give |10 * -10 - 0| * 1 * 1 /
    // 10000 = 0.01 ha.
    return std::abs( gt[1] * gt[5] - gt[2] * gt[4] ) * metres * metres / 10000.0;
  }

  //! Stages the table \a lines at \a path; a table that cannot be written is a warning and the run goes on.
  void writeReportTable( RunContext &run, const QString &path, const QStringList &lines )
  {
    QString error;
    const QString temp = run.transaction.stage( path, &error );
    // An empty name means staging failed, and the write is then not tried; either step leaves its
    // reason in error for the warning below.
    if ( !temp.isEmpty() && AccuracyCsv::write( temp, lines, &error ) )
      return;
    run.transaction.discard( path );
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                              EngineText::tr( "The accuracy table could not be saved to %1; the classification goes on.\nError: %2" ).arg( path, error ) );
  }

  //! The map's classes with the colours its layer shows: a presence and absence map's are white and red.
  QList<MapClass> pageClasses( const ClassLegend &legend )
  {
    if ( !legend.isPresenceAbsence() )
      return mapClasses( legend );
    return { MapClass { 0, QStringLiteral( "absence" ), 0xffffff }, MapClass { 1, QStringLiteral( "presence" ), 0xff0000 } };
  }

  //! Stages "_report.html"; a page that cannot be written is a warning and the run goes on.
  void writeReportPage( RunContext &run )
  {
    ReportPage page;
    for ( const RasterSource &raster : run.request.rasters )
      page.rasters << raster.path;
    page.written = QDateTime::currentDateTimeUtc().toString( QStringLiteral( "yyyy-MM-dd HH:mm 'UTC'" ) );
    page.classes = pageClasses( run.outcome.report.legend );
    QString error;
    // A run that only trains a model has no map, and its page goes without the picture. A
    // thumbnail that fails does not stop the page either.
    if ( !run.outputTemp.isEmpty() )
      page.mapPng = MapThumbnail::png( run.outputTemp, page.classes, 480, &error );
    const QString path = run.plan.reportPage().path;
    const QString temp = run.transaction.stage( path, &error );
    QFile file( temp );
    const QByteArray bytes = page.html( run.outcome.report ).toUtf8();
    // QFile buffers what it writes, so a full disk may show only at flush(); without that check a
    // truncated page could pass as written.
    if ( !temp.isEmpty() && file.open( QIODevice::WriteOnly | QIODevice::Truncate ) && file.write( bytes ) == bytes.size() && file.flush() )
    {
      run.outcome.reportPagePath = path;
      return;
    }
    // A failed open or write leaves its reason in the QFile, not in error.
    if ( error.isEmpty() )
      error = file.errorString();
    run.transaction.discard( path );
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                              EngineText::tr( "The report page could not be saved to %1; the classification goes on.\nError: %2" ).arg( path, error ) );
  }
} // namespace

void startRunReport( RunContext &run, const QString &inputPath )
{
  AccuracyReport &report = run.outcome.report;
  // A run whose sampling set no legend is one of presence and absence.
  report.legend = run.legend.isEmpty() ? ClassLegend::presenceAbsence() : run.legend;
  const RasterFileInfo &info = run.outcome.rasterInfo;
  report.output = run.plan.output().path;
  report.width = info.width();
  report.height = info.height();
  report.bandNames = bandNames( run.request, inputPath, info.bandCount() );
  const bool isTree = run.request.algorithm == ClassifierAlgorithm::DecisionTree;
  report.algorithm = isTree ? QStringLiteral( "dtree" ) : QStringLiteral( "rtrees" );
  report.parameters = modelParameters( run.request );
}

// May be called repeatedly as the report grows: the counters in the run remember how many messages
// were shown. With two warnings shown and a third appended, the next call starts at index 2. This
// relies on both lists growing only at their end.
void pushReportWarnings( RunContext &run, const AccuracyAssessment &assessment )
{
  const AccuracyReport &report = run.outcome.report;
  for ( ; run.warningsShown < report.warnings.size(); ++run.warningsShown )
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ), report.warnings.at( run.warningsShown ) );
  const QStringList urgent = assessment.urgentNotices();
  for ( ; run.noticesShown < urgent.size(); ++run.noticesShown )
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ), urgent.at( run.noticesShown ) );
}

void countRunMap( RunContext &run )
{
  AccuracyReport &report = run.outcome.report;
  // The counts serve only the area-adjusted accuracy, so validated must be set before this call.
  if ( !report.validated || run.outputTemp.isEmpty() )
    return;
  // Read row by row rather than through GDAL's histogram, which would leave a side file beside the map.
  const GDALDatasetUniquePtr ds( GDALDataset::Open( run.outputTemp.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
  // One slot per byte value lets any pixel index the table without a range check.
  std::vector<long long> counts( 256, 0 );
  bool read = ds && ds->GetRasterCount() >= 1;
  if ( read )
  {
    GDALRasterBand *band = ds->GetRasterBand( 1 );
    const int width = band->GetXSize();
    std::vector<GByte> line( static_cast<size_t>( width ) );
    for ( int y = 0; read && y < band->GetYSize(); ++y )
    {
      read = band->RasterIO( GF_Read, 0, y, width, 1, line.data(), width, 1, GDT_Byte, 0, 0 ) == CE_None;
      // After a failed read this still counts what the buffer holds, but the return below then
      // drops all counts.
      for ( const GByte value : line )
        ++counts[value];
    }
  }
  if ( !read )
  {
    report.notices << EngineText::tr( "The area-adjusted accuracy was not estimated: the map could not be read back." );
    return;
  }
  for ( int code = 0; code < 256; ++code )
  {
    // Values without a class in the legend are left out, and a class with no pixels gets no entry.
    if ( counts[static_cast<size_t>( code )] > 0 && report.legend.indexOf( code ) >= 0 )
      report.mapPixels[code] = counts[static_cast<size_t>( code )];
  }
  report.pixelHectares = pixelHectares( *ds );
  // Asked only once the counts and the pixel area are in the report, as the estimate is computed
  // from the report itself.
  const AreaAdjustedAccuracy adjusted = report.areaAdjusted();
  if ( !adjusted.valid )
    report.notices << EngineText::tr( "The area-adjusted accuracy was not estimated: %1." ).arg( adjusted.reason );
}

void writeRunReport( RunContext &run )
{
  const QString path = run.plan.report().path;
  QString error;
  const QString temp = run.transaction.stage( path, &error );
  if ( !temp.isEmpty() && run.outcome.report.writeJson( temp, &error ) )
  {
    // The outcome names the final path, not the temporary one, and only after a successful write.
    run.outcome.reportPath = path;
  }
  else
  {
    run.transaction.discard( path );
    run.feedback.pushWarning( QStringLiteral( "Arbolux" ),
                              EngineText::tr( "The accuracy report could not be saved to %1; the classification goes on.\nError: %2" ).arg( path, error ) );
  }
  const AccuracyReport &report = run.outcome.report;
  // The tables and the page are built from the report in memory, so they are still written when
  // the JSON file failed.
  writeReportTable( run, run.plan.confusionTable().path, AccuracyCsv::confusionLines( report ) );
  writeReportTable( run, run.plan.accuracyTable().path, AccuracyCsv::accuracyLines( report ) );
  writeReportPage( run );
}
