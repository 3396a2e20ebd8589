#ifndef ACCURACYREPORT_H
#define ACCURACYREPORT_H

#include <cmath>
#include <limits>
#include <vector>

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "areaadjustedaccuracy.h"
#include "classlegend.h"
#include "confusionmatrix.h"
#include "foldassignment.h"

/**
 * How good the map is: what a run trained on, the model and its parameters, the accuracy
 * estimated by cross-validation grouped by training feature, the scores on independent
 * validation layers, the model's fit to its own training samples, and the warnings a user must
 * see. Written as "NAME_report.json" (toJson(); its keys are stable and listed in the README)
 * and shown as a short text (text()).
 *
 * The legend tells the two kinds of report apart: a presence and absence run's keys and text
 * speak of presence and absence; a run from a class field's list the classes and give K x K
 * matrices in the legend's order. The matrices must be of the report's legend.
 */
struct AccuracyReport
{
    //! An estimate's overall accuracy this far below the training fit is warned about as over-fitting.
    static constexpr double OVERFIT_GAP = 0.1;

    //! The samples one layer gave.
    struct Source
    {
        QString layer;
        int classValue = 0; //!< the layer's class in a presence and absence run; a class-field layer holds many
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

    //! Pixels sampled as one class by a layer and as another class by a layer (the same one or another).
    struct ClassConflict
    {
        int classValue = 0; //!< the lower code of the two
        QString layer;      //!< the layer that gave classValue
        int otherClass = 0;
        QString otherLayer;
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
    QMap<int, long long> trainingClassSamples; //!< samples per class code
    long long conflictPixels = 0;              //!< pixels that hold samples of two classes or more
    QList<Conflict> conflicts;                 //!< presence and absence run: the pairs of layers
    QList<ClassConflict> classConflicts;       //!< class-field run: the pairs of classes and layers

    ConfusionMatrix trainingFit; //!< the run's model scored on its own training samples
    bool hasTrainingFit = false;

    int folds = 0;                                     //!< folds asked for; 0 when the estimate was off
    bool crossValidated = false;                       //!< the estimate was made
    QMap<int, FoldAssignment::ClassGrouping> grouping; //!< by class code
    int blockSize = 16;
    ConfusionMatrix crossValidation;
    std::vector<double> foldAccuracy;
    long long foldTrainingCap = 0; //!< when not 0, each fold's model trained on at most this many of its samples

    QList<Source> validationSources;
    long long validationPresence = 0;
    long long validationAbsence = 0;
    QMap<int, long long> validationClassSamples; //!< samples per class code, codes outside the legend too
    long long validationOnTraining = 0;          //!< validation samples on pixels that training also sampled
    bool validated = false;                      //!< the map was scored on validation layers
    ConfusionMatrix validation;
    QMap<int, long long> mapPixels;                                  //!< the map's pixels per class code; empty when not counted (no map, no validation)
    double pixelHectares = std::numeric_limits<double>::quiet_NaN(); //!< a map pixel's area; NaN when the map's coordinates are not in a linear unit

    QStringList warnings; //!< problems with the inputs or the figures a user must see
    QStringList notices;  //!< parts of the report left out, and why

    /**
     * Returns how texts name class \a code: "presence" or "absence" in a presence and absence run;
     * in another, the class's name with its code, as "water (3)", or the code alone when the name
     * is the code.
     */
    QString classLabel( int code ) const;

    /**
     * Returns the area-adjusted accuracy of the validation samples, stratified by the map's
     * classes (mapPixels); invalid, with the reason, when the map was not validated or counted.
     */
    AreaAdjustedAccuracy areaAdjusted() const;

    //! Returns the report as JSON; undefined figures (NaN) are null.
    QJsonObject toJson() const;

    //! Returns the class codes in the order texts and messages list them: presence before absence, else by code.
    QList<int> textOrder() const;

    //! Returns the report as a few lines of text for a terminal, a message box or a log.
    QString text() const;

    /**
     * Returns one line with the headline figures: the cross-validated and the validation overall
     * accuracy and kappa (and macro-F1 for a class-field run), or the training fit when neither
     * was made.
     */
    QString summary() const;

    /**
     * Writes toJson() to \a path, indented. Returns false, with the reason in \a error, when the
     * file cannot be written.
     */
    bool writeJson( const QString &path, QString *error ) const;
};

#endif // ACCURACYREPORT_H
