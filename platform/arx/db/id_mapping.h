// AcDbIdMapping: what a copy of objects made of which (source id -> copy id), as a deep clone
// hands it to those told about the copy. REAL: pairs in the order they were assigned; a source
// is held at most once.
#pragma once

#include <vector>

#include "arx/db/objectid.h"

class AcDbDatabase;

class AcDbIdPair {
 public:
  AcDbIdPair() = default;
  AcDbIdPair(const AcDbObjectId& key, const AcDbObjectId& value, bool isCloned, bool isPrimary = false)
      : key_(key), value_(value), cloned_(isCloned), primary_(isPrimary) {}

  const AcDbObjectId& key() const { return key_; }
  const AcDbObjectId& value() const { return value_; }
  // The value is a copy the clone made (not an object that was there already).
  bool isCloned() const { return cloned_; }
  // The key was asked for itself, not taken along as something another key owns.
  bool isPrimary() const { return primary_; }
  void setKey(const AcDbObjectId& key) { key_ = key; }
  void setValue(const AcDbObjectId& value) { value_ = value; }
  void setIsCloned(bool cloned) { cloned_ = cloned; }
  void setIsPrimary(bool primary) { primary_ = primary; }

 private:
  AcDbObjectId key_;
  AcDbObjectId value_;
  bool cloned_ = false;
  bool primary_ = false;
};

class AcDbIdMapping {
 public:
  AcDbIdMapping() = default;

  // Adds the pair, or replaces the one of the same key.
  void assign(const AcDbIdPair& pair);
  // Fills the pair of pair.key(); false (pair untouched) when the key is not mapped.
  bool compute(AcDbIdPair& pair) const;
  // Removes the pair of the key; false when there was none.
  bool del(const AcDbObjectId& key);
  int numPairs() const { return static_cast<int>(pairs_.size()); }
  const AcDbIdPair& pairAt(int i) const { return pairs_.at(static_cast<size_t>(i)); }

  AcDbDatabase* origDb() const { return orig_; }
  AcDbDatabase* destDb() const { return dest_; }
  void setOrigDb(AcDbDatabase* db) { orig_ = db; }
  void setDestDb(AcDbDatabase* db) { dest_ = db; }

 private:
  std::vector<AcDbIdPair> pairs_;
  AcDbDatabase* orig_ = nullptr;
  AcDbDatabase* dest_ = nullptr;
};

// Walks the pairs of a mapping in their order.
class AcDbIdMappingIter {
 public:
  explicit AcDbIdMappingIter(const AcDbIdMapping& mapping) : mapping_(mapping) {}
  void start() { at_ = 0; }
  bool done() const { return at_ >= mapping_.numPairs(); }
  bool next() {
    if (!done()) ++at_;
    return !done();
  }
  // False when the walk is done.
  bool getMap(AcDbIdPair& pair) const {
    if (done()) return false;
    pair = mapping_.pairAt(at_);
    return true;
  }

 private:
  const AcDbIdMapping& mapping_;
  int at_ = 0;
};
