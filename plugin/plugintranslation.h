#ifndef PLUGINTRANSLATION_H
#define PLUGINTRANSLATION_H

#include <QString>

/**
 * Returns the language QGIS shows its own texts in: the translation QGIS loaded, else the setting
 * locale/userLocale (which QGIS keeps in step with the language it uses), else
 * QgsApplication::locale().
 */
QString qgisLanguage();

/**
 * Installs Arbolux's translation for qgisLanguage() from the folder installed beside QGIS's plug-in
 * folder (found from this library's own place) or the build tree's. Returns the file installed, or
 * an empty string when the texts stay English (no such translation, or English asked for).
 */
QString installPluginTranslation();

#endif // PLUGINTRANSLATION_H
