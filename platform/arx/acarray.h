// AcArray: the SDK's growable array, with the members module and suite code call on it.
// REAL: every index is checked; a bad index throws std::out_of_range instead of reading past the end.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// Keeps its elements in one heap buffer, of which the first logical_ places are in use and the
// rest are spare room. Adding elements goes through growFor, which picks a new capacity, and
// reallocate, which moves the elements to a new buffer; pointers, references and iterators into
// the old one are then stale. Removing elements resets the places left behind and keeps the
// capacity. T needs a default constructor and assignment, because whole buffers of T are created
// at once.
template <class T>
class AcArray {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  AcArray() = default;
  // Only reserves room: the length stays 0. A growth step of zero or less is replaced by 8.
  explicit AcArray(int initPhysicalLength, int initGrowLength = 8)
      : grow_(initGrowLength > 0 ? initGrowLength : 8) {
    if (initPhysicalLength > 0) reallocate(initPhysicalLength);
  }
  // Allocates just enough for the elements in use, so spare capacity is not copied: a source with
  // 3 elements in 16 places gives a copy with 3 places.
  AcArray(const AcArray& other) : grow_(other.grow_) {
    if (other.logical_ > 0) {
      reallocate(other.logical_);
      std::copy(other.data_.get(), other.data_.get() + other.logical_, data_.get());
      logical_ = other.logical_;
    }
  }
  AcArray(AcArray&& other) noexcept
      : data_(std::move(other.data_)), logical_(other.logical_), physical_(other.physical_), grow_(other.grow_) {
    // The buffer pointer is already null after the move, so both counts must drop to 0 to match
    // it. The source stays usable as an empty array.
    other.logical_ = 0;
    other.physical_ = 0;
  }
  AcArray(std::initializer_list<T> items) : grow_(8) {
    for (const T& v : items) append(v);
  }
  AcArray& operator=(const AcArray& other) {
    if (this != &other) {
      // The copy is complete before anything here changes, so an exception while copying leaves
      // this array as it was. The old buffer is freed with the temporary.
      AcArray copy(other);
      swapContents(copy);
    }
    return *this;
  }
  AcArray& operator=(AcArray&& other) noexcept {
    if (this != &other) {
      AcArray moved(std::move(other));
      swapContents(moved);
    }
    return *this;
  }
  ~AcArray() = default;

  // Compares length and elements in order; capacity and growth step do not count.
  bool operator==(const AcArray& other) const {
    if (logical_ != other.logical_) return false;
    for (int i = 0; i < logical_; ++i)
      if (!(data_[i] == other.data_[i])) return false;
    return true;
  }
  bool operator!=(const AcArray& other) const { return !(*this == other); }

  // Element access, always checked.
  T& operator[](int i) { check(i); return data_[i]; }
  const T& operator[](int i) const { check(i); return data_[i]; }
  T& at(int i) { check(i); return data_[i]; }
  const T& at(int i) const { check(i); return data_[i]; }
  AcArray& setAt(int i, const T& value) { check(i); data_[i] = value; return *this; }
  AcArray& setAll(const T& value) {
    for (int i = 0; i < logical_; ++i) data_[i] = value;
    return *this;
  }
  T& first() { check(0); return data_[0]; }
  const T& first() const { check(0); return data_[0]; }
  // On an empty array the index becomes -1, so this throws like any other bad index.
  T& last() { check(logical_ - 1); return data_[logical_ - 1]; }
  const T& last() const { check(logical_ - 1); return data_[logical_ - 1]; }

  // Appends and returns the index of the new element.
  int append(const T& value) {
    if (logical_ == physical_) {
      T keep(value);  // value may live in this array's own buffer
      growFor(logical_ + 1);
      data_[logical_] = std::move(keep);
    } else {
      data_[logical_] = value;
    }
    return logical_++;
  }
  int append(T&& value) {
    // The value is moved out before growing because it may refer to an element of this array,
    // whose buffer reallocate frees.
    if (logical_ == physical_) {
      T keep(std::move(value));
      growFor(logical_ + 1);
      data_[logical_] = std::move(keep);
    } else {
      data_[logical_] = std::move(value);
    }
    return logical_++;
  }
  AcArray& append(const AcArray& other) {
    if (&other == this) {
      AcArray copy(other);
      return append(copy);
    }
    // Makes room once for the whole source, so the loop never reallocates.
    growFor(logical_ + other.logical_);
    for (int i = 0; i < other.logical_; ++i) data_[logical_ + i] = other.data_[i];
    logical_ += other.logical_;
    return *this;
  }
  // Index may equal length(), which appends.
  AcArray& insertAt(int index, const T& value) {
    if (index < 0 || index > logical_) outOfRange(index);
    // Copied first because value may be an element of this array, which the shift below would move
    // or overwrite.
    T keep(value);
    growFor(logical_ + 1);
    // Runs from the back so that no element is overwritten before it has moved. Inserting x at 1
    // in a, b, c moves c to 3 and b to 2, then writes x to 1.
    for (int i = logical_; i > index; --i) data_[i] = std::move(data_[i - 1]);
    data_[index] = std::move(keep);
    ++logical_;
    return *this;
  }

  AcArray& removeAt(int index) {
    check(index);
    for (int i = index; i + 1 < logical_; ++i) data_[i] = std::move(data_[i + 1]);
    // The vacated last place is reset so that it no longer holds on to what the element owned.
    // When T is a raw pointer, the object it points to is not deleted.
    data_[--logical_] = T();
    return *this;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(logical_ - 1); }
  // Removes the first occurrence at or after start; false when there is none.
  bool remove(const T& value, int start = 0) {
    int at = -1;
    if (!find(value, at, start)) return false;
    removeAt(at);
    return true;
  }
  // Keeps the buffer, so refilling up to the old capacity does not allocate.
  AcArray& removeAll() {
    for (int i = 0; i < logical_; ++i) data_[i] = T();
    logical_ = 0;
    return *this;
  }
  // Removes the elements from startIndex to endIndex, both included.
  AcArray& removeSubArray(int startIndex, int endIndex) {
    check(startIndex);
    check(endIndex);
    if (endIndex < startIndex)
      throw std::out_of_range("AcArray::removeSubArray: end " + std::to_string(endIndex) + " before start " +
                              std::to_string(startIndex));
    // With five elements and the range 1 to 2, n is 2: elements 3 and 4 move to 1 and 2, places 3
    // and 4 are reset, and the length becomes 3.
    const int n = endIndex - startIndex + 1;
    for (int i = startIndex; i + n < logical_; ++i) data_[i] = std::move(data_[i + n]);
    for (int i = logical_ - n; i < logical_; ++i) data_[i] = T();
    logical_ -= n;
    return *this;
  }

  // A negative start counts as 0 and one past the end finds nothing. On failure foundAt is left
  // untouched, which is why callers here preset it to -1.
  bool find(const T& value, int& foundAt, int start = 0) const {
    for (int i = std::max(start, 0); i < logical_; ++i) {
      if (data_[i] == value) {
        foundAt = i;
        return true;
      }
    }
    return false;
  }
  // Index of the first occurrence, or -1.
  int find(const T& value) const {
    int at = -1;
    return find(value, at) ? at : -1;
  }
  // Use this to search from an index: in find, an int variable as second argument receives the
  // result instead of giving the start.
  int findFrom(const T& value, int start) const {
    int at = -1;
    return find(value, at, start) ? at : -1;
  }
  bool contains(const T& value, int start = 0) const {
    int at = -1;
    return find(value, at, start);
  }

  int length() const { return logical_; }
  int logicalLength() const { return logical_; }
  bool isEmpty() const { return logical_ == 0; }
  // Growing fills the new places with default values; shrinking drops the tail.
  AcArray& setLogicalLength(int n) {
    if (n < 0) outOfRange(n);
    if (n > physical_) growFor(n);
    for (int i = n; i < logical_; ++i) data_[i] = T();
    logical_ = n;
    return *this;
  }
  int physicalLength() const { return physical_; }
  // Shrinking below the logical length drops the tail.
  AcArray& setPhysicalLength(int n) {
    if (n < 0) outOfRange(n);
    // Zero frees the buffer, after which asArrayPtr returns nullptr.
    if (n != physical_) reallocate(n);
    return *this;
  }
  int growLength() const { return grow_; }
  AcArray& setGrowLength(int n) {
    if (n > 0) grow_ = n;
    return *this;
  }

  AcArray& reverse() {
    std::reverse(data_.get(), data_.get() + logical_);
    return *this;
  }
  AcArray& swap(int i, int j) {
    check(i);
    check(j);
    std::swap(data_[i], data_[j]);
    return *this;
  }

  // The buffer, or nullptr while nothing was ever allocated.
  T* asArrayPtr() { return data_.get(); }
  const T* asArrayPtr() const { return data_.get(); }

  // Both ends are null while there is no buffer, so a range loop over such an array runs zero
  // times. Adding elements inside a loop can leave its iterators stale.
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + logical_; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + logical_; }

 private:
  // Tests against the length and not the capacity, so spare places cannot be reached by index.
  void check(int i) const {
    if (i < 0 || i >= logical_) outOfRange(i);
  }
  [[noreturn]] void outOfRange(int i) const {
    throw std::out_of_range("AcArray: index " + std::to_string(i) + " outside 0.." + std::to_string(logical_));
  }
  void growFor(int needed) {
    if (needed <= physical_) return;
    // Grows by the larger of the growth step and half the capacity. With the step at 8, single
    // appends take the capacity from 0 to 8, 16, 24, 36 and 54.
    int next = physical_ + std::max(grow_, physical_ / 2);
    reallocate(std::max(needed, next));
  }
  void reallocate(int n) {
    // The new buffer is allocated before the old one is touched, so a failed allocation leaves the
    // array intact.
    std::unique_ptr<T[]> fresh(n > 0 ? new T[static_cast<size_t>(n)] : nullptr);
    const int keep = std::min(logical_, n);
    for (int i = 0; i < keep; ++i) fresh[i] = std::move(data_[i]);
    data_ = std::move(fresh);
    logical_ = keep;
    physical_ = n;
  }
  void swapContents(AcArray& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(logical_, other.logical_);
    std::swap(physical_, other.physical_);
    std::swap(grow_, other.grow_);
  }

  // Null exactly when physical_ is 0, and logical_ stays between 0 and physical_. The array owns
  // this buffer but not what raw pointer elements point to; the roof solver, for one, keeps its
  // faces and ridges in separate owning vectors.
  std::unique_ptr<T[]> data_;
  int logical_ = 0;
  int physical_ = 0;
  int grow_ = 8;
};
