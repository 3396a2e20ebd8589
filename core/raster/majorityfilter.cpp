#include "majorityfilter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
  constexpr int VALUES = 256;
  // Columns filtered together: their column counts stay in the processor's cache.
  constexpr int BLOCK_COLUMNS = 512;

  //! The classes of a map: each value's place among them, ascending by code, and whether it counts.
  struct Classes
  {
      unsigned char index[VALUES] = {};  //!< a class's place in the counts (0 for no-data, which adds nothing)
      unsigned char weight[VALUES] = {}; //!< 1 for a class, 0 for no-data
      std::vector<int> codes;            //!< the classes' codes in ascending order, by place
  };

  Classes classesIn( const cv::Mat &source, int noData )
  {
    bool seen[VALUES] = {};
    for ( int r = 0; r < source.rows; ++r )
    {
      const unsigned char *row = source.ptr<unsigned char>( r );
      for ( int c = 0; c < source.cols; ++c )
        seen[row[c]] = true;
    }
    Classes classes;
    for ( int value = 0; value < VALUES; ++value )
    {
      if ( !seen[value] || value == noData )
        continue;
      classes.index[value] = static_cast<unsigned char>( classes.codes.size() );
      classes.weight[value] = 1;
      classes.codes.push_back( value );
    }
    return classes;
  }

  /**
   * The majority of columns \a first .. \a last - 1 of \a source, with \a BINS counts of type
   * \a Count per column (at least as many as there are classes; Count holds kernelSize squared).
   *
   * Each widened column (the block's columns and the reach on both sides, clamped to the image:
   * the replicated border) keeps the counts of its k rows around the current row; a row down, the
   * row leaving is taken off and the row entering added. The window's counts are those of its k
   * columns, and slide along the row a column entering and one leaving at a time: per pixel
   * 2 BINS additions that the compiler turns into a few vector instructions, whatever the kernel.
   * The majority is the largest count; a tie keeps the centre's class, else the first place with
   * the largest count, which is the lowest code.
   */
  template <typename Count, int BINS>
  void filterBlock( const cv::Mat &source, cv::Mat &result, int reach, int noData, const Classes &classes, int first, int last )
  {
    const int rows = source.rows;
    const int kernelSize = 2 * reach + 1;
    const int width = last - first + 2 * reach;
    std::vector<int> sourceColumn( static_cast<size_t>( width ) );
    for ( int j = 0; j < width; ++j )
      sourceColumn[static_cast<size_t>( j )] = std::clamp( first - reach + j, 0, source.cols - 1 );
    std::vector<Count> columns( static_cast<size_t>( width ) * BINS, 0 );
    // Adds row r to every widened column's counts, or with a step of -1 takes it off.
    const auto countRow = [&]( int r, int step ) {
      const unsigned char *row = source.ptr<unsigned char>( r );
      Count *counts = columns.data();
      for ( int j = 0; j < width; ++j, counts += BINS )
      {
        const int value = row[sourceColumn[static_cast<size_t>( j )]];
        Count &count = counts[classes.index[value]];
        count = static_cast<Count>( count + step * classes.weight[value] );
      }
    };
    for ( int i = -reach; i <= reach; ++i )
      countRow( std::clamp( i, 0, rows - 1 ), 1 );

    for ( int r = 0; r < rows; ++r )
    {
      if ( r > 0 )
      {
        // At the top and bottom the same replicated row may leave and enter.
        const int leaving = std::clamp( r - 1 - reach, 0, rows - 1 );
        const int entering = std::clamp( r + reach, 0, rows - 1 );
        if ( leaving != entering )
        {
          countRow( entering, 1 );
          countRow( leaving, -1 );
        }
      }
      Count window[BINS] = {};
      for ( int j = 0; j < kernelSize; ++j )
      {
        const Count *counts = columns.data() + static_cast<size_t>( j ) * BINS;
        for ( int b = 0; b < BINS; ++b )
          window[b] = static_cast<Count>( window[b] + counts[b] );
      }

      const unsigned char *centres = source.ptr<unsigned char>( r );
      unsigned char *out = result.ptr<unsigned char>( r );
      for ( int c = first; c < last; ++c )
      {
        const int j = c - first;
        if ( j > 0 )
        {
          const Count *entering = columns.data() + static_cast<size_t>( j + 2 * reach ) * BINS;
          const Count *leaving = columns.data() + static_cast<size_t>( j - 1 ) * BINS;
          for ( int b = 0; b < BINS; ++b )
            window[b] = static_cast<Count>( window[b] + entering[b] - leaving[b] );
        }
        const int centre = centres[c];
        if ( centre == noData )
        {
          out[c] = static_cast<unsigned char>( noData );
          continue;
        }
        Count largest = 0;
        for ( int b = 0; b < BINS; ++b )
          largest = std::max( largest, window[b] );
        if ( window[classes.index[centre]] == largest )
        {
          out[c] = static_cast<unsigned char>( centre );
          continue;
        }
        for ( int b = 0; b < BINS; ++b )
        {
          if ( window[b] == largest )
          {
            out[c] = static_cast<unsigned char>( classes.codes[static_cast<size_t>( b )] );
            break;
          }
        }
      }
    }
  }

  template <typename Count> void filterBlocks( const cv::Mat &source, cv::Mat &result, int reach, int noData, const Classes &classes )
  {
    // The fewest counts per column that hold every class: land-cover maps have a few classes.
    const size_t count = classes.codes.size();
    for ( int first = 0; first < source.cols; first += BLOCK_COLUMNS )
    {
      const int last = std::min( source.cols, first + BLOCK_COLUMNS );
      if ( count <= 16 )
        filterBlock<Count, 16>( source, result, reach, noData, classes, first, last );
      else if ( count <= 32 )
        filterBlock<Count, 32>( source, result, reach, noData, classes, first, last );
      else if ( count <= 64 )
        filterBlock<Count, 64>( source, result, reach, noData, classes, first, last );
      else if ( count <= 128 )
        filterBlock<Count, 128>( source, result, reach, noData, classes, first, last );
      else
        filterBlock<Count, 256>( source, result, reach, noData, classes, first, last );
    }
  }
} // namespace

void majorityFilter( const cv::Mat &source, cv::Mat &result, int kernelSize, int noData )
{
  CV_Assert( source.type() == CV_8UC1 && kernelSize >= 1 && kernelSize % 2 == 1 );
  result.create( source.size(), CV_8UC1 );
  if ( source.empty() )
    return;
  const Classes classes = classesIn( source, noData );
  const int reach = kernelSize / 2;
  // A window's count reaches kernelSize squared: bytes hold those of kernels up to 15, twice as
  // many to a vector instruction.
  if ( kernelSize * kernelSize <= 255 )
    filterBlocks<std::uint8_t>( source, result, reach, noData, classes );
  else
    filterBlocks<std::uint16_t>( source, result, reach, noData, classes );
}
