#ifndef ARBOLUXPROVIDER_H
#define ARBOLUXPROVIDER_H

#include <qgsprocessingprovider.h>

/**
 * The Processing provider "Arbolux" (id "arbolux"): Arbolux's algorithms in the Processing
 * toolbox, in batch mode, in the graphical modeler and in processing.run( "arbolux:...", ... ).
 * The plug-in registers it with QgsApplication::processingRegistry() and removes it on unloading.
 * Its rasters are written as GeoTIFF only.
 */
class ArboluxProvider : public QgsProcessingProvider
{
    Q_OBJECT

  public:
    explicit ArboluxProvider( QObject *parent = nullptr );

    QString id() const override;
    QString name() const override;
    QString longName() const override;
    QString versionInfo() const override;
    QIcon icon() const override;
    QStringList supportedOutputRasterLayerExtensions() const override;
    QString defaultRasterFileExtension() const override;

  protected:
    void loadAlgorithms() override;
};

#endif // ARBOLUXPROVIDER_H
