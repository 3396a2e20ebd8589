#ifndef CLASSCONFLICTS_H
#define CLASSCONFLICTS_H

#include <vector>

class TrainingSamples;

/**
 * The pixels of a run's samples that were sampled for two classes or more, for the report of a
 * run from a class field: there one layer holds many classes, so a conflict is told by the two
 * classes and the layers that gave them (the same layer where two of its features overlap).
 */
struct ClassConflicts
{
    //! Pixels sampled as class classValue by one layer and as otherClass by a layer.
    struct Pair
    {
        int classValue = 0; //!< the lower code of the two
        int layer = 0;      //!< the index of the layer that gave classValue
        int otherClass = 0;
        int otherLayer = 0;
        long long pixels = 0;
    };

    long long pixels = 0;    //!< distinct pixels that hold samples of two classes or more
    std::vector<Pair> pairs; //!< by class, layer, other class, other layer

    //! Returns the conflicts of \a samples; none when every pixel holds samples of one class.
    static ClassConflicts of( const TrainingSamples &samples );
};

#endif // CLASSCONFLICTS_H
