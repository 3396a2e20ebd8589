/*
 * Turns an accuracy report into one HTML page by building strings section by section.
 * ReportPage::html writes the head and appends what the helpers return, in reading order; several
 * helpers return an empty string when they have nothing to show, so the caller appends without
 * asking. The assessments come from parts(), which both the comparison table and the
 * per-assessment charts walk, and the matrices it points to stay owned by the report. Figures are
 * tagged with data-key paths built from the part's key and a class or band index. Free text such
 * as layer and class names goes through esc() before it enters the markup.
 */
#include "reportpage.h"

#include <algorithm>
#include <cmath>

#include <QObject>

#include "accuracyreport.h"
#include "arboluxversion.h"
#include "enginetext.h"

namespace
{
  //! The page's look: A4 with 15 mm margins, system fonts only.
  const char *const STYLE = R"(@page { size: A4; margin: 15mm; }
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; font-size: 10pt; color: #222; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 16pt; margin: 0 0 2mm; } h2 { font-size: 12pt; margin: 6mm 0 2mm; border-bottom: 1px solid #999; }
table { border-collapse: collapse; margin: 1mm 0; } th, td { border: 1px solid #bbb; padding: 1mm 2mm; text-align: right; }
th { background: #eee; } td.l, th.l { text-align: left; } .made { color: #555; font-size: 8pt; }
.warn { background: #fff3cd; border: 1px solid #e0b000; padding: 2mm; } .over { background: #f8d7da; }
section { page-break-inside: avoid; } .row { display: flex; gap: 6mm; align-items: flex-start; }
.swatch { display: inline-block; width: 4mm; height: 4mm; border: 1px solid #555; vertical-align: middle; margin-right: 1mm; }
img.map { border: 1px solid #555; image-rendering: pixelated; max-width: 85mm; }
pre { font-size: 8pt; background: #f6f6f6; padding: 2mm; white-space: pre-wrap; })";

  // Escapes the double quote as well as angle brackets and ampersands, so the result can stand in
  // running text and in an attribute written with double quotes, such as alt. Apply it once: a
  // second pass would escape the ampersands made by the first.
  QString esc( const QString &text )
  {
    return text.toHtmlEscaped();
  }

  // Prints three decimals with a point whatever the system's locale, as QString::number uses the C
  // locale: 0.87654 gives 0.877. A NaN or infinite value becomes a dash, so a missing figure
  // cannot be read as zero.
  QString figure( double value )
  {
    return std::isfinite( value ) ? QString::number( value, 'f', 3 ) : QStringLiteral( "–" );
  }

  //! A table cell holding \a value, tagged with its JSON path \a key.
  QString cell( const QString &key, double value, const QString &cls = QString() )
  {
    // The class attribute brings its own leading space, so a cell without a class has no gap left
    // over.
    const QString c = cls.isEmpty() ? QString() : QStringLiteral( " class=\"%1\"" ).arg( cls );
    return QStringLiteral( "<td%1 data-key=\"%2\">%3</td>" ).arg( c, key, figure( value ) );
  }

  // Keeps the low 24 bits and pads to six digits: 0xff00801a loses its top byte and gives #00801a.
  // Without the padding, 0x1a would come out as #1a, which is not a CSS colour.
  QString hex( unsigned int colour )
  {
    return QStringLiteral( "#%1" ).arg( colour & 0xffffff, 6, 16, QLatin1Char( '0' ) );
  }

  //! The JSON path of a class's figure: \a field is "producers", "users" or "f1".
  QString classKey( const AccuracyReport &report, const QString &part, int index, const QString &field )
  {
    // Presence/absence reports name the class and speak of recall and precision: part validation,
    // the class with code 1 and field producers give validation.presence.recall.
    if ( report.legend.isPresenceAbsence() )
    {
      const QString name = report.legend.code( index ) == 1 ? QStringLiteral( "presence" ) : QStringLiteral( "absence" );
      const QString key = field == QLatin1String( "producers" ) ? QStringLiteral( "recall" )
                          : field == QLatin1String( "users" )   ? QStringLiteral( "precision" )
                                                                : QStringLiteral( "f1" );
      return QStringLiteral( "%1.%2.%3" ).arg( part, name, key );
    }
    // Other reports use the class's position in the legend, not its code: part validation, index 2
    // and field users give validation.per_class[2].users_accuracy, while f1 takes no suffix.
    const QString key = field == QLatin1String( "f1" ) ? QStringLiteral( "f1" ) : field + QStringLiteral( "_accuracy" );
    return QStringLiteral( "%1.per_class[%2].%3" ).arg( part ).arg( index ).arg( key );
  }

  //! One assessment: its JSON key, its heading and its matrix.
  struct Part
  {
      // Leads the data-key paths of this assessment's figures; comparisonSection also compares it
      // with training_fit to tell the fit from the estimates.
      QString key;
      QString title;
      const ConfusionMatrix *matrix;
  };

  // Lists the assessments the report holds, in the order of the table's columns and the chart
  // sections. The matrix pointers lead into report, so the list must not outlive it. A matrix
  // whose flag is not set is kept out, whatever it contains.
  QList<Part> parts( const AccuracyReport &report )
  {
    QList<Part> made;
    if ( report.crossValidated )
      made << Part { QStringLiteral( "cross_validation" ), EngineText::tr( "Cross-validation (%1 folds)" ).arg( report.folds ), &report.crossValidation };
    if ( report.validated )
      made << Part { QStringLiteral( "validation" ), EngineText::tr( "Validation layers" ), &report.validation };
    if ( report.hasTrainingFit )
      made << Part { QStringLiteral( "training_fit" ), EngineText::tr( "Training fit" ), &report.trainingFit };
    return made;
  }

  //! What was classified, with what, when.
  QString inputsSection( const AccuracyReport &report, const ReportPage &page )
  {
    QString s = QStringLiteral( "<section><h2>%1</h2><table>" ).arg( EngineText::tr( "Inputs and model" ) );
    // Escapes head but inserts value as it stands, because several values are lists joined with
    // line-break elements. A caller passing a path, a layer name or other free text has to escape
    // it first.
    const auto line = [&s]( const QString &head, const QString &value ) {
      s += QStringLiteral( "<tr><th class=\"l\">%1</th><td class=\"l\">%2</td></tr>" ).arg( esc( head ), value );
    };
    // Escaped one by one before joining, so that the break elements between the paths stay markup.
    QStringList rasters;
    for ( const QString &r : page.rasters )
      rasters << esc( r );
    line( EngineText::tr( "Rasters" ), rasters.join( QStringLiteral( "<br>" ) ) );
    line( EngineText::tr( "Grid" ), EngineText::tr( "%1 x %2 pixels, %3 bands" ).arg( report.width ).arg( report.height ).arg( report.bandNames.size() ) );
    QStringList layers;
    for ( const AccuracyReport::Source &source : report.trainingSources )
      layers << esc( EngineText::tr( "%1: %2 samples from %3 features" ).arg( source.layer ).arg( source.samples ).arg( source.features ) );
    line( EngineText::tr( "Training layers" ), layers.join( QStringLiteral( "<br>" ) ) );
    QStringList validation;
    for ( const AccuracyReport::Source &source : report.validationSources )
      validation << esc( EngineText::tr( "%1: %2 samples from %3 features" ).arg( source.layer ).arg( source.samples ).arg( source.features ) );
    line( EngineText::tr( "Validation layers" ), validation.isEmpty() ? esc( EngineText::tr( "none" ) ) : validation.join( QStringLiteral( "<br>" ) ) );
    QStringList params;
    for ( auto it = report.parameters.constBegin(); it != report.parameters.constEnd(); ++it )
      params << QStringLiteral( "%1 %2" ).arg( it.key(), it.value().toString() );
    // Any name other than rtrees is shown as a decision tree. html() makes the same comparison for
    // the importance heading, so a further algorithm needs both places changed.
    const QString model = report.algorithm == QLatin1String( "rtrees" ) ? EngineText::tr( "random forest" ) : EngineText::tr( "decision tree" );
    line( EngineText::tr( "Model" ), esc( QStringLiteral( "%1 (%2)" ).arg( model, params.join( QStringLiteral( ", " ) ) ) ) );
    line( EngineText::tr( "Map" ), esc( report.output.isEmpty() ? EngineText::tr( "none (the run only trained)" ) : report.output ) );
    s += QStringLiteral( "</table>" );
    // The classes and their samples.
    s += QStringLiteral( "<table><tr><th class=\"l\">%1</th><th>%2</th><th>%3</th><th>%4</th></tr>" )
           .arg( EngineText::tr( "class" ), EngineText::tr( "code" ), EngineText::tr( "training samples" ), EngineText::tr( "validation samples" ) );
    for ( const MapClass &c : page.classes )
    {
      // Presence/absence runs read the two separate totals; other runs look the code up among the
      // counts per class, where a code without samples gives 0.
      const long long training =
        report.legend.isPresenceAbsence() ? ( c.code == 1 ? report.trainingPresence : report.trainingAbsence ) : report.trainingClassSamples.value( c.code );
      const long long validationSamples = report.legend.isPresenceAbsence() ? ( c.code == 1 ? report.validationPresence : report.validationAbsence )
                                                                            : report.validationClassSamples.value( c.code );
      // The validation column shows a dash when no validation source is recorded, and a number,
      // possibly 0, when there is one. That tells a class that was not checked from a class the
      // layers held no sample of.
      s += QStringLiteral( "<tr><td class=\"l\"><span class=\"swatch\" style=\"background:%1\"></span>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>" )
             .arg( hex( c.colour ), esc( report.classLabel( c.code ) ) )
             .arg( c.code )
             .arg( training )
             .arg( report.validationSources.isEmpty() ? QStringLiteral( "–" ) : QString::number( validationSamples ) );
    }
    return s + QStringLiteral( "</table></section>" );
  }

  /**
   * The matrix of \a part as a heat map: each cell shaded by its share of its row (the reference
   * class), with its count and that share in percent.
   */
  QString heatMap( const AccuracyReport &report, const Part &part )
  {
    const ConfusionMatrix &m = *part.matrix;
    const int k = m.classCount();
    // Cells shrink as classes are added, between 56 and 24 units: 3 classes give 460 / 3 = 153,
    // cut to 56; 10 give 46; 20 give 23, raised to 24. The inner max keeps a matrix without
    // classes from dividing by zero.
    const int size = std::max( 24, std::min( 56, 460 / std::max( 1, k ) ) );
    const int label = 120;
    // The row labels take 120 units and the heading strip half of that, so 3 classes make a
    // drawing 120 + 168 + 2 = 290 wide and 60 + 168 + 18 = 246 high.
    const int width = label + k * size + 2;
    const int height = label / 2 + k * size + 18;
    QString s = QStringLiteral( "<svg class=\"matrix\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                "font-size=\"9\" font-family=\"DejaVu Sans, Arial, sans-serif\">" )
                  .arg( width )
                  .arg( height );
    s += QStringLiteral( "<text x=\"%1\" y=\"10\" text-anchor=\"middle\">%2</text>" ).arg( label + k * size / 2 ).arg( esc( EngineText::tr( "predicted" ) ) );
    s += QStringLiteral( "<text x=\"2\" y=\"%1\">%2</text>" ).arg( label / 2 - 4 ).arg( esc( EngineText::tr( "reference \u2193" ) ) );
    // Column names are cut to 10 characters because they share one line and have a single cell's
    // width each; the row labels have the 120 wide margin and keep 20.
    for ( int p = 0; p < k; ++p )
      s += QStringLiteral( "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>" )
             .arg( label + p * size + size / 2 )
             .arg( label / 2 - 4 )
             .arg( esc( m.legend().name( p ).left( 10 ) ) );
    for ( int r = 0; r < k; ++r )
    {
      // Summed before the cells are drawn, because their shading and percentages are shares of it.
      // The share on the diagonal is therefore the class's producer's accuracy.
      long long rowTotal = 0;
      for ( int p = 0; p < k; ++p )
        rowTotal += m.countAt( r, p );
      const int y = label / 2 + r * size;
      s += QStringLiteral( "<text x=\"2\" y=\"%1\">%2</text>" ).arg( y + size / 2 + 3 ).arg( esc( report.classLabel( m.legend().code( r ) ).left( 20 ) ) );
      for ( int p = 0; p < k; ++p )
      {
        const long long count = m.countAt( r, p );
        // A reference class without samples gets shares of 0, hence white cells, and the
        // percentage further down is skipped for it.
        const double share = rowTotal > 0 ? static_cast<double>( count ) / static_cast<double>( rowTotal ) : 0;
        // White to a dark blue as the share grows; the diagonal is the share predicted right.
        const int red = static_cast<int>( 255 - share * ( 255 - 33 ) );
        // The three channels fall from 255 to their end values in step: a share of 0.5 gives
        // rgb(144,178,213) and a share of 1 gives rgb(33,102,172).
        const int green = static_cast<int>( 255 - share * ( 255 - 102 ) );
        const int blue = static_cast<int>( 255 - share * ( 255 - 172 ) );
        // The text turns white above one half, where the fill gets too dark for the grey ink.
        const QString ink = share > 0.5 ? QStringLiteral( "#fff" ) : QStringLiteral( "#222" );
        const int x = label + p * size;
        s += QStringLiteral( "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"rgb(%4,%5,%6)\" stroke=\"#888\"/>" )
               .arg( x )
               .arg( y )
               .arg( size )
               .arg( red )
               .arg( green )
               .arg( blue );
        // The count sits above the cell's centre to leave room for the percentage. Its key names
        // the reference row first and the predicted column second, the order countAt takes.
        s += QStringLiteral( "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" fill=\"%3\" data-key=\"%4.confusion_matrix[%5][%6]\">%7</text>" )
               .arg( x + size / 2 )
               .arg( y + size / 2 - 1 )
               .arg( ink, part.key )
               .arg( r )
               .arg( p )
               .arg( count );
        // Small shares keep a decimal: 0.034 prints 3.4 % and 0.25 prints 25 %. The lone percent
        // sign in the pattern survives because QString::arg replaces numbered markers only.
        if ( rowTotal > 0 )
          s += QStringLiteral( "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" fill=\"%3\" font-size=\"7\">%4 %</text>" )
                 .arg( x + size / 2 )
                 .arg( y + size / 2 + 9 )
                 .arg( ink )
                 .arg( QString::number( 100 * share, 'f', share < 0.1 ? 1 : 0 ) );
      }
    }
    return s + QStringLiteral( "</svg>" );
  }

  //! Producer's and user's accuracy and F1 of each class of \a part as horizontal bars.
  QString classBars( const AccuracyReport &report, const Part &part )
  {
    const ConfusionMatrix &m = *part.matrix;
    const int k = m.classCount();
    const int label = 120;
    const int bar = 8;
    const int length = 220;
    // Three bars of 8 and a gap of 8 make 32 per class, so 3 classes need 16 + 96 = 112 in height,
    // the 16 being the colour key's strip. The second class starts at y = 48, with its bars at 48,
    // 56 and 64.
    const int group = 3 * bar + 8;
    const int height = 16 + k * group;
    QString s = QStringLiteral( "<svg class=\"bars\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                "font-size=\"8\" font-family=\"DejaVu Sans, Arial, sans-serif\">" )
                  .arg( label + length + 40 )
                  .arg( height );
    // The first strings feed classKey. The order must stay that of names and of values below, as
    // the three lists are matched by position.
    const QList<QPair<QString, QString>> series { { QStringLiteral( "producers" ), QStringLiteral( "#1b9e77" ) },
                                                  { QStringLiteral( "users" ), QStringLiteral( "#d95f02" ) },
                                                  { QStringLiteral( "f1" ), QStringLiteral( "#7570b3" ) } };
    const QStringList names { EngineText::tr( "producer's" ), EngineText::tr( "user's" ), EngineText::tr( "F1" ) };
    for ( int i = 0; i < 3; ++i )
      s += QStringLiteral( "<rect x=\"%1\" y=\"2\" width=\"8\" height=\"8\" fill=\"%2\"/><text x=\"%3\" y=\"9\">%4</text>" )
             .arg( label + i * 75 )
             .arg( series.at( i ).second )
             .arg( label + i * 75 + 11 )
             .arg( esc( names.at( i ) ) );
    for ( int c = 0; c < k; ++c )
    {
      const int code = m.legend().code( c );
      // Recall is the producer's accuracy and precision the user's. The matrix is asked by class
      // code, while the data-key needs the position c.
      const double values[3] = { m.recall( code ), m.precision( code ), m.f1( code ) };
      const int y = 16 + c * group;
      s += QStringLiteral( "<text x=\"2\" y=\"%1\">%2</text>" ).arg( y + group / 2 ).arg( esc( report.classLabel( code ).left( 22 ) ) );
      for ( int i = 0; i < 3; ++i )
      {
        // A figure that is not finite draws a bar of no length, since NaN is no valid SVG width;
        // the text beside it still shows the dash.
        const double v = std::isfinite( values[i] ) ? values[i] : 0;
        // A value of 0.85 gives a bar 0.85 * 220 = 187.0 wide, and its figure starts 3 units
        // beyond the end, at 310.0. The bar is one unit thinner than its slot, which keeps
        // neighbours apart.
        s += QStringLiteral( "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>" )
               .arg( label )
               .arg( y + i * bar )
               .arg( v * length, 0, 'f', 1 )
               .arg( bar - 1 )
               .arg( series.at( i ).second );
        s += QStringLiteral( "<text x=\"%1\" y=\"%2\" data-key=\"%3\">%4</text>" )
               .arg( label + v * length + 3, 0, 'f', 1 )
               .arg( y + i * bar + bar - 1 )
               .arg( classKey( report, part.key, c, series.at( i ).first ), figure( values[i] ) );
      }
    }
    return s + QStringLiteral( "</svg>" );
  }

  //! The estimates side by side; an estimate far below the training fit is marked as over-fitting.
  QString comparisonSection( const AccuracyReport &report )
  {
    const QList<Part> made = parts( report );
    QString s = QStringLiteral( "<section><h2>%1</h2>" ).arg( EngineText::tr( "Accuracy estimates" ) );
    // Without an assessment the table would have row headings and no columns, so a sentence takes
    // its place.
    if ( made.isEmpty() )
      return s + QStringLiteral( "<p>%1</p></section>" ).arg( esc( EngineText::tr( "No estimate was made." ) ) );
    s += QStringLiteral( "<table><tr><th class=\"l\"></th>" );
    for ( const Part &p : made )
      s += QStringLiteral( "<th>%1</th>" ).arg( esc( p.title ) );
    s += QStringLiteral( "</tr>" );
    // NaN marks a missing training fit; the finite test in over then leaves the estimates
    // unmarked.
    const double fit = report.hasTrainingFit ? report.trainingFit.overallAccuracy() : std::nan( "" );
    // The gap must be exceeded, not just reached, as in AccuracyAssessment::warnOfOverfitting. An
    // estimate whose accuracy is NaN compares false and stays unmarked, and the fit is not
    // compared with itself.
    const auto over = [&]( const Part &p ) {
      return p.key != QLatin1String( "training_fit" ) && std::isfinite( fit ) && fit - p.matrix->overallAccuracy() > AccuracyReport::OVERFIT_GAP;
    };
    // This row is left open: the next one starts by closing it, and the last is closed together
    // with the table.
    s += QStringLiteral( "<tr><th class=\"l\">%1</th>" ).arg( esc( EngineText::tr( "samples" ) ) );
    for ( const Part &p : made )
      s += QStringLiteral( "<td data-key=\"%1.samples\">%2</td>" ).arg( p.key ).arg( p.matrix->total() );
    s += QStringLiteral( "</tr><tr><th class=\"l\">%1</th>" ).arg( esc( EngineText::tr( "overall accuracy" ) ) );
    for ( const Part &p : made )
      s += cell( p.key + QStringLiteral( ".overall_accuracy" ), p.matrix->overallAccuracy(), over( p ) ? QStringLiteral( "over" ) : QString() );
    s += QStringLiteral( "</tr><tr><th class=\"l\">%1</th>" ).arg( esc( EngineText::tr( "kappa" ) ) );
    for ( const Part &p : made )
      s += cell( p.key + QStringLiteral( ".kappa" ), p.matrix->kappa() );
    if ( !report.legend.isPresenceAbsence() )
    {
      s += QStringLiteral( "</tr><tr><th class=\"l\">%1</th>" ).arg( esc( EngineText::tr( "macro-F1" ) ) );
      for ( const Part &p : made )
        s += cell( p.key + QStringLiteral( ".macro_f1" ), p.matrix->macroF1() );
    }
    s += QStringLiteral( "</tr></table>" );
    for ( const Part &p : made )
    {
      // Says in words what the shaded cell marks, one paragraph per estimate beyond the gap. The
      // title is put in lower case because it falls inside the sentence.
      if ( over( p ) )
        s += QStringLiteral( "<p class=\"warn\">%1</p>" )
               .arg( esc( EngineText::tr( "Over-fitting: the %1 overall accuracy is more than %2 below the model's accuracy on its own training samples." )
                            .arg( p.title.toLower() )
                            .arg( AccuracyReport::OVERFIT_GAP ) ) );
    }
    return s + QStringLiteral( "</section>" );
  }

  //! The validation's area-adjusted figures, with their 95 % intervals.
  QString areaSection( const AccuracyReport &report )
  {
    // Two kinds of absence are told apart: without a scored validation the section disappears,
    // while a validation that allows no estimate keeps the heading and states the reason.
    if ( !report.validated )
      return QString();
    const AreaAdjustedAccuracy a = report.areaAdjusted();
    QString s = QStringLiteral( "<section><h2>%1</h2>" ).arg( EngineText::tr( "Area-adjusted accuracy and class areas" ) );
    if ( !a.valid )
      return s + QStringLiteral( "<p>%1</p></section>" ).arg( esc( EngineText::tr( "Not estimated: %1." ).arg( a.reason ) ) );
    const QString key = QStringLiteral( "validation.area_adjusted" );
    s += QStringLiteral( "<p>%1 <span data-key=\"%2.overall_accuracy\">%3</span> ± <span data-key=\"%2.overall_accuracy_ci95\">%4</span></p>" )
           .arg( esc( EngineText::tr( "Overall accuracy, stratified by the map's classes (Olofsson et al. 2014), with its 95 % interval:" ) ), key,
                 figure( a.overallAccuracy ), figure( a.overallAccuracyCi ) );
    s += QStringLiteral( "<table><tr><th class=\"l\">%1</th><th>%2</th><th>%3</th><th>± 95 %</th><th>%4</th><th>± 95 %</th><th>%5</th><th>± 95 %</th>"
                         "<th>%6</th><th>± 95 %</th></tr>" )
           .arg( esc( EngineText::tr( "class" ) ), esc( EngineText::tr( "map pixels" ) ), esc( EngineText::tr( "user's" ) ),
                 esc( EngineText::tr( "producer's" ) ), esc( EngineText::tr( "area %" ) ), esc( EngineText::tr( "area ha" ) ) );
    for ( int i = 0; i < a.classes.size(); ++i )
    {
      const AreaAdjustedAccuracy::ClassEstimate &c = a.classes.at( i );
      // Ends in a dot so that field names can be appended: the first class gives
      // validation.area_adjusted.per_class[0].map_pixels. The index is the position in a.classes,
      // not the class code.
      const QString k = QStringLiteral( "%1.per_class[%2]." ).arg( key ).arg( i );
      s += QStringLiteral( "<tr><td class=\"l\">%1</td><td data-key=\"%2map_pixels\">%3</td>" ).arg( esc( report.classLabel( c.code ) ), k ).arg( c.mapPixels );
      s += cell( k + QStringLiteral( "users_accuracy" ), c.usersAccuracy ) + cell( k + QStringLiteral( "users_accuracy_ci95" ), c.usersAccuracyCi );
      s += cell( k + QStringLiteral( "producers_accuracy" ), c.producersAccuracy ) +
           cell( k + QStringLiteral( "producers_accuracy_ci95" ), c.producersAccuracyCi );
      // Proportions are held as fractions, so the share and its interval are both multiplied:
      // 0.125 and 0.02 print as 12.500 and 2.000.
      s += cell( k + QStringLiteral( "area_percent" ), 100 * c.areaProportion ) + cell( k + QStringLiteral( "area_percent_ci95" ), 100 * c.areaProportionCi );
      s += cell( k + QStringLiteral( "area_ha" ), c.areaHectares ) + cell( k + QStringLiteral( "area_ha_ci95" ), c.areaHectaresCi ) + QStringLiteral( "</tr>" );
    }
    s += QStringLiteral( "</table><p class=\"made\">%1</p>" )
           .arg( esc( EngineText::tr( "Cite: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for "
                                      "estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57." ) ) );
    return s + QStringLiteral( "</section>" );
  }

  //! The bands' importance as bars, most important first.
  QString importanceSection( const AccuracyReport &report, const std::vector<double> &importance, const QString &title )
  {
    if ( importance.empty() )
      return QString();
    // Sorts band indexes and leaves the importances in place, so a row still knows which band it
    // shows. With 0.2, 0.5 and 0.3 the order becomes 1, 2, 0; the stable sort keeps equally
    // important bands in band order.
    std::vector<size_t> order( importance.size() );
    for ( size_t b = 0; b < order.size(); ++b )
      order[b] = b;
    std::stable_sort( order.begin(), order.end(), [&importance]( size_t a, size_t b ) { return importance[a] > importance[b]; } );
    // Bars are scaled to the most important band: 0.5, 0.3 and 0.2 draw 240, 144 and 96 units. The
    // floor avoids 0 / 0 when every importance is 0.
    const double top = std::max( 1e-12, importance[order.front()] );
    const int label = 200;
    const int length = 240;
    QString s = QStringLiteral( "<section><h2>%1</h2><svg class=\"importance\" width=\"%2\" height=\"%3\" "
                                "font-size=\"8\" font-family=\"DejaVu Sans, Arial, sans-serif\">" )
                  .arg( esc( title ) )
                  .arg( label + length + 40 )
                  .arg( 12 * static_cast<int>( order.size() ) + 4 );
    for ( size_t i = 0; i < order.size(); ++i )
    {
      const size_t b = order[i];
      // Falls back to the band's number, counted from 1, when the report has fewer names than
      // importances.
      const QString name = b < static_cast<size_t>( report.bandNames.size() ) ? report.bandNames.at( static_cast<int>( b ) ) : QString::number( b + 1 );
      const double v = std::isfinite( importance[b] ) ? importance[b] : 0;
      const int y = 2 + 12 * static_cast<int>( i );
      // The key carries b, the band's own index, and not the row i, so sorting the bars does not
      // change which band a path names.
      s += QStringLiteral( "<text x=\"2\" y=\"%1\">%2</text><rect x=\"%3\" y=\"%4\" width=\"%5\" height=\"9\" fill=\"#4c78a8\"/>"
                           "<text x=\"%6\" y=\"%1\" data-key=\"model.variable_importance[%7].importance\">%8</text>" )
             .arg( y + 8 )
             .arg( esc( name.left( 40 ) ) )
             .arg( label )
             .arg( y )
             .arg( v / top * length, 0, 'f', 1 )
             .arg( label + v / top * length + 3, 0, 'f', 1 )
             .arg( b )
             .arg( figure( importance[b] ) );
    }
    return s + QStringLiteral( "</svg></section>" );
  }

  //! The map's and the probability's thumbnails, with the legend.
  QString mapSection( const AccuracyReport &report, const ReportPage &page )
  {
    // The probability picture is reached only past this test, so without a map thumbnail it is not
    // shown either.
    if ( page.mapPng.isEmpty() )
      return QString();
    // The base64 text needs no escaping, as its alphabet has no character that is special in HTML.
    // Two div elements stay open after this line: the row and the legend's box.
    QString s = QStringLiteral( "<section><h2>%1</h2><div class=\"row\"><div><img class=\"map\" alt=\"%2\" src=\"data:image/png;base64,%3\"></div><div>" )
                  .arg( esc( EngineText::tr( "Map" ) ), esc( EngineText::tr( "the classified map" ) ), QString::fromLatin1( page.mapPng.toBase64() ) );
    for ( const MapClass &c : page.classes )
      s += QStringLiteral( "<div><span class=\"swatch\" style=\"background:%1\"></span>%2</div>" ).arg( hex( c.colour ), esc( report.classLabel( c.code ) ) );
    // The first closing element ends the no-data entry, the second the legend's box. The row stays
    // open for the probability picture and is closed by the return line.
    s += QStringLiteral( "<div><span class=\"swatch\" style=\"background:#dddddd\"></span>%1</div></div>" ).arg( esc( EngineText::tr( "no data" ) ) );
    if ( !page.probabilityPng.isEmpty() )
      s += QStringLiteral( "<div><img class=\"map\" alt=\"%1\" src=\"data:image/png;base64,%2\"><div>%3</div></div>" )
             .arg( esc( EngineText::tr( "the presence probability" ) ), QString::fromLatin1( page.probabilityPng.toBase64() ),
                   esc( EngineText::tr( "Presence probability: white 0 %, red 100 %" ) ) );
    return s + QStringLiteral( "</div></section>" );
  }

  // Returns nothing for an empty list, so a run without warnings shows no empty box. The warning
  // flag changes the look of the list and nothing else.
  QString listSection( const QString &title, const QStringList &items, bool warning )
  {
    if ( items.isEmpty() )
      return QString();
    QString s = QStringLiteral( "<section><h2>%1</h2><ul%2>" ).arg( esc( title ), warning ? QStringLiteral( " class=\"warn\"" ) : QString() );
    for ( const QString &item : items )
      s += QStringLiteral( "<li>%1</li>" ).arg( esc( item ) );
    return s + QStringLiteral( "</ul></section>" );
  }
} // namespace

QString ReportPage::html( const AccuracyReport &report ) const
{
  // Both texts go in with one arg call, which fills the markers in a single pass, so nothing in
  // the first text can be taken for a marker of the second.
  QString s = QStringLiteral( "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title><style>%2</style></head><body>\n" )
                .arg( esc( EngineText::tr( "Arbolux accuracy report" ) ), QString::fromUtf8( STYLE ) );
  // Keeps what follows the last slash: /out/map.tif becomes map.tif, and a name without a slash
  // stays whole.
  const QString name = report.output.isEmpty() ? EngineText::tr( "model" ) : report.output.section( QLatin1Char( '/' ), -1 );
  s += QStringLiteral( "<h1>%1</h1>\n<p class=\"made\">%2</p>\n" )
         .arg( esc( EngineText::tr( "Accuracy report: %1" ).arg( name ) ),
               esc( EngineText::tr( "Written %1 by Arbolux %2" ).arg( written, QStringLiteral( ARBOLUX_VERSION ) ) ) );
  s += inputsSection( report, *this ) + QLatin1Char( '\n' );
  s += comparisonSection( report ) + QLatin1Char( '\n' );
  s += listSection( EngineText::tr( "Warnings" ), report.warnings, true );
  // Walks the same list as the comparison table, so the chart sections follow its columns from
  // left to right.
  for ( const Part &p : parts( report ) )
  {
    s += QStringLiteral( "<section><h2>%1</h2><div class=\"row\">" ).arg( esc( p.title ) );
    s += heatMap( report, p ) + classBars( report, p ) + QStringLiteral( "</div></section>\n" );
  }
  s += areaSection( report ) + QLatin1Char( '\n' );
  s += importanceSection( report, report.importance,
                          report.algorithm == QLatin1String( "rtrees" ) ? EngineText::tr( "Band importance (the forest's)" )
                                                                        : EngineText::tr( "Band importance (impurity decrease in the tree)" ) );
  // The pre element keeps the line breaks and the indentation that shows a node's depth.
  if ( !treeLevels.isEmpty() )
    s += QStringLiteral( "<section><h2>%1</h2><pre>%2</pre></section>" )
           .arg( esc( EngineText::tr( "The tree's top levels" ) ), esc( treeLevels.join( QLatin1Char( '\n' ) ) ) );
  s += mapSection( report, *this ) + QLatin1Char( '\n' );
  s += listSection( EngineText::tr( "Notes" ), report.notices, false );
  return s + QStringLiteral( "</body></html>\n" );
}
