#ifndef ENGINETEXT_H
#define ENGINETEXT_H

#include <QCoreApplication>

/**
 * The translation context of the texts the engine gives the user ("ArboluxEngine"): messages,
 * warnings and report lines, the same whichever front shows them, so one translation serves the
 * dialog, Processing and the command line. EngineText::tr( "..." ) translates a text.
 */
class EngineText
{
    Q_DECLARE_TR_FUNCTIONS( ArboluxEngine )
};

#endif // ENGINETEXT_H
