#ifndef MAJORITYFILTER_H
#define MAJORITYFILTER_H

#include <opencv2/core.hpp>

/**
 * Writes into \a result (made CV_8UC1 of \a source's size) the k x k majority filter of the class
 * map \a source (CV_8UC1): each pixel takes the class most frequent in the \a kernelSize x
 * \a kernelSize window around it (\a kernelSize odd, at least 1). A tie keeps the pixel's own class
 * when it is among the most frequent, otherwise it goes to the lowest of them.
 *
 * Borders are replicated, as cv::medianBlur's are: a window reaching past an edge counts the edge
 * row or column again for each row or column it reaches beyond it, as if the edge pixels were
 * repeated outwards. So a band of rows filtered with the rows of context around it gives its rows
 * the values the whole image's filter gives them.
 *
 * \a noData (0..255; -1: none) is no class: its pixels stay \a noData and are left out of every
 * window's counts, so that they neither spread nor pull the classes beside them.
 *
 * On a map of two values without no-data every window holds an odd number of pixels, so the
 * majority is the median: the result is cv::medianBlur's, byte for byte.
 *
 * Throws std::bad_alloc when the counts cannot be allocated.
 */
void majorityFilter( const cv::Mat &source, cv::Mat &result, int kernelSize, int noData );

#endif // MAJORITYFILTER_H
