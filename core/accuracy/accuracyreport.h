#ifndef ACCURACYREPORT_H
#define ACCURACYREPORT_H

#include <cmath>
#include <limits>
#include <vector>

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "classlegend.h"
#include "confusionmatrix.h"
#include "foldassignment.h"

/**
 * How good the map is: what a run trained on, the model and its parameters, the accuracy
 * estimated by cross-validation grouped by training feature, the scores on independent
 * validation layers, the model's fit to its own training samples, and the warnings a user must
 * see. Written as "NAME_report.json" (toJson(); its keys are stable and listed in the README)
 * and shown as a short text (text()).
 */
struct AccuracyReport
{
    //! The samples one layer gave.
    struct Source
    {
        QString layer;
        int classValue = 0;
        long long samples = 0;
        long long features = 0;
    };

    //! Pixels sampled as presence by one layer and as absence by another.
    struct Conflict
    {
        QString presenceLayer;
        QString absenceLayer;
        long long pixels = 0;
    };

    //! The map's classes: ClassLegend::presenceAbsence() for a presence and absence run
    ClassLegend legend = ClassLegend::presenceAbsence();
    long long emptyClassFeatures = 0;           //!< features of the training layers left out because their class is empty
    long long emptyValidationClassFeatures = 0; //!< the same for the validation layers
    QString output;                             //!< the classified GeoTIFF
    QString probability;                        //!< "_probability.tif"; empty when not written
    int width = 0;
    int height = 0;
    QStringList bandNames; //!< one per band, in the model's variable order

    QString algorithm;                                          //!< "dtree" or "rtrees"
    QVariantMap parameters;                                     //!< the model's parameters by their report keys
    int trees = 0;                                              //!< trees of the model
    double oobError = std::numeric_limits<double>::quiet_NaN(); //!< forest only: out-of-bag error
    std::vector<double> importance;                             //!< forest only: per band, summing to 1; empty otherwise

    QList<Source> trainingSources;
    long long trainingPresence = 0;
    long long trainingAbsence = 0;
    long long conflictPixels = 0; //!< pixels that hold presence and absence samples
    QList<Conflict> conflicts;

    ConfusionMatrix trainingFit; //!< the run's model scored on its own training samples
    bool hasTrainingFit = false;

    int folds = 0;               //!< folds asked for; 0 when the estimate was off
    bool crossValidated = false; //!< the estimate was made
    FoldAssignment::ClassGrouping grouping[2];
    int blockSize = 16;
    ConfusionMatrix crossValidation;
    std::vector<double> foldAccuracy;
    long long foldTrainingCap = 0; //!< when not 0, each fold's model trained on at most this many of its samples

    QList<Source> validationSources;
    long long validationPresence = 0;
    long long validationAbsence = 0;
    long long validationOnTraining = 0; //!< validation samples on pixels that training also sampled
    bool validated = false;             //!< the map was scored on validation layers
    ConfusionMatrix validation;

    QStringList warnings; //!< problems with the inputs or the figures a user must see
    QStringList notices;  //!< parts of the report left out, and why

    //! Returns the report as JSON; undefined figures (NaN) are null.
    QJsonObject toJson() const;

    //! Returns the report as a few lines of text for a terminal, a message box or a log.
    QString text() const;

    /**
     * Returns one line with the headline figures: the cross-validated and the validation overall
     * accuracy and kappa, or the training fit when neither was made.
     */
    QString summary() const;

    /**
     * Writes toJson() to \a path, indented. Returns false, with the reason in \a error, when the
     * file cannot be written.
     */
    bool writeJson( const QString &path, QString *error ) const;
};

#endif // ACCURACYREPORT_H
