#ifndef STEPRESULT_H
#define STEPRESULT_H

#include <QString>

/**
 * Outcome of one step of a classification run: success, failure with a message that tells
 * the user what went wrong and what to do, or cancellation at the user's request.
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

    //! Creates the result of a step that stopped because the run was cancelled.
    static StepResult cancelled( const QString &message = QString() )
    {
      StepResult r = failure( message );
      r.mCancelled = true;
      return r;
    }

    //! Returns true when the step succeeded.
    bool ok() const { return mOk; }

    //! Returns true when the step stopped because the run was cancelled.
    bool isCancelled() const { return mCancelled; }

    //! Returns the failure's message; empty on success.
    QString message() const { return mMessage; }

  private:
    bool mOk = true;
    bool mCancelled = false;
    QString mMessage;
};

#endif // STEPRESULT_H
