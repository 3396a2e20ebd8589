#ifndef RASTERSOURCE_H
#define RASTERSOURCE_H

#include <QString>

//! One raster of a run: the name shown to the user and its file.
struct RasterSource
{
    QString name;
    QString path;
};

#endif // RASTERSOURCE_H
