// CMapA2BArray: the suite's ordered map, a list of (key, value) pairs in the order they were
// added. Lookups scan the list and give the first pair with an equal key; values are read and
// replaced by position. QzIdArrayPtr is the shared id list the suite keeps in such maps.
#pragma once

#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "arx/db/objectid.h"

// The suite exchanges these maps with its modules holding the lists in boost's shared pointer.
using QzIdArrayPtr = boost::shared_ptr<AcDbObjectIdArray>;

template <class A, class B>
class CMapA2BArray {
 public:
  int GetCount() const { return static_cast<int>(pairs_.size()); }
  int GetSize() const { return GetCount(); }
  bool IsEmpty() const { return pairs_.empty(); }

  // Index of the first pair with `key`, or -1.
  int Find(const A& key) const {
    for (size_t i = 0; i < pairs_.size(); ++i)
      if (pairs_[i].first == key) return static_cast<int>(i);
    return -1;
  }
  // The value of the first pair with `key`; false (value untouched) when there is none.
  bool Lookup(const A& key, B& value) const {
    const int i = Find(key);
    if (i < 0) return false;
    value = pairs_[static_cast<size_t>(i)].second;
    return true;
  }
  // Adds a pair at the end (also for a key already present) and returns its index.
  int Add(const A& key, const B& value) {
    pairs_.emplace_back(key, value);
    return GetCount() - 1;
  }
  // The value under `key`, replaced or added at the end; returns its index.
  int SetAt(const A& key, const B& value) {
    const int i = Find(key);
    if (i < 0) return Add(key, value);
    pairs_[static_cast<size_t>(i)].second = value;
    return i;
  }

  const A& GetKeyAt(int i) const { return pairs_.at(static_cast<size_t>(i)).first; }
  B& GetValueAt(int i) { return pairs_.at(static_cast<size_t>(i)).second; }
  const B& GetValueAt(int i) const { return pairs_.at(static_cast<size_t>(i)).second; }
  void SetValueAt(int i, const B& value) { pairs_.at(static_cast<size_t>(i)).second = value; }
  void RemoveAt(int i) { pairs_.erase(pairs_.begin() + i); }
  void RemoveAll() { pairs_.clear(); }

 private:
  std::vector<std::pair<A, B>> pairs_;
};

using CIdToIdsMap = CMapA2BArray<AcDbObjectId, QzIdArrayPtr>;
