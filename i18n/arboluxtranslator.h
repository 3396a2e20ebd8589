#ifndef ARBOLUXTRANSLATOR_H
#define ARBOLUXTRANSLATOR_H

#include <QString>
#include <QStringList>

/**
 * Arbolux's own translations: QGIS loads only its own, so the plug-in and arbolux-classify install
 * a translator for "arbolux_LANGUAGE.qm" themselves. The files are looked for in the folder the
 * install puts them in, found from where the binary itself lies (so an install unpacked anywhere
 * finds them), and in the build tree's i18n/ folder.
 */
namespace ArboluxTranslator
{
  /**
   * Returns the translation file for \a language ("de", "pt_BR", "pt-BR", "fr_FR.UTF-8") in
   * \a folder: arbolux_pt_BR.qm, else arbolux_pt.qm, else for a bare language the first
   * arbolux_pt_*.qm; empty when there is none, and for English and the "C" locale.
   */
  QString fileFor( const QString &language, const QString &folder );

  /**
   * Loads the first translation found for \a language in \a folders and installs it on the
   * application, replacing one installed earlier by this function. Returns the file installed,
   * or an empty string (nothing installed, English texts) when none is found or it cannot be read.
   */
  QString install( const QString &language, const QStringList &folders );

  /**
   * Loads Qt's own translation for \a language (qtbase_LANGUAGE.qm in Qt's translations folder)
   * and installs it, replacing one installed earlier by this function, so that the texts Qt gives
   * (the command-line parser's help and errors) are in that language too. Returns the file
   * installed, or an empty string (Qt's English texts) for English or when there is none.
   */
  QString installQt( const QString &language );

  /**
   * Returns the language of messages as the C library chooses it: LC_ALL, else LC_MESSAGES, else
   * LANG; empty when none is set.
   */
  QString messagesLanguage();

  /**
   * Returns the folders a program in \a programFolder (arbolux-classify's) finds the translations
   * in: the installed folder relative to it, then the build tree's.
   */
  QStringList programFolders( const QString &programFolder );

  /**
   * Returns the folders the plug-in library in \a libraryFolder finds the translations in: the
   * installed folder relative to QGIS's plug-in folder, then the build tree's.
   */
  QStringList pluginFolders( const QString &libraryFolder );
} // namespace ArboluxTranslator

#endif // ARBOLUXTRANSLATOR_H
