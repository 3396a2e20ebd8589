#ifndef DTREESLOADER_H
#define DTREESLOADER_H

#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/ml.hpp>

#include "grownnode.h"

class RankedSamples;

/**
 * Puts grown trees into OpenCV's model. The trees are written in OpenCV's own file format (format
 * 3, as DTreesImpl::write and RTreesImpl::write lay it out: the training parameters, the data's
 * tables, then each tree's nodes depth first with their splits) and read back through the model's
 * own reader, so that the model holds exactly what OpenCV's training would have left, and saves
 * the same bytes. The reader takes the tree parameters from the file, with the library's defaults
 * for those a file does not hold; the model is given back the ones it had.
 */
class DTreesLoader
{
  public:
    //! Loads trees grown on \a samples; \a samples must outlive the loader.
    explicit DTreesLoader( const RankedSamples &samples );

    /**
     * Replaces \a model's trees with \a trees: one for a cv::ml::DTrees, all of a cv::ml::RTrees,
     * which also takes \a oobError and \a importance (empty when not computed).
     */
    void load( cv::ml::DTrees &model, const std::vector<GrownTree> &trees, double oobError, const std::vector<float> &importance ) const;

  private:
    std::string write( const cv::ml::DTrees &model, const std::vector<GrownTree> &trees, double oobError, const std::vector<float> &importance ) const;
    void writeTree( cv::FileStorage &fs, const GrownTree &tree ) const;

    const RankedSamples &mSamples;
};

#endif // DTREESLOADER_H
