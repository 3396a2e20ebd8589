#ifndef REPORTPAGE_H
#define REPORTPAGE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "maplegend.h"

struct AccuracyReport;

/**
 * The accuracy report as one self-contained HTML page ("_report.html"), to look at and publish:
 * inline CSS and SVG, the map's thumbnail as a data: URI, no script and nothing fetched, laid out
 * to print on A4. It shows what was classified, the confusion matrix as a heat map, each class's
 * producer's and user's accuracy and F1 as bars, the estimates side by side with the over-fitting
 * warning, the area-adjusted figures, the bands' importance, the map and the run's warnings.
 *
 * Every figure also in the JSON report is in an element whose data-key attribute is its JSON
 * path ("validation.overall_accuracy", "validation.per_class[2].f1", ...), printed with three
 * decimals, so that the page can be checked against the JSON.
 */
struct ReportPage
{
    QStringList rasters;       //!< the rasters classified, as given
    QString written;           //!< when the report was written, as text
    QList<MapClass> classes;   //!< the map's classes with their colours, in the legend's order
    QByteArray mapPng;         //!< the map's thumbnail; empty: none (a run that only trains)
    QByteArray probabilityPng; //!< the probability's thumbnail; empty: none
    QStringList treeLevels;    //!< a single tree's top levels, one line per node, indented by depth; empty for a forest

    /**
     * Returns the page of \a report. Never fails: a part the report does not have (no
     * validation, no map) is left out with a line saying so.
     */
    QString html( const AccuracyReport &report ) const;
};

#endif // REPORTPAGE_H
