#ifndef CLASSLEGEND_H
#define CLASSLEGEND_H

#include <QList>
#include <QString>

/**
 * The classes of a run's map: each class's code (the map's pixel value, 0..254; 255 is the map's
 * no-data value) and its name, in ascending order of code, every code once.
 *
 * A presence and absence run has the two-class legend of presenceAbsence() (0 "absence", 1
 * "presence"); its files are those of a yes/no map: a forest's pixel is presence where at least half
 * of its trees vote for it, the generalisation is a median, the probability one band. A run trained
 * from layers with a class field has a legend of its own (isPresenceAbsence() false, even with two
 * classes): a forest's pixel takes the class with most votes (ties to the lowest code), the
 * generalisation is a majority filter, the probability one band per class, and the map carries
 * the names and colours.
 */
class ClassLegend
{
  public:
    //! The largest code a class may have: 255 is the map's no-data value.
    static constexpr int MAX_CODE = 254;

    //! One class.
    struct Entry
    {
        int code = 0;
        QString name;
        bool operator==( const Entry &other ) const { return code == other.code && name == other.name; }
    };

    //! An empty legend: no class.
    ClassLegend() = default;

    //! Returns the legend of a presence and absence run: 0 "absence", 1 "presence".
    static ClassLegend presenceAbsence();

    /**
     * Returns the legend of a run trained from a class field, of the classes \a entries (any
     * order, codes 0..MAX_CODE, each once). Entries out of range or repeated are dropped.
     */
    static ClassLegend ofClasses( const QList<Entry> &entries );

    //! Returns true for the legend of a presence and absence run.
    bool isPresenceAbsence() const { return mPresenceAbsence; }

    //! Returns true when the legend holds no class.
    bool isEmpty() const { return mEntries.isEmpty(); }

    //! Returns the number of classes.
    int count() const { return mEntries.size(); }

    //! Returns the classes in ascending order of code.
    const QList<Entry> &entries() const { return mEntries; }

    //! Returns the code of the class at \a index (0 .. count() - 1).
    int code( int index ) const { return mEntries.at( index ).code; }

    //! Returns the name of the class at \a index.
    QString name( int index ) const { return mEntries.at( index ).name; }

    //! Returns the index of the class of code \a code; -1 when no class has it.
    int indexOf( int code ) const;

    //! Returns the name of the class of code \a code; the code as text when no class has it.
    QString nameOf( int code ) const;

    /**
     * Returns the colour of the class of code \a code as 0xRRGGBB: the same for a code in every
     * run and every front, so that maps of one legend look alike; distinct for the first codes.
     */
    static unsigned int colourOf( int code );

    bool operator==( const ClassLegend &other ) const { return mPresenceAbsence == other.mPresenceAbsence && mEntries == other.mEntries; }
    bool operator!=( const ClassLegend &other ) const { return !( *this == other ); }

  private:
    QList<Entry> mEntries;
    bool mPresenceAbsence = false;
};

#endif // CLASSLEGEND_H
