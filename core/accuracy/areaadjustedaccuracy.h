#ifndef AREAADJUSTEDACCURACY_H
#define AREAADJUSTEDACCURACY_H

#include <cmath>
#include <limits>
#include <vector>

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

class ConfusionMatrix;

/**
 * Accuracy and class areas estimated from reference samples stratified by the map's classes, with
 * the estimators of Olofsson et al. (2014, Remote Sensing of Environment 148, 42-57): each map
 * class is a stratum weighted by its share of the map's pixels, the error matrix is expressed in
 * area proportions, and overall, user's and producer's accuracy and each class's area come with
 * 95 % confidence intervals (1.96 standard errors).
 *
 * The samples are those of a confusion matrix (rows the reference class, columns the predicted
 * one); the estimate is valid only when every map class that covers pixels has samples predicted
 * as it. A figure whose variance cannot be estimated (a stratum of one sample) is NaN, and so is
 * every area in hectares when the pixel's area is unknown.
 */
struct AreaAdjustedAccuracy
{
    static constexpr double Z95 = 1.96; //!< the normal quantile of a two-sided 95 % interval

    //! One map class: its stratum and the estimates of its accuracy and area.
    struct ClassEstimate
    {
        int code = 0;
        long long mapPixels = 0; //!< pixels of the map of this class
        double weight = 0;       //!< the stratum's share of the map
        double usersAccuracy = std::numeric_limits<double>::quiet_NaN();
        double usersAccuracyCi = std::numeric_limits<double>::quiet_NaN();
        double producersAccuracy = std::numeric_limits<double>::quiet_NaN();
        double producersAccuracyCi = std::numeric_limits<double>::quiet_NaN();
        double areaProportion = std::numeric_limits<double>::quiet_NaN(); //!< the estimated share of the area that is of this class
        double areaProportionCi = std::numeric_limits<double>::quiet_NaN();
        double areaHectares = std::numeric_limits<double>::quiet_NaN();
        double areaHectaresCi = std::numeric_limits<double>::quiet_NaN();
    };

    bool valid = false;      //!< false: no estimate (see reason)
    QString reason;          //!< why there is no estimate; empty when valid
    long long mapPixels = 0; //!< the map's pixels of the legend's classes
    double pixelHectares = std::numeric_limits<double>::quiet_NaN();
    double overallAccuracy = std::numeric_limits<double>::quiet_NaN();
    double overallAccuracyCi = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> proportions; //!< the error matrix in area proportions, K x K, rows reference, columns map, in the legend's order
    QList<ClassEstimate> classes;    //!< in the legend's order

    /**
     * Estimates from the samples of \a matrix and the map's pixel count per class code
     * \a mapPixels (codes outside the matrix's legend are left out), each pixel of
     * \a pixelHectares (NaN: unknown). Returns an invalid estimate, with its reason, when the map
     * has no pixel of the legend's classes or a map class that covers pixels has no sample.
     */
    static AreaAdjustedAccuracy estimate( const ConfusionMatrix &matrix, const QMap<int, long long> &mapPixels, double pixelHectares );

    /**
     * Returns the estimate under the report's keys ("overall_accuracy", "per_class", ...; each
     * interval as "KEY_ci95", the half-width); undefined figures are null. Only for a valid estimate.
     */
    QJsonObject toJson() const;
};

#endif // AREAADJUSTEDACCURACY_H
