#ifndef GROWINGARRAY_H
#define GROWINGARRAY_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

/**
 * A contiguous array of trivially copyable values that grows in place where it can: its block is
 * grown with realloc(), which for large blocks remaps pages instead of copying them, so growing
 * never holds an old and a new copy at once (a std::vector holds both while it grows, twice the
 * memory of its values at its peak). Throws std::bad_alloc when memory runs out.
 */
template <typename T> class GrowingArray
{
    static_assert( std::is_trivially_copyable_v<T>, "GrowingArray copies its values as bytes" );

  public:
    GrowingArray() = default;
    ~GrowingArray() { std::free( mData ); }

    GrowingArray( const GrowingArray &other ) { append( other.mData, other.mSize ); }
    GrowingArray &operator=( const GrowingArray &other )
    {
      if ( this != &other )
      {
        mSize = 0;
        append( other.mData, other.mSize );
        truncate( mSize );
      }
      return *this;
    }
    GrowingArray( GrowingArray &&other ) noexcept
      : mData( std::exchange( other.mData, nullptr ) )
      , mSize( std::exchange( other.mSize, 0 ) )
      , mCapacity( std::exchange( other.mCapacity, 0 ) )
    {}
    GrowingArray &operator=( GrowingArray &&other ) noexcept
    {
      std::swap( mData, other.mData );
      std::swap( mSize, other.mSize );
      std::swap( mCapacity, other.mCapacity );
      return *this;
    }

    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    T *data() { return mData; }
    const T *data() const { return mData; }
    T &operator[]( size_t i ) { return mData[i]; }
    const T &operator[]( size_t i ) const { return mData[i]; }

    //! Appends the \a count values at \a values.
    void append( const T *values, size_t count )
    {
      if ( count == 0 )
        return;
      if ( mSize + count > mCapacity )
        reallocate( std::max( mSize + count, mCapacity + mCapacity / 2 + 16 ) );
      std::memcpy( mData + mSize, values, count * sizeof( T ) );
      mSize += count;
    }

    void push_back( const T &value ) { append( &value, 1 ); }

    //! Keeps the first \a size values (when there are more) and gives the rest of the block back.
    void truncate( size_t size )
    {
      mSize = std::min( mSize, size );
      reallocate( mSize );
    }

  private:
    void reallocate( size_t capacity )
    {
      if ( capacity == 0 )
      {
        std::free( mData );
        mData = nullptr;
        mCapacity = 0;
        return;
      }
      T *grown = static_cast<T *>( std::realloc( mData, capacity * sizeof( T ) ) );
      if ( !grown )
        throw std::bad_alloc();
      mData = grown;
      mCapacity = capacity;
    }

    T *mData = nullptr;
    size_t mSize = 0;
    size_t mCapacity = 0;
};

#endif // GROWINGARRAY_H
