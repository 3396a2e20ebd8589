#ifndef STEPRESULT_H
#define STEPRESULT_H

#include <QString>

/**
 * Outcome of one step of a classification run: success, or failure with a message that
 * tells the user what went wrong and what to do.
 */
class StepResult
{
  public:
    //! Creates a successful result.
    StepResult() = default;

    //! Creates a failed result carrying \a message.
    static StepResult failure( const QString &message )
    {
      StepResult r;
      r.mOk = false;
      r.mMessage = message;
      return r;
    }

    //! Returns true when the step succeeded.
    bool ok() const { return mOk; }

    //! Returns the failure's message; empty on success.
    QString message() const { return mMessage; }

  private:
    bool mOk = true;
    QString mMessage;
};

#endif // STEPRESULT_H
