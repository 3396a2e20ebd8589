#ifndef FOLDSPINBOX_H
#define FOLDSPINBOX_H

#include <QSpinBox>

/**
 * The spin box of the number of cross-validation folds: 0 (no estimate, shown as "off") or 2 up
 * to the most a run takes, as the folds' row of the table of options says. One fold cannot hold anything out, so the box never takes 1: its
 * arrows step from 0 to 2 and back, a typed 1 is not accepted (a 2 once editing ends), and a 1
 * set from code becomes 2.
 */
class FoldSpinBox : public QSpinBox
{
    Q_OBJECT

  public:
    //! Builds the box with \a parent, ranging from 0 to maxValidationFolds() and showing 0 as "off".
    explicit FoldSpinBox( QWidget *parent = nullptr );

    void stepBy( int steps ) override;

  protected:
    QValidator::State validate( QString &input, int &pos ) const override;
    void fixup( QString &input ) const override;
};

#endif // FOLDSPINBOX_H
