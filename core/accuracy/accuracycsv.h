#ifndef ACCURACYCSV_H
#define ACCURACYCSV_H

#include <QString>
#include <QStringList>

struct AccuracyReport;

/**
 * The accuracy report as two tables a spreadsheet imports as they are (comma-separated, fields
 * quoted where they must be, CRLF line ends as RFC 4180 has them):
 *
 * - "_confusion.csv": a first line saying which assessment the matrix is and that rows are the
 *   reference class and columns the predicted one, then the matrix with the class labels as its
 *   first row and first column. The matrix is the one to publish: the validation layers', else
 *   the cross-validation's, else the training fit's.
 * - "_accuracy.csv": one row per assessment and class (and one for all classes), with the
 *   samples, producer's and user's accuracy, F1, overall accuracy and kappa; the validation's
 *   area-adjusted estimate ("validation_area_adjusted") adds the 95 % intervals, the map's
 *   pixels and each class's area in hectares and percent.
 *
 * An undefined figure is an empty field.
 */
namespace AccuracyCsv
{
  //! Returns the lines of the confusion matrix table, without line ends; empty when the report has no matrix.
  QStringList confusionLines( const AccuracyReport &report );

  //! Returns the lines of the per-class accuracy table, without line ends; the header alone when the report has no matrix.
  QStringList accuracyLines( const AccuracyReport &report );

  /**
   * Writes \a lines to \a path, each ended by CRLF. Returns false, with the reason in \a error,
   * when the file cannot be written.
   */
  bool write( const QString &path, const QStringList &lines, QString *error );
} // namespace AccuracyCsv

#endif // ACCURACYCSV_H
