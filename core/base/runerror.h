#ifndef RUNERROR_H
#define RUNERROR_H

#include <exception>

#include <QString>

/**
 * Returns the message for the user about \a error, an exception that ended a run: OpenCV's
 * error, a lack of memory, a library's message or an unknown error. Each front catches what a
 * run throws in one place and shows this.
 */
QString describeRunException( std::exception_ptr error );

#endif // RUNERROR_H
