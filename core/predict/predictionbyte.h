#ifndef PREDICTIONBYTE_H
#define PREDICTIONBYTE_H

#include <cmath>
#include <cstddef>

#include "classlegend.h"
#include "flattreeoutputs.h"

/**
 * Returns the map value of a single tree's prediction: truncated toward zero, its low eight bits,
 * 0 for a value that is not finite. The accuracy figures score the map's values, so they score the
 * map.
 */
inline unsigned char predictionByte( float value )
{
  if ( value >= 0.f && value < 256.f )
    return static_cast<unsigned char>( static_cast<int>( value ) );
  if ( !std::isfinite( value ) )
    return 0;
  double low = std::fmod( std::trunc( static_cast<double>( value ) ), 256.0 );
  if ( low < 0 )
    low += 256.0;
  return static_cast<unsigned char>( low );
}

/**
 * Returns true when the map of a model of \a trees trees takes their votes: a forest's pixel is
 * presence where at least half of its trees vote for it (see votePredictionByte()); a single
 * tree's is predictionByte() of its prediction. (A forest of one tree votes as its tree says.)
 */
inline bool mapTakesVotes( int trees )
{
  return trees > 1;
}

/**
 * Returns the map value of a forest's sample for which \a votes of its \a trees trees vote for
 * presence: 1 where at least half of them do (25 of 50 too, where OpenCV's majority says 0), 0
 * elsewhere.
 */
inline unsigned char votePredictionByte( int votes, int trees )
{
  return 2 * votes >= trees ? 1 : 0;
}

/**
 * Returns the map value of a sample of a run trained from a class field (a legend other than
 * presence and absence) whose classifier predicts \a label: its class code 0..254, 255 (no data)
 * for anything else. A forest's prediction is the class with most votes, ties to the first class
 * index with most votes (OpenCV's rule), and the class labels ascend, so a tie goes to the lowest
 * code; a tree's is its leaf's class.
 */
inline unsigned char classPredictionByte( float label )
{
  return label >= 0.f && label < 255.f && label == std::trunc( label ) ? static_cast<unsigned char>( label ) : 255;
}

/**
 * The map's value of a sample from what a model's evaluation gives, the one rule of the map, of
 * the accuracy figures that score it and of the probability beside it: for presence and
 * absence, a forest's presence votes (votePredictionByte()) or a tree's prediction
 * (predictionByte()); for the classes of a class field, the class the classifier predicts
 * (classPredictionByte()): the one with most votes of the trees, ties to the lowest code, or a
 * tree's leaf class.
 */
class MapRule
{
  public:
    //! The rule of the map of \a legend's classes made by a model of \a trees trees.
    MapRule( const ClassLegend &legend, int trees )
      : mClasses( !legend.isPresenceAbsence() )
      , mByVotes( legend.isPresenceAbsence() && mapTakesVotes( trees ) )
      , mTrees( trees )
    {}

    //! Returns true for a map of the classes of a class field.
    bool isClassMap() const { return mClasses; }

    //! Points \a outputs at what value() reads: the predictions into \a values, or a forest's presence votes into \a votes.
    void ask( FlatTreeOutputs &outputs, float *values, int *votes ) const
    {
      if ( mByVotes )
        outputs.votes = votes;
      else
        outputs.values = values;
    }

    //! Returns the map's value of sample \a i of \a outputs, as ask() prepared them.
    unsigned char value( const FlatTreeOutputs &outputs, std::size_t i ) const
    {
      if ( mByVotes )
        return votePredictionByte( outputs.votes[i], mTrees );
      return mClasses ? classPredictionByte( outputs.values[i] ) : predictionByte( outputs.values[i] );
    }

  private:
    bool mClasses;
    bool mByVotes;
    int mTrees;
};

#endif // PREDICTIONBYTE_H
