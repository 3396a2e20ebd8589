#ifndef SAMPLECENSUS_H
#define SAMPLECENSUS_H

#include <vector>

class TrainingSamples;

/**
 * What a set of samples holds, for the report and its warnings: the samples and features of each
 * source layer, pixels sampled for both classes, and pixels shared with another set.
 */
namespace SampleCensus
{
  //! The samples one source layer gave.
  struct LayerCount
  {
      int layerIndex = 0;
      int classValue = 0;
      long long samples = 0;
      long long features = 0; //!< features that gave at least one sample
  };

  //! Pixels sampled by a presence layer and by an absence layer alike.
  struct LayerConflict
  {
      int presenceLayer = 0;
      int absenceLayer = 0;
      long long pixels = 0;
  };

  //! Pixels that hold both presence and absence samples.
  struct Conflicts
  {
      long long pixels = 0;             //!< distinct pixels
      std::vector<LayerConflict> pairs; //!< per pair of layers, by presence then absence layer index
  };

  //! Returns the samples and features of each layer of \a samples, by layer index.
  std::vector<LayerCount> layerCounts( const TrainingSamples &samples );

  //! Returns the pixels of \a samples that hold samples of both classes.
  Conflicts conflicts( const TrainingSamples &samples );

  //! Returns how many samples of \a samples lie on a pixel that \a other also sampled.
  long long samplesOnPixelsOf( const TrainingSamples &samples, const TrainingSamples &other );
} // namespace SampleCensus

#endif // SAMPLECENSUS_H
