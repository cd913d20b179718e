// The framework's array collections: CArray and the named arrays built on it. Indices are
// checked: a bad index throws CInvalidArgException* (as the framework's own checked builds
// do) instead of reading or writing past the end.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/object.h"

// An iteration position of the list-like collections and controls.
struct __POSITION {};
using POSITION = __POSITION*;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(std::initializer_list<TYPE> items) : data_(items) {}
  CArray(const CArray& other) : CObject(), data_(other.data_) {}
  CArray(CArray&& other) noexcept : CObject(), data_(std::move(other.data_)) {}
  CArray& operator=(const CArray& other) { if (this != &other) data_ = other.data_; return *this; }
  CArray& operator=(CArray&& other) noexcept { data_ = std::move(other.data_); return *this; }
  ~CArray() override = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(data_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return data_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }

  // New elements are default-constructed; the growth step is only a hint here.
  void SetSize(INT_PTR new_size, INT_PTR grow_by = -1) {
    (void)grow_by;
    if (new_size < 0) AfxThrowInvalidArgException();
    data_.resize(static_cast<size_t>(new_size));
  }
  void FreeExtra() { data_.shrink_to_fit(); }
  void RemoveAll() { data_.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return data_[Checked(i)]; }
  TYPE& GetAt(INT_PTR i) { return data_[Checked(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE item) { data_[Checked(i)] = item; }
  const TYPE& ElementAt(INT_PTR i) const { return data_[Checked(i)]; }
  TYPE& ElementAt(INT_PTR i) { return data_[Checked(i)]; }
  const TYPE& operator[](INT_PTR i) const { return data_[Checked(i)]; }
  TYPE& operator[](INT_PTR i) { return data_[Checked(i)]; }

  // Null when empty, as the framework's array gives it.
  const TYPE* GetData() const { return data_.empty() ? nullptr : data_.data(); }
  TYPE* GetData() { return data_.empty() ? nullptr : data_.data(); }

  // Grows the array (default elements) when i is past the end.
  void SetAtGrow(INT_PTR i, ARG_TYPE item) {
    if (i < 0) AfxThrowInvalidArgException();
    if (static_cast<size_t>(i) >= data_.size()) {
      TYPE copy(item);  // item may live in this array
      data_.resize(static_cast<size_t>(i) + 1);
      data_[static_cast<size_t>(i)] = std::move(copy);
    } else {
      data_[static_cast<size_t>(i)] = item;
    }
  }
  INT_PTR Add(ARG_TYPE item) {
    data_.push_back(item);
    return GetSize() - 1;
  }
  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& src) {
    INT_PTR first = GetSize();
    if (&src == this) {
      std::vector<TYPE> copy(data_);
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), src.data_.begin(), src.data_.end());
    }
    return first;
  }
  void Copy(const CArray& src) { if (&src != this) data_ = src.data_; }

  // An index past the end first grows the array with default elements, as the framework does.
  void InsertAt(INT_PTR index, ARG_TYPE item, INT_PTR count = 1) {
    if (index < 0 || count < 0) AfxThrowInvalidArgException();
    if (count == 0) return;
    TYPE copy(item);  // item may live in this array
    if (static_cast<size_t>(index) > data_.size()) data_.resize(static_cast<size_t>(index));
    data_.insert(data_.begin() + index, static_cast<size_t>(count), copy);
  }
  void InsertAt(INT_PTR start, const CArray* src) {
    if (!src || start < 0) AfxThrowInvalidArgException();
    if (src->data_.empty()) return;
    std::vector<TYPE> copy(src->data_);
    if (static_cast<size_t>(start) > data_.size()) data_.resize(static_cast<size_t>(start));
    data_.insert(data_.begin() + start, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || index > GetSize() - count) AfxThrowInvalidArgException();
    data_.erase(data_.begin() + index, data_.begin() + index + count);
  }

  // Range-for over the elements.
  typename std::vector<TYPE>::iterator begin() { return data_.begin(); }
  typename std::vector<TYPE>::iterator end() { return data_.end(); }
  typename std::vector<TYPE>::const_iterator begin() const { return data_.begin(); }
  typename std::vector<TYPE>::const_iterator end() const { return data_.end(); }

 private:
  size_t Checked(INT_PTR i) const {
    if (i < 0 || static_cast<size_t>(i) >= data_.size()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }

  std::vector<TYPE> data_;
};

// Named arrays, as distinct classes so they can be forward-declared.
class CStringArray : public CArray<CString, const CString&> {
 public:
  using CArray::CArray;
};
class CUIntArray : public CArray<UINT, UINT> {
 public:
  using CArray::CArray;
};
class CDWordArray : public CArray<DWORD, DWORD> {
 public:
  using CArray::CArray;
};
class CWordArray : public CArray<WORD, WORD> {
 public:
  using CArray::CArray;
};
class CByteArray : public CArray<BYTE, BYTE> {
 public:
  using CArray::CArray;
};
class CPtrArray : public CArray<void*, void*> {
 public:
  using CArray::CArray;
};
class CObArray : public CArray<CObject*, CObject*> {
 public:
  using CArray::CArray;
};
