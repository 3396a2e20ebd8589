#ifndef CLASSFIELD_H
#define CLASSFIELD_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "classlegend.h"
#include "stepresult.h"

struct VectorSource;

/**
 * The class field of a run's training layers (or of its validation layers): the classes it holds,
 * read once from every feature before any raster is read, and how a feature's value becomes its
 * class code.
 *
 * A field of whole numbers keeps them as the codes (0..ClassLegend::MAX_CODE), each named by its
 * code as text; a field of real numbers is taken the same way when every value is whole. A text
 * field's names, trimmed of surrounding spaces, get the codes 1..K in the order of their Unicode
 * code points: the same order on every machine and in every locale, upper case before lower case
 * ("Forest" before "built-up"), and names that differ only in case are different classes. A
 * feature whose class is empty (NULL, or text of spaces only) gives no class: it is counted and
 * left out. The field is found by name as QGIS's expressions find it: the exact name first, then
 * one that differs only in case.
 *
 * The scan refuses, naming the layer, the field and the value: a field the layer does not have
 * (listing those it has), a field of another type than numbers or text, a field of numbers in one
 * layer and of text in another, a number that is not whole, a code outside 0..254, more than 254
 * classes, a layer without any feature with a class and, in the training layers, a single class.
 * The validation layers are scanned with the training's classes: a class the training layers do
 * not hold is refused too, as the model could never predict it and it would only lower the scores.
 */
class ClassField
{
  public:
    //! What the field holds: class codes (whole numbers) or class names (text).
    enum class Kind
    {
      None,
      Codes,
      Names
    };

    //! An empty scan: no field, no class.
    ClassField() = default;

    /**
     * Reads \a field from every feature of the training \a layers. On success the legend holds
     * the classes found; otherwise result() says what is wrong and the legend is empty.
     */
    static ClassField scanTraining( const QList<VectorSource> &layers, const QString &field );

    /**
     * Reads \a field from every feature of the validation \a layers, whose classes must be among
     * those of \a training (a successful training scan); the legend is the training's. Fails as
     * scanTraining() does, and for a class the training does not hold.
     */
    static ClassField scanValidation( const QList<VectorSource> &layers, const QString &field, const ClassField &training );

    //! Returns success, or the refusal of the field with the message for the user.
    StepResult result() const { return mResult; }

    //! Returns the field's name as it was asked for.
    QString name() const { return mName; }

    //! Returns what the field holds; Kind::None before a scan or when it was refused early.
    Kind kind() const { return mKind; }

    //! Returns the classes of the field (for validation layers, those of the training).
    const ClassLegend &legend() const { return mLegend; }

    //! Returns the number of features scanned whose class is empty.
    long long emptyFeatures() const { return mEmptyFeatures; }

    /**
     * Returns the class code of a feature whose field holds \a value; -1 when the class is empty
     * or is none of the legend's.
     */
    int codeOf( const QVariant &value ) const;

    //! Returns true when \a value gives no class: NULL, or text of spaces only.
    static bool isEmptyClass( const QVariant &value );

  private:
    //! Scans \a layers; \a training is null for the training layers themselves.
    static ClassField scan( const QList<VectorSource> &layers, const QString &field, const ClassField *training );

    //! Sets the legend from the codes or names found; fails on a single training class.
    StepResult makeLegend( const QList<int> &codes, QStringList names );

    StepResult mResult;
    QString mName;
    Kind mKind = Kind::None;
    ClassLegend mLegend;
    QHash<QString, int> mCodeOfName; //!< for a field of names
    long long mEmptyFeatures = 0;
};

#endif // CLASSFIELD_H
