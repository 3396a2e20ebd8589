/*
 * The accuracy report of a run that trains its model: begun once the samples are taken, filled
 * in by the AccuracyAssessment as the model trains and is scored, and written last as
 * "_report.json". startRunReport() assumes the raster is open (the outcome's raster info is set)
 * and fills in what the report says of the inputs and the model's parameters; pushReportWarnings()
 * shows each warning and urgent notice once, however often it is called; writeRunReport() stages
 * the report, or warns and goes on without it, so that a report that cannot be written never
 * fails the run.
 */
#ifndef RUNREPORT_H
#define RUNREPORT_H

#include <QString>

class AccuracyAssessment;
struct RunContext;

//! Fills in what the report says of the run's inputs and model; \a inputPath is the raster classified.
void startRunReport( RunContext &run, const QString &inputPath );

//! Shows the report's warnings, and the notices that cannot wait for the report, gained since the last call.
void pushReportWarnings( RunContext &run, const AccuracyAssessment &assessment );

/**
 * Counts the pixels of each class on the complete map (the staged output) for the area-adjusted
 * accuracy of a validated run, with a pixel's area from the map's grid; a map that cannot be read
 * or gives no estimate is a notice in the report, and the run goes on.
 */
void countRunMap( RunContext &run );

//! Writes "_report.json" and its tables "_confusion.csv" and "_accuracy.csv"; a file that cannot be written is a warning and the run goes on without it.
void writeRunReport( RunContext &run );

#endif // RUNREPORT_H
